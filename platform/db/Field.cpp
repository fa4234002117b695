/*
 * Gives typed access to one column of a dataset's current record. A Field stores no value: reads
 * fetch it from the Query, and writes go back through the Query's setFieldValue(). convert() turns
 * an incoming value into the column's type, checkLimits() tests a value against what setLimits()
 * recorded, and textOf() makes the text for both asString() and displayText(). Null passes through
 * these without an error. The Query is held by a bare pointer, so it must outlive its fields.
 */
#include "Field.h"

#include "DbError.h"
#include "Query.h"
#include "platform/format/DateFormat.h"
#include "platform/format/NumberFormat.h"

#include <QCoreApplication>
#include <algorithm>
#include <cfloat>
#include <cmath>

namespace db {

namespace {

// "dd/mm/yyyy", optionally followed by "hh:nn" or "hh:nn:ss".
QDateTime parseDateTime(const QString &text)
{
    const QString t = text.trimmed();
    const qsizetype space = t.indexOf(u' ');
    const QDate d = fmt::parseDate(space < 0 ? t : t.left(space));
    if (!d.isValid())
        return {};
    if (space < 0)
        return QDateTime(d, QTime(0, 0));
    const QString timeText = t.mid(space + 1).trimmed();
    // Seconds are tried first, then the short form, so "7:30:15" and "7:30" both parse. An
    // unreadable time makes the whole result invalid rather than falling back to midnight.
    QTime time = QTime::fromString(timeText, QStringLiteral("H:mm:ss"));
    if (!time.isValid())
        time = QTime::fromString(timeText, QStringLiteral("H:mm"));
    return time.isValid() ? QDateTime(d, time) : QDateTime();
}

} // namespace

Field::Field(Query *query, int index, const QString &name, QMetaType::Type type)
    : m_query(query), m_index(index), m_name(name), m_type(type)
{
}

bool Field::isNumeric() const
{
    return m_type == QMetaType::Int || m_type == QMetaType::LongLong || m_type == QMetaType::Double;
}

bool Field::isDateTime() const
{
    return m_type == QMetaType::QDate || m_type == QMetaType::QTime || m_type == QMetaType::QDateTime;
}

void Field::setLimits(int size, int precision, int scale)
{
    // A negative size becomes 0, which checkLimits() takes as no limit; for the scale a negative
    // number means that, and for the precision 0 or less.
    m_size = std::max(0, size);
    m_precision = precision;
    m_scale = scale;
}

void Field::checkLimits(const QVariant &v) const
{
    if (!v.isValid() || v.isNull())
        return;
    if (m_size > 0 && v.typeId() == QMetaType::QString) {
        // The server counts characters, not UTF-16 units, and cuts an excess made only of blanks.
        const QString text = v.toString();
        // end becomes the UTF-16 index just past the first m_size characters, a surrogate pair
        // counting as one. With size 3, "ab" plus an emoji gives end = 4, so nothing is left over
        // to test.
        qsizetype end = 0;
        for (int chars = 0; end < text.size() && chars < m_size; ++chars)
            end += text.at(end).isHighSurrogate() && end + 1 < text.size() && text.at(end + 1).isLowSurrogate() ? 2 : 1;
        // With size 3, "abc" followed by two blanks passes and "abcd" is refused.
        for (qsizetype i = end; i < text.size(); ++i)
            if (text.at(i) != u' ')
                throw DbError(QCoreApplication::translate("db::Field", "Texto maior que o permitido no campo %1! "
                                                                       "O campo aceita no máximo %2 caracteres.")
                                  .arg(displayLabel())
                                  .arg(m_size));
        return;
    }
    if (m_scale < 0 || !isNumeric())
        return;
    const double d = v.toDouble();
    // Infinity and NaN have no decimals to compare, so neither the scale nor the precision is
    // applied to them.
    if (!std::isfinite(d))
        return;
    // A decimal value held in binary differs from its digits in the last bits only; anything
    // beyond that is a decimal the column would round away.
    const double scaled = d * std::pow(10.0, m_scale);
    // With scale 2, 1.15 scales to about 114.99999999999999, within the tolerance of 115, and
    // passes; 1.155 scales to about 115.5, half a unit off, and is refused. The tolerance grows
    // with the number because the spacing of doubles does.
    const double whole = std::nearbyint(scaled);
    if (std::abs(scaled - whole) > 64 * DBL_EPSILON * std::max(1.0, std::abs(scaled))) {
        if (m_scale == 0)
            throw DbError(QCoreApplication::translate("db::Field", "O campo %1 aceita somente números inteiros!")
                              .arg(displayLabel()));
        throw DbError(QCoreApplication::translate("db::Field", "Valor com mais casas decimais que o permitido no "
                                                               "campo %1! O campo aceita no máximo %2 casas decimais.")
                          .arg(displayLabel())
                          .arg(m_scale));
    }
    // The scaled number is compared, so precision 5 with scale 2 allows 999.99 (99999) but refuses
    // 1000 (100000); the message then names 3 integer digits.
    if (m_precision > 0 && std::abs(whole) >= std::pow(10.0, m_precision))
        throw DbError(QCoreApplication::translate("db::Field", "Valor numérico maior que o permitido no campo %1! "
                                                               "O campo aceita no máximo %2 dígitos inteiros.")
                          .arg(displayLabel())
                          .arg(m_precision - m_scale));
}

QVariant Field::value() const
{
    const QList<QVariant> &values = m_query->currentValues();
    // When the record has no value at this index, the result is a null that still carries the
    // column's type.
    return m_index < values.size() ? values.at(m_index) : QVariant(QMetaType(m_type));
}

QVariant Field::oldValue() const
{
    if (m_query->m_rows.empty() || m_query->m_state == DataSetState::Insert)
        return QVariant(QMetaType(m_type));
    return m_query->m_rows[m_query->m_cursor]->original.at(m_index);
}

bool Field::modified() const
{
    if (!isBlob() || m_query->m_rows.empty())
        return false;
    // While editing, a mark in the buffer is enough; without one, the row's own marks below still
    // decide. These may be shorter than the column list, and an index past their end counts as not
    // modified.
    if (m_query->editing() && m_query->m_bufferBlobModified.testBit(m_index))
        return true;
    const QBitArray &row = m_query->m_rows[m_query->m_cursor]->blobModified;
    return m_index < row.size() && row.testBit(m_index);
}

void Field::setValue(const QVariant &v)
{
    m_query->setFieldValue(m_index, v);
}

QVariant Field::convert(const QVariant &v) const
{
    const QVariant null{QMetaType(m_type)};
    if (!v.isValid() || v.isNull())
        return null;
    const bool text = v.typeId() == QMetaType::QString;
    // Blank text clears a number, date or other non-text field, while a text field keeps its
    // blanks.
    if (text && v.toString().trimmed().isEmpty() && m_type != QMetaType::QString)
        return null;
    auto number = [&]() -> double {
        if (!text)
            return v.toDouble();
        bool ok = false;
        const double d = fmt::strToFloat(v.toString(), &ok);
        if (!ok)
            throw DbError(QCoreApplication::translate("db::Field", "'%1' não é um valor numérico válido").arg(v.toString()));
        return d;
    };
    auto dateTime = [&]() -> QDateTime {
        if (v.typeId() == QMetaType::QDate)
            return QDateTime(v.toDate(), QTime(0, 0));
        if (!text)
            return v.toDateTime();
        const QDateTime dt = parseDateTime(v.toString());
        if (!dt.isValid())
            throw DbError(QCoreApplication::translate("db::Field", "'%1' não é uma data válida").arg(v.toString()));
        return dt;
    };
    switch (m_type) {
    case QMetaType::Double: return number();
    // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    case QMetaType::Int: return int(std::llround(number()));
    case QMetaType::LongLong: return qint64(std::llround(number()));
    case QMetaType::QDateTime: return dateTime();
    case QMetaType::QDate: return dateTime().date();
    case QMetaType::QTime: return text ? QTime::fromString(v.toString(), QStringLiteral("HH:mm:ss")) : v.toTime();
    case QMetaType::Bool: return v.toBool();
    case QMetaType::QByteArray: return v.toByteArray();
    case QMetaType::QString:
        // A number put into a text field takes the same form asString() gives a Double field, not
        // the one QVariant would choose.
        if (v.typeId() == QMetaType::Double)
            return fmt::floatToStr(v.toDouble());
        return v.toString();
    default: return v;
    }
}

QString Field::asString() const
{
    return textOf(value(), m_type, QString());
}

double Field::asFloat() const
{
    const QVariant v = value();
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const double d = fmt::strToFloat(v.toString(), &ok);
        if (!ok)
            throw DbError(QCoreApplication::translate("db::Field", "'%1' não é um valor numérico válido").arg(v.toString()));
        return d;
    }
    return v.toDouble();
}

qint64 Field::asInteger() const
{
    // Going through asFloat() makes numeric text work here too, and 2.5 gives 3.
    return std::llround(asFloat());
}

QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    // Unlike in convert(), text that is no date gives an invalid QDateTime here, not a DbError.
    if (v.typeId() == QMetaType::QString)
        return parseDateTime(v.toString());
    return v.toDateTime();
}

void Field::setAsString(const QString &text)
{
    setValue(text);
}

QString Field::displayText() const
{
    return textOf(value(), m_type, m_displayFormat);
}

QString Field::textOf(const QVariant &v, QMetaType::Type type, const QString &displayFormat)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (type) {
    case QMetaType::Double:
        return displayFormat.isEmpty() ? fmt::floatToStr(v.toDouble()) : fmt::formatFloat(displayFormat, v.toDouble());
    case QMetaType::Int: case QMetaType::LongLong:
        return displayFormat.isEmpty() ? QString::number(v.toLongLong()) : fmt::formatFloat(displayFormat, v.toDouble());
    case QMetaType::QDate:
        return displayFormat.isEmpty() ? fmt::formatDate(v.toDate())
                                       : fmt::formatDateTime(displayFormat, QDateTime(v.toDate(), QTime(0, 0)));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        // An explicit format wins over the midnight rule below, so it can still show a time of
        // 00:00.
        if (!displayFormat.isEmpty())
            return fmt::formatDateTime(displayFormat, dt);
        // A time of midnight is shown as the date alone, as the classic runtime does.
        return dt.time() == QTime(0, 0) ? fmt::formatDate(dt.date()) : fmt::formatDateTime(dt);
    }
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return v.toString();
    }
}

} // namespace db
