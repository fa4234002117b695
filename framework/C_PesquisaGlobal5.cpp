/*
 * Runs a caller's SQL as a subquery and shortens the way to a single row: a search that finds one
 * accepts it at once, and one that finds several moves the focus to the grid. Open wraps and opens
 * the SQL, prepares the panel and runs the dialog; B_LocalizaClick rebuilds the condition and
 * reopens. The afterOpen hook hides ROWID columns after each of these opens. m_style carries the
 * chosen style from Open to showEvent.
 */
#include "C_PesquisaGlobal5.h"

#include "BarraFerramentas.h"
#include "ClausulasSql.h"
#include "platform/db/Abort.h"
#include "platform/db/DbError.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalRunner.h"
#include "platform/widgets/BandedTableView.h"
#include "platform/widgets/DataSetModel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

TF_PesquisaGlobal5 *F_PesquisaGlobal5 = nullptr;

namespace {
bool ehRowId(const QString &name)
{
    return name.toUpper() == QLatin1String("ROWID");
}
} // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget *parent) : TF_PesquisaGlobalCampos(operadores5(), parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    B_Localiza = CriaBotaoBarra(ToolBar1, QStringLiteral("B_Localiza"),
                                style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // Search first, then accept or cancel.
    ToolBar1->insertAction(ToolBar1->actions().constFirst(), ToolBar1->actions().constLast());
    // Matches the empty text the dialog starts with; from then on textChanged keeps the button in
    // step, also when code changes the text.
    B_Localiza->setEnabled(false);
    connect(Word_Search, &QLineEdit::textChanged, this,
            [this](const QString &text) { B_Localiza->setEnabled(!text.isEmpty()); });
    connect(B_Localiza, &QToolButton::clicked, this, [this] { guarded([this] { B_LocalizaClick(); }); });
    Query.afterOpen = [this](db::Query &) { EscondeRowId(); };
    retranslateUi();
}

void TF_PesquisaGlobal5::retranslateUi()
{
    TF_PesquisaGlobalCampos::retranslateUi();
    B_Localiza->setText(tr("&Localizar"));
}

QAbstractButton *TF_PesquisaGlobal5::BotaoPesquisa() const
{
    return B_Localiza;
}

// The column is hidden but stays in the query, so ResultField can still name it and its position
// still counts.
void TF_PesquisaGlobal5::EscondeRowId()
{
    for (int c = 0; c < DataSource1->columnCount(); ++c)
        if (ehRowId(DataSource1->fieldName(c)))
            DataSource1->setColumnVisible(c, false);
    DBGrid1->resizeColumnsToContents();
}

QVariant TF_PesquisaGlobal5::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString &OrderField)
{
    const auto closeQuery = qScopeGuard([this] { Query.close(); });
    Query.close();
    // The server wants an alias for the wrapped statement.
    QStringList linhas{QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(") T"), clausula::marcadorWhere,
                       clausula::marcadorOrderBy};
    // OrderField is quoted as one name, so it takes a single column and neither a list nor a
    // direction: "NOME DESC" would be looked up as a column of that name.
    if (!OrderField.trimmed().isEmpty())
        linhas << QStringLiteral("ORDER BY ") + clausula::aspas(OrderField.trimmed());
    Query.setSql(linhas);
    Query.open();
    // Leaves before the dialog is shown; the guard above still closes the query.
    if (Query.isEmpty() && !MensagemSemRegistros.isEmpty()) {
        ui::showMessage(MensagemSemRegistros, ui::MessageType::Information);
        return {};
    }

    // Stored before runModal, because showEvent runs inside it and picks the first focus by this
    // value.
    m_style = Style;
    const bool busca = Style == pgWordSearch;
    MostraBotaoBarra(B_Localiza, busca);
    Panel1->setVisible(busca);
    Pesquisar1->setEnabled(busca);
    if (busca) {
        PreencheCampos();
        SelecionaPosicao(ComboBox1, DefaultField);
        SelecionaPosicao(ComboBox2, DefaultOperator);
        // Runs backwards so that a removal does not shift the entries still to be checked. The
        // default was selected before this, so DefaultField counts ROWID too: with ROWID, NOME a
        // value of 2 means NOME, which stays selected after the removal.
        for (int i = ComboBox1->count() - 1; i >= 0; --i)
            if (ehRowId(ComboBox1->itemText(i)))
                ComboBox1->removeItem(i);
    }

    if (ui::runModal(*this) != QDialog::Accepted)
        return {};
    if (ResultField < 1 || ResultField > Query.fieldCount())
        throw db::DbError(QStringLiteral("Coluna de resultado inexistente: %1").arg(ResultField));
    return Query.field(ResultField - 1).value();
}

void TF_PesquisaGlobal5::showEvent(QShowEvent *event)
{
    TF_PesquisaGlobalCampos::showEvent(event);
    if (m_style == pgWordSearch) {
        Word_Search->setFocus(Qt::OtherFocusReason);
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus(Qt::OtherFocusReason);
    }
}

void TF_PesquisaGlobal5::B_LocalizaClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    MontaCondicao();
    Query.open();
    // The normal cursor has to be back before the dialog closes or a message waits for the user.
    // The guard covers only a throw from the two calls above, and dismissing it prevents a second
    // restore.
    restore.dismiss();
    QApplication::restoreOverrideCursor();
    if (Query.recordCount() == 1) {
        B_OK->click();
    } else if (Query.recordCount() > 1) {
        // The grid takes the focus, so Enter chooses the row the arrows point at.
        Query.first();
        DBGrid1->setFocus(Qt::OtherFocusReason);
        throw db::Abort(); // the rest of the key or menu action is skipped
    } else {
        // Said, and the text stays ready for another try.
        ui::showMessage(tr("Nenhum registro encontrado."), ui::MessageType::Information);
        Word_Search->setFocus(Qt::OtherFocusReason);
        Word_Search->selectAll();
        throw db::Abort();
    }
}
