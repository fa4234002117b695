#pragma once
// A small banded report: page header, column header, detail (one per row) and page footer bands
// holding labels, data texts, memos, lines, frames and images, laid out in millimetres on an A4
// page and painted to any QPrinter (paper, PDF, or a preview widget's printer).
#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <functional>

class QPaintDevice;
class QPainter;
class QPrinter;

namespace report {

// Screen units of report layouts (1/96 inch) in millimetres.
constexpr double unitMm = 25.4 / 96.0;
inline double units(double u) { return u * unitMm; }

struct Context {
    int row = -1;  // the detail row being printed; -1 outside the detail band
    int page = 1;
    QDateTime printedAt;
};

using Text = std::function<QString(const Context &)>;

struct FontSpec {
    QString family = QStringLiteral("Arial");
    double pointSize = 10;
    bool bold = false;
};

struct Element {
    enum class Kind { Label, Data, Memo, Line, Frame, Image };
    Kind kind = Kind::Label;
    QString name;
    QRectF rect;            // millimetres from the band's top-left corner
    QString caption;        // labels
    Text text;              // data texts and memos
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    FontSpec font;
    QImage image;
    double penMm = 0.25;    // lines and frames: a real width, hair lines vanish at print resolution
    bool enabled = true;
    bool grows = false;     // a memo whose band grows with its text
    bool autoSize = true;   // labels: the caption shows whole; false cuts it at the width

    static Element label(const QString &name, const QRectF &rect, const QString &caption,
                         Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, FontSpec font = {});
    static Element data(const QString &name, const QRectF &rect, Text text,
                        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, FontSpec font = {});
    static Element memo(const QString &name, const QRectF &rect, Text text, FontSpec font = {}, bool grows = false);
    static Element line(const QString &name, const QPointF &from, const QPointF &to, double penMm = 0.25);
    static Element frame(const QString &name, const QRectF &rect, double penMm = 0.25);
    static Element picture(const QString &name, const QRectF &rect);
};

struct Band {
    double height = 0; // millimetres
    bool enabled = true;
    QColor background; // invalid: none
    QList<Element> elements;

    Element *find(const QString &name);
    const Element *find(const QString &name) const;
    Element &add(const Element &e) { elements << e; return elements.last(); }
    // Right edge of the rightmost element, 0 when empty.
    double rightmost() const;
};

class Report {
public:
    Report();

    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{10, 10, 10, 10}; // millimetres
    QString title;                      // the print job's name

    Band pageHeader;
    Band columnHeader;
    Band detail;
    Band pageFooter;
    int rowCount = 0;

    // Runs before every printing (previews included): fill labels, load the logo.
    std::function<void(Report &)> beforePrint;

    QSizeF pageSizeMm() const;
    double bandWidth() const { return pageSizeMm().width() - margins.left() - margins.right(); }
    // Finds an element of any band by name.
    Element *find(const QString &name);

    // Paints every page on the printer (which must not be painting yet); returns the page count.
    // The printer's own margins are ignored: the report's are used.
    int print(QPrinter &printer);
    // The same into a PDF file.
    int writePdf(const QString &path);
    int lastPageCount() const { return m_pages; }

private:
    void paintBand(QPainter &p, const Band &band, double topMm, double heightMm, const Context &ctx, double dpi) const;
    double heightOf(const Band &band, const Context &ctx, double dpi) const;
    int m_pages = 0;
    QPaintDevice *m_device = nullptr;
};

} // namespace report
