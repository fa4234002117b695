#pragma once
// TCP server side of the simulated indicator: every connected client gets every frame.
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

namespace sim {

class TcpBroadcaster : public QObject {
    Q_OBJECT
public:
    explicit TcpBroadcaster(QObject *parent = nullptr);

    bool listen(const QHostAddress &address, quint16 port);
    quint16 port() const { return m_server.serverPort(); }
    QString errorString() const { return m_server.errorString(); }
    int clientCount() const { return int(m_clients.size()); }

    void send(const QByteArray &frame);
    // Lets the clients take what is queued, then closes them; finished() follows.
    void finish();

signals:
    void clientConnected();
    void finished();

private:
    void accept();
    void dropClient(QTcpSocket *client);
    void announceFinished();

    QTcpServer m_server;
    QList<QTcpSocket *> m_clients;
    bool m_finishing = false;
    bool m_finished = false;
};

} // namespace sim
