// The Blank Board Initialization window: the board's checks at activation, the serial-number
// keys, Write, the unload questions, Clone for a repeater board and the report.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "blank_board_fixture.h"
#include "print_capture.h"
#include "shell/archive_list_window.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/shared_state.h"

namespace blank_board_test {
namespace {

using veskar::BlankBoardWindow;

// Results queued in answers for the boxes that ask a question, in the order in which they appear.
constexpr int kYes = 6;
constexpr int kNo = 7;
constexpr const char* kRadioSuccessful = "Radio Successful";
constexpr const char* kCommunicationsFailed = "Radio Communications Failed.";
constexpr const char* kReread =
    "Reread the radio to complete installation.\rClick on the \"Get/Save Codeplug\" window, "
    "and\rClick the \"Read\" button";
constexpr const char* kInitializeNow = "Blank board has not been initialized!\rInitialize it now?";
constexpr const char* kReturnToClone =
    "The radio service settings have not been cloned.\rService cloning is only available when "
    "initializing.\rReturn to clone radio?";

// One board kind and what its window should show. The first three characters of serial are the
// prefix the kind insists on, 869, 475 or 780, and the whole is exactly ten characters long, as
// Write demands.
struct BoardCase {
    const char* name;
    BoardKind kind;
    const char* modelNumber;
    const char* panel;
    const char* serial;  // a serial number of the kind's rules
    bool mobile, portable, repeater;
};

const BoardCase kBoards[] = {
    {"Mobile", BoardKind::Mobile, "M73KTW27E5QB", "12", "869A0B1C2D", true, false, false},
    {"Portable", BoardKind::Portable, "P58HRX27S5QB", "13", "475Z9Y8X7W", false, true, false},
    {"Repeater", BoardKind::Repeater, "M73BNW27S5QB", "15", "7800000001", false, false, true},
};

void PrintTo(const BoardCase& c, std::ostream* out) {
    *out << c.name;
}

class BlankBoardKinds : public BlankBoardTest, public testing::WithParamInterface<BoardCase> {};

TEST_P(BlankBoardKinds, TheBoardIsVerifiedAndItsModelAndPanelShown) {
    const BoardCase& c = GetParam();
    ReadBlankBoard(c.kind);
    // Cleared beforehand so that the check further down means something: verifying a portable
    // board sets bPortable0D and bPortable0E but must leave this flag alone.
    veskar::bPortable = false;
    BlankBoardWindow* const window = OpenBoardWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(boxes.empty()) << testing::PrintToString(BoxTexts());
    EXPECT_TRUE(window->BoardVerified());
    EXPECT_EQ(window->txtModelNumber.Text(), c.modelNumber);
    // The texts looked up for the model only have to be present; the model and panel numbers are
    // compared exactly.
    for (const toolkit::TextBox* box : {&window->txtModelName, &window->txtFrequencyRange,
                                        &window->txtModes, &window->txtWatts}) {
        EXPECT_FALSE(box->Text().empty());
    }
    EXPECT_EQ(window->txtPanelNumber.Text(), c.panel);
    EXPECT_EQ(window->txtSerialNumber.Text(), "");
    EXPECT_FALSE(window->cmdWrite.Enabled());
    EXPECT_FALSE(window->cmdClone.Enabled());
    EXPECT_TRUE(window->cmdClose.Enabled());
    EXPECT_TRUE(window->cmdPrint.Enabled());
    EXPECT_TRUE(window->txtSerialNumber.Enabled());
    EXPECT_EQ(window->Left(), 0);
    EXPECT_EQ(window->Top(), 0);
    EXPECT_EQ(veskar::bMobile, c.mobile);
    EXPECT_EQ(veskar::bPortable0D, c.portable);
    EXPECT_EQ(veskar::bPortable0E, c.portable);
    EXPECT_FALSE(veskar::bPortable);  // left as it was
    EXPECT_EQ(veskar::bRepeater, c.repeater);
    EXPECT_EQ(StatusCode(), "SERVICE");
    EXPECT_EQ(StatusText(), kRadioSuccessful);
    EXPECT_EQ(veskar::frmMainMen().MousePointer(), toolkit::Pointer::Default);
    // An activation with a serial number typed checks nothing.
    Focus(window->txtSerialNumber);
    Type(std::string(c.serial).substr(0, 3));
    // Drops the frames of the verification, so a frame seen below could only come from this second
    // activation. Without that rule, coming back to a half-typed number would start the radio
    // exchange again.
    radio.sim().ClearFrames();
    window->Activate();
    EXPECT_TRUE(radio.sim().Frames().empty());
}

TEST_P(BlankBoardKinds, WriteGivesTheBoardItsSerialNumberAndModelIndex) {
    const BoardCase& c = GetParam();
    BlankBoardWindow& window = OpenVerified(c.kind);
    // Kept because the write moves a byte: what the blank identity holds at offset 17 must turn up
    // at offset 11, with offset 17 then zero.
    const Bytes before = RadioBytesAt(kIdentity, 19);

    // Nine characters are one short. Write is already enabled, so the length is judged only when
    // it is clicked, and the refusal must come before any write frame.
    Type(std::string(c.serial).substr(0, 9));
    EXPECT_TRUE(window.cmdWrite.Enabled());
    Click(window.cmdWrite);
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(BoxText(0), "Serial Number must be 10 characters long!\rYou have entered: \"" +
                              std::string(c.serial).substr(0, 9) +
                              "\" which is\ronly 9 characters long.");
    EXPECT_EQ(boxes[0].style, 16U);
    EXPECT_EQ(boxes[0].caption, "Warning");
    EXPECT_TRUE(FramesOf(kMemoryWrite).empty());
    EXPECT_FALSE(window.BoardWritten());

    Focus(window.txtSerialNumber);
    // Adds just the tenth character to the nine still in the box, which shows that the refusal
    // kept the text.
    Type(std::string(c.serial).substr(9));
    boxes.clear();
    Click(window.cmdWrite);
    EXPECT_TRUE(boxes.empty()) << testing::PrintToString(BoxTexts());
    const Bytes identity = RadioBytesAt(kIdentity, 19);
    EXPECT_EQ(std::string(identity.begin(), identity.begin() + 10), c.serial);
    EXPECT_EQ(identity[11], before[17]);
    EXPECT_EQ(identity[17], 0);
    // Moving the model byte and filling in the serial number change the block's sum, so this holds
    // only if the checksum was written anew.
    EXPECT_EQ(BlockSum(kIdentity, 19), 0);
    EXPECT_TRUE(window.BoardWritten());
    EXPECT_FALSE(window.cmdWrite.Enabled());
    EXPECT_EQ(window.cmdClone.Enabled(), c.repeater);
    EXPECT_EQ(StatusCode(), "SERVICE");
    EXPECT_EQ(StatusText(), kRadioSuccessful);
    EXPECT_EQ(veskar::frmMainMen().MousePointer(), toolkit::Pointer::Default);

    // Only Backspace passes now.
    Focus(window.txtSerialNumber);
    // Two keys are refused from here, the typed 1 and the Delete, each with one beep; Home and End
    // pass silently. Before the write, a character too many in a full box gives no beep at all.
    const int beepsBefore = beeps;
    PressKey(Qt::Key_End);
    Type("1");
    PressKey(Qt::Key_Home);
    PressKey(Qt::Key_Delete);
    EXPECT_EQ(window.txtSerialNumber.Text(), c.serial);
    EXPECT_EQ(beeps - beepsBefore, 2);
    PressKey(Qt::Key_End);
    PressKey(Qt::Key_Backspace);
    EXPECT_EQ(window.txtSerialNumber.Text(), std::string(c.serial).substr(0, 9));
    // Nine characters with a good prefix enabled Write earlier in this test; once the board is
    // written, shortening the number doesn't bring it back.
    EXPECT_FALSE(window.cmdWrite.Enabled());

    // The close: a repeater board asks about the clone first (No lets it close); then the
    // reread box and the menus of the board's kind.
    veskar::frmMainMen().mnuPowerBiasAdjustment.SetEnabled(false);
    boxes.clear();
    // Only the repeater board puts a question here. The other kinds go straight to the reread box.
    answers = {kNo};
    EXPECT_TRUE(PressClose(window));
    std::vector<std::string> expected;
    if (c.repeater) {
        expected.push_back(kReturnToClone);
    }
    expected.push_back(kReread);
    EXPECT_EQ(BoxTexts(), expected);
    veskar::MainWindow& main = veskar::frmMainMen();
    EXPECT_FALSE(main.mnuBlankBoardInitialization.Enabled());
    EXPECT_TRUE(main.mnuTransmitPowerCalibration.Enabled());
    EXPECT_TRUE(main.mnuPrintAlignmentSummary.Enabled());
    // The item was disabled just before the close, so finding it enabled on a portable board shows
    // that the close did it.
    EXPECT_EQ(main.mnuPowerBiasAdjustment.Enabled(), c.portable);
    EXPECT_EQ(main.mnuPowerBiasAdjustment.Visible(), c.portable);
}

TEST_P(BlankBoardKinds, TheReportHasNoModelAndSerialNumberLines) {
    const BoardCase& c = GetParam();
    BlankBoardWindow& window = OpenVerified(c.kind);
    // The serial number is typed but not written: the report takes it from the text box, and
    // printing must not send it to the radio.
    Type(c.serial);
    testsupport::PrintCapture capture{"blank_board.pdf"};
    Click(window.cmdPrint);
    EXPECT_TRUE(capture.PdfWritten());
    EXPECT_EQ(
        ReportBody("Blank Board Initialization Report"),
        (Lines{"", "Model Number: " + window.txtModelNumber.Text(), "",
               "Model Name: " + window.txtModelName.Text(), "",
               "Frequency Range: " + window.txtFrequencyRange.Text(), "",
               std::string("Serial Number: ") + c.serial, "",
               "Number of Modes: " + window.txtModes.Text(), "", "Watts: " + window.txtWatts.Text(),
               "", std::string("Panel Number: ") + c.panel}));
    EXPECT_EQ(window.txtModelNumber.Text(), c.modelNumber);
    EXPECT_TRUE(FramesOf(kMemoryWrite).empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, BlankBoardKinds, testing::ValuesIn(kBoards),
                         [](const auto& info) { return std::string(info.param.name); });

// The serial-number keys: every key is judged by the text it would give at the caret.
struct KeyCase {
    // Also the suffix of the test's name, so it must be unique and made of letters and digits
    // only.
    const char* name;
    BoardKind kind;
    // Must be acceptable in full, since the test stops if the box shows anything else. Its beeps
    // aren't counted.
    const char* typed;  // typed at the end first
    // Then: the keys (selection and caret moves, edits).
    std::function<void()> keys;
    const char* text;  // afterwards
    int beeps;         // of the keys after the typed text
    bool writeEnabled;
};

class SerialKeys : public BlankBoardTest, public testing::WithParamInterface<KeyCase> {};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.name;
}

// Keys to the control holding the focus, as the user presses them.
void TypeText(const char* text) {
    // Goes to whichever widget has the focus, so OpenVerified must have put it in the serial box.
    // These are free functions because the table below is built outside any fixture.
    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(text));
}
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void Keys(std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys) {
    for (const auto& [key, modifiers] : keys) {
        Press(key, modifiers);
    }
}
constexpr Qt::KeyboardModifiers kPlain = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;

void Paste(const char* text) {
    // Uses Shift+Insert because the box drops Ctrl+V. The text is judged one character at a time:
    // in 8x69ab-1 the x and the dash each beep, the rest passes and ab becomes AB, leaving 869AB1.
    QApplication::clipboard()->setText(text);
    Keys({{Qt::Key_Insert, kShift}});
}

// A key passes if the text it would leave starts with the kind's prefix, or is itself the start of
// it, with only digits and capitals after that. For 7780 on a repeater board, the first 7 passes,
// the second would give 77 and beeps, and 8 and 0 complete the prefix. Write is enabled in the
// rows that end with some text and disabled in the two that end empty.
const KeyCase kKeys[] = {
    {"PortableFirstEightIsDropped", BoardKind::Portable, "", [] { TypeText("8"); }, "", 1, false},
    {"PortablePrefix", BoardKind::Portable, "475", nullptr, "475", 0, true},
    {"MobilePrefixRefusesTheOthers", BoardKind::Mobile, "", [] { TypeText("4869"); }, "869", 1,
     true},
    {"RepeaterPrefix", BoardKind::Repeater, "", [] { TypeText("7780"); }, "780", 1, true},
    {"LowerCaseIsShownInUpperCase", BoardKind::Mobile, "869", [] { TypeText("ab1z"); }, "869AB1Z",
     0, true},
    {"OnlyDigitsAndCapitalsAfterThePrefix", BoardKind::Mobile, "869", [] { TypeText("-[ @_"); },
     "869", 5, true},
    {"TheEleventhCharacterIsRefused", BoardKind::Mobile, "8691234567", [] { TypeText("8"); },
     "8691234567", 0, true},
    {"ACharacterInsertedInThePrefixIsDropped", BoardKind::Repeater, "780AB",
     [] {
         // With the caret at the start the 7 would give 7780AB, which no longer starts with 780.
         Keys({{Qt::Key_Home, kPlain}});
         TypeText("7");
     },
     "780AB", 1, true},
    {"ADigitInsertedAfterThePrefixPasses", BoardKind::Repeater, "780AB",
     [] {
         // Three steps right put the caret just behind the prefix, where an inserted digit leaves
         // 780 whole.
         Keys({{Qt::Key_Home, kPlain},
               {Qt::Key_Right, kPlain},
               {Qt::Key_Right, kPlain},
               {Qt::Key_Right, kPlain}});
         TypeText("5");
     },
     "7805AB", 0, true},
    {"BackspaceThatShiftsThePrefixIsDropped", BoardKind::Mobile, "869AB",
     [] {
         // The caret is behind the 8, so Backspace would leave 69AB.
         Keys({{Qt::Key_Home, kPlain}, {Qt::Key_Right, kPlain}, {Qt::Key_Backspace, kPlain}});
     },
     "869AB", 1, true},
    {"BackspaceAtTheEndPasses", BoardKind::Mobile, "869AB",
     [] {
         Keys({{Qt::Key_Backspace, kPlain}});
     },
     "869A", 0, true},
    {"DeleteThatShiftsThePrefixIsDropped", BoardKind::Mobile, "869AB",
     [] {
         // Delete at the start would also leave 69AB: both keys are judged by their result, not by
         // where the caret stands.
         Keys({{Qt::Key_Home, kPlain}, {Qt::Key_Delete, kPlain}});
     },
     "869AB", 1, true},
    {"DeleteAfterThePrefixPasses", BoardKind::Mobile, "869AB",
     [] {
         // Here the caret is behind the prefix and Delete takes the A.
         Keys({{Qt::Key_Home, kPlain},
               {Qt::Key_Right, kPlain},
               {Qt::Key_Right, kPlain},
               {Qt::Key_Right, kPlain},
               {Qt::Key_Delete, kPlain}});
     },
     "869B", 0, true},
    {"DeletingASelectionOverThePrefixIsDropped", BoardKind::Mobile, "869AB",
     [] {
         // Selects the 6 and the 9, so deleting would leave 8AB. The characters behind a selection
         // move up against what remains of the prefix.
         Keys({{Qt::Key_Home, kPlain},
               {Qt::Key_Right, kPlain},
               {Qt::Key_Right, kShift},
               {Qt::Key_Right, kShift},
               {Qt::Key_Delete, kPlain}});
     },
     "869AB", 1, true},
    {"TypingOverAWrongSelectionIsDropped", BoardKind::Mobile, "869AB",
     [] {
         // The 7 would replace the selected 8 and give 769AB.
         Keys({{Qt::Key_Home, kPlain}, {Qt::Key_Right, kShift}});
         TypeText("7");
     },
     "869AB", 1, true},
    {"TypingOverTheWholeTextStartsAgain", BoardKind::Mobile, "869AB",
     [] {
         // With everything selected the result is just 8, which is a valid start of 869, so the
         // user can begin again without clearing the box first.
         Keys({{Qt::Key_Home, kPlain}, {Qt::Key_End, kShift}});
         TypeText("8");
     },
     "8", 0, true},
    {"ReplacingTheLastOfTenCharacters", BoardKind::Portable, "4751234567",
     [] {
         // Selects the tenth character. The typed one replaces it and the length stays ten, so a
         // full box is no obstacle.
         Keys({{Qt::Key_Left, kShift}});
         TypeText("z");
     },
     "475123456Z", 0, true},
    {"PastedCharactersAreJudgedOneByOne", BoardKind::Mobile, "", [] { Paste("8x69ab-1"); },
     "869AB1", 2, true},
    {"CtrlVIsDropped", BoardKind::Mobile, "",
     [] {
         // The clipboard holds a text that would be accepted, so the empty box shows that the key
         // itself is dropped.
         QApplication::clipboard()->setText("869");
         Keys({{Qt::Key_V, Qt::ControlModifier}});
     },
     "", 1, false},
};

TEST_P(SerialKeys, EachKeyIsJudgedByTheTextItWouldGive) {
    const KeyCase& c = GetParam();
    BlankBoardWindow& window = OpenVerified(c.kind);
    Type(c.typed);
    // Stops here if the starting text was not taken, since the expected result would then mean
    // nothing.
    ASSERT_EQ(window.txtSerialNumber.Text(), c.typed);
    const int before = beeps;
    // A row may have nullptr for its keys, and calling an empty std::function throws.
    if (c.keys) {
        c.keys();
    }
    EXPECT_EQ(window.txtSerialNumber.Text(), c.text);
    EXPECT_EQ(beeps - before, c.beeps);
    EXPECT_EQ(window.cmdWrite.Enabled(), c.writeEnabled);
    EXPECT_TRUE(FramesOf(kMemoryWrite).empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, SerialKeys, testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param.name); });

// Boards the window refuses: it unloads itself.
TEST_F(BlankBoardTest, AnInitialisedBoardAndABoardThatIsNotBlankAreRefused) {
    // A radio in service: its codeplug names no factory model.
    fixtures::SampleLayout layout;
    // The refusal that follows must come without a single frame, so it rests on the codeplug
    // already in memory and not on asking the radio.
    ReadRadio(fixtures::BuildSample(layout).image);
    ASSERT_EQ(StatusCode(), "READ");
    EXPECT_EQ(OpenBoardWindow(), nullptr);
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(BoxText(0), "Board Is Initialized,\rand can not be reinitialized.");
    EXPECT_EQ(boxes[0].style & 0xFFU, 64U);
    EXPECT_EQ(boxes[0].caption, "Warning");
    EXPECT_TRUE(radio.sim().Frames().empty());

    // A board read blank whose serial number has been given since.
    ReadBlankBoard(BoardKind::Mobile);
    const std::uint8_t x[] = {'X'};
    // Changes the fifth serial character in the radio only, while the program still holds the
    // blank codeplug it read. The board is refused only because the window asks the radio again
    // when it opens.
    radio.sim().SetMemory(0x2D84, x);
    EXPECT_EQ(OpenBoardWindow(), nullptr);
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(BoxText(0), "Invalid Radio.\rPlease check model for compatibility.");
    EXPECT_EQ(boxes[0].style & 0xFFU, 0U);
    EXPECT_EQ(boxes[0].caption, "Error");
    // The exchange with the radio went well even though the board was turned down, so the status
    // must not show a link error.
    EXPECT_EQ(StatusCode(), "SERVICE");
    EXPECT_EQ(StatusText(), kRadioSuccessful);
    EXPECT_TRUE(FramesOf(kMemoryWrite).empty());
}

TEST_F(BlankBoardTest, AVerificationThatFailsOnTheLinkIsAFailureNotARefusal) {
    ReadBlankBoard(BoardKind::Mobile);
    // Set after the board was read, so that the verification is the first exchange to fail. The
    // fault stays on until it is replaced.
    radio.sim().SetFaults({.wrongReplyOpcode = true});
    EXPECT_EQ(OpenBoardWindow(), nullptr);
    // Checks every box without fixing how many there are: a broken link must not be reported as a
    // wrong radio.
    for (const std::string& text : BoxTexts()) {
        EXPECT_EQ(text.find("Invalid Radio."), std::string::npos);
    }
    EXPECT_EQ(StatusCode(), "ERROR");
    EXPECT_EQ(StatusText(), kCommunicationsFailed);
    EXPECT_EQ(veskar::frmMainMen().MousePointer(), toolkit::Pointer::Default);
}

TEST_F(BlankBoardTest, AWriteThatFailsOnTheLinkLeavesTheBoardUnwritten) {
    BlankBoardWindow& window = OpenVerified(BoardKind::Repeater);
    Type("7801234567");
    // The board is verified by now, so only the write meets the fault.
    radio.sim().SetFaults({.wrongReplyOpcode = true});
    Click(window.cmdWrite);
    EXPECT_EQ(StatusCode(), "ERROR");
    EXPECT_EQ(StatusText(), kCommunicationsFailed);
    EXPECT_FALSE(window.BoardWritten());
    // Write stays available for another try, and Clone stays off because it needs a written board.
    EXPECT_TRUE(window.cmdWrite.Enabled());
    EXPECT_FALSE(window.cmdClone.Enabled());

    // At the close, Yes writes again; a failure refuses the close without the reread box.
    boxes.clear();
    // Yes starts the write again, and with the fault still on it fails. The window must stay open,
    // or the typed number would be lost with the board still blank.
    answers = {kYes};
    EXPECT_FALSE(PressClose(window));
    for (const std::string& text : BoxTexts()) {
        EXPECT_EQ(text.find("Reread"), std::string::npos);
    }
    EXPECT_EQ(BoxTexts().front(), kInitializeNow);
    EXPECT_EQ(StatusCode(), "ERROR");
    EXPECT_TRUE(veskar::frmMainMen().mnuBlankBoardInitialization.Enabled());

    // With the link back, the next close writes.
    radio.sim().SetFaults({});
    boxes.clear();
    // Used in order: Yes to the write, then No to going back for the clone. The clone question
    // appears because the write has just succeeded on a repeater board.
    answers = {kYes, kNo};
    EXPECT_TRUE(PressClose(window));
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kInitializeNow, kReturnToClone, kReread}));
    const Bytes serial = RadioBytesAt(kIdentity, 10);
    // The number typed before the failures is what finally reaches the radio.
    EXPECT_EQ(std::string(serial.begin(), serial.end()), "7801234567");
}

// The questions when the window of an unwritten board closes.
TEST_F(BlankBoardTest, TheUnloadOffersTheWrite) {
    const struct {
        const char* name;
        const char* typed;
        int answer;
        bool closes;
        bool written;
        std::vector<std::string> boxes;
    } cases[] = {
        {"Yes with a short serial number",
         "86912",
         kYes,
         false,
         false,
         {kInitializeNow,
          "Serial Number must be 10 characters long!\rYou have entered: \"86912\" which is\r"
          "only 5 characters long."}},
        {"Yes writing", "8691234567", kYes, true, true, {kInitializeNow, kReread}},
        {"No", "8691234567", kNo, true, false, {kInitializeNow}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BlankBoardWindow& window = OpenVerified(BoardKind::Mobile);
        Type(c.typed);
        // One answer is enough, because a mobile board asks no clone question after the write.
        answers = {c.answer};
        EXPECT_EQ(PressClose(window), c.closes);
        EXPECT_EQ(BoxTexts(), c.boxes);
        EXPECT_EQ(FramesOf(kMemoryWrite).empty(), !c.written);
        const Bytes serial = RadioBytesAt(kIdentity, 10);
        // A blank board holds ten spaces in place of a serial number, so an unwritten one must
        // still show them.
        EXPECT_EQ(std::string(serial.begin(), serial.end()),
                  c.written ? c.typed : std::string(10, ' '));
        // enableWindows only for a written board.
        EXPECT_EQ(veskar::frmMainMen().mnuBlankBoardInitialization.Enabled(), !c.written);
        // The short number keeps its window open. It has to go before the next case, which needs a
        // newly activated one, and No unloads it without writing.
        if (BlankBoardWindow* const left = LoadedBoardWindow()) {
            answers = {kNo};
            left->UnloadWindow();
            Settle();
        }
        radio.Stop();
    }
}

// A repeater board: Clone through the archive list, and the service-clone request ends with the
// list whatever ended it.
TEST_F(BlankBoardTest, CloneShowsTheArchiveListAndItsRequestEndsWithTheList) {
    // Ways for the user to leave the archive list. None of them clones anything, and all of them
    // must have the same outcome.
    const struct {
        const char* name;
        std::function<void(veskar::ArchiveListWindow&)> answer;
    } ways[] = {
        {"Cancel", [](veskar::ArchiveListWindow& list) { list.cmdCancel.Press(); }},
        {"control menu",
         [](veskar::ArchiveListWindow& list) {
             list.UnloadWindow(toolkit::CloseReason::ControlMenu);
         }},
        {"a damaged archive refused, then Cancel",
         [this](veskar::ArchiveListWindow& list) {
             fixtures::Image damaged = BlankBoardImage(BoardKind::Repeater);
             std::string contents = shell_test::ArchiveContents(damaged);
             // The radio-wide block starts at offset 58 (0x2DBA - 0x2D80), so byte 60 is its
             // third. Flipping its lowest bit changes the block's sum by one, which no longer
             // comes to zero.
             contents[60] ^= 0x01;  // a radio-wide byte: its block's checksum fails
             shell_test::WriteBytes(archives / "R_BAD.ARC", contents);
             shell_test::ChooseAllFiles(list);
             list.txtFileName.SetText((archives / "R_BAD.ARC").string());
             // OK may be disabled for this file. Cancel is pressed in either case, so the list
             // ends even if the refusal left it open.
             if (list.cmdOK.Enabled()) {
                 list.cmdOK.Press();
             }
             list.cmdCancel.Press();
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        BlankBoardWindow& window = OpenVerified(BoardKind::Repeater);
        Type("7801234567");
        Click(window.cmdWrite);
        // Clone is offered only after the write, so a failed write ends the test here.
        ASSERT_TRUE(window.cmdClone.Enabled());
        radio.sim().ClearFrames();

        // Closing before the clone: Yes keeps the window.
        answers = {kYes};
        EXPECT_FALSE(PressClose(window));
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{kReturnToClone});
        boxes.clear();

        bool flagWhileShown = false;
        // Has to be in place before Clone is clicked, because the list is answered during that
        // click. The request flag is noted while the list is up, since it must be down again by
        // the time the click returns.
        AnswerArchiveList([&](veskar::ArchiveListWindow& list) {
            flagWhileShown = veskar::bServiceClone;
            way.answer(list);
        });
        Click(window.cmdClone);
        EXPECT_TRUE(flagWhileShown);
        EXPECT_FALSE(veskar::bServiceClone);
        // True even after a plain Cancel: showing the list once is enough, whether or not an
        // archive was used.
        EXPECT_TRUE(window.CloneDone());
        EXPECT_TRUE(FramesOf(kMemoryWrite).empty());

        // Counted as cloned: the close asks nothing more.
        boxes.clear();
        // The question that Yes answered before is not put again, so only the reread box appears.
        EXPECT_TRUE(PressClose(window));
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{kReread});
        // The next way starts a simulator of its own with a fresh blank board.
        radio.Stop();
    }
}

}  // namespace
}  // namespace blank_board_test
