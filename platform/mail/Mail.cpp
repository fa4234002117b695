/*
 * Builds a plain-text message and hands it to an SMTP server through libcurl, blocking until the
 * transfer ends or a timeout runs out. send() checks the host and recipients, has compose() write
 * the whole message into memory, then describes the transfer on a curl handle and runs it, while
 * readCallback() feeds curl from that buffer. securityFor() and splitRecipients() turn a flag, a
 * port and a semicolon list into the values that an Account and a Message hold. Failures come back
 * as text in Result, not as exceptions.
 */
#include "Mail.h"

#include "platform/clock/Clock.h"

#include <QDateTime>
#include <QUuid>
#include <curl/curl.h>
#include <algorithm>
#include <cstring>

namespace mail {

namespace {

// The local static runs curl_global_init once per process, on the first send; a thread that
// arrives during that run waits for it to finish.
void globalInit()
{
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}

// RFC 2047 encoded words, split so no encoded line grows past the header length limit.
QByteArray encodedHeader(const QString &text)
{
    bool ascii = true;
    // Control characters count as non-ASCII too, so a line break in the subject ends up inside the
    // base64 instead of starting a new header line.
    for (QChar c : text)
        if (c.unicode() > 126 || c.unicode() < 32)
            ascii = false;
    if (ascii && text.size() < 900)
        return text.toLatin1();
    QByteArray out;
    QString rest = text;
    while (!rest.isEmpty()) {
        QString chunk = rest.left(30);
        // Each encoded word is decoded on its own, so a surrogate pair must not be split: if the
        // 30th unit is a high surrogate, 29 are taken and the pair opens the next chunk. The size
        // test leaves the last chunk whole, so every round takes at least one unit and the loop
        // ends.
        if (chunk.size() < rest.size() && chunk.back().isHighSurrogate())
            chunk.chop(1);
        rest.remove(0, chunk.size());
        // A line break followed by a space continues the same header, and decoders drop that space
        // between neighbouring encoded words.
        if (!out.isEmpty())
            out += "\r\n ";
        out += "=?UTF-8?B?" + chunk.toUtf8().toBase64() + "?=";
    }
    return out;
}

struct Reader {
    QByteArray data;
    qsizetype pos = 0;
};

size_t readCallback(char *buffer, size_t size, size_t nitems, void *userdata)
{
    auto *r = static_cast<Reader *>(userdata);
    const size_t room = size * nitems;
    // Curl may ask for less than the whole message at a time, so pos carries on where the last
    // call stopped. At the end this is 0, and returning 0 tells curl that the upload is complete.
    const size_t left = size_t(r->data.size() - r->pos);
    const size_t n = std::min(room, left);
    std::memcpy(buffer, r->data.constData() + r->pos, n);
    r->pos += qsizetype(n);
    return n;
}

} // namespace

Account::Security securityFor(bool secureFlag, int port)
{
    if (!secureFlag)
        return Account::Security::None;
    return port == 465 ? Account::Security::ImplicitTls : Account::Security::StartTls;
}

QStringList splitRecipients(const QString &list)
{
    QStringList out;
    for (const QString &part : list.split(u';')) {
        const QString a = part.trimmed();
        if (!a.isEmpty())
            out << a;
    }
    return out;
}

QByteArray compose(const Account &account, const Message &message)
{
    QByteArray m;
    m += "Date: " + clocks::localNow().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    m += "From: <" + account.address.toUtf8() + ">\r\n";
    m += "To: ";
    for (qsizetype i = 0; i < message.recipients.size(); ++i)
        m += (i ? ",\r\n <" : "<") + message.recipients[i].toUtf8() + ">";
    m += "\r\n";
    m += "Subject: " + encodedHeader(message.subject) + "\r\n";
    m += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@balanca>\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: text/plain; charset=UTF-8\r\n";
    m += "Content-Transfer-Encoding: base64\r\n\r\n";
    const QByteArray b64 = message.body.toUtf8().toBase64();
    // Base64 lines keep to MIME's limit of 76 characters: a 100-byte body becomes 136 characters,
    // written as lines of 76 and 60. An empty body adds no line.
    for (qsizetype i = 0; i < b64.size(); i += 76)
        m += b64.mid(i, 76) + "\r\n";
    return m;
}

Result send(const Account &account, const Message &message, const Options &options)
{
    Result result;
    if (account.host.trimmed().isEmpty() || message.recipients.isEmpty()) {
        result.error = QStringLiteral("servidor de e-mail ou destinatários não informados");
        return result;
    }
    globalInit();
    CURL *curl = curl_easy_init();
    if (!curl) {
        result.error = QStringLiteral("não foi possível iniciar o envio de e-mail");
        return result;
    }
    const bool implicitTls = account.security == Account::Security::ImplicitTls;
    const QByteArray url = QStringLiteral("%1://%2:%3")
                               .arg(implicitTls ? QStringLiteral("smtps") : QStringLiteral("smtp"), account.host.trimmed())
                               .arg(account.port)
                               .toUtf8();
    const QByteArray from = "<" + account.address.toUtf8() + ">";
    const QByteArray user = account.address.toUtf8();
    const QByteArray password = account.password.toUtf8();
    const QByteArray caFile = options.caFile.toLocal8Bit();
    curl_slist *rcpt = nullptr;
    QList<QByteArray> keep;
    for (const QString &r : message.recipients) {
        keep << ("<" + r.toUtf8() + ">");
        rcpt = curl_slist_append(rcpt, keep.last().constData());
    }
    // Curl is given only pointers to reader, errbuf and the recipient list, so all three must stay
    // alive until the transfer is over.
    Reader reader{compose(account, message), 0};
    char errbuf[CURL_ERROR_SIZE] = {0};

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readCallback);
    curl_easy_setopt(curl, CURLOPT_READDATA, &reader);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(reader.data.size()));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    // Keeps curl from using signals for its timeouts, which would disturb a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(options.connectTimeoutS));
    // Limits the whole operation, connecting included: by default 10 seconds to connect and 60 in
    // all.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(options.totalTimeoutS));
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L); // the protocol trace would show the credentials
    if (account.security != Account::Security::None) {
        // CURLUSESSL_ALL makes the send fail when the server offers no STARTTLS. With smtps the
        // connection is encrypted from its first byte and needs no upgrade.
        if (!implicitTls)
            curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!caFile.isEmpty())
            curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
    }
    if (account.authenticate) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }

    const CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK) {
        result.ok = true;
    } else {
        result.error = QString::fromUtf8(curl_easy_strerror(code));
        // errbuf starts zeroed, so an empty first byte means curl left no detail and the general
        // text stands alone.
        if (errbuf[0])
            result.error += QStringLiteral(": ") + QString::fromUtf8(errbuf).trimmed();
    }
    curl_slist_free_all(rcpt);
    curl_easy_cleanup(curl);
    return result;
}

} // namespace mail
