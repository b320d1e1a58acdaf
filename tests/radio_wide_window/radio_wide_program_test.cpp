// Radio > Program from the Radio Wide window against the radio simulator: the window's leaving
// checks never stop it, an entry still in its box is programmed, and so are the talkaround
// entries a Talkaround button added.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "radio_wide_fixture.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/shared_state.h"

namespace radio_wide_test {
namespace {

class RadioWideProgram : public RadioWideTest {
protected:
    // The radio's memory is the codeplug in memory, from the radio-wide block on.
    void ExpectProgrammed() {
        EXPECT_EQ(StatusText(), "Radio Successful");
        const shell_test::Bytes memory = RadioMemory();
        const shell_test::Bytes loaded = LoadedImage();
        EXPECT_TRUE(std::equal(memory.begin() + 58, memory.end(), loaded.begin() + 58));
    }
};

TEST_F(RadioWideProgram, ATimeOutLeftInItsBoxIsProgrammed) {
    const ModeImage image = RadioWideImage(Model::Mobile150, {{rw_byte::kTimeOut, 45}});
    StartRadio(image.image);
    veskar::RadioWideWindow& window = OpenRadioWide(image);
    TypeInto(window.txtTOT, "99");
    ASSERT_TRUE(window.txtTOT.hasFocus());  // the menu takes no focus

    ProgramFromMenu();

    ExpectProgrammed();
    EXPECT_EQ(RadioMemory()[58 + rw_byte::kTimeOut], 99);
}

TEST_F(RadioWideProgram, TalkaroundEntriesAddedByAButtonAreProgrammed) {
    fixtures::SampleLayout layout = RadioWideLayout(Model::Mobile150);
    layout.talkaround = false;
    const ModeImage image = mode_test::FromLayout(Model::Mobile150, layout);
    StartRadio(image.image);
    veskar::RadioWideWindow& window = OpenRadioWide(image);
    Choose(window.cboOptButC, "Talkaround");
    ASSERT_NE(TalkaroundStart(), 0);

    ProgramFromMenu();

    ExpectProgrammed();
    const shell_test::Bytes memory = RadioMemory();
    EXPECT_EQ(memory[58 + 7], 0x09);
    // The area pointer the radio holds names the entries.
    EXPECT_NE(memory[58 + 47] << 8 | memory[58 + 48], 0);
}

}  // namespace
}  // namespace radio_wide_test
