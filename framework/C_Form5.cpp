/*
 * Adds a close button, a popup menu with an Esc shortcut and Enter-key navigation to the base
 * form. The menu action clicks the button, so both ways of closing run through B_SairClick. The
 * constructor turns key preview on; without it FormKeyPress would not be called.
 */
#include "C_Form5.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>
#include <QToolButton>

TF_Single_Form5::TF_Single_Form5(QWidget *parent) : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_Single_Form5"));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);

    B_Sair = addToolButton(QStringLiteral("B_Sair"), QStyle::SP_DialogCloseButton);
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = addMenuItem(PopupMenu3, QStringLiteral("Sair1"), QKeySequence(Qt::Key_Escape));
    setPopupMenu(PopupMenu3);
    setKeyPreview(true);

    connect(B_Sair, &QToolButton::clicked, this, [this] { guard([this] { B_SairClick(); }); });
    connect(Sair1, &QAction::triggered, this, [this] { guard([this] { Sair1Click(); }); });
    retranslateUi();
}

void TF_Single_Form5::retranslateUi()
{
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    Sair1->setText(tr("&Sair"));
}

void TF_Single_Form5::changeEvent(QEvent *event)
{
    TF_Global_Form5::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void TF_Single_Form5::B_SairClick()
{
    close();
}

void TF_Single_Form5::Sair1Click()
{
    // click() does nothing on a disabled button, so disabling B_Sair blocks the Esc shortcut as
    // well.
    B_Sair->click();
}

void TF_Single_Form5::FormCreate()
{
    TF_Global_Form5::FormCreate();
    // Let the form paint before a screen's slow creation work.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// True takes the key away from the focused control, false lets it through. Enter steps through the
// columns of a plain grid, stays with a memo, and elsewhere moves the focus on.
bool TF_Single_Form5::FormKeyPress(QKeyEvent *event)
{
    if (!isEnterKey(event))
        return false;
    QWidget *active = focusWidget();
    if (isPlainDataGrid(active)) {
        selectNextColumn(static_cast<QTableView *>(active));
        return true;
    }
    if (isMemo(active))
        return false; // a new line in the memo
    focusNextControl();
    return true;
}
