#pragma once
// The filter dialog behind a list screen's Filter button: the operator composes criteria
// (connector, field, operator, values) over the fields of the list's query, shown by the captions
// of the opener's grid; on confirmation the WHERE part of that query is rewritten, tried on the
// server without fetching rows, and the query reopened; a refusal names the criterion and why.
// Values reach the statement only as literals of the field's kind (texts quoted, dates parsed and
// rewritten, numbers checked); field names only from the query's own fields.
#include "LinhaCriterio.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

#include <QDialog>
#include <QVariantList>
#include <functional>

class QLabel;
class QToolBar;
class QToolButton;
class TCriterioCtrlGrid;

class TF_FiltroGlobal2 : public QDialog {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget *parent = nullptr);
    ~TF_FiltroGlobal2() override;

    QWidget *Panel_ToolBar = nullptr;
    QToolBar *ToolBar1 = nullptr;
    QToolButton *B_OK = nullptr;
    QToolButton *B_Cancela = nullptr;
    QWidget *Panel2 = nullptr; // header: captions and the navigator
    QLabel *Label1 = nullptr;  // "Critério de Seleção"
    QLabel *Label2 = nullptr;  // "Campo"
    QLabel *Label3 = nullptr;  // "Operador"
    QLabel *Label4 = nullptr;  // "Valor"
    QWidget *DBNavigator1 = nullptr;
    QToolButton *nbInsert = nullptr;
    QToolButton *nbDelete = nullptr;
    TCriterioCtrlGrid *DBCtrlGrid1 = nullptr;

    db::Query Q_Criterio;   // the criteria, one LinhaCriterio per row
    db::UpdateSql Upd_Criterio;
    db::Query QryTeste;     // the trial run

    QVariantList ParametersValues; // MTable's parameter values while its statement is rewritten
    QString CampoDefault;          // MTable's first field: the field of a new criterion
    bool OK = false;               // MTable was rewritten and reopened
    // The caption the opener's grid gives a field, set before Filtro(); unset or empty: the
    // field's name. The boxes and the messages show it; the criteria keep the name.
    std::function<QString(const QString &campo)> TituloCampo;

    // Runs the dialog for MTable; sets OK when MTable was rewritten and reopened. Cancelled or
    // refused, MTable keeps its statement, parameters and rows.
    void Filtro(db::Query &MTable);

    void B_OK1Click();
    void B_Cancela1Click();
    void Q_CriterioAfterInsert(db::Query &dataSet);
    void DBComboBox2Change(int row);
    void DBNavigator1Insert();
    void DBNavigator1Delete();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    bool TestaCriterio(db::Query &query);
    bool TestaSql(const QStringList &sql, const db::Query &MTable);
    // The criterion's SQL line; false, with the reason, when the row is not a valid criterion.
    // An invalid date shows its message and aborts.
    bool LinhaSql(const LinhaCriterio &linha, bool primeira, const db::Query &MTable, QString &sql,
                  QString &motivo) const;
    QString Titulo(const QString &campo) const;
    QString DescreveCriterio(const LinhaCriterio &linha, const db::Query &MTable) const;
    bool ValorSql(const db::Field &campo, const QString &texto, QString &sql) const;
};
