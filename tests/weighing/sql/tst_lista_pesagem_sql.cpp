// The weighing list statement and the list screen's other queries against the real database,
// run as the demo operator through the module's dataset.
#include "BaseSql.h"
#include "platform/db/TempQuery.h"
#include "weighing/sql/CamposListaPesagem.h"
#include "weighing/sql/ListaPesagem.h"

#include <QtTest>

using basesql::Pesagem;

// Checks the weighing list and its companion queries by inserting known records and comparing the
// columns that come back. Most tests store one weighing through b.insere, add vehicles, tickets,
// orders or items with plain SQL, and then fetch the row with linha or the listed numbers with
// ids. Both helpers run MainTable with the parameters b.lista builds for a tab (P pending, F
// closed, C cancelled) and a category. The weights a test stores therefore decide on which tab it
// must look. The database in b is opened and closed around each data row.
class TestListaPesagemSql : public QObject {
    Q_OBJECT
    basesql::Base b;

    // Returns the weighing numbers in the order the query lists them, so a comparison checks the
    // order as well as the content.
    QList<qint64> ids(const QString &situacao, int categoria, const QVariantMap &outros = {})
    {
        QVariantMap p = b.lista(situacao, categoria);
        // QVariantMap::insert replaces the value of a key already there, so an entry in outros
        // overrides the default from b.lista.
        for (auto it = outros.begin(); it != outros.end(); ++it)
            p.insert(it.key(), it.value());
        QList<qint64> out;
        for (const basesql::Linha &l : b.linhas(sqlpesagem::MainTable(), p))
            out << l[campos::lista::NumeroPesagem].toLongLong();
        return out;
    }

    // The single row of weighing id on the given tab.
    basesql::Linha linha(qint64 id, const QString &situacao, int categoria)
    {
        const QList<basesql::Linha> rows = b.linhas(sqlpesagem::MainTable(), b.lista(situacao, categoria));
        // All matches are collected instead of stopping at the first, so a join that repeats the
        // weighing is noticed.
        QList<basesql::Linha> found;
        for (const basesql::Linha &l : rows)
            if (l[campos::lista::NumeroPesagem].toLongLong() == id)
                found << l;
        // Zero rows and repeated rows both fail. QCOMPARE cannot be used here because it expands
        // to a plain return, which a function with a result does not accept.
        if (found.size() != 1) {
            QTest::qFail(qPrintable(QStringLiteral("weighing %1 listed %2 times").arg(id).arg(found.size())),
                         __FILE__, __LINE__);
            // qFail records the failure but does not leave the calling test, which goes on with
            // this empty row.
            return {};
        }
        return found.first();
    }

private slots:
    void init() { b.inicia(); }
    void cleanup() { b.encerra(); }

    // A weighing is closed once both weights are above zero, and a null weight counts like 0.
    // Cancelling decides the tab before the weights do, but SITUACAO still follows the weights, so
    // the C tab shows both FECHADA and PENDENTE.
    void situacaoEAbas_data()
    {
        QTest::addColumn<QString>("bruto");
        QTest::addColumn<QString>("tara");
        QTest::addColumn<int>("cancelado");
        QTest::addColumn<QString>("aba");
        QTest::addColumn<QString>("situacao");
        QTest::newRow("gross 0, tare 5000") << "0" << "5000" << 0 << "P" << "PENDENTE";
        QTest::newRow("gross 5000, tare 0") << "5000" << "0" << 0 << "P" << "PENDENTE";
        QTest::newRow("both weights") << "45000" << "15000" << 0 << "F" << "FECHADA";
        QTest::newRow("gross not captured (null)") << "NULL" << "15000" << 0 << "P" << "PENDENTE";
        QTest::newRow("cancelled closed") << "45000" << "15000" << 1 << "C" << "FECHADA";
        QTest::newRow("cancelled pending") << "0" << "15000" << 1 << "C" << "PENDENTE";
    }

    void situacaoEAbas()
    {
        QFETCH(QString, bruto);
        QFETCH(QString, tara);
        QFETCH(int, cancelado);
        QFETCH(QString, aba);
        QFETCH(QString, situacao);
        b.insere({.id = 10, .bruto = bruto, .tara = tara, .cancelado = cancelado});
        // Asks for all three tabs, so the weighing must appear on its own tab and be absent from
        // the other two.
        for (const QString &t : {QStringLiteral("P"), QStringLiteral("F"), QStringLiteral("C")})
            QCOMPARE(ids(t, 1), t == aba ? QList<qint64>{10} : QList<qint64>{});
        QCOMPARE(linha(10, aba, 1)[QStringLiteral("SITUACAO")].toString(), situacao);
    }

    // The range includes its first day: a weighing 7 days old is listed, one 8 days old is not.
    // Each false row changes a single value against the first row, so only that filter can have
    // dropped the weighing.
    void filtros_data()
    {
        QTest::addColumn<int>("empresa");
        QTest::addColumn<int>("categoria");
        QTest::addColumn<int>("diasAtras");
        QTest::addColumn<int>("categoriaLista");
        QTest::addColumn<bool>("listada");
        QTest::newRow("today") << 1 << 1 << 0 << 1 << true;
        QTest::newRow("first day of the range") << 1 << 1 << 7 << 1 << true;
        QTest::newRow("before the range") << 1 << 1 << 8 << 1 << false;
        QTest::newRow("other company") << 2 << 1 << 0 << 1 << false;
        QTest::newRow("other category") << 1 << 2 << 0 << 1 << false;
        // Category 0 matches nothing; it does not stand for all categories.
        QTest::newRow("no category chosen (0)") << 1 << 1 << 0 << 0 << false;
    }

    void filtros()
    {
        QFETCH(int, empresa);
        QFETCH(int, categoria);
        QFETCH(int, diasAtras);
        QFETCH(int, categoriaLista);
        QFETCH(bool, listada);
        // Only the tare is given, which puts the weighing on the pending tab asked for below.
        b.insere({.id = 20, .empresa = empresa, .categoria = categoria, .diasAtras = diasAtras, .tara = QStringLiteral("9000")});
        QCOMPARE(ids(QStringLiteral("P"), categoriaLista), listada ? QList<qint64>{20} : QList<qint64>{});
    }

    // DIFERENCA_TARA is the registered tare minus the tare weighed, which is 14800 throughout:
    // 15000 - 14800 = 200. Plates are compared without blanks and dashes on either side, and only
    // active vehicles count.
    void frota_data()
    {
        // vehicles: code, plate, active flag, tare; expected registered tare (null: no active vehicle)
        QTest::addColumn<QStringList>("veiculos");
        QTest::addColumn<QString>("placaPesagem");
        QTest::addColumn<QVariant>("taraVeiculo");
        QTest::addColumn<QVariant>("capacidade");
        QTest::addColumn<double>("diferencaTara");
        // An invalid QVariant, for which isNull is true; it marks the rows where the column must
        // come back null.
        const QVariant nulo;
        QTest::newRow("dash in the fleet plate") << QStringList{QStringLiteral("40|ABC-1234|A|15000|27000")} << QStringLiteral("ABC 1234")
                                                 << QVariant(15000.0) << QVariant(27000.0) << 200.0;
        QTest::newRow("blanks and dashes in the fleet plate") << QStringList{QStringLiteral("40|AB C-12 34|A|15000|27000")}
                                                              << QStringLiteral("ABC 1234") << QVariant(15000.0)
                                                              << QVariant(27000.0) << 200.0;
        QTest::newRow("weighing plate without blank") << QStringList{QStringLiteral("40|ABC-1234|A|15000|27000")} << QStringLiteral("ABC1234")
                                                      << QVariant(15000.0) << QVariant(27000.0) << 200.0;
        // Both plates reduce to ABC1234, so both vehicles match. Code 42 wins, giving 15600 -
        // 14800 = 800 and its own capacity of 28000.
        QTest::newRow("highest code among active") << QStringList{QStringLiteral("41|ABC-1234|A|15400|27000"),
                                                                 QStringLiteral("42|ABC 1234|A|15600|28000")}
                                                   << QStringLiteral("ABC 1234") << QVariant(15600.0) << QVariant(28000.0) << 800.0;
        // The active filter has to come before the choice of the highest code. Choosing first
        // would pick 43, find it inactive and leave the weighing without a vehicle.
        QTest::newRow("inactive with a higher code ignored") << QStringList{QStringLiteral("41|ABC-1234|A|15400|27000"),
                                                                           QStringLiteral("43|ABC1234|I|16000|30000")}
                                                             << QStringLiteral("ABC 1234") << QVariant(15400.0)
                                                             << QVariant(27000.0) << 600.0;
        QTest::newRow("only inactive") << QStringList{QStringLiteral("43|ABC-1234|I|16000|30000")} << QStringLiteral("ABC 1234") << nulo << nulo
                                       << 0.0;
        QTest::newRow("not in the fleet") << QStringList{QStringLiteral("44|XYZ-9999|A|16000|30000")} << QStringLiteral("ABC 1234") << nulo
                                          << nulo << 0.0;
        // The vehicle is found, so its capacity is shown although its tare is null. The difference
        // is then 0 and not -14800.
        QTest::newRow("registered tare empty") << QStringList{QStringLiteral("45|ABC-1234|A|NULL|27000")} << QStringLiteral("ABC 1234")
                                               << QVariant(QMetaType(QMetaType::Double)) << QVariant(27000.0)
                                               << 0.0;
        QTest::newRow("no plate") << QStringList{QStringLiteral("40|ABC-1234|A|15000|27000")} << QString() << nulo << nulo << 0.0;
    }

    void frota()
    {
        QFETCH(QStringList, veiculos);
        QFETCH(QString, placaPesagem);
        QFETCH(QVariant, taraVeiculo);
        QFETCH(QVariant, capacidade);
        QFETCH(double, diferencaTara);
        // Each text is code|plate|active flag|tare|capacity. All five parts must be present, since
        // they are read by index.
        for (const QString &v : veiculos) {
            const QStringList f = v.split(u'|');
            b.veiculo(f[0].toLongLong(), f[1], f[2], f[3], f[4]);
        }
        b.insere({.id = 30, .placa = placaPesagem, .tara = QStringLiteral("14800")});
        const basesql::Linha l = linha(30, QStringLiteral("P"), 1);
        QCOMPARE(l[QStringLiteral("TARA_VEICULO")].isNull(), taraVeiculo.isNull());
        if (!taraVeiculo.isNull())
            QCOMPARE(l[QStringLiteral("TARA_VEICULO")].toDouble(), taraVeiculo.toDouble());
        QCOMPARE(l[QStringLiteral("CAPACIDADE_CARGA")].isNull(), capacidade.isNull());
        if (!capacidade.isNull())
            QCOMPARE(l[QStringLiteral("CAPACIDADE_CARGA")].toDouble(), capacidade.toDouble());
        QCOMPARE(l[QStringLiteral("DIFERENCA_TARA")].toDouble(), diferencaTara);
    }

    // The flag is 1 when the differences of all tickets of the weighing add up to something other
    // than zero and none of the tickets has a release date.
    void existeDivergencia_data()
    {
        // tickets: difference|release date ("-" none)
        QTest::addColumn<QStringList>("romaneios");
        QTest::addColumn<int>("esperado");
        QTest::newRow("no ticket") << QStringList{} << 0;
        QTest::newRow("difference, not released") << QStringList{QStringLiteral("850|-")} << 1;
        QTest::newRow("difference, released") << QStringList{QStringLiteral("850|2024-01-02")} << 0;
        // The sum decides, not the single tickets: 100 + (-100) = 0, so nothing is reported.
        QTest::newRow("differences summing to zero") << QStringList{QStringLiteral("100|-"), QStringLiteral("-100|-")} << 0;
        // A single release date clears the whole weighing, even though the 500 belongs to the
        // other ticket.
        QTest::newRow("one of two released") << QStringList{QStringLiteral("500|-"), QStringLiteral("NULL|2024-01-02")} << 0;
        QTest::newRow("no difference recorded") << QStringList{QStringLiteral("NULL|-")} << 0;
    }

    void existeDivergencia()
    {
        QFETCH(QStringList, romaneios);
        QFETCH(int, esperado);
        b.insere({.id = 40, .categoria = 2, .bruto = QStringLiteral("45000"), .tara = QStringLiteral("15000")});
        // Counts up so that each ticket gets a number of its own.
        int n = 5000;
        for (const QString &r : romaneios) {
            const QStringList f = r.split(u'|');
            // The difference goes in as it stands, a number or NULL. The date needs quotes, so the
            // dash is turned into an unquoted NULL first.
            b.tdb->exec(QStringLiteral("INSERT INTO tervo_ven.romaneio (sequencial_romaneio, codigo_empresa, id_pesagem,"
                                       " diferenca_peso, data_liberacao_peso) VALUES (%1, 1, 40, %2, %3)")
                            .arg(n++).arg(f[0], f[1] == QStringLiteral("-") ? QStringLiteral("NULL") : u'\'' + f[1] + u'\''));
        }
        QCOMPARE(linha(40, QStringLiteral("F"), 2)[QStringLiteral("EXISTE_DIVERGENCIA")].toInt(), esperado);
    }

    // The text follows the tare first and then the orders on the ticket: no tare, waiting for
    // weighing; none dispatched, cleared for loading; some dispatched, loading; all dispatched,
    // loading finished. Category 1, which has no invoicing check, gets null.
    void statusVeiculo_data()
    {
        // orders of the weighing's ticket: their dispatched flags
        QTest::addColumn<int>("categoria");
        QTest::addColumn<QString>("tara");
        QTest::addColumn<int>("cancelado");
        QTest::addColumn<QList<int>>("pedidos");
        QTest::addColumn<QString>("aba");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("no tare") << 2 << "0" << 0 << QList<int>{} << "P" << "Aguardando Pesagem";
        QTest::newRow("tare, nothing dispatched") << 2 << "15000" << 0 << QList<int>{0} << "P"
                                                  << "Liberado para Carregamento";
        // One of two orders is enough to count as loading; only when both flags are 1, as in the
        // next row, is the loading finished.
        QTest::newRow("tare, some dispatched") << 2 << "15000" << 0 << QList<int>{1, 0} << "P" << "Em Carregamento";
        QTest::newRow("tare, all dispatched") << 2 << "15000" << 0 << QList<int>{1, 1} << "P"
                                              << "Carregamento Concluído";
        // Cancelling moves the weighing to the C tab but leaves the status text as the orders give
        // it.
        QTest::newRow("cancelled") << 2 << "15000" << 1 << QList<int>{1} << "C" << "Carregamento Concluído";
        QTest::newRow("category without invoicing check") << 1 << "15000" << 0 << QList<int>{1} << "P" << QString();
        QTest::newRow("cancelled, no invoicing check") << 1 << "15000" << 1 << QList<int>{1} << "C" << QString();
    }

    void statusVeiculo()
    {
        QFETCH(int, categoria);
        QFETCH(QString, tara);
        QFETCH(int, cancelado);
        QFETCH(QList<int>, pedidos);
        QFETCH(QString, aba);
        QFETCH(QString, esperado);
        b.insere({.id = 50, .categoria = categoria, .tara = tara, .cancelado = cancelado});
        // The ticket is written for every row, so in the first one the weighing has a ticket
        // without orders.
        b.tdb->exec(QStringLiteral("INSERT INTO tervo_ven.romaneio (sequencial_romaneio, codigo_empresa, id_pesagem) VALUES (5100, 1, 50)"));
        int n = 9100;
        for (int expedido : pedidos)
            b.tdb->exec(QStringLiteral("INSERT INTO tervo_ven.pedido (sequencial_pedido, codigo_empresa,"
                                       " sequencial_romaneio, expedido) VALUES (%1, 1, 5100, %2)").arg(n++).arg(expedido));
        const QVariant status = linha(50, aba, categoria)[QStringLiteral("STATUS_VEICULO")];
        // Rows that expect no status hold a null QString. The null state is compared separately
        // because toString gives an empty text for a null column, which would also equal an empty
        // text from the query.
        QCOMPARE(status.isNull(), esperado.isNull());
        QCOMPARE(status.toString(), esperado);
    }

    // Both weights put the weighing on the closed tab. Its category 2 and its tare would fit a
    // status on the pending tab, so the null comes from the tab.
    void statusVeiculoSoNasAbasPendenteECancelada()
    {
        b.insere({.id = 51, .categoria = 2, .bruto = QStringLiteral("40000"), .tara = QStringLiteral("15000")});
        QVERIFY(linha(51, QStringLiteral("F"), 2)[QStringLiteral("STATUS_VEICULO")].isNull());
    }

    // Where it is computed, the loaded weight is 20000 + 40 x 1.5 + 4 x 25 = 20160 and the load
    // difference is the net weight minus that: 30000 - 20160 = 9840.
    void pesoCarregado_data()
    {
        QTest::addColumn<int>("categoria");
        QTest::addColumn<bool>("comRomaneio");
        QTest::addColumn<double>("pesoCarregado");
        QTest::addColumn<double>("diferencaCarga");
        // net 30000; ticket: 20000 kg of dispatched items + 40 hooks x 1.5 kg + 4 pallets x 25 kg
        QTest::newRow("invoicing check, ticket") << 2 << true << 20160.0 << 9840.0;
        // Without a ticket the load difference is 0, not the full net weight of 30000.
        QTest::newRow("invoicing check, no ticket") << 2 << false << 0.0 << 0.0;
        QTest::newRow("no invoicing check") << 1 << true << 0.0 << 0.0;
    }

    void pesoCarregado()
    {
        QFETCH(int, categoria);
        QFETCH(bool, comRomaneio);
        QFETCH(double, pesoCarregado);
        QFETCH(double, diferencaCarga);
        b.insere({.id = 60, .categoria = categoria, .bruto = QStringLiteral("45000"), .tara = QStringLiteral("15000")});
        // One call sends three statements in order of dependence: the ticket, the order naming the
        // ticket, the items naming the order. Item 92002 is not dispatched, so its 700 kg must
        // stay out; counting it would give 20860.
        if (comRomaneio)
            b.tdb->exec(QStringLiteral("INSERT INTO tervo_ven.romaneio (sequencial_romaneio, codigo_empresa, id_pesagem,"
                        " quantidade_gancho, quantidade_pallet) VALUES (5200, 1, 60, 40, 4);"
                        "INSERT INTO tervo_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, expedido)"
                        " VALUES (9200, 1, 5200, 1);"
                        "INSERT INTO tervo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido,"
                        " quantidade_peso_bruto, expedido) VALUES (92001, 9200, 20000, 1), (92002, 9200, 700, 0)"));
        const basesql::Linha l = linha(60, QStringLiteral("F"), categoria);
        QCOMPARE(l[QStringLiteral("PESO_CARREGADO")].toDouble(), pesoCarregado);
        QCOMPARE(l[QStringLiteral("DIFERENCA_CARGA")].toDouble(), diferencaCarga);
    }

    // With no gross weight the weighing is pending. On the closed tab its ticket would count as
    // 20000 + 40 x 1.5 = 20060, so a zero here shows that the tab switches the calculation off.
    void pesoCarregadoSoNaAbaFechada()
    {
        b.insere({.id = 61, .categoria = 2, .tara = QStringLiteral("15000")});
        b.tdb->exec(QStringLiteral("INSERT INTO tervo_ven.romaneio (sequencial_romaneio, codigo_empresa, id_pesagem,"
                    " quantidade_gancho) VALUES (5201, 1, 61, 40);"
                    "INSERT INTO tervo_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, expedido)"
                    " VALUES (9201, 1, 5201, 1);"
                    "INSERT INTO tervo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido,"
                    " quantidade_peso_bruto, expedido) VALUES (92011, 9201, 20000, 1)"));
        const basesql::Linha l = linha(61, QStringLiteral("P"), 2);
        QCOMPARE(l[QStringLiteral("PESO_CARREGADO")].toDouble(), 0.0);
        QCOMPARE(l[QStringLiteral("DIFERENCA_CARGA")].toDouble(), 0.0);
    }

    // The answer is Sim as soon as one item has an exit date and no entry date, whatever the other
    // items say.
    void pendenteSaida_data()
    {
        // items: exit date set?|entry date set?
        QTest::addColumn<QStringList>("itens");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("no item") << QStringList{} << QStringLiteral("Não");
        QTest::newRow("vehicle outside") << QStringList{QStringLiteral("1|0")} << QStringLiteral("Sim");
        QTest::newRow("vehicle back") << QStringList{QStringLiteral("1|1")} << QStringLiteral("Não");
        // The finished first trip does not hide the open second one.
        QTest::newRow("back once, outside again") << QStringList{QStringLiteral("1|1"), QStringLiteral("1|0")} << QStringLiteral("Sim");
        // A missing entry date alone is not enough; the vehicle must have left first.
        QTest::newRow("item without exit date") << QStringList{QStringLiteral("0|0")} << QStringLiteral("Não");
    }

    void pendenteSaida()
    {
        QFETCH(QStringList, itens);
        QFETCH(QString, esperado);
        b.insere({.id = 70, .categoria = 3, .tara = QStringLiteral("15000")});
        int n = 1;
        for (const QString &i : itens) {
            const QStringList f = i.split(u'|');
            // A flag of 1 writes the current time and 0 writes NULL. The exit weight is the same
            // 20000 in all rows, so only the two dates can change the answer.
            b.tdb->exec(QStringLiteral("INSERT INTO tervo_pec.pesagem_item (id_pesagem_item, id_pesagem, data_saida,"
                                       " peso_saida, data_entrada) VALUES (%1, 70, %2, 20000, %3)")
                            .arg(n++)
                            .arg(f[0] == QStringLiteral("1") ? QStringLiteral("localtimestamp(0)") : QStringLiteral("NULL"), f[1] == QStringLiteral("1") ? QStringLiteral("localtimestamp(0)") : QStringLiteral("NULL")));
        }
        QCOMPARE(linha(70, QStringLiteral("P"), 3)[QStringLiteral("PENDENTE_SAIDA")].toString(), esperado);
    }

    // The description joins the driver and the entry time in day/month/year form. It uses the
    // entry at 07:02 and not the arrival at 06:55. The driver is spliced in as SQL, so a name
    // carries its own quotes.
    void controleVeiculo_data()
    {
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("motorista");
        QTest::addColumn<QVariant>("descricao");
        QTest::newRow("linked record") << "7001" << "'JOSÉ DA SILVA'"
                                       << QVariant(QStringLiteral("JOSÉ DA SILVA - Data Entrada: 05/03/2024 07:02"));
        // A null driver becomes an empty text; plain concatenation with a null would make the
        // whole description null.
        QTest::newRow("record without driver") << QStringLiteral("7001") << QStringLiteral("NULL") << QVariant(QStringLiteral(" - Data Entrada: 05/03/2024 07:02"));
        // A link of 0 means no record, just like null.
        QTest::newRow("no record (0)") << "0" << "'JOSÉ DA SILVA'" << QVariant();
        QTest::newRow("no record (null)") << "NULL" << "'JOSÉ DA SILVA'" << QVariant();
    }

    void controleVeiculo()
    {
        QFETCH(QString, controle);
        QFETCH(QString, motorista);
        QFETCH(QVariant, descricao);
        // Record 7001 exists in every row, so the empty columns of the last two rows come from the
        // link and not from a missing record.
        b.tdb->exec(QStringLiteral("INSERT INTO tervo_pec.controle_veiculo (sequencial_controle_veiculo, codigo_empresa,"
                                   " placa_veiculo, motorista, data_chegada, data_entrada, data_saida)"
                                   " VALUES (7001, 1, 'ABC 1234', %1, '2024-03-05 06:55', '2024-03-05 07:02',"
                                   " '2024-03-05 11:30')").arg(motorista));
        b.insere({.id = 80, .tara = QStringLiteral("15000"), .controle = controle});
        const basesql::Linha l = linha(80, QStringLiteral("P"), 1);
        QCOMPARE(l[QStringLiteral("DESCRICAO_CONTROLE")].isNull(), descricao.isNull());
        QCOMPARE(l[QStringLiteral("DESCRICAO_CONTROLE")].toString(), descricao.toString());
        // Without the link both times must be null, which toDateTime turns into the invalid
        // QDateTime compared below.
        const bool ligado = controle == QStringLiteral("7001");
        QCOMPARE(l[QStringLiteral("DATA_SAIDA_CONTROLE")].toDateTime(),
                 ligado ? QDateTime(QDate(2024, 3, 5), QTime(11, 30)) : QDateTime());
        QCOMPARE(l[QStringLiteral("DATA_CHEGADA_CONTROLE")].toDateTime(),
                 ligado ? QDateTime(QDate(2024, 3, 5), QTime(6, 55)) : QDateTime());
    }

    void camposEOrdem()
    {
        b.veiculo(40, QStringLiteral("ABC-1234"), QStringLiteral("A"), QStringLiteral("15000"));
        // Stored as 91, 93, 92 so that the order of insertion cannot pass for the expected one.
        // Only 93 has a plate outside the fleet.
        b.insere({.id = 91, .placa = QStringLiteral("ABC 1234"), .tara = QStringLiteral("15000")});
        b.insere({.id = 93, .placa = QStringLiteral("XYZ 0001"), .tara = QStringLiteral("15000")});
        b.insere({.id = 92, .placa = QStringLiteral("ABC 1234"), .tara = QStringLiteral("15000")});
        // The 59 seconds show that the time is cut to minutes and not rounded: 07:09:59 must read
        // 07:09.
        b.tdb->exec(QStringLiteral("UPDATE tervo_pec.pesagem SET data_tara = '2024-03-05 07:09:59',"
                    " data_peso_bruto_parcial = '2024-03-05 18:30:00', peso_bruto_parcial = 12000 WHERE id_pesagem = 92"));
        auto q = b.abre(sqlpesagem::MainTable(), b.lista(QStringLiteral("P"), 1));
        // newest first, fleet vehicles and others alike
        QList<qint64> ordem;
        for (q->first(); !q->eof(); q->next())
            ordem << q->value(campos::lista::NumeroPesagem).toLongLong();
        QCOMPARE(ordem, (QList<qint64>{93, 92, 91}));
        // The loop above left the dataset at its end, so the row to inspect has to be located
        // again.
        QVERIFY(q->locate(campos::lista::NumeroPesagem, 92));
        QCOMPARE(q->value(campos::lista::HorarioTara).toString(), QStringLiteral("07:09"));
        QCOMPARE(q->value(campos::lista::HorarioPesoParcial).toString(), QStringLiteral("18:30"));
        QCOMPARE(q->value(campos::lista::PesoBrutoParcial).toDouble(), 12000.0);
        QCOMPARE(q->value(campos::lista::CategoriaPesagem).toString(), QStringLiteral("Portaria"));
        QCOMPARE(q->value(QStringLiteral("PESAGEM_LOCAL_EMBARQUE")).toInt(), 0);
        // A partial gross weight has its own time column and does not fill the one of the final
        // gross weight, which is still missing here.
        QVERIFY(q->value(campos::lista::HorarioPeso).isNull());
        // the names the screens, reports and update statements use (campos::lista), spelt exactly
        // as the system writes them
        QStringList nomes;
        for (db::Field *f : q->fields())
            nomes << f->fieldName();
        // The names are written out instead of taken from campos::lista, so changing a constant
        // and the query together still fails here. fromUtf8 is needed for the accented letters,
        // and the name itself serves as the failure message.
        for (const char *n : {"Número Pesagem", "Placa", "UF Placa", "Peso Bruto (Kg)", "Data Peso Bruto",
                              "Horário Peso", "Tara (Kg)", "Data Tara", "Horário Tara", "Usuário", "Líquido (Kg)",
                              "Categoria Pesagem", "Peso Bruto Parcial (Kg)", "Data Peso Bruto Parcial",
                              "Horário Peso Parcial"})
            QVERIFY2(nomes.contains(QString::fromUtf8(n)), n);
        // Adding or removing a column of the list means changing this number too.
        QCOMPARE(nomes.size(), 70);
        // the row's version as stored, which the update checks
        QCOMPARE(q->value(QStringLiteral("VERSAO_REGISTRO")).toLongLong(),
                 b.tdb->scalar(QStringLiteral("SELECT xmin::text::bigint FROM tervo_pec.pesagem WHERE id_pesagem = 92")).toLongLong());
    }

    void marcadoresReescritos()
    {
        // The title ordering and the filter builder cut the text at the marker lines and append
        // their own clauses, naming the list's fields.
        b.insere({.id = 101, .placa = QStringLiteral("AAA 0001"), .tara = QStringLiteral("15000")});
        b.insere({.id = 102, .placa = QStringLiteral("CCC 0003"), .tara = QStringLiteral("15000")});
        b.insere({.id = 103, .placa = QStringLiteral("BBB 0002"), .tara = QStringLiteral("15000")});
        QStringList sql = sqlpesagem::MainTable();
        // indexOf on a list compares whole entries, so each marker must be a line of its own with
        // exactly this spelling. A changed blank gives -1 and fails the check below.
        const qsizetype w = sql.indexOf(QStringLiteral("/* Clausula WHERE */"));
        const qsizetype o = sql.indexOf(QStringLiteral("/* Clausula ORDER BY */"));
        QVERIFY(w > 0 && o > w);
        // Exactly one line may follow the ordering marker, because a replacement drops everything
        // after it.
        QCOMPARE(sql.mid(o + 1), QStringList{QStringLiteral("ORDER BY \"Número Pesagem\" DESC")});
        // Keeps the lines before the filter marker; the marker itself goes too and is added again
        // with the new clauses.
        sql = sql.mid(0, w);
        // PostgreSQL does not accept output names of the same SELECT in its WHERE clause. The text
        // before the marker must therefore read from an inner query that already exposes "Placa".
        sql << QStringLiteral("/* Clausula WHERE */") << QStringLiteral("WHERE ") << QStringLiteral("  \"Placa\" <> 'CCC 0003'")
            << QStringLiteral("/* Clausula ORDER BY */") << QStringLiteral("ORDER BY \"Placa\" ASC");
        QList<qint64> ordem;
        for (const basesql::Linha &l : b.linhas(sql, b.lista(QStringLiteral("P"), 1)))
            ordem << l[campos::lista::NumeroPesagem].toLongLong();
        // 102 is filtered out by its plate. The other two come by plate, AAA before BBB; the
        // default ordering would give 103 first.
        QCOMPARE(ordem, (QList<qint64>{101, 103}));
    }

    // Only the first line of each text is examined, so the verb and the tag must stand together at
    // its start, separated by single blanks.
    void tagDosComandos()
    {
        QVERIFY(sqlpesagem::MainTable().first().startsWith(QLatin1String("SELECT /*PRG# 3284*/ ")));
        QVERIFY(sqlpesagem::Q_Empresa().first().startsWith(QLatin1String("SELECT /*PRG# 3284*/ ")));
        QVERIFY(sqlpesagem::Q_BalancaPec().first().startsWith(QLatin1String("SELECT /*PRG# 3284*/ ")));
        QVERIFY(sqlpesagem::CancelaPesagem().first().startsWith(QLatin1String("UPDATE /*PRG# 3284*/ ")));
    }

    void empresas()
    {
        const QList<basesql::Linha> l = b.linhas(sqlpesagem::Q_Empresa());
        QCOMPARE(l.size(), 2); // company 3 is not the operator's
        QCOMPARE(l[0][QStringLiteral("CODIGO_EMPRESA")].toInt(), 1);
        // The code is padded to two digits in RAZAO_SOCIAL, while RAZAO_EMPRESA carries the bare
        // name.
        QCOMPARE(l[0][QStringLiteral("RAZAO_SOCIAL")].toString(), QStringLiteral("(01) Frigorífico Um"));
        QCOMPARE(l[0][QStringLiteral("RAZAO_EMPRESA")].toString(), QStringLiteral("Frigorífico Um"));
        QCOMPARE(l[0][QStringLiteral("ENDERECO")].toString(), QStringLiteral("Rua A 10"));
        QCOMPARE(l[0][QStringLiteral("CIDADE")].toString(), QStringLiteral("Campo Grande - MS / (67) 3000-0000"));
        QCOMPARE(l[0][QStringLiteral("BAIRRO")].toString(), QStringLiteral("Centro"));
        // missing number and phone leave the rest of the text
        QCOMPARE(l[1][QStringLiteral("RAZAO_SOCIAL")].toString(), QStringLiteral("(02) Frigorífico Dois"));
        // The separators stay when the value after them is missing, hence the trailing blank here
        // and after the slash in the next check.
        QCOMPARE(l[1][QStringLiteral("ENDERECO")].toString(), QStringLiteral("Rua B "));
        QCOMPARE(l[1][QStringLiteral("CIDADE")].toString(), QStringLiteral("Goiânia - GO / "));
    }

    void parametrosDaEmpresa()
    {
        // The automatic text is inserted before the sales parameters point to it by id 7. Those
        // parameters are updated and not inserted, so the base data must already hold a row for
        // company 1.
        b.tdb->exec(QStringLiteral("INSERT INTO tervo_pec.parametros (codigo_empresa, balanca, obrigatorio_entrada_veiculo)"
                    " VALUES (1, 'Toledo9091', 1);"
                    "INSERT INTO tervo.auto_texto (id_auto_texto, descricao, assunto, mensagem)"
                    " VALUES (7, 'Tara', 'Assunto X', 'Corpo <PLACA_VEICULO>');"
                    "UPDATE tervo_ven.parametros SET id_auto_texto_tara_logistica = 7, percentual_tolerancia_tara = 3"
                    " WHERE codigo_empresa = 1"));
        QCOMPARE(b.linhas(sqlpesagem::Q_BalancaPec(), {{QStringLiteral("codigo_empresa"), 1}})[0][QStringLiteral("BALANCA")].toString(),
                 QStringLiteral("Toledo9091"));
        // A company without a parameter row gives an empty result, not a row of nulls, so a reader
        // has to check before taking the first row.
        QVERIFY(b.linhas(sqlpesagem::Q_BalancaPec(), {{QStringLiteral("codigo_empresa"), 2}}).isEmpty());
        QCOMPARE(b.linhas(sqlpesagem::Q_Parametros(), {{QStringLiteral("CODIGO_EMPRESA"), 1}})[0][QStringLiteral("OBRIGATORIO_ENTRADA_VEICULO")].toInt(), 1);
        const basesql::Linha v = b.linhas(sqlpesagem::Q_ParametrosVenda(), {{QStringLiteral("CODIGO_EMPRESA"), 1}})[0];
        QCOMPARE(v[QStringLiteral("ASSUNTO")].toString(), QStringLiteral("Assunto X"));
        // The placeholder comes back as stored; the query does not replace it.
        QCOMPARE(v[QStringLiteral("MENSAGEM")].toString(), QStringLiteral("Corpo <PLACA_VEICULO>"));
        QCOMPARE(v[QStringLiteral("PESO_MAXIMO_BALANCAO")].toDouble(), 300.0);
        QCOMPARE(v[QStringLiteral("PERCENTUAL_TOLERANCIA_TARA")].toDouble(), 3.0);
        // no automatic text configured: the parameters still come
        b.tdb->exec(QStringLiteral("UPDATE tervo_ven.parametros SET id_auto_texto_tara_logistica = NULL"));
        // The text has to be joined optionally: an inner join would drop the whole parameter row,
        // and [0] would find nothing.
        QVERIFY(b.linhas(sqlpesagem::Q_ParametrosVenda(), {{QStringLiteral("CODIGO_EMPRESA"), 1}})[0][QStringLiteral("ASSUNTO")].isNull());
        const QList<basesql::Linha> cat = b.linhas(sqlpesagem::Q_Categoria());
        QCOMPARE(cat.size(), 3);
        // The default category reads Portaria in camposEOrdem when the list asks for 1, yet
        // Expedição comes first here, so the rows do not follow the category number.
        QCOMPARE(cat[0][QStringLiteral("DESCRICAO")].toString(), QStringLiteral("Expedição"));
        QCOMPARE(cat[0][QStringLiteral("CONFERE_FATURAMENTO")].toInt(), 1);
    }

    void vinculosECancelamento()
    {
        // Two closed weighings: 110 gets a reception and an outgoing invoice, 111 gets neither and
        // serves both as the empty case and as the one to cancel.
        b.insere({.id = 110, .bruto = QStringLiteral("45000"), .tara = QStringLiteral("15000")});
        b.insere({.id = 111, .bruto = QStringLiteral("45000"), .tara = QStringLiteral("15000")});
        b.tdb->exec(QStringLiteral("INSERT INTO tervo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao, id_pesagem)"
                    " VALUES (301, 1, localtimestamp(0), 110);"
                    "INSERT INTO tervo_mat.nota_saida (id_nota_saida, codigo_empresa, nota_saida, data_emissao, id_pesagem)"
                    " VALUES (801, 1, 48213, '2024-03-05 15:58', 110)"));
        QCOMPARE(b.linhas(sqlpesagem::Q_RecepcaoProduto(), {{QStringLiteral("ID_PESAGEM"), 110}})[0][QStringLiteral("ID_RECEPCAO_PRODUTO")].toInt(), 301);
        QVERIFY(b.linhas(sqlpesagem::Q_RecepcaoProduto(), {{QStringLiteral("ID_PESAGEM"), 111}}).isEmpty());
        const basesql::Linha ns = b.linhas(sqlpesagem::Q_NotaSaida(), {{QStringLiteral("ID_PESAGEM"), 110}})[0];
        QCOMPARE(ns[QStringLiteral("NOTA_SAIDA")].toInt(), 48213);
        QCOMPARE(ns[QStringLiteral("DATA_EMISSAO")].toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(15, 58)));
        QVERIFY(b.linhas(sqlpesagem::Q_NotaSaida(), {{QStringLiteral("ID_PESAGEM"), 111}}).isEmpty());

        // Cancelled only as the list read it: after another write the version read cancels nothing.
        const QVariant lida = linha(111, QStringLiteral("F"), 1)[QStringLiteral("VERSAO_REGISTRO")];
        // In PostgreSQL an UPDATE stores a new row version carrying the xmin of its own
        // transaction, so the value kept in lida no longer matches, although the column changed
        // has nothing to do with cancelling.
        b.tdb->exec(QStringLiteral("UPDATE tervo_pec.pesagem SET motorista = 'Outro motorista' WHERE id_pesagem = 111"));
        db::TempQuery q;
        q->setSql(sqlpesagem::CancelaPesagem());
        q->paramByName(QStringLiteral("ID_PESAGEM")).setValue(111);
        q->paramByName(QStringLiteral("VERSAO_REGISTRO")).setValue(lida);
        // A stale version raises no error. The count of affected rows is the only sign, so a
        // caller has to look at it.
        QCOMPARE(q->execSql(), 0);
        QVERIFY(ids(QStringLiteral("F"), 1).contains(111));
        // The statement and the id stay set; only the version is read afresh, which is enough for
        // the same update to take effect.
        q->paramByName(QStringLiteral("VERSAO_REGISTRO")).setValue(linha(111, QStringLiteral("F"), 1)[QStringLiteral("VERSAO_REGISTRO")]);
        QCOMPARE(q->execSql(), 1);
        // The cancelled weighing leaves the closed tab and 110 is untouched.
        QCOMPARE(ids(QStringLiteral("F"), 1), QList<qint64>{110});
        const basesql::Linha c = linha(111, QStringLiteral("C"), 1);
        // Only the id and the version were set as parameters, so the user and the time are filled
        // in without the caller's help.
        QCOMPARE(c[QStringLiteral("USUARIO_CANCELAMENTO")].toString(), QStringLiteral("OPERADOR"));
        // Five minutes in either direction allow for the run time and for a small gap between the
        // clocks of the database and the test machine.
        QVERIFY(qAbs(c[QStringLiteral("DATA_CANCELAMENTO")].toDateTime().secsTo(QDateTime::currentDateTime())) < 300);
    }
};

// Starts a QCoreApplication only, so the test runs without a display.
QTEST_GUILESS_MAIN(TestListaPesagemSql)
#include "tst_lista_pesagem_sql.moc"
