/*
 * Finds the marker lines of a statement and writes column names, column expressions and values in
 * the form SQL needs; campo checks a name against the query, and its field then goes to
 * expressaoTexto, which quotes it through aspas.
 */
#include "ClausulasSql.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"

#include <QSqlDatabase>

namespace clausula {

int ultimaLinha(const QStringList &linhas, const QString &texto)
{
    // Searches from the end, so an outer marker wins over the same one in an inner part.
    for (int i = int(linhas.size()) - 1; i >= 0; --i)
        if (linhas.at(i).contains(texto))
            return i;
    return -1;
}

QString aspas(const QString &nome)
{
    QString n = nome;
    // Zero characters are dropped before quoting; a"b becomes "a""b".
    n.remove(QChar(0));
    return u'"' + n.replace(u'"', QLatin1String("\"\"")) + u'"';
}

const db::Field &campo(const db::Query &q, const QString &nome)
{
    if (const db::Field *f = q.findField(nome.trimmed()))
        return *f;
    throw db::DbError(QStringLiteral("Campo '%1' não encontrado").arg(nome));
}

QString expressaoTexto(const db::Field &campo)
{
    const QString coluna = aspas(campo.fieldName());
    switch (campo.dataType()) {
    case QMetaType::QString:
        return coluna;
    case QMetaType::QDate:
        return QStringLiteral("to_char(%1, 'DD/MM/YYYY')").arg(coluna);
    case QMetaType::QDateTime:
        // A pattern must match this form, such as 05/03/2024 14:30:00.
        return QStringLiteral("to_char(%1, 'DD/MM/YYYY HH24:MI:SS')").arg(coluna);
    default:
        return QStringLiteral("cast(%1 as text)").arg(coluna);
    }
}

QString literal(const QVariant &valor, const QSqlDriver *driver)
{
    return db::sqlLiteral(valor, driver);
}

const QSqlDriver *driverDe(const db::Query &q)
{
    const QSqlDatabase c = q.database().connection();
    return c.driver();
}

} // namespace clausula
