#pragma once
// The written reason for accepting an exit/entry item whose difference is out of limits.
#include "framework/C_Form5.h"

class QLabel;
class QPlainTextEdit;

class TF_BalancaDetalheItemJustificativa : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_BalancaDetalheItemJustificativa(QWidget *parent = nullptr);

    QLabel *Label1;
    QPlainTextEdit *edtJustificativa;
    QToolButton *btnOk;
    // True once OK accepted the text.
    bool vConfirma = false;

    virtual void btnOkClick();
    void B_SairClick() override;
    void FormShow() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
};
