#pragma once
// Layout of the weighing list: the filter panel (company, creation dates, category, ticket
// header), the bottom toolbar and the three tabs with one banded grid each come from
// C_Balanca.ui; the extra toolbar buttons, the glyphs and the grids' columns are set here.
// No behaviour here; the screen wires it.
#include "framework/C_EntryGrid5.h"
#include "ui_C_Balanca.h"

namespace widgets {
class BandedTableView;
class DataSetModel;
} // namespace widgets

// Every widget of the layout file is a member under its Designer name (the generated class).
class TCF_Balanca : public TF_EntryGrid5, public Ui::TCF_Balanca {
    Q_OBJECT
public:
    explicit TCF_Balanca(QWidget *parent = nullptr);
    ~TCF_Balanca() override;

    // The tabs of PageControl1, in order.
    enum Aba { Pendentes, Fechadas, Canceladas };

    QToolButton *btnCancela = nullptr;
    QToolButton *btnLiberarDivergencia = nullptr;

    widgets::DataSetModel *modeloPendentes = nullptr;
    widgets::DataSetModel *modeloFechadas = nullptr;
    widgets::DataSetModel *modeloCanceladas = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void montaGrade(widgets::BandedTableView *grid, widgets::DataSetModel *modelo, int aba);
};
