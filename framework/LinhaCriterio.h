#pragma once
// One criterion of the filter dialog (TF_FiltroGlobal2), as a row of the criteria table that the
// dialog and every list screen keep (TabelaCriterios.h).
#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class Query;
}

struct LinhaCriterio {
    QString CONECTOR; // "E" or "OU": how it joins the previous criteria; ignored on the first row
    QString CAMPO;    // a field name of the list query
    QString OPERADOR; // one of OperadoresCriterio()
    QString VALOR1;   // the value, the lower bound of "ENTRE" or the list of "DENTRO"
    QString VALOR2;   // the upper bound of "ENTRE"

    bool operator==(const LinhaCriterio &) const = default;
};

// Column widths of the criteria table, in characters.
namespace criterio {
inline constexpr int larguraConector = 2;
inline constexpr int larguraCampo = 30;
inline constexpr int larguraOperador = 15;
inline constexpr int larguraValor = 40;
} // namespace criterio

// The twelve operators, sorted as the operator box lists them.
const QStringList &OperadoresCriterio();

// The rows of an open criteria table, in table order.
QList<LinhaCriterio> LeCriterios(const db::Query &q);
// Replaces the rows of a criteria table (reopening it), leaving the cursor on the first row.
void GravaCriterios(db::Query &q, const QList<LinhaCriterio> &linhas);
