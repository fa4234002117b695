// Loading the workstation's scale parameters from the real database.
#include "platform/db/Database.h"
#include "scale/CarregaParametrizacaoPeriferico.h"
#include "tests/support/TestDatabase.h"

#include <QtTest>
#include <memory>


namespace {

using Leitura = QString (*)(const TParametrizacaoPeriferico &);

// One parameter that an item may override: its column, the two stored values (distinct, so a
// swapped or ignored source shows) and what the record holds for each.
struct Precedencia {
    // The same column name exists in the item's table and in the fallback table, so one UPDATE
    // text can be built for either by name.
    const char *coluna;
    bool doModelo; // the fallback is the scale model's row, not the workstation's
    // An SQL literal pasted unquoted into the UPDATE: text values carry their own single quotes,
    // numbers do not.
    const char *valorItem;
    const char *valorReserva;
    // A plain function pointer, so the lambdas in the table must stay without captures. Each one
    // turns its field into text, which lets numbers, flags, enums and strings share one
    // comparison.
    Leitura le;
    // What the loaded record holds, not what the column stores: 'EZ' is expected back as E, 'com2'
    // as COM2 and 12.6 as 13.
    const char *esperadoItem;
    const char *esperadoReserva;
};

// The default number format keeps six significant digits: 1.5 gives "1.5" and 9600 gives "9600".
// Flags and enums convert to double first, so true gives "1". A table value with more than six
// significant digits would be rounded or shown with an exponent.
QString n(double v) { return QString::number(v); }

// Tests refer to these rows by index, and each row yields two runs: the item's column filled, then
// empty. Enum columns are compared by number, so the rows for parity and flow control also pin the
// enum values, such as 2 for 'Software' and 1 for 'hardware'. Keep the two expected texts of a row
// different, or the source that was used could not be told apart.
const Precedencia precedencias[] = {
    {"armazena_buffer", false, "0", "1", [](const TParametrizacaoPeriferico &p) { return n(p.ArmazenaBuffer); }, "0", "1"},
    {"bits_dados", false, "7", "8", [](const TParametrizacaoPeriferico &p) { return n(p.BitsDados); }, "7", "8"},
    {"bits_parada", false, "2", "1.5", [](const TParametrizacaoPeriferico &p) { return n(p.BitsParada); }, "2", "1.5"},
    {"bits_segundos", false, "4800", "9600", [](const TParametrizacaoPeriferico &p) { return n(p.BitsSegundos); }, "4800", "9600"},
    {"caracter_estab", false, "'S'", "'EZ'", [](const TParametrizacaoPeriferico &p) { return p.CaracterEstab; }, "S", "E"},
    {"caracter_zerada", false, "'Z'", "'O'", [](const TParametrizacaoPeriferico &p) { return p.CaracterOsc; }, "Z", "O"},
    {"controle_fluxo", false, "'Software'", "'hardware'", [](const TParametrizacaoPeriferico &p) { return n(p.ControleFluxo); }, "2", "1"},
    {"fim_string", false, "13", "3", [](const TParametrizacaoPeriferico &p) { return n(p.CaracterFim); }, "13", "3"},
    {"inicio_string", false, "10", "2", [](const TParametrizacaoPeriferico &p) { return n(p.CaracterInicio); }, "10", "2"},
    {"intervalo_peso", false, "300", "500", [](const TParametrizacaoPeriferico &p) { return n(p.IntervaloPeso); }, "300", "500"},
    {"mascara_string_peso", false, "'#,##0.0'", "'#,##0'", [](const TParametrizacaoPeriferico &p) { return p.MascaraStringPeso; }, "#,##0.0", "#,##0"},
    {"numero_decimais", false, "2", "1", [](const TParametrizacaoPeriferico &p) { return n(p.NumeroDecimais); }, "2", "1"},
    {"paridade", false, "'Par'", "'ímpar'", [](const TParametrizacaoPeriferico &p) { return n(p.Paridade); }, "1", "2"},
    {"porta", false, "'com4'", "'com2'", [](const TParametrizacaoPeriferico &p) { return p.PortaComunicacao; }, "COM4", "COM2"},
    {"posicoes_estab", false, "8", "9", [](const TParametrizacaoPeriferico &p) { return n(p.PosicoesInicioEstab); }, "8", "9"},
    {"posicoes_peso", false, "2", "3", [](const TParametrizacaoPeriferico &p) { return n(p.PosicoesInicioPeso); }, "2", "3"},
    {"quantidade_verificacao_peso", false, "4", "6", [](const TParametrizacaoPeriferico &p) { return n(p.QuantidadeVerificacaoPeso); }, "4", "6"},
    {"sleep", false, "80", "250", [](const TParametrizacaoPeriferico &p) { return n(p.TempoEspera); }, "80", "250"},
    {"tamanho_string", false, "7", "6", [](const TParametrizacaoPeriferico &p) { return n(p.TamanhoString); }, "7", "6"},
    {"utiliza_estabilizacao_balanca", false, "0", "1", [](const TParametrizacaoPeriferico &p) { return n(p.UtilizaEstabilizacaoBalanca); }, "0", "1"},
    {"variacao_verificacao_peso", false, "3", "12.6", [](const TParametrizacaoPeriferico &p) { return n(p.VariacaoVerificacaoPeso); }, "3", "13"},
    {"forma_envio_peso", true, "0", "1", [](const TParametrizacaoPeriferico &p) { return n(p.FormaEnvioPeso); }, "0", "1"},
    {"posicao_inicio_seq_pesagem", true, "5", "20", [](const TParametrizacaoPeriferico &p) { return n(p.PosicaoInicioIndicadorPesagem); }, "5", "20"},
    {"tamanho_seq_pesagem", true, "7", "3", [](const TParametrizacaoPeriferico &p) { return n(p.TamanhoIndicadorPesagem); }, "7", "3"},
};

} // namespace

// Each test adds its own item rows to the workstation and model rows from init(), then calls the
// loader and inspects the record. The loader is given only company, workstation and optionally an
// item, never a connection, so the database object must be set up before the first call.
class TestParametrizacao : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::TestDatabase> tdb;
    // Works on the connection behind session, so it is created after that handle and released
    // before it.
    std::unique_ptr<db::Database> database;
    QSqlDatabase session;

private slots:
    // QtTest calls this before every test function and again before every data row. The
    // identifiers 900 and 901 are inserted each time, so a new TestDatabase must start without
    // them.
    void init()
    {
        tdb = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Source::Demo);
        session = tdb->connectOperator();
        database = std::make_unique<db::Database>();
        database->adoptHandle(session);
        // The model row. Nothing ties it to the workstation: only an item whose id_balanca is 901
        // brings in its name, routine and three fallback columns.
        tdb->exec(QStringLiteral("INSERT INTO tervo_pcp.balanca (id_balanca, nome_modelo_balanca, rotina, forma_envio_peso, "
                  "posicao_inicio_seq_pesagem, tamanho_seq_pesagem) VALUES (901, 'toledo', 'M', 1, 20, 3)"));
        // The workstation row. Its values are chosen to show conversions: lower-case names, a
        // two-character stability mark, an accented parity word and a fractional variation. The
        // utiliza_estabilizacao_balancao column is separate from utiliza_estabilizacao_balanca,
        // and its 0 differs from the default of 1, so a column that was not read would show.
        tdb->exec(QStringLiteral("INSERT INTO tervo_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, balanca, "
                  "sleep, porta, caracter_estab, paridade, controle_fluxo, bits_parada, variacao_verificacao_peso, "
                  "utiliza_estabilizacao_balancao, porta_leitor, tamanho_string, armazena_buffer) "
                  "VALUES (900, 1, 'TESTE', 'lider', 250, 'com2', 'EZ', 'ímpar', 'hardware', 1.5, 12.6, 0, 'com7', 6, 1)"));
    }

    // Runs after every test function and data row, also when a check failed.
    void cleanup()
    {
        // Order matters: Qt expects no QSqlDatabase copy to be alive when its connection is
        // removed. The Database goes first, then the session handle is replaced with an empty one,
        // and the test database goes last.
        database.reset();
        session = QSqlDatabase();
        tdb.reset();
    }

    void noRowGivesTheDefaults()
    {
        const TParametrizacaoPeriferico p = CarregaParametrizacaoPeriferico(1, QStringLiteral("NINGUEM"));
        QVERIFY(!p.Parametrizado);
        // The two stabilisation flags start at 1 without a row, while the waiting time and the
        // item identifier start at 0.
        QCOMPARE(p.UtilizaEstabilizacaoBalanca, 1);
        QCOMPARE(p.UtilizaEstabilizacaoBalancao, 1);
        QCOMPARE(p.TempoEspera, 0);
        QVERIFY(p.Balanca.isEmpty());
        // No parity is the default only when no row is found. A row with an empty parity word
        // gives ppEspaco instead, as parityAndFlowWords shows.
        QCOMPARE(p.Paridade, ppNenhum);
        QCOMPARE(p.ControleFluxo, cfNenhum);
        QCOMPARE(p.id_parametro_balanca_item, 0.0);
    }

    void workstationWithoutItems()
    {
        // Company 1 and TESTE match row 900. With no item in place, the values come from that row
        // alone, and the model row 901 stays out of reach.
        const TParametrizacaoPeriferico p = CarregaParametrizacaoPeriferico(1, QStringLiteral("TESTE"));
        QVERIFY(p.Parametrizado);
        QCOMPARE(p.TipoRotinaBalanca, QStringLiteral("G")); // no model: generic parser
        QCOMPARE(p.Balanca, QStringLiteral("LIDER"));        // the workstation's scale name, upper case
        QVERIFY(p.balancaComunicacao.isEmpty());             // no item: no link
        QCOMPARE(p.PortaComunicacao, QStringLiteral("COM2"));
        QCOMPARE(p.TempoEspera, 250);
        QCOMPARE(p.CaracterEstab, QStringLiteral("E"));       // first character only
        QCOMPARE(p.Paridade, ppImpar);                        // accented word in lower case
        QCOMPARE(p.ControleFluxo, cfHardware);
        QCOMPARE(p.BitsParada, 1.5);
        QCOMPARE(p.VariacaoVerificacaoPeso, 13.0);            // held as a whole number
        // The stored 0 has to replace the default of 1, so a zero must not be taken for an empty
        // column.
        QCOMPARE(p.UtilizaEstabilizacaoBalancao, 0);
        QCOMPARE(p.PortaComunicacaoLeitor, QStringLiteral("COM7"));
        QVERIFY(p.ArmazenaBuffer);
        QCOMPARE(p.id_parametro_balanca, 900.0);
        // another company's workstation of the same name is not this one
        QVERIFY(!CarregaParametrizacaoPeriferico(2, QStringLiteral("TESTE")).Parametrizado);
    }

    void itemOverWorkstationOverModel()
    {
        // The item fills some columns and leaves others null, so one load shows each step of the
        // precedence. For example, sleep is 80 here and 250 on the workstation, so 80 wins, while
        // porta is not given and COM2 comes through.
        tdb->exec(QStringLiteral("INSERT INTO tervo_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, "
                  "id_balanca, padrao, comunicacao, ip, ip_porta, sleep, paridade, tamanho_seq_pesagem, tamanho_buffer) "
                  "VALUES (905, 900, 901, NULL, 'I', '10.0.0.9', 40001, 80, 'Impar', 7, 18)"));
        const TParametrizacaoPeriferico p = CarregaParametrizacaoPeriferico(1, QStringLiteral("TESTE"));
        QVERIFY(p.Parametrizado);
        QCOMPARE(p.id_parametro_balanca_item, 905.0); // a null default mark counts as default
        QCOMPARE(p.TempoEspera, 80);                  // item over workstation
        QCOMPARE(p.PortaComunicacao, QStringLiteral("COM2")); // item empty: workstation
        QCOMPARE(p.Paridade, ppEspaco);               // without the accent: not recognised
        QCOMPARE(p.TamanhoIndicadorPesagem, 7);       // item over model
        QCOMPARE(p.PosicaoInicioIndicadorPesagem, 20); // item empty: model
        QCOMPARE(p.Balanca, QStringLiteral("TOLEDO")); // model over workstation
        QCOMPARE(p.TipoRotinaBalanca, QStringLiteral("M"));
        QCOMPARE(p.TamanhoBuffer, 18);
        QCOMPARE(p.balancaComunicacao, QStringLiteral("I"));
        QCOMPARE(p.balancaIP, QStringLiteral("10.0.0.9"));
        QCOMPARE(int(p.balancaIpPorta), 40001);       // above 32767 still held
    }

    // Every column an item may override, each with the item's value and with the item's column empty.
    void itemOverEachColumn_data()
    {
        // Only the index travels through the data table. A QTest column needs a type known to Qt's
        // meta-type system, which int is and Precedencia is not.
        QTest::addColumn<int>("indice");
        QTest::addColumn<bool>("itemPreenchido");
        for (int i = 0; i < int(std::size(precedencias)); ++i) {
            const char *fonte = precedencias[i].doModelo ? "model" : "workstation";
            // The column name goes into the row name, so a failing run names the column and the
            // source at once.
            QTest::addRow("%s: item", precedencias[i].coluna) << i << true;
            QTest::addRow("%s: empty item, %s", precedencias[i].coluna, fonte) << i << false;
        }
    }

    void itemOverEachColumn()
    {
        QFETCH(int, indice);
        QFETCH(bool, itemPreenchido);
        const Precedencia &c = precedencias[indice];
        const QString coluna = QString::fromLatin1(c.coluna);
        // The item points at model 901, so both fallback rows can be reached. It names no column
        // under test, which leaves the one being checked empty until the later UPDATE.
        tdb->exec(QStringLiteral("INSERT INTO tervo_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, "
                  "id_balanca, padrao) VALUES (905, 900, 901, 1)"));
        // The fallback value is written in both runs, so a filled item has a competing value to
        // win over. Without a WHERE clause it reaches every row of the table, row 900 or 901 among
        // them. The values pass through UTF-8 because 'ímpar' has an accented letter.
        tdb->exec(QStringLiteral("UPDATE tervo_pcp.%1 SET %2 = %3")
                      .arg(c.doModelo ? QStringLiteral("balanca") : QStringLiteral("parametro_balanca"), coluna,
                           QString::fromUtf8(c.valorReserva)));
        // For sleep the fallback is now 250. When this runs the item holds 80 and "80" is
        // expected; when it is skipped, "250" is.
        if (itemPreenchido)
            tdb->exec(QStringLiteral("UPDATE tervo_pcp.parametro_balanca_item SET %1 = %2")
                          .arg(coluna, QString::fromUtf8(c.valorItem)));
        const TParametrizacaoPeriferico p = CarregaParametrizacaoPeriferico(1, QStringLiteral("TESTE"));
        QVERIFY(p.Parametrizado);
        // Confirms that the item was really chosen. Otherwise the empty-item runs could pass on
        // the workstation's value with no item involved.
        QCOMPARE(p.id_parametro_balanca_item, 905.0);
        QCOMPARE(c.le(p), QString::fromUtf8(itemPreenchido ? c.esperadoItem : c.esperadoReserva));
    }

    // The model's name and routine come with the item's model; without one, the workstation's name
    // and the generic routine. The length check exists only on an item.
    void modelOverWorkstation_data()
    {
        // The first two columns are text because they are pasted into the SQL: "NULL" arrives
        // there unquoted and becomes a null, not a word.
        QTest::addColumn<QString>("idBalanca");
        QTest::addColumn<QString>("tamanhoBuffer");
        QTest::addColumn<QString>("balanca");
        QTest::addColumn<QString>("rotina");
        QTest::addColumn<int>("tamanhoBufferEsperado");
        QTest::newRow("item with model") << "901" << "18" << "TOLEDO" << "M" << 18;
        // The item exists but has no model, so the name falls back to the workstation's 'lider',
        // and the null buffer size becomes 0.
        QTest::newRow("item without model") << "NULL" << "NULL" << "LIDER" << "G" << 0;
    }

    void modelOverWorkstation()
    {
        QFETCH(QString, idBalanca);
        QFETCH(QString, tamanhoBuffer);
        QFETCH(QString, balanca);
        QFETCH(QString, rotina);
        QFETCH(int, tamanhoBufferEsperado);
        // The item is marked as default in both rows, so it is found in both and only its link to
        // the model changes.
        tdb->exec(QStringLiteral("INSERT INTO tervo_pcp.parametro_balanca_item (id_parametro_balanca_item, "
                                 "id_parametro_balanca, id_balanca, padrao, tamanho_buffer) VALUES (905, 900, %1, 1, %2)")
                      .arg(idBalanca, tamanhoBuffer));
        const TParametrizacaoPeriferico p = CarregaParametrizacaoPeriferico(1, QStringLiteral("TESTE"));
        QCOMPARE(p.Balanca, balanca);
        QCOMPARE(p.TipoRotinaBalanca, rotina);
        QCOMPARE(p.TamanhoBuffer, tamanhoBufferEsperado);
    }

    void choosingTheItem()
    {
        // Item 912 is inserted before 911, so picking by insertion order would give 12 instead of
        // 11. Each sleep value repeats the end of its identifier, which lets TempoEspera tell
        // which item was loaded.
        tdb->exec(QStringLiteral("INSERT INTO tervo_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, padrao, sleep) "
                  "VALUES (912, 900, 1, 12), (911, 900, 1, 11), (913, 900, 0, 13)"));
        // two default items: the first by identifier wins, every time
        QCOMPARE(CarregaParametrizacaoPeriferico(1, QStringLiteral("TESTE")).TempoEspera, 11);
        // an explicit item, even one not marked default
        QCOMPARE(CarregaParametrizacaoPeriferico(1, QStringLiteral("TESTE"), 913).TempoEspera, 13);
        // An explicit item that does not exist leaves the record unparametrised, although the
        // workstation has a row and default items. There is no fallback to another item.
        QVERIFY(!CarregaParametrizacaoPeriferico(1, QStringLiteral("TESTE"), 999).Parametrizado);
    }

    void parityAndFlowWords_data()
    {
        QTest::addColumn<QString>("paridade");
        QTest::addColumn<QString>("fluxo");
        QTest::addColumn<int>("paridadeEsperada");
        QTest::addColumn<int>("fluxoEsperado");
        QTest::newRow("nenhum") << "Nenhum" << "Nenhum" << int(ppNenhum) << int(cfNenhum);
        // The words are matched without regard to case, as upper-case PAR and lower-case software
        // show.
        QTest::newRow("par / software") << "PAR" << "software" << int(ppPar) << int(cfSoftware);
        // XonXoff is not among the recognised flow words and gives cfNenhum.
        QTest::newRow("marca / xon") << "marca" << "XonXoff" << int(ppMarca) << int(cfNenhum);
        // Empty words part ways: parity ends at ppEspaco, flow control at cfNenhum.
        QTest::newRow("empty") << "" << "" << int(ppEspaco) << int(cfNenhum);
    }

    void parityAndFlowWords()
    {
        QFETCH(QString, paridade);
        QFETCH(QString, fluxo);
        QFETCH(int, paridadeEsperada);
        QFETCH(int, fluxoEsperado);
        // The words are placed between quotes, so an empty one is stored as an empty string and
        // not as null. No item is inserted, so the workstation's words reach the record.
        tdb->exec(QStringLiteral("UPDATE tervo_pcp.parametro_balanca SET paridade = '%1', controle_fluxo = '%2' WHERE id_parametro_balanca = 900")
                      .arg(paridade, fluxo));
        const TParametrizacaoPeriferico p = CarregaParametrizacaoPeriferico(1, QStringLiteral("TESTE"));
        QCOMPARE(int(p.Paridade), paridadeEsperada);
        QCOMPARE(int(p.ControleFluxo), fluxoEsperado);
    }
};

// The Qt SQL drivers are plugins that need an application object, which this macro creates before
// running the tests.
QTEST_MAIN(TestParametrizacao)
#include "tst_parametrizacao.moc"
