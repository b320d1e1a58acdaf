// The Radio Wide Configuration Report as the window's Print button prints it: every line of a
// mobile's, a portable's and a repeater's report with and without its CWID record, the lines
// of controls the window does not show left out; the maximum channels as the window shows
// them; a pin text longer than its column; the CWID copy a print on the CWID tab takes; and a
// printer that fails.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QDateTime>
#include <QFile>
#include <QTest>

#include "print_capture.h"
#include "radio_wide_fixture.h"
#include "shell/report.h"
#include "shell/shared_state.h"
#include "shell/utility.h"
#include "toolkit/date_time.h"
#include "toolkit/printer.h"

namespace radio_wide_test {
namespace {

using Lines = std::vector<std::string>;
using veskar::RadioWideWindow;
namespace b = rw_byte;

// Prints through the window's own button and compares the lines the printer received with complete
// expected reports. The fixture sends the print into a temporary PDF, fixes the clock, and strips
// a checked header so that the tests compare bodies only. The printer is one shared instance that
// tells lines still waiting (Lines) from the last document sent (SentLines), and the tests rely on
// that to tell a finished print from an aborted one. The later tests change a control first and
// show that the report follows the window.
const QDateTime kMoment(QDate(1997, 2, 12), QTime(14, 5, 9));
// Must match the report's separator exactly, 76 dashes, since lines are compared whole.
const std::string kRule(76, '-');
constexpr const char* kPinHeading = "PIN  FUNCTION                  DIRECTION  DEBOUNCE ACT LEVEL";

// The window open on a sample, printing into a PDF file of a temporary folder with a fixed
// clock.
class RadioWideReport : public RadioWideTest {
protected:
    // The base fixture is set up first and taken down last, so the clock is replaced only while it
    // is in place. A fixed clock matters because the header is built a second time for the
    // comparison, and time passing between the two must not make them differ.
    void SetUp() override {
        RadioWideTest::SetUp();
        ASSERT_TRUE(capture.valid());
        savedClock_ = toolkit::SetClock([] { return kMoment; });
    }
    void TearDown() override {
        // The clock is global to the toolkit, so the previous one has to go back or later tests in
        // the same process would run with the fixed time.
        toolkit::SetClock(savedClock_);
        RadioWideTest::TearDown();
    }

    // The lines sent after the report's header, which is checked first.
    Lines Body() const {
        // The size is checked before std::equal, which would otherwise read past the end of a
        // report shorter than its header. On a mismatch the test is marked failed but goes on with
        // all the sent lines, so the caller's comparison prints what really came out.
        const Lines& sent = printer.SentLines();
        const Lines header =
            veskar::ReportHeader("Radio Wide Configuration Report", veskar::HeaderForm::Full);
        if (sent.size() < header.size() ||
            !std::equal(header.begin(), header.end(), sent.begin())) {
            ADD_FAILURE() << "the report does not start with its header";
            return sent;
        }
        return Lines(sent.begin() + static_cast<std::ptrdiff_t>(header.size()), sent.end());
    }
    // Clicks a tab of the window's tab dialog.
    void ClickRadioWideTab(int tab) {
        // The tab's centre is given in dialog coordinates and mapped into the tab area, the widget
        // that receives the click.
        toolkit::TabDialog& tabs = radioWide().sstbRadwide;
        QWidget& area = tabs.TabArea();
        QTest::mouseClick(&area, Qt::LeftButton, Qt::NoModifier,
                          area.mapFrom(&tabs, tabs.TabRect(tab).center()));
        Settle();
    }

    // Has to stay declared before pdf, which is bound to a path held by this object. Members are
    // initialised in the order of their declaration.
    testsupport::PrintCapture capture{"radio_wide.pdf"};
    toolkit::Printer& printer = toolkit::Printer::Instance();
    const QString& pdf = capture.pdf();

private:
    toolkit::Clock savedClock_;
};

// A repeater sample without the CWID record and its flag, in base-station operation.
ModeImage RepeaterWithoutCwid() {
    // Takes the sample's own byte and clears just the given bits, so the byte's other settings
    // survive. That is why the report without CWID still prints a hang time of 3 seconds. The cast
    // is needed because the bit operations give an int, which cannot narrow inside braces.
    const auto cleared = [](int offset, std::uint8_t bits) {
        return fixtures::RadioWideByte{
            offset, static_cast<std::uint8_t>(fixtures::FilledRadioWideByte(offset) & ~bits)};
    };
    fixtures::SampleLayout layout = RadioWideLayout(
        Model::Repeater146, {cleared(fixtures::kCwidFlagByte, fixtures::kCwidFlag),
                             cleared(b::kOptions, 0x07)});  // operation mode 0: base station
    layout.cwid = false;
    return mode_test::FromLayout(Model::Repeater146, layout);
}

// Each line is padded to fixed columns: 5 characters for the pin number, 26 for the function, 11
// for the direction, 9 for the debounce and 8 for the level. The trailing spaces are therefore
// part of the expected text. A mobile has no line for pin 10.
const Lines kMobilePins = {
    kPinHeading,
    " 4   QY/DQY - CSQ Detect       Output     Off      High    ",
    " 6   Null                      Input      On       High    ",
    " 8   Null                      Input      Off      Low     ",
    " 9   External PTT              Input      Off      Low     ",
    "12   Null                      Input      On       Low     ",
    "14   Null                      Input      Off      High    ",
};

// Same columns as the mobile's table, with a line for pin 10 added. It has to be defined before
// kRepeaterAccessories, which copies it while the file's constants are being initialised in order.
const Lines kRepeaterPins = {
    kPinHeading,
    " 4   QY/DQY - CSQ Detect       Output     Off      High    ",
    " 6   Null                      Input      On       High    ",
    " 8   Channel steering 2        Input      Off      Low     ",
    " 9   Page PTT                  Input      Off      Low     ",
    "10   Null                      Input      Off      High    ",
    "12   Channel steering 4        Input      On       Low     ",
    "14   Null                      Input      Off      High    ",
};

// The head is taken by value, so appending changes a private copy and the shared pin tables can be
// reused by several reports.
Lines Concat(Lines head, const Lines& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The repeater samples' accessory section and pin table.
const Lines kRepeaterAccessories =
    Concat({"", kRule, "External Accessories:", kRule, "Acc External: Phone Patch",
            "Power-up Delay: 1.2", "Rx Audio Output: Flat", "Rx Audio Muting: Muted",
            "Acc Custom: No", "External Mic: No External Mic.", "Tx Flat Audio Input: Post",
            "Page PTT Tx Audio: External Mic Audio", ""},
           kRepeaterPins);

// Whole bodies are compared, so a missing line, an extra one or a wrong order all fail. The two
// repeater cases differ in two ways: the CWID section is there or not, and base-station operation
// prints "Base Station Audio Mode" where a repeater prints "Repeater Audio Mode". In the mobile
// case, bytes 0x12 and 0x09 give buttons A and B their functions, while C keeps the sample's.
TEST_F(RadioWideReport, EveryLinePerKindWithAndWithoutCwid) {
    const struct {
        const char* name;
        ModeImage image;
        Lines body;
    } cases[] = {
        {"mobile: Monitor, rekey, AND/STD, low power, talkaround CSQ; Hi/Low Power and "
         "Talkaround buttons",
         RadioWideImage(
             Model::Mobile150,
             {{b::kOptions, 0xED}, {b::kOptionButtonA, 0x12}, {b::kOptionButtonA + 1, 0x09}}),
         Concat({"",
                 "Radio Summary:",
                 "Model: M72KTW27E5QB",
                 "Power: 40",
                 "Band: 150 - 174 MHz",
                 "Serial Number: 475ABC1234",
                 "Squelch: Coded",
                 "Conventional Modes: 20/24",
                 " ",
                 "Radio Wide Options: ",
                 "Unmute/Mute Type: AND/STD",
                 "Start Up Power: LOW",
                 "TOT Rekey Delay Enable: ENABLED",
                 "TalkAround CSQ: ENABLED",
                 "Handset Enable: ENABLED",
                 "Scan Button: Scan/NuisDel",
                 "Option Button A: Hi/Low Power",
                 "Option Button B: Talkaround",
                 "Option Button C: Null/Opt Board Button",
                 "",
                 kRule,
                 "Advanced Functions:",
                 kRule,
                 "Power Up Mode: Monitor",
                 "Display Color: Amber",
                 "Option Board Protocal: TRUVO 2.0",
                 "Opt Board Type: Full Serial Interface",
                 "Maximum Channels: 24",
                 "",
                 kRule,
                 "External Accessories:",
                 kRule,
                 "Acc External: Remote",
                 "Power-up Delay: 1.5",
                 "Rx Audio Output: Muted/De-emphasized",
                 "Acc Custom: No",
                 "External Mic: No External Mic.",
                 "Tx Flat Audio Input: Post",
                 ""},
                kMobilePins)},
        // No talkaround, handset, scan-button, display, maximum-channels or accessory lines.
        {"portable",
         RadioWideImage(Model::Portable150),
         {"",
          "Radio Summary:",
          "Model: P58HRV27S5QB",
          "Power: 5",
          "Band: 150 - 174 MHz",
          "Serial Number: 475ABC1234",
          "Squelch: Coded",
          "Conventional Modes: 16",
          " ",
          "Radio Wide Options: ",
          "Unmute/Mute Type: AND/OR",
          "Start Up Power: HIGH",
          "TOT Rekey Delay Enable: DISABLED",
          "Option Button A: Null/Opt Board Button",
          "Option Button B: Null/Opt Board Button",
          "Option Button C: Null/Opt Board Button",
          "",
          kRule,
          "Advanced Functions:",
          kRule,
          "Power Up Mode: Standard",
          "Vox SideVoice: Beep Side",
          "Option Board Protocal: TRUVO 2.0",
          "Opt Board Type: Full Serial Interface",
          "Battery Status Indicator: DISABLED",
          "Battery Offset (v): 0.10",
          "Low Battery: Light",
          "Auto Power Adjust (db): 85",
          "Accessories: Headset Only"}},
        {"repeater with CWID", RadioWideImage(Model::Repeater146),
         Concat(
             {
                 "",
                 "Radio Summary:",
                 "Model: M72BNW27S5QB",
                 "Power: 25-50",
                 "Band: 146 - 174 MHz",
                 "Serial Number: 475ABC1234",
                 "Squelch: Coded",
                 "Conventional Modes: 16",
                 " ",
                 "Radio Wide Options: ",
                 "Power Up Mode: Standard",
                 "Unmute/Mute Type: AND/OR",
                 "Operation Mode: Uni-Directional Repeater",
                 "Repeater Audio Mode: EIA",
                 "Flat Tx DQY Polarity: ENABLED",
                 "RPT EN BUTTON: Null",
                 "Handset Enable: ENABLED",
                 "Courtesy Over Beep: DISABLED",
                 "Permanent On-Hook: DISABLED",
                 "Internal Speaker Mute: DISABLED",
                 "Repeater Hang Time: 3 Sec",
                 "OPT Button: Null/Opt Board Button",
                 "Opt Board Type: None",
                 "",
                 kRule,
                 "CWID:",
                 kRule,
                 "Rate: 10 Minutes",
                 "CWID Internal Speaker: Unmuted",
                 "QY Strip: ENABLED",
                 "Interruptible by PTT: ENABLED",
                 "Frequency: 1000 Hz",
                 "CWID: Y123 ID     ",
                 "CWID Operation: Only w/Rep Activity",
             },
             kRepeaterAccessories)},
        {"repeater without CWID, base station", RepeaterWithoutCwid(),
         Concat(
             {
                 "",
                 "Radio Summary:",
                 "Model: M72BNW27S5QB",
                 "Power: 25-50",
                 "Band: 146 - 174 MHz",
                 "Serial Number: 475ABC1234",
                 "Squelch: Coded",
                 "Conventional Modes: 16",
                 " ",
                 "Radio Wide Options: ",
                 "Power Up Mode: Standard",
                 "Unmute/Mute Type: AND/OR",
                 "Operation Mode: Base-Station",
                 "Base Station Audio Mode: Full Duplex",
                 "Flat Tx DQY Polarity: ENABLED",
                 "RPT EN BUTTON: Null",
                 "Handset Enable: ENABLED",
                 "Courtesy Over Beep: DISABLED",
                 "Permanent On-Hook: DISABLED",
                 "Internal Speaker Mute: DISABLED",
                 "Repeater Hang Time: 3 Sec",
                 "OPT Button: Null/Opt Board Button",
                 "Opt Board Type: None",
             },
             kRepeaterAccessories)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RadioWideWindow& window = OpenRadioWide(c.image);
        // The file of the previous case is removed, so finding a PDF afterwards proves that this
        // print wrote it.
        QFile::remove(pdf);
        // The status line and the saved mark are both set before the click. The empty line
        // afterwards then comes from the print, and the mark still being true shows that printing
        // does not count as a change to the codeplug.
        veskar::ShowStatusMessage(120);
        veskar::bCodeplugSaved = true;

        Click(window.cmdPrint);

        EXPECT_EQ(Body(), c.body);
        EXPECT_TRUE(capture.PdfWritten());
        // No lines may be left waiting once the document is sent, or they would turn up at the
        // start of the next case's report.
        EXPECT_TRUE(printer.Lines().empty());
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(StatusText(), "");
        EXPECT_EQ(window.MousePointer(), toolkit::Pointer::Default);
        EXPECT_TRUE(veskar::bCodeplugSaved);
        // The window is closed before the next case opens one on another kind of radio.
        Click(window.cmdClose);
        Settle();
    }
}

// The sample prints 24, as the mobile report above shows, so the 20 can come only from the click.
// Counting both texts also rules out a report that prints the old line next to the new one.
TEST_F(RadioWideReport, AMobileSetToTwentyChannelsPrintsTwenty) {
    RadioWideWindow& window = OpenRadioWide(RadioWideImage(Model::Mobile150));
    Click(window.optChans[0]);
    ASSERT_TRUE(window.optChans[0].Value());

    Click(window.cmdPrint);

    const Lines body = Body();
    EXPECT_EQ(std::count(body.begin(), body.end(), "Maximum Channels: 20"), 1);
    EXPECT_EQ(std::count(body.begin(), body.end(), "Maximum Channels: 24"), 0);
}

// A long text pushes the rest of its line to the right instead of being cut or running into the
// next column. The function here has 34 characters, so one space follows it and "Input" starts 9
// places later than usual.
TEST_F(RadioWideReport, APinTextLongerThanItsColumnIsPrintedWhole) {
    RadioWideWindow& window = OpenRadioWide(RadioWideImage(Model::Mobile150));
    // Texts no list of the engine holds, shown as entries of the pin's combos.
    const std::string function = "A function named beyond its column";
    // At 11 characters this is longer than the 8 of the level column. As the last column it ends
    // the line, with no padding after it.
    const std::string level = "Active High";
    window.cbo8Function.InsertItem(0, function);
    window.cbo8Function.SetText(function);
    window.cboActLevel[2].InsertItem(0, level);
    window.cboActLevel[2].SetText(level);

    Click(window.cmdPrint);

    const Lines body = Body();
    const auto pin8 = std::find_if(body.begin(), body.end(),
                                   [](const std::string& line) { return line.starts_with(" 8 "); });
    ASSERT_NE(pin8, body.end());
    EXPECT_EQ(*pin8, " 8   " + function + " Input      Off      " + level);
    // The following pin is back in its normal columns, so one long text does not widen the table.
    EXPECT_EQ(*(pin8 + 1), " 9   External PTT              Input      Off      Low     ");
}

// Printing on this tab moves the point that reset goes back to. The box is on when the tab opens,
// is switched off, printed, switched on again and then reset. The end value 0 is the printed
// state; a reset to the state at the tab's opening would give 1.
TEST_F(RadioWideReport, APrintOnTheCwidTabIsTheCopyResetReturnsTo) {
    RadioWideWindow& window = OpenRadioWide(RadioWideImage(Model::Repeater146));
    ClickRadioWideTab(2);
    Click(window.chkInterrupt);
    ASSERT_EQ(window.chkInterrupt.Value(), 0);

    Click(window.cmdPrint);
    const Lines body = Body();
    EXPECT_EQ(std::count(body.begin(), body.end(), "Interruptible by PTT: DISABLED"), 1);

    // Reset on the CWID tab puts back the record as it was printed, not as the tab found it.
    Click(window.chkInterrupt);
    ASSERT_EQ(window.chkInterrupt.Value(), 1);
    Click(window.cmdReset);
    EXPECT_EQ(window.chkInterrupt.Value(), 0);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(RadioWideReport, AFailingPrinterShowsTheWarningAndEmptiesTheStatusLine) {
    RadioWideWindow& window = OpenRadioWide(RadioWideImage(Model::Repeater146));
    // A known document is sent first while printing still works. If the failed print replaced it,
    // even partly, SentLines would no longer be this one line.
    printer.Print({"sent before"});
    printer.EndDoc();
    // The first print wrote this file, so it has to go before its absence at the end can prove
    // that the failed print left nothing behind.
    QFile::remove(pdf);
    capture.PrintIntoMissingFolder();
    toolkit::Pointer pointerAtBox = toolkit::Pointer::Default;
    // The pointer has to be sampled while the box is up, because it is back to the default by the
    // time the click returns. Starting from Default means that a handler that is never called also
    // fails the hourglass check.
    onBox = [&](const platform::MessageBoxRequest&) { pointerAtBox = window.MousePointer(); };

    Click(window.cmdPrint);

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "An error occured while printing.\rOperation Was Aborted.");
    EXPECT_EQ(boxes[0].caption, "Warning");
    EXPECT_EQ(boxes[0].style, 0u);
    EXPECT_EQ(pointerAtBox, toolkit::Pointer::Hourglass);
    // The box posted its answer; the empty status text followed.
    EXPECT_EQ(StatusText(), "");
    EXPECT_EQ(window.MousePointer(), toolkit::Pointer::Default);
    EXPECT_EQ(printer.SentLines(), Lines{"sent before"});
    // An aborted print must also drop its waiting lines, otherwise the next successful print would
    // begin with them.
    EXPECT_TRUE(printer.Lines().empty());
    EXPECT_FALSE(QFile::exists(pdf));
    // The failure ends the print and nothing else: the window stays open and the codeplug is still
    // marked as saved.
    EXPECT_TRUE(RadioWideLoaded());
    EXPECT_TRUE(veskar::bCodeplugSaved);
}

}  // namespace
}  // namespace radio_wide_test
