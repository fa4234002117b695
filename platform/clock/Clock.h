#pragma once
// "Now" as the module reads it: the database server's clock and the workstation's. Every date the
// module stamps comes from here, so a test can set the two clocks apart and see which one was used.
#include <QDate>
#include <QDateTime>

#include <functional>

namespace clocks {

// The server's date and time (a query on the default connection, to the second).
QDateTime serverNow();
// The workstation's date and time, and its date.
QDateTime localNow();
QDate localToday();

// Replace a clock; an empty function restores the real one.
void setServerClock(std::function<QDateTime()> clock);
void setLocalClock(std::function<QDateTime()> clock);
// Both clocks back to the real ones.
void resetClocks();

} // namespace clocks
