/*
 * Shows a field's text in a multi-line editor through the link's two callbacks, and commits when
 * focus leaves it.
 */
#include "DataMemo.h"

#include "platform/db/Field.h"

#include <QFocusEvent>

namespace widgets {

DataMemo::DataMemo(QWidget *parent) : QPlainTextEdit(parent), m_link(new FieldLink(this))
{
    m_link->show = [this](db::Field *f) {
        const QString t = f ? f->asString() : QString();
        // Setting equal text again would reset the cursor and the undo history.
        if (toPlainText() != t)
            setPlainText(t);
    };
    m_link->store = [this](db::Field &f) {
        const QString text = toPlainText();
        FieldLink::checkText(f, text);
        f.setAsString(text);
    };
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // textChanged also fires for setPlainText, so a text being loaded must not count as an
        // edit.
        if (!m_link->loading() && !isReadOnly())
            m_link->edited();
    });
}

void DataMemo::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (FieldLink::leavesControl(event->reason()))
        m_link->commit();
}

} // namespace widgets
