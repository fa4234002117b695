// The running build's identity: the binary's SHA-256 against the checksum recorded beside it.
#include "platform/identity/SoftwareIdentity.h"

#include <QtTest>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

// Each data row and test shares one temporary directory, deleted with the test object, so files
// left by one row are still there for the next.
class TestSoftwareIdentity : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Returns the full path of the written file. WriteOnly truncates, so a later row replaces the
    // earlier content, and the QFile destructor flushes and closes before the caller reads it.
    QString write(const QString &name, const QByteArray &content)
    {
        QFile f(m_dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(f.fileName()));
        return f.fileName();
    }

private slots:
    void checksumAgainstTheBuilds_data()
    {
        QTest::addColumn<QByteArray>("binary");
        QTest::addColumn<QByteArray>("reference"); // the .sha256 file; empty: none
        QTest::addColumn<bool>("confirmed");

        // The explicit length keeps the bytes after the embedded NUL; 21 counts the 20 written
        // bytes plus the literal's terminator. The literal is split because E would otherwise be
        // read as part of the hex escape.
        const QByteArray binary("\x7f" "ELF module bytes\0\x01\x02", 21);
        const QByteArray sum = QCryptographicHash::hash(binary, QCryptographicHash::Sha256).toHex();
        QTest::newRow("as built") << binary << sum + "  libbalanca.so\n" << true;
        QTest::newRow("as built, upper-case sum") << binary << sum.toUpper() + "  libbalanca.so\n" << true;
        // Index 5 is the "m" of "module", so the size stays the same and only the hash differs.
        QTest::newRow("one byte changed since") << QByteArray(binary).replace(5, 1, "M") << sum + "  libbalanca.so\n" << false;
        QTest::newRow("no reference") << binary << QByteArray() << false;
        // A lone newline is not an empty array, so here the file does exist but holds no sum.
        QTest::newRow("empty reference") << binary << QByteArray("\n") << false;
    }

    void checksumAgainstTheBuilds()
    {
        QFETCH(QByteArray, binary);
        QFETCH(QByteArray, reference);
        QFETCH(bool, confirmed);
        QVERIFY(m_dir.isValid());
        const QString path = write(QStringLiteral("libbalanca.so"), binary);
        // Without this, "no reference" would find the sum left by the preceding row, which matches
        // its binary, and would be confirmed.
        QFile::remove(path + QStringLiteral(".sha256"));
        if (!reference.isEmpty())
            write(QStringLiteral("libbalanca.so.sha256"), reference);

        const identity::SoftwareIdentity id = identity::compute(path, QStringLiteral("9.8.7"));
        QCOMPARE(id.version, QStringLiteral("9.8.7"));
        // Lower-case hex is expected even in the row whose reference is upper-case.
        QCOMPARE(id.sha256, QString::fromLatin1(QCryptographicHash::hash(binary, QCryptographicHash::Sha256).toHex()));
        QCOMPARE(id.confirmed(), confirmed);
    }

    void unreadableBinaryIsNeverConfirmed()
    {
        const identity::SoftwareIdentity id = identity::compute(m_dir.filePath(QStringLiteral("missing.so")), QStringLiteral("1"));
        QVERIFY(id.sha256.isEmpty());
        QVERIFY(!id.confirmed());
    }

    // In a test the code runs from the test program: its identity is that file's.
    void currentIsTheRunningBinary()
    {
        const identity::SoftwareIdentity &id = identity::current();
        QCOMPARE(id.modulePath, QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
        // SHA-256 gives 32 bytes, two hex digits each.
        QCOMPARE(id.sha256.size(), 64);
        QVERIFY(!id.version.isEmpty());
    }
};

// Creates the QCoreApplication that applicationFilePath() needs, without requiring a display.
QTEST_GUILESS_MAIN(TestSoftwareIdentity)
#include "tst_software_identity.moc"
