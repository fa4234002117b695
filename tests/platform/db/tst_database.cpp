// The database component: lookup by name, adopting the host's session, an own connection.
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/OwnTransaction.h"
#include "platform/db/TempQuery.h"
#include "tests/support/TestDatabase.h"

#include <QSqlQuery>
#include <QtTest>

using namespace db;

namespace {
QVariant hostScalar(QSqlDatabase &d, const QString &sql)
{
    QSqlQuery q(d);
    if (!q.exec(sql) || !q.next())
        return {};
    return q.value(0);
}
// Runs a statement through the module's database component.
void run(const QString &sql)
{
    TempQuery q;
    q->setSql(sql);
    q->execSql();
}
// The ids in the test table t, in order ("1,2").
const QString storedIds = QStringLiteral("SELECT coalesce(string_agg(id::text, ',' ORDER BY id), '') FROM t");
QVariant moduleScalar(const QString &sql)
{
    TempQuery q(QStringLiteral("data_BASE"));
    q->setSql(sql);
    q->open();
    return q->field(0).value();
}
} // namespace

// A test database with the module's component on an administrator's session, as the host hands
// it over; `preparo` runs first.
struct ModuloNaSessao {
    explicit ModuloNaSessao(const QString &preparo = {})
    {
        if (!preparo.isEmpty())
            tdb.exec(preparo);
        host = tdb.connectAdmin();
        d.adoptHandle(host);
    }
    testsupport::TestDatabase tdb;
    QSqlDatabase host;
    Database d{QStringLiteral("Data_Base")};
};

class TestDatabaseComponent : public QObject {
    Q_OBJECT
private slots:
    void lookupIgnoresCase()
    {
        Database d(QStringLiteral("Data_Base"));
        QCOMPARE(Database::find(QStringLiteral("DATA_BASE")), &d);
        QCOMPARE(&Database::byName(QStringLiteral("data_base")), &d);
        QVERIFY(!Database::find(QStringLiteral("Outra")));
        QVERIFY_THROWS_EXCEPTION(DbError, Database::byName(QStringLiteral("Outra")));
    }

    void adoptedHandleSharesTheHostSession()
    {
        testsupport::TestDatabase tdb;
        QSqlDatabase host = tdb.connectAdmin();
        Database d;
        d.adoptHandle(host);
        QVERIFY(d.adopted());
        QCOMPARE(moduleScalar(QStringLiteral("SELECT pg_backend_pid()")), hostScalar(host, QStringLiteral("SELECT pg_backend_pid()")));
        // a transaction the host began is the module's too
        QVERIFY(!d.inTransaction());
        hostScalar(host, QStringLiteral("BEGIN"));
        QVERIFY(d.inTransaction());
        moduleScalar(QStringLiteral("SELECT set_config('x.y', 'z', true)"));
        QCOMPARE(hostScalar(host, QStringLiteral("SELECT current_setting('x.y')")).toString(), QStringLiteral("z"));
        d.rollback();
        QVERIFY(!d.inTransaction());
        // releasing leaves the host's connection open
        d.releaseHandle();
        QVERIFY(host.isOpen());
        QCOMPARE(hostScalar(host, QStringLiteral("SELECT 1")).toInt(), 1);
    }

    // Work nested in the module's own transaction joins it; whatever way the nested work ends
    // without keeping its result, nothing of the whole is committed. Inside the host's
    // transaction the nested work fails alone and the host goes on.
    void nestedWorkInTransactions_data()
    {
        QTest::addColumn<bool>("hostBegins");
        QTest::addColumn<QString>("nested"); // kept, left (no commit), failed (caught by the caller)
        QTest::addColumn<bool>("commitRefused");
        QTest::addColumn<QString>("stored"); // ids in the table afterwards
        QTest::newRow("own: nested work kept") << false << "kept" << false << "1,2";
        QTest::newRow("own: nested work left without commit") << false << "left" << true << "";
        QTest::newRow("own: nested failure caught") << false << "failed" << true << "";
        QTest::newRow("host's: nested work kept") << true << "kept" << false << "1,2,3";
        QTest::newRow("host's: nested work left without commit") << true << "left" << false << "1,3";
        QTest::newRow("host's: nested failure caught") << true << "failed" << false << "1,3";
    }
    void nestedWorkInTransactions()
    {
        QFETCH(bool, hostBegins);
        QFETCH(QString, nested);
        QFETCH(bool, commitRefused);
        QFETCH(QString, stored);
        ModuloNaSessao sessao(QStringLiteral("CREATE TABLE t (id int PRIMARY KEY)"));
        auto &[tdb, host, d] = sessao;
        if (hostBegins)
            hostScalar(host, QStringLiteral("BEGIN"));
        bool refused = false;
        try {
            OwnTransaction outer(d);
            run(QStringLiteral("INSERT INTO t VALUES (1)"));
            try {
                OwnTransaction inner(d, QStringLiteral("interna"));
                run(QStringLiteral("INSERT INTO t VALUES (2)"));
                if (nested == QLatin1String("failed"))
                    run(QStringLiteral("INSERT INTO t VALUES (1)")); // duplicate key
                if (nested == QLatin1String("kept"))
                    inner.commit();
            } catch (const DbError &) {
                QCOMPARE(nested, QStringLiteral("failed"));
            }
            outer.commit();
        } catch (const DbError &) {
            refused = true;
        }
        QCOMPARE(refused, commitRefused);
        if (hostBegins) {
            // the host's transaction is still usable and the host commits it
            QVERIFY(d.inTransaction());
            QVERIFY(QSqlQuery(host).exec(QStringLiteral("INSERT INTO t VALUES (3)")));
            hostScalar(host, QStringLiteral("COMMIT"));
        }
        QVERIFY(!d.inTransaction());
        QCOMPARE(tdb.scalar(storedIds).toString(), stored);
    }

    // Statements of one batch answer in turn: columns, rows as text (null apart from empty),
    // the rows a write touched.
    void batchAnswersInTurn()
    {
        ModuloNaSessao sessao;
        auto &[tdb, host, d] = sessao;
        const QList<Database::Answer> r = d.runBatch({QStringLiteral("CREATE TEMP TABLE t (id int, nome text)"),
                                                      QStringLiteral("INSERT INTO t VALUES (1, 'um'), (2, ''), (3, NULL)"),
                                                      QStringLiteral("SELECT id, nome AS \"Nome\" FROM t ORDER BY id DESC"),
                                                      QStringLiteral("UPDATE t SET id = id + 1 WHERE id < 3")});
        QCOMPARE(r.size(), 4);
        QCOMPARE(r.at(1).rowsAffected, 3);
        QCOMPARE(r.at(2).columns, (QStringList{QStringLiteral("id"), QStringLiteral("Nome")}));
        QCOMPARE(r.at(2).rows.size(), 3);
        QCOMPARE(r.at(2).value(0, QStringLiteral("ID")), QStringLiteral("3"));
        QVERIFY(r.at(2).value(0, QStringLiteral("nome")).isNull());
        QVERIFY(!r.at(2).value(1, QStringLiteral("nome")).isNull());
        QCOMPARE(r.at(2).value(1, QStringLiteral("nome")), QString());
        QCOMPARE(r.at(2).value(2, QStringLiteral("nome")), QStringLiteral("um"));
        QVERIFY(r.at(2).value(0, QStringLiteral("outra")).isNull());
        QCOMPARE(r.at(3).rowsAffected, 2);
    }

    // The first failure ends a batch with the error the same statement gives on its own; the
    // statements after it do not run, and the session goes on.
    void batchFailureEndsIt_data()
    {
        QTest::addColumn<int>("position");
        QTest::newRow("first") << 0;
        QTest::newRow("middle") << 1;
        QTest::newRow("last") << 2;
    }
    void batchFailureEndsIt()
    {
        QFETCH(int, position);
        ModuloNaSessao sessao(QStringLiteral("CREATE TABLE t (id int PRIMARY KEY)"));
        auto &[tdb, host, d] = sessao;
        const QString falha = QStringLiteral("INSERT INTO t VALUES (NULL)");
        QString sozinho;
        QString estado;
        try {
            run(falha);
        } catch (const DbError &e) {
            sozinho = e.message();
            estado = e.sqlState();
        }
        QCOMPARE(estado, QStringLiteral("23502"));
        QStringList lote{QStringLiteral("INSERT INTO t VALUES (1)"), QStringLiteral("INSERT INTO t VALUES (2)")};
        lote.insert(position, falha);
        try {
            d.runBatch(lote);
            QFAIL("the batch did not fail");
        } catch (const DbError &e) {
            QCOMPARE(e.message(), sozinho);
            QCOMPARE(e.sqlState(), estado);
        }
        // Outside a transaction the batch is one: nothing of it stays.
        QCOMPARE(tdb.scalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 0);
        QCOMPARE(moduleScalar(QStringLiteral("SELECT 1")).toInt(), 1);
    }

    // The module's transaction begins with its first statement: a batch carries BEGIN and the
    // lock bound, any other statement sends them first; one in which nothing ran costs nothing.
    void ownTransactionBeginsWithItsFirstStatement()
    {
        ModuloNaSessao sessao;
        auto &[tdb, host, d] = sessao;
        QSqlDatabase outra = tdb.connectAdmin();
        const QString pid = hostScalar(host, QStringLiteral("SELECT pg_backend_pid()")).toString();
        auto estado = [&] {
            return hostScalar(outra, QStringLiteral("SELECT state FROM pg_stat_activity WHERE pid = %1").arg(pid)).toString();
        };
        const int limite = lockTimeout();
        setLockTimeout(1234);
        {
            OwnTransaction t(d);
            QVERIFY(d.inTransaction());
            QCOMPARE(estado(), QStringLiteral("idle"));
            const QList<Database::Answer> r = d.runBatch({QStringLiteral("SELECT current_setting('lock_timeout')")});
            QCOMPARE(r.value(0).value(0, QStringLiteral("current_setting")), QStringLiteral("1234ms"));
            QCOMPARE(estado(), QStringLiteral("idle in transaction"));
            t.commit();
        }
        QCOMPARE(estado(), QStringLiteral("idle"));
        {
            OwnTransaction t(d);
            QCOMPARE(moduleScalar(QStringLiteral("SELECT current_setting('lock_timeout')")).toString(), QStringLiteral("1234ms"));
            QCOMPARE(estado(), QStringLiteral("idle in transaction"));
        }
        QCOMPARE(estado(), QStringLiteral("idle"));
        {
            OwnTransaction t(d);
            t.commit();
            QVERIFY(!d.inTransaction());
        }
        setLockTimeout(limite);
        QCOMPARE(moduleScalar(QStringLiteral("SELECT current_setting('lock_timeout')")).toString(), QStringLiteral("0"));
    }

    // A statement run prepared answers as its text does, with every kind of value (a text or a
    // NULL takes the type its place asks for, as a literal would), and is prepared once a
    // session: a prepare that a later failure rolled back stays, one the failure came before is
    // prepared the next time, and one somebody deallocated is prepared again after one refusal.
    void preparedStatementsInBatches()
    {
        ModuloNaSessao sessao(QStringLiteral("CREATE TABLE t (id numeric(10), nome varchar(20), dia date, quando timestamp(0), peso numeric(14,3))"
                                "; INSERT INTO t VALUES (1, 'um', DATE '2026-12-17', TIMESTAMP '2026-12-17 08:30:00', 15020.5)"
                                ", (2, 'dois', NULL, NULL, 0)"));
        auto &[tdb, host, d] = sessao;
        TempQuery q;
        q->setSql(QStringLiteral("SELECT id, nome FROM t WHERE id = :ID AND nome = :NOME AND dia = :DIA AND quando < :QUANDO"
                                 " AND peso = :PESO AND (nome = :VAZIO OR :vazio IS NULL) AND :ID > 0"));
        q->paramByName(QStringLiteral("ID")).setAsInteger(1);
        q->paramByName(QStringLiteral("NOME")).setAsString(QStringLiteral("um"));
        q->paramByName(QStringLiteral("DIA")).setAsString(QStringLiteral("2026-12-17")); // a text where a date goes
        q->paramByName(QStringLiteral("QUANDO")).setValue(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
        q->paramByName(QStringLiteral("PESO")).setAsFloat(15020.5);
        q->paramByName(QStringLiteral("VAZIO")).setAsString(QStringLiteral("um"));
        const Database::Statement s = q->preparedStatement();
        QVERIFY2(!s.text.contains(u':') && s.text.contains(QStringLiteral("$6")) && !s.text.contains(QStringLiteral("$7")),
                 qPrintable(s.text));
        const auto preparados = [&] {
            return hostScalar(host, QStringLiteral("SELECT count(*) FROM pg_prepared_statements")).toInt();
        };
        QCOMPARE(d.runBatch({s}).value(0).rows, (QList<QStringList>{{QStringLiteral("1"), QStringLiteral("um")}}));
        QCOMPARE(d.runBatch({s, s}).value(1).rows, d.runBatch(QStringList{q->statementText()}).value(0).rows);
        QCOMPARE(preparados(), 1);

        // prepared inside a transaction a later statement failed: still there
        Database::Statement outro = s;
        outro.text += QStringLiteral(" AND 2 > 1");
        hostScalar(host, QStringLiteral("BEGIN"));
        QVERIFY_THROWS_EXCEPTION(DbError, d.runBatch({outro, Database::Statement{QStringLiteral("SELECT 1 / 0"), {}, {}, false}}));
        d.rollback();
        QCOMPARE(preparados(), 2);
        QCOMPARE(d.runBatch({outro}).value(0).rows.size(), 1);
        QCOMPARE(preparados(), 2);

        // the failure came before the prepare: prepared the next time
        Database::Statement terceiro = s;
        terceiro.text += QStringLiteral(" AND 3 > 1");
        QVERIFY_THROWS_EXCEPTION(DbError, d.runBatch({Database::Statement{QStringLiteral("SELECT 1 / 0"), {}, {}, false}, terceiro}));
        QCOMPARE(preparados(), 2);
        QCOMPARE(d.runBatch({terceiro}).value(0).rows.size(), 1);
        QCOMPARE(preparados(), 3);

        // somebody deallocated one of them: one refusal, then prepared anew (under a new name,
        // the others being still there)
        const QString primeiro = hostScalar(host, QStringLiteral("SELECT name FROM pg_prepared_statements"
                                                                 " ORDER BY prepare_time LIMIT 1")).toString();
        QVERIFY(QSqlQuery(host).exec(QStringLiteral("DEALLOCATE ") + primeiro));
        try {
            d.runBatch({s});
            QFAIL("ran a statement nobody prepared");
        } catch (const DbError &e) {
            QCOMPARE(e.sqlState(), QStringLiteral("26000"));
        }
        QCOMPARE(d.runBatch({s}).value(0).rows.size(), 1);
        QCOMPARE(d.runBatch({outro, terceiro}).value(1).rows.size(), 1);
        QCOMPARE(preparados(), 5); // the two left behind, and three new
    }

    // A write kept for the commit goes with the module's COMMIT: kept with the rest of the work,
    // undoing all of it when it fails (the commit's error, the session usable), never run when
    // the work is left. In the host's transaction, or in none, it runs at once.
    void writesKeptForTheCommit_data()
    {
        QTest::addColumn<QString>("where");     // own, host's, none
        QTest::addColumn<QString>("kept");      // the write kept for the commit
        QTest::addColumn<bool>("commits");      // the module commits its work (else leaves it)
        QTest::addColumn<QString>("error");     // SQLSTATE of the commit's failure
        QTest::addColumn<QString>("seenBefore"); // ids the session saw before the commit
        QTest::addColumn<QString>("stored");
        QTest::newRow("own, committed") << "own" << "INSERT INTO t VALUES (2)" << true << "" << "1" << "1,2";
        QTest::newRow("own, kept write fails") << "own" << "INSERT INTO t VALUES (1)" << true << "23505" << "1" << "";
        QTest::newRow("own, left") << "own" << "INSERT INTO t VALUES (2)" << false << "" << "1" << "";
        QTest::newRow("only the kept write") << "own, nothing else" << "INSERT INTO t VALUES (2)" << true << "" << "" << "2";
        QTest::newRow("host's transaction") << "host's" << "INSERT INTO t VALUES (2)" << true << "" << "1,2" << "1,2";
        QTest::newRow("no transaction") << "none" << "INSERT INTO t VALUES (2)" << true << "" << "1,2" << "1,2";
    }
    void writesKeptForTheCommit()
    {
        QFETCH(QString, where);
        QFETCH(QString, kept);
        QFETCH(bool, commits);
        QFETCH(QString, error);
        QFETCH(QString, seenBefore);
        QFETCH(QString, stored);
        ModuloNaSessao sessao(QStringLiteral("CREATE TABLE t (id int PRIMARY KEY)"));
        auto &[tdb, host, d] = sessao;
        if (where == QLatin1String("host's"))
            hostScalar(host, QStringLiteral("BEGIN"));
        QString failure;
        try {
            std::optional<OwnTransaction> t;
            if (where != QLatin1String("none"))
                t.emplace(d);
            if (where != QLatin1String("own, nothing else"))
                run(QStringLiteral("INSERT INTO t VALUES (1)"));
            TempQuery q;
            q->setSql(kept);
            q->execAtCommit();
            QCOMPARE(moduleScalar(storedIds).toString(), seenBefore);
            if (t && commits)
                t->commit();
        } catch (const DbError &e) {
            failure = e.sqlState();
        }
        QCOMPARE(failure, error);
        if (where == QLatin1String("host's"))
            hostScalar(host, QStringLiteral("COMMIT"));
        QVERIFY(!d.inTransaction());
        QCOMPARE(tdb.scalar(storedIds).toString(), stored);
        QCOMPARE(moduleScalar(QStringLiteral("SELECT 1")).toInt(), 1);
    }

    // Work that waits for the transaction work's end runs once the outermost work committed, was
    // undone or (in the host's transaction) was kept for the host; with none under way, at once.
    void workAfterTheTransactionsEnd_data()
    {
        QTest::addColumn<QString>("where");   // none, own, own nested, host's
        QTest::addColumn<bool>("commits");
        QTest::addColumn<QString>("seen");    // when it ran: "now" or "after", and the open transaction then
        QTest::newRow("no transaction") << "none" << true << "now:idle";
        QTest::newRow("own, committed") << "own" << true << "after:idle";
        QTest::newRow("own, undone") << "own" << false << "after:idle";
        QTest::newRow("nested in our own") << "own nested" << true << "after:idle";
        QTest::newRow("host's transaction") << "host's" << true << "after:host's";
    }
    void workAfterTheTransactionsEnd()
    {
        QFETCH(QString, where);
        QFETCH(bool, commits);
        QFETCH(QString, seen);
        ModuloNaSessao sessao;
        auto &[tdb, host, d] = sessao;
        if (where == QLatin1String("host's"))
            hostScalar(host, QStringLiteral("BEGIN"));
        QString ran;
        bool inside = true;
        const auto work = [&] {
            ran = QLatin1String(inside ? "now:" : "after:") + QLatin1String(d.inTransaction() ? "host's" : "idle");
        };
        {
            std::optional<OwnTransaction> t;
            if (where != QLatin1String("none"))
                t.emplace(d);
            run(QStringLiteral("SELECT 1"));
            {
                std::optional<OwnTransaction> nested;
                if (where == QLatin1String("own nested"))
                    nested.emplace(d);
                d.afterTransactionWork(work);
                if (nested)
                    nested->commit();
            }
            if (t)
                QCOMPARE(ran, QString());
            inside = false;
            if (t && commits)
                t->commit();
        }
        QCOMPARE(ran, seen);
        if (where == QLatin1String("host's"))
            hostScalar(host, QStringLiteral("COMMIT"));
    }

    // A failed statement aborts the transaction; its COMMIT would be answered with a rollback
    // that passes for success: the component refuses it and the session is usable again.
    void commitOfAnAbortedTransactionIsRefused()
    {
        ModuloNaSessao sessao;
        auto &[tdb, host, d] = sessao;
        d.startTransaction();
        QVERIFY(!QSqlQuery(host).exec(QStringLiteral("SELECT 1 / 0")));
        QVERIFY_THROWS_EXCEPTION(DbError, d.commit());
        QVERIFY(!d.inTransaction());
        QCOMPARE(moduleScalar(QStringLiteral("SELECT 1")).toInt(), 1);
    }

    void releasingClosesTheDataSets()
    {
        testsupport::TestDatabase tdb;
        QSqlDatabase host = tdb.connectAdmin();
        Database d;
        d.adoptHandle(host);
        Query q;
        q.setSql(QStringLiteral("SELECT 1 AS x"));
        q.open();
        d.releaseHandle();
        QVERIFY(!q.active());
    }

    void refusesWhatIsNotAnOpenConnection()
    {
        Database d;
        QVERIFY_THROWS_EXCEPTION(DbError, d.adoptHandle(QSqlDatabase()));
        testsupport::TestDatabase tdb;
        QSqlDatabase closed = tdb.connectAdmin();
        closed.close();
        QVERIFY_THROWS_EXCEPTION(DbError, d.adoptHandle(closed));
        QVERIFY(!d.adopted());
    }

    // With backslashes read as escapes the driver's escaping no longer holds: a session with
    // standard_conforming_strings off is refused on adoption and, when the host switches it off
    // later, at the next statement, before any text reaches the server.
    void sessionWithoutStandardStringsIsRefused()
    {
        testsupport::TestDatabase tdb;
        QSqlDatabase host = tdb.connectAdmin();
        hostScalar(host, QStringLiteral("CREATE TABLE alvo (id int)"));
        hostScalar(host, QStringLiteral("INSERT INTO alvo VALUES (1)"));
        hostScalar(host, QStringLiteral("SET standard_conforming_strings = off"));
        Database d;
        try {
            d.adoptHandle(host);
            QFAIL("adopted");
        } catch (const DbError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("standard_conforming_strings")), qPrintable(e.message()));
        }
        QVERIFY(!d.adopted());

        hostScalar(host, QStringLiteral("SET standard_conforming_strings = on"));
        d.adoptHandle(host);
        TempQuery q;
        q->setSql(QStringLiteral("SELECT count(*) FROM alvo WHERE :texto IS NOT NULL"));
        q->paramByName(QStringLiteral("texto")).setAsString(QStringLiteral("\\'; DELETE FROM alvo; --"));
        q->open();
        QCOMPARE(q->field(0).asInteger(), 1);
        q->close();
        hostScalar(host, QStringLiteral("SET standard_conforming_strings = off"));
        QVERIFY_THROWS_EXCEPTION(DbError, q->open());
        hostScalar(host, QStringLiteral("SET standard_conforming_strings = on"));
        QCOMPARE(hostScalar(host, QStringLiteral("SELECT count(*) FROM alvo")).toInt(), 1);
    }

    // A secret travels as a libpq parameter: the statement works, and its failure names no value.
    void parametersTravelApartFromTheText()
    {
        testsupport::TestDatabase tdb;
        QSqlDatabase host = tdb.connectAdmin();
        execParams(host, QStringLiteral("SELECT set_config('x.segredo', $1, false)"), {QStringLiteral("a'b\\c")});
        QCOMPARE(hostScalar(host, QStringLiteral("SELECT current_setting('x.segredo')")).toString(), QStringLiteral("a'b\\c"));
        try {
            execParams(host, QStringLiteral("SELECT 1 / $1::int"), {QStringLiteral("0")});
            QFAIL("ran");
        } catch (const DbError &e) {
            QCOMPARE(e.sqlState(), QStringLiteral("22012"));
        }
    }

    void ownConnectionRunsTheAfterConnectHook()
    {
        testsupport::TestDatabase tdb;
        const auto &c = testsupport::cluster();
        Database d;
        d.setParams({QStringLiteral("SERVER NAME=") + c.host + QStringLiteral(":") + QString::number(c.port) + QStringLiteral("/") + tdb.name(),
                     QStringLiteral("USER NAME=operador"), QStringLiteral("PASSWORD=") + c.demoPassword, QStringLiteral("DEFAULT COMPANY=1")});
        int runs = 0;
        d.afterConnect = [&runs](Database &db) {
            ++runs;
            TempQuery q(db.databaseName());
            q->setSql(QStringLiteral("SELECT set_config('balanca.empresa', :e, false)"));
            q->paramByName(QStringLiteral("e")).setAsString(db.param(QStringLiteral("default company")));
            q->open();
        };
        QCOMPARE(moduleScalar(QStringLiteral("SELECT current_setting('balanca.empresa')")).toString(), QStringLiteral("1"));
        QCOMPARE(runs, 1);
        QVERIFY(d.connected() && !d.adopted());
        QCOMPARE(moduleScalar(QStringLiteral("SELECT session_user::text")).toString(), QStringLiteral("operador"));
    }

    void wrongPasswordIsRefused()
    {
        testsupport::TestDatabase tdb;
        const auto &c = testsupport::cluster();
        Database d;
        d.setParams({QStringLiteral("HOST=") + c.host, QStringLiteral("PORT=") + QString::number(c.port), QStringLiteral("DATABASE NAME=") + tdb.name(),
                     QStringLiteral("USER NAME=operador"), QStringLiteral("PASSWORD=errada")});
        QVERIFY_THROWS_EXCEPTION(DbError, d.open());
        QVERIFY(!d.connected());
    }

    void failingAfterConnectLeavesNoConnection()
    {
        testsupport::TestDatabase tdb;
        const auto &c = testsupport::cluster();
        Database d;
        d.setParams({QStringLiteral("SERVER NAME=") + c.host + QStringLiteral(":") + QString::number(c.port) + QStringLiteral("/") + tdb.name(),
                     QStringLiteral("USER NAME=operador"), QStringLiteral("PASSWORD=") + c.demoPassword});
        d.afterConnect = [](Database &) { throw DbError(QStringLiteral("falhou")); };
        QVERIFY_THROWS_EXCEPTION(DbError, d.open());
        QVERIFY(!d.connected());
    }
};

QTEST_MAIN(TestDatabaseComponent)
#include "tst_database.moc"
