/*
 * Each clock is a replaceable function held in a static; while it is empty, the time comes from
 * the database or the workstation.
 */
#include "Clock.h"

#include "platform/db/Dialect.h"
#include "platform/db/TempQuery.h"

namespace clocks {

namespace {
std::function<QDateTime()> &serverClock()
{
    static std::function<QDateTime()> clock;
    return clock;
}

std::function<QDateTime()> &localClock()
{
    static std::function<QDateTime()> clock;
    return clock;
}
} // namespace

QDateTime serverNow()
{
    if (serverClock())
        return serverClock()();
    // Reached only without a replacement, so a replaced clock runs no query here.
    db::TempQuery q;
    q->setSql(QStringLiteral("select %1 as \"Data\" from dual").arg(db::dialect::serverNow));
    q->open();
    return q->fieldByName(QStringLiteral("Data")).asDateTime();
}

QDateTime localNow()
{
    return localClock() ? localClock()() : QDateTime::currentDateTime();
}

QDate localToday()
{
    // Taken from localNow, so a replaced local clock moves the date too.
    return localNow().date();
}

void setServerClock(std::function<QDateTime()> clock)
{
    serverClock() = std::move(clock);
}

void setLocalClock(std::function<QDateTime()> clock)
{
    localClock() = std::move(clock);
}

void resetClocks()
{
    // Assigning nullptr empties the function, which then tests false.
    serverClock() = nullptr;
    localClock() = nullptr;
}

} // namespace clocks
