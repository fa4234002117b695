#pragma once
// A real SMTP server on loopback for the tests: Debian's aiosmtpd (`/usr/bin/python3 -m aiosmtpd`)
// with the handler of caixa_smtp.py, which stores every received message in a folder where the
// test reads it back, decoded by Python's own e-mail reader.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace testsupport {

struct MensagemRecebida {
    QByteArray from, subject, body, data, login, tls;
    QList<QByteArray> rcpt;
};

class SmtpServer {
public:
    enum class Tls { None, StartTls, Implicit };

    // cert/key: PEM files (for the TLS modes); user/password: AUTH accepted for these only.
    bool start(Tls tls = Tls::None, const QString &cert = {}, const QString &key = {}, const QByteArray &user = {},
               const QByteArray &password = {})
    {
        {
            QTcpServer probe;
            if (!probe.listen(QHostAddress::LocalHost, 0))
                return false;
            m_port = probe.serverPort();
        }
        QStringList args{QStringLiteral("-m"), QStringLiteral("aiosmtpd"), QStringLiteral("-n"), QStringLiteral("-c"),
                         QStringLiteral("caixa_smtp.Caixa"), QStringLiteral("-l"),
                         QStringLiteral("127.0.0.1:%1").arg(m_port)};
        if (tls == Tls::StartTls)
            args << QStringLiteral("--tlscert") << cert << QStringLiteral("--tlskey") << key;
        else if (tls == Tls::Implicit)
            args << QStringLiteral("--smtpscert") << cert << QStringLiteral("--smtpskey") << key;
        args << m_dir.path() + QStringLiteral("/caixa");
        QDir().mkpath(m_dir.path() + QStringLiteral("/caixa"));
        if (!user.isEmpty()) {
            // The password reaches the server in a file of its own, not on its command line.
            QFile f(m_dir.path() + QStringLiteral("/cred"));
            if (!f.open(QIODevice::WriteOnly))
                return false;
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            f.write(user + '\n' + password);
            f.close();
            args << f.fileName();
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PYTHONPATH"), QStringLiteral(BALANCA_SOURCE_DIR "/tests/support"));
        m_proc.setProcessEnvironment(env);
        m_proc.setProcessChannelMode(QProcess::ForwardedChannels);
        m_proc.start(QStringLiteral("/usr/bin/python3"), args);
        if (!m_proc.waitForStarted(10000))
            return false;
        // Ready once it accepts a connection.
        for (int i = 0; i < 300; ++i) {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, m_port);
            if (s.waitForConnected(200))
                return true;
            if (m_proc.state() == QProcess::NotRunning)
                return false;
            QThread::msleep(50);
        }
        return false;
    }

    ~SmtpServer()
    {
        if (m_proc.state() != QProcess::NotRunning) {
            m_proc.terminate();
            if (!m_proc.waitForFinished(5000))
                m_proc.kill();
            m_proc.waitForFinished(2000);
        }
    }

    int port() const { return m_port; }
    QString folder() const { return m_dir.path(); }

    // The messages received so far, in order.
    QList<MensagemRecebida> mensagens() const
    {
        QList<MensagemRecebida> out;
        for (int n = 1;; ++n) {
            const QString d = m_dir.path() + QStringLiteral("/caixa/%1/").arg(n);
            if (!QDir(d).exists())
                break;
            auto ler = [&](const char *nome) {
                QFile f(d + QLatin1String(nome));
                return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            };
            MensagemRecebida m;
            m.from = ler("from");
            m.subject = ler("subject");
            m.body = ler("body");
            m.data = ler("data");
            m.login = ler("login");
            m.tls = ler("tls");
            m.rcpt = ler("rcpt").split('\n');
            out << m;
        }
        return out;
    }

private:
    QTemporaryDir m_dir;
    QProcess m_proc;
    int m_port = 0;
};

// A self-signed certificate for localhost / 127.0.0.1, made by the openssl command.
inline bool certificadoAutoAssinado(const QString &dir, QString *cert, QString *key)
{
    *cert = dir + QStringLiteral("/cert.pem");
    *key = dir + QStringLiteral("/key.pem");
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral("openssl"),
            {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
             QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
             QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
             QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1"), QStringLiteral("-keyout"), *key,
             QStringLiteral("-out"), *cert});
    return p.waitForFinished(60000) && p.exitCode() == 0;
}

} // namespace testsupport
