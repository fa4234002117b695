#pragma once
// Cuts the byte stream of a serial port or a socket into packets by a start string and a stop
// string, both included in the packet, and hands on one packet per event. Chunks may split
// anything anywhere: no packet ever depends on how the bytes were read.
//
// - Start and stop: bytes before a start string are dropped; a packet runs from the start string
//   to the first stop string after it. A new start string before the stop drops the unfinished
//   packet and begins again there (a frame cut short by noise or a reconnect does not swallow the
//   next one).
// - Start only: a packet runs from one start string up to the next one.
// - Stop only: a packet runs up to and including each stop string.
// - Neither, with a frame length: a packet is that many bytes from a place where the owner's frame
//   check recognises a frame (it also sees the bytes that follow); where it does not, the search
//   moves on by one byte (a stream joined mid-frame, line ends between frames). Pauses play no
//   part, so a frame that pauses inside is still read whole. A frame's worth of bytes that never
//   formed a frame is handed on once (where it began, with the byte that followed), so the reader
//   hears of a stream it cannot read.
// - Neither, without a frame length (the last resort): a packet is what arrived between two pauses
//   of the line of at least idleGap() ms; flush() delivers it at once.
// A packet that grows past maxPacketSize() without completing is dropped, and the stream is
// searched again for the next start string (or, with a stop string only, the next stop string
// ends the discarding), so a stream that never frames holds bounded memory.
#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <functional>

namespace serial {

class SerialPort;

class PacketSplitter : public QObject {
    Q_OBJECT
public:
    // Indicator frames are a few dozen bytes; 1 KiB holds any of them with room to spare.
    static constexpr qsizetype defaultMaxPacketSize = 1024;
    // A byte lasts about 1 ms at 9600 baud and converters pass on a frame within a few ms; frames
    // come every 50 ms or more.
    static constexpr int defaultIdleGap = 20;

    explicit PacketSplitter(QObject *parent = nullptr);

    // Takes the chunks of `port` and starts afresh whenever it opens or its buffers are cleared;
    // nullptr detaches.
    void attach(SerialPort *port);

    QByteArray startString() const { return m_start; }
    void setStartString(const QByteArray &s);
    QByteArray stopString() const { return m_stop; }
    void setStopString(const QByteArray &s);
    qsizetype maxPacketSize() const { return m_maxSize; }
    void setMaxPacketSize(qsizetype n);
    int idleGap() const { return m_idleGap; }
    void setIdleGap(int ms);
    // The pause that ends a packet without strings, at least `characters` character times of a
    // serial line at `baudRate` (10 bits a character) and never below defaultIdleGap.
    static int idleGapFor(qint32 baudRate, int characters = 5);

    // Whether `frame` is a frame; `following` are the bytes already received after it (possibly
    // none).
    using FrameCheck = std::function<bool(const QByteArray &frame, const QByteArray &following)>;
    // Without start and stop strings: packets of `length` bytes where `check` recognises a frame
    // (0 or no check: the pauses decide, as before).
    void setFrameLength(qsizetype length, FrameCheck check);
    qsizetype frameLength() const { return m_frameLength; }

    void feed(const QByteArray &chunk);
    // Takes `held` as backlog: the complete packets buffered or in it are dropped, the unfinished
    // one is kept and completes with the next bytes. Without start and stop strings nothing tells
    // a complete packet from the one arriving, so everything is kept. May be called from a
    // packetReceived() handler: the packets still buffered are then dropped.
    void discardBacklog(const QByteArray &held);
    // Without start and stop strings: delivers what arrived since the last pause now.
    void flush();
    // Forgets the unfinished packet.
    void reset();
    qsizetype bufferedSize() const { return m_buffer.size(); }

signals:
    void packetReceived(const QByteArray &packet);

private:
    void process();
    void takeFrames();
    void trimWhileSearching();

    QByteArray m_start;
    QByteArray m_stop;
    qsizetype m_maxSize = defaultMaxPacketSize;
    int m_idleGap = defaultIdleGap;
    qsizetype m_frameLength = 0;
    FrameCheck m_check;
    qsizetype m_unrecognised = 0; // bytes passed over since the last frame
    QByteArray m_firstUnrecognised; // those bytes
    QTimer m_idle;
    QByteArray m_buffer;
    bool m_inPacket = false;   // m_buffer begins with the start string
    bool m_discarding = false; // stop string only: dropping an overlong packet until its stop
    quint64 m_generation = 0;  // bumped by reset(), which a packet handler may call
    bool m_processing = false; // inside process()
    bool m_dropComplete = false; // backlog: complete packets go unreported until the buffer is done
    QMetaObject::Connection m_dataConnection;
    QMetaObject::Connection m_clearConnection;
    QMetaObject::Connection m_backlogConnection;
};

} // namespace serial
