#pragma once
// The weighing ticket: the page layouts (general, with company header and entry/exit weights,
// export with container and seals) and the dot-matrix text ticket of the list's current weighing.
#include "platform/report/Report.h"
#include "platform/report/TextPage.h"

#include <QCoreApplication>
#include <memory>

namespace db {
class Query;
}

class TicketPesagem {
    Q_DECLARE_TR_FUNCTIONS(TicketPesagem)
public:
    // Weight as the dot-matrix ticket prints it: "##,###,##0.00" right-aligned in 10 characters
    // (a longer text is printed whole).
    static QString peso(double valor);
    // The observation's three printed pieces of 52 characters.
    static QStringList partesObservacao(const QString &observacao);

    // Fixed texts of the dot-matrix ticket; with the company block (name, address, city) when
    // metodoC and cabecalho, all moved down 7 lines when metodoC.
    static void Cabecalho(report::TextPage &page, bool metodoC, bool cabecalho, const db::Query *empresa);
    // The data of the weighing (Q_Ticket's first row).
    static void Corpo(report::TextPage &page, bool metodoC, const db::Query &ticket);

    // The page layouts. ticket: Q_Ticket; empresa: the list's company query on its current row.
    // pesoBrutoDepois: the gross weight was taken after the tare (the list's current weighing).
    static std::unique_ptr<report::Report> LayoutB(const db::Query &ticket);
    static std::unique_ptr<report::Report> LayoutC(const db::Query &ticket, const db::Query &empresa, bool pesoBrutoDepois);
    static std::unique_ptr<report::Report> LayoutD(const db::Query &ticket);
};
