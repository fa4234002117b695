#pragma once
// A column of an open dataset, seen through the dataset's current record.
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <functional>

namespace db {

class Query;

class Field {
public:
    Field(Query *query, int index, const QString &name, QMetaType::Type type);

    const QString &fieldName() const { return m_name; }
    int index() const { return m_index; }
    QMetaType::Type dataType() const { return m_type; }
    bool isNumeric() const;
    bool isDateTime() const; // date, time or timestamp
    bool isBlob() const { return m_type == QMetaType::QByteArray; }
    Query &dataSet() const { return *m_query; }

    QString displayLabel() const { return m_label.isEmpty() ? m_name : m_label; }
    void setDisplayLabel(const QString &label) { m_label = label; }
    const QString &displayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString &format) { m_displayFormat = format; }
    bool visible() const { return m_visible; }
    void setVisible(bool v) { m_visible = v; }
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool v) { m_readOnly = v; }

    // The column's limits as the statement's result describes them: characters of a varchar(n)
    // or char(n), digits and decimals of a numeric(p,s); 0 or -1 when the column has none.
    int size() const { return m_size; }
    int precision() const { return m_precision; }
    int scale() const { return m_scale; }
    void setLimits(int size, int precision, int scale);
    // Refuses, naming the field, a value the column would reject or round (DbError).
    void checkLimits(const QVariant &v) const;

    // The current record's value (the edit buffer while editing).
    QVariant value() const;
    void setValue(const QVariant &v); // converts to the field's type; dataset must be editing
    QVariant oldValue() const;        // as read from the database (null on an inserted record)
    QVariant newValue() const { return value(); }
    bool isNull() const { return value().isNull(); }
    void clear() { setValue(QVariant()); }
    bool modified() const; // blobs: written since the record was read

    QString asString() const;   // numbers in the workstation's format, no grouping
    double asFloat() const;     // null gives 0
    qint64 asInteger() const;   // null gives 0
    QDateTime asDateTime() const;
    void setAsString(const QString &text); // parsed with the workstation's formats; empty = null
    void setAsFloat(double v) { setValue(v); }
    void setAsInteger(qint64 v) { setValue(v); }
    void setAsDateTime(const QDateTime &v) { setValue(v); }

    QString displayText() const; // through the display format
    static QString textOf(const QVariant &v, QMetaType::Type type, const QString &displayFormat);

    // Called after a value was set through this field.
    std::function<void(Field &)> onChange;

private:
    friend class Query;
    QVariant convert(const QVariant &v) const;

    Query *m_query;
    int m_index;
    QString m_name;
    QMetaType::Type m_type;
    QString m_label;
    QString m_displayFormat;
    bool m_visible = true;
    bool m_readOnly = false;
    int m_size = 0;
    int m_precision = -1;
    int m_scale = -1;
};

} // namespace db
