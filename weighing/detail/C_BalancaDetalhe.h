#pragma once
// Layout of the gate weighing screen: live display, identification, weighing and conference
// panels, and the detail panels (vehicle tare, additional data, grain classification, control
// document, exit/entry weighings), drawn in C_BalancaDetalhe.ui. Behaviour lives in U_BalancaDetalhe.
#include "framework/C_DetailGrid5.h"
#include "ui_C_BalancaDetalhe.h"

#include <QIcon>

#include "platform/widgets/BandedTableView.h"
#include "platform/widgets/DataDateEdit.h"
#include "platform/widgets/DataEdit.h"
#include "platform/widgets/DataMemo.h"
#include "platform/widgets/DataSetModel.h"
#include "platform/widgets/DataText.h"
#include "platform/widgets/LookupComboBox.h"
#include "scale/VisorPeso.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

// Every widget of the layout file is a member under its Designer name (the generated class).
class TCF_BalancaDetalhe : public TF_DetailGrid5, public Ui::TCF_BalancaDetalhe {
    Q_OBJECT
public:
    explicit TCF_BalancaDetalhe(QWidget *parent = nullptr);
    ~TCF_BalancaDetalhe() override;

    // Glyphs of the capture buttons: 0 read gross, 1 read tare, 2 reversal.
    QList<QIcon> imgList;

    QToolButton *SpeedButton3 = nullptr;
    QToolButton *btnLiberarDivergencia = nullptr;

    // The live display's labels are the display's own (VisorPeso).
    QLabel *lblTituloVisor = nullptr;
    QLabel *lblPesoBruto = nullptr;
    QLabel *lblEstadoLink = nullptr; // the indicator link beside the weight

    widgets::DataSetModel *modeloItens = nullptr; // the screen hands it the item query

    // Binds every data-aware control to the list's record.
    void ligaCampos(db::Query *registro);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void montaGradeItens();
};
