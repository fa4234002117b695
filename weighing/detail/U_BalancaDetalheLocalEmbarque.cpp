/*
 * Runs a truck weighing in which tare, partial gross and final gross are taken by button or typed,
 * and the two gross weights carry a loading place. MainTable's current record is the shared state:
 * handlers write weights, dates, hours and places there, recompute the net, then refresh the
 * controls from it. A button press goes through pesa, which checks the rules and then reads or
 * erases; typed weights go through the exit handlers. Editors open only where the user's right,
 * the lock in m_travada and the "livre" and "itemLivre" properties agree, so these must be updated
 * before aplicaEditores runs. Refusals show a message and throw db::Abort, so the steps after them
 * do not run.
 */
#include "U_BalancaDetalheLocalEmbarque.h"

#include "framework/U_TERVO.h"
#include "framework/U_TERVO_Controles.h"
#include "platform/db/Abort.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageService.h"
#include "platform/widgets/ControlEvents.h"
#include "scale/CapturaPeso.h"
#include "weighing/sql/CamposDetalhePesagem.h"
#include "weighing/sql/CamposItensPesagem.h"
#include "weighing/sql/CamposListaPesagem.h"
#include "weighing/sql/DetalhePesagem.h"
#include "weighing/rules/Captura.h"
#include "weighing/rules/LocaisCarregamento.h"
#include "weighing/rules/Pesos.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

// Points to the first instance alive. A later instance does not replace it, and the destructor
// resets it only when the instance being destroyed is the one registered.
TF_BalancaDetalheLocalEmbarque *F_BalancaDetalheLocalEmbarque = nullptr;

namespace {

// A weight is stored as a set: value, date, hour and, for the two gross weights, a loading place.
// Code that moves or erases a weight has to treat the whole set, or a date or place is left
// describing a weight that is gone.
const QString campoFinal = campos::lista::PesoBruto;
const QString campoParcial = campos::lista::PesoBrutoParcial;
const QString campoTara = campos::lista::Tara;
const QString dataFinal = campos::lista::DataPesoBruto;
const QString dataParcial = campos::lista::DataPesoBrutoParcial;
const QString dataTara = campos::lista::DataTara;
const QString localParcial = campos::lista::LocalPesagemParcial;
const QString localFinal = campos::lista::LocalPesagemFinal;
const QString dataEncerramento = campos::lista::DataEncerramentoManual;

// Being noreturn lets the switches below end a case with this call and no break. The message comes
// first because nothing after the throw runs.
[[noreturn]] void recusa(const QString &texto, ui::MessageType tipo)
{
    ui::showMessage(texto, tipo, ui::Buttons::Ok);
    throw db::Abort();
}

} // namespace

// The order matters: montaPainel creates the place combos that setListSource needs, and
// retranslateUi touches the closing button and the capture buttons, so it runs once they exist.
TF_BalancaDetalheLocalEmbarque::TF_BalancaDetalheLocalEmbarque(QWidget *parent) : TF_BalancaDetalhe(parent)
{
    setObjectName(QStringLiteral("F_BalancaDetalheLocalEmbarque"));
    btnFecharPesagem = addToolButton(QStringLiteral("btnFecharPesagem"), QStyle::SP_DialogYesButton, Template_Separator2);
    montaPainel();

    // Two queries with the same SQL, one for each combo, so that moving through one list does not
    // move the cursor of the other. Both belong to the form and are freed with it.
    Q_LocalPesagem1 = new db::Query(this);
    Q_LocalPesagem1->setObjectName(QStringLiteral("Q_LocalPesagem1"));
    Q_LocalPesagem1->setSql(sqlpesagem::LocaisCarregamento());
    Q_LocalPesagem1->prepare();
    Q_LocalPesagem2 = new db::Query(this);
    Q_LocalPesagem2->setObjectName(QStringLiteral("Q_LocalPesagem2"));
    Q_LocalPesagem2->setSql(sqlpesagem::LocaisCarregamento());
    Q_LocalPesagem2->prepare();
    cbmPesagem1->setListSource(Q_LocalPesagem1, campos::detalhe::locais::Codigo, campos::detalhe::locais::Descricao);
    cbmPesagem2->setListSource(Q_LocalPesagem2, campos::detalhe::locais::Codigo, campos::detalhe::locais::Descricao);

    // Handlers refuse by throwing db::Abort, and Qt does not support exceptions crossing its
    // signal dispatch, so the click runs inside ui::guarded.
    const auto liga = [](QAbstractButton *b, std::function<void()> fn) {
        QObject::connect(b, &QAbstractButton::clicked, b, [fn = std::move(fn)] { ui::guarded(fn); });
    };
    liga(btnBrutoParcial, [this] { btnBrutoParcialClick(); });
    liga(btnFecharPesagem, [this] { btnFecharPesagemClick(); });
    // DBEdit8 exists only in this screen's panel, so its exit handler is hooked here; DBEdit2Exit
    // and DBEdit3Exit are overrides of the parent's handlers.
    widgets::setOnExit(DBEdit8, [this](QWidget *) { DBEdit8Exit(); });
    // The place chosen is written at once; the closing button follows it.
    connect(cbmPesagem1, &widgets::LookupComboBox::closedUp, this, [this] { ui::guarded([this] { AfterScrollMainTable(); }); });
    connect(cbmPesagem2, &widgets::LookupComboBox::closedUp, this, [this] { ui::guarded([this] { AfterScrollMainTable(); }); });

    retranslateUi();
    if (!F_BalancaDetalheLocalEmbarque)
        F_BalancaDetalheLocalEmbarque = this;
}

TF_BalancaDetalheLocalEmbarque::~TF_BalancaDetalheLocalEmbarque()
{
    if (F_BalancaDetalheLocalEmbarque == this)
        F_BalancaDetalheLocalEmbarque = nullptr;
}

// The weighing panel of this screen: tare, partial gross and final gross from top to bottom, each
// gross with its loading place; no net weight and no conference. The vehicle-tare panel stands on
// its own below the weighing panel.
void TF_BalancaDetalheLocalEmbarque::montaPainel()
{
    // The generated form is built on a temporary widget, whose controls are then moved into the
    // inherited panel. Deleting a layout item that holds a widget frees the item and not the
    // widget, so the controls outlive both emptied layouts.
    auto *origem = new QWidget(this);
    Ui::TF_BalancaDetalheLocalEmbarque::setupUi(origem);
    while (QLayoutItem *item = layLocalEmbarque->takeAt(0))
        delete item;

    // The inherited panel must have a QGridLayout; its cells are emptied so that rows and columns
    // can be assigned afresh.
    auto *grade = qobject_cast<QGridLayout *>(Pnl_Pesagem->layout());
    while (QLayoutItem *item = grade->takeAt(0))
        delete item;
    const auto rotulo = [this](const char *nome) { return Pnl_Pesagem->findChild<QLabel *>(QLatin1String(nome)); };
    // Places the widgets of one row in consecutive columns from 0, so the order in the list is the
    // order on screen. Row 0 passes five widgets, columns 0 to 4, which leaves 5 and 6 for the
    // heading over the places.
    const auto linha = [grade](int r, std::initializer_list<QWidget *> ws) {
        int c = 0;
        for (QWidget *w : ws)
            grade->addWidget(w, r, c++);
    };
    linha(0, {SpeedButton2, DBEdit3, rotulo("lblKgTara"), adrock_tara, txtDataTara});
    grade->addWidget(lblLocalCarregamento, 0, 5, 1, 2);
    linha(1, {btnBrutoParcial, DBEdit8, lblKgParcial, adrock_bruto_parcial, txtDataBrutoParcial, lblPesagem1, cbmPesagem1});
    linha(2, {SpeedButton1, DBEdit2, rotulo("lblKgBruto"), adrock_peso_bruto, txtDataPesoBruto, lblPesagem2, cbmPesagem2});
    grade->addWidget(rotulo("lblObservacao"), 3, 0);
    grade->addWidget(DBMemoObservacao, 3, 1, 1, 6);
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(6, 1);
    // The labels are looked up by object name and findChild gives null when there is none, hence
    // the test before hiding.
    for (QWidget *w : {static_cast<QWidget *>(DBTextLiquido), static_cast<QWidget *>(rotulo("lblPesoLiquido")),
                       static_cast<QWidget *>(rotulo("lblKgLiquido"))})
        if (w)
            w->hide();
    // Must follow the addWidget calls: those reparent the controls to Pnl_Pesagem, and what is
    // still a child of origem is destroyed here.
    delete origem;

    Pnl_Conferencia->hide();
    if (auto *raiz = qobject_cast<QVBoxLayout *>(Client->layout())) {
        // Taken out of its old layout first, then inserted at the index of PnlDetalhes, which puts
        // it directly above that panel.
        PnlTaraVeiculo->parentWidget()->layout()->removeWidget(PnlTaraVeiculo);
        raiz->insertWidget(raiz->indexOf(PnlDetalhes), PnlTaraVeiculo);
    }
    btnBrutoParcial->setIcon(imgList.at(0));
    adrock_bruto_parcial->setWithTime(true);
    DBEdit8->setAlignment(DBEdit2->alignment());
    DBEdit8->setMinimumWidth(DBEdit2->minimumWidth());
    cbmPesagem1->setMinimumWidth(110);
    cbmPesagem2->setMinimumWidth(110);
}

void TF_BalancaDetalheLocalEmbarque::retranslateUi()
{
    // The generated texts go first. The captions that depend on the record are set afterwards,
    // otherwise a language change would put the fixed ones back over a "reverse" or "reopen"
    // caption.
    Ui::TF_BalancaDetalheLocalEmbarque::retranslateUi(this);
    setWindowTitle(tr("Pesagem no Local de Embarque"));
    btnLiberarDivergencia->setText(tr("&Liberar Divergência"));
    btnBrutoParcial->setToolTip(tr("Ler o peso bruto \"Parcial\""));
    mostraAcaoCaptura();
    // MainTable may be null or closed here, since the constructor also calls this; the caption
    // then falls back to closing.
    if (MainTable && MainTable->active() && !MainTable->fieldByName(dataEncerramento).isNull())
        btnFecharPesagem->setText(tr("&Reabrir Pesagem"));
    else
        btnFecharPesagem->setText(tr("&Fechar Pesagem"));
}

void TF_BalancaDetalheLocalEmbarque::changeEvent(QEvent *event)
{
    TF_BalancaDetalhe::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

// ---- Showing --------------------------------------------------------------------------------

void TF_BalancaDetalheLocalEmbarque::FormShow()
{
    // Binds a control of the partial row to the current MainTable. The date editor and the date
    // label share one field, as only one of them is shown.
    const auto liga = [this](auto *controle, const QString &campo) {
        controle->setDataSet(MainTable);
        controle->setFieldName(campo);
    };
    liga(DBEdit8, campoParcial);
    liga(adrock_bruto_parcial, dataParcial);
    liga(txtDataBrutoParcial, dataParcial);
    liga(cbmPesagem1, localParcial);
    liga(cbmPesagem2, localFinal);
    // Closed and reopened so that the place lists are read again at each showing.
    for (db::Query *q : {Q_LocalPesagem1, Q_LocalPesagem2}) {
        q->close();
        q->open();
    }

    // The lock is set before the parent's FormShow and the refreshes below, which consult it
    // through AfterScrollMainTable and aplicaEditores. A cancelled flag of 1 or a non-blank exit
    // date is enough; an exit date of spaces alone does not lock.
    const bool cancelada = MainTable->fieldByName(campos::lista::Cancelado).asInteger() == 1;
    m_travada = cancelada || !MainTable->fieldByName(campos::lista::DataSaidaControle).asString().trimmed().isEmpty();
    // Drops the marks left by a previously shown weighing; Q_PesagemItemAfterScroll sets them
    // again from the items.
    for (widgets::DataEdit *e : {DBEdit2, DBEdit8, DBEdit3})
        e->setProperty("itemLivre", true);

    TF_BalancaDetalhe::FormShow();

    // Comes after the parent's FormShow so that this screen has the last word on which panels
    // show. painelDetalhes then decides on the details.
    pnlItemPesagem->hide();
    Pnl_Conferencia->hide();
    pnlDadosClassificacaoGraos->hide();
    pnlDocumentoControle->hide();
    PnlTaraVeiculo->show();
    painelDetalhes();

    // The gate screen's rights: typed weights and dates follow the gross and tare editors.
    const bool digita = PERMITE_ALTERAR_PESO_BALANCAO == 1;
    adrock_bruto_parcial->setVisible(digita);
    txtDataBrutoParcial->setVisible(!digita);
    // A closed weighing (tare and final gross) is not weighed again from here: no reversal of its
    // weights, as on the gate screen; a manual reopening gives the buttons back.
    const bool fechada = MainTable->state() == db::DataSetState::Edit && peso(campoFinal) != 0 && peso(campoTara) != 0;
    // Decided at opening: a record in edit with tare 15000 and final gross 40000 disables both
    // buttons, while one still being inserted keeps them. Completing the second weight later does
    // not disable them here, so a weight just taken can still be reversed.
    SpeedButton1->setEnabled(!fechada);
    SpeedButton2->setEnabled(!fechada);

    // After the enabling above, so that the lock wins for a weighing that is not closed.
    if (m_travada)
        HabilitaControles(pnlPesagens, false);

    if (Q_PesagemItem->active())
        Q_PesagemItemAfterScroll();
    else
        Q_ValidaItem->close();

    // Computed after the panels are shown or hidden. isHidden is asked instead of isVisible
    // because it reflects the panel's own setting even while the window is not yet on screen.
    int altura = pnlVisorPesagem->sizeHint().height() + pnlPesagens->sizeHint().height() + Panel10->sizeHint().height() + 67
                 + PnlTaraVeiculo->sizeHint().height();
    if (!PnlDetalhes->isHidden() && !pnlDadosAdicionais->isHidden())
        altura += pnlDadosAdicionais->sizeHint().height();
    redimensionaAltura(altura);

    // The first call sets the closing and partial controls, the second the "livre" marks and the
    // captions. Both end up in aplicaEditores, so the last pass sees complete marks.
    AfterScrollMainTable();
    AtualizaBotoesCaptura(Botao::Todos);
}

// Details hold only the additional data; which of them show depends on the ticket layout and
// the category's switches.
void TF_BalancaDetalheLocalEmbarque::painelDetalhes()
{
    // The switches are read from the weighing's category at each showing, so a change made in the
    // category takes effect the next time the form is shown.
    db::TempQuery q;
    q->setSql(sqlpesagem::CategoriaDetalhe());
    q->prepare();
    q->paramByName(campos::detalhe::categoria::IdCategoriaPesagem).setValue(MainTable->value(campos::lista::IdCategoriaPesagem));
    q->open();
    const int c = int(q->fieldByName(campos::detalhe::categoria::InformaClassificacaoGraos).asInteger());
    const int d = int(q->fieldByName(campos::detalhe::categoria::InformaDocControle).asInteger());
    const QString L = LerConfiguracao(QStringLiteral("LAYOUT_TICKET_BALANCAO")).toString();
    const bool confere = MainTable->fieldByName(campos::lista::ConfereFaturamento).asInteger() == 1;
    const bool layoutA = L == QLatin1String("LAYOUT_A");
    const bool layoutBC = L == QLatin1String("LAYOUT_B") || L == QLatin1String("LAYOUT_C");
    const bool layoutD = L == QLatin1String("LAYOUT_D");
    // Under LAYOUT_A with c = 1 and d = 0 the outer panel shows but the additional data stay
    // hidden, as they need both switches. LAYOUT_D with a switch on, or a layout not listed,
    // enters neither branch and leaves both panels as they were.
    if (layoutBC || (layoutD && c == 0 && d == 0)) {
        PnlDetalhes->show();
        pnlDadosAdicionais->show();
    } else if (layoutA) {
        PnlDetalhes->setVisible(c == 1 || d == 1 || confere);
        pnlDadosAdicionais->setVisible(c == 1 && d == 1);
    }
}

void TF_BalancaDetalheLocalEmbarque::aplicaEditores()
{
    if (!MainTable || !MainTable->active())
        return;
    // The right and the lock apply to the three boxes alike; the partial box also closes once tare
    // and final gross are both present. With tare 15000, final 40000 and nothing else against it,
    // DBEdit8 closes while this rule leaves the other two alone.
    const bool digita = PERMITE_ALTERAR_PESO_BALANCAO == 1 && !m_travada;
    const bool parcialAberta = peso(campoTara) == 0 || peso(campoFinal) == 0;
    for (widgets::DataEdit *e : {DBEdit2, DBEdit8, DBEdit3}) {
        const QVariant item = e->property("itemLivre");
        // An editor that has no "itemLivre" property yet counts as free, so a call made before the
        // items are read does not close it.
        const bool aberto = digita && (!item.isValid() || item.toBool()) && (e != DBEdit8 || parcialAberta);
        editorPeso(e, editorLivre(e), aberto);
    }
}

void TF_BalancaDetalheLocalEmbarque::FormActivate()
{
    // Calls TF_DetailGrid5 directly, passing over the immediate parent. What the parent may add to
    // activation does not run for this screen.
    TF_DetailGrid5::FormActivate();
    if (MainTable && MainTable->active())
        AtualizaBotoesCaptura(Botao::Todos);
}

// Derives the controls from the record alone, so it can be called after any change and repeated
// without harm. It has to run after the fields are written, not before.
void TF_BalancaDetalheLocalEmbarque::AfterScrollMainTable()
{
    if (!MainTable || !MainTable->active())
        return;
    // The closing date is the mark of a manual closing. With partial 28000 and final 0 the button
    // offers to close; once the date is set it stays enabled and offers to reopen, though the
    // partial is then empty.
    const bool encerrada = !MainTable->fieldByName(dataEncerramento).isNull();
    const bool soParcial = peso(campoParcial) > 0 && peso(campoFinal) == 0;
    btnFecharPesagem->setEnabled(!m_travada && (soParcial || encerrada));
    btnFecharPesagem->setText(encerrada ? tr("&Reabrir Pesagem") : tr("&Fechar Pesagem"));

    // Tare or final still missing keeps the partial weight open. pesa reads the enabled state of
    // this button as an input to its rules, so a stale state here would change what a press is
    // allowed to do.
    const bool parcialAberta = !m_travada && (peso(campoTara) == 0 || peso(campoFinal) == 0);
    btnBrutoParcial->setEnabled(parcialAberta);
    adrock_bruto_parcial->setEnabled(parcialAberta);
    cbmPesagem1->setEnabled(parcialAberta);
    // A typed partial weight needs the right to type weights, as the other two.
    aplicaEditores();
}

void TF_BalancaDetalheLocalEmbarque::Q_PesagemItemAfterScroll()
{
    // The parent's handler goes first, as the result is read from Q_ValidaItem right after it.
    TF_BalancaDetalhe::Q_PesagemItemAfterScroll();
    const auto estado = [](widgets::DataEdit *e, bool livre) { e->setProperty("itemLivre", livre); };
    if (Q_ValidaItem->isEmpty()) {
        estado(DBEdit2, true);
        estado(DBEdit8, true);
        estado(DBEdit3, true);
    } else {
        // Latest item first: a vehicle gone out after its tare takes no new tare.
        const bool saiu = Q_ValidaItem->fieldByName(campos::itens::PesoSaida).asFloat() != 0;
        // With an exit weight of 0 in the item read, the three boxes close; with one recorded, the
        // two gross boxes open. The tare box stays closed as long as there is an item.
        estado(DBEdit2, saiu);
        estado(DBEdit8, saiu);
        estado(DBEdit3, false);
    }
    aplicaEditores();
}

// ---- Rights and consistency -------------------------------------------------------------------

bool TF_BalancaDetalheLocalEmbarque::PermiteEstorno()
{
    // The one pressing the button answers for the weight, whoever recorded the weighing.
    db::TempQuery q;
    // Queried anew at each call, so a right granted or withdrawn counts at the next press. A
    // category without a permission row gives no right.
    q->setSql(sqlpesagem::PermissoesCategoria());
    q->prepare();
    q->paramByName(campos::detalhe::permissoes::IdCategoriaPesagem).setValue(MainTable->value(campos::lista::IdCategoriaPesagem));
    q->open();
    return !q->isEmpty() && q->fieldByName(campos::detalhe::permissoes::PermiteEstornarPesoBalancao).asInteger() == 1;
}

void TF_BalancaDetalheLocalEmbarque::ValidaLocaisCarregamento()
{
    // Qt does not give focus to a control that is hidden or disabled, and either can happen here,
    // for instance to the partial combo after both weights are in.
    const auto foca = [](QWidget *w) {
        if (w->isVisible() && w->isEnabled())
            w->setFocus();
    };
    // A null place becomes nullopt and not 0, so the rule can tell "nothing chosen" from a code.
    const auto local = [this](const QString &campo) {
        const db::Field &f = MainTable->fieldByName(campo);
        return f.isNull() ? std::nullopt : std::optional<long long>(f.asInteger());
    };
    regras::LocaisCarregamento p;
    p.final = peso(campoFinal);
    p.parcial = peso(campoParcial);
    p.tara = peso(campoTara);
    p.localParcial = local(localParcial);
    p.localFinal = local(localFinal);
    // The decision is made by the rule function on plain values; this method only turns it into a
    // focus and a message. Focus goes first because recusa does not return.
    switch (regras::recusaLocais(p)) {
    case regras::RecusaLocais::Nenhuma:
        return;
    case regras::RecusaLocais::TaraAntesDoFinal:
        foca(DBEdit2);
        recusa(tr("Primeiro deve-se registrar a pesagem da \"Tara\"."), ui::MessageType::Warning);
    case regras::RecusaLocais::LocalFinal:
        foca(cbmPesagem2);
        recusa(tr("Informe o Local de Carregamento da \"2ª Pesagem\"."), ui::MessageType::Warning);
    case regras::RecusaLocais::TaraAntesDoParcial:
        foca(DBEdit3);
        recusa(tr("Primeiro deve-se registrar a pesagem da \"Tara\"."), ui::MessageType::Warning);
    case regras::RecusaLocais::LocalParcial:
        foca(cbmPesagem1);
        recusa(tr("Informe o Local de Carregamento da \"1ª Pesagem\"."), ui::MessageType::Warning);
    case regras::RecusaLocais::MesmoLocal:
        foca(cbmPesagem2);
        recusa(tr("A \"1ª Pesagem\" e a \"2ª Pesagem\" não podem ter o mesmo \"Local de carregamento\"."),
               ui::MessageType::Warning);
    }
}

void TF_BalancaDetalheLocalEmbarque::B_GravaClick()
{
    ExecutaOnExit();
    // TF_DetailGrid5's save is called directly, passing over the immediate parent. If it throws,
    // the line that empties the trail is not reached.
    TF_DetailGrid5::B_GravaClick();
    // Saved with the weighing; a refused save keeps them for the next attempt.
    limpaTrilha();
}

// ---- Capture --------------------------------------------------------------------------------

void TF_BalancaDetalheLocalEmbarque::AtualizaBotoesCaptura(Botao tipo)
{
    // A taken weight is reversed by the next press, never overwritten by another reading: its box
    // closes to typing.
    const std::pair<Botao, widgets::DataEdit *> editores[] = {
        {Botao::Final, DBEdit2}, {Botao::Parcial, DBEdit8}, {Botao::Tara, DBEdit3}};
    for (const auto &[botao, editor] : editores)
        if (tipo == Botao::Todos || tipo == botao)
            editor->setProperty("livre", peso(editor == DBEdit2 ? campoFinal : editor == DBEdit8 ? campoParcial : campoTara) == 0);
    aplicaEditores();
    mostraAcaoCaptura();
}

// Both the captions and pesa ask this, so what the button says and what the press does cannot
// drift apart. The guard covers the call from the constructor, when there may be no record yet.
bool TF_BalancaDetalheLocalEmbarque::estorna(Botao botao) const
{
    if (!MainTable || !MainTable->active())
        return false;
    return regras::proximoToqueEstorna(
        modoArquivo(), peso(botao == Botao::Final ? campoFinal : botao == Botao::Parcial ? campoParcial : campoTara), true);
}

void TF_BalancaDetalheLocalEmbarque::mostraAcaoCaptura()
{
    const bool final = estorna(Botao::Final);
    mostraBotaoCaptura(SpeedButton1, final, 0, final ? tr("Estornar &Bruto Final") : tr("   &Bruto Final"),
                       final ? tr("Estornar Peso Bruto Final") : tr("Ler o Peso Bruto Final"));
    const bool parcial = estorna(Botao::Parcial);
    mostraBotaoCaptura(btnBrutoParcial, parcial, 0, parcial ? tr("Estornar Bruto &Parcial") : tr("Bruto &Parcial"),
                       parcial ? tr("Estornar Peso Bruto Parcial") : tr("Ler o Peso Bruto Parcial"));
    const bool tara = estorna(Botao::Tara);
    mostraBotaoCaptura(SpeedButton2, tara, 1, tara ? tr("Estornar &Tara") : tr("            &Tara"),
                       tara ? tr("Estornar Tara") : tr("Ler a tara"));
}

// A precondition check for the callers: it returns only when a tare exists. Otherwise it warns,
// moves the focus and throws, so a caller must undo what it wants undone before calling.
void TF_BalancaDetalheLocalEmbarque::exigeTara(QWidget *foco)
{
    if (peso(campoTara) != 0)
        return;
    ui::showMessage(tr("Primeiro deve-se registrar a pesagem da \"Tara\"."), ui::MessageType::Warning, ui::Buttons::Ok);
    if (foco && foco->isVisible() && foco->isEnabled())
        foco->setFocus();
    throw db::Abort();
}

void TF_BalancaDetalheLocalEmbarque::pesa(Botao botao)
{
    const double id = peso(campos::lista::NumeroPesagem);
    const QString &campo = botao == Botao::Final ? campoFinal : botao == Botao::Parcial ? campoParcial : campoTara;
    const QString &data = botao == Botao::Final ? dataFinal : botao == Botao::Parcial ? dataParcial : dataTara;
    const QString hora = botao == Botao::Final     ? campos::lista::HorarioPeso
                         : botao == Botao::Parcial ? campos::lista::HorarioPesoParcial
                                                   : campos::lista::HorarioTara;
    const QString trilha = botao == Botao::Final     ? QStringLiteral("PESO_BRUTO")
                           : botao == Botao::Parcial ? QStringLiteral("PESO_BRUTO_PARCIAL")
                                                     : QStringLiteral("TARA");
    widgets::DataDateEdit *editorData =
        botao == Botao::Final ? adrock_peso_bruto : botao == Botao::Parcial ? adrock_bruto_parcial : adrock_tara;

    // A snapshot of weights and dates taken before anything is written, so the rules judge the
    // record as the user saw it.
    regras::PesagemLocal p;
    p.final = peso(campoFinal);
    p.parcial = peso(campoParcial);
    p.tara = peso(campoTara);
    p.dataFinal = MainTable->value(dataFinal).toDateTime();
    p.dataParcial = MainTable->value(dataParcial).toDateTime();
    p.dataTara = MainTable->value(dataTara).toDateTime();
    p.parcialHabilitado = btnBrutoParcial->isEnabled();
    const regras::BotaoLocal qual = botao == Botao::Final     ? regras::BotaoLocal::Final
                                    : botao == Botao::Parcial ? regras::BotaoLocal::Parcial
                                                              : regras::BotaoLocal::Tara;
    // The reversal right and the invoicing state are looked up on each press, even for a plain
    // reading, because the rule function takes both as arguments.
    const regras::RecusaCaptura recusada = regras::recusaCapturaLocal(qual, p, PermiteEstorno(), RomaneioFaturado(id));
    switch (recusada) {
    // TaraPrimeiro is let through here on purpose of order: the buttons are refreshed first, and
    // exigeTara then gives the warning and the focus.
    case regras::RecusaCaptura::Nenhuma:
    case regras::RecusaCaptura::TaraPrimeiro:
        break;
    case regras::RecusaCaptura::RomaneioFaturado:
        recusa(tr("Atenção! A Pesagem não pode ser alterada, romaneio %1 já foi faturado.").arg(textoCurto(id)),
               ui::MessageType::Information);
    case regras::RecusaCaptura::EstornarParcialAntes:
        recusa(tr("Atenção! Antes de estornar a Tara é necessário estornar o Peso Bruto Parcial"), ui::MessageType::Information);
    case regras::RecusaCaptura::EstornarFinalAntes:
        recusa(tr("Atenção! Antes de estornar a Tara é necessário estornar o Peso Bruto Final"), ui::MessageType::Information);
    case regras::RecusaCaptura::EstornarTaraAntes:
        recusa(botao == Botao::Parcial ? tr("Atenção! Antes de estornar o Peso Bruto Parcial é necessário estornar a Tara")
                                       : tr("Atenção! Antes de estornar o Peso Bruto Final é necessário estornar a Tara"),
               ui::MessageType::Information);
    default:
        recusa(tr("Atenção! Operação não permitida, usuário sem permissão de estorno na Categoria de Pesagem ")
                   + textoCurto(peso(campos::lista::IdCategoriaPesagem)) + u'-'
                   + MainTable->fieldByName(campos::lista::CategoriaPesagem).asString(),
               ui::MessageType::Warning);
    }
    AtualizaBotoesCaptura(botao);
    if (recusada == regras::RecusaCaptura::TaraPrimeiro)
        exigeTara(DBEdit3);
    // Asked before exigeEdicao and before any field is written, with the weight still in the
    // record to be shown in the question.
    if (estorna(botao))
        confirmaEstorno(botao == Botao::Final     ? tr("Estornar o Peso Bruto Final de %1 kg? O peso será apagado da pesagem.")
                        : botao == Botao::Parcial ? tr("Estornar o Peso Bruto Parcial de %1 kg? O peso será apagado da pesagem.")
                                                  : tr("Estornar a Tara de %1 kg? O peso será apagado da pesagem."),
                        peso(campo));

    // From here on fields are written, which needs the dataset in an editing state.
    exigeEdicao();
    if (modoArquivo()) {
        // A file without a weight leaves value, date and hour as they were. In this mode a new
        // reading replaces the old one directly, with no erasing press in between.
        if (const auto lido = captura()->LePesoArquivo()) {
            const QDateTime agora = DataHoraServidor();
            MainTable->fieldByName(campo).setAsFloat(*lido);
            // A date already in the editor is kept if the user may type weights; otherwise the
            // server's time is stored.
            MainTable->fieldByName(data).setValue(PERMITE_ALTERAR_PESO_BALANCAO == 1 && !editorData->isEmpty()
                                                      ? QVariant(editorData->value())
                                                      : QVariant(agora));
            MainTable->fieldByName(hora).setValue(agora.toString(QStringLiteral("HH:mm")));
            registraCaptura(trilha);
        }
    } else {
        // In live mode the same button alternates: 40000 in the field becomes 0 with date and hour
        // cleared, and the next press reads again. The trail records the reversal as weight 0.
        if (peso(campo) != 0) {
            MainTable->fieldByName(campo).setAsFloat(0);
            MainTable->fieldByName(data).clear();
            MainTable->fieldByName(hora).clear();
            registraTrilha(trilha, 0, QStringLiteral("ESTORNO"));
        } else {
            // Only a fresh stable reading; the weighing keeps when it was taken.
            const double lido = *captura()->PesoCapturado();
            // One reading of the server clock feeds both the date and the hour, so the two cannot
            // fall on different minutes.
            const QDateTime agora = DataHoraServidor();
            MainTable->fieldByName(campo).setAsFloat(lido);
            MainTable->fieldByName(data).setValue(agora);
            MainTable->fieldByName(hora).setValue(agora.toString(QStringLiteral("HH:mm")));
            registraCaptura(trilha);
        }
        // A new weight is a new loading: its place is chosen again.
        if (botao == Botao::Final)
            MainTable->fieldByName(localFinal).clear();
        else if (botao == Botao::Parcial)
            MainTable->fieldByName(localParcial).clear();
    }

    // A press on the partial button bases the net on the partial gross; the final and tare buttons
    // base it on the final gross.
    const double bruto = botao == Botao::Parcial ? peso(campoParcial) : peso(campoFinal);
    const double liquido = regras::liquido(bruto, peso(campoTara));
    MainTable->fieldByName(campos::lista::Liquido).setAsFloat(liquido);
    // A partial weighing does not change the user recorded in the weighing; a final gross or a
    // tare does.
    if (botao != Botao::Parcial)
        MainTable->fieldByName(campos::lista::Usuario).setValue(UsuarioAtual());
    captura()->Numero = 0;
    if (botao == Botao::Tara)
        ValidaTaraVeiculo();
    diferenca_peso(liquido, id);
    // Refreshed again because the weight just changed: the caption turns between reading and
    // reversing, and the closing and partial controls follow.
    AtualizaBotoesCaptura(botao);
    AfterScrollMainTable();
}

void TF_BalancaDetalheLocalEmbarque::SpeedButton1Click() { pesa(Botao::Final); }
void TF_BalancaDetalheLocalEmbarque::SpeedButton2Click() { pesa(Botao::Tara); }
void TF_BalancaDetalheLocalEmbarque::btnBrutoParcialClick() { pesa(Botao::Parcial); }

// ---- Typed weights ----------------------------------------------------------------------------

void TF_BalancaDetalheLocalEmbarque::DBEdit2Exit()
{
    exigeEdicao();
    // A final gross typed without a tare is erased before exigeTara throws. With 40000 typed and
    // tare 0, the field ends empty and no trail entry or net is written.
    if (peso(campoFinal) > 0 && peso(campoTara) == 0) {
        MainTable->fieldByName(campoFinal).clear();
        exigeTara(DBEdit3);
    }
    registraDigitado(QStringLiteral("PESO_BRUTO"), campoFinal);
    const double liquido = regras::liquido(peso(campoFinal), peso(campoTara));
    MainTable->fieldByName(campos::lista::Liquido).setAsFloat(liquido);
    diferenca_peso(liquido, peso(campos::lista::NumeroPesagem));
    AfterScrollMainTable();
    AtualizaBotoesCaptura(Botao::Final);
}

void TF_BalancaDetalheLocalEmbarque::DBEdit8Exit()
{
    exigeEdicao();
    // The final gross is the fallback: it gives the net when the partial is empty. A partial above
    // 0 takes over, so with partial 28000, final 40000 and tare 15000 the net comes from 28000 and
    // 15000.
    double liquido = regras::liquido(peso(campoFinal), peso(campoTara));
    if (peso(campoParcial) > 0) {
        if (peso(campoTara) == 0) {
            // Cleared before the throw, as in DBEdit2Exit, so that a refused partial does not
            // remain in the record.
            MainTable->fieldByName(campoParcial).clear();
            exigeTara(DBEdit3);
        }
        liquido = regras::liquido(peso(campoParcial), peso(campoTara));
    }
    registraDigitado(QStringLiteral("PESO_BRUTO_PARCIAL"), campoParcial);
    MainTable->fieldByName(campos::lista::Liquido).setAsFloat(liquido);
    diferenca_peso(liquido, peso(campos::lista::NumeroPesagem));
    AfterScrollMainTable();
    AtualizaBotoesCaptura(Botao::Parcial);
}

void TF_BalancaDetalheLocalEmbarque::DBEdit3Exit()
{
    taraVeiculoNew = peso(campoTara);
    registraDigitado(QStringLiteral("TARA"), campoTara);
    exigeEdicao();
    // The final gross has priority; the partial serves while there is no final. With final 0 and
    // partial 28000, the net is computed from 28000.
    const double bruto = peso(campoFinal) != 0 ? peso(campoFinal) : peso(campoParcial);
    MainTable->fieldByName(campos::lista::Liquido).setAsFloat(regras::liquido(bruto, taraVeiculoNew));
    // Leaving the box with the same tare skips the vehicle check and the divergence check. A
    // change from 15000 to 15200 runs both.
    if (taraVeiculoNew != taraVeiculoOld) {
        ValidaTaraVeiculo();
        diferenca_peso(regras::liquido(bruto, taraVeiculoNew), peso(campos::lista::NumeroPesagem));
    }
    AtualizaBotoesCaptura(Botao::Tara);
}

// ---- Manual closing -------------------------------------------------------------------------

void TF_BalancaDetalheLocalEmbarque::btnFecharPesagemClick()
{
    // Checked before the record enters editing and before anything moves, so a refusal leaves the
    // weighing as it was.
    ValidaLocaisCarregamento();
    exigeEdicao();
    // Only copies; the source fields are cleared separately below, once the whole set has been
    // carried over.
    const auto move = [this](const QString &de, const QString &para) {
        MainTable->fieldByName(para).setValue(MainTable->value(de));
    };
    // The closing date alone chooses the direction. Closing turns the partial set into the final
    // one: partial 28000 with final 0 becomes final 28000 with an empty partial, and date, hour
    // and place go along.
    if (MainTable->fieldByName(dataEncerramento).isNull()) {
        move(campoParcial, campoFinal);
        move(dataParcial, dataFinal);
        move(campos::lista::HorarioPesoParcial, campos::lista::HorarioPeso);
        move(localParcial, localFinal);
        for (const QString &c : {campoParcial, dataParcial, campos::lista::HorarioPesoParcial, localParcial})
            MainTable->fieldByName(c).clear();
        MainTable->fieldByName(dataEncerramento).setValue(DataHoraServidor());
        MainTable->fieldByName(campos::lista::UsuarioEncerramentoManual).setValue(UsuarioAtual());
        // Written after the move, so the weight logged is the one now held as final; the partial
        // is logged as 0. Both entries are marked MANUAL to set them apart from captures.
        registraTrilha(QStringLiteral("PESO_BRUTO"), peso(campoFinal), QStringLiteral("MANUAL"));
        registraTrilha(QStringLiteral("PESO_BRUTO_PARCIAL"), 0, QStringLiteral("MANUAL"));
        AfterScrollMainTable();
        // Reuses the exit handler of the final box to recompute the net and check the divergence
        // against the weight just moved.
        DBEdit2Exit();
    } else {
        move(campoFinal, campoParcial);
        move(dataFinal, dataParcial);
        move(campos::lista::HorarioPeso, campos::lista::HorarioPesoParcial);
        move(localFinal, localParcial);
        // The final weight returns to 0, which is what reopens the partial controls and the final
        // box. The closing date goes with the rest, or the next press would try to reopen again.
        MainTable->fieldByName(campoFinal).setAsFloat(0);
        for (const QString &c : {dataFinal, campos::lista::HorarioPeso, localFinal, dataEncerramento,
                                 campos::lista::UsuarioEncerramentoManual})
            MainTable->fieldByName(c).clear();
        registraTrilha(QStringLiteral("PESO_BRUTO_PARCIAL"), peso(campoParcial), QStringLiteral("MANUAL"));
        registraTrilha(QStringLiteral("PESO_BRUTO"), 0, QStringLiteral("MANUAL"));
        // FormShow disables these two when the weighing is opened already closed, so reopening has
        // to give them back, except on a locked record.
        SpeedButton1->setEnabled(!m_travada);
        SpeedButton2->setEnabled(!m_travada);
        AfterScrollMainTable();
        // The partial now holds the weight, so the net is recomputed through the partial box's
        // handler.
        DBEdit8Exit();
    }
    AfterScrollMainTable();
}
