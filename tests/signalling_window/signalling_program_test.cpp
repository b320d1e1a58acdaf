// Radio > Program from the Signalling window against the radio simulator: the system shown is
// stored on leaving and programmed with its edits.
#include <algorithm>

#include <gtest/gtest.h>

#include "shell/shared_state.h"
#include "signalling_fixture.h"

namespace signalling_test {
namespace {

class SignallingProgram : public SignallingTest {};

TEST_F(SignallingProgram, AnEditedSystemIsProgrammed) {
    const ModeImage image = SignallingImage(SignallingSample{Model::Mobile150, {kDtmf, kZvrk}});
    StartRadio(image.image);
    veskar::SignallingWindow& window = OpenSignalling(image);
    const int sidetone = window.chkSidetone.Value();
    Click(window.chkSidetone);
    TypeInto(window.txtDPHPretime, "2.5");  // left in its box

    ProgramFromMenu();

    EXPECT_EQ(StatusText(), "Radio Successful");
    const shell_test::Bytes memory = RadioMemory();
    const shell_test::Bytes loaded = LoadedImage();
    EXPECT_TRUE(std::equal(memory.begin() + 58, memory.end(), loaded.begin() + 58));
    // Reopened after programming, the window shows the edits.
    veskar::SignallingWindow& again = ReopenSignalling();
    EXPECT_EQ(again.chkSidetone.Value(), 1 - sidetone);
    EXPECT_EQ(again.txtDPHPretime.Text().substr(0, 3), "2.5");
}

}  // namespace
}  // namespace signalling_test
