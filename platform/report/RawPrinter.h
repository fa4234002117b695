#pragma once
// Sends a job's bytes to a printer untouched: a CUPS queue (raw job), a network printer's raw
// port ("socket://host:9100"), or a file ("file:///path" or an absolute path) when there is no
// printer at all.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace report {

class PrintError : public std::runtime_error {
public:
    explicit PrintError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// The CUPS queues this machine knows (empty without a CUPS server).
QStringList rawQueues();

// Sends the bytes to the destination; throws PrintError with the reason when it fails.
void sendRaw(const QString &destination, const QByteArray &bytes, const QString &jobTitle);

} // namespace report
