#pragma once
// A transaction of our own unless one is already open: the work then joins the open transaction
// and its owner commits. Leaving the scope without commit() rolls our own transaction back.
#include "Database.h"

namespace db {

class OwnTransaction {
public:
    explicit OwnTransaction(Database &database) : m_database(database), m_own(!database.inTransaction())
    {
        if (m_own)
            m_database.startTransaction();
    }
    ~OwnTransaction()
    {
        if (!m_own)
            return;
        try {
            if (m_database.inTransaction())
                m_database.rollback();
        } catch (...) {
        }
    }
    void commit()
    {
        if (!m_own)
            return;
        m_database.commit();
        m_own = false;
    }
    OwnTransaction(const OwnTransaction &) = delete;
    OwnTransaction &operator=(const OwnTransaction &) = delete;

private:
    Database &m_database;
    bool m_own;
};

} // namespace db
