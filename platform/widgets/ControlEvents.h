#pragma once
// The enter and exit events of the classic controls, for any widget: the enter handler runs when
// the control receives the focus, the exit handler when the focus leaves it for another control
// (not when another window or a popup takes it). A data-aware control writes its text into the
// field first; when the field refuses the text the exit handler does not run. Handlers run inside
// the handler guard; an exit handler that fails gives the focus back to its control.
#include <QWidget>
#include <functional>

namespace widgets {

using ControlHandler = std::function<void(QWidget *sender)>;

void setOnEnter(QWidget *control, ControlHandler handler);
ControlHandler onEnter(const QWidget *control);
void setOnExit(QWidget *control, ControlHandler handler);
ControlHandler onExit(const QWidget *control);

} // namespace widgets
