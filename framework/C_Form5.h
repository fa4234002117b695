#pragma once
// Base of the simple dialogs: a close button, Esc to close, Enter to move to the next field.
#include "C_Global_Form5.h"

class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget *parent = nullptr);

    QToolButton *B_Sair;
    QMenu *PopupMenu3;
    QAction *Sair1;

    virtual void B_SairClick();
    virtual void Sair1Click();
    void FormCreate() override;
    bool FormKeyPress(QKeyEvent *event) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
};
