// The weight capture of the screens: Numero and the display across readings and captures, what a
// capture takes or refuses (motion, no reading, a reading past its bound, a lost link), the
// routing of serial packets and socket data to the parser or the model routine, the wait before
// each message and its backlog, serial readings through a real pseudo-terminal (with the port
// handed to the item screen and back, the device removed and returning), TCP readings from the
// simulator and from a peer that closes, goes silent or splits frames anywhere, frames that are no
// weight to take (unreadable, negative, overload, underload) through both links, framing without
// start and stop codes, and the weight file.
#include "platform/db/Abort.h"
#include "platform/format/FormatSettings.h"
#include "platform/serial/ClientSocket.h"
#include "platform/serial/LinkMessages.h"
#include "platform/serial/PacketSplitter.h"
#include "platform/serial/SerialPort.h"
#include "platform/ui/MessageService.h"
#include "scale/CapturaPeso.h"
#include "scale/Comunicacao.h"

#include "Frames.h"
#include "PtyPair.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTranslator>
#include "tests/support/IndicatorSimulator.h"
#include "tests/support/ParametrosDemo.h"

#include <QtTest>

#include <memory>
#include <stdexcept>

namespace {

using Leitura = std::pair<double, bool>; // weight, stable

TParametrizacaoPeriferico generico()
{
    return testsupport::parametrosDemo();
}

// The demo layout read from the serial device `porta`.
TParametrizacaoPeriferico serialEm(const QString &porta)
{
    TParametrizacaoPeriferico p = generico();
    p.balancaComunicacao = QStringLiteral("S");
    p.PortaComunicacao = porta;
    return p;
}

// The continuous output with status bytes, through the model routine: stable when the motion bit
// of the second status byte is clear.
TParametrizacaoPeriferico modelo()
{
    TParametrizacaoPeriferico p = generico();
    p.TipoRotinaBalanca = QStringLiteral("M");
    p.Balanca = QStringLiteral("TOLEDO");
    p.PosicoesInicioPeso = 4;
    p.PosicoesInicioEstab = 2;
    p.CaracterEstab = QStringLiteral("0");
    p.UtilizaEstabilizacaoBalancao = 1;
    p.MascaraStringPeso = QStringLiteral(",0");
    return p;
}

QByteArray quadro(double peso, bool estavel)
{
    return sim::genericFrame(sim::GenericLayout{}, 0, sim::Reading{peso, estavel});
}

QByteArray quadroContinuo(double peso, bool estavel)
{
    return sim::toledoFrame(0, sim::Reading{peso, estavel});
}

// Records what the operator is told while alive, through both message seams.
struct Mensagens {
    QStringList textos;
    serial::MessageHandler anteriorLink;
    ui::MessageHandler anteriorUi;
    Mensagens()
    {
        anteriorLink = serial::setMessageHandler([this](const serial::LinkMessage &m) { textos << m.text; });
        anteriorUi = ui::setMessageHandler([this](const QString &t, ui::MessageType, ui::Buttons) {
            textos << t;
            return ui::Answer::Ok;
        });
    }
    ~Mensagens()
    {
        serial::setMessageHandler(anteriorLink);
        ui::setMessageHandler(anteriorUi);
    }
};

using Simulador = testsupport::IndicatorSimulator;

// A TCP indicator of a test on a free local port: the parameters point at it, it takes the
// screen's connections and sends what it is given.
struct IndicadorTcp {
    QTcpServer servidor;
    std::unique_ptr<QTcpSocket> conexao;
    quint16 porta = 0;

    bool escuta()
    {
        if (!servidor.listen(QHostAddress::LocalHost, porta))
            return false;
        porta = servidor.serverPort();
        return true;
    }
    TParametrizacaoPeriferico parametros() const
    {
        TParametrizacaoPeriferico p = generico();
        p.balancaComunicacao = QStringLiteral("I");
        p.balancaIP = QStringLiteral("127.0.0.1");
        p.balancaIpPorta = porta;
        return p;
    }
    // Waits for the screen's next connection.
    bool aceita()
    {
        if (!QTest::qWaitFor([this] { return servidor.hasPendingConnections(); }, 5000))
            return false;
        conexao.reset(servidor.nextPendingConnection());
        return true;
    }
    void envia(const QByteArray &bytes)
    {
        conexao->write(bytes);
        conexao->flush();
    }
};

// Points the parameters at the test's indicator: a TCP peer or a pseudo-terminal.
bool ligaAoIndicador(bool tcp, TParametrizacaoPeriferico &p, IndicadorTcp &indicador, sim::PtyPair &pty)
{
    if (tcp) {
        if (!indicador.escuta())
            return false;
        const TParametrizacaoPeriferico r = indicador.parametros();
        p.balancaComunicacao = r.balancaComunicacao;
        p.balancaIP = r.balancaIP;
        p.balancaIpPorta = r.balancaIpPorta;
        return true;
    }
    if (!pty.open())
        return false;
    p.balancaComunicacao = QStringLiteral("S");
    p.PortaComunicacao = pty.slavePath();
    return true;
}

} // namespace

class TestCapturaPeso : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> temporaria;

private slots:
    void initTestCase()
    {
        fmt::FormatSettings::setCurrent(fmt::FormatSettings::brazilian());
        // The module's temporary folder (PORT.INI) goes under a folder of this test.
        temporaria = std::make_unique<QTemporaryDir>();
        QVERIFY(temporaria->isValid());
        qputenv("TMPDIR", temporaria->path().toLocal8Bit());
    }

    void numeroFollowsStableReadingsUntilCaptured()
    {
        const TParametrizacaoPeriferico p = generico();
        CapturaPeso c;
        c.setParametroPeriferico(&p);
        c.ConfiguraBalanca();
        QLabel lblPesoBruto(QStringLiteral("Peso"));
        c.setLblPesoBruto(&lblPesoBruto);

        c.TrataLeituraBalanca(QString::fromLatin1(quadro(850, true)));
        QCOMPARE(c.Numero, 850.0);
        QCOMPARE(c.textoPeso(), QStringLiteral("850"));
        QCOMPARE(c.corPeso(), CapturaPeso::corEstavel());
        QCOMPARE(lblPesoBruto.text(), QStringLiteral("850"));
        QCOMPARE(lblPesoBruto.palette().color(QPalette::WindowText), CapturaPeso::corEstavel());

        QCOMPARE(c.PesoCapturado(), std::optional<double>(850));
        QCOMPARE(c.Numero, 0.0);
        QCOMPARE(c.ultimaCaptura()->bruto, quadro(850, true));
        QVERIFY(c.ultimaCaptura()->instante.isValid());

        // Unstable readings show the newer weight in yellow and leave the register alone.
        c.TrataLeituraBalanca(QString::fromLatin1(quadro(14800, true)));
        for (const double w : {1200.0, 21630.0}) {
            c.TrataLeituraBalanca(QString::fromLatin1(quadro(w, false)));
            QCOMPARE(c.Numero, 14800.0);
            QCOMPARE(c.corPeso(), CapturaPeso::corInstavel());
        }
        QCOMPARE(c.textoPeso(), QStringLiteral("21.630"));
        QCOMPARE(lblPesoBruto.text(), QStringLiteral("21.630"));
        QCOMPARE(lblPesoBruto.palette().color(QPalette::WindowText), CapturaPeso::corInstavel());
        // ...but a capture while the scale moves is refused: never the earlier stable 14 800.
        {
            Mensagens mensagens;
            QVERIFY_THROWS_EXCEPTION(db::Abort, c.PesoCapturado());
            QCOMPARE(mensagens.textos.size(), 1);
            QVERIFY(mensagens.textos.at(0).contains(QStringLiteral("movimento")));
            QCOMPARE(c.Numero, 14800.0);
        }

        // A later stable reading overwrites an earlier one; while it is the newest and fresh, each
        // capture takes it (the truck is still standing there).
        c.TrataLeituraBalanca(QString::fromLatin1(quadro(14800, true)));
        c.TrataLeituraBalanca(QString::fromLatin1(quadro(14810, true)));
        QCOMPARE(c.Numero, 14810.0);
        QCOMPARE(c.PesoCapturado(), std::optional<double>(14810));
        QCOMPARE(c.PesoCapturado(), std::optional<double>(14810));
        QCOMPARE(c.Numero, 0.0);
    }

    void captureNeedsAFreshStableReading_data()
    {
        QTest::addColumn<QList<Leitura>>("leituras");
        QTest::addColumn<int>("idadeMs"); // how long after the last reading the capture comes
        QTest::addColumn<std::optional<double>>("peso");
        QTest::addColumn<QString>("recusa"); // part of the refusal message
        QTest::newRow("no reading at all") << QList<Leitura>{} << 0 << std::optional<double>() << "recente";
        QTest::newRow("stable, fresh") << QList<Leitura>{{14800, true}} << 0 << std::optional<double>(14800) << "";
        QTest::newRow("stable, then motion") << QList<Leitura>{{14800, true}, {21630, false}} << 0
                                             << std::optional<double>() << "movimento";
        QTest::newRow("motion, then stable") << QList<Leitura>{{21630, false}, {21640, true}} << 0
                                             << std::optional<double>(21640) << "";
        QTest::newRow("stable, past its bound") << QList<Leitura>{{14800, true}} << 1200 << std::optional<double>()
                                                << "recente";
        QTest::newRow("stable zero: the empty scale") << QList<Leitura>{{0, true}} << 0 << std::optional<double>(0) << "";
    }

    void captureNeedsAFreshStableReading()
    {
        QFETCH(QList<Leitura>, leituras);
        QFETCH(int, idadeMs);
        QFETCH(std::optional<double>, peso);
        QFETCH(QString, recusa);
        const TParametrizacaoPeriferico p = generico();
        CapturaPeso c;
        c.setParametroPeriferico(&p);
        c.setValidadeLeitura(600);
        c.ConfiguraBalanca();
        for (const auto &[w, estavel] : leituras)
            c.TrataLeituraBalanca(QString::fromLatin1(quadro(w, estavel)));
        if (idadeMs > 0) {
            QTest::qWait(idadeMs);
            // Past the bound the display no longer shows a live weight.
            QCOMPARE(c.textoPeso(), CapturaPeso::textoSemLeitura());
            QCOMPARE(c.corPeso(), CapturaPeso::corSemLeitura());
            QCOMPARE(c.estadoLink(), CapturaPeso::EstadoLink::SemLeitura);
        }
        Mensagens mensagens;
        if (peso) {
            QCOMPARE(c.PesoCapturado(), peso);
            QVERIFY(mensagens.textos.isEmpty());
        } else {
            QVERIFY_THROWS_EXCEPTION(db::Abort, c.PesoCapturado());
            QCOMPARE(mensagens.textos.size(), 1);
            QVERIFY2(mensagens.textos.at(0).contains(recusa), qPrintable(mensagens.textos.at(0)));
            QVERIFY(!c.ultimaCaptura());
        }
    }

    void displayText_data()
    {
        QTest::addColumn<QByteArray>("mensagem");
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<int>("decimais");
        QTest::addColumn<QString>("texto");
        QTest::newRow("thousands") << QByteArray("\x02" "D045200\r") << 6 << 0 << "45.200";
        QTest::newRow("two decimals") << QByteArray("\x02" "D123456\r") << 6 << 2 << "1.234,56";
        QTest::newRow("zero with a decimal") << QByteArray("\x02" "D000000\r") << 6 << 1 << "0,0";
        QTest::newRow("ten digits") << QByteArray("\x02" "D1234567890\r") << 10 << 0 << "1.234.567.890";
        QTest::newRow("ten significant digits") << QByteArray("\x02" "D1234567890\r") << 10 << 2 << "12.345.678,90";
    }

    void displayText()
    {
        QFETCH(QByteArray, mensagem);
        QFETCH(int, tamanho);
        QFETCH(int, decimais);
        QFETCH(QString, texto);
        TParametrizacaoPeriferico p = generico();
        p.TamanhoString = tamanho;
        p.NumeroDecimais = decimais;
        CapturaPeso c;
        c.setParametroPeriferico(&p);
        c.ConfiguraBalanca();
        QSignalSpy visor(&c, &CapturaPeso::visorAlterado);
        c.TrataLeituraBalanca(QString::fromLatin1(mensagem));
        QCOMPARE(visor.count(), 1);
        QCOMPARE(visor.at(0).at(0).toString(), texto);
    }

    void modelRoutine()
    {
        const TParametrizacaoPeriferico p = modelo();
        CapturaPeso c;
        c.setParametroPeriferico(&p);
        c.ConfiguraBalanca(); // another routine: the parser keeps its initial settings
        QCOMPARE(c.objBalanca.TamanhoPeso(), qint16(0));

        c.TrataLeituraModelo(QString::fromLatin1(quadroContinuo(14800, false)));
        QCOMPARE(c.textoPeso(), QStringLiteral("14.800"));
        QCOMPARE(c.corPeso(), CapturaPeso::corInstavel());
        QCOMPARE(c.Numero, 0.0);
        c.TrataLeituraModelo(QString::fromLatin1(quadroContinuo(14800, true)));
        QCOMPARE(c.corPeso(), CapturaPeso::corEstavel());
        QCOMPARE(c.Numero, 14800.0);

        // A chunk without a frame reads nothing: display and register stay.
        QSignalSpy visor(&c, &CapturaPeso::visorAlterado);
        c.TrataLeituraModelo(QStringLiteral("ruido"));
        QCOMPARE(visor.count(), 0);
        QCOMPARE(c.Numero, 14800.0);

        // Stability by repeated readings instead of the indicator's character.
        TParametrizacaoPeriferico r = modelo();
        r.UtilizaEstabilizacaoBalancao = 0;
        r.QuantidadeVerificacaoPeso = 2;
        r.VariacaoVerificacaoPeso = 10;
        CapturaPeso repeticao;
        repeticao.setParametroPeriferico(&r);
        for (const double w : {500.0, 505.0}) {
            repeticao.TrataLeituraModelo(QString::fromLatin1(quadroContinuo(w, true)));
            QCOMPARE(repeticao.corPeso(), CapturaPeso::corInstavel());
        }
        repeticao.TrataLeituraModelo(QString::fromLatin1(quadroContinuo(500, false)));
        QCOMPARE(repeticao.corPeso(), CapturaPeso::corEstavel());
        QCOMPARE(repeticao.Numero, 500.0);
    }

    void routing_data()
    {
        QTest::addColumn<bool>("item");
        QTest::addColumn<bool>("socket");
        QTest::addColumn<bool>("peloModelo");
        // A continuous-output frame: the model routine reads 14 800 stable; the unconfigured parser
        // (a weight field of no length) reads no weight at all and says so.
        QTest::newRow("serial packet, detail screen: model routine") << false << false << true;
        QTest::newRow("socket data: parser, whatever the routine") << false << true << false;
        QTest::newRow("serial packet, item screen: parser") << true << false << false;
    }

    void routing()
    {
        QFETCH(bool, item);
        QFETCH(bool, socket);
        QFETCH(bool, peloModelo);
        const TParametrizacaoPeriferico p = modelo();
        CapturaPeso c(item ? CapturaPeso::Tela::Item : CapturaPeso::Tela::Detalhe);
        c.setParametroPeriferico(&p);
        c.ConfiguraBalanca();
        c.ConfiguraDelimitadoresPacote();
        QCOMPARE(c.ssClientBalanca() == nullptr, item);
        if (socket)
            c.recebeDadosSocket(quadroContinuo(14800, true));
        else
            c.recebePacoteSerial(quadroContinuo(14800, true));
        QCOMPARE(c.textoPeso(), peloModelo ? QStringLiteral("14.800")
                                           : CapturaPeso::textoSituacaoLeitura(CapturaPeso::SituacaoPeso::Invalida));
        QCOMPARE(c.Numero, peloModelo ? 14800.0 : 0.0);
        QCOMPARE(c.corPeso(), peloModelo ? CapturaPeso::corEstavel() : CapturaPeso::corRecusada());
    }

    void waitKeepsTheScreenRunningAndShowsTheNewest()
    {
        TParametrizacaoPeriferico p = generico();
        p.TempoEspera = 200;
        CapturaPeso c;
        c.setParametroPeriferico(&p);
        c.ConfiguraBalanca();

        QElapsedTimer relogio;
        QList<qint64> tratadas; // when each message was handled
        QStringList textos;
        connect(&c, &CapturaPeso::visorAlterado, this, [&](const QString &texto) {
            tratadas << relogio.elapsed();
            textos << texto;
        });
        int batidas = 0;
        QTimer outro;
        connect(&outro, &QTimer::timeout, this, [&] { ++batidas; });
        outro.start(20);

        relogio.start();
        for (const double w : {100.0, 200.0, 300.0})
            c.recebePacoteSerial(quadro(w, false));
        // Frames that arrive during a wait replace the one waiting: no backlog builds up.
        QCOMPARE(c.mensagensPendentes(), qsizetype(1));
        QVERIFY(textos.isEmpty()); // nothing before the wait
        QTRY_COMPARE_WITH_TIMEOUT(textos.size(), 1, 5000);
        QCOMPARE(textos, QStringList{QStringLiteral("300")});
        QCOMPARE(c.mensagensPendentes(), qsizetype(0));
        QVERIFY2(tratadas.at(0) >= 190, qPrintable(QString::number(tratadas.at(0))));
        // The event loop went on meanwhile.
        QTest::qWait(100);
        QVERIFY2(batidas >= 5, qPrintable(QString::number(batidas)));
        QCOMPARE(textos.size(), 1);
    }

    void withoutWaitAMessageIsHandledOnArrival()
    {
        const TParametrizacaoPeriferico p = generico();
        CapturaPeso c;
        c.setParametroPeriferico(&p);
        c.ConfiguraBalanca();
        c.recebePacoteSerial(quadro(700, false));
        QCOMPARE(c.textoPeso(), QStringLiteral("700"));
        QCOMPARE(c.mensagensPendentes(), qsizetype(0));
    }

    void stableReadingClearsTheSerialBuffers_data()
    {
        QTest::addColumn<bool>("item");
        QTest::addColumn<bool>("portaAberta");
        QTest::addColumn<bool>("limpa");
        // A stable 850 and an unstable 900 arrive in one read; the buffers cleared after the 850
        // take the 900 with them (received, not yet handled). Without a port both are handled.
        QTest::newRow("item screen, port open") << true << true << true;
        QTest::newRow("detail screen, port open: cleared") << false << true << true;
        QTest::newRow("detail screen, port closed: nothing to clear") << false << false << false;
    }

    void stableReadingClearsTheSerialBuffers()
    {
        QFETCH(bool, item);
        QFETCH(bool, portaAberta);
        QFETCH(bool, limpa);
        sim::PtyPair pty;
        QVERIFY2(pty.open(), qPrintable(pty.error()));
        TParametrizacaoPeriferico p = serialEm(pty.slavePath());
        CapturaPeso c(item ? CapturaPeso::Tela::Item : CapturaPeso::Tela::Detalhe);
        c.setParametroPeriferico(&p);
        c.ConfiguraBalanca();
        c.ConfiguraDelimitadoresPacote();
        QSignalSpy visor(&c, &CapturaPeso::visorAlterado);
        if (portaAberta) {
            c.AoMostrarTela();
            QVERIFY(c.ComPort()->connected());
            visor.clear(); // the display starting afresh
            pty.write(quadro(850, true) + quadro(900, false)); // one read, two packets
        } else {
            c.recebePacoteSerial(quadro(850, true));
            c.recebePacoteSerial(quadro(900, false));
        }
        QTRY_VERIFY(visor.count() >= 1);
        QTest::qWait(150);
        QCOMPARE(c.mensagensPendentes(), qsizetype(0));
        QCOMPARE(visor.count(), limpa ? 1 : 2);
        QCOMPARE(c.textoPeso(), limpa ? QStringLiteral("850") : QStringLiteral("900"));
        QCOMPARE(c.Numero, 850.0);
    }

    // The buffers cleared after a stable reading take the frames already received, never the one
    // arriving: a stable 850 comes with the first part of a stable 14 800 in one read, the rest
    // follows. The 14 800 is read whole (not lost, not read as a fragment in motion).
    void clearingKeepsTheFrameInFlight_data()
    {
        QTest::addColumn<bool>("comInicio");
        QTest::addColumn<int>("corte");
        for (const int corte : {1, 2, 4, 7})
            for (const bool comInicio : {true, false})
                QTest::addRow("%s, cut after %d", comInicio ? "start and stop codes" : "stop code only", corte)
                    << comInicio << corte;
    }

    void clearingKeepsTheFrameInFlight()
    {
        QFETCH(bool, comInicio);
        QFETCH(int, corte);
        sim::PtyPair pty;
        QVERIFY2(pty.open(), qPrintable(pty.error()));
        TParametrizacaoPeriferico p = serialEm(pty.slavePath());
        sim::GenericLayout layout;
        if (!comInicio) {
            p.CaracterInicio = 0;
            p.PosicoesInicioEstab = 1;
            p.PosicoesInicioPeso = 2;
            layout.startCode = 0;
            layout.stabilityPosition = 1;
            layout.weightPosition = 2;
        }
        CapturaPeso c;
        c.setParametroPeriferico(&p);
        c.setValidadeLeitura(60000);
        c.AoMostrarTela();
        QVERIFY(c.ComPort()->connected());
        QStringList textos;
        connect(&c, &CapturaPeso::visorAlterado, this, [&](const QString &t) { textos << t; });
        const QByteArray primeiro = sim::genericFrame(layout, 0, sim::Reading{850, true});
        const QByteArray segundo = sim::genericFrame(layout, 0, sim::Reading{14800, true});
        QVERIFY(corte < segundo.size());
        pty.write(primeiro + segundo.left(corte));
        QTRY_COMPARE(textos, QStringList{QStringLiteral("850")});
        QTest::qWait(20);
        pty.write(segundo.mid(corte));
        QTRY_COMPARE(textos.size(), 2);
        QCOMPARE(textos.at(1), QStringLiteral("14.800"));
        QCOMPARE(c.situacaoPeso(), CapturaPeso::SituacaoPeso::Estavel);
        QCOMPARE(*c.PesoCapturado(), 14800.0);
        QCOMPARE(c.ultimaCaptura()->bruto, segundo);
        QTest::qWait(50);
        QCOMPARE(textos.size(), 2);
    }

    // 10 frames a second from a real pseudo-terminal, each a new weight, with a wait of 3 frame
    // periods: the display stays within one wait of the newest frame instead of drifting behind.
    void waitNeverFallsBehindTheNewestFrame()
    {
        sim::PtyPair pty;
        QVERIFY2(pty.open(), qPrintable(pty.error()));
        TParametrizacaoPeriferico p = generico();
        p.TempoEspera = 300;
        p.balancaComunicacao = QStringLiteral("S");
        p.PortaComunicacao = pty.slavePath();
        CapturaPeso c;
        c.setParametroPeriferico(&p);
        c.AoMostrarTela();
        QVERIFY(c.ComPort()->connected());
        int enviado = 0;
        int maiorAtraso = 0;
        int mostrados = 0;
        connect(&c, &CapturaPeso::visorAlterado, this, [&](const QString &texto, const QColor &cor) {
            if (cor != CapturaPeso::corInstavel())
                return;
            ++mostrados;
            maiorAtraso = qMax(maiorAtraso, enviado - texto.toInt());
        });
        QTimer indicador;
        connect(&indicador, &QTimer::timeout, this, [&] {
            ++enviado;
            pty.write(quadro(enviado, false));
        });
        indicador.start(100);
        QTRY_VERIFY_WITH_TIMEOUT(enviado >= 40, 20000);
        indicador.stop();
        QVERIFY(mostrados >= 5);
        // Frames sent during one wait, plus the one in flight.
        QVERIFY2(maiorAtraso <= 3 + 2, qPrintable(QString::number(maiorAtraso)));
        QTRY_COMPARE(c.textoPeso(), QString::number(enviado));
        QVERIFY(c.mensagensPendentes() <= 1);
    }

    void itemScreenOfAnotherRoutineNeverStable()
    {
        const TParametrizacaoPeriferico p = modelo();
        CapturaPeso c(CapturaPeso::Tela::Item);
        c.setParametroPeriferico(&p);
        c.ConfiguraBalanca();
        for (int i = 0; i < 5; ++i)
            c.recebePacoteSerial(quadro(850, true));
        QCOMPARE(c.Numero, 0.0);
        QCOMPARE(c.situacaoPeso(), CapturaPeso::SituacaoPeso::Invalida);
        Mensagens mensagens;
        QVERIFY_THROWS_EXCEPTION(db::Abort, c.PesoCapturado());
    }

    void serialThroughAPseudoTerminal()
    {
        Mensagens mensagens;
        sim::PtyPair pty;
        QVERIFY2(pty.open(), qPrintable(pty.error()));
        TParametrizacaoPeriferico p = generico();
        p.balancaComunicacao = QStringLiteral("S");
        p.PortaComunicacao = pty.slavePath().toUpper(); // as the parameter load hands it over

        CapturaPeso detalhe;
        detalhe.setParametroPeriferico(&p);
        detalhe.Numero = 123;
        detalhe.AoMostrarTela();
        QVERIFY(detalhe.ComPort()->connected());
        QCOMPARE(detalhe.Numero, 0.0);
        QCOMPARE(detalhe.ComDataPacketBalanca()->startString(), QByteArray("\x02"));
        QCOMPARE(detalhe.ComDataPacketBalanca()->stopString(), QByteArray("\r"));

        pty.write(quadro(14800, false));
        QTRY_COMPARE(detalhe.textoPeso(), QStringLiteral("14.800"));
        QCOMPARE(detalhe.Numero, 0.0);
        pty.write(quadro(14800, true));
        QTRY_COMPARE(detalhe.Numero, 14800.0);
        QCOMPARE(detalhe.corPeso(), CapturaPeso::corEstavel());
        QCOMPARE(detalhe.estadoLink(), CapturaPeso::EstadoLink::Lendo);

        // The item screen cannot take the port while the detail screen holds it...
        CapturaPeso item(CapturaPeso::Tela::Item);
        item.setParametroPeriferico(&p);
        item.AoMostrarTela();
        QVERIFY(!item.ComPort()->connected());
        QCOMPARE(mensagens.textos.size(), 1);
        QVERIFY(mensagens.textos.at(0).contains(p.PortaComunicacao));
        item.AoFecharTela();

        // ...so the detail screen hands it over and takes it back afterwards. The hand-over starts
        // its display afresh: nothing read before it may be captured after it.
        detalhe.LiberaPortaParaItem();
        QVERIFY(!detalhe.ComPort()->connected());
        QCOMPARE(detalhe.Numero, 0.0);
        QCOMPARE(detalhe.textoPeso(), CapturaPeso::textoSemLeitura());
        item.AoMostrarTela();
        QVERIFY(item.ComPort()->connected());
        pty.write(quadro(3000, true));
        QTRY_COMPARE(item.Numero, 3000.0);
        QCOMPARE(detalhe.Numero, 0.0);
        QCOMPARE(item.PesoCapturado(), std::optional<double>(3000));
        QFile::remove(PastaTemporaria() + QStringLiteral("PORT.INI"));
        item.AoFecharTela();
        QVERIFY(!item.ComPort()->connected());
        QVERIFY(QFile::exists(PastaTemporaria() + QStringLiteral("PORT.INI"))); // closing refreshed it
        detalhe.RetomaPortaAposItem();
        QVERIFY(detalhe.ComPort()->connected());
        QCOMPARE(detalhe.textoPeso(), CapturaPeso::textoSemLeitura());
        pty.write(quadro(45200, true));
        QTRY_COMPARE(detalhe.Numero, 45200.0);
        QCOMPARE(item.Numero, 0.0);
        QCOMPARE(mensagens.textos.size(), 1);

        // The detail screen closes without refreshing the settings file.
        QFile::remove(PastaTemporaria() + QStringLiteral("PORT.INI"));
        detalhe.AoFecharTela();
        QVERIFY(!detalhe.ComPort()->connected());
        QVERIFY(!QFile::exists(PastaTemporaria() + QStringLiteral("PORT.INI")));
    }

    void tcpFromTheSimulator()
    {
        Mensagens mensagens;
        Simulador simulador({QStringLiteral("--tcp"), QStringLiteral("0"), QStringLiteral("--profile"),
                             QStringLiteral("steady"), QStringLiteral("--weights"), QStringLiteral("14800"),
                             QStringLiteral("--rate"), QStringLiteral("20")});
        bool ok = false;
        const int porta = simulador.announced().toInt(&ok);
        QVERIFY(ok);
        TParametrizacaoPeriferico p = generico();
        p.balancaComunicacao = QStringLiteral("I");
        p.balancaIP = QStringLiteral("127.0.0.1");
        p.balancaIpPorta = quint16(porta);

        CapturaPeso c;
        c.setParametroPeriferico(&p);
        c.AoMostrarTela();
        QVERIFY(c.ssClientBalanca()->active());
        QVERIFY(!c.ComPort()->connected());
        QTRY_COMPARE_WITH_TIMEOUT(c.Numero, 14800.0, 5000);
        QCOMPARE(c.textoPeso(), QStringLiteral("14.800"));
        QCOMPARE(c.corPeso(), CapturaPeso::corEstavel());
        QVERIFY(mensagens.textos.isEmpty());

        // Released for the item screen: nothing more arrives.
        c.LiberaPortaParaItem();
        QVERIFY(!c.ssClientBalanca()->active());
        c.Numero = 0;
        QTest::qWait(200);
        QCOMPARE(c.Numero, 0.0);
        c.RetomaPortaAposItem();
        QTRY_COMPARE_WITH_TIMEOUT(c.Numero, 14800.0, 5000);
        c.AoFecharTela();
        QVERIFY(!c.ssClientBalanca()->active());
    }

    void socketFramesLikeSerial()
    {
        // Two frames in one read are two readings; the newest decides display and register.
        IndicadorTcp indicador;
        QVERIFY(indicador.escuta());
        const TParametrizacaoPeriferico p = indicador.parametros();
        CapturaPeso c;
        c.setParametroPeriferico(&p);
        c.AoMostrarTela();
        QVERIFY(c.ssClientBalanca()->active());
        QVERIFY(indicador.aceita());
        QStringList textos;
        connect(&c, &CapturaPeso::visorAlterado, this, [&](const QString &t) { textos << t; });
        indicador.envia(QByteArray("lixo") + quadro(850, true) + quadro(900, false));
        QTRY_COMPARE(textos.size(), 2);
        QCOMPARE(textos, (QStringList{QStringLiteral("850"), QStringLiteral("900")}));
        QCOMPARE(c.Numero, 850.0);
        QCOMPARE(c.corPeso(), CapturaPeso::corInstavel());
        Mensagens mensagens;
        QVERIFY_THROWS_EXCEPTION(db::Abort, c.PesoCapturado());
    }

    // A stable 14 800 split into two reads at every byte position, over TCP and a pseudo-terminal,
    // with start and stop codes and without them (framed by the layout's length), with pauses
    // inside the frame longer than the default pause of the line: always read whole, never as a
    // fragment ("\x02D01" read as 1 kg).
    void framesSplitAtEveryBytePosition_data()
    {
        QTest::addColumn<bool>("tcp");
        QTest::addColumn<bool>("delimitado");
        QTest::addColumn<int>("pausaMs"); // between the two parts
        for (const int pausa : {0, 25, 50, 100}) {
            QTest::addRow("tcp, start and stop codes, %d ms", pausa) << true << true << pausa;
            QTest::addRow("tcp, no codes, %d ms", pausa) << true << false << pausa;
            QTest::addRow("serial, start and stop codes, %d ms", pausa) << false << true << pausa;
            QTest::addRow("serial, no codes, %d ms", pausa) << false << false << pausa;
        }
    }

    void framesSplitAtEveryBytePosition()
    {
        QFETCH(bool, tcp);
        QFETCH(bool, delimitado);
        QFETCH(int, pausaMs);
        TParametrizacaoPeriferico p = generico();
        if (!delimitado) {
            p.CaracterInicio = 0;
            p.CaracterFim = 0;
            p.PosicoesInicioEstab = 1;
            p.PosicoesInicioPeso = 2;
        }
        sim::GenericLayout layout;
        if (!delimitado) {
            layout.startCode = 0;
            layout.endCode = 0;
            layout.stabilityPosition = 1;
            layout.weightPosition = 2;
        }
        IndicadorTcp indicador;
        sim::PtyPair pty;
        QVERIFY2(ligaAoIndicador(tcp, p, indicador, pty), qPrintable(pty.error()));
        Mensagens mensagens;
        CapturaPeso c;
        c.setParametroPeriferico(&p);
        c.setValidadeLeitura(60000); // the age of readings is not what this looks at
        c.AoMostrarTela();
        QVERIFY(c.ComDataPacketBalanca()->idleGap() < 100);
        if (tcp)
            QVERIFY(indicador.aceita());
        const auto escreve = [&](const QByteArray &b) {
            if (tcp)
                indicador.envia(b);
            else
                pty.write(b);
        };
        const QByteArray estavel = sim::genericFrame(layout, 0, sim::Reading{14800, true});
        const QByteArray movendo = sim::genericFrame(layout, 0, sim::Reading{30000, false});
        QStringList textos;
        connect(&c, &CapturaPeso::visorAlterado, this, [&](const QString &t) { textos << t; });
        for (int corte = 1; corte < estavel.size(); ++corte) {
            textos.clear();
            escreve(movendo);
            QTRY_COMPARE(textos, QStringList{QStringLiteral("30.000")});
            escreve(estavel.left(corte));
            if (pausaMs > 0)
                QTest::qWait(pausaMs);
            QCOMPARE(textos.size(), 1); // nothing of the first part alone
            escreve(estavel.mid(corte));
            QTRY_COMPARE(textos.size(), 2);
            QCOMPARE(textos.at(1), QStringLiteral("14.800"));
            QCOMPARE(c.Numero, 14800.0);
            QCOMPARE(*c.PesoCapturado(), 14800.0);
        }
        QVERIFY2(mensagens.textos.isEmpty(), qPrintable(mensagens.textos.join(u'\n')));
    }

    // After a stable 30 000, one frame of every kind through a real link, for the parser (serial
    // and TCP) and the model routine (serial): the display says what the frame was, and a capture
    // takes exactly the frame's weight or is refused. Never the 30 000 from before.
    void framesThroughTheLinks_data()
    {
        QTest::addColumn<bool>("tcp");
        QTest::addColumn<bool>("peloModelo");
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("situacao"); // CapturaPeso::SituacaoPeso
        QTest::addColumn<std::optional<double>>("capturado");
        QTest::addColumn<QString>("recusa");

        using S = CapturaPeso::SituacaoPeso;
        const auto generico = [](const char *campo, char estab = 'D') {
            return QByteArray("\x02") + estab + QByteArray(campo, qsizetype(qstrlen(campo))) + '\r';
        };
        const QByteArray nuls = QByteArray("\x02" "D") + QByteArray(6, '\0') + '\r';
        struct Caso {
            const char *nome;
            QByteArray frame;
            QString texto;
            S situacao;
            std::optional<double> capturado;
            QString recusa;
        };
        const QList<Caso> casos = {
            {"good", generico("014800"), QStringLiteral("14.800"), S::Estavel, 14800.0, QString()},
            {"good zero", generico("000000"), QStringLiteral("0"), S::Estavel, 0.0, QString()},
            {"in motion", generico("014800", 'I'), QStringLiteral("14.800"), S::EmMovimento, {}, QStringLiteral("movimento")},
            {"negative", generico("-01000"), QStringLiteral("-1.000"), S::Negativo, {}, QStringLiteral("negativo")},
            {"garbage", generico("  OL  "), QStringLiteral("Leitura inválida"), S::Invalida, {}, QStringLiteral("inválida")},
            {"blanks", generico("      "), QStringLiteral("Leitura inválida"), S::Invalida, {}, QStringLiteral("inválida")},
            {"NULs", nuls, QStringLiteral("Leitura inválida"), S::Invalida, {}, QStringLiteral("inválida")},
            {"too short", generico("03000"), QStringLiteral("Leitura inválida"), S::Invalida, {}, QStringLiteral("inválida")},
            {"too long", generico("0300000"), QStringLiteral("Leitura inválida"), S::Invalida, {}, QStringLiteral("inválida")},
            {"overload", generico("999999"), QStringLiteral("Sobrecarga"), S::Sobrecarga, {}, QStringLiteral("sobrecarga")},
            {"underload", generico("------"), QStringLiteral("Abaixo de zero"), S::AbaixoDeZero, {}, QStringLiteral("abaixo de zero")},
        };
        for (const bool tcp : {false, true})
            for (const Caso &c : casos)
                QTest::addRow("parser, %s, %s", tcp ? "tcp" : "serial", c.nome)
                    << tcp << false << c.frame << c.texto << int(c.situacao) << c.capturado << c.recusa;

        // Continuous output through the model routine: sign and range in the second status byte.
        const auto continuo = [](char b, const char *peso) {
            return QByteArray("\x02") + '0' + b + '0' + QByteArray(peso) + QByteArray("000000\r");
        };
        const QList<Caso> doModelo = {
            {"good", continuo('0', "014800"), QStringLiteral("14.800"), S::Estavel, 14800.0, QString()},
            {"in motion", continuo('8', "014800"), QStringLiteral("14.800"), S::EmMovimento, {}, QStringLiteral("movimento")},
            {"negative", continuo('2', "000020"), QStringLiteral("-20"), S::Negativo, {}, QStringLiteral("negativo")},
            {"garbage", continuo('0', "0 4O00"), QStringLiteral("Leitura inválida"), S::Invalida, {}, QStringLiteral("inválida")},
            {"NULs", QByteArray("\x02" "000") + QByteArray(6, '\0') + QByteArray("000000\r"), QStringLiteral("Leitura inválida"),
             S::Invalida, {}, QStringLiteral("inválida")},
            {"overload bit", continuo('4', "030000"), QStringLiteral("Sobrecarga"), S::Sobrecarga, {}, QStringLiteral("sobrecarga")},
            {"all nines", continuo('0', "999999"), QStringLiteral("Sobrecarga"), S::Sobrecarga, {}, QStringLiteral("sobrecarga")},
            {"underload", continuo('6', "000000"), QStringLiteral("Abaixo de zero"), S::AbaixoDeZero, {}, QStringLiteral("abaixo de zero")},
        };
        for (const Caso &c : doModelo)
            QTest::addRow("model routine, serial, %s", c.nome)
                << false << true << c.frame << c.texto << int(c.situacao) << c.capturado << c.recusa;
    }

    void framesThroughTheLinks()
    {
        QFETCH(bool, tcp);
        QFETCH(bool, peloModelo);
        QFETCH(QByteArray, frame);
        QFETCH(QString, texto);
        QFETCH(int, situacao);
        QFETCH(std::optional<double>, capturado);
        QFETCH(QString, recusa);

        TParametrizacaoPeriferico p = peloModelo ? modelo() : generico();
        IndicadorTcp indicador;
        sim::PtyPair pty;
        QVERIFY2(ligaAoIndicador(tcp, p, indicador, pty), qPrintable(pty.error()));
        Mensagens mensagens;
        CapturaPeso c;
        c.setParametroPeriferico(&p);
        c.setValidadeLeitura(60000); // the age of readings is not what this looks at
        c.AoMostrarTela();
        if (tcp)
            QVERIFY(indicador.aceita());
        const auto escreve = [&](const QByteArray &b) {
            if (tcp)
                indicador.envia(b);
            else
                pty.write(b);
        };
        QStringList textos;
        connect(&c, &CapturaPeso::visorAlterado, this, [&](const QString &t) { textos << t; });
        escreve(peloModelo ? quadroContinuo(30000, true) : quadro(30000, true));
        QTRY_COMPARE(textos, QStringList{QStringLiteral("30.000")});
        QCOMPARE(c.situacaoPeso(), CapturaPeso::SituacaoPeso::Estavel);

        escreve(frame);
        QTRY_COMPARE(textos.size(), 2);
        QCOMPARE(textos.at(1), texto);
        QCOMPARE(int(c.situacaoPeso()), situacao);
        if (c.situacaoPeso() != CapturaPeso::SituacaoPeso::Estavel)
            QVERIFY(c.corPeso() != CapturaPeso::corEstavel());
        QVERIFY2(mensagens.textos.isEmpty(), qPrintable(mensagens.textos.join(u'\n')));
        if (capturado) {
            QCOMPARE(c.PesoCapturado(), capturado);
            QCOMPARE(c.ultimaCaptura()->bruto, frame);
        } else {
            QVERIFY_THROWS_EXCEPTION(db::Abort, c.PesoCapturado());
            QCOMPARE(mensagens.textos.size(), 1);
            QVERIFY2(mensagens.textos.at(0).contains(recusa, Qt::CaseInsensitive), qPrintable(mensagens.textos.at(0)));
            QVERIFY(!c.ultimaCaptura());
        }
        // The next good frame is a reading again.
        escreve(peloModelo ? quadroContinuo(12000, true) : quadro(12000, true));
        QTRY_COMPARE(textos.size(), 3);
        QCOMPARE(*c.PesoCapturado(), 12000.0);
    }

    // Without start and stop codes, frames are found by the layout: a frame one digit too long, or
    // garbage, between good frames is never read as a weight (nor its neighbours cut into one),
    // and says so; the good frames around it are read whole.
    void framesWithoutCodes_data()
    {
        QTest::addColumn<QByteArray>("ruim");
        QTest::newRow("one digit too long") << QByteArray("D0300000");
        QTest::newRow("garbage") << QByteArray("D  OL  ");
        QTest::newRow("NULs") << QByteArray("D\0\0\0\0\0\0", 7);
    }

    void framesWithoutCodes()
    {
        QFETCH(QByteArray, ruim);
        IndicadorTcp indicador;
        QVERIFY(indicador.escuta());
        TParametrizacaoPeriferico p = indicador.parametros();
        p.CaracterInicio = 0;
        p.CaracterFim = 0;
        p.PosicoesInicioEstab = 1;
        p.PosicoesInicioPeso = 2;
        Mensagens mensagens;
        CapturaPeso c;
        c.setParametroPeriferico(&p);
        c.setValidadeLeitura(60000);
        c.AoMostrarTela();
        QVERIFY(indicador.aceita());
        QStringList textos;
        connect(&c, &CapturaPeso::visorAlterado, this, [&](const QString &t) { textos << t; });
        // The bad frame is told once the bytes after it show it formed no frame.
        indicador.envia("D014800" + ruim + "D012000");
        QTRY_COMPARE(textos.size(), 3);
        QCOMPARE(textos, (QStringList{QStringLiteral("14.800"),
                                      CapturaPeso::textoSituacaoLeitura(CapturaPeso::SituacaoPeso::Invalida),
                                      QStringLiteral("12.000")}));
        QCOMPARE(*c.PesoCapturado(), 12000.0);
        QCOMPARE(c.ultimaCaptura()->bruto, QByteArray("D012000"));
        // Again, with the next frame still arriving: nothing can be captured meanwhile.
        indicador.envia(ruim + "D01200");
        QTRY_COMPARE(textos.size(), 4);
        QCOMPARE(textos.at(3), CapturaPeso::textoSituacaoLeitura(CapturaPeso::SituacaoPeso::Invalida));
        QVERIFY_THROWS_EXCEPTION(db::Abort, c.PesoCapturado());
        QCOMPARE(mensagens.textos.size(), 1);
        indicador.envia("0");
        QTRY_COMPARE(textos.size(), 5);
        QCOMPARE(textos.at(4), QStringLiteral("12.000"));
    }

    // After a stable reading the screen is shown again (the next weighing): nothing of the earlier
    // one is displayed as live or captured, and a reading that arrives afterwards is.
    void reShowStartsAfresh()
    {
        IndicadorTcp indicador;
        QVERIFY(indicador.escuta());
        const TParametrizacaoPeriferico p = indicador.parametros();
        CapturaPeso c;
        QLabel visor;
        c.setLblPesoBruto(&visor);
        c.setParametroPeriferico(&p);
        c.AoMostrarTela();
        QVERIFY(indicador.aceita());
        indicador.envia(quadro(30000, true));
        QTRY_COMPARE(c.Numero, 30000.0);
        QCOMPARE(visor.palette().color(QPalette::WindowText), CapturaPeso::corEstavel());
        c.AoFecharTela();
        c.AoMostrarTela();
        QCOMPARE(c.Numero, 0.0);
        QCOMPARE(visor.text(), CapturaPeso::textoSemLeitura());
        QCOMPARE(visor.palette().color(QPalette::WindowText), CapturaPeso::corSemLeitura());
        {
            Mensagens mensagens;
            QVERIFY_THROWS_EXCEPTION(db::Abort, c.PesoCapturado());
        }
        QVERIFY(indicador.aceita());
        indicador.envia(quadro(12000, true));
        QTRY_COMPARE(c.Numero, 12000.0);
        QCOMPARE(*c.PesoCapturado(), 12000.0);
    }

    // The device goes away under a stable reading (adapter unplugged): the display and the state
    // say so at once, the operator hears it once, captures are refused, and when the device is
    // back the readings return without reopening the screen.
    void serialDeviceRemovedAndBack()
    {
        QTemporaryDir dir;
        const QString link = dir.filePath(QStringLiteral("balanca"));
        auto pty = std::make_unique<sim::PtyPair>();
        QVERIFY2(pty->open(), qPrintable(pty->error()));
        QVERIFY(QFile::link(pty->slavePath(), link));
        Mensagens mensagens;
        TParametrizacaoPeriferico p = serialEm(link);
        CapturaPeso c;
        QLabel estado;
        c.setLblEstadoLink(&estado);
        c.setParametroPeriferico(&p);
        c.AoMostrarTela();
        QCOMPARE(c.estadoLink(), CapturaPeso::EstadoLink::SemLeitura);
        QCOMPARE(estado.text(), CapturaPeso::textoEstado(CapturaPeso::EstadoLink::SemLeitura));
        pty->write(quadro(30000, true));
        QTRY_COMPARE(c.Numero, 30000.0);
        QCOMPARE(c.estadoLink(), CapturaPeso::EstadoLink::Lendo);
        QCOMPARE(estado.text(), QStringLiteral("Balança conectada"));

        pty->closeMaster();
        QFile::remove(link);
        QTRY_COMPARE_WITH_TIMEOUT(c.estadoLink(), CapturaPeso::EstadoLink::Perdido, 5000);
        QCOMPARE(estado.text(), QStringLiteral("Conexão perdida"));
        QCOMPARE(estado.palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(c.textoPeso(), CapturaPeso::textoSemLeitura());
        QCOMPARE(c.corPeso(), CapturaPeso::corSemLeitura());
        QCOMPARE(c.Numero, 0.0);
        QCOMPARE(mensagens.textos.size(), 1);
        QVERIFY(mensagens.textos.at(0).contains(link));
        // In the operator's words; the system's own text only as a detail after them.
        const QString aviso = mensagens.textos.at(0);
        QVERIFY2(aviso.section(u'\n', 0, 0).contains(QStringLiteral("desconectado ou parou de responder")), qPrintable(aviso));
        const QString detalhe = c.ComPort()->errorString();
        if (!detalhe.isEmpty())
            QVERIFY2(aviso.indexOf(detalhe) > aviso.indexOf(QStringLiteral("Detalhe técnico")), qPrintable(aviso));
        QVERIFY_THROWS_EXCEPTION(db::Abort, c.PesoCapturado());
        QCOMPARE(mensagens.textos.size(), 2);
        QVERIFY(mensagens.textos.at(1).contains(QStringLiteral("perdida")));
        // Retries while it is away are quiet.
        QTest::qWait(1200);
        QCOMPARE(mensagens.textos.size(), 2);

        pty = std::make_unique<sim::PtyPair>();
        QVERIFY2(pty->open(), qPrintable(pty->error()));
        QVERIFY(QFile::link(pty->slavePath(), link));
        QTRY_VERIFY_WITH_TIMEOUT(c.ComPort()->connected(), 5000);
        QCOMPARE(c.estadoLink(), CapturaPeso::EstadoLink::SemLeitura);
        pty->write(quadro(14800, true));
        QTRY_COMPARE(c.Numero, 14800.0);
        QCOMPARE(c.estadoLink(), CapturaPeso::EstadoLink::Lendo);
        QCOMPARE(*c.PesoCapturado(), 14800.0);
        QCOMPARE(mensagens.textos.size(), 2);
        c.AoFecharTela();
    }

    // The TCP peer closes (simulator stopped) and comes back; then it closes while no one listens
    // for a while: the operator hears of each loss once, never of each failed attempt.
    void tcpPeerClosedAndBack()
    {
        IndicadorTcp indicador;
        QVERIFY(indicador.escuta());
        const quint16 porta = indicador.porta;
        Mensagens mensagens;
        const TParametrizacaoPeriferico p = indicador.parametros();
        CapturaPeso c;
        c.setParametroPeriferico(&p);
        c.AoMostrarTela();
        QVERIFY(indicador.aceita());
        indicador.envia(quadro(30000, true));
        QTRY_COMPARE(c.Numero, 30000.0);

        indicador.conexao->disconnectFromHost();
        QTRY_COMPARE_WITH_TIMEOUT(c.estadoLink(), CapturaPeso::EstadoLink::Perdido, 5000);
        QCOMPARE(c.textoPeso(), CapturaPeso::textoSemLeitura());
        QCOMPARE(c.Numero, 0.0);
        QCOMPARE(mensagens.textos.size(), 1);
        QVERIFY(mensagens.textos.at(0).contains(QStringLiteral("127.0.0.1:%1").arg(porta)));
        QVERIFY_THROWS_EXCEPTION(db::Abort, c.PesoCapturado());
        mensagens.textos.clear();

        // Still listening: the screen is back on its own.
        QVERIFY(indicador.aceita());
        QTRY_COMPARE(c.estadoLink(), CapturaPeso::EstadoLink::SemLeitura);
        indicador.envia(quadro(14800, true));
        QTRY_COMPARE(c.Numero, 14800.0);
        QCOMPARE(*c.PesoCapturado(), 14800.0);

        // Gone for good for a while: attempts fail quietly after the one message.
        indicador.servidor.close();
        indicador.conexao->abort();
        QTRY_COMPARE_WITH_TIMEOUT(c.estadoLink(), CapturaPeso::EstadoLink::Perdido, 5000);
        QTest::qWait(1500);
        QCOMPARE(mensagens.textos.size(), 1);
        QVERIFY(indicador.escuta());
        QVERIFY(indicador.aceita());
        indicador.envia(quadro(9850, true));
        QTRY_COMPARE(c.Numero, 9850.0);
        QCOMPARE(c.estadoLink(), CapturaPeso::EstadoLink::Lendo);
        c.AoFecharTela();
    }

    // The peer keeps the connection but stops sending (indicator hung, half-open link): past the
    // bound the display shows no reading and captures are refused; past the silence limit the
    // connection is dropped and made again.
    void tcpHalfOpen()
    {
        IndicadorTcp indicador;
        QVERIFY(indicador.escuta());
        Mensagens mensagens;
        const TParametrizacaoPeriferico p = indicador.parametros();
        CapturaPeso c;
        c.setParametroPeriferico(&p);
        c.setValidadeLeitura(1000);
        c.AoMostrarTela();
        QVERIFY(indicador.aceita());
        std::unique_ptr<QTcpSocket> silencioso = std::move(indicador.conexao); // stays open, says nothing
        silencioso->write(quadro(30000, true));
        silencioso->flush();
        QTRY_COMPARE(c.Numero, 30000.0);
        QCOMPARE(c.corPeso(), CapturaPeso::corEstavel());

        QTRY_COMPARE_WITH_TIMEOUT(c.estadoLink(), CapturaPeso::EstadoLink::SemLeitura, 2500);
        QCOMPARE(c.textoPeso(), CapturaPeso::textoSemLeitura());
        QCOMPARE(c.corPeso(), CapturaPeso::corSemLeitura());
        QVERIFY_THROWS_EXCEPTION(db::Abort, c.PesoCapturado());
        QCOMPARE(mensagens.textos.size(), 1);
        QVERIFY(mensagens.textos.at(0).contains(QStringLiteral("recente")));

        QTRY_COMPARE_WITH_TIMEOUT(c.estadoLink(), CapturaPeso::EstadoLink::Perdido, CapturaPeso::silencioMaximo + 3000);
        QCOMPARE(mensagens.textos.size(), 2);
        QVERIFY(indicador.aceita());
        indicador.envia(quadro(14800, true));
        QTRY_COMPARE(c.Numero, 14800.0);
        QCOMPARE(c.estadoLink(), CapturaPeso::EstadoLink::Lendo);
        c.AoFecharTela();
    }

    // A serial indicator that stops sending while its port stays open (indicator hung, adapter
    // stalled): past the silence limit the port is closed and opened again, the operator hears it
    // once, and the readings return when the indicator speaks again.
    void serialSilentAndBack()
    {
        sim::PtyPair pty;
        QVERIFY2(pty.open(), qPrintable(pty.error()));
        Mensagens mensagens;
        TParametrizacaoPeriferico p = serialEm(pty.slavePath());
        CapturaPeso c;
        QLabel estado;
        c.setLblEstadoLink(&estado);
        c.setParametroPeriferico(&p);
        c.setValidadeLeitura(1000);
        c.AoMostrarTela();
        pty.write(quadro(30000, true));
        QTRY_COMPARE(c.Numero, 30000.0);
        QCOMPARE(c.estadoLink(), CapturaPeso::EstadoLink::Lendo);
        QSignalSpy aberturas(c.ComPort(), &serial::SerialPort::buffersCleared);

        QTRY_COMPARE_WITH_TIMEOUT(c.estadoLink(), CapturaPeso::EstadoLink::SemLeitura, 2500);
        QCOMPARE(c.textoPeso(), CapturaPeso::textoSemLeitura());
        QVERIFY(mensagens.textos.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(c.estadoLink(), CapturaPeso::EstadoLink::Perdido, CapturaPeso::silencioMaximo + 3000);
        QCOMPARE(estado.text(), QStringLiteral("Conexão perdida"));
        QCOMPARE(mensagens.textos.size(), 1);
        QVERIFY(mensagens.textos.at(0).contains(pty.slavePath()));
        // Opened again on its own, without a further message.
        QTRY_VERIFY_WITH_TIMEOUT(!aberturas.isEmpty() && c.ComPort()->connected(), 5000);
        QTRY_COMPARE(c.estadoLink(), CapturaPeso::EstadoLink::SemLeitura);
        pty.write(quadro(14800, true));
        QTRY_COMPARE(c.Numero, 14800.0);
        QCOMPARE(c.estadoLink(), CapturaPeso::EstadoLink::Lendo);
        QCOMPARE(estado.text(), QStringLiteral("Balança conectada"));
        QCOMPARE(*c.PesoCapturado(), 14800.0);
        QCOMPARE(mensagens.textos.size(), 1);
        c.AoFecharTela();
    }

    // Taking the port back after the item screen fails (someone else holds it): nothing of the
    // earlier reading survives, the state says the link is lost, and the port is taken as soon
    // as it is free.
    void failedTakeBack()
    {
        sim::PtyPair pty;
        QVERIFY2(pty.open(), qPrintable(pty.error()));
        Mensagens mensagens;
        TParametrizacaoPeriferico p = serialEm(pty.slavePath());
        CapturaPeso c;
        c.setParametroPeriferico(&p);
        c.AoMostrarTela();
        pty.write(quadro(30000, true));
        QTRY_COMPARE(c.Numero, 30000.0);

        c.LiberaPortaParaItem();
        auto outro = std::make_unique<serial::SerialPort>();
        outro->setPort(pty.slavePath());
        QVERIFY(outro->open());
        c.RetomaPortaAposItem();
        QVERIFY(!c.ComPort()->connected());
        QCOMPARE(c.Numero, 0.0);
        QCOMPARE(c.textoPeso(), CapturaPeso::textoSemLeitura());
        QCOMPARE(c.estadoLink(), CapturaPeso::EstadoLink::Perdido);
        QCOMPARE(mensagens.textos.size(), 1); // the port is unavailable
        QVERIFY_THROWS_EXCEPTION(db::Abort, c.PesoCapturado());

        outro.reset();
        QTRY_VERIFY_WITH_TIMEOUT(c.ComPort()->connected(), 5000);
        pty.write(quadro(14800, true));
        QTRY_COMPARE(c.Numero, 14800.0);
        QCOMPARE(*c.PesoCapturado(), 14800.0);
        QCOMPARE(mensagens.textos.size(), 2);
        c.AoFecharTela();
    }

    // An error while opening the link (here: the operator's message seam throws) still leaves the
    // parser and the packet strings configured and the display reset.
    void openingThatThrowsStillConfigures()
    {
        TParametrizacaoPeriferico p = serialEm(QStringLiteral("/dev/no-such-scale"));
        const serial::MessageHandler anterior =
            serial::setMessageHandler([](const serial::LinkMessage &) { throw std::runtime_error("no box"); });
        CapturaPeso c;
        c.setParametroPeriferico(&p);
        c.Numero = 30000;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, c.AoMostrarTela());
        serial::setMessageHandler(anterior);
        QCOMPARE(c.Numero, 0.0);
        QCOMPARE(c.textoPeso(), CapturaPeso::textoSemLeitura());
        QCOMPARE(c.objBalanca.TamanhoPeso(), qint16(6));
        QCOMPARE(c.objBalanca.PosicaoInicioPeso(), qint16(3));
        QCOMPARE(c.ComDataPacketBalanca()->startString(), QByteArray("\x02"));
        QCOMPARE(c.ComDataPacketBalanca()->stopString(), QByteArray("\r"));
        QCOMPARE(c.estadoLink(), CapturaPeso::EstadoLink::Perdido);
        c.AoFecharTela();
    }

    void weightFile_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<std::optional<double>>("peso");
        QTest::newRow("six digits") << QByteArray("001234\r\n") << std::optional<double>(1234);
        QTest::newRow("blanks around") << QByteArray("   001234  \r\n") << std::optional<double>(1234);
        QTest::newRow("8 characters: 1 to 6") << QByteArray("12345678") << std::optional<double>(123456);
        QTest::newRow("9 characters: 4 to 9") << QByteArray("PB:014800") << std::optional<double>(14800);
        QTest::newRow("longer: 4 to 9") << QByteArray("  PB:014800 kg  \nPT:000000 kg\n") << std::optional<double>(14800);
        QTest::newRow("decimal comma") << QByteArray("12,5") << std::optional<double>(12.5);
        QTest::newRow("line ends at a carriage return") << QByteArray("2500\r9999999999") << std::optional<double>(2500);
        QTest::newRow("empty first line") << QByteArray("\n001234\n") << std::optional<double>();
        QTest::newRow("empty file") << QByteArray() << std::optional<double>();
        QTest::newRow("not a number") << QByteArray("PESO:ABCDEF") << std::optional<double>();
        QTest::newRow("tab is no blank") << QByteArray("\t001234") << std::optional<double>();
    }

    void weightFile()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(std::optional<double>, peso);
        QTemporaryDir dir;
        const QString nome = dir.filePath(QStringLiteral("peso.txt"));
        QFile f(nome);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        f.close();
        Mensagens mensagens;
        CapturaPeso c;
        c.setArquivoBalancao(nome);
        QVERIFY(c.modoArquivo());
        c.Numero = 777; // live readings do not count in weight-file mode
        QCOMPARE(c.PesoCapturado(), peso);
        QCOMPARE(c.Numero, 0.0);
        QVERIFY(!QFile::exists(nome)); // consumed in every case
        QVERIFY(mensagens.textos.isEmpty());
    }

    void missingWeightFile()
    {
        QTemporaryDir dir;
        const QString nome = dir.filePath(QStringLiteral("balanca.txt"));
        Mensagens mensagens;
        CapturaPeso c;
        c.setArquivoBalancao(nome);
        c.Numero = 500;
        QVERIFY_THROWS_EXCEPTION(db::Abort, c.PesoCapturado());
        QCOMPARE(mensagens.textos,
                 QStringList(QStringLiteral("Arquivo ") + nome
                             + QStringLiteral(" não encontrado! Verifique se o nome do arquivo está correto nas "
                                              "Configurações do Sistema! ")));
        QCOMPARE(c.Numero, 500.0); // the capture stopped before its tail
    }

    void missingWeightFileTranslated()
    {
        QTranslator ingles;
        QVERIFY(ingles.load(QStringLiteral(":/i18n/balanca_en.qm")));
        QCoreApplication::installTranslator(&ingles);
        Mensagens mensagens;
        CapturaPeso c;
        c.setArquivoBalancao(QStringLiteral("/no/such/peso.txt"));
        QVERIFY_THROWS_EXCEPTION(db::Abort, c.LePesoArquivo());
        QCoreApplication::removeTranslator(&ingles);
        QCOMPARE(mensagens.textos,
                 QStringList(QStringLiteral("File /no/such/peso.txt not found! Check that the file name is correct "
                                            "in the System Settings! ")));
    }

    void weightFileModeOpensNoLink()
    {
        Mensagens mensagens;
        TParametrizacaoPeriferico p = serialEm(QStringLiteral("/dev/no-such-scale"));
        CapturaPeso c;
        c.setParametroPeriferico(&p);
        c.setArquivoBalancao(QStringLiteral("/tmp/peso.txt"));
        c.Numero = 5;
        c.AoMostrarTela();
        QCOMPARE(c.Numero, 0.0);
        QVERIFY(mensagens.textos.isEmpty()); // the missing port was never tried
        QVERIFY(c.ComDataPacketBalanca()->startString().isEmpty());
        QCOMPARE(c.estadoLink(), CapturaPeso::EstadoLink::SemLink);
        // Nor when taking the port back after the item screen.
        c.LiberaPortaParaItem();
        c.RetomaPortaAposItem();
        QVERIFY(mensagens.textos.isEmpty());
        QVERIFY(!c.ComPort()->connected());
        QCOMPARE(c.estadoLink(), CapturaPeso::EstadoLink::SemLink);
    }
};

QTEST_MAIN(TestCapturaPeso)
#include "tst_captura_peso.moc"
