/*
 * Builds the authorising login in code: a tool bar above a grid with the picture, the prompt and
 * the two edits, plus a database component owned by the dialog. Captions are kept apart in
 * retranslateUi, which runs at the end of construction and again when the language changes. The
 * buttons are not connected here; TF_LoginOrdemCompra derives from this class and gives them their
 * actions.
 */
#include "C_Login.h"

#include "platform/db/Database.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TCF_Login::TCF_Login(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CF_Login"));
    auto *raiz = new QVBoxLayout(this);
    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    auto *barra = new QHBoxLayout(ToolBar1);
    barra->setContentsMargins(2, 2, 2, 2);
    auto botao = [this, barra](const char *nome, QStyle::StandardPixmap glifo) {
        auto *b = new QToolButton(ToolBar1);
        b->setObjectName(QLatin1String(nome));
        b->setIcon(style()->standardIcon(glifo));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // Without a focus policy, a click on a button leaves the keyboard focus in the edit being
        // typed in.
        b->setFocusPolicy(Qt::NoFocus);
        barra->addWidget(b);
        return b;
    };
    B_Ok = botao("B_Ok", QStyle::SP_DialogOkButton);
    B_Cancel = botao("B_Cancel", QStyle::SP_DialogCancelButton);
    barra->addStretch();

    auto *corpo = new QGridLayout;
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(48, 48));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setEchoMode(QLineEdit::Password);
    Edit2->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoPredictiveText | Qt::ImhSensitiveData);
    // The picture spans all three grid rows, beside the prompt and both edits.
    corpo->addWidget(Image1, 0, 0, 3, 1, Qt::AlignTop);
    corpo->addWidget(Label1, 0, 1, 1, 2);
    corpo->addWidget(Label2, 1, 1);
    corpo->addWidget(Edit1, 1, 2);
    corpo->addWidget(Label3, 2, 1);
    corpo->addWidget(Edit2, 2, 2);
    raiz->addWidget(ToolBar1);
    raiz->addLayout(corpo);

    // Its own connection, never a login prompt: the credentials come from the two edits.
    Database_Login = new db::Database(QStringLiteral("Database_Login"), this);
    setMinimumWidth(340);
    // Comes last because it writes to labels and buttons that must already exist.
    retranslateUi();
}

void TCF_Login::retranslateUi()
{
    Label1->setText(tr("Digite o nome e a Senha do Usuário"));
    Label2->setText(tr("Usuário"));
    Label3->setText(tr("Senha"));
    B_Ok->setText(tr("&OK"));
    B_Cancel->setText(tr("&Cancel"));
}

void TCF_Login::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

// Runs on every show, so a moved dialog is centred again when reopened. With a free area of 1920 x
// 1040 and a dialog of 340 x 160, the centres (959, 519) and (169, 79) put its corner at (790,
// 440).
void TCF_Login::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred on the screen, not on the form that opened it.
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}
