/*
 * Collects pieces of text by page, line and column and turns them into a byte stream with control
 * codes for a text printer. Abrir() starts a document, Imp() and ImpF() place pieces in any order,
 * and Fechar() sorts them, pads with spaces and returns the bytes. Pages are created only when
 * text arrives for them. Text placed before Abrir() or after Fechar() is dropped silently.
 */
#include "TextPage.h"

#include <QStringList>

#include <algorithm>

namespace report {

QByteArray EscapeCodes::fromDecimals(const QString &list)
{
    QByteArray out;
    // Each number becomes one byte, so "27 48" gives the two bytes 0x1B 0x30.
    for (const QString &n : list.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out.append(char(n.toInt()));
    return out;
}

EscapeCodes EscapeCodes::epson()
{
    EscapeCodes c;
    c.advance18 = fromDecimals(QStringLiteral("27 48"));
    c.advance16 = fromDecimals(QStringLiteral("27 50"));
    c.formFeed = fromDecimals(QStringLiteral("12"));
    c.pageLength = fromDecimals(QStringLiteral("27 67 66"));
    c.bold = fromDecimals(QStringLiteral("27 69"));
    c.italic = fromDecimals(QStringLiteral("27 52"));
    c.underline = fromDecimals(QStringLiteral("27 45 49"));
    c.expanded = fromDecimals(QStringLiteral("27 14"));
    c.normal10 = fromDecimals(QStringLiteral("18 27 80"));
    c.condensed12 = fromDecimals(QStringLiteral("18 27 77"));
    c.cpi17 = fromDecimals(QStringLiteral("27 80 27 15"));
    c.cpi20 = fromDecimals(QStringLiteral("27 77 27 15"));
    c.reset = fromDecimals(QStringLiteral("27 80 18 20 27 53 27 70 27 45 48"));
    c.initialise = fromDecimals(QStringLiteral("27 64"));
    return c;
}

QByteArray TextPage::plain(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    // Compatibility decomposition splits a letter from its accent: "ã" becomes "a" plus a
    // combining tilde and comes out as "a", while "€" has no such form and becomes "?".
    for (QChar c : text.normalized(QString::NormalizationForm_KD)) {
        if (c.unicode() < 0x80)
            out.append(char(c.unicode()));
        else if (c.category() == QChar::Mark_NonSpacing)
            continue; // the accent of the letter before
        else
            out.append('?');
    }
    return out;
}

void TextPage::Abrir()
{
    m_open = true;
    m_pageStarted = false;
    m_pages.clear();
}

void TextPage::NovaPagina()
{
    // Only marks the page as finished; the next text creates the new one, so calling this twice
    // leaves no blank page.
    m_pageStarted = false;
}

void TextPage::ensurePage()
{
    if (m_pageStarted)
        return;
    // Set before the callback, because onNewPage may print a heading through Imp(), which comes
    // back here and would otherwise start pages without end.
    m_pageStarted = true;
    m_pages.append(Page());
    if (onNewPage)
        onNewPage(*this);
}

void TextPage::Imp(int line, int column, const QString &text)
{
    ImpF(line, column, text, Normal);
}

void TextPage::ImpF(int line, int column, const QString &text, int styles)
{
    if (!m_open)
        return;
    ensurePage();
    if (line > pageLines) {
        // Past the page's end: the text goes on the next page, at the same distance from its top.
        NovaPagina();
        ensurePage();
        line = (line - 1) % pageLines + 1;
    }
    m_pages.last()[line].append(Piece{std::max(1, column), text, styles});
}

QByteArray TextPage::pitchCodes(Pitch p) const
{
    switch (p) {
    case Pitch::Cpi10: return codes.normal10;
    case Pitch::Cpi12: return codes.condensed12;
    case Pitch::Cpi17: return codes.cpi17;
    case Pitch::Cpi20: return codes.cpi20;
    }
    return {};
}

QByteArray TextPage::Fechar()
{
    QByteArray out;
    if (m_open && !m_pages.isEmpty()) {
        const QByteArray pitch = pitchCodes(defaultPitch);
        // Initialising comes first, since it would undo the settings sent after it.
        out += codes.initialise;
        // The page length command takes the number of lines as its last byte.
        out += codes.pageLength.left(codes.pageLength.size() - 1) + char(pageLines);
        out += codes.advance16;
        out += pitch;
        for (const Page &page : m_pages) {
            // An empty page has no last key to ask for; it yields just a form feed.
            const int last = page.isEmpty() ? 0 : page.lastKey();
            for (int line = 1; line <= last; ++line) {
                QList<Piece> pieces = page.value(line);
                // Pieces may have been added in any column order; those sharing a column keep the
                // order in which they were added.
                std::stable_sort(pieces.begin(), pieces.end(), [](const Piece &a, const Piece &b) { return a.column < b.column; });
                int position = 1; // column of the next character
                for (const Piece &piece : pieces) {
                    // A piece for column 5 with the position at 1 gets four spaces. One that
                    // starts before the current position follows directly, without padding.
                    if (piece.column > position) {
                        out += QByteArray(piece.column - position, ' ');
                        position = piece.column;
                    }
                    const QByteArray text = transliterate ? plain(piece.text) : piece.text.toLatin1();
                    const bool styled = piece.styles != Normal;
                    if (piece.styles & Cpi17)
                        out += codes.cpi17;
                    if (piece.styles & Bold)
                        out += codes.bold;
                    out += text;
                    if (styled)
                        out += codes.reset + pitch; // back to the page's own settings
                    // Counts the converted text, as transliteration can change its length.
                    position += int(text.size());
                }
                out += "\r\n";
            }
            out += codes.formFeed;
        }
    }
    m_open = false;
    m_pageStarted = false;
    m_pages.clear();
    return out;
}

} // namespace report
