// One truck through the real list and the gate screen on the demo data: a new weighing gets its
// plate and tare and is saved pending, then the gross closes it; the rows are read back, with the
// weight trail each captured weight leaves (none after a refused save), and the trail refuses any
// change or removal to every demo login.
#include "host/Exports.h"
#include "framework/U_Datamodule_Library.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalRunner.h"
#include "platform/widgets/LookupComboBox.h"
#include "scale/CapturaPeso.h"
#include "tests/support/IndicatorSimulator.h"
#include "tests/support/ParametrosDemo.h"
#include "tests/support/TestDatabase.h"
#include "weighing/detail/U_BalancaDetalhe.h"
#include "weighing/list/U_Balanca.h"

#include <QDialog>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QtTest>
#include <memory>

namespace {

// A stable reading as the demo indicator sends it, handed to the screen's parser (these tests have
// no indicator).
void leEstavel(TF_BalancaDetalhe &det, int peso)
{
    static const TParametrizacaoPeriferico demo = testsupport::parametrosDemo();
    det.captura()->setParametroPeriferico(&demo);
    det.captura()->ConfiguraBalanca();
    det.captura()->TrataLeituraBalanca(QStringLiteral("\x02" "D%1\r").arg(peso, 6, 10, QLatin1Char('0')));
}

} // namespace

class TestBalancaPontaAPonta : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::TestDatabase> tdb;
    QSqlDatabase host;
    QStringList mensagens;
    QStringList erros;
    std::function<void(TF_BalancaDetalhe &)> naTela;

    // The list of company 1, category 1 ("Entrada de Gado"), as the operator opens it.
    void abreCategoria1(TF_Balanca &lista)
    {
        lista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lista));
        lista.DBLookupComboBox1->setKeyValue(1);
        lista.DBLookupComboBox2->setKeyValue(1);
        lista.B_Localiza->click();
    }

    // The trail of one weighing as "field value source frame login", oldest first.
    QStringList trilha(qint64 numero)
    {
        QSqlDatabase admin = tdb->connectAdmin();
        QSqlQuery q(admin);
        q.exec(QStringLiteral("SELECT campo || ' ' || valor::int || ' ' || origem || ' ' || coalesce(texto_origem, '-') || ' '"
                              " || usuario, data_leitura IS NOT NULL, estacao FROM tervo_pec.pesagem_trilha_peso"
                              " WHERE id_pesagem = %1 ORDER BY id_trilha_peso").arg(numero));
        QStringList linhas;
        while (q.next()) {
            linhas << q.value(0).toString();
            ultimaEstacao = q.value(2).toString();
            if (!q.value(1).toBool())
                linhas.last() += QStringLiteral(" (sem hora de leitura)");
        }
        return linhas;
    }
    QString ultimaEstacao;

private slots:
    void init()
    {
        tdb = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Source::Demo);
        // No indicator in this test: the capture register is set as a stable reading would.
        tdb->exec(QStringLiteral("UPDATE tervo.config_tervo SET utiliza_validacao_carga_exped = 0"));
        host = tdb->connectOperator();
        QSqlQuery(host).exec(QStringLiteral("SELECT set_config('tervo.empresa', '1', false)"));
        DBSync(nullptr, &host, nullptr);
        ui::setMessageHandler([this](const QString &texto, ui::MessageType, ui::Buttons) {
            mensagens << texto;
            return ui::Answer::Yes;
        });
        erros.clear();
        mensagens.clear();
        ui::setExceptionHandler([this](const std::exception &e) { erros << QString::fromUtf8(e.what()); });
        ui::setModalHandler([this](QDialog &d) {
            auto *det = qobject_cast<TF_BalancaDetalhe *>(&d);
            if (!det)
                return int(QDialog::Rejected);
            d.show();
            if (naTela)
                naTela(*det);
            d.hide();
            return d.result();
        });
    }

    void cleanup()
    {
        ui::setModalHandler({});
        ui::setMessageHandler({});
        ui::setExceptionHandler({});
        qunsetenv("ClientName");
        if (DataModule_Library)
            DataModule_Library->Database1.releaseHandle();
        host = QSqlDatabase();
        tdb.reset();
    }

    void caminhaoDaEntradaAoFechamento()
    {
        TF_Balanca lista;
        abreCategoria1(lista);
        if (QTest::currentTestFailed())
            return;

        qint64 numero = 0;
        naTela = [&](TF_BalancaDetalhe &det) {
            db::Query *r = det.MainTable;
            numero = r->fieldByName("Número Pesagem").asInteger();
            r->fieldByName("UF Placa").setValue("MS");
            r->fieldByName("Placa").setValue("BRA 2E19");
            det.DBEdit1Exit();
            QCOMPARE(r->fieldByName("TARA_VEICULO").asFloat(), 9800.0);
            leEstavel(det, 9850);
            det.SpeedButton2->click();
            QCOMPARE(r->fieldByName("Tara (Kg)").asFloat(), 9850.0);
            det.B_Grava->click();
        };
        lista.B_Novo->click();
        QVERIFY2(numero > 0, qPrintable(mensagens.join('\n')));
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT tara FROM tervo_pec.pesagem WHERE id_pesagem = %1").arg(numero)).toDouble(),
                 9850.0);
        QCOMPARE(lista.PageControl1->currentIndex(), 0);

        QVERIFY(lista.MainTable->locate("Número Pesagem", numero));
        naTela = [&](TF_BalancaDetalhe &det) {
            leEstavel(det, 23850);
            det.SpeedButton1->click();
            QCOMPARE(det.MainTable->fieldByName("Líquido (Kg)").asFloat(), 14000.0);
            det.grab().save(QStringLiteral("/tmp/detalhe_demo.png"));
            det.B_Grava->click();
        };
        lista.B_Altera->click();
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT peso_liquido FROM tervo_pec.pesagem WHERE id_pesagem = %1").arg(numero))
                     .toDouble(),
                 14000.0);
        // Closed with a gross: the list stays on the operator's tab (the weighing left it).
        QCOMPARE(lista.PageControl1->currentIndex(), 0);
        QVERIFY(!lista.MainTable->locate("Número Pesagem", numero));
        QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.join('\n')));
        QCOMPARE(trilha(numero), (QStringList{"TARA 9850 INDICADOR <02>D009850<0D> operador",
                                              "PESO_BRUTO 23850 INDICADOR <02>D023850<0D> operador"}));
    }

    // The tare justification chain on the real screens: a tare out of tolerance asks for a
    // justification, the save is refused without one, saved with it, and one notification for
    // logistics is queued with the weighing.
    void justificativaDeTaraDaCapturaANotificacao()
    {
        tdb->exec(QStringLiteral("UPDATE tervo.config_tervo SET utiliza_validacao_carga_exped = 1"));
        TF_Balanca lista;
        lista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lista));
        lista.DBLookupComboBox1->setKeyValue(1);
        lista.DBLookupComboBox2->setKeyValue(2); // "Expedição de Carne": invoicing check, tare check
        lista.B_Localiza->click();

        qint64 numero = 0;
        bool recusadaAberta = false;
        naTela = [&](TF_BalancaDetalhe &det) {
            db::Query *r = det.MainTable;
            numero = r->fieldByName("Número Pesagem").asInteger();
            r->fieldByName("UF Placa").setValue("MS");
            r->fieldByName("Placa").setValue("BRA 2E19");
            det.DBEdit1Exit();
            QCOMPARE(r->fieldByName("TARA_VEICULO").asFloat(), 9800.0); // tolerance 3 %: up to 10094
            leEstavel(det, 10500);
            det.SpeedButton2->click();
            QCOMPARE(mensagens, QStringList{"A tara pesada está maior do que a permitida(10094), deve-se justificar!"});
            QVERIFY(!det.edtJustificativa->isReadOnly());
            det.B_Grava->click();
            QCOMPARE(mensagens.size(), 2);
            QCOMPARE(mensagens.last(), QStringLiteral("É necessário justificar a diferença de peso da tara, por favor verifique!"));
            recusadaAberta = det.isVisible() && r->editing();
            det.edtJustificativa->setPlainText(QStringLiteral("Baú refrigerado trocado"));
            det.B_Grava->click();
        };
        lista.B_Novo->click();
        QVERIFY2(numero > 0, qPrintable(mensagens.join('\n') + erros.join('\n')));
        QVERIFY(recusadaAberta);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n')));
        QCOMPARE(mensagens.size(), 2);
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT tara::int || '|' || justificativa_tara FROM tervo_pec.pesagem"
                                            " WHERE id_pesagem = %1").arg(numero)).toString(),
                 QStringLiteral("10500|Baú refrigerado trocado"));
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT count(*) FROM tervo.notificacao WHERE chave = '%1'").arg(numero)).toInt(), 1);
        QVERIFY2(tdb->scalar(QStringLiteral("SELECT mensagem FROM tervo.notificacao WHERE chave = '%1'").arg(numero))
                     .toString().contains(QStringLiteral("Baú refrigerado trocado")),
                 "the justification is in the notification");
    }

    // The demo workstation reading the simulated indicator over TCP, as the run command sets it
    // up: the tare is taken on the empty truck's plateau, the gross on the loaded one.
    void caminhaoComIndicadorSimulado()
    {
        testsupport::IndicatorSimulator indicador({"--tcp", "0", "--profile", "truck", "--weights", "9850,23850",
                                                   "--ramp", "0.5", "--settle", "0.5", "--plateau", "3", "--seed", "7"});
        bool ok = false;
        const int porta = indicador.announced().toInt(&ok);
        QVERIFY2(ok && porta > 0, "the simulator did not announce its port");
        tdb->exec(QStringLiteral("UPDATE tervo_pcp.parametro_balanca_item SET ip_porta = %1 WHERE id_parametro_balanca_item = 11")
                      .arg(porta));
        qputenv("ClientName", "DEMO");

        TF_Balanca lista;
        abreCategoria1(lista);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(lista.parametroPeriferico.balancaComunicacao, QStringLiteral("I"));
        QCOMPARE(int(lista.parametroPeriferico.balancaIpPorta), porta);

        qint64 numero = 0;
        naTela = [&](TF_BalancaDetalhe &det) {
            numero = det.MainTable->fieldByName("Número Pesagem").asInteger();
            det.MainTable->fieldByName("UF Placa").setValue("MS");
            det.MainTable->fieldByName("Placa").setValue("BRA 2E19");
            det.DBEdit1Exit();
            QTRY_COMPARE_WITH_TIMEOUT(det.Numero(), 9850.0, 30000);
            QCOMPARE(det.lblPesoBruto->palette().color(QPalette::WindowText), CapturaPeso::corEstavel());
            det.SpeedButton2->click();
            QCOMPARE(det.MainTable->fieldByName("Tara (Kg)").asFloat(), 9850.0);
            det.B_Grava->click();
        };
        lista.B_Novo->click();
        QVERIFY2(numero > 0, qPrintable(mensagens.join('\n') + erros.join('\n')));

        QVERIFY(lista.MainTable->locate("Número Pesagem", numero));
        naTela = [&](TF_BalancaDetalhe &det) {
            QTRY_COMPARE_WITH_TIMEOUT(det.Numero(), 23850.0, 30000);
            det.SpeedButton1->click();
            QCOMPARE(det.MainTable->fieldByName("Líquido (Kg)").asFloat(), 14000.0);
            det.B_Grava->click();
        };
        lista.B_Altera->click();
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT tara::int || '/' || peso_bruto::int || '/' || peso_liquido::int FROM tervo_pec.pesagem"
                                            " WHERE id_pesagem = %1").arg(numero)).toString(),
                 QStringLiteral("9850/23850/14000"));
        QCOMPARE(lista.PageControl1->currentIndex(), 0);
        QVERIFY2(mensagens.isEmpty() && erros.isEmpty(), qPrintable(mensagens.join('\n') + erros.join('\n')));
        // Each captured weight with the very frame it came from, from the demo workstation.
        QCOMPARE(trilha(numero), (QStringList{"TARA 9850 INDICADOR <02>D009850<0D> operador",
                                              "PESO_BRUTO 23850 INDICADOR <02>D023850<0D> operador"}));
        QCOMPARE(ultimaEstacao, QStringLiteral("DEMO"));
    }

    // Another workstation captured the tare of the same weighing meanwhile: this screen's save
    // is refused with a message, the stored weights stay, and the operator's input stays on screen.
    void gravacaoConcorrenteRecusada()
    {
        TF_Balanca lista;
        abreCategoria1(lista);
        if (QTest::currentTestFailed())
            return;
        const qint64 numero = 1001; // the cattle truck weighed full on arrival, its tare still missing
        QVERIFY(lista.MainTable->locate("Número Pesagem", numero));
        QSqlDatabase outra = tdb->connectOperator(QStringLiteral("supervisor"));
        bool continuaAberta = false;
        naTela = [&](TF_BalancaDetalhe &det) {
            QSqlQuery u(outra);
            QVERIFY(u.exec(QStringLiteral("UPDATE tervo_pec.pesagem SET tara = 12100, data_tara = localtimestamp(0)"
                                          " WHERE id_pesagem = %1").arg(numero)));
            leEstavel(det, 12000);
            det.SpeedButton2->click();
            det.B_Grava->click();
            continuaAberta = det.isVisible();
            QCOMPARE(det.MainTable->fieldByName("Tara (Kg)").asFloat(), 12000.0);
            QVERIFY(det.MainTable->editing());
            det.MainTable->cancelUpdates();
        };
        lista.B_Altera->click();
        QCOMPARE(erros.size(), 1);
        QVERIFY2(erros.first().contains("alterado ou excluído por outro usuário"), qPrintable(erros.first()));
        QVERIFY(continuaAberta);
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT tara FROM tervo_pec.pesagem WHERE id_pesagem = %1").arg(numero)).toDouble(),
                 12100.0);
        // The refused save left no trail.
        QCOMPARE(trilha(numero), QStringList());
    }

    // No demo login changes or removes a trail row, whatever role it takes on.
    void trilhaSoAcrescenta_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("papel"); // role taken on after the application role; empty: none
        QTest::newRow("operador") << "operador" << "";
        QTest::newRow("supervisor") << "supervisor" << "";
        QTest::newRow("supervisor as owner") << "supervisor" << "tervo_admin";
        QTest::newRow("consulta") << "consulta" << "";
    }

    void trilhaSoAcrescenta()
    {
        QFETCH(QString, login);
        QFETCH(QString, papel);
        tdb->exec(QStringLiteral("INSERT INTO tervo_pec.pesagem_trilha_peso (id_pesagem, campo, valor, origem, estacao,"
                                 " usuario, data_registro) VALUES (1001, 'TARA', 12000, 'DIGITADO', 'DEMO', 'x', now())"));
        QSqlDatabase sessao = tdb->connectOperator(login);
        QSqlQuery q(sessao);
        // The server records who wrote the row, whatever the statement said.
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT usuario FROM tervo_pec.pesagem_trilha_peso")).toString(),
                 tdb->scalar(QStringLiteral("SELECT session_user::text")).toString());
        if (!papel.isEmpty() && !q.exec(QStringLiteral("SET ROLE ") + papel))
            QSKIP("the login does not hold that role");
        for (const char *comando : {"UPDATE tervo_pec.pesagem_trilha_peso SET valor = 1",
                                    "DELETE FROM tervo_pec.pesagem_trilha_peso",
                                    "TRUNCATE tervo_pec.pesagem_trilha_peso"}) {
            QVERIFY2(!q.exec(QString::fromLatin1(comando)), comando);
        }
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT count(*) || '/' || min(valor)::int FROM tervo_pec.pesagem_trilha_peso"))
                     .toString(),
                 QStringLiteral("1/12000"));
    }
};

QTEST_MAIN(TestBalancaPontaAPonta)
#include "tst_balanca_ponta_a_ponta.moc"
