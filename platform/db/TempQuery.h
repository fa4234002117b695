#pragma once
// A one-off query on a named database, freed when it goes out of scope, whatever happens.
#include "Query.h"

namespace db {

class TempQuery {
public:
    explicit TempQuery(const QString &databaseName = QStringLiteral("Data_Base")) { m_q.setDatabaseName(databaseName); }
    Query *operator->() { return &m_q; }
    Query &operator*() { return m_q; }

private:
    Query m_q;
};

} // namespace db
