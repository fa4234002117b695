// The indicator link from the scale parameters: line settings converted for the serial port, the
// PORT.INI settings file in the module's temporary folder, opening by the kind of link with the
// operator's messages, and the port search recording the port where the indicator answered in the
// real database.
#include "platform/db/Database.h"
#include "platform/serial/ClientSocket.h"
#include "platform/serial/LinkMessages.h"
#include "platform/serial/PortNames.h"
#include "platform/serial/SerialPort.h"
#include "scale/CapturaPeso.h"
#include "scale/CarregaParametrizacaoPeriferico.h"
#include "scale/Comunicacao.h"
#include "tests/support/TestDatabase.h"

#include "Frames.h"
#include "PtyPair.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

// Drives the open, close and port search functions against pseudo-terminals, mapped port names and
// a demo database, then compares the port state, the operator's texts and the stored port. The
// temporary folder is redirected once before the first test, because the settings file is found
// through it, and the port map and that file are cleared after each test because both outlive a
// test. Where texts matter, a Mensagens object is alive around the call and collects them in
// order. The metatype declarations let the serial enums be columns of a data table.
Q_DECLARE_METATYPE(QSerialPort::DataBits)
Q_DECLARE_METATYPE(QSerialPort::StopBits)
Q_DECLARE_METATYPE(QSerialPort::Parity)
Q_DECLARE_METATYPE(QSerialPort::FlowControl)

namespace {

QString indisponivel(const QString &porta)
{
    return QStringLiteral("Porta de Comunicação parametrizada \"%1\" não existe ou está indisponível.").arg(porta);
}

// Expected as the second text, after the one for the unavailable port, when the search has tried
// its candidates without an answer.
const QString naoLocalizada = QStringLiteral(
    "Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!");

// Records what the links tell the operator while alive.
struct Mensagens {
    // One entry per message, in the order told, so tests can compare the sequence as well as the
    // wording.
    QStringList textos;
    // The handler that was active before, put back at the end so that the replacement lasts only
    // for this object's scope.
    serial::MessageHandler anterior;
    Mensagens()
    {
        // The handler keeps a pointer to this object, so the object must stay at its address while
        // installed; do not copy or move it.
        anterior = serial::setMessageHandler([this](const serial::LinkMessage &m) { textos << m.text; });
    }
    // Without this the link code would go on calling a lambda whose object is gone.
    ~Mensagens() { serial::setMessageHandler(anterior); }
};

// An indicator that keeps sending on the master side from a thread of its own, so it goes on while
// the port search blocks this one.
class Indicador {
public:
    // The thread starts inside the initializer list and uses the pty by reference, so the pty must
    // be declared before this object and outlive it.
    explicit Indicador(sim::PtyPair &pty)
        : m_thread([this, &pty] {
              // Built once and sent over and over. Its reading of 31400 is the value the detection
              // test later waits for in the capture.
              const QByteArray f = sim::genericFrame(sim::GenericLayout{}, 0, sim::Reading{31400, true});
              while (!m_parar) {
                  pty.write(f);
                  // A short pause between frames keeps the line busy without spinning; any moment
                  // at which the search listens soon sees a frame.
                  std::this_thread::sleep_for(std::chrono::milliseconds(2));
              }
          })
    {
    }
    ~Indicador()
    {
        // The flag must be set before the join, or the loop would never end and the join would
        // block forever. Destroying a thread that is still joinable would terminate the program.
        m_parar = true;
        m_thread.join();
    }

private:
    // Must stay declared before m_thread: members are initialized in declaration order, and the
    // thread reads this flag as soon as it starts.
    std::atomic<bool> m_parar{false};
    std::thread m_thread;
};

// Every name of the sweep to a device that does not exist, except those given.
QHash<QString, QString> mapaVarredura(const QHash<QString, QString> &reais)
{
    // Mapping each candidate to a missing device keeps the search away from real ports of the
    // machine that runs the test. COM3, for example, becomes /dev/no-such-device-com3.
    QHash<QString, QString> mapa;
    for (const QString &nome : serial::detectionCandidates())
        mapa.insert(nome, QStringLiteral("/dev/no-such-device-%1").arg(nome.toLower()));
    // Inserted last on purpose: insert() replaces the value of an existing key, so a real device
    // given for COM5 wins over the missing one.
    for (auto it = reais.cbegin(); it != reais.cend(); ++it)
        mapa.insert(it.key(), it.value());
    return mapa;
}

// Asks for the temporary path on each call, so it follows the TMPDIR set in initTestCase. A
// constant initialized at program start would hold the old folder.
QString arquivoPortIni()
{
    return QDir::tempPath() + QStringLiteral("/balanca/PORT.INI");
}

} // namespace

class TestComunicacao : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> temporaria;

private slots:
    void initTestCase()
    {
        // Owned by the test object, so the folder lasts through all the tests and is removed with
        // its contents when the object is destroyed.
        temporaria = std::make_unique<QTemporaryDir>();
        QVERIFY(temporaria->isValid());
        // QDir::tempPath() reads TMPDIR on Unix, so this must come before the first test that
        // touches the settings file.
        qputenv("TMPDIR", temporaria->path().toLocal8Bit());
    }

    // QTest runs this after each data row too, so a row never starts with a port map or a PORT.INI
    // left by the one before.
    void cleanup()
    {
        serial::setPortMap({});
        QFile::remove(arquivoPortIni());
    }

    void temporaryFolder()
    {
        // The returned path ends with a slash, so a file name can be appended directly. The next
        // check shows that the folder is there once the function has been called.
        QCOMPARE(PastaTemporaria(), temporaria->path() + QStringLiteral("/balanca/"));
        QVERIFY(QDir(PastaTemporaria()).exists());
    }

    void lineSettings_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("dados");
        QTest::addColumn<double>("parada");
        QTest::addColumn<int>("paridade");
        QTest::addColumn<int>("fluxo");
        QTest::addColumn<int>("bitsEsperado");
        QTest::addColumn<QSerialPort::DataBits>("dadosEsperado");
        QTest::addColumn<QSerialPort::StopBits>("paradaEsperada");
        QTest::addColumn<QSerialPort::Parity>("paridadeEsperada");
        QTest::addColumn<QSerialPort::FlowControl>("fluxoEsperado");
        // The port starts at 1200 baud, 6 data bits.
        QTest::newRow("4800 8N1") << 4800 << 8 << 1.0 << int(ppNenhum) << int(cfNenhum) << 4800 << QSerialPort::Data8
                                  << QSerialPort::OneStop << QSerialPort::NoParity << QSerialPort::NoFlowControl;
        // 1000 baud and 9 data bits are not accepted, so the 1200 and Data6 set beforehand stay.
        // The other settings are still applied: a rejected value does not stop the rest.
        QTest::newRow("unlisted rate and bits keep the port's") << 1000 << 9 << 1.5 << int(ppPar) << int(cfHardware)
                                                                 << 1200 << QSerialPort::Data6 << QSerialPort::OneAndHalfStop
                                                                 << QSerialPort::EvenParity << QSerialPort::HardwareControl;
        QTest::newRow("two stop bits, odd, software") << 256000 << 7 << 2.0 << int(ppImpar) << int(cfSoftware) << 256000
                                                      << QSerialPort::Data7 << QSerialPort::TwoStop << QSerialPort::OddParity
                                                      << QSerialPort::SoftwareControl;
        // Stop bits of 0 give the same result as 2, while 1 and 1.5 have values of their own.
        QTest::newRow("stop bits 0 give two, mark") << 56000 << 5 << 0.0 << int(ppMarca) << int(cfNenhum) << 56000
                                                    << QSerialPort::Data5 << QSerialPort::TwoStop << QSerialPort::MarkParity
                                                    << QSerialPort::NoFlowControl;
        QTest::newRow("space") << 110 << 8 << 1.0 << int(ppEspaco) << int(cfNenhum) << 110 << QSerialPort::Data8
                               << QSerialPort::OneStop << QSerialPort::SpaceParity << QSerialPort::NoFlowControl;
    }

    void lineSettings()
    {
        QFETCH(int, bits);
        QFETCH(int, dados);
        QFETCH(double, parada);
        QFETCH(int, paridade);
        QFETCH(int, fluxo);
        TParametrizacaoPeriferico p;
        p.Parametrizado = true;
        p.BitsSegundos = bits;
        p.BitsDados = dados;
        p.BitsParada = parada;
        // The table carries parity and flow control as plain ints, so they are cast back to the
        // record's enums here.
        p.Paridade = TParidadePeriferico(paridade);
        p.ControleFluxo = TControleFluxo(fluxo);
        serial::SerialPort porta;
        // Values that the rows with listed rates do not expect, so a conversion that was skipped
        // would show up as 1200 or Data6.
        porta.setBaudRate(1200);
        porta.setDataBits(QSerialPort::Data6);
        Mensagens mensagens;
        // The call returns false, yet the checks below find the settings on the port: they are
        // applied even though nothing is opened.
        QVERIFY(!AbrePortaComunicacao(&porta, p)); // no port named: settings only
        QVERIFY(!porta.connected());
        QVERIFY(mensagens.textos.isEmpty());
        QTEST(porta.baudRate(), "bitsEsperado");
        QTEST(porta.dataBits(), "dadosEsperado");
        QTEST(porta.stopBits(), "paradaEsperada");
        QTEST(porta.parity(), "paridadeEsperada");
        QTEST(porta.flowControl(), "fluxoEsperado");
    }

    void settingsFileWithoutParameters()
    {
        // This port is never opened; saving needs only its settings.
        serial::SerialPort gravada;
        gravada.setSettings(serial::SerialSettings{QStringLiteral("COM4"), 19200, QSerialPort::Data7,
                                                   QSerialPort::TwoStop, QSerialPort::OddParity,
                                                   QSerialPort::NoFlowControl});
        // A folder name of blanks stands for the module's temporary folder, as the next check
        // proves by finding the file there.
        QVERIFY(SalvaConfiguracaoPorta(gravada, QStringLiteral("  "), QStringLiteral("PORT.INI")));
        QVERIFY(QFile::exists(arquivoPortIni()));

        // Without parameters the file's settings apply, and no port opens (none is named).
        Mensagens mensagens;
        serial::SerialPort lida;
        // A default record has Parametrizado false, which is what sends the function to the file
        // instead of the record.
        QVERIFY(!AbrePortaComunicacao(&lida, TParametrizacaoPeriferico{}));
        QCOMPARE(lida.settings(), gravada.settings());
        QVERIFY(!lida.connected());
        QVERIFY(mensagens.textos.isEmpty());
    }

    void closingRefreshesTheSettingsFile()
    {
        // The slave side of a pseudo-terminal opens like a serial device, so a successful opening
        // can be tested without hardware.
        sim::PtyPair pty;
        QVERIFY2(pty.open(), qPrintable(pty.error()));
        TParametrizacaoPeriferico p;
        p.Parametrizado = true;
        p.PortaComunicacao = pty.slavePath();
        p.BitsSegundos = 38400;
        p.BitsDados = 8;
        p.BitsParada = 1;
        serial::SerialPort porta;
        QVERIFY(AbrePortaComunicacao(&porta, p));
        QVERIFY(porta.connected());
        // Opening with parameters writes no file; it appears only on closing.
        QVERIFY(!QFile::exists(arquivoPortIni()));
        FechaPortaComunicacao(&porta);
        QVERIFY(!porta.connected());
        serial::SerialPort lida;
        // Read back through a second port object, so the values can only have come from the file.
        QVERIFY(lida.loadSettings(PastaTemporaria(), QStringLiteral("PORT.INI")));
        QCOMPARE(lida.port(), pty.slavePath());
        QCOMPARE(lida.baudRate(), 38400);

        // A port that is not open leaves the file alone.
        QFile::remove(arquivoPortIni());
        FechaPortaComunicacao(&porta);
        QVERIFY(!QFile::exists(arquivoPortIni()));
    }

    // Only the upper-case "S" and "I" lead to an attempt. The rows with other words offer a usable
    // terminal or a host and still expect no opening and no message.
    void openingByKindOfLink_data()
    {
        QTest::addColumn<QString>("comunicacao");
        QTest::addColumn<QString>("porta");  // serial port; "pty": a real pseudo-terminal
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("tcp");        // TCP port; -1: a port where nobody listens
        QTest::addColumn<bool>("serialAberta");
        QTest::addColumn<QStringList>("mensagens"); // beginnings; %1 is the TCP port
        QTest::newRow("S, port present") << "S" << "pty" << "" << 0 << true << QStringList();
        QTest::newRow("S, port missing") << QStringLiteral("S") << QStringLiteral("COM7") << QStringLiteral("") << 0 << false << QStringList(indisponivel(QStringLiteral("COM7")));
        // The %1 stays in the expected text because the TCP port is chosen only when the row runs.
        QTest::newRow("I, peer down") << "I" << "" << "127.0.0.1" << -1 << false
                                      << QStringList(indisponivel(QStringLiteral("127.0.0.1:%1")));
        // With an empty host the address shown is ":4001". Two texts are expected in this order:
        // the failure to open, then the unavailable port.
        QTest::newRow("I, no host") << "I" << "" << "" << 4001 << false
                                    << QStringList{QStringLiteral("Não foi possível abrir a porta de comunicação \":4001\"\n"),
                                                   indisponivel(QStringLiteral(":4001"))};
        QTest::newRow("lower-case s") << "s" << "pty" << "" << 0 << false << QStringList();
        QTest::newRow("lower-case i") << "i" << "" << "127.0.0.1" << -1 << false << QStringList();
        QTest::newRow("empty") << "" << "pty" << "127.0.0.1" << -1 << false << QStringList();
        QTest::newRow("other") << "X" << "pty" << "127.0.0.1" << -1 << false << QStringList();
    }

    void openingByKindOfLink()
    {
        QFETCH(QString, comunicacao);
        QFETCH(QString, porta);
        QFETCH(QString, host);
        QFETCH(int, tcp);
        QFETCH(bool, serialAberta);
        QFETCH(QStringList, mensagens);
        sim::PtyPair pty;
        QVERIFY2(pty.open(), qPrintable(pty.error()));
        // COM7 leads to a device that does not exist, so the missing-port row gives the same
        // result on every machine.
        serial::setPortMap({{QStringLiteral("COM7"), QStringLiteral("/dev/no-such-serial-device")}});
        // Listening without a port number lets the system pick a free one. The server closes at
        // the end of this block, so the number is known but nobody answers there.
        if (tcp < 0) {
            QTcpServer livre;
            QVERIFY(livre.listen(QHostAddress::LocalHost));
            tcp = livre.serverPort();
        }
        TParametrizacaoPeriferico p;
        p.Parametrizado = true;
        p.balancaComunicacao = comunicacao;
        p.PortaComunicacao = porta == QLatin1String("pty") ? pty.slavePath() : porta;
        p.balancaIP = host;
        // The field is a qint16, so a port above 32767 is stored as a negative number: 40001
        // becomes -25535. The message must still show 40001, because the expected text is built
        // from tcp.
        p.balancaIpPorta = quint16(tcp);

        Mensagens ditas;
        serial::SerialPort serialPort;
        serial::ClientSocket socket;
        AbreComunicacaoBalanca(serialPort, socket, p);
        QCOMPARE(serialPort.connected(), serialAberta);
        // Holds for each row, since none of them offers a TCP peer that answers.
        QVERIFY(!socket.active());
        // The counts must agree before the loop, which indexes both lists with the same i.
        QCOMPARE(ditas.textos.size(), mensagens.size());
        for (qsizetype i = 0; i < mensagens.size(); ++i) {
            // Only texts with a marker get the TCP port; calling arg() on one without a marker
            // would make Qt print a warning.
            const QString esperada = mensagens.at(i).contains(QLatin1String("%1")) ? mensagens.at(i).arg(tcp) : mensagens.at(i);
            QVERIFY2(ditas.textos.at(i).startsWith(esperada), qPrintable(ditas.textos.at(i)));
        }
    }

    void unknownComponent()
    {
        Mensagens mensagens;
        // A bare QObject is neither a serial port nor a socket, which makes the function take its
        // branch for unknown components.
        QObject outro;
        QVERIFY(!AbrePortaComunicacao(&outro, TParametrizacaoPeriferico{}));
        QCOMPARE(mensagens.textos,
                 QStringList(QStringLiteral("Dispositivo desconhecido.\nEntre em contato com o suporte técnico!")));
        FechaPortaComunicacao(&outro); // nothing to close, nothing said
        QCOMPARE(mensagens.textos.size(), 1);
    }

    void detectionRecordsTheFoundPort_data()
    {
        QTest::addColumn<int>("detectar");
        QTest::addColumn<QString>("portaItem"); // as stored for the item
        QTest::addColumn<QString>("enviaEm");   // where the indicator sends; empty: nowhere
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QString>("portaGravada");
        QTest::addColumn<QString>("portaAberta"); // where the screen reads afterwards; empty: closed
        // COM3 cannot be opened, which gives the one message. The search then finds the indicator
        // on COM5, stores that name and leaves the port open, without a "not found" text.
        QTest::newRow("found on another port: recorded") << 1 << QStringLiteral("COM3") << QStringLiteral("COM5") << QStringList(indisponivel(QStringLiteral("COM3")))
                                                         << "COM5" << "COM5";
        // The lower-case spelling is deliberate: the load gives COM5, but the row keeps "com5", so
        // a needless update would be visible.
        QTest::newRow("found on the configured port: not recorded") << 1 << "com5" << "COM5" << QStringList()
                                                                    << "com5" << "COM5";
        QTest::newRow("nowhere: scale not found") << 1 << "COM3" << "" << QStringList{indisponivel(QStringLiteral("COM3")), naoLocalizada}
                                                  << "COM3" << "";
        // The indicator is sending on COM5, yet with the search off nothing looks for it: the
        // stored port stays and the screen has no open port.
        QTest::newRow("search off") << 0 << QStringLiteral("COM3") << QStringLiteral("COM5") << QStringList(indisponivel(QStringLiteral("COM3"))) << QStringLiteral("COM3") << QStringLiteral("");
    }

    void detectionRecordsTheFoundPort()
    {
        QFETCH(int, detectar);
        QFETCH(QString, portaItem);
        QFETCH(QString, enviaEm);
        QFETCH(QStringList, mensagens);
        QFETCH(QString, portaGravada);
        QFETCH(QString, portaAberta);

        testsupport::TestDatabase tdb(testsupport::TestDatabase::Source::Demo);
        QSqlDatabase sessao = tdb.connectOperator();
        db::Database database;
        // Loading and recording take no connection argument, so the session has to be adopted
        // before either is called.
        database.adoptHandle(sessao);
        // The demo's serial scale item of workstation DEMO.
        tdb.exec(QStringLiteral("UPDATE tervo_pcp.parametro_balanca_item SET detectar_porta_serial = %1, porta = '%2' "
                                "WHERE id_parametro_balanca_item = 12")
                     .arg(detectar)
                     .arg(portaItem));

        sim::PtyPair pty;
        QVERIFY2(pty.open(), qPrintable(pty.error()));
        // Only COM5 leads to the pseudo-terminal; the other candidates of the search fail to open.
        serial::setPortMap(mapaVarredura({{QStringLiteral("COM5"), pty.slavePath()}}));
        std::unique_ptr<Indicador> indicador;
        // Started before the screen opens, since the search runs inside AoMostrarTela and needs
        // frames already arriving. Declared after pty, so it is destroyed, and its thread joined,
        // first.
        if (!enviaEm.isEmpty())
            indicador = std::make_unique<Indicador>(pty);

        // The capture receives a pointer to this record, so it is declared earlier and outlives
        // the capture.
        const TParametrizacaoPeriferico p = CarregaParametrizacaoPeriferico(1, QStringLiteral("DEMO"), 12);
        QCOMPARE(p.balancaComunicacao, QStringLiteral("S"));
        QCOMPARE(p.PortaComunicacao, portaItem.toUpper());
        Mensagens ditas;
        CapturaPeso captura;
        captura.setParametroPeriferico(&p);
        captura.AoMostrarTela();
        // Compared straight after the call, with no event loop in between: opening, search and
        // messages are finished when AoMostrarTela returns.
        QCOMPARE(ditas.textos, mensagens);
        QCOMPARE(tdb.scalar(QStringLiteral("SELECT porta FROM tervo_pcp.parametro_balanca_item "
                                           "WHERE id_parametro_balanca_item = 12"))
                     .toString(),
                 portaGravada);
        // The next load gives the recorded port.
        QCOMPARE(CarregaParametrizacaoPeriferico(1, QStringLiteral("DEMO"), 12).PortaComunicacao, portaGravada.toUpper());
        if (portaAberta.isEmpty()) {
            QVERIFY(!captura.ComPort()->connected());
            return;
        }
        // The screen reads at once from where the indicator answered.
        QVERIFY(captura.ComPort()->connected());
        QCOMPARE(captura.ComPort()->port(), portaAberta);
        // The weight arrives through later reads, so this check runs the event loop until Numero
        // reaches the 31400 of the repeated frame or the time runs out.
        QTRY_COMPARE(captura.Numero, 31400.0);
        // Stops and joins the sending thread before the screen closes its port.
        indicador.reset();
        captura.AoFecharTela();
    }

    void recordingThePort_data()
    {
        QTest::addColumn<double>("item");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("falha");
        QTest::addColumn<QString>("gravada");
        QTest::newRow("stored") << 12.0 << "/dev/ttyUSB0" << false << "/dev/ttyUSB0";
        // The item does not exist either, so the absence of an error shows that a blank name
        // returns before the server is asked.
        QTest::newRow("blank name: nothing runs") << 99999.0 << "   " << false << "COM1";
        QTest::newRow("unknown item: the server's error reaches the caller") << 99999.0 << "COM4" << true << "COM1";
    }

    void recordingThePort()
    {
        QFETCH(double, item);
        QFETCH(QString, nome);
        QFETCH(bool, falha);
        QFETCH(QString, gravada);
        // A fresh demo database for each row: the first row stores /dev/ttyUSB0, and the later
        // ones still expect the demo's COM1.
        testsupport::TestDatabase tdb(testsupport::TestDatabase::Source::Demo);
        QSqlDatabase sessao = tdb.connectOperator();
        db::Database database;
        database.adoptHandle(sessao);
        TParametrizacaoPeriferico p;
        // The item number is the one field set here; the rest of the record keeps its defaults.
        p.id_parametro_balanca_item = item;
        bool lancou = false;
        try {
            GravaPortaSerialDetectada(p, nome);
        } catch (const std::exception &) {
            lancou = true;
        }
        QCOMPARE(lancou, falha);
        // Reads item 12 in each row, including those that name item 99999, to show that a failed
        // or skipped recording leaves this item alone.
        QCOMPARE(tdb.scalar(QStringLiteral("SELECT porta FROM tervo_pcp.parametro_balanca_item "
                                           "WHERE id_parametro_balanca_item = 12"))
                     .toString(),
                 gravada);
    }
};

// Creates an application object, which the sockets and the waiting check need for their event
// loop.
QTEST_MAIN(TestComunicacao)
#include "tst_comunicacao.moc"
