// The Mode window as a whole: its controls and bindings per radio kind, the kind frames, the
// moves between modes, the layout rule, Add, Delete, Copy, Reset and the leaving checks.
#include <gtest/gtest.h>

#include "mode_window_fixture.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"
#include "toolkit/geometry.h"

namespace mode_test {
namespace {

class ModeWindowOpening : public ModeWindowTest {};

TEST_F(ModeWindowOpening, ShowsModeOneOfAMobile) {
    veskar::ModeWindow& window = OpenMode(BuildModeImage(Model::Mobile150, 4));
    EXPECT_EQ(window.Text(), "Mode");
    EXPECT_EQ(window.txtActivePers.Text(), "1");
    EXPECT_EQ(window.lblMaxPers.Text(), "4");
    EXPECT_EQ(RxText(), KnownMode(Model::Mobile150, 1).rx);
}

}  // namespace
}  // namespace mode_test
