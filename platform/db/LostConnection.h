#pragma once
// A session the server ended (restart, terminated backend, broken link) is told apart from every
// other failure: SQLSTATE classes 08 (connection exception) and 57P (operator intervention). While
// the host's handle is held, its loss is final for the module until the host hands over a new
// session; the module never opens one of its own in its place.
#include "DbError.h"

#include <QString>

class QSqlError;

namespace db {

class Database;

bool isConnectionLost(const QString &sqlState);
inline bool isConnectionLost(const DbError &e) { return isConnectionLost(e.sqlState()); }

// The adopted host session broke (the driver found it gone); false for a connection of our own.
bool handleLost(const Database &database);

// The error of a statement on a lost session (SQLSTATE 08003); cause: the driver's own words.
DbError lostConnectionError(const QString &cause = {});

// The error of a failed statement: the server's text and SQLSTATE; a failure that broke the
// session without an SQLSTATE of the server's (libpq's "server closed the connection
// unexpectedly") is marked as a lost connection (08006).
DbError statementError(const Database &database, const QSqlError &error);

} // namespace db
