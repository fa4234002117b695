/*
 * Turns dates and times into text through letter-coded formats, and reads dates back through the
 * same kind of format. The public formatting overloads reject invalid input or fill in a missing
 * part, then end in write, which walks the format once, appends to a shared output string and
 * calls itself for formats named by the settings. Parsing is a separate walk that moves through
 * format and text in step and gives up with a null date at the first mismatch. Both walks use the
 * same helpers for letter case, quotes and runs of one letter.
 */
#include "DateFormat.h"

#include <optional>

namespace fmt {

namespace {

// Nested formats (ddddd, t, c ...) may name each other; two levels are all a sane setting needs.
constexpr int maxNesting = 3;

bool isQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

// Leaves non-ASCII characters alone, since some have an ASCII capital: U+017F would become S and
// be taken for a seconds field.
QChar upper(QChar c)
{
    return isAsciiLetter(c) ? c.toUpper() : c;
}

int runLength(const QString &text, qsizetype from)
{
    const QChar letter = upper(text.at(from));
    qsizetype i = from;
    while (i < text.size() && upper(text.at(i)) == letter)
        ++i;
    return int(i - from);
}

// Pads but never cuts: 7 at width 2 gives "07", 123 stays "123".
QString number(int value, int width)
{
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

bool startsWithNoCase(const QString &text, qsizetype from, QLatin1String what)
{
    return QStringView(text).mid(from).startsWith(what, Qt::CaseInsensitive);
}

// The hour is on the 12-hour clock when the next 'a' after it (before any other hour, outside
// quotes) starts an am/pm marker.
bool twelveHourClock(const QString &format, qsizetype from)
{
    QChar quote;
    for (qsizetype i = from; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (isQuote(c)) {
            quote = c;
        } else if (upper(c) == QLatin1Char('H')) {
            // A later hour field looks for its own marker, so this one stays on the 24-hour clock.
            return false;
        } else if (upper(c) == QLatin1Char('A')) {
            return startsWithNoCase(format, i, QLatin1String("am/pm"))
                || startsWithNoCase(format, i, QLatin1String("a/p"))
                || startsWithNoCase(format, i, QLatin1String("ampm"));
        }
    }
    return false;
}

// Appends to out and never clears it, so a nested format continues the text of its caller. The
// date must be valid, because month() - 1 and dayOfWeek() - 1 index the name tables.
void write(const QString &format, const QDate &date, const QTime &time,
           const FormatSettings &s, QString &out, int depth)
{
    // The outermost call has depth 0, so depths 0 to 2 write and depth 3 adds nothing. A short
    // date format that contains ddddd names itself and would otherwise recurse without end.
    if (depth >= maxNesting)
        return;
    QChar lastToken;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format.at(i);
        if (isQuote(c)) {
            const qsizetype close = format.indexOf(c, i + 1);
            // Without a closing quote the rest of the format is literal, and i then passes the end
            // and stops the loop.
            const qsizetype stop = close < 0 ? format.size() : close;
            out += QStringView(format).mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        QChar token = upper(c);
        if (isAsciiLetter(c)) {
            // m right after an hour means minutes.
            if (token == QLatin1Char('M') && lastToken == QLatin1Char('H'))
                token = QLatin1Char('N');
            // Separators and quoted text leave lastToken as it was, so the mm in "hh:mm" still
            // sees the hour. It then holds N, so another mm further on is a month again.
            lastToken = token;
        }
        // Counted on the letter in the format, not on token, so an m taken as minutes keeps its
        // length. Anything but a letter advances by one.
        const int count = isAsciiLetter(c) ? runLength(format, i) : 1;
        switch (token.unicode()) {
        case 'Y':
            out += count <= 2 ? number(date.year() % 100, 2) : number(date.year(), 4);
            break;
        case 'M':
            if (count == 1)
                out += QString::number(date.month());
            else if (count == 2)
                out += number(date.month(), 2);
            else if (count == 3)
                out += s.shortMonthNames.at(size_t(date.month() - 1));
            else
                out += s.longMonthNames.at(size_t(date.month() - 1));
            break;
        // Qt numbers the weekdays from 1 for Monday to 7 for Sunday, so the day name tables must
        // start with Monday.
        case 'D':
            if (count == 1)
                out += QString::number(date.day());
            else if (count == 2)
                out += number(date.day(), 2);
            else if (count == 3)
                out += s.shortDayNames.at(size_t(date.dayOfWeek() - 1));
            else if (count == 4)
                out += s.longDayNames.at(size_t(date.dayOfWeek() - 1));
            else if (count == 5)
                write(s.shortDateFormat, date, time, s, out, depth + 1);
            else
                write(s.longDateFormat, date, time, s, out, depth + 1);
            break;
        case 'H': {
            int hour = time.hour();
            // The search starts behind the whole hour run; from i it would meet the hour's own
            // letter and return false. With a marker, 0 becomes 12 and 15 becomes 3.
            if (twelveHourClock(format, i + count)) {
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            out += count == 1 ? QString::number(hour) : number(hour, 2);
            break;
        }
        case 'N':
            out += count == 1 ? QString::number(time.minute()) : number(time.minute(), 2);
            break;
        case 'S':
            out += count == 1 ? QString::number(time.second()) : number(time.second(), 2);
            break;
        // One z gives the bare value, any longer run three digits: 7 ms is "7" or "007".
        case 'Z':
            out += count == 1 ? QString::number(time.msec()) : number(time.msec(), 3);
            break;
        case 'T':
            write(count == 1 ? s.shortTimeFormat : s.longTimeFormat, date, time, s, out,
                  depth + 1);
            break;
        case 'C':
            write(s.shortDateFormat, date, time, s, out, depth + 1);
            if (time != QTime(0, 0)) {
                out += QLatin1Char(' ');
                write(s.longTimeFormat, date, time, s, out, depth + 1);
            }
            break;
        case 'A': {
            const bool pm = time.hour() >= 12;
            if (startsWithNoCase(format, i, QLatin1String("am/pm"))) {
                // The marker is copied from the format and keeps its case: in "AM/PM", i + 3 skips
                // "AM/" and yields "PM". Each marker branch advances by the marker's own length,
                // as the run of a's is only one letter long.
                out += format.mid(pm ? i + 3 : i, 2);
                i += 5;
            } else if (startsWithNoCase(format, i, QLatin1String("a/p"))) {
                out += format.at(pm ? i + 2 : i);
                i += 3;
            } else if (startsWithNoCase(format, i, QLatin1String("ampm"))) {
                out += pm ? s.timePMString : s.timeAMString;
                i += 4;
            } else {
                out += c;
                i += 1;
            }
            continue;
        }
        case '/':
            out += s.dateSeparator;
            break;
        case ':':
            out += s.timeSeparator;
            break;
        default:
            out += c;
            // Copies one character at a time; adding count here would shrink "xx" to a single x.
            i += 1;
            continue;
        }
        i += count;
    }
}

// Reads exactly `minDigits`..`maxDigits` digits at pos.
std::optional<int> readNumber(const QString &text, qsizetype &pos, int minDigits, int maxDigits)
{
    int value = 0;
    int digits = 0;
    while (digits < maxDigits && pos < text.size() && text.at(pos) >= QLatin1Char('0')
           && text.at(pos) <= QLatin1Char('9')) {
        value = value * 10 + (text.at(pos).unicode() - '0');
        ++pos;
        ++digits;
    }
    // On failure pos stays behind the digits already read; parseDate returns at once, so nothing
    // reads on from there.
    if (digits < minDigits)
        return std::nullopt;
    return value;
}

int expandTwoDigitYear(int yy)
{
    // Within 50 years of today, as the runtime's century window.
    const int threshold = QDate::currentDate().year() - 50;
    // If the current year is 2030 the threshold is 1980: 80 gives 1980, while 79 first gives 1979
    // and moves on to 2079.
    int year = threshold - threshold % 100 + yy;
    if (year < threshold)
        year += 100;
    return year;
}

} // namespace

QString formatDateTime(const QString &format, const QDate &date, const QTime &time,
                       const FormatSettings &settings)
{
    if (!date.isValid() && !time.isValid())
        return QString();
    // A missing part is the runtime's day zero or midnight.
    const QDate d = date.isValid() ? date : QDate(1899, 12, 30);
    const QTime t = time.isValid() ? time : QTime(0, 0);
    QString out;
    write(format, d, t, settings, out, 0);
    return out;
}

QString formatDateTime(const QString &format, const QDateTime &dateTime,
                       const FormatSettings &settings)
{
    if (!dateTime.isValid())
        return QString();
    return formatDateTime(format, dateTime.date(), dateTime.time(), settings);
}

QString formatDate(const QDate &date, const FormatSettings &settings)
{
    if (!date.isValid())
        return QString();
    return formatDateTime(settings.shortDateFormat, date, QTime(0, 0), settings);
}

QString formatTime(const QTime &time, const FormatSettings &settings)
{
    if (!time.isValid())
        return QString();
    // The null date is accepted because the time is valid. The colon still comes out as the
    // settings' time separator.
    return formatDateTime(QStringLiteral("hh:nn"), QDate(), time, settings);
}

QString formatTime(const QDateTime &dateTime, const FormatSettings &settings)
{
    return dateTime.isValid() ? formatTime(dateTime.time(), settings) : QString();
}

QString formatDateTime(const QDateTime &dateTime, const FormatSettings &settings)
{
    if (!dateTime.isValid())
        return QString();
    // Unlike the c field, this writes the time at midnight too.
    return formatDateTime(settings.shortDateFormat + QLatin1Char(' ') + settings.longTimeFormat,
                          dateTime, settings);
}

QDate parseDate(const QString &text, const FormatSettings &settings)
{
    return parseDate(text, settings.shortDateFormat, settings);
}

// Day and month take two digits whenever two are there, so without separators both need padding:
// "532024" against "ddmmyyyy" reads day 53, month 20 and then fails on the year.
QDate parseDate(const QString &text, const QString &format, const FormatSettings &settings)
{
    qsizetype pos = 0;
    qsizetype end = text.size();
    while (pos < end && text.at(pos) == QLatin1Char(' '))
        ++pos;
    while (end > pos && text.at(end - 1) == QLatin1Char(' '))
        --end;
    const QString body = text.mid(pos, end - pos);
    pos = 0;

    std::optional<int> day, month, year;
    // Moves pos only on a match; an empty quoted literal matches without consuming anything.
    auto expect = [&](QStringView literal) {
        if (!QStringView(body).mid(pos).startsWith(literal))
            return false;
        pos += literal.size();
        return true;
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (isQuote(c)) {
            const qsizetype close = format.indexOf(c, i + 1);
            const qsizetype stop = close < 0 ? format.size() : close;
            if (!expect(QStringView(format).mid(i + 1, stop - i - 1)))
                return QDate();
            i = stop + 1;
            continue;
        }
        const QChar token = upper(c);
        const int count = isAsciiLetter(c) ? runLength(format, i) : 1;
        if (token == QLatin1Char('D') || token == QLatin1Char('M')) {
            // A reference to the chosen optional, so one check rejects a repeated day or month
            // alike.
            std::optional<int> &field = token == QLatin1Char('D') ? day : month;
            if (count > 2 || field)
                return QDate(); // names are not read back
            field = readNumber(body, pos, 1, 2);
            if (!field)
                return QDate();
        } else if (token == QLatin1Char('Y')) {
            if (year)
                return QDate();
            const int digits = count <= 2 ? 2 : 4;
            year = readNumber(body, pos, digits, digits);
            if (!year)
                return QDate();
            if (digits == 2)
                year = expandTwoDigitYear(*year);
        } else if (isAsciiLetter(c)) {
            return QDate(); // a time or other field has no place in a date
        } else {
            const QChar expected = c == QLatin1Char('/') ? settings.dateSeparator : c;
            if (!expect(QStringView(&expected, 1)))
                return QDate();
        }
        i += count;
    }
    // Text left over, as in "01/02/20245" for "dd/mm/yyyy", fails here, and so does a format
    // without all three fields: no part is filled in by default.
    if (pos != body.size() || !day || !month || !year)
        return QDate();
    const QDate date(*year, *month, *day);
    return date.isValid() ? date : QDate();
}

} // namespace fmt
