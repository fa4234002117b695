// The gate screen's exit and entry weighings (items): the list of items, a new or changed item
// on the item screen, the rules of an item's save, and the release of an item's divergence.
#include "U_BalancaDetalhe.h"

#include "framework/U_TERVO.h"
#include "platform/db/Abort.h"
#include "platform/db/OwnTransaction.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalRunner.h"
#include "platform/widgets/DataMemo.h"
#include "scale/CapturaPeso.h"
#include "weighing/items/U_BalancaDetalheItem.h"
#include "weighing/release/AutorizacaoLiberacao.h"
#include "weighing/release/U_BalancaDetalheItemJustificativa.h"
#include "weighing/rules/Itens.h"
#include "weighing/sql/CamposItensPesagem.h"
#include "weighing/sql/CamposListaPesagem.h"
#include "weighing/sql/Romaneios.h"

#include <QPlainTextEdit>

namespace {

// Shows the reason and throws, so it never returns. The switches in this unit count on that: their
// refusal cases have no break and still do not run into the next case.
[[noreturn]] void recusaItem(const QString &texto)
{
    ui::showMessage(texto, ui::MessageType::Warning, ui::Buttons::Ok);
    throw db::Abort();
}

// Sums up the row the cursor is on, so the caller has to place the cursor first. The rules for a
// new item and for a release both judge this summary.
regras::ResumoItem resumo(const db::Query &item)
{
    regras::ResumoItem r;
    r.saida = item.fieldByName(campos::itens::PesoSaida).asFloat();
    r.entrada = item.fieldByName(campos::itens::PesoEntrada).asFloat();
    r.divergente = item.fieldByName(campos::itens::Divergente).asInteger() != 0;
    // Blanks alone do not count as a justification.
    r.justificado = !item.fieldByName(campos::itens::Justificativa).asString().trimmed().isEmpty();
    return r;
}

} // namespace

// An item screen that already exists for the application is used first. Otherwise one is created
// on first need, kept in m_formItem for later calls and owned by this screen.
TF_BalancaDetalheItem *TF_BalancaDetalhe::formItem()
{
    if (::F_BalancaDetalheItem)
        return ::F_BalancaDetalheItem;
    if (!m_formItem)
        m_formItem = new TF_BalancaDetalheItem(this);
    return m_formItem;
}

// Reloads the items of the current weighing for the rules and leaves the cursor on the first one.
// The query has to be closed and opened for the new weighing number and for newly written items to
// show.
void TF_BalancaDetalhe::reabreValidaItem()
{
    Q_ValidaItem->close();
    Q_ValidaItem->paramByName(campos::itens::IdPesagem).setAsFloat(peso(campos::lista::NumeroPesagem));
    Q_ValidaItem->open();
    Q_ValidaItem->first();
}

// The weighing is stored before its items, so an item never points at a weighing that is not there.
void TF_BalancaDetalhe::salvaAntesDoItem()
{
    // Outside editing there are no pending changes to store, so the item can be handled straight
    // away.
    if (!MainTable->editing())
        return;
    // Comes before Grava, because whatever it changes in the record would miss the save if it ran
    // later.
    ExecutaOnExit();
    Grava();
    // Its trail went with it.
    m_trilha.limpa();
    Altera();
}

void TF_BalancaDetalhe::btnInserirPesagensClick()
{
    // The order matters: the weighing is stored first, then its items are read again, and only
    // then does the rule judge the tare and the list.
    salvaAntesDoItem();
    reabreValidaItem();
    std::vector<regras::ResumoItem> itens;
    for (Q_ValidaItem->first(); !Q_ValidaItem->eof(); Q_ValidaItem->next())
        itens.push_back(resumo(*Q_ValidaItem));
    switch (regras::recusaNovoItem(peso(campos::lista::Tara), itens)) {
    case regras::RecusaNovoItem::Nenhuma:
        break;
    case regras::RecusaNovoItem::ExigeTara:
        recusaItem(tr("É Necessário informar a tara!"));
    case regras::RecusaNovoItem::SaidaSemEntrada:
        recusaItem(tr("Atenção! Possui um registro de saída sem o peso de Entrada!"));
    case regras::RecusaNovoItem::DivergenteSemJustificativa:
        recusaItem(tr("Atenção! É necessário justificar o ultimo registro divergente!"));
    }
    editaItem(true);
}

void TF_BalancaDetalhe::btnAlterarPesagensClick()
{
    salvaAntesDoItem();
    // With an empty list there is no item to change, and the press ends without a message.
    if (!Q_PesagemItem->active() || Q_PesagemItem->isEmpty())
        return;
    editaItem(false);
}

// The item screen gets the indicator while it is shown; afterwards this screen shows no reading
// until a fresh frame arrives on its own link.
void TF_BalancaDetalhe::editaItem(bool novo)
{
    TF_BalancaDetalheItem *item = formItem();
    TContextoItem c;
    c.parametroPeriferico = m_contexto.parametroPeriferico;
    // The file's name goes along only in weight-file mode.
    c.arquivoBalancao = m_modoArquivo ? arquivo_balancao.toString().trimmed() : QString();
    c.PERMITE_ALTERAR_PESO_BALANCAO = PERMITE_ALTERAR_PESO_BALANCAO;
    c.validadeLeitura = m_captura->validadeLeitura();
    c.pesagem = MainTable;
    item->setContexto(c);
    // Two screens cannot share the indicator's link, so it is given up just before the item screen
    // opens. From here on each way out has to go through retoma.
    m_captura->LiberaPortaParaItem();
    const auto retoma = [this] {
        // The link is taken back before the list is queried, so an error in the query cannot leave
        // this screen without its indicator.
        m_captura->RetomaPortaAposItem();
        // Closing the list loses the cursor. The current item's key is kept and located again
        // after the reload; it is null when the list is closed or empty.
        const QVariant atual = Q_PesagemItem->active() && !Q_PesagemItem->isEmpty()
                                   ? Q_PesagemItem->value(campos::itens::IdPesagemItem)
                                   : QVariant();
        Q_PesagemItem->close();
        Q_PesagemItem->paramByName(campos::itens::IdPesagem).setAsFloat(peso(campos::lista::NumeroPesagem));
        Q_PesagemItem->open();
        if (!atual.isNull())
            Q_PesagemItem->locate(campos::itens::IdPesagemItem, atual);
    };
    try {
        if (novo)
            item->NovoRegistro(*Q_PesagemItem);
        else
            item->AlteraRegistro(*Q_PesagemItem);
    } catch (...) {
        // Errors and aborts from the item screen also have to return the link and reload the list
        // before they go on to the caller.
        retoma();
        throw;
    }
    retoma();
}

// A new item gets its key, its link to the weighing, and the exit's date and user. The entry's
// user is not filled here but in Q_PesagemItemBeforePost, once there is an entry weight.
void TF_BalancaDetalhe::Q_PesagemItemAfterInsert(db::Query &item)
{
    item.fieldByName(campos::itens::IdPesagemItem).setValue(ProximoSequencial(QStringLiteral("TERVO_PEC.SQ_PESAGEM_ITEM")));
    item.fieldByName(campos::itens::IdPesagem).setAsFloat(peso(campos::lista::NumeroPesagem));
    item.fieldByName(campos::itens::DataSaida).setValue(DataHoraServidor());
    item.fieldByName(campos::itens::UsuarioSaida).setValue(UsuarioAtual());
}

void TF_BalancaDetalhe::Q_PesagemItemBeforePost(db::Query &item)
{
    const double saida = item.fieldByName(campos::itens::PesoSaida).asFloat();
    const double entrada = item.fieldByName(campos::itens::PesoEntrada).asFloat();
    const bool semDataEntrada = item.fieldByName(campos::itens::DataEntrada).isNull();
    const bool semDataSaida = item.fieldByName(campos::itens::DataSaida).isNull();
    // The rule is asked once and its verdict tested in steps below, because the entry's user is
    // filled between the checks. The last two arguments say whether the exit date and the entry
    // date are filled, in that order.
    const regras::RecusaItem recusa = regras::recusaGravacaoItem(peso(campos::lista::Tara), saida, entrada, !semDataSaida,
                                                                 !semDataEntrada);
    if (recusa == regras::RecusaItem::SaidaMenorQueTara)
        recusaItem(tr("Atenção! O peso de Saída não pode ser menor que a Tara"));
    // Filled only while empty, so a later change by another user keeps the name of whoever
    // recorded the entry. It runs before the date checks, so an item refused for a missing date
    // already carries the user.
    if (entrada != 0 && item.fieldByName(campos::itens::UsuarioEntrada).asString().isEmpty())
        item.fieldByName(campos::itens::UsuarioEntrada).setValue(UsuarioAtual());
    if (recusa == regras::RecusaItem::ExigeDataEntrada)
        recusaItem(tr("Atenção! É Necessário informar a Data Entrada!"));
    if (recusa == regras::RecusaItem::ExigeDataSaida)
        recusaItem(tr("Atenção! É Necessário informar a Data Saída!"));
}

// Each item is written at once, whatever becomes of the weighing's own editing.
void TF_BalancaDetalhe::Q_PesagemItemAfterPost(db::Query &item)
{
    // The item's changes go to the database in a transaction of their own. commitUpdates follows
    // the commit, so the changes stop being pending only once they are stored; after a failure
    // they are still pending and btnLiberarDivergenciaClick can discard them.
    db::OwnTransaction transacao(item.database(), QStringLiteral("balanca_item"));
    item.applyUpdates();
    transacao.commit();
    item.commitUpdates();
}

void TF_BalancaDetalhe::Q_PesagemItemAfterScroll() { reabreValidaItem(); }

void TF_BalancaDetalhe::btnLiberarDivergenciaClick()
{
    db::TempQuery funcionario;
    funcionario->setSql(sqlpesagem::Q_Funcionario());
    // The item records the session's user; the authoriser's login only opens the release.
    if (!liberacao::autorizaLiberacao(this, *funcionario))
        return;
    // No item: no weights to release, said as for an item without them.
    const bool temItem = Q_PesagemItem->active() && !Q_PesagemItem->isEmpty();
    // Without the grid (loading-place screen) the latest item is the one released.
    if (temItem && !grdPesagens->isVisible())
        Q_PesagemItem->first();
    // Each refusal throws, so the code after the switch works on an existing item that has its
    // weights, a divergence and no justification yet.
    switch (regras::recusaLiberacaoItem(temItem ? resumo(*Q_PesagemItem) : regras::ResumoItem{})) {
    case regras::RecusaLiberacaoItem::Nenhuma:
        break;
    case regras::RecusaLiberacaoItem::SemPesos:
        recusaItem(tr("Atenção! Para Justificar a Pesagem é Necessário informar o Peso Saída e o Peso Entrada!"));
    case regras::RecusaLiberacaoItem::SemDivergencia:
        recusaItem(tr("Atenção! Não possui divergência de pesos para justificar!"));
    case regras::RecusaLiberacaoItem::JaJustificado:
        recusaItem(tr("Atenção! Registro já Justificado!"));
    }

    // The item is in editing while the dialog is open, so each path below has to end in a post or
    // a cancel.
    Q_PesagemItem->edit();
    TF_BalancaDetalheItemJustificativa dialogo(this);
    try {
        ui::runModal(dialogo);
    } catch (...) {
        // An error in the dialog must not leave the item in editing, so it is cancelled before the
        // error goes on.
        Q_PesagemItem->cancel();
        throw;
    }
    // Closing the dialog without confirming leaves the item as it was.
    if (!dialogo.vConfirma) {
        Q_PesagemItem->cancel();
        return;
    }
    // User, date and text are written together, so a justified item also tells who released it and
    // when.
    Q_PesagemItem->fieldByName(campos::itens::UsuarioJustificativa).setValue(UsuarioAtual());
    Q_PesagemItem->fieldByName(campos::itens::DataJustificativa).setValue(DataHoraServidor());
    Q_PesagemItem->fieldByName(campos::itens::Justificativa).setAsString(dialogo.edtJustificativa->toPlainText());
    try {
        // The post passes through the item's own handlers: Q_PesagemItemBeforePost may refuse it
        // and Q_PesagemItemAfterPost writes it to the database at once. Both kinds of failure
        // arrive here as exceptions.
        Q_PesagemItem->post();
    } catch (...) {
        // Refused or not written: nothing of the release stays behind.
        Q_PesagemItem->cancelUpdates();
        throw;
    }
}
