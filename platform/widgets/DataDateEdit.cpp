#include "DataDateEdit.h"

#include "platform/clock/Clock.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/format/DateFormat.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace widgets {

namespace {

// The editor's lowest value stands for "no date" and is shown as a blank.
const QDateTime &emptyMark()
{
    static const QDateTime mark(QDate(1752, 9, 14), QTime(0, 0));
    return mark;
}

} // namespace

DataDateEdit::DataDateEdit(QWidget *parent) : QDateTimeEdit(parent), m_link(new FieldLink(this))
{
    setCalendarPopup(true);
    setMinimumDateTime(emptyMark());
    setSpecialValueText(QStringLiteral(" "));
    applyFormat();
    setDateTime(emptyMark());
    m_link->show = [this](db::Field *f) { setValue(f ? f->asDateTime() : QDateTime()); };
    m_link->store = [this](db::Field &f) { storeField(f); };
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] { m_link->edited(); });
    // A text that names no date changes no value: the edit still counts, so it gets refused.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { m_link->edited(); });
}

void DataDateEdit::setWithTime(bool on)
{
    if (m_withTime == on)
        return;
    m_withTime = on;
    applyFormat();
}

void DataDateEdit::applyFormat()
{
    const QString sep = fmt::FormatSettings::current().dateSeparator;
    QString format = QStringLiteral("dd") + sep + QStringLiteral("MM") + sep + QStringLiteral("yyyy");
    if (m_withTime)
        format += QStringLiteral(" HH:mm");
    setDisplayFormat(format);
}

bool DataDateEdit::isEmpty() const
{
    return dateTime() <= emptyMark();
}

QDateTime DataDateEdit::value() const
{
    if (isEmpty())
        return {};
    const QDateTime dt = dateTime();
    return m_withTime ? QDateTime(dt.date(), QTime(dt.time().hour(), dt.time().minute()))
                      : QDateTime(dt.date(), QTime(0, 0));
}

void DataDateEdit::setValue(const QDateTime &value)
{
    setDateTime(value.isValid() && value > emptyMark() ? value : emptyMark());
}

QRegularExpressionMatch DataDateEdit::shape(const QString &text) const
{
    const fmt::FormatSettings &settings = fmt::FormatSettings::current();
    QString pattern = QStringLiteral("^(\\d{2})%1(\\d{2})%1(\\d{4})").arg(QRegularExpression::escape(settings.dateSeparator));
    if (m_withTime)
        pattern += QStringLiteral(" (\\d{2})%1(\\d{2})").arg(QRegularExpression::escape(settings.timeSeparator));
    return QRegularExpression(pattern + u'$').match(text.trimmed());
}

bool DataDateEdit::impossibleText(const QString &text) const
{
    const QRegularExpressionMatch m = shape(text);
    if (!m.hasMatch())
        return false;
    if (!QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt()).isValid())
        return true;
    return m_withTime && !QTime(m.captured(4).toInt(), m.captured(5).toInt()).isValid();
}

bool DataDateEdit::typeOver(const QString &typed)
{
    // Digits overwrite the text place by place and a separator skips to the next part, the way a
    // masked box types: the spin box's own typing moves a day or month that does not fit into one
    // that does, so "31/02" would never reach the operator's eyes as typed.
    QLineEdit *edit = lineEdit();
    QString text = edit->text();
    if (typed.size() != 1 || !shape(text).hasMatch())
        return false;
    int at = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const QChar c = typed.at(0);
    if (c.isDigit()) {
        while (at < text.size() && !text.at(at).isDigit())
            ++at;
        if (at < text.size()) {
            text[at] = c;
            ++at;
            while (at < text.size() && !text.at(at).isDigit())
                ++at;
            {
                // The spin box reads the text when the box is left (or the field asks): while the
                // operator types it must neither move nor reselect anything.
                const QSignalBlocker quiet(edit);
                edit->setText(text);
                edit->setCursorPosition(at);
            }
            m_link->edited();
        }
    } else if (c == fmt::FormatSettings::current().dateSeparator || c == fmt::FormatSettings::current().timeSeparator
               || c == u' ') {
        // At the start of a part already (the last digit moved past the separator): stay.
        if (at == 0 || text.at(at - 1).isDigit()) {
            while (at < text.size() && text.at(at).isDigit())
                ++at;
            while (at < text.size() && !text.at(at).isDigit())
                ++at;
        }
    } else {
        return false;
    }
    const QSignalBlocker quiet(edit);
    edit->setCursorPosition(at);
    return true;
}

QValidator::State DataDateEdit::validate(QString &input, int &pos) const
{
    // Left as typed: the base would move it to some date that exists.
    if (impossibleText(input))
        return QValidator::Intermediate;
    return QDateTimeEdit::validate(input, pos);
}

void DataDateEdit::fixup(QString &input) const
{
    if (!impossibleText(input))
        QDateTimeEdit::fixup(input);
}

void DataDateEdit::requirePossible()
{
    if (impossible())
        throw db::DbError(tr("Data inválida: %1! Informe a data no formato dd/mm/aaaa.").arg(lineEdit()->text().trimmed()));
    interpretText();
}

void DataDateEdit::storeField(db::Field &f)
{
    requirePossible();
    interpretText();
    const QDateTime v = value();
    if (f.dataType() == QMetaType::QString) {
        const QString format = m_withTime ? QStringLiteral("dd/mm/yyyy hh:nn") : QStringLiteral("dd/mm/yyyy");
        f.setAsString(v.isValid() ? fmt::formatDateTime(format, v) : QString());
    } else {
        f.setValue(v.isValid() ? QVariant(v) : QVariant());
    }
}

void DataDateEdit::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (!isReadOnly() && (key == Qt::Key_Delete || key == Qt::Key_Backspace)
        && (isEmpty() || lineEdit()->selectedText() == lineEdit()->text())) {
        clearValue();
        event->accept();
        return;
    }
    const bool digit = !event->text().isEmpty() && event->text().at(0).isDigit();
    if (!isReadOnly() && isEmpty() && (digit || key == Qt::Key_Up || key == Qt::Key_Down)) {
        const QDateTime now = clocks::localNow();
        setDateTime(QDateTime(now.date(), m_withTime ? QTime(now.time().hour(), now.time().minute()) : QTime(0, 0)));
        setSelectedSection(QDateTimeEdit::DaySection);
        if (!digit) {
            event->accept();
            return;
        }
    }
    if (!isReadOnly() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && typeOver(event->text())) {
        event->accept();
        return;
    }
    QDateTimeEdit::keyPressEvent(event);
}

void DataDateEdit::focusOutEvent(QFocusEvent *event)
{
    if (impossible()) {
        // The spin box would put the previous date back: the text stays for correction, and the
        // field refuses it below with the message.
        QWidget::focusOutEvent(event);
        if (FieldLink::leavesControl(event->reason()))
            m_link->commit();
        return;
    }
    // The digits typed over the text never told the spin box (its signals were quiet): read them
    // now, or leaving the box would write the old date back over them.
    interpretText();
    QDateTimeEdit::focusOutEvent(event);
    if (FieldLink::leavesControl(event->reason()))
        m_link->commit();
}

} // namespace widgets
