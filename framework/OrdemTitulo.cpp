/*
 * Rewrites the tail of a list statement for a new order and reopens the query with it. The text
 * work is kept apart from the database step.
 */
#include "OrdemTitulo.h"

#include "ClausulasSql.h"
#include "platform/db/Query.h"
#include "platform/db/Savepoint.h"

namespace clausula {

QStringList comOrderBy(QStringList sql, const QString &linhaOrderBy, MarcadorWhere regra)
{
    // Looked up before the cut, so a WHERE marker after the ORDER BY marker counts too.
    const bool tinhaWhere = sql.join(u'\n').contains(marcadorWhere);
    const int k = ultimaLinha(sql, marcadorOrderBy);
    const bool achou = k > 0;
    if (achou)
        sql.erase(sql.begin() + k, sql.end());
    if (regra == MarcadorWhere::SeAusenteDoTexto ? !tinhaWhere : !achou)
        sql << marcadorWhere;
    sql << marcadorOrderBy << linhaOrderBy;
    return sql;
}

void reabreOrdenada(db::Query &query, const QString &linhaOrderBy, MarcadorWhere regra)
{
    // The statement is replaced before open(), so a refused order stays in the query's text until
    // the next call replaces it.
    query.setSql(comOrderBy(query.sql(), linhaOrderBy, regra));
    db::Savepoint guarda(query.database(), QStringLiteral("balanca_ordem_titulo"));
    query.open();
    guarda.release();
}

} // namespace clausula
