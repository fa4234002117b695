/*
 * Searches a caller's statement through its WordSearch parameter and hands back the chosen row.
 * Open runs the dialog modally; showing it runs FormShow, which opens Query, and the search button
 * sets the parameter and opens it again. A click on a title goes to OrdenaPorColuna, which
 * rewrites the statement text itself, so the new order stays in Query for later searches. Query
 * must hold its statement before Open, which closes it on leaving.
 */
#include "C_PesquisaGlobal.h"

#include "ClausulasSql.h"
#include "platform/db/Abort.h"
#include "platform/db/DbError.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalRunner.h"
#include "platform/widgets/DataSetModel.h"
#include "platform/widgets/BandedTableView.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>

#include <algorithm>

TF_PesquisaGlobal *F_PesquisaGlobal = nullptr;

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget *parent) : TF_PesquisaGlobalBase(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    RadioButton1 = new QRadioButton(Panel1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(Panel1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton3 = new QRadioButton(Panel1);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    Word_Search->setMinimumWidth(180);
    B_Pesquisa = new QPushButton(Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // A push button in a QDialog is auto-default unless told otherwise, and Enter could then press
    // it.
    B_Pesquisa->setAutoDefault(false);

    auto *modo = new QVBoxLayout;
    modo->addWidget(Label1);
    auto *radios = new QHBoxLayout;
    radios->addWidget(RadioButton1);
    radios->addWidget(RadioButton2);
    radios->addWidget(RadioButton3);
    radios->addStretch();
    modo->addLayout(radios);
    auto *texto = new QHBoxLayout;
    texto->addWidget(Word_Search, 1);
    texto->addWidget(B_Pesquisa);
    modo->addLayout(texto);
    layoutPanel->addLayout(modo, 1);

    // Only the grid offers the popup menu here, not the whole form.
    connect(B_Pesquisa, &QPushButton::clicked, this, [this] { guarded([this] { B_PesquisaClick(); }); });
    Query.afterOpen = [this](db::Query &) { DBGrid1->resizeColumnsToContents(); };
    retranslateUi();
}

void TF_PesquisaGlobal::retranslateUi()
{
    TF_PesquisaGlobalBase::retranslateUi();
    Label1->setText(tr("Modo de Pesquisa:"));
    RadioButton1->setText(tr("Conteúdo"));
    RadioButton2->setText(tr("Iniciado por"));
    RadioButton3->setText(tr("Finalizado por"));
    B_Pesquisa->setText(tr("&Pesquisar"));
}

QAbstractButton *TF_PesquisaGlobal::BotaoPesquisa() const
{
    return B_Pesquisa;
}

QVariant TF_PesquisaGlobal::Open()
{
    // Closes the query on every way out, including a throw. The return value is computed before
    // the guard runs, so the field is still readable.
    const auto closeQuery = qScopeGuard([this] { Query.close(); });
    if (ui::runModal(*this) != QDialog::Accepted)
        return {};
    // ResultField counts from 1, fields from 0: with 3 fields, 1 to 3 pass and 3 reads field(2). A
    // wrong column throws before Results is touched, which keeps the previous row's values.
    if (ResultField < 1 || ResultField > Query.fieldCount())
        throw db::DbError(QStringLiteral("Coluna de resultado inexistente: %1").arg(ResultField));
    QVariantList values;
    for (const db::Field *f : Query.fields())
        values << f->value();
    Results = values;
    return Query.field(ResultField - 1).value();
}

QVariant TF_PesquisaGlobal::GetResults(int index) const
{
    return index >= 1 && index <= Results.size() ? Results.at(index - 1) : QVariant();
}

void TF_PesquisaGlobal::showEvent(QShowEvent *event)
{
    TF_PesquisaGlobalBase::showEvent(event);
    guarded([this] { FormShow(); });
}

// Each show starts from an empty text, while the radio choice stays. With the panel offered, the
// empty text gives the pattern %% or %; without it the statement runs as it stands, reopened to
// read current rows.
void TF_PesquisaGlobal::FormShow()
{
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    Panel1->setVisible(WordSearch);
    if (WordSearch) {
        Word_Search->setFocus(Qt::OtherFocusReason);
        AtribuiParametro(); // reopens the query
    } else {
        Query.close();
        Query.open();
    }
}

// Builds the pattern from the trimmed, upper-cased text and reopens the query so that the new
// value takes effect. Typing " silva " gives %SILVA%, SILVA% or %SILVA by mode, so the statement
// has to compare it with upper-cased data.
void TF_PesquisaGlobal::AtribuiParametro()
{
    const QString t = Word_Search->text().trimmed().toUpper();
    QString padrao;
    if (RadioButton2->isChecked())
        padrao = t + u'%';
    else if (RadioButton3->isChecked())
        padrao = u'%' + t;
    else
        padrao = u'%' + t + u'%';
    // A bound parameter: the text reaches the statement only as an escaped literal.
    Query.paramByName(QStringLiteral("WordSearch")).setAsString(padrao);
    Query.close();
    Query.open();
}

void TF_PesquisaGlobal::B_PesquisaClick()
{
    AtribuiParametro();
}

void TF_PesquisaGlobal::OrdenaPorColuna(const QString &field)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const QString coluna = clausula::aspas(clausula::campo(Query, field).fieldName());

    const QStringList anterior = Query.sql();
    QVariantList parametros;
    for (qsizetype i = 0; i < Query.params().count(); ++i)
        parametros << Query.params().at(i).value();
    // Puts the saved values back by position after each setSql. The shorter count is the limit,
    // because a parameter in a replaced order clause is gone from the new statement.
    auto restauraParametros = [this, &parametros] {
        for (qsizetype i = 0; i < Query.params().count() && i < parametros.size(); ++i)
            Query.params().at(i).setValue(parametros.at(i));
    };

    const QString texto = anterior.join(u'\n') + u'\n';
    const QString minusculo = texto.toLower();
    const qsizetype w = minusculo.indexOf(QLatin1String("where"));
    const qsizetype o = minusculo.indexOf(QLatin1String("order by"));
    const qsizetype fim = texto.size() - 1; // the final line break stays out
    QString cabeca = texto;
    if (w >= 0)
        cabeca = texto.left(w);
    else if (o >= 0)
        cabeca = texto.left(o);
    QString condicao;
    // The offsets skip the keyword and one character after it: 6 for "where ", 9 for "order by ".
    // In "select * from T where A = 1" the keyword starts at 16, so the condition is read from 22.
    if (w >= 0)
        condicao = o > w ? texto.mid(w + 6, std::max<qsizetype>(0, o - (w + 6)))
                         : texto.mid(w + 6, std::max<qsizetype>(0, fim - (w + 6)));
    const QString ordem = o >= 0 ? texto.mid(o + 9, std::max<qsizetype>(0, fim - (o + 9))) : QString();

    QString novo = cabeca;
    if (!condicao.trimmed().isEmpty())
        novo += QStringLiteral(" where ") + condicao.trimmed();
    const QString direcao = texto.contains(QStringLiteral(" order by ") + coluna + QStringLiteral(" ASC /* ORDER ASC */"))
                              ? QStringLiteral(" DESC /* ORDER DESC */")
                              : QStringLiteral(" ASC /* ORDER ASC */");
    if (ordem != coluna)
        novo += QStringLiteral(" order by ") + coluna + direcao;

    Query.close();
    Query.setSql(QStringList{novo});
    restauraParametros();
    try {
        Query.open();
    } catch (const db::DbError &e) {
        if (e.sqlState() == QLatin1String("08004"))
            throw; // the session was refused, not the order
        // Opening with the new order failed, so the earlier statement and values go back and the
        // rows are read again. Abort then ends the click silently, as the user has already had the
        // message.
        ui::showMessage(tr("Erro no filtro!"), ui::MessageType::Error, ui::Buttons::Ok);
        Query.close();
        Query.setSql(anterior);
        restauraParametros();
        Query.open();
        throw db::Abort();
    }
}
