#pragma once
// The authorising login: a user who holds a right (often not the operator at the scale) proves
// it by opening a second database connection with his own name and password; the server decides,
// nothing is compared here. The caller reads conectou and current_user afterwards.
#include "C_Login.h"

class QAction;
class QMenu;

class TF_LoginOrdemCompra : public TCF_Login {
    Q_OBJECT
public:
    explicit TF_LoginOrdemCompra(QWidget *parent = nullptr);
    ~TF_LoginOrdemCompra() override;

    QMenu *PopupMenu1;
    QAction *Ok1;
    QAction *Cancel1;

    // The credentials opened a connection.
    bool conectou = false;
    // The login the server accepted, in upper case as the user columns hold it; empty after a
    // failed attempt.
    QString current_user;
    // That login's USER_ID in the server's user catalogue (0 when not found).
    qint64 codigo_user = 0;

    virtual void FormActivate();
    virtual void B_OkClick();
    virtual void B_CancelClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    bool conecta(const QString &usuario, const QString &senha);
};
