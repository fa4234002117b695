#pragma once
// Field names of a weighing's exit and entry weighings (ItensPesagem.cpp: Q_PesagemItem and its
// update object), as the statements spell them. ID_PESAGEM is also the list's parameter.
#include <QString>

namespace campos::itens {

inline const QString IdPesagemItem = QStringLiteral("ID_PESAGEM_ITEM");
inline const QString IdPesagem = QStringLiteral("ID_PESAGEM");
inline const QString DataSaida = QStringLiteral("DATA_SAIDA");
inline const QString PesoSaida = QStringLiteral("PESO_SAIDA");
inline const QString UsuarioSaida = QStringLiteral("USUARIO_SAIDA");
inline const QString DataEntrada = QStringLiteral("DATA_ENTRADA");
inline const QString PesoEntrada = QStringLiteral("PESO_ENTRADA");
inline const QString UsuarioEntrada = QStringLiteral("USUARIO_ENTRADA");
inline const QString Justificativa = QStringLiteral("JUSTIFICATIVA");
inline const QString UsuarioJustificativa = QStringLiteral("USUARIO_JUSTIFICATIVA");
inline const QString DataJustificativa = QStringLiteral("DATA_JUSTIFICATIVA");
// Computed by the list: exit minus entry, and 1 when that lies outside the limits.
inline const QString Diferenca = QStringLiteral("DIFERENCA");
inline const QString Divergente = QStringLiteral("DIVERGENTE");

} // namespace campos::itens
