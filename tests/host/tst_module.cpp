// The module's entry points in one process, as a host calls them.
#include "host/Exports.h"
#include "host/ModuleApplication.h"
#include "framework/U_Datamodule_Library.h"
#include "host/U_Erro.h"
#include "platform/clock/Clock.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalRunner.h"
#include "tests/support/TestDatabase.h"
#include "weighing/list/U_Balanca.h"

#include <QDialog>
#include <QSqlQuery>
#include <QtTest>
#include <memory>

// Calls the exported functions in the order a host would: DBSync with an open connection, then the
// weighing form, and LibExit at the end. Each test gets its own demo database and host connection,
// but the module's global objects carry over from test to test, so a test that changes the
// language or the clocks sets them back. Session settings reach the module as rows the host writes
// into tervo_session before DBSync. The installed handlers collect messages and count modal
// dialogs, so nothing waits for a user.
class TestModule : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::TestDatabase> tdb;
    QSqlDatabase host;
    QStringList messages;
    int modalRuns = 0;

    // Gives an invalid value both when the statement fails and when it returns no row.
    QVariant hostScalar(const QString &sql)
    {
        QSqlQuery q(host);
        if (!q.exec(sql) || !q.next())
            return {};
        return q.value(0);
    }
    // Numbers the rows from 1 in the order given. A failed check leaves only this helper; the test
    // is marked as failed, but its caller goes on.
    void writeSession(const QList<QPair<QString, QString>> &rows)
    {
        int n = 0;
        for (const auto &r : rows) {
            QSqlQuery q(host);
            q.prepare(QStringLiteral("INSERT INTO tervo.tervo_session (name, n_value, c_value) VALUES (?, ?, ?)"));
            q.addBindValue(r.first);
            q.addBindValue(++n);
            q.addBindValue(r.second);
            QVERIFY(q.exec());
        }
    }

private slots:
    void initTestCase()
    {
        ui::setMessageHandler([this](const QString &text, ui::MessageType, ui::Buttons) {
            messages << text;
            return ui::Answer::Ok;
        });
        ui::setModalHandler([this](QDialog &) { ++modalRuns; return int(QDialog::Accepted); });
    }

    void init()
    {
        messages.clear();
        modalRuns = 0;
        tdb = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Source::Demo);
        host = tdb->connectOperator();
    }

    void cleanup()
    {
        // The data module is null before the first DBSync and after LibExit. Otherwise it must
        // give up the connection before the host's copy and the database go.
        if (DataModule_Library)
            DataModule_Library->Database1.releaseHandle();
        host = QSqlDatabase();
        tdb.reset();
    }

    void dbSyncAdoptsTheHostSessionAndConsumesTheRows()
    {
        // Rows with the *BDE* prefix become parameters in the order written, so "*BDE*LANGUAGE"
        // with "1" turns into "LANGUAGE=1". The row OUTRA has no prefix and must stay in the
        // table.
        writeSession({{QStringLiteral("*BDE*SERVER NAME"), QStringLiteral("127.0.0.1:5432/suite")}, {QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("1")},
                      {QStringLiteral("*BDE*DEFAULT COMPANY"), QStringLiteral("2")}, {QStringLiteral("OUTRA"), QStringLiteral("fica")}});
        DBSync(nullptr, &host, nullptr);
        QVERIFY(messages.isEmpty());
        db::Database &d = DataModule_Library->Database1;
        QVERIFY(d.adopted());
        QCOMPARE(d.params(), (QStringList{QStringLiteral("SERVER NAME=127.0.0.1:5432/suite"), QStringLiteral("LANGUAGE=1"), QStringLiteral("DEFAULT COMPANY=2")}));
        db::TempQuery q;
        q->setSql(QStringLiteral("SELECT pg_backend_pid()"));
        q->open();
        // The same backend process id on both sides proves that the module's queries run in the
        // host's own session and not in a second connection with equal settings.
        QCOMPARE(q->field(0).value(), hostScalar(QStringLiteral("SELECT pg_backend_pid()")));
        QCOMPARE(hostScalar(QStringLiteral("SELECT string_agg(name, ',') FROM tervo.tervo_session")).toString(), QStringLiteral("OUTRA"));
    }

    void secondDbSyncClosesDataSetsAndReadsOnlyNewRows()
    {
        writeSession({{QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("1")}, {QStringLiteral("*BDE*DEFAULT COMPANY"), QStringLiteral("1")}});
        DBSync(nullptr, &host, nullptr);
        db::Query open;
        open.setSql(QStringLiteral("SELECT 1 AS x"));
        open.open();
        // The first call consumed the rows, so this one finds none: the parameters must come out
        // empty, not keep the earlier values, and the open data set must be closed.
        DBSync(nullptr, &host, nullptr);
        QVERIFY(!open.active());
        QVERIFY(DataModule_Library->Database1.params().isEmpty());
        writeSession({{QStringLiteral("*BDE*DEFAULT COMPANY"), QStringLiteral("3")}});
        DBSync(nullptr, &host, nullptr);
        QCOMPARE(DataModule_Library->Database1.params(), QStringList{QStringLiteral("DEFAULT COMPANY=3")});
    }

    void languageFallsBackToPortuguese_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("language");
        QTest::newRow("absent") << "" << false << 1;
        QTest::newRow("empty") << "" << true << 1;
        QTest::newRow("not a number") << "espanhol" << true << 1;
        QTest::newRow("spanish") << "2" << true << 2;
        // The spaces around the number must not matter; a number beyond the known languages, as in
        // the next row, falls back to 1.
        QTest::newRow("english") << " 3 " << true << 3;
        QTest::newRow("out of range") << "9" << true << 1;
    }

    void languageFallsBackToPortuguese()
    {
        QFETCH(QString, value);
        QFETCH(bool, present);
        QFETCH(int, language);
        // Starts from language 2, so a result of 1 shows a real fallback and not a value left
        // unchanged. On a first run there may be no data module yet, and then nothing is set.
        DataModule_Library ? DataModule_Library->siLangDispatcher_Main.setActiveLanguage(2) : void();
        if (present)
            writeSession({{QStringLiteral("*BDE*LANGUAGE"), value}});
        DBSync(nullptr, &host, nullptr);
        QCOMPARE(DataModule_Library->siLangDispatcher_Main.activeLanguage(), language);
        // The dispatcher outlives this test, so the language goes back to Portuguese for the next
        // ones.
        DataModule_Library->siLangDispatcher_Main.setActiveLanguage(1);
    }

    void switchingLanguageRetranslatesOpenForms()
    {
        writeSession({{QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("1")}});
        DBSync(nullptr, &host, nullptr);
        // Opened without a modal session, so the call returns while the form stays open and can
        // receive the language changes.
        Ex_F_Balancao(nullptr, false);
        QVERIFY(F_Balanca);
        QVERIFY(F_Balanca->isVisible());
        QCOMPARE(F_Balanca->windowTitle(), QStringLiteral("Balança"));
        writeSession({{QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("3")}});
        DBSync(nullptr, &host, nullptr);
        QTRY_COMPARE(F_Balanca->windowTitle(), QStringLiteral("Weighbridge")); // delivered as a posted event
        writeSession({{QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("2")}});
        DBSync(nullptr, &host, nullptr);
        QTRY_COMPARE(F_Balanca->windowTitle(), QStringLiteral("Báscula"));
        // Set directly, without DBSync, to show that the form follows the dispatcher itself.
        DataModule_Library->siLangDispatcher_Main.setActiveLanguage(1);
        QTRY_COMPARE(F_Balanca->windowTitle(), QStringLiteral("Balança"));
        F_Balanca->close();
    }

    void refusesAHandleThatIsNotAnOpenConnection()
    {
        QSqlDatabase closed = tdb->connectAdmin();
        closed.close();
        // the refusal reaches the error dialog, which DBSync installed before adopting
        DBSync(nullptr, &closed, nullptr);
        QCOMPARE(modalRuns, 1);
        QVERIFY(F_Erro->sMensagemTecnica.contains(QStringLiteral("não é uma conexão aberta")));
        QVERIFY(!DataModule_Library->Database1.adopted());
        // A null handle must be refused like a closed one, with a second dialog.
        DBSync(nullptr, nullptr, nullptr);
        QCOMPARE(modalRuns, 2);
    }

    void clockGuard_data()
    {
        QTest::addColumn<qint64>("serverOffsetSecs");
        QTest::addColumn<bool>("modal");
        QTest::addColumn<bool>("formShown");
        // The limit of 10800 seconds is itself still accepted, in both directions; 10801 is
        // refused.
        const qint64 three = 3 * 3600;
        QTest::newRow("same time") << qint64(0) << true << true;
        QTest::newRow("exactly three hours ahead") << three << true << true;
        QTest::newRow("exactly three hours behind") << -three << true << true;
        QTest::newRow("just beyond, ahead") << three + 1 << true << false;
        QTest::newRow("just beyond, behind") << -three - 1 << true << false;
        QTest::newRow("non-modal ignores the clock") << three * 2 << false << true;
    }

    void clockGuard()
    {
        QFETCH(qint64, serverOffsetSecs);
        QFETCH(bool, modal);
        QFETCH(bool, formShown);
        DBSync(nullptr, &host, nullptr);
        const QDateTime local(QDate(2026, 12, 15), QTime(10, 0, 0));
        int serverReads = 0;
        clocks::setLocalClock([local] { return local; });
        // Both clocks are fixed, so the offset is exact however long the test runs. This one
        // counts its calls in a local variable, so it must not stay installed after the function
        // returns.
        clocks::setServerClock([&, local] { ++serverReads; return local.addSecs(serverOffsetSecs); });
        Ex_F_Balancao(nullptr, modal);
        // The guard reads it in every case; shown without a modal session, the list reads it once
        // more for its date filter.
        QCOMPARE(serverReads, modal ? 1 : 2);
        if (modal) {
            // A refused opening starts no modal session and gives exactly one message; an accepted
            // one does the reverse.
            QCOMPARE(modalRuns, formShown ? 1 : 0);
            QCOMPARE(messages, formShown ? QStringList()
                                         : QStringList{QStringLiteral("Data/hora do servidor é muito diferente do computador local.")});
            QVERIFY(!F_Balanca); // freed after the modal session
        } else {
            QVERIFY(F_Balanca && F_Balanca->isVisible());
            F_Balanca->close();
        }
        clocks::resetClocks();
    }

    void libExitFreesTheModuleObjects()
    {
        DBSync(nullptr, &host, nullptr);
        LibExit();
        QVERIFY(!DataModule_Library);
        QVERIFY(host.isOpen()); // the host's connection is not the module's to close
        // Follows LibExit as at an unload, so the next DBSync has to build the module's objects
        // again from nothing.
        DestroyModuleApplication();
        // a new session after a fresh load works again
        DBSync(nullptr, &host, nullptr);
        QVERIFY(DataModule_Library && DataModule_Library->Database1.adopted());
    }
};

QTEST_MAIN(TestModule)
#include "tst_module.moc"
