#pragma once
// A failed statement aborts a PostgreSQL transaction. Work that may fail without spoiling the
// caller's transaction runs under a Savepoint: release() keeps it, leaving the scope without
// release() undoes it (and drops the savepoint) and leaves the transaction usable. Outside a
// transaction it does nothing.
#include "Database.h"

namespace db {

class Savepoint {
public:
    Savepoint(Database &database, const QString &name)
        : m_database(database), m_name(name), m_active(database.inTransaction())
    {
        if (m_active)
            m_database.savepoint(m_name);
    }
    ~Savepoint()
    {
        if (!m_active)
            return;
        try {
            m_database.rollbackToSavepoint(m_name);
            m_database.releaseSavepoint(m_name);
        } catch (...) {
        }
    }
    void release()
    {
        if (!m_active)
            return;
        m_database.releaseSavepoint(m_name);
        m_active = false;
    }
    Savepoint(const Savepoint &) = delete;
    Savepoint &operator=(const Savepoint &) = delete;

private:
    Database &m_database;
    QString m_name;
    bool m_active;
};

} // namespace db
