#pragma once
// The client socket of a TCP indicator: connects in the background, hands on everything received
// as one chunk per read event (TCP keeps no message boundaries: the owner frames the bytes), and
// keeps its error texts to itself; the owner hears linkLost() when the connection drops or an
// attempt fails. Nothing is ever sent; TCP keep-alive is on, so a peer that vanished without a
// word is noticed by the system too.
#include <QObject>
#include <QTcpSocket>

namespace serial {

class ClientSocket : public QObject {
    Q_OBJECT
public:
    explicit ClientSocket(QObject *parent = nullptr);
    ~ClientSocket() override;

    QString host() const { return m_host; }
    void setHost(const QString &host) { m_host = host; }
    qint32 port() const { return m_port; }
    void setPort(qint32 port) { m_port = port; }

    // Drops any connection and starts connecting to host():port(); false, with errorString(), when
    // it cannot even start (no host, a port outside 1 to 65535).
    bool open();
    // Drops the connection at once.
    void close();
    bool active() const;
    // An attempt to connect is under way.
    bool connecting() const;
    // Lets events (not user input) run until the connection is up, has failed, or `ms` passed.
    bool waitForActive(int ms);
    // The last failure, opening or reported by the socket.
    QString errorString() const { return m_error; }

signals:
    void dataReceived(const QByteArray &data);
    void connected();
    void disconnected();
    // The connection dropped (peer closed, reset, network error) or an attempt to connect failed;
    // never for a close() of our own. errorString() says why.
    void linkLost();

private:
    QString m_host;
    qint32 m_port = 0;
    QString m_error;
    QTcpSocket m_socket;
    bool m_closing = false;
    quint64 m_session = 0; // counts opens
};

} // namespace serial
