#pragma once
// Dates and timestamps of a result, kept by the text the server sent. Converting a local time
// makes the C library look the time zone up again (a check of the zone file each time when TZ
// is not set), and a list read again and again brings back the same texts: each is converted
// once.
#include <QVariant>
#include <functional>

class QSqlQuery;

namespace db {

// The value of a date or timestamp column on q's current row, as convert(q.value(column)) gives
// it for a field of the given type.
QVariant timestampValue(QSqlQuery &q, int column, int type, const std::function<QVariant(const QVariant &)> &convert);

} // namespace db
