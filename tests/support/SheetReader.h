#pragma once
// Reads a written spreadsheet back with an independent reader (openpyxl for .xlsx, xlrd for
// .xls, through the system's Python) so tests check the files, not our own idea of them.
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace testsupport {

struct Sheet {
    int rows = -1;
    int cols = -1;
    bool boldHeader = false;
    QJsonObject cells;
    QString error;
    // "n", "d", "s" or "e" (empty) and the value; a cell not read gives "?".
    QString kind(int r, int c) const
    {
        const auto v = cells.value(QStringLiteral("%1,%2").arg(r).arg(c));
        return v.isUndefined() ? QStringLiteral("?") : v.toArray().at(0).toString();
    }
    QVariant value(int r, int c) const
    {
        return cells.value(QStringLiteral("%1,%2").arg(r).arg(c)).toArray().at(1).toVariant();
    }
};

// rowsWanted: row numbers to return (negative counts from the end); empty = all rows.
Sheet readSheet(const QString &path, const QList<int> &rowsWanted = {});

} // namespace testsupport
