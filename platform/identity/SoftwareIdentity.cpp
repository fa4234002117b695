#include "SoftwareIdentity.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace identity {

namespace {

QString sha256Of(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

// The file this code was loaded from: the module in the host, the program in a test.
QString ownBinary()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void *>(&ownBinary), &info) == 0 || !info.dli_fname)
        return {};
    const QString path = QFile::decodeName(info.dli_fname);
    // A relative name is the program as started (argv[0]); the kernel knows it whole.
    if (QFileInfo(path).isAbsolute())
        return QFileInfo(path).canonicalFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

} // namespace

SoftwareIdentity compute(const QString &modulePath, const QString &version)
{
    SoftwareIdentity id;
    id.version = version;
    id.modulePath = modulePath;
    id.sha256 = sha256Of(modulePath);
    QFile reference(modulePath + QStringLiteral(".sha256"));
    if (reference.open(QIODevice::ReadOnly))
        id.referenceSha256 = QString::fromLatin1(reference.readLine(200)).section(u' ', 0, 0).trimmed().toLower();
    return id;
}

const SoftwareIdentity &current()
{
    static const SoftwareIdentity id = compute(ownBinary(), QStringLiteral(BALANCA_VERSION));
    return id;
}

} // namespace identity
