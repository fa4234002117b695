#pragma once
// A read-only table model over a dataset for QTableView: the columns are fields chosen by name
// (or, when none were chosen, the dataset's visible fields), each with a caption, a visibility
// flag, an alignment (numbers right) and a cell style; texts go through the fields' display
// formats. The model's current row is the dataset's cursor; the dataset's inserts, removals and
// changes arrive as the model's own signals. Rows are not copied: every cell is read from the
// dataset when a view asks for it.
#include "platform/db/Query.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QPointer>
#include <functional>
#include <vector>


namespace widgets {

struct CellStyle {
    QColor background; // invalid: the view's own
    bool bold = false;
};

class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataSetModel(QObject *parent = nullptr);

    db::Query *dataSet() const { return m_dataSet; }
    void setDataSet(db::Query *dataSet);

    // Columns, in display order. An empty caption shows the field's display label.
    int addColumn(const QString &fieldName, const QString &caption = {});
    void clearColumns();
    int columnOf(const QString &fieldName) const; // -1 when no column shows it
    QString fieldName(int column) const;
    QString caption(int column) const;
    bool isColumnVisible(int column) const;
    void setColumnVisible(int column, bool visible);
    void setColumnAlignment(int column, Qt::Alignment alignment); // 0: by the field's type
    void setColumnStyle(int column, const CellStyle &style);
    CellStyle columnStyle(int column) const;

    // What a column's cell shows instead of the field's text (given the row and that text).
    using CellText = std::function<QString(int row, const QString &text)>;
    void setColumnText(int column, CellText cellText);

    // Text colour of a whole row; an invalid colour leaves the view's own.
    using RowColor = std::function<QColor(int row)>;
    void setRowTextColor(RowColor rowColor);

    // The text a cell shows, by column or by field name (any field of the dataset).
    QString displayText(int row, int column) const;
    QString displayText(int row, const QString &fieldName) const;

    int currentRow() const; // the dataset's cursor; -1 when empty or closed

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void currentRowChanged(int row);
    void columnVisibilityChanged(int column, bool visible);

private:
    struct Column {
        QString fieldName;
        QString caption;
        bool visible = true;
        Qt::Alignment alignment;
        CellStyle style;
        CellText text;
        QFont font;     // bold when the style asks for it
        int field = -1; // index in the dataset, resolved whenever its fields may have changed
        Qt::Alignment effectiveAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    };

    void resolveColumns();
    void reset();
    void onRowInserted(int row);
    void onRowRemoved(int row);
    void onRowChanged(int row);

    QPointer<db::Query> m_dataSet;
    QList<QMetaObject::Connection> m_connections;
    std::vector<Column> m_columns;
    bool m_autoColumns = true;
    int m_rows = 0; // what the views were told, so begin/end pairs stay consistent
    bool m_announced = false; // the dataset said which row it is about to insert or remove
    RowColor m_rowColor;
};

} // namespace widgets
