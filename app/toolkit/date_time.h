// The date and time: read from a replaceable clock, written in the system's formats or in the
// fixed "mmm dd yyyy" form with English month abbreviations ("Feb 12 1997"). Texts are Latin-1.
#pragma once

#include <functional>
#include <string>

#include <QDateTime>
#include <QLocale>

namespace toolkit {

using Clock = std::function<QDateTime()>;
Clock SetClock(Clock clock);  // empty: the system clock; returns the clock before
QDateTime Now();

// The general date-and-time form: the short date and the time with seconds.
std::string DateTimeText(const QDateTime& moment, const QLocale& locale);
// The time with seconds, without a time zone.
std::string TimeText(const QTime& time, const QLocale& locale);
std::string MonthDayYearText(const QDate& date);

// The same of Now() in the system's locale.
std::string DateTimeText();
std::string TimeText();
std::string MonthDayYearText();

}  // namespace toolkit
