/*
 * Hands the reading of a spreadsheet to a Python script and copies the JSON it prints into a
 * Sheet; on failure only the error text is filled.
 */
#include "SheetReader.h"

#include <QJsonDocument>
#include <QProcess>

namespace testsupport {

Sheet readSheet(const QString &path, const QList<int> &rowsWanted)
{
    QStringList wanted;
    for (int r : rowsWanted)
        wanted << QString::number(r);
    QProcess p;
    // Rows 1 and -1 travel as "1,-1"; an empty list becomes an empty argument.
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(BALANCA_SOURCE_DIR "/tests/support/read_sheet.py"), path, wanted.join(u',')});
    Sheet s;
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        s.error = QString::fromUtf8(p.readAllStandardError());
        return s;
    }
    const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    // Output that is not a JSON object leaves both counts at -1.
    s.rows = o.value(QStringLiteral("rows")).toInt(-1);
    s.cols = o.value(QStringLiteral("cols")).toInt(-1);
    s.boldHeader = o.value(QStringLiteral("bold_header")).toBool();
    s.cells = o.value(QStringLiteral("cells")).toObject();
    return s;
}

} // namespace testsupport
