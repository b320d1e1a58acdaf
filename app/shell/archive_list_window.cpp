/*
 * Lets the user pick an archive file, checks it and publishes the choice in shared variables. A
 * click in the file list and a typed name both end in OnFileNameChange, which clears the previous
 * result; a name from the list, or a typed one that matches an entry, goes on to ReadArchiveInfo.
 * That function is the one place where OK becomes enabled, so confirming depends on a file of the
 * right length with a readable record. OK checks the image once more, marks the choice, closes the
 * window and, when bServiceClone is set, sends the tuning values to the radio.
 */
#include "shell/archive_list_window.h"

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSizePolicy>
#include <QVBoxLayout>

#include "platform/msgbox.h"
#include "shell/archive_record.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"
#include "shell/utility.h"
#include "toolkit/binary_file.h"
#include "toolkit/directory.h"

namespace veskar {
namespace {

// The caption of a box that names none.
constexpr const char* kDefaultBoxCaption = "VESKAR";

constexpr const char* kFileTypes[] = {"Mobile Files(M*.*)", "Portable Files(P*.*)",
                                      "Repeater Files(R*.*)", "Archive Files(*.ARC)",
                                      "All Files(*.*)"};
// Positions in kFileTypes, used as list selections; reordering the entries means changing these
// numbers too.
constexpr int kMobileType = 0;
constexpr int kPortableType = 1;
constexpr int kRepeaterType = 2;

// CloneTuning's results other than a link status.
constexpr std::int16_t kCloned = 0;
constexpr std::int16_t kCloneSerialMismatch = 1;
constexpr std::int16_t kCloneDamagedArchive = 2;  // nothing sent

constexpr std::int16_t kCommunicationsFailed = 35;

// The file pattern of a file type entry, by its first three letters.
struct TypePattern {
    std::string_view prefix;
    const char* pattern;
};
constexpr TypePattern kTypePatterns[] = {
    {"Mob", "M*.*"}, {"Por", "P*.*"}, {"Arc", "*.ARC"}, {"Rep", "R*.*"}};
constexpr const char* kAnyFile = "*.*";

// Matches the leading letters of the entry's text. "Portable Files(P*.*)" begins with "Por" and
// gives P*.*, while "All Files(*.*)" matches no prefix and falls through to *.*.
const char* PatternOf(std::string_view entry) {
    for (const TypePattern& type : kTypePatterns) {
        if (entry.substr(0, type.prefix.size()) == type.prefix) {
            return type.pattern;
        }
    }
    return kAnyFile;
}

// A box with the default caption and no status text.
void PlainBox(const std::string& text, unsigned style) {
    platform::MessageBox(0, text.c_str(), kDefaultBoxCaption, style);
}

std::string Cleaned(const std::string& path) {
    return toolkit::PathToBytes(toolkit::CleanPath(toolkit::PathFromBytes(path)));
}

}  // namespace

void DefineArchiveListForms() {
    DefineTopForm("frmArchiveList", [] { return std::make_unique<ArchiveListWindow>(); });
}

CodeplugFault CodeplugFaultOf(std::int16_t code) {
    // One code has its own meaning; whatever else is passed counts as a checksum fault, so callers
    // must rule out 0 first.
    return code == kVersionUnsupported ? CodeplugFault::Version : CodeplugFault::Checksums;
}

ArchiveListWindow::ArchiveListWindow() {
    SetText(kArchiveListCaption);
    Layout();
    ConnectEvents();
}

void ArchiveListWindow::Layout() {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    lblFileName.SetText("File Name:");
    lblDirectories.SetText("Directories:");
    lblDrives.SetText("Drives:");
    lblFileTypes.SetText("List Files of Type:");
    for (const char* type : kFileTypes) {
        cboFileTypes.AddItem(type);
    }

    fraArcInfo.SetText("");
    lblModelCaption.SetText("MODEL");
    lblCustomerCaption.SetText("CUSTOMER");
    lblDateCaption.SetText("DATE");
    auto* const info = new QGridLayout(&fraArcInfo);  // owned by the frame
    const std::pair<toolkit::Label*, toolkit::Label*> rows[] = {
        {&lblModelCaption, &lblModel},
        {&lblCustomerCaption, &lblCustomerID},
        {&lblDateCaption, &lblDate}};
    int row = 0;
    for (const auto& [caption, value] : rows) {
        info->addWidget(caption, row, 0);
        info->addWidget(value, row, 1);
        QSizePolicy policy = value->sizePolicy();
        // Hidden labels keep their space, so the window does not shift when ShowRecord hides and
        // shows the values.
        policy.setRetainSizeWhenHidden(true);
        value->setSizePolicy(policy);
        ++row;
    }
    lblRefusal.setWordWrap(true);
    // After the loop row is 3, which puts the refusal text under the three value rows, across both
    // columns.
    info->addWidget(&lblRefusal, row, 0, 1, 2);
    info->setColumnStretch(1, 1);
    ShowRecord(false);
    lblRefusal.SetVisible(false);

    cmdOK.SetText("&OK");
    cmdCancel.SetText("&Cancel");
    cmdOK.SetEnabled(false);
    SetDefaultButton(&cmdOK);

    auto* const grid = new QGridLayout(this);  // owned by the window
    grid->addWidget(&lblFileName, 0, 0);
    grid->addWidget(&txtFileName, 1, 0);
    grid->addWidget(&filSource, 2, 0);
    grid->addWidget(&lblFileTypes, 3, 0);
    grid->addWidget(&cboFileTypes, 4, 0);
    grid->addWidget(&lblDirectories, 0, 1);
    grid->addWidget(&lblDirName, 1, 1);
    grid->addWidget(&dirSource, 2, 1);
    grid->addWidget(&lblDrives, 3, 1);
    grid->addWidget(&drvTarget, 4, 1);
    auto* const buttons = new QVBoxLayout;  // owned by the grid
    buttons->addWidget(&cmdOK);
    buttons->addWidget(&cmdCancel);
    buttons->addStretch(1);
    // The button column spans the three upper rows, beside the name field and the lists.
    grid->addLayout(buttons, 0, 2, 3, 1);
    grid->addWidget(&fraArcInfo, 5, 0, 1, 3);
    // Extra height goes to the row holding the file and folder lists.
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    resize(560, 420);
}

void ArchiveListWindow::ConnectEvents() {
    Load.Connect([this] { OnLoad(); });
    cboFileTypes.Click.Connect([this] { ApplyFileType(); });
    drvTarget.GotFocus.Connect([this] { drive_.Remember(); });
    drvTarget.Change.Connect([this] { drive_.OnChange(); });
    dirSource.Change.Connect([this] { OnFolderChange(); });
    filSource.Click.Connect([this] { OnFileClick(); });
    filSource.DblClick.Connect([this] { OnFileDoubleClick(); });
    txtFileName.Change.Connect([this] { OnFileNameChange(); });
    cmdOK.Click.Connect([this] { OnOK(); });
    cmdCancel.Click.Connect([this] { OnCancel(); });
}

void ArchiveListWindow::OnLoad() {
    // A choice is confirmed only by this window's OK.
    bArchiveChosen = false;
    SelectFileType();
    // Tried before the window is centred, but the failure box comes after. The fallbacks are the
    // current directory and then "/", so the lists have a folder to show where one can be read.
    const bool shown = ShowFolder(sArchivePath);
    CentreOnScreen(*this);
    if (!shown) {
        ShowMessageBox("Cannot read directory " + sArchivePath,
                       "Please verify that the path exists or that",
                       "the drive is a working drive.", " ", kInformationIcon, kWarningTitle);
        if (!ShowFolder(toolkit::PathToBytes(QDir::currentPath()))) {
            ShowFolder("/");
        }
    }
    drive_.Remember();
}

void ArchiveListWindow::SelectFileType() {
    int type = kMobileType;
    // bPortable is tested first and wins if both flags are set; with neither set the mobile type
    // is chosen.
    if (bPortable) {
        type = kPortableType;
    } else if (bRepeater) {
        type = kRepeaterType;
    }
    cboFileTypes.SetSelection(type);
    // Called directly so that the pattern is applied even if setting the selection raises no
    // Click.
    ApplyFileType();
}

void ArchiveListWindow::ApplyFileType() {
    try {
        filSource.SetPattern(PatternOf(cboFileTypes.Text()));
    } catch (const toolkit::PathError&) {
        // The folder went away; the list keeps what it showed.
    }
}

bool ArchiveListWindow::ShowFolder(const std::string& folder) {
    try {
        const std::string path = Cleaned(folder);
        // Throws for an unreadable folder before the drive or the lists are touched, so a failed
        // attempt leaves the display as it was.
        toolkit::RequireReadableFolder(toolkit::PathFromBytes(path));
        drive_.ShowDriveOf(path);
        dirSource.SetPath(path);
        // If the folder list already stood at this path it may raise no Change, and the file list
        // would stay on its old folder; this brings it along.
        if (filSource.Path() != dirSource.Path()) {
            OnFolderChange();
        }
        lblDirName.SetText(dirSource.Path());
        return true;
    } catch (const toolkit::PathError&) {
        return false;
    }
}

void ArchiveListWindow::OnFolderChange() {
    try {
        filSource.SetPath(dirSource.Path());
    } catch (const toolkit::PathError&) {
        // A folder gone since the folder list read it: the file list keeps what it showed.
    }
    lblDirName.SetText(dirSource.Path());
}

void ArchiveListWindow::OnFileClick() {
    const std::string name = filSource.FileName();
    if (name.empty()) {
        return;
    }
    const std::string folder = filSource.Path();
    // A root folder already ends in a slash, so "/" and "M1.ARC" give "/M1.ARC" and not
    // "//M1.ARC".
    FilePathName = folder + (folder.ends_with('/') ? "" : "/") + name;
    chosenName_ = name;
    // Tells OnFileNameChange that the text comes from the list. Without it the handler would treat
    // the name as typed, drop the list selection and search for the name again.
    nameFromList_ = true;
    if (txtFileName.Text() == name) {
        OnFileNameChange();  // the same name in another folder: no change of the text
    } else {
        txtFileName.SetText(name);
    }
    // Cleared here too, in case setting the text raised no Change to use the flag up.
    nameFromList_ = false;
}

void ArchiveListWindow::OnFileDoubleClick() {
    OnFileClick();
    // OK is enabled only for a file whose record was read, so double-clicking a refused file just
    // shows the reason.
    if (cmdOK.Enabled()) {
        OnOK();
    }
}

void ArchiveListWindow::OnFileNameChange() {
    // Reads and resets the flag in one step, so it covers a single change of the text.
    const bool fromList = std::exchange(nameFromList_, false);
    // The previous file's result is withdrawn before the new name is examined; an unmatched name
    // therefore leaves OK disabled.
    cmdOK.SetEnabled(false);
    ShowRecord(false);
    lblRefusal.SetVisible(false);
    if (fromList) {
        ReadArchiveInfo();
        return;
    }
    filSource.SetListIndex(-1);
    std::string typed = txtFileName.Text();
    // On success `typed` has been cut to the part after the last slash, which is what the list
    // entries are compared with.
    if (typed.find('/') != std::string::npos && !FollowTypedFolder(typed)) {
        return;
    }
    for (int i = 0; i < filSource.Count(); ++i) {
        // The comparison is exact, including case. OnFileClick then sets the flag and comes back
        // through OnFileNameChange, this time reading the file; the search is not repeated.
        if (filSource.Entry(i) == typed) {
            filSource.SetListIndex(i);
            OnFileClick();
            return;
        }
    }
}

bool ArchiveListWindow::FollowTypedFolder(std::string& typed) {
    const std::size_t slash = typed.rfind('/');
    std::string folder = typed.substr(0, slash);
    // "/M1.ARC" has nothing before its slash and means the root. "sub/M1.ARC" does not start with
    // a slash and is taken relative to the folder shown.
    if (folder.empty()) {
        folder = "/";
    } else if (folder.front() != '/') {
        folder = dirSource.Path() + "/" + folder;
    }
    folder = Cleaned(folder);
    typed = typed.substr(slash + 1);
    if (folder == dirSource.Path()) {
        return true;
    }
    try {
        // Checked before the drive and the folder list move, so a wrong name costs a message box
        // and leaves the display in place.
        toolkit::RequireReadableFolder(toolkit::PathFromBytes(folder));
        drive_.ShowDriveOf(folder);
        dirSource.SetPath(folder);
        drive_.Remember();
        return true;
    } catch (const toolkit::PathError&) {
        PlainBox("Invalid directory name: " + folder, platform::kMbOk);
        return false;
    }
}

void ArchiveListWindow::ReadArchiveInfo() {
    const std::optional<std::int64_t> length = toolkit::FileLength(FilePathName);
    if (!length) {
        Refuse("The file cannot be read.");
        return;
    }
    // The length is compared before the contents are loaded, so a large unrelated file is turned
    // down without being read into memory.
    if (*length != static_cast<std::int64_t>(kArchiveFileBytes)) {
        Refuse("Not an archive file: " + std::to_string(*length) +
               " bytes long; an archive file has " + std::to_string(kArchiveFileBytes) + ".");
        return;
    }
    const std::optional<std::string> file = toolkit::ReadFileBytes(FilePathName);
    // The size is tested again because the file can change between the two calls, and the substr
    // below relies on it.
    if (!file || file->size() != kArchiveFileBytes) {
        Refuse("The file cannot be read.");
        return;
    }
    sArchiveImage = std::string(ArchiveImagePart(*file));
    // The information record follows the image, so the tag's offset within the record is counted
    // from the end of the image bytes.
    sArchiveTag = file->substr(kArchiveImageBytes + kRecordTag.offset, kRecordTag.length);
    const std::optional<ArchiveInfoRecord> record = ReadArchiveInfoRecord(*file);
    // The shared image and tag are already filled at this point; what keeps a file without a
    // record from being used is that OK stays disabled.
    if (!record) {
        Refuse("Not an archive file: it has no archive information record.");
        return;
    }
    lblModel.SetText(record->modelNumber);
    lblCustomerID.SetText(record->customerId);
    lblDate.SetText(record->date);
    ShowRecord(true);
    cmdOK.SetEnabled(true);
}

void ArchiveListWindow::ShowRecord(bool shown) {
    for (toolkit::Label* value : {&lblModel, &lblCustomerID, &lblDate}) {
        value->SetVisible(shown);
    }
}

void ArchiveListWindow::Refuse(std::string_view why) {
    lblRefusal.SetText(why);
    lblRefusal.SetVisible(true);
}

void ArchiveListWindow::OnOK() {
    // A damaged image is refused here, before anything of the loaded codeplug is replaced.
    std::array<std::uint8_t, kArchiveImageBytes> image{};
    if (sArchiveImage.size() != image.size()) {
        cmdOK.SetEnabled(false);
        return;
    }
    // The check runs on a copy, so sArchiveImage stays as read whatever happens to the buffer.
    std::copy(sArchiveImage.begin(), sArchiveImage.end(), image.begin());
    if (const std::int16_t check = CheckArchiveImage(image.data()); check != 0) {
        ShowCodeplugRefusal(CodeplugFaultOf(check), "Archive");
        // Stays off until another file is chosen and read.
        cmdOK.SetEnabled(false);
        return;
    }
    bArchiveChosen = true;
    // Taken from the label before the window is unloaded.
    sArchiveCustomerId = lblCustomerID.Text();
    sArchiveFileName = chosenName_;
    UnloadWindow();
    if (bServiceClone) {
        // Runs after the unload, which works because CloneTuningValues uses shared state and none
        // of this window's controls; keep it that way.
        CloneTuningValues();
    }
}

void ArchiveListWindow::CloneTuningValues() {
    MainWindow& main = frmMainMen();
    main.SetMousePointer(toolkit::Pointer::Hourglass);
    // The engine descrambles the image it is given in place; sArchiveImage stays as read.
    std::string image = sArchiveImage;
    const std::int16_t cloned =
        CloneTuning(CommPort, reinterpret_cast<std::uint8_t*>(image.data()));
    // Restored before the result is examined, so the boxes below appear with the normal pointer.
    main.SetMousePointer(toolkit::Pointer::Default);
    switch (cloned) {
        case kCloned:
            ShowMessageBox("Service cloning was successful.", " ", " ", " ", kOkOnly,
                           "Confirmation");
            break;
        case kCloneSerialMismatch:
            ShowMessageBox("Serial Number MISMATCH!",
                           "Please check the archive file and try again.", " ", " ", kStopIcon,
                           kWarningTitle);
            break;
        case kCloneDamagedArchive:
            ShowCodeplugRefusal(CodeplugFault::Checksums, "Archive");
            break;
        default:
            // A link failure, whose box the engine has shown, or a refused call.
            SetStatusCode("ERROR");
            ShowStatusMessageNow(kCommunicationsFailed);
            break;
    }
    // Cleared whatever the result, so a failed cloning is not repeated by the next archive choice.
    bServiceClone = false;
}

void ArchiveListWindow::OnCancel() {
    // sArchiveImage may still hold the last file clicked; this flag is what says that nothing was
    // confirmed.
    bArchiveChosen = false;
    sArchiveFileName = " ";
    UnloadWindow();
}

}  // namespace veskar
