#pragma once
// Text rules shared by the indicator-message parsers: how received bytes become text, the
// substring rule of message positions, digit filtering and number conversion.
#include <QByteArray>
#include <QString>
#include <QtGlobal>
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
