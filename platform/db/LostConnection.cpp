/*
 * Tells lost sessions from other failures by SQLSTATE and builds the DbError for each. The codes
 * set here, 08003 and 08006, both begin with 08, so isConnectionLost() recognises errors that
 * carry them.
 */
#include "LostConnection.h"

#include "Database.h"

#include <QCoreApplication>
#include <QSqlError>

namespace db {

bool isConnectionLost(const QString &sqlState)
{
    // The P matters: "57P01" (server shutdown) counts as lost, while "57014" (a cancelled
    // statement) leaves the session usable.
    return sqlState.startsWith(QLatin1String("08")) || sqlState.startsWith(QLatin1String("57P"));
}

bool handleLost(const Database &database)
{
    return database.adopted() && !database.connected();
}

DbError lostConnectionError(const QString &cause)
{
    return DbError(QCoreApplication::translate("db::Database", "Conexão com o banco de dados perdida")
                       + (cause.isEmpty() ? QString() : u'\n' + cause),
                   QStringLiteral("08003"));
}

DbError statementError(const Database &database, const QSqlError &error)
{
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.text();
    QString state = error.nativeErrorCode();
    if (state.isEmpty() && !database.connected())
        state = QStringLiteral("08006");
    return DbError(text, state);
}

} // namespace db
