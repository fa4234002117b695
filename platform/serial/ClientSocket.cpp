/*
 * Wraps a QTcpSocket whose signals reach the owner through lambdas set up once in the constructor.
 * m_session and m_closing together decide which losses are reported: the first ties a queued
 * report to the connection it belongs to, the second mutes the state change caused by our own
 * abort(). open() returns before the connection exists, and waitForActive() turns that into a
 * bounded wait.
 */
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
    connect(&m_socket, &QTcpSocket::connected, this, [this] {
        m_socket.setSocketOption(QAbstractSocket::KeepAliveOption, 1);
        emit connected();
    });
    connect(&m_socket, &QTcpSocket::disconnected, this, &ClientSocket::disconnected);
    connect(&m_socket, &QTcpSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError) { m_error = m_socket.errorString(); });
    // A failed attempt and a dropped connection both end in UnconnectedState, so one test covers
    // both. An error text that follows this state change in the same call still replaces the
    // fallback before the queued linkLost() runs.
    connect(&m_socket, &QTcpSocket::stateChanged, this, [this](QAbstractSocket::SocketState s) {
        if (s == QAbstractSocket::UnconnectedState && !m_closing) {
            if (m_error.isEmpty())
                m_error = tr("Conexão encerrada pelo indicador");
            // Queued: the owner may reopen at once, which must not happen under the socket's signal.
            // A report meant for an earlier connection is dropped.
            QMetaObject::invokeMethod(
                this, [this, session = m_session] { if (session == m_session) emit linkLost(); },
                Qt::QueuedConnection);
        }
    });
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
    ++m_session;
    if (m_host.trimmed().isEmpty()) {
        m_error = tr("Nenhum servidor informado");
        return false;
    }
    // Checked before the cast to quint16, which would turn 65537 into port 1.
    if (m_port < 1 || m_port > 65535) {
        m_error = tr("Porta TCP inválida: %1").arg(m_port);
        return false;
    }
    m_socket.connectToHost(m_host.trimmed(), quint16(m_port));
    return true;
}

void ClientSocket::close()
{
    ++m_session; // a loss reported before this close is no news to the owner
    if (m_socket.state() == QAbstractSocket::UnconnectedState)
        return;
    // abort() changes the state before it returns, so the flag needs to be up only around this
    // call.
    m_closing = true;
    m_socket.abort();
    m_closing = false;
}

bool ClientSocket::active() const
{
    return m_socket.state() == QAbstractSocket::ConnectedState;
}

bool ClientSocket::connecting() const
{
    return m_socket.state() == QAbstractSocket::HostLookupState || m_socket.state() == QAbstractSocket::ConnectingState;
}

bool ClientSocket::waitForActive(int ms)
{
    if (active())
        return true;
    // An attempt that has already failed sends no further state change, and the loop would run
    // until the timeout.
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
    // The state decides, not what ended the loop, so a connection that comes up just as the timer
    // fires still counts.
    return active();
}

} // namespace serial
