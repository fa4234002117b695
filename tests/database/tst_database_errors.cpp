// Error texts for the operator (real violations fed back as the client received them) and the
// accounting inconsistencies kept across a failed on-line accounting.
#include "SuiteSql.h"
#include "tests/support/TestDatabase.h"

#include <QRegularExpression>
#include <QtTest>

using namespace suitesql;
using testsupport::TestDatabase;

namespace {

// Weighing 10 has nothing hanging on it, 11 owns item 1 and 12 is on ticket 5001, so deleting 11
// and deleting 12 break two different foreign keys. Company 1 and category 1 go in first because
// the weighings refer to them.
const QString kFixture = QStringLiteral(R"(
  insert into tervo_fis.empresa (codigo_empresa, razao_social) values (1, 'Um');
  insert into tervo_pec.categoria_pesagem (id_categoria_pesagem, descricao) values (1, 'Entrada de Gado');
  insert into tervo_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, data_criacao)
    values (10, 1, 1, current_date), (11, 1, 1, current_date), (12, 1, 1, current_date);
  insert into tervo_pec.pesagem_item (id_pesagem_item, id_pesagem) values (1, 11);
  insert into tervo_ven.romaneio (sequencial_romaneio, codigo_empresa, id_pesagem) values (5001, 1, 12);
)");

// Stops after the column list; a test row appends its own values in the order number, company,
// category, date, state, tare. With the other values kept valid, one bad value breaks one rule,
// and the error cannot come from elsewhere.
const QString kNewWeighing =
    QStringLiteral("insert into tervo_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, data_criacao, uf_placa, tara) ");

// Lists the recorded inconsistencies as the given session sees them, one string per row such as
// "NFS 48213: Centro de custo 410 inativo". The session matters: the test below expects rows
// through one connection and none through another.
QStringList inconsistencies(const QSqlDatabase &db)
{
    // When date and kind are equal the text decides the order, so "Centro..." comes before
    // "Conta..." although the messages were registered the other way round.
    QSqlQuery q = run(db, QStringLiteral("select especie || ' ' || documento || ': ' || substr(descricao_erro, 1, 250) "
                          "from tervo_fis.inconsistencia_contabilizacao order by data, especie, descricao_erro"));
    QStringList rows;
    while (q.next())
        rows << q.value(0).toString();
    return rows;
}

} // namespace

// The tests provoke or write out an error text, pass it to the server's message function through
// operatorText on an operator's session, and compare the wording. Each test creates its own
// TestDatabase, so rows, locks and session settings of one do not reach the next.
class TestSuiteErrors : public QObject {
    Q_OBJECT
private slots:
    // A row holds the statement that must fail, the SQLSTATE it must fail with, and the text the
    // operator must read.
    void realErrorsReadByTheOperator_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("sqlState");
        QTest::addColumn<QString>("expected");

        // Number 10 is in the fixture and the other values are valid, so the primary key is the
        // one rule broken.
        QTest::newRow("weighing number taken") << QString(kNewWeighing) + QStringLiteral("values (10, 1, 1, current_date, 'MS', 0)")
            << QStringLiteral("23505") << QStringLiteral("Já existe uma pesagem com este número!");
        QTest::newRow("unknown category") << QString(kNewWeighing) + QStringLiteral("values (20, 1, 99, current_date, 'MS', 0)")
            << QStringLiteral("23503") << QStringLiteral("Categoria de pesagem não cadastrada!");
        // Deleting a parent gives 23503, the same code as a missing parent in the row above. The
        // code alone therefore cannot choose the text.
        QTest::newRow("weighing with items") << "delete from tervo_pec.pesagem where id_pesagem = 11"
            << "23503" << "A pesagem possui pesagens de saída/entrada e não pode ser excluída!";
        QTest::newRow("weighing on a ticket") << "delete from tervo_pec.pesagem where id_pesagem = 12"
            << "23503" << "A pesagem está vinculada a um romaneio e não pode ser excluída!";
        // Item 1 already exists under weighing 11. The expected text is the general one, which
        // fills in the column and the value from the error instead of naming the kind of record.
        QTest::newRow("item number taken") << "insert into tervo_pec.pesagem_item (id_pesagem_item, id_pesagem) values (1, 10)"
            << "23505" << "Registro já cadastrado!\nJá existe um registro com id_pesagem_item = 1.";
        QTest::newRow("item of no weighing") << "insert into tervo_pec.pesagem_item (id_pesagem_item, id_pesagem) values (2, 77)"
            << "23503" << "Pesagem do item não encontrada!";
        QTest::newRow("creation date missing") << QString(kNewWeighing) + QStringLiteral("values (21, 1, 1, null, 'MS', 0)")
            << QStringLiteral("23502") << QStringLiteral("Campo obrigatório não informado: data_criacao!");
        QTest::newRow("negative tare") << QString(kNewWeighing) + QStringLiteral("values (22, 1, 1, current_date, 'MS', -5)")
            << QStringLiteral("23514") << QStringLiteral("A tara não pode ser negativa!");
        // Three letters for a field of two; the limit in the expected text has to be taken from
        // the server's message.
        QTest::newRow("state too long") << QString(kNewWeighing) + QStringLiteral("values (23, 1, 1, current_date, 'MSX', 0)")
            << QStringLiteral("22001") << QStringLiteral("Texto maior que o permitido! O campo aceita no máximo 2 caracteres.");
        QTest::newRow("weight too large") << QString(kNewWeighing) + QStringLiteral("values (24, 1, 1, current_date, 'MS', 1e12)")
            << QStringLiteral("22003") << QStringLiteral("Valor numérico maior que o permitido para o campo!");
        // This text has the shape of a date but February has no day 31, which gives 22008. The
        // next row is not a date at all and gives 22007; both must end in the same advice, quoting
        // what was typed.
        QTest::newRow("impossible date") << "select '31/02/2024'::timestamp"
            << "22008" << "Data inválida: 31/02/2024! Informe a data no formato dd/mm/aaaa.";
        QTest::newRow("date typed as text") << "select 'amanhã'::date"
            << "22007" << "Data inválida: amanhã! Informe a data no formato dd/mm/aaaa.";
        QTest::newRow("number typed as text") << "select '12,5kg'::numeric"
            << "22P02" << "Número inválido: 12,5kg! Verifique o valor informado.";
        // The server checks the privilege before it touches a row, so the weighings that refer to
        // company 1 do not turn this into a foreign key error.
        QTest::newRow("company table") << "delete from tervo_fis.empresa"
            << "42501" << "Usuário sem permissão para realizar esta operação!";
        // A routine's own message is already meant for the operator and has to come through
        // without prefix or context.
        QTest::newRow("raised by a routine") << "select pkg_tervo.set_empresa(null)"
            << "P0001" << "Código de empresa inválido: nulo!";
    }

    void realErrorsReadByTheOperator()
    {
        QFETCH(QString, sql);
        QFETCH(QString, sqlState);
        QFETCH(QString, expected);

        TestDatabase db;
        db.exec(kFixture);
        QSqlDatabase s = db.connectOperator(QStringLiteral("operador"));
        // Session settings go first and on the same connection, so the statement fails under them.
        run(s, QStringLiteral("select tervo.set_nls_parameters()"));
        const QSqlError e = failure(s, sql);
        // failure() returns an invalid error when the statement ran, so this catches a statement
        // the server accepted.
        QVERIFY(e.isValid());
        // The code is checked before any wording: a statement that failed for another reason is
        // reported as such and not as a wrong text.
        QCOMPARE(e.nativeErrorCode(), sqlState);

        // the error as the driver reports it, with its text and with a client-made suffix
        const QString server = e.databaseText();
        // Takes the trailing "(23505)" off the driver's text to get the message without a code.
        // The code can go into the pattern as it is, since an SQLSTATE has only digits and capital
        // letters.
        QString bare = server;
        bare.remove(QRegularExpression(QStringLiteral("\\s*\\(") + sqlState + QStringLiteral("\\)\\s*$")));
        QCOMPARE(operatorText(s, server), expected);
        QCOMPARE(operatorText(s, e.text()), expected);
        // The same error must read the same in three forms: code in parentheses at the end, the
        // driver's and the server's texts joined, and the code in a "[SQLSTATE ...]" suffix.
        QCOMPARE(operatorText(s, bare + QStringLiteral(" [SQLSTATE ") + sqlState + QStringLiteral("]")), expected);
        // A raised message has no fixed wording to be known by. Without its code it looks like the
        // "unknown text" row of messageTexts, which comes back whole with its ERROR prefix.
        if (sqlState != QStringLiteral("P0001")) // without any code the text itself must be recognised
            QCOMPARE(operatorText(s, bare), expected);
    }

    void lockedRowIsReportedAsBusy()
    {
        TestDatabase db;
        db.exec(kFixture);
        QSqlDatabase a = db.connectOperator(QStringLiteral("operador"));
        QSqlDatabase b = db.connectOperator(QStringLiteral("supervisor"));
        // The open transaction keeps the row lock after the update. Without it the update would
        // commit at once and the other session would find the row free.
        run(a, QStringLiteral("begin"));
        run(a, QStringLiteral("update tervo_pec.pesagem set tara = 15000 where id_pesagem = 10"));
        // Both sessions run in this one thread, so without a limit the second update would wait
        // for a rollback that could not be reached.
        run(b, QStringLiteral("set lock_timeout = '100ms'"));
        const QSqlError e = failure(b, QStringLiteral("update tervo_pec.pesagem set tara = 16000 where id_pesagem = 10"));
        // Ends the first transaction before the checks, because a failed check leaves the function
        // at once.
        run(a, QStringLiteral("rollback"));
        QVERIFY(e.isValid());
        // The second session has no transaction open, so its failed update does not block the call
        // that translates the error.
        QCOMPARE(operatorText(b, e.text()),
                 QStringLiteral("Registro bloqueado por outro usuário! Aguarde alguns instantes e tente novamente."));
    }

    void messageTexts_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");

        // Four different ways of losing or not getting a connection share this text.
        const QString lost = QStringLiteral("Conexão com o banco de dados perdida! Feche o sistema e entre novamente.");
        QTest::newRow("server gone") << "server closed the connection unexpectedly\n\tThis probably means the server "
                                        "terminated abnormally\n\tbefore or while processing the request.\n"
                                     << lost;
        QTest::newRow("no connection") << "no connection to the server\n" << lost;
        QTest::newRow("cannot connect") << "could not connect to server: Connection refused" << lost;
        QTest::newRow("administrator ended it") << "FATAL:  terminating connection due to administrator command\n(57P01)"
                                                << lost;
        // The code stands in the middle here, followed by the driver's own words, so it cannot be
        // looked for at the end of the text alone. A deadlock reads the same as a lock that timed
        // out.
        QTest::newRow("deadlock") << "ERROR:  deadlock detected\nDETAIL:  Process 1 waits for ShareLock on "
                                     "transaction 2; blocked by process 3.\n(40P01) QPSQL: Unable to create query"
                                  << "Registro bloqueado por outro usuário! Aguarde alguns instantes e tente novamente.";
        // No code and an unknown constraint: the tables come from the sentence itself. It names
        // marca first and equipamento second, and the operator is told of the second, which holds
        // the dependent rows.
        QTest::newRow("unknown child rows") << "ERROR:  update or delete on table \"marca\" violates foreign key "
                                               "constraint \"fk_x\" on table \"equipamento\"\nDETAIL:  Key "
                                               "(codigo_marca)=(1) is still referenced from table \"equipamento\"."
                                            << "Operação não permitida!\nExistem registros em equipamento que "
                                               "dependem deste registro.";
        // Column, value and parent table are taken from the DETAIL line: codigo_marca, 9 and
        // marca.
        QTest::newRow("unknown parent") << "ERROR:  insert or update on table \"equipamento\" violates foreign key "
                                           "constraint \"fk_x\"\nDETAIL:  Key (codigo_marca)=(9) is not present in "
                                           "table \"marca\". [SQLSTATE 23503]"
                                        << "Registro relacionado não encontrado!\nO valor 9 informado em "
                                           "codigo_marca não está cadastrado em marca.";
        QTest::newRow("unknown check") << "ERROR:  new row for relation \"x\" violates check constraint \"ck_x\""
                                       << "Valor não permitido! A informação não atende à regra ck_x.";
        // An unrecognised error is passed on unchanged, so no information is lost.
        QTest::newRow("unknown text") << "ERROR:  algo inesperado aconteceu\nCONTEXT:  função x"
                                      << "ERROR:  algo inesperado aconteceu\nCONTEXT:  função x";
        QTest::newRow("plain text") << "Sequence TERVO_PEC.SQ_X não existe!" << "Sequence TERVO_PEC.SQ_X não existe!";
        // With P0001 present the ERROR prefix and the CONTEXT part are cut, unlike in the "unknown
        // text" row.
        QTest::newRow("raised, code appended") << "ERROR:  Peso acima do limite!\nCONTEXT:  PL/pgSQL function f() "
                                                  "line 3 at RAISE [SQLSTATE P0001]"
                                               << "Peso acima do limite!";
        QTest::newRow("empty") << "" << "";
    }

    // Needs no fixture: the message is bound as a parameter, so its quotes, tabs and line breaks
    // reach the server as written.
    void messageTexts()
    {
        QFETCH(QString, message);
        QFETCH(QString, expected);

        TestDatabase db;
        QSqlDatabase s = db.connectOperator(QStringLiteral("operador"));
        QCOMPARE(operatorText(s, message), expected);
    }

    void accountingInconsistenciesOutliveTheFailure()
    {
        TestDatabase db;
        QSqlDatabase a = db.connectOperator(QStringLiteral("operador"));
        QSqlDatabase b = db.connectOperator(QStringLiteral("supervisor"));

        // The call is meant to fail, and a failed statement undoes its ordinary inserts. The two
        // messages must outlive that and still be there for the calls below.
        const QSqlError e = failure(a, QStringLiteral("call pkg_inconsistencia_contabil.registra_falha(1, 'NFS-48213', 'NFS', '48213', "
                                       "array['Conta contábil do cliente não parametrizada', "
                                       "'Centro de custo 410 inativo'])"));
        QVERIFY(e.isValid());
        QVERIFY2(e.databaseText().contains(QStringLiteral("CTB_ONLINE")), qPrintable(e.text()));

        // the error dialog: record, list, forget
        run(a, QStringLiteral("select pkg_inconsistencia_contabil.grava_inconsistencia()"));
        // The parentheses around the list keep its commas from being read as further macro
        // arguments.
        QCOMPARE(inconsistencies(a), (QStringList{QStringLiteral("NFS 48213: Centro de custo 410 inativo"),
                                                  QStringLiteral("NFS 48213: Conta contábil do cliente não parametrizada")}));
        // The same call from another login records nothing: pending messages belong to the session
        // whose accounting failed.
        run(b, QStringLiteral("select pkg_inconsistencia_contabil.grava_inconsistencia()"));
        QVERIFY(inconsistencies(b).isEmpty());

        // Forgets the pending messages; the rows already recorded stay, as the count of 2 below
        // shows.
        run(a, QStringLiteral("select pkg_inconsistencia_contabil.zera_inconsistencia()"));
        run(b, QStringLiteral("delete from tervo_fis.inconsistencia_contabilizacao"));
        QCOMPARE(inconsistencies(a).size(), 2); // another session's delete leaves them
        run(a, QStringLiteral("delete from tervo_fis.inconsistencia_contabilizacao"));
        QVERIFY(inconsistencies(a).isEmpty());
        // Recording again after the reset must add nothing. Had the pending messages been kept,
        // the two rows just deleted would be back.
        run(a, QStringLiteral("select pkg_inconsistencia_contabil.grava_inconsistencia()"));
        QVERIFY(inconsistencies(a).isEmpty()); // staging was cleared
        // Looks at the pending table itself, since an empty list could also mean that rows exist
        // but this session is not shown them.
        QCOMPARE(db.scalar(QStringLiteral("select count(*) from tervo_fis.inconsistencia_contabil_pendente")).toInt(), 0);
    }

    void accountingWithoutErrorsRaisesNothing()
    {
        TestDatabase db;
        QSqlDatabase a = db.connectOperator(QStringLiteral("operador"));
        // The cast is needed because the server cannot tell the type of an empty array. run()
        // throws when a statement fails, so getting past this line is the proof that nothing was
        // raised.
        run(a, QStringLiteral("call pkg_inconsistencia_contabil.registra_falha(1, 'NFS-1', 'NFS', '1', array[]::text[])"));
        run(a, QStringLiteral("select pkg_inconsistencia_contabil.grava_inconsistencia()"));
        QVERIFY(inconsistencies(a).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSuiteErrors)
#include "tst_database_errors.moc"
