// Load-ticket statements against the real database: the expected load, the invoiced-ticket check,
// the divergence release's queries and the logistics notification.
#include "BaseSql.h"
#include "platform/db/TempQuery.h"
#include "weighing/sql/Romaneios.h"

#include <QtTest>

using basesql::Pesagem;

// Writes tickets, orders and items straight into the tables, runs the ticket statements for
// weighing 1 and compares the rows with totals worked out by hand. The base is started and filled
// with weighings 1 and 2 before each test function and data row, and closed afterwards, so a case
// sees only the tickets it adds itself. Most cases build them with romaneio() and read the result
// by column name. Tickets put on weighing 2 are decoys: their figures must not show up in the
// answer for weighing 1.
class TestRomaneiosSql : public QObject {
    Q_OBJECT
    basesql::Base b;

    // A ticket (master when mestre is 0) with one order and its items: "weight:dispatched" each.
    void romaneio(qint64 numero, qint64 mestre, const QString &pesagem, int ganchos, int pallets,
                  int pedidoExpedido, const QStringList &itens, const QString &situacao = QStringLiteral("A"))
    {
        // The weighing goes in as SQL text, not as a quoted value, so a child ticket can pass NULL
        // and be tied to its master alone.
        b.tdb->exec(QStringLiteral("INSERT INTO tervo_ven.romaneio (sequencial_romaneio, sequencial_romaneio_mestre,"
                                   " codigo_empresa, id_pesagem, quantidade_gancho, quantidade_pallet)"
                                   " VALUES (%1, %2, 1, %3, %4, %5)")
                        .arg(numero).arg(mestre ? QString::number(mestre) : QStringLiteral("NULL"), pesagem)
                        .arg(ganchos).arg(pallets));
        // %1 stands twice, so one argument fills both the order number and the ticket it belongs
        // to: ticket 5001 gets order 5001, and a ticket made here has exactly one order.
        b.tdb->exec(QStringLiteral("INSERT INTO tervo_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio,"
                                   " situacao, expedido) VALUES (%1, 1, %1, '%2', %3)")
                        .arg(numero).arg(situacao).arg(pedidoExpedido));
        // The counter keeps item keys apart: ticket 5001 numbers its items 500100, 500101 and so
        // on, which stays unique up to 100 items per ticket. With an empty list the order simply
        // has no items.
        int n = 0;
        for (const QString &i : itens) {
            // "6120.5:1" gives the weight 6120.5 and the dispatched flag 1. Both parts are needed,
            // because f[1] is read without a check, and both enter the SQL as they are written.
            const QStringList f = i.split(u':');
            b.tdb->exec(QStringLiteral("INSERT INTO tervo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido,"
                                       " quantidade_peso_bruto, expedido) VALUES (%1, %2, %3, %4)")
                            .arg(numero * 100 + n++).arg(numero).arg(f[0], f[1]));
        }
    }

    bool faturado(qint64 id)
    {
        // The answer lies in whether a row comes back at all; no column value is looked at.
        return !b.linhas(sqlpesagem::RomaneioFaturado(), {{QStringLiteral("ID_PESAGEM"), id}}).isEmpty();
    }

private slots:
    void init()
    {
        // The base has to be started before anything is inserted, as insere() and the tests' own
        // statements work on it.
        b.inicia();
        // Both weighings have the same category, gross and tare, so the id alone can tell their
        // tickets apart.
        b.insere({.id = 1, .categoria = 2, .bruto = QStringLiteral("45000"), .tara = QStringLiteral("15000")});
        b.insere({.id = 2, .categoria = 2, .bruto = QStringLiteral("45000"), .tara = QStringLiteral("15000")});
    }
    void cleanup() { b.encerra(); }

    void pesoExpedidoDoisMestres()
    {
        // Two masters on one weighing: 6000 + 4000 = 10000 for the first and 8000 for the second.
        romaneio(5001, 0, QStringLiteral("1"), 0, 0, 1, {QStringLiteral("6000:1"), QStringLiteral("4000:1")});
        romaneio(5002, 0, QStringLiteral("1"), 0, 0, 1, {QStringLiteral("8000:1")});
        romaneio(5003, 0, QStringLiteral("2"), 0, 0, 1, {QStringLiteral("9999:1")}); // another weighing's ticket
        const QList<basesql::Linha> l = b.linhas(sqlpesagem::Q_PesoRomaneio(), {{QStringLiteral("ID_PESAGEM"), 1}});
        // A failed QCOMPARE leaves the function, so checking the size first keeps l[0] and l[1]
        // from being read when the rows are missing.
        QCOMPARE(l.size(), 2);
        // Rows are numbered from 1 in ticket order, so 5001 takes position 1 and 5002 position 2.
        QCOMPARE(l[0][QStringLiteral("POSICAO")].toInt(), 1);
        QCOMPARE(l[0][QStringLiteral("SEQUENCIAL_ROMANEIO")].toLongLong(), 5001);
        QCOMPARE(l[0][QStringLiteral("PESO_TOTAL_ROMANEIO")].toDouble(), 10000.0);
        QCOMPARE(l[1][QStringLiteral("POSICAO")].toInt(), 2);
        QCOMPARE(l[1][QStringLiteral("SEQUENCIAL_ROMANEIO")].toLongLong(), 5002);
        QCOMPARE(l[1][QStringLiteral("PESO_TOTAL_ROMANEIO")].toDouble(), 8000.0);
        // The weighing's total is repeated on every ticket row: 10000 + 8000 = 18000. The 9999 of
        // ticket 5003 would make it 27999 if the weighing filter were lost.
        QCOMPARE(l[0][QStringLiteral("PESO_TOTAL_EXPEDIDO")].toDouble(), 18000.0);
        QCOMPARE(l[1][QStringLiteral("PESO_TOTAL_EXPEDIDO")].toDouble(), 18000.0);
    }

    void pesoExpedidoFilhos()
    {
        // master: 40 hooks (1.5 kg), items 10000 dispatched + 480 not; child: 10 pallets (25 kg),
        // 7500; a second child with its own 10 pallets, 1000; a child of an undispatched order.
        romaneio(5001, 0, QStringLiteral("1"), 40, 0, 1, {QStringLiteral("6120.5:1"), QStringLiteral("3879.5:1"), QStringLiteral("480:0")});
        // Children have a NULL weighing and are linked by the master's number, so the statement
        // has to find them through 5001.
        romaneio(5002, 5001, QStringLiteral("NULL"), 0, 10, 1, {QStringLiteral("7500:1")});
        romaneio(5003, 5001, QStringLiteral("NULL"), 0, 10, 1, {QStringLiteral("1000:1")});
        // The item is flagged as dispatched but its order is not, so the 2400 must stay out: both
        // flags have to be set.
        romaneio(5004, 5001, QStringLiteral("NULL"), 0, 0, 0, {QStringLiteral("2400:1")});
        const QList<basesql::Linha> l = b.linhas(sqlpesagem::Q_PesoRomaneio(), {{QStringLiteral("ID_PESAGEM"), 1}});
        // Children are added into their master's row and get none of their own, hence one row for
        // four tickets.
        QCOMPARE(l.size(), 1);
        QCOMPARE(l[0][QStringLiteral("SEQUENCIAL_ROMANEIO")].toLongLong(), 5001);
        // Item weight alone, before hooks and pallets: 6120.5 + 3879.5 + 7500 + 1000 = 18500. The
        // 480 and the 2400 are left out as not dispatched.
        QCOMPARE(l[0][QStringLiteral("QUANTIDADE_PESO_BRUTO")].toDouble(), 18500.0);
        // 10000 + 60 + 7500 + 250 + 1000 + 250: each child adds its own pallets
        QCOMPARE(l[0][QStringLiteral("PESO_TOTAL_ROMANEIO")].toDouble(), 19060.0);
        // With a single master the weighing's total equals the ticket's.
        QCOMPARE(l[0][QStringLiteral("PESO_TOTAL_EXPEDIDO")].toDouble(), 19060.0);
    }

    void pesoExpedidoSemRomaneio()
    {
        // No ticket exists yet, so the result must be empty, not a row with a zero weight.
        QVERIFY(b.linhas(sqlpesagem::Q_PesoRomaneio(), {{QStringLiteral("ID_PESAGEM"), 1}}).isEmpty());
        // a ticket with nothing dispatched gives no row either
        romaneio(5001, 0, QStringLiteral("1"), 40, 0, 0, {QStringLiteral("6000:1")});
        // The order's flag is 0 although the item's is 1. The 40 hooks would weigh 60 kg, but they
        // must not produce a row by themselves.
        QVERIFY(b.linhas(sqlpesagem::Q_PesoRomaneio(), {{QStringLiteral("ID_PESAGEM"), 1}}).isEmpty());
    }

    void romaneioFaturado_data()
    {
        // The name in "caso" selects the tickets that romaneioFaturado() builds. A name it does
        // not know builds none, which is how "none" works, so a new case needs its own branch
        // there.
        QTest::addColumn<QString>("caso");
        QTest::addColumn<bool>("esperado");
        QTest::newRow("no ticket") << "none" << false;
        QTest::newRow("ticket, order not invoiced") << "open" << false;
        QTest::newRow("ticket, order invoiced") << "direct" << true;
        QTest::newRow("child ticket's order invoiced") << "child" << true;
        // The order is invoiced but hangs on weighing 2, so weighing 1 must still count as not
        // invoiced.
        QTest::newRow("another weighing's ticket invoiced") << "other" << false;
    }

    void romaneioFaturado()
    {
        // The order's status carries the case: 'F' is expected to count as invoiced and 'A' is
        // not.
        QFETCH(QString, caso);
        QFETCH(bool, esperado);
        if (caso == QStringLiteral("open"))
            romaneio(5001, 0, QStringLiteral("1"), 0, 0, 1, {QStringLiteral("100:1")}, QStringLiteral("A"));
        if (caso == QStringLiteral("direct"))
            romaneio(5001, 0, QStringLiteral("1"), 0, 0, 1, {QStringLiteral("100:1")}, QStringLiteral("F"));
        if (caso == QStringLiteral("child")) {
            // The master's own order stays at 'A', so a positive answer can come only from the
            // child's order.
            romaneio(5001, 0, QStringLiteral("1"), 0, 0, 1, {QStringLiteral("100:1")}, QStringLiteral("A"));
            romaneio(5002, 5001, QStringLiteral("NULL"), 0, 0, 1, {QStringLiteral("100:1")}, QStringLiteral("F"));
        }
        if (caso == QStringLiteral("other"))
            romaneio(5001, 0, QStringLiteral("2"), 0, 0, 1, {QStringLiteral("100:1")}, QStringLiteral("F"));
        QCOMPARE(faturado(1), esperado);
    }

    void romaneiosDaPesagem()
    {
        // A plain aggregate without grouping would return one row of nulls here; callers of this
        // statement get no row when the weighing has no ticket.
        QVERIFY(b.linhas(sqlpesagem::Q_Romaneio(), {{QStringLiteral("ID_PESAGEM"), 1}}).isEmpty());
        // 5004 is inserted before 5001 on purpose: the expected text "5001, 5004" then shows that
        // the list is sorted by number and does not follow insertion.
        romaneio(5004, 0, QStringLiteral("1"), 0, 0, 1, {});
        romaneio(5001, 0, QStringLiteral("1"), 0, 0, 1, {});
        romaneio(5009, 0, QStringLiteral("2"), 0, 0, 1, {});
        // Only 5001 receives the release date, user and reason; 5004 has just a difference. The
        // merged row must therefore take the release data from the ticket that has it and not be
        // blanked by the nulls of the other.
        b.tdb->exec(QStringLiteral("UPDATE tervo_ven.romaneio SET diferenca_peso = 600, data_liberacao_peso = '2024-03-01 10:00',"
                    " usuario_liberacao_peso = 'GERENTE', justificativa_liberacao_peso = 'ok' WHERE sequencial_romaneio = 5001;"
                    "UPDATE tervo_ven.romaneio SET diferenca_peso = 250 WHERE sequencial_romaneio = 5004"));
        const QList<basesql::Linha> l = b.linhas(sqlpesagem::Q_Romaneio(), {{QStringLiteral("ID_PESAGEM"), 1}});
        // Both tickets of weighing 1 are merged into a single row, and 5009 of weighing 2 is
        // absent from it.
        QCOMPARE(l.size(), 1);
        QCOMPARE(l[0][QStringLiteral("ROMANEIO")].toString(), QStringLiteral("5001, 5004"));
        // Differences are summed over the tickets: 600 + 250 = 850.
        QCOMPARE(l[0][QStringLiteral("DIFERENCA_PESO")].toDouble(), 850.0);
        QCOMPARE(l[0][QStringLiteral("DATA_LIBERACAO_PESO")].toDateTime(), QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
        QCOMPARE(l[0][QStringLiteral("USUARIO_LIBERACAO_PESO")].toString(), QStringLiteral("GERENTE"));
        QCOMPARE(l[0][QStringLiteral("JUSTIFICATIVA_LIBERACAO_PESO")].toString(), QStringLiteral("ok"));
    }

    void limitesTipoFrota_data()
    {
        // The limits are texts because they are placed directly in the INSERT, which lets a row
        // pass NULL as well as a number.
        QTest::addColumn<QString>("maximo");
        QTest::addColumn<QString>("minimo");
        QTest::addColumn<bool>("linha");
        QTest::newRow("both limits") << "500" << "400" << true;
        // A limit of 0 counts as not set, and one limit without the other gives no row.
        QTest::newRow("only the upper limit") << "500" << "0" << false;
        QTest::newRow("only the lower limit") << "0" << "200" << false;
        QTest::newRow("no limits") << "NULL" << "NULL" << false;
    }

    void limitesTipoFrota()
    {
        QFETCH(QString, maximo);
        QFETCH(QString, minimo);
        QFETCH(bool, linha);
        b.tdb->exec(QStringLiteral("INSERT INTO tervo_fro.tipo_frota (codigo_tipo, descricao, peso_maximo_frota_balancao,"
                                   " peso_minimo_frota_balancao) VALUES (2, 'Carreta', %1, %2)").arg(maximo, minimo));
        // The limits are reached by a chain: weighing 1 has ticket 5001, the ticket gets vehicle
        // 10, and the vehicle is of fleet type 2. Each link must be in place before the query
        // runs.
        b.veiculo(10, QStringLiteral("ABC-1234"), QStringLiteral("A"), QStringLiteral("15000"), QStringLiteral("27000"), QStringLiteral("2"));
        romaneio(5001, 0, QStringLiteral("1"), 0, 0, 1, {});
        // There is no WHERE because this case has just one ticket; a second one added here would
        // be given vehicle 10 too.
        b.tdb->exec(QStringLiteral("UPDATE tervo_ven.romaneio SET codigo_veiculo = 10"));
        const QList<basesql::Linha> l = b.linhas(sqlpesagem::Q_PesoTipoFrota(), {{QStringLiteral("ID_PESAGEM"), 1}});
        QCOMPARE(l.size(), linha ? 1 : 0);
        // The figures are fixed at 500 and 400, so any further data row that expects a result must
        // use those same limits.
        if (linha) {
            QCOMPARE(l[0][QStringLiteral("PESO_MAXIMO_FROTA_BALANCAO")].toDouble(), 500.0);
            QCOMPARE(l[0][QStringLiteral("PESO_MINIMO_FROTA_BALANCAO")].toDouble(), 400.0);
        }
    }

    void funcionarioERemetentes()
    {
        // The user name ' OPERADOR ' is stored with blanks on both sides to exercise the trimmed
        // comparison below.
        b.tdb->exec(QStringLiteral("INSERT INTO tervo_rh.funcionario (codigo_funcionario, id_entidade, nome, username,"
                    " libera_carregamento_divergente) VALUES (1, 501, 'Ana', 'GERENTE', 1), (2, 502, 'João', ' OPERADOR ', 0);"
                    "INSERT INTO tervo_ven.entidade_email (id_entidade_email, id_entidade, email, tipo_mail)"
                    " VALUES (1, 502, 'joao@x.example', 'PE'), (2, 501, 'ana@x.example', 'PE');"
                    "INSERT INTO tervo.processo_notificacao (id_processo_notificacao, descricao, remetente_default)"
                    " VALUES (5, 'Tara', 'balanca@x.example')"));
        QCOMPARE(b.linhas(sqlpesagem::Q_Funcionario(), {{QStringLiteral("USERNAME"), QStringLiteral("GERENTE")}})[0][QStringLiteral("LIBERA_CARREGAMENTO_DIVERGENTE")].toInt(), 1);
        QVERIFY(b.linhas(sqlpesagem::Q_Funcionario(), {{QStringLiteral("USERNAME"), QStringLiteral("NINGUEM")}}).isEmpty());

        // the process's sender first, then the user's addresses (user names compared trimmed)
        QList<basesql::Linha> r = b.linhas(sqlpesagem::qryRemetente(), {{QStringLiteral("ID_PROCESSO"), 5}, {QStringLiteral("USUARIO"), QStringLiteral("OPERADOR ")}});
        // One row comes from process 5 and one from João, whose address is found through entity
        // 502. Ana's address belongs to 501 and must not appear.
        QCOMPARE(r.size(), 2);
        QCOMPARE(r[0][QStringLiteral("ORDEM")].toInt(), 1);
        QCOMPARE(r[0][QStringLiteral("REMETENTE_DEFAULT")].toString(), QStringLiteral("balanca@x.example"));
        QCOMPARE(r[1][QStringLiteral("ORDEM")].toInt(), 2);
        QCOMPARE(r[1][QStringLiteral("REMETENTE_DEFAULT")].toString(), QStringLiteral("joao@x.example"));
        // Neither the process nor the user exists, so both parts come back empty and no default
        // sender is made up.
        r = b.linhas(sqlpesagem::qryRemetente(), {{QStringLiteral("ID_PROCESSO"), 6}, {QStringLiteral("USUARIO"), QStringLiteral("NINGUEM")}});
        QVERIFY(r.isEmpty());
    }

    void inserirNotificacao()
    {
        // Addressed as the company configured it: the queue takes nothing else.
        b.tdb->exec(QStringLiteral("INSERT INTO tervo.processo_notificacao (id_processo_notificacao, descricao, remetente_default)"
                                   " VALUES (5, 'Tara', 'balanca@x.example');"
                                   "UPDATE tervo_ven.parametros SET email_dest_tara_logistica = 'logistica@x.example'"
                                   " WHERE codigo_empresa = 1"));
        db::TempQuery q;
        q->setSql(sqlpesagem::Q_InserirNotificacao());
        // The notification's id is supplied by the caller, and the check below finds the row by
        // the same 101.
        q->paramByName(QStringLiteral("ID_NOTIFICACAO")).setValue(101);
        q->paramByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).setValue(5);
        q->paramByName(QStringLiteral("REMETENTE")).setValue(QStringLiteral("balanca@x.example"));
        q->paramByName(QStringLiteral("DESTINATARIO")).setValue(QStringLiteral("logistica@x.example"));
        q->paramByName(QStringLiteral("ASSUNTO")).setValue(QStringLiteral("Divergência de Tara"));
        // The text holds quotes and a double dash, which would upset the statement if it were
        // pasted into the SQL; as a bound value it must be stored unchanged.
        q->paramByName(QStringLiteral("MENSAGEM")).setValue(QStringLiteral("Placa ABC 1234 -- tara 'pesada' 14249"));
        q->paramByName(QStringLiteral("CHAVE")).setValue(1);
        q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(1);
        QCOMPARE(q->execSql(), 1);
        QSqlQuery r(b.tdb->connectAdmin());
        // The last column lets the server compare the date with its own current_date, so the test
        // does not depend on the clock of the machine it runs on.
        QVERIFY(r.exec(QStringLiteral("SELECT id_processo_notificacao, data_criacao, usuario_criacao, tipo, remetente, destinatario,"
                       " assunto, mensagem, enviado, tabela, chave, codigo_empresa, data_criacao = current_date"
                       " FROM tervo.notificacao WHERE id_notificacao = 101")));
        QVERIFY(r.next());
        QCOMPARE(r.value(0).toInt(), 5);
        // The user is not among the bound parameters; the statement fills it in itself, as it does
        // the type, the sent flag and the creation date.
        QCOMPARE(r.value(2).toString(), QStringLiteral("OPERADOR"));
        QCOMPARE(r.value(3).toString(), QStringLiteral("E"));
        QCOMPARE(r.value(4).toString(), QStringLiteral("balanca@x.example"));
        QCOMPARE(r.value(5).toString(), QStringLiteral("logistica@x.example"));
        QCOMPARE(r.value(6).toString(), QStringLiteral("Divergência de Tara"));
        QCOMPARE(r.value(7).toString(), QStringLiteral("Placa ABC 1234 -- tara 'pesada' 14249"));
        QCOMPARE(r.value(8).toInt(), 0);
        QVERIFY(r.value(9).isNull());
        // The key is bound as the number 1 but read back and compared as text.
        QCOMPARE(r.value(10).toString(), QStringLiteral("1"));
        QCOMPARE(r.value(11).toInt(), 1);
        QVERIFY(r.value(12).toBool()); // server date, no time
    }
};

QTEST_GUILESS_MAIN(TestRomaneiosSql)
#include "tst_romaneios_sql.moc"
