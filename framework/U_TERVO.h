#pragma once
// Shared database routines of the module. Each database routine runs one statement on its own
// temporary query on "Data_Base" (the host's session) and keeps no state between calls.
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>

// Company name in upper case; "<Todas>" for a code of 0 or less (the database is not asked).
QString NomeEmpresa(double codigo);

// The current company's logo; a null image when there is none or it cannot be read.
QImage LogotipoEmpresa();

// The session's database user (the login, upper case).
QString UsuarioAtual();

// A column of the single-row configuration table; null without a row. Only a plain column name
// is accepted: anything else is refused before it reaches the database.
QVariant LerConfiguracao(const QString &coluna);

// The session's current company.
int EmpresaAtual();

// Next value of a sequence; any failure becomes "Sequence <name> não existe!".
double ProximoSequencial(const QString &sequencia);

// The database server's clock.
QDateTime DataHoraServidor();

// True when the role is granted to the session's login directly.
bool UsuarioPossuiRole(const QString &role);

// The workstation's name in upper case: the terminal client's name when it is usable, else this
// computer's name (at most 15 characters). The scale parameters are keyed by it.
QString NomeEstacao();
QString NomeEstacao(const QString &clientName, const QString &computerName);

// Reads and consumes the host's "*BDE*" session rows: one "NAME=value" line per row.
QString SincronizarSessao();

QVariant IIf(const QVariant &condicao, const QVariant &seVerdadeiro, const QVariant &seFalso);
