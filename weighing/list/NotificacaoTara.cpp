// Tare notification: a weighing saved with a tare that differs from the vehicle's registered
// tare, and justified, queues an e-mail to logistics in tervo.notificacao. The suite's
// notification service sends it; this module only writes the row.
#include "U_Balanca.h"

#include "framework/U_TERVO.h"
#include "platform/db/Abort.h"
#include "platform/db/Database.h"
#include "platform/db/Savepoint.h"
#include "platform/db/TempQuery.h"
#include "platform/format/NumberFormat.h"
#include "platform/ui/MessageService.h"
#include "weighing/sql/CamposListaPesagem.h"
#include "weighing/sql/CamposRomaneios.h"
#include "weighing/sql/Romaneios.h"

namespace {

// Process of the suite's notification service: tare divergence to logistics.
constexpr int processoTaraLogistica = 5;

// Fills the marks of the message template and returns the result; modelo is taken by value, so the
// caller's text is untouched. A mark is replaced wherever it stands and in any letter case, and
// one that the template does not use is passed over.
QString corpoMensagem(QString modelo, double pesoVeiculo, double pesagemTara, double diferenca, const QString &placa,
                      const QString &motivo)
{
    const std::pair<const char *, QString> trocas[] = {
        {"<DIFERENCA_TARA>", fmt::floatToStr(diferenca)},
        {"<TARA_VEICULO>", fmt::floatToStr(pesoVeiculo)},
        {"<TARA_PESAGEM>", fmt::floatToStr(pesagemTara)},
        {"<PLACA_VEICULO>", placa},
        {"<MOTIVO_LIBERACAO>", motivo},
    };
    // The marks are replaced one after another in the text built so far. The reason is free text
    // and goes in last, so a mark typed inside it is not replaced in turn.
    for (const auto &[marca, valor] : trocas)
        modelo.replace(QLatin1String(marca), valor, Qt::CaseInsensitive);
    return modelo;
}

} // namespace

// Has three different outcomes short of a queued row: no configured text returns quietly, no
// sender ends in an exception, and a failed insert only shows a warning. The three figures are the
// caller's and are just formatted here.
void TF_Balanca::gerarNotify(double p_pesoVeiculo, double p_pesagemTara, double p_diferenca)
{
    // An id of 0 means that no tare text is configured, so there is nothing to send. The field is
    // read last, once the query is known to be open and to have a row.
    if (!Q_ParametrosVenda->active() || Q_ParametrosVenda->isEmpty()
        || Q_ParametrosVenda->fieldByName(campos::lista::IdAutoTextoTaraLogistica).asInteger() == 0)
        return;

    db::TempQuery remetente;
    remetente->setSql(sqlpesagem::qryRemetente());
    remetente->paramByName(campos::romaneios::IdProcesso).setAsInteger(processoTaraLogistica);
    remetente->paramByName(campos::romaneios::Usuario).setAsString(UsuarioAtual().trimmed());
    remetente->open();
    if (remetente->isEmpty()) {
        ui::showMessage(tr("Email do Remetente não configurado para envio das Divergências de Taras, verifique as "
                           "configurações no \"Notify\"!"),
                        ui::MessageType::Warning, ui::Buttons::Ok);
        // Leaves by exception, so the caller does not carry on as it does after a normal return.
        throw db::Abort();
    }

    // Plate, justification, number and company come from the current row, so MainTable must still
    // stand on the weighing being saved.
    const db::Query &pesagem = *MainTable;
    const QString mensagem = corpoMensagem(
        Q_ParametrosVenda->fieldByName(campos::lista::Mensagem).asString(), p_pesoVeiculo, p_pesagemTara, p_diferenca,
        pesagem.fieldByName(campos::lista::Placa).asString(),
        pesagem.fieldByName(campos::lista::JustificativaTara).asString());

    // The row rides on the save's transaction: a weighing that is not written queues nothing.
    // A failed insert only loses the notification, the save goes on.
    try {
        // Declared inside the try block, so both the insert query and the savepoint are destroyed
        // before the handler opens its message box.
        db::Savepoint guarda(MainTable->database(), QStringLiteral("notificacao_tara"));
        db::TempQuery insere;
        insere->setSql(sqlpesagem::Q_InserirNotificacao());
        // The sequence number travels as a double, which holds whole numbers exactly up to 2^53.
        insere->paramByName(campos::romaneios::IdNotificacao).setAsFloat(ProximoSequencial(QStringLiteral("TERVO.SQ_NOTIFICACAO")));
        insere->paramByName(campos::romaneios::IdProcessoNotificacao).setAsInteger(processoTaraLogistica);
        insere->paramByName(campos::romaneios::Remetente)
            .setAsString(remetente->fieldByName(campos::romaneios::RemetenteDefault).asString());
        insere->paramByName(campos::romaneios::Destinatario)
            .setAsString(Q_ParametrosVenda->fieldByName(campos::lista::EmailDestTaraLogistica).asString());
        insere->paramByName(campos::romaneios::Assunto)
            .setAsString(Q_ParametrosVenda->fieldByName(campos::lista::Assunto).asString());
        insere->paramByName(campos::romaneios::Mensagem).setAsString(mensagem);
        // Written as plain digits, without the grouping a display text could carry, so the row can
        // be matched to its weighing.
        insere->paramByName(campos::romaneios::Chave)
            .setAsString(QString::number(pesagem.fieldByName(campos::lista::NumeroPesagem).asInteger()));
        insere->paramByName(campos::romaneios::CodigoEmpresa).setValue(pesagem.fieldByName(campos::lista::CodigoEmpresa).value());
        insere->execSql();
        // Reached only if the insert succeeded; an exception skips it.
        guarda.release();
    } catch (const std::exception &) {
        ui::showMessage(tr("Erro no Envio de Email!"), ui::MessageType::Warning, ui::Buttons::Ok);
    }
}
