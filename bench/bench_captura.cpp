// Delay from an indicator frame written by the simulator to the updated weight display of a screen
// (CapturaPeso with a QLabel, no wait configured), over a pseudo-terminal (serial port and packet
// splitter) and over TCP (client socket, same packet splitter). Then, for both links, the time from
// the link's loss (device removed, peer gone) to the "link lost" state, and from the device's
// return to the first fresh reading, after short and long outages. The writer runs on a thread of its own, as the indicator
// is another device; the screen is the event loop of this thread. Every frame carries a weight of
// its own, so each display update is matched to the frame it shows; one frame in five is stable
// (the serial buffers are then cleared, as on a screen). Prints microseconds: min, median, 95th
// percentile, max.
#include "LatencySupport.h"
#include "scale/CapturaPeso.h"
#include "tests/support/ParametrosDemo.h"

#include "Frames.h"
#include "PtyPair.h"

#include "platform/serial/LinkMessages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int frameCount = 400;
constexpr auto framePeriod = std::chrono::milliseconds(10);

double weightOf(int i)
{
    return 10.0 * (i + 1);
}

QByteArray frameOf(int i)
{
    return sim::genericFrame(sim::GenericLayout{}, 0, sim::Reading{weightOf(i), i % 5 == 4});
}

// The demo scale parameters, no wait.
TParametrizacaoPeriferico parameters()
{
    TParametrizacaoPeriferico p = testsupport::parametrosDemo();
    p.TempoEspera = 0;
    return p;
}

struct Log {
    std::mutex mutex;
    std::vector<Clock::time_point> written = std::vector<Clock::time_point>(frameCount);
    std::vector<double> delays; // microseconds, one per frame shown
    int shown = 0;

    void wrote(int i)
    {
        std::lock_guard lock(mutex);
        written[size_t(i)] = Clock::now();
    }
    // The display now shows `text`: the frame whose weight it is.
    void displayed(const QString &text)
    {
        const auto now = Clock::now();
        QString digits = text;
        digits.remove(QLatin1Char('.')).remove(QLatin1Char(','));
        const int i = int(digits.toLongLong() / 10) - 1;
        std::lock_guard lock(mutex);
        if (i < 0 || i >= frameCount)
            return;
        delays.push_back(std::chrono::duration<double, std::micro>(now - written[size_t(i)]).count());
        ++shown;
    }
};

void report(const char *link, Log &log)
{
    std::lock_guard lock(log.mutex);
    bench::printDelays(link, log.delays, frameCount, "shown");
}

void watch(CapturaPeso &capture, QLabel &label, Log &log)
{
    capture.setLblPesoBruto(&label);
    // After the label's own connection: the label already shows the text when this runs.
    QObject::connect(&capture, &CapturaPeso::visorAlterado, [&log, &label](const QString &) {
        log.displayed(label.text());
    });
}

void benchPseudoTerminal()
{
    sim::PtyPair pair;
    if (!pair.open()) {
        std::printf("pseudo-terminal  not available: %s\n", qPrintable(pair.error()));
        return;
    }
    TParametrizacaoPeriferico p = parameters();
    p.balancaComunicacao = QStringLiteral("S");
    p.PortaComunicacao = pair.slavePath();
    CapturaPeso capture;
    capture.setParametroPeriferico(&p);
    QLabel label;
    Log log;
    watch(capture, label, log);
    capture.AoMostrarTela();
    std::atomic<bool> finished{false};
    std::thread writer([&] {
        for (int i = 0; i < frameCount; ++i) {
            log.wrote(i);
            pair.write(frameOf(i));
            std::this_thread::sleep_for(framePeriod);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        finished = true;
    });
    bench::runUntil([&] { return finished.load(); });
    writer.join();
    capture.AoFecharTela();
    report("pseudo-terminal", log);
}

void benchTcp()
{
    quint16 port = 0;
    const int listener = bench::listenLoopback(port);
    if (listener < 0) {
        std::printf("tcp              cannot listen\n");
        return;
    }
    Log log;
    std::atomic<bool> finished{false};
    std::thread indicator([&] {
        const int client = ::accept(listener, nullptr, nullptr);
        if (client >= 0) {
            const int one = 1;
            ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            for (int i = 0; i < frameCount; ++i) {
                const QByteArray f = frameOf(i);
                log.wrote(i);
                if (::send(client, f.constData(), size_t(f.size()), MSG_NOSIGNAL) < 0)
                    break;
                std::this_thread::sleep_for(framePeriod);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            ::close(client);
        }
        finished = true;
    });

    TParametrizacaoPeriferico p = parameters();
    p.balancaComunicacao = QStringLiteral("I");
    p.balancaIP = QStringLiteral("127.0.0.1");
    p.balancaIpPorta = port;
    CapturaPeso capture;
    capture.setParametroPeriferico(&p);
    QLabel label;
    watch(capture, label, log);
    capture.AoMostrarTela();
    bench::runUntil([&] { return finished.load(); });
    indicator.join();
    capture.AoFecharTela();
    ::close(listener);
    report("tcp", log);
}

// Runs events until `done` or `limitMs` passed. Not a nested event loop: the quit timers the
// frame benchmarks leave behind would end one.
void waitUntil(const std::function<bool()> &done, int limitMs = 15000)
{
    QElapsedTimer t;
    t.start();
    QTimer tick; // wakes the wait up regularly
    tick.start(1);
    while (!done() && t.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void runFor(int ms)
{
    QElapsedTimer t;
    t.start();
    waitUntil([&] { return t.elapsed() >= ms; });
}

// A link whose far end can go away and come back; the indicator writes a stable frame every 10 ms
// while it is there.
struct LinkEnd {
    virtual ~LinkEnd() = default;
    virtual void configure(TParametrizacaoPeriferico &p) = 0;
    virtual void send(const QByteArray &frame) = 0;
    virtual void remove() = 0;
    virtual bool restore() = 0;
};

struct TcpEnd : LinkEnd {
    QTcpServer server;
    QList<QTcpSocket *> clients;
    quint16 port = 0;
    TcpEnd()
    {
        server.listen(QHostAddress::LocalHost);
        port = server.serverPort();
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *c = server.nextPendingConnection())
                clients << c;
        });
    }
    void configure(TParametrizacaoPeriferico &p) override
    {
        p.balancaComunicacao = QStringLiteral("I");
        p.balancaIP = QStringLiteral("127.0.0.1");
        p.balancaIpPorta = port;
    }
    void send(const QByteArray &frame) override
    {
        for (QTcpSocket *c : std::as_const(clients))
            if (c->state() == QAbstractSocket::ConnectedState)
                c->write(frame);
    }
    void remove() override
    {
        server.close();
        for (QTcpSocket *c : std::as_const(clients)) {
            c->abort();
            c->deleteLater();
        }
        clients.clear();
    }
    bool restore() override { return server.listen(QHostAddress::LocalHost, port); }
};

struct SerialEnd : LinkEnd {
    QTemporaryDir dir;
    QString link = dir.filePath(QStringLiteral("balanca"));
    std::unique_ptr<sim::PtyPair> pair;
    SerialEnd() { restore(); }
    void configure(TParametrizacaoPeriferico &p) override
    {
        p.balancaComunicacao = QStringLiteral("S");
        p.PortaComunicacao = link;
    }
    void send(const QByteArray &frame) override
    {
        if (pair)
            pair->write(frame);
    }
    void remove() override
    {
        pair->closeMaster();
        QFile::remove(link);
        pair.reset();
    }
    bool restore() override
    {
        pair = std::make_unique<sim::PtyPair>();
        return pair->open() && QFile::link(pair->slavePath(), link);
    }
};

void benchLinkLoss(const char *name, LinkEnd &end)
{
    TParametrizacaoPeriferico p = parameters();
    end.configure(p);
    CapturaPeso capture;
    capture.setParametroPeriferico(&p);
    QElapsedTimer clock;
    clock.start();
    qint64 lostAt = -1;
    qint64 readingAt = -1;
    QObject::connect(&capture, &CapturaPeso::estadoLinkAlterado, [&](CapturaPeso::EstadoLink e) {
        if (e == CapturaPeso::EstadoLink::Perdido && lostAt < 0)
            lostAt = clock.elapsed();
        if (e == CapturaPeso::EstadoLink::Lendo && readingAt < 0)
            readingAt = clock.elapsed();
    });
    QTimer indicator;
    int n = 0;
    QObject::connect(&indicator, &QTimer::timeout, [&] { end.send(frameOf(5 * (n++ % 50) + 4)); });
    indicator.start(10);
    capture.AoMostrarTela();
    std::vector<double> losses;
    constexpr int outages[] = {500, 2000, 5000};
    constexpr int kinds = int(std::size(outages));
    std::vector<double> returns[kinds];
    for (int round = 0; round < 2 * kinds; ++round) {
        readingAt = -1;
        waitUntil([&] { return capture.estadoLink() == CapturaPeso::EstadoLink::Lendo; });
        lostAt = -1;
        const qint64 removed = clock.elapsed();
        end.remove();
        waitUntil([&] { return lostAt >= 0; });
        if (lostAt < 0)
            break;
        losses.push_back(1000.0 * double(lostAt - removed));
        runFor(outages[round % kinds]);
        readingAt = -1;
        const qint64 restored = clock.elapsed();
        if (!end.restore())
            break;
        waitUntil([&] { return readingAt >= 0; });
        if (readingAt < 0)
            break;
        returns[round % kinds].push_back(1000.0 * double(readingAt - restored));
    }
    indicator.stop();
    capture.AoFecharTela();
    const std::string title = std::string(name);
    bench::printDelays((title + " loss->lost").c_str(), losses, int(losses.size()), "rounds");
    for (int k = 0; k < kinds; ++k) {
        const std::string line = title + " back->reading (" + std::to_string(outages[k] / 1000.0).substr(0, 3) + " s out)";
        bench::printDelays(line.c_str(), returns[k], int(returns[k].size()), "rounds");
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf("Delay from frame written to display updated (TempoEspera 0), %d frames, one every %lld ms\n",
                frameCount, static_cast<long long>(framePeriod.count()));
    benchPseudoTerminal();
    benchTcp();
    // The default message is a box waiting for OK; here the loss is only timed.
    serial::setMessageHandler([](const serial::LinkMessage &) {});
    std::printf("\nLink loss and return (microseconds; goal: loss shown at once, readings back under 1 s after "
                "the device is)\n");
    {
        SerialEnd serialEnd;
        benchLinkLoss("pseudo-terminal", serialEnd);
    }
    {
        TcpEnd tcpEnd;
        benchLinkLoss("tcp", tcpEnd);
    }
    return 0;
}
