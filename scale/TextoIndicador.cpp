/*
 * Conversions behind the indicator parsers: bytes become text, 1-based fields are cut from it, and
 * digits become scaled numbers. Failure comes back as an empty text, 0 or no value, which callers
 * must check.
 */
#include "TextoIndicador.h"

#include "platform/format/NumberFormat.h"

#include <cmath>

QString TextoIndicador(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

std::optional<QChar> CaracterDoCodigo(qint64 codigo)
{
    // Checked before the cast, which would wrap a larger code onto another character: 0x10041
    // would become "A".
    if (codigo < 0 || codigo > 0xFFFF)
        return std::nullopt;
    return QChar(char16_t(codigo));
}

QString CopiaTexto(const QString &s, qint64 p, qint64 n)
{
    if (p < 1)
        p = 1;
    const qint64 tamanho = s.size();
    if (n <= 0 || p > tamanho)
        return QString();
    // From "ABCDE", position 4 and length 10 leave min(10, 5 - 4 + 1) = 2 characters, "DE".
    return s.mid(p - 1, qMin(n, tamanho - p + 1));
}

qint64 PosicaoTexto(const QString &sub, const QString &s)
{
    if (sub.isEmpty())
        return 0;
    // indexOf gives -1 when absent, so adding 1 yields the 0 callers expect.
    return s.indexOf(sub) + 1;
}

QString SomenteNumeros(const QString &s)
{
    QString r;
    r.reserve(s.size());
    for (const QChar c : s)
        if (c >= u'0' && c <= u'9')
            r.append(c);
    return r;
}

QString SemQuebrasLinha(const QString &s)
{
    QString r;
    r.reserve(s.size());
    for (const QChar c : s)
        if (c != u'\r' && c != u'\n')
            r.append(c);
    return r;
}

QString SeparadorDecimal()
{
    return QString(fmt::FormatSettings::current().decimalSeparator);
}

std::optional<double> ConverteNumero(const QString &texto)
{
    double v = 0;
    if (!fmt::tryStrToFloat(texto, v))
        return std::nullopt;
    return v;
}

double PotenciaDez(qint64 casas)
{
    return std::pow(10.0, double(casas));
}

std::optional<double> AplicaCasasDecimais(double valor, qint64 casas)
{
    const double divisor = PotenciaDez(casas);
    // 400 places overflow the divisor to infinity and -400 shrink it to 0.
    if (!std::isfinite(divisor) || divisor == 0)
        return std::nullopt;
    const double r = valor / divisor;
    if (!std::isfinite(r))
        return std::nullopt;
    return r;
}
