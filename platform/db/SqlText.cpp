/*
 * Turns SQL with named parameters into text for the server, either with the values written in as
 * literals or with $1, $2 and the values kept apart. findParams() is the scanner behind both
 * forms: it gives positions in the original text in ascending order, and the binding functions
 * copy the stretches between them. Values come from the caller's valueOf and go through
 * sqlLiteral(). literalType() mirrors its cases, so a change to how one type is written has to be
 * made in both.
 */
#include "SqlText.h"

#include "DbError.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QSqlField>
#include <QTime>
#include <cmath>

namespace db {

namespace {

// Letters are Unicode letters, so accented names work unquoted. A space or a point ends the name;
// names with such characters need the quoted form.
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

} // namespace

QList<ParamRef> findParams(const QString &sql)
{
    QList<ParamRef> out;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        // An unclosed quote runs to the end of the text, so nothing after it counts as a
        // parameter.
        if (c == u'\'' || c == u'"') { // literal or quoted identifier; doubled quotes stay inside
            const QChar q = c;
            ++i;
            while (i < n) {
                if (sql.at(i) == q) {
                    // In 'it''s :X' the pair is stepped over as one, so the literal goes on and :X
                    // stays text.
                    if (i + 1 < n && sql.at(i + 1) == q) { i += 2; continue; }
                    break;
                }
                ++i;
            }
            ++i;
        } else if (c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') {
            while (i < n && sql.at(i) != u'\n') ++i;
        } else if (c == u'/' && i + 1 < n && sql.at(i + 1) == u'*') {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == u':') {
            // Both colons are skipped together; otherwise the second one in "A::date" would start
            // a parameter named date.
            if (i + 1 < n && sql.at(i + 1) == u':') { i += 2; continue; } // cast
            // Reached by a third colon in a row, whose predecessor was already consumed as half of
            // a cast.
            if (i > 0 && sql.at(i - 1) == u':') { ++i; continue; }
            if (i + 1 < n && sql.at(i + 1) == u'"') {
                // For :"A B" at index 0 the closing quote is at 5, which gives the name A B and
                // length 6. Without a closing quote just the colon is passed, and the quote is
                // then read as an opening one.
                const qsizetype close = sql.indexOf(u'"', i + 2);
                if (close < 0) { ++i; continue; }
                out.append({sql.mid(i + 2, close - i - 2), i, close - i + 1});
                i = close + 1;
            } else {
                qsizetype j = i + 1;
                while (j < n && isNameChar(sql.at(j))) ++j;
                // A colon with no name character after it, as in ":=", is left in the text as it
                // is.
                if (j > i + 1)
                    out.append({sql.mid(i + 1, j - i - 1), i, j - i});
                i = j;
            }
        } else {
            ++i;
        }
    }
    return out;
}

// The first spelling wins: ":Id, :ID, :B" gives Id and B.
QStringList paramNames(const QString &sql)
{
    QStringList names;
    for (const ParamRef &p : findParams(sql)) {
        bool seen = false;
        for (const QString &n : std::as_const(names))
            if (n.compare(p.name, Qt::CaseInsensitive) == 0) { seen = true; break; }
        if (!seen)
            names << p.name;
    }
    return names;
}

QString sqlLiteral(const QVariant &value, const QSqlDriver *driver)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("NULL");
    // Without the parentheses "10-:a" with -5 would become "10--5", and the server would take the
    // rest of the line for a comment.
    auto number = [](const QString &text) { return text.startsWith(u'-') ? u'(' + text + u')' : text; };
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Int: case QMetaType::Short: case QMetaType::Long: case QMetaType::LongLong:
    case QMetaType::SChar:
        return number(QString::number(value.toLongLong()));
    case QMetaType::UInt: case QMetaType::UShort: case QMetaType::ULong: case QMetaType::ULongLong:
    case QMetaType::UChar:
        return QString::number(value.toULongLong());
    case QMetaType::Double: case QMetaType::Float: {
        const double d = value.toDouble();
        if (std::isnan(d)) return QStringLiteral("'NaN'::float8");
        if (std::isinf(d)) return d > 0 ? QStringLiteral("'Infinity'::float8") : QStringLiteral("'-Infinity'::float8");
        // The shortest text that reads back as the same double, so 0.1 is written 0.1 and not with
        // its binary rounding digits.
        return number(QString::number(d, 'g', QLocale::FloatingPointShortest));
    }
    case QMetaType::QDate:
        return QStringLiteral("DATE '%1'").arg(value.toDate().toString(QStringLiteral("yyyy-MM-dd")));
    case QMetaType::QTime:
        return QStringLiteral("TIME '%1'").arg(value.toTime().toString(QStringLiteral("HH:mm:ss.zzz")));
    case QMetaType::QDateTime:
        return QStringLiteral("TIMESTAMP '%1'")
            .arg(value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
    case QMetaType::QByteArray:
        // The bytes 01 FF become '\x01ff'::bytea.
        return QStringLiteral("'\\x%1'::bytea").arg(QString::fromLatin1(value.toByteArray().toHex()));
    default: {
        QString text = value.toString();
        text.remove(QChar(0)); // PostgreSQL text cannot hold NUL
        // Only the connection's driver knows how its session reads backslashes.
        if (!driver)
            throw DbError(QCoreApplication::translate("db::SqlText",
                                                      "Texto sem a conexão que o escaparia: o comando não foi montado"));
        QSqlField f(QString(), QMetaType(QMetaType::QString));
        f.setValue(text);
        return driver->formatValue(f);
    }
    }
}

// Literals go straight to the output and are not scanned again, so a text value containing ":X"
// stays a text. For "ID = :ID" with 7, the reference starts at 5 with length 3: "ID = " is copied,
// 7 is written and copying resumes at 8. valueOf is asked once per occurrence, so it must answer
// the same each time.
QString bindParams(const QString &sql, const std::function<bool(const QString &, QVariant &)> &valueOf,
                   const QSqlDriver *driver)
{
    const QList<ParamRef> refs = findParams(sql);
    if (refs.isEmpty())
        return sql;
    QString out;
    out.reserve(sql.size() + refs.size() * 8);
    qsizetype pos = 0;
    for (const ParamRef &r : refs) {
        QVariant v;
        if (!valueOf(r.name, v))
            throw DbError(QCoreApplication::translate("db::SqlText", "Parâmetro '%1' não encontrado").arg(r.name));
        out += QStringView(sql).mid(pos, r.start - pos);
        out += sqlLiteral(v, driver);
        pos = r.start + r.length;
    }
    out += QStringView(sql).mid(pos);
    return out;
}

namespace {

// The type a literal of sqlLiteral() has, for the parameter that takes its place.
QString literalType(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("unknown");
    switch (value.typeId()) {
    case QMetaType::Bool:
        // sqlLiteral() writes booleans as 1 and 0, which the server reads as integers.
        return QStringLiteral("integer");
    case QMetaType::Int: case QMetaType::Short: case QMetaType::Long: case QMetaType::LongLong:
    case QMetaType::SChar: case QMetaType::UInt: case QMetaType::UShort: case QMetaType::UChar:
        return QStringLiteral("bigint");
    case QMetaType::ULong: case QMetaType::ULongLong:
        // An unsigned 64-bit value can exceed the bigint range.
        return QStringLiteral("numeric");
    case QMetaType::Double: case QMetaType::Float: {
        // A whole number is written without a point, which the server reads as an integer: so
        // "ID = $1" on a bigint column keeps its index, as the literal would.
        const double d = value.toDouble();
        if (!std::isfinite(d))
            return QStringLiteral("double precision");
        // 42.0 is declared bigint and 42.5 numeric. From 2^53 on, where doubles no longer hold
        // each whole number, whole values are numeric too.
        return std::trunc(d) == d && std::abs(d) < 9007199254740992.0 ? QStringLiteral("bigint") : QStringLiteral("numeric");
    }
    case QMetaType::QDate:
        return QStringLiteral("date");
    case QMetaType::QTime:
        return QStringLiteral("time");
    case QMetaType::QDateTime:
        return QStringLiteral("timestamp");
    case QMetaType::QByteArray:
        return QStringLiteral("bytea");
    default:
        return QStringLiteral("unknown");
    }
}

} // namespace

// Unlike bindParams(), this asks valueOf once per distinct name, at its first occurrence. "A = :X
// AND B = :Y OR C = :x" becomes "A = $1 AND B = $2 OR C = $1" with two types and two literals.
PositionalSql bindPositional(const QString &sql, const std::function<bool(const QString &, QVariant &)> &valueOf,
                             const QSqlDriver *driver)
{
    PositionalSql out;
    QStringList names;
    qsizetype pos = 0;
    for (const ParamRef &r : findParams(sql)) {
        qsizetype k = 0;
        while (k < names.size() && names.at(k).compare(r.name, Qt::CaseInsensitive) != 0)
            ++k;
        if (k == names.size()) {
            QVariant v;
            if (!valueOf(r.name, v))
                throw DbError(QCoreApplication::translate("db::SqlText", "Parâmetro '%1' não encontrado").arg(r.name));
            names << r.name;
            out.types << literalType(v);
            out.literals << sqlLiteral(v, driver);
        }
        out.text += QStringView(sql).mid(pos, r.start - pos);
        // The lists count from 0 and the placeholders from 1: entry k of types and literals
        // belongs to $(k + 1).
        out.text += u'$' + QString::number(k + 1);
        pos = r.start + r.length;
    }
    out.text += QStringView(sql).mid(pos);
    return out;
}

} // namespace db
