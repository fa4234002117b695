// indicator-sim: a scale indicator that streams weight frames over TCP (as a server), to a serial
// device or to a pseudo-terminal it creates, following a scripted weight profile.
#include "Frames.h"
#include "PtyPair.h"
#include "TcpBroadcaster.h"
#include "WeightProfile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QSerialPort>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Ends the process with status 2, from main() or from a callback inside the event loop. Since it
// never returns, callers need no return after it and may rely on the checked value below the call.
// std::exit() does not unwind the stack, so the local objects of main() are not destroyed on this
// path.
[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "indicator-sim: %s\n", qPrintable(message));
    std::exit(2);
}

void announce(const QString &line)
{
    // The flush matters when stdout is a pipe: the line would otherwise sit in the buffer, and a
    // program waiting for the port or device name would not see it.
    std::fprintf(stdout, "%s\n", qPrintable(line));
    std::fflush(stdout);
}

double number(const QCommandLineParser &p, const QString &name, double fallback)
{
    if (!p.isSet(name))
        return fallback;
    bool ok = false;
    const double v = p.value(name).toDouble(&ok);
    if (!ok)
        fail(QStringLiteral("--%1 needs a number, not \"%2\"").arg(name, p.value(name)));
    return v;
}

// Works like number(), but in base 10 and without fractions: "13" passes, while "2.5" and "0x0D"
// are refused.
int whole(const QCommandLineParser &p, const QString &name, int fallback)
{
    if (!p.isSet(name))
        return fallback;
    bool ok = false;
    const int v = p.value(name).toInt(&ok);
    if (!ok)
        fail(QStringLiteral("--%1 needs a whole number, not \"%2\"").arg(name, p.value(name)));
    return v;
}

char character(const QCommandLineParser &p, const QString &name, char fallback)
{
    if (!p.isSet(name))
        return fallback;
    // A frame position holds one byte, hence the Latin-1 conversion before the size check. An
    // empty value and one of two characters both fail.
    const QByteArray v = p.value(name).toLatin1();
    if (v.size() != 1)
        fail(QStringLiteral("--%1 needs one character").arg(name));
    return v.at(0);
}

} // namespace

// Control runs in four steps: read and check the options, build the profile, open the one chosen
// output, then let the timer drive everything. Each output branch fills in send and finish, so the
// timer callback need not know where the frames go. Settings are checked before an output is
// opened, so a bad frame or profile option leaves no port or device behind.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("indicator-sim"));

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Simulated scale indicator. Streams weight frames over TCP (every connected client gets "
        "them), to a serial device, or to a pseudo-terminal it creates.\n"
        "Prints the TCP port it listens on, or the device to open with --pty.\n\n"
        "Formats:\n"
        "  generic  STX, stability character, weight digits, CR at fixed positions (options below;\n"
        "           the defaults are the demo scale parameters: stability at 2, weight at 3).\n"
        "  toledo   STX, status bytes A B C (0x30 + flags; B bit 3 = motion, bit 1 = negative),\n"
        "           6-digit weight, 6-digit tare, CR.\n"
        "  lider    STX, 6-digit weight, stability character (E stable, I unstable), ETX.\n\n"
        "Profiles:\n"
        "  truck    empty scale, ramp up to each plateau weight, settle, hold stable, ramp back\n"
        "           down; repeats (once with --once).\n"
        "  steady   the first plateau weight, stable."));
    p.addHelpOption();
    const QList<QCommandLineOption> options = {
        {QStringLiteral("tcp"), QStringLiteral("Listen for TCP clients on PORT (0: any free port)."), QStringLiteral("PORT")},
        {QStringLiteral("bind"), QStringLiteral("Address to listen on (default 127.0.0.1)."), QStringLiteral("ADDRESS")},
        {QStringLiteral("serial"), QStringLiteral("Write to the serial DEVICE."), QStringLiteral("DEVICE")},
        {QStringLiteral("baud"), QStringLiteral("Baud rate of --serial (default 9600)."), QStringLiteral("RATE")},
        {QStringLiteral("pty"), QStringLiteral("Create a pseudo-terminal pair and print the device to open.")},
        {QStringLiteral("format"), QStringLiteral("generic, toledo or lider (default generic)."), QStringLiteral("FORMAT")},
        {QStringLiteral("profile"), QStringLiteral("truck or steady (default truck)."), QStringLiteral("NAME")},
        {QStringLiteral("weights"), QStringLiteral("Plateau weights in kg, comma separated (default 14800,45200)."), QStringLiteral("LIST")},
        {QStringLiteral("ramp"), QStringLiteral("Seconds of each ramp (default 4)."), QStringLiteral("SECONDS")},
        {QStringLiteral("settle"), QStringLiteral("Seconds a stop settles before it is stable (default 1.5)."), QStringLiteral("SECONDS")},
        {QStringLiteral("plateau"), QStringLiteral("Seconds each stop holds a stable weight (default 8)."), QStringLiteral("SECONDS")},
        {QStringLiteral("jitter"), QStringLiteral("Noise amplitude in kg while moving (default 30)."), QStringLiteral("KG")},
        {QStringLiteral("increment"), QStringLiteral("Indicator division in kg (default 10)."), QStringLiteral("KG")},
        {QStringLiteral("rate"), QStringLiteral("Frames per second (default 10)."), QStringLiteral("FPS")},
        {QStringLiteral("seed"), QStringLiteral("Seed of the noise; the same seed gives the same frames."), QStringLiteral("N")},
        {QStringLiteral("once"), QStringLiteral("Send one run of the profile and exit (over TCP it starts with the first client).")},
        {QStringLiteral("decimals"), QStringLiteral("Implied decimals of the weight digits (default 0)."), QStringLiteral("N")},
        {QStringLiteral("start"), QStringLiteral("generic: start character code, 0 for none (default 2)."), QStringLiteral("CODE")},
        {QStringLiteral("end"), QStringLiteral("generic: end character code, 0 for none (default 13)."), QStringLiteral("CODE")},
        {QStringLiteral("weight-pos"), QStringLiteral("generic: position of the weight (default 3)."), QStringLiteral("N")},
        {QStringLiteral("weight-size"), QStringLiteral("generic: digits of the weight (default 6)."), QStringLiteral("N")},
        {QStringLiteral("stab-pos"), QStringLiteral("generic: position of the stability character, 0 for none (default 2)."), QStringLiteral("N")},
        {QStringLiteral("stable-char"), QStringLiteral("generic and lider: stable character (default D, lider E)."), QStringLiteral("C")},
        {QStringLiteral("unstable-char"), QStringLiteral("generic and lider: unstable character (default I)."), QStringLiteral("C")},
        {QStringLiteral("length"), QStringLiteral("generic: positions before the end character, blank filled (default: just enough)."), QStringLiteral("N")},
        {QStringLiteral("tare"), QStringLiteral("toledo: tare field in kg (default 0)."), QStringLiteral("KG")},
    };
    p.addOptions(options);
    // process() itself prints the help or an option error and exits, so the code below only sees
    // known options.
    p.process(app);
    if (!p.positionalArguments().isEmpty())
        fail(QStringLiteral("unexpected argument \"%1\"").arg(p.positionalArguments().first()));

    // Counts the outputs given, since exactly one must be chosen: none gives 0, and --tcp together
    // with --pty gives 2; both are refused.
    const int outputs = int(p.isSet(QStringLiteral("tcp"))) + int(p.isSet(QStringLiteral("serial")))
        + int(p.isSet(QStringLiteral("pty")));
    if (outputs != 1)
        fail(QStringLiteral("give one of --tcp PORT, --serial DEVICE or --pty"));

    // Frames.
    sim::FrameSettings frames;
    // The options are declared without default values, so a missing one reads as an empty string
    // and selects the generic format. Lower case makes "Toledo" match as well.
    const QString format = p.value(QStringLiteral("format")).toLower();
    if (format.isEmpty() || format == QLatin1String("generic"))
        frames.format = sim::Format::Generic;
    else if (format == QLatin1String("toledo"))
        frames.format = sim::Format::Toledo;
    else if (format == QLatin1String("lider"))
        frames.format = sim::Format::Lider;
    else
        fail(QStringLiteral("unknown format \"%1\"").arg(format));
    // Decimals use up digits: 14800 kg with one decimal is written as 148000 and fills six digits,
    // while with two it would need seven and the frame shows nines.
    frames.decimals = whole(p, QStringLiteral("decimals"), 0);
    if (frames.decimals < 0 || frames.decimals > 6)
        fail(QStringLiteral("--decimals goes from 0 to 6"));
    frames.tare = number(p, QStringLiteral("tare"), 0);
    // g refers into frames, so the assignments below change the settings that sim::frame()
    // receives. Each field passes its own present value as fallback, which keeps the defaults in
    // GenericLayout alone.
    sim::GenericLayout &g = frames.generic;
    g.startCode = whole(p, QStringLiteral("start"), g.startCode);
    g.endCode = whole(p, QStringLiteral("end"), g.endCode);
    g.weightPosition = whole(p, QStringLiteral("weight-pos"), g.weightPosition);
    g.weightSize = whole(p, QStringLiteral("weight-size"), g.weightSize);
    g.stabilityPosition = whole(p, QStringLiteral("stab-pos"), g.stabilityPosition);
    g.length = whole(p, QStringLiteral("length"), g.length);
    g.stableChar = character(p, QStringLiteral("stable-char"), g.stableChar);
    g.unstableChar = character(p, QStringLiteral("unstable-char"), g.unstableChar);
    // The same two options serve both formats, but each field has its own fallback: without
    // --stable-char generic keeps 'D' and lider 'E'. Both are filled whatever the format, as only
    // the chosen one is used.
    frames.liderStable = character(p, QStringLiteral("stable-char"), frames.liderStable);
    frames.liderUnstable = character(p, QStringLiteral("unstable-char"), frames.liderUnstable);
    // The generic layout is checked for every format, so an unusable --weight-pos stops a toledo
    // run too.
    if (const QString problem = sim::checkLayout(g); !problem.isEmpty())
        fail(problem);

    // Profile.
    sim::ProfileSettings profile;
    const QString profileName = p.value(QStringLiteral("profile")).toLower();
    if (profileName.isEmpty() || profileName == QLatin1String("truck"))
        profile.kind = sim::ProfileSettings::Kind::Truck;
    else if (profileName == QLatin1String("steady"))
        profile.kind = sim::ProfileSettings::Kind::Steady;
    else
        fail(QStringLiteral("unknown profile \"%1\"").arg(profileName));
    if (p.isSet(QStringLiteral("weights"))) {
        // A given list replaces the default weights instead of adding to them. Empty parts are
        // skipped, so "14800,,45200" gives two plateaus; a lone "," leaves the list empty, which
        // checkProfile() refuses below.
        profile.weights.clear();
        for (const QString &w : p.value(QStringLiteral("weights")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            // The value is appended before ok is tested, which does no harm because fail() ends
            // the program on a bad one.
            profile.weights.append(w.trimmed().toDouble(&ok));
            if (!ok)
                fail(QStringLiteral("--weights needs numbers, not \"%1\"").arg(w));
        }
    }
    profile.rampSeconds = number(p, QStringLiteral("ramp"), profile.rampSeconds);
    profile.settleSeconds = number(p, QStringLiteral("settle"), profile.settleSeconds);
    profile.plateauSeconds = number(p, QStringLiteral("plateau"), profile.plateauSeconds);
    profile.jitter = number(p, QStringLiteral("jitter"), profile.jitter);
    profile.increment = number(p, QStringLiteral("increment"), profile.increment);
    profile.rate = number(p, QStringLiteral("rate"), profile.rate);
    profile.once = p.isSet(QStringLiteral("once"));
    if (p.isSet(QStringLiteral("seed"))) {
        bool ok = false;
        profile.seed = p.value(QStringLiteral("seed")).toULongLong(&ok);
        if (!ok)
            fail(QStringLiteral("--seed needs a whole number"));
    } else {
        // Without --seed each start draws a new seed, so the noise differs from run to run. Give a
        // seed when the readings must repeat.
        profile.seed = QRandomGenerator::system()->generate64();
    }
    // This must come before the WeightProfile is built: its constructor takes the first weight for
    // a steady profile, and rounding divides by the increment.
    if (const QString problem = sim::checkProfile(profile); !problem.isEmpty())
        fail(problem);

    sim::WeightProfile weights(profile);
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    // The interval is in whole milliseconds: 10 frames per second gives 100, and 1000, the highest
    // rate allowed, gives 1. The timer is only set up here; each output decides when it starts.
    ticker.setInterval(qMax(1, int(1000.0 / profile.rate)));

    std::function<void(const QByteArray &)> send;
    std::function<void()> finish; // after the last frame of --once

    // All three outputs live in main() although one is opened, because the callbacks below hold
    // references to them and run until app.exec() returns.
    sim::TcpBroadcaster tcp;
    sim::PtyPair pty;
    QSerialPort serialPort;

    if (p.isSet(QStringLiteral("tcp"))) {
        // The fallback of -1 is outside the port range, so it could not pass as a port.
        const int port = whole(p, QStringLiteral("tcp"), -1);
        if (port < 0 || port > 65535)
            fail(QStringLiteral("--tcp needs a port from 0 to 65535"));
        QHostAddress address(QHostAddress::LocalHost);
        // setAddress() accepts only a literal IP address, so a host name such as "localhost" ends
        // here.
        if (p.isSet(QStringLiteral("bind")) && !address.setAddress(p.value(QStringLiteral("bind"))))
            fail(QStringLiteral("--bind needs an IP address"));
        if (!tcp.listen(address, quint16(port)))
            fail(QStringLiteral("cannot listen on port %1: %2").arg(port).arg(tcp.errorString()));
        // Prints the port really in use rather than the one asked for; with --tcp 0 the system
        // picks it.
        announce(QString::number(tcp.port()));
        // The run starts with the first reader, so it sees the profile from its beginning.
        QObject::connect(&tcp, &sim::TcpBroadcaster::clientConnected, &ticker, [&ticker] {
            // Starting a running timer would restart its interval, so later clients join the run
            // where it stands. The timer also keeps going when clients leave.
            if (!ticker.isActive())
                ticker.start();
        });
        send = [&tcp](const QByteArray &f) { tcp.send(f); };
        finish = [&tcp] {
            // Connected before tcp.finish(), because a client with nothing queued may disconnect
            // within that call and bring on finished() at once.
            QObject::connect(&tcp, &sim::TcpBroadcaster::finished, qApp, &QCoreApplication::quit);
            tcp.finish();
        };
    } else if (p.isSet(QStringLiteral("pty"))) {
        if (!pty.open())
            fail(QStringLiteral("cannot create a pseudo-terminal: %1").arg(pty.error()));
        announce(pty.slavePath());
        send = [&pty](const QByteArray &f) {
            // Only a negative result is fatal. A short count means the reader's buffer was full,
            // and those bytes are simply lost.
            if (pty.write(f) < 0)
                fail(QStringLiteral("the pseudo-terminal went away"));
        };
        finish = [&pty] {
            // Give a reader up to two seconds to take the last frames before the pair goes.
            auto *wait = new QTimer(qApp);
            // The counter is shared because the callback outlives this function; a local variable
            // would be gone by the first timeout.
            auto waited = std::make_shared<int>(0);
            QObject::connect(wait, &QTimer::timeout, qApp, [&pty, waited] {
                // Zero means all was read and -1 that the amount is unknown; both quit at once.
                // Otherwise each tick adds 20 ms, so the hundredth reaches 2000 and ends the wait.
                if (pty.pendingForReader() <= 0 || (*waited += 20) >= 2000)
                    QCoreApplication::quit();
            });
            wait->start(20);
        };
        // Opening the slave gives no signal here, unlike a TCP client, so frames flow from the
        // start whether or not someone reads.
        ticker.start();
    } else {
        serialPort.setPortName(p.value(QStringLiteral("serial")));
        if (!serialPort.open(QIODevice::ReadWrite))
            fail(QStringLiteral("cannot open %1: %2").arg(serialPort.portName(), serialPort.errorString()));
        if (!serialPort.setBaudRate(whole(p, QStringLiteral("baud"), 9600)))
            fail(QStringLiteral("cannot set the baud rate: %1").arg(serialPort.errorString()));
        // Connected after the port is open and its speed set, so failures there keep their own
        // messages. Other errors are ignored, among them the timeout that waitForBytesWritten()
        // can raise in finish.
        QObject::connect(&serialPort, &QSerialPort::errorOccurred, qApp, [&serialPort](QSerialPort::SerialPortError e) {
            if (e == QSerialPort::ResourceError || e == QSerialPort::WriteError)
                fail(QStringLiteral("serial device failed: %1").arg(serialPort.errorString()));
        });
        // Input is thrown away, both what is waiting now and what arrives later, so the read
        // buffer cannot grow during a long run.
        serialPort.readAll();
        QObject::connect(&serialPort, &QSerialPort::readyRead, &serialPort, [&serialPort] { serialPort.readAll(); });
        send = [&serialPort](const QByteArray &f) {
            // With 64 KiB already queued the whole frame is skipped, which bounds memory on a
            // stalled line and never sends part of a frame.
            if (serialPort.bytesToWrite() < 64 * 1024)
                serialPort.write(f);
        };
        finish = [&serialPort] {
            // Blocks for at most two seconds, and the program quits whatever the result.
            serialPort.waitForBytesWritten(2000);
            QCoreApplication::quit();
        };
        ticker.start();
    }

    QObject::connect(&ticker, &QTimer::timeout, &app, [&] {
        send(sim::frame(frames, weights.next()));
        // framesSent() already counts the reading just sent, so the last frame goes out before the
        // run ends: with 500 frames per run the test first holds after number 500. The timer stops
        // before finish(), since the event loop keeps running while the output drains and would
        // otherwise send more.
        if (profile.once && weights.framesSent() >= weights.framesPerRun()) {
            ticker.stop();
            finish();
        }
    });

    return app.exec();
}
