// The serial component on real pseudo-terminals: settings and their INI file, port naming, packets
// through the splitter, the link operations with their messages (missing, busy, refused settings),
// a device that goes away, and the search for a sending indicator.
#include "platform/serial/LinkMessages.h"
#include "platform/serial/LinkOperations.h"
#include "platform/serial/PacketSplitter.h"
#include "platform/serial/PortNames.h"
#include "platform/serial/SerialPort.h"

#include "PtyPair.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

using namespace serial;
// Lets a QVariant carry SerialSettings, which QTest::addColumn and QFETCH need to use it as a
// column type.
Q_DECLARE_METATYPE(serial::SerialSettings)
using Packets = QList<QByteArray>;

namespace {

const QString warning = QStringLiteral(".:: Advertência ::.");

// The port goes into the text as the operator named it, not as the device it leads to: COM7 mapped
// to a missing device is still reported as "COM7".
QString missingText(const QString &port)
{
    return QStringLiteral("Porta de Comunicação parametrizada \"%1\" não existe ou está indisponível.").arg(port);
}

// Records what the links tell the operator while alive.
struct MessageLog {
    QList<LinkMessage> messages;
    MessageHandler previous;
    // The handler captures this object's address, so a log must stay where it was built. The
    // previous handler is kept for the destructor, so logs that overlap have to end in reverse
    // order.
    MessageLog()
    {
        previous = setMessageHandler([this](const LinkMessage &m) { messages.append(m); });
    }
    ~MessageLog() { setMessageHandler(previous); }
};

// An indicator that keeps sending one frame on the master side, from its own thread, so it goes
// on while the port search blocks ours.
class Sender {
public:
    // The frame is copied into the thread but the pair is only referenced, so the pair must
    // outlive the Sender. Declaring the Sender after the pair is enough.
    Sender(sim::PtyPair &pair, const QByteArray &frame)
        : m_thread([this, &pair, frame] {
              while (!m_stop) {
                  pair.write(frame);
                  // The pause limits the thread to at most about 500 frames a second instead of a
                  // busy loop.
                  std::this_thread::sleep_for(std::chrono::milliseconds(2));
              }
          })
    {
    }
    ~Sender()
    {
        // The flag has to be set before the join, or the join would wait for a loop that does not
        // end. Without the join, destroying a running std::thread would terminate the program.
        m_stop = true;
        m_thread.join();
    }

private:
    // Declared before m_thread because members are initialised in declaration order: the thread
    // reads this flag as soon as it starts.
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Parity and flow control keep the defaults of LinkSettings. The configured flag matters: without
// it openLink() only loads the settings file and opens nothing, as
// withoutParametersTheFileIsLoadedAndNothingOpens() shows.
LinkSettings settingsFor(const QString &port)
{
    LinkSettings s;
    s.configured = true;
    s.portName = port;
    s.baudRate = 9600;
    s.dataBits = 8;
    s.stopBits = 1;
    return s;
}

// Every COMn of the sweep to a device that does not exist, except those given.
QHash<QString, QString> sweepMap(const QHash<QString, QString> &real)
{
    QHash<QString, QString> map;
    // COM13, for instance, becomes /dev/no-such-device-com13, so the sweep cannot reach real
    // serial ports of the machine running the test.
    for (const QString &name : detectionCandidates())
        map.insert(name, QStringLiteral("/dev/no-such-device-%1").arg(name.toLower()));
    // This loop must come second: QHash::insert replaces the value of a key already there, which
    // is how a given port wins over its dead entry.
    for (auto it = real.cbegin(); it != real.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

} // namespace

// Qt Test runs the slots in declaration order. A slot ending in _data fills the table for the slot
// it is named after, which then runs once per row, with cleanup() after each row.
class TestSerialPort : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void settingsRoundTrip_data();
    void settingsRoundTrip();
    void loadKeepsWhatTheFileDoesNotSay();
    void portNames_data();
    void portNames();
    void portMapFromTheEnvironment();
    void upperCasedPathsFindTheDevice();
    void packetsFromAPseudoTerminal_data();
    void packetsFromAPseudoTerminal();
    void clearingBuffersDropsTheUnfinishedPacket();
    void linkSettingsApplied_data();
    void linkSettingsApplied();
    void settingsThePseudoTerminalRefusesFailQuietly();
    void oneAndAHalfStopBitsOpen();
    void missingOrBusyPortWarns_data();
    void missingOrBusyPortWarns();
    void closingStoresTheSettings();
    void withoutParametersTheFileIsLoadedAndNothingOpens();
    void deviceGoingAwayClosesThePort();
    void detection_data();
    void detection();
};

// The port map and the environment variable are global to the process, so a row that sets them
// would otherwise change how the next one resolves its names. An empty map also lets the variable
// count again, which portMapFromTheEnvironment() relies on.
void TestSerialPort::cleanup()
{
    setPortMap({});
    qunsetenv("BALANCA_SERIAL_PORTS");
}

void TestSerialPort::settingsRoundTrip_data()
{
    // Together the rows use data bits 5 to 8, all three stop bit values, the five parities and the
    // three flow controls, so each has to survive being written as text and read back.
    QTest::addColumn<SerialSettings>("settings");
    QTest::newRow("COM3 9600 8N1") << SerialSettings{QStringLiteral("COM3"), 9600, QSerialPort::Data8,
                                                      QSerialPort::OneStop, QSerialPort::NoParity,
                                                      QSerialPort::NoFlowControl};
    QTest::newRow("USB adapter 19200 7E1.5 hardware")
        << SerialSettings{QStringLiteral("/dev/ttyUSB0"), 19200, QSerialPort::Data7, QSerialPort::OneAndHalfStop,
                          QSerialPort::EvenParity, QSerialPort::HardwareControl};
    QTest::newRow("COM12 256000 5 mark 2 software")
        << SerialSettings{QStringLiteral("COM12"), 256000, QSerialPort::Data5, QSerialPort::TwoStop,
                          QSerialPort::MarkParity, QSerialPort::SoftwareControl};
    QTest::newRow("odd and space") << SerialSettings{QStringLiteral("ttyACM1"), 4800, QSerialPort::Data6,
                                                      QSerialPort::OneStop, QSerialPort::OddParity,
                                                      QSerialPort::NoFlowControl};
    // An empty port is a value like the others: reading it back must replace the COM9 set
    // beforehand, not keep it.
    QTest::newRow("space parity, empty port")
        << SerialSettings{QString(), 110, QSerialPort::Data8, QSerialPort::TwoStop, QSerialPort::SpaceParity,
                          QSerialPort::NoFlowControl};
}

void TestSerialPort::settingsRoundTrip()
{
    QFETCH(SerialSettings, settings);
    QTemporaryDir dir;
    // None of these three levels exists yet, so storing has to create the whole path first.
    const QString folder = dir.filePath(QStringLiteral("not/yet/there"));
    SerialPort written;
    written.setSettings(settings);
    QVERIFY(written.storeSettings(folder, settingsFileName));
    // The name is spelled out here instead of using settingsFileName, so changing the constant,
    // even only in case, fails on a case-sensitive file system.
    QVERIFY(QFile::exists(folder + QStringLiteral("/PORT.INI")));

    SerialPort read;
    // The reader starts with other values than any row holds, so a load that does nothing cannot
    // pass.
    read.setSettings(SerialSettings{QStringLiteral("COM9"), 1200, QSerialPort::Data8, QSerialPort::OneStop,
                                    QSerialPort::NoParity, QSerialPort::NoFlowControl});
    QVERIFY(read.loadSettings(folder, settingsFileName));
    QCOMPARE(read.settings(), settings);
}

void TestSerialPort::loadKeepsWhatTheFileDoesNotSay()
{
    QTemporaryDir dir;
    const SerialSettings before{QStringLiteral("COM2"), 2400, QSerialPort::Data7, QSerialPort::TwoStop,
                                QSerialPort::OddParity, QSerialPort::HardwareControl};
    SerialPort port;
    port.setSettings(before);
    // A missing file is reported with false and leaves the settings as they were.
    QVERIFY(!port.loadSettings(dir.path(), settingsFileName));
    QCOMPARE(port.settings(), before);

    QFile file(dir.filePath(settingsFileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Only Port and Parity hold usable values. "fast" is no number, 9 data bits and 3 stop bits do
    // not exist and FlowControl is empty, so those four keep 2400, Data7, TwoStop and
    // HardwareControl. The load still returns true, because the file was there to read.
    file.write("[SerialPort]\nPort=COM4\nBaudRate=fast\nDataBits=9\nStopBits=3\nParity=even\nFlowControl=\n");
    file.close();
    QVERIFY(port.loadSettings(dir.path(), settingsFileName));
    SerialSettings expected = before;
    expected.port = QStringLiteral("COM4");
    expected.parity = QSerialPort::EvenParity;
    QCOMPARE(port.settings(), expected);
}

void TestSerialPort::portNames_data()
{
    // The mapped column holds one NAME=device entry, or nothing for an empty map.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mapped");
    QTest::addColumn<QString>("device");
    // COM numbers start at 1 and ttyS numbers at 0, so COMn leads to /dev/ttyS(n-1): COM1 to
    // ttyS0, com10 to ttyS9.
    QTest::newRow("COM1") << "COM1" << "" << "/dev/ttyS0";
    QTest::newRow("com10, any case") << "com10" << "" << "/dev/ttyS9";
    QTest::newRow("mapped COM to a USB adapter") << "COM3" << "COM3=/dev/ttyUSB0" << "/dev/ttyUSB0";
    // The map is looked up without regard to case, and a mapped value without a directory gets
    // /dev/ in front, just like a bare name given directly.
    QTest::newRow("map keys in any case, bare device") << "COM4" << "com4=ttyACM0" << "/dev/ttyACM0";
    QTest::newRow("map leaves the others") << "COM2" << "COM3=/dev/ttyUSB0" << "/dev/ttyS1";
    QTest::newRow("device path as it is") << "/dev/serial/by-id/usb-x" << "" << "/dev/serial/by-id/usb-x";
    QTest::newRow("bare device name") << "ttyUSB1" << "" << "/dev/ttyUSB1";
    // Counting down from 0 would give ttyS-1, so COM0 is handled as a bare device name instead.
    QTest::newRow("COM0 is no COM number") << "COM0" << "" << "/dev/COM0";
    // Blanks alone give an empty path, not "/dev/".
    QTest::newRow("blank") << "  " << "" << "";
}

void TestSerialPort::portNames()
{
    QFETCH(QString, name);
    QFETCH(QString, mapped);
    QFETCH(QString, device);
    QHash<QString, QString> map;
    // The text is split at the first equals sign only; any further one would stay in the device
    // part.
    if (!mapped.isEmpty())
        map.insert(mapped.section(QLatin1Char('='), 0, 0), mapped.section(QLatin1Char('='), 1));
    setPortMap(map);
    QCOMPARE(devicePath(name), device);
}

void TestSerialPort::portMapFromTheEnvironment()
{
    // Both separators, blanks around the parts and a lower-case name are accepted. "broken" has no
    // equals sign and "=x" has no name; neither may disturb the good entries.
    qputenv("BALANCA_SERIAL_PORTS", "COM3=/dev/ttyUSB0; com5 = /dev/ttyACM2,broken,=x");
    QCOMPARE(devicePath(QStringLiteral("COM3")), QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(devicePath(QStringLiteral("COM5")), QStringLiteral("/dev/ttyACM2"));
    // COM6 is not in the list, so it falls back to the numbering rule.
    QCOMPARE(devicePath(QStringLiteral("COM6")), QStringLiteral("/dev/ttyS5"));
    // A map set by code replaces the environment's list as a whole and is not merged with it: COM5
    // loses ttyACM2 and goes back to ttyS4.
    setPortMap({{QStringLiteral("COM3"), QStringLiteral("/dev/ttyUSB7")}});
    QCOMPARE(devicePath(QStringLiteral("COM3")), QStringLiteral("/dev/ttyUSB7"));
    QCOMPARE(devicePath(QStringLiteral("COM5")), QStringLiteral("/dev/ttyS4"));
}

void TestSerialPort::upperCasedPathsFindTheDevice()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Serial/by-id")));
    const QString device = dir.filePath(QStringLiteral("Serial/by-id/usb-Adapter_ttyUSB0"));
    QFile f(device);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    // toUpper() changes the whole path, temporary folder included, so every directory level has to
    // be matched without regard to case, not just the last name.
    QCOMPARE(devicePath(device.toUpper()), device);
    // Two entries that differ only in case: no guessing.
    QFile twin(dir.filePath(QStringLiteral("Serial/by-id/USB-ADAPTER_TTYUSB0")));
    QVERIFY(twin.open(QIODevice::WriteOnly));
    twin.close();
    // This third spelling equals neither entry but matches both without regard to case, so the
    // path comes back unchanged.
    const QString ambiguous = dir.filePath(QStringLiteral("Serial/by-id/Usb-Adapter_ttyusb0"));
    QCOMPARE(devicePath(ambiguous), ambiguous);
}

void TestSerialPort::packetsFromAPseudoTerminal_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("device path") << "path";
    QTest::newRow("upper-cased device path") << "upper";
    QTest::newRow("mapped COM name") << "mapped";
}

void TestSerialPort::packetsFromAPseudoTerminal()
{
    QFETCH(QString, how);
    sim::PtyPair pair;
    QVERIFY2(pair.open(), qPrintable(pair.error()));
    // The system picks the slave's path when the pair opens, so the rows can only say how to name
    // it, not the name itself.
    QString name = pair.slavePath();
    if (how == QLatin1String("upper"))
        name = name.toUpper();
    if (how == QLatin1String("mapped")) {
        setPortMap({{QStringLiteral("COM7"), pair.slavePath()}});
        name = QStringLiteral("COM7");
    }

    MessageLog log;
    SerialPort port;
    PacketSplitter splitter;
    splitter.attach(&port);
    // Start and stop strings remain part of the packets, as the expected values below show.
    splitter.setStartString("\x02");
    splitter.setStopString("\r");
    QSignalSpy packets(&splitter, &PacketSplitter::packetReceived);
    QVERIFY(openLink(&port, settingsFor(name), QString()));
    QVERIFY(port.connected());
    // port() keeps the name that was asked for, while openDevice() gives the real path behind it,
    // the same for all three rows.
    QCOMPARE(port.openDevice(), pair.slavePath());

    // The literals are split after \x02 because a hex escape takes in every hex digit that
    // follows, and D001234 consists of nothing else.
    const QByteArray stream("junk\x02" "D001234\r\x02" "I000010\r\x02" "D045200\r");
    // The stream is 31 bytes: 4 of junk and three packets of 9. Pieces of five cut across the
    // packet borders, six full ones and a last one of a single byte, so the splitter has to join
    // chunks.
    for (qsizetype i = 0; i < stream.size(); i += 5)
        QCOMPARE(pair.write(stream.mid(i, 5)), qMin<qsizetype>(5, stream.size() - i));
    // Waiting this way runs the event loop, which the port needs to deliver what it reads.
    QTRY_COMPARE_WITH_TIMEOUT(packets.size(), 3, 10000);
    QCOMPARE(packets.at(0).first().toByteArray(), QByteArray("\x02" "D001234\r"));
    QCOMPARE(packets.at(1).first().toByteArray(), QByteArray("\x02" "I000010\r"));
    QCOMPARE(packets.at(2).first().toByteArray(), QByteArray("\x02" "D045200\r"));
    QVERIFY(log.messages.isEmpty());
}

void TestSerialPort::clearingBuffersDropsTheUnfinishedPacket()
{
    sim::PtyPair pair;
    QVERIFY2(pair.open(), qPrintable(pair.error()));
    SerialPort port;
    port.setPort(pair.slavePath());
    PacketSplitter splitter;
    splitter.attach(&port);
    splitter.setStartString("\x02");
    splitter.setStopString("\r");
    QSignalSpy packets(&splitter, &PacketSplitter::packetReceived);
    QVERIFY2(port.open(), qPrintable(port.errorString()));

    pair.write("\x02" "D00");
    // The four bytes are \x02, D, 0 and 0. They must have arrived before the buffers are cleared,
    // or they would come in afterwards and the test would prove nothing.
    QTRY_COMPARE_WITH_TIMEOUT(splitter.bufferedSize(), 4, 10000);
    // The call goes to the port, yet the attached splitter has to drop its half packet as well.
    port.clearBuffers();
    QCOMPARE(splitter.bufferedSize(), 0);
    // Without the reset, the stale beginning would join this tail into a wrong weight.
    pair.write("1234\r\x02" "D005000\r");
    // The tail "1234\r" has no start string of its own and is dropped, so one packet arrives, not
    // a \x02D001234 put together from both writes.
    QTRY_COMPARE_WITH_TIMEOUT(packets.size(), 1, 10000);
    QCOMPARE(packets.first().first().toByteArray(), QByteArray("\x02" "D005000\r"));
}

void TestSerialPort::linkSettingsApplied_data()
{
    // Values streamed into a row must have exactly the column's type, which is why stop bits are
    // written 1.0 and not 1.
    QTest::addColumn<qint32>("baud");
    QTest::addColumn<qint32>("dataBits");
    QTest::addColumn<double>("stopBits");
    QTest::addColumn<qint32>("expectedBaud");
    QTest::addColumn<int>("expectedDataBits");
    QTest::addColumn<int>("expectedStopBits");
    // The component starts at 1200 baud, 6 data bits.
    QTest::newRow("4800 applied") << 4800 << 8 << 1.0 << 4800 << 8 << int(QSerialPort::OneStop);
    // 1000 is not an accepted rate, so the 1200 set beforehand stays while the data bits are still
    // applied: each value is judged on its own.
    QTest::newRow("1000 keeps the rate") << 1000 << 8 << 1.0 << 1200 << 8 << int(QSerialPort::OneStop);
    QTest::newRow("256000 applied") << 256000 << 8 << 1.0 << 256000 << 8 << int(QSerialPort::OneStop);
    QTest::newRow("0 keeps the rate") << 0 << 8 << 1.0 << 1200 << 8 << int(QSerialPort::OneStop);
    QTest::newRow("7 data bits applied") << 9600 << 7 << 1.0 << 9600 << 7 << int(QSerialPort::OneStop);
    QTest::newRow("9 data bits keep them") << 9600 << 9 << 1.0 << 9600 << 6 << int(QSerialPort::OneStop);
    QTest::newRow("4 data bits keep them") << 9600 << 4 << 1.0 << 9600 << 6 << int(QSerialPort::OneStop);
    QTest::newRow("1.5 stop bits") << 9600 << 8 << 1.5 << 9600 << 8 << int(QSerialPort::OneAndHalfStop);
    QTest::newRow("2 stop bits") << 9600 << 8 << 2.0 << 9600 << 8 << int(QSerialPort::TwoStop);
    // Only 1 and 1.5 have a case of their own here; 0 ends up with two stop bits instead of
    // keeping the old value.
    QTest::newRow("0 stop bits give two") << 9600 << 8 << 0.0 << 9600 << 8 << int(QSerialPort::TwoStop);
}

void TestSerialPort::linkSettingsApplied()
{
    QFETCH(qint32, baud);
    QFETCH(qint32, dataBits);
    QFETCH(double, stopBits);
    QFETCH(qint32, expectedBaud);
    QFETCH(int, expectedDataBits);
    QFETCH(int, expectedStopBits);
    SerialPort port;
    // These starting values differ from what the rows ask for, so a kept value can be told from an
    // applied one.
    port.setBaudRate(1200);
    port.setDataBits(QSerialPort::Data6);
    LinkSettings s = settingsFor(QStringLiteral("COM4"));
    s.baudRate = baud;
    s.dataBits = dataBits;
    s.stopBits = stopBits;
    // Parity and flow control are the same in every row, so they must be applied even where the
    // rate or data bits are refused.
    s.parity = QSerialPort::MarkParity;
    s.flowControl = QSerialPort::SoftwareControl;
    // Applying only changes the component's settings; COM4 is not opened, so no such port needs to
    // exist.
    applyLinkSettings(port, s);
    QCOMPARE(port.port(), QStringLiteral("COM4"));
    QCOMPARE(port.baudRate(), expectedBaud);
    QCOMPARE(int(port.dataBits()), expectedDataBits);
    QCOMPARE(int(port.stopBits()), expectedStopBits);
    QCOMPARE(port.parity(), QSerialPort::MarkParity);
    QCOMPARE(port.flowControl(), QSerialPort::SoftwareControl);
}

void TestSerialPort::settingsThePseudoTerminalRefusesFailQuietly()
{
    // A pseudo-terminal refuses 7 data bits and even parity: the open fails, and that failure is
    // absorbed without a message, as for any device that refuses to open.
    sim::PtyPair pair;
    QVERIFY2(pair.open(), qPrintable(pair.error()));
    MessageLog log;
    SerialPort port;
    LinkSettings s = settingsFor(pair.slavePath());
    s.dataBits = 7;
    s.parity = QSerialPort::EvenParity;
    QVERIFY(!openLink(&port, s, QString()));
    QVERIFY(!port.connected());
    QVERIFY(!port.errorString().isEmpty());
    // The refused values stay on the port; a failed open does not bring back the earlier ones.
    QCOMPARE(port.dataBits(), QSerialPort::Data7);
    QCOMPARE(port.parity(), QSerialPort::EvenParity);
    QVERIFY(log.messages.isEmpty());
    // The device is free again for the next try.
    QVERIFY(openLink(&port, settingsFor(pair.slavePath()), QString()));
}

void TestSerialPort::oneAndAHalfStopBitsOpen()
{
    sim::PtyPair pair;
    QVERIFY2(pair.open(), qPrintable(pair.error()));
    SerialPort port;
    LinkSettings s = settingsFor(pair.slavePath());
    // QSerialPort offers one and a half stop bits for Windows only, so what counts here is that
    // the port opens all the same, still reports the value asked for and receives data.
    s.stopBits = 1.5;
    QVERIFY2(openLink(&port, s, QString()), qPrintable(port.errorString()));
    QCOMPARE(port.stopBits(), QSerialPort::OneAndHalfStop);
    QSignalSpy chunks(&port, &SerialPort::dataReceived);
    pair.write("\x02" "D000100\r");
    // Only the arrival of something is checked, since the system may deliver the nine bytes in one
    // chunk or several.
    QTRY_VERIFY_WITH_TIMEOUT(!chunks.isEmpty(), 10000);
}

void TestSerialPort::missingOrBusyPortWarns_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mapTo");
    QTest::addColumn<bool>("busy");
    QTest::newRow("COM name mapped to nothing") << "COM7" << "/dev/no-such-serial-device" << false;
    QTest::newRow("device path that does not exist") << "/dev/ttyUSB97" << "" << false;
    // The name stays empty because the pseudo-terminal's path is known only once it is open; the
    // test fills it in.
    QTest::newRow("port held by another component") << "" << "" << true;
}

void TestSerialPort::missingOrBusyPortWarns()
{
    QFETCH(QString, name);
    QFETCH(QString, mapTo);
    QFETCH(bool, busy);
    sim::PtyPair pair;
    // Declared after the pair, so it is destroyed first and lets go of the device while the pair
    // still exists.
    SerialPort holder;
    if (busy) {
        QVERIFY2(pair.open(), qPrintable(pair.error()));
        name = pair.slavePath();
        holder.setPort(name);
        QVERIFY2(holder.open(), qPrintable(holder.errorString()));
    }
    if (!mapTo.isEmpty())
        setPortMap({{name, mapTo}});

    // Asked before the log starts, so the single message counted below can only come from
    // openLink().
    QVERIFY(!portAvailable(name));
    MessageLog log;
    SerialPort port;
    QVERIFY(!openLink(&port, settingsFor(name), QString()));
    QVERIFY(!port.connected());
    QCOMPARE(log.messages.size(), 1);
    QCOMPARE(log.messages.first(), (LinkMessage{warning, missingText(name)}));
    // The refused attempt must leave the holder connected, and the port has to become available as
    // soon as the holder closes it.
    if (busy) {
        QVERIFY(holder.connected());
        holder.close();
        QVERIFY(portAvailable(name));
    }
}

void TestSerialPort::closingStoresTheSettings()
{
    sim::PtyPair pair;
    QVERIFY2(pair.open(), qPrintable(pair.error()));
    QTemporaryDir dir;
    SerialPort port;
    LinkSettings s = settingsFor(pair.slavePath());
    s.baudRate = 19200;
    s.stopBits = 2;
    QVERIFY(openLink(&port, s, dir.path()));
    // Opening alone writes nothing; the file appears when the link is closed with a folder.
    QVERIFY(!QFile::exists(dir.filePath(settingsFileName)));

    closeLink(&port, dir.path());
    QVERIFY(!port.connected());
    SerialSettings stored;
    // The free function takes the full file path, while the member of the same name takes folder
    // and file name apart.
    QVERIFY(loadSettings(stored, dir.filePath(settingsFileName)));
    QCOMPARE(stored, port.settings());
    QCOMPARE(stored.baudRate, 19200);
    QCOMPARE(stored.stopBits, QSerialPort::TwoStop);

    // A screen closing for good does not refresh the file; a closed port stores nothing either.
    QVERIFY(QFile::remove(dir.filePath(settingsFileName)));
    QVERIFY(openLink(&port, s, QString()));
    closeLink(&port);
    QVERIFY(!port.connected());
    closeLink(&port, dir.path());
    QVERIFY(!QFile::exists(dir.filePath(settingsFileName)));
}

void TestSerialPort::withoutParametersTheFileIsLoadedAndNothingOpens()
{
    sim::PtyPair pair;
    QVERIFY2(pair.open(), qPrintable(pair.error()));
    QTemporaryDir dir;
    const SerialSettings inFile{pair.slavePath(), 38400, QSerialPort::Data8, QSerialPort::OneStop,
                                QSerialPort::NoParity, QSerialPort::NoFlowControl};
    QVERIFY(storeSettings(inFile, dir.filePath(settingsFileName)));

    MessageLog log;
    SerialPort port;
    LinkSettings none; // a workstation without a parameter row
    // The device in the file exists and could be opened, so the false comes from the missing
    // configuration alone. The file's values still reach the port, and the operator is told
    // nothing.
    QVERIFY(!openLink(&port, none, dir.path()));
    QVERIFY(!port.connected());
    QCOMPARE(port.settings(), inFile);
    QVERIFY(log.messages.isEmpty());
}

void TestSerialPort::deviceGoingAwayClosesThePort()
{
    sim::PtyPair pair;
    QVERIFY2(pair.open(), qPrintable(pair.error()));
    MessageLog log;
    SerialPort port;
    PacketSplitter splitter;
    splitter.attach(&port);
    splitter.setStartString("\x02");
    splitter.setStopString("\r");
    QSignalSpy packets(&splitter, &PacketSplitter::packetReceived);
    QSignalSpy lost(&port, &SerialPort::linkLost);
    QVERIFY(openLink(&port, settingsFor(pair.slavePath()), QString()));
    pair.write("\x02" "D000850\r");
    // A packet arriving first proves that the link worked before it is taken away.
    QTRY_COMPARE_WITH_TIMEOUT(packets.size(), 1, 10000);
    // Closing it ourselves is no loss.
    closeLink(&port, QString());
    QVERIFY(openLink(&port, settingsFor(pair.slavePath()), QString()));
    QCOMPARE(lost.size(), 0);

    // Closing the master hangs up the slave side, much as pulling out a USB adapter would.
    pair.closeMaster();
    QTRY_VERIFY_WITH_TIMEOUT(!port.connected(), 10000);
    // The owner hears of it once; the operator's messages are the owner's business.
    QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, 10000);
    // The wait above ends as soon as the count reaches 1, so this pause gives a second signal the
    // time to show up.
    QTest::qWait(50);
    QCOMPARE(lost.size(), 1);
    QCOMPARE(packets.size(), 1);
    QVERIFY(log.messages.isEmpty());
    closeLink(&port, QString());
}

void TestSerialPort::detection_data()
{
    QTest::addColumn<QString>("sendingOn"); // "current", a COM name, or "" for nobody
    QTest::addColumn<bool>("currentExists");
    QTest::newRow("indicator on the configured port") << "current" << true;
    // The configured path does not exist in this row, so detection has to get past a port that
    // cannot even be opened.
    QTest::newRow("indicator found by the sweep") << "COM13" << false;
    QTest::newRow("configured port silent, indicator on COM1") << "COM1" << true;
    QTest::newRow("nobody sending") << "" << true;
}

void TestSerialPort::detection()
{
    QFETCH(QString, sendingOn);
    QFETCH(bool, currentExists);
    // One pair opens but stays quiet and the other carries the indicator, so a port that merely
    // opens must not count as found.
    sim::PtyPair silent, sending;
    QVERIFY2(silent.open(), qPrintable(silent.error()));
    QVERIFY2(sending.open(), qPrintable(sending.error()));

    QHash<QString, QString> real;
    QString current = currentExists ? silent.slavePath() : QStringLiteral("/dev/no-such-configured-port");
    // In this case the configured port is the sending one and currentExists plays no part.
    if (sendingOn == QLatin1String("current"))
        current = sending.slavePath();
    else if (!sendingOn.isEmpty())
        real.insert(sendingOn, sending.slavePath());
    real.insert(QStringLiteral("COM5"), silent.slavePath()); // a real port that says nothing
    setPortMap(sweepMap(real));

    // Declared after the pairs, so its thread is stopped and joined before they go away, on the
    // early return too. With nobody sending it still writes, but no name leads to that pair.
    Sender indicator(sending, QByteArray("\x02" "D014800\r"));
    MessageLog log;
    SerialPort port;
    port.setPort(current);
    const auto found = detectSerialPort(port);

    if (sendingOn.isEmpty()) {
        QVERIFY(!found);
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.messages.first(),
                 (LinkMessage{QString(), QStringLiteral("Atenção! Balança não localizada! Verifique se a Balança está "
                                                        "ligada e conectada na Estação de Trabalho!!")}));
        return;
    }
    QVERIFY(found);
    QVERIFY(log.messages.isEmpty());
    QCOMPARE(found->name, sendingOn == QLatin1String("current") ? current : sendingOn);
    QCOMPARE(found->fromSweep, sendingOn != QLatin1String("current"));
    // The port stays open where the indicator answered, and its packets flow at once.
    QVERIFY(port.connected());
    QCOMPARE(port.openDevice(), sending.slavePath());
    QCOMPARE(port.port(), found->name);
    // The splitter is attached only now and may start in the middle of a frame; it skips to the
    // next start string, so the first packet is still whole.
    PacketSplitter splitter;
    splitter.attach(&port);
    splitter.setStartString("\x02");
    splitter.setStopString("\r");
    QSignalSpy packets(&splitter, &PacketSplitter::packetReceived);
    QTRY_VERIFY_WITH_TIMEOUT(!packets.isEmpty(), 10000);
    QCOMPARE(packets.first().first().toByteArray(), QByteArray("\x02" "D014800\r"));
}

// No widgets are used, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestSerialPort)
#include "tst_serial_port.moc"
