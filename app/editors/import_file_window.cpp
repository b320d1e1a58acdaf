/*
 * Lets the user pick a file through linked drive, folder and file lists, then copies its
 * hexadecimal digits into the Signalling window's Generic byte boxes. A change of folder points
 * the file list at the new folder, and a click on a file builds the full path and fills the name
 * box, whose Change event enables OK. OK hands that path to the import and unloads the window. The
 * import is a free function that needs only a path; it reads and checks the whole file before it
 * touches a box.
 */
#include "editors/import_file_window.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include <QDir>
#include <QGridLayout>
#include <QVBoxLayout>

#include "editors/signalling_window.h"
#include "shell/forms.h"
#include "shell/shared_state.h"
#include "shell/utility.h"
#include "toolkit/binary_file.h"
#include "toolkit/directory.h"

namespace veskar {
namespace {

struct FileType {
    const char* entry;
    const char* pattern;
};
// The combo box is filled in this order and its selection indexes this table. A third entry also
// needs a wider clamp in OnFileTypeClick.
constexpr FileType kFileTypes[] = {{"Generic Files (*.FRE)", "*.FRE"}, {"All Files (*.*)", "*.*"}};

constexpr const char* kHelpTopic = "SIGNAL,Generic_Signalling_Systems,";
constexpr std::int16_t kErrorOpenFile = 116;

// Two digits for each of the 62 Generic bytes.
constexpr std::size_t kDigitCapacity = 2 * kGenericBoxes;
constexpr std::uint8_t kHighestNibble = 15;

// The digits of a file, one a byte; none when it cannot be read, holds a byte that is no
// nibble or more digits than the table takes.
std::optional<std::string> ReadDigits(const std::string& fileName) {
    const std::optional<std::int64_t> length = toolkit::FileLength(fileName);
    // The length is tested before the read, so a file of more than 124 bytes is turned away
    // without being loaded.
    if (!length || *length > static_cast<std::int64_t>(kDigitCapacity)) {
        return std::nullopt;
    }
    const std::optional<std::string> bytes = toolkit::ReadFileBytes(fileName);
    // Tested again because the file can grow between the two calls.
    if (!bytes || bytes->size() > kDigitCapacity) {
        return std::nullopt;
    }
    std::string digits;
    for (const char byte : *bytes) {
        // Without the unsigned cast a byte of 255 could become -1 where char is signed, pass the
        // test below and index before the digit table.
        const auto value = static_cast<std::uint8_t>(byte);
        if (value > kHighestNibble) {
            return std::nullopt;
        }
        // The bytes are values, not characters: 10 gives "A", while the text character "0" is byte
        // 48 and has already been refused. An empty file gives an empty string, which counts as a
        // successful read.
        digits.push_back("0123456789ABCDEF"[value]);
    }
    return digits;
}

}  // namespace

ImportFileWindow::ImportFileWindow() {
    SetText(kImportFileCaption);
    Layout();
    // Connected after Layout, so the texts and entries set there reach no handler and OK stays
    // disabled.
    ConnectEvents();
}

ImportFileWindow::~ImportFileWindow() = default;

void ImportFileWindow::Layout() {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    fraImpFile.SetText("");
    Label1.SetText("File Name:");
    txtFileName.setReadOnly(true);
    Label2.SetText("Directories:");
    Label3.SetText("Drives:");
    Label7.SetText("List Files of Type:");
    for (const FileType& type : kFileTypes) {
        cboFileTypes.AddItem(type.entry);
    }
    cmdOK.SetText("&OK");
    cmdCancel.SetText("&Cancel");
    PushHelp1.SetText("&Help");
    PushHelp1.SetDestination(kHelpTopic);
    // OK waits for the first change of the name box, so FilePathName is filled before OnOK can use
    // it.
    cmdOK.SetEnabled(false);
    SetDefaultButton(&cmdOK);

    auto* const grid = new QGridLayout(&fraImpFile);  // owned by the frame
    grid->addWidget(&Label1, 0, 0);
    grid->addWidget(&txtFileName, 1, 0);
    grid->addWidget(&filSource, 2, 0);
    grid->addWidget(&Label7, 3, 0);
    grid->addWidget(&cboFileTypes, 4, 0);
    grid->addWidget(&Label2, 0, 1);
    grid->addWidget(&lblDirName, 1, 1);
    grid->addWidget(&dirSource, 2, 1);
    grid->addWidget(&Label3, 3, 1);
    grid->addWidget(&drvTarget, 4, 1);
    auto* const buttons = new QVBoxLayout;  // owned by the grid
    buttons->addWidget(&cmdOK);
    buttons->addWidget(&cmdCancel);
    buttons->addWidget(&PushHelp1);
    buttons->addStretch(1);
    grid->addLayout(buttons, 0, 2, 3, 1);
    // Row 2 holds the file and folder lists, which take all the extra height.
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    auto* const outer = new QVBoxLayout(this);  // owned by the window
    outer->addWidget(&fraImpFile);
    // The size it opens at is the one it is centred with.
    resize(sizeHint().expandedTo(QSize(520, 340)));
}

void ImportFileWindow::ConnectEvents() {
    Load.Connect([this] { OnLoad(); });
    cboFileTypes.Click.Connect([this] { OnFileTypeClick(); });
    dirSource.Change.Connect([this] { OnFolderChange(); });
    drvTarget.GotFocus.Connect([this] { drive_.Remember(); });
    drvTarget.Change.Connect([this] { drive_.OnChange(); });
    filSource.Click.Connect([this] { OnFileClick(); });
    txtFileName.Change.Connect([this] { cmdOK.SetEnabled(true); });
    cmdOK.Click.Connect([this] { OnOK(); });
    cmdCancel.Click.Connect([this] { UnloadWindow(); });
}

void ImportFileWindow::OnLoad() {
    const std::string current = toolkit::PathToBytes(toolkit::CleanPath(QDir::currentPath()));
    try {
        drive_.ShowDriveOf(current);
        dirSource.SetPath(current);
        drive_.Remember();
    } catch (const toolkit::PathError&) {
        // An unreadable current folder: the lists keep the folder they started at.
    }
    // Called directly so that the file list and the folder label match the folder list even when
    // the try block above failed.
    OnFolderChange();
    cboFileTypes.SetSelection(0);
    OnFileTypeClick();
    CentreOnScreen(*this);
}

void ImportFileWindow::OnFileTypeClick() {
    // An index outside the table, such as -1, falls back to the nearest entry, here entry 0.
    const int entry = std::clamp(cboFileTypes.Selection(), 0, 1);
    try {
        filSource.SetPattern(kFileTypes[entry].pattern);
    } catch (const toolkit::PathError&) {
        // The folder went away; the list keeps what it showed.
    }
}

void ImportFileWindow::OnFolderChange() {
    try {
        filSource.SetPath(dirSource.Path());
    } catch (const toolkit::PathError&) {
        // A folder gone since the folder list read it: the file list keeps what it showed.
    }
    lblDirName.SetText(dirSource.Path());
}

void ImportFileWindow::OnFileClick() {
    const std::string name = filSource.FileName();
    if (name.empty()) {
        return;
    }
    // The folder comes from the file list, not the folder list: after a refused SetPath the two
    // can differ, and the name belongs to the file list's folder.
    const std::string folder = filSource.Path();
    // A root folder already ends in a slash: "/" and "A.FRE" give "/A.FRE". The path is set before
    // the name box, whose change enables OK.
    FilePathName = folder + (folder.ends_with('/') ? "" : "/") + name;
    txtFileName.SetText(name);
}

void ImportFileWindow::OnOK() {
    cmdOK.SetMousePointer(toolkit::Pointer::Hourglass);
    ImportGenericFile(FilePathName);
    cmdOK.SetMousePointer(toolkit::Pointer::Default);
    // The window closes after a failed import too; the status text is what tells the user.
    UnloadWindow();
}

void ImportGenericFile(const std::string& fileName) {
    const std::optional<std::string> digits = ReadDigits(fileName);
    if (!digits) {
        ShowStatusMessageNow(kErrorOpenFile);
        return;
    }
    SignallingWindow& signalling = Forms().Get<SignallingWindow>("frmSig");
    // GenericByteCount counts digits, two to a box. The clamp keeps the box index valid when the
    // count is negative or too large.
    const int boxes = std::clamp(GenericByteCount / 2, 0, kGenericBoxes);
    for (int b = 0; b < boxes; ++b) {
        const std::size_t first = static_cast<std::size_t>(2 * b);
        // Digits "12AB3" fill the boxes with "12", "AB" and "3" and clear the remaining ones. The
        // test on first also keeps substr from throwing when it starts past the end.
        signalling.txtGenByte(b).SetText(first < digits->size() ? digits->substr(first, 2) : "");
    }
}

}  // namespace veskar
