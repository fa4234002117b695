#pragma once
// The weighbridge screen. For now it shows the session the module works in (user, company,
// workstation, server clock); the weighing list grows here.
#include <QDialog>

class QLabel;

class TF_Balanca : public QDialog {
    Q_OBJECT
public:
    explicit TF_Balanca(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void retranslateUi();
    void FormShow();

    QLabel *lblTitulo;
    QLabel *lblUsuario;
    QLabel *lblEmpresa;
    QLabel *lblEstacao;
    QLabel *lblServidor;
};

