/*
 * Wires the controls of a search dialog to its handlers and edits the statement behind its result
 * grid. Query feeds DataSource1, which feeds DBGrid1, and the button, shortcut and grid signals
 * reach the handlers inside guarded. The field, operator and text controls become a WHERE line and
 * a clicked title becomes an ORDER BY line, both placed by marker lines in the statement.
 * PreencheCampos needs a query that already has its fields, and after MontaCondicao the caller
 * must open Query again. The action and radio button texts come from retranslateUi, not from the
 * constructors.
 */
#include "C_PesquisaGlobalBase.h"

#include "BarraFerramentas.h"
#include "ClausulasSql.h"
#include "platform/db/DbError.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/widgets/BandedTableView.h"
#include "platform/widgets/DataSetModel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// The pure virtual methods are called only inside the connected lambdas, which run once the
// derived dialog exists; calling them directly in this body would fail.
TF_PesquisaGlobalBase::TF_PesquisaGlobalBase(QWidget *parent) : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(640, 420);
    Query.setDatabaseName(QStringLiteral("Data_Base"));

    const BarraFerramentas barra = CriaBarraFerramentas(this);
    Panel_ToolBar = barra.Panel_ToolBar;
    ToolBar1 = barra.ToolBar1;
    B_OK = CriaBotaoBarra(ToolBar1, QStringLiteral("B_OK"), style()->standardIcon(QStyle::SP_DialogOkButton));
    B_Cancela = CriaBotaoBarra(ToolBar1, QStringLiteral("B_Cancela"),
                               style()->standardIcon(QStyle::SP_DialogCancelButton));
    B_Tabela = CriaBotaoBarra(ToolBar1, QStringLiteral("B_Tabela"),
                              style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    MostraBotaoBarra(B_Tabela, false);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    layoutPanel = new QHBoxLayout(Panel1);
    layoutPanel->setContentsMargins(8, 6, 8, 6);

    DataSource1 = new widgets::DataSetModel(this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    DataSource1->setDataSet(&Query);
    DBGrid1 = new widgets::BandedTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(DataSource1);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    layoutForm = new QVBoxLayout(this);
    layoutForm->setContentsMargins(0, 0, 0, 0);
    layoutForm->setSpacing(0);
    layoutForm->addWidget(Panel_ToolBar);
    layoutForm->addWidget(Panel1);
    auto *gridArea = new QVBoxLayout;
    gridArea->setContentsMargins(4, 4, 4, 4);
    gridArea->addWidget(DBGrid1);
    layoutForm->addLayout(gridArea, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = new QAction(this);
    Pesquisar1->setObjectName(QStringLiteral("Pesquisar1"));
    Pesquisar1->setShortcut(Qt::Key_F3);
    Pesquisar1->setShortcutContext(Qt::WindowShortcut);
    OK1 = new QAction(this);
    OK1->setObjectName(QStringLiteral("OK1"));
    OK1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    OK1->setShortcutContext(Qt::WidgetShortcut);
    Cancela1 = new QAction(this);
    Cancela1->setObjectName(QStringLiteral("Cancela1"));
    Cancela1->setShortcut(Qt::Key_Escape);
    Cancela1->setShortcutContext(Qt::WindowShortcut);
    PopupMenu1->addActions({Pesquisar1, OK1, Cancela1});
    // Membership in the dialog itself keeps F3 and Esc working while the popup menu is closed.
    addAction(Pesquisar1);
    addAction(Cancela1);
    DBGrid1->addAction(OK1); // Enter accepts only from the grid

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1 = new QAction(this);
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    Localizar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // Enter is also the key of OK1. The two do not clash because this one is limited to Panel1 and
    // its children, and the grid lies outside that panel.
    Localizar1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    PopupMenu2->addAction(Localizar1);
    Panel1->addAction(Localizar1);
    Panel1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Panel1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu2->popup(Panel1->mapToGlobal(p)); });

    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the menu position in viewport coordinates, so it is mapped from the
    // viewport and not from the grid, whose origin includes header and frame.
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(p)); });

    connect(B_OK, &QToolButton::clicked, this, [this] { guarded([this] { B_OKClick(); }); });
    connect(B_Cancela, &QToolButton::clicked, this, [this] { guarded([this] { B_CancelaClick(); }); });
    // Going through click() means a disabled button also blocks its shortcut, and the button's own
    // connection supplies the guarded call.
    connect(OK1, &QAction::triggered, this, [this] { B_OK->click(); });
    connect(Cancela1, &QAction::triggered, this, [this] { B_Cancela->click(); });
    // Pesquisa is called directly here, not through click(), so the enabled state has to be tested
    // by hand.
    connect(Pesquisar1, &QAction::triggered, this, [this] {
        if (BotaoPesquisa()->isEnabled())
            guarded([this] { Pesquisa(); });
    });
    connect(Localizar1, &QAction::triggered, this, [this] { guarded([this] { Localizar1Click(); }); });
    connect(DBGrid1, &widgets::BandedTableView::rowDoubleClicked, this,
            [this] { guarded([this] { DBGrid1DblClick(); }); });
    // The header reports the logical column, which stays right when columns are moved. A column
    // without a field name is ignored.
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        const QString field = DataSource1->fieldName(column);
        if (!field.isEmpty())
            guarded([this, field] { CliqueTitulo(field); });
    });
}

TF_PesquisaGlobalBase::~TF_PesquisaGlobalBase()
{
    // Query is a member and is destroyed before the QObject base deletes the child widgets, so
    // grid and model would outlive it. The view lets go of the model first, then the model lets go
    // of Query.
    DBGrid1->setModel(nullptr);
    DataSource1->setDataSet(nullptr);
}

// Exceptions must not travel through Qt's signal delivery, so every handler that can throw is run
// through here.
void TF_PesquisaGlobalBase::guarded(const std::function<void()> &fn)
{
    ui::guarded(fn);
}

void TF_PesquisaGlobalBase::B_OKClick()
{
    accept();
}

void TF_PesquisaGlobalBase::B_CancelaClick()
{
    reject();
}

void TF_PesquisaGlobalBase::DBGrid1DblClick()
{
    // Uses the button so that a double click does nothing while B_OK is disabled.
    B_OK->click();
}

void TF_PesquisaGlobalBase::Localizar1Click()
{
    // A search that ends silently (several rows found) leaves the focus where it is.
    if (!BotaoPesquisa()->isEnabled() || BotaoPesquisa()->isHidden())
        return;
    // If this throws, the focus step below is skipped, because guarded wraps the whole handler.
    Pesquisa();
    // Pesquisa may have closed the dialog, and then there is no grid to focus.
    if (isVisible())
        DBGrid1->setFocus(Qt::OtherFocusReason);
}

void TF_PesquisaGlobalBase::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TF_PesquisaGlobalBase::retranslateUi()
{
    setWindowTitle(tr("Pesquisa "));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    B_Tabela->setText(tr("&Tabela"));
    Pesquisar1->setText(tr("Pesquisar"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
    Localizar1->setText(tr("Pesquisar"));
}

// --- field / operator / text ----------------------------------------------------------------

TF_PesquisaGlobalCampos::TF_PesquisaGlobalCampos(const QStringList &operadores, QWidget *parent)
    : TF_PesquisaGlobalBase(parent), m_operadores(operadores)
{
    // Here the grid's menu is the form's menu too.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(mapToGlobal(p)); });

    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(170);
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // The operator is stored twice: the visible text may be translated, while the item data keeps
    // the name that Predicado compares.
    for (const QString &op : operadores)
        ComboBox2->addItem(op, op);
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    Word_Search->setMinimumWidth(180);
    RadioMaiuscula = new QRadioButton(Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    // The three radio buttons exclude each other because they share Panel1 as parent, so this
    // initial choice keeps exactly one checked.
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));

    auto *campos = layoutCampos = new QGridLayout;
    campos->setHorizontalSpacing(6);
    campos->setVerticalSpacing(4);
    campos->addWidget(ComboBox1, 0, 0);
    campos->addWidget(ComboBox2, 0, 1);
    campos->addWidget(Word_Search, 0, 2);
    auto *radios = new QHBoxLayout;
    radios->addWidget(RadioMaiuscula);
    radios->addWidget(RadioMinuscula);
    radios->addWidget(RadioIdentico);
    radios->addStretch();
    campos->addLayout(radios, 1, 0, 1, 3);
    campos->setColumnStretch(2, 1);
    layoutPanel->addLayout(campos, 1);
}

void TF_PesquisaGlobalCampos::retranslateUi()
{
    TF_PesquisaGlobalBase::retranslateUi();
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
    // Only these three names are marked for translation; symbols such as <= are shown as they are.
    // The lookup starts from the item data, so it can be repeated after each language change.
    static const char *const nomes[] = {QT_TR_NOOP("Contendo"), QT_TR_NOOP("Iniciado"), QT_TR_NOOP("Finalizado")};
    for (int i = 0; i < ComboBox2->count(); ++i) {
        const QString op = ComboBox2->itemData(i).toString();
        QString text = op;
        for (const char *n : nomes)
            if (op == QLatin1String(n))
                text = tr(n);
        ComboBox2->setItemText(i, text);
    }
}

QString TF_PesquisaGlobalCampos::OperadorAtual() const
{
    // Without a selected item this gives an empty text, which Predicado rejects with a DbError.
    return ComboBox2->currentData().toString();
}

QString TF_PesquisaGlobalCampos::Predicado(const QString &operador, const QString &valor, const QSqlDriver *driver)
{
    // With "Contendo" and the value " ana " the pattern becomes %ana%; "Iniciado" gives ana% and
    // "Finalizado" gives %ana. An empty value with "Contendo" gives %%, which matches every
    // non-null text.
    const QString v = valor.trimmed();
    auto lit = [driver](const QString &text) { return clausula::literal(text, driver); };
    if (operador == QLatin1String("Contendo"))
        return QStringLiteral("LIKE ") + lit(u'%' + v + u'%');
    if (operador == QLatin1String("Iniciado"))
        return QStringLiteral("LIKE ") + lit(v + u'%');
    if (operador == QLatin1String("Finalizado"))
        return QStringLiteral("LIKE ") + lit(u'%' + v);
    // The operator is written into the statement unquoted, so it must be one of these exact texts.
    // A new operator in a dialog's list needs an entry here or a branch above.
    static const QStringList comparacoes{QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="),
                                         QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
    if (comparacoes.contains(operador))
        return operador + u' ' + lit(v);
    throw db::DbError(QStringLiteral("Operador de pesquisa inválido: %1").arg(operador));
}

void TF_PesquisaGlobalCampos::PreencheCampos()
{
    // Clearing first avoids duplicates on a second call. Filling an empty box makes Qt select its
    // first item, so a default position has to be set after this.
    ComboBox1->clear();
    for (const db::Field *f : Query.fields())
        ComboBox1->addItem(f->fieldName());
}

void TF_PesquisaGlobalCampos::SelecionaPosicao(QComboBox *box, int posicao)
{
    // Position 2 selects index 1; 0 or a position past the last item gives -1, no selection.
    box->setCurrentIndex(posicao >= 1 && posicao <= box->count() ? posicao - 1 : -1);
}

void TF_PesquisaGlobalCampos::MontaCondicao()
{
    // The column comes from the query's own fields and the text only ever as a literal.
    const db::Field &campo = clausula::campo(Query, ComboBox1->currentText());
    const QString operador = OperadorAtual();
    const bool semelhanca = operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado")
                         || operador == QLatin1String("Finalizado");
    QString coluna;
    QString valor = Word_Search->text();
    // Column and value are folded the same way, or they could not match: typing "ana" for a text
    // column NOME gives Upper("NOME") LIKE with the pattern %ANA%.
    if (RadioMaiuscula->isChecked()) {
        coluna = QStringLiteral("Upper(%1)").arg(clausula::expressaoTexto(campo));
        valor = valor.toUpper();
    } else if (RadioMinuscula->isChecked()) {
        coluna = QStringLiteral("Lower(%1)").arg(clausula::expressaoTexto(campo));
        valor = valor.toLower();
    } else {
        // LIKE needs a text, but the other operators take the bare column here, so the server
        // compares by the column's own type, such as a number by its value.
        coluna = semelhanca ? clausula::expressaoTexto(campo) : clausula::aspas(campo.fieldName());
    }
    // The steps that reject a bad field or operator come before the statement is touched, so an
    // error leaves Query with its old text.
    const QString condicao = QStringLiteral("WHERE ") + coluna + u' '
                           + Predicado(operador, valor, clausula::driverDe(Query));

    QStringList linhas = Query.sql();
    int w = clausula::ultimaLinha(linhas, clausula::marcadorWhere);
    if (w < 0)
        w = 0;
    const int o = clausula::ultimaLinha(linhas, clausula::marcadorOrderBy);
    if (o > w)
        linhas.remove(w, o - w);
    linhas.insert(w, clausula::marcadorWhere);
    linhas.insert(w + 1, condicao);
    Query.setSql(linhas);
}

void TF_PesquisaGlobalCampos::OrdenaPorTitulo(const QString &field)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on every way out, also when the field is unknown or open() throws.
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const db::Field &campo = clausula::campo(Query, field);
    QStringList linhas = Query.sql();
    const int k = clausula::ultimaLinha(linhas, clausula::marcadorOrderBy);
    if (k >= 0) // the dialogs always write the marker; without one the statement is kept whole
        linhas = linhas.mid(0, k);
    // The name is taken from the field and not from the argument: the lookup ignores letter case,
    // but a quoted identifier does not.
    linhas << clausula::marcadorOrderBy << QStringLiteral("ORDER BY ") + clausula::aspas(campo.fieldName());
    Query.setSql(linhas);
    Query.open();
}

const QStringList &TF_PesquisaGlobalCampos::operadores5()
{
    // The order matters, because callers choose a default operator by its 1-based position: 3 is
    // "Contendo".
    static const QStringList operadores{QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                                        QStringLiteral("Contendo"), QStringLiteral("="), QStringLiteral("<"),
                                        QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="),
                                        QStringLiteral("<>")};
    return operadores;
}
