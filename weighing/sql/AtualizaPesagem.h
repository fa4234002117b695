#pragma once
// Statements behind the save rules of a weighing: the update object of the list (UPD_MainTable)
// and the checks and follow-ups that run around a save.
#include <QStringList>

namespace db {
class UpdateSql;
}

namespace sqlpesagem {

// Fields of the list as the update object names them (":FIELD", ":OLD_FIELD").
// Modify: every stored column except the key, company and category. It refuses (touches no row)
// when the stored weights or their dates changed since the record was read, or when the weighing
// was cancelled meanwhile, so a second workstation cannot silently overwrite captured weights.
QStringList UPD_MainTableModify();
QStringList UPD_MainTableInsert();
QStringList UPD_MainTableDelete();

// Fills the update object of the list with the three statements above.
void ConfiguraUPD_MainTable(db::UpdateSql &upd);

// The weighing as read, locked for the rest of the transaction: no row when another workstation
// wrote or deleted it since (its change is then a conflict). Parameters: ID_PESAGEM,
// VERSAO_REGISTRO (the version read).
QStringList TravaPesagemLida();

// Another open weighing of the same plate from the last 15 days. Parameters: PLACA, ID_PESAGEM.
// Serialises the saves of one plate for the rest of the transaction (the open-weighing check).
inline constexpr int chaveReservaPlaca = 0x50455341;
QStringList ReservaPlaca();
QStringList VerificaPesagemAberta();

// Orders of the weighing's tickets and of their child tickets, the not dispatched first.
// Parameter: ID_PESAGEM.
QStringList VerificaPedidosExpedidos();

// Records the load difference on the weighing's tickets and withdraws their release.
// Parameters: DIFERENCA_PESO, ID_PESAGEM. The caller commits.
QStringList ZeraLiberacaoRomaneio();

// The weighing's vehicle-entry record when it exists, is still inside the plant, has the
// weighing's plate and company and no other weighing uses it. Parameters: PLACA, CODIGO_EMPRESA,
// SEQUENCIAL_CONTROLE_VEICULO, ID_PESAGEM.
QStringList VerificaControleVeiculo();

// The weighing's items, removed before the weighing. Parameter: ID_PESAGEM.
QStringList ExcluiItensPesagem();

} // namespace sqlpesagem
