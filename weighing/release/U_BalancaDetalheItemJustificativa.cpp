/*
 * Asks for a written reason and reports the answer through vConfirma and the text left in
 * edtJustificativa. OK checks the length, sets the flag and accepts the dialog; leaving by B_Sair
 * clears the flag before the base class handles the exit. The caller has to read the flag before
 * using the text.
 */
#include "U_BalancaDetalheItemJustificativa.h"

#include "platform/ui/MessageService.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

TF_BalancaDetalheItemJustificativa::TF_BalancaDetalheItemJustificativa(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_BalancaDetalheItemJustificativa"));
    btnOk = addToolButton(QStringLiteral("btnOk"), QStyle::SP_DialogOkButton, B_Sair);
    auto *l = new QVBoxLayout(Client);
    Label1 = new QLabel(Client);
    Label1->setObjectName(QStringLiteral("Label1"));
    edtJustificativa = new QPlainTextEdit(Client);
    edtJustificativa->setObjectName(QStringLiteral("edtJustificativa"));
    l->addWidget(Label1);
    l->addWidget(edtJustificativa);
    connect(btnOk, &QToolButton::clicked, this, [this] { guard([this] { btnOkClick(); }); });
    resize(460, 260);
    retranslateUi();
    FormCreate();
}

void TF_BalancaDetalheItemJustificativa::retranslateUi()
{
    setWindowTitle(tr("Justificativa Divergência"));
    Label1->setText(tr("Justificativa"));
    btnOk->setText(tr("&Ok"));
    btnOk->setToolTip(tr("Confirma e Fecha"));
}

void TF_BalancaDetalheItemJustificativa::changeEvent(QEvent *event)
{
    TF_Single_Form5::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void TF_BalancaDetalheItemJustificativa::FormShow()
{
    TF_Single_Form5::FormShow();
    // OK first at the left edge, "Sair" right after it.
    if (auto *barra = qobject_cast<QBoxLayout *>(ToolBar1->layout())) {
        // removeWidget only takes a button out of the layout, without deleting it. Repeating this
        // on each show gives the same order.
        barra->removeWidget(btnOk);
        barra->insertWidget(0, btnOk);
        barra->removeWidget(B_Sair);
        barra->insertWidget(1, B_Sair);
    }
    edtJustificativa->setFocus();
}

void TF_BalancaDetalheItemJustificativa::btnOkClick()
{
    // Spaces and line breaks at either end do not count: 15 remaining characters are refused, 16
    // pass. A refusal leaves the dialog open with the text intact.
    if (edtJustificativa->toPlainText().trimmed().size() <= 15) {
        ui::showMessage(tr("É necessário informar uma justificativa maior que quinze caracteres!"),
                        ui::MessageType::Warning, ui::Buttons::Ok);
        return;
    }
    vConfirma = true;
    accept();
}

void TF_BalancaDetalheItemJustificativa::B_SairClick()
{
    vConfirma = false;
    TF_Single_Form5::B_SairClick();
}
