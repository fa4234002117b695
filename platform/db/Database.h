#pragma once
// The one database component of the module. Datasets name it ("Data_Base", any letter case) and run
// through its connection: normally the host's own connection, adopted as a handle, so host and
// module share one session and one transaction; otherwise a connection of its own built from its
// parameter list, after which the after-connect hook prepares the session.
#include <QObject>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <functional>

namespace db {

class Query;

// Runs one statement whose values travel as libpq parameters ($1, $2, ...), apart from its text:
// the way for secrets, which no statement text the server might log may hold. DbError on failure.
void execParams(const QSqlDatabase &connection, const QString &sql, const QStringList &values);

// Literals are escaped for a session whose strings keep backslashes as they are; DbError, with a
// message saying so, for a session where standard_conforming_strings is off. libpq keeps the
// setting as the server reports it, so asking costs no round trip.
void requireStandardStrings(const QSqlDatabase &connection);

class Database : public QObject {
    Q_OBJECT
public:
    explicit Database(const QString &databaseName = QStringLiteral("Data_Base"), QObject *parent = nullptr);
    ~Database() override;

    // Lookup by name, without regard to letter case; nullptr / DbError when none has that name.
    static Database *find(const QString &name);
    static Database &byName(const QString &name);

    const QString &databaseName() const { return m_name; }

    // "NAME=value" lines, as the host hands them over.
    const QStringList &params() const { return m_params; }
    void setParams(const QStringList &lines) { m_params = lines; }
    QString param(const QString &name) const;

    // Runs whenever a connection of its own opens (never for an adopted handle). An exception
    // closes the connection again and reaches whoever opened it.
    std::function<void(Database &)> afterConnect;

    // Takes the host's open connection; refuses anything that is not an open PostgreSQL connection,
    // and a session with standard_conforming_strings off.
    void adoptHandle(const QSqlDatabase &host);
    // Forgets the adopted handle; the host's connection stays open.
    void releaseHandle();
    bool adopted() const { return m_adopted; }

    void open();  // own connection from the parameter list, unless connected or adopted
    void close(); // closes the datasets, then the own connection or the adoption
    bool connected() const;

    // The session to run statements on; opens an own connection when neither adopted nor connected.
    // A transaction begun with startTransactionWithFirst() is begun on it first.
    QSqlDatabase connection();
    // The same session, to build statement texts for it: nothing is sent.
    QSqlDatabase session();

    void closeDataSets();

    // Transactions of the session (the host's, when adopted): they see each other's.
    void startTransaction();
    // BEGIN and the given statements (settings of the new transaction), sent with the transaction's first statement when that goes through runBatch();
    // any other use of the session sends it first, alone. A transaction in which nothing ran
    // ends without a word to the server.
    void startTransactionWithFirst(const QStringList &settings);

    // The answer to one statement of a batch: its columns and rows, values as the server's text
    // (a null value is a null QString), and the rows a write touched.
    struct Answer {
        QStringList columns;
        QList<QStringList> rows;
        int rowsAffected = 0;
        // A value of a row by its column's name, in any letter case (null when there is none).
        QString value(int row, const QString &column) const
        {
            for (qsizetype i = 0; i < columns.size(); ++i)
                if (columns.at(i).compare(column, Qt::CaseInsensitive) == 0)
                    return rows.value(row).value(i);
            return {};
        }
    };
    // A statement of a batch: plain text, or one the session keeps prepared (its text with $1,
    // $2, ..., their types and the literals of their values), planned once and not at every run.
    struct Statement {
        QString text;
        QStringList types;
        QStringList literals;
        bool prepared = false;
    };
    // Statements in one round trip, answered in turn. The first failure ends the batch with its
    // error (as statementError() gives it); the statements after it do not run.
    QList<Answer> runBatch(const QList<Statement> &statements);
    QList<Answer> runBatch(const QStringList &statements);
    // A read the session keeps prepared, run on q while no transaction is open: parsed and
    // planned once a session, not at every run. Outside a transaction a statement the server
    // lost (deallocated, or planned for columns a table no longer has) is prepared anew and run
    // again without undoing anything. False, with nothing run, inside a transaction or for a
    // statement the server would not prepare: the caller runs its plain text, which reports the
    // statement's own error.
    bool execPrepared(QSqlQuery &q, const Statement &s);
    // Refuses (and rolls back) a transaction a failed statement aborted: the server would answer
    // its COMMIT with a rollback, which would pass for a save. Statements kept for the commit go
    // with it; the failure of one undoes the transaction and is the commit's.
    void commit();
    // A write whose answer nobody reads and that nothing before the commit depends on: in the
    // module's own transaction it travels with the COMMIT; anywhere else it runs now.
    void runAtCommit(const QString &statement);
    // A change whose outcome the caller made certain (it locked the row as it was read): in the
    // module's own transaction it travels with the COMMIT, ahead of the writes kept for it, and
    // its answer reaches `answered` once the transaction committed; anywhere else it runs now and
    // answers at once. Its failure, like theirs, undoes the transaction and is the commit's.
    void runChangeAtCommit(const QString &statement, std::function<void(const Answer &)> answered);
    void rollback();
    bool inTransaction();
    // Savepoints keep one statement's failure from aborting the whole transaction.
    void savepoint(const QString &name);
    void releaseSavepoint(const QString &name);
    void rollbackToSavepoint(const QString &name);

    // A transaction the module began (db::OwnTransaction) is open: work nested in it joins it.
    bool ownTransaction() const { return m_ownTransaction; }
    void setOwnTransaction(bool on)
    {
        m_ownTransaction = on;
        m_ownTransactionSpoiled = false;
    }
    // Work joined to it ended without keeping its result, which only undoing all of it can honour.
    void spoilOwnTransaction() { m_ownTransactionSpoiled = m_ownTransaction; }
    bool ownTransactionSpoiled() const { return m_ownTransactionSpoiled; }

    // Work that waits for the module's transaction work to end (committed, kept for the host or
    // undone), such as telling the operator why a save was refused: no lock the work took then
    // waits on a dialog. With no such work under way it runs now.
    void afterTransactionWork(std::function<void()> work);
    // For db::OwnTransaction: the outermost work collects (false when one already does), and at
    // its end runs what it collected.
    bool collectAfterTransactionWork();
    void runAfterTransactionWork();

    // Datasets register while open, so the component can close them.
    void registerDataSet(Query *q) { m_dataSets.insert(q); }
    void unregisterDataSet(Query *q) { m_dataSets.remove(q); }

private:
    void run(const QString &sql);

    QString m_name;
    QStringList m_pendingBegin; // BEGIN and settings not sent yet
    struct Kept {
        QString statement;
        std::function<void(const Answer &)> answered; // none for a write nobody reads
    };
    QList<Kept> m_atCommit;      // writes that go with the COMMIT, changes first
    qsizetype m_changesAhead = 0; // how many of them are changes
    bool m_collectingAfterWork = false;
    QList<std::function<void()>> m_afterWork;
    void forgetKept()
    {
        m_atCommit.clear();
        m_changesAhead = 0;
    }
    QHash<QString, QString> m_prepared; // prepared statements of the session: name by types and text
    int m_preparedNames = 0;            // names given in the session
    QSet<QString> m_unpreparable;       // reads the server would not prepare, by types and text
    QString prepare(const Statement &s, const QString &key);
    void deallocatePrepared();
    void forgetSession();
    QStringList m_params;
    QSqlDatabase m_db;
    QString m_ownConnectionName;
    bool m_adopted = false;
    bool m_ownTransaction = false;
    bool m_ownTransactionSpoiled = false;
    QSet<Query *> m_dataSets;
};

} // namespace db
