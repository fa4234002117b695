/*
 * Turns a stored port name into a device path and tests whether that device can be opened.
 * devicePath() asks portMap() first, then tries the COM pattern, then takes the name as a path or
 * as an entry under /dev. The letter case is repaired for mapped, path and plain names, but not
 * for COM numbers. The state shared between threads is the explicit map, guarded by mapMutex;
 * while it is empty, each lookup parses the environment variable again.
 */
#include "PortNames.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPort>

#include <mutex>

namespace serial {

namespace {

std::mutex mapMutex;
QHash<QString, QString> explicitMap;

QHash<QString, QString> environmentMap()
{
    QHash<QString, QString> map;
    const QString spec = qEnvironmentVariable("BALANCA_SERIAL_PORTS");
    static const QRegularExpression separators(QStringLiteral("[;,]"));
    for (const QString &entry : spec.split(separators, Qt::SkipEmptyParts)) {
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        // Skips an entry without '=' (-1) and one with nothing before it (0). "COM3=/dev/ttyUSB0"
        // gives 4, so the key is "COM3" and the rest is the device.
        if (eq <= 0)
            continue;
        const QString key = entry.left(eq).trimmed().toUpper();
        const QString value = entry.mid(eq + 1).trimmed();
        // A later entry for the same key replaces the earlier one.
        if (!key.isEmpty() && !value.isEmpty())
            map.insert(key, value);
    }
    return map;
}

// The one entry of `dir` equal to `name` without regard to case; empty when none or several.
QString matchEntry(const QDir &dir, const QString &name)
{
    QString found;
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &e : entries) {
        if (e.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (!found.isEmpty())
            return {};
        found = e;
    }
    return found;
}

// `path` as it exists on the file system, components matched without regard to case when the
// path does not exist as written.
QString resolveLetterCase(const QString &path)
{
    // The walk below starts at the root, so a relative path is returned untouched.
    if (QFileInfo::exists(path) || !path.startsWith(QLatin1Char('/')))
        return path;
    QString resolved = QStringLiteral("/");
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QString exact = QDir(resolved).filePath(part);
        // An exact component wins at each level, and a directory is listed only when there is
        // none: "/DEV/ttyS0" searches "/" to find "dev", then takes "ttyS0" directly.
        if (QFileInfo::exists(exact)) {
            resolved = exact;
            continue;
        }
        const QString entry = matchEntry(QDir(resolved), part);
        if (entry.isEmpty())
            return path;
        resolved = QDir(resolved).filePath(entry);
    }
    return resolved;
}

} // namespace

void setPortMap(const QHash<QString, QString> &map)
{
    QHash<QString, QString> upper;
    // devicePath() looks names up in upper case, so the keys must be stored that way.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        upper.insert(it.key().trimmed().toUpper(), it.value().trimmed());
    std::lock_guard lock(mapMutex);
    explicitMap = upper;
}

QHash<QString, QString> portMap()
{
    {
        std::lock_guard lock(mapMutex);
        if (!explicitMap.isEmpty())
            return explicitMap;
    }
    return environmentMap();
}

QString devicePath(const QString &name)
{
    const QString n = name.trimmed();
    if (n.isEmpty())
        return {};
    // A copy, so the iterator and the device reference below stay valid if setPortMap() runs
    // meanwhile.
    const auto map = portMap();
    if (auto it = map.constFind(n.toUpper()); it != map.cend()) {
        const QString &device = it.value();
        return resolveLetterCase(device.contains(QLatin1Char('/')) ? device : QStringLiteral("/dev/") + device);
    }
    // Accepts COM1 to COM9999 without leading zeros: "com3" captures 3 and gives /dev/ttyS2, while
    // "COM01" falls through and becomes a name under /dev.
    static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]{0,3})$"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (const auto m = com.match(n); m.hasMatch())
        return QStringLiteral("/dev/ttyS%1").arg(m.captured(1).toInt() - 1);
    if (n.contains(QLatin1Char('/')))
        return resolveLetterCase(n);
    return resolveLetterCase(QStringLiteral("/dev/") + n);
}

QStringList detectionCandidates()
{
    QStringList names;
    for (int i = 1; i <= 20; ++i)
        names << QStringLiteral("COM%1").arg(i);
    return names;
}

bool portAvailable(const QString &name)
{
    const QString path = devicePath(name);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    // QSerialPort takes the device's lock file and exclusive mode, so a port another program of
    // ours holds, in this process or another, does not open.
    QSerialPort probe;
    probe.setPortName(path);
    const bool opened = probe.open(QIODevice::ReadWrite);
    if (opened)
        probe.close();
    return opened;
}

} // namespace serial
