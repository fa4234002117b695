#include "DataDateEdit.h"

#include "platform/clock/Clock.h"
#include "platform/db/Field.h"
#include "platform/format/DateFormat.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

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

void DataDateEdit::storeField(db::Field &f)
{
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
    QDateTimeEdit::keyPressEvent(event);
}

void DataDateEdit::focusOutEvent(QFocusEvent *event)
{
    QDateTimeEdit::focusOutEvent(event);
    if (FieldLink::leavesControl(event->reason()))
        m_link->commit();
}

} // namespace widgets
