#pragma once
// The error dialog: every exception that escapes an event of the module's forms ends here. The
// database words the message for the operator; the raw text stays as technical information that
// can be copied.
#include <QDialog>
#include <exception>

class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QAction;

class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget *parent = nullptr);

    void Translate(QObject *sender, const std::exception &e);
    void Translate(QObject *sender, const QString &message);

    QPlainTextEdit *Memo1;
    QPushButton *SpeedButton1;
    QLabel *Image2;
    QMenu *PopupMenu1;
    QAction *Copiarinformaestcnicas1;
    QAction *Fechar1;
    QString sMensagemTecnica;
    QString sEstadoSql; // the server's SQL state of the last error, when it gave one

    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();
    // The text Copiarinformaestcnicas1Click puts on the clipboard.
    QString informacoesTecnicas() const;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void retranslateUi();
    void trata(const QString &message, const QString &sqlState);
    void inconsistenciaContabil(const QString &message);
    void mostra(const QString &message);
};

extern TF_Erro *F_Erro;
