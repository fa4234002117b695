#pragma once
// A transaction of our own unless one is already open. Inside another's transaction (the host's,
// or a save of the screen) the work runs under a savepoint: commit() keeps it for the owner to
// commit, and a failure undoes only our work and leaves the owner's transaction usable, since one
// failed statement would otherwise abort all of it. Leaving the scope without commit() undoes it.
#include "Savepoint.h"

#include <optional>

namespace db {

class OwnTransaction {
public:
    explicit OwnTransaction(Database &database, const QString &savepoint = QStringLiteral("balanca_trabalho"))
        : m_database(database), m_own(!database.inTransaction())
    {
        if (m_own)
            m_database.startTransaction();
        else
            m_savepoint.emplace(database, savepoint);
    }
    ~OwnTransaction() { rollback(); }
    // Commits our own transaction; inside another's, keeps the work for its owner to commit.
    void commit()
    {
        if (m_savepoint) {
            m_savepoint->release();
            m_savepoint.reset();
        } else if (m_own) {
            m_database.commit();
            m_own = false;
        }
    }
    // Undoes our work now (a handler that goes on after a failure); nothing once committed.
    void rollback()
    {
        m_savepoint.reset(); // rolls back to the savepoint
        if (!m_own)
            return;
        m_own = false;
        try {
            if (m_database.inTransaction())
                m_database.rollback();
        } catch (...) {
        }
    }
    bool own() const { return m_own; }
    OwnTransaction(const OwnTransaction &) = delete;
    OwnTransaction &operator=(const OwnTransaction &) = delete;

private:
    Database &m_database;
    bool m_own;
    std::optional<Savepoint> m_savepoint;
};

} // namespace db
