#include "SerialPort.h"

#include "PortNames.h"

#include <QDir>
#include <QFileInfo>

namespace serial {

SerialPort::SerialPort(QObject *parent) : QObject(parent)
{
    connect(&m_port, &QSerialPort::readyRead, this, &SerialPort::onReadyRead);
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialPort::onError);
}

SerialPort::~SerialPort()
{
    close();
}

void SerialPort::setSettings(const SerialSettings &s)
{
    m_settings = s;
    if (connected())
        applyLineSettings();
}

void SerialPort::setBaudRate(qint32 v)
{
    m_settings.baudRate = v;
    if (connected())
        applyLineSettings();
}

void SerialPort::setDataBits(QSerialPort::DataBits v)
{
    m_settings.dataBits = v;
    if (connected())
        applyLineSettings();
}

void SerialPort::setStopBits(QSerialPort::StopBits v)
{
    m_settings.stopBits = v;
    if (connected())
        applyLineSettings();
}

void SerialPort::setParity(QSerialPort::Parity v)
{
    m_settings.parity = v;
    if (connected())
        applyLineSettings();
}

void SerialPort::setFlowControl(QSerialPort::FlowControl v)
{
    m_settings.flowControl = v;
    if (connected())
        applyLineSettings();
}

bool SerialPort::applyLineSettings()
{
    // termios has no one-and-a-half stop bits. A receiver checks only the first stop bit, so two
    // read the same line; the setting itself stays 1.5 and is stored as such.
    const QSerialPort::StopBits stop =
        m_settings.stopBits == QSerialPort::OneAndHalfStop ? QSerialPort::TwoStop : m_settings.stopBits;
    const bool ok = m_port.setBaudRate(m_settings.baudRate) && m_port.setDataBits(m_settings.dataBits)
        && m_port.setStopBits(stop) && m_port.setParity(m_settings.parity)
        && m_port.setFlowControl(m_settings.flowControl);
    if (!ok)
        m_error = m_port.errorString();
    return ok;
}

bool SerialPort::open()
{
    close();
    m_error.clear();
    const QString path = devicePath(m_settings.port);
    if (path.isEmpty()) {
        m_error = tr("Nenhuma porta serial informada");
        return false;
    }
    if (!QFileInfo::exists(path)) {
        m_error = tr("O dispositivo %1 não existe").arg(path);
        return false;
    }
    m_port.setPortName(path);
    m_device = path;
    ++m_session;
    if (!m_port.open(QIODevice::ReadWrite)) {
        m_error = m_port.errorString();
        return false;
    }
    if (!applyLineSettings()) {
        m_port.close();
        return false;
    }
    // A new stream: an unfinished packet from before does not belong to it.
    emit buffersCleared();
    return true;
}

void SerialPort::close()
{
    if (m_port.isOpen())
        m_port.close();
}

void SerialPort::clearBuffers()
{
    if (m_port.isOpen())
        m_port.clear(QSerialPort::AllDirections);
    emit buffersCleared();
}

void SerialPort::discardBacklog()
{
    QByteArray held;
    if (m_port.isOpen()) {
        // Read rather than cleared: clearing the input would cut the packet arriving right now.
        held = m_port.readAll();
        m_port.clear(QSerialPort::Output);
    }
    emit backlogDiscarded(held);
}

QByteArray SerialPort::listen(int attempts, int intervalMs, qint64 maxSize)
{
    if (!connected())
        return {};
    QByteArray got;
    m_listening = true;
    for (int i = 0; i < attempts && got.isEmpty() && m_port.isOpen(); ++i) {
        if (m_port.bytesAvailable() == 0)
            m_port.waitForReadyRead(intervalMs);
        got = m_port.read(maxSize);
    }
    m_listening = false;
    // Whatever came after the listening window goes on to the packets as usual.
    if (m_port.isOpen() && m_port.bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &SerialPort::onReadyRead, Qt::QueuedConnection);
    return got;
}

void SerialPort::onReadyRead()
{
    if (m_listening || !m_port.isOpen())
        return;
    const QByteArray chunk = m_port.readAll();
    if (!chunk.isEmpty())
        emit dataReceived(chunk);
}

void SerialPort::onError(QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::NoError)
        return;
    m_error = m_port.errorString();
    // The device went away (adapter unplugged: ResourceError; far end of a pseudo-terminal hung up:
    // a read that returns nothing, ReadError). Close, or the notifier keeps reporting it, and tell
    // the owner, whose readings stopped. Queued, so the port is not closed under its own signal.
    if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError)
        QMetaObject::invokeMethod(
            this,
            [this, session = m_session] {
                if (session != m_session || !m_port.isOpen())
                    return;
                close();
                emit linkLost();
            },
            Qt::QueuedConnection);
}

bool SerialPort::storeSettings(const QString &folder, const QString &fileName) const
{
    return serial::storeSettings(m_settings, QDir(folder).filePath(fileName));
}

bool SerialPort::loadSettings(const QString &folder, const QString &fileName)
{
    SerialSettings s = m_settings;
    if (!serial::loadSettings(s, QDir(folder).filePath(fileName)))
        return false;
    setSettings(s);
    return true;
}

} // namespace serial
