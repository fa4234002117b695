#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

#include <array>

namespace fmt {

// The workstation's regional settings as the screens use them: number separators and the
// date/time formats. Formats use the Pascal letters (d m y h n s z, '/' and ':' stand for the
// date and time separators), not Qt's.
struct FormatSettings
{
    QChar decimalSeparator = QLatin1Char(',');
    QChar thousandSeparator = QLatin1Char('.');
    QChar dateSeparator = QLatin1Char('/');
    QChar timeSeparator = QLatin1Char(':');
    // The module sets the short date format to dd/mm/yyyy when it loads, whatever the locale.
    QString shortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString longDateFormat = QStringLiteral("dddd, d' de 'mmmm' de 'yyyy");
    QString shortTimeFormat = QStringLiteral("hh:nn");
    QString longTimeFormat = QStringLiteral("hh:nn:ss");
    QString timeAMString = QStringLiteral("AM");
    QString timePMString = QStringLiteral("PM");
    // Index 0 is January / Monday (QDate::month() - 1, QDate::dayOfWeek() - 1).
    std::array<QString, 12> shortMonthNames;
    std::array<QString, 12> longMonthNames;
    std::array<QString, 7> shortDayNames;
    std::array<QString, 7> longDayNames;

    FormatSettings();

    // Brazilian Portuguese: ',' decimals, '.' thousands.
    static FormatSettings brazilian();
    // Separators of the given locale; dates and names stay the module's (see above).
    static FormatSettings fromLocale(const QLocale &locale);
    // BALANCA_LOCALE when set to a known locale, else the system locale; a C/POSIX system
    // locale means nobody configured the machine, and the users are Brazilian.
    static FormatSettings fromEnvironment();

    // The process-wide settings, taken from the environment on first use. Read and set from
    // the GUI thread only, as everything in the module.
    static const FormatSettings &current();
    static void setCurrent(const FormatSettings &settings);
};

} // namespace fmt
