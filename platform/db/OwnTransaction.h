#pragma once
// A transaction of our own unless one is already open. Inside another's transaction (the host's)
// the work runs under a savepoint: commit() keeps it for the owner to commit, and a failure undoes
// only our work and leaves the owner's transaction usable, since one failed statement would
// otherwise abort all of it. Inside our own transaction the work simply joins it (a savepoint
// would cost two round trips for nothing: a failure undoes the whole of our work anyway); joined
// work left without commit() spoils the transaction, which then refuses to commit. Leaving the
// scope without commit() undoes it. Our statements wait for another session's row lock at most
// lockTimeout(), so a locked row fails the work with SQLSTATE 55P03 instead of freezing the
// screen; the owner's transaction gets its own setting back. What waits for the work's end
// (Database::afterTransactionWork) runs once the outermost work committed or was undone.
#include "DbError.h"
#include "Savepoint.h"

#include <QCoreApplication>

#include <optional>
#include <utility>

namespace db {

// Bound on waiting for another session's row lock in the module's own writes, in milliseconds
// (0 waits without limit; 5000 until set).
int lockTimeout();
void setLockTimeout(int ms);
// Sets the bound for the rest of the current transaction; returns the setting it replaced.
QString applyLockTimeout(Database &database);
void restoreLockTimeout(Database &database, const QString &previous);
// BEGIN with the bound set (and generic plans for prepared statements), sent with the
// transaction's first statement.
void beginWithLockTimeout(Database &database);

class OwnTransaction {
public:
    explicit OwnTransaction(Database &database, const QString &savepoint = QStringLiteral("balanca_trabalho"))
        : m_database(database), m_own(!database.inTransaction()), m_collects(database.collectAfterTransactionWork())
    {
        if (m_own) {
            try {
                beginWithLockTimeout(m_database);
                m_database.setOwnTransaction(true);
            } catch (...) {
                rollback(); // a BEGIN that went through must not stay open
                throw;
            }
        } else if (m_database.ownTransaction()) {
            m_joined = true;
        } else {
            m_savepoint.emplace(database, savepoint);
            m_previousLockTimeout = applyLockTimeout(m_database);
        }
    }
    ~OwnTransaction() { rollback(); }
    // Commits our own transaction; inside another's, keeps the work for its owner to commit.
    void commit()
    {
        if (m_joined) {
            m_joined = false;
        } else if (m_savepoint) {
            restoreLockTimeout(m_database, m_previousLockTimeout);
            m_savepoint->release();
            m_savepoint.reset();
        } else if (m_own) {
            if (m_database.ownTransactionSpoiled()) {
                rollback();
                throw DbError(QCoreApplication::translate(
                    "db::OwnTransaction", "Parte da gravação não foi concluída e tudo foi desfeito; nada foi gravado."));
            }
            m_own = false;
            m_database.setOwnTransaction(false);
            m_database.commit();
        }
        ended();
    }
    // Undoes our work now (a handler that goes on after a failure); nothing once committed.
    void rollback()
    {
        if (m_joined) {
            m_joined = false;
            m_database.spoilOwnTransaction();
        }
        m_savepoint.reset(); // rolls back to the savepoint
        if (m_own) {
            m_own = false;
            m_database.setOwnTransaction(false);
            try {
                if (m_database.inTransaction())
                    m_database.rollback();
            } catch (...) {
            }
        }
        ended();
    }
    bool own() const { return m_own; }
    OwnTransaction(const OwnTransaction &) = delete;
    OwnTransaction &operator=(const OwnTransaction &) = delete;

private:
    void ended()
    {
        if (std::exchange(m_collects, false))
            m_database.runAfterTransactionWork();
    }

    Database &m_database;
    bool m_own;
    bool m_collects; // the outermost work: runs what waited for its end
    bool m_joined = false; // inside our own transaction
    std::optional<Savepoint> m_savepoint;
    QString m_previousLockTimeout; // inside another's transaction: its setting, given back
};

} // namespace db
