#pragma once
// Statements about the load tickets of a weighing: invoicing, expected load, divergence release
// and the logistics notification that goes with a tare divergence.
#include <QStringList>

namespace sqlpesagem {

// A row when an order of one of the weighing's tickets, or of a child ticket of one of them, is
// invoiced. Parameter: ID_PESAGEM.
QStringList RomaneioFaturado();

// The weighing's tickets as one row: ticket numbers (ROMANEIO), summed DIFERENCA_PESO and the
// latest release data. Parameter: ID_PESAGEM.
QStringList Q_Romaneio();

// Expected load (the expedited weight): one row per master ticket of the weighing, its child
// tickets counted under it, with POSICAO, SEQUENCIAL_ROMANEIO, PESO_TOTAL_ROMANEIO and, on every
// row, PESO_TOTAL_EXPEDIDO. No row without tickets. Parameter: ID_PESAGEM (both occurrences).
QStringList Q_PesoRomaneio();

// Load limits of the fleet type of the vehicles of the weighing's tickets, only fleet types with
// both limits above 0. Parameter: ID_PESAGEM.
QStringList Q_PesoTipoFrota();

// Whether an employee may release load divergences. Parameter: USERNAME.
QStringList Q_Funcionario();

// Candidate senders of a notification: the process's default sender first, then the user's
// e-mails. Parameters: ID_PROCESSO, USUARIO.
QStringList qryRemetente();

// Queues one notification. Parameters: ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, REMETENTE,
// DESTINATARIO, ASSUNTO, MENSAGEM, CHAVE, CODIGO_EMPRESA. The caller commits.
QStringList Q_InserirNotificacao();

// Release of a load divergence on every ticket of the weighing: server time, the authorising
// user and the justification. Parameters: USUARIO, JUSTIFICATIVA, ID_PESAGEM.
QStringList LiberaRomaneio();

// The company's mail account for the release e-mail (without its password). Parameter:
// CODIGO_EMPRESA.
QStringList ContaEmailEmpresa();

// The company's mail password, handed out by the server only to logins allowed to send the
// release e-mail. Parameter: CODIGO_EMPRESA.
QStringList SenhaEmailEmpresa();

// 'PE' addresses of the superiors of the employee whose login is :USUARIO (blanks trimmed).
QStringList DestinatariosLiberacao();

} // namespace sqlpesagem
