#include "Database.h"

#include "DbError.h"
#include "LibpqHandles.h"
#include "LostConnection.h"
#include "Query.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <libpq-fe.h>
#include <optional>
#include <utility>
#include <vector>

namespace db {

namespace {

QList<Database *> &registry()
{
    static QList<Database *> all;
    return all;
}

// Enough for the reads a gate repeats (its list under a few filters, the detail screen's reads,
// the save's checks) without a long day of different filters piling up plans in the session.
constexpr qsizetype maxPrepared = 64;

QString preparedKey(const Database::Statement &s)
{
    return s.types.join(u',') + u'|' + s.text;
}

// Never a name used before in the session: one somebody left behind would be refused.
QString preparedName(int number)
{
    return QStringLiteral("balanca_%1").arg(number);
}

QString prepareText(const QString &name, const Database::Statement &s)
{
    return QStringLiteral("PREPARE %1 (%2) AS %3").arg(name, s.types.join(QLatin1String(", ")), s.text);
}

QString executeText(const QString &name, const Database::Statement &s)
{
    return s.literals.isEmpty() ? QStringLiteral("EXECUTE %1").arg(name)
                                : QStringLiteral("EXECUTE %1 (%2)").arg(name, s.literals.join(QLatin1String(", ")));
}

} // namespace

void execParams(const QSqlDatabase &connection, const QString &sql, const QStringList &values)
{
    PGconn *c = pgConnection(connection);
    if (!c)
        throw DbError(QCoreApplication::translate("db::Database", "Não há conexão aberta com o banco de dados"));
    QList<QByteArray> bytes;
    for (const QString &v : values)
        bytes << v.toUtf8();
    std::vector<const char *> pointers;
    for (const QByteArray &b : std::as_const(bytes))
        pointers.push_back(b.constData());
    PGresult *r = PQexecParams(c, sql.toUtf8().constData(), int(pointers.size()), nullptr, pointers.data(),
                               nullptr, nullptr, 0);
    const ExecStatusType status = PQresultStatus(r);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
        PQclear(r);
        return;
    }
    const char *message = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
    const char *code = PQresultErrorField(r, PG_DIAG_SQLSTATE);
    const char *state = code ? code : PQstatus(c) == CONNECTION_BAD ? "08006" : "";
    const DbError error(QString::fromUtf8(message ? message : PQerrorMessage(c)).trimmed(), QString::fromLatin1(state));
    PQclear(r);
    throw error;
}

void requireStandardStrings(const QSqlDatabase &connection)
{
    PGconn *c = pgConnection(connection);
    if (!c)
        return;
    const char *setting = PQparameterStatus(c, "standard_conforming_strings");
    if (!setting || qstrcmp(setting, "on") != 0)
        // SQLSTATE 08004, "rejected the establishment of the connection": no statement's fault.
        throw DbError(QCoreApplication::translate("db::Database",
                                                  "Sessão recusada: o parâmetro standard_conforming_strings do banco "
                                                  "de dados está desligado, e com ele os textos dos comandos não podem "
                                                  "ser protegidos. Ligue-o (SET standard_conforming_strings = on) e "
                                                  "tente de novo."),
                      QStringLiteral("08004"));
}

Database::Database(const QString &databaseName, QObject *parent) : QObject(parent), m_name(databaseName)
{
    registry().append(this);
}

Database::~Database()
{
    registry().removeAll(this);
    closeDataSets();
    if (!m_ownConnectionName.isEmpty()) {
        if (!m_adopted) // an adopted connection is the host's to close
            m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_ownConnectionName);
    }
}

Database *Database::find(const QString &name)
{
    for (Database *d : std::as_const(registry()))
        if (d->m_name.compare(name, Qt::CaseInsensitive) == 0)
            return d;
    return nullptr;
}

Database &Database::byName(const QString &name)
{
    if (Database *d = find(name))
        return *d;
    throw DbError(tr("Banco de dados '%1' não encontrado").arg(name));
}

QString Database::param(const QString &name) const
{
    for (const QString &line : m_params) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0 && line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return {};
}

void Database::adoptHandle(const QSqlDatabase &host)
{
    if (!host.isValid() || !host.isOpen() || !pgConnection(host))
        throw DbError(tr("O identificador recebido não é uma conexão aberta com o banco de dados"));
    requireStandardStrings(host);
    // A new session for an adopted one that was lost (the host reconnected): the datasets' rows and
    // the operator's pending changes live in memory and stay, to be saved through the new session.
    if (!handleLost(*this))
        closeDataSets();
    forgetSession(); // the transaction and prepared statements of the session it replaces
    if (!m_ownConnectionName.isEmpty() && m_db.isOpen())
        m_db.close();
    m_db = host;
    m_adopted = true;
}

void Database::releaseHandle()
{
    if (!m_adopted)
        return;
    closeDataSets();
    forgetSession();
    m_db = QSqlDatabase();
    m_adopted = false;
}

bool Database::connected() const
{
    if (!m_db.isValid() || !m_db.isOpen())
        return false;
    // A session the server ended stays "open" for the driver until libpq notices: ask libpq.
    PGconn *c = pgConnection(m_db);
    return !c || PQstatus(c) == CONNECTION_OK;
}

void Database::open()
{
    if (connected())
        return;
    // The host's session is the module's session: while holding its handle, a connection of our
    // own (without the host's password, role or company) is never the answer to its loss.
    if (m_adopted) {
        PGconn *c = pgConnection(m_db);
        throw lostConnectionError(c ? QString::fromUtf8(PQerrorMessage(c)).trimmed() : QString());
    }
    forgetSession(); // a new session knows nothing of the last one
    if (m_ownConnectionName.isEmpty())
        m_ownConnectionName = QStringLiteral("balanca-%1-%2").arg(m_name, QUuid::createUuid().toString(QUuid::Id128));
    m_db = QSqlDatabase::contains(m_ownConnectionName) ? QSqlDatabase::database(m_ownConnectionName, false)
                                                      : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_ownConnectionName);
    // "SERVER NAME" may carry host[:port][/database]; the separate parameters win where given.
    QString host = param(QStringLiteral("SERVER NAME")), dbName = param(QStringLiteral("DATABASE NAME"));
    int port = 0;
    if (const qsizetype slash = host.indexOf(u'/'); slash >= 0) {
        if (dbName.isEmpty()) dbName = host.mid(slash + 1);
        host = host.left(slash);
    }
    if (const qsizetype colon = host.lastIndexOf(u':'); colon >= 0) {
        port = host.mid(colon + 1).toInt();
        host = host.left(colon);
    }
    if (!param(QStringLiteral("HOST")).isEmpty()) host = param(QStringLiteral("HOST"));
    if (!param(QStringLiteral("PORT")).isEmpty()) port = param(QStringLiteral("PORT")).toInt();
    m_db.setHostName(host);
    if (port > 0) m_db.setPort(port);
    m_db.setDatabaseName(dbName);
    m_db.setUserName(param(QStringLiteral("USER NAME")));
    m_db.setPassword(param(QStringLiteral("PASSWORD")));
    if (!m_db.open()) {
        const QSqlError e = m_db.lastError();
        throw DbError(e.databaseText().isEmpty() ? e.text() : e.databaseText(), e.nativeErrorCode());
    }
    try {
        requireStandardStrings(m_db);
    } catch (...) {
        m_db.close();
        throw;
    }
    if (afterConnect) {
        try {
            afterConnect(*this);
        } catch (...) {
            m_db.close();
            throw;
        }
    }
}

void Database::close()
{
    closeDataSets();
    forgetSession();
    if (m_adopted)
        releaseHandle();
    else if (m_db.isValid())
        m_db.close();
}

QSqlDatabase Database::session()
{
    if (!connected())
        open();
    return m_db;
}

QSqlDatabase Database::connection()
{
    session();
    if (!m_pendingBegin.isEmpty())
        run(QStringList(std::exchange(m_pendingBegin, {})).join(QLatin1String("; ")));
    return m_db;
}

void Database::closeDataSets()
{
    const QSet<Query *> open = m_dataSets;
    for (Query *q : open)
        q->close();
    m_dataSets.clear();
}

void Database::run(const QString &sql)
{
    QSqlQuery q(connection());
    if (!q.exec(sql))
        throw statementError(*this, q.lastError());
}

void Database::startTransaction() { run(QStringLiteral("BEGIN")); }
void Database::startTransactionWithFirst(const QStringList &settings)
{
    if (inTransaction())
        throw DbError(tr("Já há uma transação aberta nesta sessão"));
    m_pendingBegin = QStringList{QStringLiteral("BEGIN")} + settings;
}

void Database::forgetSession()
{
    m_pendingBegin.clear();
    forgetKept();
    m_prepared.clear();
    m_preparedNames = 0;
}

QList<Database::Answer> Database::runBatch(const QStringList &statements)
{
    QList<Statement> plain;
    for (const QString &s : statements)
        plain.append({s, {}, {}, false});
    return runBatch(plain);
}

QList<Database::Answer> Database::runBatch(const QList<Statement> &statements)
{
    // Texts sent, and for each whether its answer is the caller's; a PREPARE's names the
    // statement it prepares, to be remembered once the server took it.
    QStringList text = std::exchange(m_pendingBegin, {});
    QList<bool> answered(text.size(), false);
    QHash<qsizetype, std::pair<QString, QString>> preparing; // index in text: key, name
    for (const Statement &s : statements) {
        if (!s.prepared) {
            text << s.text;
            answered << true;
            continue;
        }
        const QString key = preparedKey(s);
        QString name = m_prepared.value(key);
        if (name.isEmpty()) {
            for (const auto &[k, n] : std::as_const(preparing))
                if (k == key)
                    name = n;
        }
        if (name.isEmpty()) {
            name = preparedName(++m_preparedNames);
            preparing.insert(text.size(), {key, name});
            text << prepareText(name, s);
            answered << false;
        }
        text << executeText(name, s);
        answered << true;
    }
    PGconn *c = pgConnection(session());
    if (!c)
        throw DbError(QCoreApplication::translate("db::Database", "Não há conexão aberta com o banco de dados"));
    QList<Answer> answers;
    if (text.isEmpty())
        return answers;
    if (!PQsendQuery(c, text.join(QLatin1String(";\n")).toUtf8().constData())) {
        const QString cause = QString::fromUtf8(PQerrorMessage(c)).trimmed();
        throw PQstatus(c) == CONNECTION_BAD ? lostConnectionError(cause) : DbError(cause);
    }
    // Every result is read, the failed one included, so the session is ready for the next statement.
    std::optional<DbError> failure;
    qsizetype n = 0;
    while (PGresult *r = PQgetResult(c)) {
        const ExecStatusType status = PQresultStatus(r);
        const qsizetype i = n++;
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            if (!failure) {
                // The words the driver gives a failed statement, so both paths read alike.
                const QString code = QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE));
                QString message = QString::fromUtf8(PQresultErrorMessage(r));
                if (!code.isEmpty())
                    message += QStringLiteral("(%1)").arg(code);
                failure = statementError(*this, QSqlError(QString(), message, QSqlError::StatementError, code));
                // Someone deallocated the session's prepared statements: they are prepared anew.
                if (code == QLatin1String("26000"))
                    m_prepared.clear();
            }
        } else if (const auto p = preparing.constFind(i); p != preparing.cend()) {
            m_prepared.insert(p->first, p->second); // kept by the session, whatever its transaction does
        } else if (answered.value(i)) {
            Answer a;
            for (int col = 0; col < PQnfields(r); ++col)
                a.columns << QString::fromUtf8(PQfname(r, col));
            for (int row = 0; row < PQntuples(r); ++row) {
                QStringList values;
                for (int col = 0; col < PQnfields(r); ++col)
                    values << (PQgetisnull(r, row, col) ? QString() : QString::fromUtf8(PQgetvalue(r, row, col)));
                a.rows << values;
            }
            a.rowsAffected = QByteArray(PQcmdTuples(r)).toInt();
            answers << a;
        }
        PQclear(r);
    }
    if (failure)
        throw *failure;
    return answers;
}

bool Database::execPrepared(QSqlQuery &q, const Statement &s)
{
    if (inTransaction())
        return false;
    const QString key = preparedKey(s);
    if (m_unpreparable.contains(key))
        return false;
    for (int attempt = 0;; ++attempt) {
        QString name = m_prepared.value(key);
        if (name.isEmpty() && (name = prepare(s, key)).isEmpty())
            return false;
        if (q.exec(executeText(name, s)))
            return true;
        const QString code = q.lastError().nativeErrorCode();
        // 26000: someone deallocated the session's prepared statements; 0A000: a table's columns
        // changed under the plan. Nothing was undone, so it is prepared and run again, once.
        if (attempt > 0 || (code != QLatin1String("26000") && code != QLatin1String("0A000")))
            throw statementError(*this, q.lastError());
        if (code == QLatin1String("26000")) {
            m_prepared.clear();
        } else {
            m_prepared.remove(key);
            QSqlQuery(connection()).exec(QStringLiteral("DEALLOCATE ") + name);
        }
    }
}

QString Database::prepare(const Statement &s, const QString &key)
{
    if (m_prepared.size() >= maxPrepared)
        deallocatePrepared();
    const QString name = preparedName(++m_preparedNames);
    QSqlQuery p(connection());
    if (!p.exec(prepareText(name, s))) {
        const DbError e = statementError(*this, p.lastError());
        if (isConnectionLost(e))
            throw e;
        if (m_unpreparable.size() >= maxPrepared)
            m_unpreparable.clear();
        m_unpreparable.insert(key);
        return {};
    }
    m_prepared.insert(key, name);
    return name;
}

void Database::deallocatePrepared()
{
    m_prepared.clear();
    // Those the session still has: the host may have deallocated them all meanwhile.
    QSqlQuery q(connection());
    if (!q.exec(QStringLiteral("SELECT name FROM pg_prepared_statements WHERE name LIKE 'balanca\\_%'")))
        throw statementError(*this, q.lastError());
    QStringList text;
    while (q.next())
        text << QStringLiteral("DEALLOCATE ") + q.value(0).toString();
    if (!text.isEmpty())
        run(text.join(QLatin1String("; ")));
}

void Database::runAtCommit(const QString &statement)
{
    if (m_ownTransaction)
        m_atCommit.append({statement, {}});
    else
        run(statement);
}

void Database::afterTransactionWork(std::function<void()> work)
{
    if (m_collectingAfterWork)
        m_afterWork << std::move(work);
    else
        work();
}

bool Database::collectAfterTransactionWork()
{
    return !std::exchange(m_collectingAfterWork, true);
}

void Database::runAfterTransactionWork()
{
    m_collectingAfterWork = false;
    // Run where the work's end is handled, also while an exception passes: nothing may escape.
    for (const std::function<void()> &work : std::exchange(m_afterWork, {})) {
        try {
            work();
        } catch (...) {
        }
    }
}

void Database::runChangeAtCommit(const QString &statement, std::function<void(const Answer &)> answered)
{
    if (m_ownTransaction) {
        m_atCommit.insert(m_changesAhead++, {statement, std::move(answered)});
        return;
    }
    const QList<Answer> answer = runBatch(QStringList{statement});
    answered(answer.value(0));
}

void Database::commit()
{
    const QList<Kept> atCommit = std::exchange(m_atCommit, {});
    m_changesAhead = 0;
    if (!m_pendingBegin.isEmpty() && atCommit.isEmpty()) { // nothing ran in it
        m_pendingBegin.clear();
        return;
    }
    PGconn *c = connected() ? pgConnection(m_db) : nullptr;
    if (c && PQtransactionStatus(c) == PQTRANS_INERROR) {
        run(QStringLiteral("ROLLBACK"));
        throw DbError(tr("A transação foi interrompida por um erro anterior e foi desfeita; nada foi gravado."));
    }
    if (atCommit.isEmpty()) {
        run(QStringLiteral("COMMIT"));
        return;
    }
    QStringList batch;
    for (const Kept &k : atCommit)
        batch << k.statement;
    batch << QStringLiteral("COMMIT");
    QList<Answer> answers;
    try {
        answers = runBatch(batch);
    } catch (...) {
        // A kept write failed before the COMMIT ran: the transaction is still open, aborted.
        if (inTransaction()) {
            try {
                run(QStringLiteral("ROLLBACK"));
            } catch (...) {
            }
        }
        throw;
    }
    for (qsizetype i = 0; i < atCommit.size(); ++i)
        if (atCommit.at(i).answered)
            atCommit.at(i).answered(answers.value(i));
}
void Database::rollback()
{
    forgetKept();
    if (!m_pendingBegin.isEmpty()) {
        m_pendingBegin.clear();
        return;
    }
    run(QStringLiteral("ROLLBACK"));
}
void Database::savepoint(const QString &name) { run(QStringLiteral("SAVEPOINT ") + name); }
void Database::releaseSavepoint(const QString &name) { run(QStringLiteral("RELEASE SAVEPOINT ") + name); }
void Database::rollbackToSavepoint(const QString &name) { run(QStringLiteral("ROLLBACK TO SAVEPOINT ") + name); }

bool Database::inTransaction()
{
    if (!m_pendingBegin.isEmpty())
        return true;
    PGconn *c = connected() ? pgConnection(m_db) : nullptr;
    if (!c)
        return false;
    const PGTransactionStatusType s = PQtransactionStatus(c);
    return s == PQTRANS_INTRANS || s == PQTRANS_INERROR || s == PQTRANS_ACTIVE;
}

} // namespace db
