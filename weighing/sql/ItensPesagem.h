#pragma once
// Statements of the exit and entry weighings (items) of a weighing.
#include <QStringList>

namespace db {
class UpdateSql;
}

namespace sqlpesagem {

// The weighing's items, latest first, with DIFERENCA (exit minus entry) and DIVERGENTE (1 when an
// entry weight exists and the difference lies outside the fleet type's limits, or the company's
// where the fleet type sets none). Parameter: ID_PESAGEM.
QStringList Q_PesagemItem();

// Insert, update and delete of one item, keyed by the id it was read with.
QStringList UPD_PesagemItemModify();
QStringList UPD_PesagemItemInsert();
QStringList UPD_PesagemItemDelete();
void ConfiguraUPD_PesagemItem(db::UpdateSql &upd);

} // namespace sqlpesagem
