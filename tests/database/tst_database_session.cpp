// The suite database per session and per user: current company, rights, the session hand-over
// table, role password, logins and the privileges of the application role.
#include "SuiteSql.h"
#include "tests/support/TestDatabase.h"

#include <QtTest>

using namespace suitesql;
using testsupport::TestDatabase;

namespace {

const char *const kRights = R"(
  insert into tervo_fis.empresa (codigo_empresa, razao_social) values
    (1, 'Empresa Um'), (2, 'Empresa Dois'), (3, 'Empresa Três');
  insert into tervo.usuario_empresa (usuario, codigo_empresa) values
    ('OPERADOR', 1), ('OPERADOR', 2), ('SUPERVISOR', 3);
  insert into tervo.usuario_restricao (usuario, no_insert, no_update, no_delete) values
    ('CONSULTA', 1, 1, 1), ('SUPERVISOR', 0, 1, 0);
)";

const char *const kWeighingFixture = R"(
  insert into tervo_fis.empresa (codigo_empresa, razao_social) values (1, 'Empresa Um');
  insert into tervo_pec.categoria_pesagem (id_categoria_pesagem, descricao) values (1, 'Entrada de Gado');
  insert into tervo_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, data_criacao)
    values (900, 1, 1, current_date);
  insert into tervo_ven.romaneio (sequencial_romaneio, codigo_empresa, id_pesagem) values (5001, 1, 900);
  insert into tervo_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao) values (1, 1, 'DEMO');
  insert into tervo_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca) values (11, 1);
  insert into tervo.processo_notificacao (id_processo_notificacao, descricao) values (5, 'Tara');
)";

QStringList sessionRows(const QSqlDatabase &db)
{
    QSqlQuery q = run(db, "select name || '=' || c_value from tervo.tervo_session "
                          "where name like '*BDE*%' order by n_value");
    QStringList rows;
    while (q.next())
        rows << q.value(0).toString();
    return rows;
}

} // namespace

class TestSuiteSession : public QObject {
    Q_OBJECT
private slots:
    void companyIsKeptPerSession()
    {
        TestDatabase db;
        QSqlDatabase a = db.connectOperator("operador");
        QSqlDatabase b = db.connectOperator("supervisor");
        QVERIFY(value(a, "select pkg_tervo.get_empresa()").isNull());

        run(a, "select pkg_tervo.set_empresa(?)", {2.0});
        run(b, "select pkg_tervo.set_empresa(?)", {3.0});
        QCOMPARE(value(a, "select pkg_tervo.get_empresa()").toInt(), 2);
        QCOMPARE(value(b, "select pkg_tervo.get_empresa()").toInt(), 3);

        // a later statement (own transaction) still sees it; a new session starts without one
        run(a, "select 1");
        QCOMPARE(value(a, "select pkg_tervo.get_empresa()").toInt(), 2);
        QSqlDatabase c = db.connectOperator("operador");
        QVERIFY(value(c, "select pkg_tervo.get_empresa()").isNull());

        QSqlError e = failure(a, "select pkg_tervo.set_empresa(1.5)");
        QVERIFY(e.isValid());
        QVERIFY2(e.databaseText().contains("Código de empresa inválido"), qPrintable(e.text()));
        QCOMPARE(value(a, "select pkg_tervo.get_empresa()").toInt(), 2);
    }

    void rightsFollowTheLogin_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<int>("noInsert");
        QTest::addColumn<int>("noUpdate");
        QTest::addColumn<int>("noDelete");
        QTest::addColumn<QList<int>>("permitted"); // companies 1, 2, 3

        QTest::newRow("no restriction row") << "operador" << 0 << 0 << 0 << QList<int>{1, 1, 0};
        QTest::newRow("read only") << "consulta" << 1 << 1 << 1 << QList<int>{0, 0, 0};
        QTest::newRow("no update only") << "supervisor" << 0 << 1 << 0 << QList<int>{0, 0, 1};
    }

    void rightsFollowTheLogin()
    {
        QFETCH(QString, login);
        QFETCH(int, noInsert);
        QFETCH(int, noUpdate);
        QFETCH(int, noDelete);
        QFETCH(QList<int>, permitted);

        TestDatabase db;
        db.exec(kRights);
        // after SET ROLE the current user is tervo_user: the rights must still be the login's
        QSqlDatabase s = db.connectOperator(login);
        QCOMPARE(value(s, "select current_user").toString(), QStringLiteral("tervo_user"));
        QSqlQuery q = run(s, "select pkg_tervo.get_no_insert(), pkg_tervo.get_no_update(), "
                             "pkg_tervo.get_no_delete(), tervo.permissao_empresa(1), "
                             "tervo.permissao_empresa(2), tervo.permissao_empresa(3), "
                             "tervo.permissao_empresa(99)");
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), noInsert);
        QCOMPARE(q.value(1).toInt(), noUpdate);
        QCOMPARE(q.value(2).toInt(), noDelete);
        QCOMPARE((QList<int>{q.value(3).toInt(), q.value(4).toInt(), q.value(5).toInt()}), permitted);
        QCOMPARE(q.value(6).toInt(), 0);
        // the module's company list statement
        QSqlQuery list = run(s, "select codigo_empresa from tervo_fis.empresa "
                                "where tervo.permissao_empresa(codigo_empresa) = 1 order by 1");
        int listed = 0;
        while (list.next())
            ++listed;
        QCOMPARE(listed, int(permitted.count(1)));
    }

    void sessionRowsArePrivate()
    {
        TestDatabase db;
        QSqlDatabase host = db.connectOperator("operador");
        QSqlDatabase other = db.connectOperator("operador");

        run(host, "insert into tervo.tervo_session (name, n_value, c_value) values "
                  "('*BDE*LANGUAGE', 2, '1'), ('*BDE*DEFAULT COMPANY', 1, '2'), ('OUTRO', 3, 'x')");
        run(other, "insert into tervo.tervo_session (name, n_value, c_value) values "
                   "('*BDE*LANGUAGE', 1, '3')");

        QCOMPARE(sessionRows(host),
                 (QStringList{"*BDE*DEFAULT COMPANY=2", "*BDE*LANGUAGE=1"}));
        QCOMPARE(sessionRows(other), QStringList{"*BDE*LANGUAGE=3"});

        // the module consumes its rows; the other session's rows and the unprefixed row stay
        QSqlQuery del = run(other, "delete from tervo.tervo_session where name like '*BDE*%'");
        QCOMPARE(del.numRowsAffected(), 1);
        QVERIFY(sessionRows(other).isEmpty());
        QCOMPARE(sessionRows(host).size(), 2);
        QCOMPARE(value(host, "select count(*) from tervo.tervo_session").toInt(), 3);

        // deleting everything through the view never reaches another session's rows
        QCOMPARE(run(other, "delete from tervo.tervo_session").numRowsAffected(), 0);
        QCOMPARE(sessionRows(host),
                 (QStringList{"*BDE*DEFAULT COMPANY=2", "*BDE*LANGUAGE=1"}));
    }

    void reusedProcessIdSeesNoStaleRows()
    {
        TestDatabase db;
        QSqlDatabase s = db.connectOperator("operador");
        const int pid = value(s, "select pg_backend_pid()").toInt();
        // rows left by an earlier backend with the same process id
        db.exec(QStringLiteral("insert into tervo.tervo_session_dados (sessao, name, n_value, c_value) "
                               "values (tervo.chave_backend(%1, now() - interval '1 hour'), "
                               "'*BDE*LANGUAGE', 1, 'antigo')").arg(pid));
        QVERIFY(sessionRows(s).isEmpty());
        QCOMPARE(run(s, "delete from tervo.tervo_session where name like '*BDE*%'").numRowsAffected(), 0);
        QCOMPARE(db.scalar("select count(*) from tervo.tervo_session_dados").toInt(), 1);

        // the administrator's clean-up removes such rows and keeps those of live sessions
        run(s, "insert into tervo.tervo_session (name, n_value, c_value) values ('*BDE*X', 1, 'vivo')");
        QCOMPARE(db.scalar("select tervo.limpa_sessoes_encerradas()").toInt(), 1);
        QCOMPARE(sessionRows(s), QStringList{"*BDE*X=vivo"});
    }

    void nlsParametersReadDatesDayFirst()
    {
        TestDatabase db;
        QSqlDatabase s = db.connectOperator("operador");
        run(s, "set datestyle = 'ISO, MDY'");
        run(s, "select tervo.set_nls_parameters()");
        QCOMPARE(value(s, "show datestyle").toString(), QStringLiteral("ISO, DMY"));
        QCOMPARE(value(s, "select '05/03/2024'::date").toDate(), QDate(2024, 3, 5));
    }

    void rolePassword_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("rightPassword");
        QTest::addColumn<QString>("error");

        QTest::newRow("right") << "tervo_user" << true << QString();
        QTest::newRow("right, role in upper case") << "TERVO_USER" << true << QString();
        QTest::newRow("wrong") << "tervo_user" << false << "Senha inválida para a role TERVO_USER!";
        QTest::newRow("role without password") << "tervo_admin" << true
                                               << "Senha inválida para a role TERVO_ADMIN!";
    }

    void rolePassword()
    {
        QFETCH(QString, role);
        QFETCH(bool, rightPassword);
        QFETCH(QString, error);

        TestDatabase db;
        const QString password = testsupport::cluster().rolePassword;
        QVERIFY(!password.isEmpty());
        const QString given = rightPassword ? password : password + "x";
        // the module checks the password before SET ROLE, so the bare login must reach it
        QSqlDatabase s = db.connect("operador", testsupport::cluster().demoPassword);
        QSqlQuery q(s);
        QVERIFY(q.prepare("select tervo.habilitar_role(?, ?)"));
        q.addBindValue(role);
        q.addBindValue(given);
        const bool ok = q.exec();
        if (error.isEmpty()) {
            QVERIFY2(ok, qPrintable(q.lastError().text()));
        } else {
            QVERIFY(!ok);
            QCOMPARE(operatorText(db.connectAdmin(), q.lastError().databaseText()), error);
            QVERIFY(!q.lastError().text().contains(given));
        }
        // the hash is all the database keeps
        QVERIFY(!db.scalar("select senha_hash from tervo.role_senha where role_name = 'tervo_user'")
                     .toString()
                     .contains(password));
    }

    void loginPasswordIsChecked()
    {
        TestDatabase db;
        const QString password = testsupport::cluster().demoPassword;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, db.connect("operador", password + "x"));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, db.connect("operador", QString()));
        QSqlDatabase s = db.connect("operador", password);
        QCOMPARE(value(s, "select session_user").toString(), QStringLiteral("operador"));
    }

    void privilegesOfTheApplicationRole_data()
    {
        QTest::addColumn<bool>("setRole");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("allowed");

        // a login on its own
        QTest::newRow("bare: read weighings") << false << "select count(*) from tervo_pec.pesagem" << false;
        QTest::newRow("bare: session company") << false << "select pkg_tervo.get_empresa()" << false;
        QTest::newRow("bare: dual") << false << "select 1 from dual" << true;

        // the module's work
        QTest::newRow("insert weighing") << true
            << "insert into tervo_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, data_criacao) "
               "values (nextval('tervo_pec.sq_pesagem'), 1, 1, current_date)"
            << true;
        QTest::newRow("update weighing") << true << "update tervo_pec.pesagem set tara = 12000 where id_pesagem = 900" << true;
        QTest::newRow("insert item") << true
            << "insert into tervo_pec.pesagem_item (id_pesagem_item, id_pesagem) values (nextval('tervo_pec.sq_pesagem_item'), 900)"
            << true;
        QTest::newRow("ticket divergence") << true
            << "update tervo_ven.romaneio set diferenca_peso = 850, data_liberacao_peso = null, "
               "usuario_liberacao_peso = null, justificativa_liberacao_peso = null where id_pesagem = 900"
            << true;
        QTest::newRow("queue notification") << true
            << "insert into tervo.notificacao (id_notificacao, id_processo_notificacao, data_criacao, "
               "usuario_criacao, tipo, enviado, chave, codigo_empresa) "
               "values (nextval('tervo.sq_notificacao'), 5, current_date, 'OPERADOR', 'E', 0, '900', 1)"
            << true;
        QTest::newRow("read scale items") << true << "select porta from tervo_pcp.parametro_balanca_item" << true;
        QTest::newRow("empty inconsistency list") << true << "delete from tervo_fis.inconsistencia_contabilizacao" << true;

        // beyond it
        QTest::newRow("delete company") << true << "delete from tervo_fis.empresa where codigo_empresa = 1" << false;
        QTest::newRow("insert category") << true
            << "insert into tervo_pec.categoria_pesagem (id_categoria_pesagem, descricao) values (9, 'X')" << false;
        QTest::newRow("grant own rights") << true
            << "update tervo_pec.categoria_pesagem_usuario set permite_alterar_peso_balancao = 1" << false;
        QTest::newRow("relink ticket") << true << "update tervo_ven.romaneio set id_pesagem = null" << false;
        QTest::newRow("read notifications") << true << "select count(*) from tervo.notificacao" << false;
        QTest::newRow("change scale item") << true << "update tervo_pcp.parametro_balanca_item set ip = '10.0.0.1'" << false;
        QTest::newRow("read role hash") << true << "select senha_hash from tervo.role_senha" << false;
        QTest::newRow("read restrictions") << true << "select * from tervo.usuario_restricao" << false;
        QTest::newRow("lift own restriction") << true
            << "insert into tervo.usuario_restricao (usuario) values ('OPERADOR')" << false;
        QTest::newRow("read all session rows") << true << "select * from tervo.tervo_session_dados" << false;
        QTest::newRow("stage inconsistencies directly") << true
            << "insert into tervo_fis.inconsistencia_contabil_pendente (descricao_erro) values ('x')" << false;
        QTest::newRow("clean other sessions") << true << "select tervo.limpa_sessoes_encerradas()" << false;
    }

    void privilegesOfTheApplicationRole()
    {
        QFETCH(bool, setRole);
        QFETCH(QString, sql);
        QFETCH(bool, allowed);

        TestDatabase db;
        db.exec(kWeighingFixture);
        QSqlDatabase s = setRole ? db.connectOperator("operador")
                                 : db.connect("operador", testsupport::cluster().demoPassword);
        const QSqlError e = failure(s, sql);
        if (allowed) {
            QVERIFY2(!e.isValid(), qPrintable(e.text()));
        } else {
            QVERIFY(e.isValid());
            QCOMPARE(e.nativeErrorCode(), QStringLiteral("42501"));
        }
    }
};

QTEST_GUILESS_MAIN(TestSuiteSession)
#include "tst_database_session.moc"
