/*
 * Builds a printable listing from whatever grid is on screen. The constructor adapts the inherited
 * page layout, then one of two readers turns the grid's columns into a common description, and a
 * shared step lays them out as titles and data cells. Cell texts are not copied: the cells fetch
 * them from the grid's model when the report is drawn, so the model has to stay alive until then
 * for the listing to have contents.
 */
#include "U_Listagem5.h"

#include "C_EntryGrid5.h"
#include "platform/db/Query.h"
#include "platform/widgets/BandedTableView.h"
#include "platform/widgets/DataSetModel.h"

#include <QHeaderView>
#include <QTableView>

using report::Element;
using report::units;

// The base class has already created the bands and their items, so these lines look them up by
// name and move or switch them off. An item renamed in the base layout must be renamed here too.
TF_Listagem5::TF_Listagem5()
{
    QuickRep.pageHeader.height = units(66);
    QRLabel1().rect.moveTop(units(40));
    QRImage1().rect.setHeight(units(61));
    QuickRep.find(QStringLiteral("QRShape2"))->enabled = false;
    QuickRep.find(QStringLiteral("ShapeRodape"))->enabled = false;
    // The footer draws its own line along its top edge; its items sit higher.
    QuickRep.pageFooter.add(Element::line(QStringLiteral("LinhaRodape"), QPointF(0, 0), QPointF(QuickRep.bandWidth(), 0)));
    for (const char *name : {"QRLabel4", "QRLabel5", "QRSysData1", "QRLabel6", "QRSysData2"})
        QuickRep.find(QLatin1String(name))->rect.moveTop(units(4));
    QuickRep.find(QStringLiteral("QRLabel5"))->rect.moveLeft(units(393));
    QuickRep.find(QStringLiteral("QRSysData1"))->rect.moveLeft(units(451));

    QuickRep.columnHeader.height = units(20);
    QuickRep.columnHeader.background = QColor(0xC0, 0xC0, 0xC0);
    QuickRep.detail.height = units(17);
    QuickRep.detail.background = Qt::white;
}

namespace {

bool numerico(const db::Field *f)
{
    // A column without a data field counts as text and is left-aligned.
    if (!f)
        return false;
    switch (f->dataType()) {
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Int: case QMetaType::UInt:
    case QMetaType::LongLong: case QMetaType::ULongLong: case QMetaType::Double: case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

} // namespace

void TF_Listagem5::CriaRelatorio(QTableView *Grid)
{
    auto *model = Grid ? qobject_cast<widgets::DataSetModel *>(Grid->model()) : nullptr;
    // Without a grid or a model the report keeps its layout but gets no columns.
    if (!Grid || !Grid->model())
        return;
    QList<Coluna> colunas;
    QAbstractItemModel *m = Grid->model();
    for (int c = 0; c < m->columnCount(); ++c) {
        // Stays null for a model that is not a DataSetModel or has no data set; the column is
        // still listed, just without number alignment.
        const db::Field *f = model && model->dataSet() ? model->dataSet()->findField(model->fieldName(c)) : nullptr;
        // A hidden column of a plain grid is listed too, at the grid's default width.
        const int largura = Grid->isColumnHidden(c) ? Grid->horizontalHeader()->defaultSectionSize() : Grid->columnWidth(c);
        colunas << Coluna{c, m->headerData(c, Qt::Horizontal).toString(), largura, numerico(f)};
    }
    monta(m, colunas);
}

void TF_Listagem5::CriaRelatorio(widgets::BandedTableView *cxGridBDTV)
{
    // Unlike the plain grid, a banded view needs a data set behind its model; without one nothing
    // is laid out.
    widgets::DataSetModel *model = cxGridBDTV ? cxGridBDTV->dataSetModel() : nullptr;
    if (!model || !model->dataSet())
        return;
    QList<Coluna> colunas;
    for (const auto &vc : cxGridBDTV->visibleColumns())
        colunas << Coluna{vc.column, vc.caption, cxGridBDTV->columnWidth(vc.column),
                          numerico(model->dataSet()->findField(vc.fieldName))};
    monta(model, colunas);
}

// Places the columns from left to right, putting the same rectangle edges on the title band and
// the detail band so that titles and cells line up.
void TF_Listagem5::monta(QAbstractItemModel *model, const QList<Coluna> &colunas)
{
    m_model = model;
    // The number of rows is taken now, while the cells read their text later, so the model should
    // not change in between.
    QuickRep.rowCount = model->rowCount();
    const double gap = units(10);
    for (const Coluna &c : colunas) {
        const Qt::Alignment alinhamento = (c.number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        // Each new column goes 10 units to the right of the rightmost one already on the band.
        const double left = QuickRep.columnHeader.elements.isEmpty() ? 0 : QuickRep.columnHeader.rightmost() + gap;
        // Two columns 80 and 50 wide start at 0 and at units(80) plus the gap.
        const QRectF rect(left, units(2), units(c.width), units(16));
        // The first column that crosses the right edge turns the page. This happens at most once
        // per report, as the orientation is then no longer portrait.
        if (rect.right() > QuickRep.bandWidth() && QuickRep.orientation == QPageLayout::Portrait) {
            // Taken before the turn, because bandWidth() follows the orientation and the footer
            // needs the difference.
            const double antes = QuickRep.bandWidth();
            QuickRep.orientation = QPageLayout::Landscape;
            // The footer's right-hand items keep their distance from the right edge.
            moveFooterRight(QuickRep.bandWidth() - antes);
            if (report::Element *linha = QuickRep.pageFooter.find(QStringLiteral("LinhaRodape")))
                linha->rect.setRight(QuickRep.bandWidth());
            // The title stays right-aligned to the wider band.
            QRLabel1().rect.setWidth(QuickRep.bandWidth());
        }
        // Tested again against the possibly wider band. A column left out adds nothing to the
        // title band, so a narrower one after it can still take its place.
        if (rect.right() > QuickRep.bandWidth())
            continue; // does not fit even in landscape: left out
        report::FontSpec negrito;
        negrito.bold = true;
        const report::FontSpec normal;
        // Auto-size off: the title is cut at the column's width.
        QuickRep.columnHeader.add(Element::label(QStringLiteral("Titulo%1").arg(c.column), rect, c.caption, alinhamento, negrito))
            .autoSize = false;
        // The cell's function runs when the report is drawn. The guarded pointer turns null if the
        // model has been deleted by then, and the cell comes out empty.
        QPointer<QAbstractItemModel> m = model;
        const int column = c.column;
        // The function captures the column by value, since the loop variable is gone when it runs;
        // the row comes from the drawing context.
        QuickRep.detail.add(Element::data(QStringLiteral("Texto%1").arg(c.column), QRectF(left, units(1), rect.width(), units(15)),
                                          [m, column](const report::Context &ctx) {
                                              return m ? m->index(ctx.row, column).data().toString() : QString();
                                          },
                                          alinhamento, normal));
    }
}

TF_EntryGrid5::Listagem listagemDaGrade()
{
    return [](QWidget *owner, QAbstractItemView *grid, const QString &titulo) {
        // The report is local to the call, so Preview must be done with it before returning.
        TF_Listagem5 listagem;
        // Banded views are tried first so that they reach their own overload, which lists the
        // shown columns. A grid of neither kind gives a listing with a title and no columns.
        if (auto *banded = qobject_cast<widgets::BandedTableView *>(grid))
            listagem.CriaRelatorio(banded);
        else if (auto *plain = qobject_cast<QTableView *>(grid))
            listagem.CriaRelatorio(plain);
        listagem.QRLabel1().caption = titulo;
        listagem.Preview(owner);
    };
}
