#pragma once
// Field and parameter names of the load-ticket statements (Romaneios.cpp), as the statements spell
// them.
#include <QString>

namespace campos::romaneios {

// The key of most of them.
inline const QString IdPesagem = QStringLiteral("ID_PESAGEM");

// The weighing's tickets as one row (Q_Romaneio); DIFERENCA_PESO also of the release.
inline const QString Romaneio = QStringLiteral("ROMANEIO");
inline const QString DiferencaPeso = QStringLiteral("DIFERENCA_PESO");
inline const QString DataLiberacaoPeso = QStringLiteral("DATA_LIBERACAO_PESO");
inline const QString UsuarioLiberacaoPeso = QStringLiteral("USUARIO_LIBERACAO_PESO");
inline const QString JustificativaLiberacaoPeso = QStringLiteral("JUSTIFICATIVA_LIBERACAO_PESO");

// Expected load (Q_PesoRomaneio).
inline const QString Posicao = QStringLiteral("POSICAO");
inline const QString SequencialRomaneio = QStringLiteral("SEQUENCIAL_ROMANEIO");
inline const QString QuantidadePesoBruto = QStringLiteral("QUANTIDADE_PESO_BRUTO");
inline const QString PesoTotalRomaneio = QStringLiteral("PESO_TOTAL_ROMANEIO");
inline const QString PesoTotalExpedido = QStringLiteral("PESO_TOTAL_EXPEDIDO");

// Load limits of the fleet type (Q_PesoTipoFrota).
inline const QString PesoMaximoFrotaBalancao = QStringLiteral("PESO_MAXIMO_FROTA_BALANCAO");
inline const QString PesoMinimoFrotaBalancao = QStringLiteral("PESO_MINIMO_FROTA_BALANCAO");

// The employee's right to release (Q_Funcionario).
inline const QString Username = QStringLiteral("USERNAME");
inline const QString LiberaCarregamentoDivergente = QStringLiteral("LIBERA_CARREGAMENTO_DIVERGENTE");

// Senders (qryRemetente): its parameter USUARIO is also the release's and the recipients'.
inline const QString IdProcesso = QStringLiteral("ID_PROCESSO");
inline const QString Usuario = QStringLiteral("USUARIO");
inline const QString Ordem = QStringLiteral("ORDEM");
inline const QString RemetenteDefault = QStringLiteral("REMETENTE_DEFAULT");

// One queued notification (Q_InserirNotificacao).
inline const QString IdNotificacao = QStringLiteral("ID_NOTIFICACAO");
inline const QString IdProcessoNotificacao = QStringLiteral("ID_PROCESSO_NOTIFICACAO");
inline const QString Remetente = QStringLiteral("REMETENTE");
inline const QString Destinatario = QStringLiteral("DESTINATARIO");
inline const QString Assunto = QStringLiteral("ASSUNTO");
inline const QString Mensagem = QStringLiteral("MENSAGEM");
inline const QString Chave = QStringLiteral("CHAVE");
inline const QString CodigoEmpresa = QStringLiteral("CODIGO_EMPRESA");

// The release (LiberaRomaneio).
inline const QString Justificativa = QStringLiteral("JUSTIFICATIVA");

// The company's mail account (ContaEmailEmpresa, SenhaEmailEmpresa) and the recipients
// (DestinatariosLiberacao).
inline const QString Smtp = QStringLiteral("SMTP");
inline const QString Pop3 = QStringLiteral("POP3");
inline const QString MailFaturamentoSaida = QStringLiteral("MAIL_FATURAMENTO_SAIDA");
inline const QString Porta = QStringLiteral("PORTA");
inline const QString PossuiConexaoSeguraSsl = QStringLiteral("POSSUI_CONEXAO_SEGURA_SSL");
inline const QString UtilizaAutenticacaoServidor = QStringLiteral("UTILIZA_AUTENTICACAO_SERVIDOR");
inline const QString Senha = QStringLiteral("SENHA");
inline const QString Email = QStringLiteral("EMAIL");

} // namespace campos::romaneios
