/*
 * Edits a number as plain text and shows it in a second form when the focus is elsewhere. The text
 * of the line edit is the only store of the value: it is parsed on each read and formatted again
 * when a value is set or the box is entered. Keys are filtered one at a time to keep sign,
 * separator and decimals in order, while the range is checked on leaving, before the exit handler
 * runs.
 */
#include "NumEdit.h"

#include "platform/format/FormatSettings.h"
#include "platform/format/NumberFormat.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTimer>

TNumEdit::TNumEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setText(fixedText(0));
}

QChar TNumEdit::separator() const
{
    return fmt::FormatSettings::current().decimalSeparator;
}

double TNumEdit::valueOf(const QString &text, QChar decimalSeparator)
{
    // The leading zero lets an empty text, or one that begins with the separator, convert to a
    // number.
    QString kept = QStringLiteral("0");
    bool separatorSeen = false;
    bool any = false;
    for (QChar c : text) {
        if (c.isDigit()) {
            kept += c;
            any = true;
        } else if (c == decimalSeparator && !separatorSeen) {
            kept += QLatin1Char('.');
            separatorSeen = true;
            any = true;
        }
    }
    double v = kept.toDouble();
    // A lone '-' holds no number yet and gives plain 0.
    if (text.startsWith(QLatin1Char('-')) && any)
        v = -v;
    return v;
}

double TNumEdit::Value() const
{
    return valueOf(text(), separator());
}

QString TNumEdit::fixedText(double value) const
{
    return fmt::floatToStrF(value, fmt::FloatLayout::Fixed, 15, m_decimals);
}

void TNumEdit::setValue(double value)
{
    setText(fixedText(value));
    // With the whole text selected, the next digit typed starts a new number.
    if (hasFocus())
        selectAll();
    update();
}

void TNumEdit::setDecimals(int decimals)
{
    const double v = Value();
    m_decimals = std::max(0, decimals);
    setValue(v);
}

bool TNumEdit::rangeOk() const
{
    // Both limits at 0, their initial state, mean that no range is set. Otherwise both limits
    // belong to the range.
    if (m_min == 0 && m_max == 0)
        return true;
    const double v = Value();
    return m_min <= v && v <= m_max;
}

void TNumEdit::beep()
{
    QApplication::beep();
    emit beeped();
}

void TNumEdit::focusInEvent(QFocusEvent *event)
{
    // Rewrites what is in the box in the fixed form before editing starts, so the text has the set
    // number of decimals.
    setText(fixedText(Value()));
    QLineEdit::focusInEvent(event);
    // After the base, which may place the caret where the mouse is.
    QTimer::singleShot(0, this, [this] { if (hasFocus()) selectAll(); });
    selectAll();
}

void TNumEdit::focusOutEvent(QFocusEvent *event)
{
    // A refused value skips OnExit. The focus is asked back through the event loop, because the
    // current focus change is still being processed here.
    if (!rangeOk()) {
        if (OnOutOfRange)
            OnOutOfRange(*this);
        else
            beep();
        selectAll();
        // Keep the focus in the box.
        QTimer::singleShot(0, this, [this] { setFocus(); });
        QLineEdit::focusOutEvent(event);
        return;
    }
    QLineEdit::focusOutEvent(event);
    // The repaint swaps the editing text for the unfocused form.
    update();
    if (OnExit)
        OnExit(*this);
}

void TNumEdit::mousePressEvent(QMouseEvent *event)
{
    const bool hadFocus = hasFocus();
    QLineEdit::mousePressEvent(event);
    if (!hadFocus)
        selectAll();
}

void TNumEdit::keyPressEvent(QKeyEvent *event)
{
    QString typed = event->text();
    const int key = event->key();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // These keys skip the character tests; Ctrl+C, Ctrl+V and Ctrl+X carry control characters that
    // the next test would otherwise send straight to the base class.
    const bool editingKey = key == Qt::Key_Backspace || (ctrl && (key == Qt::Key_C || key == Qt::Key_V || key == Qt::Key_X));
    // Keys that move the caret or leave the box are not typed characters.
    if (!editingKey && (typed.isEmpty() || typed.at(0).category() == QChar::Other_Control)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QChar ch = typed.isEmpty() ? QChar() : typed.at(0);
    const QChar sep = separator();
    if (ch == QLatin1Char(',') || ch == QLatin1Char('.'))
        ch = sep;

    const bool accepted = editingKey || ch.isDigit() || ch == QLatin1Char('-') || ch == sep;
    // The text is tested as well as the value, since "-0,00" is not below zero but does show a
    // sign.
    const bool negative = Value() < 0 || text().startsWith(QLatin1Char('-'));
    // Refuses the separator when the box takes no decimals, and refuses characters that would land
    // in front of the minus sign.
    if (!accepted || (ch == sep && m_decimals == 0)
        || (negative && cursorPosition() == 0 && !hasSelectedText() && ch != QLatin1Char('-'))) {
        beep();
        return;
    }
    const bool allSelected = hasSelectedText() && selectedText() == text();
    if (ch == QLatin1Char('-')) {
        // Over a full selection '-' begins a new negative number instead of changing the sign of
        // the old one.
        if (allSelected) {
            insert(QStringLiteral("-"));
            return;
        }
        const int pos = cursorPosition();
        // The caret moves with the sign so that it stays beside the same digit: "12" with the
        // caret at 1 becomes "-12" with the caret at 2. A value of zero is left as it is.
        if (Value() > 0) {
            setText(QLatin1Char('-') + text());
            setCursorPosition(pos + 1);
        } else if (Value() < 0) {
            setText(text().mid(1));
            setCursorPosition(std::max(0, pos - 1));
        }
        return;
    }
    if (ch == sep) {
        const int existing = int(text().indexOf(sep));
        // The text holds one separator, so typing it again just moves the caret past the existing
        // one.
        if (existing >= 0 && !allSelected) {
            setCursorPosition(existing + 1);
            return;
        }
        // Over a selection the separator replaces it, as any typed character does.
        if (!hasSelectedText()) {
            const int pos = cursorPosition();
            // Cuts the tail that is about to become decimals. With 2 decimals, "12345" and the
            // caret at 1, the text becomes "123" and then "1,23".
            if (text().size() - pos > m_decimals)
                setText(text().left(pos + m_decimals));
            setCursorPosition(pos);
        }
        insert(QString(sep));
        return;
    }
    if (!editingKey || key != Qt::Key_Backspace) {
        const int existing = int(text().indexOf(sep));
        const int pos = cursorPosition();
        // A digit typed among decimals that are already full pushes out the last one: "1,25" with
        // the caret after the ',' becomes "1,2", then "1,92" when 9 is typed. At the end of the
        // text there is nothing to push out, so the box beeps.
        if (!editingKey && existing >= 0 && pos > existing && !hasSelectedText()
            && text().size() - existing - 1 >= m_decimals) {
            if (pos < text().size()) {
                setText(text().left(text().size() - 1));
                setCursorPosition(pos);
            } else {
                beep();
                return;
            }
        }
    }
    if (!typed.isEmpty() && ch != typed.at(0)) {
        insert(QString(ch));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TNumEdit::paintEvent(QPaintEvent *event)
{
    // The base class paints the focused box, with its caret and selection.
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    // Not focused: the value with thousands separators, drawn over the box's own frame.
    const QString shown = m_showSeparator ? fmt::floatToStrF(Value(), fmt::FloatLayout::Number, 15, m_decimals)
                                          : fixedText(Value());
    // The grouped number is painted without touching text(), so what Value() parses stays the
    // same.
    QPainter p(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &p, this);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).adjusted(2, 0, -2, 0);
    p.setPen(isEnabled() ? palette().color(QPalette::Text) : palette().color(QPalette::Disabled, QPalette::Text));
    p.drawText(r, int(alignment()), shown);
}
