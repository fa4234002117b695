#pragma once
// The dynamic parts of list and search statements: the marker lines the ordering, search and
// filter code rewrite, identifiers written from a query's own field list, and the literals that
// carry what the operator typed.
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlDriver;

namespace db {
class Field;
class Query;
} // namespace db

namespace clausula {

inline const QString marcadorWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString marcadorOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// Index of the last line containing the text; -1 when none.
int ultimaLinha(const QStringList &linhas, const QString &texto);

// A name as a quoted identifier: in double quotes, inner double quotes doubled.
QString aspas(const QString &nome);

// The field of q with that name (letter case ignored); DbError when q has none, so a name that is
// not one of the query's columns never reaches the statement.
const db::Field &campo(const db::Query &q, const QString &nome);

// The column as text, for LIKE and for Upper/Lower: the server compares only texts there, so
// numbers are cast and dates written the way the grid shows them.
QString expressaoTexto(const db::Field &campo);

// A value as a literal of the statement's connection (quotes doubled, and backslashes when the
// server treats them as escapes).
QString literal(const QVariant &valor, const QSqlDriver *driver);

// The driver of q's database connection; null when it has none.
const QSqlDriver *driverDe(const db::Query &q);

} // namespace clausula
