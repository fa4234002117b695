#include "TcpBroadcaster.h"

#include <QTcpSocket>
#include <QTimer>

namespace sim {

namespace {
// A client that stops reading loses frames instead of growing our memory.
constexpr qint64 maxQueuedBytes = 64 * 1024;
} // namespace

TcpBroadcaster::TcpBroadcaster(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &TcpBroadcaster::accept);
}

bool TcpBroadcaster::listen(const QHostAddress &address, quint16 port)
{
    return m_server.listen(address, port);
}

void TcpBroadcaster::accept()
{
    while (QTcpSocket *client = m_server.nextPendingConnection()) {
        if (m_finishing) {
            client->abort();
            client->deleteLater();
            continue;
        }
        m_clients.append(client);
        connect(client, &QTcpSocket::disconnected, this, [this, client] { dropClient(client); });
        // Whatever a reader sends is of no interest to an indicator.
        connect(client, &QTcpSocket::readyRead, client, [client] { client->readAll(); });
        emit clientConnected();
    }
}

void TcpBroadcaster::dropClient(QTcpSocket *client)
{
    if (!m_clients.removeOne(client))
        return;
    client->deleteLater();
    if (m_finishing && m_clients.isEmpty())
        announceFinished();
}

void TcpBroadcaster::announceFinished()
{
    if (m_finished)
        return;
    m_finished = true;
    emit finished();
}

void TcpBroadcaster::send(const QByteArray &frame)
{
    for (QTcpSocket *client : std::as_const(m_clients))
        if (client->bytesToWrite() < maxQueuedBytes)
            client->write(frame);
}

void TcpBroadcaster::finish()
{
    m_finishing = true;
    m_server.close();
    if (m_clients.isEmpty()) {
        QTimer::singleShot(0, this, &TcpBroadcaster::announceFinished);
        return;
    }
    const auto clients = m_clients;
    for (QTcpSocket *client : clients)
        client->disconnectFromHost(); // sends what is queued first
    // A client that never acknowledges does not keep us alive.
    QTimer::singleShot(2000, this, [this] {
        const auto rest = m_clients;
        for (QTcpSocket *client : rest)
            client->abort();
        announceFinished();
    });
}

} // namespace sim
