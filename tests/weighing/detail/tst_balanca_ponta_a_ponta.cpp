// One truck through the real list and the gate screen on the demo data: a new weighing gets its
// plate and tare and is saved pending, then the gross closes it; the rows are read back, with the
// weight trail each captured weight leaves (none after a refused save), and the trail refuses any
// change or removal to every demo login.
#include "host/Exports.h"
#include "framework/U_Datamodule_Library.h"
#include "platform/identity/SoftwareIdentity.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalRunner.h"
#include "platform/widgets/LookupComboBox.h"
#include "scale/CapturaPeso.h"
#include "tests/support/IndicatorSimulator.h"
#include "tests/support/ParametrosDemo.h"
#include "tests/support/TestDatabase.h"
#include "weighing/detail/U_BalancaDetalhe.h"
#include "weighing/detail/U_BalancaDetalheLocalEmbarque.h"
#include "weighing/items/U_BalancaDetalheItem.h"
#include "weighing/release/U_BalancaDetalheItemJustificativa.h"
#include "weighing/release/U_LoginOrdemCompra.h"
#include "weighing/list/U_Balanca.h"
#include "weighing/sql/AtualizaPesagem.h"
#include "platform/db/OwnTransaction.h"
#include "platform/db/Query.h"
#include "weighing/sql/CamposItensPesagem.h"
#include "weighing/sql/CamposListaPesagem.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QThread>
#include <QToolButton>
#include <QtTest>
#include <future>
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

// Another gate: its own login and connection, in a thread of its own, so this gate's screen can
// wait on it.
class OutraPorta {
public:
    OutraPorta(const QString &banco, std::function<QString(QSqlDatabase &)> corpo)
    {
        const testsupport::Cluster c = testsupport::cluster();
        static int serie = 0;
        const QString nome = QStringLiteral("outra-porta-%1").arg(++serie);
        m_resultado = std::async(std::launch::async, [c, banco, nome, corpo] {
            QString r;
            {
                QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nome);
                d.setHostName(c.host);
                d.setPort(c.port);
                d.setDatabaseName(banco);
                d.setUserName(QStringLiteral("operador"));
                d.setPassword(c.demoPassword);
                if (!d.open() || !QSqlQuery(d).exec(QStringLiteral("SET ROLE tervo_user")))
                    r = QStringLiteral("sem conexão: ") + d.lastError().text();
                else
                    r = corpo(d);
                d.close();
            }
            QSqlDatabase::removeDatabase(nome);
            return r;
        });
    }
    ~OutraPorta()
    {
        if (m_resultado.valid())
            m_resultado.wait();
    }
    QString resultado() { return m_resultado.get(); }

private:
    std::future<QString> m_resultado;
};

// The save of a new weighing of the truck as the module runs it on the other gate: the plate's
// reservation, the open-weighing check, the insert; antesDoCommit runs with the row written.
// "gravada" (plus what antesDoCommit said) or "recusada".
QString gravaComoPorta(QSqlDatabase &d, const QString &placa, const std::function<QString(QSqlDatabase &)> &antesDoCommit)
{
    QSqlQuery q(d);
    auto falha = [&q](const char *onde) {
        const QString e = QString::fromUtf8(onde) + QStringLiteral(": ") + q.lastError().text();
        q.exec(QStringLiteral("ROLLBACK"));
        return e;
    };
    if (!q.exec(QStringLiteral("BEGIN")))
        return falha("begin");
    q.prepare(sqlpesagem::ReservaPlaca().join(u'\n'));
    q.bindValue(QStringLiteral(":PLACA"), placa);
    if (!q.exec())
        return falha("reserva");
    q.prepare(sqlpesagem::VerificaPesagemAberta().join(u'\n'));
    q.bindValue(QStringLiteral(":PLACA"), placa);
    q.bindValue(QStringLiteral(":ID_PESAGEM"), -1);
    if (!q.exec())
        return falha("verifica");
    if (q.next()) {
        q.exec(QStringLiteral("ROLLBACK"));
        return QStringLiteral("recusada");
    }
    q.prepare(QStringLiteral("INSERT INTO tervo_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, data_criacao,"
                             " uf_placa, placa, peso_bruto, tara, data_tara, peso_liquido, usuario, cancelado)"
                             " VALUES (nextval('tervo_pec.sq_pesagem'), 1, 2, current_date, 'MS', :PLACA, 0, 9850,"
                             " localtimestamp(0), 0, 'OPERADOR', 0) RETURNING id_pesagem"));
    q.bindValue(QStringLiteral(":PLACA"), placa);
    if (!q.exec() || !q.next())
        return falha("insert");
    const qint64 numero = q.value(0).toLongLong();
    // As a gate's module does: the tare came from its indicator (the server writes the trail).
    q.prepare(QStringLiteral("SELECT set_config('balanca.trilha', :CONTEXTO, false)"));
    q.bindValue(QStringLiteral(":CONTEXTO"), QStringLiteral("{\"estacao\": \"PORTA2\", \"%1\": {\"TARA\": {\"valor\": 9850,"
                                                            " \"origem\": \"INDICADOR\"}}}").arg(numero));
    if (!q.exec())
        return falha("trilha");
    const QString depois = antesDoCommit(d);
    if (!q.exec(QStringLiteral("COMMIT")))
        return falha("commit");
    return depois.isEmpty() ? QStringLiteral("gravada") : QStringLiteral("gravada, ") + depois;
}

// Waits, holding the reservation, until another session queues for a plate reservation.
QString esperaPortaNaFila(QSqlDatabase &d)
{
    QSqlQuery q(d);
    for (int i = 0; i < 3000; ++i) {
        if (q.exec(QStringLiteral("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND NOT granted"
                                  " AND classid = %1").arg(sqlpesagem::chaveReservaPlaca))
            && q.next() && q.value(0).toInt() > 0)
            return QStringLiteral("outra porta esperou");
        QThread::msleep(10);
    }
    return QStringLiteral("ninguém esperou");
}

} // namespace

class TestBalancaPontaAPonta : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::TestDatabase> tdb;
    QSqlDatabase host;
    QStringList mensagens;
    QStringList erros;
    std::function<void(TF_BalancaDetalhe &)> naTela;
    std::function<void(TF_BalancaDetalheItem &)> noItem;
    QString usuarioLiberacao = QStringLiteral("supervisor");

    // The list of company 1, category 1 ("Entrada de Gado"), as the operator opens it.
    void abreCategoria1(TF_Balanca &lista)
    {
        lista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lista));
        lista.DBLookupComboBox1->setKeyValue(1);
        lista.DBLookupComboBox2->setKeyValue(1);
        lista.B_Localiza->click();
    }

    // The list of company 1, category 2 ("Expedição de Carne", one open weighing per truck).
    void abreCategoria2(TF_Balanca &lista)
    {
        lista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lista));
        lista.DBLookupComboBox1->setKeyValue(1);
        lista.DBLookupComboBox2->setKeyValue(2);
        lista.B_Localiza->click();
    }

    // A new weighing's plate and tare, typed and captured on the gate screen.
    static void registraTara(TF_BalancaDetalhe &det, const QString &placa)
    {
        det.MainTable->fieldByName(campos::lista::UfPlaca).setValue(QStringLiteral("MS"));
        det.MainTable->fieldByName(campos::lista::Placa).setValue(placa);
        det.DBEdit1Exit();
        leEstavel(det, 9850);
        det.SpeedButton2->click();
    }

    int abertas(const QString &placa)
    {
        return tdb->scalar(QStringLiteral("SELECT count(*) FROM tervo_pec.pesagem WHERE placa = '%1' AND cancelado = 0"
                                          " AND (coalesce(peso_bruto, 0) = 0 OR coalesce(tara, 0) = 0)").arg(placa)).toInt();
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

    // The builds that wrote a weighing's trail, as "version sha256" (distinct).
    QStringList identidadeNaTrilha(qint64 numero)
    {
        QSqlDatabase admin = tdb->connectAdmin();
        QSqlQuery q(admin);
        q.exec(QStringLiteral("SELECT DISTINCT coalesce(versao_software, '-') || ' ' || coalesce(soma_software, '-')"
                              " FROM tervo_pec.pesagem_trilha_peso WHERE id_pesagem = %1").arg(numero));
        QStringList r;
        while (q.next())
            r << q.value(0).toString();
        return r;
    }
    static QString identidadeAtual()
    {
        const identity::SoftwareIdentity &id = identity::current();
        return id.version + u' ' + id.sha256;
    }

    // The demo workstation's indicator as the simulator sends it, over TCP or a pseudo-terminal:
    // the truck stops at 14 800, 29 600 and 45 200 kg in turn.
    std::unique_ptr<testsupport::IndicatorSimulator> indicadorSimulado(const QString &link)
    {
        const bool tcp = link == QLatin1String("tcp");
        auto sim = std::make_unique<testsupport::IndicatorSimulator>(
            QStringList{tcp ? QStringLiteral("--tcp") : QStringLiteral("--pty")} + (tcp ? QStringList{QStringLiteral("0")} : QStringList{})
            + QStringList{QStringLiteral("--profile"), QStringLiteral("truck"), QStringLiteral("--weights"), QStringLiteral("14800,29600,45200"), QStringLiteral("--ramp"), QStringLiteral("0.4"), QStringLiteral("--settle"), QStringLiteral("0.4"),
                          QStringLiteral("--plateau"), QStringLiteral("2.5"), QStringLiteral("--seed"), QStringLiteral("11")});
        const QString anunciado = sim->announced();
        if (tcp)
            tdb->exec(QStringLiteral("UPDATE tervo_pcp.parametro_balanca_item SET ip_porta = %1 WHERE id_parametro_balanca_item = 11")
                          .arg(anunciado.toInt()));
        else
            tdb->exec(QStringLiteral("UPDATE tervo_pcp.parametro_balanca_item SET comunicacao = 'S', porta = '%1', bits_segundos = 9600,"
                                     " bits_dados = 8, bits_parada = 1, paridade = 'Nenhum', controle_fluxo = 'Nenhum'"
                                     " WHERE id_parametro_balanca_item = 11").arg(anunciado));
        qputenv("ClientName", "DEMO");
        return sim;
    }

    static void linksDoIndicador()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("tcp") << "tcp";
        QTest::newRow("pseudo-terminal") << "pty";
    }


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
        noItem = {};
        ui::setModalHandler([this](QDialog &d) {
            if (auto *login = qobject_cast<TF_LoginOrdemCompra *>(&d)) {
                d.show();
                login->Edit1->setText(usuarioLiberacao);
                login->Edit2->setText(testsupport::cluster().demoPassword);
                QTest::keyClick(login->Edit2, Qt::Key_Return);
                d.hide();
                return d.result();
            }
            if (auto *motivo = qobject_cast<TF_BalancaDetalheItemJustificativa *>(&d)) {
                d.show();
                motivo->edtJustificativa->setPlainText(QStringLiteral("Carga devolvida pela filial de Dourados"));
                motivo->btnOk->click();
                d.hide();
                return d.result();
            }
            if (auto *item = qobject_cast<TF_BalancaDetalheItem *>(&d)) {
                d.show();
                if (noItem)
                    noItem(*item);
                d.hide();
                return d.result();
            }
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
            numero = r->fieldByName(campos::lista::NumeroPesagem).asInteger();
            r->fieldByName(campos::lista::UfPlaca).setValue(QStringLiteral("MS"));
            r->fieldByName(campos::lista::Placa).setValue(QStringLiteral("BRA 2E19"));
            det.DBEdit1Exit();
            QCOMPARE(r->fieldByName(campos::lista::TaraVeiculo).asFloat(), 9800.0);
            leEstavel(det, 9850);
            det.SpeedButton2->click();
            QCOMPARE(r->fieldByName(campos::lista::Tara).asFloat(), 9850.0);
            det.B_Grava->click();
        };
        lista.B_Novo->click();
        QVERIFY2(numero > 0, qPrintable(mensagens.join(u'\n')));
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT tara FROM tervo_pec.pesagem WHERE id_pesagem = %1").arg(numero)).toDouble(),
                 9850.0);
        QCOMPARE(lista.PageControl1->currentIndex(), 0);

        QVERIFY(lista.MainTable->locate(campos::lista::NumeroPesagem, numero));
        naTela = [&](TF_BalancaDetalhe &det) {
            leEstavel(det, 23850);
            det.SpeedButton1->click();
            QCOMPARE(det.MainTable->fieldByName(campos::lista::Liquido).asFloat(), 14000.0);
            det.grab().save(QStringLiteral("/tmp/detalhe_demo.png"));
            det.B_Grava->click();
        };
        lista.B_Altera->click();
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT peso_liquido FROM tervo_pec.pesagem WHERE id_pesagem = %1").arg(numero))
                     .toDouble(),
                 14000.0);
        // Closed with a gross: the list stays on the operator's tab (the weighing left it).
        QCOMPARE(lista.PageControl1->currentIndex(), 0);
        QVERIFY(!lista.MainTable->locate(campos::lista::NumeroPesagem, numero));
        QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.join(u'\n')));
        QCOMPARE(trilha(numero), (QStringList{QStringLiteral("TARA 9850 INDICADOR <02>D009850<0D> operador"),
                                              QStringLiteral("PESO_BRUTO 23850 INDICADOR <02>D023850<0D> operador")}));
        QCOMPARE(identidadeNaTrilha(numero), QStringList{identidadeAtual()});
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
            numero = r->fieldByName(campos::lista::NumeroPesagem).asInteger();
            r->fieldByName(campos::lista::UfPlaca).setValue(QStringLiteral("MS"));
            r->fieldByName(campos::lista::Placa).setValue(QStringLiteral("BRA 2E19"));
            det.DBEdit1Exit();
            QCOMPARE(r->fieldByName(campos::lista::TaraVeiculo).asFloat(), 9800.0); // tolerance 3 %: up to 10094
            leEstavel(det, 10500);
            det.SpeedButton2->click();
            QCOMPARE(mensagens, QStringList{QStringLiteral("A tara pesada está maior do que a permitida(10094), deve-se justificar!")});
            QVERIFY(!det.edtJustificativa->isReadOnly());
            det.B_Grava->click();
            QCOMPARE(mensagens.size(), 2);
            QCOMPARE(mensagens.last(), QStringLiteral("É necessário justificar a diferença de peso da tara, por favor verifique!"));
            recusadaAberta = det.isVisible() && r->editing();
            det.edtJustificativa->setPlainText(QStringLiteral("Baú refrigerado trocado"));
            det.B_Grava->click();
        };
        lista.B_Novo->click();
        QVERIFY2(numero > 0, qPrintable(mensagens.join(u'\n') + erros.join(u'\n')));
        QVERIFY(recusadaAberta);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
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
        testsupport::IndicatorSimulator indicador({QStringLiteral("--tcp"), QStringLiteral("0"), QStringLiteral("--profile"), QStringLiteral("truck"), QStringLiteral("--weights"), QStringLiteral("9850,23850"),
                                                   QStringLiteral("--ramp"), QStringLiteral("0.5"), QStringLiteral("--settle"), QStringLiteral("0.5"), QStringLiteral("--plateau"), QStringLiteral("3"), QStringLiteral("--seed"), QStringLiteral("7")});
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
            numero = det.MainTable->fieldByName(campos::lista::NumeroPesagem).asInteger();
            det.MainTable->fieldByName(campos::lista::UfPlaca).setValue(QStringLiteral("MS"));
            det.MainTable->fieldByName(campos::lista::Placa).setValue(QStringLiteral("BRA 2E19"));
            det.DBEdit1Exit();
            QTRY_COMPARE_WITH_TIMEOUT(det.Numero(), 9850.0, 30000);
            QCOMPARE(det.lblPesoBruto->palette().color(QPalette::WindowText), CapturaPeso::corEstavel());
            det.SpeedButton2->click();
            QCOMPARE(det.MainTable->fieldByName(campos::lista::Tara).asFloat(), 9850.0);
            det.B_Grava->click();
        };
        lista.B_Novo->click();
        QVERIFY2(numero > 0, qPrintable(mensagens.join(u'\n') + erros.join(u'\n')));

        QVERIFY(lista.MainTable->locate(campos::lista::NumeroPesagem, numero));
        naTela = [&](TF_BalancaDetalhe &det) {
            QTRY_COMPARE_WITH_TIMEOUT(det.Numero(), 23850.0, 30000);
            det.SpeedButton1->click();
            QCOMPARE(det.MainTable->fieldByName(campos::lista::Liquido).asFloat(), 14000.0);
            det.B_Grava->click();
        };
        lista.B_Altera->click();
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT tara::int || '/' || peso_bruto::int || '/' || peso_liquido::int FROM tervo_pec.pesagem"
                                            " WHERE id_pesagem = %1").arg(numero)).toString(),
                 QStringLiteral("9850/23850/14000"));
        QCOMPARE(lista.PageControl1->currentIndex(), 0);
        QVERIFY2(mensagens.isEmpty() && erros.isEmpty(), qPrintable(mensagens.join(u'\n') + erros.join(u'\n')));
        // Each captured weight with the very frame it came from, from the demo workstation.
        QCOMPARE(trilha(numero), (QStringList{QStringLiteral("TARA 9850 INDICADOR <02>D009850<0D> operador"),
                                              QStringLiteral("PESO_BRUTO 23850 INDICADOR <02>D023850<0D> operador")}));
        QCOMPARE(ultimaEstacao, QStringLiteral("DEMO"));
    }

    // Weighing 1008 of the loading-place category on its own screen: tare, partial gross with
    // the box section, final gross with the hanging rails; closed against its load ticket.
    void localDeEmbarqueComIndicadorSimulado_data() { linksDoIndicador(); }
    void localDeEmbarqueComIndicadorSimulado()
    {
        QFETCH(QString, link);
        const auto sim = indicadorSimulado(link);
        TF_Balanca lista;
        lista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lista));
        lista.DBLookupComboBox1->setKeyValue(1);
        lista.DBLookupComboBox2->setKeyValue(5);
        lista.B_Localiza->click();
        QVERIFY(lista.MainTable->locate(campos::lista::NumeroPesagem, 1008));
        bool propria = false;
        naTela = [&](TF_BalancaDetalhe &det) {
            auto *local = qobject_cast<TF_BalancaDetalheLocalEmbarque *>(&det);
            propria = local != nullptr;
            if (!local)
                return;
            db::Query *r = det.MainTable;
            QTRY_COMPARE_WITH_TIMEOUT(det.Numero(), 14800.0, 30000);
            det.SpeedButton2->click();
            QTRY_COMPARE_WITH_TIMEOUT(det.Numero(), 29600.0, 30000);
            local->btnBrutoParcial->click();
            r->fieldByName(campos::lista::LocalPesagemParcial).setValue(1);
            QTRY_COMPARE_WITH_TIMEOUT(det.Numero(), 45200.0, 30000);
            det.SpeedButton1->click();
            QCOMPARE(r->fieldByName(campos::lista::Liquido).asFloat(), 30400.0);
            r->fieldByName(campos::lista::LocalPesagemFinal).setValue(2);
            det.B_Grava->click();
        };
        lista.B_Altera->click();
        QVERIFY2(propria, "the category's weighings open on the loading-place screen");
        QVERIFY2(mensagens.isEmpty() && erros.isEmpty(), qPrintable(mensagens.join(u'\n') + erros.join(u'\n')));
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT tara::int || '/' || peso_bruto_parcial::int || '/' || local_pesagem_parcial"
                                            " || '/' || peso_bruto::int || '/' || local_pesagem_final || '/' || peso_liquido::int"
                                            " FROM tervo_pec.pesagem WHERE id_pesagem = 1008")).toString(),
                 QStringLiteral("14800/29600/1/45200/2/30400"));
        QCOMPARE(trilha(1008), (QStringList{QStringLiteral("TARA 14800 INDICADOR <02>D014800<0D> operador"),
                                            QStringLiteral("PESO_BRUTO_PARCIAL 29600 INDICADOR <02>D029600<0D> operador"),
                                            QStringLiteral("PESO_BRUTO 45200 INDICADOR <02>D045200<0D> operador")}));
    }

    // Weighing 1007's truck comes back: its entry weight is taken on the item screen, which has the
    // indicator meanwhile; the gate screen shows no reading until its own link reads again. The
    // divergent item is released under the supervisor's login, then the next exit is recorded.
    void itensComIndicadorSimulado_data() { linksDoIndicador(); }
    void itensComIndicadorSimulado()
    {
        QFETCH(QString, link);
        const auto sim = indicadorSimulado(link);
        TF_Balanca lista;
        lista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lista));
        lista.DBLookupComboBox1->setKeyValue(1);
        lista.DBLookupComboBox2->setKeyValue(3);
        lista.B_Localiza->click();
        QVERIFY(lista.MainTable->locate(campos::lista::NumeroPesagem, 1007));
        noItem = [&](TF_BalancaDetalheItem &item) {
            QTRY_COMPARE_WITH_TIMEOUT(item.captura()->Numero, 29600.0, 30000);
            (item.estadoEntrada() == TF_BalancaDetalheItem::Estado::Aberto ? item.btnPesoBrutoEntrada : item.btnPesoBrutoSaida)
                ->click();
            item.B_Grava->click();
        };
        naTela = [&](TF_BalancaDetalhe &det) {
            QTRY_VERIFY_WITH_TIMEOUT(det.Numero() > 0, 30000);
            QVERIFY(det.Q_PesagemItem->locate(campos::itens::IdPesagemItem, 2));
            det.btnAlterarPesagens->click();
            // The screen took its link back with nothing read on it yet.
            QCOMPARE(det.lblPesoBruto->text(), CapturaPeso::textoSemLeitura());
            QTRY_VERIFY_WITH_TIMEOUT(det.lblPesoBruto->text() != CapturaPeso::textoSemLeitura(), 10000);
            QVERIFY(det.Q_PesagemItem->locate(campos::itens::IdPesagemItem, 2));
            QCOMPARE(det.Q_PesagemItem->fieldByName(campos::itens::Divergente).asInteger(), 1);
            det.btnInserirPesagens->click(); // refused: the divergence is not justified
            det.btnLiberarDivergencia->click();
            det.btnInserirPesagens->click();
            det.B_Sair->click();
        };
        lista.B_Altera->click();
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
        QCOMPARE(mensagens, QStringList{QStringLiteral("Atenção! É necessário justificar o ultimo registro divergente!")});
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT peso_entrada::int || '/' || justificativa || '/' || usuario_justificativa"
                             " FROM tervo_pec.pesagem_item WHERE id_pesagem_item = 2")).toString(),
                 QStringLiteral("29600/Carga devolvida pela filial de Dourados/OPERADOR"));
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT count(*) || '/' || min(peso_saida)::int FROM tervo_pec.pesagem_item"
                             " WHERE id_pesagem = 1007 AND id_pesagem_item > 2")).toString(),
                 QStringLiteral("1/29600"));
        QCOMPARE(trilha(1007), (QStringList{QStringLiteral("PESO_ENTRADA 29600 INDICADOR <02>D029600<0D> operador"),
                                            QStringLiteral("PESO_SAIDA 29600 INDICADOR <02>D029600<0D> operador")}));
        QCOMPARE(identidadeNaTrilha(1007), QStringList{identidadeAtual()});
    }


    // Another workstation saved the same weighing meanwhile, a weight or only the driver's name:
    // this screen's save is refused with a message, the stored values stay, and the operator's
    // input stays on screen.
    void gravacaoConcorrenteRecusada_data()
    {
        QTest::addColumn<QString>("outra");  // what the other workstation stored
        QTest::addColumn<QString>("coluna"); // a column it wrote, read back afterwards
        QTest::addColumn<QString>("valor");  // the value it wrote there
        QTest::addColumn<bool>("tara");      // this screen captures the tare (else edits the driver)
        QTest::newRow("tare against tare") << "tara = 12100, data_tara = localtimestamp(0)" << "tara::int" << "12100" << true;
        QTest::newRow("driver against driver") << "motorista = 'Motorista da outra porta'" << "motorista"
                                               << "Motorista da outra porta" << false;
        QTest::newRow("remarks against driver") << "observacao = 'Lacre conferido'" << "observacao" << "Lacre conferido"
                                                << false;
        QTest::newRow("driver against tare") << "motorista = 'Motorista da outra porta'" << "motorista"
                                             << "Motorista da outra porta" << true;
    }
    void gravacaoConcorrenteRecusada()
    {
        QFETCH(QString, outra);
        QFETCH(QString, coluna);
        QFETCH(QString, valor);
        QFETCH(bool, tara);
        TF_Balanca lista;
        abreCategoria1(lista);
        if (QTest::currentTestFailed())
            return;
        const qint64 numero = 1001; // the cattle truck weighed full on arrival, its tare still missing
        QVERIFY(lista.MainTable->locate(campos::lista::NumeroPesagem, numero));
        QSqlDatabase outraSessao = tdb->connectOperator(QStringLiteral("supervisor"));
        bool continuaAberta = false;
        naTela = [&](TF_BalancaDetalhe &det) {
            QSqlQuery u(outraSessao);
            QVERIFY(u.exec(QStringLiteral("UPDATE tervo_pec.pesagem SET %1 WHERE id_pesagem = %2").arg(outra).arg(numero)));
            if (tara) {
                leEstavel(det, 12000);
                det.SpeedButton2->click();
            } else {
                det.MainTable->fieldByName(campos::lista::Motorista).setValue(QStringLiteral("Motorista desta porta"));
            }
            det.B_Grava->click();
            continuaAberta = det.isVisible();
            QVERIFY(det.MainTable->editing());
            if (tara)
                QCOMPARE(det.MainTable->fieldByName(campos::lista::Tara).asFloat(), 12000.0);
            else
                QCOMPARE(det.MainTable->fieldByName(campos::lista::Motorista).asString(), QStringLiteral("Motorista desta porta"));
            det.MainTable->cancelUpdates();
        };
        lista.B_Altera->click();
        QCOMPARE(erros.size(), 1);
        QVERIFY2(erros.first().contains(QStringLiteral("alterado ou excluído por outro usuário")), qPrintable(erros.first()));
        QVERIFY(continuaAberta);
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT %1 FROM tervo_pec.pesagem WHERE id_pesagem = %2").arg(coluna).arg(numero))
                     .toString(),
                 valor);
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT coalesce(tara, 0)::int FROM tervo_pec.pesagem WHERE id_pesagem = %1")
                                 .arg(numero)).toInt(),
                 coluna.startsWith(QStringLiteral("tara")) ? 12100 : 0);
        // The refused save left no trail; the other workstation's change, made by SQL, did.
        QCOMPARE(trilha(numero), coluna.startsWith(QStringLiteral("tara")) ? QStringList{QStringLiteral("TARA 12100 SQL - supervisor (sem hora de leitura)")}
                                      : QStringList());
    }

    // A save a rule refuses gets the rule's message also when another workstation wrote the
    // weighing meanwhile: the rules are judged before the row's version, as before a save wrote.
    // The message comes once the save's transaction ended: while the operator reads it another
    // gate can take the weighing.
    void regraAntesDoConflito_data()
    {
        QTest::addColumn<bool>("outraGravou"); // another workstation wrote the weighing meanwhile
        QTest::newRow("weighing as read") << false;
        QTest::newRow("written by another gate") << true;
    }
    void regraAntesDoConflito()
    {
        QFETCH(bool, outraGravou);
        TF_Balanca lista;
        abreCategoria1(lista);
        if (QTest::currentTestFailed())
            return;
        const qint64 numero = 1001;
        QVERIFY(lista.MainTable->locate(campos::lista::NumeroPesagem, numero));
        QSqlDatabase outraSessao = tdb->connectOperator(QStringLiteral("supervisor"));
        QStringList livreNaMensagem;
        ui::setMessageHandler([&](const QString &texto, ui::MessageType, ui::Buttons) {
            mensagens << texto;
            QSqlQuery t(outraSessao);
            t.exec(QStringLiteral("BEGIN"));
            livreNaMensagem << QString::number(t.exec(QStringLiteral("SELECT 1 FROM tervo_pec.pesagem WHERE id_pesagem = %1"
                                                                      " FOR UPDATE NOWAIT").arg(numero)));
            t.exec(QStringLiteral("ROLLBACK"));
            return ui::Answer::Yes;
        });
        naTela = [&](TF_BalancaDetalhe &det) {
            if (outraGravou)
                QVERIFY(QSqlQuery(outraSessao).exec(
                    QStringLiteral("UPDATE tervo_pec.pesagem SET motorista = 'Motorista da outra porta' WHERE id_pesagem = %1")
                        .arg(numero)));
            const double bruto = det.MainTable->fieldByName(campos::lista::PesoBruto).asFloat();
            QVERIFY(bruto > 0);
            det.MainTable->fieldByName(campos::lista::Tara).setAsFloat(bruto + 1000);
            det.B_Grava->click();
            QVERIFY(det.MainTable->editing());
            det.MainTable->cancelUpdates();
        };
        lista.B_Altera->click();
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
        QCOMPARE(mensagens, QStringList{QStringLiteral("Operação não permitida! O Peso líquido não pode ser menor que zero! Verifique!")});
        QCOMPARE(livreNaMensagem, QStringList{QStringLiteral("1")});
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT coalesce(tara, 0)::int FROM tervo_pec.pesagem WHERE id_pesagem = %1").arg(numero))
                     .toInt(),
                 0);
    }

    // Deleting a pending weighing or cancelling a closed one that another workstation changed
    // since the list read it is refused like a save: the message, the row as the other left it
    // (the deleted weighing's items too), the weighing still on the list. Untouched, both go.
    void exclusaoECancelamentoConcorrentes_data()
    {
        QTest::addColumn<bool>("cancela");  // cancel the closed weighing (else delete the pending one)
        QTest::addColumn<QString>("outra"); // what the other workstation stored; empty: nothing
        QTest::addColumn<QString>("depois"); // "driver/cancelled/items" of the weighing afterwards
        QTest::newRow("delete, untouched") << false << "" << "";
        QTest::newRow("delete after the driver") << false << "motorista = 'Motorista da outra porta'"
                                                 << "Motorista da outra porta/0/1";
        QTest::newRow("delete after the tare") << false << "tara = 9900" << "-/0/1";
        QTest::newRow("delete after a cancellation") << false << "cancelado = 1" << "-/1/1";
        QTest::newRow("cancel, untouched") << true << "" << "-/1/0";
        QTest::newRow("cancel after the driver") << true << "motorista = 'Motorista da outra porta'"
                                                 << "Motorista da outra porta/0/0";
        QTest::newRow("cancel after the remarks") << true << "observacao = 'Lacre conferido'" << "-/0/0";
        QTest::newRow("cancel after a cancellation") << true << "cancelado = 1" << "-/1/0";
    }
    void exclusaoECancelamentoConcorrentes()
    {
        QFETCH(bool, cancela);
        QFETCH(QString, outra);
        QFETCH(QString, depois);
        tdb->exec(QStringLiteral(
            "INSERT INTO tervo_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, data_criacao, uf_placa, placa,"
            " tara, data_tara, peso_bruto, data_peso_bruto, peso_liquido, usuario, cancelado) VALUES"
            " (1901, 1, 1, current_date, 'MS', 'RCE 1901', 9850, current_date + time '05:10', 0, NULL, -9850, 'OPERADOR', 0),"
            " (1902, 1, 1, current_date, 'MS', 'RCE 1902', 9850, current_date + time '05:20', 30000,"
            "  current_date + time '05:40', 20150, 'OPERADOR', 0);"
            "INSERT INTO tervo_pec.pesagem_item (id_pesagem_item, id_pesagem, data_saida, peso_saida, usuario_saida)"
            " VALUES (1901, 1901, current_date + time '05:15', 9850, 'OPERADOR')"));
        const qint64 numero = cancela ? 1902 : 1901;
        TF_Balanca lista;
        abreCategoria1(lista);
        if (QTest::currentTestFailed())
            return;
        if (cancela)
            lista.PageControl1->setCurrentIndex(1);
        QVERIFY(lista.MainTable->locate(campos::lista::NumeroPesagem, numero));
        if (!outra.isEmpty()) {
            QSqlDatabase outraSessao = tdb->connectOperator(QStringLiteral("supervisor"));
            QSqlQuery u(outraSessao);
            QVERIFY2(u.exec(QStringLiteral("UPDATE tervo_pec.pesagem SET %1 WHERE id_pesagem = %2").arg(outra).arg(numero)),
                     qPrintable(u.lastError().text()));
        }
        QToolButton *botao = cancela ? lista.btnCancela : lista.B_Exclui;
        QVERIFY(botao->isEnabled());
        botao->click();
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT (SELECT coalesce(motorista, '-') || '/' || cancelado || '/' || (SELECT count(*)"
                                            " FROM tervo_pec.pesagem_item i WHERE i.id_pesagem = p.id_pesagem)"
                                            " FROM tervo_pec.pesagem p WHERE id_pesagem = %1)").arg(numero)).toString(),
                 depois);
        if (outra.isEmpty()) {
            QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
            QCOMPARE(lista.MainTable->locate(campos::lista::NumeroPesagem, numero), cancela); // cancelled: on "Canceladas"
        } else {
            QCOMPARE(erros.size(), 1);
            QVERIFY2(erros.first().contains(QStringLiteral("alterado ou excluído por outro usuário")), qPrintable(erros.first()));
            QCOMPARE(lista.PageControl1->currentIndex(), cancela ? 1 : 0);
            QVERIFY(lista.MainTable->locate(campos::lista::NumeroPesagem, numero));
        }
    }

    // Another gate registers the same truck and holds its save open until this gate's save is
    // waiting on it: this gate then sees the other's weighing and is refused with the rule's
    // message, with its input kept; the truck has one open weighing.
    void duasPortasRegistramOMesmoCaminhao()
    {
        TF_Balanca lista;
        abreCategoria2(lista);
        if (QTest::currentTestFailed())
            return;
        const QString placa = QStringLiteral("RCE 1001");
        std::promise<QString> reservou;
        OutraPorta porta(tdb->name(), [&](QSqlDatabase &d) {
            bool avisou = false;
            const QString r = gravaComoPorta(d, placa, [&](QSqlDatabase &dd) {
                avisou = true;
                reservou.set_value(QStringLiteral("reservada"));
                return esperaPortaNaFila(dd);
            });
            if (!avisou)
                reservou.set_value(r);
            return r;
        });
        QCOMPARE(reservou.get_future().get(), QStringLiteral("reservada"));
        bool recusadaAberta = false;
        naTela = [&](TF_BalancaDetalhe &det) {
            registraTara(det, placa);
            det.B_Grava->click();
            recusadaAberta = det.isVisible() && det.MainTable->editing()
                             && det.MainTable->fieldByName(campos::lista::Placa).asString() == placa
                             && det.MainTable->fieldByName(campos::lista::Tara).asFloat() == 9850.0;
        };
        lista.B_Novo->click();
        QCOMPARE(porta.resultado(), QStringLiteral("gravada, outra porta esperou"));
        QCOMPARE(mensagens, QStringList{QStringLiteral("Operação não Permitida! Já existe uma pesagem aberta para este caminhão!")});
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
        QVERIFY(recusadaAberta);
        QCOMPARE(abertas(placa), 1);
    }

    // Both gates save one truck at the same moment, round after round: whichever wins, the other
    // is refused with the rule's message and the truck never has two open weighings.
    void corridaDeDuasPortas()
    {
        TF_Balanca lista;
        abreCategoria2(lista);
        if (QTest::currentTestFailed())
            return;
        for (int rodada = 0; rodada < 8; ++rodada) {
            const QString placa = QStringLiteral("RCE %1").arg(2000 + rodada);
            std::promise<void> largada;
            std::shared_future<void> sinal = largada.get_future().share();
            OutraPorta porta(tdb->name(), [&, sinal](QSqlDatabase &d) {
                sinal.wait();
                return gravaComoPorta(d, placa, [](QSqlDatabase &) { return QString(); });
            });
            bool estaGravou = false;
            bool largou = false;
            mensagens.clear();
            naTela = [&](TF_BalancaDetalhe &det) {
                registraTara(det, placa);
                largou = true;
                largada.set_value();
                det.B_Grava->click();
                estaGravou = !det.isVisible();
                if (det.MainTable->editing())
                    det.MainTable->cancelUpdates();
            };
            lista.B_Novo->click();
            if (!largou)
                largada.set_value();
            const QString outra = porta.resultado();
            QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
            QCOMPARE(abertas(placa), 1);
            if (estaGravou) {
                QCOMPARE(outra, QStringLiteral("recusada"));
                QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.join(u'\n')));
            } else {
                QVERIFY(outra.startsWith(QStringLiteral("gravada")));
                QCOMPARE(mensagens, QStringList{QStringLiteral("Operação não Permitida! Já existe uma pesagem aberta para este caminhão!")});
            }
        }
    }

    // Another gate holds its turn on a truck (registering it). A save that cannot give that truck
    // an open weighing it did not have goes on without waiting for the turn; one that can (the
    // weighing moved to the truck, or its tare taken back) waits, and gives up after the bound.
    void turnoDoCaminhaoSoParaQuemPodeAbrir_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("placaReservada");
        QTest::addColumn<QString>("esperado"); // "gravada", a rule's message, or "esperou"
        QTest::newRow("driver") << campos::lista::Motorista << QVariant(QStringLiteral("Motorista novo")) << "RCE 1951"
                                << "gravada";
        QTest::newRow("gross") << campos::lista::PesoBruto << QVariant(30000.0) << "RCE 1951"
                               << "Não foi localizado nenhum Romaneio ligado a este caminhão! Verifique se foi digitado a "
                                  "placa do caminhão no Romaneio!";
        QTest::newRow("plate of the reserved truck") << campos::lista::Placa << QVariant(QStringLiteral("RCE 1952"))
                                                     << "RCE 1952" << "esperou";
        QTest::newRow("tare taken back") << campos::lista::Tara << QVariant(0.0) << "RCE 1951" << "esperou";
    }
    void turnoDoCaminhaoSoParaQuemPodeAbrir()
    {
        QFETCH(QString, campo);
        QFETCH(QVariant, valor);
        QFETCH(QString, placaReservada);
        QFETCH(QString, esperado);
        tdb->exec(QStringLiteral(
            "INSERT INTO tervo_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, data_criacao, uf_placa, placa,"
            " tara, data_tara, peso_bruto, peso_liquido, usuario, cancelado) VALUES"
            " (1951, 1, 2, current_date, 'MS', 'RCE 1951', 9850, current_date + time '05:10', 0, -9850, 'OPERADOR', 0)"));
        TF_Balanca lista;
        abreCategoria2(lista);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(lista.MainTable->locate(campos::lista::NumeroPesagem, 1951));
        QSqlDatabase outraPorta = tdb->connectOperator(QStringLiteral("supervisor"));
        QSqlQuery turno(outraPorta);
        QVERIFY(turno.exec(QStringLiteral("BEGIN")));
        QVERIFY(turno.exec(QStringLiteral("SELECT pg_advisory_xact_lock(%1, hashtext('%2'))")
                               .arg(sqlpesagem::chaveReservaPlaca).arg(placaReservada)));
        const int limite = db::lockTimeout();
        db::setLockTimeout(300);
        bool gravou = false;
        naTela = [&](TF_BalancaDetalhe &det) {
            det.MainTable->fieldByName(campo).setValue(valor);
            if (campo == campos::lista::PesoBruto)
                det.MainTable->fieldByName(campos::lista::DataPesoBruto).setValue(QDateTime::currentDateTime());
            det.B_Grava->click();
            gravou = !det.isVisible();
            if (det.MainTable->editing())
                det.MainTable->cancelUpdates();
        };
        lista.B_Altera->click();
        db::setLockTimeout(limite);
        turno.exec(QStringLiteral("ROLLBACK"));
        const QString aviso = (mensagens + erros).join(u'\n');
        if (esperado == QLatin1String("gravada")) {
            QVERIFY2(gravou && aviso.isEmpty(), qPrintable(aviso));
        } else if (esperado == QLatin1String("esperou")) {
            QVERIFY(!gravou);
            // The lock's SQLSTATE (the host that maps it to its own words is not loaded here).
            QVERIFY2(aviso.contains(QStringLiteral("(55P03)")), qPrintable(aviso));
        } else {
            QVERIFY(!gravou);
            QCOMPARE(aviso, esperado);
        }
    }

    // One operator action, one read of the list: the tare saved from "Novo", the gross saved
    // from "Altera" (which brings "Fechadas" to the front), the operator going back to "Pendentes".
    // The company's parameters are read only as the list opens, when its company changes and when
    // the operator presses "Localiza".
    void umaLeituraDaListaPorAcao()
    {
        TF_Balanca lista;
        abreCategoria1(lista);
        if (QTest::currentTestFailed())
            return;
        int leituras = 0;
        lista.MainTable->beforeOpen = [&leituras](db::Query &) { ++leituras; };
        QStringList parametros; // "query company" per read
        for (db::Query *q : {lista.Q_Parametros, lista.Q_ParametrosVenda})
            q->beforeOpen = [&parametros](db::Query &p) {
                parametros << p.objectName() + u' ' + p.paramByName(campos::lista::CodigoEmpresa).value().toString();
            };
        qint64 numero = 0;
        naTela = [&](TF_BalancaDetalhe &det) {
            numero = det.MainTable->fieldByName(campos::lista::NumeroPesagem).asInteger();
            registraTara(det, QStringLiteral("RCE 3001"));
            det.B_Grava->click();
        };
        lista.B_Novo->click();
        QCOMPARE(leituras, 1);
        QCOMPARE(lista.PageControl1->currentIndex(), 0);
        QVERIFY(lista.MainTable->locate(campos::lista::NumeroPesagem, numero));

        leituras = 0;
        naTela = [&](TF_BalancaDetalhe &det) {
            leEstavel(det, 23850);
            det.SpeedButton1->click();
            det.B_Grava->click();
        };
        lista.B_Altera->click();
        QCOMPARE(leituras, 1);
        // The list stays on the pending tab, read once: the closed weighing has left it.
        QCOMPARE(lista.PageControl1->currentIndex(), 0);
        QVERIFY(!lista.MainTable->locate(campos::lista::NumeroPesagem, numero));

        leituras = 0;
        lista.PageControl1->setCurrentIndex(1);
        QCOMPARE(leituras, 1);
        QVERIFY(lista.MainTable->locate(campos::lista::NumeroPesagem, numero));
        QCOMPARE(parametros, QStringList());
        lista.B_Localiza->click();
        QCOMPARE(parametros, (QStringList{QStringLiteral("Q_ParametrosVenda 1"), QStringLiteral("Q_Parametros 1")}));

        // Another company: its parameters, read once as the list is read for it; the list opened
        // again reads its own again.
        parametros.clear();
        lista.DBLookupComboBox1->setKeyValue(2);
        lista.PageControl1->setCurrentIndex(0);
        lista.PageControl1->setCurrentIndex(1);
        QCOMPARE(parametros, (QStringList{QStringLiteral("Q_ParametrosVenda 2"), QStringLiteral("Q_Parametros 2")}));
        parametros.clear();
        lista.close();
        lista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lista));
        QCOMPARE(parametros, (QStringList{QStringLiteral("Q_ParametrosVenda 1"), QStringLiteral("Q_Parametros 1")}));
        QVERIFY2(mensagens.isEmpty() && erros.isEmpty(), qPrintable(mensagens.join(u'\n') + erros.join(u'\n')));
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
