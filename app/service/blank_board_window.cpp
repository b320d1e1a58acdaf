/*
 * Takes one board through a session: activation judges it, the key handlers hold the serial number
 * to a pattern, Write sends it, and the unload handler decides whether the window may close. The
 * check sets the shared radio kind flags, and these pick the three-character prefix that the key
 * handlers enforce and decide whether Clone is offered after a write. The verified, written and
 * clone-done flags carry the state between events. Whether Write is enabled is state too: the
 * check turns it off and an accepted key turns it on, so at unload an enabled Write means that a
 * number was typed but not written.
 */
#include "service/blank_board_window.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>

#include <QPalette>

#include "platform/system.h"
#include "service/service_status.h"
#include "shell/control_sizes.h"
#include "shell/forms.h"
#include "shell/get_save_window.h"
#include "shell/main_window.h"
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

// BlankBoardVerification's verdict for a blank board; 2 and 3 judge the board not blank, any
// other result is a link status.
constexpr std::int16_t kBoardBlank = 1;
// Both verdicts end in the same "Invalid Radio." box. They still count as a completed exchange
// with the board, so the status shows success, unlike a link failure.
constexpr std::int16_t kModelIndexSet = 2;
constexpr std::int16_t kSerialNumberSet = 3;

constexpr std::int16_t kAlternativeModel = 1;
constexpr int kSerialLength = 10;
constexpr int kPrefixLength = 3;

// Key codes.
constexpr int kBackspace = 8;
// A KeyDown key code. The same number in KeyPress is the full stop character, which lies below
// kFirstJudged and is dropped there.
constexpr int kDelete = 46;
// '0' to 'z'. The range also takes in punctuation such as ':' and '@', so passing it is not
// enough: with a known kind, FitsPosition still refuses those characters.
constexpr int kFirstJudged = 48;
constexpr int kLastJudged = 122;

constexpr int kInformationOk = 64;

// The first three serial-number characters by radio kind, the flags tested in this order.
struct KindPrefix {
    // A function and not a stored value, because the flags change each time a board is checked,
    // long after this table is built.
    bool (*isKind)();
    std::string_view prefix;
};
constexpr KindPrefix kPrefixes[] = {
    {[] { return bMobile; }, "869"},
    {[] { return bPortable0D || bPortable0E; }, "475"},
    {[] { return bRepeater; }, "780"},
};

// The prefix of the kind flag that is set; none when no flag is.
std::optional<std::string_view> KindPrefixOfBoard() {
    // The first match wins, and either portable flag alone is enough for "475".
    for (const KindPrefix& kind : kPrefixes) {
        if (kind.isKind()) {
            return kind.prefix;
        }
    }
    return std::nullopt;
}

// Positions inside the prefix accept one character, later ones a digit or a capital letter. With
// "869", position 1 takes only '6', while position 3 takes '0' or 'K' but not 'k'; typed letters
// are therefore capitalised before they come here.
bool FitsPosition(std::string_view prefix, std::size_t position, char c) {
    if (position < prefix.size()) {
        return c == prefix[position];
    }
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
}

// A box of the window that shows one value: read-only and grey.
void MakeDisplayBox(toolkit::TextBox& box) {
    box.setReadOnly(true);
    QPalette palette = box.palette();
    // The grey is the box's own window colour, so it follows the palette in use instead of a fixed
    // shade.
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    box.setPalette(palette);
}

// Layout in twips.
constexpr int kMargin = 120;
constexpr int kFrameWidth = 2880;
constexpr int kFrameHeight = 615;
constexpr int kFrameStep = 720;
constexpr int kColumnStep = kFrameWidth + kMargin;
constexpr int kButtonWidth = 1200;
constexpr int kButtonStep = 1320;

// The inner control is placed relative to its frame, with 120 twips free on either side, which
// leaves it 2640 wide.
void PlaceFramed(toolkit::Frame& frame, toolkit::Control& inner, int left, int top,
                 int innerHeight) {
    Place(frame, left, top, kFrameWidth, kFrameHeight);
    Place(inner, 120, 240, kFrameWidth - 240, innerHeight);
}

}  // namespace

BlankBoardWindow::BlankBoardWindow() {
    SetText(kBlankBoardCaption);
    SetFixedDialogBorder();
    Layout();

    Activate.Connect([this] { OnActivate(); });
    // The key arguments come by reference, so a handler can replace a character or cancel it.
    txtSerialNumber.KeyPress.Connect([this](int& code) { OnSerialKeyPress(code); });
    txtSerialNumber.KeyDown.Connect([this](int& key, int shift) { OnSerialKeyDown(key, shift); });
    cmdWrite.Click.Connect([this] { OnWrite(); });
    cmdClone.Click.Connect([this] { OnClone(); });
    cmdClose.Click.Connect([this] { UnloadWindow(); });
    cmdPrint.Click.Connect([this] { OnPrint(); });
    Unload.Connect([this](bool& cancel) { OnUnload(cancel); });
}

// The order is that of DefineRadio's handle arguments, which CheckBoard fills by position;
// reordering the list would put values into the wrong boxes. The panel and serial boxes are left
// out, so clearing the identity boxes does not touch them.
std::array<toolkit::TextBox*, 5> BlankBoardWindow::IdentityBoxes() {
    return {&txtModelNumber, &txtModelName, &txtFrequencyRange, &txtModes, &txtWatts};
}

void BlankBoardWindow::Layout() {
    struct Framed {
        toolkit::Frame& frame;
        toolkit::TextBox& box;
        const char* caption;
    };
    const Framed boxes[] = {
        {fraModelNumber, txtModelNumber, "Model Number"},
        {fraModelName, txtModelName, "Model Name"},
        {fraFrequencyRange, txtFrequencyRange, "Frequency Range"},
        {fraModes, txtModes, "Number of Modes"},
        {fraWatts, txtWatts, "Watts"},
        {fraPanelNumber, txtPanelNumber, "Panel Number"},
        {fraSerialNumber, txtSerialNumber, "Serial Number"},
    };
    int row = 0;
    // Boxes fill two columns from left to right. Panel Number has index 5, so it goes to column 1,
    // row 2: left 120 + 3000 = 3120, top 120 + 2 * 720 = 1560.
    for (const Framed& framed : boxes) {
        framed.frame.SetText(framed.caption);
        if (&framed.box != &txtSerialNumber) {
            MakeDisplayBox(framed.box);
        }
        PlaceFramed(framed.frame, framed.box, kMargin + (row % 2) * kColumnStep,
                    kMargin + (row / 2) * kFrameStep, kBoxHeight);
        ++row;
    }
    txtSerialNumber.SetMaxLength(kSerialLength);

    fraWrite.SetText("Write Settings");
    cmdWrite.SetText("&Write");
    fraClone.SetText("Clone Settings");
    cmdClone.SetText("C&lone");
    // Clone stays off until WriteSerialNumber succeeds on a repeater board.
    cmdClone.SetEnabled(false);
    // Seven boxes in two columns take four rows, so the command frames begin at the fifth: 120 + 4
    // * 720 = 3000.
    const int commandTop = kMargin + 4 * kFrameStep;
    PlaceFramed(fraWrite, cmdWrite, kMargin, commandTop, kCommandHeight - 120);
    PlaceFramed(fraClone, cmdClone, kMargin + kColumnStep, commandTop, kCommandHeight - 120);

    cmdPrint.SetText("&Print");
    cmdClose.SetText("&Close");
    PushHelp1.SetText("&Help");
    PushHelp1.SetDestination("SERVICE,Blank_Board_Initialization,");
    const int rowTop = commandTop + kFrameStep + 60;
    toolkit::Control* const buttons[] = {&cmdPrint, &cmdClose, &PushHelp1};
    for (int i = 0; i < 3; ++i) {
        Place(*buttons[i], kMargin + i * kButtonStep, rowTop, kButtonWidth, kCommandHeight);
    }

    const int width = kMargin + kColumnStep + kFrameWidth + kMargin;
    const int height = rowTop + kCommandHeight + kMargin;
    // The layout is in twips but Qt sizes windows in pixels, hence the division.
    setFixedSize(width / toolkit::kTwipsPerPixel, height / toolkit::kTwipsPerPixel);
}

void BlankBoardWindow::EnableBoardControls(bool enabled) {
    // Once the board is written, enabling the controls does not bring Write back.
    cmdWrite.SetEnabled(enabled && !bBoardWritten);
    // The casts give the braced list a single element type; with mixed pointer types the loop
    // would not compile.
    for (toolkit::Control* const control :
         {static_cast<toolkit::Control*>(&cmdClose), static_cast<toolkit::Control*>(&cmdPrint),
          static_cast<toolkit::Control*>(&txtSerialNumber),
          static_cast<toolkit::Control*>(&txtPanelNumber)}) {
        control->SetEnabled(enabled);
    }
    // Disabling also turns Clone off, but enabling does not turn it on again, since only a
    // successful write may do that.
    if (!enabled) {
        cmdClone.SetEnabled(false);
        for (toolkit::TextBox* const box : IdentityBoxes()) {
            box->SetText("");
        }
    }
}

// Runs at each activation, also when the user comes back from another window, so the test below
// keeps a number being typed from being interrupted by a new check.
void BlankBoardWindow::OnActivate() {
    // A written board is never judged again (its serial number may have been erased since).
    if (!txtSerialNumber.Text().empty() || bBoardWritten) {
        return;
    }
    Move(0, 0);
    bCloneDone = false;
    platform::Beep();
    SetServiceHourglass(true);
    ShowServiceAccessing();
    CheckBoard();
    SetServiceHourglass(false);
}

// Asks for the identity first and for the blank verdict second. Each outcome but a blank board
// closes the window from here, and the state set before UnloadWindow is what keeps OnUnload from
// asking questions.
void BlankBoardWindow::CheckBoard() {
    const auto boxes = IdentityBoxes();
    DefineRadio(boxes[0]->Handle(), boxes[1]->Handle(), boxes[2]->Handle(), boxes[3]->Handle(),
                boxes[4]->Handle(), kAlternativeModel);
    // DefineRadio delivers its answer through the box handles, so the model number is read back
    // from the box.
    if (txtModelNumber.Text() == kUnknownModelNumber) {
        ShowMessageBox("Board Is Initialized,", "and can not be reinitialized.", " ", " ",
                       kInformationOk, kWarningTitle);
        // This turns Close off with the rest, so it is enabled again next. With Write and Clone
        // both off, OnUnload finds nothing to ask about.
        EnableBoardControls(false);
        cmdClose.SetEnabled(true);
        platform::Beep();
        ShowServiceSuccess();
        UnloadWindow();
        return;
    }

    std::array<std::uint8_t, 2> panel{};
    std::array<std::uint8_t, 2> line{};
    const std::int16_t verdict = BlankBoardVerification(CommPort, panel.data(), line.data());
    // Cleared first so that the kind of a radio connected earlier cannot survive into this board's
    // prefix.
    bMobile = bPortable0D = bPortable0E = bRepeater = false;
    // The line is an ASCII digit, '1' and not 1. Any other byte, including the zero the buffer
    // starts with, leaves no kind set, and the serial number then has no pattern to fit.
    switch (line[0]) {
        case '1':
            bMobile = true;
            break;
        case '2':
            bPortable0D = bPortable0E = true;
            break;
        case '3':
            bRepeater = true;
            break;
        default:
            break;
    }
    if (verdict == kBoardBlank) {
        EnableBoardControls(true);
        // The panel byte is shown in decimal: 0x1F appears as 31.
        txtPanelNumber.SetText(std::to_string(panel[0]));
        // Undoes part of EnableBoardControls: there is no number to write yet. OnSerialKeyPress
        // enables Write once it accepts a character that fits the kind's pattern.
        cmdWrite.SetEnabled(false);
        bBoardWritten = false;
        bBoardVerified = true;
        platform::Beep();
        ShowServiceSuccess();
        return;
    }
    // Must precede UnloadWindow: OnUnload returns at once for an unverified board.
    bBoardVerified = false;
    if (verdict == kModelIndexSet || verdict == kSerialNumberSet) {
        ShowMessageBox("Invalid Radio.", "Please check model for compatibility.", " ", " ", kOkOnly,
                       "Error");
        platform::Beep();
        ShowServiceSuccess();
    } else {
        // The board was never judged: the link failed (the library has said so).
        ShowServiceFailure();
    }
    UnloadWindow();
}

// Works on a copy, so an edit can be judged before the box carries it out. The start is clamped
// because std::string::replace throws when it lies past the end, while a length that runs too far
// is simply cut. "8691" with start 3, length 1 and "A" gives "869A".
std::string BlankBoardWindow::EditedSerial(int start, int length, std::string_view inserted) const {
    std::string serial = txtSerialNumber.Text();
    const auto from =
        static_cast<std::size_t>(std::clamp(start, 0, static_cast<int>(serial.size())));
    serial.replace(from, static_cast<std::size_t>(std::max(length, 0)), inserted);
    return serial;
}

// Judges the whole text and not just the typed character, because an edit in the middle shifts all
// that follows. With prefix "869", deleting the '8' of "8691" leaves "691", which fails at
// position 0. Text that is still too short, even empty, fits; the length is tested only when
// writing.
bool BlankBoardWindow::SerialFits(std::string_view serial) const {
    const std::optional<std::string_view> prefix = KindPrefixOfBoard();
    if (!prefix) {
        return true;
    }
    for (std::size_t i = 0; i < serial.size(); ++i) {
        if (!FitsPosition(*prefix, i, serial[i])) {
            return false;
        }
    }
    return true;
}

// The reference is the event's own argument, so the zero replaces the key in the event itself.
void BlankBoardWindow::DropKey(int& code) {
    code = 0;
    platform::Beep();
}

void BlankBoardWindow::OnSerialKeyPress(int& code) {
    const int start = txtSerialNumber.SelStart();
    const int selected = txtSerialNumber.SelLength();
    // Erasing on a written board passes unjudged, so the box can become empty afterwards;
    // OnActivate therefore tests bBoardWritten as well as the text.
    if (code == kBackspace) {
        if (bBoardWritten) {
            return;
        }
        // Erases the selection, else the character before the caret.
        const bool erases = selected > 0 || start > 0;
        // With the caret at 0 and no selection there is nothing to erase, and the key passes
        // without a beep. Otherwise the remaining text must still fit: Backspace at the end does,
        // Backspace inside the prefix usually shifts a wrong character into it.
        if (erases && !SerialFits(selected > 0 ? EditedSerial(start, selected, "")
                                               : EditedSerial(start - 1, 1, ""))) {
            DropKey(code);
        }
        return;
    }
    if (code < kFirstJudged || code > kLastJudged) {
        DropKey(code);
        return;
    }
    // Comes before the capitalising, the pattern test and the enabling of Write, none of which
    // apply without a kind.
    if (!KindPrefixOfBoard()) {
        return;  // no kind: the key passes unchanged
    }
    // The range test above guarantees a value that toupper accepts: 'k' (107) becomes 'K' (75).
    const char c = static_cast<char>(std::toupper(code));
    const std::string edited = EditedSerial(start, selected, std::string_view(&c, 1));
    if (bBoardWritten || !SerialFits(edited)) {
        DropKey(code);
        return;
    }
    // Hands the capital back through the reference, so the box receives the same character that
    // was judged.
    code = static_cast<unsigned char>(c);
    cmdWrite.SetEnabled(true);
}

// Delete is judged here by its key code, with the same whole-text test as Backspace.
void BlankBoardWindow::OnSerialKeyDown(int& key, int /*shift*/) {
    if (key != kDelete || !KindPrefixOfBoard()) {
        return;
    }
    // With the caret at the end the replacement removes nothing, so the unchanged text fits and
    // the key passes. In "869K" with the caret at 0 it would leave "69K", and the key is dropped.
    const int start = txtSerialNumber.SelStart();
    const int selected = txtSerialNumber.SelLength();
    // Erases the selection, else the character after the caret.
    if (bBoardWritten || !SerialFits(EditedSerial(start, std::max(selected, 1), ""))) {
        DropKey(key);
    }
}

// Called before each write, both from the button and from the question at unload, since the key
// handlers let incomplete numbers stand.
bool BlankBoardWindow::SerialLengthRight() {
    const std::string serial = txtSerialNumber.Text();
    if (serial.size() == kSerialLength) {
        return true;
    }
    ShowMessageBox("Serial Number must be 10 characters long!",
                   "You have entered: \"" + serial + "\" which is",
                   "only " + std::to_string(serial.size()) + " characters long.", " ", kStopIcon,
                   kWarningTitle);
    return false;
}

bool BlankBoardWindow::WriteSerialNumber() {
    SetServiceHourglass(true);
    platform::Beep();
    ShowServiceAccessing();
    const std::string serial = txtSerialNumber.Text();
    const bool written = BlankBoardInitialization(CommPort, serial.c_str()) == 0;
    // State changes only on success. After a failure Write is still enabled and bBoardWritten
    // still false, so the user can try again, and OnUnload can tell from the result to keep the
    // window open.
    if (written) {
        ShowServiceSuccess();
        platform::Beep();
        cmdWrite.SetEnabled(false);
        bBoardWritten = true;
        if (bRepeater) {
            cmdClone.SetEnabled(true);
        }
    } else {
        ShowServiceFailure();
    }
    SetServiceHourglass(false);
    return written;
}

void BlankBoardWindow::OnWrite() {
    if (SerialLengthRight()) {
        WriteSerialNumber();
    }
}

void BlankBoardWindow::OnClone() {
    // ShowModal returns only when the list has closed, so the shared flag is set just while the
    // list is open.
    bServiceClone = true;
    Forms().Get("frmArchiveList").ShowModal();
    // Whatever ended the list (OK, Cancel, its control menu, a refused archive), the request
    // ends with it: a later File > Read Archive must not clone.
    bServiceClone = false;
    // Set however the list ended, so OnUnload asks about cloning only if the list was not opened.
    bCloneDone = true;
}

// Asks about an unwritten number first and an unused Clone second; answering No to either lets the
// closing go on. The hourglass is taken off before each box is shown.
void BlankBoardWindow::OnUnload(bool& cancel) {
    if (!bBoardVerified) {
        return;
    }
    SetServiceHourglass(true);
    if (!bBoardWritten && cmdWrite.Enabled()) {
        SetServiceHourglass(false);
        const int answer =
            ShowMessageBox("Blank board has not been initialized!", "Initialize it now?", " ", " ",
                           kYesNoStop, kWarningTitle);
        SetServiceHourglass(true);
        // The length is tested first, so a number of the wrong length never reaches the board. If
        // either step fails the window stays open with the text intact.
        if (answer == kAnswerYes && (!SerialLengthRight() || !WriteSerialNumber())) {
            cancel = true;
            SetServiceHourglass(false);
            return;
        }
    }
    SetServiceHourglass(false);
    // Also reached right after a write made from the question above: on a repeater that write has
    // just enabled Clone, so the second question follows at once.
    if (!bCloneDone && cmdClone.Enabled()) {
        const int answer = ShowMessageBox("The radio service settings have not been cloned.",
                                          "Service cloning is only available when initializing.",
                                          "Return to clone radio?", " ", kYesNoStop, kWarningTitle);
        if (answer == kAnswerYes) {
            cancel = true;
            return;
        }
    }
    // A cancelled unload has returned by now, so the reread notice and the main window's menus
    // wait for the real closing.
    if (bBoardWritten) {
        ShowMessageBox("Reread the radio to complete installation.",
                       "Click on the \"Get/Save Codeplug\" window, and",
                       "Click the \"Read\" button", " ", kStopIcon, kWarningTitle);
        frmMainMen().enableWindows();
    }
}

void BlankBoardWindow::OnPrint() {
    PrintReport(
        frmMainMen(),
        [this] {
            ReportDocument report{
                ReportHeader("Blank Board Initialization Report", HeaderForm::NoIdentity)};
            report.Add();
            const std::pair<const char*, const toolkit::TextBox*> body[] = {
                {"Model Number: ", &txtModelNumber},       {"Model Name: ", &txtModelName},
                {"Frequency Range: ", &txtFrequencyRange}, {"Serial Number: ", &txtSerialNumber},
                {"Number of Modes: ", &txtModes},          {"Watts: ", &txtWatts},
                {"Panel Number: ", &txtPanelNumber},
            };
            // Counted by index so that blank lines fall between entries only: seven entries, six
            // blank lines.
            for (std::size_t i = 0; i < std::size(body); ++i) {
                if (i > 0) {
                    report.Add();
                }
                report.Add({body[i].first, body[i].second->Text()});
            }
            return report;
        },
        kSharedPrintFailure);
}

}  // namespace veskar
