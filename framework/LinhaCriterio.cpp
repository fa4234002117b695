/*
 * Moves filter criteria between the rows of a criteria query and a list of plain structs. Reading
 * goes row by row through the open query, and writing reopens it and appends one record per
 * struct.
 */
#include "LinhaCriterio.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

const QStringList &OperadoresCriterio()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const QStringList operadores{
        QStringLiteral("CONTENDO"),  QStringLiteral("DENTRO"),      QStringLiteral("DIFERENTE"),
        QStringLiteral("ENTRE"),     QStringLiteral("FINALIZADO"),  QStringLiteral("IGUAL"),
        QStringLiteral("INICIADO"),  QStringLiteral("MAIOR"),       QStringLiteral("MAIOR IGUAL"),
        QStringLiteral("MENOR"),     QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO")};
    return operadores;
}

QList<LinhaCriterio> LeCriterios(const db::Query &q)
{
    // A closed query gives an empty list rather than an error.
    QList<LinhaCriterio> out;
    if (!q.active())
        return out;
    // A column the query does not have reads as an empty string.
    auto text = [&q](int row, const char *name) {
        const db::Field *f = q.findField(QLatin1String(name));
        return f ? q.valueAt(row, f->index()).toString() : QString();
    };
    for (int row = 0; row < q.recordCount(); ++row)
        out << LinhaCriterio{text(row, "CONECTOR"), text(row, "CAMPO"), text(row, "OPERADOR"),
                             text(row, "VALOR1"), text(row, "VALOR2")};
    return out;
}

void GravaCriterios(db::Query &q, const QList<LinhaCriterio> &linhas)
{
    // The criteria statement selects no rows, so closing and opening it drops the old ones before
    // the new are appended.
    q.close();
    q.open();
    for (const LinhaCriterio &l : linhas) {
        q.append();
        q.fieldByName(QStringLiteral("CONECTOR")).setValue(l.CONECTOR);
        q.fieldByName(QStringLiteral("CAMPO")).setValue(l.CAMPO);
        q.fieldByName(QStringLiteral("OPERADOR")).setValue(l.OPERADOR);
        q.fieldByName(QStringLiteral("VALOR1")).setValue(l.VALOR1);
        q.fieldByName(QStringLiteral("VALOR2")).setValue(l.VALOR2);
        q.post();
    }
    if (!q.isEmpty())
        q.first();
}
