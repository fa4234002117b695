#pragma once

#include "FormatSettings.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace fmt {

// Date and time through a Pascal-style format, letters in either case:
//   d dd ddd dddd ddddd dddddd   day, 2-digit day, short/long day name, short/long date format
//   m mm mmm mmmm                month, 2-digit month, short/long month name (minutes after h)
//   yy yyyy                      2-/4-digit year
//   h hh n nn s ss z zzz         hour, minute, second, millisecond
//   t tt c                       short time, long time, short date + long time (time if not 0)
//   am/pm a/p ampm               12-hour clock with that marker
//   / :                          the settings' date and time separators
//   '...' "..."                  literal text; any other character is copied.
// With neither a valid date nor a valid time the text is empty; a missing date is the runtime's
// day zero (30/12/1899), a missing time midnight.
QString formatDateTime(const QString &format, const QDate &date, const QTime &time,
                       const FormatSettings &settings = FormatSettings::current());
QString formatDateTime(const QString &format, const QDateTime &dateTime,
                       const FormatSettings &settings = FormatSettings::current());

// The settings' short date format ("dd/mm/yyyy").
QString formatDate(const QDate &date, const FormatSettings &settings = FormatSettings::current());
// "hh:nn", 24-hour.
QString formatTime(const QTime &time, const FormatSettings &settings = FormatSettings::current());
QString formatTime(const QDateTime &dateTime,
                   const FormatSettings &settings = FormatSettings::current());
// Short date, a blank and the long time ("dd/mm/yyyy hh:nn:ss").
QString formatDateTime(const QDateTime &dateTime,
                       const FormatSettings &settings = FormatSettings::current());

// A date typed in the settings' short date format: day and month of one or two digits, a
// four-digit year for "yyyy" (two digits, within 50 years of today, for "yy"), the separators as
// in the format, blanks around it. Anything else, or a day the calendar lacks, gives a null date.
QDate parseDate(const QString &text, const FormatSettings &settings = FormatSettings::current());
QDate parseDate(const QString &text, const QString &format,
                const FormatSettings &settings = FormatSettings::current());

} // namespace fmt
