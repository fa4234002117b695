// The list's update object and the save rules' statements against the real database: insert,
// modify and delete through cached updates, the refusal to overwrite weights another workstation
// changed, and the checks and follow-ups around a save.
#include "BaseSql.h"
#include "platform/db/DbError.h"
#include "platform/db/TempQuery.h"
#include "platform/db/UpdateSql.h"
#include "weighing/sql/AtualizaPesagem.h"
#include "weighing/sql/CamposListaPesagem.h"
#include "weighing/sql/ListaPesagem.h"

#include <QtTest>

using basesql::Pesagem;

// Each test follows the same path: Base inserts rows, abreLista loads them into a dataset with
// cached updates, the test edits and posts, grava sends the cache, and coluna or tdb->scalar reads
// back what the table really holds. Checking the table instead of the dataset matters, because the
// dataset would show the edited value even if no statement had run.
class TestAtualizaPesagemSql : public QObject {
    Q_OBJECT
    basesql::Base b;
    // Queries opened by abreLista keep the address of this object, so it has to outlive them; as a
    // member it does, since they are locals of the test functions. init configures it before each
    // test.
    db::UpdateSql upd;

    // Loads company 1's list for the window of Base::lista, from seven days before the server's
    // date up to that date. A Pesagem inserted with the default diasAtras of 0 falls inside it.
    // The tests pass "P" to find weighings still in progress and "C" to find cancelled ones.
    std::unique_ptr<db::Query> abreLista(const QString &situacao, int categoria = 1)
    {
        auto q = std::make_unique<db::Query>();
        q->setSql(sqlpesagem::MainTable());
        const QVariantMap p = b.lista(situacao, categoria);
        for (auto it = p.begin(); it != p.end(); ++it)
            q->paramByName(it.key()).setValue(it.value());
        // From here on post() and deleteRecord() only record the change in the dataset. The
        // commands of upd run when grava applies the cache, which is why the refusals are expected
        // from grava and not from post().
        q->setCachedUpdates(true);
        q->setUpdateObject(&upd);
        q->open();
        return q;
    }

    // The save of the detail screens: apply the cache in one transaction, commit or roll back.
    void grava(db::Query &q)
    {
        // Started outside the try, so a failure to begin goes straight to the caller and no
        // rollback is tried for a transaction that never opened.
        b.database->startTransaction();
        try {
            q.applyUpdates();
            b.database->commit();
            // Comes after the commit on purpose: the cache is given up only once the database has
            // accepted the changes. When applyUpdates or commit throws, this line is skipped and
            // the changes stay pending, which the lost-update tests check with updatesPending().
            q.commitUpdates();
        } catch (...) {
            b.database->rollback();
            throw;
        }
    }

    // Reads one column of one weighing from the table itself. col is pasted into the statement as
    // text, so it must be a valid column name or expression; id defaults to 1, the number most
    // tests give their weighing.
    QVariant coluna(const QString &col, qint64 id = 1)
    {
        return b.tdb->scalar(QStringLiteral("SELECT %1 FROM tervo_pec.pesagem WHERE id_pesagem = %2").arg(col).arg(id));
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so every row
    // starts on a new database and may reuse weighing number 1. inicia must come first because
    // podeDigitarPesos runs its statement through the tdb created there.
    void init()
    {
        b.inicia();
        b.podeDigitarPesos();
        sqlpesagem::ConfiguraUPD_MainTable(upd);
    }
    // Runs after a failed check as well, so the database is released either way. The datasets of a
    // test are already gone by then, being locals of the function that has just returned.
    void cleanup() { b.encerra(); }

    void comandos()
    {
        // The number comment belongs right after the verb in all three commands, so the test pins
        // the start of the first line and not just its presence.
        QVERIFY(upd.modifySql.first().startsWith(QLatin1String("UPDATE /*PRG# 3284*/ ")));
        QVERIFY(upd.insertSql.first().startsWith(QLatin1String("INSERT /*PRG# 3284*/ ")));
        QVERIFY(upd.deleteSql.first().startsWith(QLatin1String("DELETE /*PRG# 3284*/ ")));
        // 40 columns set by the update, 43 written by the insert
        QCOMPARE(upd.modifySql.join(u'\n').count(QLatin1String(" = :")), 40 + 1);
        const QString insert = upd.insertSql.join(u'\n');
        // Every colon counts as one parameter here, so a "::" cast or a colon inside a literal of
        // the insert would upset the number too.
        QCOMPARE(insert.count(u':'), 43);
        // A new weighing must not carry cancellation or alteration data. As the insert leaves
        // CANCELADO out, the 0 that incluiAlteraExclui reads back after its first save is supplied
        // by the server.
        for (const char *c : {"CANCELADO", "USUARIO_CANCELAMENTO", "USUARIO_ALTERACAO", "DATA_ALTERACAO"})
            QVERIFY2(!insert.contains(QLatin1String(c)), c);
    }

    // Takes weighing 500 through its whole life in one dataset that is never reopened. Each save
    // therefore depends on the dataset knowing what the previous save stored.
    void incluiAlteraExclui()
    {
        auto q = abreLista(QStringLiteral("P"));
        QVERIFY(q->isEmpty());
        const QDateTime tara(QDate(2024, 3, 5), QTime(7, 15, 20));
        q->insert();
        q->fieldByName(campos::lista::NumeroPesagem).setValue(500);
        q->fieldByName(QStringLiteral("ID_CATEGORIA_PESAGEM")).setValue(1);
        q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(1);
        // Uses the server's current date as read by Base, not the client's clock, so the creation
        // day agrees with the dates used for the list's window.
        q->fieldByName(QStringLiteral("DATA_CRIACAO")).setValue(b.hoje.startOfDay());
        q->fieldByName(campos::lista::UfPlaca).setValue(QStringLiteral("MS"));
        q->fieldByName(campos::lista::Placa).setValue(QStringLiteral("ABC 1234"));
        q->fieldByName(campos::lista::PesoBruto).setValue(0);
        q->fieldByName(campos::lista::PesoBrutoParcial).setValue(0);
        q->fieldByName(campos::lista::Tara).setValue(15020.5);
        q->fieldByName(campos::lista::DataTara).setValue(tara);
        // The test supplies the net weight itself: gross 0 minus tare 15020.5 gives -15020.5. A
        // negative net is the normal state of a weighing that has only its tare.
        q->fieldByName(campos::lista::Liquido).setValue(-15020.5);
        q->fieldByName(campos::lista::Usuario).setValue(QStringLiteral("OPERADOR"));
        q->fieldByName(QStringLiteral("UMIDADE")).setValue(0);
        // The accent and the apostrophe check that text travels as a parameter; pasted into the
        // statement, the apostrophe would end the literal early.
        q->fieldByName(QStringLiteral("MOTORISTA")).setValue(QStringLiteral("JOSÉ D'ÁVILA"));
        q->fieldByName(QStringLiteral("SEQUENCIAL_CONTROLE_VEICULO")).setValue(7001);
        q->fieldByName(QStringLiteral("LOCAL_PESAGEM_PARCIAL")).setValue(1);
        q->post();
        grava(*q);
        QCOMPARE(coluna(QStringLiteral("placa"), 500).toString(), QStringLiteral("ABC 1234"));
        QCOMPARE(coluna(QStringLiteral("tara"), 500).toDouble(), 15020.5);
        QCOMPARE(coluna(QStringLiteral("data_tara"), 500).toDateTime(), tara);
        QCOMPARE(coluna(QStringLiteral("motorista"), 500).toString(), QStringLiteral("JOSÉ D'ÁVILA"));
        QCOMPARE(coluna(QStringLiteral("sequencial_controle_veiculo"), 500).toLongLong(), 7001);
        QCOMPARE(coluna(QStringLiteral("cancelado"), 500).toInt(), 0);

        // the gross comes; saved twice in a row (the second compares with what the first wrote)
        q->edit();
        q->fieldByName(campos::lista::PesoBruto).setValue(45020.5);
        q->fieldByName(campos::lista::DataPesoBruto).setValue(QDateTime(QDate(2024, 3, 5), QTime(11, 47, 3)));
        // 45020.5 gross minus 15020.5 tare.
        q->fieldByName(campos::lista::Liquido).setValue(30000.0);
        q->post();
        grava(*q);
        q->edit();
        q->fieldByName(QStringLiteral("OBSERVACAO")).setValue(QStringLiteral("Carga conferida"));
        q->post();
        grava(*q);
        // Read after the second save, which changed only the remarks: the weights of the first
        // save must have survived it.
        QCOMPARE(coluna(QStringLiteral("peso_bruto"), 500).toDouble(), 45020.5);
        QCOMPARE(coluna(QStringLiteral("peso_liquido"), 500).toDouble(), 30000.0);
        QCOMPARE(coluna(QStringLiteral("observacao"), 500).toString(), QStringLiteral("Carga conferida"));
        QCOMPARE(coluna(QStringLiteral("id_categoria_pesagem"), 500).toInt(), 1);

        // the deleted weighing goes; nothing else (a closed weighing is never deleted: the
        // server wants its gross reversed first)
        b.insere({.id = 501, .tara = QStringLiteral("9000")});
        // Weighing 501 was inserted behind the dataset's back, so the current record is still 500.
        // It has both weights by now, and the server refuses to delete it.
        q->deleteRecord();
        QVERIFY_THROWS_EXCEPTION(db::DbError, grava(*q));
        // The refused delete is still pending after grava's rollback. It has to be dropped so that
        // weighing 500 can be edited again; the edit then reverses the gross by setting it to 0
        // and clearing its date.
        q->cancelUpdates();
        q->edit();
        q->fieldByName(campos::lista::PesoBruto).setValue(0);
        q->fieldByName(campos::lista::DataPesoBruto).setValue(QVariant());
        q->post();
        grava(*q);
        q->deleteRecord();
        grava(*q);
        QCOMPARE(b.tdb->scalar(QStringLiteral("SELECT count(*) FROM tervo_pec.pesagem WHERE id_pesagem = 500")).toInt(), 0);
        // The one row left is 501, which proves that the delete touched only its own weighing.
        QCOMPARE(b.tdb->scalar(QStringLiteral("SELECT count(*) FROM tervo_pec.pesagem")).toInt(), 1);
    }

    void valoresArredondadosPelaColuna()
    {
        // Values the columns round when written (fractions of a second) still count as the values
        // read at the next save. A weight finer than its column is refused instead of rounded.
        b.insere({.id = 1, .tara = QStringLiteral("9000")});
        auto q = abreLista(QStringLiteral("P"));
        q->edit();
        // The refusal comes from setValue itself, before any post or save: 9000.1234 has four
        // decimals, while 9000.123 with three is accepted on the next line.
        QVERIFY_THROWS_EXCEPTION(db::DbError, q->fieldByName(campos::lista::Tara).setValue(9000.1234));
        q->fieldByName(campos::lista::Tara).setValue(9000.123);
        q->fieldByName(campos::lista::DataTara).setValue(QDateTime(QDate(2024, 3, 5), QTime(7, 15, 20, 700)));
        q->post();
        grava(*q);
        QCOMPARE(coluna(QStringLiteral("tara")).toDouble(), 9000.123);
        // 07:15:20.700 was sent and the column keeps whole seconds, so it is stored as 07:15:21.
        QCOMPARE(coluna(QStringLiteral("data_tara")).toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(7, 15, 21)));
        // The list is not reopened, so the dataset was given 20.700 seconds while the row holds
        // 21. If that difference counted as another user's change, this save would be refused.
        q->edit();
        q->fieldByName(QStringLiteral("OBSERVACAO")).setValue(QStringLiteral("segunda gravação"));
        q->post();
        grava(*q);
        QCOMPARE(coluna(QStringLiteral("observacao")).toString(), QStringLiteral("segunda gravação"));
    }

    // Each value is the SET part of an UPDATE, pasted as it stands into the other session's
    // statement. exclusaoPerdidaRecusada runs on the same rows, so a case added here covers both
    // saving and deleting.
    void atualizacaoPerdidaRecusada_data()
    {
        // what another workstation stored after this one read the weighing: any column counts,
        // not only the weights
        QTest::addColumn<QString>("outra");
        QTest::newRow("tare") << "tara = 15100";
        QTest::newRow("tare date") << "data_tara = '2024-03-05 07:16:00'";
        QTest::newRow("tare reversed") << "tara = 0, data_tara = NULL";
        QTest::newRow("gross") << "peso_bruto = 44000, data_peso_bruto = '2024-03-05 11:00:00'";
        QTest::newRow("gross date only") << "data_peso_bruto = '2024-03-05 11:00:00'";
        QTest::newRow("partial gross") << "peso_bruto_parcial = 23100";
        QTest::newRow("partial gross date") << "data_peso_bruto_parcial = '2024-03-05 10:12:00'";
        // The weighing was read as active, so this must be reported as an UpdateConflict.
        // canceladaComoLidaRecusadaPeloServidor covers the opposite case, where the flag was
        // already set on reading and the server's own message is expected.
        QTest::newRow("cancelled") << "cancelado = 1";
        QTest::newRow("remarks only") << "observacao = 'outra estação'";
        QTest::newRow("driver only") << "motorista = 'Outro Motorista'";
        // The plate looks the same before and after, so comparing its value could not reveal this
        // change; the mere fact that the row was written again must be enough for a refusal.
        QTest::newRow("same value written again") << "placa = placa";
    }

    void atualizacaoPerdidaRecusada()
    {
        QFETCH(QString, outra);
        b.insere({.id = 1, .tara = QStringLiteral("15000")});
        // Base::insere writes no tare date. Setting 07:15 here gives the "tare date" case
        // something to change, to 07:16, and the "tare reversed" case something to clear.
        b.tdb->exec(QStringLiteral("UPDATE tervo_pec.pesagem SET data_tara = '2024-03-05 07:15:00' WHERE id_pesagem = 1"));
        auto q = abreLista(QStringLiteral("P"));
        // Makes sure the weighing was loaded before the other session changes it; with an empty
        // list the test would prove nothing about lost updates.
        QCOMPARE(q->recordCount(), 1);

        // another operator's session stores its change and commits
        testsupport::TestDatabase &tdb = *b.tdb;
        // SUPERVISOR can store typed weights only because podeDigitarPesos granted the permission
        // to both logins; without it the weight cases would fail here, before reaching the save
        // under test.
        QSqlDatabase outraSessao = tdb.connectOperator(QStringLiteral("supervisor"));
        QSqlQuery u(outraSessao);
        QVERIFY2(u.exec(QStringLiteral("UPDATE tervo_pec.pesagem SET ") + outra + QStringLiteral(" WHERE id_pesagem = 1")), qPrintable(u.lastError().text()));
        // Taken after the other session's change, so it holds that session's values. In the
        // "gross" case peso_bruto is 44000 here and must still be 44000 after the refused save,
        // not the 45000 typed below.
        const QVariantList antes{coluna(QStringLiteral("tara")), coluna(QStringLiteral("data_tara")), coluna(QStringLiteral("peso_bruto")), coluna(QStringLiteral("observacao")),
                                 coluna(QStringLiteral("motorista"))};

        q->edit();
        q->fieldByName(campos::lista::PesoBruto).setValue(45000);
        q->fieldByName(campos::lista::DataPesoBruto).setValue(QDateTime(QDate(2024, 3, 5), QTime(11, 47)));
        q->fieldByName(campos::lista::Liquido).setValue(30000);
        q->fieldByName(QStringLiteral("MOTORISTA")).setValue(QStringLiteral("Motorista desta estação"));
        q->post();
        // The exact type matters: a DbError of another kind would fail this check, since the
        // operator must be told of another user's change and not of a general database error.
        QVERIFY_THROWS_EXCEPTION(db::UpdateConflict, grava(*q));
        const QVariantList depois{coluna(QStringLiteral("tara")), coluna(QStringLiteral("data_tara")), coluna(QStringLiteral("peso_bruto")), coluna(QStringLiteral("observacao")),
                                  coluna(QStringLiteral("motorista"))};
        QCOMPARE(depois, antes);
        // the operator's input stays in the cache for a new attempt
        QCOMPARE(q->value(campos::lista::PesoBruto).toDouble(), 45000.0);
        QVERIFY(q->updatesPending());
    }

    // Deleting a weighing another workstation changed since it was read is refused the same way:
    // the row and its values stay.
    void exclusaoPerdidaRecusada_data() { atualizacaoPerdidaRecusada_data(); }
    void exclusaoPerdidaRecusada()
    {
        QFETCH(QString, outra);
        b.insere({.id = 1, .tara = QStringLiteral("15000")});
        auto q = abreLista(QStringLiteral("P"));
        QCOMPARE(q->recordCount(), 1);
        QSqlDatabase outraSessao = b.tdb->connectOperator(QStringLiteral("supervisor"));
        QSqlQuery u(outraSessao);
        QVERIFY2(u.exec(QStringLiteral("UPDATE tervo_pec.pesagem SET ") + outra + QStringLiteral(" WHERE id_pesagem = 1")), qPrintable(u.lastError().text()));
        // The whole row as JSON text, so a difference in any column shows, including those a test
        // would forget to list.
        const QString antes = b.tdb->scalar(QStringLiteral("SELECT row_to_json(p)::text FROM tervo_pec.pesagem p WHERE id_pesagem = 1")).toString();
        q->deleteRecord();
        QVERIFY_THROWS_EXCEPTION(db::UpdateConflict, grava(*q));
        QCOMPARE(b.tdb->scalar(QStringLiteral("SELECT row_to_json(p)::text FROM tervo_pec.pesagem p WHERE id_pesagem = 1")).toString(), antes);
        QVERIFY(q->updatesPending());
    }

    // A weighing read as cancelled is not a lost update: the guard compares the flag as read, and
    // the server itself refuses any change to a cancelled weighing, saying so.
    void canceladaComoLidaRecusadaPeloServidor()
    {
        b.insere({.id = 1, .tara = QStringLiteral("15000"), .cancelado = 1});
        auto q = abreLista(QStringLiteral("C"));
        QCOMPARE(q->recordCount(), 1);
        q->edit();
        q->fieldByName(QStringLiteral("OBSERVACAO")).setValue(QStringLiteral("depois de cancelada"));
        q->post();
        try {
            grava(*q);
            QFAIL("saved");
        } catch (const db::UpdateConflict &) {
            QFAIL("reported as another user's change");
        } catch (const db::DbError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("cancelada")), qPrintable(e.message()));
        }
        // The weighing was inserted without remarks, so NULL shows that the refused text never
        // reached the row.
        QVERIFY(coluna(QStringLiteral("observacao")).isNull());
    }

    void excluiItens()
    {
        b.insere({.id = 1, .categoria = 3, .tara = QStringLiteral("15000")});
        b.insere({.id = 2, .categoria = 3, .tara = QStringLiteral("15000")});
        b.tdb->exec(QStringLiteral("INSERT INTO tervo_pec.pesagem_item (id_pesagem_item, id_pesagem, peso_saida) VALUES"
                    " (1, 1, 20000), (2, 1, 21000), (3, 2, 20000)"));
        db::TempQuery q;
        q->setSql(sqlpesagem::ExcluiItensPesagem());
        q->paramByName(QStringLiteral("ID_PESAGEM")).setValue(1);
        // execSql returns the number of rows affected: items 1 and 2 belong to weighing 1. Item 3,
        // of weighing 2, must be the only one left.
        QCOMPARE(q->execSql(), 2);
        QCOMPARE(b.tdb->scalar(QStringLiteral("SELECT string_agg(id_pesagem_item::text, ',') FROM tervo_pec.pesagem_item")).toString(),
                 QStringLiteral("3"));
    }

    void pesagemAberta_data()
    {
        QTest::addColumn<QString>("placa");
        QTest::addColumn<int>("diasAtras");
        // The weights are text because they are pasted into the insert, which lets a case write
        // NULL as easily as a number.
        QTest::addColumn<QString>("bruto");
        QTest::addColumn<QString>("tara");
        QTest::addColumn<int>("cancelado");
        QTest::addColumn<qint64>("idOutra");
        QTest::addColumn<bool>("aberta");
        QTest::newRow("open today") << "ABC 1234" << 0 << "0" << "15000" << 0 << qint64(2) << true;
        // A missing weight counts as open whether it is stored as 0 or as NULL; here the gross of
        // 40000 is present and only the tare is lacking.
        QTest::newRow("tare null") << "ABC 1234" << 3 << "40000" << "NULL" << 0 << qint64(2) << true;
        // Together with the next row this places the age limit: an open weighing of 14 days still
        // counts, one of 16 days no longer does.
        QTest::newRow("open 14 days ago") << "ABC 1234" << 14 << "0" << "15000" << 0 << qint64(2) << true;
        QTest::newRow("open 16 days ago") << "ABC 1234" << 16 << "0" << "15000" << 0 << qint64(2) << false;
        QTest::newRow("closed") << "ABC 1234" << 0 << "40000" << "15000" << 0 << qint64(2) << false;
        QTest::newRow("cancelled") << "ABC 1234" << 0 << "0" << "15000" << 1 << qint64(2) << false;
        QTest::newRow("other plate") << "ABC 1235" << 0 << "0" << "15000" << 0 << qint64(2) << false;
        // Number 1 is also the ID_PESAGEM passed to the statement, so the weighing being saved
        // must not be reported as an obstacle to itself.
        QTest::newRow("the weighing itself") << "ABC 1234" << 0 << "0" << "15000" << 0 << qint64(1) << false;
    }

    void pesagemAberta()
    {
        QFETCH(QString, placa);
        QFETCH(int, diasAtras);
        QFETCH(QString, bruto);
        QFETCH(QString, tara);
        QFETCH(int, cancelado);
        QFETCH(qint64, idOutra);
        QFETCH(bool, aberta);
        b.insere({.id = idOutra, .diasAtras = diasAtras, .placa = placa, .bruto = bruto, .tara = tara,
                  .cancelado = cancelado});
        const QList<basesql::Linha> l = b.linhas(sqlpesagem::VerificaPesagemAberta(),
                                                 {{QStringLiteral("PLACA"), QStringLiteral("ABC 1234")}, {QStringLiteral("ID_PESAGEM"), 1}});
        QCOMPARE(l.size(), aberta ? 1 : 0);
        if (aberta)
            QCOMPARE(l[0][QStringLiteral("ID_PESAGEM")].toLongLong(), idOutra);
    }

    void pedidosExpedidos()
    {
        b.insere({.id = 1, .categoria = 2, .bruto = QStringLiteral("45000"), .tara = QStringLiteral("15000")});
        b.insere({.id = 2, .categoria = 2, .bruto = QStringLiteral("45000"), .tara = QStringLiteral("15000")});
        // A weighing without tickets gives no rows at all, which differs from having orders that
        // are all dispatched.
        QVERIFY(b.linhas(sqlpesagem::VerificaPedidosExpedidos(), {{QStringLiteral("ID_PESAGEM"), 1}}).isEmpty());
        // Ticket 5002 has no weighing of its own and reaches weighing 1 only through its master
        // 5001. Order 9004 hangs on ticket 5003 of weighing 2 and must stay out. 9003 is inserted
        // before 9002 so that a result in insertion order would fail the check on the first row.
        b.tdb->exec(QStringLiteral("INSERT INTO tervo_ven.romaneio (sequencial_romaneio, sequencial_romaneio_mestre, codigo_empresa,"
                    " id_pesagem) VALUES (5001, NULL, 1, 1), (5002, 5001, 1, NULL), (5003, NULL, 1, 2);"
                    "INSERT INTO tervo_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, expedido)"
                    " VALUES (9001, 1, 5001, 1), (9003, 1, 5002, 0), (9002, 1, 5002, 0), (9004, 1, 5003, 0)"));
        QList<basesql::Linha> l = b.linhas(sqlpesagem::VerificaPedidosExpedidos(), {{QStringLiteral("ID_PESAGEM"), 1}});
        QCOMPARE(l.size(), 3);
        QCOMPARE(l[0][QStringLiteral("SEQUENCIAL_PEDIDO")].toLongLong(), 9002); // the child ticket's, not dispatched, first
        QCOMPARE(l[0][QStringLiteral("EXPEDIDO")].toInt(), 0);
        QCOMPARE(l[2][QStringLiteral("SEQUENCIAL_PEDIDO")].toLongLong(), 9001);
        QCOMPARE(l[2][QStringLiteral("EXPEDIDO")].toInt(), 1);
        b.tdb->exec(QStringLiteral("UPDATE tervo_ven.pedido SET expedido = 1"));
        l = b.linhas(sqlpesagem::VerificaPedidosExpedidos(), {{QStringLiteral("ID_PESAGEM"), 1}});
        QCOMPARE(l.size(), 3);
        // Orders not dispatched sort first, so a first row with 1 means that all three are
        // dispatched.
        QCOMPARE(l[0][QStringLiteral("EXPEDIDO")].toInt(), 1);
    }

    void zeraLiberacaoRomaneio()
    {
        b.insere({.id = 1, .categoria = 2, .bruto = QStringLiteral("45000"), .tara = QStringLiteral("15000")});
        b.insere({.id = 2, .categoria = 2, .bruto = QStringLiteral("45000"), .tara = QStringLiteral("15000")});
        b.tdb->exec(QStringLiteral("INSERT INTO tervo_ven.romaneio (sequencial_romaneio, codigo_empresa, id_pesagem, diferenca_peso,"
                    " data_liberacao_peso, usuario_liberacao_peso, justificativa_liberacao_peso) VALUES"
                    " (5001, 1, 1, 850, '2024-03-01', 'GERENTE', 'ok'), (5002, 1, 1, NULL, NULL, NULL, NULL),"
                    " (5003, 1, 2, 120, '2024-03-01', 'GERENTE', 'ok')"));
        db::TempQuery q;
        q->setSql(sqlpesagem::ZeraLiberacaoRomaneio());
        q->paramByName(QStringLiteral("DIFERENCA_PESO")).setValue(-301.5);
        q->paramByName(QStringLiteral("ID_PESAGEM")).setValue(1);
        // Both tickets of weighing 1 count, also 5002, which had no release to clear.
        QCOMPARE(q->execSql(), 2);
        // concat_ws skips NULLs, so "5001|-301.500" with nothing after it shows that date, user
        // and justification are all empty. Ticket 5003, of weighing 2, keeps its release. The
        // ORDER BY makes the text comparable.
        QCOMPARE(b.tdb->scalar(QStringLiteral("SELECT string_agg(concat_ws('|', sequencial_romaneio, diferenca_peso, data_liberacao_peso,"
                               " usuario_liberacao_peso, justificativa_liberacao_peso), ';' ORDER BY sequencial_romaneio)"
                               " FROM tervo_ven.romaneio")).toString(),
                 QStringLiteral("5001|-301.500;5002|-301.500;5003|120.000|2024-03-01 00:00:00|GERENTE|ok"));
    }

    void controleVeiculo_data()
    {
        QTest::addColumn<QString>("placaControle");
        QTest::addColumn<int>("empresa");
        // Pasted without quotes, so it may be NULL or an SQL expression such as localtimestamp(0).
        QTest::addColumn<QString>("saida");
        QTest::addColumn<qint64>("usadaPor"); // another weighing linked to the record; 0: none
        QTest::addColumn<bool>("encontrado");
        QTest::newRow("free record") << "ABC 1234" << 1 << "NULL" << qint64(0) << true;
        // The statement is given "ABC 1234" and must find "ABC1234", so the blank may not take
        // part in the comparison.
        QTest::newRow("plate stored without blank") << "ABC1234" << 1 << "NULL" << qint64(0) << true;
        QTest::newRow("vehicle left the plant") << "ABC 1234" << 1 << "localtimestamp(0)" << qint64(0) << false;
        QTest::newRow("used by another weighing") << "ABC 1234" << 1 << "NULL" << qint64(2) << false;
        QTest::newRow("other company") << "ABC 1234" << 2 << "NULL" << qint64(0) << false;
        QTest::newRow("other plate") << "ABC 1235" << 1 << "NULL" << qint64(0) << false;
    }

    void controleVeiculo()
    {
        QFETCH(QString, placaControle);
        QFETCH(int, empresa);
        QFETCH(QString, saida);
        QFETCH(qint64, usadaPor);
        QFETCH(bool, encontrado);
        b.tdb->exec(QStringLiteral("INSERT INTO tervo_pec.controle_veiculo (sequencial_controle_veiculo, codigo_empresa,"
                                   " placa_veiculo, motorista, destino, data_entrada, data_saida)"
                                   " VALUES (7001, %1, '%2', 'JOSÉ', 'Doca 3', localtimestamp(0), %3)")
                        .arg(empresa).arg(placaControle, saida));
        // In the "free record" case this is the only link to record 7001, and the record must
        // still be found: a weighing saved again may keep the one it holds.
        b.insere({.id = 1, .tara = QStringLiteral("15000"), .controle = QStringLiteral("7001")}); // this weighing already uses it
        if (usadaPor)
            b.insere({.id = usadaPor, .tara = QStringLiteral("15000"), .controle = QStringLiteral("7001")});
        const QList<basesql::Linha> l = b.linhas(sqlpesagem::VerificaControleVeiculo(),
                                                 {{QStringLiteral("PLACA"), QStringLiteral("ABC 1234")}, {QStringLiteral("CODIGO_EMPRESA"), 1},
                                                  {QStringLiteral("SEQUENCIAL_CONTROLE_VEICULO"), 7001}, {QStringLiteral("ID_PESAGEM"), 1}});
        QCOMPARE(l.size(), encontrado ? 1 : 0);
        if (encontrado) {
            // The result's column names are display captions with accents. Linha compares them in
            // upper case, so the letter case may differ but the accent may not.
            QCOMPARE(l[0][QStringLiteral("Código")].toLongLong(), 7001);
            QCOMPARE(l[0][QStringLiteral("Motorista")].toString(), QStringLiteral("JOSÉ"));
            QCOMPARE(l[0][QStringLiteral("Destino")].toString(), QStringLiteral("Doca 3"));
        }
    }
};

// No window is needed, so a QCoreApplication is enough; it must exist while the tests run because
// Qt loads its SQL drivers as plugins.
QTEST_GUILESS_MAIN(TestAtualizaPesagemSql)
#include "tst_atualiza_pesagem_sql.moc"
