#include "PacketSplitter.h"

#include "SerialPort.h"

#include <utility>

namespace serial {

PacketSplitter::PacketSplitter(QObject *parent) : QObject(parent)
{
    m_idle.setSingleShot(true);
    m_idle.setTimerType(Qt::PreciseTimer);
    connect(&m_idle, &QTimer::timeout, this, &PacketSplitter::flush);
}

void PacketSplitter::attach(SerialPort *port)
{
    disconnect(m_dataConnection);
    disconnect(m_clearConnection);
    disconnect(m_backlogConnection);
    reset();
    if (!port)
        return;
    m_dataConnection = connect(port, &SerialPort::dataReceived, this, &PacketSplitter::feed);
    m_clearConnection = connect(port, &SerialPort::buffersCleared, this, &PacketSplitter::reset);
    m_backlogConnection = connect(port, &SerialPort::backlogDiscarded, this, &PacketSplitter::discardBacklog);
}

void PacketSplitter::setStartString(const QByteArray &s)
{
    m_start = s;
    reset();
}

void PacketSplitter::setStopString(const QByteArray &s)
{
    m_stop = s;
    reset();
}

void PacketSplitter::setMaxPacketSize(qsizetype n)
{
    m_maxSize = qMax<qsizetype>(n, 1);
}

void PacketSplitter::setIdleGap(int ms)
{
    m_idleGap = qMax(ms, 1);
}

int PacketSplitter::idleGapFor(qint32 baudRate, int characters)
{
    if (baudRate <= 0)
        return defaultIdleGap;
    const qint64 ms = (qint64(characters) * 10 * 1000 + baudRate - 1) / baudRate;
    return int(qBound(qint64(defaultIdleGap), ms, qint64(60000)));
}

void PacketSplitter::setFrameLength(qsizetype length, FrameCheck check)
{
    m_frameLength = qMax<qsizetype>(length, 0);
    m_check = std::move(check);
    reset();
}

void PacketSplitter::takeFrames()
{
    const quint64 generation = m_generation;
    while (m_buffer.size() >= m_frameLength) {
        const QByteArray candidate = m_buffer.left(m_frameLength);
        if (!m_check || m_check(candidate, m_buffer.mid(m_frameLength))) {
            m_buffer.remove(0, m_frameLength);
            m_unrecognised = 0;
            m_firstUnrecognised.clear();
            emit packetReceived(candidate);
            if (generation != m_generation)
                return;
            continue;
        }
        // Not a frame here: one byte on may be (a stream joined mid-frame, bytes between frames).
        m_firstUnrecognised.append(m_buffer.front());
        m_buffer.remove(0, 1);
        if (++m_unrecognised >= m_frameLength) {
            // A frame's worth of bytes that never formed one: the reader hears of it once, with the
            // byte after it, so it sees why it was none.
            m_unrecognised = 0;
            emit packetReceived(std::exchange(m_firstUnrecognised, {}) + m_buffer.left(1));
            if (generation != m_generation)
                return;
        }
    }
}

void PacketSplitter::flush()
{
    m_idle.stop();
    if (!m_start.isEmpty() || !m_stop.isEmpty() || m_frameLength > 0)
        return;
    const QByteArray packet = m_buffer;
    const bool overlong = m_discarding;
    m_buffer.clear();
    m_discarding = false;
    if (!overlong && !packet.isEmpty())
        emit packetReceived(packet);
}

void PacketSplitter::reset()
{
    m_idle.stop();
    m_buffer.clear();
    m_inPacket = false;
    m_discarding = false;
    m_dropComplete = false;
    m_unrecognised = 0;
    m_firstUnrecognised.clear();
    ++m_generation;
}

void PacketSplitter::discardBacklog(const QByteArray &held)
{
    if (m_start.isEmpty() && m_stop.isEmpty()) {
        feed(held);
        return;
    }
    m_buffer.append(held);
    m_dropComplete = true;
    // Inside a packet handler the running pass drops what is left, the held bytes included.
    if (!m_processing)
        process();
}

void PacketSplitter::feed(const QByteArray &chunk)
{
    if (chunk.isEmpty())
        return;
    if (m_start.isEmpty() && m_stop.isEmpty() && m_frameLength > 0) {
        m_buffer.append(chunk);
        takeFrames();
        return;
    }
    if (m_start.isEmpty() && m_stop.isEmpty()) {
        // A line that never pauses holds bounded memory: the overlong run is dropped at the pause.
        if (m_discarding || m_buffer.size() + chunk.size() > m_maxSize) {
            m_buffer.clear();
            m_discarding = true;
        } else {
            m_buffer.append(chunk);
        }
        m_idle.start(m_idleGap);
        return;
    }
    m_buffer.append(chunk);
    process();
}

void PacketSplitter::process()
{
    const quint64 generation = m_generation;
    m_processing = true;
    qsizetype pos = 0; // everything before pos is consumed
    for (;;) {
        if (m_discarding) {
            const qsizetype s = m_buffer.indexOf(m_stop, pos);
            if (s < 0) {
                pos = qMax(pos, m_buffer.size() - (m_stop.size() - 1));
                break;
            }
            pos = s + m_stop.size();
            m_discarding = false;
            continue;
        }
        if (!m_start.isEmpty() && !m_inPacket) {
            const qsizetype i = m_buffer.indexOf(m_start, pos);
            if (i < 0) {
                // Keep what could be the beginning of a start string split by the chunking.
                pos = qMax(pos, m_buffer.size() - (m_start.size() - 1));
                break;
            }
            pos = i;
            m_inPacket = true;
        }
        const qsizetype body = pos + (m_inPacket ? m_start.size() : 0);
        qsizetype end = -1;
        if (!m_stop.isEmpty()) {
            const qsizetype s = m_buffer.indexOf(m_stop, body);
            if (!m_start.isEmpty() && m_start != m_stop) {
                const qsizetype n = m_buffer.indexOf(m_start, body);
                if (n >= 0 && (s < 0 || n < s)) {
                    // A start that may be the beginning of a stop the chunking cut: the next
                    // bytes tell which it is.
                    if (s < 0 && m_stop.startsWith(QByteArrayView(m_buffer).sliced(n)))
                        break;
                    pos = n; // a new start before the stop: the unfinished packet is lost
                    continue;
                }
            }
            if (s >= 0)
                end = s + m_stop.size();
        } else {
            end = m_buffer.indexOf(m_start, body); // the next start ends this packet
        }
        if (end < 0)
            break;
        const qsizetype length = end - pos;
        const qsizetype from = pos;
        pos = end;
        if (!m_stop.isEmpty())
            m_inPacket = false;
        if (length > m_maxSize || m_dropComplete)
            continue;
        emit packetReceived(m_buffer.mid(from, length));
        if (generation != m_generation) {
            m_processing = false;
            return; // a handler reset us; the buffer is gone
        }
    }
    m_processing = false;
    m_dropComplete = false;
    m_buffer.remove(0, pos);
    trimWhileSearching();
}

void PacketSplitter::trimWhileSearching()
{
    if (m_buffer.size() <= m_maxSize)
        return;
    // The unfinished packet can no longer be delivered: drop it and look for the next one.
    if (!m_start.isEmpty()) {
        m_buffer = m_buffer.right(m_start.size() - 1);
        m_inPacket = false;
    } else {
        m_buffer = m_buffer.right(m_stop.size() - 1);
        m_discarding = true;
    }
}

} // namespace serial
