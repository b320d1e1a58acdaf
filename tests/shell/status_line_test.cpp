// The message box and the status-line routines.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/utility.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

// Checks the message box and the status routines by the text they leave in the main window's
// status line, which is why those tests call Start first. The fixture answers each box from its
// list, records the request and counts the beeps, so a test sets the answer before the call and
// reads the record after it. The joining of box lines is checked as plain text, and the pause
// against a clock that the test installs itself.
constexpr int kYes = 6;
constexpr int kNo = 7;

class ShellStatusLine : public ShellTest {};

TEST(ShellMessageBoxLines, ALineOfOneSpaceEndsTheText) {
    const struct {
        const char* lines[4];
        const char* text;
    } cases[] = {
        {{"one", " ", "three", "four"}, "one"},
        {{"one", " ", " ", " "}, "one"},
        {{"one", "two", " ", "four"}, "one\rtwo"},
        {{"one", "two", "three", " "}, "one\rtwo\rthree"},
        {{"one", "two", "three", "four"}, "one\rtwo\rthree\rfour"},
        {{"one", "", "three", " "}, "one\r\rthree"},
        {{" ", "two", " ", " "}, " \rtwo"},
    };
    // The first line is taken even when it is a single space, so the last case gives " \rtwo". An
    // empty line does not end the text either: "one", "", "three" keeps both carriage returns.
    for (const auto& c : cases) {
        EXPECT_EQ(veskar::MessageBoxLines(c.lines[0], c.lines[1], c.lines[2], c.lines[3]), c.text)
            << c.text;
    }
}

TEST_F(ShellStatusLine, MessageBoxPostsItsAnswerUnlessItIsAStopBox) {
    veskar::MainWindow& main = Start();
    // Answers 4, 5 and 6 count as success, and 1, 2, 3 and 7 as an abort. Flags of 16 alone leave
    // the status line as it was, yet 20, which contains the same bit, still posts, so a test of
    // that bit alone would be wrong.
    const struct {
        int flags;
        int answer;
        const char* status;  // nullptr: unchanged
    } cases[] = {
        {16, 1, nullptr},
        {0, 1, "Operation Was Aborted."},
        {64, 1, "Operation Was Aborted."},
        {20, kYes, "Operation Was Successful."},
        {20, kNo, "Operation Was Aborted."},
        {4, kYes, "Operation Was Successful."},
        {1, 2, "Operation Was Aborted."},
        {2, 3, "Operation Was Aborted."},
        {2, 4, "Operation Was Successful."},
        {2, 5, "Operation Was Successful."},
    };
    for (const auto& c : cases) {
        boxes.clear();
        answers = {c.answer};
        // A text that no routine writes, so that an untouched line can be told from a rewritten
        // one.
        main.txtStatusMessage.SetText("before");
        EXPECT_EQ(veskar::ShowMessageBox("Line 1", "Line 2", " ", " ", c.flags, "Confirmation"),
                  c.answer);
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].text, "Line 1\rLine 2");
        EXPECT_EQ(boxes[0].caption, "Confirmation");
        // Only the low byte is compared with the caller's flags, which leaves higher style bits
        // free.
        EXPECT_EQ(boxes[0].style & 0xFFU, static_cast<unsigned>(c.flags));
        EXPECT_EQ(StatusText(), c.status != nullptr ? c.status : "before") << c.flags;
    }
}

TEST_F(ShellStatusLine, StatusRoutines) {
    veskar::MainWindow& main = Start();
    // Drops whatever the start-up may have counted, so that the totals below belong to the calls
    // under test.
    beeps = 0;
    veskar::ShowStatusMessage(35);
    EXPECT_EQ(StatusText(), "Radio Communications Failed.");
    EXPECT_EQ(beeps, 0);
    // Unlike ShowStatusMessage, this variant beeps once along with the text.
    veskar::ShowStatusMessageNow(23);
    EXPECT_EQ(StatusText(), "Not A Valid Entry.");
    EXPECT_EQ(beeps, 1);
    veskar::ClearStatusMessage();
    // A cleared line holds one space, not an empty text, and the range checks below rely on that.
    EXPECT_EQ(StatusText(), " ");

    // A hidden main window is shown by the status routines.
    main.Hide();
    veskar::ShowStatusMessage(114);
    EXPECT_TRUE(main.isVisible());
}

TEST_F(ShellStatusLine, RangeTextsAndTheRangeChecks) {
    Start();
    // Numbers appear in their short decimal form: 0.1F is "0.1" without float noise, 255.0F loses
    // its point, and 1e6F is written out without an exponent.
    const struct {
        float low, high;
        const char* range;
    } ranges[] = {
        {0.1F, 4.2F, "0.1 - 4.2"},     {0.0F, 255.0F, "0 - 255"},
        {-5.0F, 12.0F, "-5 - 12"},     {1.5F, 2.25F, "1.5 - 2.25"},
        {136.0F, 174.0F, "136 - 174"}, {0.005F, 1e6F, "0.005 - 1000000"},
    };
    for (const auto& r : ranges) {
        beeps = 0;
        veskar::ShowStatusRange(80, r.low, r.high);
        EXPECT_EQ(StatusText(), std::string("Valid Range is:  ") + r.range);
        EXPECT_EQ(beeps, 1);
    }

    // Both bounds belong to the range, so 1 and 10 pass for 1 to 10 while 0 and 11 do not.
    const struct {
        std::int32_t value, low, high;
        bool inside;
    } values[] = {{5, 1, 10, true},  {1, 1, 10, true},   {10, 1, 10, true},
                  {0, 1, 10, false}, {11, 1, 10, false}, {-32768, -100, 100, false}};
    for (const auto& v : values) {
        // Clearing first makes the single space proof that a value inside the range writes
        // nothing.
        veskar::ClearStatusMessage();
        EXPECT_EQ(veskar::CheckValueRange(v.value, v.low, v.high), v.inside) << v.value;
        EXPECT_EQ(StatusText(), v.inside ? " "
                                         : "Valid Range is:  " + std::to_string(v.low) + " - " +
                                               std::to_string(v.high));
    }
    const struct {
        float value, low, high;
        bool inside;
    } singles[] = {{4.2F, 0.1F, 4.2F, true},
                   {0.1F, 0.1F, 4.2F, true},
                   {4.25F, 0.1F, 4.2F, false},
                   {0.05F, 0.1F, 4.2F, false}};
    for (const auto& s : singles) {
        veskar::ClearStatusMessage();
        EXPECT_EQ(veskar::CheckSingleRange(s.value, s.low, s.high), s.inside) << s.value;
        EXPECT_EQ(StatusText(), s.inside ? " " : "Valid Range is:  0.1 - 4.2");
    }
}

TEST_F(ShellStatusLine, PauseWaitsItsSecondsAlsoAcrossMidnight) {
    const struct {
        double start;
        double step;
        std::int16_t seconds;
    } cases[] = {
        {1000.0, 0.5, 5},  {86398.0, 0.5, 5}, {86399.75, 0.25, 5},
        {86395.0, 1.0, 5}, {0.0, 1.0, 3},     {86399.0, 2.0, 1},
    };
    for (const auto& c : cases) {
        std::vector<double> readings;
        double now = c.start;
        veskar::SetPauseClock([&] {
            readings.push_back(now);
            const double reading = now;
            now += c.step;
            // The clock counts seconds since midnight and starts again at 86400. From 86398 in
            // steps of 0.5, a pause of 5 seconds ends at the reading 3.0.
            if (now >= 86400.0) {
                now -= 86400.0;
            }
            return reading;
        });
        veskar::Pause(c.seconds);
        ASSERT_FALSE(readings.empty());
        // The last reading is the first at which the seconds had passed.
        const double passed = static_cast<double>(readings.size() - 1) * c.step;
        EXPECT_GE(passed, c.seconds) << c.start;
        // One step earlier the time was not yet up, so the pause did not read the clock longer
        // than needed.
        EXPECT_LT(passed - c.step, static_cast<double>(c.seconds)) << c.start;
    }
}

}  // namespace
}  // namespace shell_test
