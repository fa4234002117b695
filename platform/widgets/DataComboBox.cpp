/*
 * Copies a field's text into the combo box and back through two callbacks on the link; index
 * changes and typed text are reported to the link as edits, and losing focus commits them.
 */
#include "DataComboBox.h"

#include "platform/db/Field.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace widgets {

DataComboBox::DataComboBox(QWidget *parent) : QComboBox(parent), m_link(new FieldLink(this))
{
    m_link->show = [this](db::Field *f) {
        const QString t = f ? f->asString() : QString();
        setCurrentIndex(findText(t, Qt::MatchExactly));
        // An unlisted text gives index -1, so an editable box needs it written separately.
        if (isEditable() && currentText() != t)
            setEditText(t);
    };
    m_link->store = [this](db::Field &f) { f.setAsString(currentText()); };
    connect(this, &QComboBox::currentIndexChanged, this, [this] { m_link->edited(); });
    connect(this, &QComboBox::editTextChanged, this, [this] { m_link->edited(); });
}

void DataComboBox::setItems(const QStringList &items)
{
    const bool pending = m_link->isModified();
    const QString text = currentText();
    {
        // clear() and addItems() would otherwise emit index changes that reach the link as edits.
        // An unsaved text is put back here and kept, not reloaded.
        const QSignalBlocker block(this);
        clear();
        addItems(items);
        setCurrentIndex(findText(text, Qt::MatchExactly));
        if (isEditable())
            setEditText(text);
    }
    if (!pending)
        m_link->reload();
}

void DataComboBox::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    if (FieldLink::leavesControl(event->reason()))
        m_link->commit();
}

} // namespace widgets
