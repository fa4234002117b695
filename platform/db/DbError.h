#pragma once
#include <QString>
#include <stdexcept>

namespace db {

// A database failure or a misuse of a dataset. message() is the text the server (or the layer) gave,
// unchanged, so the error dialog can ask the database to translate it.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString &message, const QString &sqlState = {})
        : std::runtime_error(message.toStdString()), m_message(message), m_sqlState(sqlState) {}
    const QString &message() const { return m_message; }
    const QString &sqlState() const { return m_sqlState; }

private:
    QString m_message;
    QString m_sqlState;
};

// An applied update statement touched no row (or several): the stored row changed or vanished
// since it was read.
class UpdateConflict : public DbError {
public:
    using DbError::DbError;
    // The row was written or deleted by another session since it was read.
    static UpdateConflict rowChangedSinceRead();
};

} // namespace db
