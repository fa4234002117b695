#pragma once
// A horizontal header with two rows: band captions above the column captions. A band spans
// consecutive columns; its caption cell covers the columns of the band that are shown (hidden
// columns drop out of the span, and a band with none shown is not drawn). Columns in no band get
// an empty cell above them. Clicks on the band row do nothing.
#include <QHeaderView>
#include <QList>
#include <QString>

namespace widgets {

struct Band {
    QString caption;
    int firstColumn = 0;
    int columnCount = 0;
};

class BandedHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit BandedHeader(QWidget *parent = nullptr);

    void setBands(const QList<Band> &bands);
    const QList<Band> &bands() const { return m_bands; }
    int bandOf(int column) const; // -1 when in no band
    // In viewport coordinates; empty when none of the band's columns is shown.
    QRect bandRect(int band) const;
    int bandRowHeight() const; // 0 without bands

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool inBandRow(const QPoint &pos) const { return !m_bands.isEmpty() && pos.y() < bandRowHeight(); }
    void paintBandCell(QPainter &painter, const QRect &rect, const QString &caption) const;

    QList<Band> m_bands;
    bool m_pressInBandRow = false;
    // The base's hint as last measured and what it was measured for: every reading of a list
    // resets the model, which makes the base measure every caption again for the same captions.
    mutable QString m_hintFor;
    mutable QSize m_hint;
};

} // namespace widgets
