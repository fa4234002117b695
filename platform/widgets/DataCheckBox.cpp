/*
 * Binds a check box to a field through its FieldLink: show turns the value into a tick, store
 * turns the tick back into a value, and leaving the control commits.
 */
#include "DataCheckBox.h"

#include "platform/db/Field.h"

#include <QFocusEvent>

namespace widgets {

DataCheckBox::DataCheckBox(QWidget *parent) : QCheckBox(parent), m_link(new FieldLink(this))
{
    m_link->show = [this](db::Field *f) {
        bool on = false;
        if (f && !f->isNull()) {
            const QVariant v = f->value();
            // Numeric fields compare as numbers, so 1 matches 1.0; a null field shows unchecked.
            on = f->isNumeric() ? v.toDouble() == m_checked.toDouble() : v.toString() == m_checked.toString();
        }
        setChecked(on);
    };
    m_link->store = [this](db::Field &f) { f.setValue(isChecked() ? m_checked : m_unchecked); };
    connect(this, &QAbstractButton::toggled, this, [this] { m_link->edited(); });
}

void DataCheckBox::setValues(const QVariant &checked, const QVariant &unchecked)
{
    m_checked = checked;
    m_unchecked = unchecked;
    // Redraws against the new values, unless that would discard a pending edit.
    if (!m_link->isModified())
        m_link->reload();
}

void DataCheckBox::focusOutEvent(QFocusEvent *event)
{
    QCheckBox::focusOutEvent(event);
    if (FieldLink::leavesControl(event->reason()))
        m_link->commit();
}

} // namespace widgets
