/*
 * Builds a page frame, header and footer, that derived reports complete with their own bands. The
 * frame is laid out once in the constructor, while the logo is fetched only when a print starts,
 * through the beforePrint hook. Preview hands the same report object to a modal window.
 */
#include "U_Relatorio_Default5.h"

#include "U_Preview.h"
#include "framework/U_TERVO.h"
#include "platform/format/DateFormat.h"

using report::Element;
using report::units;

TF_Relatorio_Default5::TF_Relatorio_Default5()
{
    QuickRep.title = tr("Visualização");
    QuickRep.orientation = QPageLayout::Portrait;
    QuickRep.margins = QMarginsF(10, 10, 10, 10);

    // Measured once, for the margins and orientation set above. A derived report that changes the
    // page afterwards has to reposition these elements itself; moveFooterRight does so for part of
    // the footer.
    const double width = QuickRep.bandWidth();
    QuickRep.pageHeader.height = units(56);
    QuickRep.pageHeader.add(Element::picture(QStringLiteral("QRImage1"), QRectF(units(4), units(2), units(145), units(47))));
    QuickRep.pageHeader.add(Element::label(QStringLiteral("QRLabel1"), QRectF(0, units(26), width, units(22)),
                                           tr("Título do Relatório"), Qt::AlignRight | Qt::AlignVCenter,
                                           report::FontSpec{QStringLiteral("Arial"), 14, false}));
    QuickRep.pageHeader.add(Element::line(QStringLiteral("QRShape2"), QPointF(0, units(49)), QPointF(width, units(49))));

    QuickRep.pageFooter.height = units(33);
    QuickRep.pageFooter.add(Element::line(QStringLiteral("ShapeRodape"), QPointF(0, 0.5), QPointF(width, 0.5)));
    const double top = units(10), h = units(18);
    QuickRep.pageFooter.add(Element::label(QStringLiteral("QRLabel4"), QRectF(0, top, units(380), h),
                                           QStringLiteral(" TERVO - Sistemas Corporativos")));
    QuickRep.pageFooter.add(Element::label(QStringLiteral("QRLabel5"), QRectF(units(388), top, units(56), h), tr("Emissão:")));
    QuickRep.pageFooter.add(Element::data(QStringLiteral("QRSysData1"), QRectF(units(446), top, units(170), h),
                                          [](const report::Context &c) { return fmt::formatDateTime(c.printedAt); }));
    QuickRep.pageFooter.add(Element::label(QStringLiteral("QRLabel6"), QRectF(units(624), top, units(50), h), tr("Página:")));
    QuickRep.pageFooter.add(Element::data(QStringLiteral("QRSysData2"), QRectF(width - units(40), top, units(40), h),
                                          [](const report::Context &c) { return QString::number(c.page); },
                                          Qt::AlignRight | Qt::AlignVCenter));

    // The hook is installed here but called at print time, so the virtual call reaches a derived
    // report's override. An override that still wants the logo must call this version or
    // CarregaLogotipo.
    QuickRep.beforePrint = [this](report::Report &) { QuickRepBeforePrint(); };
}

TF_Relatorio_Default5::~TF_Relatorio_Default5() = default;

void TF_Relatorio_Default5::QuickRepBeforePrint()
{
    CarregaLogotipo();
}

void TF_Relatorio_Default5::CarregaLogotipo()
{
    report::Element &logo = QRImage1();
    // A disabled logo leaves the tag at 0, so enabling it later still loads it at the next print.
    if (!logo.enabled || logoTag != 0)
        return;
    // Set before the attempt, so a failed load is not repeated on later prints.
    logoTag = 1;
    try {
        // A company without a logo prints none.
        logo.image = LogotipoEmpresa();
    } catch (...) {
        logo.image = QImage();
    }
}

// Shifts are cumulative: calling with 10 and then 5 moves the items 15 mm in total. The system
// name and the footer line stay put, and a name no longer in the footer is skipped.
void TF_Relatorio_Default5::moveFooterRight(double mm)
{
    for (const char *name : {"QRLabel5", "QRSysData1", "QRLabel6", "QRSysData2"})
        if (report::Element *e = QuickRep.pageFooter.find(QLatin1String(name)))
            e->rect.translate(mm, 0);
}

void TF_Relatorio_Default5::Preview(QWidget *owner)
{
    TF_Preview preview(owner);
    preview.Execute(QuickRep);
}
