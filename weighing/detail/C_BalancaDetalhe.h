#pragma once
// Layout of the gate weighing screen: live display, identification, weighing and conference
// panels, and the detail panels (vehicle tare, additional data, grain classification, control
// document, exit/entry weighings), drawn in C_BalancaDetalhe.ui. Behaviour lives in U_BalancaDetalhe.
#include "framework/C_DetailGrid5.h"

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

#include <memory>

namespace Ui {
class TCF_BalancaDetalhe;
}

class TCF_BalancaDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TCF_BalancaDetalhe(QWidget *parent = nullptr);
    ~TCF_BalancaDetalhe() override;

    // Glyphs of the capture buttons: 0 read gross, 1 read tare, 2 reversal.
    QList<QIcon> imgList;

    QToolButton *SpeedButton3;
    QToolButton *btnLiberarDivergencia;

    // The live display; its labels are the display's own.
    VisorPeso *pnlVisorPesagem;
    QLabel *lblTituloVisor;
    QLabel *lblPesoBruto;
    QLabel *lblEstadoLink; // the indicator link beside the weight

    QGroupBox *Panel10;
    widgets::DataText *DBTextNumero;
    widgets::LookupComboBox *cmbUF;
    widgets::DataEdit *DBEdit1;
    widgets::DataEdit *edtControleVeiculo;
    QToolButton *btnControleVeiculo;
    widgets::DataText *DBText6;

    QWidget *pnlPesagens;
    QGroupBox *Pnl_Pesagem;
    QToolButton *SpeedButton1;
    widgets::DataEdit *DBEdit2;
    widgets::DataDateEdit *adrock_peso_bruto;
    widgets::DataText *txtDataPesoBruto;
    QToolButton *SpeedButton2;
    widgets::DataEdit *DBEdit3;
    widgets::DataDateEdit *adrock_tara;
    widgets::DataText *txtDataTara;
    widgets::DataText *DBTextLiquido;
    widgets::DataMemo *DBMemoObservacao;

    QGroupBox *Pnl_Conferencia;
    QToolButton *Spd_Bruto;
    widgets::DataEdit *EdtBrutoConferencia;
    widgets::DataText *txtDataConferenciaBruto;
    widgets::DataText *txtUsuarioConferenciaBruto;
    QToolButton *Spd_Tara;
    widgets::DataEdit *EdtTaraConferencia;
    widgets::DataText *txtDataConferenciaTara;
    widgets::DataText *txtUsuarioConferenciaTara;
    widgets::DataMemo *MemoObsConferencia;

    QWidget *PnlDetalhes;
    QFrame *PnlTaraVeiculo;
    widgets::DataText *txtTaraVeiculo;
    widgets::DataText *txtDiferencaTara;
    QLabel *Label10;
    QFrame *Panel3;
    QLabel *lblPanel3Diferenca;
    QLabel *lblPanel3Carga;
    QLabel *Label11;
    widgets::DataMemo *edtJustificativa;

    QGroupBox *pnlDadosAdicionais;
    widgets::DataEdit *edtTransportadora;
    widgets::DataEdit *edtMarcaCaminhao;
    widgets::DataEdit *edtMotorista;
    widgets::DataEdit *edtIdentidade;
    widgets::DataEdit *edtNumeroContainer;
    widgets::DataEdit *edtUfPlacaContainer;
    widgets::DataEdit *edtPlacaContainer;

    QFrame *pnlDadosClassificacaoGraos;
    widgets::DataEdit *edtUmidade;
    widgets::DataEdit *edtImpureza;
    widgets::DataEdit *edtArdAvar;
    widgets::DataEdit *edtEsverdeado;

    QFrame *pnlDocumentoControle;
    widgets::DataEdit *edtDocumentoControle;

    QGroupBox *pnlItemPesagem;
    widgets::BandedTableView *grdPesagens;
    widgets::DataSetModel *modeloItens; // the screen hands it the item query
    QWidget *pnlItens;
    QToolButton *btnInserirPesagens;
    QToolButton *btnAlterarPesagens;

    // Binds every data-aware control to the list's record.
    void ligaCampos(db::Query *registro);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void montaGradeItens();
    std::unique_ptr<Ui::TCF_BalancaDetalhe> m_ui;
};
