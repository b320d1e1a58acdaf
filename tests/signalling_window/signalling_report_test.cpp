// The Signalling Report as the window's Print button prints it: the lines of the system shown
// for each type and radio kind (the hold and hang times not on mobiles; the reset lines by call
// type; the horn lines on mobiles, the external alarm on repeaters, none on portables; every
// Generic byte in use; only type and number for HWK-5846), the refusal without a system and a
// printer that fails.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QDateTime>
#include <QFile>
#include <QTest>

#include "print_capture.h"
#include "shell/report.h"
#include "shell/shared_state.h"
#include "shell/utility.h"
#include "signalling_fixture.h"
#include "toolkit/date_time.h"
#include "toolkit/print_format.h"
#include "toolkit/printer.h"

namespace signalling_test {
namespace {

using Lines = std::vector<std::string>;
using veskar::SignallingWindow;

// The clock stands still at this moment, so the header Body builds after a print matches the
// printed one in any time it carries.
const QDateTime kMoment(QDate(1997, 2, 12), QTime(14, 5, 9));

// The window open on a sample, printing into a PDF file of a temporary folder with a fixed
// clock.
class SignallingReport : public SignallingTest {
protected:
    void SetUp() override {
        SignallingTest::SetUp();
        ASSERT_TRUE(capture.valid());
        savedClock_ = toolkit::SetClock([] { return kMoment; });
    }
    void TearDown() override {
        toolkit::SetClock(savedClock_);
        SignallingTest::TearDown();
    }

    // The lines sent after the report's header, which is checked first.
    Lines Body() const {
        const Lines& sent = printer.SentLines();
        const Lines header = veskar::ReportHeader("Signalling Report", veskar::HeaderForm::Full);
        // The size is checked first because std::equal reads as many elements from sent as the
        // header has. On a mismatch the failure is recorded without stopping, and the whole list
        // is returned so that the caller's comparison still shows what was printed.
        if (sent.size() < header.size() ||
            !std::equal(header.begin(), header.end(), sent.begin())) {
            ADD_FAILURE() << "the report does not start with its header";
            return sent;
        }
        return Lines(sent.begin() + static_cast<std::ptrdiff_t>(header.size()), sent.end());
    }
    // Shows system n by clicking its tab.
    void ClickSystemTab(int system) {
        // Systems count from 1 and tabs from 0, so system 2 is clicked at TabRect(1). The
        // rectangle is in the coordinates of the tab dialog while the click goes to the tab area
        // inside it, hence the mapping.
        toolkit::TabDialog& tabs = signalling().tabSystem;
        QWidget& area = tabs.TabArea();
        QTest::mouseClick(&area, Qt::LeftButton, Qt::NoModifier,
                          area.mapFrom(&tabs, tabs.TabRect(system - 1).center()));
        Settle();
    }
    // Prints the system shown and checks what every successful print leaves behind.
    Lines PrintShown() {
        SignallingWindow& window = signalling();
        // The old file and boxes go first and a message is put on the status line, so that a PDF,
        // a box or an empty status seen afterwards is the work of this print.
        QFile::remove(pdf);
        boxes.clear();
        veskar::ShowStatusMessage(120);
        Click(window.cmdPrint);
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(StatusText(), "");
        EXPECT_EQ(window.MousePointer(), toolkit::Pointer::Default);
        // Lines holds what has been printed since the last EndDoc, so an empty list means the
        // document was finished and its text is now in SentLines, where Body looks for it.
        EXPECT_TRUE(printer.Lines().empty());
        return Body();
    }

    testsupport::PrintCapture capture{"signalling.pdf"};
    toolkit::Printer& printer = toolkit::Printer::Instance();
    // Refers into capture, which must stay declared above it because members are initialized in
    // declaration order.
    const QString& pdf = capture.pdf();

private:
    toolkit::Clock savedClock_;
};

// Grows its own copy of head, so calls can be nested to append section after section while the
// lists passed in stay unchanged.
Lines Concat(Lines head, const Lines& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

Lines Heading(const std::string& type, int system) {
    return {"", "Signalling Type: " + type, "Signalling Number: " + std::to_string(system)};
}

// Every sample system k (from 0) starts from the same bytes, 0x31 + 17 k + 5 b for byte b.
const Lines kDtmfSettings = {
    "Access: 595B6368",
    "Deaccess: 6A72777#",
    "Sidetone: ENABLED",
    "Short Sidetone: DISABLED",
    "Auto Monitor: ENABLED",
    "Override BCL/QY: ENABLED",
    "Tx Tone Duration(ms): 2128.50000",
    "Tx Tone Interval(ms): 2211.00000",
};

// The bodies are compared whole, so the place of a line counts as well as its text: on the
// portable the hold time stands between the tone interval and the pretime, and the hang time comes
// last.
TEST_F(SignallingReport, DtmfPhoneWithHoldAndHangTimesExceptOnMobiles) {
    const struct {
        const char* name;
        Model model;
        Lines body;
    } cases[] = {
        {"mobile", Model::Mobile150,
         Concat(Concat(Heading("DTMF/PHONE", 1), kDtmfSettings),
                {"Pretime(s): 1.05600", "Pause Duration(s): 0.97350"})},
        {"portable", Model::Portable150,
         Concat(Concat(Heading("DTMF/PHONE", 1), kDtmfSettings),
                {"Tx Hold Time(ms): 2293.50000", "Pretime(s): 1.05600",
                 "Pause Duration(s): 0.97350", "Phone Hang Time(s): 9.83400"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SignallingWindow& window = OpenSignalling(SignallingSample{c.model, {kDtmf}});
        ASSERT_EQ(window.cboType.Text(), "DTMF/PHONE");

        EXPECT_EQ(PrintShown(), c.body);
        // PrintShown removed any earlier file, so this one is from the current case. The saved
        // flag, set when the window was opened, must survive, since printing edits nothing.
        EXPECT_TRUE(capture.PdfWritten());
        EXPECT_TRUE(veskar::bCodeplugSaved);
        Click(window.cmdClose);
        Settle();
    }
}

// The tone lines of the mobile's ZVRK systems the cases show.
struct SystemTones {
    int system;
    Lines ids;
};

// The tones differ from system to system because the sample's fill moves on by 17 for each one.
// They are listed for systems 2, 3, 4 and 6 alone; another number records a failure and yields no
// lines, so a case for a new system needs its row here first.
Lines MobileZvrkIds(int system) {
    const SystemTones tones[] = {
        {2, {"ID A: 3680.6", "ID B: 4131.1", "ID C: 6889.8", "ID D: 7585.9"}},
        {3, {"ID A: 6686.2", "ID B: 7374.1", "ID C: 8090.1", "ID D: 8835.8"}},
        {4, {"ID A: 7872.2", "ID B: 8608.8", "ID C: 9376.5", "ID D: 10177.2"}},
        {6, {"ID A: 10507.2", "ID B: 11358.0", "ID C: 12247.5", "ID D: 13178.3"}},
    };
    const auto found = std::ranges::find(tones, system, &SystemTones::system);
    EXPECT_NE(found, std::end(tones)) << "no tones for system " << system;
    return found != std::end(tones) ? found->ids : Lines{};
}

Lines ZvrkBody(int system, const std::string& callType, const Lines& checks, const Lines& horn) {
    return Concat(Concat(Concat(Concat(Heading("ZVRK", system), MobileZvrkIds(system)),
                                {"Call Format: A-B/LongB", "Call Type: " + callType}),
                         checks),
                  horn);
}

// The tag is given outright because a mobile sample would otherwise take 63, and seven entries
// would need 441 bytes rather than 154. The system number picks the stored call type, as the
// systems are filled differently.
TEST_F(SignallingReport, ZvrkResetLinesByCallTypeAndHornLinesOnAMobile) {
    const struct {
        const char* name;
        int system;
        const char* chosenCallType;  // nullptr: as stored
        Lines body;
    } cases[] = {
        {"Call Alert: the alert reset", 2, nullptr,
         ZvrkBody(2, "Call Alert",
                  {"Signalling Squelch: DISABLED", "PTT Signalling Squelch: ENABLED",
                   "Auto Alert Tone Reset: ENABLED", "QY/DQY Required: ENABLED"},
                  {"Horn/Lights: No"})},
        {"Call Alert w/ Voice: both resets", 3, nullptr,
         ZvrkBody(3, "Call Alert w/ Voice",
                  {"Signalling Squelch: ENABLED", "PTT Signalling Squelch: DISABLED",
                   "Auto Alert Tone Reset: ENABLED", "Conversation Reset: DISABLED",
                   "QY/DQY Required: ENABLED"},
                  {"Horn/Lights: No"})},
        {"Voice SelCall: no reset", 4, nullptr,
         ZvrkBody(4, "Voice SelCall",
                  {"Signalling Squelch: ENABLED", "PTT Signalling Squelch: DISABLED",
                   "QY/DQY Required: ENABLED"},
                  {"Horn/Lights: No"})},
        {"SelCall & Alarm: no reset; the horn's delay and duration", 6, nullptr,
         ZvrkBody(6, "SelCall & Alarm",
                  {"Signalling Squelch: ENABLED", "PTT Signalling Squelch: ENABLED",
                   "QY/DQY Required: ENABLED"},
                  {"Horn/Lights: Permanent", "Horn/Lights Delay(s): 5.0",
                   "Horn/Lights Duration(s): 10.0"})},
        {"Call Alert & Alarm: no reset", 6, "Call Alert & Alarm",
         ZvrkBody(6, "Call Alert & Alarm",
                  {"Signalling Squelch: ENABLED", "PTT Signalling Squelch: ENABLED",
                   "QY/DQY Required: ENABLED"},
                  {"Horn/Lights: Permanent", "Horn/Lights Delay(s): 5.0",
                   "Horn/Lights Duration(s): 10.0"})},
        {"Call Alert w/ Voice & Alarm: no reset", 6, "Call Alert w/ Voice & Alarm",
         ZvrkBody(6, "Call Alert w/ Voice & Alarm",
                  {"Signalling Squelch: ENABLED", "PTT Signalling Squelch: ENABLED",
                   "QY/DQY Required: ENABLED"},
                  {"Horn/Lights: Permanent", "Horn/Lights Delay(s): 5.0",
                   "Horn/Lights Duration(s): 10.0"})},
    };
    // Seven systems fit at the entry length of 22.
    OpenSignalling(SignallingSample{Model::Mobile150, std::vector<std::uint8_t>(7, kZvrk), true,
                                    std::uint8_t{'Z'}});
    // The window stays open across the cases, so a chosen call type carries over to the next one.
    // System 6 is therefore printed as stored first and given other call types afterwards; with
    // its nullptr row below the others, that row would meet a type chosen earlier.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClickSystemTab(c.system);
        SignallingWindow& window = signalling();
        ASSERT_EQ(window.lblSysNum.Text(), std::to_string(c.system));
        if (c.chosenCallType != nullptr) {
            Choose(window.cboZVRKCallType, c.chosenCallType);
        }

        EXPECT_EQ(PrintShown(), c.body);
    }
}

// The repeater's ZVRK system is number 1 and the portable's is number 2, so their tones differ.
// The portable's equal those of the mobile's system 2 above, although its entries are 63 bytes
// long and the mobile's 22.
TEST_F(SignallingReport, ZvrkExternalAlarmOnARepeaterAndNoHornOnAPortable) {
    const Lines repeaterSettings = {
        "ID A: 2964.3",
        "ID B: 3378.4",
        "ID C: 3813.3",
        "ID D: 4270.7",
        "Call Format: A-B/LongB",
        "Call Type: Call Alert",
        "Signalling Squelch: DISABLED",
        "PTT Signalling Squelch: ENABLED",
        "Auto Alert Tone Reset: ENABLED",
        "QY/DQY Required: ENABLED",
    };
    SignallingWindow& repeater = OpenSignalling(SignallingSample{Model::Repeater146, {kZvrk}});
    EXPECT_EQ(PrintShown(), Concat(Concat(Heading("ZVRK", 1), repeaterSettings),
                                   {"External Alarm: Selectable", "External Alarm Delay(s): 0.0",
                                    "External Alarm Duration(s): 25.0"}));
    Choose(repeater.cboZVHornLight, "No");
    EXPECT_EQ(PrintShown(),
              Concat(Concat(Heading("ZVRK", 1), repeaterSettings), {"External Alarm: No"}));
    Click(repeater.cmdClose);
    Settle();

    OpenSignalling(SignallingSample{Model::Portable150, {kDtmf, kZvrk}});
    ClickSystemTab(2);
    EXPECT_EQ(PrintShown(),
              Concat(Heading("ZVRK", 2),
                     {"ID A: 3680.6", "ID B: 4131.1", "ID C: 6889.8", "ID D: 7585.9",
                      "Call Format: A-B/LongB", "Call Type: Call Alert",
                      "Signalling Squelch: DISABLED", "PTT Signalling Squelch: ENABLED",
                      "Auto Alert Tone Reset: ENABLED", "QY/DQY Required: ENABLED"}));
}

TEST_F(SignallingReport, GenericPrintsEveryByteInUse) {
    const struct {
        const char* name;
        SignallingSample sample;
        // The entry length less the type byte: 63 gives 62, 22 gives 21.
        int bytes;
    } cases[] = {
        {"TRUVO 2.0 mobile, entry length 63", {Model::Mobile150, {kGeneric}}, 62},
        {"repeater, entry length 22", {Model::Repeater146, {kGeneric}}, 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SignallingWindow& window = OpenSignalling(c.sample);
        ASSERT_EQ(window.cboType.Text(), "Generic");
        // The expected values are read from the engine and not written out, so the test checks the
        // numbering and the hex form rather than fixed data. The size is asserted next because the
        // loop indexes up to record[bytes].
        const std::vector<std::uint8_t> record = SystemRecord(1);
        ASSERT_EQ(record.size(), static_cast<std::size_t>(c.bytes + 1));
        Lines body = Heading("Generic", 1);
        for (int i = 0; i < c.bytes; ++i) {
            // Byte 0 of the record is the type, so printed number 00 is record byte 1. A value of
            // 0x3B becomes 3B, high half first, and the closing zero ends the string for the
            // concatenation below.
            const std::uint8_t byte = record[static_cast<std::size_t>(i + 1)];
            const char digits[] = {"0123456789ABCDEF"[byte >> 4], "0123456789ABCDEF"[byte & 0x0F],
                                   '\0'};
            body.push_back("Generic Byte #: " + toolkit::Format(i, "00") +
                           " Byte Value: " + digits);
        }

        EXPECT_EQ(PrintShown(), body);
        Click(window.cmdClose);
        Settle();
    }
}

TEST_F(SignallingReport, HwkPrintsOnlyTypeAndNumber) {
    // No radio's type list offers HWK-5846; a stored system keeps the type.
    SignallingWindow& window = OpenSignalling(SignallingSample{Model::Mobile150, {kDtmf, kHwk}});
    ClickSystemTab(2);
    ASSERT_EQ(window.cboType.Text(), "HWK-5846");

    EXPECT_EQ(PrintShown(), Heading("HWK-5846", 2));
}

TEST_F(SignallingReport, WithoutASystemNothingIsPrinted) {
    SignallingWindow& window = OpenSignalling(SignallingSample{Model::Mobile150, {}});
    // A finished document is sent beforehand so that SentLines has known content: finding it
    // unchanged after the click shows that no new document was sent. Its PDF is removed so that
    // the file check below sees only what the click does.
    printer.Print({"sent before"});
    printer.EndDoc();
    QFile::remove(pdf);
    veskar::ShowStatusMessage(120);

    Click(window.cmdPrint);

    EXPECT_EQ(BoxTexts(), Lines{"There are no signalling systems to print.\r"
                                "The printing request has been cancelled."});
    // An assertion, unlike the expectation before it, ends the test on failure, so boxes[0] is not
    // read from an empty list.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Warning");
    EXPECT_EQ(boxes[0].style, 0u);
    EXPECT_EQ(printer.SentLines(), Lines{"sent before"});
    EXPECT_TRUE(printer.Lines().empty());
    EXPECT_FALSE(QFile::exists(pdf));
    // The box posted its answer; no print began.
    EXPECT_EQ(StatusText(), "Operation Was Aborted.");
    EXPECT_EQ(window.MousePointer(), toolkit::Pointer::Default);
}

TEST_F(SignallingReport, AFailingPrinterShowsTheErrorAndEmptiesTheStatusLine) {
    SignallingWindow& window = OpenSignalling(SignallingSample{Model::Portable150, {kDtmf}});
    printer.Print({"sent before"});
    printer.EndDoc();
    QFile::remove(pdf);
    // Has to come after the first document, which still needs a place to print to, and before the
    // click.
    capture.PrintIntoMissingFolder();
    toolkit::Pointer pointerAtBox = toolkit::Pointer::Default;
    std::string statusAtBox;
    // Pointer and status are taken while the box is up, because both are expected to be reset by
    // the time the click returns; the hourglass and the waiting text could not be checked
    // afterwards.
    onBox = [&](const platform::MessageBoxRequest&) {
        pointerAtBox = window.MousePointer();
        statusAtBox = StatusText();
    };

    Click(window.cmdPrint);

    EXPECT_EQ(BoxTexts(), Lines{"An error has occured while printing.\r"
                                "The printing request has been cancelled."});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(boxes[0].style, 0u);
    EXPECT_EQ(pointerAtBox, toolkit::Pointer::Hourglass);
    EXPECT_EQ(statusAtBox, "Printing, Please Wait.");
    EXPECT_EQ(StatusText(), "");
    EXPECT_EQ(window.MousePointer(), toolkit::Pointer::Default);
    // The document was abandoned.
    EXPECT_EQ(printer.SentLines(), Lines{"sent before"});
    EXPECT_TRUE(printer.Lines().empty());
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(SignallingLoaded());
    EXPECT_TRUE(veskar::bCodeplugSaved);
}

}  // namespace
}  // namespace signalling_test
