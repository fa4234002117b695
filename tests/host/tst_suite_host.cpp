// suite-host end to end: a real process loads the built module against a copy of the demo database.
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

// Starts the suite-host executable as a child process and judges it from outside, by its exit code
// and the text it prints. Database settings reach the child through environment variables, the two
// passwords through files those variables name, and the module path through the command line. The
// load and refusal tests work on a fresh demo database each time and share one launcher. The
// version test starts the process itself, with no database, and varies only the checksum file
// beside a copied module.
class TestSuiteHost : public QObject {
    Q_OBJECT

    struct Run {
        // Stays -1 on a timeout or a crash, so it matches none of the codes the tests expect (0,
        // 2, 3, 4).
        int exitCode = -1;
        QString err;
    };

    Run run(const QString &database, const QString &password, const QStringList &args)
    {
        const auto &c = testsupport::cluster();
        QTemporaryFile pw;
        pw.open();
        pw.write(password.toUtf8());
        // The file stays open here, so without the flush the child could open it by name and find
        // it empty. Both files are removed when this method returns, after the child has ended.
        pw.flush();
        QTemporaryFile rolePw;
        rolePw.open();
        rolePw.write(c.rolePassword.toUtf8());
        rolePw.flush();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("BALANCA_DB_HOST"), c.host);
        env.insert(QStringLiteral("BALANCA_DB_PORT"), QString::number(c.port));
        env.insert(QStringLiteral("BALANCA_DB_NAME"), database);
        env.insert(QStringLiteral("BALANCA_DB_USER"), QStringLiteral("operador"));
        env.insert(QStringLiteral("BALANCA_DB_PASSWORD_FILE"), pw.fileName());
        env.insert(QStringLiteral("BALANCA_ROLE_PASSWORD_FILE"), rolePw.fileName());
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(SUITE_HOST), args);
        Run r;
        // After 60 seconds the child is killed and waited for, so it is no longer running when p
        // is destroyed.
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            r.err = QStringLiteral("timeout");
            return r;
        }
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

private slots:
    void loadsRunsAndReleasesTheModule()
    {
        testsupport::TestDatabase tdb(testsupport::TestDatabase::Source::Demo);
        const Run r = run(tdb.name(), testsupport::cluster().demoPassword,
                          {QStringLiteral("--module"), QStringLiteral(MODULE_PATH), QStringLiteral("--exit-after-ms"), QStringLiteral("700"), QStringLiteral("--language"), QStringLiteral("3")});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY2(r.err.contains(QStringLiteral("loaded")) && r.err.contains(QStringLiteral("module released")), qPrintable(r.err));
        // the module consumed the hand-over rows of its session
        QCOMPARE(tdb.scalar(QStringLiteral("SELECT count(*) FROM tervo.tervo_session_dados WHERE name LIKE '*BDE*%'")).toInt(), 0);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<bool>("rightPassword");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        // Each refusal has its own exit code: 4 for a module without the required exports, which
        // the message must name, 3 for one that cannot be loaded, 2 for a failed connection.
        QTest::newRow("module missing exports") << NOT_A_MODULE << true << 4 << "Ex_F_Balancao, LibExit";
        QTest::newRow("no such module") << "/nonexistent/libbalanca.so" << true << 3 << "não pôde ser carregado";
        QTest::newRow("wrong password") << MODULE_PATH << false << 2 << "não foi possível conectar";
    }

    void refusals()
    {
        QFETCH(QString, module);
        QFETCH(bool, rightPassword);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        testsupport::TestDatabase tdb(testsupport::TestDatabase::Source::Demo);
        // The password actually sent is kept, so the last check looks for the right one or the
        // wrong one, whichever this row used.
        const QString password = rightPassword ? testsupport::cluster().demoPassword : QStringLiteral("senha-errada-123");
        const Run r = run(tdb.name(), password, {QStringLiteral("--module"), module, QStringLiteral("--exit-after-ms"), QStringLiteral("500")});
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.err.contains(said), qPrintable(r.err));
        QVERIFY(!r.err.contains(password)); // never a password in the output
    }

    // --version tells the module's checksum against the one its build recorded; no display needed.
    void versionTellsWhetherTheModuleIsItsBuilds_data()
    {
        QTest::addColumn<QByteArray>("reference"); // the copied module's .sha256; "build": the build's own
        QTest::addColumn<QString>("said");
        QTest::newRow("as built") << QByteArray("build") << "confere com a soma do build";
        // Shaped like a checksum tool's line: 64 hex digits, two spaces, the file name. The
        // expected text ends with the first digits of this sum, so the message has to quote the
        // reference it read.
        QTest::newRow("another build's sum") << QByteArray(64, 'a') + "  libbalanca.so\n" << "NÃO CONFERE com a soma do build (aaaa";
        QTest::newRow("no sum") << QByteArray() << "sem soma de referência do build";
    }

    void versionTellsWhetherTheModuleIsItsBuilds()
    {
        QFETCH(QByteArray, reference);
        QFETCH(QString, said);
        QTemporaryDir dir;
        const QString module = dir.filePath(QStringLiteral("libbalanca.so"));
        // A private copy lets each row place its own .sha256 beside the module, or none, and
        // leaves the build's files alone.
        QVERIFY(QFile::copy(QStringLiteral(MODULE_PATH), module));
        if (reference == "build")
            QVERIFY(QFile::copy(QStringLiteral(MODULE_PATH ".sha256"), module + QStringLiteral(".sha256")));
        else if (!reference.isEmpty()) {
            // f goes out of scope with this branch, which closes it and writes it out before the
            // host starts.
            QFile f(module + QStringLiteral(".sha256"));
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(reference) == reference.size());
        }
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Either variable, if inherited, could hide that the host needs a display to answer.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("DISPLAY"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(SUITE_HOST), {QStringLiteral("--version"), QStringLiteral("--module"), module});
        QVERIFY(p.waitForFinished(60000));
        // A sum that differs or is absent is only reported: all three rows expect success.
        QCOMPARE(p.exitCode(), 0);
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(out.contains(said), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("suite-host ") + QStringLiteral(BALANCA_VERSION)), qPrintable(out));
    }
};

QTEST_MAIN(TestSuiteHost)
#include "tst_suite_host.moc"
