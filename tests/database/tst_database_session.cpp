// The suite database per session and per user: current company, rights, the session hand-over
// table, role password, logins and the privileges of the application role.
#include "SuiteSql.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "tests/support/TestDatabase.h"

#include <QtTest>

using namespace suitesql;
using testsupport::TestDatabase;

namespace {

// The names are stored in upper case while the tests log in with lower-case names. OPERADOR has
// companies but no restriction row, CONSULTA has restrictions but no company, and SUPERVISOR has
// one of each, so the expected rows in rightsFollowTheLogin_data() depend on exactly these values.
const QString kRights = QStringLiteral(R"(
  insert into tervo_fis.empresa (codigo_empresa, razao_social) values
    (1, 'Empresa Um'), (2, 'Empresa Dois'), (3, 'Empresa Três');
  insert into tervo.usuario_empresa (usuario, codigo_empresa) values
    ('OPERADOR', 1), ('OPERADOR', 2), ('SUPERVISOR', 3);
  insert into tervo.usuario_restricao (usuario, no_insert, no_update, no_delete) values
    ('CONSULTA', 1, 1, 1), ('SUPERVISOR', 0, 1, 0);
)");

// The statements in privilegesPerLogin_data() address these weighings by number. 900 has a ticket
// but no order, 902 has a net of 40000 - 15000 = 25000, 903 hangs on ticket 5003 whose order 7003
// has situation 'F', and 904 has a tare, no gross weight and no ticket. Changing a weight or a
// link here changes which rule a statement meets.
const QString kWeighingFixture = QStringLiteral(R"(
  insert into tervo_fis.empresa (codigo_empresa, razao_social, senha_faturamento)
    values (1, 'Empresa Um', 'segredo-de-email');
  insert into tervo_pec.categoria_pesagem (id_categoria_pesagem, descricao) values (1, 'Entrada de Gado');
  insert into tervo_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, data_criacao)
    values (900, 1, 1, current_date);
  -- cancelled, closed, and closed with an invoiced ticket
  insert into tervo_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, data_criacao, tara, peso_bruto,
                                 cancelado)
    values (901, 1, 1, current_date, 15000, 0, 1), (902, 1, 1, current_date, 15000, 40000, 0),
           (903, 1, 1, current_date, 15000, 40000, 0), (904, 1, 1, current_date, 15000, 0, 0);
  insert into tervo_ven.romaneio (sequencial_romaneio, codigo_empresa, id_pesagem) values (5001, 1, 900), (5003, 1, 903);
  insert into tervo_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, situacao) values (7003, 1, 5003, 'F');
  insert into tervo_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao) values (1, 1, 'DEMO');
  insert into tervo_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca) values (11, 1);
  insert into tervo.processo_notificacao (id_processo_notificacao, descricao) values (5, 'Tara');
)");

// Every row a login might try to change, as one text.
const QString kEveryRow = QStringLiteral(R"(
  select md5(string_agg(x, '|' order by x)) from (
    select p::text x from tervo_pec.pesagem p union all select i::text from tervo_pec.pesagem_item i
    union all select r::text from tervo_ven.romaneio r union all select n::text from tervo.notificacao n
    union all select e::text from tervo_fis.empresa e union all select c::text from tervo_pec.categoria_pesagem c
    union all select u::text from tervo_pec.categoria_pesagem_usuario u
    union all select r::text from tervo.usuario_restricao r union all select b::text from tervo_pcp.parametro_balanca_item b
    union all select s::text from tervo.tervo_session_dados s union all select h::text from tervo.role_senha h) t
)");

// Reads through the tervo_session view, so the result depends on which connection is passed in.
// The order comes from n_value, not from insertion, and rows without the *BDE* prefix are left
// out.
QStringList sessionRows(const QSqlDatabase &db)
{
    QSqlQuery q = run(db, QStringLiteral("select name || '=' || c_value from tervo.tervo_session "
                          "where name like '*BDE*%' order by n_value"));
    QStringList rows;
    while (q.next())
        rows << q.value(0).toString();
    return rows;
}

} // namespace

// Each test builds its own TestDatabase, and Qt Test calls a test once per row of its _data
// function, so no row sees what another one wrote. connect() gives the bare login,
// connectOperator() a session already running as tervo_user, and db.exec() and db.scalar() reach
// tables that the logins are refused.
class TestSuiteSession : public QObject {
    Q_OBJECT
private slots:
    void companyIsKeptPerSession()
    {
        TestDatabase db;
        QSqlDatabase a = db.connectOperator(QStringLiteral("operador"));
        QSqlDatabase b = db.connectOperator(QStringLiteral("supervisor"));
        QVERIFY(value(a, QStringLiteral("select pkg_tervo.get_empresa()")).isNull());

        // The company is bound as a double: 2.0 is accepted and reads back as 2, while the 1.5
        // sent further down is refused.
        run(a, QStringLiteral("select pkg_tervo.set_empresa(?)"), {2.0});
        run(b, QStringLiteral("select pkg_tervo.set_empresa(?)"), {3.0});
        // Both sessions have set a value before either is read back. If they shared one place,
        // this would return the 3 written last by b.
        QCOMPARE(value(a, QStringLiteral("select pkg_tervo.get_empresa()")).toInt(), 2);
        QCOMPARE(value(b, QStringLiteral("select pkg_tervo.get_empresa()")).toInt(), 3);

        // a later statement (own transaction) still sees it; a new session starts without one
        run(a, QStringLiteral("select 1"));
        QCOMPARE(value(a, QStringLiteral("select pkg_tervo.get_empresa()")).toInt(), 2);
        // Same login as a, so a company remembered per user instead of per session would show up
        // here as 2.
        QSqlDatabase c = db.connectOperator(QStringLiteral("operador"));
        QVERIFY(value(c, QStringLiteral("select pkg_tervo.get_empresa()")).isNull());

        QSqlError e = failure(a, QStringLiteral("select pkg_tervo.set_empresa(1.5)"));
        QVERIFY(e.isValid());
        QVERIFY2(e.databaseText().contains(QStringLiteral("Código de empresa inválido")), qPrintable(e.text()));
        // A refused call must leave the earlier company in place, neither clearing it nor storing
        // a rounded 1 or 2 from another path.
        QCOMPARE(value(a, QStringLiteral("select pkg_tervo.get_empresa()")).toInt(), 2);
    }

    void rightsFollowTheLogin_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<int>("noInsert");
        QTest::addColumn<int>("noUpdate");
        QTest::addColumn<int>("noDelete");
        QTest::addColumn<QList<int>>("permitted"); // companies 1, 2, 3

        // OPERADOR has no row in usuario_restricao, which must read as three zeros and not as NULL
        // or a refusal. Its company rows are 1 and 2, hence {1, 1, 0} by position.
        QTest::newRow("no restriction row") << "operador" << 0 << 0 << 0 << QList<int>{1, 1, 0};
        // CONSULTA has no company row at all, so having none means access to no company, not to
        // all of them.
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
        QCOMPARE(value(s, QStringLiteral("select current_user")).toString(), QStringLiteral("tervo_user"));
        QSqlQuery q = run(s, QStringLiteral("select pkg_tervo.get_no_insert(), pkg_tervo.get_no_update(), "
                             "pkg_tervo.get_no_delete(), tervo.permissao_empresa(1), "
                             "tervo.permissao_empresa(2), tervo.permissao_empresa(3), "
                             "tervo.permissao_empresa(99)"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), noInsert);
        QCOMPARE(q.value(1).toInt(), noUpdate);
        QCOMPARE(q.value(2).toInt(), noDelete);
        // The extra parentheses keep the commas inside the braces from being taken as separators
        // between macro arguments.
        QCOMPARE((QList<int>{q.value(3).toInt(), q.value(4).toInt(), q.value(5).toInt()}), permitted);
        // Company 99 is not among those in kRights; asking for it must give a plain 0 instead of
        // failing the whole select.
        QCOMPARE(q.value(6).toInt(), 0);
        // the module's company list statement
        QSqlQuery list = run(s, QStringLiteral("select codigo_empresa from tervo_fis.empresa "
                                "where tervo.permissao_empresa(codigo_empresa) = 1 order by 1"));
        int listed = 0;
        while (list.next())
            ++listed;
        // Ties the list to the single answers above: operador gets companies 1 and 2, and {1, 1,
        // 0} holds two ones. The cast is there because count() returns qsizetype and QCOMPARE
        // wants both sides of one type.
        QCOMPARE(listed, int(permitted.count(1)));
    }

    // Both sessions use the same login, so only the session itself can keep their rows apart.
    void sessionRowsArePrivate()
    {
        TestDatabase db;
        QSqlDatabase host = db.connectOperator(QStringLiteral("operador"));
        QSqlDatabase other = db.connectOperator(QStringLiteral("operador"));

        // LANGUAGE is inserted first but carries n_value 2, so the expected lists below also prove
        // the ordering by n_value. OUTRO lacks the prefix and shows up only in the plain count.
        run(host, QStringLiteral("insert into tervo.tervo_session (name, n_value, c_value) values "
                  "('*BDE*LANGUAGE', 2, '1'), ('*BDE*DEFAULT COMPANY', 1, '2'), ('OUTRO', 3, 'x')"));
        run(other, QStringLiteral("insert into tervo.tervo_session (name, n_value, c_value) values "
                   "('*BDE*LANGUAGE', 1, '3')"));

        QCOMPARE(sessionRows(host),
                 (QStringList{QStringLiteral("*BDE*DEFAULT COMPANY=2"), QStringLiteral("*BDE*LANGUAGE=1")}));
        QCOMPARE(sessionRows(other), QStringList{QStringLiteral("*BDE*LANGUAGE=3")});

        // the module consumes its rows; the other session's rows and the unprefixed row stay
        QSqlQuery del = run(other, QStringLiteral("delete from tervo.tervo_session where name like '*BDE*%'"));
        // Three prefixed rows exist at this point, two from host and one from other. One affected
        // row shows that the delete saw only its own.
        QCOMPARE(del.numRowsAffected(), 1);
        QVERIFY(sessionRows(other).isEmpty());
        QCOMPARE(sessionRows(host).size(), 2);
        // The two prefixed rows plus OUTRO.
        QCOMPARE(value(host, QStringLiteral("select count(*) from tervo.tervo_session")).toInt(), 3);

        // deleting everything through the view never reaches another session's rows
        QCOMPARE(run(other, QStringLiteral("delete from tervo.tervo_session")).numRowsAffected(), 0);
        QCOMPARE(sessionRows(host),
                 (QStringList{QStringLiteral("*BDE*DEFAULT COMPANY=2"), QStringLiteral("*BDE*LANGUAGE=1")}));
    }

    void reusedProcessIdSeesNoStaleRows()
    {
        TestDatabase db;
        QSqlDatabase s = db.connectOperator(QStringLiteral("operador"));
        // The server may give a new backend the process id of one that has ended. The row written
        // next has the key of this pid with a start time one hour back, so a key made from the pid
        // alone would let this session see it.
        const int pid = value(s, QStringLiteral("select pg_backend_pid()")).toInt();
        // rows left by an earlier backend with the same process id
        db.exec(QStringLiteral("insert into tervo.tervo_session_dados (sessao, name, n_value, c_value) "
                               "values (tervo.chave_backend(%1, now() - interval '1 hour'), "
                               "'*BDE*LANGUAGE', 1, 'antigo')").arg(pid));
        QVERIFY(sessionRows(s).isEmpty());
        // The stale row must be out of reach for deleting as well as for reading; the count taken
        // directly on the table then shows that it is still there.
        QCOMPARE(run(s, QStringLiteral("delete from tervo.tervo_session where name like '*BDE*%'")).numRowsAffected(), 0);
        QCOMPARE(db.scalar(QStringLiteral("select count(*) from tervo.tervo_session_dados")).toInt(), 1);

        // the administrator's clean-up removes such rows and keeps those of live sessions
        run(s, QStringLiteral("insert into tervo.tervo_session (name, n_value, c_value) values ('*BDE*X', 1, 'vivo')"));
        // The table now holds the stale row and the live '*BDE*X' row. The result of 1 accounts
        // for the stale one, and the next check shows that the live one survived.
        QCOMPARE(db.scalar(QStringLiteral("select tervo.limpa_sessoes_encerradas()")).toInt(), 1);
        QCOMPARE(sessionRows(s), QStringList{QStringLiteral("*BDE*X=vivo")});
    }

    void nlsParametersReadDatesDayFirst()
    {
        TestDatabase db;
        QSqlDatabase s = db.connectOperator(QStringLiteral("operador"));
        // Starting from month first makes sure the result comes from set_nls_parameters() and not
        // from a server default that happens to be day first.
        run(s, QStringLiteral("set datestyle = 'ISO, MDY'"));
        run(s, QStringLiteral("select tervo.set_nls_parameters()"));
        QCOMPARE(value(s, QStringLiteral("show datestyle")).toString(), QStringLiteral("ISO, DMY"));
        // The text is ambiguous on purpose: day first gives 5 March, month first would give 3 May.
        QCOMPARE(value(s, QStringLiteral("select '05/03/2024'::date")).toDate(), QDate(2024, 3, 5));
    }

    void rolePassword_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("rightPassword");
        QTest::addColumn<QString>("error");

        QTest::newRow("right") << "tervo_user" << true << QString();
        // The role name is matched without regard to case, and the messages below show it in upper
        // case even when it was sent in lower case.
        QTest::newRow("right, role in upper case") << "TERVO_USER" << true << QString();
        QTest::newRow("wrong") << "tervo_user" << false << "Senha inválida para a role TERVO_USER!";
        // Here the password is the correct one for tervo_user. A role with no stored password must
        // refuse it, with the same message as for a wrong password, so the answer does not tell
        // the two cases apart.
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
        // QString::contains() is true for an empty argument, so with an empty password the hash
        // check at the end would fail without saying anything about the hash.
        QVERIFY(!password.isEmpty());
        // The wrong password is the right one plus a character, which a comparison of only the
        // leading part would accept.
        const QString given = rightPassword ? password : password + QStringLiteral("x");
        // the module checks the password before SET ROLE, so the bare login must reach it
        QSqlDatabase s = db.connect(QStringLiteral("operador"), testsupport::cluster().demoPassword);
        // as the module sends it: libpq parameters, never statement text the server might log
        QString failed;
        // An empty text in failed stands for success. Only DbError is caught; an exception of
        // another type ends the test instead of being compared with the expected message.
        try {
            db::execParams(s, QStringLiteral("select tervo.habilitar_role($1, $2)"), {role, given});
        } catch (const db::DbError &e) {
            failed = e.message();
        }
        if (error.isEmpty()) {
            QVERIFY2(failed.isEmpty(), qPrintable(failed));
        } else {
            // The text compared is what operatorText() makes of the error, but the check for the
            // password looks at the raw message, so details that the operator text drops are
            // covered too.
            QCOMPARE(operatorText(db.connectAdmin(), failed), error);
            QVERIFY(!failed.contains(given));
        }
        // the hash is all the database keeps
        QVERIFY(!db.scalar(QStringLiteral("select senha_hash from tervo.role_senha where role_name = 'tervo_user'"))
                     .toString()
                     .contains(password));
    }

    // The last connection uses the same login with its correct password, which shows that the two
    // refusals before it come from the password and not from a missing login or an unreachable
    // server.
    void loginPasswordIsChecked()
    {
        TestDatabase db;
        const QString password = testsupport::cluster().demoPassword;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, db.connect(QStringLiteral("operador"), password + QStringLiteral("x")));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, db.connect(QStringLiteral("operador"), QString()));
        QSqlDatabase s = db.connect(QStringLiteral("operador"), password);
        QCOMPARE(value(s, QStringLiteral("select session_user")).toString(), QStringLiteral("operador"));
    }

    // What each demo login may and may not do, whatever the client checks: the statement runs on
    // the login's own session ("bare") or after a bare SET ROLE tervo_user, which any member can
    // issue without the role password. Expected per login (operador, supervisor, consulta): ""
    // runs, otherwise the SQLSTATE of the refusal; a refused statement changes no row.
    void privilegesPerLogin_data()
    {
        QTest::addColumn<bool>("setRole");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("expected");

        // Expected values are SQLSTATE codes, with the empty string for a statement that must run.
        // 42501 is insufficient_privilege and 23514 is check_violation, so a row tells a missing
        // right apart from a broken weighing rule.
        const QString ok;
        const QString denied = QStringLiteral("42501");
        const QString rule = QStringLiteral("23514");
        const QStringList all{ok, ok, ok};
        const QStringList none{denied, denied, denied};
        // The position in these lists is the login: operador, supervisor, consulta. The order must
        // match the logins list in privilegesPerLogin().
        const QStringList writers{ok, ok, denied};

        // a login on its own
        QTest::newRow("bare: read weighings") << false << "select count(*) from tervo_pec.pesagem" << none;
        QTest::newRow("bare: session company") << false << "select pkg_tervo.get_empresa()" << none;
        QTest::newRow("bare: dual") << false << "select 1 from dual" << all;
        QTest::newRow("bare: become the owner") << false << "set role tervo_admin" << none;
        QTest::newRow("bare: change a weighing") << false << "update tervo_pec.pesagem set tara = 1" << none;

        // reading, for everybody
        QTest::newRow("read weighings") << true << "select count(*) from tervo_pec.pesagem" << all;
        // Names its columns because the right does not cover the whole table: "read every company
        // column" below asks for all of them and is refused.
        QTest::newRow("read company") << true << "select razao_social, smtp, porta from tervo_fis.empresa" << all;
        QTest::newRow("read scale items") << true << "select porta from tervo_pcp.parametro_balanca_item" << all;
        // This insert and the delete in the next row are open to consulta too, although it may not
        // write any weighing data.
        QTest::newRow("own session rows") << true
            << "insert into tervo.tervo_session (name, n_value, c_value) values ('*BDE*X', 1, 'y')" << all;
        QTest::newRow("empty inconsistency list") << true << "delete from tervo_fis.inconsistencia_contabilizacao" << all;

        // the module's writes: the logins holding tervo_gravacao only
        QTest::newRow("insert weighing") << true
            << "insert into tervo_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, data_criacao) "
               "values (nextval('tervo_pec.sq_pesagem'), 1, 1, current_date)"
            << writers;
        QTest::newRow("update weighing") << true << "update tervo_pec.pesagem set tara = 12000 where id_pesagem = 900"
                                         << writers;
        // For 902 the gross goes from 40000 to 41000 against a tare of 15000, so a closed weighing
        // can still be changed as long as no rule is broken.
        QTest::newRow("raise a gross weight") << true
            << "update tervo_pec.pesagem set peso_bruto = peso_bruto + 1000 where id_pesagem = 902" << writers;
        // 904 has only its tare, which is what makes it deletable; the same delete on 902, which
        // has both weights, is refused further down.
        QTest::newRow("delete pending weighing") << true
            << "delete from tervo_pec.pesagem where id_pesagem = 904" << writers;
        QTest::newRow("insert item") << true
            << "insert into tervo_pec.pesagem_item (id_pesagem_item, id_pesagem) values (nextval('tervo_pec.sq_pesagem_item'), 900)"
            << writers;
        // Writers may change these ticket columns but not id_pesagem, which "relink ticket" tries
        // on the same table. An update right on the whole table would make that row fail.
        QTest::newRow("ticket divergence") << true
            << "update tervo_ven.romaneio set diferenca_peso = 850, data_liberacao_peso = null, "
               "usuario_liberacao_peso = null, justificativa_liberacao_peso = null where id_pesagem = 900"
            << writers;
        // This is the accepted form of the insert. Each of the next three rows departs from it in
        // one point, the recipient, the sender or the process, and must be refused for writers as
        // well.
        QTest::newRow("queue notification") << true
            << "insert into tervo.notificacao (id_notificacao, id_processo_notificacao, data_criacao, "
               "usuario_criacao, tipo, enviado, chave, codigo_empresa) "
               "values (nextval('tervo.sq_notificacao'), 5, current_date, 'OPERADOR', 'E', 0, '900', 1)"
            << writers;
        // The queue takes only the tare notification, addressed as the company configured it.
        QTest::newRow("notification to another address") << true
            << "insert into tervo.notificacao (id_notificacao, id_processo_notificacao, data_criacao, "
               "usuario_criacao, tipo, enviado, chave, codigo_empresa, destinatario) "
               "values (nextval('tervo.sq_notificacao'), 5, current_date, 'OPERADOR', 'E', 0, '900', 1, 'alguem@fora.example')"
            << none;
        QTest::newRow("notification from another sender") << true
            << "insert into tervo.notificacao (id_notificacao, id_processo_notificacao, data_criacao, "
               "usuario_criacao, tipo, enviado, chave, codigo_empresa, remetente) "
               "values (nextval('tervo.sq_notificacao'), 5, current_date, 'OPERADOR', 'E', 0, '900', 1, 'diretor@valeverde.example')"
            << none;
        // Process 7 is not in the fixture. The expected code is still 42501, so the refusal has to
        // come before any foreign key error.
        QTest::newRow("notification of another process") << true
            << "insert into tervo.notificacao (id_notificacao, id_processo_notificacao, data_criacao, "
               "usuario_criacao, tipo, enviado, chave, codigo_empresa) "
               "values (nextval('tervo.sq_notificacao'), 7, current_date, 'OPERADOR', 'E', 0, '900', 1)"
            << none;
        // Pairs with "tare of an invoiced weighing": on 903 the note stays editable while the
        // weight does not.
        QTest::newRow("observation of an invoiced weighing") << true
            << "update tervo_pec.pesagem set observacao = 'x' where id_pesagem = 903" << writers;

        // the weighing rules hold for every writer
        const QStringList refused{rule, rule, denied};
        // operador and supervisor have the right to write and so get as far as the rule, which
        // answers 23514. consulta lacks the right and is stopped earlier with 42501.
        QTest::newRow("change a cancelled weighing") << true
            << "update tervo_pec.pesagem set observacao = 'x' where id_pesagem = 901" << refused;
        QTest::newRow("revive a cancelled weighing") << true
            << "update tervo_pec.pesagem set cancelado = 0 where id_pesagem = 901" << refused;
        QTest::newRow("delete a closed weighing") << true << "delete from tervo_pec.pesagem where id_pesagem = 902"
                                                  << refused;
        // A tare of 14000 against a gross of 40000 leaves a positive net, so only the invoiced
        // order can be the reason for the refusal.
        QTest::newRow("tare of an invoiced weighing") << true
            << "update tervo_pec.pesagem set tara = 14000 where id_pesagem = 903" << refused;
        // 10000 - 15000 gives a net of -5000. 902 has no ticket, so the invoice rule does not come
        // into play.
        QTest::newRow("negative net") << true
            << "update tervo_pec.pesagem set peso_bruto = 10000 where id_pesagem = 902" << refused;
        QTest::newRow("born cancelled") << true
            << "insert into tervo_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, data_criacao, cancelado) "
               "values (nextval('tervo_pec.sq_pesagem'), 1, 1, current_date, 1)"
            << refused;

        // beyond the module, for everybody
        QTest::newRow("become the owner") << true << "set role tervo_admin" << none;
        QTest::newRow("read mail password") << true << "select senha_faturamento from tervo_fis.empresa" << none;
        // The star expands to every column, senha_faturamento included, and one column without the
        // right is enough to refuse the whole select.
        QTest::newRow("read every company column") << true << "select * from tervo_fis.empresa" << none;
        // The function needs a further role that none of the three logins holds; markerRoles()
        // shows the same call succeeding for a login that has it.
        QTest::newRow("mail password through its function") << true << "select tervo_fis.senha_email_empresa(1)"
                                                             << none;
        QTest::newRow("delete company") << true << "delete from tervo_fis.empresa where codigo_empresa = 1" << none;
        QTest::newRow("insert category") << true
            << "insert into tervo_pec.categoria_pesagem (id_categoria_pesagem, descricao) values (9, 'X')" << none;
        QTest::newRow("grant own rights") << true
            << "update tervo_pec.categoria_pesagem_usuario set permite_alterar_peso_balancao = 1" << none;
        QTest::newRow("relink ticket") << true << "update tervo_ven.romaneio set id_pesagem = null" << none;
        // Writers can add to this queue but not read it back, so a client insert cannot use
        // RETURNING on it either.
        QTest::newRow("read notifications") << true << "select count(*) from tervo.notificacao" << none;
        QTest::newRow("change scale item") << true << "update tervo_pcp.parametro_balanca_item set ip = '10.0.0.1'" << none;
        QTest::newRow("read role hash") << true << "select senha_hash from tervo.role_senha" << none;
        QTest::newRow("read restrictions") << true << "select * from tervo.usuario_restricao" << none;
        QTest::newRow("lift own restriction") << true
            << "insert into tervo.usuario_restricao (usuario) values ('OPERADOR')" << none;
        // This is the table behind the tervo_session view. Reading it directly would show the rows
        // of other sessions, so the logins get the view only.
        QTest::newRow("read all session rows") << true << "select * from tervo.tervo_session_dados" << none;
        QTest::newRow("stage inconsistencies directly") << true
            << "insert into tervo_fis.inconsistencia_contabil_pendente (descricao_erro) values ('x')" << none;
        QTest::newRow("clean other sessions") << true << "select tervo.limpa_sessoes_encerradas()" << none;
    }

    void privilegesPerLogin()
    {
        QFETCH(bool, setRole);
        QFETCH(QString, sql);
        QFETCH(QStringList, expected);

        TestDatabase db;
        db.exec(kWeighingFixture);
        const QStringList logins{QStringLiteral("operador"), QStringLiteral("supervisor"), QStringLiteral("consulta")};
        // All three logins run against the same database, one after the other, so each turn has to
        // leave the rows as it found them.
        for (qsizetype i = 0; i < logins.size(); ++i) {
            const QString &login = logins.at(i);
            QSqlDatabase s = setRole ? db.connectOperator(login)
                                     : db.connect(login, testsupport::cluster().demoPassword);
            // Taken through db and not through s, because the logins may not read several of the
            // tables that kEveryRow covers.
            const QString before = db.scalar(kEveryRow).toString();
            if (expected.at(i).isEmpty()) {
                // run, then undone, so the next login meets the same rows
                run(s, QStringLiteral("begin"));
                const QSqlError e = failure(s, sql);
                QVERIFY2(!e.isValid(), qPrintable(login + QStringLiteral(": ") + e.text()));
                run(s, QStringLiteral("rollback"));
            } else {
                // Runs without an explicit transaction, so a change that got through would be
                // committed and show in the comparison with before.
                const QSqlError e = failure(s, sql);
                QVERIFY2(e.isValid(), qPrintable(login + QStringLiteral(" ran it")));
                // The login is put on both sides only so that a mismatch names it in the test
                // output.
                QCOMPARE(login + u' ' + e.nativeErrorCode(), login + u' ' + expected.at(i));
                QCOMPARE(db.scalar(kEveryRow).toString(), before);
            }
        }
    }

    // The user's restrictions hold in the server, not only on the screens.
    void restrictionsHoldInTheServer_data()
    {
        QTest::addColumn<QString>("restriction");
        QTest::addColumn<QString>("sql");

        // The column name is inserted into the statement that creates the restriction, so it has
        // to be a real column of usuario_restricao.
        QTest::newRow("no insert") << "no_insert"
            << "insert into tervo_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, data_criacao) "
               "values (77, 1, 1, current_date)";
        // 904 is neither cancelled, closed nor invoiced, so the weighing rules leave it alone and
        // the restriction is the only thing that can refuse this.
        QTest::newRow("no update") << "no_update" << "update tervo_pec.pesagem set tara = 1 where id_pesagem = 904";
        QTest::newRow("no delete") << "no_delete" << "delete from tervo_pec.pesagem where id_pesagem = 904";
    }

    void restrictionsHoldInTheServer()
    {
        QFETCH(QString, restriction);
        QFETCH(QString, sql);

        TestDatabase db;
        db.exec(kWeighingFixture);
        QSqlDatabase s = db.connectOperator(QStringLiteral("operador"));
        run(s, QStringLiteral("begin"));
        // The control run: without it, a statement that is refused for some other reason would
        // pass as proof of the restriction. The rollback then brings 904 back and frees id 77 for
        // the second run.
        QVERIFY2(!failure(s, sql).isValid(), "allowed without the restriction");
        run(s, QStringLiteral("rollback"));
        // Added while s is already open, so the restriction has to take effect on the next
        // statement without a new login.
        db.exec(QStringLiteral("insert into tervo.usuario_restricao (usuario, %1) values ('OPERADOR', 1)").arg(restriction));
        const QSqlError e = failure(s, sql);
        QCOMPARE(e.nativeErrorCode(), QStringLiteral("42501"));
        // A plain missing privilege gives 42501 as well. The user's name in the text shows that
        // the refusal came from the restriction.
        QVERIFY2(e.databaseText().contains(QStringLiteral("OPERADOR")), qPrintable(e.databaseText()));
    }

    // The configuration check asks for a marker role that grants nothing; nobody who logs in holds
    // the owner role, and the mail password has a reader only for the release e-mail's role.
    void markerRoles()
    {
        TestDatabase db;
        db.exec(kWeighingFixture);
        QCOMPARE(db.scalar(QStringLiteral("select count(*) from pg_auth_members m join pg_roles r on r.oid = m.roleid "
                           "join pg_roles u on u.oid = m.member where r.rolname = 'tervo_admin' and u.rolcanlogin"))
                     .toInt(),
                 0);
        // The names are joined into one text, so an additional member would show by name, for
        // example "consulta,supervisor", instead of as a mere count.
        QCOMPARE(db.scalar(QStringLiteral("select string_agg(u.rolname, ',' order by u.rolname) from pg_auth_members m "
                           "join pg_roles r on r.oid = m.roleid join pg_roles u on u.oid = m.member "
                           "where r.rolname = 'tervo_configuracao'")).toString(),
                 QStringLiteral("supervisor"));
        for (const QString &marker : {QStringLiteral("tervo_gravacao"), QStringLiteral("tervo_configuracao"), QStringLiteral("tervo_email_liberacao")}) {
            QVERIFY(!db.scalar(QStringLiteral("select rolcanlogin from pg_roles where rolname = '%1'").arg(marker)).toBool());
            // no privilege on any table of the suite
            QCOMPARE(db.scalar(QStringLiteral("select count(*) from information_schema.role_table_grants "
                                              "where grantee = '%1'").arg(marker)).toInt(), 0);
        }
        // a login given the release e-mail's role reads the password through the function only (a
        // login of its own: roles are cluster-wide, the demo logins are shared by parallel tests)
        const QString login = QStringLiteral("t_email_%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
        const QString senha = QUuid::createUuid().toString(QUuid::Id128);
        // NOINHERIT means membership alone gives no table rights; the login has to issue SET ROLE
        // first, as done below.
        db.exec(QStringLiteral("CREATE ROLE %1 LOGIN NOINHERIT PASSWORD '%2' IN ROLE tervo_user, tervo_email_liberacao")
                    .arg(login, senha));
        // QVERIFY and QCOMPARE leave the function when they fail, so the clean-up has to hang on
        // the scope, or the role would outlive the test. The guard uses db and login by reference
        // and therefore must stay declared after both.
        const auto remove = qScopeGuard([&] {
            db.exec(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = '%1'").arg(login));
            db.exec(QStringLiteral("DROP ROLE %1").arg(login));
        });
        QSqlDatabase s = db.connect(login, senha);
        run(s, QStringLiteral("set role tervo_user"));
        // The current role is tervo_user, just as for the logins that are refused this call in
        // privilegesPerLogin(), so the function must go by the login's membership and not by the
        // current role.
        QCOMPARE(value(s, QStringLiteral("select tervo_fis.senha_email_empresa(1)")).toString(), QStringLiteral("segredo-de-email"));
        QCOMPARE(failure(s, QStringLiteral("select senha_faturamento from tervo_fis.empresa")).nativeErrorCode(), QStringLiteral("42501"));
        // and writes nothing: the marker grants no writing
        QCOMPARE(failure(s, QStringLiteral("update tervo_pec.pesagem set tara = 1 where id_pesagem = 900")).nativeErrorCode(),
                 QStringLiteral("42501"));
    }
};

// The tests need an application object for the SQL drivers but no display, hence the guiless main.
// The moc file is included because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestSuiteSession)
#include "tst_database_session.moc"
