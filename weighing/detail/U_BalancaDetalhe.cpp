/*
 * Runs the showing, locking, sizing and closing of the gate weighing screen around one record of
 * the list. The constructor builds the queries, wires buttons and exit handlers through guarded
 * callbacks, and joins the display to one capture object that this screen owns. A record enters
 * through NovoRegistro, AlteraRegistro or ConsultaRegistro, which bind the controls; FormShow then
 * reloads settings, rights and panel visibility from that record and the list's context. Its order
 * matters, because later steps read what earlier ones stored or undo part of what they enabled.
 * Captured weights wait in a pending trail that is emptied at each showing and after a save.
 */
#include "U_BalancaDetalhe.h"

#include "CoresDetalhe.h"
#include "framework/U_TERVO.h"
#include "framework/U_TERVO_Controles.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/db/UpdateSql.h"
#include "platform/format/NumberFormat.h"
#include "platform/serial/SerialSettingsDialog.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/widgets/ControlEvents.h"
#include "platform/widgets/DataDateEdit.h"
#include "platform/widgets/DataEdit.h"
#include "platform/widgets/DataMemo.h"
#include "platform/widgets/DataText.h"
#include "platform/widgets/LookupComboBox.h"
#include "scale/CapturaPeso.h"
#include "scale/Comunicacao.h"
#include "weighing/rules/Pesos.h"
#include "weighing/sql/CamposDetalhePesagem.h"
#include "weighing/sql/CamposItensPesagem.h"
#include "weighing/sql/CamposListaPesagem.h"
#include "weighing/sql/CamposVeiculos.h"
#include "weighing/sql/DetalhePesagem.h"
#include "weighing/sql/ItensPesagem.h"
#include "weighing/sql/Veiculos.h"
#include "weighing/sql/Romaneios.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

// The first screen constructed takes this pointer and later ones leave it alone, so it can be
// null, and it need not be the screen in use when several exist.
TF_BalancaDetalhe *F_BalancaDetalhe = nullptr;

using namespace detalhe;

namespace {

// The button is also the context object of the connection, so the handler is dropped together with
// the button. Each click passes through ui::guarded rather than calling the handler directly.
void liga(QAbstractButton *b, std::function<void()> fn)
{
    QObject::connect(b, &QAbstractButton::clicked, b, [fn = std::move(fn)] { ui::guarded(fn); });
}

} // namespace

TF_BalancaDetalhe::TF_BalancaDetalhe(QWidget *parent) : TCF_BalancaDetalhe(parent)
{
    // The capture object must exist before the display is tied to it and before Numero() or
    // FormShow use it. Being a child of the screen, it is destroyed with it.
    m_captura = new CapturaPeso(CapturaPeso::Tela::Detalhe, this);
    pnlVisorPesagem->ligaCaptura(m_captura);
    m_avisoCancelada = new QLabel(Client);
    m_avisoCancelada->setObjectName(QStringLiteral("avisoCancelada"));
    m_avisoCancelada->setAlignment(Qt::AlignCenter);
    m_avisoCancelada->setStyleSheet(QStringLiteral("background: #b00000; color: white; font-weight: bold; padding: 4px;"));
    m_avisoCancelada->hide();
    // Index 0 puts the notice above everything else in the client area. The cast yields null when
    // the layout is not a box layout, and then the label stays a plain child of Client with no
    // place in a layout.
    if (auto *raiz = qobject_cast<QBoxLayout *>(Client->layout()))
        raiz->insertWidget(0, m_avisoCancelada);
    DBEdit1->installEventFilter(this);
    lblPesoBruto->setText(tr("Peso"));
    // The net reads only once both weights exist: with the tare alone the stored net is minus the tare.
    DBTextLiquido->link()->showsOtherFields = true;
    // Replaces the default display of the net. Gross and tare are looked up in the control's own
    // data set, and a data set or field that is absent counts as 0. When the rule finds no net the
    // text is emptied, so the stored figure is not shown.
    DBTextLiquido->link()->show = [this](db::Field *f) {
        const db::Query *q = DBTextLiquido->dataSet();
        const auto valor = [q](const QString &campo) {
            const db::Field *p = q ? q->findField(campo) : nullptr;
            return p ? p->asFloat() : 0.0;
        };
        const bool mostra = f && regras::temLiquido(valor(campos::lista::PesoBruto), valor(campos::lista::Tara));
        DBTextLiquido->setText(mostra ? f->displayText() : QString());
    };
    // The server writes the trail when the save commits; this describes the weights it wrote.
    OnCommit = [this](bool excluido) {
        // A deletion also commits through this callback, but it writes no weights, so the trail is
        // left out for it.
        if (!excluido)
            gravaTrilha();
    };

    Q_PesoRomaneio = new db::Query(this);
    Q_PesoRomaneio->setObjectName(QStringLiteral("Q_PesoRomaneio"));
    Q_PesoTipoFrota = new db::Query(this);
    Q_PesoTipoFrota->setObjectName(QStringLiteral("Q_PesoTipoFrota"));
    Q_PesoTipoFrota->setSql(sqlpesagem::Q_PesoTipoFrota());
    Q_PesoTipoFrota->prepare();
    Q_Estados = new db::Query(this);
    Q_Estados->setObjectName(QStringLiteral("Q_Estados"));
    Q_Estados->setSql(sqlpesagem::Estados());
    Q_Estados->prepare();
    Q_PesagemItem = new db::Query(this);
    Q_PesagemItem->setObjectName(QStringLiteral("Q_PesagemItem"));
    Q_PesagemItem->setSql(sqlpesagem::Q_PesagemItem());
    Q_PesagemItem->prepare();
    // The format is set after each open, when the fields exist. It shows whole numbers with a
    // thousands separator, so 14250 kg of exit weight is grouped and has no decimals.
    Q_PesagemItem->afterOpen = [](db::Query &q) {
        for (const QString &campo : {campos::itens::PesoSaida, campos::itens::PesoEntrada, campos::itens::Diferenca})
            q.fieldByName(campo).setDisplayFormat(QStringLiteral(",0"));
    };
    // With cached updates a posted item stays in memory until the updates are applied, and the
    // update object supplies the statements for that. The unique_ptr owns the object;
    // UPD_PesagemItem and the query only borrow it.
    Q_PesagemItem->setCachedUpdates(true);
    m_updItem = std::make_unique<db::UpdateSql>();
    UPD_PesagemItem = m_updItem.get();
    sqlpesagem::ConfiguraUPD_PesagemItem(*UPD_PesagemItem);
    Q_PesagemItem->setUpdateObject(UPD_PesagemItem);
    Q_PesagemItem->afterInsert = [this](db::Query &q) { Q_PesagemItemAfterInsert(q); };
    Q_PesagemItem->beforePost = [this](db::Query &q) { Q_PesagemItemBeforePost(q); };
    Q_PesagemItem->afterPost = [this](db::Query &q) { Q_PesagemItemAfterPost(q); };
    Q_PesagemItem->afterScroll = [this](db::Query &) { Q_PesagemItemAfterScroll(); };
    Q_ValidaItem = new db::Query(this);
    Q_ValidaItem->setObjectName(QStringLiteral("Q_ValidaItem"));
    Q_ValidaItem->setSql(sqlpesagem::Q_PesagemItem());
    modeloItens->setDataSet(Q_PesagemItem);
    // Runs per row of the item grid: a divergence flag other than 0 paints the row's text red. An
    // empty flag converts to 0 and stays black.
    modeloItens->setRowTextColor([this](int row) {
        return modeloItens->displayText(row, campos::itens::Divergente).toInt() != 0 ? QColor(Qt::red) : QColor(Qt::black);
    });
    cmbUF->setListSource(Q_Estados, campos::veiculos::Uf, campos::veiculos::Uf);

    liga(SpeedButton1, [this] { SpeedButton1Click(); });
    liga(SpeedButton2, [this] { SpeedButton2Click(); });
    liga(Spd_Bruto, [this] { Spd_BrutoClick(); });
    liga(Spd_Tara, [this] { Spd_TaraClick(); });
    liga(SpeedButton3, [this] { SpeedButton3Click(); });
    liga(btnControleVeiculo, [this] { btnControleVeiculoClick(); });
    liga(btnLiberarDivergencia, [this] { btnLiberarDivergenciaClick(); });
    liga(btnInserirPesagens, [this] { btnInserirPesagensClick(); });
    liga(btnAlterarPesagens, [this] { btnAlterarPesagensClick(); });
    // Shown for some categories only: its place stays, so the toolbar never shifts.
    QSizePolicy reservado = btnLiberarDivergencia->sizePolicy();
    reservado.setRetainSizeWhenHidden(true);
    btnLiberarDivergencia->setSizePolicy(reservado);

    widgets::setOnExit(DBEdit2, [this](QWidget *) { DBEdit2Exit(); });
    widgets::setOnEnter(DBEdit3, [this](QWidget *) { DBEdit3Enter(); });
    widgets::setOnExit(DBEdit3, [this](QWidget *) { DBEdit3Exit(); });
    widgets::setOnExit(cmbUF, [this](QWidget *) { cmbUFExit(); });
    widgets::setOnExit(DBEdit1, [this](QWidget *) { DBEdit1Exit(); });
    widgets::setOnExit(edtControleVeiculo, [this](QWidget *) { edtControleVeiculoExit(); });
    edtControleVeiculo->installEventFilter(this);

    mostraLeitura(SpeedButton1, DBEdit2, true);
    mostraLeitura(SpeedButton2, DBEdit3, false);

    FirstTabField = cmbUF;
    resize(900, 560);
    // Called last, once the queries, handlers and first tab field are in place, so that form
    // creation finds them ready.
    FormCreate();
    if (!F_BalancaDetalhe)
        F_BalancaDetalhe = this;
}

TF_BalancaDetalhe::~TF_BalancaDetalhe()
{
    // Only the registered instance clears the global pointer; destroying a second screen must not
    // unregister the first.
    if (F_BalancaDetalhe == this)
        F_BalancaDetalhe = nullptr;
}

double TF_BalancaDetalhe::Numero() const { return m_captura->Numero; }

void TF_BalancaDetalhe::NovoRegistro(db::Query &MTable)
{
    // The controls are bound to the record before the base class takes over. The same order is
    // kept in AlteraRegistro and ConsultaRegistro, because the list may hand over a different
    // query each time.
    ligaCampos(&MTable);
    TF_DetailGrid5::NovoRegistro(MTable);
}

void TF_BalancaDetalhe::AlteraRegistro(db::Query &MTable)
{
    ligaCampos(&MTable);
    TF_DetailGrid5::AlteraRegistro(MTable);
}

void TF_BalancaDetalhe::ConsultaRegistro(db::Query &MTable)
{
    ligaCampos(&MTable);
    TF_DetailGrid5::ConsultaRegistro(MTable);
}

// Needs MainTable to be set and to contain the field. Callers that can run without an open record,
// such as FormClose and B_GravaClick, test the table first.
double TF_BalancaDetalhe::peso(const QString &campo) const { return MainTable->fieldByName(campo).asFloat(); }

// Shortest decimal form with the workstation's separator (14250, 14250,5).
QString TF_BalancaDetalhe::textoCurto(double v) const { return fmt::floatToStr(v); }

void TF_BalancaDetalhe::exigeEdicao()
{
    // Leaves a record that is already being inserted or edited as it is; only a browsing one is
    // put into edit mode. Call it before writing a field.
    if (!MainTable->editing())
        MainTable->edit();
}

// ---- Showing --------------------------------------------------------------------------------

void TF_BalancaDetalhe::FormShow()
{
    TF_DetailGrid5::FormShow();
    if (m_contexto.nDiferencaPeso)
        *m_contexto.nDiferencaPeso = 0;
    // Closing first makes the following open run the statement again, so the state list is read
    // afresh at each showing.
    Q_Estados->close();
    Q_Estados->open();

    Label10->setText(fmt::formatFloat(formatoCarga, 0));
    Label11->setText(fmt::formatFloat(formatoCarga, 0));
    // Every weighing starts in the normal colours; the earlier weighing's red must not linger.
    corDivergencia(false);
    Q_PesoRomaneio->close();
    // The list's own statement wins when the context supplies that query; otherwise the default
    // one is used. The text may differ between showings, which is why it is set and prepared here
    // and not in the constructor.
    Q_PesoRomaneio->setSql(m_contexto.Q_PesoRomaneio ? m_contexto.Q_PesoRomaneio->sql() : sqlpesagem::Q_PesoRomaneio());
    Q_PesoRomaneio->prepare();

    arquivo_balancao = LerConfiguracao(QStringLiteral("arquivo_balancao"));
    // A setting that is empty or only blanks means live mode. Anything else is taken as the weight
    // file, and the display, its title and its weight label are disabled further down.
    m_modoArquivo = !arquivo_balancao.toString().trimmed().isEmpty();
    m_captura->setArquivoBalancao(m_modoArquivo ? arquivo_balancao.toString().trimmed() : QString());
    m_captura->setParametroPeriferico(m_contexto.parametroPeriferico);
    m_captura->setValidadeLeitura(LerConfiguracao(QStringLiteral("VALIDADE_LEITURA_BALANCA")).toInt());
    // The screen object is reused between records, so entries left from a weighing that was closed
    // without saving must not be attributed to this one.
    m_trilha.limpa();

    // A marker role without privileges answers the check: nobody needs the owner role for it.
    SpeedButton3->setVisible(UsuarioPossuiRole(QStringLiteral("TERVO_CONFIGURACAO"))
                             || UsuarioAtual().toUpper() == QLatin1String("TERVO"));

    // Must run before permissoes(): it loads the category's two conference switches, which
    // permissoes() combines with the user's right through aplicaConferencia().
    visibilidadePaineis();
    permissoes();

    pnlVisorPesagem->setEnabled(!m_modoArquivo);
    lblTituloVisor->setEnabled(!m_modoArquivo);
    lblPesoBruto->setEnabled(!m_modoArquivo);
    // Live mode opens the indicator link, configures the parser and the packet strings.
    m_captura->AoMostrarTela();

    // Drops the reading of the previous vehicle, so that it cannot be taken as the weight of this
    // one.
    m_captura->Numero = 0;
    // A closed weighing (both weights) is not weighed again from here.
    const bool fechada = MainTable->state() == db::DataSetState::Edit
                         && regras::temLiquido(peso(campos::lista::PesoBruto), peso(campos::lista::Tara));
    SpeedButton1->setEnabled(!fechada);
    SpeedButton2->setEnabled(!fechada);

    diferenca_peso(peso(campos::lista::Liquido), peso(campos::lista::NumeroPesagem));

    if (cmbUF->isEnabled() && cmbUF->isVisible())
        cmbUF->setFocus();

    // Keeps the tare as it stood when the screen opened, as the reference for a later comparison
    // with a new one.
    taraVeiculoOld = peso(campos::lista::Tara);
    vValidaVeiculo = LerConfiguracao(QStringLiteral("UTILIZA_VALIDACAO_CARGA_EXPED")).toDouble();
    abreJustificativa(false);

    // Partial control needs the list's category query to be present, open and not empty, with its
    // flag equal to 1. Without a context the item panel and the release button are simply hidden.
    const bool parcial = m_contexto.Q_Categoria && m_contexto.Q_Categoria->active() && !m_contexto.Q_Categoria->isEmpty()
                         && m_contexto.Q_Categoria->fieldByName(campos::lista::UtilizaCtrlPesagemParcial).asInteger() == 1;
    btnLiberarDivergencia->setVisible(parcial);
    pnlItemPesagem->setVisible(parcial);
    // Closed in both cases, so a category without partial control does not keep the items of the
    // weighing shown before.
    Q_PesagemItem->close();
    if (parcial) {
        Q_PesagemItem->paramByName(campos::itens::IdPesagem).setAsFloat(peso(campos::lista::NumeroPesagem));
        Q_PesagemItem->open();
        // Items can be worked on while either weight is still 0. With a gross of 30000 and a tare
        // of 12000 the panel is disabled; with a tare of 0 it stays enabled.
        pnlItens->setEnabled(peso(campos::lista::PesoBruto) == 0 || peso(campos::lista::Tara) == 0);
    }

    // Comes after every panel has been shown or hidden, since the height is the sum of those now
    // present.
    ajustaAltura();

    const bool cancelada = MainTable->fieldByName(campos::lista::Cancelado).asInteger() == 1;
    // Two conditions lock the fields: cancellation, or an exit date already filled in on the
    // control record. Only cancellation also takes away the save buttons below.
    const bool travada = cancelada
                         || !MainTable->fieldByName(campos::lista::DataSaidaControle).asString().trimmed().isEmpty();
    for (QWidget *painel : {static_cast<QWidget *>(Panel10), pnlPesagens, static_cast<QWidget *>(pnlDadosAdicionais),
                            static_cast<QWidget *>(pnlDocumentoControle), static_cast<QWidget *>(pnlItemPesagem)})
        HabilitaControles(painel, !travada);
    // A cancelled weighing is final (the server refuses any change to it): no save to offer.
    B_Grava->setEnabled(!cancelada);
    Grava1->setEnabled(!cancelada);
    // Said at the top, so the locked fields do not look like a fault.
    m_avisoCancelada->setVisible(cancelada);
    if (cancelada) {
        const QDateTime quando = MainTable->fieldByName(campos::lista::DataCancelamento).value().toDateTime();
        m_avisoCancelada->setText(tr("PESAGEM CANCELADA por %1 em %2 — somente consulta")
                                      .arg(MainTable->fieldByName(campos::lista::UsuarioCancelamento).asString(),
                                           quando.toString(QStringLiteral("dd/MM/yyyy HH:mm"))));
    }
    if (!travada) {
        // Unlocking enables every control of the panels: the conference buttons keep the user's
        // right and the category's switches, typed weights need their right.
        aplicaConferencia();
        // The current free state of each box is passed back unchanged; what is applied again is
        // the right to type, which unlocking the whole panel had overridden.
        for (widgets::DataEdit *e : {DBEdit2, DBEdit3})
            editorPeso(e, editorLivre(e), PERMITE_ALTERAR_PESO_BALANCAO == 1);
        // ... but a closed weighing is still not weighed again from here.
        SpeedButton1->setEnabled(!fechada);
        SpeedButton2->setEnabled(!fechada);
    }
    mostraAcaoCaptura();

    mascaraPlaca();
}

void TF_BalancaDetalhe::visibilidadePaineis()
{
    db::TempQuery q;
    q->setSql(sqlpesagem::CategoriaDetalhe());
    q->prepare();
    // The category comes from the weighing itself and not from the list's current category, so the
    // panels follow the record being shown.
    q->paramByName(campos::detalhe::categoria::IdCategoriaPesagem).setValue(MainTable->value(campos::lista::IdCategoriaPesagem));
    q->open();
    const int c = int(q->fieldByName(campos::detalhe::categoria::InformaClassificacaoGraos).asInteger());
    const int d = int(q->fieldByName(campos::detalhe::categoria::InformaDocControle).asInteger());
    m_conferirBruto = int(q->fieldByName(campos::detalhe::categoria::ConferirPesoBruto).asInteger());
    m_conferirTara = int(q->fieldByName(campos::detalhe::categoria::ConferirTara).asInteger());

    const QString L = LerConfiguracao(QStringLiteral("LAYOUT_TICKET_BALANCAO")).toString();
    const bool confere = MainTable->fieldByName(campos::lista::ConfereFaturamento).asInteger() == 1;
    const bool layoutA = L == QLatin1String("LAYOUT_A");
    const bool layoutBC = L == QLatin1String("LAYOUT_B") || L == QLatin1String("LAYOUT_C");
    const bool layoutD = L == QLatin1String("LAYOUT_D");
    // Any other layout, or LAYOUT_D when the category asks for grain classification or a control
    // document, leaves the panels as they are. The conference switches have already been stored by
    // then.
    if (!(layoutA || layoutBC || (layoutD && c == 0 && d == 0)))
        return;
    // In LAYOUT_A, a category that asks for neither panel has only the vehicle tare left to show,
    // so the whole detail area appears or disappears with the invoicing check.
    if (c == 0 && d == 0 && layoutA) {
        pnlDadosAdicionais->setVisible(false);
        PnlDetalhes->setVisible(confere);
        PnlTaraVeiculo->setVisible(confere);
        return;
    }
    PnlDetalhes->setVisible(true);
    PnlTaraVeiculo->setVisible(confere);
    // LAYOUT_A shows the additional data only when both switches are 1. For example, with
    // classification 1 and control document 0 it hides this panel yet shows the classification
    // one; the other layouts that get here always show it.
    pnlDadosAdicionais->setVisible(!layoutA || (c == 1 && d == 1));
    if (c == 1)
        pnlDadosClassificacaoGraos->setVisible(true);
    if (d == 1)
        pnlDocumentoControle->setVisible(true);
}

void TF_BalancaDetalhe::permissoes()
{
    db::TempQuery q;
    q->setSql(sqlpesagem::PermissoesCategoria());
    q->prepare();
    q->paramByName(campos::detalhe::permissoes::IdCategoriaPesagem).setValue(MainTable->value(campos::lista::IdCategoriaPesagem));
    q->open();
    // No row for this category means no rights: all three fall back to 0, and the weights can then
    // be neither typed, reversed nor checked.
    const bool temLinha = !q->isEmpty();
    PERMITE_ALTERAR_PESO_BALANCAO = temLinha ? int(q->fieldByName(campos::detalhe::permissoes::PermiteAlterarPesoBalancao).asInteger()) : 0;
    PERMITE_ESTORNAR_PESO_BALANCAO = temLinha ? int(q->fieldByName(campos::detalhe::permissoes::PermiteEstornarPesoBalancao).asInteger()) : 0;
    m_permiteConferir = temLinha ? int(q->fieldByName(campos::detalhe::permissoes::PermiteConferirPesagem).asInteger()) : 0;

    const bool digita = PERMITE_ALTERAR_PESO_BALANCAO == 1;
    for (widgets::DataEdit *e : {DBEdit2, DBEdit3})
        editorPeso(e, digita, digita);
    // The editable date boxes and the plain date texts take turns: whoever may type a weight may
    // also set its date, others only read it.
    adrock_peso_bruto->setVisible(digita);
    adrock_tara->setVisible(digita);
    txtDataPesoBruto->setVisible(!digita);
    txtDataTara->setVisible(!digita);
    aplicaConferencia();
}

// The conference takes the user's right and the category's switches.
void TF_BalancaDetalhe::aplicaConferencia()
{
    // The user's right alone is not enough; the category must also ask for at least one
    // conference. With the gross switch 1 and the tare switch 0, the panel opens but only the
    // gross button and box are enabled.
    if (m_permiteConferir == 1 && (m_conferirBruto == 1 || m_conferirTara == 1)) {
        Pnl_Conferencia->setEnabled(true);
        Spd_Bruto->setEnabled(m_conferirBruto == 1);
        EdtBrutoConferencia->setEnabled(m_conferirBruto == 1);
        Spd_Tara->setEnabled(m_conferirTara == 1);
        EdtTaraConferencia->setEnabled(m_conferirTara == 1);
    } else {
        for (QWidget *w : {static_cast<QWidget *>(Pnl_Conferencia), static_cast<QWidget *>(Spd_Bruto),
                           static_cast<QWidget *>(Spd_Tara), static_cast<QWidget *>(EdtBrutoConferencia),
                           static_cast<QWidget *>(EdtTaraConferencia), static_cast<QWidget *>(MemoObsConferencia)})
            w->setEnabled(false);
    }
}

void TF_BalancaDetalhe::ajustaAltura()
{
    // Starts from the panels that are always present. With hints of 100, 150 and 60 the base is
    // 377, and a visible item panel brings it to 539. isHidden() is used below because isVisible()
    // would be false for every panel while the window itself is not yet on screen.
    int altura = pnlVisorPesagem->sizeHint().height() + pnlPesagens->sizeHint().height() + Panel10->sizeHint().height() + 67;
    for (QWidget *p : {static_cast<QWidget *>(PnlTaraVeiculo), static_cast<QWidget *>(pnlDadosAdicionais),
                       static_cast<QWidget *>(pnlDadosClassificacaoGraos), static_cast<QWidget *>(pnlDocumentoControle)})
        if (!p->isHidden() && !PnlDetalhes->isHidden())
            altura += p->sizeHint().height();
    if (!pnlItemPesagem->isHidden())
        altura += 162;
    redimensionaAltura(altura);
}

// Panels were just shown or hidden: the window's layout (and its minimum height) learns of it only
// through queued layout requests, so without this the height is clamped by the previous weighing's
// panels and differs between showings of the same category.
void TF_BalancaDetalhe::redimensionaAltura(int altura)
{
    for (QLayout *l : findChildren<QLayout *>())
        l->invalidate();
    if (layout())
        layout()->activate();
    // The layout's own minimum wins over a smaller sum: asked for 377 when the layout needs 420,
    // the window gets 420. The width is kept.
    resize(width(), std::max(altura, sizeHint().height()));
}

bool TF_BalancaDetalhe::eventFilter(QObject *watched, QEvent *event)
{
    // A click behind what was typed in the plate puts the cursor on the first free position,
    // not after the mask where every key would be dropped.
    if (watched == DBEdit1 && event->type() == QEvent::MouseButtonRelease && !DBEdit1->hasSelectedText()) {
        // The mask's positions: which take a character (a literal such as the blank takes none).
        const QString mascara = DBEdit1->inputMask().section(u';', 0, 0);
        // Holds one entry for each position on screen, true where a character can be typed. Case
        // markers such as > take no position and add no entry; an escaped character is one literal
        // position, so its backslash adds false and the character after it is skipped.
        QList<bool> entrada;
        for (qsizetype i = 0; i < mascara.size(); ++i) {
            const QChar c = mascara.at(i);
            if (c == u'\\') {
                entrada << false;
                ++i;
            } else if (c != u'<' && c != u'>' && c != u'!') {
                entrada << QStringLiteral("AaNnXx9D0dHhBb#").contains(c);
            }
        }
        // With the mask >AAA 9999 and ABC typed, the trimmed length is 3. Position 3 is the blank,
        // so the loop moves on to 4. A click at 7 is brought back to 4, while a click at 1 stays
        // where it is, so typed characters can still be corrected.
        int livre = int(DBEdit1->text().trimmed().size());
        while (livre < entrada.size() && !entrada.at(livre))
            ++livre;
        if (DBEdit1->cursorPosition() > livre)
            DBEdit1->setCursorPosition(livre);
    }
    if (watched == edtControleVeiculo && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F3) {
        // The key is consumed here, so the edit box does not process F3 as well.
        ui::guarded([this] { edtControleVeiculoKeyDown(Qt::Key_F3); });
        return true;
    }
    return TCF_BalancaDetalhe::eventFilter(watched, event);
}

void TF_BalancaDetalhe::changeEvent(QEvent *event)
{
    TCF_BalancaDetalhe::changeEvent(event);
    // The layout's captions came back: the capture buttons say again what a press does.
    if (event->type() == QEvent::LanguageChange)
        mostraAcaoCaptura();
}

void TF_BalancaDetalhe::FormActivate()
{
    // The capture buttons are refreshed at each activation, but only with an open table, because
    // their state depends on the record's weights.
    TF_DetailGrid5::FormActivate();
    if (MainTable && MainTable->active())
        AtualizaBotoesCaptura(TipoCaptura::Ambos);
}

void TF_BalancaDetalhe::FormClose(bool &allow)
{
    TF_DetailGrid5::FormClose(allow);
    if (!allow)
        return;
    // Reached only when the base class allowed the closing; a refused one leaves the capture
    // running and the screen usable.
    m_captura->AoFecharTela();
    // A gross other than 0 brings the closed tab to the front, and a gross of 0 the pending one.
    // The tare plays no part in this choice.
    if (m_contexto.mostraAba && MainTable && MainTable->active())
        m_contexto.mostraAba(peso(campos::lista::PesoBruto) != 0);
    DBEdit1->setEditMask(QString());
}

void TF_BalancaDetalhe::B_NovoClick()
{
    TF_DetailGrid5::B_NovoClick();
    // A closed weighing shown before may have left both capture buttons disabled, and a new record
    // still has to be weighed.
    SpeedButton1->setEnabled(true);
    SpeedButton2->setEnabled(true);
}

void TF_BalancaDetalhe::B_GravaClick()
{
    // The base save comes first, because the commit callback set in the constructor still needs
    // the pending trail entries that are cleared afterwards.
    TF_DetailGrid5::B_GravaClick();
    // Saved with the weighing; a refused save keeps them for the next attempt.
    m_trilha.limpa();
    // Refreshes the buttons only once both weights are stored; after saving the first weight alone
    // they keep the state they had.
    if (MainTable && MainTable->active() && peso(campos::lista::PesoBruto) > 0 && peso(campos::lista::Tara) > 0)
        AtualizaBotoesCaptura(TipoCaptura::Ambos);
}

void TF_BalancaDetalhe::SpeedButton3Click()
{
    // Serial links only. Reopening applies the workstation's parameters again, so the dialog's
    // choice lasts only where they leave a setting as it was.
    const TParametrizacaoPeriferico &parametros = m_captura->parametroPeriferico();
    if (parametros.balancaComunicacao != QLatin1String("S"))
        return;
    serial::SerialPort &porta = *m_captura->ComPort();
    // The port is closed while its settings are edited. It is opened again whatever the user chose
    // in the dialog, so that cancelling does not leave the indicator disconnected.
    porta.close();
    serial::SerialSettingsDialog::edit(porta, this);
    AbrePortaComunicacao(&porta, parametros);
}
