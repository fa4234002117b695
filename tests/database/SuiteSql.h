#pragma once
// Plain statements on a test connection: run, read one value, or catch the failure.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <stdexcept>

namespace suitesql {

inline QSqlQuery run(const QSqlDatabase &db, const QString &sql, const QVariantList &binds = {})
{
    QSqlQuery q(db);
    bool ok;
    if (binds.isEmpty()) {
        ok = q.exec(sql);
    } else {
        ok = q.prepare(sql);
        for (const QVariant &v : binds)
            q.addBindValue(v);
        ok = ok && q.exec();
    }
    if (!ok)
        throw std::runtime_error((sql + QStringLiteral(": ") + q.lastError().text()).toStdString());
    return q;
}

// First column of the first row (invalid when there is no row).
inline QVariant value(const QSqlDatabase &db, const QString &sql, const QVariantList &binds = {})
{
    QSqlQuery q = run(db, sql, binds);
    return q.next() ? q.value(0) : QVariant();
}

// The error of a statement that should fail; an invalid error when it ran.
inline QSqlError failure(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return QSqlError();
    return q.lastError();
}

// What the operator would read for a database error text.
inline QString operatorText(const QSqlDatabase &db, const QString &message)
{
    return value(db, QStringLiteral("select pkg_erro.mensagem_erro(?)"), {message}).toString();
}

} // namespace suitesql
