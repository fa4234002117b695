/*
 * Lays out the weighing ticket in two ways: as text at fixed rows and columns on a TextPage, and
 * as graphic pages measured in millimetres. For text, Cabecalho prints the captions and Corpo the
 * values, so both need the same metodoC and their row numbers must change together. LayoutB,
 * LayoutC and LayoutD place their elements in the page header of a report whose other bands are
 * switched off. The ticket's values are read from the first row of its query while the layout is
 * built, not when it is printed.
 */
#include "TicketPesagem.h"

#include "platform/db/Query.h"
#include "platform/format/DateFormat.h"
#include "platform/format/NumberFormat.h"
#include "weighing/sql/CamposListaPesagem.h"

using report::Element;
using report::FontSpec;
using report::TextPage;

namespace {

// The horizontal rule of the text ticket, 54 characters wide.
const QString sublinhado(54, QLatin1Char('_'));

// Gives the field as the data set displays it, from row 0 and not from the current row. A missing
// field or an empty query gives an empty text, so the ticket prints a blank instead of failing.
QString texto(const db::Query &q, const QString &campo)
{
    const db::Field *f = q.findField(campo);
    return f && !q.isEmpty() ? q.displayTextAt(0, f->index()) : QString();
}

// Takes the raw value, so that the ticket's own formats apply and not the field's. A missing field
// or an empty query gives 0, which prints as a zero weight and not as a blank.
double numero(const db::Query &q, const QString &campo)
{
    const db::Field *f = q.findField(campo);
    return f && !q.isEmpty() ? q.valueAt(0, f->index()).toDouble() : 0;
}

// A missing field or an empty query gives an invalid date, which LayoutC tests for before
// formatting.
QDateTime dataHora(const db::Query &q, const QString &campo)
{
    const db::Field *f = q.findField(campo);
    return f && !q.isEmpty() ? q.valueAt(0, f->index()).toDateTime() : QDateTime();
}

FontSpec fonte(double tamanho = 10, bool negrito = false)
{
    FontSpec f;
    f.pointSize = tamanho;
    f.bold = negrito;
    return f;
}

// A fixed text of the page layouts, read when the report is printed.
report::Text valor(const QString &t)
{
    // The text is captured by value, so the report does not depend on the query once it is built.
    return [t](const report::Context &) { return t; };
}

QString pesoPagina(double v)
{
    // The part after the semicolon is the form for negative numbers; zero uses the first form and
    // prints with two decimals.
    return fmt::formatFloat(QStringLiteral("#,0.00;-#,0.00"), v);
}

const Qt::Alignment esquerda = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment centro = Qt::AlignHCenter | Qt::AlignVCenter;

// Prepares a report with a single printing band, the page header, stretched over the whole page
// between the margins. Positions given to its elements therefore count from the top left corner
// inside the margins.
std::unique_ptr<report::Report> paginaUnica(const QMarginsF &margens)
{
    auto r = std::make_unique<report::Report>();
    r->title = TicketPesagem::tr("Ticket de Pesagem");
    r->margins = margens;
    // Worked out once from the current page size: on a sheet 297 mm high with margins of 6.35 it
    // gives 284.3. A page size changed later would need a new height.
    r->pageHeader.height = r->pageSizeMm().height() - margens.top() - margens.bottom();
    r->pageFooter.enabled = false;
    r->columnHeader.enabled = false;
    r->detail.enabled = false;
    return r;
}

// The general layout and, with its changes, the export one.
std::unique_ptr<report::Report> layoutGeral(const db::Query &q, bool exportacao)
{
    auto r = paginaUnica(QMarginsF(6.35, 6.35, 6.35, 6.35));
    report::Band &b = r->pageHeader;
    const double h = 5;
    // Only a name and a place are given for the picture, no image. The export page sets it and the
    // title about 3 mm higher, to gain room for its longer list.
    b.add(Element::picture(QStringLiteral("ppImage1"), QRectF(0, exportacao ? 0.3 : 3.2, 40.7, 14.3)));
    // The captions of this page are fixed Spanish texts outside tr(), so they do not follow the
    // language of the program.
    b.add(Element::label(QStringLiteral("ppLabelTitulo"), QRectF(60, exportacao ? 8.5 : 11.6, 120.5, 7),
                         QStringLiteral("PESAJES GENERALES"), direita, fonte(14, true)));
    // One caption with its value: left is where the caption starts, dadoLeft where the value
    // starts. Lines that leave dadoLeft out get 31.5.
    struct Linha {
        double left, top;
        QString rotulo;
        QString dado;
        double dadoLeft = 31.5;
    };
    QList<Linha> linhas;
    if (!exportacao) {
        linhas = {
            {10.1, 31.0, QStringLiteral("EMPRESA"), texto(q, campos::lista::Transportadora)},
            {8.7, 36.8, QStringLiteral("Nº PESAJE"), texto(q, campos::lista::NumeroPesagem)},
            {7.4, 42.6, QStringLiteral("PRODUCTO"), texto(q, campos::lista::CategoriaPesagem)},
            {6.6, 55.6, QStringLiteral("MATRICULA"), texto(q, campos::lista::Placa)},
            {14.3, 61.4, QStringLiteral("MARCA"), texto(q, campos::lista::MarcaCaminhao)},
            {12.7, 67.2, QStringLiteral("CHOFER"), texto(q, campos::lista::Motorista)},
            {115.9, 67.2, QStringLiteral("C.I."), texto(q, campos::lista::Identidade), 122.5},
        };
        int n = 0;
        for (const Linha &l : linhas) {
            // The names follow the position in the list, so a line inserted in the middle
            // renumbers those after it.
            const QString nome = QStringLiteral("ppLinha%1").arg(n++);
            b.add(Element::label(nome + QStringLiteral("Rotulo"), QRectF(l.left, l.top, 24, h), l.rotulo, esquerda, fonte(10, true)));
            // The value box is 80 wide and ends at 31.5 + 80 = 111.5. The C.I. caption starts at
            // 115.9 on the driver's line, so a wider box would run into it.
            b.add(Element::data(nome + QStringLiteral("Dado"), QRectF(l.dadoLeft, l.top, 80, h), valor(l.dado), esquerda, fonte()));
        }
    } else {
        // Left column: the data at 59.3 with their labels right-aligned before it. The vehicle's
        // lines would fall on the container and seal lines there, so they form a right column.
        linhas = {
            {0, 31.0, QStringLiteral("EMPRESA"), texto(q, campos::lista::Transportadora), 59.3},
            {0, 36.8, QStringLiteral("Nº PESAJE"), texto(q, campos::lista::NumeroPesagem), 59.3},
            {0, 42.6, QStringLiteral("PRODUCTO"), texto(q, campos::lista::CategoriaPesagem), 59.3},
            {0, 49.2, QStringLiteral("CONTENEDOR"), texto(q, campos::lista::NumeroContainer), 59.3},
            {0, 59.0, QStringLiteral("PRECINTO NAVIERA"), texto(q, campos::lista::LacreNavio), 59.3},
            {0, 63.8, QStringLiteral("PRECINTO FRIGORIFICO"), texto(q, campos::lista::NumeroLacre), 59.3},
            {0, 68.5, QStringLiteral("PRECINTO ADUANA"), texto(q, campos::lista::NumeroLacreAgencia), 59.3},
            {0, 73.3, QStringLiteral("PRECINTO INSPECCION"), texto(q, campos::lista::LacreInspecao), 59.3},
            {118, 31.0, QStringLiteral("CHAPA"), texto(q, campos::lista::Placa), 142.0},
            {118, 36.8, QStringLiteral("MARCA"), texto(q, campos::lista::MarcaCaminhao), 142.0},
            {118, 42.6, QStringLiteral("CHOFER"), texto(q, campos::lista::Motorista), 142.0},
            {118, 49.2, QStringLiteral("C.I."), texto(q, campos::lista::Identidade), 142.0},
        };
        int n = 0;
        for (const Linha &l : linhas) {
            const QString nome = QStringLiteral("ppLinha%1").arg(n++);
            // The caption's box ends 1 mm before the value and the text is right-aligned in it.
            // EMPRESA gets 59.3 - 1 - 0 = 58.3 and CHAPA 142 - 1 - 118 = 23.
            b.add(Element::label(nome + QStringLiteral("Rotulo"), QRectF(l.left, l.top, l.dadoLeft - 1 - l.left, h), l.rotulo,
                                 direita, fonte(10, true)));
            // A left of 0 marks the left column and so picks the width: 59.3 + 58 = 117.3 stays
            // just clear of the right column, which starts at 118. Moving the left column away
            // from 0 would change the width chosen here.
            b.add(Element::data(nome + QStringLiteral("Dado"), QRectF(l.dadoLeft, l.top, l.left ? 55 : 58, h), valor(l.dado), esquerda, fonte()));
        }
        // Stands outside the list because it has two values, UF and plate. Its top of 54.0 fills
        // the gap the list leaves between 49.2 and 59.0.
        b.add(Element::label(QStringLiteral("ppChapaContenedor"), QRectF(0, 54.0, 58.3, h), QStringLiteral("CHAPA CONTENEDOR / FURGON"),
                             direita, fonte(10, true)));
        // The narrow box ends at 59.3 + 6 = 65.3, just before the plate at 65.6.
        b.add(Element::data(QStringLiteral("ppUFContenedor"), QRectF(59.3, 54.0, 6, h), valor(texto(q, campos::lista::UfPlacaContainer)), esquerda, fonte()));
        b.add(Element::data(QStringLiteral("ppPlacaContenedor"), QRectF(65.6, 54.0, 40, h), valor(texto(q, campos::lista::PlacaContainer)), esquerda, fonte()));
    }

    // The weight table.
    const double cabecas = exportacao ? 79.1 : 76.2;
    // Tops of the gross, tare and net rows. The general page spaces them 16.4 apart; the export
    // page about 10, since it starts its remarks higher and needs room for signatures below.
    const double linhasPeso[3] = {exportacao ? 86.3 : 87.3, exportacao ? 96.3 : 103.7, exportacao ? 106.6 : 120.1};
    b.add(Element::label(QStringLiteral("ppFechaHora"), QRectF(64.8, cabecas, 40, h), QStringLiteral("FECHA / HORA"), esquerda, fonte(10, true)));
    b.add(Element::label(QStringLiteral("ppPesoKg"), QRectF(143.4, cabecas, 30, h), QStringLiteral("PESO KG"), esquerda, fonte(10, true)));
    // Runs from 1.5 above the captions to 1.5 below the last row. On the general page that is 74.7
    // to 126.6, a height of 51.9. On the export page it ends at 113.1, only 0.1 above the remarks
    // caption, so rows moved down must take the remarks with them.
    b.add(Element::frame(QStringLiteral("ppMolduraPesos"), QRectF(5, cabecas - 1.5, 170, linhasPeso[2] + h + 1.5 - (cabecas - 1.5))));
    b.add(Element::line(QStringLiteral("ppLinhaCabecas"), QPointF(5, cabecas + h + 0.5), QPointF(175, cabecas + h + 0.5)));
    // This array and the three after it are read with the same index as linhasPeso: 0 gross, 1
    // tare, 2 net. A change of order has to be made in all of them.
    const QString rotulos[3] = {QStringLiteral("PESO BRUTO"), QStringLiteral("TARA"), QStringLiteral("LIQUIDO")};
    const double esquerdas[3] = {9.8, 23.0, 18.0};
    const QString datas[3] = {texto(q, campos::lista::DataPesoBruto), texto(q, campos::lista::DataTara), QString()};
    // The net is the one held by the query; it is not worked out here from gross and tare.
    const double pesos[3] = {numero(q, campos::lista::PesoBruto), numero(q, campos::lista::Tara), numero(q, campos::lista::Liquido)};
    for (int i = 0; i < 3; ++i) {
        const QString nome = QStringLiteral("ppPeso%1").arg(i);
        b.add(Element::label(nome + QStringLiteral("Rotulo"), QRectF(esquerdas[i], linhasPeso[i], 30, h), rotulos[i], esquerda, fonte(10, true)));
        // The net has no weighing moment of its own, so its row gets no date and the third entry
        // of datas is never read.
        if (i < 2)
            b.add(Element::data(nome + QStringLiteral("Data"), QRectF(46.6, linhasPeso[i], 107.7 - 46.6, h), valor(datas[i]), centro, fonte()));
        b.add(Element::data(nome + QStringLiteral("Valor"), QRectF(133.3, linhasPeso[i], 168.8 - 133.3, h), valor(pesoPagina(pesos[i])), centro, fonte()));
    }

    const double obs = exportacao ? 113.2 : 135.7;
    const double memo = exportacao ? 118.0 : 140.2;
    b.add(Element::label(QStringLiteral("ppObservacoes"), QRectF(6.1, obs, 50, h), QStringLiteral("OBSERVACIONES"), esquerda, fonte(10, true)));
    // The export memo is shorter so that it ends at 118.0 + 10.3 = 128.3, above the signature
    // lines at 135.2.
    b.add(Element::memo(QStringLiteral("ppMemoObservacao"), QRectF(6.1, memo, 175.9, exportacao ? 10.3 : 23.5),
                        valor(texto(q, campos::lista::Observacao)), fonte()));
    if (exportacao) {
        // Each signature caption has the same left edge and width as its line, which centres the
        // text below it.
        b.add(Element::line(QStringLiteral("ppAssinaturaChofer"), QPointF(7.7, 135.2), QPointF(84.1, 135.2)));
        b.add(Element::label(QStringLiteral("ppFirmaChofer"), QRectF(7.7, 135.7, 84.1 - 7.7, h), QStringLiteral("FIRMA DEL CHOFER"), centro, fonte(10, true)));
        b.add(Element::line(QStringLiteral("ppAssinaturaArea"), QPointF(106.1, 135.2), QPointF(182.6, 135.2)));
        b.add(Element::label(QStringLiteral("ppEncargado"), QRectF(106.1, 135.7, 182.6 - 106.1, h), QStringLiteral("ENCARGADO DE AREA"), centro, fonte(10, true)));
    }
    return r;
}

} // namespace

// Pads on the left to ten characters so that the decimals line up: 12,000.00 has nine and gets one
// blank. Printed from column 34 it ends at 43, before the Kg at 45. A longer text is not cut and
// would reach further right.
QString TicketPesagem::peso(double valor)
{
    return fmt::formatFloat(QStringLiteral("##,###,##0.00"), valor).rightJustified(10, QLatin1Char(' '));
}

// Cuts by count, not at word ends, and covers the first 156 characters. It returns three parts
// even for a short text, as mid() past the end gives an empty string, and Corpo relies on that
// when it takes the parts by index. A remark of 120 characters gives 52, 52 and 16.
QStringList TicketPesagem::partesObservacao(const QString &observacao)
{
    return {observacao.mid(0, 52), observacao.mid(52, 52), observacao.mid(104, 52)};
}

void TicketPesagem::Cabecalho(TextPage &page, bool metodoC, bool cabecalho, const db::Query *empresa)
{
    // The company lines need both flags and a company row. empresa may be null, and the pointer is
    // tested before it is used.
    if (metodoC && cabecalho && empresa && !empresa->isEmpty()) {
        page.ImpF(7, 20, empresa->fieldByName(campos::lista::RazaoEmpresa).asString(), TextPage::Bold);
        page.Imp(8, 17, empresa->fieldByName(campos::lista::Endereco).asString());
        page.Imp(9, 18, empresa->fieldByName(campos::lista::Cidade).asString());
    }
    // With metodoC the captions move down seven rows whether or not the company lines were
    // printed: the number goes from row 5 to 12, the gross weight from 11 to 18. Corpo has the
    // same shift written out in its row numbers.
    const int d = metodoC ? 7 : 0;
    // The leading blanks bring the captions of this block to nine characters, so they end in one
    // column and the values can start at column 11.
    page.ImpF(5 + d, 1, QStringLiteral("  Pesagem"), TextPage::Bold);
    page.ImpF(5 + d, 25, QStringLiteral("Data"), TextPage::Bold);
    page.ImpF(6 + d, 1, QStringLiteral("Categoria"), TextPage::Bold);
    page.ImpF(7 + d, 1, QStringLiteral("    Placa"), TextPage::Bold);
    page.ImpF(7 + d, 25, QStringLiteral("  UF"), TextPage::Bold);
    page.Imp(8 + d, 1, sublinhado);
    page.ImpF(9 + d, 20, QStringLiteral("Data"), TextPage::Bold);
    page.ImpF(9 + d, 28, QStringLiteral("Hora"), TextPage::Bold);
    page.ImpF(9 + d, 38, QStringLiteral("Peso"), TextPage::Bold);
    page.Imp(10 + d, 1, sublinhado);
    page.ImpF(11 + d, 1, QStringLiteral("Peso Bruto"), TextPage::Bold);
    page.ImpF(11 + d, 45, QStringLiteral("Kg"), TextPage::Bold);
    page.Imp(12 + d, 1, QString());
    page.ImpF(13 + d, 1, QStringLiteral("      Tara"), TextPage::Bold);
    page.ImpF(13 + d, 45, QStringLiteral("Kg"), TextPage::Bold);
    page.Imp(14 + d, 1, sublinhado);
    page.ImpF(15 + d, 1, QStringLiteral("Liquido"), TextPage::Bold);
    page.ImpF(15 + d, 45, QStringLiteral("Kg"), TextPage::Bold);
}

// Puts the values into the places Cabecalho leaves beside its captions. The two branches print the
// same fields in the same columns, so a field added to one normally belongs in the other, seven
// rows apart.
void TicketPesagem::Corpo(TextPage &page, bool metodoC, const db::Query &q)
{
    const QStringList obs = partesObservacao(texto(q, campos::lista::Observacao));
    const QString bruto = peso(numero(q, campos::lista::PesoBruto));
    const QString tara = peso(numero(q, campos::lista::Tara));
    const QString liquido = peso(numero(q, campos::lista::Liquido));
    if (!metodoC) {
        page.Imp(5, 11, texto(q, campos::lista::NumeroPesagem));
        page.Imp(5, 31, texto(q, campos::lista::DataCriacao));
        page.Imp(6, 11, texto(q, campos::lista::CategoriaPesagem));
        page.Imp(7, 11, texto(q, campos::lista::Placa));
        page.Imp(7, 31, texto(q, campos::lista::UfPlaca));
        page.Imp(11, 13, texto(q, campos::lista::DataPesoBruto));
        page.Imp(11, 34, bruto);
        page.Imp(13, 13, texto(q, campos::lista::DataTara));
        page.Imp(13, 34, tara);
        page.Imp(15, 34, liquido);
        // The three parts of the remarks take rows 19 to 21, clear of the user in row 24.
        for (int i = 0; i < 3; ++i)
            page.Imp(19 + i, 1, obs.at(i));
        page.Imp(24, 12, texto(q, campos::lista::Usuario));
        return;
    }
    // This flag goes with each value of the metodoC ticket; the net adds bold to it with a bitwise
    // or.
    const int f = TextPage::Cpi17;
    page.ImpF(12, 11, texto(q, campos::lista::NumeroPesagem), f);
    page.ImpF(12, 31, texto(q, campos::lista::DataCriacao), f);
    page.ImpF(13, 11, texto(q, campos::lista::CategoriaPesagem), f);
    page.ImpF(14, 11, texto(q, campos::lista::Placa), f);
    page.ImpF(14, 31, texto(q, campos::lista::UfPlaca), f);
    page.ImpF(18, 13, texto(q, campos::lista::DataPesoBruto), f);
    page.ImpF(18, 34, bruto, f);
    page.ImpF(20, 13, texto(q, campos::lista::DataTara), f);
    page.ImpF(20, 34, tara, f);
    page.ImpF(22, 34, liquido, f | TextPage::Bold);
    for (int i = 0; i < 3; ++i)
        page.ImpF(26 + i, 1, obs.at(i), f);
    page.ImpF(31, 12, texto(q, campos::lista::Usuario), f);
}

// The general page without the container, the seals and the signature lines.
std::unique_ptr<report::Report> TicketPesagem::LayoutB(const db::Query &ticket)
{
    return layoutGeral(ticket, false);
}

// The same page built in its export form, with container, seals and signature lines.
std::unique_ptr<report::Report> TicketPesagem::LayoutD(const db::Query &ticket)
{
    return layoutGeral(ticket, true);
}

// Builds the ticket headed by the company's data. pesoBrutoDepois says that the gross weight was
// the second weighing; it decides only which weighing is printed as entry and which as exit, while
// the totals stay the same.
std::unique_ptr<report::Report> TicketPesagem::LayoutC(const db::Query &q, const db::Query &empresa, bool pesoBrutoDepois)
{
    auto r = paginaUnica(QMarginsF(15, 30, 6.35, 6.35));
    report::Band &b = r->pageHeader;
    const double h = 5;
    const double largura = 188.9;
    // Without a company row the heading lines stay in place but blank, and no field is read from
    // the empty query.
    auto campoEmpresa = [&](const QString &c) {
        return empresa.isEmpty() ? QString() : empresa.fieldByName(c).asString();
    };
    b.add(Element::data(QStringLiteral("ppRazao"), QRectF(0, 2.9, largura, 6.5), valor(campoEmpresa(campos::lista::RazaoEmpresa)), centro, fonte(14, true)));
    b.add(Element::data(QStringLiteral("ppEndereco"), QRectF(0, 9.0, largura, h), valor(campoEmpresa(campos::lista::Endereco)), centro, fonte()));
    b.add(Element::data(QStringLiteral("ppCidade"), QRectF(0, 13.5, largura, h), valor(campoEmpresa(campos::lista::Cidade)), centro, fonte()));
    b.add(Element::data(QStringLiteral("ppBairro"), QRectF(0, 18.0, largura, h), valor(campoEmpresa(campos::lista::Bairro)), centro, fonte()));
    struct Par {
        double left, top, dadoLeft;
        const char *rotulo;
        QString dado;
    };
    // The captions are narrow strings in UTF-8 and are decoded when the label is made, which the
    // sign in Nº needs. Their boxes end 0.8 before the value: FORNECEDOR runs from 5.6 to 30.2,
    // with its value at 31.0.
    const Par pares[] = {
        {5.6, 35.5, 31.0, "FORNECEDOR", texto(q, campos::lista::Transportadora)},
        {108.0, 35.5, 119.1, "DATA", texto(q, campos::lista::DataCriacao)},
        {12.2, 41.0, 31.0, "PRODUTO", texto(q, campos::lista::CategoriaPesagem)},
        {95.5, 41.0, 118.8, "Nº PESAGEM", texto(q, campos::lista::NumeroPesagem)},
        {8.5, 46.6, 31.0, "MOTORISTA", texto(q, campos::lista::Motorista)},
        {105.6, 46.6, 118.8, "PLACA", texto(q, campos::lista::Placa)},
        {9.8, 52.1, 31.0, "OPERADOR", texto(q, campos::lista::Usuario)},
    };
    int n = 0;
    for (const Par &p : pares) {
        const QString nome = QStringLiteral("ppPar%1").arg(n++);
        // The labels end just before their data.
        b.add(Element::label(nome + QStringLiteral("Rotulo"), QRectF(p.left, p.top, p.dadoLeft - 0.8 - p.left, h),
                             QString::fromUtf8(p.rotulo), direita, fonte(10, true)));
        b.add(Element::data(nome + QStringLiteral("Dado"), QRectF(p.dadoLeft, p.top, 65, h), valor(p.dado), esquerda, fonte()));
    }
    // Entry is the truck's first weighing, exit its second.
    struct Pesagem {
        double peso;
        QDateTime quando;
    };
    // Takes the moments as dates and not as display texts, because date and time are printed as
    // separate elements.
    const Pesagem bruto{numero(q, campos::lista::PesoBruto), dataHora(q, campos::lista::DataPesoBruto)};
    const Pesagem tara{numero(q, campos::lista::Tara), dataHora(q, campos::lista::DataTara)};
    // With gross 30000 and tare 12000, true prints 12000 as entry and 30000 as exit, as for a
    // truck that comes empty and leaves loaded; false prints them the other way round.
    const Pesagem entrada = pesoBrutoDepois ? tara : bruto;
    const Pesagem saida = pesoBrutoDepois ? bruto : tara;
    // Prints one weighing as five elements. The prefix in nome keeps the element names of the
    // entry and exit lines apart.
    auto linhaPesagem = [&](const QString &nome, const QString &rotulo, double top, const Pesagem &p) {
        b.add(Element::label(nome + QStringLiteral("Rotulo"), QRectF(1.0, top, 29.5, h), rotulo, esquerda, fonte(10, true)));
        b.add(Element::data(nome + QStringLiteral("Peso"), QRectF(31.0, top, 57.7 - 31.0, h), valor(pesoPagina(p.peso)), direita, fonte(11)));
        b.add(Element::label(nome + QStringLiteral("Kg"), QRectF(58.5, top, 8, h), QStringLiteral("KG"), esquerda, fonte(10, true)));
        // A weighing without a valid moment prints an empty date here and an empty time in the
        // next element.
        b.add(Element::data(nome + QStringLiteral("Data"), QRectF(69.6, top, 95.8 - 69.6, h),
                            valor(p.quando.isValid() ? p.quando.toString(QStringLiteral("dd/MM/yyyy")) : QString()), direita, fonte()));
        b.add(Element::data(nome + QStringLiteral("Hora"), QRectF(97.1, top, 20, h),
                            valor(p.quando.isValid() ? p.quando.toString(QStringLiteral("HH:mm")) : QString()), esquerda, fonte()));
    };
    linhaPesagem(QStringLiteral("ppEntrada"), QStringLiteral("PESO ENTRADA"), 66.146, entrada);
    linhaPesagem(QStringLiteral("ppSaida"), QStringLiteral("PESO SAIDA"), 71.967, saida);
    // Listed by kind of weight, so these rows do not depend on the order of the weighings. The net
    // is again the stored figure.
    const struct {
        const char *rotulo;
        double top;
        double peso;
    } totais[] = {{"PESO BRUTO", 87.8, bruto.peso}, {"TARA", 93.7, tara.peso}, {"LIQUIDO", 99.2, numero(q, campos::lista::Liquido)}};
    // Counting can start over because these names have a prefix of their own.
    n = 0;
    for (const auto &t : totais) {
        const QString nome = QStringLiteral("ppTotal%1").arg(n++);
        b.add(Element::label(nome + QStringLiteral("Rotulo"), QRectF(1.0, t.top, 29.5, h), QString::fromUtf8(t.rotulo), esquerda, fonte(10, true)));
        b.add(Element::data(nome + QStringLiteral("Peso"), QRectF(31.0, t.top, 57.7 - 31.0, h), valor(pesoPagina(t.peso)), direita, fonte(11)));
        b.add(Element::label(nome + QStringLiteral("Kg"), QRectF(58.5, t.top, 8, h), QStringLiteral("KG"), esquerda, fonte(10, true)));
    }
    // Lies 1 mm above the first total and ends at 66.5, where the KG box ends (58.5 + 8).
    b.add(Element::line(QStringLiteral("ppLinhaTotais"), QPointF(1.0, 86.8), QPointF(66.5, 86.8)));
    b.add(Element::label(QStringLiteral("ppObservacoes"), QRectF(6.1, 108.5, 50, h), QStringLiteral("OBSERVAÇÕES"), esquerda, fonte(10, true)));
    // Ends at 113.0 + 21.2 = 134.2, which leaves room for a signature above the line at 148.4.
    b.add(Element::memo(QStringLiteral("ppMemoObservacao"), QRectF(6.1, 113.0, 175.9, 21.2), valor(texto(q, campos::lista::Observacao)), fonte()));
    b.add(Element::line(QStringLiteral("ppLinhaAssinatura"), QPointF(116.4, 148.4), QPointF(163.8, 148.4)));
    b.add(Element::label(QStringLiteral("ppBalanca"), QRectF(132.0, 149.2, 30, h), QStringLiteral("BALANÇA"), esquerda, fonte(10, true)));
    return r;
}
