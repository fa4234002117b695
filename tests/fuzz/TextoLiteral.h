#pragma once
// Text operations of the indicator routines as the suite states them: 1-based positions, a
// substring rule that clamps, first-occurrence search. Written naively on purpose, apart from the
// module's own helpers, so the routines written out with them are an independent reference.
#include <QString>
#include <QtGlobal>

#include <cmath>
#include <optional>

namespace literal {

inline qint64 Length(const QString &s) { return s.size(); }

// From position p (below 1 counts as 1), n characters, stopping at the end.
inline QString Copy(const QString &s, qint64 p, qint64 n)
{
    if (p < 1)
        p = 1;
    QString r;
    for (qint64 i = p; i <= Length(s) && i - p < n; ++i)
        r += s.at(i - 1);
    return r;
}

// Position of the first occurrence of a non-empty `sub`, 0 when absent.
inline qint64 Pos(const QString &sub, const QString &s)
{
    if (Length(sub) == 0)
        return 0;
    for (qint64 i = 1; i + Length(sub) - 1 <= Length(s); ++i) {
        if (Copy(s, i, Length(sub)) == sub)
            return i;
    }
    return 0;
}

inline void Delete(QString &s, qint64 p, qint64 n)
{
    if (p < 1 || p > Length(s) || n <= 0)
        return;
    s = Copy(s, 1, p - 1) + Copy(s, p + n, Length(s));
}

inline void DeleteFirst(QString &s, const QString &sub) { Delete(s, Pos(sub, s), Length(sub)); }

inline QString SemCrLf(const QString &s)
{
    QString r;
    for (qint64 i = 1; i <= Length(s); ++i) {
        if (s.at(i - 1) != QChar(13) && s.at(i - 1) != QChar(10))
            r += s.at(i - 1);
    }
    return r;
}

inline QString Digitos(const QString &s)
{
    QString r;
    for (qint64 i = 1; i <= Length(s); ++i) {
        if (s.at(i - 1) >= u'0' && s.at(i - 1) <= u'9')
            r += s.at(i - 1);
    }
    return r;
}

// Blanks off both ends.
inline QString Trim(const QString &s)
{
    qint64 a = 1;
    qint64 b = Length(s);
    while (a <= b && s.at(a - 1) == u' ')
        ++a;
    while (b >= a && s.at(b - 1) == u' ')
        --b;
    return Copy(s, a, b - a + 1);
}

// Departure (the mend of unreadable weights): the weight field read as a number only when it is
// one. Blanks (only blanks) around it are padding; then an optional sign, blanks, and a rest that
// starts with a digit and that `numero` converts. A whole field of nines or of dashes is an
// overload or an underload, never a weight. Nothing when the field holds no weight.
template <typename Numero>
std::optional<double> CampoBemFormado(const QString &w, qint64 tamanho, Numero numero)
{
    if (tamanho <= 0 || Length(w) < tamanho)
        return std::nullopt;
    QString a = w;
    while (Length(a) > 0 && a.at(0) == u' ')
        Delete(a, 1, 1);
    while (Length(a) > 0 && a.at(Length(a) - 1) == u' ')
        Delete(a, Length(a), 1);
    if (Length(a) == 0)
        return std::nullopt;
    if (Length(a) >= 2 && Length(a) == Length(w)) {
        bool noves = true;
        bool tracos = true;
        for (qint64 i = 1; i <= Length(a); ++i) {
            noves = noves && a.at(i - 1) == u'9';
            tracos = tracos && a.at(i - 1) == u'-';
        }
        if (noves || tracos)
            return std::nullopt;
    }
    bool negativo = false;
    if (a.at(0) == u'-' || a.at(0) == u'+') {
        negativo = a.at(0) == u'-';
        Delete(a, 1, 1);
        while (Length(a) > 0 && a.at(0) == u' ')
            Delete(a, 1, 1);
    }
    if (Length(a) == 0 || a.at(0) < u'0' || a.at(0) > u'9')
        return std::nullopt;
    const std::optional<double> v = numero(a);
    if (!v || !std::isfinite(*v) || *v < 0)
        return std::nullopt;
    return negativo ? -*v : *v;
}

// Departure (the same mend): a digit right after the weight field means the number runs past it.
inline bool DigitoEm(const QString &s, qint64 p)
{
    return p >= 1 && p <= Length(s) && s.at(p - 1) >= u'0' && s.at(p - 1) <= u'9';
}

} // namespace literal
