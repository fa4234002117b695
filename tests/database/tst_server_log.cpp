// Runs after the whole suite: no password of the cluster reached the server's log, whatever the
// tests made fail. A failed statement carrying a marker value shows that the log does record
// failed statements with their bound values, so a clean scan means something.
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QtTest>

using testsupport::TestDatabase;

class TestServerLog : public QObject {
    Q_OBJECT
private:
    static QByteArray readLog()
    {
        QFile f(testsupport::cluster().serverLog);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }

private slots:
    void failedStatementsAreLoggedWithTheirValues()
    {
        QVERIFY(!testsupport::cluster().serverLog.isEmpty());
        const QString marker = QStringLiteral("marcador-%1").arg(QUuid::createUuid().toString(QUuid::Id128));
        {
            TestDatabase db;
            QSqlDatabase s = db.connectOperator();
            QSqlQuery q(s);
            QVERIFY(q.prepare(QStringLiteral("select tervo.habilitar_role('tervo_user', ?)")));
            q.addBindValue(marker);
            QVERIFY(!q.exec());
        }
        QVERIFY2(readLog().contains(marker.toUtf8()), "the log does not show failed statements");
    }

    void noSecretInTheLog_data()
    {
        QTest::addColumn<QString>("secret");
        const testsupport::Cluster &c = testsupport::cluster();
        QTest::newRow("administrator") << c.adminPassword;
        QTest::newRow("demo logins") << c.demoPassword;
        QTest::newRow("application role") << c.rolePassword;
    }

    void noSecretInTheLog()
    {
        QFETCH(QString, secret);
        QVERIFY(secret.size() >= 12);
        const QByteArray log = readLog();
        QVERIFY(!log.isEmpty());
        const qsizetype at = log.indexOf(secret.toUtf8());
        QVERIFY2(at < 0, log.mid(std::max<qsizetype>(0, at - 300), 400).constData());
    }
};

QTEST_GUILESS_MAIN(TestServerLog)
#include "tst_server_log.moc"
