#pragma once
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

namespace db {

// One named parameter of a statement. A value set with a typed setter keeps that type even when
// null, so "clear" of a date parameter still binds a date-typed NULL.
class Param {
public:
    explicit Param(const QString &name = {}) : m_name(name) {}
    const QString &name() const { return m_name; }

    void setValue(const QVariant &v) { m_value = v; }
    void setAsFloat(double v) { m_value = v; }
    void setAsInteger(qint64 v) { m_value = v; }
    void setAsString(const QString &v) { m_value = v; }
    void setAsDate(const QDate &v) { m_value = v; }
    void setAsDateTime(const QDateTime &v) { m_value = v; }
    void clear() { m_value = QVariant(m_value.metaType()); }

    const QVariant &value() const { return m_value; }
    bool isNull() const { return m_value.isNull(); }

private:
    QString m_name;
    QVariant m_value;
};

// The parameters of one statement, found by name without regard to letter case.
class ParamList {
public:
    Param &byName(const QString &name); // throws DbError when the statement has no such parameter
    Param *find(const QString &name);
    const Param *find(const QString &name) const;
    qsizetype count() const { return m_params.size(); }
    Param &at(qsizetype i) { return m_params[i]; }
    // New names from a changed statement; values of names that stay are kept.
    void rebuild(const QStringList &names);

private:
    QList<Param> m_params;
};

} // namespace db
