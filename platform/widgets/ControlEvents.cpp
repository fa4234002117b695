/*
 * Gives a widget enter and exit handlers through an event filter object that is its child and is
 * destroyed with it. The setters create that child on demand, while the getters only look it up,
 * so one filter serves both handlers. On focus loss the field is committed first, then the exit
 * handler runs, and a failing handler queues the focus back.
 */
#include "ControlEvents.h"

#include "FieldLink.h"
#include "platform/ui/HandlerGuard.h"

#include <QFocusEvent>
#include <QPointer>
#include <QTimer>

namespace widgets {

namespace {

class ControlEvents : public QObject {
public:
    explicit ControlEvents(QWidget *control) : QObject(control), m_control(control)
    {
        setObjectName(QStringLiteral("qt_control_events"));
        control->installEventFilter(this);
    }

    // Uses dynamic_cast because the class has no Q_OBJECT macro for Qt's own casts to rely on. A
    // null control yields null.
    static ControlEvents *of(const QWidget *control)
    {
        if (control)
            for (QObject *child : control->children())
                if (auto *e = dynamic_cast<ControlEvents *>(child))
                    return e;
        return nullptr;
    }
    static ControlEvents &attach(QWidget *control)
    {
        ControlEvents *e = of(control);
        return e ? *e : *new ControlEvents(control);
    }

    ControlHandler enter;
    ControlHandler exit;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_control)
            return false;
        if (event->type() == QEvent::FocusIn && enter) {
            // Runs a copy, so the handler may replace itself through setOnEnter() while it is
            // executing.
            const ControlHandler h = enter;
            ui::guarded([&] { h(m_control); });
        } else if (event->type() == QEvent::FocusOut && exit
                   && FieldLink::leavesControl(static_cast<QFocusEvent *>(event)->reason())) {
            // The text reaches the field before the handler looks at it.
            if (auto *link = m_control->findChild<FieldLink *>(QString(), Qt::FindDirectChildrenOnly))
                if (!link->commit())
                    return false;
            const ControlHandler h = exit;
            if (!ui::guarded([&] { h(m_control); })) {
                QPointer<QWidget> control = m_control;
                // Deferred to the event loop because the focus change is still under way here. The
                // control may be disabled or hidden by then, hence the checks.
                QTimer::singleShot(0, m_control, [control] {
                    if (control && control->isEnabled() && control->isVisible())
                        control->setFocus(Qt::OtherFocusReason);
                });
            }
        }
        // The event is never consumed, so the widget still does its own focus handling.
        return false;
    }

private:
    QWidget *m_control;
};

} // namespace

void setOnEnter(QWidget *control, ControlHandler handler)
{
    ControlEvents::attach(control).enter = std::move(handler);
}

ControlHandler onEnter(const QWidget *control)
{
    const ControlEvents *e = ControlEvents::of(control);
    return e ? e->enter : ControlHandler();
}

void setOnExit(QWidget *control, ControlHandler handler)
{
    ControlEvents::attach(control).exit = std::move(handler);
}

ControlHandler onExit(const QWidget *control)
{
    const ControlEvents *e = ControlEvents::of(control);
    return e ? e->exit : ControlHandler();
}

} // namespace widgets
