/*
 * Lays out and paints a header in two rows: the base class draws the column captions in the lower
 * half, then band cells are painted over the upper half. Painting and mouse handling share one
 * boundary, bandRowHeight(), so what looks like the band row is also what swallows clicks. Without
 * bands that height is 0 and the upper row disappears.
 */
#include "BandedHeader.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <climits>

namespace widgets {

BandedHeader::BandedHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    // Bands are laid over consecutive columns: their order is fixed.
    setSectionsMovable(false);
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void BandedHeader::setBands(const QList<Band> &bands)
{
    m_bands = bands;
    // The size hint doubles once there are bands, so the layout has to ask for it again.
    updateGeometry();
    viewport()->update();
}

int BandedHeader::bandOf(int column) const
{
    for (int b = 0; b < m_bands.size(); ++b) {
        const Band &band = m_bands.at(b);
        // The range is half-open: first column 2 with count 3 covers 2, 3 and 4. Where bands
        // overlap, the earlier one wins.
        if (column >= band.firstColumn && column < band.firstColumn + band.columnCount)
            return b;
    }
    return -1;
}

QRect BandedHeader::bandRect(int b) const
{
    if (b < 0 || b >= m_bands.size())
        return {};
    const Band &band = m_bands.at(b);
    // The inverted start values survive when no column is shown, so left >= right below means
    // there is nothing to draw.
    int left = INT_MAX, right = INT_MIN;
    for (int col = band.firstColumn; col < band.firstColumn + band.columnCount && col < count(); ++col) {
        if (isSectionHidden(col))
            continue;
        const int x = sectionViewportPosition(col);
        left = std::min(left, x);
        right = std::max(right, x + sectionSize(col));
    }
    if (left >= right)
        return {};
    return QRect(left, 0, right - left, bandRowHeight());
}

int BandedHeader::bandRowHeight() const
{
    if (m_bands.isEmpty())
        return 0;
    // Before the first layout the height is 0, so the hint stands in. An odd height gives the
    // spare pixel to the captions: 45 splits into 22 and 23.
    return (height() > 0 ? height() : sizeHint().height()) / 2;
}

QSize BandedHeader::sizeHint() const
{
    // The key holds what the cached hint depends on here: sort arrow, hidden columns and captions.
    // Font and style are not in it; changeEvent() drops the hint for those.
    QString hintFor = QString::number(isSortIndicatorShown() ? sortIndicatorSection() : -2) + u'/'
                      + QString::number(int(sortIndicatorOrder()));
    for (int i = 0; model() && i < count(); ++i)
        hintFor += (isSectionHidden(i) ? u'\x1e' : u'\x1f') + model()->headerData(i, orientation()).toString();
    if (hintFor != m_hintFor || !m_hint.isValid()) {
        m_hint = QHeaderView::sizeHint();
        m_hintFor = hintFor;
    }
    QSize s = m_hint;
    // Doubled on the copy, so m_hint stays a one-row height and remains valid when bands come or
    // go: 22 becomes 44.
    if (!m_bands.isEmpty())
        s.setHeight(s.height() * 2);
    return s;
}

void BandedHeader::changeEvent(QEvent *event)
{
    QHeaderView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_hint = QSize();
}

void BandedHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // The column caption takes the lower row; the bands are drawn over the upper one afterwards.
    QHeaderView::paintSection(painter, rect.adjusted(0, bandRowHeight(), 0, 0), logicalIndex);
}

void BandedHeader::paintBandCell(QPainter &painter, const QRect &rect, const QString &caption) const
{
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.rect = rect;
    // A caption wider than its columns is cut at the end, never in the middle.
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, &opt, this);
    opt.text = fontMetrics().elidedText(caption, Qt::ElideRight, std::max(0, rect.width() - 2 * margin));
    opt.textAlignment = Qt::AlignCenter;
    opt.position = QStyleOptionHeader::Middle;
    opt.sortIndicator = QStyleOptionHeader::None;
    style()->drawControl(QStyle::CE_Header, &opt, &painter, this);
}

void BandedHeader::paintEvent(QPaintEvent *event)
{
    // The base must paint first, since the band cells go over the strip that paintSection() left
    // free.
    QHeaderView::paintEvent(event);
    if (m_bands.isEmpty() || count() == 0)
        return;
    QPainter painter(viewport());
    painter.setClipRect(event->rect());
    const int h = bandRowHeight();
    for (int col = 0; col < count(); ++col)
        if (!isSectionHidden(col) && bandOf(col) < 0)
            paintBandCell(painter, QRect(sectionViewportPosition(col), 0, sectionSize(col), h), QString());
    for (int b = 0; b < m_bands.size(); ++b)
        if (const QRect r = bandRect(b); !r.isEmpty())
            paintBandCell(painter, r, m_bands.at(b).caption);
}

void BandedHeader::mousePressEvent(QMouseEvent *event)
{
    // Remembered so that the matching release is swallowed too, even if the pointer has meanwhile
    // moved down to the captions.
    m_pressInBandRow = inBandRow(event->position().toPoint());
    if (m_pressInBandRow) {
        event->accept();
        return;
    }
    QHeaderView::mousePressEvent(event);
}

void BandedHeader::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_pressInBandRow) {
        m_pressInBandRow = false;
        event->accept();
        return;
    }
    QHeaderView::mouseReleaseEvent(event);
}

void BandedHeader::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (inBandRow(event->position().toPoint())) {
        event->accept();
        return;
    }
    QHeaderView::mouseDoubleClickEvent(event);
}

void BandedHeader::mouseMoveEvent(QMouseEvent *event)
{
    // A drag begun on the captions, such as a column resize, still reaches the base while it
    // crosses the band row.
    if (m_pressInBandRow || (event->buttons() == Qt::NoButton && inBandRow(event->position().toPoint()))) {
        // Clears a resize cursor the base may have left from the caption row.
        unsetCursor();
        event->accept();
        return;
    }
    QHeaderView::mouseMoveEvent(event);
}

} // namespace widgets
