// The dataset against a real database: parameters, cached updates, events, formats.
#include "platform/db/Abort.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/OwnTransaction.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/format/FormatSettings.h"
#include "tests/support/TestDatabase.h"

#include <QSqlQuery>
#include <QtTest>
#include <memory>

using namespace db;

// Runs the dataset classes against a real PostgreSQL database and checks what the server ends up
// holding, not only what the dataset reports. Qt Test calls init() before every test and every
// data row, which builds a new database with two rows in peso and connects a session that the
// module under test adopts. Tests then act from two sides: through Query objects on that session,
// and through the TestDatabase helper, whose reads do not see the session's uncommitted work. Raw
// statements run directly on the session play the part of a host application sharing its
// connection. The usual path of a write is edit, post into the cache, applyUpdates() to send it,
// then commitUpdates() once it is to stay; several tests stop that path halfway and check what
// survives.
class TestQuery : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::TestDatabase> tdb;
    // No query below is handed a database explicitly, so this object has to exist before a query
    // is opened and outlive the queries in a test.
    std::unique_ptr<Database> database;
    // The same connection that the database object adopts. Tests run raw BEGIN, COMMIT or
    // DEALLOCATE on it to change the session's state without the module being told.
    QSqlDatabase session;
    // Queries receive only the address of this object, so it must outlive them. Some tests replace
    // modifySql; init() assigns all three statements again, so the change does not reach the next
    // test.
    UpdateSql upd;

    // Counts through the helper rather than the session, so rows written in a transaction that is
    // still open are not included. The condition is pasted into the SQL as it stands, so pass only
    // fixed text.
    int count(const QString &where = QStringLiteral("true"))
    {
        return tdb->scalar(QStringLiteral("SELECT count(*) FROM peso WHERE ") + where).toInt();
    }

    // Leaves the query open on the first row, which is why callers can edit right away. The quoted
    // aliases keep case, accents and spaces; data_bruto has none and comes back in lower case, yet
    // the update statements name it DATA_BRUTO, so this fixture relies on names matching in any
    // case.
    void openPesos(Query &q)
    {
        q.setSql(QStringList{QStringLiteral("SELECT id AS \"Número\", placa AS \"PLACA\", bruto AS \"Peso Bruto (Kg)\", data_bruto"),
                             QStringLiteral("  FROM peso"), QStringLiteral(" ORDER BY id")});
        q.setCachedUpdates(true);
        q.setUpdateObject(&upd);
        q.open();
    }

private slots:
    void init()
    {
        // The order matters: the table must exist before a query opens, and the session must be
        // connected before the database object can adopt it.
        tdb = std::make_unique<testsupport::TestDatabase>();
        tdb->exec(QStringLiteral("CREATE TABLE peso (id int PRIMARY KEY, placa varchar(8), bruto numeric(14,3), data_bruto timestamp(0))"));
        // The second row has a zero weight and a null date, so both a zero and a missing value are
        // present in the fixture.
        tdb->exec(QStringLiteral("INSERT INTO peso VALUES (1, 'ABC-1234', 15000, '2026-12-01 08:30'), (2, 'XYZ-9876', 0, NULL)"));
        session = tdb->connectAdmin();
        database = std::make_unique<Database>(QStringLiteral("Data_Base"));
        database->adoptHandle(session);
        // A parameter with the OLD_ prefix carries the value as read, the plain name the edited
        // one. When the key is changed from 1 to 10, this becomes SET id = 10 WHERE id = 1; using
        // the plain name in the WHERE would look for row 10 and find nothing.
        upd.modifySql = QStringList{QStringLiteral("UPDATE peso SET id = :\"Número\", placa = :PLACA, bruto = :\"Peso Bruto (Kg)\","),
                                    QStringLiteral("       data_bruto = :DATA_BRUTO"), QStringLiteral(" WHERE id = :\"OLD_Número\"")};
        upd.insertSql = QStringList{QStringLiteral("INSERT INTO peso (id, placa, bruto, data_bruto)"),
                                    QStringLiteral("VALUES (:\"Número\", :PLACA, :\"Peso Bruto (Kg)\", :DATA_BRUTO)")};
        upd.deleteSql = QStringList{QStringLiteral("DELETE FROM peso WHERE id = :\"OLD_Número\"")};
        // A process-wide setting. Typed text such as 16500,5 and displayed text such as 1.234.568
        // in the tests below depend on it.
        fmt::FormatSettings::setCurrent(fmt::FormatSettings::brazilian());
    }

    // Qt Test also calls this after a failed test. Both holders of the connection let go before
    // the helper that supplied it is destroyed.
    void cleanup()
    {
        database.reset();
        session = QSqlDatabase();
        tdb.reset();
    }

    // Each row gives a statement, its parameter values and the single value it must return. Keys
    // and placeholders differ in case on purpose in the first rows.
    void parameters_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("same name twice") << QStringLiteral("SELECT :a::int + :a::int") << QVariantMap{{QStringLiteral("A"), 5}} << QVariant(10);
        QTest::newRow("names ignore case") << QStringLiteral("SELECT :Valor::int * :VALOR::int") << QVariantMap{{QStringLiteral("valor"), 3}} << QVariant(9);
        // Pasting the literal straight in would give 10--5, and two minus signs start a comment in
        // SQL. The expected 15 needs the value kept apart from the operator: 10 - (-5).
        QTest::newRow("negative after minus") << QStringLiteral("SELECT 10-:n") << QVariantMap{{QStringLiteral("n"), -5}} << QVariant(15);
        QTest::newRow("quoted name") << QStringLiteral("SELECT :\"Número Pesagem\" + 1") << QVariantMap{{QStringLiteral("Número Pesagem"), 41.0}} << QVariant(42);
        // Only :y is a parameter here. The colon inside the quotes and the double colon of the
        // cast must be left as they are, so the result is ':x' joined with 'z'.
        QTest::newRow("colon in literal and cast") << QStringLiteral("SELECT ':x'::text || :y") << QVariantMap{{QStringLiteral("y"), QStringLiteral("z")}} << QVariant(QStringLiteral(":xz"));
        // Neither name inside the comments may be asked for as a parameter. The line break ends
        // the second comment.
        QTest::newRow("colon in comment") << QStringLiteral("SELECT /* :nada */ :y -- :outro\n") << QVariantMap{{QStringLiteral("y"), QStringLiteral("ok")}} << QVariant(QStringLiteral("ok"));
        QTest::newRow("quote in value") << QStringLiteral("SELECT :t") << QVariantMap{{QStringLiteral("t"), QStringLiteral("O'Brien'; DROP TABLE peso; --")}}
                                        << QVariant(QStringLiteral("O'Brien'; DROP TABLE peso; --"));
        // Adding an integer to a date counts days, so the value must arrive as a date: 2026-12-31
        // plus 1 crosses into 2027.
        QTest::newRow("date value") << QStringLiteral("SELECT :d + 1") << QVariantMap{{QStringLiteral("d"), QDate(2026, 12, 31)}} << QVariant(QDate(2027, 1, 1));
        // The null must reach the server as a null of the cast type; coalesce then turns it into
        // -1.
        QTest::newRow("null value") << QStringLiteral("SELECT coalesce(:v::int, -1)") << QVariantMap{{QStringLiteral("v"), QVariant()}} << QVariant(-1);
        // A whole number held as a double is an integer, as its literal is; a fraction is not.
        QTest::newRow("whole number divides as integer") << QStringLiteral("SELECT :n / 2") << QVariantMap{{QStringLiteral("n"), 5.0}} << QVariant(2);
        QTest::newRow("fraction divides as decimal") << QStringLiteral("SELECT :n / 2") << QVariantMap{{QStringLiteral("n"), 5.5}} << QVariant(2.75);
        // One parameter read as a text and as a number: only its literals can be both.
        QTest::newRow("text read as a number too") << QStringLiteral("SELECT :t || '-' || (:t + 1)") << QVariantMap{{QStringLiteral("t"), QStringLiteral("5")}}
                                                   << QVariant(QStringLiteral("5-6"));
    }

    // Each case as a plain read and as a read the session keeps prepared: the same answer.
    void parameters()
    {
        QFETCH(QString, sql);
        QFETCH(QVariantMap, values);
        QFETCH(QVariant, expected);
        // A new query is made for each pass, so the prepared pass cannot reuse anything the plain
        // one left in the object.
        for (const bool prepared : {false, true}) {
            TempQuery q;
            q->setSql(sql);
            if (prepared)
                q->prepare();
            // Values are set by name only after the SQL is assigned, because the parameter list
            // comes from its text.
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                q->paramByName(it.key()).setValue(it.value());
            q->open();
            QCOMPARE(q->recordCount(), 1);
            QVariant got = q->field(0).value();
            // A date column may arrive as another type, whose text would carry more than the day;
            // converting first keeps the text comparison below about the date alone.
            if (expected.typeId() == QMetaType::QDate)
                got = got.toDate();
            // Compared as text, so an expected int 10 also matches a result that arrives in
            // another integer type.
            QCOMPARE(got.toString(), expected.toString());
            QCOMPARE(count(), 2); // the quoted value never became a statement
        }
    }

    // Must run on the session itself, since pg_prepared_statements lists only the statements of
    // the connection that asks. It returns -1 on failure, a number no caller accepts. It returns a
    // value, so Qt Test does not run it as a test although it stands among the slots.
    int preparedInSession()
    {
        QSqlQuery q(session);
        if (!q.exec(QStringLiteral("SELECT count(*) FROM pg_prepared_statements WHERE name LIKE 'balanca%'")) || !q.next())
            return -1;
        return q.value(0).toInt();
    }

    // The column holds what happens on the session between two reads of the same prepared query,
    // as statements separated by semicolons.
    void preparedReads_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("again") << QString();
        QTest::newRow("host deallocated everything") << QStringLiteral("DEALLOCATE ALL");
        QTest::newRow("table changed its columns") << QStringLiteral("ALTER TABLE peso ADD COLUMN tara numeric DEFAULT 7");
        // nothing the module does may abort the host's transaction: its read goes as plain text
        QTest::newRow("host deallocated in its transaction") << QStringLiteral("BEGIN;DEALLOCATE ALL");
    }

    // A prepared read is planned once a session and still answers after the session lost its
    // statement or the table changed; inside the host's transaction it runs as plain text, so a
    // failure of the prepared path can never abort the host's work.
    void preparedReads()
    {
        QFETCH(QString, meanwhile);
        Query q;
        q.setSql(QStringLiteral("SELECT * FROM peso WHERE id >= :ID ORDER BY id"));
        q.prepare();
        q.paramByName(QStringLiteral("ID")).setValue(2.0);
        q.open();
        QCOMPARE(q.recordCount(), 1);
        QCOMPARE(preparedInSession(), 1);
        q.close();
        // Each part runs as its own statement, so "BEGIN;DEALLOCATE ALL" first opens the
        // transaction and then drops the plans inside it. With no text the loop does nothing.
        for (const QString &statement : meanwhile.split(u';', Qt::SkipEmptyParts))
            QVERIFY(QSqlQuery(session).exec(statement));
        // The same query object is opened again with another value: from id 2 on there is one row,
        // from id 1 on there are two.
        q.paramByName(QStringLiteral("ID")).setValue(1.0);
        q.open();
        QCOMPARE(q.recordCount(), 2);
        QCOMPARE(q.fieldByName(QStringLiteral("PLACA")).asString(), QStringLiteral("ABC-1234"));
        // The default fills the rows that already existed, so 7 proves that the second read picked
        // up the new column instead of the old column list.
        if (meanwhile.startsWith(QLatin1String("ALTER")))
            QCOMPARE(q.fieldByName(QStringLiteral("TARA")).asInteger(), 7);
        if (meanwhile.startsWith(QLatin1String("BEGIN"))) {
            // Zero shows both that the host's DEALLOCATE took effect and that the second read did
            // not prepare its statement again inside the transaction.
            QCOMPARE(preparedInSession(), 0);
            // After an error PostgreSQL refuses every further statement of a transaction until it
            // is rolled back, so a plain SELECT that succeeds shows that none occurred.
            QSqlQuery state(session);
            QVERIFY(state.exec(QStringLiteral("SELECT 1")) && state.next()); // the transaction is sound
            QVERIFY(QSqlQuery(session).exec(QStringLiteral("COMMIT")));
        } else {
            // One, not two: the second read either used the kept statement or replaced the lost
            // one, without leaving a duplicate.
            QCOMPARE(preparedInSession(), 1);
        }
    }

    // A long day of different reads does not pile up plans in the session, also after the host
    // deallocated them once.
    void preparedReadsAreBounded()
    {
        // The loop number becomes part of the SQL text, so each pass is a different statement and
        // needs a plan of its own.
        for (int i = 0; i < 150; ++i) {
            // By now 30 plans have been made. The host drops them without telling the module, so
            // its own tally and the server's list part ways here.
            if (i == 30)
                QVERIFY(QSqlQuery(session).exec(QStringLiteral("DEALLOCATE ALL")));
            TempQuery q;
            q->setSql(QStringLiteral("SELECT count(*) + %1 FROM peso WHERE id > :ID").arg(i));
            q->prepare();
            q->paramByName(QStringLiteral("ID")).setValue(0);
            q->open();
            // Both fixture rows have an id above 0, so the count is 2 and the result is i + 2.
            QCOMPARE(q->field(0).asInteger(), i + 2);
            // Passes 0 to 63 made 64 plans: the 30 the host dropped and 34 after that. The read
            // with i = 64 finds the limit reached, has them released and leaves just its own.
            // Releasing must therefore cope with names the server no longer knows.
            if (i == 64) // the session's 64 were let go, those the host had dropped included
                QCOMPARE(preparedInSession(), 1);
        }
        const int kept = preparedInSession();
        // The lower bound also rules out the -1 of a failed lookup and a module that has stopped
        // preparing.
        QVERIFY2(kept > 0 && kept <= 64, qPrintable(QString::number(kept)));
    }

    // The name is refused at the lookup, before anything is opened, so a misspelt parameter is
    // noticed where it is set.
    void unknownParameterIsRefused()
    {
        TempQuery q;
        q->setSql(QStringLiteral("SELECT 1 WHERE 1 = :a"));
        QVERIFY_THROWS_EXCEPTION(DbError, q->paramByName(QStringLiteral("b")));
    }

    // Takes one change of each kind through the cache in a single apply, then compares the whole
    // table with the expected text.
    void cachedChangesWrittenByTheirStatements()
    {
        Query q;
        openPesos(q);
        QCOMPARE(q.recordCount(), 2);
        // modify, changing the key too: the statement finds the row by its old key
        q.edit();
        q.fieldByName(QStringLiteral("número")).setValue(10);
        // Typed text goes through the current format settings, where the comma is the decimal
        // sign; setValue() on the next test's numbers needs no such reading.
        q.fieldByName(QStringLiteral("Peso Bruto (Kg)")).setAsString(QStringLiteral("16500,5"));
        q.post();
        // delete the second
        q.next();
        q.deleteRecord();
        // insert a new one
        q.append();
        q.fieldByName(QStringLiteral("Número")).setValue(3);
        q.fieldByName(QStringLiteral("PLACA")).setValue(QStringLiteral("BRA2E19"));
        // The weight of this new row is left unset and must be stored as null, which shows up as
        // "-" in the comparison below.
        q.fieldByName(QStringLiteral("DATA_BRUTO")).setValue(QDateTime(QDate(2026, 12, 15), QTime(9, 5)));
        q.post();
        QVERIFY(q.updatesPending());
        QCOMPARE(count(), 2); // nothing written before apply
        // Sending the changes and forgetting them are separate steps. Until commitUpdates() the
        // cache still holds them, which is what allows a retry after a rollback.
        q.applyUpdates();
        q.commitUpdates();
        QVERIFY(!q.updatesPending());
        // One string covers all three changes: row 2 is gone, row 3 is new with a null weight, and
        // row 1 has become 10. The weight reads 16500.500 because the column keeps three decimals.
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT string_agg(id || ':' || placa || ':' || coalesce(bruto::text, '-'), ',' ORDER BY id) FROM peso")).toString(),
                 QStringLiteral("3:BRA2E19:-,10:ABC-1234:16500.500"));
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT data_bruto FROM peso WHERE id = 3")).toDateTime(), QDateTime(QDate(2026, 12, 15), QTime(9, 5)));
        // after commit the values as read are the applied ones
        QVERIFY(q.locate(QStringLiteral("Número"), 10));
        QCOMPARE(q.fieldByName(QStringLiteral("Peso Bruto (Kg)")).oldValue().toDouble(), 16500.5);
    }

    // An exception from beforePost must stop the post with the row still in edit, so the typed
    // value can be corrected and posted again.
    void refusedPostKeepsTheEdit()
    {
        Query q;
        openPesos(q);
        // The limit is 50000, so 60000 is refused below and 40000 passes.
        q.beforePost = [](Query &ds) {
            if (ds.fieldByName(QStringLiteral("Peso Bruto (Kg)")).asFloat() > 50000)
                throw Abort();
        };
        q.edit();
        q.fieldByName(QStringLiteral("Peso Bruto (Kg)")).setValue(60000.0);
        QVERIFY_THROWS_EXCEPTION(Abort, q.post());
        QCOMPARE(q.state(), DataSetState::Edit);
        // The refused value is still in the field, and nothing has entered the cache.
        QCOMPARE(q.fieldByName(QStringLiteral("Peso Bruto (Kg)")).asFloat(), 60000.0);
        QVERIFY(!q.updatesPending());
        q.fieldByName(QStringLiteral("Peso Bruto (Kg)")).setValue(40000.0);
        q.post();
        QCOMPARE(q.state(), DataSetState::Browse);
        QVERIFY(q.updatesPending());
    }

    // Checks which values an afterPost handler sees: the old one stays the value read from the
    // server, not the value of the previous post.
    void afterPostSeesOldAndNew()
    {
        Query q;
        openPesos(q);
        // Starts at -1 so that a handler that is never called fails the comparisons.
        double oldSeen = -1, newSeen = -1;
        q.afterPost = [&](Query &ds) {
            oldSeen = ds.fieldByName(QStringLiteral("Peso Bruto (Kg)")).oldValue().toDouble();
            newSeen = ds.fieldByName(QStringLiteral("Peso Bruto (Kg)")).newValue().toDouble();
        };
        q.edit();
        q.fieldByName(QStringLiteral("Peso Bruto (Kg)")).setValue(15500.0);
        q.post();
        QCOMPARE(oldSeen, 15000.0);
        QCOMPARE(newSeen, 15500.0);
        // a second post before applying still compares with the value as read
        q.edit();
        q.fieldByName(QStringLiteral("Peso Bruto (Kg)")).setValue(15600.0);
        q.post();
        // Still 15000, although the first post had already put 15500 into the row.
        QCOMPARE(oldSeen, 15000.0);
        QCOMPARE(newSeen, 15600.0);
    }

    // Applies the same cached changes twice, once rolled back and once committed, to show that
    // undoing the transaction does not lose them.
    void rollbackLeavesNothingBehind()
    {
        Query q;
        openPesos(q);
        q.edit();
        q.fieldByName(QStringLiteral("PLACA")).setValue(QStringLiteral("NEW-0001"));
        q.post();
        q.append();
        q.fieldByName(QStringLiteral("Número")).setValue(7);
        q.post();
        database->startTransaction();
        QVERIFY(database->inTransaction());
        q.applyUpdates();
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT count(*) FROM peso")).toInt(), 2); // other sessions see nothing yet
        database->rollback();
        QVERIFY(!database->inTransaction());
        // The condition matches the changed row and the new one, so either of them surviving the
        // rollback would make the count non-zero.
        QCOMPARE(count(QStringLiteral("id = 7 OR placa = 'NEW-0001'")), 0);
        // the cache survived the rollback and can be applied again
        QVERIFY(q.updatesPending());
        database->startTransaction();
        q.applyUpdates();
        database->commit();
        // Called only after the database commit has succeeded; clearing the cache earlier would
        // leave nothing to retry if the commit failed.
        q.commitUpdates();
        // Two rows: the first with its new plate and the inserted 7.
        QCOMPARE(count(QStringLiteral("id = 7 OR placa = 'NEW-0001'")), 2);
    }

    // Row 1 already exists, so the insert breaks the primary key. The cache must keep the change
    // after the error until it is cancelled explicitly.
    void failingApplyRaisesAndKeepsCache()
    {
        Query q;
        openPesos(q);
        q.append();
        q.fieldByName(QStringLiteral("Número")).setValue(1); // duplicate key
        q.post();
        QVERIFY_THROWS_EXCEPTION(DbError, q.applyUpdates());
        QVERIFY(q.updatesPending());
        q.cancelUpdates();
        // The appended row is gone from the dataset too, leaving the two that were read.
        QCOMPARE(q.recordCount(), 2);
        QVERIFY(!q.updatesPending());
    }

    // Cancels an edit, a delete and an insert together.
    void cancelUpdatesRestoresEveryChange()
    {
        Query q;
        openPesos(q);
        q.edit();
        q.fieldByName(QStringLiteral("PLACA")).setValue(QStringLiteral("MUD-0000"));
        q.post();
        q.last();
        q.deleteRecord();
        q.append();
        q.fieldByName(QStringLiteral("Número")).setValue(9);
        q.post();
        // One row deleted and one added also make 2, so the count alone cannot tell whether
        // cancelling worked; the plates checked below do.
        QCOMPARE(q.recordCount(), 2);
        q.cancelUpdates();
        QCOMPARE(q.recordCount(), 2);
        q.first();
        QCOMPARE(q.fieldByName(QStringLiteral("PLACA")).asString(), QStringLiteral("ABC-1234"));
        q.next();
        QCOMPARE(q.fieldByName(QStringLiteral("PLACA")).asString(), QStringLiteral("XYZ-9876"));
        QVERIFY(!q.updatesPending());
    }

    void staleRowIsNotOverwritten()
    {
        // The update finds its row by the key and the weight as read: a row changed meanwhile is refused.
        upd.modifySql = QStringList{QStringLiteral("UPDATE peso SET bruto = :\"Peso Bruto (Kg)\""),
                                    QStringLiteral(" WHERE id = :\"OLD_Número\" AND bruto IS NOT DISTINCT FROM :\"OLD_Peso Bruto (Kg)\"")};
        Query q;
        openPesos(q);
        // Another connection changes the weight after the read. The update then looks for id 1
        // with weight 15000 while the table holds 15100, so it touches no row, and that is
        // reported as a conflict. IS NOT DISTINCT FROM lets the same test work for a null weight,
        // which = would never match.
        tdb->exec(QStringLiteral("UPDATE peso SET bruto = 15100 WHERE id = 1"));
        q.edit();
        q.fieldByName(QStringLiteral("Peso Bruto (Kg)")).setValue(15200.0);
        q.post();
        QVERIFY_THROWS_EXCEPTION(UpdateConflict, q.applyUpdates());
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT bruto FROM peso WHERE id = 1")).toDouble(), 15100.0);
        QCOMPARE(q.fieldByName(QStringLiteral("Peso Bruto (Kg)")).asFloat(), 15200.0); // the operator's value stays
    }

    // A row version read with the row guards the update and comes back through RETURNING: the
    // next save of the same row passes, a rolled-back save leaves the version as read (so the
    // retry passes too), and another session's write in between is refused.
    void returnedVersionRefreshesTheRowAfterCommit()
    {
        // PostgreSQL's xmin names the transaction that wrote the current version of a row, so it
        // changes with each committed update. It has no direct cast to bigint, hence the step
        // through text.
        upd.modifySql = QStringList{QStringLiteral("UPDATE peso SET placa = :PLACA WHERE id = :\"OLD_Número\""),
                                    QStringLiteral("   AND xmin::text::bigint = CAST(:OLD_VERSAO AS bigint)"),
                                    QStringLiteral("RETURNING xmin::text::bigint versao")};
        Query q;
        q.setSql(QStringList{QStringLiteral("SELECT id AS \"Número\", placa AS \"PLACA\", xmin::text::bigint AS VERSAO FROM peso ORDER BY id")});
        q.setCachedUpdates(true);
        q.setUpdateObject(&upd);
        q.open();
        const qint64 lida = q.fieldByName(QStringLiteral("VERSAO")).asInteger();
        // One complete save: edit, post, transaction, apply. With confirma false it rolls back and
        // drops the cached change, leaving the row as read.
        auto salva = [&](const QString &placa, bool confirma) {
            q.edit();
            q.fieldByName(QStringLiteral("PLACA")).setValue(placa);
            q.post();
            database->startTransaction();
            try {
                q.applyUpdates();
            } catch (...) {
                // Rolls back before passing the error on, so a conflict does not leave the
                // transaction open for whatever runs next.
                database->rollback();
                throw;
            }
            if (!confirma) {
                database->rollback();
                q.cancelUpdates();
                return;
            }
            database->commit();
            // The returned version becomes the row's value as read at this point, after the
            // commit; taken over earlier, a rollback would leave a version the table never kept.
            q.commitUpdates();
        };
        salva(QStringLiteral("RBK-0001"), false);
        QCOMPARE(q.fieldByName(QStringLiteral("VERSAO")).asInteger(), lida);
        QCOMPARE(q.fieldByName(QStringLiteral("PLACA")).asString(), QStringLiteral("ABC-1234"));
        // This save passes only if the rolled-back one before it left the old version in place.
        salva(QStringLiteral("ONE-0001"), true);
        const qint64 nova = q.fieldByName(QStringLiteral("VERSAO")).asInteger();
        QVERIFY(nova != lida);
        // The field was not read again, so its match with the server's value shows that it came
        // from RETURNING.
        QCOMPARE(nova, tdb->scalar(QStringLiteral("SELECT xmin::text::bigint FROM peso WHERE id = 1")).toLongLong());
        // The guard now compares with the version from the previous save. Had the row kept the
        // first one read, this update would find no row.
        salva(QStringLiteral("TWO-0002"), true);
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT placa FROM peso WHERE id = 1")).toString(), QStringLiteral("TWO-0002"));
        // Only the weight changes, a column the query does not even read, yet the row gets a new
        // xmin and the next save must be refused.
        tdb->exec(QStringLiteral("UPDATE peso SET bruto = 1 WHERE id = 1"));
        QVERIFY_THROWS_EXCEPTION(UpdateConflict, salva(QStringLiteral("LOST-003"), true));
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT placa FROM peso WHERE id = 1")).toString(), QStringLiteral("TWO-0002"));
    }

    // Records the names of the events in the order they fire and compares the complete list, so an
    // extra event fails the test as much as a missing one.
    void eventOrder()
    {
        Query q;
        QStringList log;
        // Makes a handler that appends its name to the shared log. The name is copied into it,
        // since the argument is gone by the time the event fires.
        auto rec = [&log](const QString &name) { return [&log, name](Query &) { log << name; }; };
        q.beforeOpen = rec(QStringLiteral("beforeOpen")); q.afterOpen = rec(QStringLiteral("afterOpen"));
        q.beforeInsert = rec(QStringLiteral("beforeInsert")); q.onNewRecord = rec(QStringLiteral("onNewRecord")); q.afterInsert = rec(QStringLiteral("afterInsert"));
        q.beforeEdit = rec(QStringLiteral("beforeEdit")); q.afterEdit = rec(QStringLiteral("afterEdit"));
        q.beforePost = rec(QStringLiteral("beforePost")); q.afterPost = rec(QStringLiteral("afterPost"));
        q.beforeCancel = rec(QStringLiteral("beforeCancel")); q.afterCancel = rec(QStringLiteral("afterCancel"));
        q.beforeDelete = rec(QStringLiteral("beforeDelete")); q.afterDelete = rec(QStringLiteral("afterDelete"));
        q.beforeScroll = rec(QStringLiteral("beforeScroll")); q.afterScroll = rec(QStringLiteral("afterScroll"));
        q.beforeClose = rec(QStringLiteral("beforeClose")); q.afterClose = rec(QStringLiteral("afterClose"));
        connect(&q, &Query::updateRecordRequested, this, [&log] { log << QStringLiteral("updateRecord"); });
        // Opened only after all handlers are attached, as the opening events are part of the
        // expected list.
        openPesos(q);
        q.insert();
        q.fieldByName(QStringLiteral("Número")).setValue(5);
        q.next(); // posts the insert first
        q.edit();
        q.cancel();
        q.deleteRecord();
        q.close();
        // The lines follow the calls: open, insert, the move that posts the insert, edit and
        // cancel, delete, close. A cancelled edit and a close bring no scroll events, while a
        // delete scrolls before afterDelete.
        const QStringList expected{
            QStringLiteral("beforeOpen"), QStringLiteral("afterOpen"), QStringLiteral("afterScroll"),
            QStringLiteral("beforeInsert"), QStringLiteral("beforeScroll"), QStringLiteral("onNewRecord"), QStringLiteral("afterInsert"), QStringLiteral("afterScroll"),
            QStringLiteral("updateRecord"), QStringLiteral("updateRecord"), QStringLiteral("beforePost"), QStringLiteral("afterPost"), QStringLiteral("beforeScroll"), QStringLiteral("afterScroll"),
            QStringLiteral("beforeEdit"), QStringLiteral("afterEdit"), QStringLiteral("beforeCancel"), QStringLiteral("afterCancel"),
            QStringLiteral("beforeDelete"), QStringLiteral("beforeScroll"), QStringLiteral("afterDelete"), QStringLiteral("afterScroll"),
            QStringLiteral("beforeClose"), QStringLiteral("afterClose")};
        QCOMPARE(log, expected);
    }

    // With no rows the dataset is at both ends at once, and afterScroll stays silent, so a handler
    // that reads the current row is not called without one.
    void openOnEmptyResultSkipsScroll()
    {
        Query q;
        int scrolls = 0;
        q.afterScroll = [&](Query &) { ++scrolls; };
        q.setSql(QStringLiteral("SELECT * FROM peso WHERE id < 0"));
        q.open();
        QVERIFY(q.isEmpty());
        QVERIFY(q.eof() && q.bof());
        QCOMPARE(scrolls, 0);
    }

    void cursorWalk()
    {
        Query q;
        openPesos(q);
        QStringList seen;
        // eof() turns true only when next() fails to move beyond the last row, so the loop body
        // sees each row once.
        for (q.first(); !q.eof(); q.next())
            seen << q.fieldByName(QStringLiteral("PLACA")).asString();
        QCOMPARE(seen, (QStringList{QStringLiteral("ABC-1234"), QStringLiteral("XYZ-9876")}));
        // The cursor stays on the last row after running into the end; it does not move to a
        // position past it.
        QCOMPARE(q.recNo(), 2);
        // With both options set, the lower-case beginning "xyz" finds XYZ-9876. The same text
        // without options is not found further down, since then the whole value must match
        // exactly.
        QVERIFY(q.locate(QStringLiteral("placa"), QStringLiteral("xyz"), LocateOptions{true, true}));
        QCOMPARE(q.recNo(), 2);
        QVERIFY(!q.locate(QStringLiteral("PLACA"), QStringLiteral("xyz")));
        // Field names are separated by semicolons and paired with the list values in order. The
        // match is row 1 while the cursor is on row 2, so the search is not limited to the rows
        // ahead.
        QVERIFY(q.locate(QStringLiteral("Número;PLACA"), QVariantList{1, QStringLiteral("ABC-1234")}));
        QCOMPARE(q.recNo(), 1);
    }

    // The dataset is still browsing after the open, so setting a field is refused. An unknown
    // field name is refused already at the lookup.
    void writingOutsideAnEditIsRefused()
    {
        Query q;
        openPesos(q);
        QVERIFY_THROWS_EXCEPTION(DbError, q.fieldByName(QStringLiteral("PLACA")).setValue(QStringLiteral("X")));
        QVERIFY_THROWS_EXCEPTION(DbError, q.fieldByName(QStringLiteral("nao_existe")));
    }

    void displayFormats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // The comma in the format asks for grouping and is shown as the current settings'
        // separator, a dot. With no decimals asked for, 1234567.5 rounds up to 1.234.568.
        QTest::newRow("list weight") << ",0" << 1234567.5 << "1.234.568";
        QTest::newRow("ticket weight") << "##,###,##0.00" << 45230.0 << "45.230,00";
        // A half is rounded away from zero: -1500.25 becomes -1.500,3 and not -1.500,2.
        QTest::newRow("one decimal") << "###,##0.0" << -1500.25 << "-1.500,3";
        QTest::newRow("no format") << "" << 0.5 << "0,5";
    }

    void displayFormats()
    {
        QFETCH(QString, format);
        QFETCH(double, value);
        QFETCH(QString, text);
        Query q;
        // The cast gives the parameter a numeric type, so the result column counts as a number and
        // takes a number format.
        q.setSql(QStringLiteral("SELECT :v::numeric AS peso, DATE '2026-12-15' AS dia, TIMESTAMP '2026-12-15 08:05:09' AS momento"));
        q.paramByName(QStringLiteral("v")).setAsFloat(value);
        q.open();
        q.fieldByName(QStringLiteral("peso")).setDisplayFormat(format);
        QCOMPARE(q.fieldByName(QStringLiteral("peso")).displayText(), text);
        QCOMPARE(q.fieldByName(QStringLiteral("dia")).displayText(), QStringLiteral("15/12/2026"));
        QCOMPARE(q.fieldByName(QStringLiteral("momento")).displayText(), QStringLiteral("15/12/2026 08:05:09"));
        // In this format nn stands for minutes, so 08:05:09 shows as 08:05 and the seconds are
        // left out rather than rounded.
        q.fieldByName(QStringLiteral("momento")).setDisplayFormat(QStringLiteral("hh:nn"));
        QCOMPARE(q.fieldByName(QStringLiteral("momento")).displayText(), QStringLiteral("08:05"));
    }

    // Each row sets one field to a value at or just beyond what its column can hold, with the
    // message expected on refusal.
    void columnLimits_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("input");
        QTest::addColumn<QString>("refusal"); // empty: accepted and stored as given
        // The message names the field by its display label, which the test sets to "Motorista"
        // while the column is called motorista.
        const QString longo = QStringLiteral("Texto maior que o permitido no campo Motorista! O campo aceita no máximo 5 caracteres.");
        const QString decimais = QStringLiteral("Valor com mais casas decimais que o permitido no campo Peso Bruto (Kg)! "
                                                "O campo aceita no máximo 3 casas decimais.");
        QTest::newRow("exact length") << QStringLiteral("motorista") << QVariant(QStringLiteral("JOSÉS")) << QStringLiteral("");
        QTest::newRow("one over") << QStringLiteral("motorista") << QVariant(QStringLiteral("JOSÉSS")) << longo;
        QTest::newRow("accents are one character") << QStringLiteral("motorista") << QVariant(QStringLiteral("ÇÃÕÉÜ")) << QStringLiteral("");
        // Each of these characters takes two units in a QString, so five have a size of 10. The
        // limit must count characters, as the server does, for this to pass.
        QTest::newRow("emoji is one character") << QStringLiteral("motorista") << QVariant(QStringLiteral("🚚🚚🚚🚚🚚")) << QStringLiteral("");
        QTest::newRow("emoji one over") << QStringLiteral("motorista") << QVariant(QStringLiteral("🚚🚚🚚🚚🚚🚚")) << longo;
        // Eight characters for a column of five, but PostgreSQL cuts surplus trailing blanks from
        // a varchar instead of raising an error, so the field accepts them as well.
        QTest::newRow("blanks past the end") << QStringLiteral("motorista") << QVariant(QStringLiteral("JOSÉS   ")) << QStringLiteral("");
        QTest::newRow("char(n) one over") << QStringLiteral("UF") << QVariant(QStringLiteral("MSX"))
            << QStringLiteral("Texto maior que o permitido no campo UF! O campo aceita no máximo 2 caracteres.");
        QTest::newRow("text has no limit") << "obs" << QVariant(QString(5000, u'x')) << "";
        QTest::newRow("3 decimals typed") << QStringLiteral("Peso Bruto (Kg)") << QVariant(QStringLiteral("1234,567")) << QStringLiteral("");
        QTest::newRow("4 decimals typed") << QStringLiteral("Peso Bruto (Kg)") << QVariant(QStringLiteral("1234,5678")) << decimais;
        // The fourth decimal is zero, so 1234,5670 is the same number as 1234,567 and nothing
        // would be lost in storing it.
        QTest::newRow("4th decimal zero") << QStringLiteral("Peso Bruto (Kg)") << QVariant(QStringLiteral("1234,5670")) << QStringLiteral("");
        QTest::newRow("4 decimals below one") << QStringLiteral("Peso Bruto (Kg)") << QVariant(QStringLiteral("0,0001")) << decimais;
        QTest::newRow("4 decimals set as number") << "Peso Bruto (Kg)" << QVariant(15000.0005) << decimais;
        // As a double, 0.1 + 0.2 is 0.30000000000000004. Counting those digits as typed decimals
        // would refuse ordinary sums, so the check has to tell noise from a real fourth decimal
        // such as the one in 15000.0005.
        QTest::newRow("binary noise of a sum") << "Peso Bruto (Kg)" << QVariant(0.1 + 0.2) << "";
        // numeric(14,3) leaves 14 - 3 = 11 digits before the decimal sign; the next row has
        // twelve.
        QTest::newRow("largest whole part") << QStringLiteral("Peso Bruto (Kg)") << QVariant(QStringLiteral("99999999999,999")) << QStringLiteral("");
        QTest::newRow("whole part too long") << QStringLiteral("Peso Bruto (Kg)") << QVariant(QStringLiteral("100000000000"))
            << QStringLiteral("Valor numérico maior que o permitido no campo Peso Bruto (Kg)! O campo aceita no máximo 11 dígitos inteiros.");
        // A scale of zero has a message of its own instead of the one about decimal places.
        QTest::newRow("decimal in whole numeric") << QStringLiteral("eixos") << QVariant(QStringLiteral("2,5"))
            << QStringLiteral("O campo eixos aceita somente números inteiros!");
        QTest::newRow("double precision free") << QStringLiteral("fator") << QVariant(QStringLiteral("1,23456789")) << QStringLiteral("");
    }

    void columnLimits()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, input);
        QFETCH(QString, refusal);
        tdb->exec(QStringLiteral("CREATE TABLE limite (id int PRIMARY KEY, motorista varchar(5), uf char(2), obs text,"
                  " bruto numeric(14,3), eixos numeric(4,0), fator double precision)"));
        tdb->exec(QStringLiteral("INSERT INTO limite (id, motorista, bruto) VALUES (1, 'ANA', 10)"));
        UpdateSql limiteUpd;
        limiteUpd.modifySql = QStringList{QStringLiteral("UPDATE limite SET motorista = :motorista, uf = :UF, obs = :obs,"),
                                          QStringLiteral(" bruto = :\"Peso Bruto (Kg)\", eixos = :eixos, fator = :fator WHERE id = :id")};
        // Cached updates are not switched on here, so post() itself runs the update and the stored
        // value can be read back without applyUpdates().
        Query q;
        q.setSql(QStringLiteral("SELECT id, motorista, uf AS \"UF\", obs, bruto AS \"Peso Bruto (Kg)\", eixos, fator FROM limite"));
        q.setUpdateObject(&limiteUpd);
        q.open();
        q.fieldByName(QStringLiteral("motorista")).setDisplayLabel(QStringLiteral("Motorista"));
        Field &f = q.fieldByName(column);
        q.edit();
        const QVariant before = f.value();
        try {
            // Text takes the path of typed input, read with the current format settings; the
            // numbers in the data rows go in as values. Both paths must apply the same limits.
            if (input.typeId() == QMetaType::QString)
                f.setAsString(input.toString());
            else
                f.setValue(input);
            QVERIFY2(refusal.isEmpty(), "accepted a value the column cannot hold as given");
        } catch (const DbError &e) {
            QCOMPARE(e.message(), refusal);
            QCOMPARE(f.value(), before); // the refused value never reached the record
            q.cancel();
            return;
        }
        // The server takes what was accepted without an error and without rounding it.
        q.post();
        // The field names of the query are not all column names of the table, so the two aliased
        // ones are mapped back before the value is read directly.
        const QVariant stored = tdb->scalar(QStringLiteral("SELECT %1 FROM limite").arg(column == QStringLiteral("UF") ? QStringLiteral("uf")
                                                                                       : column.startsWith(QStringLiteral("Peso")) ? QStringLiteral("bruto") : column));
        // Numbers are compared as numbers, because their texts may differ in trailing zeros. The
        // text is trimmed because the accepted surplus blanks are not stored.
        if (f.isNumeric())
            QCOMPARE(stored.toDouble(), f.asFloat());
        else
            QCOMPARE(stored.toString(), f.asString().trimmed());
    }

    // Fields are found by name in any letter case, accented letters too, the first of two names
    // that differ only in case winning; a name that differs otherwise is none.
    void fieldsFoundByNameInAnyCase()
    {
        Query q;
        q.setSql(QStringLiteral("SELECT 1 AS \"Número\", 2 AS \"NÚMERO\", 3 AS placa"));
        q.open();
        QCOMPARE(q.fieldByName(QStringLiteral("número")).asInteger(), 1);
        // The second column is spelled exactly like this, yet the first one is returned: position
        // decides, not an exact match in case.
        QCOMPARE(q.fieldByName(QStringLiteral("NÚMERO")).asInteger(), 1);
        QCOMPARE(q.fieldByName(QStringLiteral("Placa")).asInteger(), 3);
        // findField() reports a missing field by its result where fieldByName() throws. A missing
        // accent counts as a different name.
        QVERIFY(!q.findField(QStringLiteral("numero")));
        QVERIFY_THROWS_EXCEPTION(DbError, q.fieldByName(QStringLiteral("placas")));
    }

    // A row's write the caller made certain goes with the module's COMMIT, ahead of the writes
    // kept for it (one that leans on the row works), and what its RETURNING gave is the row's once
    // committed; its failure undoes all of it and is the commit's. In the host's transaction, or
    // when the post it was meant for was cancelled, it runs at once.
    void rowWriteTravelsWithTheCommit_data()
    {
        QTest::addColumn<bool>("novo");        // a new row (else a change of row 1)
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("where");    // own, host's
        QTest::addColumn<bool>("cancelled");   // cancelled and edited again before the post
        QTest::addColumn<QString>("seenBefore"); // plates the session saw before the commit
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("stored");   // plates, then the kept write's rows
        QTest::addColumn<int>("version");      // the row's version afterwards
        // The update adds 1 to versao, so the row read as 0 must show 1. The old plates seen
        // before the commit prove that the write had not been sent yet.
        QTest::newRow("change") << false << 1 << "own" << false << "AAA,BBB" << "" << "NOVA,BBB|1" << 1;
        // The table stores version 0 for the new row while its RETURNING gives 0 + 10. A field
        // showing 10 can therefore only have taken it from RETURNING.
        QTest::newRow("new row") << true << 3 << "own" << false << "AAA,BBB" << "" << "AAA,BBB,NOVA|3" << 10;
        // Id 2 is taken, so the insert fails with 23505, PostgreSQL's code for a unique violation.
        // The part after the bar stays empty because the kept write is undone along with it.
        QTest::newRow("new row fails") << true << 2 << "own" << false << "AAA,BBB" << "23505" << "AAA,BBB|" << 0;
        // The new plate is already visible before the commit, since the module does not control
        // when the host's transaction ends.
        QTest::newRow("host's transaction") << false << 1 << "host's" << false << "NOVA,BBB" << "" << "NOVA,BBB|1" << 1;
        QTest::newRow("post cancelled") << false << 1 << "own" << true << "NOVA,BBB" << "" << "NOVA,BBB|1" << 1;
    }

    void rowWriteTravelsWithTheCommit()
    {
        QFETCH(bool, novo);
        QFETCH(int, id);
        QFETCH(QString, where);
        QFETCH(bool, cancelled);
        QFETCH(QString, seenBefore);
        QFETCH(QString, error);
        QFETCH(QString, stored);
        QFETCH(int, version);
        // marca refers to veiculo, so inserting 3 there works only once vehicle 3 exists. That
        // makes the order of the two writes visible in the new row case.
        tdb->exec(QStringLiteral("CREATE TABLE veiculo (id int PRIMARY KEY, placa text, versao int NOT NULL DEFAULT 0);"
                                 "CREATE TABLE marca (id int REFERENCES veiculo);"
                                 "INSERT INTO veiculo VALUES (1, 'AAA', 0), (2, 'BBB', 0)"));
        UpdateSql veiculos;
        veiculos.modifySql = QStringList{QStringLiteral("UPDATE veiculo SET placa = :PLACA, versao = versao + 1 WHERE id = :OLD_ID"),
                                         QStringLiteral("RETURNING versao AS \"VERSAO\"")};
        veiculos.insertSql = QStringList{QStringLiteral("INSERT INTO veiculo (id, placa) VALUES (:ID, :PLACA)"),
                                         QStringLiteral("RETURNING versao + 10 AS \"VERSAO\"")};
        Query q;
        q.setSql(QStringLiteral("SELECT id AS \"ID\", placa AS \"PLACA\", versao AS \"VERSAO\" FROM veiculo ORDER BY id"));
        q.setCachedUpdates(true);
        q.setUpdateObject(&veiculos);
        q.open();
        // Reads on the session, so it sees what the open transaction has written so far; the
        // helper's separate view would show only committed rows.
        const auto plates = [this] {
            QSqlQuery p(session);
            p.exec(QStringLiteral("SELECT string_agg(placa, ',' ORDER BY id) FROM veiculo"));
            return p.next() ? p.value(0).toString() : QString();
        };
        // Sent as raw SQL on the shared connection, so the module has to find out by itself that a
        // transaction is already open.
        if (where == QLatin1String("host's"))
            QVERIFY(QSqlQuery(session).exec(QStringLiteral("BEGIN")));
        QString failure;
        try {
            // Declared inside the try block, so on an error it is destroyed before the catch block
            // runs and the checks after it see the transaction already ended.
            OwnTransaction t(*database);
            novo ? q.insert() : q.edit();
            q.fieldByName(QStringLiteral("ID")).setAsInteger(id);
            q.fieldByName(QStringLiteral("PLACA")).setAsString(QStringLiteral("NOVA"));
            // Called while the row is still in edit, ahead of the post it is meant for. Cancelling
            // that edit is what the next branch exercises.
            q.changeCurrentRowAtCommit();
            if (cancelled) {
                q.cancel();
                q.edit();
                q.fieldByName(QStringLiteral("PLACA")).setAsString(QStringLiteral("NOVA"));
            }
            // kept before the row's write, as a save's after-post work is
            TempQuery marca;
            marca->setSql(QStringLiteral("INSERT INTO marca VALUES (%1)").arg(id));
            // Kept before the row is even posted, yet it must run after the row's write, as its
            // foreign key may point at that row.
            marca->execAtCommit();
            q.post();
            q.applyUpdates();
            QCOMPARE(plates(), seenBefore);
            t.commit();
            // Comes after the commit, so the version returned by the row's write is taken over
            // only when it is certain to stand.
            q.commitUpdates();
        } catch (const DbError &e) {
            failure = e.sqlState();
            q.cancelUpdates();
        }
        QCOMPARE(failure, error);
        // Committing the module's own transaction object has not ended the host's, so the host
        // closes it here; only then can the helper see the result.
        if (where == QLatin1String("host's"))
            QVERIFY(QSqlQuery(session).exec(QStringLiteral("COMMIT")));
        QVERIFY(!database->inTransaction());
        // Builds plates, a bar, then the ids in marca. Without the coalesce an empty marca would
        // make the whole string null.
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT string_agg(placa, ',' ORDER BY id) || '|'"
                                            " || coalesce((SELECT string_agg(id::text, ',') FROM marca), '') FROM veiculo"))
                     .toString(),
                 stored);
        QVERIFY(q.locate(QStringLiteral("ID"), id) || error.size());
        QCOMPARE(q.fieldByName(QStringLiteral("VERSAO")).asInteger(), error.isEmpty() ? version : 0);
    }

    // Dates and timestamps are kept by their text from one reading to the next: each row gets
    // its own, a changed one is read anew, and a date is not taken for the same day's midnight.
    void timestampsOfEveryRowAsStored()
    {
        // Adds 38 rows to the fixture's two. Steps of 61 minutes give each row a different time
        // and cross midnight: row 3 gets 11:33 on the 1st, row 40 gets 01:10 on the 3rd.
        tdb->exec(QStringLiteral("INSERT INTO peso SELECT g, 'R' || g, g, timestamp '2026-12-01 08:30' + g * interval '61 minutes'"
                                 "  FROM generate_series(3, 40) g"));
        Query q;
        q.setSql(QStringLiteral("SELECT id, data_bruto, data_bruto::date AS dia FROM peso ORDER BY id"));
        for (int reading = 0; reading < 3; ++reading) {
            // The first two readings see the same data. Before the third, the even rows move by a
            // day, so a value kept from an earlier reading would now be wrong for half of the
            // table.
            if (reading == 2)
                tdb->exec(QStringLiteral("UPDATE peso SET data_bruto = data_bruto + interval '1 day' WHERE id % 2 = 0"));
            q.open();
            QCOMPARE(q.recordCount(), 40);
            for (int r = 0; r < q.recordCount(); ++r) {
                q.setRecNo(r + 1);
                const int id = int(q.fieldByName(QStringLiteral("ID")).asInteger());
                // The server formats the time itself, so the expected text does not pass through
                // the conversion being tested.
                const QVariant stored = tdb->scalar(QStringLiteral("SELECT to_char(data_bruto, 'YYYY-MM-DD HH24:MI') FROM peso WHERE id = %1").arg(id));
                const QDateTime bruto = q.fieldByName(QStringLiteral("DATA_BRUTO")).asDateTime();
                const QDateTime dia = q.fieldByName(QStringLiteral("DIA")).asDateTime();
                // Row 2 has no date. Adding a day to null leaves it null, so this holds in all
                // three readings.
                if (stored.isNull()) {
                    QVERIFY(q.fieldByName(QStringLiteral("DATA_BRUTO")).isNull());
                    continue;
                }
                QCOMPARE(bruto.toString(QStringLiteral("yyyy-MM-dd HH:mm")), stored.toString());
                // Read as a date and time, the date column must give midnight of its own row's
                // day, not the time of the timestamp beside it.
                QCOMPARE(dia, QDateTime(bruto.date(), QTime(0, 0)));
            }
            q.close();
        }
    }

    void freshDatabasePerTest()
    {
        // init() created exactly the two fixture rows; a row added here must not leak into another copy
        tdb->exec(QStringLiteral("INSERT INTO peso VALUES (99, 'TMP', 1, NULL)"));
        // A second helper gets a database without the peso table, so the query on it throws. If
        // the two shared one database, it would succeed and count the extra row.
        testsupport::TestDatabase other;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, other.scalar(QStringLiteral("SELECT count(*) FROM peso")));
    }
};

QTEST_MAIN(TestQuery)
#include "tst_query.moc"
