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
// - Neither: a packet is what arrived between two pauses of the line of at least idleGap() ms
//   (indicators send a frame, then pause until the next one); flush() delivers it at once.
// A packet that grows past maxPacketSize() without completing is dropped, and the stream is
// searched again for the next start string (or, with a stop string only, the next stop string
// ends the discarding), so a stream that never frames holds bounded memory.
#include <QByteArray>
#include <QObject>
#include <QTimer>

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

    void feed(const QByteArray &chunk);
    // Without start and stop strings: delivers what arrived since the last pause now.
    void flush();
    // Forgets the unfinished packet.
    void reset();
    qsizetype bufferedSize() const { return m_buffer.size(); }

signals:
    void packetReceived(const QByteArray &packet);

private:
    void trimWhileSearching();

    QByteArray m_start;
    QByteArray m_stop;
    qsizetype m_maxSize = defaultMaxPacketSize;
    int m_idleGap = defaultIdleGap;
    QTimer m_idle;
    QByteArray m_buffer;
    bool m_inPacket = false;   // m_buffer begins with the start string
    bool m_discarding = false; // stop string only: dropping an overlong packet until its stop
    quint64 m_generation = 0;  // bumped by reset(), which a packet handler may call
    QMetaObject::Connection m_dataConnection;
    QMetaObject::Connection m_clearConnection;
};

} // namespace serial
