#pragma once
// What the latency benchmarks share: running the event loop until a condition, a loopback TCP
// listener on a free port, and the printed summary of a set of delays.
#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <arpa/inet.h>
#include <cstdio>
#include <functional>
#include <netinet/in.h>
#include <sys/socket.h>
#include <vector>

namespace bench {

// Runs the event loop until `done` or a generous deadline.
inline void runUntil(const std::function<bool()> &done)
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

// A socket listening on 127.0.0.1 at a free port; -1 when that fails.
inline int listenLoopback(quint16 &port)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr *>(&addr), len) != 0 || ::listen(listener, 1) != 0
        || ::getsockname(listener, reinterpret_cast<sockaddr *>(&addr), &len) != 0)
        return -1;
    port = ntohs(addr.sin_port);
    return listener;
}

// One line: how many of `total` frames arrived and the min, median, 95th percentile and max delay.
inline void printDelays(const char *link, std::vector<double> us, int total, const char *what)
{
    if (us.empty()) {
        std::printf("%-16s no frame %s\n", link, what);
        return;
    }
    std::sort(us.begin(), us.end());
    const auto at = [&us](double q) { return us[std::min(us.size() - 1, size_t(q * double(us.size())))]; };
    std::printf("%-16s frames %s %4zu/%d  min %7.0f  median %7.0f  p95 %7.0f  max %7.0f  (us)\n", link, what,
                us.size(), total, us.front(), at(0.5), at(0.95), us.back());
    std::fflush(stdout);
}

} // namespace bench
