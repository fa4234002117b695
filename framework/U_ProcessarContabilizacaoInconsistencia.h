#pragma once
// The accounting inconsistencies the database recorded when the on-line accounting of a document
// failed: a read-only list with its row count, and a printed report with the full descriptions.
#include "C_Form5.h"
#include "platform/report/Report.h"

#include <memory>

class QLabel;
namespace db {
class Query;
}
namespace widgets {
class BandedTableView;
class DataSetModel;
}

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget *parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    db::Query *Q_Inconsistencia;
    QWidget *Divisor;
    QToolButton *B_Imprime;
    widgets::BandedTableView *cxGrid1;
    widgets::DataSetModel *cxGrid1Model;
    QLabel *Rodape; // "Total:" under the company column
    report::Report Relatorio;

    QString sEmpresaContabil;
    QString sPeriodoContabil;

    void FormCreate() override;
    virtual void RelatorioBeforePrint();
    virtual void B_ImprimeClick();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void montaRelatorio();
    void atualizaRodape();
};
