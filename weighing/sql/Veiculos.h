#pragma once
// Statements of the vehicle identification on the detail screens: plate states, the vehicle
// behind a plate, and the vehicle-entry records of the gate.
#include <QStringList>
#include <QVariant>

class QSqlDriver;

namespace sqlpesagem {

// The plate states (without '.'), alphabetical, then one empty entry. No parameters.
QStringList Estados();

// Fleet vehicles whose plate without blanks is the key (highest code first), then the plate's
// last weighing, each with TARA, MARCA, PROPRIETARIO, MOTORISTA and ATIVO_INATIVO. Parameters:
// PLACA (blanks and letter case do not matter) and UF_PLACA (empty or null: any state).
QStringList VeiculoPorPlaca();

// Entry records of the plate still inside the plant, of the company, that no other weighing
// uses, for the search dialog. The search dialog wraps the statement in its own, so the values
// are written into it as literals of the driver (escaped; null driver: standard quoting).
QString PesquisaControleVeiculo(const QVariant &placa, const QVariant &codigoEmpresa, const QVariant &idPesagem,
                                const QSqlDriver *driver);

// One entry record still inside the plant that no other weighing uses, with its description
// (DESCRICAO_CONTROLE). Parameters: SEQUENCIAL_CONTROLE_VEICULO, ID_PESAGEM.
QStringList ValidaControleVeiculo();

} // namespace sqlpesagem
