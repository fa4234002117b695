// Loading the workstation's scale parameters from the real database.
#include "platform/db/Database.h"
#include "scale/CarregaParametrizacaoPeriferico.h"
#include "tests/support/TestDatabase.h"

#include <QtTest>
#include <memory>

class TestParametrizacao : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::TestDatabase> tdb;
    std::unique_ptr<db::Database> database;
    QSqlDatabase session;

private slots:
    void init()
    {
        tdb = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Source::Demo);
        session = tdb->connectOperator();
        database = std::make_unique<db::Database>();
        database->adoptHandle(session);
        tdb->exec("INSERT INTO tervo_pcp.balanca (id_balanca, nome_modelo_balanca, rotina, forma_envio_peso, "
                  "posicao_inicio_seq_pesagem, tamanho_seq_pesagem) VALUES (901, 'toledo', 'M', 1, 20, 3)");
        tdb->exec("INSERT INTO tervo_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, balanca, "
                  "sleep, porta, caracter_estab, paridade, controle_fluxo, bits_parada, variacao_verificacao_peso, "
                  "utiliza_estabilizacao_balancao, porta_leitor, tamanho_string, armazena_buffer) "
                  "VALUES (900, 1, 'TESTE', 'lider', 250, 'com2', 'EZ', 'ímpar', 'hardware', 1.5, 12.6, 0, 'com7', 6, 1)");
    }

    void cleanup()
    {
        database.reset();
        session = QSqlDatabase();
        tdb.reset();
    }

    void noRowGivesTheDefaults()
    {
        const TParametrizacaoPeriferico p = CarregaParametrizacaoPeriferico(1, QStringLiteral("NINGUEM"));
        QVERIFY(!p.Parametrizado);
        QCOMPARE(p.UtilizaEstabilizacaoBalanca, 1);
        QCOMPARE(p.UtilizaEstabilizacaoBalancao, 1);
        QCOMPARE(p.TempoEspera, 0);
        QVERIFY(p.Balanca.isEmpty());
        QCOMPARE(p.Paridade, ppNenhum);
        QCOMPARE(p.ControleFluxo, cfNenhum);
        QCOMPARE(p.id_parametro_balanca_item, 0.0);
    }

    void workstationWithoutItems()
    {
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
        QCOMPARE(p.UtilizaEstabilizacaoBalancao, 0);
        QCOMPARE(p.PortaComunicacaoLeitor, QStringLiteral("COM7"));
        QVERIFY(p.ArmazenaBuffer);
        QCOMPARE(p.id_parametro_balanca, 900.0);
        // another company's workstation of the same name is not this one
        QVERIFY(!CarregaParametrizacaoPeriferico(2, QStringLiteral("TESTE")).Parametrizado);
    }

    void itemOverWorkstationOverModel()
    {
        tdb->exec("INSERT INTO tervo_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, "
                  "id_balanca, padrao, comunicacao, ip, ip_porta, sleep, paridade, tamanho_seq_pesagem, tamanho_buffer) "
                  "VALUES (905, 900, 901, NULL, 'I', '10.0.0.9', 40001, 80, 'Impar', 7, 18)");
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

    void choosingTheItem()
    {
        tdb->exec("INSERT INTO tervo_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, padrao, sleep) "
                  "VALUES (912, 900, 1, 12), (911, 900, 1, 11), (913, 900, 0, 13)");
        // two default items: the first by identifier wins, every time
        QCOMPARE(CarregaParametrizacaoPeriferico(1, QStringLiteral("TESTE")).TempoEspera, 11);
        // an explicit item, even one not marked default
        QCOMPARE(CarregaParametrizacaoPeriferico(1, QStringLiteral("TESTE"), 913).TempoEspera, 13);
        QVERIFY(!CarregaParametrizacaoPeriferico(1, QStringLiteral("TESTE"), 999).Parametrizado);
    }

    void parityAndFlowWords_data()
    {
        QTest::addColumn<QString>("paridade");
        QTest::addColumn<QString>("fluxo");
        QTest::addColumn<int>("paridadeEsperada");
        QTest::addColumn<int>("fluxoEsperado");
        QTest::newRow("nenhum") << "Nenhum" << "Nenhum" << int(ppNenhum) << int(cfNenhum);
        QTest::newRow("par / software") << "PAR" << "software" << int(ppPar) << int(cfSoftware);
        QTest::newRow("marca / xon") << "marca" << "XonXoff" << int(ppMarca) << int(cfNenhum);
        QTest::newRow("empty") << "" << "" << int(ppEspaco) << int(cfNenhum);
    }

    void parityAndFlowWords()
    {
        QFETCH(QString, paridade);
        QFETCH(QString, fluxo);
        QFETCH(int, paridadeEsperada);
        QFETCH(int, fluxoEsperado);
        tdb->exec(QStringLiteral("UPDATE tervo_pcp.parametro_balanca SET paridade = '%1', controle_fluxo = '%2' WHERE id_parametro_balanca = 900")
                      .arg(paridade, fluxo));
        const TParametrizacaoPeriferico p = CarregaParametrizacaoPeriferico(1, QStringLiteral("TESTE"));
        QCOMPARE(int(p.Paridade), paridadeEsperada);
        QCOMPARE(int(p.ControleFluxo), fluxoEsperado);
    }
};

QTEST_MAIN(TestParametrizacao)
#include "tst_parametrizacao.moc"
