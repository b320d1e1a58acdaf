/*
 * Reads the current moment from a replaceable clock and turns it into Latin-1 text. The overloads
 * without arguments fetch Now() and pass it to the ones that take a moment, so formatting can be
 * run with a fixed time and locale.
 */
#include "toolkit/date_time.h"

#include <utility>

#include "toolkit/latin1.h"

namespace toolkit {
namespace {

Clock& CurrentClock() {
    static Clock clock;
    return clock;
}

// The locale's long time format without its time-zone fields ('t' outside quotes).
QString TimeFormat(const QLocale& locale) {
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (const QChar c : format) {
        // Quoted literal text keeps its t's, while "h:mm:ss AP t" becomes "h:mm:ss AP" once the
        // blank left at the end is trimmed.
        if (c == u'\'') {
            quoted = !quoted;
        }
        if (quoted || c != u't') {
            kept += c;
        }
    }
    return kept.trimmed();
}

// Blanks that Latin-1 lacks (the narrow no-break space of some locales) become plain blanks.
std::string Latin1Text(QString text) {
    for (QChar& c : text) {
        if (c.isSpace() && c.unicode() > 0xFF) {
            c = u' ';
        }
    }
    return ToLatin1(text);
}

}  // namespace

Clock SetClock(Clock clock) {
    return std::exchange(CurrentClock(), std::move(clock));
}

QDateTime Now() {
    const Clock& clock = CurrentClock();
    // An empty std::function tests false and would throw if called, so it selects the system
    // clock.
    return clock ? clock() : QDateTime::currentDateTime();
}

std::string DateTimeText(const QDateTime& moment, const QLocale& locale) {
    return Latin1Text(locale.toString(moment.date(), QLocale::ShortFormat) + u' ' +
                      locale.toString(moment.time(), TimeFormat(locale)));
}

std::string TimeText(const QTime& time, const QLocale& locale) {
    return Latin1Text(locale.toString(time, TimeFormat(locale)));
}

std::string MonthDayYearText(const QDate& date) {
    // The C locale gives English month names whatever the system's language.
    return ToLatin1(QLocale::c().toString(date, QStringLiteral("MMM dd yyyy")));
}

std::string DateTimeText() {
    return DateTimeText(Now(), QLocale::system());
}

std::string TimeText() {
    return TimeText(Now().time(), QLocale::system());
}

std::string MonthDayYearText() {
    return MonthDayYearText(Now().date());
}

}  // namespace toolkit
