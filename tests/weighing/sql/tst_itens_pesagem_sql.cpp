// The exit/entry item statements against the real database: the difference and divergence with
// company and fleet-type limits, and the item update object through cached updates.
#include "BaseSql.h"
#include "platform/db/UpdateSql.h"
#include "weighing/sql/ItensPesagem.h"

#include <QtTest>

using basesql::Pesagem;

// Runs the item query and the item update object against real tables. Each test inserts weighing 1
// and its items directly, reads them through Q_PesagemItem and compares the computed columns or,
// once cached updates are applied, the stored ones. The tests share the member b, opened in init
// and closed in cleanup. Qt Test calls both around each data row, and the rows reuse the same ids,
// so the items of one run must be gone before the next.
class TestItensPesagemSql : public QObject {
    Q_OBJECT
    basesql::Base b;

    // The three text arguments are spliced into the statement as SQL, so NULL gives a null column
    // and a literal must bring its own quotes. Both dates are set whatever the weights are, so a
    // missing entry shows only in the entry weight.
    void item(qint64 id, const QString &saida, const QString &entrada, const QString &justificativa = QStringLiteral("NULL"))
    {
        b.tdb->exec(QStringLiteral("INSERT INTO tervo_pec.pesagem_item (id_pesagem_item, id_pesagem, data_saida, peso_saida,"
                                   " usuario_saida, data_entrada, peso_entrada, justificativa)"
                                   " VALUES (%1, 1, localtimestamp(0), %2, 'OPERADOR', localtimestamp(0), %3, %4)")
                        .arg(id).arg(saida, entrada, justificativa));
    }

private slots:
    void init()
    {
        b.inicia();
        b.podeDigitarPesos();
    }
    void cleanup() { b.encerra(); }

    // DIFERENCA is the exit weight minus the entry weight, with a null or zero entry counting as
    // 0. A positive difference is held against the upper limit and a negative one against the
    // lower. Only a result beyond the limit diverges: 11300 - 11000 = 300 passes, 301 does not.
    void divergencia_data()
    {
        QTest::addColumn<QString>("placaPesagem");
        QTest::addColumn<QString>("placaFrota");   // empty: no vehicle
        QTest::addColumn<QString>("maximoFrota");
        QTest::addColumn<QString>("minimoFrota");
        QTest::addColumn<int>("empresa");        // company 1: limits 300/300; company 2: none
        QTest::addColumn<QString>("saida");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<double>("diferenca");
        QTest::addColumn<int>("divergente");
        QTest::newRow("no entry weight yet") << "ABC 1234" << "" << "" << "" << 1 << "12000" << "NULL" << 12000.0 << 0;
        // The difference of 12000 is far above the limit of 300, yet nothing diverges: without an
        // entry weight there is nothing to compare.
        QTest::newRow("entry 0") << "ABC 1234" << "" << "" << "" << 1 << "12000" << "0" << 12000.0 << 0;
        QTest::newRow("company limits exceeded") << "ABC 1234" << "" << "" << "" << 1 << "12000" << "11000" << 1000.0 << 1;
        QTest::newRow("upper limit, inclusive") << "ABC 1234" << "" << "" << "" << 1 << "11300" << "11000" << 300.0 << 0;
        QTest::newRow("above upper limit") << "ABC 1234" << "" << "" << "" << 1 << "11301" << "11000" << 301.0 << 1;
        QTest::newRow("lower limit, inclusive") << "ABC 1234" << "" << "" << "" << 1 << "10700" << "11000" << -300.0 << 0;
        QTest::newRow("below lower limit") << "ABC 1234" << "" << "" << "" << 1 << "10699" << "11000" << -301.0 << 1;
        QTest::newRow("fleet type allows 1500") << "ABC 1234" << "ABC 1234" << "1500" << "1500" << 1 << "12000" << "11000"
                                                << 1000.0 << 0;
        // A fleet limit of 0 counts as not set and gives way to the company's 300, so 250 passes
        // here and 350 diverges in the next row.
        QTest::newRow("fleet upper 0: company upper") << "ABC 1234" << "ABC 1234" << "0" << "200" << 1 << "11250"
                                                      << "11000" << 250.0 << 0;
        QTest::newRow("fleet upper 0, company upper exceeded") << "ABC 1234" << "ABC 1234" << "0" << "200" << 1
                                                               << "11350" << "11000" << 350.0 << 1;
        // Each side is chosen on its own: the fleet's lower limit of 200 applies although its
        // upper one is 0, and -250 diverges where the company's 300 would let it pass.
        QTest::newRow("fleet lower 200 used") << "ABC 1234" << "ABC 1234" << "0" << "200" << 1 << "10750" << "11000"
                                              << -250.0 << 1;
        // The dash keeps the vehicle from being found, so the 1500 of its type is not used and
        // 1000 exceeds the company's 300. The weighing list, in contrast, ignores blanks and
        // dashes when it matches plates.
        QTest::newRow("fleet plate with dash: no exact match") << "ABC 1234" << "ABC-1234" << "1500" << "1500" << 1
                                                               << "12000" << "11000" << 1000.0 << 1;
        // Missing company limits act as 0, not as unlimited, so a difference of 1 already
        // diverges.
        QTest::newRow("company without limits") << "ABC 1234" << "" << "" << "" << 2 << "11001" << "11000" << 1.0 << 1;
    }

    void divergencia()
    {
        QFETCH(QString, placaPesagem);
        QFETCH(QString, placaFrota);
        QFETCH(QString, maximoFrota);
        QFETCH(QString, minimoFrota);
        QFETCH(int, empresa);
        QFETCH(QString, saida);
        QFETCH(QString, entrada);
        QFETCH(double, diferenca);
        QFETCH(int, divergente);
        if (!placaFrota.isEmpty()) {
            b.tdb->exec(QStringLiteral("INSERT INTO tervo_fro.tipo_frota (codigo_tipo, descricao, peso_maximo_frota_balancao,"
                                       " peso_minimo_frota_balancao) VALUES (3, 'Bitrem', %1, %2)").arg(maximoFrota, minimoFrota));
            b.veiculo(10, placaFrota, QStringLiteral("A"), QStringLiteral("15000"), QStringLiteral("30000"), QStringLiteral("3"));
        }
        b.insere({.id = 1, .empresa = empresa, .categoria = 3, .placa = placaPesagem, .tara = QStringLiteral("9000")});
        item(1, saida, entrada);
        const QList<basesql::Linha> l = b.linhas(sqlpesagem::Q_PesagemItem(), {{QStringLiteral("ID_PESAGEM"), 1}});
        // QCOMPARE leaves the function when it fails, so l[0] is read only if the row is there.
        QCOMPARE(l.size(), 1);
        QCOMPARE(l[0][QStringLiteral("DIFERENCA")].toDouble(), diferenca);
        QCOMPARE(l[0][QStringLiteral("DIVERGENTE")].toInt(), divergente);
    }

    // Joining both vehicles would give four rows for the two items. Item 1 differs by 1000, which
    // diverges under the 100 of type 1 and passes under the 1500 of type 2, so DIVERGENTE 0 shows
    // that vehicle 11 was used.
    void placaRegistradaDuasVezes()
    {
        // The same plate registered twice must not repeat the items; the later record counts.
        b.tdb->exec(QStringLiteral("INSERT INTO tervo_fro.tipo_frota (codigo_tipo, descricao, peso_maximo_frota_balancao,"
                    " peso_minimo_frota_balancao) VALUES (1, 'Truck', 100, 100), (2, 'Carreta', 1500, 1500)"));
        b.veiculo(10, QStringLiteral("ABC 1234"), QStringLiteral("I"), QStringLiteral("15000"), QStringLiteral("30000"), QStringLiteral("1"));
        b.veiculo(11, QStringLiteral("ABC 1234"), QStringLiteral("A"), QStringLiteral("15000"), QStringLiteral("30000"), QStringLiteral("2"));
        b.insere({.id = 1, .categoria = 3, .tara = QStringLiteral("9000")});
        item(1, QStringLiteral("12000"), QStringLiteral("11000"));
        item(2, QStringLiteral("12000"), QStringLiteral("NULL"));
        const QList<basesql::Linha> l = b.linhas(sqlpesagem::Q_PesagemItem(), {{QStringLiteral("ID_PESAGEM"), 1}});
        QCOMPARE(l.size(), 2);
        QCOMPARE(l[0][QStringLiteral("ID_PESAGEM_ITEM")].toLongLong(), 2); // latest first
        QCOMPARE(l[1][QStringLiteral("DIVERGENTE")].toInt(), 0);
    }

    void atualizacaoDosItens()
    {
        b.insere({.id = 1, .categoria = 3, .tara = QStringLiteral("9000")});
        // 253 characters, more than the 200 the query returns, so the stored text and the text
        // read are different.
        const QString longa = QString(250, u'x') + QStringLiteral("fim");
        item(1, QStringLiteral("12000"), QStringLiteral("11000"), u'\'' + longa + u'\'');

        // Declared before q, which is given its address below. Locals are destroyed in reverse
        // order, so upd outlasts q.
        db::UpdateSql upd;
        sqlpesagem::ConfiguraUPD_PesagemItem(upd);
        auto q = b.abre(sqlpesagem::Q_PesagemItem(), {{QStringLiteral("ID_PESAGEM"), 1}});
        q->setCachedUpdates(true);
        q->setUpdateObject(&upd);
        QCOMPARE(q->value(QStringLiteral("JUSTIFICATIVA")).toString(), longa.left(200));

        // a new item: exit weighing only
        q->insert();
        q->fieldByName(QStringLiteral("ID_PESAGEM_ITEM")).setValue(2);
        q->fieldByName(QStringLiteral("ID_PESAGEM")).setValue(1);
        q->fieldByName(QStringLiteral("DATA_SAIDA")).setValue(QDateTime(QDate(2024, 3, 5), QTime(6, 50)));
        q->fieldByName(QStringLiteral("PESO_SAIDA")).setValue(23950.0);
        q->fieldByName(QStringLiteral("USUARIO_SAIDA")).setValue(QStringLiteral("OPERADOR"));
        q->post();
        // the first item: entry user changed, justification untouched
        QVERIFY(q->locate(QStringLiteral("ID_PESAGEM_ITEM"), 1));
        q->edit();
        q->fieldByName(QStringLiteral("USUARIO_ENTRADA")).setValue(QStringLiteral("SUPERVISOR"));
        q->post();
        // One call carries both posted changes, the insert of item 2 and the edit of item 1.
        q->applyUpdates();
        q->commitUpdates();

        // Reads the table itself, past the dataset, whose justification is cut at 200 characters.
        auto texto = [&](const QString &col, int id) {
            return b.tdb->scalar(QStringLiteral("SELECT %1 FROM tervo_pec.pesagem_item WHERE id_pesagem_item = %2")
                                     .arg(col).arg(id));
        };
        // An update that wrote back every field would store the cut text here and lose the last 53
        // characters.
        QCOMPARE(texto(QStringLiteral("justificativa"), 1).toString(), longa);
        QCOMPARE(texto(QStringLiteral("usuario_entrada"), 1).toString(), QStringLiteral("SUPERVISOR"));
        QCOMPARE(texto(QStringLiteral("peso_saida"), 2).toDouble(), 23950.0);
        QCOMPARE(texto(QStringLiteral("data_saida"), 2).toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(6, 50)));

        // a changed justification is written as typed
        QVERIFY(q->locate(QStringLiteral("ID_PESAGEM_ITEM"), 1));
        q->edit();
        q->fieldByName(QStringLiteral("JUSTIFICATIVA")).setValue(QStringLiteral("Balança conferida"));
        q->post();
        q->applyUpdates();
        q->commitUpdates();
        QCOMPARE(texto(QStringLiteral("justificativa"), 1).toString(), QStringLiteral("Balança conferida"));

        // delete by the id the item was read with
        QVERIFY(q->locate(QStringLiteral("ID_PESAGEM_ITEM"), 2));
        q->deleteRecord();
        q->applyUpdates();
        q->commitUpdates();
        // The count covers the whole table: two items were stored, and one is left.
        QCOMPARE(b.tdb->scalar(QStringLiteral("SELECT count(*) FROM tervo_pec.pesagem_item")).toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(TestItensPesagemSql)
#include "tst_itens_pesagem_sql.moc"
