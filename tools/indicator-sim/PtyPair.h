#pragma once
// A pseudo-terminal pair: the simulator writes indicator frames on the master side, a reader opens
// the slave device as its serial port. The slave stays open here as well, so the pair outlives a
// reader that closes and opens again.
#include <QByteArray>
#include <QString>

namespace sim {

class PtyPair {
public:
    PtyPair() = default;
    ~PtyPair();
    PtyPair(const PtyPair &) = delete;
    PtyPair &operator=(const PtyPair &) = delete;

    // Creates the pair in raw mode; false with error() when the system refuses.
    bool open();
    bool isOpen() const { return m_master >= 0; }
    QString slavePath() const { return m_slavePath; }
    QString error() const { return m_error; }

    // Writes without blocking: bytes that find the reader's buffer full are dropped, as a serial
    // line would lose them. The number of bytes written, or -1 when the pair is gone.
    qint64 write(const QByteArray &bytes);
    // What the slave side wrote, without waiting (a program that writes to the slave device).
    QByteArray readAvailable();
    // Bytes written and not yet read on the slave side (-1 when unknown).
    qint64 pendingForReader() const;
    // Closes the master side: the reader sees its device go away.
    void closeMaster();
    void close();

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
    QString m_error;
};

} // namespace sim
