// Delay from a frame written by the indicator to the packet event on our side, over a
// pseudo-terminal (serial component and packet splitter) and over TCP (client socket). The
// writer runs on a thread of its own, as the indicator is another device; the reader is the
// event loop of this thread, as on a screen. Prints microseconds: min, median, 95th percentile, max.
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

struct Log {
    std::mutex mutex;
    std::vector<Clock::time_point> written;
    std::vector<Clock::time_point> received;
};

void report(const char *link, Log &log)
{
    std::vector<double> us;
    std::lock_guard lock(log.mutex);
    for (size_t i = 0; i < log.received.size() && i < log.written.size(); ++i)
        us.push_back(std::chrono::duration<double, std::micro>(log.received[i] - log.written[i]).count());
    if (us.empty()) {
        std::printf("%-16s no frames received\n", link);
        return;
    }
    std::sort(us.begin(), us.end());
    const auto at = [&us](double q) { return us[std::min(us.size() - 1, size_t(q * double(us.size())))]; };
    std::printf("%-16s frames %4zu/%d  min %7.0f  median %7.0f  p95 %7.0f  max %7.0f  (us)\n", link, us.size(),
                frameCount, us.front(), at(0.5), at(0.95), us.back());
}

// Runs the event loop until `done` or a generous deadline.
void runUntil(const std::function<bool()> &done)
{
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done())
            QCoreApplication::quit();
    });
    poll.start(20);
    QTimer::singleShot(30000, &QCoreApplication::quit);
    QCoreApplication::exec();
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
                std::lock_guard lock(log.mutex);
                log.written.push_back(Clock::now());
            }
            pair.write(frame);
            std::this_thread::sleep_for(framePeriod);
        }
    });
    runUntil([&] {
        std::lock_guard lock(log.mutex);
        return log.received.size() >= f.size();
    });
    writer.join();
    report("pseudo-terminal", log);
}

void benchTcp()
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr *>(&addr), len) != 0
        || ::listen(listener, 1) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr *>(&addr), &len) != 0) {
        std::printf("tcp              cannot listen\n");
        return;
    }
    Log log;
    const auto f = frames();
    std::thread server([&] {
        const int client = ::accept(listener, nullptr, nullptr);
        if (client < 0)
            return;
        const int one = 1;
        ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        for (const QByteArray &frame : f) {
            {
                std::lock_guard lock(log.mutex);
                log.written.push_back(Clock::now());
            }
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
    socket.setPort(ntohs(addr.sin_port));
    socket.open();
    runUntil([&] {
        std::lock_guard lock(log.mutex);
        return log.received.size() >= f.size();
    });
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
    benchPseudoTerminal();
    benchTcp();
    return 0;
}
