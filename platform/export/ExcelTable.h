#pragma once
// What an Excel export writes: one sheet, a caption row, then one row per record. Cells keep their
// kind so a spreadsheet gets numbers as numbers and dates as dates, not their screen texts.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <stdexcept>

namespace excel {

enum class CellKind { Text, Number, Date, DateTime };

struct Column {
    QString caption;
    CellKind kind = CellKind::Text;
    // Number format of a Number column: decimals shown (-1: the spreadsheet's general format)
    // and whether thousands are grouped.
    int decimals = -1;
    bool thousands = false;
};

struct Table {
    QString sheetName = QStringLiteral("Planilha1");
    QList<Column> columns;
    int rowCount = 0;
    // The value of a cell: a number for Number, a QDate/QDateTime for the date kinds, text
    // otherwise. An invalid or null value leaves the cell empty.
    std::function<QVariant(int row, int column)> value;
};

enum class Format { Xlsx, Xls };

class ExportError : public std::runtime_error {
public:
    explicit ExportError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// Writes the table to path. The file is written beside it under a temporary name and renamed over
// path only when complete, so a failure never leaves a half-written file (and an existing file
// stays as it was). Throws ExportError.
void writeFile(const QString &path, const Table &table, Format format);

// The legacy workbook (BIFF8 in a compound file) as bytes; throws ExportError when the table
// exceeds the format's 65 536 rows or 256 columns.
QByteArray xlsBytes(const Table &table);
// Writes an Open XML workbook straight to path (no temporary name); throws ExportError.
void writeXlsxDirect(const QString &path, const Table &table);

// Days since 1899-12-30 with the time as the fraction: the spreadsheet's date serial number.
double serialOf(const QDateTime &dt);
// The spreadsheet number format of a Number column ("General" when decimals < 0).
QString numberFormatOf(const Column &column);
// Decimals and thousands grouping of a display format such as ",0.00" or "##,##0".
void parseDisplayFormat(const QString &displayFormat, int &decimals, bool &thousands);

} // namespace excel
