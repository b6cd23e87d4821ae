#include "base/clock_text.h"

#include <QRegularExpression>
#include <QTime>

#include "base/lookup_tables.h"

namespace kp {

QString ClockText(const QString& timeText, const QDate& date, const LookupTables& tables) {
    const int weekday = date.dayOfWeek() % 7 + 1;  // Qt counts Monday = 1 .. Sunday = 7
    return timeText + QStringLiteral("  ") + tables.DayNames(weekday) + QStringLiteral("  ") +
           QString::number(date.day()) + QStringLiteral("th  ") + tables.MonthNames(date.month()) +
           QStringLiteral("  ") + QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString TimeFormatWithoutZone(const QString& format) {
    // A run of 't' outside quotes is the zone; drop it with the blanks around it.
    static const QRegularExpression zone(QStringLiteral("\\s*(?<!['A-Za-z])t+(?![A-Za-z'])\\s*"));
    QString f = format;
    f.replace(zone, QStringLiteral(" "));
    return f.trimmed();
}

QString SystemTimeText(const QTime& time, const QLocale& locale) {
    return locale.toString(time, TimeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat)));
}

}  // namespace kp
