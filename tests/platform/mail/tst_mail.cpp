// The SMTP client against a real SMTP server on loopback: what arrives is what was sent, the
// account's authentication and secure-connection flags are honoured, and a certificate nobody
// vouches for is refused unless the caller names it as trusted.
#include "platform/mail/Mail.h"
#include "tests/support/SmtpServer.h"

#include <QtTest>

using testsupport::SmtpServer;

// initTestCase runs first and leaves the certificate pair that the TLS tests serve; if it fails,
// Qt Test runs none of the other slots. Each sending test then starts its own SmtpServer as a
// local, sends through mail::send and reads back what that server recorded, so messages from one
// test or data row cannot be counted in another.
class TestMail : public QObject {
    Q_OBJECT
    QTemporaryDir certDir;
    // Filled by initTestCase. The server presents cert, and a trusting row passes the same value
    // as Options::caFile, so what the client trusts is exactly what it is shown.
    QString cert, key;

    // Builds the same message at every call, which lets conexaoSegura send one copy and compare
    // the received body with another.
    static mail::Message mensagem()
    {
        mail::Message m;
        // Two recipients, so the envelope check covers both addresses and their order.
        m.recipients = {QStringLiteral("ana.ribeiro@valeverde.example"), QStringLiteral("carlos.souza@valeverde.example")};
        m.subject = QStringLiteral("Liberação Romaneio 5004 com divergência de peso");
        // The text is chosen to strain the transfer encoding: a euro sign that Latin-1 cannot
        // hold, a blank line, runs of spaces, a space just before a line break, and a last line of
        // more than 300 characters with no line break at its end.
        m.body = QStringLiteral("Em 15/12/2026 10:20:30 o usuário SUPERVISOR, liberou\r\n\r\nPeso Balanção:      20050 kg \r\n"
                                "Justificativa: caminhão com \"estrado\" novo; ção ÁÉÍ €")
                 + QString(300, u'x') + QStringLiteral(" fim");
        return m;
    }

private slots:
    void initTestCase()
    {
        // Checked here so that a machine without the interpreter fails once, with a clear cause,
        // before any server is started.
        QVERIFY(QFile::exists(QStringLiteral("/usr/bin/python3")));
        QVERIFY2(testsupport::certificadoAutoAssinado(certDir.path(), &cert, &key), "openssl req failed");
    }

    void destinatariosSeparadosPorPontoEVirgula()
    {
        // Cutting at the semicolons gives five pieces, two of them empty (between the double
        // semicolon and after the last one); those are dropped and the others lose their leading
        // space, which leaves three.
        QCOMPARE(mail::splitRecipients(QStringLiteral(" a@x.example; b@y.example;;c@z.example;")),
                 (QStringList{QStringLiteral("a@x.example"), QStringLiteral("b@y.example"), QStringLiteral("c@z.example")}));
        QVERIFY(mail::splitRecipients(QString()).isEmpty());
    }

    void seguranca_data()
    {
        QTest::addColumn<bool>("flag");
        QTest::addColumn<int>("porta");
        // The enum travels as int, a type Qt Test can store and print without further
        // registration.
        QTest::addColumn<int>("esperado");
        // The flag is decided before the port: 465 without the flag is still unencrypted. With the
        // flag, 465 alone gives implicit TLS and the other ports tested give STARTTLS.
        QTest::newRow("sem") << false << 465 << int(mail::Account::Security::None);
        QTest::newRow("465") << true << 465 << int(mail::Account::Security::ImplicitTls);
        QTest::newRow("587") << true << 587 << int(mail::Account::Security::StartTls);
        QTest::newRow("25") << true << 25 << int(mail::Account::Security::StartTls);
    }
    void seguranca()
    {
        QFETCH(bool, flag);
        QFETCH(int, porta);
        QFETCH(int, esperado);
        QCOMPARE(int(mail::securityFor(flag, porta)), esperado);
    }

    // Subject, envelope and body arrive byte for byte, read back by Python's e-mail reader.
    void mensagemChegaComoEnviada()
    {
        SmtpServer s;
        QVERIFY(s.start());
        mail::Account a{QStringLiteral("127.0.0.1"), s.port(), QStringLiteral("faturamento@valeverde.example"), {}, false};
        const mail::Message m = mensagem();
        const mail::Result r = mail::send(a, m);
        QVERIFY2(r.ok, qPrintable(r.error));
        const auto recebidas = s.mensagens();
        // The count comes first because QCOMPARE leaves the function on failure, so the indexing
        // below never meets an empty list.
        QCOMPARE(recebidas.size(), 1);
        QCOMPARE(recebidas[0].from, QByteArray("faturamento@valeverde.example"));
        QCOMPARE(recebidas[0].rcpt, (QList<QByteArray>{"ana.ribeiro@valeverde.example", "carlos.souza@valeverde.example"}));
        QCOMPARE(recebidas[0].subject, m.subject.toUtf8());
        QCOMPARE(recebidas[0].body, m.body.toUtf8());
        // The account sets no security mode, so the session must have stayed in plain text.
        QCOMPARE(recebidas[0].tls, QByteArray("0"));
    }

    void servidorInalcancavel()
    {
        int porta = 0;
        {
            QTcpServer livre;
            QVERIFY(livre.listen(QHostAddress::LocalHost, 0));
            // Port 0 made the system pick a free port. It has to be read while the server still
            // listens; the end of the block closes it, and the send below then finds nobody there.
            porta = livre.serverPort();
        }
        mail::Account a{QStringLiteral("127.0.0.1"), porta, QStringLiteral("x@valeverde.example"), {}, false};
        const mail::Result r = mail::send(a, mensagem());
        QVERIFY(!r.ok);
        QVERIFY(!r.error.isEmpty());
    }

    // Secure connections with a self-signed certificate: refused unless trusted; with it trusted,
    // the login goes through TLS and only the right password is accepted.
    void conexaoSegura_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("confia");
        QTest::addColumn<QByteArray>("senha");
        QTest::addColumn<bool>("entregue");
        const int starttls = int(SmtpServer::Tls::StartTls), implicito = int(SmtpServer::Tls::Implicit);
        // The password is right here, so the refusal can only come from the certificate.
        QTest::newRow("starttls sem confiar") << starttls << false << QByteArray("S3nh@Certa") << false;
        QTest::newRow("starttls confiando") << starttls << true << QByteArray("S3nh@Certa") << true;
        // Differs from the server's password in letter case alone, so a comparison that ignored
        // case would be caught.
        QTest::newRow("starttls senha errada") << starttls << true << QByteArray("s3nh@certa") << false;
        // An empty password stands for a row without login; the certificate is again the only
        // reason to refuse.
        QTest::newRow("implicito sem confiar") << implicito << false << QByteArray() << false;
        QTest::newRow("implicito confiando") << implicito << true << QByteArray() << true;
    }
    void conexaoSegura()
    {
        QFETCH(int, modo);
        QFETCH(bool, confia);
        QFETCH(QByteArray, senha);
        QFETCH(bool, entregue);
        // One switch for both sides: without a password the server is given no user to demand and
        // the client does not try to log in.
        const bool autentica = !senha.isEmpty();
        SmtpServer s;
        // The server is given the correct password in every row; only the client's copy varies.
        QVERIFY(s.start(SmtpServer::Tls(modo), cert, key, autentica ? QByteArray("faturamento@valeverde.example") : QByteArray(),
                        QByteArray("S3nh@Certa")));
        mail::Account a;
        a.host = QStringLiteral("127.0.0.1");
        a.port = s.port();
        a.address = QStringLiteral("faturamento@valeverde.example");
        a.password = QString::fromUtf8(senha);
        a.authenticate = autentica;
        // The client's mode has to follow the server's, since with implicit TLS the handshake
        // comes before any SMTP text and with STARTTLS after it.
        a.security = modo == int(SmtpServer::Tls::StartTls) ? mail::Account::Security::StartTls
                                                            : mail::Account::Security::ImplicitTls;
        mail::Options o;
        if (confia)
            o.caFile = cert;
        const mail::Result r = mail::send(a, mensagem(), o);
        QCOMPARE(r.ok, entregue);
        const auto recebidas = s.mensagens();
        // Checked on the server too: a failed send must not have left a message behind.
        QCOMPARE(recebidas.size(), entregue ? 1 : 0);
        if (!entregue) {
            // The error text must not reveal the password. Every string contains the empty string,
            // so rows without a password need the second condition to pass.
            QVERIFY(!r.error.contains(QString::fromUtf8(senha)) || senha.isEmpty());
            return;
        }
        QCOMPARE(recebidas[0].tls, QByteArray("1"));
        QCOMPARE(recebidas[0].login, autentica ? QByteArray("faturamento@valeverde.example") : QByteArray());
        QCOMPARE(recebidas[0].body, mensagem().body.toUtf8());
    }

    // Without the secure flag nothing is encrypted, so a server that demands STARTTLS refuses.
    void semFlagSeguroNaoNegociaTls()
    {
        SmtpServer s;
        QVERIFY(s.start(SmtpServer::Tls::StartTls, cert, key));
        mail::Account a{QStringLiteral("127.0.0.1"), s.port(), QStringLiteral("x@valeverde.example"), {}, false};
        QVERIFY(!mail::send(a, mensagem()).ok);
        // The refusal has to come before delivery, not after the message was taken.
        QCOMPARE(s.mensagens().size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestMail)
#include "tst_mail.moc"
