// The gate weighing screen driven offscreen over the list's record: captures from a live TCP
// indicator and from the weight file, reversal order and rights, typed weights, conference,
// load and tare divergence, the panel lock and the vehicle identification.
#include "platform/db/Query.h"
#include "platform/format/FormatSettings.h"
#include "platform/format/NumberFormat.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalRunner.h"
#include "platform/serial/SerialPort.h"
#include "platform/serial/LinkMessages.h"
#include "platform/serial/SerialSettingsDialog.h"
#include "platform/widgets/ControlEvents.h"
#include "scale/CapturaPeso.h"
#include "tests/support/ParametrosDemo.h"
#include "tests/support/SaidaDaCaixa.h"
#include "weighing/detail/U_BalancaDetalhe.h"
#include "weighing/sql/AtualizaPesagem.h"
#include "weighing/sql/CamposItensPesagem.h"
#include "weighing/sql/CamposListaPesagem.h"
#include "weighing/sql/ListaPesagem.h"
#include "weighing/sql/Romaneios.h"

#include "../sql/BaseSql.h"
#include "TelaPortaria.h"
#include "Frames.h"
#include "PtyPair.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QSqlDatabase>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// One message raised while a test runs, in the order raised. The handler installed by init() fills
// it, and one test also routes link messages here as warnings, so counting the list covers both
// channels. tipo is kept so that a test can tell a warning from another kind of message with the
// same text.
struct Mensagem {
    QString texto;
    ui::MessageType tipo;
};

// Tests that feed readings through estavel() assign this to parametros before abre(), so the
// screen is shown with the demo indicator layout that quadro() writes.
TParametrizacaoPeriferico generico()
{
    return testsupport::parametrosDemo();
}

// Builds the bytes an indicator would send for one reading. A stable 14000 later shows up in the
// weight trail as "<02>D014000<0D>": a start byte, the letter D, six digits and a carriage return.
QByteArray quadro(double peso, bool estavel)
{
    return sim::genericFrame(sim::GenericLayout{}, 0, sim::Reading{peso, estavel});
}

} // namespace

// Fixture shared by the tests. Each test prepares rows and parametros, stores its checks in naTela
// and calls abre(), which returns once the screen has been shown and naTela has run. A failing
// QCOMPARE inside naTela leaves only that lambda, not the test, so the code after abre() still
// runs and can restore global settings.
class TestBalancaDetalhe : public QObject {
    Q_OBJECT
    basesql::Base b;
    // The screen edits this query's current record directly, so what a capture wrote can be read
    // from it before any save.
    std::unique_ptr<db::Query> lista;
    std::unique_ptr<db::Query> venda;
    // Passed to each list that init() builds. It belongs to the fixture and is reused from test to
    // test, while cleanup() discards the list itself.
    db::UpdateSql upd;
    // The screen's context holds a pointer to this member. A test therefore changes the
    // workstation's parameters by assigning to it before abre(), without building a new context.
    TParametrizacaoPeriferico parametros;
    // Written by the screen through a pointer in its context. It starts at -1, so a test that
    // expects 0 also proves that the screen wrote the value and did not merely leave it alone.
    double nDiferencaPeso = -1;
    // Owned by the fixture through a raw pointer: init() creates it and cleanup() deletes it. One
    // screen object may be shown several times within a test.
    TF_BalancaDetalhe *det = nullptr;
    QList<Mensagem> mensagens;
    // Yes/No questions (a reversal's confirmation) apart from the other messages, and the answer.
    QStringList perguntas;
    // Answer given to each Yes/No question. Some tests fetch a data column with the same name,
    // which hides this member; there it has to be written as this->resposta.
    ui::Answer resposta = ui::Answer::Yes;
    // Errors gathered while a screen is shown. Nearly every test ends by requiring it to be empty,
    // and prints its lines when it is not.
    QStringList erros;
    // Optional so that its lifetime can be cut to one test: emplaced at the end of init(), reset
    // first in cleanup(), before the objects its callbacks use are gone.
    std::optional<portaria::Atendimento> atendimento;
    // Checks and key presses to run while the screen is up. It is read at the moment a dialog is
    // shown, so a test may set it after init() and replace it between two calls of abre().
    std::function<void()> naTela;
    // Plays the operator in the serial settings dialog and returns the dialog's result. Left
    // empty, the dialog counts as cancelled.
    std::function<int(serial::SerialSettingsDialog &)> naConfiguracao;

    // Opens the list on the weighing and shows the screen on it; naTela runs while it is shown.
    void abre(qint64 id, int categoria, const QString &situacao = QStringLiteral("P"))
    {
        // Closed first because the parameters below belong to the next execution. The calls in
        // this file pass "P" for a weighing still missing a weight, "F" for one with gross and
        // tare stored and "C" for a cancelled one; the wrong letter would leave the row out of the
        // list.
        lista->close();
        const QVariantMap p = b.lista(situacao, categoria);
        for (auto it = p.begin(); it != p.end(); ++it)
            lista->paramByName(it.key()).setValue(it.value());
        lista->open();
        // If the weighing is not in the opened list this leaves abre() before the screen is shown,
        // and naTela does not run. The failure is recorded here, but the caller goes on with its
        // next statement.
        QVERIFY(lista->locate(campos::lista::NumeroPesagem, id));
        // Shows the screen on the located record and comes back after it has closed, so callers
        // can check what naTela collected right after abre().
        det->AlteraRegistro(*lista);
    }

    // The demo layout read over TCP from `servidor`.
    void parametrosTcp(const QTcpServer &servidor)
    {
        parametros = generico();
        // "I" selects the TCP link; configurarPorta uses "S" for the serial one.
        parametros.balancaComunicacao = QStringLiteral("I");
        parametros.balancaIP = QStringLiteral("127.0.0.1");
        // The server must already be listening, since QTcpServer reports port 0 until then.
        parametros.balancaIpPorta = servidor.serverPort();
    }

    // Gives the user OPERADOR the three rights of one category as 0 or 1: typing weights,
    // conferring them and reversing them. The insert names no columns, so its values depend on the
    // table's column order. It is called before abre(), so that the screen opens with the rights
    // in place.
    void permissao(int categoria, int alterar, int conferir, int estornar)
    {
        b.tdb->exec(QStringLiteral("INSERT INTO tervo_pec.categoria_pesagem_usuario VALUES (%1, 'OPERADOR', %2, %3, %4)")
                        .arg(categoria).arg(alterar).arg(conferir).arg(estornar));
    }

    // Replaces the whole configuration row. An empty arquivo is stored as NULL, which leaves the
    // weight-file mode off; a path turns it on. valida switches the tare check.
    void configuracao(const QString &arquivo, int valida)
    {
        // Deleting first keeps the table at one row however often a test calls this after init()
        // already did. It also drops other columns set before, so a test that updates the ticket
        // layout must do so afterwards.
        b.tdb->exec(QStringLiteral("DELETE FROM tervo.config_tervo"));
        b.tdb->exec(QStringLiteral("INSERT INTO tervo.config_tervo (arquivo_balancao, utiliza_validacao_carga_exped)"
                                   " VALUES (%1, %2)")
                        .arg(arquivo.isEmpty() ? QStringLiteral("NULL") : u'\'' + arquivo + u'\'')
                        .arg(valida));
    }

    // Creates a load ticket for a weighing with one order and one item, all three numbered alike,
    // so the item's weight is the whole expedited load. For example romaneio(5001, 15, 30000)
    // gives weighing 15 a load of 30000. situacao goes to the order: "F" makes the ticket count as
    // invoiced.
    void romaneio(qint64 numero, qint64 pesagem, double peso, const QString &situacao = QStringLiteral("A"))
    {
        b.tdb->exec(QStringLiteral("INSERT INTO tervo_ven.romaneio (sequencial_romaneio, codigo_empresa, id_pesagem,"
                                   " quantidade_gancho, quantidade_pallet) VALUES (%1, 1, %2, 0, 0)")
                        .arg(numero).arg(pesagem));
        // %1 is used twice on purpose: the order's own number and the ticket it belongs to are the
        // same value.
        b.tdb->exec(QStringLiteral("INSERT INTO tervo_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio,"
                                   " situacao, expedido) VALUES (%1, 1, %1, '%2', 1)")
                        .arg(numero).arg(situacao));
        b.tdb->exec(QStringLiteral("INSERT INTO tervo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido,"
                                   " quantidade_peso_bruto, expedido) VALUES (%1, %1, %2, 1)")
                        .arg(numero).arg(peso));
    }

    // Reads the record the screen is editing, not the database, so it shows a capture at once and
    // says nothing about whether it was saved.
    double campo(const QString &nome) const { return lista->fieldByName(nome).asFloat(); }
    // Texts alone, in order, so that a test can compare the complete list and thereby also prove
    // that nothing else was said.
    QStringList textos() const
    {
        QStringList t;
        for (const Mensagem &m : mensagens)
            t << m.texto;
        return t;
    }
    // Hands a stable reading straight to the capture object, with no link and no waiting. Latin-1
    // maps every byte to one character, so the frame's control bytes survive the conversion.
    // Readings grow old quickly, so call it just before the press that should take the weight.
    void estavel(double peso) { det->captura()->TrataLeituraBalanca(QString::fromLatin1(quadro(peso, true))); }

private slots:
    // Qt Test runs this before every test function and every data row. The order matters: the
    // database comes first, then the queries on it, then the screen with pointers to them, and
    // last the handlers that answer its dialogs.
    void init()
    {
        b.inicia();
        // Default for all tests: no weight file, tare check on. Tests that need something else
        // call configuracao() again.
        configuracao(QString(), 1);
        lista = portaria::listaPesagens(upd);
        venda = portaria::parametrosVenda();
        // Set before the query below is opened, so that the opened record already carries the 5 %
        // tare tolerance that verificacaoTara counts on.
        b.tdb->exec(QStringLiteral("UPDATE tervo_ven.parametros SET percentual_tolerancia_tara = 5"));
        venda->open();
        // The same fixture object serves all tests, so everything a previous test may have changed
        // is put back here and in the lines below.
        parametros = TParametrizacaoPeriferico();
        nDiferencaPeso = -1;
        det = new TF_BalancaDetalhe();
        TContextoListaPesagem c;
        // The context stores addresses, not copies, of members that outlive the screen. Later
        // assignments to parametros and a reopened venda therefore reach it without another
        // setContextoLista().
        c.parametroPeriferico = &parametros;
        c.Q_ParametrosVenda = venda.get();
        c.nDiferencaPeso = &nDiferencaPeso;
        det->setContextoLista(c);
        mensagens.clear();
        erros.clear();
        naTela = {};
        naConfiguracao = {};
        perguntas.clear();
        resposta = ui::Answer::Yes;
        auto mensagem = [this](const QString &texto, ui::MessageType tipo, ui::Buttons botoes) {
            // Yes/No questions are answered from resposta and kept apart; anything else is
            // recorded as a message and answered Ok. A refusal can then be counted without the
            // confirmations getting in the way.
            if (botoes == ui::Buttons::YesNo) {
                perguntas << texto;
                return resposta;
            }
            mensagens.append({texto, tipo});
            return ui::Answer::Ok;
        };
        // From here on messages, errors and modal dialogs go to the test instead of waiting for an
        // operator. The lambda captures the fixture, so naTela and naConfiguracao are looked up
        // when a dialog appears, not now.
        atendimento.emplace(mensagem, erros, [this](QDialog &dialog) {
            // The settings dialog is answered without being shown. Sending it through mostra()
            // would run naTela a second time, inside itself.
            if (auto *config = qobject_cast<serial::SerialSettingsDialog *>(&dialog))
                return naConfiguracao ? naConfiguracao(*config) : int(QDialog::Rejected);
            return portaria::mostra(dialog, naTela);
        });
    }

    // Takes things down against the order of init(): the screen before the queries its context
    // points to, the queries before the database they read.
    void cleanup()
    {
        atendimento.reset();
        delete det;
        // Leaves no stale pointer in the fixture between two tests.
        det = nullptr;
        venda.reset();
        lista.reset();
        b.encerra();
    }

    // Live over TCP: the stable reading becomes the tare with the server's time, then the gross;
    // the net follows and the capture register returns to 0 after each capture.
    void capturaAoVivoTaraEBruto()
    {
        QTcpServer servidor;
        QVERIFY(servidor.listen(QHostAddress::LocalHost));
        parametrosTcp(servidor);
        b.insere({.id = 10, .categoria = 1, .placa = QStringLiteral("ABC 1234")});
        // The indicator talks as soon as the screen connects (the link check waits for an answer)
        // and goes on sending its weight, as indicators do: a reading is live for a second only.
        QPointer<QTcpSocket> indicador;
        // The timer's lambda reads this on each tick, so changing the number is all it takes to
        // put another weight on the scale.
        double pesoAtual = 14000;
        QTimer continuo;
        connect(&continuo, &QTimer::timeout, this, [&] {
            // The QPointer turns null when the socket is destroyed, so a late tick writes nothing.
            if (indicador)
                indicador->write(quadro(pesoAtual, true));
        });
        connect(&servidor, &QTcpServer::newConnection, this, [&] {
            indicador = servidor.nextPendingConnection();
            // One frame goes out at once, without waiting for the first tick, because the screen
            // is checking the link at this moment.
            indicador->write(quadro(pesoAtual, true));
            // Ten frames a second keep a reading well inside its one-second life, even while the
            // test is busy between two presses.
            continuo.start(100);
        });
        // Inserted before the screen opens, with SP ahead of MS and a '.' entry, so that the
        // expected list proves both the sorting and the exclusion.
        b.tdb->exec(QStringLiteral("INSERT INTO tervo_mat.estado (uf, nome) VALUES ('SP', 'São Paulo'), ('.', 'Nenhum'),"
                    " ('MS', 'Mato Grosso do Sul')"));
        naTela = [&] {
            // States in order without '.', then the empty entry; the plate mask follows the state.
            QStringList estados;
            for (int i = 0; i < det->cmbUF->count(); ++i)
                estados << det->cmbUF->itemText(i);
            QCOMPARE(estados, (QStringList{QStringLiteral("MS"), QStringLiteral("SP"), QStringLiteral("")}));
            QCOMPARE(det->cmbUF->text(), QStringLiteral("MS"));
            QCOMPARE(det->DBEdit1->editMask(), QStringLiteral("lll 9a99"));
            // The connection arrives through the event loop, so it has to be waited for.
            QTRY_VERIFY(indicador);
            QTRY_COMPARE(det->Numero(), 14000.0);
            // Server time cut to the second. If the stored date lost its fraction, 10:00:05 would
            // compare as earlier than a start of 10:00:05.7; with the start cut as well the
            // comparison holds.
            const QDateTime antes = b.tdb->scalar(QStringLiteral("SELECT date_trunc('second', localtimestamp)")).toDateTime();
            det->SpeedButton2->click();
            QCOMPARE(campo(campos::lista::Tara), 14000.0);
            QVERIFY(lista->value(campos::lista::DataTara).toDateTime() >= antes);
            // Date and time text must come from the same instant, to the minute.
            QCOMPARE(lista->value(campos::lista::HorarioTara).toString(), lista->value(campos::lista::DataTara).toDateTime().toString(QStringLiteral("HH:mm")));
            QCOMPARE(lista->value(campos::lista::Usuario).toString(), QStringLiteral("OPERADOR"));
            // Checked without waiting. The indicator is still sending, so a turn of the event loop
            // here would let the next 14000 in.
            QCOMPARE(det->Numero(), 0.0);
            // The register is back at 0 while the display still shows the weight. Looking for "14"
            // alone keeps the check independent of the thousands separator.
            QVERIFY(det->lblPesoBruto->text().contains(QStringLiteral("14")));

            pesoAtual = 42000;
            // Waits until the new weight has replaced the old one; pressing earlier could take the
            // 14000 as the gross.
            QTRY_COMPARE(det->Numero(), 42000.0);
            det->SpeedButton1->click();
            QCOMPARE(campo(campos::lista::PesoBruto), 42000.0);
            // 42000 gross minus 14000 tare.
            QCOMPARE(campo(campos::lista::Liquido), 28000.0);
            QVERIFY(!lista->value(campos::lista::DataPesoBruto).isNull());
            QVERIFY(mensagens.isEmpty());
            QVERIFY(det->lblPesoBruto->isEnabled());
            // A picture for a person to look at. Nothing is checked on it, and a failed save does
            // not fail the test.
            det->grab().save(QStringLiteral("/tmp/detalhe_live.png"));
        };
        abre(10, 1);
        // Asked after the screen has closed, because errors raised inside it were collected and
        // not thrown to the test.
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // No reading yet: the tare is refused and nothing is written. A stable reading is taken, with
    // its frame kept for the trail. The link dropping shows beside the weight, is told once, and
    // the gross is refused instead of taking the last weight.
    void capturaRecusadaSemLeituraOuSemConexao()
    {
        QTcpServer servidor;
        QVERIFY(servidor.listen(QHostAddress::LocalHost));
        parametrosTcp(servidor);
        b.insere({.id = 10, .categoria = 1, .placa = QStringLiteral("ABC 1234")});
        QPointer<QTcpSocket> indicador;
        // Unlike the live test, this indicator connects and stays silent, so the screen is up with
        // a link but without any reading.
        connect(&servidor, &QTcpServer::newConnection, this, [&] { indicador = servidor.nextPendingConnection(); });
        // Link messages travel through a handler of their own. Sending them to mensagens lets one
        // count cover both the lost link and the refused press.
        const serial::MessageHandler anterior =
            serial::setMessageHandler([this](const serial::LinkMessage &m) { mensagens.append({m.text, ui::MessageType::Warning}); });
        naTela = [&] {
            QTRY_VERIFY(indicador);
            QCOMPARE(det->lblEstadoLink->text(), QStringLiteral("Sem leitura"));
            QCOMPARE(det->lblPesoBruto->text(), QStringLiteral("Sem leitura"));
            // A press with no reading gives one message and leaves weight, date and trail
            // untouched.
            det->SpeedButton2->click();
            QCOMPARE(mensagens.size(), 1);
            QVERIFY2(mensagens.at(0).texto.contains(QStringLiteral("leitura recente")), qPrintable(mensagens.at(0).texto));
            QCOMPARE(campo(campos::lista::Tara), 0.0);
            QVERIFY(lista->value(campos::lista::DataTara).isNull());
            QVERIFY(det->trilhaPendente().empty());

            indicador->write(quadro(14000, true));
            // Pushes the bytes out now, without waiting for the socket's own turn in the event
            // loop.
            indicador->flush();
            QTRY_COMPARE(det->Numero(), 14000.0);
            QCOMPARE(det->lblEstadoLink->text(), QStringLiteral("Balança conectada"));
            det->SpeedButton2->click();
            QCOMPARE(campo(campos::lista::Tara), 14000.0);
            QCOMPARE(det->trilhaPendente().size(), size_t(1));
            // The trail records where the weight came from, the raw frame with its control bytes
            // written as hexadecimal in angle brackets, and the time of the reading.
            QCOMPARE(det->trilhaPendente().at(0).origem, QStringLiteral("INDICADOR"));
            QCOMPARE(det->trilhaPendente().at(0).texto, QStringLiteral("<02>D014000<0D>"));
            QVERIFY(det->trilhaPendente().at(0).leitura.isValid());

            // A further weight arrives but is not captured. It is the value that a press after the
            // loss of the link must not take.
            indicador->write(quadro(30000, true));
            indicador->flush();
            QTRY_COMPARE(det->Numero(), 30000.0);
            // Starts the count afresh, so the next two sizes speak of the disconnection and of the
            // refused press alone.
            mensagens.clear();
            indicador->disconnectFromHost();
            QTRY_COMPARE(det->lblEstadoLink->text(), QStringLiteral("Conexão perdida"));
            // The 30000 received before the loss is gone from the display as well.
            QCOMPARE(det->lblPesoBruto->text(), QStringLiteral("Sem leitura"));
            // One message for the lost link; the press that follows brings the second.
            QCOMPARE(mensagens.size(), 1);
            det->SpeedButton1->click();
            QCOMPARE(mensagens.size(), 2);
            QCOMPARE(campo(campos::lista::PesoBruto), 0.0);
            QVERIFY(lista->value(campos::lista::DataPesoBruto).isNull());
            // Still the tare's entry alone: a refused capture leaves nothing in the trail.
            QCOMPARE(det->trilhaPendente().size(), size_t(1));
        };
        abre(10, 1);
        // The handler is process-wide and its lambda points to this fixture, so the previous one
        // is put back before the test ends. This line is reached even when a check in naTela
        // fails.
        serial::setMessageHandler(anterior);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // The configure command shows the serial settings and reopens the port with the workstation's
    // parameters: the dialog's choice stays only where they leave a setting unchanged.
    void configurarPorta_data()
    {
        // A pseudo-terminal keeps eight data bits whatever is asked, so only the rate varies here.
        QTest::addColumn<QString>("comunicacao");
        QTest::addColumn<int>("velocidadeParametro");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<int>("velocidadeFinal"); // 0: the dialog is not shown
        // The port holds 19200 when the dialog opens, the dialog picks 4800, then the
        // workstation's 9600 is applied over both.
        QTest::newRow("parametros prevalecem") << "S" << 9600 << int(QDialog::Accepted) << 9600;
        // 12345 is not one of the rates the port accepts from the parameters, so it changes
        // nothing and the dialog's 4800 stays.
        QTest::newRow("velocidade fora da lista") << "S" << 12345 << int(QDialog::Accepted) << 4800;
        // Cancelled: the dialog's 4800 is dropped, 12345 is again ignored, and the port keeps the
        // 19200 it had.
        QTest::newRow("cancelado") << "S" << 12345 << int(QDialog::Rejected) << 19200;
        QTest::newRow("socket nada faz") << "I" << 9600 << int(QDialog::Accepted) << 0;
    }
    // Uses three different rates for the port, the dialog and the parameter, so the final rate
    // tells which of them won. The pseudo-terminal stands for the serial cable, and the port can
    // really be opened on it.
    void configurarPorta()
    {
        QFETCH(QString, comunicacao);
        QFETCH(int, velocidadeParametro);
        QFETCH(int, resposta);
        QFETCH(int, velocidadeFinal);
        sim::PtyPair pty;
        QVERIFY2(pty.open(), qPrintable(pty.error()));
        parametros = generico();
        parametros.balancaComunicacao = comunicacao;
        parametros.PortaComunicacao = pty.slavePath();
        parametros.BitsSegundos = velocidadeParametro;
        parametros.BitsDados = 8;
        // Set up for all rows, though only the "I" row connects here: it gives that row a link to
        // open, so the press on the button is what is being tested.
        QTcpServer servidor;
        QVERIFY(servidor.listen(QHostAddress::LocalHost));
        parametros.balancaIP = QStringLiteral("127.0.0.1");
        parametros.balancaIpPorta = servidor.serverPort();
        b.insere({.id = 12, .categoria = 1, .placa = QStringLiteral("ABC 1234")});
        int mostrado = 0;
        QString portaNoDialogo;
        // Returns the fetched resposta, the local one with the dialog's result, not the fixture's
        // answer to questions. The rate is changed even in the cancelled row, to prove that the
        // change is discarded.
        naConfiguracao = [&](serial::SerialSettingsDialog &d) {
            ++mostrado;
            portaNoDialogo = d.porta()->currentText();
            d.velocidade()->setCurrentText(QStringLiteral("4800"));
            return resposta;
        };
        naTela = [&] {
            serial::SerialPort &porta = *det->captura()->ComPort();
            if (comunicacao == QStringLiteral("S")) {
                QVERIFY2(porta.connected(), qPrintable(porta.errorString()));
                // Set behind the parameters' back, so that a rate kept from the port can be told
                // from one taken from the parameters.
                porta.setBaudRate(19200); // what the port holds when the dialog opens
            }
            det->SpeedButton3->click();
            // velocidadeFinal doubles as a flag: any rate means the dialog was shown once, 0 means
            // it was not shown.
            QCOMPARE(mostrado, velocidadeFinal ? 1 : 0);
            if (!velocidadeFinal)
                return;
            // The dialog must open on the port in use, not on some default entry.
            QCOMPARE(portaNoDialogo, pty.slavePath());
            // The port was reopened after the dialog, accepted or not, and on the same device.
            QVERIFY2(porta.connected(), qPrintable(porta.errorString()));
            QCOMPARE(porta.openDevice(), pty.slavePath());
            QCOMPARE(porta.baudRate(), velocidadeFinal);
            QVERIFY(mensagens.isEmpty());
        };
        abre(12, 1);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // Categories with exit and entry control list the weighing's items, latest first, divergent
    // ones in red, weights with thousands separators; the panel's buttons open the item screen.
    void itensDaPesagem()
    {
        // Process-wide number format, set before the screen opens so that the grid writes 25.000
        // and not a form that depends on the machine. It is put back after abre().
        fmt::FormatSettings::setCurrent(fmt::FormatSettings::fromLocale(QLocale(QStringLiteral("pt_BR"))));
        b.insere({.id = 20, .categoria = 3, .placa = QStringLiteral("ABC 1234"), .tara = QStringLiteral("15000")});
        // Three trips: one back 200 lighter, one back 1000 lighter, and one still out with no
        // return weight. Their start times differ, so the order of the rows can be checked.
        b.tdb->exec(QStringLiteral("INSERT INTO tervo_pec.pesagem_item (id_pesagem_item, id_pesagem, data_saida, peso_saida,"
                    " usuario_saida, data_entrada, peso_entrada, usuario_entrada) VALUES"
                    " (1, 20, now() - interval '5 hours', 24000, 'OPERADOR', now() - interval '4 hours', 23800, 'OPERADOR'),"
                    " (2, 20, now() - interval '3 hours', 24000, 'OPERADOR', now() - interval '2 hours', 23000, 'OPERADOR'),"
                    " (3, 20, now() - interval '1 hour', 25000, 'OPERADOR', NULL, NULL, NULL)"));
        db::Query categoria;
        categoria.setSql(sqlpesagem::Q_Categoria());
        categoria.open();
        // The context passes the category through this query's current record, so it has to stand
        // on category 3 before the screen reads it.
        QVERIFY(categoria.locate(campos::lista::IdCategoriaPesagem, 3));
        // Replaces the context from init() as a whole, so the other pointers have to be given
        // again and not just the category.
        TContextoListaPesagem c;
        c.parametroPeriferico = &parametros;
        c.Q_ParametrosVenda = venda.get();
        c.Q_Categoria = &categoria;
        c.nDiferencaPeso = &nDiferencaPeso;
        det->setContextoLista(c);
        naTela = [&] {
            QVERIFY(det->pnlItemPesagem->isVisible());
            QVERIFY(det->pnlItens->isEnabled()); // the gross is still missing
            QVERIFY(det->btnInserirPesagens->isEnabled());
            QVERIFY(det->btnAlterarPesagens->isEnabled());
            widgets::DataSetModel *m = det->modeloItens;
            QCOMPARE(m->rowCount(), 3);
            QStringList linhas;
            for (int r = 0; r < 3; ++r)
                linhas << QStringList{m->displayText(r, campos::itens::PesoSaida), m->displayText(r, campos::itens::PesoEntrada),
                                      m->displayText(r, campos::itens::Diferenca)}
                              .join(u'/');
            // Latest first. The open trip counts its whole 25.000 as difference, the middle one
            // 24.000 - 23.000 = 1.000, the oldest 24.000 - 23.800 = 200.
            QCOMPARE(linhas, (QStringList{QStringLiteral("25.000//25.000"), QStringLiteral("24.000/23.000/1.000"), QStringLiteral("24.000/23.800/200")}));
            // Asks the model for the colour it would paint, so no pixels have to be read. The
            // column is looked up by name, which keeps working if the columns are reordered.
            const auto corTexto = [&](int r) {
                return m->data(m->index(r, m->columnOf(campos::itens::DataSaida)), Qt::ForegroundRole).value<QColor>();
            };
            // A difference of 1000 is marked as divergent, one of 200 is not.
            QCOMPARE(corTexto(1), QColor(Qt::red));
            QCOMPARE(corTexto(2), QColor(Qt::black));
            // The flag that drives the colour stays in the data but is hidden from the operator.
            QVERIFY(!m->isColumnVisible(m->columnOf(campos::itens::Divergente)));
            // Lets pending layout and painting finish before the picture is taken.
            QCoreApplication::processEvents();
            det->grab().save(QStringLiteral("/tmp/detalhe_itens.png"));
        };
        abre(20, 3);
        // Undoes the process-wide format for the tests that follow.
        fmt::FormatSettings::setCurrent(fmt::FormatSettings::fromEnvironment());
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // Gross reversal needs the right; the tare cannot go while a later gross stands.
    void estornoOrdemEPermissao_data()
    {
        QTest::addColumn<int>("estornar");
        QTest::newRow("sem direito") << 0;
        QTest::newRow("com direito") << 1;
    }
    // Presses the tare first and the gross second. Without the right both are refused; with it the
    // tare is refused until the gross has gone, and then both can be erased.
    void estornoOrdemEPermissao()
    {
        QFETCH(int, estornar);
        permissao(1, 0, 0, estornar);
        b.insere({.id = 11, .categoria = 1, .bruto = QStringLiteral("42000"), .tara = QStringLiteral("14000")});
        // The tare is dated an hour before the gross, which makes the gross the later weight.
        b.tdb->exec(QStringLiteral("UPDATE tervo_pec.pesagem SET data_tara = localtimestamp - interval '2 hours',"
                    " data_peso_bruto = localtimestamp - interval '1 hour' WHERE id_pesagem = 11"));
        naTela = [&] {
            // A weighing with both weights opens with its capture buttons off. They are switched
            // on by hand here to reach the rules behind the press.
            det->SpeedButton2->setEnabled(true);
            det->SpeedButton1->setEnabled(true);
            det->SpeedButton2->click();
            if (!estornar) {
                QCOMPARE(textos(), QStringList{QStringLiteral("Atenção! Operação não permitida, usuário sem permissão de estorno na "
                                               "Categoria de Pesagem 1-Portaria")});
                QCOMPARE(mensagens[0].tipo, ui::MessageType::Warning);
                // The gross button is refused for the same reason, so both stored weights must
                // survive.
                det->SpeedButton1->click();
                QCOMPARE(campo(campos::lista::PesoBruto), 42000.0);
                QCOMPARE(campo(campos::lista::Tara), 14000.0);
                return;
            }
            QCOMPARE(textos(), QStringList{QStringLiteral("Atenção! Antes de estornar a Tara é necessário estornar o Peso Bruto")});
            QCOMPARE(campo(campos::lista::Tara), 14000.0);
            // The later weight goes first, together with its date and its time text.
            det->SpeedButton1->click();
            QCOMPARE(campo(campos::lista::PesoBruto), 0.0);
            QVERIFY(lista->value(campos::lista::DataPesoBruto).isNull());
            QVERIFY(lista->value(campos::lista::HorarioPeso).toString().isEmpty());
            // The net is worked out again at once: 0 - 14000.
            QCOMPARE(campo(campos::lista::Liquido), -14000.0);
            // The same press that was refused above now passes, because no gross stands after the
            // tare.
            det->SpeedButton2->click();
            QCOMPARE(campo(campos::lista::Tara), 0.0);
            QVERIFY(lista->value(campos::lista::DataTara).isNull());
            // Still the one message from the refused first press: neither of the two reversals
            // added another.
            QCOMPARE(mensagens.size(), 1);
            // Each erased weight was confirmed first, refused order or not.
            QCOMPARE(perguntas.size(), 2);
        };
        abre(11, 1, QStringLiteral("F"));
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // A press on a taken weight asks first, showing the weight; "Não" (the default) keeps it, so a
    // double press never captures and erases. Glyph, caption and hint say what a press does.
    void estornoPedeConfirmacao_data()
    {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<double>("brutoDepois");
        QTest::newRow("não") << int(ui::Answer::No) << 42000.0;
        QTest::newRow("sim") << int(ui::Answer::Yes) << 0.0;
    }
    // Captures a gross, presses the same button again and answers the question with the row's
    // reply. "Não" must leave weight, date, glyph and trail as the capture left them; "sim" must
    // clear them and add a reversal to the trail.
    void estornoPedeConfirmacao()
    {
        QFETCH(int, resposta);
        QFETCH(double, brutoDepois);
        permissao(1, 0, 0, 1);
        b.insere({.id = 11, .categoria = 1, .tara = QStringLiteral("14000")});
        // Gives the stored tare a date, so that it counts as a captured weight.
        b.tdb->exec(QStringLiteral("UPDATE tervo_pec.pesagem SET data_tara = localtimestamp - interval '2 hours' WHERE id_pesagem = 11"));
        parametros = generico();
        naTela = [&] {
            // The glyph number tells what a press will do: 0 reads a missing weight, 2 reverses
            // one that is there, and 1, seen in the typed-weight test, reads over a weight that
            // was typed.
            QCOMPARE(TF_BalancaDetalhe::glifo(det->SpeedButton1), 0);
            QCOMPARE(det->SpeedButton1->text(), QStringLiteral("Peso &Bruto"));
            estavel(42000);
            QVERIFY(det->SpeedButton1->isEnabled());
            det->SpeedButton1->click();
            QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join(u'\n')));
            QCOMPARE(campo(campos::lista::PesoBruto), 42000.0);
            // Taking a missing weight asks nothing; the question belongs to the reversal.
            QVERIFY(perguntas.isEmpty());
            // Taken: the same button now erases, and looks it.
            QCOMPARE(TF_BalancaDetalhe::glifo(det->SpeedButton1), 2);
            QCOMPARE(det->SpeedButton1->text(), QStringLiteral("Estornar &Bruto"));
            QCOMPARE(det->SpeedButton1->toolTip(), QStringLiteral("Estornar Peso Bruto"));
            QVERIFY(det->DBEdit2->isEnabled());
            // Shown at full strength but closed to typing: this user may reverse a weight, not
            // type one.
            QVERIFY(det->DBEdit2->isReadOnly());

            // The fetched local hides the member here, so the member that answers the question has
            // to be named through this.
            this->resposta = ui::Answer(resposta);
            det->SpeedButton1->click();
            // The weight in the text is written with the current number format, so the check does
            // not depend on which thousands separator is active.
            QCOMPARE(perguntas, QStringList{fmt::formatFloat(QStringLiteral("#,##0"), 42000)
                                                .prepend(QStringLiteral("Estornar o Peso Bruto de "))
                                                .append(QStringLiteral(" kg? O peso será apagado da pesagem."))});
            QCOMPARE(campo(campos::lista::PesoBruto), brutoDepois);
            QCOMPARE(lista->value(campos::lista::DataPesoBruto).isNull(), brutoDepois == 0);
            QCOMPARE(TF_BalancaDetalhe::glifo(det->SpeedButton1), brutoDepois == 0 ? 0 : 2);
            // Only the confirmed reversal reaches the weight trail.
            QCOMPARE(det->trilhaPendente().back().origem,
                     brutoDepois == 0 ? QStringLiteral("ESTORNO") : QStringLiteral("INDICADOR"));
            QVERIFY(mensagens.isEmpty());
        };
        abre(11, 1);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // Esc on a new weighing nobody touched closes without asking; once something was typed, it asks.
    void escNaPesagemNovaIntocada_data()
    {
        QTest::addColumn<bool>("altera");
        QTest::newRow("intocada") << false;
        QTest::newRow("com placa") << true;
    }
    // Drives a new record with NovoRegistro() instead of abre(), which edits an existing one. Only
    // the row that types a plate may bring up the save question.
    void escNaPesagemNovaIntocada()
    {
        QFETCH(bool, altera);
        permissao(1, 0, 0, 0);
        lista->close();
        const QVariantMap p = b.lista(QStringLiteral("P"), 1);
        for (auto it = p.begin(); it != p.end(); ++it)
            lista->paramByName(it.key()).setValue(it.value());
        lista->open();
        // Fills key, category and tare as the record is inserted. These values come from the
        // program and not the operator, and must not count as a change: the untouched row would
        // otherwise be asked about saving.
        lista->afterInsert = [](db::Query &q) {
            q.fieldByName(campos::lista::NumeroPesagem).setValue(77);
            q.fieldByName(campos::lista::IdCategoriaPesagem).setValue(1);
            q.fieldByName(campos::lista::Tara).setAsFloat(0);
        };
        QStringList confirmacoes;
        // Replaces the handler from init() for this test, because the question of interest has
        // three buttons and needs an answer other than Ok. No closes the screen without saving.
        ui::setMessageHandler([&](const QString &texto, ui::MessageType, ui::Buttons botoes) {
            if (botoes == ui::Buttons::YesNoCancel)
                confirmacoes << texto;
            return ui::Answer::No;
        });
        naTela = [&] {
            if (altera)
                lista->fieldByName(campos::lista::Placa).setAsString(QStringLiteral("ABC 1234"));
            QTest::keyClick(det, Qt::Key_Escape);
        };
        det->NovoRegistro(*lista);
        QCOMPARE(confirmacoes, altera ? QStringList{QStringLiteral("Dados alterados. Deseja gravar o registro?")} : QStringList{});
        // Either way the pending insert is gone and the list is back to browsing.
        QVERIFY(!lista->editing());
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // A click behind the typed part of the plate puts the cursor on the first free position, so
    // the keys that follow are not dropped after the mask.
    void cliqueNaPlacaVaiParaOPrimeiroLivre()
    {
        b.insere({.id = 18, .categoria = 1, .placa = QString()});
        naTela = [&] {
            QCOMPARE(det->DBEdit1->editMask(), QStringLiteral("lll 9a99"));
            // Four pixels inside the right edge at half height, behind whatever text the box
            // holds.
            const QPoint fim(det->DBEdit1->width() - 4, det->DBEdit1->height() / 2);
            QTest::mouseClick(det->DBEdit1, Qt::LeftButton, {}, fim);
            // Nothing typed yet, so the first free position is the start, wherever the click
            // landed.
            QCOMPARE(det->DBEdit1->cursorPosition(), 0);
            QTest::keyClicks(det->DBEdit1, QStringLiteral("abc"));
            // The keys were lower case; the mask turns the letters into capitals.
            QCOMPARE(det->DBEdit1->text().left(3), QStringLiteral("ABC"));
            QTest::mouseClick(det->DBEdit1, Qt::LeftButton, {}, fim);
            // ABC fills positions 0 to 2 and the mask's fixed blank is 3, which leaves 4 as the
            // first free one.
            QCOMPARE(det->DBEdit1->cursorPosition(), 4); // past the mask's blank
            QTest::keyClicks(det->DBEdit1, QStringLiteral("1"));
            QCOMPARE(det->DBEdit1->text().left(5), QStringLiteral("ABC 1"));
        };
        abre(18, 1);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // A cancelled weighing says so above the display, with who and when; nothing can be saved.
    void pesagemCanceladaDizQueEsta()
    {
        // The user may type and reverse weights, so a disabled save comes from the cancellation
        // and not from a missing right.
        permissao(1, 1, 0, 1);
        b.insere({.id = 15, .categoria = 1, .bruto = QStringLiteral("30000"), .tara = QStringLiteral("12000"), .cancelado = 1});
        b.tdb->exec(QStringLiteral("UPDATE tervo_pec.pesagem SET usuario_cancelamento = 'SUPERVISOR',"
                    " data_cancelamento = timestamp '2026-03-04 10:41' WHERE id_pesagem = 15"));
        naTela = [&] {
            // Looked up by object name. The pointer is checked before use, so a renamed label
            // fails the test instead of crashing it.
            auto *aviso = det->findChild<QLabel *>(QStringLiteral("avisoCancelada"));
            QVERIFY(aviso);
            QVERIFY(aviso->isVisible());
            QCOMPARE(aviso->text(), QStringLiteral("PESAGEM CANCELADA por SUPERVISOR em 04/03/2026 10:41 — somente consulta"));
            QVERIFY(!det->B_Grava->isEnabled());
        };
        abre(15, 1, QStringLiteral("C"));
        // The same screen object is opened again on a weighing that is not cancelled: the notice
        // must not linger from the previous record.
        naTela = [&] {
            QVERIFY(!det->findChild<QLabel *>(QStringLiteral("avisoCancelada"))->isVisible());
        };
        b.insere({.id = 16, .categoria = 1});
        abre(16, 1);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // A tare without a date counts as taken before the gross: the gross is reversed first.
    void estornoTaraSemDataDepoisDoBruto()
    {
        permissao(1, 0, 0, 1);
        b.insere({.id = 11, .categoria = 1, .bruto = QStringLiteral("42000"), .tara = QStringLiteral("14000")});
        // Without a date there is nothing to compare with the gross, and the screen has to choose
        // the careful side.
        b.tdb->exec(QStringLiteral("UPDATE tervo_pec.pesagem SET data_tara = NULL, data_peso_bruto = localtimestamp - interval '1 hour'"
                    " WHERE id_pesagem = 11"));
        naTela = [&] {
            // With both weights stored the button starts disabled, so it is enabled by hand to
            // reach the order check.
            det->SpeedButton2->setEnabled(true);
            det->SpeedButton2->click();
            QCOMPARE(textos(), QStringList{QStringLiteral("Atenção! Antes de estornar a Tara é necessário estornar o Peso Bruto")});
            QCOMPARE(campo(campos::lista::Tara), 14000.0);
        };
        abre(11, 1, QStringLiteral("F"));
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // Weight-file mode with the right to type weights: a date typed beside the button is the
    // weight's date.
    void modoArquivoComDataDigitada()
    {
        QTemporaryDir pasta;
        // Only a path so far. The file is written while the screen is up, as an external program
        // would do.
        const QString arquivo = pasta.filePath(QStringLiteral("peso.txt"));
        configuracao(arquivo, 0);
        // The right to type weights is what brings the date editor onto the screen.
        permissao(1, 1, 0, 0);
        b.insere({.id = 12, .categoria = 1});
        const QDateTime digitada(QDate(2024, 3, 5), QTime(6, 30));
        naTela = [&] {
            // A date far from today, so it cannot be mistaken for the server time the capture
            // would use without it.
            det->adrock_tara->setValue(digitada);
            QFile f(arquivo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("15320\r\n");
            f.close();
            det->SpeedButton2->click();
            QCOMPARE(campo(campos::lista::Tara), 15320.0);
            // The typed date wins over the time of the capture, while the weight still comes from
            // the file.
            QCOMPARE(lista->value(campos::lista::DataTara).toDateTime(), digitada);
        };
        abre(12, 1);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // "&Configurar" for holders of the configuration marker role only (supervisor in the demo).
    void configurarSomenteComOPapel_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("visivel");
        QTest::newRow("operador") << "operador" << false;
        QTest::newRow("supervisor") << "supervisor" << true;
    }
    // Runs the screen under another database login. The expected visibility depends on the roles
    // of that login alone.
    void configurarSomenteComOPapel()
    {
        QFETCH(QString, login);
        QFETCH(bool, visivel);
        QSqlDatabase sessao = b.tdb->connectOperator(login);
        // The current session leaves the shared database object before the operator's own takes
        // its place; queries opened from now on run with that login's roles.
        b.database->releaseHandle();
        b.database->adoptHandle(sessao);
        // Opened again because init() opened it on the previous session.
        venda->open();
        b.insere({.id = 13, .categoria = 1});
        // Proves that naTela ran. Without it, a screen that did not open would leave its checks
        // unexecuted, and the flag keeps that from going unnoticed.
        bool visto = false;
        naTela = [&] {
            visto = true;
            // Asks whether the button would show if the screen does, so the result does not depend
            // on the window's own state.
            QCOMPARE(det->SpeedButton3->isVisibleTo(det), visivel);
        };
        abre(13, 1);
        QVERIFY(visto);
    }

    // On activation the capture buttons show what they will do: reverse a weight that is there
    // (or any weight, with the reversal right), read one that is not (with the right to type).
    void botoesDeCapturaAoAtivar_data()
    {
        QTest::addColumn<int>("alterar");
        QTest::addColumn<int>("estornar");
        QTest::addColumn<int>("glifoBruto");
        QTest::addColumn<int>("glifoTara");
        // tare 14000 with its date, no gross: only the tare's press reverses, so only it says so
        QTest::newRow("digita, sem estorno") << 1 << 0 << 0 << 2;
        QTest::newRow("estorna") << 0 << 1 << 0 << 2;
    }
    // Checks the button faces for a weighing with a dated tare and no gross, under two different
    // rights. Both users must see the same: the faces follow the stored weights.
    void botoesDeCapturaAoAtivar()
    {
        QFETCH(int, alterar);
        QFETCH(int, estornar);
        QFETCH(int, glifoBruto);
        QFETCH(int, glifoTara);
        permissao(1, alterar, 0, estornar);
        b.insere({.id = 14, .categoria = 1, .tara = QStringLiteral("14000")});
        // The date matters: a tare without one would show the glyph for reading again, not the one
        // for reversal.
        b.tdb->exec(QStringLiteral("UPDATE tervo_pec.pesagem SET data_tara = localtimestamp WHERE id_pesagem = 14"));
        naTela = [&] {
            // Called directly, so the check does not depend on the platform delivering an
            // activation event to the window.
            det->FormActivate();
            QCOMPARE(TF_BalancaDetalhe::glifo(det->SpeedButton1), glifoBruto);
            QCOMPARE(TF_BalancaDetalhe::glifo(det->SpeedButton2), glifoTara);
            // Caption and glyph together: the reversing button reads as such.
            QCOMPARE(det->SpeedButton2->text(), QStringLiteral("Estornar &Tara"));
            QCOMPARE(det->SpeedButton1->text(), QStringLiteral("Peso &Bruto"));
            QCOMPARE(det->SpeedButton2->toolTip(), QStringLiteral("Estornar Tara"));
            QCOMPARE(det->SpeedButton1->toolTip(), glifoBruto == 0 ? QStringLiteral("Ler o peso bruto")
                                                                   : QStringLiteral("Estornar Peso Bruto"));
        };
        abre(14, 1);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // A closed weighing (gross and tare stored) opens with both capture buttons off: no reversal,
    // no new reading over its weights. With one weight only, both stay on.
    void fechadaSemCaptura_data()
    {
        QTest::addColumn<QString>("bruto");
        QTest::addColumn<bool>("fechada");
        QTest::newRow("gross and tare") << "42000" << true;
        QTest::newRow("tare only") << "0" << false;
    }
    // With 42000 and 14000 stored both buttons must be off; with a gross of 0 there is still a
    // weight to take, so both stay on.
    void fechadaSemCaptura()
    {
        QFETCH(QString, bruto);
        QFETCH(bool, fechada);
        // Reversal is allowed on the rights already in the table, so that buttons found off are
        // explained by the closed weighing.
        b.tdb->exec(QStringLiteral("UPDATE tervo_pec.categoria_pesagem_usuario SET permite_estornar_peso_balancao = 1"));
        b.insere({.id = 16, .categoria = 1, .bruto = bruto, .tara = QStringLiteral("14000")});
        bool visto = false;
        naTela = [&] {
            visto = true;
            QCOMPARE(det->SpeedButton1->isEnabled(), !fechada);
            QCOMPARE(det->SpeedButton2->isEnabled(), !fechada);
        };
        // The status has to agree with the stored weights, or the list would not contain the row.
        abre(16, 1, fechada ? QStringLiteral("F") : QStringLiteral("P"));
        QVERIFY(visto);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // The screen's "&Novo": the weighing on screen is saved, a new one starts with both capture
    // buttons enabled.
    void novoNaTelaGravaEComecaOutra()
    {
        b.insere({.id = 15, .categoria = 1, .bruto = QStringLiteral("42000"), .tara = QStringLiteral("14000")});
        int registrosAntes = 0;
        naTela = [&] {
            // Forced off so that finding them on afterwards shows that the new weighing enabled
            // them.
            det->SpeedButton1->setEnabled(false);
            det->SpeedButton2->setEnabled(false);
            lista->fieldByName(campos::lista::Observacao).setValue(QStringLiteral("salva pelo novo"));
            registrosAntes = lista->recordCount();
            // guarded() runs the handler as the button would and returns false when it ended in an
            // error, so this also requires the save to have gone through.
            QVERIFY(ui::guarded([&] { det->B_NovoClick(); }));
            QCOMPARE(lista->state(), db::DataSetState::Insert);
            // The new, still unsaved record already counts as a row.
            QCOMPARE(lista->recordCount(), registrosAntes + 1);
            QVERIFY(det->SpeedButton1->isEnabled());
            QVERIFY(det->SpeedButton2->isEnabled());
            // Drops the empty new record, so the screen can close without a question about saving
            // it.
            lista->cancel();
        };
        abre(15, 1, QStringLiteral("F"));
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
        // Read from the database: the dataset would show the typed text even if nothing had been
        // saved.
        QCOMPARE(b.tdb->scalar(QStringLiteral("SELECT observacao FROM tervo_pec.pesagem WHERE id_pesagem = 15")).toString(),
                 QStringLiteral("salva pelo novo"));
    }

    // Vehicle identification on a new weighing: each plate brings its own carrier, brand and
    // driver; an unknown plate clears them.
    void identificacaoNaPesagemNova()
    {
        // No fleet vehicle is created in this test; two earlier weighings are the source for what
        // each plate brings along.
        b.insere({.id = 30, .categoria = 1, .placa = QStringLiteral("QWE 1234"), .tara = QStringLiteral("12500")});
        b.tdb->exec(QStringLiteral("UPDATE tervo_pec.pesagem SET transportadora = 'TRANSP ANTIGA', marca_caminhao = 'VOLVO',"
                    " motorista = 'JOSE' WHERE id_pesagem = 30"));
        b.insere({.id = 32, .categoria = 1, .placa = QStringLiteral("RTY 5678"), .tara = QStringLiteral("13000")});
        b.tdb->exec(QStringLiteral("UPDATE tervo_pec.pesagem SET transportadora = 'OUTRA', marca_caminhao = 'SCANIA',"
                    " motorista = 'PEDRO' WHERE id_pesagem = 32"));
        auto dados = [&] {
            return QStringList{lista->value(campos::lista::Transportadora).toString(), lista->value(campos::lista::MarcaCaminhao).toString(),
                               lista->value(campos::lista::Motorista).toString()};
        };
        bool visto = false;
        naTela = [&] {
            visto = true;
            QCOMPARE(lista->state(), db::DataSetState::Insert);
            lista->fieldByName(campos::lista::Placa).setValue(QStringLiteral("QWE 1234"));
            // The exit handler is called directly, because the plate was set through the field and
            // no focus was moved.
            det->DBEdit1Exit();
            QCOMPARE(dados(), (QStringList{QStringLiteral("TRANSP ANTIGA"), QStringLiteral("VOLVO"), QStringLiteral("JOSE")}));
            // The vehicle's tare comes from the earlier weighing of that plate.
            QCOMPARE(campo(campos::lista::TaraVeiculo), 12500.0);
            // A second known plate must replace everything the first one brought, not just fill
            // empty fields.
            lista->fieldByName(campos::lista::Placa).setValue(QStringLiteral("RTY 5678"));
            det->DBEdit1Exit();
            QCOMPARE(dados(), (QStringList{QStringLiteral("OUTRA"), QStringLiteral("SCANIA"), QStringLiteral("PEDRO")}));
            QCOMPARE(campo(campos::lista::TaraVeiculo), 13000.0);
            lista->fieldByName(campos::lista::Placa).setValue(QStringLiteral("ZZZ 9999"));
            det->DBEdit1Exit();
            QCOMPARE(dados(), (QStringList{QStringLiteral(""), QStringLiteral(""), QStringLiteral("")}));
            // Cleared to null, which the string comparison above cannot tell from an empty text.
            QVERIFY(lista->value(campos::lista::Transportadora).isNull());
            QCOMPARE(campo(campos::lista::TaraVeiculo), 0.0);
            lista->cancel();
        };
        // Same opening as in abre(), but ending in a new record instead of an existing one.
        lista->close();
        const QVariantMap p = b.lista(QStringLiteral("P"), 1);
        for (auto it = p.begin(); it != p.end(); ++it)
            lista->paramByName(it.key()).setValue(it.value());
        lista->open();
        det->NovoRegistro(*lista);
        QVERIFY(visto);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // Gross first and no tare yet: no load to compare until the tare is taken, which makes the net
    // the load; the gross reversal leaves no load again.
    void brutoAntesDaTara()
    {
        permissao(1, 0, 0, 1);
        b.insere({.id = 20, .categoria = 1, .bruto = QStringLiteral("42000")});
        b.tdb->exec(QStringLiteral("UPDATE tervo_pec.pesagem SET data_peso_bruto = localtimestamp WHERE id_pesagem = 20"));
        // Load of 27000, chosen so that the net of 28000 will differ from it by 1000, beyond the
        // company limit.
        romaneio(5003, 20, 27000);
        parametros = generico();
        naTela = [&] {
            QCOMPARE(det->Label11->text(), QString());
            // It was -1, so the screen did write the 0.
            QCOMPARE(nDiferencaPeso, 0.0);
            estavel(14000);
            det->SpeedButton2->click();
            QCOMPARE(campo(campos::lista::Tara), 14000.0);
            // 42000 - 14000; the net of 28000 is now the load to compare.
            QCOMPARE(campo(campos::lista::Liquido), 28000.0);
            // Built with the same pattern as the label, so the check holds under any number
            // format.
            QCOMPARE(det->Label11->text(), fmt::formatFloat(QStringLiteral("###,###,##0.0"), 28000 - 27000));
            QCOMPARE(nDiferencaPeso, 1000.0);
            det->SpeedButton1->click();
            QCOMPARE(campo(campos::lista::PesoBruto), 0.0);
            // With the gross gone the net is 0 - 14000. A negative net is no load, so label and
            // difference are emptied instead of showing a large divergence.
            QCOMPARE(campo(campos::lista::Liquido), -14000.0);
            QCOMPARE(det->Label11->text(), QString());
            QCOMPARE(nDiferencaPeso, 0.0);
            QVERIFY(mensagens.isEmpty());
        };
        abre(20, 1);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // Weight-file mode: the file's weight with the server time and the file consumed; no link.
    void modoArquivo()
    {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("peso.txt"));
        configuracao(arquivo, 0);
        b.insere({.id = 12, .categoria = 1});
        naTela = [&] {
            // In this mode the live display is off, since no indicator is connected.
            QVERIFY(!det->pnlVisorPesagem->isEnabled());
            // Pressed before the file exists: one message naming the path, and no date written.
            det->SpeedButton2->click();
            QCOMPARE(textos().size(), 1);
            QVERIFY(textos()[0].startsWith(QStringLiteral("Arquivo ") + arquivo + QStringLiteral(" não encontrado!")));
            QVERIFY(lista->value(campos::lista::DataTara).isNull());
            QFile f(arquivo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("15320\r\n");
            f.close();
            // The same press now succeeds. Nothing was left behind by the failed attempt.
            det->SpeedButton2->click();
            QCOMPARE(campo(campos::lista::Tara), 15320.0);
            QVERIFY(!lista->value(campos::lista::DataTara).isNull());
            // Removed after reading, so the tare's weight cannot be taken again as the gross.
            QVERIFY(!QFile::exists(arquivo));
            // Unreadable weight: the file goes, the weight stays.
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("abc\r\n");
            f.close();
            // Text that is no number ends as no gross, and the file is removed all the same, so it
            // does not block the next capture.
            det->SpeedButton1->click();
            QCOMPARE(campo(campos::lista::PesoBruto), 0.0);
            QVERIFY(!QFile::exists(arquivo));
            // 0 - 15320: the net still reflects the tare taken before.
            QCOMPARE(campo(campos::lista::Liquido), -15320.0);
        };
        abre(12, 1);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // Typed weights: the editors and date editors follow the right.
    void pesoDigitadoSomenteComPermissao_data()
    {
        QTest::addColumn<int>("alterar");
        QTest::newRow("sem direito") << 0;
        QTest::newRow("com direito") << 1;
    }
    // Opens the same empty weighing with and without the right to type. Only with it does the test
    // go on to type a tare, leave the box and check what became of it.
    void pesoDigitadoSomenteComPermissao()
    {
        QFETCH(int, alterar);
        permissao(1, alterar, 0, 0);
        b.insere({.id = 13, .categoria = 1});
        naTela = [&] {
            QCOMPARE(det->DBEdit2->isReadOnly(), !alterar);
            QCOMPARE(det->DBEdit3->isReadOnly(), !alterar);
            // The date editor and the plain date text take each other's place: one shows exactly
            // when the other does not.
            QCOMPARE(det->adrock_peso_bruto->isVisibleTo(det), bool(alterar));
            QCOMPARE(det->txtDataPesoBruto->isVisibleTo(det), !alterar);
            QCOMPARE(det->DBEdit2->palette().color(QPalette::Base) == QColor(Qt::white), bool(alterar));
            // No right to confer: the conference panel stays off whatever the category says.
            QVERIFY(!det->Pnl_Conferencia->isEnabled());
            if (!alterar)
                return;
            QCOMPARE(TF_BalancaDetalhe::glifo(det->SpeedButton1), 0);
            // The typed text reaches the record when the box loses the focus, so the test needs
            // real focus changes here and waits for them.
            det->DBEdit3->setFocus();
            QTRY_VERIFY(det->DBEdit3->hasFocus());
            QTest::keyClicks(det->DBEdit3, QStringLiteral("15000"));
            det->DBEdit2->setFocus();
            QTRY_VERIFY(det->DBEdit2->hasFocus());
            QCOMPARE(campo(campos::lista::Tara), 15000.0);
            // No gross yet, so the net is minus the tare.
            QCOMPARE(campo(campos::lista::Liquido), -15000.0);
            // Typed without a date: the next press reads the indicator, and the button says that.
            QCOMPARE(TF_BalancaDetalhe::glifo(det->SpeedButton2), 1);
            // Once a weight is there the box is closed to typing but stays enabled, so it can
            // still be read and focused.
            QVERIFY(det->DBEdit3->isReadOnly());
            QVERIFY(det->DBEdit3->isEnabled());
        };
        abre(13, 1);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // Conference weighings follow the captured weights.
    void conferencia()
    {
        // Only the right to confer; the captures themselves need none of the three.
        permissao(1, 0, 1, 0);
        b.tdb->exec(QStringLiteral("UPDATE tervo_pec.categoria_pesagem SET conferir_peso_bruto = 1, conferir_tara = 1"));
        b.insere({.id = 14, .categoria = 1, .tara = QStringLiteral("14000")});
        naTela = [&] {
            QVERIFY(det->Pnl_Conferencia->isEnabled());
            // There is no gross yet, so there is nothing to compare a second weighing with.
            det->Spd_Bruto->click();
            QCOMPARE(textos(), QStringList{QStringLiteral("Não é possível conferir o Peso Bruto, pois o mesmo ainda não foi capturado! Verifique! ")});
            // 20 more than the stored tare: the second weighing is recorded as it is and need not
            // match the first.
            estavel(14020);
            det->Spd_Tara->click();
            QCOMPARE(campo(campos::lista::PesoTaraConferencia), 14020.0);
            QCOMPARE(lista->value(campos::lista::UsuarioConferenciaTara).toString(), QStringLiteral("OPERADOR"));
            QVERIFY(!lista->value(campos::lista::DataConferenciaTara).isNull());
            // A conference uses up the reading just as a capture does, so one reading cannot serve
            // twice.
            QCOMPARE(det->Numero(), 0.0);
            // once the gross is taken the tare can no longer be conferred
            mensagens.clear();
            lista->fieldByName(campos::lista::PesoBruto).setAsFloat(42000);
            // Back to 0, so that a conference wrongly accepted below would show as 14030.
            lista->fieldByName(campos::lista::PesoTaraConferencia).setAsFloat(0);
            estavel(14030);
            det->Spd_Tara->click();
            QCOMPARE(textos(), QStringList{QStringLiteral("Não é possível conferir a Tara pois o Peso Bruto já foi capturado! Verifique! ")});
            QCOMPARE(campo(campos::lista::PesoTaraConferencia), 0.0);
        };
        // Placed after the lambda but before abre(), which is when the screen looks at it.
        parametros = generico();
        abre(14, 1);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // After the screen is shown (and its panels unlocked) the conference controls follow the
    // user's right and the category's switches.
    void conferenciaSegueDireitoECategoria_data()
    {
        QTest::addColumn<int>("direito");
        QTest::addColumn<int>("conferirBruto");
        QTest::addColumn<int>("conferirTara");
        QTest::newRow("sem direito") << 0 << 1 << 1;
        QTest::newRow("somente bruto") << 1 << 1 << 0;
        QTest::newRow("somente tara") << 1 << 0 << 1;
        QTest::newRow("categoria sem conferencia") << 1 << 0 << 0;
    }
    // One permission and two category switches decide five controls. The panel needs the right and
    // at least one switch; each button and its box need the panel and their own switch.
    void conferenciaSegueDireitoECategoria()
    {
        QFETCH(int, direito);
        QFETCH(int, conferirBruto);
        QFETCH(int, conferirTara);
        permissao(1, 0, direito, 0);
        b.tdb->exec(QStringLiteral("UPDATE tervo_pec.categoria_pesagem SET conferir_peso_bruto = %1, conferir_tara = %2")
                        .arg(conferirBruto).arg(conferirTara));
        b.insere({.id = 15, .categoria = 1, .tara = QStringLiteral("14000")});
        naTela = [&] {
            // Example: with the right and gross only (1, 1, 0) the panel and the gross pair are on
            // and the tare pair is off; without the right (0, 1, 1) all are off.
            const bool painel = direito == 1 && (conferirBruto == 1 || conferirTara == 1);
            QCOMPARE(det->Pnl_Conferencia->isEnabled(), painel);
            QCOMPARE(det->Spd_Bruto->isEnabled(), painel && conferirBruto == 1);
            QCOMPARE(det->EdtBrutoConferencia->isEnabled(), painel && conferirBruto == 1);
            QCOMPARE(det->Spd_Tara->isEnabled(), painel && conferirTara == 1);
            QCOMPARE(det->EdtTaraConferencia->isEnabled(), painel && conferirTara == 1);
        };
        abre(15, 1);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // Load divergence: company limits 300 above and 300 below, inclusive; fleet limits replace them.
    // Asymmetric limits (300 above, 100 below) tell the upper limit from the lower one.
    void divergenciaCarga_data()
    {
        QTest::addColumn<double>("bruto");
        QTest::addColumn<bool>("frota");
        QTest::addColumn<double>("inferior");
        QTest::addColumn<bool>("fora");
        QTest::addColumn<QString>("diferenca");
        // Tare 10000, expedited 30000.
        QTest::newRow("no limite superior") << 40300.0 << false << 300.0 << false << "300,0";
        QTest::newRow("acima") << 40301.0 << false << 300.0 << true << "301,0";
        // 39700 - 10000 - 30000 = -300, the limit on the lower side, also still allowed.
        QTest::newRow("no limite inferior") << 39700.0 << false << 300.0 << false << "-300,0";
        QTest::newRow("abaixo") << 39699.0 << false << 300.0 << true << "-301,0";
        // 250 above would fail against the lower limit of 100, so passing shows that the upper 300
        // was used.
        QTest::newRow("assimetrico: acima dentro do superior") << 40250.0 << false << 100.0 << false << "250,0";
        // -150 would pass against 300, so failing shows that the lower 100 was used.
        QTest::newRow("assimetrico: abaixo fora do inferior") << 39850.0 << false << 100.0 << true << "-150,0";
        QTest::newRow("assimetrico: no limite inferior") << 39900.0 << false << 100.0 << false << "-100,0";
        // 500 over would break the company's 300; it passes because the vehicle type's own limit
        // of 500 takes its place.
        QTest::newRow("frota 500") << 40500.0 << true << 300.0 << false << "500,0";
        QTest::newRow("frota acima") << 40501.0 << true << 300.0 << true << "501,0";
    }
    // Opens with the tare only, captures the gross and then removes it again, so the comparison is
    // seen absent, present and absent once more in a single showing.
    void divergenciaCarga()
    {
        QFETCH(double, bruto);
        QFETCH(bool, frota);
        QFETCH(double, inferior);
        QFETCH(bool, fora);
        QFETCH(QString, diferenca);
        b.tdb->exec(QStringLiteral("UPDATE tervo_ven.parametros SET peso_minimo_balancao = %1 WHERE codigo_empresa = 1")
                        .arg(inferior));
        // init() opened this query before the limit was changed, so it is reopened to load the new
        // value.
        venda->close();
        venda->open();
        // The labels are compared with text such as "30.000,0", so the default locale is fixed for
        // the test and put back afterwards.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        b.insere({.id = 15, .categoria = 1, .tara = QStringLiteral("10000")});
        romaneio(5001, 15, 30000);
        if (frota) {
            b.tdb->exec(QStringLiteral("INSERT INTO tervo_fro.tipo_frota (codigo_tipo, descricao, peso_maximo_frota_balancao,"
                        " peso_minimo_frota_balancao) VALUES (2, 'Carreta', 500, 500)"));
            // Vehicle of type 2, the type just given the limits of 500.
            b.veiculo(10, QStringLiteral("ABC-1234"), QStringLiteral("A"), QStringLiteral("15000"), QStringLiteral("27000"), QStringLiteral("2"));
            // The ticket leads to the vehicle, the vehicle to its type and the type to the limits;
            // without this link the company's limits would apply.
            b.tdb->exec(QStringLiteral("UPDATE tervo_ven.romaneio SET codigo_veiculo = 10"));
        }
        parametros = generico();
        naTela = [&] {
            // Shown with the tare only (stored net -10000): 30000 expedited, no load to compare yet.
            QCOMPARE(nDiferencaPeso, 0.0);
            // The expedited weight shows from the start, although there is no load yet.
            QCOMPARE(det->Label10->text(), QStringLiteral("30.000,0"));
            QCOMPARE(det->Label11->text(), QString());
            QVERIFY(det->Panel3->palette().color(QPalette::Window) != QColor(Qt::red));
            estavel(bruto);
            det->SpeedButton1->click();
            QCOMPARE(det->Label11->text(), diferenca);
            // Outside the limits the signed difference is passed on, bruto - 10000 - 30000, for
            // instance 301 or -301. Inside them it is 0, even though the label still shows the
            // real difference.
            QCOMPARE(nDiferencaPeso, fora ? bruto - 40000 : 0.0);
            QCOMPARE(det->Panel3->palette().color(QPalette::Window) == QColor(Qt::red), fora);
            // Red outside the limits, dark blue within them.
            QCOMPARE(det->Label11->palette().color(QPalette::WindowText), fora ? QColor(Qt::red) : QColor(0, 0, 128));
            // The gross typed away again: no load, no divergence.
            det->MainTable->fieldByName(campos::lista::PesoBruto).setAsFloat(0);
            // The field was changed directly, so the handler that follows a typed gross has to be
            // called by hand.
            det->DBEdit2Exit();
            QCOMPARE(det->Label11->text(), QString());
            QCOMPARE(nDiferencaPeso, 0.0);
            QVERIFY(det->Panel3->palette().color(QPalette::Window) != QColor(Qt::red));
        };
        abre(15, 1);
        // Undoes the process-wide locale for the tests that follow.
        QLocale::setDefault(QLocale::c());
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // Without load tickets the labels stay at 0,0 and nDiferencaPeso at 0.
    void semRomaneio()
    {
        b.insere({.id = 16, .categoria = 1, .tara = QStringLiteral("10000")});
        parametros = generico();
        naTela = [&] {
            // Net of 30000 with nothing expedited: counted as a divergence it would be far outside
            // any limit used here, yet it must be left alone.
            estavel(40000);
            det->SpeedButton1->click();
            QCOMPARE(det->Label11->text(), det->Label10->text());
            QVERIFY(det->Label10->text().startsWith(u'0'));
            QCOMPARE(nDiferencaPeso, 0.0);
        };
        abre(16, 1);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // Tare check: registered 15000, tolerance 5 %; outside it the justification memo opens.
    void verificacaoTara_data()
    {
        QTest::addColumn<double>("tara");
        QTest::addColumn<int>("valida");
        QTest::addColumn<QString>("mensagem");
        // 5 % of 15000 is 750, so the range is 14250 to 15750, both ends included.
        QTest::newRow("limite inferior") << 14250.0 << 1 << QString();
        QTest::newRow("limite superior") << 15750.0 << 1 << QString();
        QTest::newRow("abaixo") << 14249.0 << 1 << "A tara pesada está menor do que a permitida(14250), deve-se justificar!";
        QTest::newRow("acima") << 15751.0 << 1 << "A tara pesada está maior do que a permitida(15750), deve-se justificar!";
        // The weight that fails in the row above passes here without a word, because the check is
        // switched off.
        QTest::newRow("sem validacao") << 15751.0 << 0 << QString();
    }
    // Captures the row's tare for a vehicle with a registered one. Outside the range there is one
    // message and the justification box opens; inside it, or without validation, the box stays
    // closed.
    void verificacaoTara()
    {
        QFETCH(double, tara);
        QFETCH(int, valida);
        QFETCH(QString, mensagem);
        configuracao(QString(), valida);
        b.veiculo(10, QStringLiteral("ABC 1234"), QStringLiteral("A"), QStringLiteral("15000"));
        b.insere({.id = 17, .categoria = 2});
        parametros = generico();
        naTela = [&] {
            QVERIFY(det->edtJustificativa->isReadOnly());
            // Fed right before the press, while the reading is still fresh.
            estavel(tara);
            det->SpeedButton2->click();
            QCOMPARE(textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
            QCOMPARE(det->edtJustificativa->isReadOnly(), mensagem.isEmpty());
            // The difference is stored without sign and also inside the tolerance: 14250 gives 750
            // even though it is accepted.
            if (valida)
                QCOMPARE(campo(campos::lista::DiferencaTara), std::abs(tara - 15000));
        };
        abre(17, 2);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // A reversed tare is no tare: nothing diverges, so the justification closes again and the
    // divergence is 0 (no notification follows the save).
    void taraEstornadaNaoDiverge()
    {
        configuracao(QString(), 1);
        // The right to reverse is needed for the second press; taking the tare needs none.
        permissao(2, 0, 0, 1);
        b.veiculo(10, QStringLiteral("ABC 1234"), QStringLiteral("A"), QStringLiteral("15000"));
        b.insere({.id = 17, .categoria = 2});
        parametros = generico();
        naTela = [&] {
            estavel(16000);
            det->SpeedButton2->click();
            QCOMPARE(textos(), QStringList{QStringLiteral("A tara pesada está maior do que a permitida(15750), deve-se justificar!")});
            QVERIFY(!det->edtJustificativa->isReadOnly());
            // 16000 - 15000 registered.
            QCOMPARE(campo(campos::lista::DiferencaTara), 1000.0);
            det->SpeedButton2->click(); // reversal
            QCOMPARE(campo(campos::lista::Tara), 0.0);
            // The message from the capture is still the only one: the reversal does not check the
            // tare again.
            QCOMPARE(textos().size(), 1);
            QVERIFY(det->edtJustificativa->isReadOnly());
            QCOMPARE(campo(campos::lista::DiferencaTara), 0.0);
        };
        abre(17, 2);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // A typed tare is checked when the editor is left with another value, not on every exit.
    void taraDigitadaVerificadaSoQuandoMuda()
    {
        configuracao(QString(), 1);
        // This user may type weights, which opens the tare box to the keyboard.
        permissao(2, 1, 0, 0);
        b.veiculo(10, QStringLiteral("ABC 1234"), QStringLiteral("A"), QStringLiteral("15000"));
        b.insere({.id = 17, .categoria = 2});
        naTela = [&] {
            det->DBEdit3->setFocus();
            QTRY_VERIFY(det->DBEdit3->hasFocus());
            QTest::keyClicks(det->DBEdit3, QStringLiteral("16000"));
            // Leaving the box is what stores the text and starts the check.
            det->DBEdit2->setFocus();
            QTRY_VERIFY(!det->DBEdit3->hasFocus());
            // 16000 is above the 15750 allowed for a registered tare of 15000.
            QCOMPARE(textos(), QStringList{QStringLiteral("A tara pesada está maior do que a permitida(15750), deve-se justificar!")});
            QCOMPARE(campo(campos::lista::Tara), 16000.0);
            // in and out again without a change: no second check
            mensagens.clear();
            // The box is enabled by hand so that it can certainly take the focus a second time.
            det->DBEdit3->setEnabled(true);
            det->DBEdit3->setFocus();
            QTRY_VERIFY(det->DBEdit3->hasFocus());
            det->DBEdit2->setFocus();
            QTRY_VERIFY(!det->DBEdit3->hasFocus());
            QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join(u'\n')));
        };
        abre(17, 2);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // Panels by the ticket layout, the grain and control-document switches and the invoicing check.
    // The net shows only once both weights exist; the stored net (minus the tare) is untouched.
    void liquidoSoComOsDoisPesos_data()
    {
        QTest::addColumn<QString>("bruto");
        QTest::addColumn<QString>("tara");
        QTest::addColumn<bool>("mostra");
        QTest::newRow("tare only") << "0" << "14000" << false;
        QTest::newRow("gross only") << "30000" << "0" << false;
        QTest::newRow("both") << "30000" << "14000" << true;
    }
    // Compares what the label shows with what the record holds. The label stays empty with one
    // weight missing, while the record keeps the plain difference, for example 0 - 14000 = -14000.
    void liquidoSoComOsDoisPesos()
    {
        QFETCH(QString, bruto);
        QFETCH(QString, tara);
        QFETCH(bool, mostra);
        permissao(1, 0, 0, 1);
        b.insere({.id = 24, .categoria = 1, .bruto = bruto, .tara = tara});
        parametros = generico();
        naTela = [&] {
            const QString guardado = lista->fieldByName(campos::lista::Liquido).displayText();
            QCOMPARE(campo(campos::lista::Liquido), bruto.toDouble() - tara.toDouble());
            QCOMPARE(det->DBTextLiquido->text(), mostra ? guardado : QString());
            // Continues with the row that has the tare only, to see the net appear without
            // reopening the screen.
            if (!mostra && bruto == QLatin1String("0")) {
                // The gross taken now: the net appears at once.
                estavel(42000);
                det->SpeedButton1->click();
                // 42000 - 14000.
                QCOMPARE(campo(campos::lista::Liquido), 28000.0);
                QCOMPARE(det->DBTextLiquido->text(), lista->fieldByName(campos::lista::Liquido).displayText());
                QVERIFY(!det->DBTextLiquido->text().isEmpty());
            }
        };
        // Only the row with both weights belongs to the closed ones in the list.
        abre(24, 1, mostra ? QStringLiteral("F") : QStringLiteral("P"));
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // The window is as tall for a weighing each time it shows, whatever was shown in between.
    void mesmaAlturaACadaExibicao_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("categoria");
        QTest::addColumn<int>("entre"); // category of a weighing shown in between, 0 for none
        QTest::newRow("gate twice") << "LAYOUT_B" << 1 << 0;
        QTest::newRow("items twice") << "LAYOUT_B" << 3 << 0;
        QTest::newRow("gate, dispatch, gate") << "LAYOUT_A" << 1 << 2;
        QTest::newRow("dispatch, items, dispatch") << "LAYOUT_B" << 2 << 3;
        QTest::newRow("items, gate, items") << "LAYOUT_A" << 3 << 1;
    }
    // Shows the same weighing twice on one screen object, optionally with another category in
    // between, and compares the first and last heights. A height adjusted from the previous one
    // instead of worked out afresh would drift.
    void mesmaAlturaACadaExibicao()
    {
        QFETCH(QString, layout);
        QFETCH(int, categoria);
        QFETCH(int, entre);
        b.tdb->exec(QStringLiteral("UPDATE tervo.config_tervo SET layout_ticket_balancao = '%1'").arg(layout));
        b.insere({.id = 25, .categoria = categoria});
        // Without a category in between this row is created but not opened; it takes the same
        // category just to be valid.
        b.insere({.id = 26, .categoria = entre ? entre : categoria});
        QList<int> alturas;
        naTela = [&] {
            // Lets the pending layout work finish, so the height read is the final one.
            QCoreApplication::processEvents();
            alturas << det->height();
        };
        abre(25, categoria);
        if (entre)
            abre(26, entre);
        abre(25, categoria);
        // Guards the comparison below: a screen that failed to open would leave too few heights.
        QCOMPARE(alturas.size(), entre ? 3 : 2);
        QCOMPARE(alturas.last(), alturas.first());
        // Everything the category shows fits: no panel squeezed below its size.
        QVERIFY(det->height() >= det->minimumSizeHint().height());
    }

    // Each expected value has one digit per panel, 1 for shown, in the order of the column's note.
    // "11010" reads: details, tare and grain shown, additional data and control document hidden.
    void visibilidadePaineis_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("graos");
        QTest::addColumn<int>("documento");
        QTest::addColumn<int>("categoria"); // 1: no invoicing check, 2: with it
        QTest::addColumn<QString>("visiveis"); // details, tare, additional, grain, document
        QTest::newRow("A sem nada sem faturamento") << "LAYOUT_A" << 0 << 0 << 1 << "00000";
        // Same layout and switches as the row above; the category with the invoicing check alone
        // brings in the details and the tare.
        QTest::newRow("A sem nada com faturamento") << "LAYOUT_A" << 0 << 0 << 2 << "11000";
        QTest::newRow("A graos") << "LAYOUT_A" << 1 << 0 << 2 << "11010";
        QTest::newRow("A documento") << "LAYOUT_A" << 0 << 1 << 1 << "10001";
        QTest::newRow("A ambos") << "LAYOUT_A" << 1 << 1 << 2 << "11111";
        QTest::newRow("B graos") << "LAYOUT_B" << 1 << 0 << 1 << "10110";
        QTest::newRow("C documento") << "LAYOUT_C" << 0 << 1 << 2 << "11101";
        QTest::newRow("D sem nada") << "LAYOUT_D" << 0 << 0 << 2 << "11100";
        // The grain switch is on, but this layout keeps its fixed set of panels.
        QTest::newRow("D graos: como no desenho") << "LAYOUT_D" << 1 << 0 << 1 << "11100";
        // A layout the screen does not know shows the same set as LAYOUT_D, whatever the switches
        // say.
        QTest::newRow("outro") << "LAYOUT_X" << 1 << 1 << 1 << "11100";
    }
    // Collects one digit per panel while the screen is up and compares the whole string
    // afterwards, so a failure shows the state of all five panels at once.
    void visibilidadePaineis()
    {
        QFETCH(QString, layout);
        QFETCH(int, graos);
        QFETCH(int, documento);
        QFETCH(int, categoria);
        QFETCH(QString, visiveis);
        b.tdb->exec(QStringLiteral("UPDATE tervo.config_tervo SET layout_ticket_balancao = '%1'").arg(layout));
        // Applies to all categories, so a row's category differs only in its invoicing check.
        b.tdb->exec(QStringLiteral("UPDATE tervo_pec.categoria_pesagem SET informa_classificacao_graos = %1,"
                                   " informa_doc_controle = %2")
                        .arg(graos)
                        .arg(documento));
        b.insere({.id = 21, .categoria = categoria});
        QString visto;
        naTela = [&] {
            // The order here must match the digits of the data rows. isHidden() reports the
            // panel's own state, independent of whether its parent is on screen.
            for (QWidget *w : {det->PnlDetalhes, static_cast<QWidget *>(det->PnlTaraVeiculo),
                               static_cast<QWidget *>(det->pnlDadosAdicionais),
                               static_cast<QWidget *>(det->pnlDadosClassificacaoGraos),
                               static_cast<QWidget *>(det->pnlDocumentoControle)})
                visto += w->isHidden() ? u'0' : u'1';
        };
        abre(21, categoria);
        QCOMPARE(visto, visiveis);
    }

    // An invoiced ticket refuses every capture.
    void romaneioFaturadoRecusaCaptura()
    {
        b.insere({.id = 18, .categoria = 1});
        // "F" on the ticket's order marks it as invoiced.
        romaneio(5002, 18, 20000, QStringLiteral("F"));
        parametros = generico();
        naTela = [&] {
            // A good reading is at hand, so the refusal is due to the ticket and not to a missing
            // weight.
            estavel(14000);
            det->SpeedButton2->click();
            QCOMPARE(textos(), QStringList{QStringLiteral("Atenção! A Pesagem não pode ser alterada, romaneio 18 já foi faturado.")});
            QCOMPARE(campo(campos::lista::Tara), 0.0);
        };
        abre(18, 1);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // A cancelled weighing, or one whose vehicle has left the plant, opens with its panels locked;
    // the toolbar stays. A cancelled one is final: no save is offered.
    void painelTravado_data()
    {
        QTest::addColumn<int>("cancelado");
        QTest::addColumn<bool>("saiu");
        // Whether the panels should be locked. Saving is looked at separately, since it depends on
        // the cancellation alone.
        QTest::addColumn<bool>("travada");
        QTest::newRow("cancelada") << 1 << false << true;
        QTest::newRow("veículo saiu da planta") << 0 << true << true;
        QTest::newRow("livre") << 0 << false << false;
    }
    // Checks both kinds of lock: text boxes become read-only, while buttons and the state list are
    // disabled.
    void painelTravado()
    {
        QFETCH(int, cancelado);
        QFETCH(bool, saiu);
        QFETCH(bool, travada);
        // Entry record 9 came in three hours ago and, in the row that left, went out an hour ago.
        // An empty exit date means the vehicle is still inside.
        b.tdb->exec(QStringLiteral("INSERT INTO tervo_pec.controle_veiculo (sequencial_controle_veiculo, codigo_empresa,"
                                   " placa_veiculo, motorista, data_entrada, data_saida) VALUES (9, 1, 'ABC1234', 'JOSE',"
                                   " localtimestamp - interval '3 hours', %1)")
                        .arg(saiu ? QStringLiteral("localtimestamp - interval '1 hour'") : QStringLiteral("NULL")));
        // The weighing refers to entry record 9, and it is through this link that the screen
        // learns the vehicle has left.
        b.insere({.id = 19, .categoria = 1, .cancelado = cancelado, .controle = QStringLiteral("9")});
        bool visto = false;
        naTela = [&] {
            visto = true;
            QCOMPARE(det->DBEdit1->isReadOnly(), travada);
            QCOMPARE(det->SpeedButton1->isEnabled(), !travada);
            QCOMPARE(det->cmbUF->isEnabled(), !travada);
            QCOMPARE(det->edtTransportadora->isReadOnly(), travada);
            QVERIFY(det->B_Sair->isEnabled());
            // A vehicle that has left locks the panels but saving stays possible; a cancellation
            // takes that away too.
            QCOMPARE(det->B_Grava->isEnabled(), cancelado == 0);
            QCOMPARE(det->Grava1->isEnabled(), cancelado == 0);
        };
        abre(19, 1, cancelado ? QStringLiteral("C") : QStringLiteral("P"));
        QVERIFY(visto);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // Vehicle lookup: inactive fleet only, last weighing fallback, untouched stored carrier.
    void identificacaoVeiculo()
    {
        // Fleet plates are stored here without the blank, while the screen uses "XYZ 9876". The
        // lookup has to match both spellings.
        b.veiculo(20, QStringLiteral("XYZ9876"), QStringLiteral("I"), QStringLiteral("13000"));
        // Inactive in the fleet like the one above, but with an earlier weighing below. That
        // difference decides between refusal and fallback.
        b.veiculo(21, QStringLiteral("QWE1234"), QStringLiteral("I"), QStringLiteral("13000"));
        b.insere({.id = 30, .categoria = 1, .placa = QStringLiteral("QWE 1234"), .tara = QStringLiteral("12500")});
        b.tdb->exec(QStringLiteral("UPDATE tervo_pec.pesagem SET transportadora = 'TRANSP ANTIGA', marca_caminhao = 'VOLVO'"
                    " WHERE id_pesagem = 30"));
        b.veiculo(22, QStringLiteral("ABC1234"), QStringLiteral("A"), QStringLiteral("15000"));
        b.insere({.id = 31, .categoria = 1, .placa = QStringLiteral("ABC 1234")});
        b.tdb->exec(QStringLiteral("UPDATE tervo_pec.pesagem SET transportadora = 'DIGITADA', marca_caminhao = NULL"
                    " WHERE id_pesagem = 31"));
        naTela = [&] {
            lista->fieldByName(campos::lista::Placa).setValue(QString());
            // The handler is expected to stop with an error, so guarded() has to return false.
            QVERIFY(!ui::guarded([&] { det->btnControleVeiculoClick(); }));
            QCOMPARE(textos(), QStringList{QStringLiteral("Informe a placa!")});
            mensagens.clear();
            lista->fieldByName(campos::lista::UfPlaca).setValue(QString());
            lista->fieldByName(campos::lista::Placa).setValue(QStringLiteral("XYZ 9876"));
            det->DBEdit1Exit();
            QCOMPARE(textos(), QStringList{QStringLiteral("Veículo encontra-se Inativo no sistema. Verifique!")});
            // The refused plate is taken out again, so the weighing cannot go on with an inactive
            // vehicle.
            QVERIFY(lista->value(campos::lista::Placa).toString().isEmpty());
            QCOMPARE(campo(campos::lista::TaraVeiculo), 0.0);

            mensagens.clear();
            // Also inactive, but weighed before: accepted without a message.
            lista->fieldByName(campos::lista::Placa).setValue(QStringLiteral("QWE 1234"));
            det->DBEdit1Exit();
            QVERIFY(mensagens.isEmpty());
            // 12500 from the earlier weighing, not the 13000 registered for the inactive vehicle.
            QCOMPARE(campo(campos::lista::TaraVeiculo), 12500.0);
            QCOMPARE(lista->value(campos::lista::MarcaCaminhao).toString(), QStringLiteral("VOLVO"));

            // Back to the own plate: the stored, untouched carrier stays.
            lista->fieldByName(campos::lista::Placa).setValue(QStringLiteral("ABC 1234"));
            lista->fieldByName(campos::lista::Transportadora).setValue(QStringLiteral("DIGITADA"));
            det->DBEdit1Exit();
            // An active vehicle supplies its registered tare of 15000.
            QCOMPARE(campo(campos::lista::TaraVeiculo), 15000.0);
            QCOMPARE(lista->value(campos::lista::Transportadora).toString(), QStringLiteral("DIGITADA"));
        };
        abre(31, 1);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // The plate mask follows the weighing's state only, as shown and as the state is left.
    void mascaraPelaUF_data()
    {
        QTest::addColumn<QString>("uf");
        QTest::addColumn<QString>("mascara");
        QTest::newRow("estado brasileiro") << "SP" << "lll 9a99";
        // The stored plate contains a blank, yet without a state the mask has none: the mask is
        // not derived from the plate.
        QTest::newRow("sem estado, placa com branco") << "" << "lll9a99";
        QTest::newRow("estado estrangeiro") << "XX" << "lll9a99";
        // The state code is compared with its case, so "sp" is treated like a foreign one.
        QTest::newRow("minusculas") << "sp" << "lll9a99";
    }
    // Reads the mask twice in one showing: as the stored state left it, and after the state was
    // changed to MS and its box left. The second must be the Brazilian mask, whatever came first.
    void mascaraPelaUF()
    {
        QFETCH(QString, uf);
        QFETCH(QString, mascara);
        b.insere({.id = 42, .categoria = 1, .placa = QStringLiteral("ABC 1234")});
        // An empty code is stored as NULL, anything else as quoted text.
        b.tdb->exec(QStringLiteral("UPDATE tervo_pec.pesagem SET uf_placa = %1 WHERE id_pesagem = 42")
                        .arg(uf.isEmpty() ? QStringLiteral("NULL") : u'\'' + uf + u'\''));
        QString mostrada, aoSair;
        naTela = [&] {
            mostrada = det->DBEdit1->editMask();
            lista->fieldByName(campos::lista::UfPlaca).setValue(QStringLiteral("MS"));
            det->cmbUFExit();
            aoSair = det->DBEdit1->editMask();
        };
        abre(42, 1);
        QCOMPARE(mostrada, mascara);
        QCOMPARE(aoSair, QStringLiteral("lll 9a99"));
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // Entry-record validation: 0 clears silently, one used by another weighing is refused.
    void validacaoControleVeiculo()
    {
        b.tdb->exec(QStringLiteral("INSERT INTO tervo_pec.controle_veiculo (sequencial_controle_veiculo, codigo_empresa,"
                    " placa_veiculo, motorista, data_entrada) VALUES (7, 1, 'ABC1234', 'JOSE', localtimestamp),"
                    " (8, 1, 'ABC1234', 'MARIA', localtimestamp)"));
        // Uses up entry record 8, which the weighing under test will then try to take.
        b.insere({.id = 40, .categoria = 1, .controle = QStringLiteral("8")});
        b.insere({.id = 41, .categoria = 1});
        naTela = [&] {
            lista->fieldByName(campos::lista::SequencialControleVeiculo).setValue(7);
            det->edtControleVeiculoExit();
            // Only the fixed start of the text is compared, because the entry time after it is
            // that of the test run.
            QVERIFY(lista->value(campos::lista::DescricaoControle).toString().startsWith(QStringLiteral("JOSE - Data Entrada: ")));
            // Typing 0 means no entry record: the description from record 7 must go, without any
            // message.
            lista->fieldByName(campos::lista::SequencialControleVeiculo).setValue(0);
            det->edtControleVeiculoExit();
            QVERIFY(lista->value(campos::lista::DescricaoControle).isNull());
            QVERIFY(mensagens.isEmpty());
            lista->fieldByName(campos::lista::SequencialControleVeiculo).setValue(8);
            // Record 8 exists but belongs to weighing 40; it is refused with the same text as one
            // that is not registered.
            QVERIFY(!ui::guarded([&] { det->edtControleVeiculoExit(); }));
            QCOMPARE(textos(), QStringList{QStringLiteral("Controle de Veículo não cadastrado no Sistema!")});
            QVERIFY(lista->value(campos::lista::DescricaoControle).isNull());

            // F3 in the entry-record number runs the search, which first wants a plate.
            mensagens.clear();
            lista->fieldByName(campos::lista::Placa).setValue(QString());
            // A real key press, which tests the way from the key to the search. The empty plate
            // gives a message that shows the search was reached.
            QTest::keyClick(det->edtControleVeiculo, Qt::Key_F3);
            QCOMPARE(textos(), QStringList{QStringLiteral("Informe a placa!")});
        };
        abre(41, 1);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // A typed weight the field refuses is told once, however the operator leaves the box or saves
    // afterwards (until the text is changed); the box keeps the text and nothing is written.
    void pesoRecusadoUmaSoVez_data()
    {
        // Steps the operator takes after typing, separated by blanks and carried out in that
        // order.
        QTest::addColumn<QString>("passos");
        QTest::addColumn<QString>("digitado");
        QTest::newRow("tab") << "tab" << "15x00";
        QTest::newRow("clique noutra caixa") << "clique" << "15x00";
        QTest::newRow("enter") << "enter" << "15x00";
        QTest::newRow("grava direto") << "grava" << "15x00";
        QTest::newRow("tab e grava") << "tab grava" << "15x00";
        QTest::newRow("clique e grava") << "clique grava" << "15x00";
        QTest::newRow("enter e grava") << "enter grava" << "15x00";
        QTest::newRow("grava duas vezes") << "grava grava" << "15x00";
        // A number the field refuses only for its fourth decimal, unlike "15x00", which is no
        // number at all.
        QTest::newRow("quarta decimal, tab e grava") << "tab grava" << "15000,1234";
        QTest::newRow("quarta decimal, grava direto") << "grava" << "15000,1234";
    }

    // Types a weight the field cannot take, carries out the row's steps and then counts everything
    // the operator was told, through whichever channel it came.
    void pesoRecusadoUmaSoVez()
    {
        QFETCH(QString, passos);
        QFETCH(QString, digitado);
        permissao(1, 1, 0, 0);
        b.insere({.id = 13, .categoria = 1});
        // A local object that has to stay alive until the screen has closed, so it is declared
        // before abre() and not inside naTela.
        const testsupport::RecusasNoDialogo recusas;
        QString mostrado;
        bool aberta = false;
        naTela = [&] {
            det->DBEdit3->setFocus();
            QTRY_VERIFY(det->DBEdit3->hasFocus());
            // Selects the present content so that the keys replace it instead of adding to it.
            det->DBEdit3->selectAll();
            QTest::keyClicks(det->DBEdit3, digitado);
            testsupport::saiDaCaixa(passos, det->DBEdit2, det->B_Grava);
            // Read while the screen is still up; after abre() the box would no longer show the
            // operator's state.
            mostrado = det->DBEdit3->text();
            aberta = det->isVisible();
        };
        abre(13, 1);
        // A refusal can come as an error or as a message, so both lists are joined before
        // counting. Two entries would mean that the operator was told twice.
        const QStringList dialogos = erros + textos();
        QCOMPARE(dialogos.size(), 1);
        QCOMPARE(mostrado, digitado);
        // Even after pressing save, the screen must stay open with the refused text.
        QVERIFY(aberta);
        // Asked of the database, since the point is that no step managed to store a weight.
        QCOMPARE(b.tdb->scalar(QStringLiteral("SELECT tara FROM tervo_pec.pesagem WHERE id_pesagem = 13")).toDouble(), 0.0);
    }
};

// Provides main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestBalancaDetalhe)
#include "tst_balanca_detalhe.moc"
