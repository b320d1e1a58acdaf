// The date and time texts, with fixed locales and an injected clock.
#include <gtest/gtest.h>

#include "toolkit/date_time.h"

namespace toolkit_test {
namespace {

// Checks the date and time formatting against fixed expected texts, then the overloads without
// arguments, which read the replaceable clock. The afternoon hour tells 24-hour from 12-hour
// output, 13 against 1 PM, and the one-digit minute and second show the zero padding.
const QDateTime kMoment(QDate(1997, 2, 12), QTime(13, 2, 3));

TEST(ToolkitDateTime, MonthDayYearHasEnglishMonthsAndTwoDigitDays) {
    const struct {
        QDate date;
        const char* text;
    } cases[] = {
        {QDate(1997, 2, 12), "Feb 12 1997"},
        {QDate(2024, 12, 1), "Dec 01 2024"},
        {QDate(2000, 5, 9), "May 09 2000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toolkit::MonthDayYearText(c.date), c.text);
    }
}

TEST(ToolkitDateTime, TimeAndDateFollowTheLocaleWithSecondsAndNoZone) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(toolkit::TimeText(kMoment.time(), german), "13:02:03");
    EXPECT_EQ(toolkit::TimeText(kMoment.time(), us), "1:02:03 PM");
    // The US form leaves the month unpadded and cuts the year to two digits.
    EXPECT_EQ(toolkit::DateTimeText(kMoment, us), "2/12/97 1:02:03 PM");
    EXPECT_EQ(toolkit::DateTimeText(kMoment, german), "12.02.97 13:02:03");
}

TEST(ToolkitDateTime, TheCurrentTextsComeFromTheClock) {
    // SetClock hands back the clock it replaces, which is kept to be reinstated below.
    const toolkit::Clock previous = toolkit::SetClock([] { return kMoment; });
    EXPECT_EQ(toolkit::Now(), kMoment);
    EXPECT_EQ(toolkit::MonthDayYearText(), "Feb 12 1997");
    // Comparing with the explicit overload keeps the test independent of the machine's locale.
    EXPECT_EQ(toolkit::TimeText(), toolkit::TimeText(kMoment.time(), QLocale::system()));
    EXPECT_EQ(toolkit::DateTimeText(), toolkit::DateTimeText(kMoment, QLocale::system()));
    toolkit::SetClock(previous);
    EXPECT_NE(toolkit::Now().date().year(), 1997);
}

}  // namespace
}  // namespace toolkit_test
