/*
 * Moves the computer's settings between the window's controls, the configuration file and the
 * shared CommPort, sArchivePath and sBackupPath. Loading lets the engine fill the controls, then
 * copies their contents to the shared values; saving goes the other way, from the controls to the
 * shared values to the file. Edits touch only the controls, TestPort and bConfigChanged, so a port
 * can be tested and settings printed before they are saved. The changed flag decides whether
 * unloading asks to save.
 */
#include "shell/config_window.h"

#include <array>
#include <string>

#include "shell/control_sizes.h"
#include "shell/message_box.h"
#include "shell/quendal_api.h"
#include "shell/report.h"
#include "shell/shared_state.h"
#include "shell/utility.h"
#include "toolkit/geometry.h"

namespace veskar {
namespace {

using namespace control_size;
using toolkit::Place;

constexpr int kClientWidth = 7200;
constexpr int kClientHeight = 3120;
constexpr int kPathWidth = 4800;
// Bounds the loops over optCom, so it must match the indices 0 to 3 the header gives that array.
constexpr int kPortCount = 4;

constexpr std::string_view kArchiveDefault = "Archive";
constexpr std::string_view kBackupDefault = "a:\\";

// Status texts of the engine's table.
constexpr std::int16_t kRadioCommunicationsFailed = 35;
constexpr std::int16_t kInitializeSuccessful = 112;
constexpr std::int16_t kRadioSuccessful = 114;
constexpr std::int16_t kErrorOpenFile = 116;

constexpr int kYesNo = 4;

}  // namespace

ConfigWindow::ConfigWindow() {
    SetText(kConfigCaption);
    BuildControls();
    PlaceControls();
    // Connected last, so the handlers do not run for anything set while the window is being built.
    ConnectEvents();
}

void ConfigWindow::BuildControls() {
    fraDefaults.SetText("Defaults");
    lblArchive.SetText("Archive Path Name");
    lblBackup.SetText("Backup Path Name");
    for (toolkit::TextBox* const box : {&txtArchive, &txtBackup}) {
        box->SetMaxLength(kConfigPathMax);
    }
    fraPorts.SetText("Serial Port");
    for (int i = 0; i < kPortCount; ++i) {
        optCom[i].SetText("COM" + std::to_string(i + 1));
    }

    cmdComm.SetText("Comm&Test");
    cmdClose.SetText("&Close");
    cmdSave.SetText("&Save");
    cmdPrint.SetText("&Print");
    PushHelp1.SetText("&Help");
    PushHelp1.SetDestination("FUNCTION,Serial_Port_Configuration,");
}

void ConfigWindow::PlaceControls() {
    // The layout constants are twips while the window size is in pixels, hence the division; the
    // window opens at its minimum size.
    setMinimumSize(kClientWidth / toolkit::kTwipsPerPixel, kClientHeight / toolkit::kTwipsPerPixel);
    resize(minimumSize());

    Place(fraDefaults, 120, 60, 6960, 2340);
    Place(lblArchive, 180, 300, kPathWidth, kLabelHeight);
    Place(txtArchive, 180, 570, kPathWidth, kBoxHeight);
    Place(lblBackup, 180, 1020, kPathWidth, kLabelHeight);
    Place(txtBackup, 180, 1290, kPathWidth, kBoxHeight);
    Place(fraPorts, 5160, 240, 1620, 1920);
    for (int i = 0; i < kPortCount; ++i) {
        // Tops run 330, 690, 1050 and 1410, so the last button ends at 1650, inside the frame's
        // height of 1920.
        Place(optCom[i], 240, 330 + i * 360, 1200, kButtonHeight);
    }

    const std::array<toolkit::Control*, 5> buttons{&cmdComm, &cmdClose, &cmdSave, &cmdPrint,
                                                   &PushHelp1};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Place(*buttons[i], 120 + static_cast<int>(i) * 1380, 2580, 1200, kCommandHeight);
    }
}

void ConfigWindow::ConnectEvents() {
    Load.Connect([this] { Move(0, 0); });
    // The handler does not receive the cancel argument, so the question about unsaved changes
    // cannot keep the window open.
    QueryUnload.Connect([this](bool&, toolkit::CloseReason) { OnQueryUnload(); });
    optCom.Click.Connect([this](int index) { OnPortClick(index); });
    txtArchive.Change.Connect([this] { OnPathChange(txtArchive, kArchiveDefault); });
    txtBackup.Change.Connect([this] { OnPathChange(txtBackup, kBackupDefault); });
    cmdSave.Click.Connect([this] { Save(); });
    cmdComm.Click.Connect([this] { TestRadioPort(); });
    cmdPrint.Click.Connect([this] { Print(); });
    cmdClose.Click.Connect([this] { UnloadWindow(); });
}

void ConfigWindow::LoadInfo2Form() {
    const std::int16_t result = ReadInstallData(fraPorts.Handle(), txtArchive.Handle(),
                                                txtBackup.Handle(), sConfigPath.c_str());
    if (result == 0) {
        SetStatusCode("GOOD");
        ShowStatusMessage(kInitializeSuccessful);
        // With no button checked, CommPort and TestPort keep their earlier values.
        if (const std::optional<std::int16_t> port = CheckedPort()) {
            CommPort = *port;
            TestPort = CommPort;
        }
        sArchivePath = txtArchive.Text();
        sBackupPath = txtBackup.Text();
    } else {
        SetStatusCode("ERROR");
        ShowStatusMessageNow(kErrorOpenFile);
    }
    // Cleared last and on both outcomes, because a Click or Change raised while the controls are
    // being filled would set it.
    bConfigChanged = false;
}

std::optional<std::int16_t> ConfigWindow::CheckedPort() const {
    for (int i = 0; i < kPortCount; ++i) {
        if (optCom[i].Value()) {
            return static_cast<std::int16_t>(i + 1);
        }
    }
    return std::nullopt;
}

void ConfigWindow::ApplyPathRule(toolkit::TextBox& box, std::string_view defaultText) {
    const std::string text = box.Text();
    // Exactly one blank counts as empty; two blanks stay as typed. Should SetText raise Change
    // again, the nested pass finds the default text and stops there.
    if (text.empty() || text == " ") {
        box.SetText(defaultText);
    }
}

void ConfigWindow::OnPortClick(int index) {
    // Button indices start at 0 and ports at 1, so index 2 selects port 3. CommPort stays as it is
    // until Save.
    TestPort = static_cast<std::int16_t>(index + 1);
    bConfigChanged = true;
}

void ConfigWindow::OnPathChange(toolkit::TextBox& box, std::string_view defaultText) {
    // Runs on each change, so a user who deletes the whole text gets the default back at once, not
    // on leaving the box.
    ApplyPathRule(box, defaultText);
    bConfigChanged = true;
}

void ConfigWindow::Save() {
    if (const std::optional<std::int16_t> port = CheckedPort()) {
        CommPort = *port;
    }
    // Brings the test port back to the saved one, also when no button is checked and CommPort was
    // left alone.
    TestPort = CommPort;
    // Repeated here because a box that has had no Change since it was filled may still be blank.
    ApplyPathRule(txtArchive, kArchiveDefault);
    ApplyPathRule(txtBackup, kBackupDefault);
    // The shared paths are set before the file is written, so they hold the new values even when
    // the write fails. bConfigChanged then stays set, and closing asks again.
    sArchivePath = txtArchive.Text();
    sBackupPath = txtBackup.Text();
    if (SaveInstallData(CommPort, sArchivePath.c_str(), sBackupPath.c_str(), sConfigPath.c_str()) ==
        0) {
        SetStatusCode("GOOD");
        ShowStatusMessage(kInitializeSuccessful);
        bConfigChanged = false;
    } else {
        SetStatusCode("ERROR");
        ShowStatusMessageNow(kErrorOpenFile);
    }
}

void ConfigWindow::TestRadioPort() {
    if (resetRadio(TestPort) == 0) {
        SetStatusCode("READ");
        ShowStatusMessage(kRadioSuccessful);
    } else {
        // The engine has shown its link-failure box.
        SetStatusCode("ERROR");
        ShowStatusMessageNow(kRadioCommunicationsFailed);
    }
}

void ConfigWindow::Print() {
    // Takes the values from the controls, so unsaved edits are printed too.
    PrintConfigurationReport(*this, txtArchive.Text(), txtBackup.Text(), CheckedPort());
}

void ConfigWindow::OnQueryUnload() {
    if (!bConfigChanged) {
        return;
    }
    // Any answer but Yes skips the write and leaves CommPort and the shared paths untouched.
    if (ShowMessageBox("You have not saved your Computer Configuration.",
                       "If you do not save, changes will be lost next time you",
                       "run VTQ or open Computer Configuration.  Save now?", " ", kYesNo,
                       kWarningTitle) == kAnswerYes) {
        Save();
    }
}

}  // namespace veskar
