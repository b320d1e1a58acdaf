// The print window and the mode reports: the summary of every mode and the full report of the
// mode shown, line by line for a mobile, a portable and a repeater; the lines of controls the
// Mode window does not show, or shows disabled, left out; and the Mode window back on the mode
// it showed after printing, also when printing fails.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif
#include <QByteArray>
#include <QDateTime>
#include <QFile>

#include "editors/print_mode_window.h"
#include "mode_window_fixture.h"
#include "print_capture.h"
#include "shell/forms.h"
#include "shell/report.h"
#include "shell/shared_state.h"
#include "toolkit/activation.h"
#include "toolkit/date_time.h"
#include "toolkit/printer.h"

namespace mode_test {
namespace {

using Lines = std::vector<std::string>;

// Every test of this class runs at this moment. The expected documents ask ReportHeader for their
// head under the same clock, so a time in it cannot differ between the printing and the
// comparison.
const QDateTime kMoment(QDate(1997, 2, 12), QTime(14, 5, 9));

// Three lines: neighbouring literals without a comma between them join into one. A comma added at
// such a break would make a fourth line and shift every mode line of the expected summary.
const Lines kRadioHeads = {
    "  MODE         FREQUENCY        RX  SQUELCH   TX  SQUELCH       SIG  SYS   SIMPLE        "
    "     CHANNEL",
    " # ALIAS    RX        TX        NAME   CODE   NAME   CODE   PH  RX    TX   OPT  BRD   POWER "
    "  SPACING",
    "----------- ------------------- -----------   -----------   --  --------   --------   -----  "
    " --------------"};
// A repeater has the TOT column, its time-out timer, where the radios have PH, and it has no
// column for the simple option board.
const Lines kRepeaterHeads = {
    "  MODE         FREQUENCY        RX  SQUELCH   TX  SQUELCH        SIG  SYS    CHANNEL",
    " # ALIAS    RX        TX        NAME   CODE   NAME   CODE   TOT  RX    TX    POWER   SPACING",
    "----------- ------------------- -----------   -----------   ---  --------    -----   "
    "--------------"};

// Names the choice Print makes. The two option buttons belong to differently named control arrays,
// optPrint[0] and Option1[1], although they act as one group.
enum class Report { Summary, Full };

// The Mode window open on a codeplug of known content, printing into a PDF file of a temporary
// folder with a fixed clock. The printer's output and orientation are restored afterwards.
class ModeReportTest : public ModeWindowTest {
protected:
    void SetUp() override {
        ModeWindowTest::SetUp();
        ASSERT_TRUE(capture.valid());
        // SetClock hands back the clock it replaces, and TearDown puts that one back, so the fixed
        // time does not reach tests of other classes.
        savedClock_ = toolkit::SetClock([] { return kMoment; });
    }
    void TearDown() override {
        toolkit::SetClock(savedClock_);
        ModeWindowTest::TearDown();
    }

    static bool PrintWindowLoaded() { return veskar::Forms().IsLoaded("frmPrintMode"); }
    // The print window as the Mode window's Print button shows it.
    veskar::PrintModeWindow& OpenPrintWindow() {
        Click(mode().cmdPrint);
        return veskar::Forms().Get<veskar::PrintModeWindow>("frmPrintMode");
    }
    // Chooses the report in the print window and presses its Print button.
    void Print(Report report) {
        veskar::PrintModeWindow& print = OpenPrintWindow();
        EXPECT_TRUE(print.isVisible());
        // The choice is clicked for the summary too, although the window opens with it chosen, so
        // the result does not hang on that default.
        Click(report == Report::Summary ? print.optPrint[0] : print.Option1[1]);
        // The window unloads itself in the course of this click, also when printing fails. The
        // reference print must not be used after this line.
        Click(print.cmdPrint);
    }

    // The mode the Mode window shows, and that an edit there lands in that mode's record.
    void ExpectOnMode(const ModeImage& image, int m) {
        // The check changes the record: it toggles one flag and leaves it toggled. A second call
        // on the same mode, as in the test of failed prints, toggles it back, so nothing after a
        // call may count on the loaded value.
        SCOPED_TRACE("on mode " + std::to_string(m));
        veskar::ModeWindow& w = mode();
        EXPECT_EQ(w.txtActivePers.Text(), std::to_string(m));
        // Tabs count from 0 and modes from 1: mode 2 is tab 1.
        EXPECT_EQ(w.tabPers.Tab(), m - 1);
        EXPECT_EQ(RxText(), image.modes.at(static_cast<std::size_t>(m - 1)).rx);
        const int last = static_cast<int>(image.modes.size());
        // The summary steps through the modes and ends on the last one. If the window kept working
        // on that mode after printing, the click below would change the last record, so that byte
        // is watched as well.
        const std::uint8_t lastBefore = ModeByte(last, 11);
        const std::uint8_t before = ModeByte(m, 11);
        Click(w.chkCompanding);
        // The exclusive or leaves just the bits that changed. Comparing it with 0x40 asks for this
        // flag to flip, in either direction, and for the other seven bits of the byte to stay.
        EXPECT_EQ(ModeByte(m, 11) ^ before, 0x40);  // Q-Vorn
        if (last != m) {
            EXPECT_EQ(ModeByte(last, 11), lastBefore);
        }
    }

    // Must stay declared before pdf, which is bound to a value taken from it; members are
    // initialised in the order of their declaration.
    testsupport::PrintCapture capture{"x.pdf"};
    // The one printer of the process. Lines sent by an earlier test can still be listed in it,
    // which is why tests compare with a copy taken before or send a known document first.
    toolkit::Printer& printer = toolkit::Printer::Instance();
    const QString& pdf = capture.pdf();

private:
    toolkit::Clock savedClock_;
};

// The head is taken by value, so the caller's list, for example the constant column heads, stays
// as it is while the copy grows.
Lines Concat(Lines head, const Lines& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The wide header has eight lines; with the two empty lines and the three column heads, the line
// of mode 1 has index 13. The header comes from the shell's own function, so these tests pin what
// follows it and not its wording.
Lines SummaryDocument(const Lines& heads, const Lines& modeLines) {
    return Concat(
        Concat(Concat(veskar::ReportHeader("Mode Report (Summary)", veskar::HeaderForm::Wide),
                      {"", ""}),
               heads),
        modeLines);
}

// The body passed in begins with the empty line that parts it from the header. After the eight
// header lines that empty line has index 8 and "Mode Number" index 9, the number PartsOf relies
// on.
Lines FullDocument(const Lines& body) {
    return Concat(veskar::ReportHeader("Mode Report"), body);
}

TEST_F(ModeReportTest, ThePrintWindowAsTheModeWindowShowsIt) {
    OpenMode(BuildModeImage(Model::Mobile150, 2));
    // Compared again after Close: a window that is closed without printing must leave the
    // printer's last document alone.
    const Lines sentBefore = printer.SentLines();
    veskar::PrintModeWindow& print = OpenPrintWindow();
    EXPECT_TRUE(print.isVisible());
    EXPECT_EQ(print.Text(), "Print");
    EXPECT_EQ(print.Left(), 0);
    EXPECT_EQ(print.Top(), 0);
    EXPECT_EQ(print.Frame1.Text(), "Selection");
    EXPECT_EQ(print.optPrint[0].Text(), "Print Mode Summary");
    EXPECT_EQ(print.Option1[1].Text(), "Print Mode Full");
    EXPECT_TRUE(print.optPrint[0].Value());
    EXPECT_FALSE(print.Option1[1].Value());
    EXPECT_EQ(print.cmdPrint.Text(), "&Print");
    EXPECT_EQ(print.cmdClose.Text(), "&Close");
    EXPECT_EQ(print.PushHelp1.Text(), "&Help");
    EXPECT_EQ(print.PushHelp1.Destination(), "FUNCTION,Print_Mode_Configuration,");

    // The two choices are one group.
    Click(print.Option1[1]);
    EXPECT_FALSE(print.optPrint[0].Value());

    Click(print.cmdClose);
    Settle();
    EXPECT_FALSE(PrintWindowLoaded());
    EXPECT_EQ(printer.SentLines(), sentBefore);
    EXPECT_FALSE(QFile::exists(pdf));
    // The Mode window, active before the print window, is the active one again (and not the
    // Get/Save window opened before it).
    EXPECT_EQ(toolkit::ActivationTracker::Instance().Active(), &mode());
    EXPECT_TRUE(veskar::bModeActive);
    // Opening the print window, changing the choice and closing it is no edit, so the codeplug
    // must still count as saved.
    EXPECT_TRUE(veskar::bCodeplugSaved);
}

// One radio kind with the column heads and the mode lines its summary must show; SummaryDocument
// puts the common header in front of them.
struct SummaryCase {
    const char* name;
    Model model;
    Lines heads;
    Lines modeLines;
};

TEST_F(ModeReportTest, TheSummaryLineByLinePerKind) {
    // The mode lines follow from KnownMode. Mode 2 of a mobile, for example, receives half a
    // megahertz above 151.01250, has the tones 100.0 and 67.0, low power and no alias, so its
    // number stands in the alias column. Portables cut an alias to six letters: DISPAT.
    const SummaryCase cases[] = {
        {"mobile",
         Model::Mobile150,
         kRadioHeads,
         {"01 DISPATCH 151.01250 155.00000 CSQ           CSQ           Y   ZVRK Gen   DISABLED   "
          "HIGH    20/25/30 kHz",
          "02 02       151.51250 155.50000 TQY   100.0   TQY    67.0   N   Gen  None  ENABLED   "
          "LOW     20/25/30 kHz",
          "03 FIRE     152.01250 156.00000 DQY     023   DQY     754   N   None None  DISABLED   "
          "HIGH    12.5 kKz",
          "04 04       152.51250 156.50000 INV.DQY 131   TQY   118.8   N   None None  DISABLED   "
          "LOW     20/25/30 kHz"}},
        {"portable",
         Model::Portable150,
         kRadioHeads,
         {"01 DISPAT   151.01250 155.00000 CSQ           CSQ           Y   ZVRK Gen   DISABLED   "
          "HIGH    20/25/30 kHz",
          "02 02       151.51250 155.50000 TQY   100.0   TQY    67.0   N   Gen  None  DISABLED   "
          "LOW     20/25/30 kHz",
          "03 FIRE     152.01250 156.00000 DQY     023   DQY     754   N   None None  DISABLED   "
          "HIGH    12.5 kKz",
          "04 04       152.51250 156.50000 INV.DQY 131   TQY   118.8   N   None None  DISABLED   "
          "LOW     20/25/30 kHz"}},
        {"repeater",
         Model::Repeater146,
         kRepeaterHeads,
         {"01 01       147.01250 152.00000 CSQ           CSQ           30   ZVRK Gen    HIGH    "
          "20/25/30 kHz",
          "02 02       147.51250 152.50000 TQY   100.0   TQY    67.0   60   Gen  None   LOW     "
          "20/25/30 kHz",
          "03 03       148.01250 153.00000 DQY     023   DQY     754   90   None None   HIGH    "
          "12.5 kKz",
          "04 04       148.51250 153.50000 INV.DQY 131   TQY   118.8   120   None None   LOW     "
          "20/25/30 kHz"}},
    };
    for (const SummaryCase& c : cases) {
        SCOPED_TRACE(c.name);
        ModeImage image = BuildModeImage(c.model, 4);
        if (c.model == Model::Mobile150) {
            // The option board fitted and mode 2 using it.
            WithOptionBoard(image, 1);
            // The bit is added to the byte the image already holds, so the other flags of byte 13,
            // such as the narrow spacing, keep their values.
            SetModeByte(image, 2, 13, static_cast<std::uint8_t>(ImageRecord(image, 2)[13] | 0x40));
        }
        OpenMode(image);
        // Mode 2 of 4 is neither the first nor the last, so a window left on either end of the
        // summary's walk fails ExpectOnMode.
        ClickTab(2);
        // A file left by the case before could otherwise pass for the output of this one.
        QFile::remove(pdf);
        // Set to the opposite of what is expected below, so the landscape check proves that the
        // summary turns the page itself.
        printer.SetOrientation(toolkit::PageOrientation::Portrait);

        Print(Report::Summary);

        EXPECT_EQ(printer.SentLines(), SummaryDocument(c.heads, c.modeLines));
        EXPECT_TRUE(capture.PdfWritten());
        EXPECT_EQ(printer.Orientation(), toolkit::PageOrientation::Landscape);
        EXPECT_TRUE(boxes.empty());
        // The print emptied the status line; the Mode window, active again, set itself up.
        EXPECT_EQ(StatusText(), " ");
        EXPECT_FALSE(PrintWindowLoaded());
        ExpectOnMode(image, 2);
        // Each case loads another radio kind, so the Mode window is closed here and the next
        // OpenMode builds it for the new image.
        Click(mode().cmdClose);
    }
}

TEST_F(ModeReportTest, ATypeBoxEmptiedByTheUserPrintsEightBlanksAndNoCode) {
    OpenMode(BuildModeImage(Model::Mobile150, 2));
    // Mode 1 stays loaded as the window shows it: the summary starts on the mode shown.
    Focus(mode().cboSquelchType[0]);
    // The cursor goes behind the text, and three backspaces then remove the three letters of
    // "CSQ". The box is now empty while the record still holds its type.
    PressKey(Qt::Key_End);
    for (int i = 0; i < 3; ++i) {
        PressKey(Qt::Key_Backspace);
    }
    ASSERT_EQ(mode().cboSquelchType[0].Text(), "");

    Print(Report::Summary);

    const Lines& sent = printer.SentLines();
    // Eight header lines, two empty lines, three column heads and two modes make 15, with mode 1
    // at index 13.
    ASSERT_EQ(sent.size(), 15u);
    // The blanks are fewer than a filled column takes: 8 and 3 stand before the transmit type,
    // where a line with "CSQ" has 1 + 3 + 11 = 15 characters. The rest of this line therefore lies
    // four places further left than usual.
    EXPECT_EQ(sent[13],
              "01 DISPATCH 151.01250 155.00000"
              "        "
              "   CSQ           Y   ZVRK Gen   DISABLED   "
              "HIGH    20/25/30 kHz");
    EXPECT_EQ(mode().cboSquelchType[0].Text(), "CSQ");  // shown again from the record
}

TEST_F(ModeReportTest, TheFullReportLineByLinePerKind) {
    // The modes shown differ so that each kind of squelch appears: mode 1 has carrier squelch and
    // an empty code, mode 3 digital codes, mode 4 an inverted code and a tone. The full report
    // prints the tone with its letter code, "118.8 2B", where the summary prints 118.8 alone.
    const struct {
        const char* name;
        Model model;
        int shown;
        Lines body;
    } cases[] = {
        {"mobile",
         Model::Mobile150,
         1,
         {"",
          "Mode Number: 1",
          "Channel Spacing: 20.0/25.0/30.0 KHz",
          "LCD Display Type: ALIAS",
          "Alias: DISPATCH",
          "",
          "RX:",
          "Frequency: 151.01250",
          "Squelch Type: CSQ",
          "Squelch Code: ",
          "Signalling System No: ZVRK, #2",
          "",
          "TX:",
          "Frequency: 155.00000",
          "Squelch Type: CSQ",
          "Squelch Code: ",
          "Signalling System No: Generic, #3",
          "",
          "Phone System No: DTMF/Phone, #1",
          "Power: HIGH",
          "TX Inhibit: DISABLED",
          "Q-Vorn: DISABLED",
          "Local/Distance: LOCAL"}},
        {"portable",
         Model::Portable150,
         3,
         {"",
          "Mode Number: 3",
          "Channel Type: CONVENTIONAL",
          "Channel Spacing: 12.5 KHz",
          "LCD Display Type: ALIAS",
          "Alias: FIRE",
          "",
          "RX:",
          "Frequency: 152.01250",
          "Squelch Type: DQY",
          "Squelch Code: 023",
          "Signalling System No: None, #0",
          "",
          "TX:",
          "Frequency: 156.00000",
          "Squelch Type: DQY",
          "Squelch Code: 754",
          "Signalling System No: None, #0",
          "",
          "Phone System No: None, #0",
          "Power: HIGH",
          "Q-Vorn: ENABLED",
          "VOX: DISABLED",
          "Dynamic Audio Level: ENABLED",
          "Battery Saver: Medium"}},
        {"repeater",
         Model::Repeater146,
         4,
         {"",
          "Mode Number: 4",
          "Channel Spacing: 20.0/25.0/30.0 KHz",
          "Alias: 04",
          "",
          "RX:",
          "Frequency: 148.51250",
          "Squelch Type: INV.DQY",
          "Squelch Code: 131",
          "Signalling System No: None, #0",
          "",
          "TX:",
          "Frequency: 153.50000",
          "Squelch Type: TQY",
          "Squelch Code: 118.8 2B",
          "Signalling System No: None, #0",
          "",
          "Time Out Timer: 120",
          "Power: LOW",
          "Q-Vorn: DISABLED"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ModeImage image = BuildModeImage(c.model, 4);
        OpenMode(image);
        ClickTab(c.shown);
        QFile::remove(pdf);

        Print(Report::Full);

        EXPECT_EQ(printer.SentLines(), FullDocument(c.body));
        EXPECT_TRUE(capture.PdfWritten());
        // The full report is printed upright, unlike the summary, which turns the page to
        // landscape.
        EXPECT_EQ(printer.Orientation(), toolkit::PageOrientation::Portrait);
        EXPECT_TRUE(boxes.empty());
        EXPECT_FALSE(PrintWindowLoaded());
        ExpectOnMode(image, c.shown);
        Click(mode().cmdClose);
    }
}

// The lines of the full report from "Mode Number" up to the empty line before "RX:", and those
// after the phone-system or time-out line.
struct FullReportParts {
    // Channel and display lines, from "Mode Number" to the alias if there is one.
    Lines head;
    // Power, squelch-lock and audio lines: the ones that come and go with the controls the window
    // shows.
    Lines settings;
};
// Cuts the two variable parts out of a sent report, so that the cases below need not repeat the
// frequency and squelch lines between them.
FullReportParts PartsOf(const Lines& sent) {
    const auto rx = std::find(sent.begin(), sent.end(), "RX:");
    const auto last = std::find_if(sent.begin(), sent.end(), [](const std::string& line) {
        return line.starts_with("Phone System No: ") || line.starts_with("Time Out Timer: ");
    });
    // The head runs from index 9 to the line before the empty one above "RX:". With "RX:" at 11 it
    // holds one line; a smaller index would give an empty or reversed range, so such a report
    // counts as a failure and yields empty parts.
    if (rx == sent.end() || last == sent.end() || rx - sent.begin() < 11) {
        ADD_FAILURE() << "not a full mode report";
        return {};
    }
    return {Lines(sent.begin() + 9, rx - 1), Lines(last + 1, sent.end())};
}

TEST_F(ModeReportTest, TheFullReportLeavesOutControlsTheWindowDoesNotShowEnabled) {
    // The expected lines follow from KnownMode: the battery saver is (mode - 1) % 4, so it is off
    // in mode 1, short in mode 2 and medium in mode 3. A portable shows its busy or
    // transmit-inhibit line only in the case with the saver off.
    const struct {
        const char* name;
        Model model;
        std::uint8_t optionButton;  // 0: none
        int scanMode;               // 0: none
        int shown;
        FullReportParts expected;
    } cases[] = {
        {"mobile, Hi/Low Power button: no power line",
         Model::Mobile150,
         kHiLowPower,
         0,
         2,
         {{"Mode Number: 2", "Channel Spacing: 20.0/25.0/30.0 KHz", "LCD Display Type: Mode #"},
          {"Busy Channel Lock: ENABLED", "Q-Vorn: DISABLED", "Local/Distance: DISTANCE"}}},
        {"mobile, Local/Distance button: no local/distance line",
         Model::Mobile150,
         kLocalDistance,
         0,
         3,
         {{"Mode Number: 3", "Channel Spacing: 12.5 KHz", "LCD Display Type: ALIAS", "Alias: FIRE"},
          {"Power: HIGH", "Busy Channel Lock: DISABLED", "Q-Vorn: ENABLED"}}},
        {"portable, Hi/Low Power button: auto power instead of power; battery saver on: no busy",
         Model::Portable150,
         kHiLowPower,
         0,
         2,
         {{"Mode Number: 2", "Channel Type: CONVENTIONAL", "Channel Spacing: 20.0/25.0/30.0 KHz",
           "LCD Display Type: Mode #"},
          {"Q-Vorn: DISABLED", "Auto Power Adjust: DISABLED", "VOX: ENABLED",
           "Dynamic Audio Level: DISABLED", "Battery Saver: Short"}}},
        {"portable, battery saver off under carrier squelch: transmit inhibit",
         Model::Portable150,
         0,
         0,
         1,
         {{"Mode Number: 1", "Channel Type: CONVENTIONAL", "Channel Spacing: 20.0/25.0/30.0 KHz",
           "LCD Display Type: ALIAS", "Alias: DISPAT"},
          {"Power: HIGH", "TX Inhibit: DISABLED", "Q-Vorn: DISABLED", "VOX: DISABLED",
           "Dynamic Audio Level: DISABLED", "Battery Saver: Off"}}},
        {"portable scan mode: the channel frames hidden",
         Model::Portable150,
         0,
         3,
         3,
         {{"Mode Number: 3", "Channel Type: SCAN", "Channel Spacing: 12.5 KHz",
           "LCD Display Type: ALIAS", "Alias: FIRE"},
          {"VOX: DISABLED", "Dynamic Audio Level: ENABLED"}}},
        {"two-mode portable: no channel type",
         Model::Portable2Mode150,
         0,
         0,
         2,
         {{"Mode Number: 2", "Channel Spacing: 20.0/25.0/30.0 KHz", "LCD Display Type: Mode #"},
          {"Power: LOW", "Q-Vorn: DISABLED", "VOX: ENABLED", "Dynamic Audio Level: DISABLED",
           "Battery Saver: Short"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The two-mode portable takes no more than two modes; BuildModeImage aborts on a greater
        // number.
        ModeImage image = BuildModeImage(c.model, c.model == Model::Portable2Mode150 ? 2 : 4);
        // Button and scan marker go into the image before the window opens, because the window
        // decides from the loaded codeplug which controls it shows.
        if (c.optionButton != 0) {
            WithOptionButton(image, c.optionButton);
        }
        if (c.scanMode != 0) {
            WithScanMarker(image, c.scanMode);
        }
        OpenMode(image);
        ClickTab(c.shown);

        Print(Report::Full);

        const FullReportParts parts = PartsOf(printer.SentLines());
        EXPECT_EQ(parts.head, c.expected.head);
        EXPECT_EQ(parts.settings, c.expected.settings);
        Click(mode().cmdClose);
    }
}

TEST_F(ModeReportTest, AFailedPrintShowsThePlainBoxAndLeavesTheModeWindowOnItsMode) {
    const ModeImage image = BuildModeImage(Model::Mobile150, 4);
    OpenMode(image);
    ClickTab(2);
    // One document is sent successfully first. The failing prints must then leave exactly this one
    // as the last document sent.
    printer.Print({"sent before"});
    printer.EndDoc();
    capture.PrintIntoMissingFolder();

    // Both reports run on the same open Mode window, so the full report also shows that the failed
    // summary before it left the window usable.
    for (const Report report : {Report::Summary, Report::Full}) {
        SCOPED_TRACE(report == Report::Summary ? "summary" : "full");
        boxes.clear();
        Print(report);

        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "An error occured while printing.");
        EXPECT_EQ(boxes[0].caption, "Error");
        // The print emptied the status line; the Mode window, active again, set itself up.
        EXPECT_EQ(StatusText(), " ");
        EXPECT_EQ(printer.SentLines(), Lines{"sent before"});
        // The lines of the failed document are dropped; left in the printer, they would come out
        // at the head of the next one.
        EXPECT_TRUE(printer.Lines().empty());
        EXPECT_FALSE(PrintWindowLoaded());
        ExpectOnMode(image, 2);
    }
}

TEST_F(ModeReportTest, ASummaryThatCannotBeBuiltSetsTheModeBack) {
    OpenMode(BuildModeImage(Model::Mobile150, 4));
    ClickTab(2);
    printer.Print({"sent before"});
    printer.EndDoc();
    // The mode boxes' loading replaced by one that fails on mode 3.
    Lines steps;
    mode().txtActivePers.Change.Connect([&] {
        // The step is noted before the throw, so the failing mode 3 appears in the list too.
        steps.push_back(mode().txtActivePers.Text());
        if (steps.back() == "3") {
            throw std::runtime_error("mode 3 cannot be shown");
        }
    });

    {
#ifdef __SANITIZE_ADDRESS__
        // The throw unwinds through Qt's text change, which then keeps its temporary texts.
        const __lsan::ScopedDisabler qtLeaksOnThrow;
#endif
        Print(Report::Summary);
    }

    // The summary walks from mode 1, fails on 3 and then writes the mode shown before, 2. Mode 4
    // is not tried.
    EXPECT_EQ(steps, (Lines{"1", "2", "3", "2"}));
    EXPECT_EQ(mode().txtActivePers.Text(), "2");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "An error occured while printing.");
    EXPECT_EQ(printer.SentLines(), Lines{"sent before"});
    EXPECT_FALSE(PrintWindowLoaded());
}

}  // namespace
}  // namespace mode_test
