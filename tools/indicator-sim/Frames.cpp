/*
 * Builds the bytes a scale indicator would send for one reading, in one of three formats chosen by
 * frame(). All three write their numbers through weightDigits(). The generic format takes its
 * positions, counted from 1, from a layout; genericFrame() does not check it, so checkLayout() has
 * to accept it first, which it shows by returning an empty text.
 */
#include "Frames.h"

#include <cmath>

namespace sim {

namespace {

// `size` characters: the weight in units of 10^-decimals, zero-padded, a leading '-' when negative.
QByteArray weightDigits(double weight, int decimals, int size, bool signInField)
{
    if (size <= 0)
        return {};
    const bool negative = weight < 0 && signInField;
    const int digits = negative ? size - 1 : size;
    // With 2 decimals, 123.45 becomes 12345 and fills six characters as "012345"; -123.45 gives
    // "-12345", the sign using one of them.
    const double scaled = std::round(std::fabs(weight) * std::pow(10.0, decimals));
    QByteArray text;
    if (digits <= 0)
        return QByteArray(size, '-');
    const double max = std::pow(10.0, digits) - 1;
    // Written as a negated comparison so that NaN, like a weight too large for the field, gives
    // all nines and never reaches the integer cast.
    if (!(scaled <= max))
        text = QByteArray(digits, '9');
    else
        text = QByteArray::number(qint64(scaled)).rightJustified(digits, '0');
    return negative ? '-' + text : text;
}

} // namespace

QString checkLayout(const GenericLayout &l)
{
    if (l.startCode < 0 || l.startCode > 255 || l.endCode < 0 || l.endCode > 255)
        return QStringLiteral("start and end codes go from 0 to 255");
    // Eighteen digits still fit in a qint64.
    if (l.weightSize < 1 || l.weightSize > 18)
        return QStringLiteral("the weight size goes from 1 to 18");
    const int first = l.startCode ? 2 : 1;
    if (l.weightPosition < first)
        return QStringLiteral("the weight position must come after the start character");
    if (l.stabilityPosition != 0) {
        if (l.stabilityPosition < first)
            return QStringLiteral("the stability position must come after the start character");
        if (l.stabilityPosition >= l.weightPosition && l.stabilityPosition < l.weightPosition + l.weightSize)
            return QStringLiteral("the stability character falls inside the weight");
    }
    if (l.length < 0)
        return QStringLiteral("the length cannot be negative");
    // A weight at 2 with 6 characters ends at 7; stability at 8 makes the need 8. The end
    // character is not counted, as it is appended after the length.
    const int needed = qMax(l.weightPosition + l.weightSize - 1, l.stabilityPosition);
    if (l.length != 0 && l.length < needed)
        return QStringLiteral("a length of %1 cannot hold the fields (%2 needed)").arg(l.length).arg(needed);
    return {};
}

QByteArray genericFrame(const GenericLayout &l, int decimals, const Reading &r)
{
    const int needed = qMax(l.weightPosition + l.weightSize - 1, l.stabilityPosition);
    QByteArray f(qMax(l.length, needed), ' ');
    if (l.startCode)
        f[0] = char(l.startCode);
    // The digits fill exactly weightSize bytes, so later positions do not shift.
    f.replace(l.weightPosition - 1, l.weightSize, weightDigits(r.weight, decimals, l.weightSize, true));
    if (l.stabilityPosition)
        f[l.stabilityPosition - 1] = r.stable ? l.stableChar : l.unstableChar;
    if (l.endCode)
        f.append(char(l.endCode));
    return f;
}

QByteArray toledoFrame(int decimals, const Reading &r, double tare)
{
    const char a = char(0x30 | (decimals & 0x07));
    // The sign and the unstable state travel as bits here, so the weight field carries no '-':
    // negative and unstable gives 0x3A.
    const char b = char(0x30 | (r.weight < 0 ? 0x02 : 0) | (r.stable ? 0 : 0x08));
    const char c = char(0x30);
    QByteArray f;
    f += '\x02';
    f += a;
    f += b;
    f += c;
    f += weightDigits(r.weight, decimals, 6, false);
    f += weightDigits(tare, decimals, 6, false);
    f += '\r';
    return f;
}

QByteArray liderFrame(char stableChar, char unstableChar, int decimals, const Reading &r)
{
    QByteArray f;
    f += '\x02';
    f += weightDigits(r.weight, decimals, 6, true);
    f += r.stable ? stableChar : unstableChar;
    f += '\x03';
    return f;
}

QByteArray frame(const FrameSettings &s, const Reading &r)
{
    switch (s.format) {
    case Format::Generic:
        return genericFrame(s.generic, s.decimals, r);
    case Format::Toledo:
        return toledoFrame(s.decimals, r, s.tare);
    case Format::Lider:
        return liderFrame(s.liderStable, s.liderUnstable, s.decimals, r);
    }
    return {};
}

} // namespace sim
