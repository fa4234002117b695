/*
 * Lays out bands of elements in millimetres and paints them page by page on a QPrinter. The
 * factories build elements; print() runs the beforePrint hook, then walks the rows, measuring each
 * with heightOf(), starting a new page when it does not fit and painting it with paintBand().
 * Headers and footer are repeated on each page through the same paintBand(). Texts are fetched
 * through a Context carrying row, page and time, and a growing memo's text is fetched twice per
 * row, to measure and to paint, so its function must give the same answer both times.
 */
#include "Report.h"

#include "platform/clock/Clock.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace report {

Element Element::label(const QString &name, const QRectF &rect, const QString &caption, Qt::Alignment alignment, FontSpec font)
{
    Element e;
    e.kind = Kind::Label;
    e.name = name;
    e.rect = rect;
    e.caption = caption;
    e.alignment = alignment;
    e.font = font;
    return e;
}

Element Element::data(const QString &name, const QRectF &rect, Text text, Qt::Alignment alignment, FontSpec font)
{
    Element e;
    e.kind = Kind::Data;
    e.name = name;
    e.rect = rect;
    e.text = std::move(text);
    e.alignment = alignment;
    e.font = font;
    return e;
}

Element Element::memo(const QString &name, const QRectF &rect, Text text, FontSpec font, bool grows)
{
    Element e = data(name, rect, std::move(text), Qt::AlignLeft | Qt::AlignTop, font);
    e.kind = Kind::Memo;
    e.grows = grows;
    return e;
}

Element Element::line(const QString &name, const QPointF &from, const QPointF &to, double penMm)
{
    Element e;
    e.kind = Kind::Line;
    e.name = name;
    // The rectangle is kept as drawn, not normalised: a line from x 50 to x 10 has left 50 and
    // right 10, so its width is negative. paintBand() gets both ends back from its corners.
    e.rect = QRectF(from, to);
    e.penMm = penMm;
    return e;
}

Element Element::frame(const QString &name, const QRectF &rect, double penMm)
{
    Element e;
    e.kind = Kind::Frame;
    e.name = name;
    e.rect = rect;
    e.penMm = penMm;
    return e;
}

Element Element::picture(const QString &name, const QRectF &rect)
{
    Element e;
    e.kind = Kind::Image;
    e.name = name;
    e.rect = rect;
    return e;
}

Element *Band::find(const QString &name)
{
    // The first match wins when names repeat. The pointer leads into the list, so adding elements
    // to the band can leave it dangling.
    for (Element &e : elements)
        if (e.name == name)
            return &e;
    return nullptr;
}

const Element *Band::find(const QString &name) const
{
    return const_cast<Band *>(this)->find(name);
}

double Band::rightmost() const
{
    double r = 0;
    // Both edges are compared because a line drawn leftwards has its larger x in left().
    for (const Element &e : elements)
        r = std::max(r, std::max(e.rect.left(), e.rect.right()));
    return r;
}

Report::Report() = default;

QSizeF Report::pageSizeMm() const
{
    // A4 is 210 x 297 mm, so with the default 10 mm margins a band is 190 mm wide in portrait and
    // 277 in landscape.
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    return orientation == QPageLayout::Portrait ? a4 : a4.transposed();
}

Element *Report::find(const QString &name)
{
    // Bands are searched in this order, so a name used in two of them gives the element of the
    // earlier one.
    for (Band *b : {&pageHeader, &columnHeader, &detail, &pageFooter})
        if (Element *e = b->find(name))
            return e;
    return nullptr;
}

namespace {

QFont fontOf(const FontSpec &spec)
{
    QFont f(spec.family);
    f.setPointSizeF(spec.pointSize);
    f.setBold(spec.bold);
    // Steers the choice of a substitute when the family is not installed.
    f.setStyleHint(QFont::SansSerif);
    return f;
}

QString textOf(const Element &e, const Context &ctx)
{
    return e.kind == Element::Kind::Label ? e.caption : (e.text ? e.text(ctx) : QString());
}

} // namespace

double Report::heightOf(const Band &band, const Context &ctx, double dpi) const
{
    // The band's own height is the minimum; growing memos can only raise it.
    double h = band.height;
    for (const Element &e : band.elements) {
        if (!e.enabled || e.kind != Element::Kind::Memo || !e.grows)
            continue;
        const double px = dpi / 25.4;
        // Measured on the printer itself, at its resolution.
        const QFontMetricsF fm(fontOf(e.font), m_device);
        // The huge height leaves the text free to wrap downwards at the memo's width. At 254 dpi
        // there are 10 pixels per mm, so a memo 2 mm down whose text measures 120 pixels needs 2 +
        // 12 + 0.5 = 14.5 mm.
        const QRectF bound = fm.boundingRect(QRectF(0, 0, e.rect.width() * px, 1e7),
                                             Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, textOf(e, ctx));
        h = std::max(h, e.rect.top() + bound.height() / px + 0.5);
    }
    return h;
}

void Report::paintBand(QPainter &p, const Band &band, double topMm, double heightMm, const Context &ctx, double dpi) const
{
    const double px = dpi / 25.4;
    // Element positions are relative to the band, and the printer's origin is the paper's corner,
    // so the left margin and the band's top are added here.
    auto toPx = [&](const QRectF &r) {
        return QRectF((margins.left() + r.left()) * px, (topMm + r.top()) * px, r.width() * px, r.height() * px);
    };
    // Painted first, so the elements lie on top of it.
    if (band.background.isValid())
        p.fillRect(toPx(QRectF(0, 0, bandWidth(), heightMm)), band.background);
    for (const Element &e : band.elements) {
        if (!e.enabled)
            continue;
        switch (e.kind) {
        case Element::Kind::Line:
        case Element::Kind::Frame: {
            QPen pen(Qt::black);
            pen.setWidthF(e.penMm * px);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            if (e.kind == Element::Kind::Line)
                p.drawLine(toPx(e.rect).topLeft(), toPx(e.rect).bottomRight());
            else
                p.drawRect(toPx(e.rect));
            break;
        }
        case Element::Kind::Image:
            // The picture is stretched to fill the rectangle, whatever its proportions.
            if (!e.image.isNull())
                p.drawImage(toPx(e.rect), e.image);
            break;
        case Element::Kind::Label:
        case Element::Kind::Data:
        case Element::Kind::Memo: {
            p.setPen(Qt::black);
            p.setFont(fontOf(e.font));
            QRectF r = e.rect;
            // The memo reaches down to the height given for this row, which also cuts it where
            // print() shortened the row to the page.
            if (e.kind == Element::Kind::Memo && e.grows)
                r.setBottom(heightMm);
            const QString text = textOf(e, ctx);
            if (e.kind == Element::Kind::Memo) {
                p.save();
                p.setClipRect(toPx(r));
                p.drawText(toPx(r), int(e.alignment) | Qt::TextWordWrap, text);
                p.restore();
            } else if (e.kind == Element::Kind::Label && e.autoSize) {
                // Labels size themselves to their caption.
                p.drawText(toPx(r), int(e.alignment) | Qt::TextSingleLine | Qt::TextDontClip, text);
            } else {
                // Data texts are cut at their width, as the designer laid them out.
                const QRectF box = toPx(r);
                p.save();
                // The clip is a full box height larger above and below, so only the width cuts the
                // text and tall letters stay whole. Labels with autoSize off come here too.
                p.setClipRect(box.adjusted(0, -box.height(), 0, box.height()));
                p.drawText(box, int(e.alignment) | Qt::TextSingleLine | Qt::TextDontClip, text);
                p.restore();
            }
            break;
        }
        }
    }
}

int Report::print(QPrinter &printer)
{
    // Runs before anything is read from the report, so the hook may still change the orientation,
    // title, bands or row count.
    if (beforePrint)
        beforePrint(*this);
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(0, 0, 0, 0)));
    if (!title.isEmpty())
        printer.setDocName(title);
    QPainter p;
    if (!p.begin(&printer))
        return m_pages = 0;
    const double dpi = printer.resolution();
    // heightOf() measures its fonts on this device, so it must be set before the first row and is
    // cleared when painting ends.
    m_device = &printer;
    const QSizeF page = pageSizeMm();
    Context ctx;
    ctx.printedAt = clocks::localNow();
    ctx.page = 1;
    // Rows must end above this line: with a 10 mm bottom margin and an 8 mm footer on portrait A4,
    // 297 - 10 - 8 = 279 mm.
    const double bodyBottom = page.height() - margins.bottom() - (pageFooter.enabled ? pageFooter.height : 0);

    auto startPage = [&]() -> double {
        double y = margins.top();
        Context c = ctx;
        c.row = -1;
        if (pageHeader.enabled) {
            paintBand(p, pageHeader, y, pageHeader.height, c, dpi);
            y += pageHeader.height;
        }
        if (columnHeader.enabled) {
            paintBand(p, columnHeader, y, columnHeader.height, c, dpi);
            y += columnHeader.height;
        }
        return y;
    };
    auto endPage = [&] {
        Context c = ctx;
        c.row = -1;
        if (pageFooter.enabled)
            paintBand(p, pageFooter, page.height() - margins.bottom() - pageFooter.height, pageFooter.height, c, dpi);
    };

    // The first page is started before looking at the rows, so a report without rows still prints
    // one page with its headers and footer.
    double y = startPage();
    for (int row = 0; row < rowCount && detail.enabled; ++row) {
        ctx.row = row;
        double h = heightOf(detail, ctx, dpi);
        // With the body ending at 279 mm, a 12 mm row at 270 would reach 282 and moves to a new
        // page. The second test keeps a row that comes first on its page from breaking again,
        // which would leave a page of headers alone. The tiny tolerance absorbs rounding in the
        // summed heights.
        if (y + h > bodyBottom + 1e-6 && y > margins.top() + pageHeader.height + columnHeader.height + 1e-6) {
            // The footer must be painted before newPage() and before the counter rises, or it
            // would land on the next page or show its number.
            endPage();
            printer.newPage();
            ++ctx.page;
            y = startPage();
        }
        // A row taller than a whole page is cut at the page's end.
        h = std::min(h, bodyBottom - y);
        paintBand(p, detail, y, h, ctx, dpi);
        y += h;
    }
    endPage();
    p.end();
    m_device = nullptr;
    return m_pages = ctx.page;
}

int Report::writePdf(const QString &path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return print(printer);
}

} // namespace report
