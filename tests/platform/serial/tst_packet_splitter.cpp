// The packet splitter: the same packets whatever the chunking, garbage dropped, resynchronisation
// on a new start, the cap on a packet that never completes, and a reset from inside a handler.
#include "platform/serial/PacketSplitter.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <cctype>
#include <utility>

using serial::PacketSplitter;
using Packets = QList<QByteArray>;

namespace {

// Feeds the stream in pieces whose sizes repeat in a cycle, and returns the packets delivered
// during those calls. Sizes {5, 1, 2} cut ten bytes into 5, 1, 2 and 2; an empty list feeds
// everything at once. No events are processed, so a packet that needs a pause to end would not be
// in the result.
Packets feedInChunks(PacketSplitter &splitter, const QByteArray &stream, const QList<int> &sizes)
{
    Packets got;
    QObject::connect(&splitter, &PacketSplitter::packetReceived, &splitter,
                     [&got](const QByteArray &p) { got.append(p); });
    qsizetype pos = 0;
    for (qsizetype i = 0; pos < stream.size(); ++i) {
        const int n = sizes.isEmpty() ? int(stream.size()) : sizes.at(i % sizes.size());
        // mid() stops at the end of the stream, so the last piece may be shorter than n.
        splitter.feed(stream.mid(pos, n));
        pos += n;
    }
    return got;
}

} // namespace

// The splitter is tested in its three ways of finding a packet: by start and stop strings, by a
// pause when neither is set, and by a fixed length with a check function. With strings or a
// length, packets arrive inside feed() and can be compared at once; with a pause they come from a
// timer, so those tests have to wait. The rest covers what discards buffered bytes: the size cap,
// reset(), a change of framing and discardBacklog().
class TestPacketSplitter : public QObject {
    Q_OBJECT
private slots:
    void splitsAlike_data();
    void splitsAlike();
    void withoutStartOrStopAPauseEndsAPacket();
    void withoutStartOrStopALineThatNeverPausesStaysBounded();
    void streamThatNeverFramesStaysBounded_data();
    void streamThatNeverFramesStaysBounded();
    void resetFromAPacketHandlerDropsTheRest();
    void changingTheFramingStartsAfresh();
    void frameLengthFindsFramesWhateverTheChunking_data();
    void frameLengthFindsFramesWhateverTheChunking();
    void backlogKeepsThePacketInFlight_data();
    void backlogKeepsThePacketInFlight();
    void idleGapCoversCharacters_data();
    void idleGapCoversCharacters();
};

void TestPacketSplitter::splitsAlike_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("stop");
    QTest::addColumn<int>("maxSize");
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QList<int>>("chunks");
    QTest::addColumn<Packets>("expected");

    const QByteArray stx("\x02"), cr("\r");
    struct Case {
        const char *name;
        // An empty string means that this marker is not used.
        QByteArray start, stop;
        // The cap counts the markers too: 0x02, seven characters and a carriage return make 9
        // bytes, delivered with a cap of 9 and dropped with a cap of 8.
        int maxSize;
        QByteArray stream;
        // Packets are expected with their start and stop strings still in place. With a start
        // string only, the next start ends a packet without belonging to it.
        Packets expected;
    };
    // Literals are broken after \x02 because a hex escape takes in every hex digit that follows,
    // so the D of the frame would become part of it. The row with a NUL gives its length
    // explicitly, since the text would otherwise end there. Where start equals stop, the marks are
    // used in pairs: in x|a||b|y the first opens, the second closes, the third opens again, and y
    // is left over.
    const QList<Case> cases = {
        {"back to back", stx, cr, 1024, QByteArray("\x02" "D001234\r\x02" "I000010\r"),
         {QByteArray("\x02" "D001234\r"), QByteArray("\x02" "I000010\r")}},
        {"garbage before, between and after", stx, cr, 1024,
         QByteArray("noise\r\x02" "D000850\r garbage\r\n\x02" "D000860\rtail"),
         {QByteArray("\x02" "D000850\r"), QByteArray("\x02" "D000860\r")}},
        {"a new start drops the unfinished packet", stx, cr, 1024, QByteArray("\x02" "D00\x02" "D001234\r"),
         {QByteArray("\x02" "D001234\r")}},
        {"several-byte start and stop", "<<", ">>", 1024, QByteArray("a<<1>>b<>< <<22>><"),
         {QByteArray("<<1>>"), QByteArray("<<22>>")}},
        {"start only: up to the next start", stx, {}, 1024, QByteArray("zz\x02" "A\x02" "BB\x02" "C"),
         {QByteArray("\x02" "A"), QByteArray("\x02" "BB")}},
        {"stop only: up to each stop", {}, "\r\n", 1024, QByteArray("a\r\nbb\r\r\nc"),
         {QByteArray("a\r\n"), QByteArray("bb\r\r\n")}},
        {"start equal to stop", "|", "|", 1024, QByteArray("x|a||b|y"), {QByteArray("|a|"), QByteArray("|b|")}},
        // A start that is the beginning of the stop: a stop cut by the chunking is still a stop.
        {"start the stop's first byte", cr, "\r\n", 1024, QByteArray("x\r1\r\ny\r22\r\n"),
         {QByteArray("\r1\r\n"), QByteArray("\r22\r\n")}},
        {"NUL and high bytes pass", stx, cr, 1024, QByteArray("\x02\x00\xff" "1\r", 5),
         {QByteArray("\x02\x00\xff" "1\r", 5)}},
        {"packet at the cap is delivered", stx, cr, 9, QByteArray("\x02" "D001234\r"), {QByteArray("\x02" "D001234\r")}},
        {"packet past the cap is dropped, the next one arrives", stx, cr, 8,
         QByteArray("\x02" "D001234\r\x02" "D12\r"), {QByteArray("\x02" "D12\r")}},
        {"start without stop, then a frame", stx, cr, 16,
         QByteArray("\x02") + QByteArray(40, 'x') + QByteArray("\x02" "D001234\r"), {QByteArray("\x02" "D001234\r")}},
        {"stop only past the cap resumes after the next stop", {}, cr, 8, QByteArray("0123456789abcdef\rOK\r"),
         {QByteArray("OK\r")}},
    };
    // Size 1 cuts inside every marker longer than a byte, and the uneven cycle moves the cuts
    // along the stream. The packets have to be the same in all of them.
    const QList<std::pair<const char *, QList<int>>> chunkings = {
        {"whole", {}}, {"1", {1}}, {"2", {2}}, {"3", {3}}, {"7", {7}}, {"5,1,2", {5, 1, 2}}};
    // 13 cases times 6 chunkings give 78 rows, each named after both so that a failure shows which
    // cut caused it.
    for (const Case &c : cases)
        for (const auto &[label, sizes] : chunkings)
            QTest::addRow("%s / %s", c.name, label) << c.start << c.stop << c.maxSize << c.stream << sizes << c.expected;
}

void TestPacketSplitter::splitsAlike()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, stop);
    QFETCH(int, maxSize);
    QFETCH(QByteArray, stream);
    QFETCH(QList<int>, chunks);
    QFETCH(Packets, expected);

    PacketSplitter splitter;
    // All settings are made before the first byte, because changing the framing discards what is
    // buffered.
    splitter.setStartString(start);
    splitter.setStopString(stop);
    splitter.setMaxPacketSize(maxSize);
    QCOMPARE(feedInChunks(splitter, stream, chunks), expected);
}

void TestPacketSplitter::withoutStartOrStopAPauseEndsAPacket()
{
    // Read boundaries mean nothing: chunks close together make one packet, a pause ends it.
    PacketSplitter splitter;
    splitter.setIdleGap(100);
    QSignalSpy packets(&splitter, &PacketSplitter::packetReceived);
    const QByteArray frame("D014800");
    // Tries all six places where the seven-byte frame can be cut in two.
    for (int cut = 1; cut < frame.size(); ++cut) {
        packets.clear();
        splitter.feed(frame.left(cut));
        splitter.feed(frame.mid(cut));
        // The event loop has not run since the first feed, so the pause cannot have been noticed
        // yet, and a packet here would mean that a read boundary had ended it.
        QCOMPARE(packets.size(), 0);
        // Waiting runs the event loop, and with it the timer that ends the packet after 100 ms of
        // silence.
        QTRY_COMPARE(packets.size(), 1);
        QCOMPARE(packets.at(0).at(0).toByteArray(), frame);
        QCOMPARE(splitter.bufferedSize(), 0);
    }
    // flush() delivers at once; nothing is left for the pause.
    packets.clear();
    splitter.feed("abc");
    splitter.feed("def");
    splitter.flush();
    QCOMPARE(packets.size(), 1);
    QCOMPARE(packets.at(0).at(0).toByteArray(), QByteArray("abcdef"));
    // Longer than the 100 ms gap, so a timer left running by flush() would have delivered a second
    // packet by now.
    QTest::qWait(150);
    QCOMPARE(packets.size(), 1);
}

void TestPacketSplitter::withoutStartOrStopALineThatNeverPausesStaysBounded()
{
    PacketSplitter splitter;
    splitter.setIdleGap(50);
    QSignalSpy packets(&splitter, &PacketSplitter::packetReceived);
    qsizetype largest = 0;
    // 50,000 bytes are fed without returning to the event loop, so no pause is ever seen and only
    // the cap can limit the buffer.
    for (int i = 0; i < 5000; ++i) {
        splitter.feed("0123456789");
        largest = qMax(largest, splitter.bufferedSize());
    }
    QVERIFY2(largest <= PacketSplitter::defaultMaxPacketSize, qPrintable(QString::number(largest)));
    QTest::qWait(150);
    QCOMPARE(packets.size(), 0); // the overlong run is dropped at the pause
    splitter.feed("D001234");
    // The line after the pause arrives whole, so dropping the long run leaves no trace in the next
    // packet.
    QTRY_COMPARE(packets.size(), 1);
    QCOMPARE(packets.at(0).at(0).toByteArray(), QByteArray("D001234"));
}

void TestPacketSplitter::streamThatNeverFramesStaysBounded_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("stop");
    QTest::addColumn<QByteArray>("filler");
    QTest::newRow("no start ever") << QByteArray("\x02") << QByteArray("\r") << QByteArray("0123456789");
    // Each chunk begins with the start string, so the splitter keeps meeting new starts and never
    // an end.
    QTest::newRow("start, never a stop") << QByteArray("\x02") << QByteArray("\r") << QByteArray("\x02" "123456789");
    QTest::newRow("start only, never another") << QByteArray("\x02") << QByteArray() << QByteArray("0123456789");
    QTest::newRow("stop only, never a stop") << QByteArray() << QByteArray("\r") << QByteArray("0123456789");
}

void TestPacketSplitter::streamThatNeverFramesStaysBounded()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, stop);
    QFETCH(QByteArray, filler);
    PacketSplitter splitter;
    splitter.setStartString(start);
    splitter.setStopString(stop);
    QSignalSpy packets(&splitter, &PacketSplitter::packetReceived);
    qsizetype largest = 0;
    for (int i = 0; i < 20000; ++i) {
        // Chunk lengths run from 1 to 10 and begin again, so the cap is reached at varying offsets
        // within a chunk.
        splitter.feed(filler.left(1 + i % filler.size()));
        largest = qMax(largest, splitter.bufferedSize());
    }
    QVERIFY2(largest <= PacketSplitter::defaultMaxPacketSize, qPrintable(QString::number(largest)));
    QCOMPARE(packets.size(), 0);
    // Afterwards real frames get through again (with a stop string only, the first stop may still
    // end the discarding of the overlong packet).
    const QByteArray frame = start + QByteArray("D001234") + (stop.isEmpty() ? start : stop);
    splitter.feed(frame);
    // Sent twice because the first frame may be used up in finding the way back into the stream;
    // only the last packet is compared.
    splitter.feed(frame);
    QVERIFY(!packets.isEmpty());
    QCOMPARE(packets.last().first().toByteArray(), stop.isEmpty() ? start + QByteArray("D001234") : frame);
}

void TestPacketSplitter::resetFromAPacketHandlerDropsTheRest()
{
    // The capture clears the port's buffers after a stable weight, from inside the packet event.
    PacketSplitter splitter;
    splitter.setStartString("\x02");
    splitter.setStopString("\r");
    Packets got;
    connect(&splitter, &PacketSplitter::packetReceived, this, [&](const QByteArray &p) {
        got.append(p);
        // Resets on the first packet only, so that the later one can show that the splitter still
        // works.
        if (got.size() == 1)
            splitter.reset();
    });
    // One feed holds A, B and an unfinished C. The reset comes while A is being delivered, so the
    // feed still in progress must not go on to deliver B or keep C.
    splitter.feed("\x02" "A\r\x02" "B\r\x02" "C");
    QCOMPARE(got, Packets{"\x02" "A\r"});
    QCOMPARE(splitter.bufferedSize(), 0);
    // The leading carriage return would have completed C if any of it had survived; now it is
    // garbage before D.
    splitter.feed("\r\x02" "D\r");
    QCOMPARE(got, (Packets{"\x02" "A\r", "\x02" "D\r"}));
}

void TestPacketSplitter::changingTheFramingStartsAfresh()
{
    PacketSplitter splitter;
    splitter.setStartString("\x02");
    splitter.setStopString("\r");
    QSignalSpy packets(&splitter, &PacketSplitter::packetReceived);
    splitter.feed("\x02" "half");
    // Drops the half packet, which was collected under the old stop string.
    splitter.setStopString("\x03");
    // The carriage return was the old stop and no longer ends anything; only the packet closed by
    // 0x03 comes out.
    splitter.feed("\r\x02" "whole\x03");
    QCOMPARE(packets.size(), 1);
    QCOMPARE(packets.first().first().toByteArray(), QByteArray("\x02" "whole\x03"));
}

// Frames "Sdddd" (S a letter, four digits) recognised by their check, whatever the chunking and
// whatever comes between them; a frame's worth of bytes that never forms one is handed on once.
void TestPacketSplitter::frameLengthFindsFramesWhateverTheChunking_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<Packets>("expected");
    QTest::addColumn<bool>("anyChunking"); // false: the check needs the bytes after a frame at hand
    QTest::newRow("back to back") << QByteArray("D0123I0456") << Packets{"D0123", "I0456"} << true;
    // The leading 23 is the tail of a frame whose beginning was never received. It is too short to
    // be handed on and is skipped.
    QTest::newRow("joined mid-frame") << QByteArray("23D0456I0789") << Packets{"D0456", "I0789"} << true;
    QTest::newRow("line ends between") << QByteArray("D0123\r\nI0456\r\n") << Packets{"D0123", "I0456"} << true;
    // Handed on as no frame, with the digit that makes it none.
    QTest::newRow("a longer number is no frame") << QByteArray("D01234I0456") << Packets{"D01234", "I0456"} << false;
    // The piece handed on is five bytes and the one after them, and that sixth byte stays in the
    // stream: the D appears in the garbage packet and again as the first letter of D0456.
    QTest::newRow("garbage is handed on once") << QByteArray("D0123xxxxxD0456")
                                               << Packets{"D0123", "xxxxxD", "D0456"} << true;
}

void TestPacketSplitter::frameLengthFindsFramesWhateverTheChunking()
{
    QFETCH(QByteArray, stream);
    QFETCH(Packets, expected);
    QFETCH(bool, anyChunking);
    // Gets the five candidate bytes and whatever is buffered behind them. A digit right behind
    // means a longer number, so D0123 followed by 4 is refused. With nothing behind it yet the
    // frame is accepted, which is why the longer-number row is valid only when fed whole.
    const auto check = [](const QByteArray &f, const QByteArray &following) {
        if (!following.isEmpty() && std::isdigit(static_cast<unsigned char>(following.front())))
            return false;
        // The casts are needed because the ctype functions are undefined for negative values,
        // which bytes above 0x7F can have as plain char.
        if (!std::isalpha(static_cast<unsigned char>(f.front())))
            return false;
        return std::all_of(f.cbegin() + 1, f.cend(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    };
    // Size 4 leaves each frame one byte short at the cut and 7 reaches into the next one; the
    // empty list feeds everything at once.
    const QList<QList<int>> chunkings =
        anyChunking ? QList<QList<int>>{{}, {1}, {2}, {3, 1}, {4}, {7}} : QList<QList<int>>{{}};
    for (const QList<int> &chunks : chunkings) {
        PacketSplitter splitter;
        splitter.setFrameLength(5, check);
        QCOMPARE(feedInChunks(splitter, stream, chunks), expected);
        // Pauses end nothing: what is left waits for its frame's bytes.
        QVERIFY(splitter.bufferedSize() < 5);
        const qsizetype held = splitter.bufferedSize();
        // Fixed-length framing ignores flush() as well: the held bytes stay, because they may be
        // the beginning of a frame.
        splitter.flush();
        QCOMPARE(splitter.bufferedSize(), held);
    }
}

// The backlog taken when the owner clears after a packet: complete packets go, the one arriving
// stays and completes.
void TestPacketSplitter::backlogKeepsThePacketInFlight_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("stop");
    QTest::newRow("start and stop") << QByteArray("\x02") << QByteArray("\r");
    QTest::newRow("stop only") << QByteArray() << QByteArray("\r");
}

void TestPacketSplitter::backlogKeepsThePacketInFlight()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, stop);
    // The digit n tells the frames apart. With the start string a frame has 7 bytes, without it 6,
    // so the offsets used below lie inside the frame in both rows.
    const auto frame = [&](int n) { return start + "D000" + QByteArray::number(n) + stop; };
    PacketSplitter splitter;
    splitter.setStartString(start);
    splitter.setStopString(stop);
    Packets got;
    bool clear = true;
    connect(&splitter, &PacketSplitter::packetReceived, this, [&](const QByteArray &p) {
        got << p;
        // exchange() returns true once, so the backlog is discarded for the first packet only and
        // later packets are merely collected.
        if (std::exchange(clear, false))
            splitter.discardBacklog(frame(3).mid(3, 2)); // two more bytes the driver held
    });
    // Frame 2 is backlog when frame 1 is handled; frame 3 is arriving.
    splitter.feed(frame(1) + frame(2) + frame(3).left(3));
    splitter.feed(frame(3).mid(5) + frame(4));
    // Frame 2 was complete when the owner cleared, so it is gone, while frame 3 comes out whole.
    QCOMPARE(got, (Packets{frame(1), frame(3), frame(4)}));

    // Outside a handler: what the held bytes complete is backlog too; the next one is kept.
    got.clear();
    splitter.feed(frame(5).left(3));
    // The held bytes complete frame 5, which is then already old and is not delivered; the first
    // four bytes of frame 6 stay in the buffer.
    splitter.discardBacklog(frame(5).mid(3) + frame(6).left(4));
    QVERIFY(got.isEmpty());
    splitter.feed(frame(6).mid(4));
    QCOMPARE(got, Packets{frame(6)});
}

void TestPacketSplitter::idleGapCoversCharacters_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("atLeast");
    // Speed 0 has to give the default and not be used as a divisor.
    QTest::newRow("unknown speed") << 0 << PacketSplitter::defaultIdleGap;
    QTest::newRow("9600: the default already covers") << 9600 << PacketSplitter::defaultIdleGap;
    // At ten bits a character, five characters are 50 bits: 50,000 / 1200 = 41.7 ms, rounded up to
    // 42. The rows for 300 and 110 follow in the same way, with 166.7 and 454.5 ms.
    QTest::newRow("1200: 5 characters are 42 ms") << 1200 << 42;
    QTest::newRow("300: 5 characters are 167 ms") << 300 << 167;
    QTest::newRow("110") << 110 << 455;
}

void TestPacketSplitter::idleGapCoversCharacters()
{
    QFETCH(int, baud);
    QFETCH(int, atLeast);
    const int gap = PacketSplitter::idleGapFor(baud);
    QVERIFY2(gap >= atLeast, qPrintable(QString::number(gap)));
    QVERIFY(gap >= PacketSplitter::defaultIdleGap);
    // The upper limit leaves 1 ms for rounding; a longer gap would only delay each packet that
    // ends at a pause.
    QVERIFY(gap <= atLeast + 1);
}

// The pause timer needs the event loop of a QCoreApplication; nothing here needs a display.
QTEST_GUILESS_MAIN(TestPacketSplitter)
#include "tst_packet_splitter.moc"
