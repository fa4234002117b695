#pragma once
// Field and parameter names of the vehicle statements (Veiculos.cpp), as the statements spell
// them. The search dialog's statement (PesquisaControleVeiculo) is read by column position.
#include <QString>

namespace campos::veiculos {

// Plate states (Estados).
inline const QString Uf = QStringLiteral("UF");

// The vehicle behind a plate (VeiculoPorPlaca).
inline const QString Placa = QStringLiteral("PLACA");
inline const QString UfPlaca = QStringLiteral("UF_PLACA");
inline const QString Ordem = QStringLiteral("ORDEM");
inline const QString CodigoEquipamento = QStringLiteral("CODIGO_EQUIPAMENTO");
inline const QString Tara = QStringLiteral("TARA");
inline const QString Marca = QStringLiteral("MARCA");
inline const QString Proprietario = QStringLiteral("PROPRIETARIO");
inline const QString Motorista = QStringLiteral("MOTORISTA");
inline const QString AtivoInativo = QStringLiteral("ATIVO_INATIVO");

// The vehicle-entry records (PesquisaControleVeiculo, ValidaControleVeiculo).
inline const QString CodigoEmpresa = QStringLiteral("CODIGO_EMPRESA");
inline const QString IdPesagem = QStringLiteral("ID_PESAGEM");
inline const QString SequencialControleVeiculo = QStringLiteral("SEQUENCIAL_CONTROLE_VEICULO");
inline const QString DescricaoControle = QStringLiteral("DESCRICAO_CONTROLE");

} // namespace campos::veiculos
