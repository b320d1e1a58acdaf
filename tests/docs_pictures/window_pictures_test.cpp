// The main windows of the program on sample radios, as the README shows them: every window is
// opened the way a technician opens it and must be on screen; with VESKAR_SNAPSHOTS=1 its
// picture is saved as docs-<name>.png in the build's snapshots folder.
#include <string>

#include <gtest/gtest.h>

#include "blank_board_fixture.h"
#include "config_window_fixture.h"
#include "service/power_calibration_window.h"
#include "service_window_fixture.h"
#include "shell/main_window.h"
#include "snapshot.h"

namespace {

void Picture(QWidget& window, const std::string& name) {
    EXPECT_TRUE(window.isVisible()) << name;
    toolkit_test::SaveSnapshot(window, "docs-" + name);
}

class EditorAndServicePictures : public service_test::ServiceWindowTest {};

TEST_F(EditorAndServicePictures, EveryWindowOnASampleRadio) {
    ReadServiceRadio(fixtures::RadioKind::Mobile);
    veskar::MainWindow& main = veskar::frmMainMen();
    Picture(main, "get-save-window");
    const struct {
        std::int16_t command;
        const char* window;
        const char* picture;
    } editors[] = {
        {3, "frmMode", "mode-window"},
        {2, "frmRadWide", "radio-wide-window"},
        {4, "frmSig", "signalling-window"},
        {20, "frmScan", "scan-features-window"},
        {5, "frmPhoneList", "phone-list-window"},
    };
    for (const auto& e : editors) {
        Command(e.command);
        Picture(veskar::Forms().Get(e.window), e.picture);
    }
    auto& power = OpenService<veskar::PowerCalibrationWindow>(service_test::kPowerWindow);
    Click(power.cmdRead);
    Picture(power, "transmit-power-calibration-window");
}

class BlankBoardPicture : public blank_board_test::BlankBoardTest {};

TEST_F(BlankBoardPicture, ARepeaterBoardVerified) {
    Picture(OpenVerified(radiosim::BoardKind::Repeater), "blank-board-window");
}

class ConfigurationPicture : public config_test::ConfigWindowTest {};

TEST_F(ConfigurationPicture, TheSettingsLoaded) {
    Picture(Open(), "computer-configuration-window");
}

}  // namespace
