#include "OwnTransaction.h"

#include "LostConnection.h"

#include <QSqlQuery>
#include <atomic>

namespace db {

namespace {
std::atomic<int> g_lockTimeout{5000};
}

int lockTimeout() { return g_lockTimeout; }
void setLockTimeout(int ms) { g_lockTimeout = ms < 0 ? 0 : ms; }

QString applyLockTimeout(Database &database)
{
    const int ms = g_lockTimeout;
    if (ms <= 0)
        return {};
    QSqlQuery q(database.connection());
    if (!q.exec(QStringLiteral("SELECT current_setting('lock_timeout'), set_config('lock_timeout', '%1ms', true)").arg(ms))
        || !q.next())
        throw statementError(database, q.lastError());
    return q.value(0).toString();
}

void beginWithLockTimeout(Database &database)
{
    // The statements the session keeps prepared are the module's every-save checks, whose first
    // plan fits every later run: planning each run anew (custom plans) would cost more than the
    // check itself.
    QStringList settings{QStringLiteral("SET LOCAL plan_cache_mode = force_generic_plan")};
    if (const int ms = g_lockTimeout; ms > 0)
        settings << QStringLiteral("SET LOCAL lock_timeout = '%1ms'").arg(ms);
    database.startTransactionWithFirst(settings);
}

void restoreLockTimeout(Database &database, const QString &previous)
{
    if (previous.isNull())
        return;
    // The server's own text of the setting ("0", "5s"), escaped all the same.
    QString literal = previous;
    literal.replace(u'\'', QLatin1String("''"));
    QSqlQuery q(database.connection());
    if (!q.exec(QStringLiteral("SELECT set_config('lock_timeout', '%1', true)").arg(literal)))
        throw statementError(database, q.lastError());
}

} // namespace db
