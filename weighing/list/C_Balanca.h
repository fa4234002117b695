#pragma once
// Layout of the weighing list: the filter panel (company, creation dates, category, ticket
// header), the bottom toolbar and the three tabs with one banded grid each come from
// C_Balanca.ui; the extra toolbar buttons, the glyphs and the grids' columns are set here.
// No behaviour here; the screen wires it.
#include "framework/C_EntryGrid5.h"

#include <memory>

class QCheckBox;
class QLabel;
class QTabWidget;
namespace widgets {
class BandedTableView;
class DataDateEdit;
class DataSetModel;
class LookupComboBox;
} // namespace widgets
namespace Ui {
class TCF_Balanca;
} // namespace Ui

class TCF_Balanca : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TCF_Balanca(QWidget *parent = nullptr);
    ~TCF_Balanca() override;

    // The tabs of PageControl1, in order.
    enum Aba { Pendentes, Fechadas, Canceladas };

    QWidget *Panel1;
    QLabel *Label1;
    widgets::LookupComboBox *DBLookupComboBox1;
    QLabel *Label2;
    widgets::DataDateEdit *AdrockDateTimeEdit1;
    QLabel *Label3;
    widgets::DataDateEdit *AdrockDateTimeEdit2;
    QLabel *Label4;
    widgets::LookupComboBox *DBLookupComboBox2;
    QCheckBox *CheckBox3;

    QToolButton *btnCancela;
    QToolButton *btnLiberarDivergencia;

    QWidget *Panel2;
    QToolButton *SpeedButton11;
    QToolButton *b_excel;

    QTabWidget *PageControl1;
    QWidget *TabSheet1;
    QWidget *TabSheet2;
    QWidget *TabSheet3;
    widgets::BandedTableView *cxGridPendentes;
    widgets::BandedTableView *cxGridFechadas;
    widgets::BandedTableView *cxGridCanceladas;
    widgets::DataSetModel *modeloPendentes;
    widgets::DataSetModel *modeloFechadas;
    widgets::DataSetModel *modeloCanceladas;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void montaGrade(widgets::BandedTableView *grid, widgets::DataSetModel *modelo, int aba);

    std::unique_ptr<Ui::TCF_Balanca> m_ui;
};
