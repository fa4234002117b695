#pragma once
// Text rules shared by the indicator-message parsers: how received bytes become text, the
// substring rule of message positions, digit filtering and number conversion.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <optional>

// Indicators speak single-byte ANSI; Latin-1 maps every byte to the character of the same code,
// so no byte is lost (NULs and invalid UTF-8 included) and positions stay byte positions.
QString TextoIndicador(const QByteArray &bytes);

// The one-character text of a configured character code, or nothing for a code no character has.
std::optional<QChar> CaracterDoCodigo(qint64 codigo);

// Substring of `n` characters from the 1-based position `p`: a position below 1 counts as 1, a
// length running past the end stops there, a length of 0 or less or a position past the end gives
// an empty text.
QString CopiaTexto(const QString &s, qint64 p, qint64 n);

// 1-based position of the first occurrence of `sub` (0 when absent; an empty `sub` is never found).
qint64 PosicaoTexto(const QString &sub, const QString &s);

// The characters 0 to 9 of `s`, in order.
QString SomenteNumeros(const QString &s);

// `s` without carriage returns and line feeds.
QString SemQuebrasLinha(const QString &s);

// Conversion with the workstation's number format (its decimal separator, no thousands
// separators, blanks around, a sign, an exponent); nothing when the text is not a number.
std::optional<double> ConverteNumero(const QString &texto);

// The workstation's decimal separator.
QString SeparadorDecimal();

// 10 raised to `casas`, for implied decimals.
double PotenciaDez(qint64 casas);

// `valor` divided by 10 to the `casas`; nothing when the result leaves double range.
std::optional<double> AplicaCasasDecimais(double valor, qint64 casas);

// Whether the character at the 1-based position `p` of `s` is a digit: right after a weight field
// it means the number runs past the field (a longer frame), so the field alone is no weight.
inline bool DigitoNaPosicao(const QString &s, qint64 p)
{
    return p >= 1 && p <= s.size() && s.at(p - 1) >= u'0' && s.at(p - 1) <= u'9';
}

// What an indicator's weight field says. Only `Valida` is a reading; the others are shown as
// such and never become a weight.
enum class SituacaoLeitura {
    Valida,       // a well-formed number (possibly negative)
    Invalida,     // garbage, blanks, NULs, a field cut short
    Sobrecarga,   // the indicator marks an overload (or sends all nines)
    AbaixoDeZero, // the indicator marks an underload (or sends all dashes)
};

struct CampoPeso {
    SituacaoLeitura situacao = SituacaoLeitura::Invalida;
    double valor = 0; // with its sign, before the implied decimals
};

// The weight field `campo` as cut from a message that should hold `tamanho` characters of it: a
// shorter field is no reading. Blanks around it are padding; then an optional sign, blanks, and
// digits with the decimal marks the format allows. A whole field of nines is an overload, of
// dashes an underload. `leNumero` converts the unsigned rest, or gives nothing.
template <typename LeNumero>
CampoPeso LeCampoPeso(const QString &campo, qint64 tamanho, LeNumero leNumero)
{
    CampoPeso r;
    if (tamanho <= 0 || campo.size() < tamanho)
        return r;
    QString t = campo;
    while (!t.isEmpty() && t.front() == u' ')
        t.remove(0, 1);
    while (!t.isEmpty() && t.back() == u' ')
        t.chop(1);
    if (t.isEmpty())
        return r;
    const auto todos = [&t](QChar c) { return std::all_of(t.cbegin(), t.cend(), [c](QChar x) { return x == c; }); };
    // Only a whole field of them: a lone dash is a sign without a number.
    const bool cheio = t.size() >= 2 && t.size() == campo.size();
    if (cheio && todos(u'9')) {
        r.situacao = SituacaoLeitura::Sobrecarga;
        return r;
    }
    if (cheio && todos(u'-')) {
        r.situacao = SituacaoLeitura::AbaixoDeZero;
        return r;
    }
    bool negativo = false;
    if (t.front() == u'-' || t.front() == u'+') {
        negativo = t.front() == u'-';
        t.remove(0, 1);
        while (!t.isEmpty() && t.front() == u' ')
            t.remove(0, 1);
    }
    // A number starts with a digit: a sign or a mark alone, or a second sign, is no weight.
    if (t.isEmpty() || t.front() < u'0' || t.front() > u'9')
        return r;
    const std::optional<double> v = leNumero(t);
    if (!v || !std::isfinite(*v) || *v < 0)
        return r;
    r.situacao = SituacaoLeitura::Valida;
    r.valor = negativo ? -*v : *v;
    return r;
}
