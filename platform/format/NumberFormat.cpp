/*
 * Turns doubles into text in four layouts, and text back into doubles, with the separators of the
 * settings passed in. For output, a finite value becomes at most 15 decimal digits with an
 * exponent, is rounded on those digits, and is then written in plain or scientific notation. Input
 * goes the other way: the text is checked character by character, rebuilt in C form and handed to
 * std::from_chars, which does the conversion.
 */
#include "NumberFormat.h"

#include "DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace fmt {

namespace {

QString specialText(double value)
{
    // NaN has to be tested first: it compares false with everything, so the sign test below would
    // call it INF.
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// Pads with zeros but never truncates: 5 with a forced sign and three digits gives "+005", and 120
// with two digits stays "120".
QString exponentText(int exponent, bool alwaysSign, int minDigits)
{
    QString text;
    if (exponent < 0)
        text += QLatin1Char('-');
    else if (alwaysSign)
        text += QLatin1Char('+');
    const QString number = QString::number(std::abs(exponent));
    return text + QString(std::max(0, minDigits - int(number.size())), QLatin1Char('0')) + number;
}

// d.ddd...E-x with the digits of d (at least minDigits of them).
QString scientificText(const DecimalDigits &d, int minDigits, bool alwaysSign, int exponentDigits,
                       const FormatSettings &settings)
{
    const int count = std::max<int>(minDigits, int(d.digits.size()));
    QString text;
    if (d.negative)
        text += QLatin1Char('-');
    text += QLatin1Char(d.digitAt(0));
    if (count > 1) {
        text += settings.decimalSeparator;
        for (int i = 1; i < count; ++i)
            text += QLatin1Char(d.digitAt(i));
    }
    text += QLatin1Char('E');
    // The digits stand for 0.ddd, so moving one of them before the point lowers the exponent by
    // one: 1500 is "15" with exponent 4 and gives 1,5E+3 at precision 2 in the Exponent layout.
    // Zero has no leading digit to count from, so its exponent is set to 0.
    text += exponentText(d.isZero() ? 0 : d.exponent - 1, alwaysSign, exponentDigits);
    return text;
}

QString integerText(const DecimalDigits &d, bool grouped, const FormatSettings &settings)
{
    if (d.exponent <= 0)
        return QStringLiteral("0");
    QString text;
    for (int i = 0; i < d.exponent; ++i) {
        text += QLatin1Char(d.digitAt(i));
        // Digits still to come after this one: in 12345 it is 3 after the '2', which gives 12.345.
        const int left = d.exponent - 1 - i;
        if (grouped && left > 0 && left % 3 == 0)
            text += settings.thousandSeparator;
    }
    return text;
}

QString generalText(double value, int precision, int exponentDigits,
                    const FormatSettings &settings)
{
    DecimalDigits d = DecimalDigits::of(value);
    // Rounding comes before the choice of notation because it can add an integer digit: 999.9 at
    // precision 3 becomes 1000, whose exponent 4 exceeds the precision, so the result is 1E3.
    d.roundToDigits(precision);
    if (d.isZero())
        return QStringLiteral("0");
    if (d.exponent > precision || d.exponent < -3)
        return scientificText(d, 0, false, exponentDigits, settings);
    QString text = d.negative ? QStringLiteral("-") : QString();
    text += integerText(d, false, settings);
    // A negative exponent counts the zeros after the point: 0.00012 is "12" with exponent -3, so
    // there are 5 decimals, and indexes -3 to 1 yield 00012.
    const int decimals = int(d.digits.size()) - d.exponent;
    if (decimals > 0) {
        text += settings.decimalSeparator;
        for (int i = 0; i < decimals; ++i)
            text += QLatin1Char(d.digitAt(d.exponent + i));
    }
    return text;
}

} // namespace

QString floatToStr(double value, const FormatSettings &settings)
{
    return floatToStrF(value, FloatLayout::General, 15, 0, settings);
}

QString floatToStrF(double value, FloatLayout layout, int precision, int digits,
                    const FormatSettings &settings)
{
    if (!std::isfinite(value))
        return specialText(value);
    // DecimalDigits::of is called with its default of 15 digits, so a higher precision would have
    // no further digits to show.
    precision = std::clamp(precision, 1, 15);

    switch (layout) {
    case FloatLayout::General:
        return generalText(value, precision, std::clamp(digits, 0, 4), settings);
    case FloatLayout::Exponent: {
        DecimalDigits d = DecimalDigits::of(value);
        d.roundToDigits(precision);
        return scientificText(d, precision, true, std::clamp(digits, 0, 4), settings);
    }
    case FloatLayout::Fixed:
    case FloatLayout::Number: {
        digits = std::clamp(digits, 0, 18);
        DecimalDigits d = DecimalDigits::of(value);
        // More integer digits than the precision cannot be shown in fixed notation.
        if (d.exponent > precision)
            return generalText(value, precision, 0, settings);
        // With exponent 4 and 2 decimals, 6 significant digits are kept: 1234.565 becomes 1234,57,
        // or 1.234,57 in the Number layout. The precision caps the count, and decimals beyond it
        // come out of digitAt as '0'.
        d.roundToDigits(std::min(precision, d.exponent + digits));
        QString text = d.negative ? QStringLiteral("-") : QString();
        text += integerText(d, layout == FloatLayout::Number, settings);
        if (digits > 0) {
            text += settings.decimalSeparator;
            for (int i = 0; i < digits; ++i)
                text += QLatin1Char(d.digitAt(d.exponent + i));
        }
        return text;
    }
    }
    return QString();
}

bool tryStrToFloat(const QString &text, double &value, const FormatSettings &settings)
{
    qsizetype pos = 0;
    qsizetype end = text.size();
    while (pos < end && text.at(pos) == QLatin1Char(' '))
        ++pos;
    while (end > pos && text.at(end - 1) == QLatin1Char(' '))
        --end;

    // Rebuilt in the C form for from_chars, which takes neither '+' nor a local separator.
    std::string c;
    bool negative = false;
    if (pos < end && (text.at(pos) == QLatin1Char('+') || text.at(pos) == QLatin1Char('-'))) {
        negative = text.at(pos) == QLatin1Char('-');
        ++pos;
    }
    auto isDigit = [&](qsizetype i) {
        return i < end && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9');
    };
    int mantissaDigits = 0;
    // Counted as in DecimalDigits: 123 has order 3, 0.5 has 0 and 0.001 has -2. Leading zeros
    // before the separator do not count.
    int order = 0; // decimal order of the first non-zero digit, to tell overflow from underflow
    bool seenNonZero = false;
    while (isDigit(pos)) {
        if (text.at(pos) != QLatin1Char('0'))
            seenNonZero = true;
        if (seenNonZero)
            ++order;
        c += char(text.at(pos++).unicode());
        ++mantissaDigits;
    }
    if (pos < end && text.at(pos) == settings.decimalSeparator) {
        c += '.';
        ++pos;
        while (isDigit(pos)) {
            if (!seenNonZero) {
                if (text.at(pos) != QLatin1Char('0'))
                    seenNonZero = true;
                else
                    --order;
            }
            c += char(text.at(pos++).unicode());
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return false;
    long long exponent = 0;
    if (pos < end && (text.at(pos) == QLatin1Char('E') || text.at(pos) == QLatin1Char('e'))) {
        c += 'e';
        ++pos;
        bool negativeExponent = false;
        if (pos < end && (text.at(pos) == QLatin1Char('+') || text.at(pos) == QLatin1Char('-'))) {
            negativeExponent = text.at(pos) == QLatin1Char('-');
            if (negativeExponent)
                c += '-';
            ++pos;
        }
        if (!isDigit(pos))
            return false;
        while (isDigit(pos)) {
            // The cap keeps a very long exponent from overflowing the sum; the text given to
            // from_chars keeps all its digits.
            exponent = std::min(exponent * 10 + (text.at(pos).unicode() - '0'), 1000000LL);
            c += char(text.at(pos++).unicode());
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    // Leftover text is refused, so "1.234,5" fails under Brazilian settings: reading stops at the
    // point.
    if (pos != end)
        return false;

    double result = 0;
    const auto [ptr, ec] = std::from_chars(c.data(), c.data() + c.size(), result);
    if (ptr != c.data() + c.size())
        return false;
    if (ec == std::errc::result_out_of_range) {
        // from_chars reports overflow and underflow with the same code, so the size decides: 1E400
        // has 1 + 400 > 0 and fails, while 1E-400 has 1 - 400 and becomes zero.
        if (seenNonZero && order + exponent > 0)
            return false; // too large for a double
        result = 0; // too small: it is zero
    } else if (ec != std::errc()) {
        return false;
    }
    // The only write to value, reached after every check has passed, so a failed call leaves the
    // caller's number untouched.
    value = negative ? -result : result;
    return true;
}

double strToFloat(const QString &text, bool *ok, const FormatSettings &settings)
{
    double value = 0;
    const bool converted = tryStrToFloat(text, value, settings);
    if (ok)
        *ok = converted;
    return converted ? value : 0.0;
}

} // namespace fmt
