#pragma once
// The list grid: a QTableView over a DataSetModel with a banded two-row header, whole-row
// selection that is the dataset's cursor (a row chosen in the view moves the cursor, a cursor
// moved elsewhere moves the view), the model's column visibility applied, optional focused-row
// colours, a double-click signal per row, and the visible columns for export.
#include "BandedHeader.h"
#include "DataSetModel.h"

#include <QColor>
#include <QHash>
#include <QPalette>
#include <QPointer>
#include <QTableView>

#include <map>

namespace widgets {

class DataSetModel;

class BandedTableView : public QTableView {
    Q_OBJECT
public:
    explicit BandedTableView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    DataSetModel *dataSetModel() const { return m_model; }
    BandedHeader *bandedHeader() const { return m_header; }

    void setBands(const QList<Band> &bands);
    // A band over the next columnCount columns after the previous band.
    void appendBand(const QString &caption, int columnCount);

    // The current row drawn in these colours, whether or not the view has the focus.
    void setFocusedRowColors(const QColor &text, const QColor &background);
    void clearFocusedRowColors();

    struct VisibleColumn {
        int column = -1;
        QString fieldName;
        QString caption;
        QString band;
    };
    // Columns as wide as their contents and captions (up to 1000 rows), the width left over shared
    // among them, again after each reset and resize (a hidden grid when it is shown). Off by
    // default: the caller's widths stand.
    void setFitColumns(bool fit);
    bool fitColumns() const { return m_fitColumns; }

    // The shown columns, left to right, as an export writes them.
    QList<VisibleColumn> visibleColumns() const;

signals:
    void rowDoubleClicked(int row);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void updateGeometries() override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void followCursor(int row);
    void applyVisibility();
    int firstVisibleColumn() const;
    void measureColumns();
    int contentWidth(int column) const;
    int captionWidth(int column) const;
    int textWidth(QHash<QString, int> &widths, const QFontMetrics &metrics, const QString &text) const;
    void spreadColumns();

    BandedHeader *m_header;
    QPointer<DataSetModel> m_model;
    QList<QMetaObject::Connection> m_modelConnections;
    QPalette m_ownPalette;
    bool m_focusedRowColors = false;
    bool m_following = false;
    bool m_fitColumns = false;
    bool m_spreading = false;
    bool m_measurePending = false; // the contents changed while the grid was hidden
    QList<int> m_contentWidths; // per column, 0 for a hidden one
    int m_spreadWidth = -1;     // viewport width the columns were last spread over
    // Widths of texts already measured, kept from one reading to the next (a list read again
    // shows mostly the same texts): per font key, then per text; captions apart. Forgotten when
    // the font or style changes, and when they grow past a bound. A map: a font's texts stay
    // where they are while another font is added.
    mutable std::map<QString, QHash<QString, int>> m_textWidths;
    mutable QHash<QString, int> m_captionWidths;
    mutable qsizetype m_textWidthCount = 0;
};

} // namespace widgets
