// The Computer Configuration window frmConfig: the serial port of the radio interface box and
// the archive and backup folders, as the PC configuration file in the configuration folder
// holds them. The window loads the file into its controls, saves them back, tests the chosen
// port by resetting the radio and prints the settings.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "shell/config_form.h"
#include "toolkit/command_button.h"
#include "toolkit/control_array.h"
#include "toolkit/frame.h"
#include "toolkit/help_button.h"
#include "toolkit/label.h"
#include "toolkit/option_button.h"
#include "toolkit/text_box.h"

namespace veskar {

inline constexpr std::string_view kConfigCaption = "Computer Configuration";
// The longest path the file's fields hold.
inline constexpr int kConfigPathMax = 64;

class ConfigWindow final : public ConfigForm {
public:
    ConfigWindow();

    // Fills the controls from the PC configuration file; CommPort, sArchivePath and
    // sBackupPath follow it. Counts as no change.
    void LoadInfo2Form() override;

    // The port the buttons select (1 to 4); the port test uses it. 0 until a port is known.
    std::int16_t TestPort = 0;

    toolkit::Frame fraDefaults{*this};
    toolkit::Label lblArchive{fraDefaults};
    toolkit::TextBox txtArchive{fraDefaults};
    toolkit::Label lblBackup{fraDefaults};
    toolkit::TextBox txtBackup{fraDefaults};
    // Its only children are its buttons, COM1 to COM4 in this order: the engine walks them.
    toolkit::Frame fraPorts{static_cast<toolkit::Control&>(fraDefaults)};
    toolkit::ControlArray<toolkit::OptionButton> optCom{fraPorts, "optCom", {0, 1, 2, 3}};

    toolkit::CommandButton cmdComm{*this};
    toolkit::CommandButton cmdClose{*this};
    toolkit::CommandButton cmdSave{*this};
    toolkit::CommandButton cmdPrint{*this};
    toolkit::HelpButton PushHelp1{*this};

private:
    void BuildControls();
    void PlaceControls();
    void ConnectEvents();

    // 1 + the index of the first checked port button; none when no button is checked.
    std::optional<std::int16_t> CheckedPort() const;
    // A blank or empty path box takes its default text.
    static void ApplyPathRule(toolkit::TextBox& box, std::string_view defaultText);

    void OnPortClick(int index);
    void OnPathChange(toolkit::TextBox& box, std::string_view defaultText);
    void Save();
    void TestRadioPort();
    void Print();
    void OnQueryUnload();

    // A setting was changed since the last load or save.
    bool bConfigChanged = false;
};

}  // namespace veskar
