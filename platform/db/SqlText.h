#pragma once
// Named parameters in SQL text: where they stand, and the text with their values written in as
// escaped literals. Every occurrence of a name takes the same value.
#include <QSqlDriver>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace db {

struct ParamRef {
    QString name;  // as written, without the colon and quotes
    qsizetype start = 0;  // index of the colon
    qsizetype length = 0; // colon, name and quotes
};

// Finds ":NAME" and ':"Any Name"' outside string literals, quoted identifiers and comments;
// "::type" casts are not parameters.
QList<ParamRef> findParams(const QString &sql);

// The distinct names, in order of first appearance; duplicates compared case-insensitively.
QStringList paramNames(const QString &sql);

// A value as a PostgreSQL literal: NULL, numbers (negative ones in parentheses, so "10-:a" stays
// an expression), typed date and timestamp literals, bytea, and texts escaped by the connection's
// driver (DbError without one).
QString sqlLiteral(const QVariant &value, const QSqlDriver *driver);

// The SQL with every parameter replaced by the literal of its value; valueOf returns false for a
// name it does not know, which is an error.
QString bindParams(const QString &sql, const std::function<bool(const QString &, QVariant &)> &valueOf,
                   const QSqlDriver *driver);

// The SQL with its parameters as $1, $2, ... (one per distinct name), for a prepared statement:
// each one's declared type and the literal of its value ("unknown" lets the server infer a text's
// or a NULL's type, as it does for the literal).
struct PositionalSql {
    QString text;
    QStringList types;
    QStringList literals;
};
PositionalSql bindPositional(const QString &sql, const std::function<bool(const QString &, QVariant &)> &valueOf,
                             const QSqlDriver *driver);

} // namespace db
