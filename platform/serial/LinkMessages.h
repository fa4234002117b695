#pragma once
// What the links tell the operator, and the one seam those messages go through. The form
// framework installs its message service here; tests install a handler that records.
#include <QString>

#include <functional>

namespace serial {

struct LinkMessage {
    QString caption; // empty: the standard caption of a warning dialog
    QString text;
    bool operator==(const LinkMessage &) const = default;
};

using MessageHandler = std::function<void(const LinkMessage &)>;

// Installs `handler` (an empty one restores the default: a warning box with an OK button, or a
// log line where there is no widget application) and returns the previous one.
MessageHandler setMessageHandler(MessageHandler handler);
// Shows `message` as a warning with an OK button.
void showMessage(const LinkMessage &message);

// A serial port named in the parameters is missing or held by someone else.
LinkMessage portUnavailableMessage(const QString &port);
// The TCP link did not come up after the wait.
LinkMessage socketUnavailableMessage(const QString &host, qint32 port);
// The TCP link could not even be started.
LinkMessage socketOpenFailedMessage(const QString &host, qint32 port, const QString &reason);
// A link component of a kind the links do not know.
LinkMessage unknownDeviceMessage();
// The port sweep heard no indicator.
LinkMessage scaleNotFoundMessage();
// An open link dropped (device removed, peer closed, silence); reconnection runs on its own.
// `reason` in the operator's words; `detail`, the system's own text, only beside it.
LinkMessage linkLostMessage(const QString &link, const QString &reason, const QString &detail = QString());

} // namespace serial
