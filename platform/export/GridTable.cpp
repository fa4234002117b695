/*
 * Describes a grid's visible columns as an export table whose cells are read on demand. No rows
 * are copied: the value callback holds pointers to the dataset and its model, so both must outlive
 * the table, with the dataset open and its rows unchanged until the export ends. A grid without an
 * active dataset gives a table with no columns, no rows and no callback.
 */
#include "GridTable.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/widgets/BandedTableView.h"
#include "platform/widgets/DataSetModel.h"

namespace excel {

Table tableOf(const widgets::BandedTableView &grid)
{
    Table t;
    widgets::DataSetModel *model = grid.dataSetModel();
    db::Query *q = model ? model->dataSet() : nullptr;
    if (!q || !q->active())
        return t;

    struct Source {
        int field = -1;
        int modelColumn = -1;
    };
    QList<Source> sources;
    for (const auto &vc : grid.visibleColumns()) {
        db::Field *f = q->findField(vc.fieldName);
        Column c;
        c.caption = vc.caption;
        if (f) {
            switch (f->dataType()) {
            case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
            case QMetaType::Short: case QMetaType::UShort: case QMetaType::Double: case QMetaType::Float:
                c.kind = CellKind::Number;
                parseDisplayFormat(f->displayFormat(), c.decimals, c.thousands);
                break;
            case QMetaType::QDate: c.kind = CellKind::Date; break;
            case QMetaType::QDateTime: c.kind = CellKind::DateTime; break;
            default: break;
            }
        }
        t.columns << c;
        sources << Source{f ? f->index() : -1, vc.column};
    }
    t.rowCount = q->recordCount();
    t.value = [q, model, sources, kinds = t.columns](int row, int column) -> QVariant {
        const Source &s = sources.at(column);
        // A column whose field was not found keeps the kind Text and is served here, so its field
        // index of -1 does not reach valueAt().
        if (kinds.at(column).kind == CellKind::Text)
            return model->displayText(row, s.modelColumn);
        return q->valueAt(row, s.field);
    };
    return t;
}

} // namespace excel
