/*
 * Builds the white tool bar strip of a dialog and the buttons on it, and shows, hides or queries
 * those buttons later. A form first creates the strip, then appends its buttons to the returned
 * ToolBar1. QToolBar wraps an added widget in an action that governs its visibility, so the later
 * calls look up that action through the button's parent and fall back to the widget itself when
 * there is none.
 */
#include "BarraFerramentas.h"

#include <QAction>
#include <QFrame>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

BarraFerramentas CriaBarraFerramentas(QWidget *form)
{
    BarraFerramentas b;
    b.Panel_ToolBar = new QWidget(form);
    b.Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    // Without this a plain child widget paints no background and the white palette colour would
    // not show.
    b.Panel_ToolBar->setAutoFillBackground(true);
    QPalette white = b.Panel_ToolBar->palette();
    white.setColor(QPalette::Window, Qt::white);
    b.Panel_ToolBar->setPalette(white);

    auto *layout = new QVBoxLayout(b.Panel_ToolBar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *top = new QWidget(b.Panel_ToolBar);
    top->setObjectName(QStringLiteral("Panel_TopToolBar"));
    top->setFixedHeight(5);
    layout->addWidget(top);

    b.ToolBar1 = new QToolBar(b.Panel_ToolBar);
    b.ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    b.ToolBar1->setMovable(false);
    b.ToolBar1->setFloatable(false);
    b.ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b.ToolBar1->setIconSize(QSize(16, 16));
    b.ToolBar1->setStyleSheet(QStringLiteral("QToolBar { background: white; border: none; spacing: 2px; }"));
    layout->addWidget(b.ToolBar1);

    auto *bevel = new QFrame(b.Panel_ToolBar);
    bevel->setObjectName(QStringLiteral("Bevel_Panel"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setFixedHeight(3);
    layout->addWidget(bevel);
    return b;
}

QToolButton *CriaBotaoBarra(QToolBar *bar, const QString &objectName, const QIcon &glyph)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(objectName);
    button->setIcon(glyph);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setMinimumSize(65, 40);
    // A click leaves the focus in the control being edited.
    button->setFocusPolicy(Qt::NoFocus);
    QFont f = button->font();
    f.setBold(true);
    button->setFont(f);
    QPalette p = button->palette();
    p.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    button->setPalette(p);
    bar->addWidget(button);
    return button;
}

namespace {
// Walks the bar's actions until one maps back to the button; null means that the parent is no tool
// bar or holds no action for it.
QAction *acaoDe(const QToolButton *button)
{
    auto *bar = qobject_cast<QToolBar *>(button->parentWidget());
    if (!bar)
        return nullptr;
    for (QAction *a : bar->actions())
        if (bar->widgetForAction(a) == button)
            return a;
    return nullptr;
}
} // namespace

void MostraBotaoBarra(QToolButton *button, bool visivel)
{
    if (QAction *a = acaoDe(button))
        a->setVisible(visivel);
    else
        button->setVisible(visivel);
}

bool BotaoBarraVisivel(const QToolButton *button)
{
    if (QAction *a = acaoDe(button))
        return a->isVisible();
    // isHidden reads the explicit flag, so a button counts as visible even before its window is
    // shown.
    return !button->isHidden();
}
