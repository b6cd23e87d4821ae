#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace kp {

class LookupTables;

// The main window's clock: the time, two spaces, the weekday, two spaces, the day followed by
// "th  " (every day, 1th and 22th included), the month, two spaces, the four-digit year.
QString ClockText(const QString& timeText, const QDate& date, const LookupTables& tables);

// The locale's long time format without its time-zone field ("h:mm:ss AP t" -> "h:mm:ss AP").
QString TimeFormatWithoutZone(const QString& format);

// The current time as the system writes it, seconds included.
QString SystemTimeText(const QTime& time, const QLocale& locale = QLocale::system());

}  // namespace kp
