// The Get/Save window's archive tab: starting a save with its customer identifier, saving the
// codeplug to an archive file, and loading one chosen in the archive list.
#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "shell/archive_list_window.h"
#include "shell/archive_record.h"
#include "shell/busy_call.h"
#include "shell/forms.h"
#include "shell/get_save_window.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/pending_edit.h"
#include "shell/quendal_api.h"
#include "shell/service_form.h"
#include "shell/shared_state.h"
#include "shell/utility.h"
#include "toolkit/date_time.h"

namespace veskar {
namespace {

constexpr int kCustomerIdLength = 31;

// Status texts.
constexpr std::int16_t kInsufficientDiskSpace = 53;
constexpr std::int16_t kArchiveSuccessful = 115;
constexpr std::int16_t kErrorOpenFile = 116;
constexpr std::int16_t kUnknownArchive = 123;
constexpr std::int16_t kOperationAborted = 126;
constexpr std::int16_t kWritingArchive = 133;

// Results of WriteCPToFile.
constexpr std::int16_t kDiskFull = 2;

// The save dialog's kind letter and file types (description and pattern pairs, the first one
// preselected) by radio kind.
struct SaveKind {
    // Goes to DefaultArchiveFileName when a name has to be proposed.
    char letter;
    const char* filter;
};
constexpr SaveKind kMobileSave{
    'M',
    "Mobile Files(M*.*)|M*.*|Portable Files(P*.*)|P*.*|Archive Files(*.ARC)|*.ARC|"
    "All Files(*.*)|*.*|Repeater Files(R*.*)|R*.*"};
constexpr SaveKind kRepeaterSave{
    'R',
    "Repeater Files(R*.*)|R*.*|Mobile Files(M*.*)|M*.*|Portable Files(P*.*)|P*.*|"
    "Archive Files(*.ARC)|*.ARC|All Files(*.*)|*.*"};
constexpr SaveKind kPortableSave{
    'P',
    "Portable Files(P*.*)|P*.*|Mobile Files(M*.*)|M*.*|Archive Files(*.ARC)|*.ARC|"
    "All Files(*.*)|*.*|Repeater Files(R*.*)|R*.*"};

// The mobile flag is tested first, then the repeater flag. Whatever is left, including a state
// with neither flag set, gets the portable file types.
const SaveKind& SaveKindOfRadio() {
    if (bMobile) {
        return kMobileSave;
    }
    return bRepeater ? kRepeaterSave : kPortableSave;
}

// An empty text counts as blank too, because all_of holds for an empty range.
bool Blank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

}  // namespace

void GetSaveWindow::WireArchiveTab() {
    cmdSaveArchive.Click.Connect([this] { StartArchiveSave(); });
    cmdReadArchive.Click.Connect([this] { ReadArchiveFile(); });
    // Shared by OK and Cancel: takes back the state StartArchiveSave set up, with both buttons
    // usable again and the identifier frame hidden.
    const auto endCustomerId = [this] {
        cmdReadArchive.SetEnabled(true);
        cmdSaveArchive.SetEnabled(true);
        fraCustomerID.SetVisible(false);
    };
    cmdCancel.Click.Connect(endCustomerId);
    // The frame is hidden before the file dialog opens. The text typed in txtCustomerID stays in
    // its box, where SaveArchiveFile picks it up.
    cmdOK.Click.Connect([this, endCustomerId] {
        endCustomerId();
        SaveArchiveFile();
    });

    // Labels are compared by address, so showing one hint hides the other, and nullptr hides both.
    const auto showHint = [this](const toolkit::Label* hint) {
        for (toolkit::Label* label : {&lblReadArchive, &lblSaveArchive}) {
            label->SetVisible(label == hint);
        }
    };
    cmdReadArchive.MouseMove.Connect(
        [showHint, this](int, int, int, int) { showHint(&lblReadArchive); });
    cmdSaveArchive.MouseMove.Connect(
        [showHint, this](int, int, int, int) { showHint(&lblSaveArchive); });
    // A move over a button reaches the panel too, which the button passes on.
    fraReadSaveArchive.MouseMove.Connect([showHint, this](int, int, int x, int y) {
        // childAt takes panel coordinates and returns null over bare panel. Over an enabled button
        // the hint stays; over a disabled one, or anywhere else on the panel, it is cleared.
        const QWidget* const over = fraReadSaveArchive.childAt(x, y);
        for (const toolkit::ThreeDButton* button : {&cmdReadArchive, &cmdSaveArchive}) {
            if (over == button && button->isEnabled()) {
                return;
            }
        }
        showHint(nullptr);
    });
}

// First half of a save: it only asks for the customer identifier. The file is written when OK
// calls SaveArchiveFile, and Cancel ends the save without writing.
void GetSaveWindow::StartArchiveSave() {
    cmdReadArchive.SetEnabled(false);
    cmdSaveArchive.SetEnabled(false);
    fraCustomerID.SetVisible(true);
    txtCustomerID.SetMaxLength(kCustomerIdLength);
    // A loaded archive proposes the identifier it was saved with; a codeplug read from a radio
    // proposes its serial number.
    txtCustomerID.SetText(bArchiveLoaded ? sArchiveCustomerId : sSerialNumber);
}

void GetSaveWindow::SaveArchiveFile() {
    try {
        CommitPendingEdits();
        const SaveKind& kind = SaveKindOfRadio();
        dlgArchive.SetDialogTitle("Save Archive File");
        dlgArchive.SetFilter(kind.filter);
        dlgArchive.SetFilterIndex(1);
        // After a cancelled archive list the loaded archive's name is gone: propose the
        // radio's own.
        dlgArchive.SetFileName(bArchiveLoaded && !Blank(sArchiveFileName)
                                   ? sArchiveFileName
                                   : DefaultArchiveFileName(kind.letter, sSerialNumber));
        dlgArchive.SetFlags(toolkit::kDialogOverwritePrompt);
        dlgArchive.SetInitDir(sArchivePath);
        // Leaving here means nothing has been assembled or written, and bCodeplugSaved keeps its
        // value.
        if (!dlgArchive.ShowSave()) {
            ShowStatusMessage(kOperationAborted);
            return;
        }
        const std::string path = dlgArchive.FileName();

        // Must run before WriteCPToFile, so that the file gets the codeplug as it now stands.
        AssembleInfo(HandleArgument(txtAssembleCP));
        // The record is a local that WriteCPToFile reads through a raw pointer, so it has to live
        // until BusyCall has returned.
        const std::string record = BuildArchiveInfoRecord(
            {sModelNumber, toolkit::MonthDayYearText(), txtCustomerID.Text()});
        const std::int16_t written = BusyCall({.text = kWritingArchive}, [&] {
            return WriteCPToFile(HandleArgument(txtOriginalCP), path.c_str(),
                                 reinterpret_cast<const std::uint8_t*>(record.data()), 1);
        });
        if (written != 0) {
            // Nothing was saved; an archive already there is kept as it was.
            SetStatusCode("ERROR");
            // A result of 2 shows text 53, and every other nonzero result shows text 116.
            ShowStatusMessageNow(written == kDiskFull ? kInsufficientDiskSpace : kErrorOpenFile);
            return;
        }
        SetStatusCode("WRITE");
        ShowStatusMessage(kArchiveSuccessful);
        bCodeplugSaved = true;
    } catch (const std::exception&) {
        // An exception from any step ends here as an aborted operation instead of leaving the
        // event handler.
        ShowStatusMessage(kOperationAborted);
    }
}

// Replaces the loaded codeplug with one from the archive list. Up to the choice in the list the
// old identity is kept; after it, the identity is cleared first and filled in again only if the
// image passes its checks.
void GetSaveWindow::ReadArchiveFile() {
    try {
        CommitPendingEdits();
        if (!MayDiscardUnsavedData()) {
            return;
        }
        // The editors are closed before the list opens, so they stay closed even when the user
        // then cancels.
        CloseAllForms();
        dlgArchive.SetInitDir(sArchivePath);
        // The list refuses a damaged image itself, so nothing below runs for one.
        Forms().Get("frmArchiveList").ShowModal();
        if (!bArchiveChosen) {
            ShowStatusMessage(kOperationAborted);
            return;
        }
        ReturnServiceFormsToFresh();
        EnableServiceMenu(false);
        // Sets the model number to unknown. If CheckArchiveFile refuses the image, that value is
        // still there when ResetAllFunctions runs, which then turns off saving, programming and
        // cloning.
        Initialize_Vars();

        // The engine gets a buffer of fixed size. A shorter image leaves zeros at the end, and a
        // longer one is cut at kArchiveImageBytes.
        std::array<std::uint8_t, kArchiveImageBytes> image{};
        std::copy_n(sArchiveImage.begin(), std::min(sArchiveImage.size(), image.size()),
                    image.begin());
        toolkit::RunBlocking([&] {
            DecryptArchiveFile(txtOriginalCP.Handle(), image.data());
            AnalysisCP(HandleArgument(txtRadioProfile));
        });
        // On a refusal CheckLoadedCodeplug has already told the user, so there is no else branch.
        if (CheckArchiveFile() == 0) {
            ProcessCPInfo(HandleArgument(txtRadioProfile));
            SaveOrignalTotBytes();
            SetRadioKindFlags();
            SetStatusCode("READ");
            ShowStatusMessage(kArchiveSuccessful);
            // The identity travels in three steps: DefineRadioIn fills the archive boxes,
            // TakeIdentity copies them into the shared variables, and ShowIdentityTexts(true)
            // copies those to the radio tab, so both tabs agree.
            DefineRadioIn(ArchiveBoxes(), 0);
            // An unknown model replaces the READ status just set. TakeIdentity still copies the
            // unknown number, so ResetAllFunctions treats the program as having no codeplug.
            if (txtArcModelNumber.Text() == kUnknownModelNumber) {
                SetStatusCode(kUnknownModelNumber);
                ShowStatusMessageNow(kUnknownArchive);
            } else {
                bArchiveLoaded = true;
            }
            TakeIdentity(ArchiveBoxes());
            ShowIdentityTexts(true);
            ShowRadioIdentity();
        }
        // Runs after a refused image as well, so that menus and buttons match whatever the model
        // number now says.
        ResetAllFunctions();
    } catch (const std::exception&) {
        ShowStatusMessage(kOperationAborted);
    }
}

std::int16_t GetSaveWindow::CheckArchiveFile() {
    return CheckLoadedCodeplug("Archive");
}

}  // namespace veskar
