#pragma once
// The libpq objects behind the PostgreSQL driver's handles: the session's connection and a
// query's current result. nullptr for another driver or no handle.
#include <libpq-fe.h>

class QSqlDatabase;
class QSqlQuery;

namespace db {

PGconn *pgConnection(const QSqlDatabase &d);
const PGresult *pgResult(const QSqlQuery &q);

} // namespace db
