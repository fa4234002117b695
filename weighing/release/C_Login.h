#pragma once
// Layout of the authorising login: picture, prompt, user name, password, the OK/Cancel tool bar
// and the second database component the credentials are proved on. No behaviour here.
#include <QDialog>

class QLabel;
class QLineEdit;
class QToolButton;
namespace db {
class Database;
} // namespace db

class TCF_Login : public QDialog {
    Q_OBJECT
public:
    explicit TCF_Login(QWidget *parent = nullptr);

    QLabel *Image1;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QWidget *ToolBar1;
    QToolButton *B_Ok;
    QToolButton *B_Cancel;
    db::Database *Database_Login;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void retranslateUi();
};
