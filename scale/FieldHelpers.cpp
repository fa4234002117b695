/*
 * Trims, pads and aligns text for the ticket and picks the plate mask. The routines keep no state
 * and build on each other: alignment uses the padding and the two-sided trim.
 */
#include "FieldHelpers.h"

QString RemoveEspacosDireita(const QString &s)
{
    qsizetype fim = s.size();
    while (fim > 0 && s.at(fim - 1) == u' ')
        --fim;
    return s.left(fim);
}

QString RemoveEspacosEsquerda(const QString &s)
{
    qsizetype inicio = 0;
    while (inicio < s.size() && s.at(inicio) == u' ')
        ++inicio;
    return s.mid(inicio);
}

QString RemoveEspacos(const QString &s)
{
    return RemoveEspacosEsquerda(RemoveEspacosDireita(s));
}

QString ReplicaCaractere(QChar c, qint64 n)
{
    // AlinhaDireita passes a negative count when the text is longer than the width; it then gets
    // no padding and is not cut.
    if (n <= 0)
        return QString();
    return QString(qsizetype(n), c);
}

QString AlinhaDireita(const QString &s, qint64 largura)
{
    return ReplicaCaractere(u' ', largura - s.size()) + RemoveEspacos(s);
}

QString MascaraPlaca(const QString &uf, const QString &placa)
{
    static const QString comEspaco = QStringLiteral("lll 9a99");
    static const QString semEspaco = QStringLiteral("lll9a99");
    static const char *const estados[] = {
        "AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
        "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO",
    };
    // A given state decides alone, by exact upper-case match; the plate is looked at only without
    // one.
    if (!uf.isEmpty()) {
        for (const char *e : estados)
            if (uf == QLatin1StringView(e))
                return comEspaco;
        return semEspaco;
    }
    if (!placa.isEmpty()) {
        // The fifth character tells the layouts apart: "ABC1234" has '2' there, "ABC1D23" has 'D'.
        const bool digito = placa.size() >= 5 && placa.at(4) >= u'0' && placa.at(4) <= u'9';
        return digito ? comEspaco : semEspaco;
    }
    return semEspaco;
}
