// The weights the database keeps are numbers of kilograms: NaN and negative conference weights
// are refused by the tables themselves, for every login (the administrator included), with the
// suite's wording; the demo data hold none.
#include "tests/support/TestDatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

// Refusals are checked twice, by the constraint named in the server's error and by the text the
// operator gets for that constraint; ordinary weights must still pass.
class TestDatabaseLimites : public QObject {
    Q_OBJECT

private slots:
    void pesosRecusados_data()
    {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("regra");
        // PostgreSQL sorts NaN above every number, so a rule such as "not below zero" lets it
        // through. That is why NaN has a constraint of its own, apart from the one for negative
        // values.
        QTest::newRow("tare NaN") << "UPDATE tervo_pec.pesagem SET tara = 'NaN' WHERE id_pesagem = 1001"
                                  << "ck_pesagem_pesos_numero";
        QTest::newRow("gross NaN") << "UPDATE tervo_pec.pesagem SET peso_bruto = 'NaN' WHERE id_pesagem = 1001"
                                   << "ck_pesagem_pesos_numero";
        QTest::newRow("conference tare negative")
            << "UPDATE tervo_pec.pesagem SET peso_tara_conferencia = -1 WHERE id_pesagem = 1001"
            << "ck_pesagem_conferencia_tara";
        QTest::newRow("conference gross NaN")
            << "UPDATE tervo_pec.pesagem SET peso_bruto_conferencia = 'NaN' WHERE id_pesagem = 1001"
            << "ck_pesagem_pesos_numero";
        QTest::newRow("item exit weight NaN")
            << "INSERT INTO tervo_pec.pesagem_item (id_pesagem_item, id_pesagem, peso_saida) VALUES (990001, 1001, 'NaN')"
            << "ck_pesagem_item_pesos_numero";
        // The other columns are filled in so that the value -5 is what the table refuses.
        QTest::newRow("trail value negative")
            << "INSERT INTO tervo_pec.pesagem_trilha_peso (id_pesagem, campo, valor, origem, estacao, usuario, data_registro)"
               " VALUES (1001, 'TARA', -5, 'DIGITADO', 'DEMO', 'x', now())"
            << "ck_pesagem_trilha_peso_valor";
    }

    void pesosRecusados()
    {
        QFETCH(QString, comando);
        QFETCH(QString, regra);
        testsupport::TestDatabase tdb(testsupport::TestDatabase::Source::Demo);
        QSqlDatabase admin = tdb.connectAdmin();
        QSqlQuery q(admin);
        // An UPDATE that matches no row succeeds, so this also fails if weighing 1001 is not in
        // the demo data.
        QVERIFY(!q.exec(comando));
        // The constraint's name shows that the expected rule refused the command and not, say, a
        // missing column.
        QVERIFY2(q.lastError().databaseText().contains(regra), qPrintable(q.lastError().databaseText()));
        // The operator reads the rule's own text.
        QVERIFY(q.exec(QStringLiteral("SELECT pkg_erro.mensagem_erro('ERROR:  new row violates check constraint \"%1\"'"
                                      " || ' [SQLSTATE 23514]')").arg(regra)) && q.next());
        // Two wordings are accepted because the rows cover two kinds of rule; the stem "negativ"
        // matches both genders of the word.
        QVERIFY2(q.value(0).toString().contains(QStringLiteral("negativ")) || q.value(0).toString().contains(QStringLiteral("Peso inválido")),
                 qPrintable(q.value(0).toString()));
    }

    // Zero and three decimal places are ordinary weights.
    void pesosAceitos()
    {
        testsupport::TestDatabase tdb(testsupport::TestDatabase::Source::Demo);
        QSqlDatabase admin = tdb.connectAdmin();
        QSqlQuery q(admin);
        // Zero is the edge of the rule that refuses -1, and 31480.125 uses three decimals; both go
        // in one statement, so either being refused fails the test.
        QVERIFY2(q.exec(QStringLiteral("UPDATE tervo_pec.pesagem SET peso_tara_conferencia = 0, peso_bruto_conferencia = 31480.125"
                                       " WHERE id_pesagem = 1001")),
                 qPrintable(q.lastError().text()));
    }
};

QTEST_MAIN(TestDatabaseLimites)
#include "tst_database_limites.moc"
