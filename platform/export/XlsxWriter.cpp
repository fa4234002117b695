// Open XML workbook through libxlsxwriter, in its constant-memory mode: rows go to disk as they
// are written, so a long list costs no more memory than a short one.
#include "ExcelTable.h"

#include <QObject>

#include <xlsxwriter.h>

#include <vector>

namespace excel {

namespace {

// Owns the libxlsxwriter workbook while writeXlsxDirect runs: a throw on the way unwinds through
// the destructor, which closes the workbook and so frees it. The close result is dropped there, so
// the normal path closes by hand.
struct Workbook {
    lxw_workbook *wb = nullptr;
    ~Workbook()
    {
        if (wb)
            workbook_close(wb);
    }
};

} // namespace

// Captions take sheet row 0 and data row n lands on row n + 1. In constant-memory mode a row is
// flushed once a later one is started, so captions must come first and the outer loop must run
// over rows, not columns.
void writeXlsxDirect(const QString &path, const Table &table)
{
    const QByteArray fileName = path.toLocal8Bit();
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    Workbook book;
    book.wb = workbook_new_opt(fileName.constData(), &options);
    if (!book.wb)
        throw ExportError(QObject::tr("Não foi possível gravar o arquivo %1.").arg(path));

    const QByteArray sheetName = table.sheetName.toUtf8();
    lxw_worksheet *ws = workbook_add_worksheet(book.wb, sheetName.constData());
    if (!ws)
        throw ExportError(QObject::tr("Não foi possível gravar o arquivo %1.").arg(path));
    // The + 1 counts the caption row: of the 1,048,576 rows a sheet holds, 1,048,575 are left for
    // data.
    if (table.rowCount + 1 > LXW_ROW_MAX || table.columns.size() > LXW_COL_MAX)
        throw ExportError(QObject::tr("A lista é grande demais para o arquivo %1.").arg(path));

    lxw_format *bold = workbook_add_format(book.wb);
    format_set_bold(bold);
    std::vector<lxw_format *> formats;
    // Formats share the index of their column, so the cell loop can look them up by col. A null
    // entry (text, or a number with negative decimals) leaves the cell in the default format.
    for (const Column &c : table.columns) {
        lxw_format *f = nullptr;
        QByteArray num;
        switch (c.kind) {
        case CellKind::Date: num = "dd/mm/yyyy"; break;
        case CellKind::DateTime: num = "dd/mm/yyyy hh:mm:ss"; break;
        case CellKind::Number: if (c.decimals >= 0) num = numberFormatOf(c).toLatin1(); break;
        case CellKind::Text: break;
        }
        if (!num.isEmpty()) {
            f = workbook_add_format(book.wb);
            format_set_num_format(f, num.constData());
        }
        formats.push_back(f);
    }

    for (int col = 0; col < table.columns.size(); ++col) {
        const Column &c = table.columns.at(col);
        worksheet_write_string(ws, 0, lxw_col_t(col), c.caption.toUtf8().constData(), bold);
        // Width in characters: a caption of 4 gets the minimum of 10, one of 20 gets 22.
        const int width = std::max<int>(10, int(c.caption.size()) + 2);
        worksheet_set_column(ws, lxw_col_t(col), lxw_col_t(col), width, nullptr);
    }
    for (int row = 0; row < table.rowCount; ++row) {
        const lxw_row_t r = lxw_row_t(row + 1);
        for (int col = 0; col < table.columns.size(); ++col) {
            const QVariant v = table.value(row, col);
            // Without this a null number would be written as 0 instead of leaving the cell blank.
            if (!v.isValid() || v.isNull())
                continue;
            lxw_error err = LXW_NO_ERROR;
            switch (table.columns.at(col).kind) {
            case CellKind::Number:
                err = worksheet_write_number(ws, r, lxw_col_t(col), v.toDouble(), formats[size_t(col)]);
                break;
            case CellKind::Date:
            case CellKind::DateTime: {
                // A plain date becomes midnight of its day, so both kinds reach serialOf as a
                // QDateTime.
                const QDateTime dt = v.metaType().id() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
                err = worksheet_write_number(ws, r, lxw_col_t(col), serialOf(dt), formats[size_t(col)]);
                break;
            }
            case CellKind::Text: {
                // libxlsxwriter refuses a longer string, and that error would abort the export
                // below.
                const QString text = v.toString().left(32767); // a cell holds no more
                if (!text.isEmpty())
                    err = worksheet_write_string(ws, r, lxw_col_t(col), text.toUtf8().constData(), nullptr);
                break;
            }
            }
            if (err != LXW_NO_ERROR)
                throw ExportError(QObject::tr("Não foi possível gravar o arquivo %1: %2")
                                      .arg(path, QString::fromUtf8(lxw_strerror(err))));
        }
    }

    // workbook_close frees the workbook even when it fails, so book must let go first or its
    // destructor would close it twice. The xlsx package is assembled in this call, so write errors
    // can first show up here.
    lxw_workbook *wb = book.wb;
    book.wb = nullptr;
    const lxw_error err = workbook_close(wb);
    if (err != LXW_NO_ERROR)
        throw ExportError(QObject::tr("Não foi possível gravar o arquivo %1: %2")
                              .arg(path, QString::fromUtf8(lxw_strerror(err))));
}

} // namespace excel
