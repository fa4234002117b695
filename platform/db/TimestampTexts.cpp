#include "TimestampTexts.h"

#include "LibpqHandles.h"

#include <QHash>
#include <QSqlQuery>

namespace db {

namespace {

// Enough for every date of a few weeks of lists; a day's new texts push out the old ones.
constexpr qsizetype maxTexts = 50000;

} // namespace

QVariant timestampValue(QSqlQuery &q, int column, int type, const std::function<QVariant(const QVariant &)> &convert)
{
    static QHash<QByteArray, QVariant> converted;
    const PGresult *r = pgResult(q);
    // A forward-only read receives its rows one result at a time.
    const int row = r && PQntuples(r) == 1 ? 0 : q.at();
    if (!r || row < 0 || row >= PQntuples(r) || column >= PQnfields(r) || PQgetisnull(r, row, column))
        return convert(q.value(column));
    QByteArray key = QByteArray::number(PQftype(r, column)) + ' ' + QByteArray::number(type) + ' ';
    key.append(PQgetvalue(r, row, column), PQgetlength(r, row, column));
    if (const auto it = converted.constFind(key); it != converted.constEnd())
        return *it;
    const QVariant value = convert(q.value(column));
    if (converted.size() >= maxTexts)
        converted.clear();
    converted.insert(key, value);
    return value;
}

} // namespace db
