/*
 * Turns a dataset's signals into table model notifications and answers the views' cell requests by
 * reading the dataset. m_rows holds the row count last announced and changes only between a begin
 * call and its end call. resolveColumns ties each column's field name to a field index and has to
 * run again when the columns or the open fields change; a name with no matching field gets -1 and
 * reads as empty text. Columns follow the dataset's visible fields until the first addColumn, and
 * again after clearColumns.
 */
#include "DataSetModel.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <QBrush>
#include <utility>

namespace widgets {

DataSetModel::DataSetModel(QObject *parent) : QAbstractTableModel(parent) {}

void DataSetModel::setDataSet(db::Query *dataSet)
{
    for (const QMetaObject::Connection &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_dataSet = dataSet;
    if (dataSet) {
        m_connections << connect(dataSet, &db::Query::dataReset, this, &DataSetModel::reset)
                      << connect(dataSet, &db::Query::rowAboutToBeInserted, this, [this](int row) {
                             // The begin call has to come before the dataset changes; the flag
                             // tells onRowInserted that it was already made.
                             beginInsertRows({}, row, row);
                             m_announced = true;
                         })
                      << connect(dataSet, &db::Query::rowInserted, this, &DataSetModel::onRowInserted)
                      << connect(dataSet, &db::Query::rowAboutToBeRemoved, this, [this](int row) {
                             beginRemoveRows({}, row, row);
                             m_announced = true;
                         })
                      << connect(dataSet, &db::Query::rowRemoved, this, &DataSetModel::onRowRemoved)
                      << connect(dataSet, &db::Query::rowChanged, this, &DataSetModel::onRowChanged)
                      << connect(dataSet, &db::Query::currentChanged, this, &DataSetModel::currentRowChanged)
                      << connect(dataSet, &QObject::destroyed, this, [this] {
                             // The QPointer is already null when destroyed is emitted, so there is
                             // nothing left to read and the rows are dropped.
                             m_connections.clear();
                             beginResetModel();
                             m_rows = 0;
                             endResetModel();
                         });
    }
    reset();
}

int DataSetModel::addColumn(const QString &fieldName, const QString &caption)
{
    const int at = int(m_columns.size());
    // The first chosen column replaces all the automatic ones, so this is a reset and the new
    // column is number 0, however many there were before.
    if (m_autoColumns) {
        beginResetModel();
        m_columns.clear();
        m_autoColumns = false;
        Column c;
        c.fieldName = fieldName;
        c.caption = caption;
        m_columns.push_back(c);
        resolveColumns();
        endResetModel();
        return 0;
    }
    beginInsertColumns({}, at, at);
    Column c;
    c.fieldName = fieldName;
    c.caption = caption;
    m_columns.push_back(c);
    resolveColumns();
    endInsertColumns();
    return at;
}

void DataSetModel::clearColumns()
{
    beginResetModel();
    m_columns.clear();
    m_autoColumns = true;
    resolveColumns();
    endResetModel();
}

// Field names are compared without regard to case, and the first of several columns on the same
// field wins.
int DataSetModel::columnOf(const QString &fieldName) const
{
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

QString DataSetModel::fieldName(int column) const
{
    return column >= 0 && column < columnCount() ? m_columns[column].fieldName : QString();
}

QString DataSetModel::caption(int column) const
{
    if (column < 0 || column >= columnCount())
        return {};
    const Column &c = m_columns[column];
    // The column's own caption comes first, then the field's display label; the bare field name is
    // the fallback while no field is bound.
    if (!c.caption.isEmpty() || !m_dataSet || c.field < 0)
        return c.caption.isEmpty() ? c.fieldName : c.caption;
    return m_dataSet->field(c.field).displayLabel();
}

bool DataSetModel::isColumnVisible(int column) const
{
    return column >= 0 && column < columnCount() && m_columns[column].visible;
}

void DataSetModel::setColumnVisible(int column, bool visible)
{
    if (column < 0 || column >= columnCount() || m_columns[column].visible == visible)
        return;
    // The column stays in the model and in columnCount(); hiding it is left to whoever receives
    // the signal.
    m_columns[column].visible = visible;
    emit columnVisibilityChanged(column, visible);
}

void DataSetModel::setColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0 || column >= columnCount())
        return;
    m_columns[column].alignment = alignment;
    resolveColumns();
    if (m_rows > 0)
        emit dataChanged(index(0, column), index(m_rows - 1, column), {Qt::TextAlignmentRole});
}

void DataSetModel::setColumnStyle(int column, const CellStyle &style)
{
    if (column < 0 || column >= columnCount())
        return;
    Column &c = m_columns[column];
    c.style = style;
    // Starting from a fresh font drops the bold of an earlier style.
    c.font = QFont();
    if (style.bold)
        c.font.setBold(true);
    if (m_rows > 0)
        emit dataChanged(index(0, column), index(m_rows - 1, column), {Qt::BackgroundRole, Qt::FontRole});
}

CellStyle DataSetModel::columnStyle(int column) const
{
    return column >= 0 && column < columnCount() ? m_columns[column].style : CellStyle();
}

void DataSetModel::setRowTextColor(RowColor rowColor)
{
    m_rowColor = std::move(rowColor);
    if (m_rows > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, columnCount() - 1), {Qt::ForegroundRole});
}

// Gives the dataset's own display text; a function set with setColumnText is applied in data()
// only.
QString DataSetModel::displayText(int row, int column) const
{
    if (!m_dataSet || column < 0 || column >= columnCount() || m_columns[column].field < 0)
        return {};
    return m_dataSet->displayTextAt(row, m_columns[column].field);
}

QString DataSetModel::displayText(int row, const QString &fieldName) const
{
    if (!m_dataSet || !m_dataSet->active())
        return {};
    // Searches the dataset and not the columns, so a field without a column works too.
    const db::Field *f = m_dataSet->findField(fieldName);
    return f ? m_dataSet->displayTextAt(row, f->index()) : QString();
}

int DataSetModel::currentRow() const
{
    return m_dataSet && m_dataSet->active() ? m_dataSet->currentRow() : -1;
}

// Rebuilds automatic columns from scratch, then binds every column to its field. It emits nothing
// itself, so a caller that changes the columns has to tell the views.
void DataSetModel::resolveColumns()
{
    db::Query *q = m_dataSet;
    const bool open = q && q->active();
    if (m_autoColumns) {
        m_columns.clear();
        if (open)
            for (const db::Field *f : q->fields())
                if (f->visible()) {
                    Column c;
                    c.fieldName = f->fieldName();
                    m_columns.push_back(c);
                }
    }
    for (Column &c : m_columns) {
        const db::Field *f = open ? q->findField(c.fieldName) : nullptr;
        c.field = f ? f->index() : -1;
        // Only a missing axis is filled in: AlignTop alone on a numeric field becomes right and
        // top, while no alignment at all on a text field becomes left and vertically centred.
        Qt::Alignment a = c.alignment;
        if (!(a & Qt::AlignHorizontal_Mask))
            a |= f && f->isNumeric() ? Qt::AlignRight : Qt::AlignLeft;
        if (!(a & Qt::AlignVertical_Mask))
            a |= Qt::AlignVCenter;
        c.effectiveAlignment = a;
    }
}

void DataSetModel::reset()
{
    const int rows = m_dataSet && m_dataSet->active() ? m_dataSet->recordCount() : 0;
    if (m_autoColumns) {
        // Automatic columns may differ in number after reopening, so the views get a full reset.
        beginResetModel();
        resolveColumns();
        m_rows = rows;
        endResetModel();
    } else {
        // The columns stay: views keep their widths, hidden columns and sort marks across the
        // reopening of the list, which a model reset would throw away.
        if (m_rows > 0) {
            // Going from 5 rows to 3 removes rows 0 to 4 and then inserts 0 to 2. The old rows go
            // first, so none are on show while the field indexes change.
            beginRemoveRows({}, 0, m_rows - 1);
            m_rows = 0;
            endRemoveRows();
        }
        resolveColumns();
        if (columnCount() > 0)
            emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        if (rows > 0) {
            beginInsertRows({}, 0, rows - 1);
            m_rows = rows;
            endInsertRows();
        }
    }
    emit currentRowChanged(currentRow());
}

void DataSetModel::onRowInserted(int row)
{
    // Reads and clears the flag in one step. Without an announcement the begin call is made here,
    // so endInsertRows has exactly one partner.
    if (!std::exchange(m_announced, false))
        beginInsertRows({}, row, row);
    ++m_rows;
    endInsertRows();
}

void DataSetModel::onRowRemoved(int row)
{
    // Same pairing as for inserts: the count drops only after a begin call has named the row.
    if (!std::exchange(m_announced, false))
        beginRemoveRows({}, row, row);
    --m_rows;
    endRemoveRows();
}

void DataSetModel::onRowChanged(int row)
{
    if (row >= 0 && row < m_rows && columnCount() > 0)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

int DataSetModel::rowCount(const QModelIndex &parent) const
{
    // A flat table, so a cell has no child rows. Using m_rows keeps the answer in step with the
    // begin and end calls.
    return parent.isValid() ? 0 : m_rows;
}

int DataSetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

void DataSetModel::setColumnText(int column, CellText cellText)
{
    if (column < 0 || column >= columnCount())
        return;
    // An empty function brings the field's own text back.
    m_columns[column].text = std::move(cellText);
    if (m_rows > 0)
        emit dataChanged(index(0, column), index(m_rows - 1, column), {Qt::DisplayRole});
}

QVariant DataSetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows || index.column() >= columnCount())
        return {};
    const Column &c = m_columns[index.column()];
    switch (role) {
    case Qt::DisplayRole: {
        // An unbound column yields an empty text, which is still handed to the column's function,
        // so a column without a field can show computed text.
        const QString text = c.field < 0 || !m_dataSet ? QString() : m_dataSet->displayTextAt(index.row(), c.field);
        return c.text ? c.text(index.row(), text) : text;
    }
    case Qt::TextAlignmentRole:
        return int(c.effectiveAlignment.toInt());
    case Qt::ForegroundRole:
        // Without a function, or with an invalid colour, the empty variant leaves the colour to
        // the view.
        if (m_rowColor)
            if (const QColor color = m_rowColor(index.row()); color.isValid())
                return QBrush(color);
        return {};
    case Qt::BackgroundRole:
        return c.style.background.isValid() ? QVariant(QBrush(c.style.background)) : QVariant();
    case Qt::FontRole:
        return c.style.bold ? QVariant(c.font) : QVariant();
    default:
        return {};
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return caption(section);
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section + 1;
    return {};
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex &index) const
{
    // Without ItemIsEditable the views open no editor on a cell.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

} // namespace widgets
