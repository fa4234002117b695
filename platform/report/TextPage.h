#pragma once
// A dot-matrix page addressed by line and column: texts placed with Imp/ImpF, kept per line, and
// turned into ESC/P bytes for the printer (its escape sequences configurable, accents
// transliterated to plain letters since the printer's character table is not known).
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <functional>

namespace report {

struct EscapeCodes {
    QByteArray advance18, advance16, formFeed, pageLength, bold, italic, underline, expanded;
    QByteArray normal10, condensed12, cpi17, cpi20, reset, initialise;
    // The settings of the weighbridge's printers ("Modelo Personalizado - (Epson)").
    static EscapeCodes epson();
    // "27 48" → ESC '0'.
    static QByteArray fromDecimals(const QString &list);
};

class TextPage {
public:
    enum Style { Normal = 0, Bold = 1, Cpi17 = 2 };
    enum class Pitch { Cpi10, Cpi12, Cpi17, Cpi20 };

    EscapeCodes codes = EscapeCodes::epson();
    int pageLines = 66;
    int columns = 80;
    Pitch defaultPitch = Pitch::Cpi17;
    bool transliterate = true;
    // Runs when a page begins (the first text printed on it starts it).
    std::function<void(TextPage &)> onNewPage;

    void Abrir();                                     // opens a job: no pages yet
    void Imp(int line, int column, const QString &text);
    void ImpF(int line, int column, const QString &text, int styles);
    void NovaPagina();                                // the next text starts a new page
    // Ends the job: the bytes for the printer (empty when nothing was printed).
    QByteArray Fechar();
    bool aberto() const { return m_open; }
    int paginas() const { return int(m_pages.size()); }

    // Plain-letter text: accents removed, anything else outside ASCII as '?'.
    static QByteArray plain(const QString &text);

private:
    struct Piece {
        int column;
        QString text;
        int styles;
    };
    using Page = QMap<int, QList<Piece>>;
    void ensurePage();
    QByteArray pitchCodes(Pitch p) const;

    bool m_open = false;
    bool m_pageStarted = false;
    QList<Page> m_pages;
};

} // namespace report
