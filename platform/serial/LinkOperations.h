#pragma once
// Opening, checking and closing the link to a scale indicator, serial or TCP, and the search of
// the serial ports for an indicator that is sending. Operator messages go through LinkMessages.
#include "ClientSocket.h"
#include "PortNames.h"
#include "SerialPort.h"

#include <QObject>
#include <QSerialPort>
#include <QString>

#include <optional>

namespace serial {

// The settings file of a workstation whose link has no parameters.
inline const QString settingsFileName = QStringLiteral("PORT.INI");

// A link as the scale parameters describe it.
struct LinkSettings {
    bool configured = false; // false: the serial settings come from the settings file instead
    QString portName;        // serial port as stored
    qint32 baudRate = 0;
    qint32 dataBits = 0;
    double stopBits = 0;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::FlowControl flowControl = QSerialPort::NoFlowControl;
    QString host; // TCP indicator
    qint32 tcpPort = 0;
};

// Applies `s` to the serial component: the port name; a baud rate from the usual list (110 to
// 256000) and 5 to 8 data bits, any other number leaving the component's value; stop bits 1 and
// 1.5 as given and any other value two; parity and flow control as given.
void applyLinkSettings(SerialPort &port, const LinkSettings &s);

// (Re)opens the link of `component`, a SerialPort or a ClientSocket, after closing it as
// closeLink(component, settingsFolder) does.
// Serial: the settings of `s`, or without `configured` those of the settings file in
// `settingsFolder`; then, when `s.portName` is given, the port opens and its buffers are cleared,
// or the operator hears that it is missing or busy. A device that refuses to open is absorbed.
// Socket: connecting starts in the background; when it cannot start the operator hears why.
// Any other component: the operator hears that it is unknown.
// True only when a serial port was opened.
bool openLink(QObject *component, const LinkSettings &s, const QString &settingsFolder);

// Closes the link of `component` when open. A connected serial port first stores its settings in
// `settingsFolder` (nothing is stored when it is empty; a failure to store is ignored) and clears
// its buffers.
void closeLink(QObject *component, const QString &settingsFolder = {});

// Waits for a just-opened TCP link (events keep running, user input waits); when it is not up
// after `waitMs` the operator hears so. True when it is up.
bool verifySocketLink(ClientSocket &socket, int waitMs = 600);

// Opens `port` on the port `name` and returns the first bytes it receives within the listening
// window (31 reads, up to 4 ms apart, 1024 bytes at most); empty when it does not open or stays
// silent. The port stays open on `name` when it opened.
QByteArray probeSerialPort(SerialPort &port, const QString &name);

struct DetectedPort {
    QString name;
    bool fromSweep = false; // found among the candidates, not on the port it was set to
};

// Probes the port `port` is set to, then each of `candidates` in order, and stops at the first
// that sends something; `port` stays open there. When none does, the operator hears that the
// scale was not found.
std::optional<DetectedPort> detectSerialPort(SerialPort &port,
                                             const QStringList &candidates = detectionCandidates());

} // namespace serial
