// The data module: its own connection's after-connect actions and the grids' translation file.
#include "framework/U_Datamodule_Library.h"
#include "framework/U_TERVO.h"
#include "platform/db/DbError.h"
#include "platform/db/TempQuery.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QtTest>

// Tests TDataModule_Library when it opens its own connection from parameters, and when it loads
// the grid texts from a file at construction. The connection tests write the role password to a
// temporary file named in the environment, build a data module on a demo database and let the
// first query open the connection. The grid tests place the file beside the executable before they
// create the module, since a file written later would come too late.
class TestDataModule : public QObject {
    Q_OBJECT
    QTemporaryFile rolePassword;

    // A null company leaves the DEFAULT COMPANY entry out altogether, which is how the "missing"
    // row differs from one with a bad value.
    QStringList params(const testsupport::TestDatabase &tdb, const QString &company)
    {
        const auto &c = testsupport::cluster();
        QStringList p{QStringLiteral("SERVER NAME=") + c.host + QStringLiteral(":") + QString::number(c.port) + QStringLiteral("/") + tdb.name(),
                      QStringLiteral("USER NAME=operador"), QStringLiteral("PASSWORD=") + c.demoPassword};
        if (!company.isNull())
            p << QStringLiteral("DEFAULT COMPANY=") + company;
        return p;
    }

    // Empties and refills the one open file, so the path put in the environment stays valid.
    // Without the flush, the text could still sit in this object's buffer when the password is
    // read through the path.
    void writeRolePassword(const QString &text)
    {
        rolePassword.resize(0);
        rolePassword.write(text.toUtf8());
        rolePassword.flush();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(rolePassword.open());
        qputenv("BALANCA_ROLE_PASSWORD_FILE", rolePassword.fileName().toUtf8());
    }

    void ownConnectionPreparesTheSession_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<int>("expected");
        QTest::newRow("given") << "2" << 2;
        QTest::newRow("missing") << QString() << 1;
        QTest::newRow("not a number") << "dois" << 1;
    }

    void ownConnectionPreparesTheSession()
    {
        QFETCH(QString, company);
        QFETCH(int, expected);
        writeRolePassword(testsupport::cluster().rolePassword);
        testsupport::TestDatabase tdb(testsupport::TestDatabase::Source::Demo);
        TDataModule_Library dm;
        dm.Database1.setParams(params(tdb, company));
        QCOMPARE(EmpresaAtual(), expected); // the first statement opens the connection
        db::TempQuery q;
        q->setSql(QStringLiteral("SELECT current_user::text, current_setting('DateStyle')"));
        q->open();
        // The session runs under the role tervo_user although it logged in as operador, while
        // UsuarioAtual() must still name the operator.
        QCOMPARE(q->field(0).asString(), QStringLiteral("tervo_user"));
        QVERIFY(q->field(1).asString().contains(QStringLiteral("DMY")));
        QCOMPARE(UsuarioAtual(), QStringLiteral("OPERADOR"));
    }

    void wrongRolePasswordRefusesTheConnection()
    {
        writeRolePassword(QStringLiteral("nao-e-esta"));
        testsupport::TestDatabase tdb(testsupport::TestDatabase::Source::Demo);
        TDataModule_Library dm;
        dm.Database1.setParams(params(tdb, QStringLiteral("1")));
        // The password for the role is wrong while the operator's own is right, so the refusal
        // comes from preparing the session, and the connection must not stay open half prepared.
        QVERIFY_THROWS_EXCEPTION(db::DbError, EmpresaAtual());
        QVERIFY(!dm.Database1.connected());
    }

    void gridTranslationFile_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("sortText");
        QTest::newRow("no file") << QString() << false << "Sort Ascending";
        // With several languages in the file the second section is expected, neither the first nor
        // the last.
        QTest::newRow("second language chosen") << "[English]\nSort Ascending=Sort Ascending\n[Portuguese]\nSort Ascending=Classificar em ordem crescente\n[Spanish]\nSort Ascending=Orden ascendente\n"
                                                << true << "Classificar em ordem crescente";
        QTest::newRow("single language") << "[Portuguese]\nSort Ascending=Crescente\n" << true << "Crescente";
    }

    void gridTranslationFile()
    {
        QFETCH(QString, content);
        QFETCH(bool, active);
        QFETCH(QString, sortText);
        const QString path = TDataModule_Library::gridLocalizerPath();
        QCOMPARE(QFileInfo(path).dir(), QDir(QCoreApplication::applicationDirPath()));
        // Removes a leftover, so that the "no file" row really starts without one.
        QFile::remove(path);
        if (!content.isNull()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content.toUtf8());
        }
        TDataModule_Library dm;
        // Removed before the checks: a failed check leaves the function at once and would leave
        // the file behind. It also shows that the texts are already in memory.
        QFile::remove(path);
        QCOMPARE(dm.cxLocalizer.active(), active);
        QCOMPARE(dm.cxLocalizer.text(QStringLiteral("Sort Ascending")), sortText);
    }
};

QTEST_MAIN(TestDataModule)
#include "tst_datamodule.moc"
