/*
 * Moves text between a field and a line edit: the link calls showField to fill the box and
 * storeField to write it back. Typing marks the link as modified, and that flag decides whether
 * focus changes, a new mask or a new letter case reload from the field or keep the typed text.
 * With a mask set, refusedByMask tests typed characters before the line edit sees them.
 */
#include "DataEdit.h"

#include "platform/db/DbError.h"
#include "platform/db/Field.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace widgets {

DataEdit::DataEdit(QWidget *parent) : QLineEdit(parent), m_link(new FieldLink(this))
{
    m_link->show = [this](db::Field *f) { showField(f); };
    m_link->store = [this](db::Field &f) { storeField(f); };
    // textEdited is emitted for user input and not for setText, so filling the box in showField
    // does not count as an edit.
    connect(this, &QLineEdit::textEdited, this, [this] { m_link->edited(); });
}

void DataEdit::setCharCase(CharCase charCase)
{
    if (m_charCase == charCase)
        return;
    m_charCase = charCase;
    delete validator();
    setValidator(charCase == CharCase::Normal ? nullptr : new CharCaseValidator(charCase, this));
    if (!m_link->isModified())
        m_link->reload();
}

void DataEdit::setEditMask(const QString &mask)
{
    m_editMaskText = mask;
    m_mask = EditMask::fromClassic(mask);
    // Read before the new input mask reshapes the content; an unsaved text then goes back in
    // through the new mask.
    const QString pending = text();
    setInputMask(m_mask.inputMask);
    if (m_link->isModified())
        setText(pending);
    else
        m_link->reload();
}

QString DataEdit::valueText() const
{
    return m_mask.inputMask.isEmpty() ? text() : m_mask.storedText(displayText());
}

void DataEdit::showField(db::Field *f)
{
    QString t;
    if (f) {
        t = hasFocus() && m_link->canModify() && !isReadOnly() ? f->asString() : f->displayText();
        setAlignment((f->isNumeric() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    if (text() != t)
        setText(t);
}

void DataEdit::storeField(db::Field &f)
{
    // Required places of the mask left empty: the classic mask edit refuses to be left.
    if (!m_mask.inputMask.isEmpty() && !hasAcceptableInput() && !valueText().isEmpty())
        throw db::DbError(tr("Valor de entrada inválido. Use a tecla Esc para abandonar as alterações"));
    const QString text = valueText();
    FieldLink::checkText(f, text);
    f.setAsString(text);
}

void DataEdit::keyPressEvent(QKeyEvent *event)
{
    // Esc abandons a pending change (unless a shortcut of the form took the key first).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_link->isModified()) {
        m_link->reload();
        selectAll();
        event->accept();
        return;
    }
    if (refusedByMask(event)) {
        QApplication::beep();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool DataEdit::refusedByMask(const QKeyEvent *event) const
{
    const QString typed = event->text();
    if (m_mask.inputMask.isEmpty() || isReadOnly() || typed.size() != 1 || !typed.at(0).isPrint()
        || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const QChar c = typed.at(0);
    const QString shown = displayText();
    // A typed character replaces the selection, so the test begins at its start. If position 2 is
    // a literal '/', typing 5 there tests position 3, while typing '/' is let through.
    qsizetype pos = hasSelectedText() ? selectionStart() : cursorPosition();
    // Literals are stepped over; typing a literal's own character just moves past it.
    while (pos < shown.size() && m_mask.isLiteral(pos)) {
        if (shown.at(pos) == c)
            return false;
        ++pos;
    }
    return pos < shown.size() && !m_mask.accepts(pos, c);
}

void DataEdit::focusInEvent(QFocusEvent *event)
{
    // Switch from the display text to the text to edit, before the line edit selects it.
    if (!m_link->isModified())
        m_link->reload();
    QLineEdit::focusInEvent(event);
}

void DataEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (!FieldLink::leavesControl(event->reason()))
        return;
    // With nothing pending, the reload switches from the plain text back to the display text, as
    // hasFocus() is now false.
    if (m_link->isModified())
        m_link->commit();
    else
        m_link->reload();
}

} // namespace widgets
