// Report documents, the common header and the printing procedure with its failure boxes.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QLocale>

#include "print_capture.h"
#include "shell/main_window.h"
#include "shell/report.h"
#include "shell/shared_state.h"
#include "shell_fixture.h"
#include "toolkit/control.h"
#include "toolkit/date_time.h"
#include "toolkit/printer.h"
#include "toolkit/window.h"

namespace shell_test {
namespace {

using Lines = std::vector<std::string>;

const QDateTime kMoment(QDate(1997, 2, 12), QTime(14, 5, 9));
// The rule lengths are spelled out here rather than taken from the code under test, so a changed
// width makes the header tests fail.
const std::string kRule(76, '-');
const std::string kWideRule(107, '-');
constexpr const char* kProgramLine = "TAVRINEL Vortequel   Version R02.00.00";

// The date and time the header prints at kMoment.
std::string MomentText() {
    // The system locale decides the format, so the expected text is worked out on the machine
    // running the test and not written as a constant.
    return toolkit::DateTimeText(kMoment, QLocale::system());
}

// A fixed clock and a known identity.
class ShellReportHeader : public testing::Test {
protected:
    void SetUp() override {
        savedClock_ = toolkit::SetClock([] { return kMoment; });
        // The trailing space has to come through: the header prints the number as stored, without
        // trimming.
        veskar::sModelNumber = "M86PLK4A07 ";
        veskar::sSerialNumber = "438TGB0123";
    }
    void TearDown() override {
        toolkit::SetClock(savedClock_);
        // This fixture does not derive from ShellTest, so it clears the identity itself to keep it
        // out of later tests.
        veskar::ResetSharedState();
    }

private:
    toolkit::Clock savedClock_;
};

TEST_F(ShellReportHeader, EachFormLineByLine) {
    const std::string dated = "Date and Time: " + MomentText();
    // Full and Wide have the same eight lines and differ in the rule. NoIdentity leaves out the
    // model and serial lines, which makes six. PhoneList also has six, but prints the date and
    // time without the words in front.
    const struct {
        veskar::HeaderForm form;
        Lines lines;
    } cases[] = {
        {veskar::HeaderForm::Full,
         {kRule, kProgramLine, "Model Number: M86PLK4A07 ", "Serial Number: 438TGB0123", dated,
          kRule, "Mode Report", kRule}},
        {veskar::HeaderForm::Wide,
         {kWideRule, kProgramLine, "Model Number: M86PLK4A07 ", "Serial Number: 438TGB0123", dated,
          kWideRule, "Mode Report", kWideRule}},
        {veskar::HeaderForm::NoIdentity, {kRule, kProgramLine, dated, kRule, "Mode Report", kRule}},
        {veskar::HeaderForm::PhoneList,
         {kRule, kProgramLine, MomentText(), kRule, "Mode Report", kRule}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(veskar::ReportHeader("Mode Report", c.form), c.lines) << static_cast<int>(c.form);
    }
    // Leaving the form out means Full.
    EXPECT_EQ(veskar::ReportHeader("Mode Report"),
              veskar::ReportHeader("Mode Report", veskar::HeaderForm::Full));
}

TEST(ShellReportDocument, LinesAreMadeOfItems) {
    veskar::ReportDocument report;
    // A number brings its own spacing: a space, or the minus sign, in front and a space behind. So
    // 2 becomes " 2 ", which puts two spaces after the colon, and -3 becomes "-3 ".
    report.Add({"Serial Port Number: ", 2});
    // Without items Add() still starts a line, an empty one.
    report.Add();
    report.Add({"07", " "});
    // Append() continues the last line, so this and the next call complete the line begun with
    // "07".
    report.Append({"ALIAS    ", -3});
    report.Append({"   N"});
    EXPECT_EQ(report.lines, (Lines{"Serial Port Number:  2 ", "", "07 ALIAS    -3    N"}));

    veskar::ReportDocument empty;
    // With no line to continue, Append() starts the first one.
    empty.Append({"first"});
    EXPECT_EQ(empty.lines, (Lines{"first"}));
}

TEST_F(ShellReportHeader, ConfigurationReportWithAndWithoutAPort) {
    const Lines head = {kRule,
                        kProgramLine,
                        "Date and Time: " + MomentText(),
                        kRule,
                        "Computer Configuration",
                        kRule,
                        "",
                        "Archive Path Name: /home/field/archive",
                        "",
                        "Backup Path Name: A:\\",
                        ""};
    // The port line comes last, so the two expected reports differ by that one line. Without a
    // port the blank line after the backup path stays.
    Lines withPort = head;
    withPort.push_back("Serial Port Number:  2 ");
    const struct {
        std::optional<std::int16_t> port;
        Lines lines;
    } cases[] = {{2, withPort}, {std::nullopt, head}};
    for (const auto& c : cases) {
        const veskar::ReportDocument report =
            veskar::ConfigurationReport("/home/field/archive", "A:\\", c.port);
        EXPECT_EQ(report.lines, c.lines) << c.port.value_or(0);
        // The report asks for no orientation of its own and takes what the printer is set to.
        EXPECT_EQ(report.orientation, veskar::ReportOrientation::Kept);
    }
}

// The program started, printing into a PDF file of a temporary folder, and every text the
// status line takes recorded.
// The clock held at kMoment while it lives.
struct FixedClock {
    FixedClock() : saved(toolkit::SetClock([] { return kMoment; })) {}
    // Runs at the end of the scope even when an ASSERT leaves the test early.
    ~FixedClock() { toolkit::SetClock(saved); }
    toolkit::Clock saved;
};

class ShellReport : public ShellTest {
protected:
    void SetUp() override {
        // Comes first, because Start() needs the program folder, the reset state and the handlers
        // that the base class sets up.
        ShellTest::SetUp();
        // A failure here leaves SetUp() at once with main still null, which is why TearDown()
        // tests the pointer.
        ASSERT_TRUE(capture.valid());
        main = &Start();
        // Set before the handler is connected, so "before" does not appear among the recorded
        // texts.
        main->txtStatusMessage.SetText("before");
        main->txtStatusMessage.Change.Connect(
            [this] { statuses.push_back(main->txtStatusMessage.Text()); });
    }
    void TearDown() override {
        if (main) {
            // Disconnected while the window still exists, so that text changes during the shutdown
            // are no longer recorded.
            main->txtStatusMessage.Change.Connect(nullptr);
        }
        ShellTest::TearDown();
    }

    testsupport::PrintCapture capture;
    // The printer is one shared instance, so its orientation and sent lines carry over from one
    // document to the next.
    toolkit::Printer& printer = toolkit::Printer::Instance();
    const QString& pdf = capture.pdf();
    veskar::MainWindow* main = nullptr;
    toolkit::Window window;  // the printing window
    Lines statuses;
};

veskar::ReportDocument SmallReport(veskar::ReportOrientation orientation) {
    veskar::ReportDocument report{veskar::ReportHeader("Scan Report"), orientation};
    report.Add();
    report.Add({"Home Channel: ", 4});
    return report;
}

TEST_F(ShellReport, PrintingShowsOnTheStatusLineAndThePrintingWindow) {
    std::string statusWhileBuilding;
    // Both variables start at the opposite of the value expected below, so the checks fail if the
    // building function is never called.
    toolkit::Pointer windowPointer = toolkit::Pointer::Default;
    toolkit::Pointer mainPointer = toolkit::Pointer::Hourglass;
    veskar::ReportDocument built;
    // The document is built inside PrintReport(), after the status line and the pointer have been
    // set; the function passed in notes both at that moment.
    const bool sent = veskar::PrintReport(window, [&] {
        statusWhileBuilding = StatusText();
        windowPointer = window.MousePointer();
        mainPointer = main->MousePointer();
        built = SmallReport(veskar::ReportOrientation::Kept);
        return built;
    });

    EXPECT_TRUE(sent);
    EXPECT_EQ(statusWhileBuilding, "Printing, Please Wait.");
    EXPECT_EQ(windowPointer, toolkit::Pointer::Hourglass);
    EXPECT_EQ(mainPointer, toolkit::Pointer::Default);
    // Exactly two changes are allowed: the message, and the clearing after success.
    EXPECT_EQ(statuses, (Lines{"Printing, Please Wait.", ""}));
    EXPECT_EQ(window.MousePointer(), toolkit::Pointer::Default);
    EXPECT_TRUE(boxes.empty());

    // SentLines() holds the finished document, while Lines() holds what is still waiting to be
    // sent and must be empty afterwards.
    EXPECT_EQ(printer.SentLines(), built.lines);
    EXPECT_EQ(built.lines.back(), "Home Channel:  4 ");
    EXPECT_TRUE(printer.Lines().empty());
    EXPECT_TRUE(capture.Written().startsWith("%PDF"));
    EXPECT_FALSE(capture.WrittenInLandscape());
}

// Order matters in this table. The third step asks for Kept, just as the first does, but comes out
// in landscape because the second step changed the printer and Kept leaves that setting alone.
TEST_F(ShellReport, LandscapeLastsIntoLaterKeptDocuments) {
    const struct {
        veskar::ReportOrientation orientation;
        bool landscape;
    } steps[] = {
        {veskar::ReportOrientation::Kept, false},
        {veskar::ReportOrientation::Landscape, true},
        {veskar::ReportOrientation::Kept, true},
    };
    for (const auto& step : steps) {
        // Removes the previous step's file, so the orientation is read from the one printed now.
        QFile::remove(pdf);
        ASSERT_TRUE(veskar::PrintReport(window, [&] { return SmallReport(step.orientation); }));
        EXPECT_EQ(capture.WrittenInLandscape(), step.landscape)
            << static_cast<int>(step.orientation);
        EXPECT_EQ(printer.Orientation() == toolkit::PageOrientation::Landscape, step.landscape);
    }
}

TEST_F(ShellReport, APrinterFailureShowsTheReportsBox) {
    // Both variants are copies of the shared box, so the original can still be used unchanged as a
    // case of its own.
    veskar::PrintFailureBox warning = veskar::kSharedPrintFailure;
    warning.lines[1] = "Operation Was Aborted.";
    warning.title = "Warning";
    veskar::PrintFailureBox keepsStatus = veskar::kSharedPrintFailure;
    // The two blank lines at the end do not reach the box: the expected text joins only the first
    // two, with a carriage return between them.
    keepsStatus.lines = {"An error has occured while printing.",
                         "The printing request has been cancelled.", " ", " "};
    // The status line then keeps "Operation Was Aborted." and the closing empty text is missing
    // from the expected list.
    keepsStatus.clearsStatus = false;
    const struct {
        const char* name;
        veskar::PrintFailureBox failure;
        const char* text;
        const char* caption;
        Lines statuses;
    } cases[] = {
        {"plain",
         veskar::kPlainPrintFailure,
         "An error occured while printing.",
         "Error",
         {"Printing, Please Wait.", ""}},
        {"shared",
         veskar::kSharedPrintFailure,
         "An error occured while printing.",
         "Error",
         {"Printing, Please Wait.", "Operation Was Aborted.", ""}},
        {"own lines",
         warning,
         "An error occured while printing.\rOperation Was Aborted.",
         "Warning",
         {"Printing, Please Wait.", "Operation Was Aborted.", ""}},
        {"status kept",
         keepsStatus,
         "An error has occured while printing.\rThe printing request has been cancelled.",
         "Error",
         {"Printing, Please Wait.", "Operation Was Aborted."}},
    };
    // One document is sent successfully before the output is pointed at a missing folder. After
    // each failure SentLines() must still show this one, which proves that a failed report does
    // not replace it.
    printer.Print({"sent before"});
    printer.EndDoc();
    capture.PrintIntoMissingFolder();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        statuses.clear();
        toolkit::Pointer pointerAtBox = toolkit::Pointer::Default;
        // Read while the box is up, since the hourglass stays on until the box has been answered
        // and is gone when PrintReport() returns.
        onBox = [&](const platform::MessageBoxRequest&) { pointerAtBox = window.MousePointer(); };

        EXPECT_FALSE(veskar::PrintReport(
            window, [] { return SmallReport(veskar::ReportOrientation::Kept); }, c.failure));

        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(boxes[0].caption, c.caption);
        EXPECT_EQ(boxes[0].style, 0u);
        EXPECT_EQ(pointerAtBox, toolkit::Pointer::Hourglass);
        EXPECT_EQ(statuses, c.statuses);
        EXPECT_EQ(window.MousePointer(), toolkit::Pointer::Default);
        EXPECT_EQ(printer.SentLines(), (Lines{"sent before"}));
        // The lines of the failed report are discarded and do not wait for the next document.
        EXPECT_TRUE(printer.Lines().empty());
    }
}

TEST_F(ShellReport, AFailingBuildAbandonsTheDocument) {
    // Leaves an unfinished line in the printer, which must be dropped together with the abandoned
    // report.
    printer.Print({"a line left open"}, toolkit::LineEnd::Open);
    // An exception from the building function ends in the same box as a printer failure and does
    // not reach the caller. The lambda names its return type because its body only throws, and
    // void would be deduced.
    EXPECT_FALSE(veskar::PrintReport(
        window, []() -> veskar::ReportDocument { throw std::out_of_range("no such mode"); },
        veskar::kPlainPrintFailure));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "An error occured while printing.");
    EXPECT_EQ(statuses, (Lines{"Printing, Please Wait.", ""}));
    EXPECT_EQ(window.MousePointer(), toolkit::Pointer::Default);
    EXPECT_TRUE(printer.Lines().empty());
    EXPECT_FALSE(QFile::exists(pdf));

    // The next report prints alone.
    ASSERT_TRUE(
        veskar::PrintReport(window, [] { return SmallReport(veskar::ReportOrientation::Kept); }));
    // Had the open line survived, the first line sent would begin with "a line left open" instead
    // of being the bare rule.
    EXPECT_EQ(printer.SentLines().front(), kRule);
}

TEST_F(ShellReport, TheConfigurationReportPrintsWithThePlainBox) {
    // The report printed and the one built to compare carry the same time.
    const FixedClock fixed;
    ASSERT_TRUE(veskar::PrintConfigurationReport(window, "/archive", "/backup", 1));
    EXPECT_EQ(printer.SentLines(), veskar::ConfigurationReport("/archive", "/backup", 1).lines);
    EXPECT_GT(capture.Written().size(), 0);
    EXPECT_TRUE(boxes.empty());

    // Forgets the texts of the successful run, so the list below covers the failing one alone.
    statuses.clear();
    capture.PrintIntoMissingFolder();
    EXPECT_FALSE(veskar::PrintConfigurationReport(window, "/archive", "/backup", std::nullopt));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "An error occured while printing.");
    EXPECT_EQ(boxes[0].caption, "Error");
    // "Operation Was Aborted." is absent here, which tells the plain failure box from the shared
    // one.
    EXPECT_EQ(statuses, (Lines{"Printing, Please Wait.", ""}));
}

}  // namespace
}  // namespace shell_test
