#pragma once
// The white toolbar strip at the top of the framework's dialogs (search and filter): the panel
// Panel_ToolBar holding Panel_TopToolBar, the tool bar ToolBar1 and the bottom line Bevel_Panel;
// flat buttons with the glyph above a bold navy caption.
#include <QIcon>

class QToolBar;
class QToolButton;
class QWidget;

struct BarraFerramentas {
    QWidget *Panel_ToolBar = nullptr;
    QToolBar *ToolBar1 = nullptr;
};

BarraFerramentas CriaBarraFerramentas(QWidget *form);

// A speed button appended to the bar; its caption and hint are set by the form's retranslation.
QToolButton *CriaBotaoBarra(QToolBar *bar, const QString &objectName, const QIcon &glyph);

// Shows or hides a button of the bar (a tool bar shows its widgets through their actions).
void MostraBotaoBarra(QToolButton *button, bool visivel);
bool BotaoBarraVisivel(const QToolButton *button);
