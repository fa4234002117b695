/*
 * Runs a list screen over MainTable, a query owned by the form. FormShow opens the filter
 * criteria, reads the user's rights and opens the list; the query's open, post and delete events
 * then lead to Ativa_Desativa_Botoes, which keeps buttons and menu in step. B_FiltroClick hands
 * the query to a filter dialog, and m_sqlSemFiltro keeps the unfiltered statement while a filter
 * is on, until B_LimpaFiltroClick or FormClose puts it back. Clicks on a column title reopen the
 * query in another order, and printing passes the screen's grid to a replaceable function.
 */
#include "C_EntryGrid5.h"

#include "C_FiltroGlobal2.h"
#include "ClausulasSql.h"
#include "OrdemTitulo.h"
#include "TabelaCriterios.h"
#include "U_Listagem5.h"
#include "framework/U_TERVO.h"
#include "platform/widgets/DataSetModel.h"
#include "platform/widgets/BandedTableView.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>
#include <QToolButton>
#include <memory>

namespace {

// The field behind a grid column, as the query itself names it.
QString columnField(const db::Query &query, const widgets::DataSetModel *model, int column)
{
    return clausula::campo(query, model->fieldName(column)).fieldName();
}

// Override cursors stack, so each one set needs exactly one restore. Tying the pair to a scope
// also covers early returns and exceptions.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

TF_EntryGrid5::TF_EntryGrid5(QWidget *parent) : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_EntryGrid5"));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = addMenuItem(PopupMenu1, QStringLiteral("Novo1"), QKeySequence(Qt::Key_Insert));
    Altera1 = addMenuItem(PopupMenu1, QStringLiteral("Altera1"), QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = addMenuItem(PopupMenu1, QStringLiteral("Exclui1"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    N1 = addMenuSeparator(PopupMenu1, QStringLiteral("N1"));
    Filtro1 = addMenuItem(PopupMenu1, QStringLiteral("Filtro1"), QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1 = addMenuItem(PopupMenu1, QStringLiteral("Imprime1"), QKeySequence(Qt::CTRL | Qt::Key_P));
    N2 = addMenuSeparator(PopupMenu1, QStringLiteral("N2"));
    Sair1 = addMenuItem(PopupMenu1, QStringLiteral("Sair1"), QKeySequence(Qt::ALT | Qt::Key_F4));
    setPopupMenu(PopupMenu1);

    MainTable = new db::Query(this);
    MainTable->setObjectName(QStringLiteral("MainTable"));
    MainTable->setDatabaseName(QStringLiteral("Data_Base"));
    // The detail form depends on this: TF_DetailGrid5::FormClose asks about unsaved changes only
    // when the query caches its updates.
    MainTable->setCachedUpdates(true);
    MainTable->setUpdateObject(&UPD_MainTable);
    MainTable->afterOpen = [this](db::Query &q) { MainTableAfterOpen(q); };
    MainTable->afterPost = [this](db::Query &q) { MainTableAfterPost(q); };
    MainTable->afterDelete = [this](db::Query &q) { MainTableAfterDelete(q); };

    Q_Criterio_Filtro2 = new db::Query(this);
    Q_Criterio_Filtro2->setObjectName(QStringLiteral("Q_Criterio_Filtro2"));
    PreparaTabelaCriterios(*Q_Criterio_Filtro2, Upd_Criterio);

    Template_Separator1 = addToolSeparator(QStringLiteral("Template_Separator1"), 5, false);
    B_Novo = addToolButton(QStringLiteral("B_Novo"), glyphNovo());
    B_Altera = addToolButton(QStringLiteral("B_Altera"), QStyle::SP_FileDialogDetailedView);
    B_Exclui = addToolButton(QStringLiteral("B_Exclui"), glyphExclui());
    Template_Separator2 = addToolSeparator(QStringLiteral("Template_Separator2"), 8, true);
    B_Localiza = addToolButton(QStringLiteral("B_Localiza"), QStyle::SP_BrowserReload);
    B_Pesquisa_Principal = addToolButton(QStringLiteral("B_Pesquisa_Principal"), QStyle::SP_FileDialogContentsView);
    B_Pesquisa_Principal->setVisible(false);
    B_Filtro = addToolButton(QStringLiteral("B_Filtro"), QStyle::SP_FileDialogContentsView);
    B_Print = addToolButton(QStringLiteral("B_Print"), glyphImprime());
    Template_Separator3 = addToolSeparator(QStringLiteral("Template_Separator3"), 8, true);
    B_Sair = addToolButton(QStringLiteral("B_Sair"), QStyle::SP_DialogCloseButton);
    // After the last button, so showing them moves nothing.
    B_LimpaFiltro = addToolButton(QStringLiteral("B_LimpaFiltro"), QStyle::SP_DialogResetButton);
    B_LimpaFiltro->hide();
    lblFiltroAtivo = new QLabel(ToolBar1);
    lblFiltroAtivo->setObjectName(QStringLiteral("lblFiltroAtivo"));
    lblFiltroAtivo->setStyleSheet(QStringLiteral("background: #fff3b0; color: #5a4000; border: 1px solid #c8a800; padding: 2px 6px;"));
    lblFiltroAtivo->setWordWrap(true);
    lblFiltroAtivo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    lblFiltroAtivo->hide();
    // The label goes right after the clear button, for example at index 11 when the button is at
    // 10, and the stretch of 1 gives it the width left over.
    if (auto *l = qobject_cast<QHBoxLayout *>(ToolBar1->layout()))
        l->insertWidget(l->indexOf(B_LimpaFiltro) + 1, lblFiltroAtivo, 1);

    siLang_F_EntryGrid5.add(QStringLiteral("IDS_0"), QStringLiteral("Listagem "), QStringLiteral("Listado"),
                            QStringLiteral("Report"));

    bindHandlers();
    // Has to come last: it ends in mostraFiltro, which uses the label, the clear button and the
    // criteria query created above.
    retranslateUi();
}

TF_EntryGrid5::~TF_EntryGrid5()
{
    // The derived part of the screen is already destroyed here, so this runs the FormDestroy of
    // this class and not an override.
    FormDestroy();
}

void TF_EntryGrid5::bindHandlers()
{
    auto bind = [this](QToolButton *b, void (TF_EntryGrid5::*handler)()) {
        connect(b, &QToolButton::clicked, this, [this, handler] { guard([this, handler] { (this->*handler)(); }); });
    };
    bind(B_Novo, &TF_EntryGrid5::B_NovoClick);
    bind(B_Altera, &TF_EntryGrid5::B_AlteraClick);
    bind(B_Exclui, &TF_EntryGrid5::B_ExcluiClick);
    bind(B_Localiza, &TF_EntryGrid5::B_LocalizaClick);
    bind(B_Filtro, &TF_EntryGrid5::B_FiltroClick);
    bind(B_LimpaFiltro, &TF_EntryGrid5::B_LimpaFiltroClick);
    bind(B_Print, &TF_EntryGrid5::B_PrintClick);
    bind(B_Sair, &TF_EntryGrid5::B_SairClick);
    auto item = [this](QAction *a, void (TF_EntryGrid5::*handler)()) {
        connect(a, &QAction::triggered, this, [this, handler] { guard([this, handler] { (this->*handler)(); }); });
    };
    item(Novo1, &TF_EntryGrid5::Novo1Click);
    item(Altera1, &TF_EntryGrid5::Altera1Click);
    item(Exclui1, &TF_EntryGrid5::Exclui1Click);
    item(Filtro1, &TF_EntryGrid5::Filtro1Click);
    item(Imprime1, &TF_EntryGrid5::Imprime1Click);
    item(Sair1, &TF_EntryGrid5::Sair1Click);
}

void TF_EntryGrid5::retranslateUi()
{
    Novo1->setText(tr("&Novo"));
    Altera1->setText(tr("&Altera"));
    Exclui1->setText(tr("&Exclui"));
    Filtro1->setText(tr("&Filtro"));
    Imprime1->setText(tr("&Imprime"));
    Sair1->setText(tr("&Sair"));
    B_Novo->setText(tr("&Novo"));
    B_Novo->setToolTip(tr("Cria um novo registro"));
    B_Altera->setText(tr("&Altera"));
    B_Altera->setToolTip(tr("Altera o registro corrente"));
    B_Exclui->setText(tr("&Exclui"));
    B_Exclui->setToolTip(tr("Exclui o registro corrente"));
    B_Localiza->setText(tr("&Localiza"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    B_Pesquisa_Principal->setText(tr("&Pesquisa"));
    B_Pesquisa_Principal->setToolTip(tr("Localiza um registro"));
    B_Filtro->setText(tr("&Filtro"));
    B_Filtro->setToolTip(tr("Filtra os dados"));
    B_Print->setText(tr("&Imprime"));
    B_Print->setToolTip(tr("Imprime relatório de conferência"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
    B_LimpaFiltro->setText(tr("Limpar Filtro"));
    B_LimpaFiltro->setToolTip(tr("Mostra a lista sem o filtro"));
    // The filter text contains translated words and grid captions, so it is built again for the
    // new language.
    mostraFiltro();
}

void TF_EntryGrid5::changeEvent(QEvent *event)
{
    TF_Global_Form5::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

// --- form events ------------------------------------------------------------------------------

void TF_EntryGrid5::FormShow()
{
    TF_Global_Form5::FormShow();
    Q_Criterio_Filtro2->close();
    Q_Criterio_Filtro2->open();
    // Let the form paint before the queries run.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The rights must be known before the list opens, because the afterOpen event already uses
    // them to enable the buttons.
    const RestricoesUsuario r = LeRestricoesUsuario();
    NO_Insert = r.NO_Insert;
    NO_Update = r.NO_Update;
    NO_Delete = r.NO_Delete;
    MainTable->open();
    // Repeated after the open so that the buttons are right even if a screen has put a handler of
    // its own in afterOpen.
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(bool &allow)
{
    TF_Global_Form5::FormClose(allow);
    Q_Criterio_Filtro2->close();
    // The criteria last while the screen is open, and so does the statement they rewrote.
    if (!m_sqlSemFiltro.isEmpty()) {
        // The next show starts with the unfiltered list. Clearing the saved statement is also what
        // marks the filter as off for mostraFiltro.
        MainTable->close();
        MainTable->setSql(m_sqlSemFiltro);
        m_sqlSemFiltro.clear();
    }
    mostraFiltro();
}

void TF_EntryGrid5::FormDestroy()
{
    // The screen's parts are gone by now: no event of the query may reach them.
    MainTable->afterOpen = nullptr;
    MainTable->afterPost = nullptr;
    MainTable->afterDelete = nullptr;
    MainTable->beforeClose = nullptr;
    MainTable->afterClose = nullptr;
    // The query is a child object and is deleted only later, so it is closed here, after its
    // handlers have been removed.
    MainTable->close();
}

// Enter moves to the next column in a plain data grid and to the next control everywhere else.
// Unlike the detail form, this one makes no exception for memos.
bool TF_EntryGrid5::FormKeyPress(QKeyEvent *event)
{
    if (!isEnterKey(event))
        return false;
    QWidget *active = focusWidget();
    if (isPlainDataGrid(active))
        selectNextColumn(static_cast<QTableView *>(active));
    else
        focusNextControl();
    return true;
}

// Swallows a plain Esc before the base class sees it, so the key has no effect on the list window.
// Esc with a modifier is passed on as usual.
void TF_EntryGrid5::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    TF_Global_Form5::keyPressEvent(event);
}

// --- buttons and menu -------------------------------------------------------------------------

void TF_EntryGrid5::B_LocalizaClick()
{
    // Leaving the control finishes a pending edit.
    if (QWidget *w = focusWidget())
        w->clearFocus();
}

// The dialog edits a copy of the criteria, so leaving it without OK keeps the list's own criteria
// as they were. Only after OK are they copied back and the filter strip refreshed.
void TF_EntryGrid5::B_FiltroClick()
{
    // Released also when a step fails.
    std::unique_ptr<TF_FiltroGlobal2> dialog(new TF_FiltroGlobal2(this));
    F_FiltroGlobal2 = dialog.get();
    dialog->TituloCampo = [this](const QString &campo) { return tituloCampo(campo); };
    CopiaCriterios(dialog->Q_Criterio, *Q_Criterio_Filtro2);
    // Taken before the dialog gets the query, since filtering rewrites its statement.
    const QStringList antes = MainTable->sql();
    dialog->Filtro(*MainTable);
    if (!dialog->OK)
        return;
    CopiaCriterios(*Q_Criterio_Filtro2, dialog->Q_Criterio);
    // Only the first filter stores the statement. With a filter already on, antes holds the
    // filtered text: after filter A and then filter B, clearing must still lead back to the
    // statement from before A.
    if (m_sqlSemFiltro.isEmpty())
        m_sqlSemFiltro = antes;
    // OK with no criteria left means that the list is unfiltered again, and an empty
    // m_sqlSemFiltro tells the other methods so.
    if (LeCriterios(*Q_Criterio_Filtro2).isEmpty())
        m_sqlSemFiltro.clear();
    mostraFiltro();
}

void TF_EntryGrid5::B_LimpaFiltroClick()
{
    if (m_sqlSemFiltro.isEmpty())
        return;
    // The values are read before the statement changes, because the parameters belong to the
    // statement and are matched again below.
    QVariantList valores;
    for (qsizetype i = 0; i < MainTable->params().count(); ++i)
        valores << MainTable->params().at(i).value();
    MainTable->close();
    MainTable->setSql(m_sqlSemFiltro);
    // Values go back by position, up to the shorter of the two lists: with five parameters before
    // and three now, values 0 to 2 are used. This needs the statement's own parameters to come
    // before those a filter adds.
    for (qsizetype i = 0; i < MainTable->params().count() && i < valores.size(); ++i)
        MainTable->params().at(i).setValue(valores.at(i));
    m_sqlSemFiltro.clear();
    GravaCriterios(*Q_Criterio_Filtro2, {});
    mostraFiltro();
    B_LocalizaClick();
    // Skipped when the step before, or the exit code of a control that lost the focus, has already
    // reopened the list.
    if (!MainTable->active())
        MainTable->open();
}

// "Filtro: Placa contém ABC e ..." with the grid's captions where it has them.
void TF_EntryGrid5::mostraFiltro()
{
    // Both signs are needed: the saved statement tells that a filter is on, and the text below is
    // read from the criteria table, which must be open for that.
    const bool ativo = !m_sqlSemFiltro.isEmpty() && Q_Criterio_Filtro2->active();
    B_LimpaFiltro->setVisible(ativo);
    lblFiltroAtivo->setVisible(ativo);
    if (!ativo)
        return;
    QStringList partes;
    const QList<LinhaCriterio> linhas = LeCriterios(*Q_Criterio_Filtro2);
    // Each line gives the field's caption, the operator in lower case and the values that are not
    // empty, with the connector in front of every line but the first. Placa CONTÉM ABC followed by
    // OU Peso ENTRE 10 and 20 reads "Placa contém ABC ou Peso entre 10 e 20". A connector other
    // than OU reads as "e".
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const LinhaCriterio &l = linhas.at(i);
        QStringList parte;
        if (i > 0)
            parte << (l.CONECTOR == QLatin1String("OU") ? tr("ou") : tr("e"));
        parte << tituloCampo(l.CAMPO) << l.OPERADOR.toLower();
        if (!l.VALOR1.isEmpty())
            parte << l.VALOR1;
        if (!l.VALOR2.isEmpty())
            parte << tr("e") << l.VALOR2;
        partes << parte.join(QLatin1Char(' '));
    }
    lblFiltroAtivo->setText(tr("Filtro ativo: %1").arg(partes.join(QLatin1Char(' '))));
}

// Searches the grid models below the form that show MainTable and returns the first caption that
// is not empty. A field without one keeps its own name, so the result is usable for fields no grid
// shows. The filter dialog gets this lookup through TituloCampo.
QString TF_EntryGrid5::tituloCampo(const QString &campo) const
{
    for (const widgets::DataSetModel *m : findChildren<widgets::DataSetModel *>()) {
        if (m->dataSet() != MainTable)
            continue;
        const int c = m->columnOf(campo);
        if (c >= 0 && !m->caption(c).isEmpty())
            return m->caption(c);
    }
    return campo;
}

void TF_EntryGrid5::B_PrintClick()
{
    // Grid comes first, then cxGridTV, then cxGridBandTV. The casts give the conditional one
    // common type; a screen with none of the three prints nothing.
    QAbstractItemView *grid = Grid ? static_cast<QAbstractItemView *>(Grid)
                            : cxGridTV ? static_cast<QAbstractItemView *>(cxGridTV)
                                       : static_cast<QAbstractItemView *>(cxGridBandTV);
    if (!grid || !mostraListagem())
        return;
    mostraListagem()(this, grid, tituloListagem());
}

// Returns a reference, so assigning to it replaces the listing for all list screens of the
// program. An empty function turns printing off, which B_PrintClick tests for.
TF_EntryGrid5::Listagem &TF_EntryGrid5::mostraListagem()
{
    // Called, not registered from a static initialiser: a program linking the framework's static
    // library would drop an object nothing refers to (tst_framework_lista, tituloEImpressao).
    static Listagem listagem = listagemDaGrade();
    return listagem;
}

QString TF_EntryGrid5::tituloListagem() const
{
    return siLang_F_EntryGrid5.text(QStringLiteral("IDS_0")) + windowTitle();
}

void TF_EntryGrid5::B_SairClick()
{
    close();
}

// The menu items go through the buttons, so a click on a disabled button does nothing here either
// and both ways obey the same rights.
void TF_EntryGrid5::Novo1Click() { B_Novo->click(); }
void TF_EntryGrid5::Altera1Click() { B_Altera->click(); }
void TF_EntryGrid5::Exclui1Click() { B_Exclui->click(); }
void TF_EntryGrid5::Filtro1Click() { B_Filtro->click(); }
void TF_EntryGrid5::Imprime1Click() { B_Print->click(); }
void TF_EntryGrid5::Sair1Click() { B_Sair->click(); }

// --- list -------------------------------------------------------------------------------------

void TF_EntryGrid5::MainTableAfterOpen(db::Query &) { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterPost(db::Query &) { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterDelete(db::Query &) { Ativa_Desativa_Botoes(); }

// Altera and Imprime need a record, Exclui also the delete right, and Novo only the insert right:
// on an empty list just Novo can stay enabled among the four. NO_Update does not disable Altera,
// because the detail form then opens the record as a read-only view.
void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    B_Novo->setEnabled(!NO_Insert);
    // The active test comes first, so a closed query is not asked whether it is empty.
    const bool hasRecord = MainTable->active() && !MainTable->isEmpty();
    // A button a screen hid keeps its state.
    if (!B_Altera->isHidden())
        B_Altera->setEnabled(hasRecord);
    if (!B_Print->isHidden())
        B_Print->setEnabled(hasRecord);
    if (!B_Exclui->isHidden())
        B_Exclui->setEnabled(hasRecord && !NO_Delete);
    // The menu items copy the buttons after these are settled. The item of a hidden button
    // therefore follows the state that the screen gave that button.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
    Filtro1->setEnabled(true);
    Sair1->setEnabled(true);
}

void TF_EntryGrid5::CliqueTitulo(QTableView *grid, int column)
{
    WaitCursor wait;
    auto *model = qobject_cast<widgets::DataSetModel *>(grid->model());
    db::Query *query = model ? model->dataSet() : nullptr;
    if (!query)
        return;
    // The plain grid gets no direction, so repeated clicks on a title keep the ascending order.
    // Only the banded grid alternates.
    const QString field = columnField(*query, model, column);
    clausula::reabreOrdenada(*query, QStringLiteral("ORDER BY ") + clausula::aspas(field),
                             clausula::MarcadorWhere::SeAusenteDoTexto);
}

void TF_EntryGrid5::CliqueTituloCxGrid(widgets::BandedTableView *pGrid, int column)
{
    WaitCursor wait;
    widgets::DataSetModel *model = pGrid->dataSetModel();
    db::Query *query = model ? model->dataSet() : nullptr;
    if (!query)
        return;
    const QString field = columnField(*query, model, column);
    const QHeaderView *header = pGrid->horizontalHeader();
    // Descending is chosen only when the header already shows this very column as ascending. With
    // column 2 shown ascending, a click on it gives DESC, the next one ASC, and a click on column
    // 3 starts with ASC.
    const bool ascending = header->isSortIndicatorShown() && header->sortIndicatorSection() == column
                        && header->sortIndicatorOrder() == Qt::AscendingOrder;
    const QString direction = IIf(ascending, QStringLiteral("DESC"), QStringLiteral("ASC")).toString();
    clausula::reabreOrdenada(*query, QStringLiteral("ORDER BY ") + clausula::aspas(field) + u' ' + direction,
                             clausula::MarcadorWhere::SeAusenteDoTexto);
    // The view shows the order the list now has, so the next click on it turns it round.
    pGrid->horizontalHeader()->setSortIndicatorShown(true);
    // Set after the reopening, so if that throws the header still shows the order the list had
    // before.
    pGrid->horizontalHeader()->setSortIndicator(column, ascending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TF_EntryGrid5::ligaCliqueTitulo(QTableView *grid)
{
    connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this, grid](int column) { guard([&] { CliqueTitulo(grid, column); }); });
}

void TF_EntryGrid5::ligaCliqueTitulo(widgets::BandedTableView *pGrid)
{
    QHeaderView *header = pGrid->horizontalHeader();
    // The header turns its own sort indicator round before it reports the click; the order comes
    // from what the view showed before the click.
    auto before = std::make_shared<std::pair<int, Qt::SortOrder>>(-1, Qt::AscendingOrder);
    // The press arrives before the header changes its indicator, so the state is captured here,
    // with section -1 standing for no indicator. The shared pointer lets both lambdas use one
    // record that lives as long as the connections.
    connect(header, &QHeaderView::sectionPressed, this, [header, before](int) {
        *before = {header->isSortIndicatorShown() ? header->sortIndicatorSection() : -1, header->sortIndicatorOrder()};
    });
    connect(header, &QHeaderView::sectionClicked, this, [this, pGrid, header, before](int column) {
        // Puts back the indicator from before the click, because CliqueTituloCxGrid derives the
        // new order from it. Without this, column 2 shown ascending would already have been turned
        // to descending by the header, the test would choose ASC again, and the order would not
        // change.
        if (before->first >= 0)
            header->setSortIndicator(before->first, before->second);
        else
            header->setSortIndicatorShown(false);
        guard([&] { CliqueTituloCxGrid(pGrid, column); });
    });
}

// This member hides the free function of the same name, so the leading :: is needed; without it
// the method would call itself without end.
void TF_EntryGrid5::CopiaCriterios(db::Query &target, db::Query &source)
{
    ::CopiaCriterios(target, source);
}
