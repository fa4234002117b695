#pragma once
// Sends one plain-text e-mail through an SMTP server (libcurl). The account's flags decide the
// connection: authentication with the account's address and password, and a secure connection,
// implicit TLS on port 465 and STARTTLS (required, never silently skipped) on any other port.
// Certificates are checked against the system's authorities plus an optional extra file.
#include <QString>
#include <QStringList>

namespace mail {

struct Account {
    QString host;
    int port = 25;
    QString address;  // sender and login name
    QString password; // only used with authenticate
    bool authenticate = false;
    enum class Security { None, StartTls, ImplicitTls } security = Security::None;
};

// The company's one secure-connection flag: implicit TLS on the SMTPS port 465, STARTTLS elsewhere.
Account::Security securityFor(bool secureFlag, int port);

struct Message {
    QStringList recipients;
    QString subject;
    QString body; // sent as UTF-8, base64 transfer encoding, so every byte arrives as written
};

struct Options {
    QString caFile;          // extra trusted certificate(s), PEM
    int connectTimeoutS = 10;
    int totalTimeoutS = 60;
};

struct Result {
    bool ok = false;
    QString error; // readable cause when !ok; never holds the password
};

// Splits "a@x;b@y;" into addresses, blanks trimmed, empty parts dropped.
QStringList splitRecipients(const QString &list);

// The raw message (headers and body) as it goes to the server.
QByteArray compose(const Account &account, const Message &message);

Result send(const Account &account, const Message &message, const Options &options = {});

} // namespace mail
