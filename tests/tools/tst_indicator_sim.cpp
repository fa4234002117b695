// The indicator simulator against the module's own readers: its frames in every format read back
// through the parser object and the model routine, its default frame read with the demo
// database's scale parameters over TCP, the TOLEDO stream over a pseudo-terminal, the truck
// profile, and refused options.
#include "platform/serial/ClientSocket.h"
#include "platform/serial/LinkOperations.h"
#include "platform/serial/PacketSplitter.h"
#include "platform/serial/SerialPort.h"
#include "scale/PesagemModelo.h"
#include "scale/TextoIndicador.h"
#include "scale/U_RotinaBalanca.h"
#include "tests/support/TestDatabase.h"

#include "Frames.h"
#include "PtyPair.h"
#include "WeightProfile.h"

#include <QProcess>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include "tests/support/IndicatorSimulator.h"

#include <QtTest>

#include <memory>

using serial::PacketSplitter;

namespace {

// A short truck run, so a whole run takes a second or two.
const QStringList fastRun = {QStringLiteral("--rate"), QStringLiteral("200"), QStringLiteral("--ramp"),
                             QStringLiteral("0.2"), QStringLiteral("--settle"), QStringLiteral("0.1"),
                             QStringLiteral("--plateau"), QStringLiteral("0.2")};

// The in-process twin of fastRun: rate, ramp, settle and plateau must equal the options there. The
// tests that start the simulator compute the expected stream from these settings, so a value
// changed on one side only makes every such comparison fail.
sim::ProfileSettings fastProfile(std::uint64_t seed, bool once)
{
    sim::ProfileSettings s;
    s.rate = 200;
    s.rampSeconds = 0.2;
    s.settleSeconds = 0.1;
    s.plateauSeconds = 0.2;
    s.seed = seed;
    s.once = once;
    return s;
}

// Each call builds a new WeightProfile, so the sequence starts from the first frame of the run
// every time. That is what lets a test recompute here what the simulator process sent with the
// same seed.
QList<sim::Reading> readings(const sim::ProfileSettings &s, qint64 count)
{
    sim::WeightProfile profile(s);
    QList<sim::Reading> r;
    for (qint64 i = 0; i < count; ++i)
        r.append(profile.next());
    return r;
}

using Simulator = testsupport::IndicatorSimulator;

// Positions count from 1 at the character after STX. In STX 000014800000000 CR, position 2 is the
// status character, where '0' means stable, and positions 4 to 9 hold 014800, read as 14800.
TParametrizacaoPeriferico toledo()
{
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.Balanca = QStringLiteral("TOLEDO");
    p.TipoRotinaBalanca = QStringLiteral("M");
    p.CaracterInicio = 2;
    p.CaracterFim = 13;
    p.PosicoesInicioPeso = 4;
    p.TamanhoString = 6;
    p.PosicoesInicioEstab = 2;
    p.CaracterEstab = QStringLiteral("0");
    p.MascaraStringPeso = QStringLiteral("###,##0");
    return p;
}

// Starts from the TOLEDO settings and keeps their six-digit weight and mask. In STX 014800E ETX
// the digits take positions 1 to 6, so the stability letter follows at 7, and the frame ends with
// ETX (3) instead of CR. ArmazenaBuffer makes the routine keep a partial frame until the rest
// arrives.
TParametrizacaoPeriferico lider()
{
    TParametrizacaoPeriferico p = toledo();
    p.Balanca = QStringLiteral("LIDER");
    p.ArmazenaBuffer = true;
    p.CaracterFim = 3;
    p.PosicoesInicioPeso = 1;
    p.PosicoesInicioEstab = 7;
    p.CaracterEstab = QStringLiteral("E");
    return p;
}

} // namespace

// Qt Test runs each slot once, or once per row when a slot of the same name ending in _data fills
// a table. As the class is declared in a .cpp file, its moc output has to be included after it, at
// the end.
class TestIndicatorSim : public QObject {
    Q_OBJECT
private slots:
    void framesReadBack_data();
    void framesReadBack();
    void liderFramesSplitAcrossChunks();
    void demoParametersReadTheTcpStream_data();
    void demoParametersReadTheTcpStream();
    void onceOverTcpSendsOneRunAndExits();
    void toledoOverAPseudoTerminal();
    void writesToASerialDevice();
    void truckProfile();
    void badOptionsAreRefused_data();
    void badOptionsAreRefused();
};

// The format travels as int because the enum is not registered as a metatype here; the test casts
// it back.
void TestIndicatorSim::framesReadBack_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("decimals");
    for (int d : {0, 1, 2}) {
        QTest::addRow("generic, %d decimals", d) << int(sim::Format::Generic) << d;
        QTest::addRow("toledo, %d decimals", d) << int(sim::Format::Toledo) << d;
        QTest::addRow("lider, %d decimals", d) << int(sim::Format::Lider) << d;
    }
}

// Generic frames go through TBalanca, the other two formats through ProcessaPesagemModelo. Both
// parser objects live across the whole run, so a value left over from the previous frame would
// show up as a mismatch as soon as the weight or the stability changes.
void TestIndicatorSim::framesReadBack()
{
    QFETCH(int, format);
    QFETCH(int, decimals);
    sim::FrameSettings fs;
    fs.format = sim::Format(format);
    fs.decimals = decimals;

    // The parser object as the screens configure it for the generic format.
    TBalanca balanca;
    // Unlike the model settings above, this parser counts STX as position 1: in STX D009850 CR the
    // D is at 2 and the digits are at 3 to 8.
    balanca.setPosicaoCaracterEstabilizacao(2);
    balanca.setCaracterPesoEstavel(QStringLiteral("D"));
    balanca.setPosicaoInicioPeso(3);
    balanca.setTamanhoPeso(6);
    balanca.setCasasDecimaisPeso(qint16(decimals));
    balanca.setUtilizaEstabilizacaoBalanca(1);
    balanca.setQuantidadeVerificacoesPeso(3);
    // The generic format never uses modelo, so which settings it gets there does not matter.
    TParametrizacaoPeriferico modelo = fs.format == sim::Format::Toledo ? toledo() : lider();
    // Every call below passes one whole frame, so nothing has to be carried over to the next call;
    // the split case has a test of its own.
    modelo.ArmazenaBuffer = false;
    modelo.NumeroDecimais = decimals;
    TPesagem pesagem;

    sim::ProfileSettings ps = fastProfile(21, true);
    ps.weights = {0.5, 123.4, 8765.43}; // with the jitter, still within six digits at 2 decimals
    // The step is the smallest value the frame can carry: 1, 0.1 or 0.01 for 0, 1 or 2 decimals.
    // Without it the frame would round the reading and the weight read back would differ. With 2
    // decimals, 8765.43 travels as the digits 876543.
    ps.increment = std::pow(10.0, -decimals);
    const auto expected = readings(ps, sim::WeightProfile(ps).framesPerRun());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const sim::Reading &r = expected.at(i);
        const QString text = TextoIndicador(sim::frame(fs, r));
        if (fs.format == sim::Format::Generic) {
            balanca.processarString(text);
            QVERIFY2(balanca.StringProcessada(), qPrintable(QString::number(i)));
            QCOMPARE(balanca.Peso(), r.weight);
            QCOMPARE(balanca.PesoEstavel(), r.stable);
        } else {
            ProcessaPesagemModelo(pesagem, modelo, text);
            QVERIFY2(pesagem.LeuString, qPrintable(QString::number(i)));
            QCOMPARE(pesagem.Peso, r.weight);
            QCOMPARE(pesagem.EstabilizadoModulo, r.stable);
        }
    }
}

// Cuts each nine-byte frame after four bytes, that is after STX and three digits, so neither half
// holds a whole weight. The first half must not count as a reading and the second must complete
// it. One TPesagem serves all frames, so anything left in its buffer would spoil the next one.
void TestIndicatorSim::liderFramesSplitAcrossChunks()
{
    const TParametrizacaoPeriferico modelo = lider();
    TPesagem pesagem;
    const auto expected = readings(fastProfile(5, true), 120);
    for (const sim::Reading &r : expected) {
        const QByteArray f = sim::liderFrame('E', 'I', 0, r);
        ProcessaPesagemModelo(pesagem, modelo, TextoIndicador(f.left(4)));
        QVERIFY(!pesagem.LeuString);
        ProcessaPesagemModelo(pesagem, modelo, TextoIndicador(f.mid(4)));
        QVERIFY(pesagem.LeuString);
        QCOMPARE(pesagem.Peso, r.weight);
        QCOMPARE(pesagem.EstabilizadoModulo, r.stable);
    }
}

void TestIndicatorSim::demoParametersReadTheTcpStream_data()
{
    QTest::addColumn<QString>("workstation");
    QTest::newRow("DEMO") << "DEMO";
    QTest::newRow("LOCALHOST") << "LOCALHOST";
}

// Follows the path of a real reading: parameters from the demo database, bytes from the simulator
// over TCP, frames from the splitter, weight and stability from the parser. The result is compared
// with the same profile computed in process.
void TestIndicatorSim::demoParametersReadTheTcpStream()
{
    QFETCH(QString, workstation);
    // Declared before the query, so the query is destroyed first; the database object closes and
    // removes its connections when it goes.
    testsupport::TestDatabase db(testsupport::TestDatabase::Source::Demo);
    QSqlQuery q(db.connectAdmin());
    // An item's own value wins over the workstation's, and coalesce falls back to the latter when
    // the item has null. The left join keeps an item without a scale, which then counts as routine
    // 'G'. The columns are read by index below, so their order must match the setters.
    QVERIFY(q.prepare(QStringLiteral(
        "SELECT coalesce(i.inicio_string, p.inicio_string), coalesce(i.fim_string, p.fim_string),"
        "       coalesce(i.posicoes_estab, p.posicoes_estab), coalesce(i.caracter_estab, p.caracter_estab),"
        "       coalesce(i.posicoes_peso, p.posicoes_peso), coalesce(i.tamanho_string, p.tamanho_string),"
        "       coalesce(i.numero_decimais, p.numero_decimais),"
        "       coalesce(i.utiliza_estabilizacao_balanca, p.utiliza_estabilizacao_balanca),"
        "       coalesce(i.quantidade_verificacao_peso, p.quantidade_verificacao_peso), coalesce(b.rotina, 'G')"
        "  FROM tervo_pcp.parametro_balanca p"
        "  JOIN tervo_pcp.parametro_balanca_item i ON i.id_parametro_balanca = p.id_parametro_balanca"
        "  LEFT JOIN tervo_pcp.balanca b ON b.id_balanca = i.id_balanca"
        " WHERE p.estacao = :estacao AND i.comunicacao = 'I' AND i.ip_porta = 4001")));
    q.bindValue(QStringLiteral(":estacao"), workstation);
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    QVERIFY2(q.next(), "the demo data has no TCP scale item on port 4001");
    // The rest of the test drives TBalanca, the parser for the generic format, so another routine
    // in the demo data would make the comparison meaningless.
    QCOMPARE(q.value(9).toString(), QStringLiteral("G"));

    // What the screen does with those parameters: splitter strings and parser settings.
    PacketSplitter splitter;
    // The columns hold character codes, not text: a stored 2 becomes the single byte 0x02.
    splitter.setStartString(QByteArray(1, char(q.value(0).toInt())));
    splitter.setStopString(QByteArray(1, char(q.value(1).toInt())));
    TBalanca balanca;
    balanca.setPosicaoCaracterEstabilizacao(qint16(q.value(2).toInt()));
    balanca.setCaracterPesoEstavel(q.value(3).toString().left(1));
    balanca.setPosicaoInicioPeso(qint16(q.value(4).toInt()));
    balanca.setTamanhoPeso(qint16(q.value(5).toInt()));
    balanca.setCasasDecimaisPeso(qint16(q.value(6).toInt()));
    balanca.setUtilizaEstabilizacaoBalanca(qint16(q.value(7).toInt()));
    balanca.setQuantidadeVerificacoesPeso(qint16(q.value(8).toInt()));

    // The run command's invocation, on a free port, faster and seeded.
    Simulator simulator(QStringList{QStringLiteral("--tcp"), QStringLiteral("0"), QStringLiteral("--profile"),
                                    QStringLiteral("truck"), QStringLiteral("--seed"), QStringLiteral("9")}
                        + fastRun);
    // Port 0 lets the system choose a free port, so the real number is known only from the
    // announcement. Text that is not a number gives 0 and fails the next check.
    const int port = simulator.announced().toInt();
    QVERIFY(port > 0);

    // Seed 9 and the absence of --once must match the simulator's arguments. Twenty frames beyond
    // one run also check that the stream carries on correctly into the next run.
    const sim::ProfileSettings ps = fastProfile(9, false);
    const auto expected = readings(ps, sim::WeightProfile(ps).framesPerRun() + 20);
    QList<sim::Reading> got;
    // Connected before the socket opens, because the comparison starts at index 0 and one missed
    // frame would shift all that follow.
    connect(&splitter, &PacketSplitter::packetReceived, this, [&](const QByteArray &frame) {
        balanca.processarString(TextoIndicador(frame));
        got.append({balanca.Peso(), balanca.PesoEstavel()});
    });
    // Declared after got and balanca, so it is destroyed before them and no late data can reach
    // the lambda that refers to them.
    serial::ClientSocket socket;
    connect(&socket, &serial::ClientSocket::dataReceived, &splitter, &PacketSplitter::feed);
    serial::LinkSettings link;
    link.host = QStringLiteral("127.0.0.1");
    link.tcpPort = port;
    serial::openLink(&socket, link, QString());
    QVERIFY(serial::verifySocketLink(socket));
    // Without --once the simulator keeps sending, so more frames than needed may have arrived;
    // only the first expected.size() are compared.
    QTRY_VERIFY_WITH_TIMEOUT(got.size() >= expected.size(), 30000);
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(got.at(i).weight, expected.at(i).weight);
        QCOMPARE(got.at(i).stable, expected.at(i).stable);
    }
}

// With --once the simulator must send exactly one run, close the connection and exit with code 0.
// The bytes are compared only after both have happened, so a missing frame or an extra one fails
// the test.
void TestIndicatorSim::onceOverTcpSendsOneRunAndExits()
{
    Simulator simulator(QStringList{QStringLiteral("--tcp"), QStringLiteral("0"), QStringLiteral("--once"),
                                    QStringLiteral("--format"), QStringLiteral("lider"), QStringLiteral("--seed"),
                                    QStringLiteral("2")}
                        + fastRun);
    const int port = simulator.announced().toInt();
    QVERIFY(port > 0);
    serial::ClientSocket socket;
    QByteArray received;
    connect(&socket, &serial::ClientSocket::dataReceived, this, [&](const QByteArray &d) { received += d; });
    QSignalSpy gone(&socket, &serial::ClientSocket::disconnected);
    socket.setHost(QStringLiteral("127.0.0.1"));
    socket.setPort(port);
    QVERIFY(socket.open());
    QVERIFY(socket.waitForActive(10000));
    QTRY_COMPARE_WITH_TIMEOUT(gone.size(), 1, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(simulator.process().state(), QProcess::NotRunning, 10000);
    QCOMPARE(simulator.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(simulator.process().exitCode(), 0);

    const sim::ProfileSettings ps = fastProfile(2, true);
    QByteArray expected;
    for (const sim::Reading &r : readings(ps, sim::WeightProfile(ps).framesPerRun()))
        expected += sim::liderFrame('E', 'I', 0, r);
    QCOMPARE(received, expected);
    // The last frame is a stable zero, the empty scale. The literal is split after \x02 because a
    // hex escape takes every hex digit that follows and would swallow the zeros.
    QCOMPARE(received.right(9), QByteArray("\x02" "000000E\x03"));
}

void TestIndicatorSim::toledoOverAPseudoTerminal()
{
    Simulator simulator(QStringList{QStringLiteral("--pty"), QStringLiteral("--format"), QStringLiteral("toledo"),
                                    QStringLiteral("--once"), QStringLiteral("--seed"), QStringLiteral("4")}
                        + fastRun);
    const QString device = simulator.announced();
    QVERIFY2(device.startsWith(QLatin1String("/dev/")), qPrintable(device));

    const TParametrizacaoPeriferico modelo = toledo();
    TPesagem pesagem;
    QList<QByteArray> frames;
    QList<sim::Reading> got;
    serial::SerialPort port;
    PacketSplitter splitter;
    splitter.attach(&port);
    splitter.setStartString("\x02");
    splitter.setStopString("\r");
    connect(&splitter, &PacketSplitter::packetReceived, this, [&](const QByteArray &frame) {
        frames.append(frame);
        ProcessaPesagemModelo(pesagem, modelo, TextoIndicador(frame));
        // Only frames the routine accepted are collected, so the later comparison of got.size()
        // with frames.size() proves that none was rejected.
        if (pesagem.LeuString)
            got.append({pesagem.Peso, pesagem.EstabilizadoModulo});
    });
    serial::LinkSettings link;
    link.configured = true;
    link.portName = device;
    link.baudRate = 9600;
    link.dataBits = 8;
    link.stopBits = 1;
    QVERIFY(serial::openLink(&port, link, QString()));
    QTRY_COMPARE_WITH_TIMEOUT(simulator.process().state(), QProcess::NotRunning, 30000);
    QCOMPARE(simulator.process().exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!port.connected(), 10000); // the pair went away with the simulator

    // Frames written before the port opened were cleared with its buffers; from the first frame
    // read on, the stream is the profile's, frame for frame, to the end of the run.
    const sim::ProfileSettings ps = fastProfile(4, true);
    const auto expected = readings(ps, sim::WeightProfile(ps).framesPerRun());
    // A late start may cost some frames, but losing more than half would leave too little to
    // compare.
    QVERIFY2(frames.size() >= expected.size() / 2, qPrintable(QString::number(frames.size())));
    QCOMPARE(got.size(), frames.size());
    // Aligns both sequences at their ends: with 200 expected and 190 read, the first frame read is
    // compared with expected frame 10. A frame lost in the middle would still show as a mismatch.
    const qsizetype offset = expected.size() - frames.size();
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const sim::Reading &r = expected.at(offset + i);
        QCOMPARE(frames.at(i), sim::toledoFrame(0, r));
        QCOMPARE(got.at(i).weight, r.weight);
        QCOMPARE(got.at(i).stable, r.stable);
    }
    // The motion bit is what marks a reading unstable.
    QCOMPARE(sim::toledoFrame(0, {14800, true}), QByteArray("\x02" "000014800000000\r"));
    // The unstable frame has '8' instead of '0' at position 2, the character toledo() checks; the
    // weight digits are the same.
    QCOMPARE(sim::toledoFrame(0, {14800, false}), QByteArray("\x02" "080014800000000\r"));
}

void TestIndicatorSim::writesToASerialDevice()
{
    // The device is the slave side of a pair this test holds; what the simulator writes there
    // comes out on the master side.
    sim::PtyPair pair;
    QVERIFY2(pair.open(), qPrintable(pair.error()));
    // No --format is given, so this also checks that the simulator's default frame equals that of
    // a default FrameSettings.
    Simulator simulator(QStringList{QStringLiteral("--serial"), pair.slavePath(), QStringLiteral("--baud"),
                                    QStringLiteral("19200"), QStringLiteral("--once"), QStringLiteral("--seed"),
                                    QStringLiteral("8")}
                        + fastRun);
    const sim::ProfileSettings ps = fastProfile(8, true);
    QByteArray expected;
    for (const sim::Reading &r : readings(ps, sim::WeightProfile(ps).framesPerRun()))
        expected += sim::frame(sim::FrameSettings{}, r);
    QByteArray received;
    // The macro evaluates its expression again on each poll, so every round appends what has
    // arrived since the last one.
    QTRY_VERIFY_WITH_TIMEOUT((received += pair.readAvailable()).size() >= expected.size(), 30000);
    QCOMPARE(received, expected);
    QTRY_COMPARE_WITH_TIMEOUT(simulator.process().state(), QProcess::NotRunning, 10000);
    QCOMPARE(simulator.process().exitCode(), 0);
}

void TestIndicatorSim::truckProfile()
{
    sim::ProfileSettings s = fastProfile(3, true);
    const auto run = readings(s, sim::WeightProfile(s).framesPerRun());
    // Stable stretches, in order: empty, tare-like, loaded, empty.
    QList<double> stops;
    for (const sim::Reading &r : run) {
        QVERIFY(r.weight >= 0);
        // Every weight must be a whole multiple of the scale's step, jitter included.
        QCOMPARE(std::fmod(r.weight, s.increment), 0.0);
        // Collapses a stretch of equal stable readings into one stop: 0, 0, 14800, 14800, 45200, 0
        // gives 0, 14800, 45200, 0. The closing zero counts again because it follows another
        // weight.
        if (r.stable && (stops.isEmpty() || stops.last() != r.weight))
            stops.append(r.weight);
    }
    QCOMPARE(stops, (QList<double>{0, 14800, 45200, 0}));
    QVERIFY(!run.first().stable || run.first().weight == 0);
    QVERIFY(run.last().stable);
    QCOMPARE(run.last().weight, 0.0);
    // Ramps move: between the stable stretches the weight passes through values in between.
    QVERIFY(std::any_of(run.cbegin(), run.cend(),
                        [](const sim::Reading &r) { return !r.stable && r.weight > 20000 && r.weight < 40000; }));

    // The seed decides the noise, and only the seed.
    QCOMPARE(readings(s, run.size()).size(), run.size());
    const auto again = readings(s, run.size());
    s.seed = 4;
    const auto other = readings(s, run.size());
    bool same = true, differs = false;
    for (qsizetype i = 0; i < run.size(); ++i) {
        same = same && again.at(i).weight == run.at(i).weight && again.at(i).stable == run.at(i).stable;
        differs = differs || other.at(i).weight != run.at(i).weight;
        // Stability follows the timing of the run and not the noise, so it must agree frame by
        // frame even with another seed.
        QCOMPARE(other.at(i).stable, run.at(i).stable);
    }
    QVERIFY(same);
    QVERIFY(differs);
}

// Apart from the rows about the outputs themselves, each row names exactly one output, so the
// refusal can only come from the option under test. Position 5 lies within the generic weight's 3
// to 8, and 70000 is above the highest TCP port, 65535.
void TestIndicatorSim::badOptionsAreRefused_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no output") << QStringList{QStringLiteral("--profile"), QStringLiteral("truck")};
    QTest::newRow("two outputs") << QStringList{QStringLiteral("--tcp"), QStringLiteral("0"), QStringLiteral("--pty")};
    QTest::newRow("unknown format") << QStringList{QStringLiteral("--pty"), QStringLiteral("--format"), QStringLiteral("x")};
    QTest::newRow("unknown profile") << QStringList{QStringLiteral("--pty"), QStringLiteral("--profile"), QStringLiteral("bus")};
    QTest::newRow("weights not numbers") << QStringList{QStringLiteral("--pty"), QStringLiteral("--weights"), QStringLiteral("1,a")};
    QTest::newRow("stability inside the weight") << QStringList{QStringLiteral("--pty"), QStringLiteral("--stab-pos"), QStringLiteral("5")};
    QTest::newRow("rate 0") << QStringList{QStringLiteral("--pty"), QStringLiteral("--rate"), QStringLiteral("0")};
    QTest::newRow("port out of range") << QStringList{QStringLiteral("--tcp"), QStringLiteral("70000")};
}

// A refusal means exit code 2, a message with the program's prefix on standard error and nothing
// on standard output.
void TestIndicatorSim::badOptionsAreRefused()
{
    QFETCH(QStringList, args);
    Simulator simulator(args);
    QVERIFY(simulator.process().waitForFinished(10000));
    QCOMPARE(simulator.process().exitCode(), 2);
    QVERIFY(simulator.process().readAllStandardError().startsWith("indicator-sim: "));
    QVERIFY(simulator.process().readAllStandardOutput().isEmpty());
}

// Sockets, processes and timers need an event loop but no windows, so a core application is enough
// and the test runs without a display.
QTEST_GUILESS_MAIN(TestIndicatorSim)
#include "tst_indicator_sim.moc"
