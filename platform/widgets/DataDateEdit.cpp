#include "DataDateEdit.h"

#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/format/DateFormat.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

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

bool DataDateEdit::impossibleText(const QString &text) const
{
    const fmt::FormatSettings &settings = fmt::FormatSettings::current();
    QString pattern = QStringLiteral("^\\s*(\\d{2})%1(\\d{2})%1(\\d{4})").arg(QRegularExpression::escape(settings.dateSeparator));
    if (m_withTime)
        pattern += QStringLiteral("\\s+(\\d{2})%1(\\d{2})").arg(QRegularExpression::escape(settings.timeSeparator));
    const QRegularExpressionMatch m = QRegularExpression(pattern + QStringLiteral("\\s*$")).match(text);
    if (!m.hasMatch())
        return false;
    if (!QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt()).isValid())
        return true;
    return m_withTime && !QTime(m.captured(4).toInt(), m.captured(5).toInt()).isValid();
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

void DataDateEdit::requirePossible() const
{
    if (impossible())
        throw db::DbError(tr("Data inválida: %1! Informe a data no formato dd/mm/aaaa.").arg(lineEdit()->text().trimmed()));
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
        const QTime now = QTime::currentTime();
        setDateTime(QDateTime(QDate::currentDate(), m_withTime ? QTime(now.hour(), now.minute()) : QTime(0, 0)));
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
    if (impossible()) {
        // The spin box would put the previous date back: the text stays for correction, and the
        // field refuses it below with the message.
        QWidget::focusOutEvent(event);
        if (FieldLink::leavesControl(event->reason()))
            m_link->commit();
        return;
    }
    QDateTimeEdit::focusOutEvent(event);
    if (FieldLink::leavesControl(event->reason()))
        m_link->commit();
}

} // namespace widgets
