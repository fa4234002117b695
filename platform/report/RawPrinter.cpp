/*
 * Delivers a block of bytes to a CUPS queue, a TCP printer port or a file, without changing them.
 * sendRaw() picks the route from the form of the destination text and calls one of three helpers,
 * each of which blocks until its route has taken the bytes or throws PrintError. The job title
 * matters only to the CUPS route. rawQueues() supplies names that sendRaw() accepts as they are.
 */
#include "RawPrinter.h"

#include <QFile>
#include <QObject>
#include <QTcpSocket>
#include <QUrl>

#include <cups/cups.h>

namespace report {

QStringList rawQueues()
{
    QStringList queues;
    cups_dest_t *dests = nullptr;
    const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    for (int i = 0; i < n; ++i)
        queues << QString::fromUtf8(dests[i].name);
    // This frees the names as well, which is why they were copied into QStrings first.
    cupsFreeDests(n, dests);
    return queues;
}

namespace {

void toSocket(const QUrl &url, const QByteArray &bytes)
{
    QTcpSocket socket;
    socket.connectToHost(url.host(), quint16(url.port(9100)));
    // The raw port takes the job and closes nothing on its side: a bounded wait at each step.
    if (!socket.waitForConnected(5000))
        throw PrintError(QObject::tr("Impressora %1 não respondeu: %2").arg(url.toString(), socket.errorString()));
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = socket.write(bytes.constData() + written, bytes.size() - written);
        if (n < 0)
            throw PrintError(QObject::tr("Falha ao enviar à impressora %1: %2").arg(url.toString(), socket.errorString()));
        written += n;
    }
    // write() only fills the socket's own buffer, so the bytes are not sent until this drains. The
    // 10 seconds apply to each wait, so a slow printer that keeps accepting data can take longer
    // in total.
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(10000))
            throw PrintError(QObject::tr("Falha ao enviar à impressora %1: %2").arg(url.toString(), socket.errorString()));
    socket.disconnectFromHost();
    // The socket may already be closed here, and then there is nothing to wait for. A timeout is
    // not an error, as the buffer was emptied above.
    if (socket.state() != QAbstractSocket::UnconnectedState)
        socket.waitForDisconnected(2000);
}

void toFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // flush() is part of the test because a full disk may show only when the buffered bytes are
    // written out.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush())
        throw PrintError(QObject::tr("Não foi possível gravar o arquivo %1: %2").arg(path, f.errorString()));
}

void toQueue(const QString &queue, const QByteArray &bytes, const QString &title)
{
    const QByteArray name = queue.toUtf8(), jobTitle = title.toUtf8();
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), jobTitle.constData(), 0, nullptr);
    if (job <= 0)
        throw PrintError(QObject::tr("Impressora %1: %2").arg(queue, QString::fromUtf8(cupsLastErrorString())));
    // The three calls must run in this order; the first that fails skips the rest.
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), job, jobTitle.constData(), CUPS_FORMAT_RAW, 1) != HTTP_STATUS_CONTINUE
        || cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.constData(), size_t(bytes.size())) != HTTP_STATUS_CONTINUE
        || cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData()) != IPP_STATUS_OK) {
        // Read before cancelling, since the cancel request replaces CUPS's last error. The cancel
        // keeps a job without its document from staying in the queue.
        const QString why = QString::fromUtf8(cupsLastErrorString());
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
        throw PrintError(QObject::tr("Impressora %1: %2").arg(queue, why));
    }
}

} // namespace

void sendRaw(const QString &destination, const QByteArray &bytes, const QString &jobTitle)
{
    const QString d = destination.trimmed();
    if (d.isEmpty())
        throw PrintError(QObject::tr("Nenhuma impressora escolhida."));
    if (d.startsWith(QLatin1String("socket://"), Qt::CaseInsensitive)) {
        const QUrl url(d);
        if (!url.isValid() || url.host().isEmpty())
            throw PrintError(QObject::tr("Endereço de impressora inválido: %1").arg(d));
        toSocket(url, bytes);
    } else if (d.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        toFile(QUrl(d).toLocalFile(), bytes);
    } else if (d.startsWith(QLatin1Char('/'))) {
        toFile(d, bytes);
    } else {
        toQueue(d, bytes, jobTitle);
    }
}

} // namespace report
