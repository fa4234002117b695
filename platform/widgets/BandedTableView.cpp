#include "BandedTableView.h"

#include "DataSetModel.h"
#include "ErrorReport.h"
#include "platform/db/Query.h"

#include <QHash>
#include <QScopeGuard>
#include <QStyle>

#include <optional>

namespace widgets {

BandedTableView::BandedTableView(QWidget *parent) : QTableView(parent), m_header(new BandedHeader(this))
{
    setHorizontalHeader(m_header);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->hide();
    // Fixed row heights keep long lists cheap to lay out.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            emit rowDoubleClicked(index.row());
    });
}

void BandedTableView::setModel(QAbstractItemModel *model)
{
    for (const QMetaObject::Connection &c : std::as_const(m_modelConnections))
        disconnect(c);
    m_modelConnections.clear();
    QTableView::setModel(model);
    m_model = qobject_cast<DataSetModel *>(model);
    if (m_model) {
        // After the view's own handlers, which forget hidden sections on a reset.
        m_modelConnections << connect(m_model, &DataSetModel::currentRowChanged, this, &BandedTableView::followCursor)
                           << connect(m_model, &DataSetModel::columnVisibilityChanged, this,
                                      [this](int column, bool visible) { setColumnHidden(column, !visible); })
                           << connect(m_model, &QAbstractItemModel::modelReset, this, &BandedTableView::applyVisibility)
                           << connect(m_model, &QAbstractItemModel::columnsInserted, this, &BandedTableView::applyVisibility)
                           << connect(m_model, &QAbstractItemModel::modelReset, this, &BandedTableView::measureColumns)
                           // A reopened list with its columns kept comes back as inserted rows.
                           << connect(m_model, &QAbstractItemModel::rowsInserted, this, &BandedTableView::measureColumns)
                           << connect(m_model, &QAbstractItemModel::headerDataChanged, this, &BandedTableView::measureColumns)
                           << connect(m_model, &QAbstractItemModel::columnsInserted, this, &BandedTableView::measureColumns)
                           << connect(m_model, &DataSetModel::columnVisibilityChanged, this, &BandedTableView::measureColumns);
        applyVisibility();
        measureColumns();
        followCursor(m_model->currentRow());
    }
}

void BandedTableView::setFitColumns(bool fit)
{
    m_fitColumns = fit;
    measureColumns();
}

void BandedTableView::measureColumns()
{
    m_contentWidths.clear();
    m_measurePending = false;
    if (!m_fitColumns || !model())
        return;
    // A grid on a tab behind another measures when it comes to the front: measuring every text
    // of every grid of a list at each reading is most of what a reading costs the workstation.
    if (!isVisible()) {
        m_measurePending = true;
        return;
    }
    const int columns = model()->columnCount();
    for (int c = 0; c < columns; ++c) {
        if (isColumnHidden(c)) {
            m_contentWidths << 0;
            continue;
        }
        // A little air so a cell's text never touches the next one; free text (a justification)
        // does not push every other column out of sight.
        const int content = std::min(contentWidth(c), fontMetrics().averageCharWidth() * 60);
        m_contentWidths << std::max(content, captionWidth(c)) + 8;
    }
    m_spreadWidth = -1;
    spreadColumns();
}

// The widest text of a column as drawn: its font's advance plus the cell's text margins, over the
// first 1000 rows and those in sight. The texts alone, without the style's full cell layout the
// delegate would run for every cell: a list of a few hundred rows is measured at every reading.
int BandedTableView::contentWidth(int column) const
{
    if (!m_model)
        return sizeHintForColumn(column);
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    const QFontMetrics plain = fontMetrics();
    QHash<QString, int> *plainWidths = &m_textWidths[QString()];
    std::optional<QFont> own; // a column's own font (bold) is the same for all its rows
    std::optional<QFontMetrics> ownMetrics;
    QHash<QString, int> *ownWidths = nullptr;
    int widest = 0;
    const auto measure = [&](int row) {
        const QModelIndex index = m_model->index(row, column);
        const QString text = m_model->data(index, Qt::DisplayRole).toString();
        if (text.isEmpty())
            return;
        const QVariant font = m_model->data(index, Qt::FontRole);
        if (font.isValid() && (!own || *own != font.value<QFont>())) {
            own = font.value<QFont>();
            ownMetrics.emplace(*own);
            ownWidths = &m_textWidths[own->key()];
        }
        widest = std::max(widest, font.isValid() ? textWidth(*ownWidths, *ownMetrics, text)
                                                 : textWidth(*plainWidths, plain, text));
    };
    const int rows = m_model->rowCount();
    const int first = std::min(rows, 1000);
    for (int row = 0; row < first; ++row)
        measure(row);
    const int top = rowAt(0);
    const int bottom = rowAt(viewport()->height() - 1);
    for (int row = std::max(top, first); top >= 0 && row <= (bottom < 0 ? rows - 1 : bottom); ++row)
        measure(row);
    return widest + margins;
}

int BandedTableView::textWidth(QHash<QString, int> &widths, const QFontMetrics &metrics, const QString &text) const
{
    if (const auto it = widths.constFind(text); it != widths.constEnd())
        return *it;
    // A bound on what is kept: free texts (observations, drivers) seldom repeat.
    if (m_textWidthCount >= 20000) {
        for (auto &[font, texts] : m_textWidths)
            texts.clear();
        m_textWidthCount = 0;
    }
    ++m_textWidthCount;
    return *widths.insert(text, metrics.horizontalAdvance(text));
}

// The header's own width for a caption, as the style lays it out (with the sort arrow where shown).
int BandedTableView::captionWidth(int column) const
{
    const bool arrow = m_header->isSortIndicatorShown() && m_header->sortIndicatorSection() == column;
    const QString key = m_header->font().key() + (arrow ? u'\x1f' : u'\x1e')
                        + model()->headerData(column, Qt::Horizontal).toString();
    if (const auto it = m_captionWidths.constFind(key); it != m_captionWidths.constEnd())
        return *it;
    return *m_captionWidths.insert(key, m_header->sectionSizeHint(column));
}

void BandedTableView::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_textWidths.clear();
        m_captionWidths.clear();
        m_textWidthCount = 0;
        if (!m_contentWidths.isEmpty() || m_measurePending)
            measureColumns();
    }
}

// Contents first; what is left of the viewport goes to the columns in proportion to their width.
void BandedTableView::spreadColumns()
{
    if (!m_fitColumns || m_spreading || m_contentWidths.isEmpty())
        return;
    const int available = viewport()->width();
    if (available == m_spreadWidth)
        return;
    m_spreading = true;
    const auto done = qScopeGuard([this] { m_spreading = false; });
    m_spreadWidth = available;
    int total = 0;
    int last = -1;
    for (int c = 0; c < m_contentWidths.size(); ++c)
        if (m_contentWidths.at(c) > 0) {
            total += m_contentWidths.at(c);
            last = c;
        }
    if (total <= 0)
        return;
    const int extra = std::max(0, available - total);
    int given = 0;
    for (int c = 0; c < m_contentWidths.size(); ++c) {
        const int w = m_contentWidths.at(c);
        if (w <= 0)
            continue;
        const int share = c == last ? extra - given : int(qint64(extra) * w / total);
        given += share;
        m_header->resizeSection(c, w + share);
    }
}

void BandedTableView::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    if (m_measurePending)
        measureColumns();
}

void BandedTableView::updateGeometries()
{
    QTableView::updateGeometries();
    // The viewport changed width (window resized, scroll bar shown or gone).
    spreadColumns();
}

void BandedTableView::setBands(const QList<Band> &bands)
{
    m_header->setBands(bands);
    updateGeometries();
}

void BandedTableView::appendBand(const QString &caption, int columnCount)
{
    QList<Band> bands = m_header->bands();
    const int first = bands.isEmpty() ? 0 : bands.last().firstColumn + bands.last().columnCount;
    bands << Band{caption, first, columnCount};
    setBands(bands);
}

void BandedTableView::setFocusedRowColors(const QColor &text, const QColor &background)
{
    if (!m_focusedRowColors)
        m_ownPalette = palette();
    m_focusedRowColors = true;
    QPalette p = m_ownPalette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Highlight, background);
        p.setColor(group, QPalette::HighlightedText, text);
    }
    setPalette(p);
}

void BandedTableView::clearFocusedRowColors()
{
    if (!m_focusedRowColors)
        return;
    m_focusedRowColors = false;
    setPalette(m_ownPalette);
}

QList<BandedTableView::VisibleColumn> BandedTableView::visibleColumns() const
{
    QList<VisibleColumn> out;
    if (!model())
        return out;
    for (int visual = 0; visual < m_header->count(); ++visual) {
        const int column = m_header->logicalIndex(visual);
        if (column < 0 || m_header->isSectionHidden(column))
            continue;
        VisibleColumn c;
        c.column = column;
        c.caption = model()->headerData(column, Qt::Horizontal).toString();
        if (m_model)
            c.fieldName = m_model->fieldName(column);
        if (const int band = m_header->bandOf(column); band >= 0)
            c.band = m_header->bands().at(band).caption;
        out << c;
    }
    return out;
}

void BandedTableView::applyVisibility()
{
    if (!m_model)
        return;
    for (int column = 0; column < m_model->columnCount(); ++column)
        setColumnHidden(column, !m_model->isColumnVisible(column));
}

int BandedTableView::firstVisibleColumn() const
{
    for (int visual = 0; visual < m_header->count(); ++visual)
        if (const int column = m_header->logicalIndex(visual); !m_header->isSectionHidden(column))
            return column;
    return 0;
}

void BandedTableView::followCursor(int row)
{
    if (!selectionModel() || !model())
        return;
    m_following = true;
    const auto done = qScopeGuard([this] { m_following = false; });
    if (row < 0 || row >= model()->rowCount() || model()->columnCount() == 0) {
        selectionModel()->clear();
        return;
    }
    const QModelIndex current = currentIndex();
    const int column = current.isValid() && !isColumnHidden(current.column()) ? current.column() : firstVisibleColumn();
    const QModelIndex target = model()->index(row, column);
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(target);
}

void BandedTableView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (m_following || !m_model || !current.isValid())
        return;
    db::Query *q = m_model->dataSet();
    if (!q || !q->active() || current.row() == q->currentRow())
        return;
    try {
        q->setRecNo(current.row() + 1);
    } catch (...) {
        reportError(this, std::current_exception());
        // The dataset stayed where it was (a pending record was refused): so does the view.
        QMetaObject::invokeMethod(this, [this] { if (m_model) followCursor(m_model->currentRow()); },
                                  Qt::QueuedConnection);
    }
}

} // namespace widgets
