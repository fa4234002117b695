// Delay from a frame written by the indicator to the packet event on our side, over a
// pseudo-terminal (serial component and packet splitter) and over TCP (client socket). The
// writer runs on a thread of its own, as the indicator is another device; the reader is the
// event loop of this thread, as on a screen. Prints microseconds: min, median, 95th percentile, max.
#include "LatencySupport.h"
#include "platform/serial/ClientSocket.h"
#include "platform/serial/PacketSplitter.h"
#include "platform/serial/SerialPort.h"

#include "Frames.h"
#include "PtyPair.h"
#include "WeightProfile.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
// A link takes at least 5 s, 500 frames x 10 ms. While a delay stays under the period, a frame is
// through before the next is written, so the figures hold no queueing.
constexpr int frameCount = 500;
constexpr auto framePeriod = std::chrono::milliseconds(10);

// Frames of the demo's generic format from a seeded truck run.
std::vector<QByteArray> frames()
{
    sim::ProfileSettings s;
    s.seed = 1;
    s.rate = 100;
    sim::WeightProfile profile(s);
    std::vector<QByteArray> f;
    for (int i = 0; i < frameCount; ++i)
        f.push_back(sim::frame(sim::FrameSettings{}, profile.next()));
    return f;
}

// The writer thread appends to written and the packet handler to received, so each access takes
// the mutex. Entry i of one list is matched with entry i of the other: this holds only while every
// frame gives exactly one packet, in order.
struct Log {
    std::mutex mutex;
    std::vector<Clock::time_point> written;
    std::vector<Clock::time_point> received;
};

void report(const char *link, Log &log)
{
    std::vector<double> us;
    std::lock_guard lock(log.mutex);
    // Stops at the shorter list: with 500 written and 498 received, 498 delays go into the report
    // beside the expected frameCount.
    for (size_t i = 0; i < log.received.size() && i < log.written.size(); ++i)
        us.push_back(std::chrono::duration<double, std::micro>(log.received[i] - log.written[i]).count());
    bench::printDelays(link, us, frameCount, "received");
}

void benchPseudoTerminal()
{
    sim::PtyPair pair;
    if (!pair.open()) {
        std::printf("pseudo-terminal  not available: %s\n", qPrintable(pair.error()));
        return;
    }
    serial::SerialPort port;
    port.setPort(pair.slavePath());
    serial::PacketSplitter splitter;
    splitter.attach(&port);
    splitter.setStartString("\x02");
    splitter.setStopString("\r");
    if (!port.open()) {
        std::printf("pseudo-terminal  does not open: %s\n", qPrintable(port.errorString()));
        return;
    }
    Log log;
    QObject::connect(&splitter, &serial::PacketSplitter::packetReceived, [&log](const QByteArray &) {
        std::lock_guard lock(log.mutex);
        log.received.push_back(Clock::now());
    });
    const auto f = frames();
    std::thread writer([&] {
        for (const QByteArray &frame : f) {
            {
                // Stamped before the write, so the delay includes the write call itself. The inner
                // scope frees the mutex first: held through the write or the sleep, it would stall
                // the packet handler and show up as delay.
                std::lock_guard lock(log.mutex);
                log.written.push_back(Clock::now());
            }
            pair.write(frame);
            std::this_thread::sleep_for(framePeriod);
        }
    });
    bench::runUntil([&] {
        std::lock_guard lock(log.mutex);
        return log.received.size() >= f.size();
    });
    // The thread holds references to f, log and pair, so it must end before they leave scope.
    writer.join();
    report("pseudo-terminal", log);
}

void benchTcp()
{
    quint16 port = 0;
    // Listening starts before the client opens, so a connection can queue until the thread reaches
    // accept. The port goes in as 0 and must hold the real one by the time setPort reads it.
    const int listener = bench::listenLoopback(port);
    if (listener < 0) {
        std::printf("tcp              cannot listen\n");
        return;
    }
    Log log;
    const auto f = frames();
    std::thread server([&] {
        const int client = ::accept(listener, nullptr, nullptr);
        if (client < 0)
            return;
        // Without TCP_NODELAY the kernel may hold a small frame back until the previous one is
        // acknowledged, and that wait would count as link delay.
        const int one = 1;
        ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        for (const QByteArray &frame : f) {
            {
                std::lock_guard lock(log.mutex);
                log.written.push_back(Clock::now());
            }
            // With MSG_NOSIGNAL a closed client gives an error here instead of a SIGPIPE that
            // would end the program.
            if (::send(client, frame.constData(), size_t(frame.size()), MSG_NOSIGNAL) < 0)
                break;
            std::this_thread::sleep_for(framePeriod);
        }
        ::close(client);
    });

    serial::ClientSocket socket;
    // Socket data reach the parser unsplit; the splitter here only tells the frames apart.
    serial::PacketSplitter splitter;
    splitter.setStartString("\x02");
    splitter.setStopString("\r");
    QObject::connect(&socket, &serial::ClientSocket::dataReceived, &splitter, &serial::PacketSplitter::feed);
    QObject::connect(&splitter, &serial::PacketSplitter::packetReceived, [&log](const QByteArray &) {
        std::lock_guard lock(log.mutex);
        log.received.push_back(Clock::now());
    });
    socket.setHost(QStringLiteral("127.0.0.1"));
    socket.setPort(port);
    socket.open();
    bench::runUntil([&] {
        std::lock_guard lock(log.mutex);
        return log.received.size() >= f.size();
    });
    // Closed before the join, so that a server still sending soon gets an error and leaves its
    // loop early.
    socket.close();
    server.join();
    ::close(listener);
    report("tcp", log);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::printf("Delay from frame written to packet event, %d frames, one every %lld ms\n", frameCount,
                static_cast<long long>(framePeriod.count()));
    // The links run one after the other. One that cannot be set up prints its reason and returns,
    // and the exit code stays 0.
    benchPseudoTerminal();
    benchTcp();
    return 0;
}
