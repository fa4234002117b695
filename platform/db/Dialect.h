#pragma once
// The few SQL constructs that differ from the suite's original database, each written once.
#include <QString>

namespace db::dialect {

// "schema.name" or "name", letters, digits and underscores only.
bool isQualifiedIdentifier(const QString &name);

// Expression giving the next value of a sequence; throws DbError for a name that is not a plain
// (optionally schema-qualified) identifier, so no text can change the statement.
QString nextValue(const QString &sequence);

// The server's clock, to the second, as a timestamp without time zone.
inline const QString serverNow = QStringLiteral("localtimestamp(0)");

// The login of the session in upper case: user columns hold it, and it stays the login after
// the application role is enabled (current_user would then be the role).
inline const QString sessionUser = QStringLiteral("upper(session_user)");

// Query returning the login's row when the role named by the parameter :ROLE is granted to it
// directly (roles reached through other roles do not count).
extern const QString directRoleGrant;

// The server's user catalogue as the relation ALL_USERS (USERNAME in upper case, like the user
// columns; USER_ID the role's identifier), for "... FROM <allUsers> all_users ...".
extern const QString allUsers;

// A number or date as text in one of the suite's formats ("999999D999", "999999",
// "dd/mm/yyyy hh24:mi:ss"): the expression that formats expr with it. Formats are written into the
// statement, so only these known ones are accepted (DbError otherwise).
QString toChar(const QString &expr, const QString &format);

// A server procedure call: procedures are functions run with SELECT.
QString call(const QString &function, const QString &arguments = {});

} // namespace db::dialect
