#include "U_BalancaDetalhe.h"

#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_TERVO.h"
#include "framework/U_TERVO_Controles.h"
#include "platform/db/Abort.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/format/NumberFormat.h"
#include "platform/serial/SerialSettingsDialog.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/PerguntaSegura.h"
#include "platform/widgets/ControlEvents.h"
#include "platform/widgets/DataDateEdit.h"
#include "platform/widgets/DataEdit.h"
#include "platform/widgets/DataMemo.h"
#include "platform/widgets/DataText.h"
#include "platform/widgets/LookupComboBox.h"
#include "scale/CapturaPeso.h"
#include "scale/Comunicacao.h"
#include "scale/FieldHelpers.h"
#include "weighing/sql/CamposDetalhePesagem.h"
#include "weighing/sql/CamposItensPesagem.h"
#include "weighing/sql/CamposListaPesagem.h"
#include "weighing/sql/CamposRomaneios.h"
#include "weighing/sql/CamposVeiculos.h"
#include "weighing/sql/DetalhePesagem.h"
#include "weighing/sql/ItensPesagem.h"
#include "weighing/sql/Romaneios.h"
#include "weighing/sql/Veiculos.h"
#include "weighing/list/U_Balanca.h"
#include "weighing/items/U_BalancaDetalheItem.h"
#include "weighing/items/U_BalancaDetalheItemJustificativa.h"
#include "weighing/items/U_LoginOrdemCompra.h"
#include "platform/db/UpdateSql.h"
#include "platform/db/OwnTransaction.h"
#include "platform/ui/ModalRunner.h"
#include "weighing/sql/Romaneios.h"

#include <QTabWidget>
#include <QPlainTextEdit>

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QToolButton>

#include <cmath>

TF_BalancaDetalhe *F_BalancaDetalhe = nullptr;

namespace {

const QColor clWindow(Qt::white);
const QColor clBtnFace(240, 240, 240);
const QColor clMenu(240, 240, 240);
const QColor clActiveCaption(153, 180, 209);
const QColor clNavy(0, 0, 128);
const QColor clRed(Qt::red);

const QString formatoCarga = QStringLiteral("###,###,##0.0");

void corFundo(QWidget *w, const QColor &cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    p.setColor(QPalette::Window, cor);
    w->setPalette(p);
}

void corTexto(QWidget *w, const QColor &cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, cor);
    w->setPalette(p);
}

void liga(QAbstractButton *b, std::function<void()> fn)
{
    QObject::connect(b, &QAbstractButton::clicked, b, [fn = std::move(fn)] { ui::guarded(fn); });
}

} // namespace

TF_BalancaDetalhe::TF_BalancaDetalhe(QWidget *parent) : TCF_BalancaDetalhe(parent)
{
    m_captura = new CapturaPeso(CapturaPeso::Tela::Detalhe, this);
    pnlVisorPesagem->ligaCaptura(m_captura);
    m_avisoCancelada = new QLabel(Client);
    m_avisoCancelada->setObjectName(QStringLiteral("avisoCancelada"));
    m_avisoCancelada->setAlignment(Qt::AlignCenter);
    m_avisoCancelada->setStyleSheet(QStringLiteral("background: #b00000; color: white; font-weight: bold; padding: 4px;"));
    m_avisoCancelada->hide();
    if (auto *raiz = qobject_cast<QBoxLayout *>(Client->layout()))
        raiz->insertWidget(0, m_avisoCancelada);
    DBEdit1->installEventFilter(this);
    lblPesoBruto->setText(tr("Peso"));
    // The net reads only once both weights exist: with the tare alone the stored net is minus the tare.
    DBTextLiquido->link()->showsOtherFields = true;
    DBTextLiquido->link()->show = [this](db::Field *f) {
        const db::Query *q = DBTextLiquido->dataSet();
        const auto existe = [q](const QString &campo) {
            const db::Field *p = q ? q->findField(campo) : nullptr;
            return p && p->asFloat() != 0;
        };
        DBTextLiquido->setText(f && existe(campos::lista::PesoBruto) && existe(campos::lista::Tara) ? f->displayText() : QString());
    };
    // The weights of a save and their trail rows commit together or not at all.
    OnCommit = [this](bool excluido) {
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
    Q_PesagemItem->afterOpen = [](db::Query &q) {
        for (const QString &campo : {campos::itens::PesoSaida, campos::itens::PesoEntrada, campos::itens::Diferenca})
            q.fieldByName(campo).setDisplayFormat(QStringLiteral(",0"));
    };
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
    FormCreate();
    if (!F_BalancaDetalhe)
        F_BalancaDetalhe = this;
}

TF_BalancaDetalhe::~TF_BalancaDetalhe()
{
    if (F_BalancaDetalhe == this)
        F_BalancaDetalhe = nullptr;
}

double TF_BalancaDetalhe::Numero() const { return m_captura->Numero; }

void TF_BalancaDetalhe::NovoRegistro(db::Query &MTable)
{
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

double TF_BalancaDetalhe::peso(const QString &campo) const { return MainTable->fieldByName(campo).asFloat(); }

// Shortest decimal form with the workstation's separator (14250, 14250,5).
QString TF_BalancaDetalhe::textoCurto(double v) const { return fmt::floatToStr(v); }

void TF_BalancaDetalhe::exigeEdicao()
{
    if (!MainTable->editing())
        MainTable->edit();
}

// ---- Showing --------------------------------------------------------------------------------

TContextoListaPesagem TF_BalancaDetalhe::contextoDaLista() const
{
    QPointer<TF_Balanca> lista = dynamic_cast<TF_Balanca *>(parentWidget());
    if (!lista)
        lista = F_Balanca;
    if (!lista)
        return {};
    TContextoListaPesagem c;
    c.parametroPeriferico = &lista->parametroPeriferico;
    c.Q_ParametrosVenda = lista->Q_ParametrosVenda;
    c.Q_PesoRomaneio = lista->Q_PesoRomaneio;
    c.Q_Categoria = lista->Q_Categoria;
    c.nDiferencaPeso = &lista->nDiferencaPeso;
    // No tab switch: the list keeps the operator's tab and row itself after the screen closes.
    return c;
}

void TF_BalancaDetalhe::FormShow()
{
    TF_DetailGrid5::FormShow();
    if (!m_contextoDefinido)
        m_contexto = contextoDaLista();
    if (m_contexto.nDiferencaPeso)
        *m_contexto.nDiferencaPeso = 0;
    Q_Estados->close();
    Q_Estados->open();

    Label10->setText(fmt::formatFloat(formatoCarga, 0));
    Label11->setText(fmt::formatFloat(formatoCarga, 0));
    // Every weighing starts in the normal colours; the earlier weighing's red must not linger.
    corDivergencia(false);
    Q_PesoRomaneio->close();
    Q_PesoRomaneio->setSql(m_contexto.Q_PesoRomaneio ? m_contexto.Q_PesoRomaneio->sql() : sqlpesagem::Q_PesoRomaneio());
    Q_PesoRomaneio->prepare();

    arquivo_balancao = LerConfiguracao(QStringLiteral("arquivo_balancao"));
    m_modoArquivo = !arquivo_balancao.toString().trimmed().isEmpty();
    m_captura->setArquivoBalancao(m_modoArquivo ? arquivo_balancao.toString().trimmed() : QString());
    m_captura->setParametroPeriferico(m_contexto.parametroPeriferico);
    m_captura->setValidadeLeitura(LerConfiguracao(QStringLiteral("VALIDADE_LEITURA_BALANCA")).toInt());
    m_trilha.clear();

    // A marker role without privileges answers the check: nobody needs the owner role for it.
    SpeedButton3->setVisible(UsuarioPossuiRole(QStringLiteral("TERVO_CONFIGURACAO"))
                             || UsuarioAtual().toUpper() == QLatin1String("TERVO"));

    visibilidadePaineis();
    permissoes();

    pnlVisorPesagem->setEnabled(!m_modoArquivo);
    lblTituloVisor->setEnabled(!m_modoArquivo);
    lblPesoBruto->setEnabled(!m_modoArquivo);
    // Live mode opens the indicator link, configures the parser and the packet strings.
    m_captura->AoMostrarTela();

    m_captura->Numero = 0;
    const bool fechada = MainTable->state() == db::DataSetState::Edit && peso(campos::lista::PesoBruto) != 0
                         && peso(campos::lista::Tara) != 0;
    SpeedButton1->setEnabled(!fechada);
    SpeedButton2->setEnabled(!fechada);

    diferenca_peso(peso(campos::lista::Liquido), peso(campos::lista::NumeroPesagem));

    if (cmbUF->isEnabled() && cmbUF->isVisible())
        cmbUF->setFocus();

    taraVeiculoOld = peso(campos::lista::Tara);
    vValidaVeiculo = LerConfiguracao(QStringLiteral("UTILIZA_VALIDACAO_CARGA_EXPED")).toDouble();
    abreJustificativa(false);

    const bool parcial = m_contexto.Q_Categoria && m_contexto.Q_Categoria->active() && !m_contexto.Q_Categoria->isEmpty()
                         && m_contexto.Q_Categoria->fieldByName(campos::lista::UtilizaCtrlPesagemParcial).asInteger() == 1;
    btnLiberarDivergencia->setVisible(parcial);
    pnlItemPesagem->setVisible(parcial);
    Q_PesagemItem->close();
    if (parcial) {
        Q_PesagemItem->paramByName(campos::itens::IdPesagem).setAsFloat(peso(campos::lista::NumeroPesagem));
        Q_PesagemItem->open();
        pnlItens->setEnabled(peso(campos::lista::PesoBruto) == 0 || peso(campos::lista::Tara) == 0);
    }

    ajustaAltura();

    const bool cancelada = MainTable->fieldByName(campos::lista::Cancelado).asInteger() == 1;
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
        for (widgets::DataEdit *e : {DBEdit2, DBEdit3})
            editorPeso(e, editorLivre(e), PERMITE_ALTERAR_PESO_BALANCAO == 1);
    }
    mostraAcaoCaptura();

    mascaraPlaca();
}

void TF_BalancaDetalhe::visibilidadePaineis()
{
    db::TempQuery q;
    q->setSql(sqlpesagem::CategoriaDetalhe());
    q->prepare();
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
    if (!(layoutA || layoutBC || (layoutD && c == 0 && d == 0)))
        return;
    if (c == 0 && d == 0 && layoutA) {
        pnlDadosAdicionais->setVisible(false);
        PnlDetalhes->setVisible(confere);
        PnlTaraVeiculo->setVisible(confere);
        return;
    }
    PnlDetalhes->setVisible(true);
    PnlTaraVeiculo->setVisible(confere);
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
    const bool temLinha = !q->isEmpty();
    PERMITE_ALTERAR_PESO_BALANCAO = temLinha ? int(q->fieldByName(campos::detalhe::permissoes::PermiteAlterarPesoBalancao).asInteger()) : 0;
    PERMITE_ESTORNAR_PESO_BALANCAO = temLinha ? int(q->fieldByName(campos::detalhe::permissoes::PermiteEstornarPesoBalancao).asInteger()) : 0;
    m_permiteConferir = temLinha ? int(q->fieldByName(campos::detalhe::permissoes::PermiteConferirPesagem).asInteger()) : 0;

    const bool digita = PERMITE_ALTERAR_PESO_BALANCAO == 1;
    for (widgets::DataEdit *e : {DBEdit2, DBEdit3})
        editorPeso(e, digita, digita);
    adrock_peso_bruto->setVisible(digita);
    adrock_tara->setVisible(digita);
    txtDataPesoBruto->setVisible(!digita);
    txtDataTara->setVisible(!digita);
    aplicaConferencia();
}

// The conference takes the user's right and the category's switches.
void TF_BalancaDetalhe::aplicaConferencia()
{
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
    resize(width(), std::max(altura, sizeHint().height()));
}

void TF_BalancaDetalhe::mascaraPlaca()
{
    // By the state alone: a plate without state is typed as seven characters.
    DBEdit1->setEditMask(MascaraPlaca(MainTable->fieldByName(campos::lista::UfPlaca).asString(), QString()));
}

bool TF_BalancaDetalhe::eventFilter(QObject *watched, QEvent *event)
{
    // A click behind what was typed in the plate puts the cursor on the first free position,
    // not after the mask where every key would be dropped.
    if (watched == DBEdit1 && event->type() == QEvent::MouseButtonRelease && !DBEdit1->hasSelectedText()) {
        // The mask's positions: which take a character (a literal such as the blank takes none).
        const QString mascara = DBEdit1->inputMask().section(u';', 0, 0);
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
        int livre = int(DBEdit1->text().trimmed().size());
        while (livre < entrada.size() && !entrada.at(livre))
            ++livre;
        if (DBEdit1->cursorPosition() > livre)
            DBEdit1->setCursorPosition(livre);
    }
    if (watched == edtControleVeiculo && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F3) {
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

void TF_BalancaDetalhe::edtControleVeiculoKeyDown(int key)
{
    if (key == Qt::Key_F3 && btnControleVeiculo->isEnabled())
        btnControleVeiculoClick();
}

void TF_BalancaDetalhe::FormActivate()
{
    TF_DetailGrid5::FormActivate();
    if (MainTable && MainTable->active())
        AtualizaBotoesCaptura(TipoCaptura::Ambos);
}

void TF_BalancaDetalhe::FormClose(bool &allow)
{
    TF_DetailGrid5::FormClose(allow);
    if (!allow)
        return;
    m_captura->AoFecharTela();
    if (m_contexto.mostraAba && MainTable && MainTable->active())
        m_contexto.mostraAba(peso(campos::lista::PesoBruto) != 0);
    DBEdit1->setEditMask(QString());
}

void TF_BalancaDetalhe::B_NovoClick()
{
    TF_DetailGrid5::B_NovoClick();
    SpeedButton1->setEnabled(true);
    SpeedButton2->setEnabled(true);
}

void TF_BalancaDetalhe::B_GravaClick()
{
    TF_DetailGrid5::B_GravaClick();
    // Saved with the weighing; a refused save keeps them for the next attempt.
    m_trilha.clear();
    if (MainTable && MainTable->active() && peso(campos::lista::PesoBruto) > 0 && peso(campos::lista::Tara) > 0)
        AtualizaBotoesCaptura(TipoCaptura::Ambos);
}

// ---- Capture ---------------------------------------------------------------------------------

bool TF_BalancaDetalhe::RomaneioFaturado(double pesagem)
{
    db::TempQuery q;
    q->setSql(sqlpesagem::RomaneioFaturado());
    q->paramByName(campos::romaneios::IdPesagem).setValue(pesagem);
    q->open();
    return !q->isEmpty();
}

// "livre" keeps whether the box is open to typing by the capture state.
void TF_BalancaDetalhe::editorPeso(widgets::DataEdit *editor, bool livre, bool digita)
{
    editor->setProperty("livre", livre);
    editor->setEnabled(true);
    editor->setReadOnly(!(livre && digita));
    corFundo(editor, livre && digita ? clWindow : clMenu);
}

bool TF_BalancaDetalhe::editorLivre(const widgets::DataEdit *editor) { return editor->property("livre").toBool(); }

int TF_BalancaDetalhe::glifo(const QToolButton *botao) { return botao->property("glifo").toInt(); }

void TF_BalancaDetalhe::mostraLeitura(QToolButton *, widgets::DataEdit *editor, bool)
{
    editorPeso(editor, true, PERMITE_ALTERAR_PESO_BALANCAO == 1);
    mostraAcaoCaptura();
}

void TF_BalancaDetalhe::mostraEstorno(QToolButton *, widgets::DataEdit *editor, bool)
{
    editorPeso(editor, false, PERMITE_ALTERAR_PESO_BALANCAO == 1);
    mostraAcaoCaptura();
}

// In live mode a press on a button whose weight was taken (with its date) erases it.
bool TF_BalancaDetalhe::estorna(bool bruto) const
{
    if (m_modoArquivo || !MainTable || !MainTable->active())
        return false;
    const QString campo = bruto ? campos::lista::PesoBruto : campos::lista::Tara;
    const QString data = bruto ? campos::lista::DataPesoBruto : campos::lista::DataTara;
    return peso(campo) != 0 && !MainTable->fieldByName(data).isNull();
}

// A press that erases a weight must not look like one that takes it.
void TF_BalancaDetalhe::mostraBotaoCaptura(QToolButton *botao, bool estorno, int glifoLeitura, const QString &texto,
                                           const QString &dica)
{
    const int glifo = estorno ? 2 : glifoLeitura;
    botao->setIcon(imgList.at(glifo));
    botao->setProperty("glifo", glifo);
    botao->setText(texto);
    botao->setToolTip(dica);
    QPalette p = botao->palette();
    p.setColor(QPalette::ButtonText, estorno ? QColor(170, 0, 0) : palette().color(QPalette::ButtonText));
    botao->setPalette(p);
    QFont f = botao->font();
    f.setBold(estorno);
    botao->setFont(f);
}

void TF_BalancaDetalhe::mostraAcaoCaptura()
{
    const bool bruto = estorna(true);
    mostraBotaoCaptura(SpeedButton1, bruto, 0, bruto ? tr("Estornar &Bruto") : tr("Peso &Bruto"),
                       bruto ? tr("Estornar Peso Bruto") : tr("Ler o peso bruto"));
    const bool tara = estorna(false);
    mostraBotaoCaptura(SpeedButton2, tara, 1, tara ? tr("Estornar &Tara") : tr("         &Tara"),
                       tara ? tr("Estornar Tara") : tr("Ler a tara"));
}

void TF_BalancaDetalhe::confirmaEstorno(const QString &pergunta, double valor)
{
    if (ui::showMessage(pergunta.arg(fmt::formatFloat(QStringLiteral("#,##0.###"), valor)), ui::MessageType::Confirmation,
                        ui::Buttons::YesNo, ui::Answer::No)
        != ui::Answer::Yes)
        throw db::Abort();
}

void TF_BalancaDetalhe::AtualizaBotoesCaptura(TipoCaptura tipo)
{
    const auto um = [this, tipo](QToolButton *botao, widgets::DataEdit *editor, bool bruto) {
        const double valor = peso(bruto ? campos::lista::PesoBruto : campos::lista::Tara);
        if (tipo == TipoCaptura::Ambos) {
            if (valor != 0 || PERMITE_ESTORNAR_PESO_BALANCAO == 1)
                mostraEstorno(botao, editor, bruto);
            else if (PERMITE_ALTERAR_PESO_BALANCAO == 1)
                mostraLeitura(botao, editor, bruto);
        } else if (valor != 0 && editorLivre(editor)) {
            mostraEstorno(botao, editor, bruto);
        } else if (PERMITE_ALTERAR_PESO_BALANCAO == 1 && valor == 0) {
            mostraLeitura(botao, editor, bruto);
        }
    };
    if (tipo != TipoCaptura::Tara)
        um(SpeedButton1, DBEdit2, true);
    if (tipo != TipoCaptura::Bruto)
        um(SpeedButton2, DBEdit3, false);
    mostraAcaoCaptura();
}

void TF_BalancaDetalhe::verificaCaptura(const QString &campoPeso, TipoCaptura tipo, double id)
{
    if (PERMITE_ESTORNAR_PESO_BALANCAO == 1) {
        AtualizaBotoesCaptura(tipo);
    } else if (peso(campoPeso) != 0) {
        ui::showMessage(tr("Atenção! Operação não permitida, usuário sem permissão de estorno na Categoria de Pesagem ")
                            + textoCurto(peso(campos::lista::IdCategoriaPesagem)) + u'-'
                            + MainTable->fieldByName(campos::lista::CategoriaPesagem).asString(),
                        ui::MessageType::Warning);
        throw db::Abort();
    }
    if (RomaneioFaturado(id)) {
        ui::showMessage(tr("Atenção! A Pesagem não pode ser alterada, romaneio %1 já foi faturado.").arg(textoCurto(id)));
        throw db::Abort();
    }
}

void TF_BalancaDetalhe::SpeedButton1Click()
{
    const double id = peso(campos::lista::NumeroPesagem);
    const QString campoPeso = campos::lista::PesoBruto;
    verificaCaptura(campoPeso, TipoCaptura::Bruto, id);
    if (estorna(true))
        confirmaEstorno(tr("Estornar o Peso Bruto de %1 kg? O peso será apagado da pesagem."), peso(campoPeso));
    exigeEdicao();
    auto &data = MainTable->fieldByName(campos::lista::DataPesoBruto);
    auto &hora = MainTable->fieldByName(campos::lista::HorarioPeso);
    if (m_modoArquivo) {
        if (PERMITE_ALTERAR_PESO_BALANCAO == 1)
            adrock_peso_bruto->requirePossible();
        if (const auto lido = m_captura->LePesoArquivo()) {
            const QDateTime agora = DataHoraServidor();
            MainTable->fieldByName(campoPeso).setAsFloat(*lido);
            data.setValue(PERMITE_ALTERAR_PESO_BALANCAO == 1 && !adrock_peso_bruto->isEmpty() ? QVariant(adrock_peso_bruto->value())
                                                                                              : QVariant(agora));
            hora.setValue(agora.toString(QStringLiteral("HH:mm")));
            registraCaptura(QStringLiteral("PESO_BRUTO"));
        }
    } else if (peso(campoPeso) != 0 && !data.isNull()) {
        data.clear();
        hora.clear();
        MainTable->fieldByName(campoPeso).setAsFloat(0);
        registraTrilha(QStringLiteral("PESO_BRUTO"), 0, QStringLiteral("ESTORNO"));
    } else {
        // Only a fresh stable reading; otherwise the operator hears why and nothing changes.
        const double lido = *m_captura->PesoCapturado();
        const QDateTime agora = DataHoraServidor();
        data.setValue(agora);
        hora.setValue(agora.toString(QStringLiteral("HH:mm")));
        MainTable->fieldByName(campoPeso).setAsFloat(lido);
        registraCaptura(QStringLiteral("PESO_BRUTO"));
    }
    const double liquido = peso(campoPeso) - peso(campos::lista::Tara);
    MainTable->fieldByName(campos::lista::Liquido).setAsFloat(liquido);
    MainTable->fieldByName(campos::lista::Usuario).setValue(UsuarioAtual());
    m_captura->Numero = 0;
    diferenca_peso(liquido, id);
    mostraAcaoCaptura();
}

void TF_BalancaDetalhe::SpeedButton2Click()
{
    const double id = peso(campos::lista::NumeroPesagem);
    const QString campoPeso = campos::lista::Tara;
    verificaCaptura(campoPeso, TipoCaptura::Tara, id);
    auto &data = MainTable->fieldByName(campos::lista::DataTara);
    auto &hora = MainTable->fieldByName(campos::lista::HorarioTara);
    // An empty date counts as earlier than any date.
    const QDateTime dataTara = data.value().toDateTime();
    const QDateTime dataBruto = MainTable->fieldByName(campos::lista::DataPesoBruto).value().toDateTime();
    const bool anterior = !dataTara.isValid() ? dataBruto.isValid() : (dataBruto.isValid() && dataTara < dataBruto);
    if (peso(campoPeso) != 0 && peso(campos::lista::PesoBruto) != 0 && anterior) {
        ui::showMessage(tr("Atenção! Antes de estornar a Tara é necessário estornar o Peso Bruto"));
        AtualizaBotoesCaptura(TipoCaptura::Tara);
        throw db::Abort();
    }
    if (estorna(false))
        confirmaEstorno(tr("Estornar a Tara de %1 kg? O peso será apagado da pesagem."), peso(campoPeso));
    exigeEdicao();
    if (m_modoArquivo) {
        if (PERMITE_ALTERAR_PESO_BALANCAO == 1)
            adrock_tara->requirePossible();
        if (const auto lido = m_captura->LePesoArquivo()) {
            const QDateTime agora = DataHoraServidor();
            MainTable->fieldByName(campoPeso).setAsFloat(*lido);
            data.setValue(PERMITE_ALTERAR_PESO_BALANCAO == 1 && !adrock_tara->isEmpty() ? QVariant(adrock_tara->value())
                                                                                        : QVariant(agora));
            hora.setValue(agora.toString(QStringLiteral("HH:mm")));
            registraCaptura(QStringLiteral("TARA"));
        }
    } else {
        if (peso(campoPeso) != 0 && !data.isNull()) {
            data.clear();
            hora.clear();
            MainTable->fieldByName(campoPeso).setAsFloat(0);
            registraTrilha(QStringLiteral("TARA"), 0, QStringLiteral("ESTORNO"));
        } else {
            const double lido = *m_captura->PesoCapturado();
            const QDateTime agora = DataHoraServidor();
            data.setValue(agora);
            hora.setValue(agora.toString(QStringLiteral("HH:mm")));
            MainTable->fieldByName(campoPeso).setAsFloat(lido);
            registraCaptura(QStringLiteral("TARA"));
        }
        AtualizaBotoesCaptura(TipoCaptura::Tara);
    }
    MainTable->fieldByName(campos::lista::Liquido).setAsFloat(peso(campos::lista::PesoBruto) - peso(campoPeso));
    MainTable->fieldByName(campos::lista::Usuario).setValue(UsuarioAtual());
    m_captura->Numero = 0;
    ValidaTaraVeiculo();
    // The load is the net: with the gross taken first, the tare is what makes it comparable.
    diferenca_peso(peso(campos::lista::Liquido), peso(campos::lista::NumeroPesagem));
    mostraAcaoCaptura();
}

void TF_BalancaDetalhe::Spd_BrutoClick()
{
    if (peso(campos::lista::PesoBruto) == 0) {
        ui::showMessage(tr("Não é possível conferir o Peso Bruto, pois o mesmo ainda não foi capturado! Verifique! "),
                        ui::MessageType::Warning);
        throw db::Abort();
    }
    registraConferencia(QStringLiteral("BRUTO"));
}

void TF_BalancaDetalhe::Spd_TaraClick()
{
    if (peso(campos::lista::PesoBruto) > 0) {
        ui::showMessage(tr("Não é possível conferir a Tara pois o Peso Bruto já foi capturado! Verifique! "),
                        ui::MessageType::Warning);
        throw db::Abort();
    }
    if (peso(campos::lista::Tara) == 0) {
        ui::showMessage(tr("Não é possível conferir a Tara pois a mesma ainda não foi capturada! Verifique! "),
                        ui::MessageType::Warning);
        throw db::Abort();
    }
    registraConferencia(QStringLiteral("TARA"));
}

// The conference weighing of one side ("BRUTO" or "TARA"): weight, server time and user.
void TF_BalancaDetalhe::registraConferencia(const QString &lado)
{
    exigeEdicao();
    if (const auto lido = m_captura->PesoCapturado()) {
        MainTable->fieldByName(QStringLiteral("PESO_%1_CONFERENCIA").arg(lado)).setAsFloat(*lido);
        registraCaptura(QStringLiteral("PESO_%1_CONFERENCIA").arg(lado));
    }
    MainTable->fieldByName(QStringLiteral("DATA_CONFERENCIA_") + lado).setValue(DataHoraServidor());
    MainTable->fieldByName(QStringLiteral("USUARIO_CONFERENCIA_") + lado).setValue(UsuarioAtual());
    m_captura->Numero = 0;
}

void TF_BalancaDetalhe::SpeedButton3Click()
{
    // Serial links only. Reopening applies the workstation's parameters again, so the dialog's
    // choice lasts only where they leave a setting as it was.
    const TParametrizacaoPeriferico &parametros = m_captura->parametroPeriferico();
    if (parametros.balancaComunicacao != QLatin1String("S"))
        return;
    serial::SerialPort &porta = *m_captura->ComPort();
    porta.close();
    serial::SerialSettingsDialog::edit(porta, this);
    AbrePortaComunicacao(&porta, parametros);
}

void TF_BalancaDetalhe::DBEdit2Exit()
{
    registraDigitado(QStringLiteral("PESO_BRUTO"), campos::lista::PesoBruto);
    const double liquido = peso(campos::lista::PesoBruto) - peso(campos::lista::Tara);
    exigeEdicao();
    MainTable->fieldByName(campos::lista::Liquido).setAsFloat(liquido);
    diferenca_peso(liquido, peso(campos::lista::NumeroPesagem));
    AtualizaBotoesCaptura(TipoCaptura::Bruto);
}

void TF_BalancaDetalhe::DBEdit3Enter() { taraVeiculoOld = peso(campos::lista::Tara); }

void TF_BalancaDetalhe::DBEdit3Exit()
{
    taraVeiculoNew = peso(campos::lista::Tara);
    registraDigitado(QStringLiteral("TARA"), campos::lista::Tara);
    exigeEdicao();
    MainTable->fieldByName(campos::lista::Liquido).setAsFloat(peso(campos::lista::PesoBruto) - taraVeiculoNew);
    if (taraVeiculoNew != taraVeiculoOld) {
        ValidaTaraVeiculo();
        diferenca_peso(peso(campos::lista::Liquido), peso(campos::lista::NumeroPesagem));
    }
    AtualizaBotoesCaptura(TipoCaptura::Tara);
}

// ---- Weight trail ----------------------------------------------------------------------------

void TF_BalancaDetalhe::registraTrilha(const QString &campo, double valor, const QString &origem, const QByteArray &bruto,
                                       const QDateTime &leitura)
{
    m_trilha.push_back(TrilhaPeso{campo, valor, origem, textoTrilha(bruto), leitura});
}

// Control bytes of a frame (start and stop codes) stay visible and never reach the SQL text raw.
QString TF_BalancaDetalhe::textoTrilha(const QByteArray &bruto)
{
    QString texto;
    for (const char c : bruto) {
        const uchar b = uchar(c);
        if (b < 0x20 || b == 0x7F)
            texto += QStringLiteral("<%1>").arg(b, 2, 16, QLatin1Char('0')).toUpper();
        else
            texto += QLatin1Char(c); // bytes of a frame are Latin-1
    }
    return texto;
}

void TF_BalancaDetalhe::registraCaptura(const QString &campo)
{
    const auto &lido = m_captura->ultimaCaptura();
    if (!lido)
        return;
    registraTrilha(campo, lido->peso,
                   lido->origem == CapturaPeso::Origem::Arquivo ? QStringLiteral("ARQUIVO") : QStringLiteral("INDICADOR"),
                   lido->bruto, lido->instante);
}

// A typed weight that differs from what the field last held by the trail (or as read).
void TF_BalancaDetalhe::registraDigitado(const QString &campo, const QString &rotulo)
{
    const auto &f = MainTable->fieldByName(rotulo);
    double anterior = f.oldValue().toDouble();
    for (auto it = m_trilha.rbegin(); it != m_trilha.rend(); ++it)
        if (it->campo == campo) {
            anterior = it->valor;
            break;
        }
    if (f.asFloat() != anterior)
        registraTrilha(campo, f.asFloat(), QStringLiteral("DIGITADO"));
}

void TF_BalancaDetalhe::gravaTrilha()
{
    if (m_trilha.empty())
        return;
    const double pesagem = peso(campos::lista::NumeroPesagem);
    const QString estacao = NomeEstacao();
    db::TempQuery q;
    q->setSql(QStringLiteral(
        "INSERT INTO tervo_pec.pesagem_trilha_peso (id_pesagem, campo, valor, origem, texto_origem, data_leitura, "
        "estacao, usuario, data_registro) VALUES (:ID_PESAGEM::bigint, :CAMPO, :VALOR::numeric, :ORIGEM, "
        ":TEXTO_ORIGEM, :DATA_LEITURA::timestamp, :ESTACAO, session_user, clock_timestamp())"));
    for (const TrilhaPeso &t : m_trilha) {
        q->paramByName(QStringLiteral("ID_PESAGEM")).setAsFloat(pesagem);
        q->paramByName(QStringLiteral("CAMPO")).setAsString(t.campo);
        q->paramByName(QStringLiteral("VALOR")).setAsFloat(t.valor);
        q->paramByName(QStringLiteral("ORIGEM")).setAsString(t.origem);
        q->paramByName(QStringLiteral("TEXTO_ORIGEM")).setValue(t.texto.isEmpty() ? QVariant() : QVariant(t.texto));
        q->paramByName(QStringLiteral("DATA_LEITURA")).setValue(t.leitura.isValid() ? QVariant(t.leitura) : QVariant());
        q->paramByName(QStringLiteral("ESTACAO")).setAsString(estacao);
        q->execAtCommit(); // with the save's COMMIT
    }
}

// ---- Divergences -----------------------------------------------------------------------------

void TF_BalancaDetalhe::corDivergencia(bool fora)
{
    corTexto(Label11, fora ? clRed : clNavy);
    const QColor fundo = fora ? clRed : clActiveCaption;
    corFundo(Panel3, fundo);
    for (QLabel *l : {lblPanel3Diferenca, lblPanel3Carga})
        corFundo(l, fundo);
    Panel3->setProperty("fora", fora);
}

void TF_BalancaDetalhe::diferenca_peso(double p_peso_liquido, double p_id_carcaca_pesagem)
{
    Q_PesoRomaneio->close();
    Q_PesoRomaneio->paramByName(campos::romaneios::IdPesagem).setValue(p_id_carcaca_pesagem);
    Q_PesoRomaneio->open();
    if (Q_PesoRomaneio->isEmpty())
        return;
    double superior = 0;
    double inferior = 0;
    if (db::Query *venda = m_contexto.Q_ParametrosVenda; venda && venda->active() && !venda->isEmpty()) {
        superior = venda->fieldByName(campos::lista::PesoMaximoBalancao).asFloat();
        inferior = venda->fieldByName(campos::lista::PesoMinimoBalancao).asFloat();
    }
    Q_PesoTipoFrota->close();
    Q_PesoTipoFrota->paramByName(campos::romaneios::IdPesagem).setValue(p_id_carcaca_pesagem);
    Q_PesoTipoFrota->open();
    if (!Q_PesoTipoFrota->isEmpty()) {
        superior = Q_PesoTipoFrota->fieldByName(campos::romaneios::PesoMaximoFrotaBalancao).asFloat();
        inferior = Q_PesoTipoFrota->fieldByName(campos::romaneios::PesoMinimoFrotaBalancao).asFloat();
    }
    const double expedido = Q_PesoRomaneio->fieldByName(campos::romaneios::PesoTotalExpedido).asFloat();
    Label10->setText(fmt::formatFloat(formatoCarga, expedido));
    // Without a gross (final or partial) and a tare there is no load yet: the stored net is minus
    // the tare, and comparing it would show a divergence of a truck that has not loaded.
    if (peso(campos::lista::Tara) == 0
        || (peso(campos::lista::PesoBruto) == 0 && peso(campos::lista::PesoBrutoParcial) == 0)) {
        Label11->clear();
        corDivergencia(false);
        if (m_contexto.nDiferencaPeso)
            *m_contexto.nDiferencaPeso = 0;
        return;
    }
    const double divergencia = p_peso_liquido - expedido;
    Label11->setText(fmt::formatFloat(formatoCarga, divergencia));
    // Both limits are inclusive.
    const bool fora = divergencia > superior || divergencia < -inferior;
    corDivergencia(fora);
    if (m_contexto.nDiferencaPeso)
        *m_contexto.nDiferencaPeso = fora ? divergencia : 0;
}

void TF_BalancaDetalhe::abreJustificativa(bool aberta)
{
    edtJustificativa->setReadOnly(!aberta);
    corFundo(edtJustificativa, aberta ? clWindow : clBtnFace);
    if (aberta)
        edtJustificativa->setFocus();
}

void TF_BalancaDetalhe::ValidaTaraVeiculo()
{
    if (MainTable->fieldByName(campos::lista::ConfereFaturamento).asInteger() != 1 || vValidaVeiculo != 1)
        return;
    double percentual = 0;
    if (db::Query *venda = m_contexto.Q_ParametrosVenda; venda && venda->active() && !venda->isEmpty())
        percentual = venda->fieldByName(campos::lista::PercentualToleranciaTara).asFloat();
    const double R = peso(campos::lista::TaraVeiculo);
    const double W = peso(campos::lista::Tara);
    if (W == 0) {
        // No tare (not taken yet, or reversed): nothing diverges, so nothing to justify or notify.
        abreJustificativa(false);
        exigeEdicao();
        MainTable->fieldByName(campos::lista::DiferencaTara).setAsFloat(0);
        return;
    }
    const double tol = R * percentual / 100;
    const double d = std::abs(W - R);
    if (W < R - tol) {
        ui::showMessage(tr("A tara pesada está menor do que a permitida(%1), deve-se justificar!").arg(textoCurto(R - tol)));
        abreJustificativa(true);
    } else if (W > R + tol) {
        ui::showMessage(tr("A tara pesada está maior do que a permitida(%1), deve-se justificar!").arg(textoCurto(R + tol)));
        abreJustificativa(true);
    } else {
        abreJustificativa(false);
    }
    exigeEdicao();
    MainTable->fieldByName(campos::lista::DiferencaTara).setAsFloat(d);
}

// ---- Vehicle identification ------------------------------------------------------------------

void TF_BalancaDetalhe::cmbUFExit() { mascaraPlaca(); }

QString TF_BalancaDetalhe::chavePlaca(const QVariant &uf, const QVariant &placa)
{
    return uf.toString().trimmed().toUpper() + u'|' + RemoveEspacos(placa.toString()).remove(u' ').toUpper();
}

void TF_BalancaDetalhe::DBEdit1Exit()
{
    auto &placa = MainTable->fieldByName(campos::lista::Placa);
    if (placa.asString().trimmed().isEmpty())
        return;
    // The vehicle is identified when its plate changed: leaving the box again must not replace
    // the driver, carrier or make the operator typed since. "Changed" is against the last plate
    // identified on this weighing, or the plate it was read with.
    auto &uf = MainTable->fieldByName(campos::lista::UfPlaca);
    const QString chave = chavePlaca(uf.value(), placa.value());
    const QVariant numero = MainTable->value(campos::lista::NumeroPesagem);
    const QString anterior = m_placaIdentificada.first == numero && !numero.isNull()
        ? m_placaIdentificada.second
        : chavePlaca(uf.oldValue(), placa.oldValue());
    if (chave == anterior)
        return;
    m_placaIdentificada = {numero, chave};
    db::TempQuery q;
    q->setSql(sqlpesagem::VeiculoPorPlaca());
    q->prepare();
    q->paramByName(campos::veiculos::Placa).setValue(RemoveEspacos(placa.asString()).remove(u' ').toUpper());
    q->paramByName(campos::veiculos::UfPlaca).setValue(MainTable->fieldByName(campos::lista::UfPlaca).asString());
    q->open();
    exigeEdicao();
    auto &taraVeiculo = MainTable->fieldByName(campos::lista::TaraVeiculo);
    const QStringList daPesagem{campos::lista::MarcaCaminhao, campos::lista::Transportadora, campos::lista::Motorista};
    const QStringList origens{campos::veiculos::Marca, campos::veiculos::Proprietario, campos::veiculos::Motorista};
    if (q->isEmpty()) {
        taraVeiculo.setAsFloat(0);
        for (const QString &c : daPesagem)
            MainTable->fieldByName(c).clear();
        return;
    }
    for (q->first(); !q->eof(); q->next()) {
        if (q->fieldByName(campos::veiculos::AtivoInativo).asString() != QLatin1String("A"))
            continue;
        taraVeiculo.setAsFloat(q->fieldByName(campos::veiculos::Tara).asFloat());
        for (int i = 0; i < daPesagem.size(); ++i) {
            auto &f = MainTable->fieldByName(daPesagem.at(i));
            // A value the operator has not touched since reading the weighing stays.
            if (f.asString().isEmpty() || f.value() != f.oldValue())
                f.setValue(q->fieldByName(origens.at(i)).value());
        }
        return;
    }
    ui::showMessage(tr("Veículo encontra-se Inativo no sistema. Verifique!"));
    m_placaIdentificada = {};
    placa.clear();
    taraVeiculo.setAsFloat(0);
    cmbUF->setFocus();
}

void TF_BalancaDetalhe::btnControleVeiculoClick()
{
    const QString placa = MainTable->fieldByName(campos::lista::Placa).asString();
    if (placa.trimmed().isEmpty()) {
        ui::showMessage(tr("Informe a placa!"), ui::MessageType::Warning);
        throw db::Abort();
    }
    edtControleVeiculo->setFocus();
    TF_PesquisaGlobal5 pesquisa(this);
    // Entries already tied to another weighing are not offered: an empty dialog would not say so.
    pesquisa.MensagemSemRegistros = tr("Nenhuma entrada de veículo em aberto para a placa %1.").arg(placa.trimmed());
    const QVariant escolhido = pesquisa.Open(
        sqlpesagem::PesquisaControleVeiculo(placa, MainTable->value(campos::lista::CodigoEmpresa),
                                            MainTable->value(campos::lista::NumeroPesagem),
                                            MainTable->database().connection().driver()),
        1, 1, 1, pgWordSearch);
    if (escolhido.isNull())
        return;
    exigeEdicao();
    MainTable->fieldByName(campos::lista::SequencialControleVeiculo).setValue(escolhido);
    edtControleVeiculoExit();
}

void TF_BalancaDetalhe::edtControleVeiculoExit()
{
    const QString numero = MainTable->fieldByName(campos::lista::SequencialControleVeiculo).asString().trimmed();
    exigeEdicao();
    auto &descricao = MainTable->fieldByName(campos::lista::DescricaoControle);
    if (numero.isEmpty() || numero == QLatin1String("0")) {
        descricao.clear();
        return;
    }
    db::TempQuery q;
    q->setSql(sqlpesagem::ValidaControleVeiculo());
    q->prepare();
    q->paramByName(campos::veiculos::SequencialControleVeiculo).setValue(MainTable->value(campos::lista::SequencialControleVeiculo));
    q->paramByName(campos::veiculos::IdPesagem).setValue(MainTable->value(campos::lista::NumeroPesagem));
    q->open();
    if (q->isEmpty()) {
        ui::showMessage(tr("Controle de Veículo não cadastrado no Sistema!"), ui::MessageType::Warning);
        descricao.clear();
        throw db::Abort();
    }
    descricao.setValue(q->fieldByName(campos::veiculos::DescricaoControle).value());
}

// ---- Exit and entry weighings (items) ---------------------------------------------------------

TF_BalancaDetalheItem *TF_BalancaDetalhe::formItem()
{
    if (::F_BalancaDetalheItem)
        return ::F_BalancaDetalheItem;
    if (!m_formItem)
        m_formItem = new TF_BalancaDetalheItem(this);
    return m_formItem;
}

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
    if (!MainTable->editing())
        return;
    ExecutaOnExit();
    Grava();
    // Its trail went with it.
    m_trilha.clear();
    Altera();
}

void TF_BalancaDetalhe::btnInserirPesagensClick()
{
    salvaAntesDoItem();
    if (peso(campos::lista::Tara) <= 0) {
        ui::showMessage(tr("É Necessário informar a tara!"), ui::MessageType::Warning, ui::Buttons::Ok);
        throw db::Abort();
    }
    reabreValidaItem();
    if (!Q_ValidaItem->isEmpty() && Q_ValidaItem->fieldByName(campos::itens::PesoSaida).asFloat() != 0
        && Q_ValidaItem->fieldByName(campos::itens::PesoEntrada).asFloat() == 0) {
        ui::showMessage(tr("Atenção! Possui um registro de saída sem o peso de Entrada!"), ui::MessageType::Warning,
                        ui::Buttons::Ok);
        throw db::Abort();
    }
    for (Q_ValidaItem->first(); !Q_ValidaItem->eof(); Q_ValidaItem->next())
        if (Q_ValidaItem->fieldByName(campos::itens::Divergente).asInteger() != 0
            && Q_ValidaItem->fieldByName(campos::itens::Justificativa).asString().trimmed().isEmpty()) {
            ui::showMessage(tr("Atenção! É necessário justificar o ultimo registro divergente!"), ui::MessageType::Warning,
                            ui::Buttons::Ok);
            throw db::Abort();
        }
    editaItem(true);
}

void TF_BalancaDetalhe::btnAlterarPesagensClick()
{
    salvaAntesDoItem();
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
    c.arquivoBalancao = m_modoArquivo ? arquivo_balancao.toString().trimmed() : QString();
    c.PERMITE_ALTERAR_PESO_BALANCAO = PERMITE_ALTERAR_PESO_BALANCAO;
    c.validadeLeitura = m_captura->validadeLeitura();
    c.pesagem = MainTable;
    item->setContexto(c);
    m_captura->LiberaPortaParaItem();
    const auto retoma = [this] {
        m_captura->RetomaPortaAposItem();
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
        retoma();
        throw;
    }
    retoma();
}

void TF_BalancaDetalhe::Q_PesagemItemAfterInsert(db::Query &item)
{
    item.fieldByName(campos::itens::IdPesagemItem).setValue(ProximoSequencial(QStringLiteral("TERVO_PEC.SQ_PESAGEM_ITEM")));
    item.fieldByName(campos::itens::IdPesagem).setAsFloat(peso(campos::lista::NumeroPesagem));
    item.fieldByName(campos::itens::DataSaida).setValue(DataHoraServidor());
    item.fieldByName(campos::itens::UsuarioSaida).setValue(UsuarioAtual());
}

void TF_BalancaDetalhe::Q_PesagemItemBeforePost(db::Query &item)
{
    const auto recusa = [](const QString &texto) {
        ui::showMessage(texto, ui::MessageType::Warning, ui::Buttons::Ok);
        throw db::Abort();
    };
    const double saida = item.fieldByName(campos::itens::PesoSaida).asFloat();
    const double entrada = item.fieldByName(campos::itens::PesoEntrada).asFloat();
    if (peso(campos::lista::Tara) > saida)
        recusa(tr("Atenção! O peso de Saída não pode ser menor que a Tara"));
    if (entrada != 0 && item.fieldByName(campos::itens::UsuarioEntrada).asString().isEmpty())
        item.fieldByName(campos::itens::UsuarioEntrada).setValue(UsuarioAtual());
    if (entrada != 0 && item.fieldByName(campos::itens::DataEntrada).isNull())
        recusa(tr("Atenção! É Necessário informar a Data Entrada!"));
    if (saida != 0 && item.fieldByName(campos::itens::DataSaida).isNull())
        recusa(tr("Atenção! É Necessário informar a Data Saída!"));
}

// Each item is written at once, whatever becomes of the weighing's own editing.
void TF_BalancaDetalhe::Q_PesagemItemAfterPost(db::Query &item)
{
    db::OwnTransaction transacao(item.database(), QStringLiteral("balanca_item"));
    item.applyUpdates();
    transacao.commit();
    item.commitUpdates();
}

void TF_BalancaDetalhe::Q_PesagemItemAfterScroll() { reabreValidaItem(); }

void TF_BalancaDetalhe::btnLiberarDivergenciaClick()
{
    TF_LoginOrdemCompra login(this);
    ui::runModal(login);
    if (!login.conectou)
        return;
    // The login the server accepted, not the text as typed.
    db::TempQuery funcionario;
    funcionario->setSql(sqlpesagem::Q_Funcionario());
    funcionario->paramByName(campos::romaneios::Username).setAsString(login.current_user.trimmed());
    funcionario->open();
    if (funcionario->isEmpty() || funcionario->fieldByName(campos::romaneios::LiberaCarregamentoDivergente).asInteger() != 1) {
        ui::showMessage(tr("Usuário sem permissão para Liberar Divergência de Peso!"), ui::MessageType::Warning,
                        ui::Buttons::Ok);
        return;
    }
    if (!Q_PesagemItem->active() || Q_PesagemItem->isEmpty())
        return;
    // Without the grid (loading-place screen) the latest item is the one released.
    if (!grdPesagens->isVisible())
        Q_PesagemItem->first();
    const auto recusa = [](const QString &texto) {
        ui::showMessage(texto, ui::MessageType::Warning, ui::Buttons::Ok);
        throw db::Abort();
    };
    if (Q_PesagemItem->fieldByName(campos::itens::PesoSaida).asFloat() == 0
        && Q_PesagemItem->fieldByName(campos::itens::PesoEntrada).asFloat() == 0)
        recusa(tr("Atenção! Para Justificar a Pesagem é Necessário informar o Peso Saída e o Peso Entrada!"));
    if (Q_PesagemItem->fieldByName(campos::itens::Divergente).asInteger() == 0)
        recusa(tr("Atenção! Não possui divergência de pesos para justificar!"));
    if (!Q_PesagemItem->fieldByName(campos::itens::Justificativa).asString().trimmed().isEmpty())
        recusa(tr("Atenção! Registro já Justificado!"));

    Q_PesagemItem->edit();
    TF_BalancaDetalheItemJustificativa dialogo(this);
    try {
        ui::runModal(dialogo);
    } catch (...) {
        Q_PesagemItem->cancel();
        throw;
    }
    if (!dialogo.vConfirma) {
        Q_PesagemItem->cancel();
        return;
    }
    Q_PesagemItem->fieldByName(campos::itens::UsuarioJustificativa).setValue(UsuarioAtual());
    Q_PesagemItem->fieldByName(campos::itens::DataJustificativa).setValue(DataHoraServidor());
    Q_PesagemItem->fieldByName(campos::itens::Justificativa).setAsString(dialogo.edtJustificativa->toPlainText());
    try {
        Q_PesagemItem->post();
    } catch (...) {
        // Refused or not written: nothing of the release stays behind.
        Q_PesagemItem->cancelUpdates();
        throw;
    }
}
