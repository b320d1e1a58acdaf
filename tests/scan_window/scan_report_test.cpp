// The Scan Report as the window's Print button prints it: a mobile's and a portable's lines,
// the same lines from a ScanList tab, the home channel's line gone with a button on
// "Scan/NuisDel", and a printer that fails.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <QDateTime>
#include <QFile>

#include "print_capture.h"
#include "scan_fixture.h"
#include "shell/report.h"
#include "shell/shared_state.h"
#include "toolkit/date_time.h"
#include "toolkit/printer.h"

namespace scan_test {
namespace {

using Lines = std::vector<std::string>;
using veskar::ScanWindow;

// Every clock reading during a test gives this moment, so any date or time in the header that
// Body() builds after a print matches the one printed earlier.
const QDateTime kMoment(QDate(1997, 2, 12), QTime(14, 5, 9));
const std::string kRule(76, '-');

// Prints through the window's own button and reads back the lines the printer was sent. Printed()
// does both steps; Body() checks the header and strips it, so the tests compare only the report's
// own lines.
class ScanReport : public ScanWindowTest {
protected:
    void SetUp() override {
        ScanWindowTest::SetUp();
        ASSERT_TRUE(capture.valid());
        // SetClock hands back the clock it replaces, which TearDown needs to undo this.
        savedClock_ = toolkit::SetClock([] { return kMoment; });
    }
    void TearDown() override {
        // The clock is not owned by this fixture, so without this later tests would go on running
        // in 1997.
        toolkit::SetClock(savedClock_);
        ScanWindowTest::TearDown();
    }

    // The lines sent after the report's header, which is checked first.
    Lines Body() const {
        const Lines& sent = printer.SentLines();
        const Lines header = veskar::ReportHeader("Scan Report", veskar::HeaderForm::Full);
        // The size is tested first because the three-iterator std::equal reads as many lines from
        // sent as the header has, and would run past the end of a shorter report.
        if (sent.size() < header.size() ||
            !std::equal(header.begin(), header.end(), sent.begin())) {
            ADD_FAILURE() << "the report does not start with its header";
            // A function that returns a value cannot use the ASSERT macros, so the failure is
            // recorded and all the lines go back, which lets the caller's comparison show what was
            // printed.
            return sent;
        }
        return Lines(sent.begin() + static_cast<std::ptrdiff_t>(header.size()), sent.end());
    }
    Lines Printed(ScanWindow& window) {
        // Drops what an earlier print left in the printer, so a second report in the same test is
        // not read together with the first.
        printer.KillDoc();
        Click(window.cmdPrint);
        return Body();
    }

    testsupport::PrintCapture capture{"scan.pdf"};
    toolkit::Printer& printer = toolkit::Printer::Instance();

private:
    toolkit::Clock savedClock_;
};

// The scan-list part of the report for the rows given as name and "ENABLED" or "DISABLED".
Lines ListLines(const std::vector<std::pair<std::string, std::string>>& rows) {
    // Rows are numbered by their position, so they must be given from mode 1 on without gaps.
    Lines lines{kRule, "Scan List Report", kRule, "", "Mode    Name             Type"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string name = rows[i].first;
        // Pads a short name to ten characters and never cuts a long one: "CH 1" gets six spaces,
        // while the 13 characters of "Priority Chan" stay whole and push the type three columns to
        // the right.
        name.resize(std::max<std::size_t>(name.size(), 10), ' ');
        lines.push_back(" " + std::to_string(i + 1) + "      " + name + "       " + rows[i].second);
    }
    return lines;
}

Lines Joined(Lines lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

TEST_F(ScanReport, AMobilesReportFromEitherTab) {
    // List byte 0x05 has bits 0 and 2 set, so modes 1 and 3 print as ENABLED. Flag 0x02 is the
    // channel tone; the talkback bit 0x20 and the priority tone bit 0x08 stay clear and print as
    // FALSE.
    ScanWindow& window =
        OpenScan(ScanImage(Model::Mobile150, 4, {.flags = kSinglePriority | 0x02, .list = 0x05}));
    const Lines expected =
        Joined({"Scan Options:", "Scan Talkback Enable: FALSE", "Active Channel Tone Enable: TRUE",
                "Priority Type: Single Priority", "Scan Hang Time(s): 2.5", "",
                "Priority Options:", "Priority Sampling Rate(ms): 0.9", "Priority One Channel: 2",
                "Priority Channel Tone: FALSE"},
               ListLines({{"CH 1", "ENABLED"},
                          {"Priority Chan", "DISABLED"},
                          {"CH 3", "ENABLED"},
                          {"CH 4", "DISABLED"}}));
    EXPECT_EQ(Printed(window), expected);
    EXPECT_TRUE(capture.PdfWritten());
    EXPECT_EQ(StatusText(), "");

    // From a ScanList tab the option lines are the same.
    ClickScanTab(1);
    EXPECT_EQ(Printed(window), expected);
    // Two prints have run by now, and neither may mark the codeplug as changed.
    EXPECT_TRUE(veskar::bCodeplugSaved);
}

TEST_F(ScanReport, APortablesReportHasItsActivateToneAndHomeChannel) {
    const struct {
        const char* name;
        // Zero means that no button is set up for the case.
        std::uint8_t button;  // option button A
        Lines options;
    } cases[] = {
        {"home channel",
         0x00,
         {"Scan Options:", "Scan Talkback Enable: TRUE", "Active Channel Tone Enable: FALSE",
          "Scan Activate Tone: ENABLED", "Priority Type: Non-priority", "Scan Hang Time(s): 2.5",
          "Home Channel: 3", "", "Priority Options:", "Priority Channel Tone: FALSE"}},
        {"button on Scan/NuisDel",
         mode_test::kScanNuisanceDelete,
         {"Scan Options:", "Scan Talkback Enable: TRUE", "Active Channel Tone Enable: FALSE",
          "Scan Activate Tone: ENABLED", "Priority Type: Non-priority", "Scan Hang Time(s): 2.5",
          "", "Priority Options:", "Priority Channel Tone: FALSE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases load home channel 3, so its missing line in the second comes from the button
        // alone. The type bits are clear, which prints "Non-priority" and leaves out the sampling
        // rate and priority channel lines; priority 0xFF lets all three rows keep their own names.
        ModeImage image =
            ScanImage(Model::Portable150, 3,
                      {.flags = 0x20 | 0x04 | 0x01, .list = 0x03, .home = 0x03, .priority = 0xFF});
        if (c.button != 0) {
            mode_test::WithOptionButton(image, c.button, 0);
        }
        ScanWindow& window = OpenScan(image);
        EXPECT_EQ(
            Printed(window),
            Joined(c.options,
                   ListLines({{"CH 1", "ENABLED"}, {"CH 2", "ENABLED"}, {"CH 3", "DISABLED"}})));
    }
}

TEST_F(ScanReport, AFailingPrinterShowsTheErrorBox) {
    ScanWindow& window = OpenScan(ScanImage(Model::Mobile150, 4));
    QFile::remove(capture.pdf());
    capture.PrintIntoMissingFolder();
    // Clicked directly, not through Printed(), because Body() fails the test when the header is
    // not among the sent lines.
    Click(window.cmdPrint);
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text, "An error occured while printing.");
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(boxes[0].style, 0U);
    EXPECT_EQ(StatusText(), "");
    EXPECT_EQ(window.MousePointer(), toolkit::Pointer::Default);
    // The unfinished document is dropped, so its lines cannot turn up in the next report.
    EXPECT_TRUE(printer.Lines().empty());
    EXPECT_TRUE(ScanLoaded());
}

}  // namespace
}  // namespace scan_test
