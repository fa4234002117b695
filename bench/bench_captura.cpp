// Delay from an indicator frame written by the simulator to the updated weight display of a screen
// (CapturaPeso with a QLabel, no wait configured), over a pseudo-terminal (serial port and packet
// splitter) and over TCP (client socket). The writer runs on a thread of its own, as the indicator
// is another device; the screen is the event loop of this thread. Every frame carries a weight of
// its own, so each display update is matched to the frame it shows; one frame in five is stable
// (the serial buffers are then cleared, as on a screen). Prints microseconds: min, median, 95th
// percentile, max.
#include "LatencySupport.h"
#include "scale/CapturaPeso.h"
#include "tests/support/ParametrosDemo.h"

#include "Frames.h"
#include "PtyPair.h"

#include <QApplication>
#include <QLabel>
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
    return 0;
}
