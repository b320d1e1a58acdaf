// The printed phone list: the short head, a line per entry with each display choice, a 0x0E
// portable's stored choices, a list without entries, the current entry shown again afterwards,
// and a printer that fails.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QDateTime>
#include <QFile>

#include "phone_list_fixture.h"
#include "print_capture.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/report.h"
#include "shell/shared_state.h"
#include "toolkit/date_time.h"
#include "toolkit/printer.h"

namespace phone_test {
namespace {

using Lines = std::vector<std::string>;
using veskar::PhoneListWindow;

// The clock is held at this moment, so the date line in the head is the same each time it is built
// and can be compared exactly.
const QDateTime kMoment(QDate(1997, 2, 12), QTime(14, 5, 9));
constexpr const char* kHeading = "Item    Phone#              Alias       Display";

class PhoneListReport : public PhoneListTest {
protected:
    // SetClock hands back the clock it replaces, and TearDown installs that one again before the
    // base fixture is taken down.
    void SetUp() override {
        PhoneListTest::SetUp();
        ASSERT_TRUE(capture.valid());
        savedClock_ = toolkit::SetClock([] { return kMoment; });
    }
    void TearDown() override {
        toolkit::SetClock(savedClock_);
        PhoneListTest::TearDown();
    }

    // The lines sent after the short head, which is checked first.
    Lines Body() const {
        const Lines& sent = printer.SentLines();
        const Lines header = veskar::ReportHeader("Phone List", veskar::HeaderForm::PhoneList);
        // The length is compared first, because std::equal would read past the end of a report
        // shorter than its head.
        if (sent.size() < header.size() ||
            !std::equal(header.begin(), header.end(), sent.begin())) {
            // A non-fatal failure, since ASSERT macros cannot be used in a function that returns a
            // value. All lines are then returned, so the caller's comparison prints what was
            // really sent.
            ADD_FAILURE() << "the report does not start with its head";
            return sent;
        }
        return Lines(sent.begin() + static_cast<std::ptrdiff_t>(header.size()), sent.end());
    }

    testsupport::PrintCapture capture{"phone_list.pdf"};
    toolkit::Printer& printer = toolkit::Printer::Instance();
    // Refers into capture, which must stay declared above it so that it is constructed first.
    const QString& pdf = capture.pdf();

private:
    toolkit::Clock savedClock_;
};

TEST_F(PhoneListReport, TheHeadHasTheDateAndTimeUnlabelled) {
    const Lines head = veskar::ReportHeader("Phone List", veskar::HeaderForm::PhoneList);
    const std::string rule(76, '-');
    // The date text is made with the default locale of the machine, so the expected line is built
    // the same way instead of being written out.
    EXPECT_EQ(head, (Lines{rule, "TAVRINEL Vortequel   Version R02.00.00",
                           toolkit::DateTimeText(kMoment, QLocale()), rule, "Phone List", rule}));
}

// The number is set flush right and ends in column 24: 16 digits start in column 9, and "911" has
// 13 blanks more in front. Alias names end in column 36, while "n/a" starts where an eight-letter
// name would. Each entry line has an empty line before it, but "No Phone Entries" follows the
// heading directly.
TEST_F(PhoneListReport, ALinePerEntryByItsDisplayChoice) {
    const struct {
        const char* name;
        ModeImage image;
        Lines body;
    } cases[] = {
        {"mobile",
         PhoneImage(Model::Mobile150, {{"5551234"},
                                       {"*0#ABD9", PhoneDisplay::Alias, 3},
                                       {"1234567890123456", PhoneDisplay::Number},
                                       {"911", PhoneDisplay::Alias, 1}}),
         {"", kHeading, "", " 01              5551234    n/a         Phone Entry", "",
          " 02              *0#ABD9        BASE    Alias", "",
          " 03     1234567890123456    n/a         Phone Number", "",
          " 04                  911    DISPATCH    Alias"}},
        {"portable 0x0E: the stored choices of the hidden buttons",
         PhoneImage(Model::Portable150,
                    {{"42", PhoneDisplay::Number}, {"7", PhoneDisplay::Alias, 2}}),
         {"", kHeading, "", " 01                   42    n/a         Phone Number", "",
          " 02                    7        FIRE    Alias"}},
        {"no entries", PhoneImage(Model::Mobile150, {}), {"", kHeading, "No Phone Entries"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhoneListWindow& window = OpenPhoneList(c.image);
        Click(window.cmdPrint);
        EXPECT_EQ(Body(), c.body);
        EXPECT_TRUE(capture.PdfWritten());
        EXPECT_EQ(StatusText(), "");
        EXPECT_EQ(veskar::frmMainMen().MousePointer(), toolkit::Pointer::Default);
        // Printing only reads the codeplug, so the data must still count as saved.
        EXPECT_TRUE(veskar::bCodeplugSaved);
        window.UnloadWindow();
        Settle();
        // Drops this case's document, so the next one does not find its lines in SentLines.
        printer.KillDoc();
        boxes.clear();
    }
}

TEST_F(PhoneListReport, TheCurrentEntryIsShownAgainAfterThePrint) {
    std::vector<PhoneEntry> entries(9, PhoneEntry{"5551234"});
    PhoneListWindow& window = OpenPhoneList(PhoneImage(Model::Mobile150, entries));
    window.tabPhone.SetTab(0);
    // The boxes count from 0 and the entries from 1, so box 1 makes entry 2 the current one.
    Focus(window.txtPhoneList(1));
    ASSERT_EQ(window.txtActivePhoneLst.Text(), "2");
    Click(window.cmdPrint);
    // An empty line and the heading, then two lines for each of the nine entries: 2 + 18 = 20.
    EXPECT_EQ(Body().size(), 2u + 2u * 9u);
    EXPECT_EQ(window.txtActivePhoneLst.Text(), "2");
    EXPECT_EQ(window.tabPhone.Tab(), 0);
    EXPECT_TRUE(window.tabPhone.TabEnabled(2));
}

TEST_F(PhoneListReport, AFailingPrinterShowsTheErrorBox) {
    PhoneListWindow& window = OpenPhoneList(PhoneImage(Model::Mobile150, {{"5551234"}}));
    // A finished document gives SentLines a known content. The failed print must leave it as it
    // is, which shows that none of its lines were counted as sent.
    printer.Print({"sent before"});
    printer.EndDoc();
    // The first document wrote this file; it is removed so that the last check can tell whether
    // the failed print made a new one.
    QFile::remove(pdf);
    capture.PrintIntoMissingFolder();
    toolkit::Pointer pointerAtBox = toolkit::Pointer::Default;
    // The hourglass can be seen only while the box is up, since the pointer is back to default
    // once the click returns. pointerAtBox starts as Default, so finding Hourglass also proves
    // that this ran.
    onBox = [&](const platform::MessageBoxRequest&) {
        pointerAtBox = veskar::frmMainMen().MousePointer();
    };

    Click(window.cmdPrint);

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "An error occured while printing.");
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(boxes[0].style, 0u);
    EXPECT_EQ(pointerAtBox, toolkit::Pointer::Hourglass);
    EXPECT_EQ(StatusText(), "");
    EXPECT_EQ(veskar::frmMainMen().MousePointer(), toolkit::Pointer::Default);
    EXPECT_EQ(printer.SentLines(), Lines{"sent before"});
    EXPECT_FALSE(QFile::exists(pdf));
    // The current entry is shown again after a failed print too.
    EXPECT_EQ(window.txtActivePhoneLst.Text(), "1");
}

}  // namespace
}  // namespace phone_test
