// Server rules of the suite database: vehicle status and loaded weight from the load tickets,
// ticket numbers, the scale port, the bookkeeping triggers, and the demo data as the module
// reads it.
#include "SuiteSql.h"
#include "tests/support/TestDatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using namespace suitesql;
using testsupport::TestDatabase;

namespace {

// Sales parameters of company 1: hook 1.5 kg, pallet 25 kg; company 2 has none.
// 1: no ticket.  2: master, nothing dispatched.  3: master dispatched (one item not), its child
// not dispatched.  4: master and child fully dispatched, plus an order dispatched without any
// dispatched item.  5: ticket of company 2.  6: two masters, nothing dispatched.
const QString kTickets = QStringLiteral(R"(
  insert into tervo_fis.empresa (codigo_empresa, razao_social) values (1, 'Um'), (2, 'Dois');
  insert into tervo_ven.parametros (codigo_empresa, peso_medio_gancho, peso_medio_pallet) values (1, 1.5, 25);
  insert into tervo_pec.categoria_pesagem (id_categoria_pesagem, descricao, confere_faturamento)
    values (2, 'Expedição de Carne', 1);
  insert into tervo_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, data_criacao)
    select g, 1, 2, current_date from generate_series(1, 6) g;
  insert into tervo_ven.romaneio (sequencial_romaneio, sequencial_romaneio_mestre, codigo_empresa,
                                  id_pesagem, quantidade_gancho, quantidade_pallet) values
    (20, null, 1, 2, 10, 2),
    (30, null, 1, 3, 40, null), (31, 30, 1, null, null, 10),
    (40, null, 1, 4, 20, 4), (41, 40, 1, null, 0, 8), (42, 40, 1, null, 7, 7),
    (50, null, 2, 5, 10, 1),
    (62, null, 1, 6, 0, 0), (61, null, 1, 6, 0, 0);
  insert into tervo_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, situacao, expedido) values
    (200, 1, 20, 'A', 0),
    (300, 1, 30, 'F', 1), (310, 1, 31, 'A', 0),
    (400, 1, 40, 'F', 1), (410, 1, 41, 'F', 1), (420, 1, 42, 'A', 1),
    (500, 2, 50, 'A', 1);
  insert into tervo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, quantidade_peso_bruto, expedido) values
    (2001, 200, 5000, 0),
    (3001, 300, 1000, 1), (3002, 300, 500, 0), (3101, 310, 700, 0),
    (4001, 400, 8000, 1), (4101, 410, 2000, 1), (4102, 410, 300, 0), (4201, 420, 900, 0),
    (5001, 500, 500, 1);
)");

} // namespace

// Tests of the ticket rules load kTickets, with weighings 1 to 6; others insert a few rows of
// their own or open the demo database, whose weighings start in the thousands. Statements under
// test run as a login, and results are often read back through the TestDatabase object.
class TestSuiteRules : public QObject {
    Q_OBJECT
private slots:
    // The codes follow from the rows: A without a tare, L with a tare and nothing dispatched, E
    // when part of the ticket group is dispatched, C when the whole group is.
    void vehicleStatus_data()
    {
        QTest::addColumn<int>("weighing");
        QTest::addColumn<double>("tare");
        QTest::addColumn<QString>("status");

        // Weighing 4 is fully dispatched, yet without a tare it stays A: the tare is decided
        // before the tickets count.
        QTest::newRow("no tare, loaded tickets") << 4 << 0.0 << "A";
        // A negative number in this column stands for a null tare, which must give the same result
        // as zero.
        QTest::newRow("no tare given at all") << 3 << -1.0 << "A";
        QTest::newRow("tare, no ticket") << 1 << 15000.0 << "L";
        QTest::newRow("tare, nothing dispatched") << 2 << 15000.0 << "L";
        // Order 300 of the master is dispatched and order 310 of child ticket 31 is not, so the
        // group is half done.
        QTest::newRow("master dispatched, child not") << 3 << 15000.0 << "E";
        // Orders 400, 410 and 420 are marked dispatched although items 4102 and 4201 are not. The
        // result is still C, so the status goes by the orders and not by their items.
        QTest::newRow("everything dispatched") << 4 << 15000.0 << "C";
        // Company 2 has no row of sales parameters; the missing averages must not keep its ticket
        // from counting.
        QTest::newRow("company without sales parameters") << 5 << 15000.0 << "C";
    }

    void vehicleStatus()
    {
        QFETCH(int, weighing);
        QFETCH(double, tare);
        QFETCH(QString, status);

        TestDatabase db;
        db.exec(kTickets);
        QSqlDatabase s = db.connectOperator(QStringLiteral("operador"));
        // An invalid QVariant is bound as SQL null, which a double column cannot express by
        // itself.
        const QVariant tareValue = tare < 0 ? QVariant() : QVariant(tare);
        QCOMPARE(value(s, QStringLiteral("select pkg_pesagem.status_veiculo(?, ?)"), {weighing, tareValue}).toString(), status);
    }

    // The expected weight is the dispatched items of dispatched orders, plus hooks and pallets
    // times the company's averages for tickets that have such items.
    void loadedWeight_data()
    {
        QTest::addColumn<int>("weighing");
        QTest::addColumn<double>("weight");

        QTest::newRow("no ticket") << 1 << 0.0;
        // Ticket 20 carries 10 hooks and 2 pallets, 15 + 50 = 65 kg, which must be left out while
        // item 2001 is not dispatched.
        QTest::newRow("nothing dispatched: no hooks either") << 2 << 0.0;
        // 1000 dispatched + 40 hooks x 1.5; the child has nothing dispatched
        QTest::newRow("master only") << 3 << 1060.0;
        // master 8000 + 20 x 1.5 + 4 x 25; child 2000 + 8 x 25; child 42 has no dispatched item
        QTest::newRow("master and child") << 4 << 10330.0;
        // Ticket 50 has 10 hooks and 1 pallet, but without averages they weigh nothing and just
        // the 500 of item 5001 remains.
        QTest::newRow("company without averages") << 5 << 500.0;
    }

    void loadedWeight()
    {
        QFETCH(int, weighing);
        QFETCH(double, weight);

        TestDatabase db;
        db.exec(kTickets);
        QSqlDatabase s = db.connectOperator(QStringLiteral("operador"));
        QCOMPARE(value(s, QStringLiteral("select pkg_pesagem.peso_romaneio(?)"), {weighing}).toDouble(), weight);
    }

    // Compares the server function with a separate query for the same weight, so a change to one
    // that is not made to the other shows up here.
    void loadedWeightAgreesWithTheExpeditedWeightQuery()
    {
        TestDatabase db;
        db.exec(kTickets);
        QSqlDatabase s = db.connectOperator(QStringLiteral("operador"));
        // the screens' own sum over master groups, for a weighing whose groups are all distinct
        const QString expedited = QStringLiteral(R"(
          select coalesce(sum(x.itens + coalesce(x.quantidade_gancho, 0) * coalesce(x.peso_medio_gancho, 0)
                                      + coalesce(x.quantidade_pallet, 0) * coalesce(x.peso_medio_pallet, 0)), 0)
            from (select coalesce(r.sequencial_romaneio_mestre, r.sequencial_romaneio) mestre,
                         r.quantidade_gancho, r.quantidade_pallet, pv.peso_medio_gancho, pv.peso_medio_pallet,
                         sum(ip.quantidade_peso_bruto) itens
                    from tervo_ven.romaneio r
                    join tervo_ven.pedido pd on pd.sequencial_romaneio = r.sequencial_romaneio and pd.expedido = 1
                    join tervo_ven.item_pedido ip on ip.sequencial_pedido = pd.sequencial_pedido and ip.expedido = 1
                    left join tervo_ven.parametros pv on pv.codigo_empresa = r.codigo_empresa
                   where (r.id_pesagem = ? and r.sequencial_romaneio_mestre is null)
                      or r.sequencial_romaneio_mestre in (select m.sequencial_romaneio from tervo_ven.romaneio m
                                                           where m.id_pesagem = ? and m.sequencial_romaneio_mestre is null)
                   group by r.id_pesagem, 1, 2, 3, 4, 5) x)");
        // The number is bound twice, once for the master tickets and once to find their children.
        // For weighing 4 the query makes the groups 8000 + 30 + 100 and 2000 + 200, together
        // 10330. It groups by master, hooks and pallets, so two tickets of one master with equal
        // counts would merge and their hooks count once; the fixture keeps the counts different.
        for (int w : {3, 4, 5})
            QCOMPARE(value(s, QStringLiteral("select pkg_pesagem.peso_romaneio(?)"), {w}).toDouble(),
                     value(s, expedited, {w, w}).toDouble());
    }

    // The list calls these per row: they must reach tickets, orders and items by index, also
    // when the weighing number arrives as a numeric argument.
    void rulesReadTicketsByIndex_data()
    {
        // A row names a call and the indexes whose scan counters must rise when it runs.
        QTest::addColumn<QString>("call");
        QTest::addColumn<QStringList>("indexes");

        // The path from a weighing to its orders: tickets by weighing, child tickets by master,
        // orders by ticket.
        const QStringList tickets{QStringLiteral("ix_romaneio_pesagem"), QStringLiteral("ix_romaneio_mestre"), QStringLiteral("ix_pedido_romaneio")};
        // The tare is not zero, since a weighing without one is A whatever its tickets say and
        // might not need them read. Weighing 4 has a master, children and orders, so there is
        // something to find at each step.
        QTest::newRow("status") << QStringLiteral("select pkg_pesagem.status_veiculo(4, 15000)") << tickets;
        // The weight needs the items as well, hence the fourth index.
        QTest::newRow("loaded weight") << QStringLiteral("select pkg_pesagem.peso_romaneio(4)")
                                       << tickets + QStringList{QStringLiteral("ix_item_pedido_pedido")};
        QTest::newRow("ticket numbers") << QStringLiteral("select tervo_ven.concatena_romaneio(6)")
                                        << QStringList{QStringLiteral("ix_romaneio_pesagem")};
    }

    // On the few rows of the fixture the planner would choose to read whole tables. So 20000
    // tickets, orders and items are added, numbered from 100001 to stay clear of the fixture, and
    // analyzed; reading by index then becomes the cheaper plan.
    void rulesReadTicketsByIndex()
    {
        QFETCH(QString, call);
        QFETCH(QStringList, indexes);

        TestDatabase db;
        db.exec(kTickets);
        // a plant's history of tickets, orders and items around the weighings under test
        db.exec(QStringLiteral(R"(
          insert into tervo_ven.romaneio (sequencial_romaneio, codigo_empresa)
            select 100000 + g, 1 from generate_series(1, 20000) g;
          insert into tervo_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, expedido)
            select 100000 + g, 1, 100000 + g, 1 from generate_series(1, 20000) g;
          insert into tervo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, quantidade_peso_bruto, expedido)
            select 100000 + g, 100000 + g, 100, 1 from generate_series(1, 20000) g;
          analyze;)"));
        // One connection makes the call, flushes its counters and reads them, because a session
        // can only push its own counts to the shared view.
        QSqlDatabase s = db.connectAdmin();
        // index scans per index, sequential reads per table
        auto scans = [&] {
            // Index and table names can share one map because the two kinds of relation cannot
            // have the same name within a schema.
            QMap<QString, qint64> n;
            // The counters are running totals, so they mean something only as a difference between
            // two readings. Reading these views does not itself touch the ticket tables.
            QSqlQuery q = run(s, QStringLiteral("select indexrelname, idx_scan from pg_stat_user_indexes where schemaname = 'tervo_ven' "
                                 "union all select relname, seq_scan from pg_stat_user_tables where schemaname = 'tervo_ven'"));
            while (q.next())
                n.insert(q.value(0).toString(), q.value(1).toLongLong());
            return n;
        };
        // Pushes out what this session has counted so far; otherwise earlier scans could arrive
        // later and be taken for the call's.
        run(s, QStringLiteral("select pg_stat_force_next_flush()"));
        const QMap<QString, qint64> before = scans();
        run(s, call);
        run(s, QStringLiteral("select pg_stat_force_next_flush()")); // counters reach the shared view once idle
        const QMap<QString, qint64> after = scans();
        // A name missing from the map reads as 0 on both sides, so an index that was renamed or
        // dropped fails here too.
        for (const QString &index : indexes)
            QVERIFY2(after.value(index) > before.value(index), qPrintable(index));
        // One sequential read of any of the three tables is enough to fail, even if the indexes
        // were used as well.
        for (const QString &table : {QStringLiteral("romaneio"), QStringLiteral("pedido"), QStringLiteral("item_pedido")})
            QVERIFY2(after.value(table) == before.value(table), qPrintable(table));
    }

    void ticketNumbers_data()
    {
        // A QVariant column can hold null, which a QString column could not tell from an empty
        // text.
        QTest::addColumn<int>("weighing");
        QTest::addColumn<QVariant>("numbers");

        // No ticket gives null and not an empty string.
        QTest::newRow("none") << 1 << QVariant();
        // Ticket 31 points to 30 as its master and has no weighing number of its own, so it stays
        // out of the list.
        QTest::newRow("child tickets are not linked") << 3 << QVariant(QStringLiteral("30"));
        // The fixture inserts 62 before 61, so this order has to come from sorting and not from
        // the order of insertion.
        QTest::newRow("ascending") << 6 << QVariant(QStringLiteral("61, 62"));
    }

    void ticketNumbers()
    {
        QFETCH(int, weighing);
        QFETCH(QVariant, numbers);

        TestDatabase db;
        db.exec(kTickets);
        QSqlDatabase s = db.connectOperator(QStringLiteral("operador"));
        const QVariant got = value(s, QStringLiteral("select tervo_ven.concatena_romaneio(?)"), {weighing});
        // Null is compared first because toString() turns it into an empty string and would hide
        // the difference.
        QCOMPARE(got.isNull(), numbers.isNull());
        if (!numbers.isNull())
            QCOMPARE(got.toString(), numbers.toString());
    }

    // Item 11 is the default item, with an IP address and no port; item 12 has COM2 and the
    // workstation itself COM1. The three ports differ, so a value written to the wrong place can
    // be told.
    void serialPortOfAScaleItem()
    {
        TestDatabase db;
        db.exec(QStringLiteral(R"(
          insert into tervo_fis.empresa (codigo_empresa, razao_social) values (1, 'Um');
          insert into tervo_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, porta)
            values (1, 1, 'BALANCA01', 'COM1');
          insert into tervo_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, padrao, porta, ip)
            values (11, 1, 1, null, '10.1.1.5'), (12, 1, 0, 'COM2', null);)"));
        QSqlDatabase s = db.connectOperator(QStringLiteral("operador"));
        // Before this call the query below would fall back to the workstation's COM1, since item
        // 11 has no port of its own.
        run(s, QStringLiteral("select pkg_parametro_balanca_item.setar_porta_serial_balanca(?, ?)"), {11.0, QStringLiteral("/dev/ttyUSB0")});

        // the next load of the workstation's default item returns the port
        QCOMPARE(value(s, QStringLiteral("select coalesce(pbi.porta, p.porta) from tervo_pcp.parametro_balanca p "
                          "left join tervo_pcp.parametro_balanca_item pbi on pbi.id_parametro_balanca = p.id_parametro_balanca "
                          "where p.estacao = 'BALANCA01' and p.codigo_empresa = 1 and coalesce(pbi.padrao, 1) = 1"))
                     .toString(),
                 QStringLiteral("/dev/ttyUSB0"));
        // The call must leave the address of item 11 and the port of item 12 alone. A null in
        // either would make the whole joined text null and fail the comparison.
        QCOMPARE(db.scalar(QStringLiteral("select ip || '|' || (select porta from tervo_pcp.parametro_balanca_item where id_parametro_balanca_item = 12) "
                           "from tervo_pcp.parametro_balanca_item where id_parametro_balanca_item = 11"))
                     .toString(),
                 QStringLiteral("10.1.1.5|COM2"));

        QSqlError unknown = failure(s, QStringLiteral("select pkg_parametro_balanca_item.setar_porta_serial_balanca(99, 'COM3')"));
        QVERIFY(unknown.isValid());
        // The message carries the number that was asked for, so the text raised by the routine has
        // to arrive intact.
        QCOMPARE(operatorText(s, unknown.databaseText()), QStringLiteral("Item de balança 99 não cadastrado!"));
        // Two spaces are not a port: the call must be refused, and the check below shows that the
        // port set earlier is still there.
        QSqlError blank = failure(s, QStringLiteral("select pkg_parametro_balanca_item.setar_porta_serial_balanca(11, '  ')"));
        QVERIFY(blank.isValid());
        QCOMPARE(db.scalar(QStringLiteral("select porta from tervo_pcp.parametro_balanca_item where id_parametro_balanca_item = 11")).toString(),
                 QStringLiteral("/dev/ttyUSB0"));
    }

    void lastChangeIsStampedWithTheLogin()
    {
        TestDatabase db;
        db.exec(QStringLiteral(R"(
          insert into tervo_fis.empresa (codigo_empresa, razao_social) values (1, 'Um');
          insert into tervo_pec.categoria_pesagem (id_categoria_pesagem, descricao) values (1, 'Gado');
          insert into tervo_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, data_criacao)
            values (1, 1, 1, current_date);
          -- a weight changed by SQL is a typed one: the login may type weights here
          insert into tervo_pec.categoria_pesagem_usuario (id_categoria_pesagem, usuario, permite_alterar_peso_balancao)
            values (1, 'OPERADOR', 1);)"));
        // The fixture's insert leaves the column null, so a name found later can only come from
        // the update.
        QVERIFY(db.scalar(QStringLiteral("select usuario_alteracao from tervo_pec.pesagem")).isNull());
        QSqlDatabase s = db.connectOperator(QStringLiteral("operador"));
        // The statement tries to sign as OUTRO, and the server must put the real login in its
        // place.
        run(s, QStringLiteral("update tervo_pec.pesagem set tara = 15000, peso_liquido = -15000, usuario_alteracao = 'OUTRO' where id_pesagem = 1"));
        // The age of the stamp is worked out in SQL, against the server's clock, so a different
        // clock on the client does not matter. One minute leaves room for a slow run.
        QSqlQuery q = run(s, QStringLiteral("select usuario_alteracao, data_alteracao >= localtimestamp(0) - interval '1 minute' "
                             "from tervo_pec.pesagem where id_pesagem = 1"));
        QVERIFY(q.next());
        // The login is operador in lower case and is stored in capitals.
        QCOMPARE(q.value(0).toString(), QStringLiteral("OPERADOR"));
        QVERIFY(q.value(1).toBool());
    }

    // The stored text is a 37-character sentence repeated 9 times, 333 characters, well over the
    // 200 that the first two rows write back.
    void longItemJustificationSurvivesASave_data()
    {
        QTest::addColumn<QString>("written"); // sql expression over the stored text j
        QTest::addColumn<QString>("expected"); // sql expression over the stored text j

        // What comes back is exactly the first 200 characters of the stored text, which counts as
        // unchanged, and the full 333 are kept.
        QTest::newRow("first 200 written back") << "left(justificativa, 200)" << "j";
        // The added mark makes 201 characters that no longer match the start of the stored text,
        // so this is a new text and replaces it.
        QTest::newRow("edited") << "left(justificativa, 200) || '!'" << "left(j, 200) || '!'";
        // These 150 characters also match the start of the stored text but are fewer than 200, so
        // they are taken as a real cut. Matching the start is not enough to keep the old text.
        QTest::newRow("shortened") << "left(justificativa, 150)" << "left(j, 150)";
    }

    void longItemJustificationSurvivesASave()
    {
        QFETCH(QString, written);
        QFETCH(QString, expected);

        TestDatabase db;
        db.exec(QStringLiteral(R"(
          insert into tervo_fis.empresa (codigo_empresa, razao_social) values (1, 'Um');
          insert into tervo_pec.categoria_pesagem (id_categoria_pesagem, descricao) values (3, 'Transferência');
          insert into tervo_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, data_criacao)
            values (1, 1, 3, current_date);
          insert into tervo_pec.pesagem_item (id_pesagem_item, id_pesagem, peso_saida, peso_entrada, justificativa)
            values (1, 1, 12000, 11000, repeat('Retorno com carga parcial de miúdos. ', 9));)"));
        QSqlDatabase s = db.connectOperator(QStringLiteral("operador"));
        // The expression goes into the statement as SQL and not as a bound value, because it has
        // to work on the text stored in the row.
        run(s, QStringLiteral("update tervo_pec.pesagem_item set justificativa = %1 where id_pesagem_item = 1").arg(written));
        // Rebuilds the original text as j and evaluates the expected expression on it, so the
        // server compares the two. A null reason gives null, which toBool() reads as false.
        QVERIFY(db.scalar(QStringLiteral("select justificativa = (select %1 from (select repeat('Retorno com carga parcial de miúdos. ', 9) j) x) "
                                         "from tervo_pec.pesagem_item")
                              .arg(expected))
                    .toBool());
    }

    // The server writes the weight trail for every weight change, whoever makes it: by SQL with
    // the login's own credentials it is one row with source SQL, the old and the new value; the
    // screen's description is taken only when it names the value stored; typing weights needs the
    // right in the weighing's category; nobody inserts trail rows.
    void serverWritesTheTrail_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("descricao"); // set_config value before the change; empty: none
        QTest::addColumn<QString>("trilha");    // the row written; empty: the change refused, no row

        QTest::newRow("operador, no right to type") << "operador" << "" << "";
        QTest::newRow("consulta, no right to write") << "consulta" << "" << "";
        // The text reads field, old value→new value, source, raw text or "-" when there is none,
        // and login.
        QTest::newRow("supervisor by SQL") << "supervisor" << "" << "TARA 15010.000→12345.000 SQL - supervisor";
        // The description is keyed by weighing number and then by field. Its value 12345 is the
        // one being stored, so its source and raw text go into the trail row.
        QTest::newRow("described by the screen")
            << "supervisor" << R"({"estacao": "PORTA1", "1001": {"TARA": {"valor": 12345, "origem": "INDICADOR", "texto": "<02>D012345<0D>"}}})"
            << "TARA 15010.000→12345.000 INDICADOR <02>D012345<0D> supervisor";
        // The description says 9999 while 12345 is stored, so it does not belong to this change
        // and the row falls back to source SQL.
        QTest::newRow("description of another value") << "supervisor" << R"({"1001": {"TARA": {"valor": 9999, "origem": "INDICADOR"}}})"
                                                       << "TARA 15010.000→12345.000 SQL - supervisor";
        // Here the value fits but the key is weighing 1002, while 1001 is being changed.
        QTest::newRow("description of another weighing") << "supervisor" << R"({"1002": {"TARA": {"valor": 12345, "origem": "INDICADOR"}}})"
                                                         << "TARA 15010.000→12345.000 SQL - supervisor";
        // Text that is not JSON must not stop the weight change; it is treated as if there were no
        // description.
        QTest::newRow("not a description") << "supervisor" << "isto não é json" << "TARA 15010.000→12345.000 SQL - supervisor";
    }

    void serverWritesTheTrail()
    {
        QFETCH(QString, login);
        QFETCH(QString, descricao);
        QFETCH(QString, trilha);
        TestDatabase db(TestDatabase::Source::Demo);
        // Sets the old value that the expected rows name. They hold a single trail row, so this
        // step must not leave one of its own.
        db.exec(QStringLiteral("UPDATE tervo_pec.pesagem SET tara = 15010 WHERE id_pesagem = 1001"));
        QSqlDatabase s = db.connectOperator(login);
        QSqlQuery q(s);
        if (!descricao.isEmpty()) {
            // The false keeps the setting for the whole session. Were it true, the setting would
            // end with this statement's own transaction and the update below would not see it.
            q.prepare(QStringLiteral("SELECT set_config('balanca.trilha', :d, false)"));
            q.bindValue(QStringLiteral(":d"), descricao);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }
        const bool mudou = q.exec(QStringLiteral("UPDATE tervo_pec.pesagem SET tara = 12345 WHERE id_pesagem = 1001"));
        // An empty expected trail means a refused change, so acceptance and trail are tied
        // together: no change without a row and no row without a change.
        QCOMPARE(mudou, !trilha.isEmpty());
        QCOMPARE(db.scalar(QStringLiteral("SELECT tara::int FROM tervo_pec.pesagem WHERE id_pesagem = 1001")).toInt(),
                 mudou ? 12345 : 15010);
        // Joins the rows it finds, so a second one would show as extra text. With no row
        // string_agg gives null, which becomes the empty string of the refused cases.
        QCOMPARE(db.scalar(QStringLiteral("SELECT coalesce(string_agg(campo || ' ' || valor_anterior || '→' || valor || ' ' || origem"
                                          " || ' ' || coalesce(texto_origem, '-') || ' ' || usuario, '; '), '')"
                                          " FROM tervo_pec.pesagem_trilha_peso WHERE id_pesagem = 1001")).toString(),
                 trilha);
        // Only the server writes the trail, and its chain holds.
        QVERIFY(!q.exec(QStringLiteral("INSERT INTO tervo_pec.pesagem_trilha_peso (id_pesagem, campo, valor, origem, estacao,"
                                       " usuario, data_registro) VALUES (1001, 'TARA', 1, 'INDICADOR', 'X', 'x', now())")));
        // The function returns a row for what it finds wrong, so no rows means the chain is
        // intact; this is checked after refused changes too.
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM tervo_pec.verifica_trilha_peso()")).toInt(), 0);
    }

    // A released item is final for a login typing SQL: blanking its reason does not reopen it,
    // and it is not deleted; its reason may still be corrected.
    void justifiedItemStaysFinal_data()
    {
        QTest::addColumn<QString>("stored");    // values of item 1: reason, who released it
        QTest::addColumn<QString>("statement"); // by operador, on item 1
        QTest::addColumn<bool>("accepted");

        // Two SQL values, quotes included, pasted into the fixture's insert as the reason and the
        // login that released the item.
        const QString released = QStringLiteral("'Carga devolvida pela filial', 'SUPERVISOR'");
        QTest::newRow("weights changed") << released << "update tervo_pec.pesagem_item set peso_entrada = 11900 where id_pesagem_item = 1" << false;
        QTest::newRow("reason blanked") << released << "update tervo_pec.pesagem_item set justificativa = '  ' where id_pesagem_item = 1" << false;
        QTest::newRow("reason removed") << released << "update tervo_pec.pesagem_item set justificativa = null where id_pesagem_item = 1" << false;
        // Clears the reason and changes a weight in one statement. The row as it would be
        // afterwards looks unreleased, so the rule has to look at the row as it was.
        QTest::newRow("reason blanked with the weights") << released
            << "update tervo_pec.pesagem_item set justificativa = null, peso_entrada = 12000 where id_pesagem_item = 1" << false;
        QTest::newRow("deleted") << released << "delete from tervo_pec.pesagem_item where id_pesagem_item = 1" << false;
        // Replacing the reason by another that is not blank is the one change a released item
        // accepts.
        QTest::newRow("reason corrected") << released
            << "update tervo_pec.pesagem_item set justificativa = 'Carga devolvida pela filial de Dourados' where id_pesagem_item = 1" << true;
        // The stamp of who released the item is enough to make it final, even with no reason
        // stored.
        QTest::newRow("blank reason, release stamped") << "null, 'SUPERVISOR'"
            << "update tervo_pec.pesagem_item set peso_entrada = 12000 where id_pesagem_item = 1" << false;
        // This row and the next show that the same login may change and delete an item not yet
        // released, so the refusals above come from the release and not from missing rights.
        QTest::newRow("not released: weights") << "null, null"
            << "update tervo_pec.pesagem_item set peso_entrada = 12000 where id_pesagem_item = 1" << true;
        QTest::newRow("not released: deleted") << "null, null" << "delete from tervo_pec.pesagem_item where id_pesagem_item = 1" << true;
    }

    void justifiedItemStaysFinal()
    {
        QFETCH(QString, stored);
        QFETCH(QString, statement);
        QFETCH(bool, accepted);

        TestDatabase db;
        // The right to type weights in category 3 is given to OPERADOR, because without it a
        // weight change would be refused for another reason.
        db.exec(QStringLiteral(R"(
          insert into tervo_fis.empresa (codigo_empresa, razao_social) values (1, 'Um');
          insert into tervo_pec.categoria_pesagem (id_categoria_pesagem, descricao) values (3, 'Transferência');
          insert into tervo_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, data_criacao)
            values (1, 1, 3, current_date);
          insert into tervo_pec.pesagem_item (id_pesagem_item, id_pesagem, peso_saida, peso_entrada, justificativa,
                                              usuario_justificativa)
            values (1, 1, 12000, 11000, %1);
          -- weights changed by SQL are typed ones: the login may type them here
          insert into tervo_pec.categoria_pesagem_usuario (id_categoria_pesagem, usuario, permite_alterar_peso_balancao)
            values (3, 'OPERADOR', 1);)").arg(stored));
        // Puts number of rows, weight and reason into one string, such as "1|11000|Carga devolvida
        // pela filial". The "-" stands in for null, which would otherwise make the whole string
        // null.
        const QString before = db.scalar(QStringLiteral("select count(*) || '|' || coalesce(max(peso_entrada)::int::text, '-') || '|' || coalesce(max(justificativa), '-')"
                                                        " from tervo_pec.pesagem_item")).toString();
        QSqlDatabase s = db.connectOperator(QStringLiteral("operador"));
        QSqlQuery q(s);
        const bool ran = q.exec(statement);
        QCOMPARE(ran, accepted);
        if (!accepted) {
            // The wording proves that the refusal came from the rule on released items.
            QVERIFY2(q.lastError().databaseText().contains(QStringLiteral("Registro já Justificado")), qPrintable(q.lastError().text()));
            // A refused statement must leave row count, weight and reason as they were.
            QCOMPARE(db.scalar(QStringLiteral("select count(*) || '|' || coalesce(max(peso_entrada)::int::text, '-') || '|' || coalesce(max(justificativa), '-')"
                                              " from tervo_pec.pesagem_item")).toString(), before);
        }
    }

    // The demo database as the module's statements read it.
    void demoScaleParameters_data()
    {
        // Item 0 asks for the workstation's default item, any other number for that item. The port
        // matters just for the serial link; the rows with link "I" are checked by address instead.
        QTest::addColumn<QString>("station");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("port");

        QTest::newRow("DEMO default item") << "DEMO" << 0 << "I" << "";
        QTest::newRow("LOCALHOST default item") << "LOCALHOST" << 0 << "I" << "";
        QTest::newRow("DEMO serial item") << "DEMO" << 12 << "S" << "COM1";
    }

    void demoScaleParameters()
    {
        QFETCH(QString, station);
        QFETCH(int, item);
        QFETCH(QString, link);
        QFETCH(QString, port);

        TestDatabase db(TestDatabase::Source::Demo);
        QSqlDatabase s = db.connectOperator(QStringLiteral("operador"));
        QSqlQuery q(s);
        // A value set on the item wins over the workstation's, through coalesce. The left joins
        // keep a workstation that has no items, and coalesce(pbi.padrao, 1) then lets it count as
        // its own default.
        QVERIFY(q.prepare(QStringLiteral(R"(/*ROTINASBALANCA*/ select pbi.comunicacao, pbi.ip, pbi.ip_porta,
                coalesce(b.rotina, 'G') rotina, coalesce(pbi.inicio_string, p.inicio_string) inicio_string,
                coalesce(pbi.fim_string, p.fim_string) fim_string, coalesce(pbi.posicoes_estab, p.posicoes_estab) posicoes_estab,
                coalesce(pbi.posicoes_peso, p.posicoes_peso) posicoes_peso, coalesce(pbi.tamanho_string, p.tamanho_string) tamanho_string,
                coalesce(pbi.caracter_estab, p.caracter_estab) caracter_estab, coalesce(pbi.porta, p.porta) porta
           from tervo_pcp.parametro_balanca p
           left join tervo_pcp.parametro_balanca_item pbi on p.id_parametro_balanca = pbi.id_parametro_balanca
           left join tervo_pcp.balanca b on pbi.id_balanca = b.id_balanca
          where p.estacao = ? and p.codigo_empresa = ?
            and (case when ?::int <> 0 then pbi.id_parametro_balanca_item = ?::int else coalesce(pbi.padrao, 1) = 1 end))")));
        q.addBindValue(station);
        q.addBindValue(1);
        // The item number is bound twice, once to test it for zero and once to compare it.
        q.addBindValue(item);
        q.addBindValue(item);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        // Together with the last check this asks for exactly one row; a second default item would
        // make the choice depend on row order.
        QVERIFY(q.next());
        QCOMPARE(q.value(QStringLiteral("comunicacao")).toString(), link);
        QCOMPARE(q.value(QStringLiteral("rotina")).toString(), QStringLiteral("G"));
        if (link == QStringLiteral("I")) {
            QCOMPARE(q.value(QStringLiteral("ip")).toString(), QStringLiteral("127.0.0.1"));
            QCOMPARE(q.value(QStringLiteral("ip_porta")).toInt(), 4001);
        } else {
            QCOMPARE(q.value(QStringLiteral("porta")).toString(), port);
        }
        // frame STX 'D' dddddd CR: start 2, end 13, stability at 2, six weight digits from 3
        QCOMPARE(q.value(QStringLiteral("inicio_string")).toInt(), 2);
        // Start and end are character codes, 2 for STX and 13 for CR, and not places in the frame,
        // which is nine characters long.
        QCOMPARE(q.value(QStringLiteral("fim_string")).toInt(), 13);
        // Places count from 1 with STX as the first: the stability letter is at 2 and the six
        // digits fill 3 to 8.
        QCOMPARE(q.value(QStringLiteral("posicoes_estab")).toInt(), 2);
        QCOMPARE(q.value(QStringLiteral("posicoes_peso")).toInt(), 3);
        QCOMPARE(q.value(QStringLiteral("tamanho_string")).toInt(), 6);
        QCOMPARE(q.value(QStringLiteral("caracter_estab")).toString(), QStringLiteral("D"));
        QVERIFY(!q.next());
    }

    void demoWeighingsFillTheLastWeek()
    {
        TestDatabase db(TestDatabase::Source::Demo);
        QSqlDatabase s = db.connectOperator(QStringLiteral("operador"));
        // The query below filters by get_empresa(), so the company has to be chosen first and on
        // this same connection.
        run(s, QStringLiteral("select pkg_tervo.set_empresa(1)"));
        // pending, closed and cancelled weighings of the meat category within the default range
        QSqlQuery q = run(s, QStringLiteral(R"(select
              count(*) filter (where cancelado = 0 and (peso_bruto = 0 or tara = 0)),
              count(*) filter (where cancelado = 0 and peso_bruto <> 0 and tara <> 0),
              count(*) filter (where cancelado = 1)
            from tervo_pec.pesagem
           where codigo_empresa = pkg_tervo.get_empresa()
             and data_criacao between current_date - 7 and current_date)"));
        QVERIFY(q.next());
        // Lower bounds and not exact counts, so weighings can be added to the demo. The first
        // count is of weighings with gross or tare still zero, the second of those with both, the
        // third of cancelled ones.
        QVERIFY(q.value(0).toInt() >= 3);
        QVERIFY(q.value(1).toInt() >= 3);
        QVERIFY(q.value(2).toInt() >= 1);

        // The tare is an argument and not read from the row here; with one given, L means nothing
        // is dispatched yet and E below means part of it is.
        QCOMPARE(value(s, QStringLiteral("select pkg_pesagem.status_veiculo(1002, 15020)")).toString(), QStringLiteral("L"));
        QCOMPARE(value(s, QStringLiteral("select pkg_pesagem.status_veiculo(1009, 15610)")).toString(), QStringLiteral("E"));
        // the divergent weighing the list shows in red
        QCOMPARE(value(s, QStringLiteral("select count(*) from tervo_ven.romaneio where id_pesagem = 1004 "
                          "having sum(diferenca_peso) <> 0 and max(data_liberacao_peso) is null"))
                     .toInt(),
                 1);
        // new numbers never collide with the demo's
        QVERIFY(value(s, QStringLiteral("select nextval('tervo_pec.sq_pesagem')")).toLongLong()
                > value(s, QStringLiteral("select max(id_pesagem) from tervo_pec.pesagem")).toLongLong());
        // nextval uses the number up, which is harmless in this test's own database. It has to be
        // above the highest stored number, or a new item would hit the primary key.
        QVERIFY(value(s, QStringLiteral("select nextval('tervo_pec.sq_pesagem_item')")).toLongLong()
                > value(s, QStringLiteral("select max(id_pesagem_item) from tervo_pec.pesagem_item")).toLongLong());
        // the employee who may release divergences logs in as 'supervisor'
        QCOMPARE(value(s, QStringLiteral("select libera_carregamento_divergente from tervo_rh.funcionario where username = 'SUPERVISOR'")).toInt(), 1);
        // the demo's read-only login
        QSqlDatabase c = db.connectOperator(QStringLiteral("consulta"));
        QCOMPARE(value(c, QStringLiteral("select pkg_tervo.get_no_insert() + pkg_tervo.get_no_update() + pkg_tervo.get_no_delete()")).toInt(), 3);
        // The table keeps logins in capitals while session_user has them as created, hence
        // upper(). No row means no category in which this login was given the right to type
        // weights.
        QCOMPARE(value(c, QStringLiteral("select count(*) from tervo_pec.categoria_pesagem_usuario where usuario = upper(session_user)")).toInt(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSuiteRules)
#include "tst_database_rules.moc"
