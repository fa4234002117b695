#pragma once
// Release of a load divergence: shows the weighed and the expected load with the limits, records
// the written justification on every load ticket of the weighing, then e-mails the release to the
// authorising user's superiors. A mail that cannot go out never undoes the saved release.
#include "framework/C_Form5.h"
#include "platform/mail/Mail.h"

#include <QDateTime>

class QLabel;
class QPlainTextEdit;

struct TDadosJustificativa {
    double codigoEmpresa = 0;
    QChar tipo;
    double idPesagem = 0;
    double pesagem1 = 0;    // weighed net weight
    double pesagem2 = 0;    // weight expected from the load tickets
    double diferenca = 0;
    double limiteMenor = 0;
    double limiteMaior = 0;
    QString romaneio;
    QDateTime ultimaPesagem;
    QString placa;
    QString strMensagem;
    QString usuario;          // the authorising user
    QString strJustificativa; // filled by the dialog
};

class TF_PesagemJustificativaDivergenciaCarregamento : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_PesagemJustificativaDivergenciaCarregamento(QWidget *parent = nullptr);

    QLabel *pnlMensagemSuperior;
    QWidget *pnlCabecalho;
    QWidget *pnlValores;
    QLabel *pnlCol01, *pnlCol02, *pnlCol03, *pnlCol04, *pnlCol05;
    QLabel *pnlLin01, *pnlLin02, *pnlLin03, *pnlLin04, *pnlLin05;
    QLabel *lblMensagemJustificativa;
    QLabel *Label1;
    QPlainTextEdit *memoJustificativa;
    QPlainTextEdit *mmNotificacaoPeso; // body template, evaluated by the database
    QToolButton *btnGravar;

    TDadosJustificativa dadosJustificativa;

    // Extra trusted certificates for the mail server (PEM file); the environment variable
    // BALANCA_MAIL_CA_FILE by default.
    QString arquivoCertificados;
    // Why the last release e-mail did not go out; empty when it went or was not due.
    QString erroEmail;

    void FormShow() override;
    virtual void btnGravarClick();

    static constexpr int tamanhoMaximo = 1020;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void distribuiLinha(QWidget *linha);
    // Sends the release e-mail; returns false (with erroEmail) when it was due and failed.
    bool enviaNotificacao();
};
