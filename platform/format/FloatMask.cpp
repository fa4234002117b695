// formatFloat: the number masks of the screens and reports ("##,###,##0.00", ",0", ...).

#include "NumberFormat.h"

#include "DecimalDigits.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace fmt {

namespace {

// Values with more integer digits than this are shown in the general form, as the masks'
// placeholders cannot hold them sensibly.
constexpr int maxFixedIntegerDigits = 18;

bool isQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

// The mask split at ';' outside quotes; the runtime looks at three sections at most.
QStringList splitSections(const QString &format)
{
    QStringList sections;
    QString section;
    QChar quote;
    for (const QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (isQuote(c)) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            sections << section;
            section.clear();
            continue;
        }
        section += c;
    }
    sections << section;
    while (sections.size() > 3)
        sections.removeLast();
    return sections;
}

struct MaskItem
{
    enum Kind { Literal, Digit, Point, Exponent };
    Kind kind = Literal;
    QString text;          // Literal
    bool zero = false;     // Digit: '0' rather than '#'
    QChar letter;          // Exponent: 'E' or 'e' as written
    bool plusSign = false; // Exponent: E+ shows '+' for positive exponents
    int exponentDigits = 0;

    static MaskItem literal(const QString &text)
    {
        MaskItem item;
        item.text = text;
        return item;
    }
};

struct Mask
{
    std::vector<MaskItem> items;
    int integerPlaces = 0; // placeholders before the decimal point
    int decimalPlaces = 0; // placeholders after it
    int forcedInteger = 0; // integer placeholders from the first '0' on
    int forcedDecimal = 0; // decimal placeholders up to the last '0'
    bool grouping = false;
    bool scientific = false;
    bool hasDigits() const { return integerPlaces + decimalPlaces > 0; }
};

Mask parseMask(const QString &section)
{
    Mask mask;
    bool pointSeen = false;
    int placeholders = 0;
    int firstZero = -1;
    int lastZeroEnd = 0;
    auto addLiteral = [&](const QString &text) {
        if (!mask.items.empty() && mask.items.back().kind == MaskItem::Literal)
            mask.items.back().text += text;
        else
            mask.items.push_back(MaskItem::literal(text));
    };

    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (isQuote(c)) {
            const qsizetype close = section.indexOf(c, i + 1);
            const qsizetype stop = close < 0 ? section.size() : close;
            addLiteral(section.mid(i + 1, stop - i - 1));
            i = stop;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            MaskItem item;
            item.kind = MaskItem::Digit;
            item.zero = c == QLatin1Char('0');
            if (item.zero) {
                if (firstZero < 0)
                    firstZero = placeholders;
                lastZeroEnd = placeholders + 1;
            }
            ++placeholders;
            if (pointSeen)
                ++mask.decimalPlaces;
            else
                ++mask.integerPlaces;
            mask.items.push_back(item);
        } else if (c == QLatin1Char('.')) {
            // Only the first full stop is the decimal point; later ones vanish.
            if (!pointSeen) {
                pointSeen = true;
                MaskItem point;
                point.kind = MaskItem::Point;
                mask.items.push_back(point);
            }
        } else if (c == QLatin1Char(',')) {
            mask.grouping = true;
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && i + 1 < section.size()
                   && (section.at(i + 1) == QLatin1Char('+')
                       || section.at(i + 1) == QLatin1Char('-'))) {
            MaskItem item;
            item.kind = MaskItem::Exponent;
            item.letter = c;
            item.plusSign = section.at(i + 1) == QLatin1Char('+');
            i += 2;
            while (i < section.size() && section.at(i) == QLatin1Char('0')) {
                ++item.exponentDigits;
                ++i;
            }
            --i;
            item.exponentDigits = std::min(item.exponentDigits, 4);
            mask.scientific = true;
            mask.items.push_back(item);
        } else {
            addLiteral(QString(c));
        }
    }
    if (firstZero >= 0)
        mask.forcedInteger = std::max(0, mask.integerPlaces - firstZero);
    mask.forcedDecimal = std::max(0, lastZeroEnd - mask.integerPlaces);
    return mask;
}

// Writes the integer text into the integer placeholders (right-aligned: surplus digits go to the
// first placeholder), the fraction into the decimal ones, literals where they stand.
QString render(const Mask &mask, const QString &integerDigits, const QString &fraction,
               int exponent, const FormatSettings &settings)
{
    const int n = int(integerDigits.size());
    const int m = mask.integerPlaces;
    int nextInteger = 0;  // next character of integerDigits to write
    int integerPlace = 0; // integer placeholders seen
    int decimalPlace = 0; // decimal placeholders seen
    QString out;

    auto putIntegerDigits = [&](int upTo) {
        for (; nextInteger < upTo; ++nextInteger) {
            out += integerDigits.at(nextInteger);
            const int left = n - 1 - nextInteger;
            if (mask.grouping && !mask.scientific && left > 0 && left % 3 == 0)
                out += settings.thousandSeparator;
        }
    };

    for (const MaskItem &item : mask.items) {
        switch (item.kind) {
        case MaskItem::Literal:
            out += item.text;
            break;
        case MaskItem::Digit:
            if (integerPlace < m) {
                ++integerPlace;
                // Placeholder k (1-based) of m ends at digit n - (m - k).
                putIntegerDigits(std::max(0, n - (m - integerPlace)));
            } else {
                putIntegerDigits(n); // a mask without integer placeholders
                if (decimalPlace < fraction.size())
                    out += fraction.at(decimalPlace);
                ++decimalPlace;
            }
            break;
        case MaskItem::Point:
            putIntegerDigits(n);
            if (!fraction.isEmpty())
                out += settings.decimalSeparator;
            break;
        case MaskItem::Exponent: {
            out += item.letter;
            if (exponent < 0)
                out += QLatin1Char('-');
            else if (item.plusSign)
                out += QLatin1Char('+');
            const QString number = QString::number(std::abs(exponent));
            out += QString(std::max(0, item.exponentDigits - int(number.size())),
                           QLatin1Char('0'));
            out += number;
            break;
        }
        }
    }
    return out;
}

QString fractionText(const DecimalDigits &d, int firstIndex, const Mask &mask)
{
    QString fraction;
    for (int i = 0; i < mask.decimalPlaces; ++i)
        fraction += QLatin1Char(d.digitAt(firstIndex + i));
    // '#' decimals drop trailing zeros; '0' ones keep them.
    while (fraction.size() > mask.forcedDecimal && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return fraction;
}

QString renderFixed(const Mask &mask, const DecimalDigits &d, const FormatSettings &settings)
{
    QString integerDigits;
    for (int i = 0; i < d.exponent; ++i)
        integerDigits += QLatin1Char(d.digitAt(i));
    if (integerDigits.size() < mask.forcedInteger)
        integerDigits.prepend(QString(mask.forcedInteger - integerDigits.size(), QLatin1Char('0')));
    return render(mask, integerDigits, fractionText(d, d.exponent, mask), 0, settings);
}

QString renderScientific(const Mask &mask, DecimalDigits d, const FormatSettings &settings)
{
    d.roundToDigits(std::clamp(mask.integerPlaces + mask.decimalPlaces, 1, 15));
    QString integerDigits;
    if (d.isZero()) {
        // Zero keeps one integer digit even under '#': "#.###E-0" gives "0E0", not "E0".
        integerDigits = QString(std::max(mask.integerPlaces > 0 ? 1 : 0, mask.forcedInteger), QLatin1Char('0'));
    } else {
        for (int i = 0; i < mask.integerPlaces; ++i)
            integerDigits += QLatin1Char(d.digitAt(i));
    }
    const int exponent = d.isZero() ? 0 : d.exponent - mask.integerPlaces;
    return render(mask, integerDigits, fractionText(d, mask.integerPlaces, mask), exponent,
                  settings);
}

// An empty section (or a missing one) falls back to the positive section.
int usableSection(const QStringList &sections, int wanted)
{
    return wanted < sections.size() && !sections.at(wanted).isEmpty() ? wanted : 0;
}

struct ParsedFormat
{
    QStringList sections;
    std::vector<Mask> masks; // one per section
};

// A screen uses a handful of masks for thousands of cells: each is parsed once per thread.
const ParsedFormat &parsedFormat(const QString &format)
{
    thread_local QHash<QString, ParsedFormat> parsed;
    if (const auto it = parsed.constFind(format); it != parsed.constEnd())
        return *it;
    if (parsed.size() >= 256)
        parsed.clear();
    ParsedFormat f;
    f.sections = splitSections(format);
    for (const QString &section : std::as_const(f.sections))
        f.masks.push_back(parseMask(section));
    return *parsed.insert(format, std::move(f));
}

} // namespace

QString formatFloat(const QString &format, double value, const FormatSettings &settings)
{
    if (format.isEmpty() || !std::isfinite(value))
        return floatToStr(value, settings);

    const ParsedFormat &parsed = parsedFormat(format);
    DecimalDigits d = DecimalDigits::of(value);
    int section = usableSection(parsed.sections, d.isZero() ? 2 : (d.negative ? 1 : 0));
    const Mask *mask = &parsed.masks.at(size_t(section));

    QString text;
    if (mask->scientific) {
        text = renderScientific(*mask, d, settings);
    } else {
        if (d.exponent > maxFixedIntegerDigits)
            return floatToStr(value, settings);
        const bool wasZero = d.isZero();
        d.roundToDecimals(mask->decimalPlaces);
        if (d.isZero() && !wasZero) {
            // Rounded to nothing: the zero section applies, and no minus sign.
            section = usableSection(parsed.sections, 2);
            mask = &parsed.masks.at(size_t(section));
            if (mask->scientific)
                return renderScientific(*mask, d, settings);
        }
        text = renderFixed(*mask, d, settings);
    }
    // The negative section shows the absolute value as it is written; otherwise the sign leads.
    if (d.negative && section == 0 && mask->hasDigits())
        text.prepend(QLatin1Char('-'));
    return text;
}

} // namespace fmt
