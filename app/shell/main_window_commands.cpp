// The main window's command dispatcher and its menu actions.
#include <new>
#include <string>

#include "shell/config_form.h"
#include "shell/editor_form.h"
#include "shell/forms.h"
#include "shell/get_save_form.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/pending_edit.h"
#include "shell/program_end.h"
#include "shell/scan_form.h"
#include "shell/service_form.h"
#include "shell/shared_state.h"
#include "shell/utility.h"
#include "toolkit/activation.h"

namespace veskar {
namespace {

// Turns command codes into work on windows and guards the ways out of the program. ProcessCommand
// tests the free resources, finds the code in kCommands and hands the row to Perform, which looks
// up the window by name and acts on it. Radio reading and programming close the other forms
// through the Get/Save window before sending their codes, and programming first needs pending
// edits and leaving checks to pass. Closing either asks about unsaved data and ends the program,
// or unloads the windows one by one, where a single refusal stops it.
constexpr std::int16_t kOperationAborted = 126;

enum class Action {
    Show,         // show the window
    ShowService,  // make it visible, then initialise it
    ShowConfig,   // show it, then fill it
    ReadArchive,  // Get/Save methods
    ReadRadio,
    ProgramRadio,
    SaveArchive,  // a pending save, then show Get/Save
};

struct CommandEntry {
    std::int16_t code;
    Action action;
    const char* window;
};

// Codes must stay unique, because FindCommand returns the first match. There is no row for 14, so
// that code does nothing beyond switching the pointer to the hourglass and back.
constexpr CommandEntry kCommands[] = {
    {1, Action::Show, "frmGetSave"},
    {2, Action::Show, "frmRadWide"},
    {3, Action::Show, "frmMode"},
    {4, Action::Show, "frmSig"},
    {5, Action::Show, "frmPhoneList"},
    {6, Action::ShowService, "frmTransmitPowerCalibration"},
    {7, Action::ShowService, "frmReceiveLevelSetAdjustments"},
    {8, Action::ShowService, "frmTransmitDeviationAdjustment"},
    {9, Action::ShowService, "frmTransmitFrequencyWarp"},
    {10, Action::ShowService, "frmSquelchAdjustment"},
    {11, Action::ShowService, "frmtransmitDeviationCalibration"},
    {12, Action::Show, "frmBlankBoardInitialization"},
    {13, Action::ShowService, "frmPowerBiasAdjustment"},
    {15, Action::ShowConfig, "frmConfig"},
    {16, Action::ReadArchive, "frmGetSave"},
    {17, Action::ReadRadio, "frmGetSave"},
    {18, Action::ProgramRadio, "frmGetSave"},
    {19, Action::SaveArchive, "frmGetSave"},
    {20, Action::Show, "frmScan"},
    {21, Action::ShowService, "frmCoarseTransmitPowerAdjustment"},
};

const CommandEntry* FindCommand(std::int16_t code) {
    for (const CommandEntry& entry : kCommands) {
        if (entry.code == code) {
            return &entry;
        }
    }
    return nullptr;
}

GetSaveForm* FindGetSave() {
    return FindForm<GetSaveForm>("frmGetSave");
}

// A window that can't be found is skipped quietly in each case. Service and configuration windows
// are shown before they are filled, so their fill routines run on a visible window.
void Perform(const CommandEntry& entry) {
    switch (entry.action) {
        case Action::Show:
            if (toolkit::Window* const window = FindForm(entry.window)) {
                window->Show();
            }
            break;
        case Action::ShowService:
            if (auto* const window = FindForm<ServiceForm>(entry.window)) {
                window->Show();
                window->InitializeForm();
            }
            break;
        case Action::ShowConfig:
            if (auto* const window = FindForm<ConfigForm>(entry.window)) {
                window->Show();
                window->LoadInfo2Form();
            }
            break;
        case Action::ReadArchive:
            if (GetSaveForm* const getSave = FindGetSave()) {
                getSave->ReadArchiveFile();
            }
            break;
        case Action::ReadRadio:
            if (GetSaveForm* const getSave = FindGetSave()) {
                getSave->ReadRadioCodeplug();
            }
            break;
        case Action::ProgramRadio:
            if (GetSaveForm* const getSave = FindGetSave()) {
                getSave->ProgramRadioCodeplug();
            }
            break;
        case Action::SaveArchive:
            if (GetSaveForm* const getSave = FindGetSave()) {
                // Comes first so that an entry still being typed is part of what gets saved.
                CommitPendingEdits();
                // Has to be set before the window is shown, because the save is picked up when the
                // window is activated.
                bSaveArchivePending = true;
                // Showing the active window activates nothing: its activation runs here.
                const bool active = toolkit::ActivationTracker::Instance().Active() == getSave;
                // Whether the window was active is noted before this call; asked afterwards, the
                // answer would be yes either way and the activation could run twice.
                getSave->Show();
                if (active) {
                    getSave->Activate();
                }
            }
            break;
    }
}

// The leaving checks of a loaded editor window; false when one of them warned.
bool LeavingChecksPass(const char* name) {
    // A window that isn't loaded has nothing to check and passes, and Get is reached only for
    // loaded ones.
    if (!Forms().IsLoaded(name)) {
        return true;
    }
    // A window that is not an EditorForm has no leaving check, so the null cast counts as a pass.
    auto* const editor = dynamic_cast<EditorForm*>(&Forms().Get(name));
    return editor == nullptr || editor->Form_Deactivate();
}

bool ScanFeaturesActive() {
    return Forms().IsLoaded(kScanFormName) &&
           toolkit::ActivationTracker::Instance().Active() == &Forms().Get(kScanFormName);
}

}  // namespace

// The resource test comes before the hourglass, so a refused command leaves the pointer as it was.
// Running out of memory while a window opens is reported like low resources, and the pointer is
// put back.
void MainWindow::ProcessCommand(std::int16_t& command, std::int16_t& resourceAllowed) {
    try {
        if (!CheckFreeResources(resourceAllowed)) {
            return;
        }
        SetMousePointer(toolkit::Pointer::Hourglass);
        if (const CommandEntry* const entry = FindCommand(command)) {
            Perform(*entry);
        }
        SetMousePointer(toolkit::Pointer::Default);
    } catch (const std::bad_alloc&) {
        ReportLowResources(kOutOfResourcesTitle);
        SetMousePointer(toolkit::Pointer::Default);
    } catch (...) {
        // Any other failure ends the command silently.
    }
}

void MainWindow::Command(std::int16_t code, std::int16_t resourceAllowed) {
    // Passes its own copies, since ProcessCommand takes references and a literal such as 17 could
    // not bind to them.
    ProcessCommand(code, resourceAllowed);
}

void MainWindow::OnRadioRead() {
    SetMousePointer(toolkit::Pointer::Hourglass);
    if (GetSaveForm* const getSave = FindGetSave()) {
        getSave->CloseAllForms();
    }
    Command(17);
    // Still needed after Command, which returns without touching the pointer when resources are
    // low.
    SetMousePointer(toolkit::Pointer::Default);
}

// The conditions run from left to right and stop at the first refusal, so later checks are not
// made. Radio Wide and Mode are checked only while their active flags are set, but
// ScanFeaturesRefuseUnload is asked whichever window is active.
void MainWindow::OnRadioProgram() {
    SetMousePointer(toolkit::Pointer::Hourglass);
    // A refused entry or a leaving check that warned stops the programming: the user sees to
    // the warning first.
    if (!CommitPendingEdits() || (bRadioWideActive && !LeavingChecksPass("frmRadWide")) ||
        (bModeActive && !LeavingChecksPass("frmMode")) ||
        (ScanFeaturesActive() && !LeavingChecksPass(kScanFormName)) || ScanFeaturesRefuseUnload()) {
        ShowStatusMessage(kOperationAborted);
        SetMousePointer(toolkit::Pointer::Default);
        return;
    }
    if (GetSaveForm* const getSave = FindGetSave()) {
        getSave->CloseAllForms();
    }
    Command(18);
    SetMousePointer(toolkit::Pointer::Default);
}

void MainWindow::Exit() {
    // Commits first, so that an entry still in its box counts when unsaved data is looked for.
    CommitPendingEdits();
    if (MayDiscardUnsavedData()) {
        DeKeyServiceForms();
        EndProgram(0);
    }
}

void MainWindow::OnQueryUnload(bool& cancel, toolkit::CloseReason reason) {
    CommitPendingEdits();
    // Closing from the window's own menu follows the same steps as Exit. The unload is cancelled
    // even when the user agrees, since EndProgram and not the unload ends the program.
    if (reason == toolkit::CloseReason::ControlMenu) {
        if (MayDiscardUnsavedData()) {
            DeKeyServiceForms();
            EndProgram(0);
        }
        // Only a replaced end-program hook returns: the program runs on.
        cancel = true;
        return;
    }
    // The windowing system or the task list closes the program: each window gets its own
    // closing events.
    for (toolkit::Window* const window : Forms().Loaded()) {
        // Skips this window, which is already in its own closing event, and tests Loaded again
        // because closing one window may have unloaded another. After a refusal, the windows
        // closed so far are not reopened here.
        if (window != this && window->Loaded() &&
            !window->UnloadWindow(toolkit::CloseReason::FrameClosing)) {
            cancel = true;
            return;
        }
    }
}

void MainWindow::SessionEnding() {
    // This reason is not ControlMenu, so OnQueryUnload takes the window-by-window path without its
    // own question about unsaved data.
    UnloadWindow(toolkit::CloseReason::SystemClosing);
}

// Leaves the editor items, Save Archive and Program as they are; only reading, Get/Save and the
// service functions are opened up.
void MainWindow::enableWindows() {
    mnuView.SetEnabled(true);
    mnuGetSave.SetEnabled(true);
    mnuRadio.SetEnabled(true);
    mnuReadRadio.SetEnabled(true);
    mnuReadArchiveFile.SetEnabled(true);
    mnuService.SetEnabled(true);
    sscGetSave.SetEnabled(true);
    // The bias operations are a portable's; the Blank Board Initialization window sets these
    // two flags for the board it initialised (bPortable may be stale).
    const bool portable = bPortable0D || bPortable0E;
    // Either flag enables and shows the item; with both false it is disabled and hidden, as at the
    // start.
    mnuPowerBiasAdjustment.SetEnabled(portable);
    mnuPowerBiasAdjustment.SetVisible(portable);
    mnuBlankBoardInitialization.SetEnabled(false);
    for (toolkit::MenuItem* item :
         {&mnuTransmitPowerCalibration, &mnuReceiveLevelSetAdjustment,
          &mnuTransmitDeviationAdjustment, &mnuTransmitFrequencyWarp, &mnuSquelchAdjustment,
          &mnutransmitDeviationCalibration, &mnuPrintAlignmentSummary}) {
        item->SetEnabled(true);
    }
}

void MainWindow::OpenHelp(std::string_view file, bool hourglass) {
    if (hourglass) {
        SetMousePointer(toolkit::Pointer::Hourglass);
    }
    // ShowHelp takes no arguments, so file and command must be set before it. For "scan.hlp" the
    // path is sAppPath, a slash and that name.
    CommonDialog1.SetHelpFile(sAppPath + "/" + std::string(file));
    CommonDialog1.SetHelpCommand(toolkit::kHelpContents);
    CommonDialog1.ShowHelp();
    if (hourglass) {
        SetMousePointer(toolkit::Pointer::Default);
    }
}

}  // namespace veskar
