// The Get/Save window's radio operations: reading the codeplug with its checks, programming it
// back and cloning it into another radio.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "shell/busy_call.h"
#include "shell/forms.h"
#include "shell/get_save_window.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/pending_edit.h"
#include "shell/quendal_api.h"
#include "shell/scan_form.h"
#include "shell/service_form.h"
#include "shell/shared_state.h"
#include "shell/utility.h"

namespace veskar {
namespace {

// Status texts.
constexpr std::int16_t kCommunicationsFailed = 35;
constexpr std::int16_t kReadingRadio = 79;
constexpr std::int16_t kRadioSuccessful = 114;
constexpr std::int16_t kCloningRadio = 129;
constexpr std::int16_t kVerifyingRadio = 130;
constexpr std::int16_t kProgrammingRadio = 131;
constexpr std::int16_t kOperationAborted = 126;

// Results of SameRadio.
constexpr std::int16_t kSameRadio = 0;
// Also the number of the last text in kMismatches. OnCloneClick accepts this result,
// ProgramRadioCodeplug does not.
constexpr std::int16_t kSerialMismatch = 5;

// In the order of SameRadio's results, which start at 1: result n takes entry n - 1.
constexpr const char* kMismatches[] = {
    "Product Line MISMATCH!",     "Model Number MISMATCH!",  "Codeplug Version Number MISMATCH!",
    "Firmware Version MISMATCH!", "Serial Number MISMATCH!",
};

// The blocks a clone takes from the target radio: READCODEPLUGBLOCK's block number and the
// area CACHE keeps (identity, alignment and ATOD blocks).
struct TargetBlock {
    // In the table below the area is one less than the block, as with block 10 and area 9.
    std::int16_t block;
    std::int16_t area;
};
constexpr TargetBlock kTargetBlocks[] = {{1, 0}, {2, 1}, {10, 9}};

}  // namespace

// True only when a message was shown. 0 and codes outside 1 to 5 give false, so a caller must test
// for kSameRadio itself and treat the rest as a failed link. Result 5, for example, shows entry 4,
// the serial number text.
bool GetSaveWindow::ShowMismatch(std::int16_t sameRadio) {
    if (sameRadio < 1 || sameRadio > static_cast<std::int16_t>(std::size(kMismatches))) {
        return false;
    }
    ShowMessageBox(kMismatches[sameRadio - 1], "Operation Was Aborted.", " ", " ", kStopIcon,
                   kWarningTitle);
    return true;
}

// Compares the connected radio with the loaded codeplug; callers sort the result into same,
// mismatch or failed link.
std::int16_t GetSaveWindow::VerifyRadio() {
    return BusyCall({.text = kVerifyingRadio}, [] { return SameRadio(CommPort); });
}

bool GetSaveWindow::RetryLink() {
    return ShowMessageBox("Radio Communication Failed.", "Check Rib Box for Connection.",
                          "Click 'Yes' to Continue or 'No' to Discontinue.", " ", kYesNoStop,
                          kWarningTitle) == kAnswerYes;
}

// Reads the radio and publishes its identity only once the codeplug has passed its checks. Every
// path after the discard question ends in ResetAllFunctions, so a failed read leaves the program
// in its empty state.
void GetSaveWindow::ReadRadioCodeplug() {
    CommitPendingEdits();
    // Asked before anything is closed or cleared, so a refusal leaves the loaded codeplug as it
    // was.
    if (!MayDiscardUnsavedData()) {
        return;
    }
    ReturnServiceFormsToFresh();
    EnableServiceMenu(false);
    // The order inside counts: the editors close while their data still exists, the identity is
    // cleared so that a failed read cannot leave the old one showing, and the port is taken from
    // the options before ReadRadio uses it.
    const std::int16_t read = BusyCall({.code = "START", .text = kReadingRadio}, [this] {
        CloseAllForms();
        Initialize_Vars();
        TakeCommPort();
        txtOriginalCP.SetText("");
        return ReadRadio(txtOriginalCP.Handle(), CommPort);
    });
    if (read != 0) {
        SetStatusCode("ERROR");
        ShowStatusMessageNow(kCommunicationsFailed);
    } else {
        AnalysisCP(HandleArgument(txtRadioProfile));
        if (CheckRadio() == 0) {
            SetStatusCode("READ");
            ShowStatusMessage(kRadioSuccessful);
            ProcessCPInfo(HandleArgument(txtRadioProfile));
            SaveOrignalTotBytes();
            SetRadioKindFlags();
            // Form 0 overwrites what CheckRadio's trial with the alternative form left in the same
            // boxes.
            DefineRadioIn(RadioBoxes(), 0);
            EnableServiceMenu(true);
            // Has to follow EnableServiceMenu(true), which enables this item with the others. A
            // radio with a usable codeplug is not offered initialization.
            frmMainMen().mnuBlankBoardInitialization.SetEnabled(false);
            // From now on an archive save proposes the radio's serial number and default file name
            // instead of the archive's.
            bArchiveLoaded = false;
            TakeIdentity(RadioBoxes());
            ShowIdentityTexts(false);
            ShowRadioIdentity();
        }
    }
    ResetAllFunctions();
}

// Tries the alternative form first: if the engine finds a known model that way, the board is
// uninitialized and 1 is returned. An unknown model is the normal case and goes on to the version
// and checksum checks.
std::int16_t GetSaveWindow::CheckRadio() {
    constexpr std::int16_t kAlternativeForm = 1;
    DefineRadioIn(RadioBoxes(), kAlternativeForm);
    if (txtModelNumber.Text() != kUnknownModelNumber) {
        // No codeplug was taken over, so there is nothing unsaved to ask about.
        bCodeplugSaved = true;
        ShowMessageBox("Board is uninitialized.", "Please Initialize the board by selecting",
                       "Blank Board Initialization under the Service Menu.", " ", kStopIcon,
                       kWarningTitle);
        MainWindow& main = frmMainMen();
        // ReadRadioCodeplug has just disabled the whole Service menu, so after these two lines
        // blank board initialization is the one item that can be chosen.
        main.mnuService.SetEnabled(true);
        main.mnuBlankBoardInitialization.SetEnabled(true);
        for (toolkit::TextBox* box : RadioBoxes()) {
            box->SetText(" ");
        }
        return 1;
    }
    return CheckLoadedCodeplug("Radio");
}

// Checksums are looked at only when the version is accepted. The first failure is shown to the
// user here and its code returned, so callers need no message of their own.
std::int16_t GetSaveWindow::CheckLoadedCodeplug(std::string_view source) {
    if (const std::int16_t version = CodeplugVersionOK(); version != 0) {
        ShowCodeplugRefusal(CodeplugFault::Version, source);
        return version;
    }
    if (const std::int16_t checksums = CheckCheckSums(); checksums != 0) {
        ShowCodeplugRefusal(CodeplugFault::Checksums, source);
        return checksums;
    }
    return 0;
}

void GetSaveWindow::ProgramRadioCodeplug() {
    // A scan list left short is completed before anything is sent.
    if (!CommitPendingEdits() || ScanFeaturesRefuseUnload()) {
        ShowStatusMessage(kOperationAborted);
        return;
    }
    // Comes before the loop because both VerifyRadio and WriteRadio use CommPort.
    TakeCommPort();
    CloseAllForms();
    // Each pass verifies the radio again. The loop ends on a mismatch, after one write attempt, or
    // when the user declines to retry.
    for (;;) {
        const std::int16_t same = VerifyRadio();
        if (ShowMismatch(same)) {
            return;
        }
        if (same == kSameRadio) {
            const std::int16_t written = BusyCall({.text = kProgrammingRadio}, [this] {
                AssembleInfo(HandleArgument(txtAssembleCP));
                return WriteRadio(HandleArgument(txtOriginalCP), CommPort);
            });
            // A failed write is reported but not repeated; the retry question covers only the
            // verification.
            if (written != 0) {
                SetStatusCode("ERROR");
                ShowStatusMessageNow(kCommunicationsFailed);
            } else {
                SetStatusCode("PROGRAM");
                ShowStatusMessage(kRadioSuccessful);
                bCodeplugSaved = true;
            }
            return;
        }
        // Reached when the result is neither 0 nor a listed mismatch, which means the radio could
        // not be compared.
        if (!RetryLink()) {
            return;
        }
    }
}

void GetSaveWindow::OnCloneClick() {
    cmdClone.SetMousePointer(toolkit::Pointer::Hourglass);
    ReturnServiceFormsToFresh();
    if (ShowMessageBox("Please Connect TARGET radio to Clone.",
                       "Click 'Yes' to Continue or 'No' to Discontinue.", " ", " ", kYesNoStop,
                       kWarningTitle) == kAnswerYes) {
        for (;;) {
            const std::int16_t same = VerifyRadio();
            // A different serial number is expected of a target radio, so it must be accepted
            // before ShowMismatch, which would report it and stop the clone.
            if (same == kSameRadio || same == kSerialMismatch) {
                CloneRadioCodeplug();
                break;
            }
            if (ShowMismatch(same) || !RetryLink()) {
                break;
            }
        }
    }
    cmdClone.SetMousePointer(toolkit::Pointer::Default);
}

namespace {

// What a clone that fails part-way puts back: the loaded codeplug's identity, alignment and
// ATOD blocks (kept by the engine's cache), the identity texts and the saved state.
class CloneUndo {
public:
    // Has to be constructed before any target block is read, because those reads replace the
    // blocks cached here.
    explicit CloneUndo(GetSaveWindow& window)
        : window_(window),
          serial_(sSerialNumber),
          serialBox_(frmMainMen().txtSerial.Text()),
          saved_(bCodeplugSaved) {
        for (const TargetBlock& block : kTargetBlocks) {
            Cache(block.area, 0);
        }
    }

    void Restore() const {
        for (const TargetBlock& block : kTargetBlocks) {
            UnCache(block.area, 0);
        }
        // Follows the UnCache calls, so that the codeplug is assembled from the restored blocks
        // and not from the target's.
        AssembleInfo(HandleArgument(window_.txtAssembleCP));
        sSerialNumber = serial_;
        frmMainMen().txtSerial.SetText(serialBox_);
        bCodeplugSaved = saved_;
    }

private:
    // The window must outlive this object, which holds for a local of one of its own methods.
    GetSaveWindow& window_;
    std::string serial_;
    std::string serialBox_;
    bool saved_;
};

}  // namespace

// Reads the target's own blocks over the loaded ones, then writes the combined codeplug, so that
// the target keeps its identity and alignment. Both failure paths go through undo.
void GetSaveWindow::CloneRadioCodeplug() {
    const CloneUndo undo(*this);
    const bool targetRead = BusyCall({.text = kCloningRadio}, [] {
        // Stops at the first block that fails. If block 2 cannot be read, block 1 has already been
        // replaced, so even a partial read needs Restore.
        return std::all_of(
            std::begin(kTargetBlocks), std::end(kTargetBlocks),
            [](const TargetBlock& block) { return ReadCodeplugBlock(CommPort, block.block) == 0; });
    });
    if (!targetRead) {
        ShowMessageBox("Error Reading Target Radio.", "Operation Was Aborted.", " ", " ", kStopIcon,
                       kWarningTitle);
        undo.Restore();
        return;
    }
    AssembleInfo(HandleArgument(txtAssembleCP));
    if (WriteRadio(HandleArgument(txtOriginalCP), CommPort) != 0) {
        SetStatusCode("ERROR");
        ShowStatusMessageNow(kCommunicationsFailed);
        undo.Restore();
        return;
    }
    // After a successful clone the target's blocks stay loaded, so the serial number shown becomes
    // the target's.
    sSerialNumber = GetCodeplugSerial();
    frmMainMen().txtSerial.SetText("Serial: " + sSerialNumber);
    SetStatusCode("CLONE");
    ShowStatusMessage(kRadioSuccessful);
    bCodeplugSaved = true;
}

}  // namespace veskar
