/*
 * Lets the user pick one or several rows from a caller's SQL, with an optional filter on an active
 * flag. The caller fills parametrosPesquisa and calls Open, which reads the fields from a first
 * run of the query, maps them onto a fixed set of grid columns and runs the dialog. Once shown, a
 * timer starts the first search, and B_LocalizaClick rebuilds the statement from the same
 * parameters each time. Marks are written to the SEL field of Query, located by m_posSel, and
 * collected when the dialog is accepted. The parameters serve one call and are reset as Open ends.
 */
#include "C_PesquisaGlobal5Report.h"

#include "BarraFerramentas.h"
#include "ClausulasSql.h"
#include "platform/db/Abort.h"
#include "platform/db/DbError.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalRunner.h"
#include "platform/widgets/BandedTableView.h"
#include "platform/widgets/DataSetModel.h"
#include "platform/widgets/ErrorReport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report = nullptr;

namespace {

// Reads a flag whatever type the driver delivers: 1, "1" and "1.00" count as marked, while null,
// 0, 2 and "S" do not.
bool marcado(const QVariant &v)
{
    if (v.isNull())
        return false;
    bool numero = false;
    const double d = v.toDouble(&numero);
    return numero ? d == 1 : v.toString().trimmed() == QLatin1String("1");
}

// The check-box column: shows the flag as a check box (checked value 1, unchecked 0); a click or
// the space bar on it flips the row's flag.
class ColunaSelecao : public QStyledItemDelegate {
public:
    using Toggle = std::function<void(int row)>;
    ColunaSelecao(QObject *parent, std::function<bool(int)> checked, Toggle toggle)
        : QStyledItemDelegate(parent), m_checked(std::move(checked)), m_toggle(std::move(toggle))
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // initStyleOption has filled in the cell's value; without clearing it the 0 or 1 would be
        // drawn under the box. The item itself is still drawn for its background and selection.
        opt.text.clear();
        const QWidget *w = option.widget;
        QStyle *style = w ? w->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
        QStyleOptionButton box;
        box.state = QStyle::State_Enabled | (m_checked(index.row()) ? QStyle::State_On : QStyle::State_Off);
        const QSize size(style->pixelMetric(QStyle::PM_IndicatorWidth), style->pixelMetric(QStyle::PM_IndicatorHeight));
        box.rect = QRect(QPoint(0, 0), size);
        box.rect.moveCenter(option.rect.center());
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, w);
    }

    // A left release anywhere in the cell flips the flag, not only one on the box. Returning true
    // marks the event as handled; other events go back to the view.
    bool editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *m = static_cast<QMouseEvent *>(event);
            if (m->button() == Qt::LeftButton && option.rect.contains(m->position().toPoint())) {
                m_toggle(index.row());
                return true;
            }
        } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space) {
            m_toggle(index.row());
            return true;
        }
        return false;
    }

private:
    std::function<bool(int)> m_checked;
    Toggle m_toggle;
};

} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget *parent) : TF_PesquisaGlobalCampos(operadores5(), parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    // The same grid as the base's under a second name, not another widget.
    cxGrid1 = DBGrid1;
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    // MarcaLinha edits and posts rows of a wrapped SELECT. The marks belong to the query's cached
    // updates, and no method here applies them to a table.
    Query.setCachedUpdates(true);
    Query.setUpdateObject(&m_updVazio);

    B_Localiza = CriaBotaoBarra(ToolBar1, QStringLiteral("B_Localiza"),
                                style()->standardIcon(QStyle::SP_FileDialogContentsView));
    ToolBar1->insertAction(ToolBar1->actions().constFirst(), ToolBar1->actions().constLast());
    B_Localiza->setEnabled(false);
    connect(Word_Search, &QLineEdit::textChanged, this,
            [this](const QString &text) { B_Localiza->setEnabled(!text.isEmpty()); });
    connect(B_Localiza, &QToolButton::clicked, this, [this] { guarded([this] { B_LocalizaClick(); }); });

    pnlAtivo = new QFrame(Panel1);
    pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
    chkAtivos = new QCheckBox(pnlAtivo);
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkAtivos->setChecked(true);
    chkInativos = new QCheckBox(pnlAtivo);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    auto *ativo = new QHBoxLayout(pnlAtivo);
    ativo->setContentsMargins(0, 0, 0, 0);
    ativo->addWidget(chkAtivos);
    ativo->addWidget(chkInativos);
    ativo->addStretch();
    layoutCampos->addWidget(pnlAtivo, 2, 0, 1, 3); // under the search fields
    // Connected to clicked, not toggled: the setChecked calls in showEvent do not emit clicked, so
    // resetting the boxes starts no extra search.
    connect(chkAtivos, &QCheckBox::clicked, this, [this] { guarded([this] { B_LocalizaClick(); }); });
    connect(chkInativos, &QCheckBox::clicked, this, [this] { guarded([this] { B_LocalizaClick(); }); });

    pnlMultiplasSelecao = new QFrame(this);
    pnlMultiplasSelecao->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
    auto *selecao = new QHBoxLayout(pnlMultiplasSelecao);
    selecao->setContentsMargins(4, 2, 4, 4);
    auto botao = [this, selecao](const char *name) {
        auto *b = new QToolButton(pnlMultiplasSelecao);
        b->setObjectName(QLatin1String(name));
        b->setAutoRaise(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        selecao->addWidget(b);
        return b;
    };
    b_SelecionarTodos = botao("b_SelecionarTodos");
    b_DesmarcarTodos = botao("b_DesmarcarTodos");
    b_InverterSelecao = botao("b_InverterSelecao");
    selecao->addStretch();
    layoutForm->addWidget(pnlMultiplasSelecao);
    connect(b_SelecionarTodos, &QToolButton::clicked, this, [this] { guarded([this] { b_SelecionarTodosClick(); }); });
    connect(b_DesmarcarTodos, &QToolButton::clicked, this, [this] { guarded([this] { b_DesmarcarTodosClick(); }); });
    connect(b_InverterSelecao, &QToolButton::clicked, this, [this] { guarded([this] { b_InverterSelecaoClick(); }); });

    // Placeholder columns, so that the grid has its full column count before Open binds them to
    // fields.
    for (int c = 0; c < colunasGrade; ++c)
        DataSource1->addColumn(QString());
    // The view does not take ownership of a delegate; the dialog is its parent and frees it. The
    // toggle catches everything itself because it is called from Qt's event handling, which
    // exceptions must not cross.
    cxGrid1->setItemDelegateForColumn(
        grdColunSelecionado,
        new ColunaSelecao(
            this, [this](int row) { return Selecionado(row); },
            [this](int row) {
                try {
                    MarcaLinha(row, !Selecionado(row));
                } catch (...) {
                    widgets::reportError(cxGrid1, std::current_exception());
                }
            }));
    cxGrid1->setFocusedRowColors(Qt::white, QColor(10, 36, 106));
    DataSource1->setRowTextColor([this](int row) { return CorLinha(row); });

    ReiniciaParametros();
    retranslateUi();
}

void TF_PesquisaGlobal5Report::retranslateUi()
{
    TF_PesquisaGlobalCampos::retranslateUi();
    B_Localiza->setText(tr("&Localizar"));
    chkAtivos->setText(tr("Ativos"));
    chkInativos->setText(tr("Inativos"));
    b_SelecionarTodos->setText(tr("Selecionar Todos"));
    b_SelecionarTodos->setToolTip(tr("Selecionar Todos"));
    b_DesmarcarTodos->setText(tr("Desmarcar Todos"));
    b_DesmarcarTodos->setToolTip(tr("Desmarcar Todos"));
    b_InverterSelecao->setText(tr("Inverter Seleção"));
    b_InverterSelecao->setToolTip(tr("Inverter Seleção"));
}

QAbstractButton *TF_PesquisaGlobal5Report::BotaoPesquisa() const
{
    return B_Localiza;
}

// Puts every parameter back to its default, so nothing from one call reaches the next; the caller
// fills them again before each Open.
void TF_PesquisaGlobal5Report::ReiniciaParametros()
{
    parametrosPesquisa = TParametrosPesquisa();
}

// Returns the name as the query spells it, or the given name unchanged when there is no such
// field.
QString TF_PesquisaGlobal5Report::NomeCampo(const QString &nome) const
{
    const db::Field *f = Query.findField(nome);
    return f ? f->fieldName() : nome;
}

// Rows count from 0 here. With m_posSel at -1, as in single selection, no row is marked.
bool TF_PesquisaGlobal5Report::Selecionado(int row) const
{
    return m_posSel >= 0 && marcado(Query.valueAt(row, m_posSel));
}

// Shows as red each row whose flag does not read "1", an empty flag included. Without a flag
// column all rows are black.
QColor TF_PesquisaGlobal5Report::CorLinha(int row) const
{
    if (pnlAtivo->isVisibleTo(this) && !m_campoAtivo.isEmpty())
        if (DataSource1->displayText(row, m_campoAtivo) != QLatin1String("1"))
            return Qt::red;
    return Qt::black;
}

// Starts again from the caller's SQL, which drops the condition added by the previous search.
// Otherwise a search for active rows followed by one for inactive rows would ask for = 1 and = 0
// together and find nothing.
void TF_PesquisaGlobal5Report::MontaConsulta()
{
    Query.close();
    Query.setSql(QStringList{QStringLiteral("SELECT T.*  FROM ("), parametrosPesquisa.Sql, QStringLiteral(") T "),
                             clausula::marcadorWhere, clausula::marcadorOrderBy});
}

// Returns nullopt when cancelled and an empty list when accepted with no row marked among several.
// Exceptions end here: one raised before acceptance gives nullopt, a later one the values gathered
// so far.
std::optional<QStringList> TF_PesquisaGlobal5Report::Open()
{
    std::optional<QStringList> resultado;
    try {
        const auto closeQuery = qScopeGuard([this] { Query.close(); });
        TParametrosPesquisa &p = parametrosPesquisa;
        const bool multipla = p.utilizaMultiplasSelecao;
        pnlMultiplasSelecao->setVisible(multipla);

        // With no flag column named, any mention of ATIVO in the SQL, in either case, switches the
        // filter on. p is a reference, so B_LocalizaClick sees the name set here.
        if (p.nomeCampoAtivo.isEmpty() && p.Sql.toUpper().contains(QLatin1String("ATIVO")))
            p.nomeCampoAtivo = QStringLiteral("ATIVO");
        pnlAtivo->setVisible(!p.nomeCampoAtivo.isEmpty());

        MontaConsulta();
        Query.open();

        MostraBotaoBarra(B_Localiza, true);
        Panel1->setVisible(true);
        Pesquisar1->setEnabled(true);
        PreencheCampos();
        int posAtivo = -1;
        // Cleared first, so a position found by an earlier call cannot mark the wrong field of
        // this query.
        m_posSel = -1;
        QStringList colunas(colunasGrade);
        for (int i = 0; i < Query.fieldCount(); ++i) {
            const QString nome = Query.field(i).fieldName();
            if (!p.nomeCampoAtivo.isEmpty() && nome.toUpper() == p.nomeCampoAtivo.toUpper())
                posAtivo = i;
            if (multipla && nome.toUpper() == QLatin1String("SEL"))
                m_posSel = i;
            // In multiple selection the first field, meant to be SEL, takes column 0. In single
            // selection the first field goes to column 1 and column 0 stays unbound.
            const int coluna = multipla ? i : i + 1;
            if (coluna < grdAtivo) // the grid has nine data columns; further fields are not shown
                colunas[coluna] = nome;
        }
        m_campoAtivo = p.nomeCampoAtivo.isEmpty() ? QString() : NomeCampo(p.nomeCampoAtivo);
        colunas[grdAtivo] = m_campoAtivo;
        DataSource1->clearColumns();
        for (int c = 0; c < colunasGrade; ++c) // the check-box column has no caption
            DataSource1->addColumn(colunas.at(c), c == grdColunSelecionado ? QStringLiteral(" ") : QString());

        if (posAtivo >= 0)
            ComboBox1->removeItem(ComboBox1->findText(Query.field(posAtivo).fieldName(), Qt::MatchExactly));
        const int restantes = ComboBox1->count();
        // Hides the columns that have no field, counting from the field list after the flag was
        // removed. For CODIGO, NOME, ATIVO in single selection restantes is 2, so columns 1 and 2
        // show and 3 to 9 are hidden. This takes out the flag's own column only if the flag is the
        // last field of the SQL.
        for (int c = 0; c < colunasGrade; ++c) {
            bool visivel = c != grdAtivo;
            if (c == grdColunSelecionado)
                visivel = multipla;
            else if (c >= (multipla ? restantes : restantes + 1) && c <= 9)
                visivel = false;
            DataSource1->setColumnVisible(c, visivel);
        }

        QHeaderView *header = cxGrid1->horizontalHeader();
        // Up to three entries share the width of the grid; with more, each column fits its
        // contents. SEL is still in the list and counts here.
        if (ComboBox1->count() > 3) {
            header->setSectionResizeMode(QHeaderView::Interactive);
            header->setStretchLastSection(false);
            cxGrid1->resizeColumnsToContents();
        } else {
            header->setSectionResizeMode(QHeaderView::Stretch);
        }
        // Has to follow the calls above, which set the mode of all sections at once.
        header->setSectionResizeMode(grdColunSelecionado, QHeaderView::Fixed);
        header->resizeSection(grdColunSelecionado, 41);

        // SEL leaves the list only now, because the two counts above include it. The defaults are
        // selected after both removals, so DefaultField counts neither field: for SEL, CODIGO,
        // NOME, ATIVO a value of 2 means NOME.
        if (multipla && m_posSel >= 0)
            ComboBox1->removeItem(ComboBox1->findText(Query.field(m_posSel).fieldName(), Qt::MatchExactly));
        SelecionaPosicao(ComboBox1, p.DefaultField.toInt());
        SelecionaPosicao(ComboBox2, p.DefaultOperator.toInt());

        if (ui::runModal(*this) != QDialog::Accepted) {
            ReiniciaParametros();
            return std::nullopt;
        }
        resultado = QStringList();
        const int resultField = p.ResultField.toInt();
        // ResultField 1 is field 0 in single selection but field 1 in multiple selection, where
        // SEL comes first. In single selection a text that is no number becomes 0, then -1, and is
        // rejected.
        const int coluna = multipla ? resultField : resultField - 1;
        if (coluna < 0 || coluna >= Query.fieldCount())
            throw db::DbError(QStringLiteral("Coluna de resultado inexistente: %1").arg(resultField));
        const db::Field &campo = Query.field(coluna);
        if (!multipla) {
            resultado->append(campo.asString());
        } else if (Query.recordCount() == 1) {
            // A lone row is returned even without a mark, because B_LocalizaClick accepts such a
            // result before the user can mark it.
            Query.first();
            resultado->append(campo.asString());
        } else {
            Query.checkBrowseMode();
            // campo reads the current record, so each marked row is made current first; setRecNo
            // counts from 1. The values come out in grid order.
            for (int row = 0; row < Query.recordCount(); ++row)
                if (Selecionado(row)) {
                    Query.setRecNo(row + 1);
                    resultado->append(campo.asString());
                }
        }
        ReiniciaParametros();
    } catch (...) {
        ReiniciaParametros();
    }
    return resultado;
}

void TF_PesquisaGlobal5Report::showEvent(QShowEvent *event)
{
    TF_PesquisaGlobalCampos::showEvent(event);
    Word_Search->setFocus(Qt::OtherFocusReason);
    Word_Search->selectAll();
    // Each show starts with active rows only, whatever was chosen the last time.
    chkAtivos->setChecked(true);
    chkInativos->setChecked(false);
    // After the dialog's loop has started: a first search that finds one row closes it at once.
    QTimer::singleShot(0, this, [this] {
        // The dialog may have been closed again before the timer fires.
        if (isVisible())
            guarded([this] { FormShow(); });
    });
}

void TF_PesquisaGlobal5Report::FormShow()
{
    B_LocalizaClick();
}

void TF_PesquisaGlobal5Report::B_LocalizaClick()
{
    // With neither box checked no row could match, so the search is refused and the previous rows
    // stay.
    if (pnlAtivo->isVisibleTo(this) && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        ui::showMessage(tr("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"), ui::MessageType::Information,
                        ui::Buttons::Ok);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    MontaConsulta();
    MontaCondicao();
    if (pnlAtivo->isVisibleTo(this)) {
        // The flag column as the query spells it, quoted: never the caller's raw text.
        const QString coluna = clausula::aspas(clausula::campo(Query, parametrosPesquisa.nomeCampoAtivo).fieldName());
        // One box alone adds its condition, = 1 for active or = 0 for inactive; both together add
        // only an empty line and so no filter. The added text begins with AND, so it relies on
        // MontaCondicao having left a WHERE condition before it.
        if (chkAtivos->isChecked() && !chkInativos->isChecked())
            Query.addSql(QStringLiteral(" AND ") + coluna + QStringLiteral(" = 1 "));
        else if (chkInativos->isChecked() && !chkAtivos->isChecked())
            Query.addSql(QStringLiteral(" AND ") + coluna + QStringLiteral(" = 0 "));
        else
            Query.addSql(QString());
    }
    Query.open();
    // The cursor is restored before the dialog can close; the guard remains for a throw while
    // building or opening the query.
    restore.dismiss();
    QApplication::restoreOverrideCursor();
    // One row is accepted at once, in multiple selection too. Several rows end the action with
    // Abort, and with none the dialog simply stays open on an empty grid.
    if (Query.recordCount() == 1) {
        B_OK->click();
    } else if (Query.recordCount() > 1) {
        Query.first();
        throw db::Abort();
    }
}

// Writes the 1 or 0 that marcado reads back. It makes the row current, turning the 0-based row
// into a record number from 1, and ignores a row out of range or a query without SEL.
void TF_PesquisaGlobal5Report::MarcaLinha(int row, bool valor)
{
    if (m_posSel < 0 || row < 0 || row >= Query.recordCount())
        return;
    Query.setRecNo(row + 1);
    Query.edit();
    Query.field(m_posSel).setValue(valor ? 1 : 0);
    Query.post();
}

// modo 1 marks all rows, 0 clears them and a negative value inverts each one.
void TF_PesquisaGlobal5Report::MarcaLinhas(int modo)
{
    if (!Query.active() || Query.isEmpty() || m_posSel < 0)
        return;
    // MarcaLinha moves the current record at every step, so the user's position is saved here and
    // put back after the loop.
    const int atual = Query.recNo();
    for (int row = 0; row < Query.recordCount(); ++row)
        MarcaLinha(row, modo < 0 ? !Selecionado(row) : modo == 1);
    Query.setRecNo(atual);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick()
{
    MarcaLinhas(1);
}

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick()
{
    MarcaLinhas(0);
}

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick()
{
    MarcaLinhas(-1);
}

void TF_PesquisaGlobal5Report::DBGrid1DblClick()
{
    // Sets the mark instead of flipping it, so the double-clicked row is part of the result even
    // if it was already marked. Rows marked earlier are returned with it.
    if (parametrosPesquisa.utilizaMultiplasSelecao && Query.active() && !Query.isEmpty())
        MarcaLinha(Query.currentRow(), true);
    B_OK->click();
}
