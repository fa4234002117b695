/*
 * Runs the link operations on a plain QObject, finding out by qobject_cast whether it is a serial
 * port or a socket. A serial link is open or refused when openLink() returns, while a socket has
 * only begun to connect and needs verifySocketLink() afterwards. The port search probes one name
 * after another on the same SerialPort, so its port name changes as it goes.
 */
#include "LinkOperations.h"

#include "LinkMessages.h"

#include <algorithm>
#include <array>

namespace serial {

namespace {

constexpr std::array<qint32, 15> usualBaudRates = {110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                                                   19200, 38400, 56000, 57600, 115200, 128000, 256000};

} // namespace

void applyLinkSettings(SerialPort &port, const LinkSettings &s)
{
    // Starting from the current settings is what lets an unusable number keep the old value: a
    // baud rate of 0 or 9601 changes nothing.
    SerialSettings r = port.settings();
    r.port = s.portName;
    if (std::find(usualBaudRates.begin(), usualBaudRates.end(), s.baudRate) != usualBaudRates.end())
        r.baudRate = s.baudRate;
    if (s.dataBits >= 5 && s.dataBits <= 8)
        r.dataBits = QSerialPort::DataBits(s.dataBits);
    // 1.5 is exact in a double, so comparing with == is reliable. An unset 0 becomes two stop bits
    // here, unlike the baud rate and data bits.
    if (s.stopBits == 1)
        r.stopBits = QSerialPort::OneStop;
    else if (s.stopBits == 1.5)
        r.stopBits = QSerialPort::OneAndHalfStop;
    else
        r.stopBits = QSerialPort::TwoStop;
    r.parity = s.parity;
    r.flowControl = s.flowControl;
    port.setSettings(r);
}

bool openLink(QObject *component, const LinkSettings &s, const QString &settingsFolder)
{
    // Must come before the new settings are applied, since closing stores the settings the port
    // has at that moment.
    closeLink(component, settingsFolder);
    if (auto *port = qobject_cast<SerialPort *>(component)) {
        if (s.configured)
            applyLinkSettings(*port, s);
        else
            port->loadSettings(settingsFolder, settingsFileName);
        if (s.portName.isEmpty())
            return false;
        if (!portAvailable(s.portName)) {
            showMessage(portUnavailableMessage(s.portName));
            return false;
        }
        if (!port->open())
            return false;
        port->clearBuffers();
        return true;
    }
    if (auto *socket = qobject_cast<ClientSocket *>(component)) {
        socket->setHost(s.host);
        socket->setPort(s.tcpPort);
        if (!socket->open())
            showMessage(socketOpenFailedMessage(s.host, s.tcpPort, socket->errorString()));
        // False even when connecting has started, so for a socket it does not mean failure.
        return false;
    }
    showMessage(unknownDeviceMessage());
    return false;
}

void closeLink(QObject *component, const QString &settingsFolder)
{
    if (auto *port = qobject_cast<SerialPort *>(component)) {
        if (!port->connected())
            return;
        if (!settingsFolder.isEmpty())
            port->storeSettings(settingsFolder, settingsFileName);
        port->clearBuffers();
        port->close();
    } else if (auto *socket = qobject_cast<ClientSocket *>(component)) {
        socket->close();
    }
}

// Call it only after a successful start: an unconnected socket ends the wait at once and brings up
// the message.
bool verifySocketLink(ClientSocket &socket, int waitMs)
{
    if (socket.waitForActive(waitMs))
        return true;
    showMessage(socketUnavailableMessage(socket.host(), socket.port()));
    return false;
}

QByteArray probeSerialPort(SerialPort &port, const QString &name)
{
    port.close();
    port.setPort(name);
    if (!port.open())
        return {};
    // With 4 ms gaps a silent port costs roughly 120 ms, so ten silent candidates take over a
    // second.
    return port.listen(31, 4, 1024);
}

std::optional<DetectedPort> detectSerialPort(SerialPort &port, const QStringList &candidates)
{
    // Copied first because each probe sets another name on `port`. When none answers, `port` is
    // left set to the last name tried.
    const QString current = port.port();
    if (!probeSerialPort(port, current).isEmpty())
        return DetectedPort{current, false};
    for (const QString &name : candidates)
        if (!probeSerialPort(port, name).isEmpty())
            return DetectedPort{name, true};
    showMessage(scaleNotFoundMessage());
    return std::nullopt;
}

} // namespace serial
