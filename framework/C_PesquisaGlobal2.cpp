/*
 * Runs a caller's SQL as a subquery and lets the user narrow it by field, operator and text before
 * choosing a row. Open wraps the SQL, opens it, prepares the search panel from the opened query
 * and then runs the dialog modally. Each search goes through B_PesquisaClick, where MontaCondicao
 * updates the statement before Query is opened again.
 */
#include "C_PesquisaGlobal2.h"

#include "BarraFerramentas.h"
#include "ClausulasSql.h"
#include "platform/db/DbError.h"
#include "platform/ui/ModalRunner.h"
#include "platform/widgets/DataSetModel.h"
#include "platform/widgets/BandedTableView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

TF_PesquisaGlobal2 *F_PesquisaGlobal2 = nullptr;

namespace {
// The order matters: DefaultOperator in Open is a position in this list, so moving an entry
// changes what existing callers select.
const QStringList operadores2{QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                              QStringLiteral("="),        QStringLiteral("<"),        QStringLiteral("<="),
                              QStringLiteral(">"),        QStringLiteral(">="),       QStringLiteral("<>")};
} // namespace

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget *parent) : TF_PesquisaGlobalCampos(operadores2, parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    B_Pesquisa = CriaBotaoBarra(ToolBar1, QStringLiteral("B_Pesquisa"),
                                style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // Inserting an action that the bar already holds moves it, so the button just added at the end
    // becomes the first.
    ToolBar1->insertAction(ToolBar1->actions().constFirst(), ToolBar1->actions().constLast());
    connect(B_Pesquisa, &QToolButton::clicked, this, [this] { guarded([this] { B_PesquisaClick(); }); });
    Query.afterOpen = [this](db::Query &) { DBGrid1->resizeColumnsToContents(); };
    retranslateUi();
}

void TF_PesquisaGlobal2::retranslateUi()
{
    TF_PesquisaGlobalCampos::retranslateUi();
    B_Pesquisa->setText(tr("&Pesquisar"));
}

QAbstractButton *TF_PesquisaGlobal2::BotaoPesquisa() const
{
    return B_Pesquisa;
}

QVariant TF_PesquisaGlobal2::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style)
{
    const auto closeQuery = qScopeGuard([this] { Query.close(); });
    // Conditions and ordering are applied outside the caller's SQL, at the two marker lines, so
    // the SQL may carry its own WHERE. The defaults are used only with pgWordSearch; the other
    // styles hide the panel and the search button.
    Query.close();
    // The server wants an alias for the wrapped statement.
    Query.setSql(QStringList{QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(") T"), clausula::marcadorWhere,
                             clausula::marcadorOrderBy});
    Query.open();

    const bool busca = Style == pgWordSearch;
    MostraBotaoBarra(B_Pesquisa, busca);
    Panel1->setVisible(busca);
    Pesquisar1->setEnabled(busca);
    if (busca) {
        PreencheCampos();
        SelecionaPosicao(ComboBox1, DefaultField);
        SelecionaPosicao(ComboBox2, DefaultOperator);
    }

    if (ui::runModal(*this) != QDialog::Accepted)
        return {};
    if (ResultField < 1 || ResultField > Query.fieldCount())
        throw db::DbError(QStringLiteral("Coluna de resultado inexistente: %1").arg(ResultField));
    return Query.field(ResultField - 1).value();
}

void TF_PesquisaGlobal2::showEvent(QShowEvent *event)
{
    TF_PesquisaGlobalCampos::showEvent(event);
    // isVisibleTo also counts hidden parents, so with the panel hidden the focus stays where the
    // base put it.
    if (Word_Search->isVisibleTo(this) && Word_Search->isEnabled())
        Word_Search->setFocus(Qt::OtherFocusReason);
}

void TF_PesquisaGlobal2::B_PesquisaClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    MontaCondicao();
    Query.open();
}
