// The rules every save of a weighing passes, whichever detail screen edits it: the defaults of a
// new weighing, the checks before a post (decided by weighing/rules, with the database's part
// asked in one round trip), what follows a save, and the items removed before a weighing.
#include "U_Balanca.h"

#include "framework/U_TERVO.h"
#include "platform/clock/Clock.h"
#include "platform/db/Abort.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/OwnTransaction.h"
#include "platform/db/TempQuery.h"
#include "platform/widgets/DataMemo.h"
#include "platform/widgets/LookupComboBox.h"
#include "weighing/detail/U_BalancaDetalhe.h"
#include "weighing/detail/U_BalancaDetalheLocalEmbarque.h"
#include "weighing/rules/Gravacao.h"
#include "weighing/sql/AtualizaPesagem.h"
#include "weighing/sql/CamposAtualizaPesagem.h"
#include "weighing/sql/CamposListaPesagem.h"
#include "weighing/sql/CamposRomaneios.h"
#include "weighing/sql/Romaneios.h"

namespace {

const QString campoNumero = campos::lista::NumeroPesagem;

bool editavel(const QWidget *w)
{
    return w && w->isEnabled() && !w->property("readOnly").toBool();
}

std::optional<double> valorPeso(const QVariant &v)
{
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

regras::PesoEditado pesoEditado(const db::Field &f) { return {valorPeso(f.oldValue()), valorPeso(f.value())}; }

// Whether the save may make the weighing count as an open weighing of its truck where it did
// not before: a new weighing, another plate or creation date, a weight taken back to nothing.
// Only such saves can race another gate's registration of the truck.
bool podeAbrirPesagem(const db::Query &DataSet)
{
    if (DataSet.state() == db::DataSetState::Insert || DataSet.updateStatus() == db::UpdateStatus::Inserted)
        return true;
    const auto mudou = [&](const QString &campo) {
        const db::Field &f = DataSet.fieldByName(campo);
        return f.oldValue() != f.value();
    };
    const auto zerou = [&](const QString &campo) {
        const db::Field &f = DataSet.fieldByName(campo);
        return f.oldValue().toDouble() != 0 && f.asFloat() == 0;
    };
    return mudou(campos::lista::Placa) || mudou(campos::lista::DataCriacao) || zerou(campos::lista::PesoBruto)
           || zerou(campos::lista::Tara);
}

} // namespace

QWidget *TF_Balanca::controleJustificativaTara() const
{
    TF_BalancaDetalhe *detalhe = detalheEmUso();
    return detalhe ? detalhe->edtJustificativa : nullptr;
}

QWidget *TF_Balanca::controleUFPlaca() const
{
    TF_BalancaDetalhe *detalhe = detalheEmUso();
    return detalhe ? detalhe->cmbUF : nullptr;
}

void TF_Balanca::MainTableAfterInsert(db::Query &DataSet)
{
    QVariant numero;
    try {
        numero = ProximoSequencial(QStringLiteral("TERVO_PEC.SQ_PESAGEM"));
    } catch (...) {
        // Without a number there is no new weighing: the blank row goes, so nothing can open it.
        DataSet.cancel();
        throw;
    }
    DataSet.fieldByName(campoNumero).setValue(numero);
    DataSet.fieldByName(campos::lista::IdCategoriaPesagem)
        .setValue(Q_Categoria->fieldByName(campos::lista::IdCategoriaPesagem).value());
    DataSet.fieldByName(campos::lista::ConfereFaturamento)
        .setValue(Q_Categoria->fieldByName(campos::lista::ConfereFaturamento).value());
    DataSet.fieldByName(campos::lista::CodigoEmpresa).setValue(Q_Empresa->fieldByName(campos::lista::CodigoEmpresa).value());
    DataSet.fieldByName(campos::lista::DataCriacao).setAsDateTime(QDateTime(clocks::localToday(), QTime(0, 0)));
    for (const QString &campo : {campos::lista::PesoBruto, campos::lista::PesoBrutoParcial, campos::lista::Tara, campos::lista::Liquido})
        DataSet.fieldByName(campo).setAsFloat(0);
    DataSet.fieldByName(campos::lista::Usuario).setAsString(UsuarioAtual());
    for (const QString &campo : {campos::lista::Umidade, campos::lista::ArdAvar, campos::lista::Impureza, campos::lista::Esverdeado,
                                 campos::lista::DiferencaTara, campos::lista::TaraVeiculo})
        DataSet.fieldByName(campo).setAsFloat(0);
}

TF_Balanca::RegrasDoBanco TF_Balanca::consultaRegras(qint64 idPesagem, const QString &placa, bool confere, bool reserva,
                                                     bool pedidos, const QVariant &versaoLida)
{
    // The statements in the order the rules ask them; the save's transaction begins with them.
    // Every save asks them again: the session keeps them prepared.
    db::TempQuery faturado, turno, aberta, expedidos, lida;
    faturado->setSql(sqlpesagem::RomaneioFaturado());
    faturado->paramByName(campos::romaneios::IdPesagem).setAsInteger(idPesagem);
    QList<db::Database::Statement> lote{faturado->preparedStatement()};
    if (confere && reserva) {
        // A check and a write of one truck by two gates at once would both pass: the second gate
        // waits here until the first one's save ends, and then sees its weighing. A save that
        // cannot open a weighing of the truck needs no turn (its check alone is the rule's).
        turno->setSql(sqlpesagem::ReservaPlaca());
        turno->paramByName(campos::atualiza::Placa).setAsString(placa);
        lote << turno->preparedStatement();
    }
    const qsizetype respostaAberta = lote.size();
    if (confere) {
        aberta->setSql(sqlpesagem::VerificaPesagemAberta());
        aberta->paramByName(campos::atualiza::Placa).setAsString(placa);
        aberta->paramByName(campos::atualiza::IdPesagem).setAsInteger(idPesagem);
        lote << aberta->preparedStatement();
    }
    const qsizetype respostaPedidos = lote.size();
    if (confere && pedidos) {
        expedidos->setSql(sqlpesagem::VerificaPedidosExpedidos());
        expedidos->paramByName(campos::atualiza::IdPesagem).setAsInteger(idPesagem);
        lote << expedidos->preparedStatement();
    }
    const qsizetype respostaLida = lote.size();
    if (!versaoLida.isNull()) {
        // The weighing as the list read it, ours until the save ends: its change cannot then find
        // it changed, and may travel with the commit.
        lida->setSql(sqlpesagem::TravaPesagemLida());
        lida->paramByName(campos::atualiza::IdPesagem).setAsInteger(idPesagem);
        lida->paramByName(campos::lista::VersaoRegistro).setValue(versaoLida);
        lote << lida->preparedStatement();
    }
    const QList<db::Database::Answer> r = faturado->database().runBatch(lote);
    RegrasDoBanco regras;
    regras.comoLida = !versaoLida.isNull() && !r.value(respostaLida).rows.isEmpty();
    regras.faturado = !r.value(0).rows.isEmpty();
    if (confere)
        regras.aberta = !r.value(respostaAberta).rows.isEmpty();
    if (confere && pedidos) {
        const db::Database::Answer &p = r.value(respostaPedidos);
        regras.temPedidos = !p.rows.isEmpty();
        regras.pedidoExpedido = p.value(0, campos::atualiza::Expedido).toInt() != 0;
        regras.pedido = p.value(0, campos::atualiza::SequencialPedido);
    }
    return regras;
}

void TF_Balanca::recusa(const QString &texto, ui::MessageType tipo)
{
    MainTable->database().afterTransactionWork([texto, tipo] { ui::showMessage(texto, tipo, ui::Buttons::Ok); });
    throw db::Abort();
}

void TF_Balanca::ZeraLiberacaoRomaneio(qint64 idPesagem)
{
    // Inside a save the change rides on the save's transaction (and its COMMIT), so a refused or
    // failed save leaves the tickets as they were; on its own it commits at once.
    db::OwnTransaction transacao(MainTable->database());
    db::TempQuery q;
    q->setSql(sqlpesagem::ZeraLiberacaoRomaneio());
    q->paramByName(campos::atualiza::DiferencaPeso).setAsFloat(nDiferencaPeso);
    q->paramByName(campos::atualiza::IdPesagem).setAsInteger(idPesagem);
    q->execAtCommit();
    transacao.commit();
}

void TF_Balanca::MainTableBeforePost(db::Query &DataSet)
{
    const qint64 id = DataSet.fieldByName(campoNumero).asInteger();
    regras::DadosGravacao d;
    d.bruto = pesoEditado(DataSet.fieldByName(campos::lista::PesoBruto));
    d.tara = pesoEditado(DataSet.fieldByName(campos::lista::Tara));
    d.confereFaturamento = DataSet.fieldByName(campos::lista::ConfereFaturamento).asInteger() == 1;
    // A weighing the database has (not one being registered, also after a failed first save).
    const QVariant versaoLida = DataSet.updateStatus() == db::UpdateStatus::Inserted
                                  ? QVariant()
                                  : DataSet.fieldByName(campos::lista::VersaoRegistro).oldValue();
    const bool alteracao = !versaoLida.isNull();
    d.placa = DataSet.fieldByName(campos::lista::Placa).asString();
    const RegrasDoBanco banco = consultaRegras(id, d.placa, d.confereFaturamento, podeAbrirPesagem(DataSet),
                                               d.bruto.valor() > 0, versaoLida);
    d.faturado = banco.faturado;
    d.outraPesagemAberta = banco.aberta;
    d.temPedidos = banco.temPedidos;
    d.pedidoExpedido = banco.pedidoExpedido;

    QWidget *justificativa = controleJustificativaTara();
    d.justificativaTaraAberta = editavel(justificativa);
    d.justificativaTaraVazia = DataSet.fieldByName(campos::lista::JustificativaTara).asString().isEmpty();
    d.classificaGraos = Q_Categoria->active()
                        && Q_Categoria->fieldByName(campos::lista::InformaClassificacaoGraos).asInteger() == 1;
    for (const QString &campo : {campos::lista::Umidade, campos::lista::ArdAvar, campos::lista::Impureza, campos::lista::Esverdeado})
        d.classificacaoIncompleta = d.classificacaoIncompleta || DataSet.fieldByName(campo).isNull();
    QWidget *uf = controleUFPlaca();
    d.verificaPlaca = uf && uf->isVisibleTo(uf->window());
    d.exigeEntradaVeiculo = Q_Parametros->active() && !Q_Parametros->isEmpty()
                            && Q_Parametros->fieldByName(campos::lista::ObrigatorioEntradaVeiculo).asInteger() == 1;
    const db::Field &controle = DataSet.fieldByName(campos::lista::SequencialControleVeiculo);
    if (!controle.isNull())
        d.controleVeiculo = controle.asInteger();

    switch (regras::recusaGravacao(d)) {
    case regras::RecusaGravacao::Nenhuma:
        break;
    case regras::RecusaGravacao::FaturadaSemPesos:
        throw db::Abort();
    case regras::RecusaGravacao::JustificativaTara:
        justificativa->setFocus();
        recusa(tr("É necessário justificar a diferença de peso da tara, por favor verifique!"), ui::MessageType::Error);
    case regras::RecusaGravacao::ClassificacaoGraos:
        recusa(tr("É necessário informar TODOS os campos de classificação de grãos!"), ui::MessageType::Error);
    case regras::RecusaGravacao::PesosFaturados:
        recusa(tr("Atenção! A Pesagem não pode ser alterada, romaneio ") + QString::number(id) + tr(" já foi faturado."),
               ui::MessageType::Information);
    case regras::RecusaGravacao::PesagemAberta:
        recusa(tr("Operação não Permitida! Já existe uma pesagem aberta para este caminhão!"), ui::MessageType::Error);
    case regras::RecusaGravacao::SemRomaneio:
        recusa(tr("Não foi localizado nenhum Romaneio ligado a este caminhão! Verifique se foi digitado a placa do "
                  "caminhão no Romaneio!"),
               ui::MessageType::Error);
    case regras::RecusaGravacao::PedidoNaoExpedido:
        recusa(tr("Existem pedidos que não foram expedidos! (") + banco.pedido + QStringLiteral(")"), ui::MessageType::Error);
    case regras::RecusaGravacao::LiquidoNegativo:
        recusa(tr("Operação não permitida! O Peso líquido não pode ser menor que zero! Verifique!"), ui::MessageType::Warning);
    case regras::RecusaGravacao::PlacaIncorreta:
        recusa(tr("Atenção! A placa não foi informada corretamente! Por favor verifique"), ui::MessageType::Warning);
    case regras::RecusaGravacao::EntradaVeiculo:
        recusa(tr("Atenção! Obrigatório informar a Entrada do Veículo no Balanção!"), ui::MessageType::Warning);
    }

    // The entry record must exist and be free.
    if (d.exigeEntradaVeiculo) {
        db::TempQuery q;
        q->setSql(sqlpesagem::VerificaControleVeiculo());
        q->paramByName(campos::atualiza::Placa).setAsString(d.placa);
        q->paramByName(campos::atualiza::CodigoEmpresa).setValue(DataSet.fieldByName(campos::lista::CodigoEmpresa).value());
        q->paramByName(campos::atualiza::SequencialControleVeiculo).setAsInteger(controle.asInteger());
        q->paramByName(campos::atualiza::IdPesagem).setAsInteger(id);
        q->open();
        if (q->isEmpty())
            recusa(tr("Controle de Veículo não cadastrado no Sistema!"), ui::MessageType::Warning);
    }

    // Written or deleted by another workstation since the list read it: refused after the rules,
    // as its change would have been. Otherwise the row is the save's until it ends, and its write,
    // like a new weighing's, can only succeed or fail: it goes with the commit.
    if (alteracao && !banco.comoLida)
        throw db::UpdateConflict::rowChangedSinceRead();
    DataSet.changeCurrentRowAtCommit();
}

void TF_Balanca::MainTableAfterPost(db::Query &DataSet)
{
    TCF_Balanca::MainTableAfterPost(DataSet);
    if (regras::gravaDiferencaNosRomaneios(pesoEditado(DataSet.fieldByName(campos::lista::PesoBruto)),
                                           pesoEditado(DataSet.fieldByName(campos::lista::PesoBrutoParcial)),
                                           pesoEditado(DataSet.fieldByName(campos::lista::Tara))))
        ZeraLiberacaoRomaneio(DataSet.fieldByName(campoNumero).asInteger());
    habilitaLiberacao(DataSet);
    const double diferencaTara = DataSet.fieldByName(campos::lista::DiferencaTara).asFloat();
    if (regras::notificaDiferencaTara(diferencaTara, editavel(controleJustificativaTara())))
        gerarNotify(DataSet.fieldByName(campos::lista::TaraVeiculo).asFloat(),
                    DataSet.fieldByName(campos::lista::Tara).asFloat(), diferencaTara);
    if (pesagem_local_Embarque == 1 && F_BalancaDetalheLocalEmbarque && F_BalancaDetalheLocalEmbarque->isVisible())
        F_BalancaDetalheLocalEmbarque->AfterScrollMainTable();
}

void TF_Balanca::MainTableBeforeDelete(db::Query &DataSet)
{
    db::TempQuery q;
    q->setSql(sqlpesagem::ExcluiItensPesagem());
    q->paramByName(campos::atualiza::IdPesagem).setAsInteger(DataSet.fieldByName(campoNumero).asInteger());
    q->execSql();
}
