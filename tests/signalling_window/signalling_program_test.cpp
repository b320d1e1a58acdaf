// Radio > Program from the Signalling window against the radio simulator: the system shown is
// stored on leaving and programmed with its edits.
#include <algorithm>

#include <gtest/gtest.h>

#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/shared_state.h"
#include "signalling_fixture.h"

namespace signalling_test {
namespace {

using veskar::SignallingWindow;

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

using shell_test::kNotSaved;

TEST_F(SignallingProgram, AnEditOfTheSystemShownIsSavedAndAskedAbout) {
    SignallingWindow& window = OpenSignalling(SignallingSample{Model::Mobile150, {kDtmf, kZvrk}});
    const int sidetone = window.chkSidetone.Value();
    Click(window.chkSidetone);
    SaveArchiveFromMenu(archives / "EDITED.ARC");
    EXPECT_EQ(StatusText(), "Archive Successful");
    ReadArchive(archives / "EDITED.ARC");
    EXPECT_EQ(ReopenSignalling().chkSidetone.Value(), 1 - sidetone);

    // After a save, an edit not yet stored makes File > Exit ask.
    SaveArchiveFromMenu(archives / "SAVED.ARC");
    Command(4);
    Settle();
    Click(signalling().chkSidetone);
    ASSERT_TRUE(veskar::bCodeplugSaved);
    boxes.clear();
    answers = {7};
    veskar::frmMainMen().mnuExit.Click();
    Settle();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, kNotSaved);
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(SignallingLoaded());
}

}  // namespace
}  // namespace signalling_test
