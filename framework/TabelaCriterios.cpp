/*
 * Sets up a query as an editable in-memory table and copies rows between two such tables through
 * their cursors.
 */
#include "TabelaCriterios.h"

#include <algorithm>

void PreparaTabelaCriterios(db::Query &q, db::UpdateSql &upd)
{
    upd.modifySql = QStringList{QStringLiteral("/* inserido para permitir alterar */")};
    upd.insertSql = QStringList{QStringLiteral("/* inserido para permitir inserir */")};
    upd.deleteSql = QStringList{QStringLiteral("/* inserido para permitir excluir */")};
    // The casts fix the column widths, which match the constants in namespace criterio: 2, 30, 15
    // and 40 characters.
    q.setSql(QStringList{
        QStringLiteral("select CAST(' ' AS varchar(2)) \"CONECTOR\", CAST(' ' AS varchar(30)) \"CAMPO\","),
        QStringLiteral("       CAST(' ' AS varchar(15)) \"OPERADOR\", CAST(' ' AS varchar(40)) \"VALOR1\","),
        QStringLiteral("       CAST(' ' AS varchar(40)) \"VALOR2\""),
        QStringLiteral("  from dual"),
        QStringLiteral(" where 1 = 0")});
    q.setCachedUpdates(true);
    q.setUpdateObject(&upd);
}

void CopiaCriterios(db::Query &target, db::Query &source)
{
    // Target is emptied before source is read, so the two must be different queries.
    target.close();
    target.open();
    source.first();
    // Fields beyond the shorter of the two rows are left out.
    const int n = std::min(target.fieldCount(), source.fieldCount());
    // The loop walks source's own cursor and leaves it past the last row.
    while (!source.eof()) {
        target.append();
        for (int i = 0; i < n; ++i)
            target.field(i).setValue(source.field(i).value());
        source.next();
        target.post();
    }
}
