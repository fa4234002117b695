/*
 * Writes a table to disk as a finished workbook and holds the conversions for dates and number
 * formats. writeFile() checks the target, fills a temporary file through the writer of the chosen
 * format and then renames it into place. The other functions keep no state.
 */
#include "ExcelTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace excel {

// 2024-01-01 12:00 gives 45292.5: whole days since the epoch plus half a day.
double serialOf(const QDateTime &dt)
{
    static const QDate epoch(1899, 12, 30);
    return double(epoch.daysTo(dt.date())) + dt.time().msecsSinceStartOfDay() / 86400000.0;
}

// Two decimals with grouping give "#,##0.00". Grouping has no effect when decimals is negative.
QString numberFormatOf(const Column &column)
{
    if (column.decimals < 0)
        return QStringLiteral("General");
    QString f = column.thousands ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (column.decimals > 0)
        f += QLatin1Char('.') + QString(column.decimals, QLatin1Char('0'));
    return f;
}

// ",0.00;-,0.00" gives 2 decimals with grouping. A '#' after the point counts like a '0', so
// "0.##" also gives 2; counting stops at the first other character.
void parseDisplayFormat(const QString &displayFormat, int &decimals, bool &thousands)
{
    // Only the first section counts (the others are for negatives and zero).
    const QString f = displayFormat.section(QLatin1Char(';'), 0, 0);
    if (f.isEmpty()) {
        decimals = -1;
        thousands = false;
        return;
    }
    thousands = f.contains(QLatin1Char(','));
    decimals = 0;
    const int dot = f.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        for (int i = dot + 1; i < f.size() && (f[i] == QLatin1Char('0') || f[i] == QLatin1Char('#')); ++i)
            ++decimals;
}

void writeFile(const QString &path, const Table &table, Format format)
{
    const QFileInfo target(path);
    if (!target.absoluteDir().exists())
        throw ExportError(QObject::tr("Não foi possível gravar o arquivo %1: a pasta não existe.").arg(path));
    if (target.isDir())
        throw ExportError(QObject::tr("Não foi possível gravar o arquivo %1: é uma pasta.").arg(path));

    // A temporary name in the same folder, so the final rename cannot cross file systems.
    QTemporaryFile temp(target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    if (!temp.open())
        throw ExportError(QObject::tr("Não foi possível gravar o arquivo %1: %2").arg(path, temp.errorString()));
    const QString tempName = temp.fileName();

    if (format == Format::Xls) {
        const QByteArray bytes = xlsBytes(table);
        // The flush brings out a write error that buffering would otherwise hide until after the
        // rename.
        if (temp.write(bytes) != bytes.size() || !temp.flush())
            throw ExportError(QObject::tr("Não foi possível gravar o arquivo %1: %2").arg(path, temp.errorString()));
        temp.close();
    } else {
        // Closing keeps the file on disk, so the other writer can open it by name.
        temp.close();
        writeXlsxDirect(tempName, table);
    }

    // Ordinary permissions for the result, not the temporary file's private ones.
    QFile::setPermissions(tempName, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                        | QFileDevice::ReadOther);
    // std::rename replaces an existing file on POSIX systems, which QFile::rename refuses to do.
    if (std::rename(QFile::encodeName(tempName).constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        throw ExportError(QObject::tr("Não foi possível gravar o arquivo %1: %2")
                              .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    // The temporary name is gone now. When an exception leaves earlier, the destructor still
    // removes the file.
    temp.setAutoRemove(false);
}

} // namespace excel
