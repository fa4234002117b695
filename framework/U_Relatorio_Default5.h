#pragma once
// The default page layout of the module's banded reports: A4 portrait, 10 mm margins; a page
// header with the company logo, the title and a line; a page footer with the system name, the
// emission date and the page number. Reports derive from it and add their bands.
#include "platform/report/Report.h"

#include <QCoreApplication>

class QWidget;

class TF_Relatorio_Default5 {
    Q_DECLARE_TR_FUNCTIONS(TF_Relatorio_Default5)
public:
    TF_Relatorio_Default5();
    virtual ~TF_Relatorio_Default5();

    report::Report QuickRep;

    // Named elements of the layout, for the derived reports.
    report::Element &QRLabel1() { return *QuickRep.find(QStringLiteral("QRLabel1")); }
    report::Element &QRImage1() { return *QuickRep.find(QStringLiteral("QRImage1")); }

    // Before printing: the logo, once per report object.
    virtual void QuickRepBeforePrint();
    void QRBand2BeforePrint() { CarregaLogotipo(); }
    void CarregaLogotipo();
    // The logo image's tag: 1 once the logo was loaded.
    int logoTag = 0;

    // Shows the report in the preview window, modally.
    void Preview(QWidget *owner = nullptr);

    // The footer items that follow the page's right edge.
    void moveFooterRight(double mm);
};
