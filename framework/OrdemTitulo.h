#pragma once
// Ordering a list statement by a clicked column title: the ORDER BY part (from the last ORDER BY
// marker line on) is replaced, so every click leaves one marker and one ORDER BY line.
#include <QString>
#include <QStringList>

namespace db {
class Query;
}

namespace clausula {

// When the WHERE marker line is appended on re-ordering.
enum class MarcadorWhere {
    SeAusenteDoTexto, // list screens: the text has no WHERE marker anywhere
    SeSemOrderBy,     // detail screens: no ORDER BY marker line was found
};

// The statement with its ORDER BY part replaced by the marker line and linhaOrderBy. An ORDER BY
// marker on the very first line counts as none (the statement would be left empty).
QStringList comOrderBy(QStringList sql, const QString &linhaOrderBy, MarcadorWhere regra);

// Reopens the query ordered by linhaOrderBy. A refused order runs under a savepoint, so inside the
// host's transaction it fails alone and leaves that transaction usable.
void reabreOrdenada(db::Query &query, const QString &linhaOrderBy, MarcadorWhere regra);

} // namespace clausula
