// The client socket and the TCP side of the link operations, against real sockets: frames from a
// listening indicator, a peer that is down, one that drops mid-stream, starts that cannot happen,
// and a component of an unknown kind.
#include "platform/serial/ClientSocket.h"
#include "platform/serial/LinkMessages.h"
#include "platform/serial/LinkOperations.h"

#include "Frames.h"
#include "WeightProfile.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

using namespace serial;

namespace {

// Title shared by all the messages these tests expect.
const QString warning = QStringLiteral(".:: Advertência ::.");

// Collects link messages for as long as it lives and then puts the earlier handler back, so one
// test's log never receives another's messages. The handler holds this object's address, so a log
// must stay where it was built. The tests declare it before the socket, which makes it outlive the
// socket.
struct MessageLog {
    QList<LinkMessage> messages;
    MessageHandler previous;
    MessageLog()
    {
        previous = setMessageHandler([this](const LinkMessage &m) { messages.append(m); });
    }
    ~MessageLog() { setMessageHandler(previous); }
};

// A TCP indicator in this process: every client gets a generic frame every few milliseconds.
class FrameServer : public QObject {
public:
    // Everything here runs on the test's own event loop: clients are accepted and frames written
    // only while the test is processing events, as it does inside the QTRY macros.
    FrameServer()
    {
        sim::ProfileSettings s;
        s.seed = 11;
        s.rate = 200;
        m_profile = std::make_unique<sim::WeightProfile>(s);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several waiting clients, so the queue is
            // emptied each time.
            while (QTcpSocket *c = m_server.nextPendingConnection())
                m_clients.append(c);
        });
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // Taken once per tick, outside the loop, so all clients get the same frame and the
            // profile advances at the same pace however many there are.
            const QByteArray frame = sim::frame(sim::FrameSettings{}, m_profile->next());
            for (QTcpSocket *c : std::as_const(m_clients))
                if (c->state() == QAbstractSocket::ConnectedState)
                    c->write(frame);
        });
        // 5 ms between ticks is 200 frames a second, the figure given to the profile as its rate.
        m_timer.start(5);
    }
    bool listen() { return m_server.listen(QHostAddress::LocalHost, 0); }
    quint16 port() const { return m_server.serverPort(); }
    // Counts every connection ever accepted, because dropped ones stay in the list. A test can
    // therefore tell a reconnection (2) from none (1); connectedClients() gives the live ones.
    int clients() const { return int(m_clients.size()); }
    int connectedClients() const
    {
        return int(std::count_if(m_clients.cbegin(), m_clients.cend(), [](QTcpSocket *c) {
            return c->state() == QAbstractSocket::ConnectedState;
        }));
    }
    void dropClients()
    {
        for (QTcpSocket *c : std::as_const(m_clients))
            c->abort();
    }

private:
    // Parent of the accepted sockets, which is why the list below holds plain pointers and deletes
    // nothing.
    QTcpServer m_server;
    QList<QTcpSocket *> m_clients;
    QTimer m_timer;
    std::unique_ptr<sim::WeightProfile> m_profile;
};

// The port is a qint32, not a quint16, so that tests can pass negative values and values past
// 65535.
LinkSettings tcp(const QString &host, qint32 port)
{
    LinkSettings s;
    s.configured = true;
    s.host = host;
    s.tcpPort = port;
    return s;
}

// A port on which nobody listens.
quint16 closedPort()
{
    QTcpServer probe;
    // 0 tells the caller that no port was found; the tests check for it before going on.
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    // Read before close(), after which serverPort() returns 0.
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace

// Most tests follow the same two steps: openLink() starts a connection in the background, and
// verifySocketLink() waits for its outcome. They then compare three views of the result: the
// socket's state, its signals and the messages caught by MessageLog. Whether a failure shows as a
// message or as linkLost depends on who is watching, and the tests fix which one applies.
class TestClientSocket : public QObject {
    Q_OBJECT
private slots:
    void framesArrive();
    void peerDownWarnsOnce();
    void startThatCannotHappenWarns_data();
    void startThatCannotHappenWarns();
    void peerDroppingMidStreamIsReported();
    void failedAttemptIsReported();
    void closeLinkDropsTheConnection();
    void unknownComponentIsRefused();
};

void TestClientSocket::framesArrive()
{
    FrameServer server;
    QVERIFY(server.listen());
    MessageLog log;
    ClientSocket socket;
    QByteArray received;
    // Connected before the link opens, so the first bytes cannot be missed. Chunks are joined
    // because TCP may cut a frame anywhere.
    connect(&socket, &ClientSocket::dataReceived, this, [&received](const QByteArray &d) { received += d; });
    // The result of opening a socket is false: only a serial port counts as opened.
    QVERIFY(!openLink(&socket, tcp(QStringLiteral("localhost"), server.port()), QString()));
    QVERIFY(verifySocketLink(socket));
    QVERIFY(socket.active());
    // Each frame ends in a carriage return, so five of them mean five complete frames whatever the
    // chunking.
    QTRY_VERIFY_WITH_TIMEOUT(received.count('\r') >= 5, 10000);
    QVERIFY(received.startsWith('\x02'));
    const QByteArray first = received.left(received.indexOf('\r') + 1);
    // Nine bytes: the 0x02 start, a letter, six characters and the carriage return.
    QCOMPARE(first.size(), 9);
    QVERIFY(first.at(1) == 'D' || first.at(1) == 'I');
    QVERIFY(log.messages.isEmpty());
}

void TestClientSocket::peerDownWarnsOnce()
{
    const quint16 port = closedPort();
    QVERIFY(port != 0);
    MessageLog log;
    ClientSocket socket;
    QVERIFY(!openLink(&socket, tcp(QStringLiteral("127.0.0.1"), port), QString()));
    QVERIFY(log.messages.isEmpty()); // connecting runs in the background
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!verifySocketLink(socket));
    QVERIFY2(clock.elapsed() < 5000, "verifying a refused link must not hang");
    QVERIFY(!socket.active());
    // Opening was silent, so this single warning comes from the verification.
    QCOMPARE(log.messages.size(), 1);
    QCOMPARE(log.messages.first(),
             (LinkMessage{warning, QStringLiteral("Porta de Comunicação parametrizada \"127.0.0.1:%1\" não existe ou "
                                                  "está indisponível.")
                                       .arg(port)}));
}

void TestClientSocket::startThatCannotHappenWarns_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<qint32>("port");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no host") << "" << 4001 << "Nenhum servidor informado";
    QTest::newRow("blank host") << "  " << 4001 << "Nenhum servidor informado";
    QTest::newRow("port 0") << "127.0.0.1" << 0 << "Porta TCP inválida: 0";
    // A port kept in a signed 16-bit field wraps above 32767: 40000 - 65536 = -25536.
    QTest::newRow("negative port (stored above 32767)") << "127.0.0.1" << -25536 << "Porta TCP inválida: -25536";
    QTest::newRow("port past 65535") << "127.0.0.1" << 70000 << "Porta TCP inválida: 70000";
}

void TestClientSocket::startThatCannotHappenWarns()
{
    QFETCH(QString, host);
    QFETCH(qint32, port);
    QFETCH(QString, reason);
    MessageLog log;
    ClientSocket socket;
    QVERIFY(!openLink(&socket, tcp(host, port), QString()));
    // No event loop has run since openLink(), so a bad host or port is reported within the call
    // itself, unlike a refused connection.
    QCOMPARE(log.messages.size(), 1);
    QCOMPARE(log.messages.first(),
             (LinkMessage{warning, QStringLiteral("Não foi possível abrir a porta de comunicação \"%1:%2\"\n%3")
                                       .arg(host)
                                       .arg(port)
                                       .arg(reason)}));
    QVERIFY(!socket.active());
}

void TestClientSocket::peerDroppingMidStreamIsReported()
{
    FrameServer server;
    QVERIFY(server.listen());
    MessageLog log;
    ClientSocket socket;
    QSignalSpy data(&socket, &ClientSocket::dataReceived);
    QSignalSpy gone(&socket, &ClientSocket::disconnected);
    QSignalSpy lost(&socket, &ClientSocket::linkLost);
    openLink(&socket, tcp(QStringLiteral("127.0.0.1"), server.port()), QString());
    QVERIFY(verifySocketLink(socket));
    // Waits for data to flow first, so that the drop really falls in mid-stream.
    QTRY_VERIFY_WITH_TIMEOUT(data.size() >= 3, 10000);

    server.dropClients();
    QTRY_COMPARE_WITH_TIMEOUT(gone.size(), 1, 10000);
    // The owner hears of it once (the capture tells the operator and reconnects).
    QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, 10000);
    QVERIFY(!socket.active());
    QVERIFY(!socket.errorString().isEmpty());
    QVERIFY(log.messages.isEmpty());
    // The socket itself does not retry: the next open does.
    QCOMPARE(server.clients(), 1);
    openLink(&socket, tcp(QStringLiteral("127.0.0.1"), server.port()), QString());
    QVERIFY(verifySocketLink(socket));
    QTRY_COMPARE_WITH_TIMEOUT(server.clients(), 2, 10000);
    // A close of our own is no loss.
    closeLink(&socket);
    // Gives a late linkLost time to arrive; the count of 1 below is still the one from the drop.
    QTest::qWait(50);
    QCOMPARE(lost.size(), 1);
}

void TestClientSocket::failedAttemptIsReported()
{
    const quint16 port = closedPort();
    QVERIFY(port != 0);
    ClientSocket socket;
    QSignalSpy lost(&socket, &ClientSocket::linkLost);
    socket.setHost(QStringLiteral("127.0.0.1"));
    socket.setPort(port);
    // True only means that the attempt has started; its failure comes later through linkLost.
    QVERIFY(socket.open());
    QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, 10000);
    QVERIFY(!socket.active());
    QVERIFY(!socket.connecting());
    // A report still queued when the owner closes is dropped.
    QVERIFY(socket.open());
    // No events are processed between open() and close(), so whatever the attempt reports would
    // still be waiting when the owner closes.
    socket.close();
    QTest::qWait(200);
    QCOMPARE(lost.size(), 1);
}

void TestClientSocket::closeLinkDropsTheConnection()
{
    FrameServer server;
    QVERIFY(server.listen());
    ClientSocket socket;
    openLink(&socket, tcp(QStringLiteral("127.0.0.1"), server.port()), QString());
    QVERIFY(verifySocketLink(socket));
    // The server accepts on this same event loop, perhaps after the client already counts as
    // connected, so the test has to wait for it.
    QTRY_COMPARE_WITH_TIMEOUT(server.connectedClients(), 1, 10000);
    closeLink(&socket);
    QVERIFY(!socket.active());
    QTRY_COMPARE_WITH_TIMEOUT(server.connectedClients(), 0, 10000);
}

void TestClientSocket::unknownComponentIsRefused()
{
    MessageLog log;
    // A plain QObject is neither a socket nor a serial port, and so stands for the unknown kind.
    QObject other;
    QVERIFY(!openLink(&other, tcp(QStringLiteral("127.0.0.1"), 4001), QString()));
    QVERIFY(!openLink(nullptr, LinkSettings{}, QString()));
    closeLink(&other);
    closeLink(nullptr);
    const LinkMessage d{warning, QStringLiteral("Dispositivo desconhecido.\nEntre em contato com o suporte técnico!")};
    // One warning for each refused open, a null component included. Closing either of them adds
    // nothing.
    QCOMPARE(log.messages, (QList<LinkMessage>{d, d}));
}

// Runs on a QCoreApplication, which gives the sockets and timers an event loop without needing a
// display.
QTEST_GUILESS_MAIN(TestClientSocket)
#include "tst_client_socket.moc"
