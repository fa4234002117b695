#pragma once
// Parameter and field names of the checks and follow-ups around a weighing's save
// (AtualizaPesagem.cpp), as the statements spell them. The update object's own parameters are the
// list's fields (campos::lista).
#include <QString>

namespace campos::atualiza {

inline const QString IdPesagem = QStringLiteral("ID_PESAGEM");
inline const QString Placa = QStringLiteral("PLACA");
inline const QString DataCriacao = QStringLiteral("DATA_CRIACAO");
inline const QString CodigoEmpresa = QStringLiteral("CODIGO_EMPRESA");
inline const QString SequencialControleVeiculo = QStringLiteral("SEQUENCIAL_CONTROLE_VEICULO");
inline const QString DiferencaPeso = QStringLiteral("DIFERENCA_PESO");

// The orders of the weighing's tickets (VerificaPedidosExpedidos).
inline const QString SequencialPedido = QStringLiteral("SEQUENCIAL_PEDIDO");
inline const QString Expedido = QStringLiteral("EXPEDIDO");

} // namespace campos::atualiza
