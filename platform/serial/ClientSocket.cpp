#include "ClientSocket.h"

#include <QEventLoop>
#include <QTimer>

namespace serial {

ClientSocket::ClientSocket(QObject *parent) : QObject(parent)
{
    connect(&m_socket, &QTcpSocket::readyRead, this, [this] {
        const QByteArray data = m_socket.readAll();
        if (!data.isEmpty())
            emit dataReceived(data);
    });
    connect(&m_socket, &QTcpSocket::connected, this, &ClientSocket::connected);
    connect(&m_socket, &QTcpSocket::disconnected, this, &ClientSocket::disconnected);
    connect(&m_socket, &QTcpSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError) { m_error = m_socket.errorString(); });
}

ClientSocket::~ClientSocket()
{
    // No signals to an owner that is being torn down.
    m_socket.disconnect(this);
    m_socket.abort();
}

bool ClientSocket::open()
{
    close();
    m_error.clear();
    if (m_host.trimmed().isEmpty()) {
        m_error = tr("Nenhum servidor informado");
        return false;
    }
    if (m_port < 1 || m_port > 65535) {
        m_error = tr("Porta TCP inválida: %1").arg(m_port);
        return false;
    }
    m_socket.connectToHost(m_host.trimmed(), quint16(m_port));
    return true;
}

void ClientSocket::close()
{
    if (m_socket.state() != QAbstractSocket::UnconnectedState)
        m_socket.abort();
}

bool ClientSocket::active() const
{
    return m_socket.state() == QAbstractSocket::ConnectedState;
}

bool ClientSocket::waitForActive(int ms)
{
    if (active())
        return true;
    if (m_socket.state() == QAbstractSocket::UnconnectedState)
        return false;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(&m_socket, &QTcpSocket::connected, &loop, &QEventLoop::quit);
    connect(&m_socket, &QTcpSocket::stateChanged, &loop, [&loop](QAbstractSocket::SocketState s) {
        if (s == QAbstractSocket::UnconnectedState)
            loop.quit();
    });
    timer.start(ms);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return active();
}

} // namespace serial
