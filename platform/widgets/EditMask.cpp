/*
 * Translates a classic mask into Qt's mask syntax while recording in places what stands at each
 * shown position. fromClassic() fills the struct; accepts() and storedText() later judge a
 * position or a shown text through that list. Both depend on places having one entry per shown
 * character, so switches such as case changes go into the Qt mask alone.
 */
#include "EditMask.h"

#include "platform/format/FormatSettings.h"

namespace widgets {

namespace {

// Characters with a meaning in Qt's input masks; as literals they need a backslash.
bool specialToQt(QChar c)
{
    return QStringLiteral("AaNnXx90DdHhBb#<>!;\\[]{}").contains(c);
}

// Qt gives the two digits the opposite sense: classic 0 is required and becomes Qt's 9, classic 9
// is optional and becomes Qt's 0. A null result means the character is no input place.
QChar qtPlace(QChar c)
{
    switch (c.unicode()) {
    case 'L': return QLatin1Char('A');
    case 'l': return QLatin1Char('a');
    case 'A': return QLatin1Char('N');
    case 'a': return QLatin1Char('n');
    case 'C': return QLatin1Char('X');
    case 'c': return QLatin1Char('x');
    case '0': return QLatin1Char('9');
    case '9': return QLatin1Char('0');
    case '#': return QLatin1Char('#');
    default: return QChar();
    }
}

} // namespace

EditMask EditMask::fromClassic(const QString &mask)
{
    EditMask m;
    // Split off the fields after the first ';' that is not escaped.
    qsizetype end = 0;
    while (end < mask.size() && mask.at(end) != u';')
        end += mask.at(end) == u'\\' ? 2 : 1;
    // A backslash as the last character steps two places, so end can overshoot the size by one.
    end = std::min(end, mask.size());
    const QStringList extra = mask.mid(end + 1).split(u';');
    if (end < mask.size()) {
        if (!extra.value(0).isEmpty())
            m.saveLiterals = extra.at(0) != QLatin1String("0");
        if (!extra.value(1).isEmpty())
            m.blank = extra.at(1).at(0);
    }
    const QString body = mask.left(end);
    if (body.isEmpty())
        return m;

    const fmt::FormatSettings &fs = fmt::FormatSettings::current();
    QString qt;
    // The backslash goes only into the Qt mask; places gets a single null entry, because the
    // escape itself is not shown.
    auto literalChar = [&](QChar c) {
        if (specialToQt(c))
            qt += u'\\';
        qt += c;
        m.places << QChar();
    };
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        if (c == u'\\') {
            if (i + 1 < body.size())
                literalChar(body.at(++i));
        } else if (c == u'>') {
            qt += u'>';
        } else if (c == u'<') {
            if (i + 1 < body.size() && body.at(i + 1) == u'>') {
                qt += u'!';
                ++i;
            } else {
                qt += u'<';
            }
        } else if (c == u'!') {
            // no counterpart
        } else if (c == u':') {
            literalChar(fs.timeSeparator);
        } else if (c == u'/') {
            literalChar(fs.dateSeparator);
        } else if (c == u'_') {
            literalChar(QLatin1Char(' '));
        } else if (const QChar place = qtPlace(c); !place.isNull()) {
            qt += place;
            m.places << c;
        } else {
            literalChar(c);
        }
    }
    // With '/' as the date separator, "!99/99/0000;1;_" gives "00/00/9999;_" and ten places, null
    // at positions 2 and 5.
    m.inputMask = qt + u';' + m.blank;
    return m;
}

bool EditMask::accepts(qsizetype pos, QChar c) const
{
    if (pos < 0 || pos >= places.size())
        return false;
    switch (places.at(pos).unicode()) {
    case 'L': case 'l': return c.isLetter();
    case 'A': case 'a': return c.isLetterOrNumber();
    case 'C': case 'c': return true;
    case '0': case '9': return c.isDigit();
    case '#': return c.isDigit() || c == u'+' || c == u'-';
    default: return false;
    }
}

QString EditMask::storedText(const QString &displayText) const
{
    if (inputMask.isEmpty())
        return displayText;
    QString out;
    qsizetype filledUpTo = 0; // literals after the last filled place are not part of the value
    for (qsizetype i = 0; i < displayText.size(); ++i) {
        const QChar c = displayText.at(i);
        if (isLiteral(i)) {
            if (saveLiterals)
                out += c;
        } else if (c != blank) {
            out += c;
            filledUpTo = out.size();
        }
    }
    // With literals saved, "12/__/____" collects "12//" while filledUpTo stays at 2, which leaves
    // "12".
    out.truncate(filledUpTo);
    return out;
}

} // namespace widgets
