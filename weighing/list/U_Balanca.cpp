/*
 * Runs the list screen of weighings: a tab picks pending, closed or cancelled rows, and
 * B_LocalizaClick() re-reads MainTable with the company, dates, category and tab as its filter.
 * Most actions end in that re-read, which also refreshes column visibility and button states. New,
 * alter and delete are handed to one of two detail screens, chosen by pesagem_local_Embarque,
 * which work on the same MainTable and share the scale parameters through a context of pointers.
 * FormShow() has to open the company and category queries before the first search. m_pronta and
 * m_detalheAberto hold back searches that signals would otherwise start in the middle of another
 * step.
 */
#include "U_Balanca.h"
#include "U_BalancaRelatorio.h"

#include "framework/U_TERVO.h"
#include "framework/U_TERVO_Excel.h"
#include "platform/clock/Clock.h"
#include "platform/db/Abort.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/OwnTransaction.h"
#include "platform/db/TempQuery.h"
#include "platform/identity/SoftwareIdentity.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/PerguntaSegura.h"
#include "platform/widgets/BandedTableView.h"
#include "platform/widgets/DataDateEdit.h"
#include "platform/widgets/DataSetModel.h"
#include "platform/widgets/LookupComboBox.h"
#include "scale/CarregaParametrizacaoPeriferico.h"
#include "weighing/sql/AtualizaPesagem.h"
#include "weighing/sql/CamposAtualizaPesagem.h"
#include "weighing/sql/CamposListaPesagem.h"
#include "weighing/sql/CamposRomaneios.h"
#include "weighing/sql/ListaPesagem.h"
#include "weighing/sql/Romaneios.h"

#include "platform/widgets/DataMemo.h"
#include "weighing/detail/U_BalancaDetalhe.h"
#include "weighing/detail/U_BalancaDetalheLocalEmbarque.h"
#include "weighing/items/U_BalancaDetalheItem.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <algorithm>
#include <QEvent>
#include <QTabWidget>
#include <QToolButton>

// Being a QPointer, it reads null once the form it points to is destroyed.
QPointer<TF_Balanca> F_Balanca;

namespace {


// Identifies a weighing across a re-read: posicao() saves this column's value, voltaPara() locates
// by it, and btnCancelaClick() cancels by it.
const QString campoNumero = campos::lista::NumeroPesagem;

// The parent owns the query and frees it with the form. It comes back closed; whoever opens it
// sets its parameters first.
db::Query *novaQuery(QObject *parent, const char *nome, const QStringList &sql)
{
    auto *q = new db::Query(parent);
    q->setObjectName(QLatin1String(nome));
    q->setSql(sql);
    return q;
}


} // namespace

// Builds in dependency order: SQL and queries first, then the lookups that read them, then the
// signal and dataset handlers, and FormCreate() last, when everything it passes to the detail
// screens exists.
TF_Balanca::TF_Balanca(QWidget *parent) : TCF_Balanca(parent)
{
    setObjectName(QStringLiteral("F_Balanca"));
    MainTable->setSql(sqlpesagem::MainTable());
    sqlpesagem::ConfiguraUPD_MainTable(UPD_MainTable);

    Q_Empresa = novaQuery(this, "Q_Empresa", sqlpesagem::Q_Empresa());
    Q_Categoria = novaQuery(this, "Q_Categoria", sqlpesagem::Q_Categoria());
    Q_BalancaPec = novaQuery(this, "Q_BalancaPec", sqlpesagem::Q_BalancaPec());
    Q_ParametrosVenda = novaQuery(this, "Q_ParametrosVenda", sqlpesagem::Q_ParametrosVenda());
    // Set as an open handler because B_LocalizaClick() closes and reopens this query, and the
    // formats have to be there after each open.
    Q_ParametrosVenda->afterOpen = [](db::Query &q) {
        for (const QString &campo : {campos::lista::PesoMinimoBalancao, campos::lista::PesoMaximoBalancao,
                                     campos::lista::TaraMinimaBalancao, campos::lista::TaraMaximaBalancao})
            q.fieldByName(campo).setDisplayFormat(QStringLiteral("##,##0"));
    };
    Q_Parametros = novaQuery(this, "Q_Parametros", sqlpesagem::Q_Parametros());
    Q_Romaneio = novaQuery(this, "Q_Romaneio", sqlpesagem::Q_Romaneio());
    Q_RecepcaoProduto = novaQuery(this, "Q_RecepcaoProduto", sqlpesagem::Q_RecepcaoProduto());
    Q_NotaSaida = novaQuery(this, "Q_NotaSaida", sqlpesagem::Q_NotaSaida());
    Q_PesoRomaneio = novaQuery(this, "Q_PesoRomaneio", sqlpesagem::Q_PesoRomaneio());
    Q_PesoTipoFrota = novaQuery(this, "Q_PesoTipoFrota", sqlpesagem::Q_PesoTipoFrota());
    Q_Funcionario = novaQuery(this, "Q_Funcionario", sqlpesagem::Q_Funcionario());
    Q_Ticket = novaQuery(this, "Q_Ticket", sqlpesagem::Q_Ticket());
    RDprint1.pageLines = 36;
    RDprint1.onNewPage = [this](report::TextPage &) { RDprint1NewPage(); };

    DBLookupComboBox1->setListSource(Q_Empresa, campos::lista::CodigoEmpresa, campos::lista::RazaoSocial);
    DBLookupComboBox2->setListSource(Q_Categoria, campos::lista::IdCategoriaPesagem, campos::lista::Descricao);

    // Handlers run inside the guard: a refusal ends quietly, an error reaches the error dialog.
    auto liga = [this](QToolButton *b, void (TF_Balanca::*h)()) {
        // Both this and the member pointer are captured by value, since liga's own parameters are
        // gone by the time a click arrives.
        connect(b, &QToolButton::clicked, this, [this, h] { guard([this, h] { (this->*h)(); }); });
    };
    liga(btnCancela, &TF_Balanca::btnCancelaClick);
    // Pressed before its click runs the search: the operator's own "Localiza" reads the parameters.
    connect(B_Localiza, &QToolButton::pressed, this, [this] { m_releParametros = true; });
    liga(b_excel, &TF_Balanca::b_excelClick);
    liga(SpeedButton11, &TF_Balanca::SpeedButton11Click);
    connect(DBLookupComboBox1, &widgets::LookupComboBox::closedUp, this,
            [this] { guard([this] { DBLookupComboBox1CloseUp(); }); });
    // Rows of another category never stay on screen under the new one.
    connect(DBLookupComboBox2, &widgets::LookupComboBox::keyValueChanged, this, [this] {
        // FormShow() sets this key before the dates and the tab are in place. m_pronta becomes
        // true only at its end, so no search runs with a half-set filter.
        if (m_pronta)
            guard([this] { B_LocalizaClick(); });
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { guard([this] { PageControl1Change(); }); });
    for (auto *grid : {cxGridPendentes, cxGridFechadas, cxGridCanceladas})
        connect(grid, &widgets::BandedTableView::rowDoubleClicked, this, [this] {
            // Going through the button's click gives the double click the same path as the button
            // itself, and the isEnabled() test above keeps it from doing anything while altering
            // is not allowed.
            if (B_Altera->isEnabled())
                B_Altera->click();
        });

    // These handlers capture this, so the destructor has to clear them before the base class takes
    // the datasets down.
    Q_Categoria->afterScroll = [this](db::Query &q) { Q_CategoriaAfterScroll(q); };
    MainTable->afterScroll = [this](db::Query &q) { MainTableAfterScroll(q); };
    MainTable->afterInsert = [this](db::Query &q) { MainTableAfterInsert(q); };
    MainTable->beforePost = [this](db::Query &q) { MainTableBeforePost(q); };
    MainTable->beforeDelete = [this](db::Query &q) { MainTableBeforeDelete(q); };

    const QColor corFoco(10, 36, 106);
    cxGridFechadas->setFocusedRowColors(Qt::white, corFoco);
    cxGridCanceladas->setFocusedRowColors(Qt::white, corFoco);
    // The row colour depends on the same two flags in both grids; the second argument adds the
    // blue case, which exists only for cancelled rows.
    modeloFechadas->setRowTextColor([this](int row) { return corLinha(row, false); });
    modeloCanceladas->setRowTextColor([this](int row) { return corLinha(row, true); });

    // Starts disabled; habilitaLiberacao() enables it when the current row has a divergence. Its
    // visibility is a separate matter, decided by the category in B_LocalizaClick().
    btnLiberarDivergencia->setEnabled(false);
    liga(btnLiberarDivergencia, &TF_Balanca::btnLiberarDivergenciaClick);

    // The running build, for the operator and an inspector: version and the module's checksum.
    lblIdentidade = new QLabel(Client);
    lblIdentidade->setObjectName(QStringLiteral("lblIdentidade"));
    lblIdentidade->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A null cast means Client has no box layout; the label then remains a child of Client but is
    // not placed by a layout.
    if (auto *raiz = qobject_cast<QBoxLayout *>(Client->layout()))
        raiz->addWidget(lblIdentidade);

    // Comes after lblIdentidade is created, because mostraIdentidade() returns without doing
    // anything while the label is null.
    retranslateUi();
    FormCreate();
}

TF_Balanca::~TF_Balanca()
{
    // The detail screen works on MainTable: it goes before the list's own parts.
    liberaDetalhes();
    // From here on nothing in the teardown may call back into this object: closing or moving a
    // dataset would otherwise run handlers that touch the detail screens just freed.
    Q_Categoria->afterScroll = nullptr;
    MainTable->afterScroll = nullptr;
    MainTable->afterInsert = nullptr;
    MainTable->beforePost = nullptr;
    MainTable->beforeDelete = nullptr;
    FormDestroy();
}

void TF_Balanca::retranslateUi()
{
    setWindowTitle(tr("Balança"));
    B_Print->setToolTip(tr("Relatório de pesagens"));
    mostraIdentidade();
}

void TF_Balanca::mostraIdentidade()
{
    if (!lblIdentidade)
        return;
    const identity::SoftwareIdentity &id = identity::current();
    // Only the first 16 characters fit the label's purpose; the tooltip carries the whole
    // checksum. An empty checksum is shown as unreadable rather than as a blank.
    const QString soma = id.sha256.isEmpty() ? tr("ilegível") : id.sha256.left(16);
    QString texto = tr("Versão %1 · SHA-256 %2").arg(id.version, soma);
    // An unconfirmed build has two distinct texts: no reference checksum to compare with, or a
    // reference that differs, whose first 16 characters are then shown beside the actual ones.
    if (!id.confirmed())
        texto += id.referenceSha256.isEmpty() ? tr(" · sem soma de referência do build")
                                              : tr(" · NÃO CONFERE com a soma do build (%1)").arg(id.referenceSha256.left(16));
    lblIdentidade->setText(texto);
    // The three values go into one arg() call, which replaces all markers in a single pass.
    // Chained calls would also replace a marker such as %2 that happened to occur in the module
    // path.
    lblIdentidade->setToolTip(tr("Módulo: %1\nSHA-256: %2\nSoma do build: %3")
                                  .arg(id.modulePath, id.sha256, id.referenceSha256.isEmpty() ? tr("(nenhuma)") : id.referenceSha256));
    lblIdentidade->setStyleSheet(id.confirmed() ? QStringLiteral("color: #555;") : QStringLiteral("color: #b00000; font-weight: bold;"));
}

void TF_Balanca::changeEvent(QEvent *event)
{
    // The base class goes first, since the column visibility below has to be applied to the
    // rebuilt columns.
    TCF_Balanca::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // The grids' columns were rebuilt with the new captions.
        if (Q_Categoria->active())
            aplicaVisibilidadeColunas();
    }
}

// --- form events ------------------------------------------------------------------------------

void TF_Balanca::FormCreate()
{
    TCF_Balanca::FormCreate();
    criaDetalhes();
}

// Can be called repeatedly: a screen that still exists is reused and only a missing one is
// created. The global pointers and the list context are set again each time, so they refer to this
// form's screens even after FormClose() freed the earlier ones.
void TF_Balanca::criaDetalhes()
{
    if (!F_BalancaDetalheItem)
        F_BalancaDetalheItem = new TF_BalancaDetalheItem(this);
    ::F_BalancaDetalheItem = F_BalancaDetalheItem;
    if (!F_BalancaDetalhe)
        F_BalancaDetalhe = new TF_BalancaDetalhe(this);
    ::F_BalancaDetalhe = F_BalancaDetalhe;
    if (!F_BalancaDetalheLocalEmbarque)
        F_BalancaDetalheLocalEmbarque = new TF_BalancaDetalheLocalEmbarque(this);
    ::F_BalancaDetalheLocalEmbarque = F_BalancaDetalheLocalEmbarque;
    // What the detail screens read of the list and write back to it.
    TContextoListaPesagem contexto;
    // The address is passed, not the contents. carregaParametrizacao() later assigns to this same
    // member, so the pointer keeps leading to the current parameters without a new context.
    contexto.parametroPeriferico = &parametroPeriferico;
    contexto.Q_ParametrosVenda = Q_ParametrosVenda;
    contexto.Q_PesoRomaneio = Q_PesoRomaneio;
    contexto.Q_Categoria = Q_Categoria;
    contexto.nDiferencaPeso = &nDiferencaPeso;
    // No tab switch: the list keeps the operator's tab and row itself after the screen closes.
    F_BalancaDetalhe->setContextoLista(contexto);
    F_BalancaDetalheLocalEmbarque->setContextoLista(contexto);
}

// Only the value 1 selects the local-embarque screen; any other value gives the general one. The
// result is null between liberaDetalhes() and the next criaDetalhes(), which is why callers run
// criaDetalhes() first and test the pointer.
TF_BalancaDetalhe *TF_Balanca::detalheEmUso() const
{
    if (pesagem_local_Embarque == 1)
        return F_BalancaDetalheLocalEmbarque;
    return F_BalancaDetalhe;
}

// Runs from FormClose() and again from the destructor. The second run finds null members, and
// deleting a null pointer does nothing.
void TF_Balanca::liberaDetalhes()
{
    // The variables go first, so nothing reaches a screen being freed.
    TF_BalancaDetalhe *detalhe = F_BalancaDetalhe;
    TF_BalancaDetalheLocalEmbarque *local = F_BalancaDetalheLocalEmbarque;
    F_BalancaDetalhe = nullptr;
    F_BalancaDetalheLocalEmbarque = nullptr;
    // The global is cleared only if it still points to this form's screen; another instance of the
    // list may have put its own there meanwhile.
    if (::F_BalancaDetalhe == detalhe)
        ::F_BalancaDetalhe = nullptr;
    if (::F_BalancaDetalheLocalEmbarque == local)
        ::F_BalancaDetalheLocalEmbarque = nullptr;
    TF_BalancaDetalheItem *item = F_BalancaDetalheItem;
    F_BalancaDetalheItem = nullptr;
    if (::F_BalancaDetalheItem == item)
        ::F_BalancaDetalheItem = nullptr;
    delete detalhe;
    delete local;
    delete item;
}

// Prepares the filter from scratch at each showing: lookups re-read, the session's company, no
// category key, the last week and the pending tab. The order matters, as the search at the end
// reads all of these.
void TF_Balanca::FormShow()
{
    TCF_Balanca::FormShow();
    Q_Empresa->close();
    Q_Empresa->open();
    Q_Categoria->close();
    Q_Categoria->open();
    // Set after Q_Empresa is open, so that the key can be found in the list; empresaDaLista() then
    // reads the row the query stands on.
    DBLookupComboBox1->setKeyValue(EmpresaAtual());
    DBLookupComboBox2->setKeyValue(0);
    const QDate hoje = DataHoraServidor().date();
    // The range starts seven days back: on 15 March it is filled with 8 March 00:00 to 15 March
    // 00:00.
    AdrockDateTimeEdit1->setValue(QDateTime(hoje.addDays(-7), QTime(0, 0)));
    AdrockDateTimeEdit2->setValue(QDateTime(hoje, QTime(0, 0)));
    {
        // Without the blocker, a change of tab would run PageControl1Change() and search before
        // the scale parameters are loaded.
        const QSignalBlocker semTroca(PageControl1);
        PageControl1->setCurrentIndex(Pendentes);
    }
    const QVariant empresa = empresaDaLista();
    carregaParametrizacao(empresa.toInt(), empresa);
    // An inactive Q_Parametros is one of the conditions that make B_LocalizaClick() reload both
    // parameter queries, so closing this one is enough.
    Q_Parametros->close(); // read again for this opening
    B_LocalizaClick();
    CheckBox3->setVisible(LerConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_C"));
    // The tab was set with its signal blocked, so PageControl1Change() did not update this button.
    // On the pending tab it ends up disabled.
    btnCancela->setEnabled(PageControl1->currentIndex() == Fechadas);
    m_pronta = true;
}

void TF_Balanca::FormClose(bool &allow)
{
    // The base class may refuse the close by setting allow to false; everything must then stay
    // open, hence the test before anything is released.
    TCF_Balanca::FormClose(allow);
    if (!allow)
        return;
    // Cleared before the queries close, so a key change caused by closing the category list cannot
    // start a search on a closing form.
    m_pronta = false;
    MainTable->close();
    Q_Empresa->close();
    Q_Categoria->close();
    liberaDetalhes();
}

// --- filter -----------------------------------------------------------------------------------

// The company of the company list's current row (the key's row once the key is one of the
// user's companies).
QVariant TF_Balanca::empresaDaLista() const
{
    // With no company row the result is an invalid QVariant, which FormShow() turns into company
    // code 0 through toInt().
    if (!Q_Empresa->active() || Q_Empresa->isEmpty())
        return {};
    return Q_Empresa->fieldByName(campos::lista::CodigoEmpresa).value();
}

bool TF_Balanca::categoriaEscolhida() const
{
    // The test is on the text shown, not on the key: a key that matches no category shows nothing
    // and counts as no choice.
    return !DBLookupComboBox2->text().isEmpty();
}

// The two companies may differ: codigoEmpresa selects the workstation parameters, empresaBalanca
// only the fallback scale name. DBLookupComboBox1CloseUp() passes the session's company and the
// chosen one.
void TF_Balanca::carregaParametrizacao(int codigoEmpresa, const QVariant &empresaBalanca)
{
    // The whole structure is replaced, so a scale name taken from a previously chosen company does
    // not linger when the new one has none.
    parametroPeriferico = CarregaParametrizacaoPeriferico(codigoEmpresa, NomeEstacao());
    if (parametroPeriferico.Parametrizado)
        return;
    // Without workstation parameters the company's scale name still identifies the scale.
    Q_BalancaPec->close();
    Q_BalancaPec->paramByName(campos::lista::balancaPec::CodigoEmpresa).setValue(empresaBalanca);
    Q_BalancaPec->open();
    if (!Q_BalancaPec->isEmpty())
        parametroPeriferico.Balanca = Q_BalancaPec->fieldByName(campos::lista::balancaPec::Balanca).asString().toUpper();
}

// The one place where the list is read. Tab changes, category changes, closed detail screens and
// cancellations all come through here, so whatever depends on the rows is refreshed at its end.
void TF_Balanca::B_LocalizaClick()
{
    TCF_Balanca::B_LocalizaClick();
    MainTable->close();
    if (!MainTable->prepared())
        MainTable->prepare();
    MainTable->paramByName(campos::lista::CodigoEmpresa).setValue(empresaDaLista());
    MainTable->paramByName(campos::lista::DataInicial).setAsDateTime(AdrockDateTimeEdit1->value());
    MainTable->paramByName(campos::lista::DataFinal).setAsDateTime(AdrockDateTimeEdit2->value());
    // Without a chosen category 0 is sent, and the category query's current row is not consulted.
    MainTable->paramByName(campos::lista::CategoriaPesagemParam)
        .setAsInteger(categoriaEscolhida() ? Q_Categoria->fieldByName(campos::lista::IdCategoriaPesagem).asInteger() : 0);
    static const char *const situacoes[] = {"P", "F", "C"};
    // The tab index picks the letter: 0 sends P, 1 sends F and 2 sends C. Reordering the tabs
    // means reordering this table as well.
    MainTable->paramByName(campos::lista::Situacao).setAsString(QLatin1String(situacoes[PageControl1->currentIndex()]));
    MainTable->open();

    // The company's parameters are read as the list opens, when its company changes and when the
    // operator presses "Localiza", not at every action (the list re-read after a save or a tab).
    const QVariant empresaParametros = DBLookupComboBox1->keyValue();
    // Any one of the conditions reloads both queries. The flag comes from the button's pressed
    // signal, so calls made from code leave it unset and reuse the open parameters while the
    // company is unchanged.
    if (m_releParametros || !Q_Parametros->active() || !Q_ParametrosVenda->active()
        || empresaParametros != m_empresaParametros) {
        m_releParametros = false;
        for (db::Query *q : {Q_ParametrosVenda, Q_Parametros}) {
            q->close();
            q->paramByName(campos::lista::CodigoEmpresa).setValue(empresaParametros);
            q->open();
        }
        // Stored only once both queries have opened; if an open fails, the next search still sees
        // an inactive query and tries again.
        m_empresaParametros = empresaParametros;
    }

    btnLiberarDivergencia->setVisible(categoriaEscolhida()
                                      && Q_Categoria->fieldByName(campos::lista::ConfereFaturamento).asInteger() == 1);
    aplicaVisibilidadeColunas();
    Ativa_Desativa_Botoes();
    b_excel->setEnabled(!MainTable->isEmpty());
    habilitaTicket();
}

// Shows the optional columns the chosen category makes use of. With no category chosen, all four
// are hidden, whatever the rows contain.
void TF_Balanca::aplicaVisibilidadeColunas()
{
    const bool escolhida = categoriaEscolhida();
    auto chave = [&](const QString &campo) {
        // The && also keeps the category field from being read when no category is chosen.
        return escolhida && Q_Categoria->fieldByName(campo).asInteger() == 1;
    };
    const bool parcial = chave(campos::lista::UtilizaCtrlPesagemParcial);
    const bool confere = chave(campos::lista::ConfereFaturamento);
    auto mostra = [](widgets::DataSetModel *m, const QString &campo, bool visivel) {
        const int c = m->columnOf(campo);
        if (c >= 0)
            m->setColumnVisible(c, visivel);
    };
    mostra(modeloPendentes, campos::lista::PendenteSaida, parcial);
    mostra(modeloPendentes, campos::lista::StatusVeiculo, confere);
    mostra(modeloFechadas, campos::lista::PesoCarregado, confere);
    mostra(modeloFechadas, campos::lista::DiferencaCarga, confere);
}

void TF_Balanca::DBLookupComboBox1CloseUp()
{
    B_LocalizaClick();
    // The workstation's parameters belong to the session's company; only the scale-name
    // fallback follows the chosen one.
    carregaParametrizacao(EmpresaAtual(), DBLookupComboBox1->keyValue());
}

// Decides which detail screen detalheEmUso() returns. A chosen category wins; without one the
// current weighing decides, and an empty list gives 0, the general screen. The current row can
// change between actions, so new, alter and delete each call this just before using the screen.
void TF_Balanca::defineLocalEmbarque()
{
    if (categoriaEscolhida())
        pesagem_local_Embarque = int(Q_Categoria->fieldByName(campos::lista::PesagemLocalEmbarque).asInteger());
    else if (MainTable->active() && !MainTable->isEmpty())
        pesagem_local_Embarque = int(MainTable->fieldByName(campos::lista::PesagemLocalEmbarque).asInteger());
    else
        pesagem_local_Embarque = 0;
}

void TF_Balanca::Q_CategoriaAfterScroll(db::Query &)
{
    defineLocalEmbarque();
}

void TF_Balanca::PageControl1Change()
{
    // The tab the gate screen brings to the front as it closes is read once, when its action ends.
    if (m_detalheAberto)
        return;
    // The tab index is part of the filter, so each change of tab needs a new read, not just a
    // different grid.
    B_LocalizaClick();
    Ativa_Desativa_Botoes();
    btnCancela->setEnabled(PageControl1->currentIndex() == Fechadas);
}

void TF_Balanca::Ativa_Desativa_Botoes()
{
    // The base class sets the general button states first; the lines below only restrict them
    // further, and Exclui1 then copies the final state of B_Exclui.
    TCF_Balanca::Ativa_Desativa_Botoes();
    // Only a pending weighing is deleted; a closed one is cancelled instead.
    if (PageControl1->currentIndex() != Pendentes)
        B_Exclui->setEnabled(false);
    Exclui1->setEnabled(B_Exclui->isEnabled());
}

// --- list -------------------------------------------------------------------------------------

QColor TF_Balanca::corLinha(int row, bool canceladas) const
{
    // Works on the displayed texts, so the flags are compared with "1" and the pending exit with
    // "Sim". Red is tested first: a cancelled row with checking, a divergence and a pending exit
    // is red, not blue. Rows matching neither case get an invalid QColor, meaning no special
    // colour.
    const widgets::DataSetModel *m = canceladas ? modeloCanceladas : modeloFechadas;
    const bool confere = m->displayText(row, campos::lista::ConfereFaturamento) == QLatin1String("1");
    const bool divergencia = m->displayText(row, campos::lista::ExisteDivergencia) == QLatin1String("1");
    if (confere && divergencia)
        return Qt::red;
    if (canceladas && confere && m->displayText(row, campos::lista::PendenteSaida) == QLatin1String("Sim"))
        return Qt::blue;
    return {};
}

void TF_Balanca::MainTableAfterOpen(db::Query &DataSet)
{
    // Formats are applied on each open; a column that the query does not return is skipped by the
    // null test in the lambda.
    TCF_Balanca::MainTableAfterOpen(DataSet);
    auto formato = [&DataSet](std::initializer_list<QString> nomes, const QString &f) {
        for (const QString &c : nomes)
            if (db::Field *field = DataSet.findField(c))
                field->setDisplayFormat(f);
    };
    formato({campos::lista::PesoBruto, campos::lista::PesoBrutoParcial, campos::lista::Tara, campos::lista::Liquido},
            QStringLiteral(",0"));
    formato({campos::lista::Umidade, campos::lista::ArdAvar, campos::lista::Impureza, campos::lista::Esverdeado},
            QStringLiteral("##,###,##0.00"));
    formato({campos::lista::TaraVeiculo, campos::lista::DiferencaTara}, QStringLiteral("###,##0.0"));
    formato({campos::lista::PesoCarregado, campos::lista::DiferencaCarga}, QStringLiteral("##,###,##0.0"));
}

// Both buttons depend on the current row, so they are recalculated whenever it changes.
void TF_Balanca::MainTableAfterScroll(db::Query &DataSet)
{
    habilitaTicket();
    habilitaLiberacao(DataSet);
}

// A row qualifies only when its category checks invoicing and a divergence exists, both flags
// being 1. An empty or closed dataset disables the button without reading a field.
void TF_Balanca::habilitaLiberacao(db::Query &DataSet)
{
    const bool divergente = DataSet.active() && !DataSet.isEmpty()
                            && DataSet.fieldByName(campos::lista::ConfereFaturamento).asInteger() == 1
                            && DataSet.fieldByName(campos::lista::ExisteDivergencia).asInteger() == 1;
    btnLiberarDivergencia->setEnabled(divergente);
}

void TF_Balanca::habilitaTicket()
{
    // Only a weighing with both weights has a net weight to print.
    const db::Field *liquido = MainTable->active() ? MainTable->findField(campos::lista::Liquido) : nullptr;
    // A closed table, a missing column, an empty list or a net weight of 0 each leave the button
    // disabled; the order of the tests keeps the value from being read before a row is known to
    // exist.
    SpeedButton11->setEnabled(liquido && !MainTable->isEmpty() && liquido->asFloat() > 0);
}

// --- export, print ----------------------------------------------------------------------------

void TF_Balanca::b_excelClick()
{
    // The button's state was set at the last search, so the table is tested again here before
    // exporting.
    if (!MainTable->active() || MainTable->isEmpty())
        return;
    // The cancelled rows go out with the closed list's columns.
    ExportarGridExcel(PageControl1->currentIndex() == Pendentes ? *cxGridPendentes : *cxGridFechadas);
}

void TF_Balanca::B_PrintClick()
{
    TCF_Balanca::B_PrintClick();
    TF_BalancaRelatorio relatorio(this);
    relatorio.Preview(this);
}

// --- new, alter, delete, cancel ---------------------------------------------------------------

void TF_Balanca::B_NovoClick()
{
    TCF_Balanca::B_NovoClick();
    // The code below needs a category row, and there is no return after the refusal: this check
    // relies on recusa() leaving the handler.
    if (!categoriaEscolhida())
        recusa(tr("É necessário selecionar a Categoria !"), ui::MessageType::Error);
    defineLocalEmbarque();
    criaDetalhes(); // freed when the screen closed; a non-modal screen may be shown again
    // Taken before the screen opens, because the screen moves MainTable and may bring another tab
    // to the front.
    const Posicao antes = posicao();
    if (TF_BalancaDetalhe *detalhe = detalheEmUso()) {
        // The flag makes PageControl1Change() ignore tab changes while the screen works. The
        // rollback restores it even if the screen throws, otherwise tab changes would stay
        // ignored.
        const QScopedValueRollback aberto(m_detalheAberto, true);
        detalhe->NovoRegistro(*MainTable);
    }
    // The new weighing when it was saved and belongs to the tab; otherwise the row as it was.
    Posicao depois = posicao();
    // Combines the number after the screen with the tab and row from before. Starting on row 3 of
    // the pending tab and saving weighing 120, the list looks for 120 there and falls back to row
    // 3 if it is not found.
    depois.aba = antes.aba;
    depois.linha = antes.linha;
    voltaPara(depois);
}

void TF_Balanca::B_AlteraClick()
{
    TCF_Balanca::B_AlteraClick();
    defineLocalEmbarque();
    criaDetalhes(); // freed when the screen closed; a non-modal screen may be shown again
    const Posicao antes = posicao();
    if (TF_BalancaDetalhe *detalhe = detalheEmUso()) {
        const QScopedValueRollback aberto(m_detalheAberto, true);
        detalhe->AlteraRegistro(*MainTable);
    }
    // Called after the rollback's scope has ended and with the old position, so the list returns
    // to the altered weighing whatever row the screen left current.
    voltaPara(antes);
}

// On an empty or closed list only the tab is filled in; the number stays null, which voltaPara()
// takes as nothing to locate.
TF_Balanca::Posicao TF_Balanca::posicao() const
{
    Posicao p;
    p.aba = PageControl1->currentIndex();
    if (MainTable->active() && !MainTable->isEmpty()) {
        p.numero = MainTable->fieldByName(campoNumero).value();
        p.linha = MainTable->recNo();
    }
    return p;
}

// After a weighing screen closed: the same tab, re-read, on the same weighing, or on the row
// where it was when it moved to another tab.
void TF_Balanca::voltaPara(const Posicao &lugar)
{
    // Blocking the signal avoids a second search, but it also skips PageControl1Change(), so
    // btnCancela has to be set by hand here.
    if (PageControl1->currentIndex() != lugar.aba) {
        const QSignalBlocker semTroca(PageControl1);
        PageControl1->setCurrentIndex(lugar.aba);
        btnCancela->setEnabled(lugar.aba == Fechadas);
    }
    B_LocalizaClick();
    // Besides having no row to go to, an empty list would give std::clamp an upper bound of 0
    // below its lower bound of 1, which is undefined behaviour.
    if (MainTable->isEmpty())
        return;
    // The clamp covers a list that became shorter: from row 10 of 10, when that weighing has left
    // the tab and 9 remain, the cursor goes to row 9.
    if (lugar.numero.isNull() || !MainTable->locate(campoNumero, lugar.numero))
        MainTable->setRecNo(std::clamp(lugar.linha, 1, MainTable->recordCount()));
}

// Unlike new and alter, no position is saved or restored here and m_detalheAberto is not set.
void TF_Balanca::B_ExcluiClick()
{
    TCF_Balanca::B_ExcluiClick();
    defineLocalEmbarque();
    criaDetalhes(); // freed when the screen closed; a non-modal screen may be shown again
    if (TF_BalancaDetalhe *detalhe = detalheEmUso())
        detalhe->ExcluiRegistro(*MainTable, true, 0);
}

// Asks for confirmation, refuses if the weighing is linked to another document, cancels it, then
// shows the cancelled tab. The link checks must precede the update, and each relies on recusa()
// leaving the method.
void TF_Balanca::btnCancelaClick()
{
    if (!MainTable->active() || MainTable->isEmpty())
        return;
    // Read once, so the question, the three checks and the update all refer to the same weighing
    // even if the current row moved.
    const qint64 id = MainTable->fieldByName(campoNumero).asInteger();
    if (ui::showMessage(tr("Confirma o cancelamento da Pesagem ") + QString::number(id) + QStringLiteral("?"),
                        ui::MessageType::Confirmation, ui::Buttons::YesNo, ui::Answer::No)
        != ui::Answer::Yes)
        return;

    // Reopens a check query for this weighing and reports whether a link exists. The query stays
    // open on the found row, from which the refusal text takes the document's number.
    auto abre = [id](db::Query *q) {
        q->close();
        q->paramByName(campos::lista::IdPesagem).setAsInteger(id);
        q->open();
        return !q->isEmpty();
    };
    // The checks run in sequence and the first link found ends the action, so the operator sees
    // one reason at a time.
    if (abre(Q_Romaneio))
        recusa(tr("Não foi possível cancelar a Pesagem porque ela já está vinculada ao Romaneio ")
                   + Q_Romaneio->fieldByName(campos::romaneios::Romaneio).asString() + QStringLiteral("!"),
               ui::MessageType::Warning);
    if (abre(Q_RecepcaoProduto))
        recusa(tr("Não foi possível cancelar a Pesagem porque ela já está vinculada a Recepção de Produtos ")
                   + Q_RecepcaoProduto->fieldByName(campos::lista::IdRecepcaoProduto).asString() + QStringLiteral("!"),
               ui::MessageType::Warning);
    if (abre(Q_NotaSaida))
        recusa(tr("Não foi possível cancelar a Pesagem porque ela já está vinculada a Nota de Saída ")
                   + Q_NotaSaida->fieldByName(campos::lista::NotaSaida).asString() + tr(", de ")
                   + Q_NotaSaida->fieldByName(campos::lista::DataEmissao).displayText() + QStringLiteral("!"),
               ui::MessageType::Warning);

    // Committed at once; inside a transaction the host opened it joins that one, for its owner
    // to commit (committing another's transaction would end work it has not finished).
    {
        db::OwnTransaction transacao(MainTable->database());
        db::TempQuery cancela;
        cancela->setSql(sqlpesagem::CancelaPesagem());
        cancela->paramByName(campos::lista::IdPesagem).setAsInteger(id);
        // This has to be the version the list read, so it is taken from MainTable before the
        // re-read further down.
        cancela->paramByName(campos::lista::VersaoRegistro).setValue(MainTable->fieldByName(campos::lista::VersaoRegistro).value());
        // Changed or cancelled by another workstation since the list read it: the message of a
        // refused save, and the list stays as it is.
        if (cancela->execSql() != 1)
            throw db::UpdateConflict::rowChangedSinceRead();
        transacao.commit();
    }

    {
        // With the signal blocked the list is read once, by the search below, instead of also
        // being read by the tab's own handler.
        const QSignalBlocker semTroca(PageControl1);
        PageControl1->setCurrentIndex(Canceladas);
    }
    B_Exclui->setEnabled(false);
    // B_LocalizaClick() re-evaluates B_Exclui but does not set this button, so the state
    // PageControl1Change() would have given it is set here.
    btnCancela->setEnabled(false);
    B_LocalizaClick();
}
