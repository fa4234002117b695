// The shared database routines against the real database, through the module's database component.
#include "framework/U_TERVO.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "tests/support/TestDatabase.h"

#include <QBuffer>
#include <QImage>
#include <QSqlQuery>
#include <QtTest>
#include <memory>

// Checks the shared routines against a demo database that is made anew for each test and each data
// row. The routines take no connection argument; they reach the database through the component
// that init() creates under the name Data_Base and puts on an operator's session. Tests set
// session state, such as the current company, through sessionScalar() on that same session, and
// use the test database's own calls to prepare and check stored data. Some tests release the
// component's handle midway to see what a routine does without a connection.
class TestTervo : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::TestDatabase> tdb;
    std::unique_ptr<db::Database> database;
    QSqlDatabase session;

    // Gives the first column of the first row. A failed statement and one that returns no row,
    // such as a plain INSERT, both give an invalid QVariant, so a setup error shows only in the
    // comparisons that follow.
    QVariant sessionScalar(const QString &sql)
    {
        QSqlQuery q(session);
        if (!q.exec(sql) || !q.next())
            return {};
        return q.value(0);
    }

private slots:
    void init()
    {
        tdb = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Source::Demo);
        session = tdb->connectOperator(QStringLiteral("operador"));
        database = std::make_unique<db::Database>(QStringLiteral("Data_Base"));
        // Adopting shares this session instead of opening another, so the routines see what
        // sessionScalar() sets.
        database->adoptHandle(session);
    }

    void cleanup()
    {
        // Undoes init() in reverse: the component lets go of the connection, then the handle is
        // dropped, and the database they used goes last.
        database.reset();
        session = QSqlDatabase();
        tdb.reset();
    }

    void nomeEmpresa()
    {
        QCOMPARE(NomeEmpresa(1), tdb->scalar(QStringLiteral("SELECT upper(razao_social) FROM tervo_fis.empresa WHERE codigo_empresa = 1")).toString());
        // Without this, an empty name on both sides would pass the comparison above.
        QVERIFY(!NomeEmpresa(1).isEmpty());
        QCOMPARE(NomeEmpresa(987654), QString());
        // codes of 0 or less never reach the database
        database->releaseHandle();
        // With the handle released a query would have no session to run on, so the answer must
        // come from the code alone.
        QCOMPARE(NomeEmpresa(0), QStringLiteral("<Todas>"));
        QCOMPARE(NomeEmpresa(-5), QStringLiteral("<Todas>"));
    }

    void usuarioEEmpresa()
    {
        QCOMPARE(UsuarioAtual(), QStringLiteral("OPERADOR"));
        // The company belongs to the session; set on another connection, it would not be seen by
        // EmpresaAtual().
        sessionScalar(QStringLiteral("SELECT pkg_tervo.set_empresa(2)"));
        QCOMPARE(EmpresaAtual(), 2);
        const QDateTime server = DataHoraServidor();
        // A day's tolerance absorbs time zone differences between server and client.
        QVERIFY(qAbs(server.secsTo(QDateTime::currentDateTime())) < 24 * 3600);
        QCOMPARE(server.time().msec(), 0);
    }

    void lerConfiguracao()
    {
        tdb->exec(QStringLiteral("UPDATE tervo.config_tervo SET layout_ticket_balancao = 'LAYOUT_B'"));
        QCOMPARE(LerConfiguracao(QStringLiteral("LAYOUT_TICKET_BALANCAO")).toString(), QStringLiteral("LAYOUT_B"));
        // a misspelt column is the database's error
        QVERIFY_THROWS_EXCEPTION(db::DbError, LerConfiguracao(QStringLiteral("LAYOUT_TICKET_BALANCA")));
        // an empty table gives null
        tdb->exec(QStringLiteral("DELETE FROM tervo.config_tervo"));
        QVERIFY(LerConfiguracao(QStringLiteral("arquivo_balancao")).isNull());
    }

    void lerConfiguracaoRefusesSql_data()
    {
        QTest::addColumn<QString>("coluna");
        QTest::newRow("statement") << "1; DELETE FROM tervo.config_tervo; --";
        QTest::newRow("subquery") << "(SELECT count(*) FROM tervo_pec.pesagem)";
        QTest::newRow("other table") << "x FROM tervo_pec.pesagem --";
        QTest::newRow("qualified") << "tervo.config_tervo";
    }

    void lerConfiguracaoRefusesSql()
    {
        QFETCH(QString, coluna);
        // Counted before and after to show that refused text never ran: the DELETE in the first
        // row would leave 0.
        const int before = tdb->scalar(QStringLiteral("SELECT count(*) FROM tervo.config_tervo")).toInt();
        QVERIFY_THROWS_EXCEPTION(db::DbError, LerConfiguracao(coluna));
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT count(*) FROM tervo.config_tervo")).toInt(), before);
    }

    void proximoSequencial()
    {
        const double a = ProximoSequencial(QStringLiteral("TERVO_PEC.SQ_PESAGEM"));
        const double b = ProximoSequencial(QStringLiteral("  TERVO_PEC.SQ_PESAGEM  "));
        // Surrounding blanks are ignored, so both calls draw from one sequence. QCOMPARE is fuzzy
        // on doubles, by about one part in 10^12, which still tells a from a + 1 at smaller
        // values.
        QCOMPARE(b, a + 1);
    }

    void proximoSequencialFailures_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("mensagem");
        // The message carries the name trimmed but otherwise as given.
        QTest::newRow("missing") << "  TERVO_PEC.SQ_NAO_EXISTE " << "Sequence TERVO_PEC.SQ_NAO_EXISTE não existe!";
        QTest::newRow("sql text") << "x'); DROP TABLE tervo_pec.pesagem; --"
                                  << "Sequence x'); DROP TABLE tervo_pec.pesagem; -- não existe!";
    }

    void proximoSequencialFailures()
    {
        QFETCH(QString, nome);
        QFETCH(QString, mensagem);
        try {
            ProximoSequencial(nome);
            QFAIL("no error");
        } catch (const db::DbError &e) {
            QCOMPARE(e.message(), mensagem);
        }
        // to_regclass gives NULL for a missing table instead of an error, so a table dropped by
        // the second row would show as false.
        QVERIFY(tdb->scalar(QStringLiteral("SELECT to_regclass('tervo_pec.pesagem') IS NOT NULL")).toBool());
    }

    void proximoSequencialInsideATransaction()
    {
        // A failure must not spoil the caller's transaction.
        database->startTransaction();
        QVERIFY_THROWS_EXCEPTION(db::DbError, ProximoSequencial(QStringLiteral("tervo.nao_existe")));
        // PostgreSQL refuses further statements in a transaction once one has failed, so this call
        // works only if the failure before it was contained.
        QVERIFY(ProximoSequencial(QStringLiteral("tervo.sq_notificacao")) > 0);
        database->commit();
    }

    void usuarioPossuiRole()
    {
        QVERIFY(UsuarioPossuiRole(QStringLiteral("TERVO_USER")));
        QVERIFY(!UsuarioPossuiRole(QStringLiteral("tervo_admin")));
        // granted only through another role: not counted
        tdb->exec(QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'balanca_teste_via') THEN "
                  "CREATE ROLE balanca_teste_via NOLOGIN; END IF; END $$"));
        // Roles and grants belong to the whole server, not to this test's database, so the grant
        // is revoked below and the role is created only if absent.
        tdb->exec(QStringLiteral("GRANT balanca_teste_via TO tervo_user"));
        QVERIFY(!UsuarioPossuiRole(QStringLiteral("balanca_teste_via")));
        tdb->exec(QStringLiteral("REVOKE balanca_teste_via FROM tervo_user"));
    }

    void nomeEstacao_data()
    {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("expected");
        QTest::newRow("client name") << "balanca-02" << "BALANCA-02";
        QTest::newRow("blank") << "   " << "PORTARIA-PRINCI";
        QTest::newRow("console") << "Console" << "PORTARIA-PRINCI";
        QTest::newRow("font name") << "MS Sans Serif" << "PORTARIA-PRINCI";
        // Four characters is the shortest client name accepted: "abc" falls back to the computer
        // name, "abcd" is used in capitals.
        QTest::newRow("three chars") << "abc" << "PORTARIA-PRINCI";
        QTest::newRow("four chars") << "abcd" << "ABCD";
        QTest::newRow("question mark") << "ter?inal" << "PORTARIA-PRINCI";
        QTest::newRow("y diaeresis") << QString(QStringLiteral("termin")) + QChar(0xFF) + QStringLiteral("l") << QStringLiteral("PORTARIA-PRINCI");
    }

    void nomeEstacao()
    {
        QFETCH(QString, client);
        QFETCH(QString, expected);
        // the computer name is cut at 15 characters
        QCOMPARE(NomeEstacao(client, QStringLiteral("portaria-principal")), expected);
    }

    void sincronizarSessao()
    {
        sessionScalar(QStringLiteral("INSERT INTO tervo.tervo_session (name, n_value, c_value) VALUES "
                      "('*BDE*LANGUAGE', 2, '3'), ('*BDE*USER NAME', 1, 'OPERADOR'), "
                      "('OUTRO', 0, 'x'), ('*BDE*A*BDE*B', 3, 'y')"));
        // Lines follow n_value (1, 2, 3), not insertion order. Each *BDE* is removed from the
        // name, not just the leading one, so *BDE*A*BDE*B becomes AB. OUTRO lacks the mark and is
        // left in the table.
        QCOMPARE(SincronizarSessao(), QStringLiteral("USER NAME=OPERADOR\nLANGUAGE=3\nAB=y"));
        QCOMPARE(sessionScalar(QStringLiteral("SELECT string_agg(name, ',') FROM tervo.tervo_session")).toString(), QStringLiteral("OUTRO"));
        // The first call deleted the rows it returned, so a repeat finds nothing until new ones
        // arrive.
        QCOMPARE(SincronizarSessao(), QString());
        sessionScalar(QStringLiteral("INSERT INTO tervo.tervo_session (name, n_value, c_value) VALUES ('*BDE*LANGUAGE', 1, '2')"));
        QCOMPARE(SincronizarSessao(), QStringLiteral("LANGUAGE=2"));
    }

    void logotipoEmpresa()
    {
        // LogotipoEmpresa() takes no company code; it follows the session's current company, so
        // this must match the row updated below.
        sessionScalar(QStringLiteral("SELECT pkg_tervo.set_empresa(1)"));
        tdb->exec(QStringLiteral("UPDATE tervo_fis.empresa SET logotipo = NULL WHERE codigo_empresa = 1"));
        QVERIFY(LogotipoEmpresa().isNull());
        // Unequal sides would reveal swapped dimensions, and PNG is lossless, so the colour can be
        // compared exactly.
        QImage logo(8, 4, QImage::Format_RGB32);
        logo.fill(Qt::red);
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        logo.save(&buf, "PNG");
        tdb->exec(QStringLiteral("UPDATE tervo_fis.empresa SET logotipo = '\\x%1'::bytea WHERE codigo_empresa = 1")
                      .arg(QString::fromLatin1(png.toHex())));
        const QImage read = LogotipoEmpresa();
        QCOMPARE(read.size(), QSize(8, 4));
        QCOMPARE(read.pixelColor(0, 0), QColor(Qt::red));
        tdb->exec(QStringLiteral("UPDATE tervo_fis.empresa SET logotipo = 'not an image'::bytea WHERE codigo_empresa = 1"));
        // Bytes that do not decode as an image give the same null image as a NULL column.
        QVERIFY(LogotipoEmpresa().isNull());
        database->releaseHandle(); // no connection at all: still no error
        QVERIFY(LogotipoEmpresa().isNull());
    }

    void iif()
    {
        QCOMPARE(IIf(true, 1, 2).toInt(), 1);
        QCOMPARE(IIf(0, QStringLiteral("a"), QStringLiteral("b")).toString(), QStringLiteral("b"));
    }
};

QTEST_MAIN(TestTervo)
#include "tst_tervo.moc"
