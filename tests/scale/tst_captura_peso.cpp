// The weight capture of the screens: Numero and the display across readings and captures, the
// routing of serial packets and socket data to the parser or the model routine, the wait before
// each message, serial readings through a real pseudo-terminal (with the port handed to the item
// screen and back), TCP readings from the simulator, and the weight file.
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

namespace {

using Leitura = std::pair<double, bool>; // weight, stable

TParametrizacaoPeriferico generico()
{
    return testsupport::parametrosDemo();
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

        // Unstable readings show the newer weight in yellow and leave the register alone.
        for (const double w : {1200.0, 14800.0}) {
            c.TrataLeituraBalanca(QString::fromLatin1(quadro(w, false)));
            QCOMPARE(c.Numero, 850.0);
            QCOMPARE(c.corPeso(), CapturaPeso::corInstavel());
        }
        QCOMPARE(c.textoPeso(), QStringLiteral("14.800"));
        QCOMPARE(lblPesoBruto.text(), QStringLiteral("14.800"));
        QCOMPARE(lblPesoBruto.palette().color(QPalette::WindowText), CapturaPeso::corInstavel());

        QCOMPARE(c.PesoCapturado(), std::optional<double>(850));
        QCOMPARE(c.Numero, 0.0);
        // No stable reading since: the next capture takes 0.
        c.TrataLeituraBalanca(QString::fromLatin1(quadro(15000, false)));
        QCOMPARE(c.PesoCapturado(), std::optional<double>(0));

        // A later stable reading overwrites an earlier one.
        c.TrataLeituraBalanca(QString::fromLatin1(quadro(14800, true)));
        c.TrataLeituraBalanca(QString::fromLatin1(quadro(14810, true)));
        QCOMPARE(c.Numero, 14810.0);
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
        // A continuous-output frame: the model routine reads 14 800 stable; the unconfigured parser reads 0.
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
        QCOMPARE(c.ssClientBalanca() == nullptr, item);
        if (socket)
            c.recebeDadosSocket(quadroContinuo(14800, true));
        else
            c.recebePacoteSerial(quadroContinuo(14800, true));
        QCOMPARE(c.textoPeso(), peloModelo ? QStringLiteral("14.800") : QStringLiteral("0"));
        QCOMPARE(c.Numero, peloModelo ? 14800.0 : 0.0);
        QCOMPARE(c.corPeso(), peloModelo ? CapturaPeso::corEstavel() : CapturaPeso::corInstavel());
    }

    void waitKeepsTheScreenRunningAndTheOrder()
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
        QCOMPARE(c.mensagensPendentes(), qsizetype(3));
        QVERIFY(textos.isEmpty()); // nothing before the wait
        QTRY_COMPARE_WITH_TIMEOUT(textos.size(), 3, 5000);
        QCOMPARE(textos, (QStringList{QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("300")}));
        QCOMPARE(c.mensagensPendentes(), qsizetype(0));
        // Each message waits its own time, one after the other.
        QVERIFY2(tratadas.at(0) >= 190, qPrintable(QString::number(tratadas.at(0))));
        QVERIFY(tratadas.at(1) - tratadas.at(0) >= 190);
        QVERIFY(tratadas.at(2) - tratadas.at(1) >= 190);
        // The event loop went on meanwhile.
        QVERIFY2(batidas >= 15, qPrintable(QString::number(batidas)));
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
        // A stable 850 and an unstable 900 arrive together; the buffers cleared after the 850 take
        // the 900 with them (received, not yet handled).
        QTest::newRow("item screen, port closed: always cleared") << true << false << true;
        QTest::newRow("item screen, port open") << true << true << true;
        QTest::newRow("detail screen, port open: cleared") << false << true << true;
        QTest::newRow("detail screen, port closed: not cleared") << false << false << false;
    }

    void stableReadingClearsTheSerialBuffers()
    {
        QFETCH(bool, item);
        QFETCH(bool, portaAberta);
        QFETCH(bool, limpa);
        sim::PtyPair pty;
        QVERIFY2(pty.open(), qPrintable(pty.error()));
        TParametrizacaoPeriferico p = generico();
        p.TempoEspera = 30;
        p.balancaComunicacao = QStringLiteral("S");
        p.PortaComunicacao = pty.slavePath();
        CapturaPeso c(item ? CapturaPeso::Tela::Item : CapturaPeso::Tela::Detalhe);
        c.setParametroPeriferico(&p);
        c.ConfiguraBalanca();
        c.ConfiguraDelimitadoresPacote();
        QSignalSpy visor(&c, &CapturaPeso::visorAlterado);
        if (portaAberta) {
            c.AoMostrarTela();
            QVERIFY(c.ComPort()->connected());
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

    void pendingSerialMessagesAreBounded()
    {
        TParametrizacaoPeriferico p = generico();
        p.TempoEspera = 20;
        CapturaPeso c;
        c.setParametroPeriferico(&p);
        c.ConfiguraBalanca();
        QStringList textos;
        connect(&c, &CapturaPeso::visorAlterado, this, [&](const QString &texto) { textos << texto; });
        const qsizetype tamanho = quadro(0, false).size();
        const int cabem = int(CapturaPeso::maximoBytesSeriaisPendentes / tamanho);
        const int n = cabem * 3;
        for (int i = 0; i < n; ++i) // no timer fires meanwhile: the first one's wait still runs
            c.recebePacoteSerial(quadro(i, false));
        QCOMPARE(c.mensagensPendentes(), qsizetype(cabem));
        p.TempoEspera = 1;
        QTRY_COMPARE_WITH_TIMEOUT(textos.size(), cabem, 20000);
        // The one whose wait ran, then the newest that fit, in order.
        QCOMPARE(textos.at(0), QStringLiteral("0"));
        QCOMPARE(textos.at(1), QString::number(n - cabem + 1));
        QCOMPARE(textos.last(), QStringLiteral("1.") + QString::number(n - 1 - 1000).rightJustified(3, u'0'));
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
        QCOMPARE(c.corPeso(), CapturaPeso::corInstavel());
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
        // Frames split anywhere still make whole packets.
        const QByteArray f = quadro(20000, false);
        pty.write(f.left(4));
        QTest::qWait(20);
        pty.write(f.mid(4));
        QTRY_COMPARE(detalhe.textoPeso(), QStringLiteral("20.000"));
        QCOMPARE(detalhe.Numero, 14800.0);

        // The item screen cannot take the port while the detail screen holds it...
        CapturaPeso item(CapturaPeso::Tela::Item);
        item.setParametroPeriferico(&p);
        item.AoMostrarTela();
        QVERIFY(!item.ComPort()->connected());
        QCOMPARE(mensagens.textos.size(), 1);
        QVERIFY(mensagens.textos.at(0).contains(p.PortaComunicacao));
        item.AoFecharTela();

        // ...so the detail screen hands it over and takes it back afterwards.
        detalhe.LiberaPortaParaItem();
        QVERIFY(!detalhe.ComPort()->connected());
        item.AoMostrarTela();
        QVERIFY(item.ComPort()->connected());
        pty.write(quadro(3000, true));
        QTRY_COMPARE(item.Numero, 3000.0);
        QCOMPARE(detalhe.Numero, 14800.0);
        QCOMPARE(item.PesoCapturado(), std::optional<double>(3000));
        QFile::remove(PastaTemporaria() + QStringLiteral("PORT.INI"));
        item.AoFecharTela();
        QVERIFY(!item.ComPort()->connected());
        QVERIFY(QFile::exists(PastaTemporaria() + QStringLiteral("PORT.INI"))); // closing refreshed it
        detalhe.RetomaPortaAposItem();
        QVERIFY(detalhe.ComPort()->connected());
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

    void socketTextIsOneMessage_data()
    {
        QTest::addColumn<int>("espera");
        QTest::addColumn<int>("intervalo"); // between the two writes; -1: one write
        // Parsed as one text, the fixed positions fall in the first frame: 850, stable. Parsed
        // one by one, the last message would leave 900, unstable.
        QTest::newRow("two frames in one read") << 0 << -1;
        QTest::newRow("second frame arrives during the wait") << 300 << 50;
    }

    void socketTextIsOneMessage()
    {
        QFETCH(int, espera);
        QFETCH(int, intervalo);
        QTcpServer servidor;
        QVERIFY(servidor.listen(QHostAddress::LocalHost));
        TParametrizacaoPeriferico p = generico();
        p.TempoEspera = espera;
        p.balancaComunicacao = QStringLiteral("I");
        p.balancaIP = QStringLiteral("127.0.0.1");
        p.balancaIpPorta = servidor.serverPort();

        CapturaPeso c;
        c.setParametroPeriferico(&p);
        c.AoMostrarTela();
        QVERIFY(c.ssClientBalanca()->active());
        QTRY_VERIFY(servidor.hasPendingConnections());
        std::unique_ptr<QTcpSocket> indicador(servidor.nextPendingConnection());
        QSignalSpy visor(&c, &CapturaPeso::visorAlterado);
        const QByteArray a = quadro(850, true);
        const QByteArray b = quadro(900, false);
        if (intervalo < 0) {
            indicador->write(a + b);
        } else {
            indicador->write(a);
            indicador->flush();
            QTest::qWait(intervalo);
            indicador->write(b);
        }
        indicador->flush();
        QTRY_COMPARE(visor.count(), 1);
        QTest::qWait(espera + 100);
        QCOMPARE(visor.count(), 1);
        QCOMPARE(c.textoPeso(), QStringLiteral("850"));
        QCOMPARE(c.Numero, 850.0);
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
        TParametrizacaoPeriferico p = generico();
        p.balancaComunicacao = QStringLiteral("S");
        p.PortaComunicacao = QStringLiteral("/dev/no-such-scale");
        CapturaPeso c;
        c.setParametroPeriferico(&p);
        c.setArquivoBalancao(QStringLiteral("/tmp/peso.txt"));
        c.Numero = 5;
        c.AoMostrarTela();
        QCOMPARE(c.Numero, 0.0);
        QVERIFY(mensagens.textos.isEmpty()); // the missing port was never tried
        QVERIFY(c.ComDataPacketBalanca()->startString().isEmpty());
    }
};

QTEST_MAIN(TestCapturaPeso)
#include "tst_captura_peso.moc"
