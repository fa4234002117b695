/*
 * Builds and fills the printed list of weighings. The base constructor lays out the fixed parts,
 * namely the filter lines, column titles and rules, and the derived one adds the data cells from
 * the same column table. Cells read the query while the report is rendered, and the filter
 * captions are set just before each print, so the paper follows the list's state at that moment.
 * Elements are found again by name, so a name given in a constructor has to match the one looked
 * up later.
 */
#include "U_BalancaRelatorio.h"

#include "U_Balanca.h"
#include "platform/widgets/DataDateEdit.h"
#include "platform/widgets/LookupComboBox.h"
#include "weighing/sql/CamposListaPesagem.h"

#include <QTabWidget>

using report::Element;
using report::FontSpec;
using report::units;

namespace {

FontSpec tamanho8(bool bold = false)
{
    FontSpec f;
    f.pointSize = 8;
    f.bold = bold;
    return f;
}

// Columns of the detail line, in millimetres across the 190 mm band.
struct Coluna {
    // Both names identify report elements, the heading and the data cell; neither is printed.
    const char *titulo;
    const char *texto;
    QString campo;
    double left;
    double width;
    Qt::Alignment alinhamento;
};

// Within the weight group each column starts where the previous one ends: 59.5 + 14 = 73.5, then
// 85.5, 99.5 and 111.5. The last ends at 126.5, just short of the vertical rule at 127.
const Coluna colunas[] = {
    {"QRLabel2", "QRDBText1", campos::lista::NumeroPesagem, 0, 17, Qt::AlignRight},
    {"QRLabel3", "QRDBText2", campos::lista::Placa, 18, 15, Qt::AlignHCenter},
    {"QRLabel", "QRDBText10", campos::lista::DataCriacao, 34, 24.5, Qt::AlignLeft},
    {"QRLabel7", "QRDBText3", campos::lista::PesoBruto, 59.5, 14, Qt::AlignHCenter},
    {"QRLabel8", "QRDBText4", campos::lista::HorarioPeso, 73.5, 12, Qt::AlignHCenter},
    {"QRLabel9", "QRDBText5", campos::lista::Tara, 85.5, 14, Qt::AlignHCenter},
    {"QRLabel10", "QRDBText6", campos::lista::HorarioTara, 99.5, 12, Qt::AlignHCenter},
    {"QRLabel11", "QRDBText7", campos::lista::Liquido, 111.5, 15, Qt::AlignHCenter},
    {"QRLabel12", "QRDBText8", campos::lista::Usuario, 127.5, 20, Qt::AlignHCenter},
    {"QRLabel13", "QRDBText9", campos::lista::Observacao, 148.2, units(158), Qt::AlignLeft},
};
} // namespace

TCF_BalancaRelatorio::TCF_BalancaRelatorio()
{
    QRLabel1().caption = tr("Balança");
    report::Band &cab = QuickRep.pageHeader;
    // The four filter lines start 24 units apart and are 16 high; the last ends at 132 + 16 = 148,
    // inside the 166 of the band.
    cab.height = units(166);
    const double w = QuickRep.bandWidth();
    cab.add(Element::label(QStringLiteral("lbEmpresa"), QRectF(0, units(60), w, units(16)), tr("Empresa:"), Qt::AlignLeft | Qt::AlignVCenter, tamanho8()));
    cab.add(Element::label(QStringLiteral("lbData"), QRectF(0, units(84), w, units(16)), tr("Data:"), Qt::AlignLeft | Qt::AlignVCenter, tamanho8()));
    cab.add(Element::label(QStringLiteral("lbCategoria"), QRectF(0, units(108), w, units(16)), tr("Categoria:"), Qt::AlignLeft | Qt::AlignVCenter, tamanho8()));
    cab.add(Element::label(QStringLiteral("lbSituacao"), QRectF(0, units(132), w, units(16)), tr("Situação:"), Qt::AlignLeft | Qt::AlignVCenter, tamanho8()));

    report::Band &titulos = QuickRep.columnHeader;
    titulos.height = units(33);
    titulos.add(Element::line(QStringLiteral("QRShape1"), QPointF(0, 0.3), QPointF(w, 0.3)));
    titulos.add(Element::line(QStringLiteral("QRShape3"), QPointF(0, units(33) - 0.3), QPointF(w, units(33) - 0.3)));
    titulos.add(Element::line(QStringLiteral("QRShape4"), QPointF(59, 0.3), QPointF(59, units(33))));
    titulos.add(Element::line(QStringLiteral("QRShape6"), QPointF(127, 0.3), QPointF(127, units(33))));
    titulos.add(Element::label(QStringLiteral("QRLabel14"), QRectF(59, 0.6, 68, 3.8), tr("Peso"), Qt::AlignCenter, tamanho8(true)));
    titulos.add(Element::line(QStringLiteral("LinhaPeso"), QPointF(59, 4.4), QPointF(127, 4.4)));
    // Paired with the column table by position, so both need the same order and length. The texts
    // are only marked for translation here; tr() translates them in the loop.
    const char *legendas[] = {QT_TR_NOOP("Nº Pesagem"), QT_TR_NOOP("Placa"), QT_TR_NOOP("Data"), QT_TR_NOOP("Bruto"),
                              QT_TR_NOOP("Horário"), QT_TR_NOOP("Tara"), QT_TR_NOOP("Horário"), QT_TR_NOOP("Líquido"),
                              QT_TR_NOOP("Usuário"), QT_TR_NOOP("Observação")};
    int i = 0;
    for (const Coluna &c : colunas) {
        // Outside the weight group the titles sit in the middle of the band, inside it under "Peso".
        const bool grupo = c.left > 59 && c.left < 127;
        // Grouped titles start at 4.6, just under the horizontal rule at 4.4; "Usuário", at 127.5,
        // falls outside the group and gets 2.4.
        titulos.add(Element::label(QLatin1String(c.titulo), QRectF(c.left, grupo ? 4.6 : 2.4, c.width, 3.8),
                                   tr(legendas[i++]), c.alinhamento | Qt::AlignVCenter, tamanho8(true)));
    }

    report::Band &detalhe = QuickRep.detail;
    detalhe.height = units(16);
    // Same x positions as the rules in the title band, at full row height, so the lines run
    // unbroken down the page.
    detalhe.add(Element::line(QStringLiteral("QRShape5"), QPointF(59, 0), QPointF(59, units(16))));
    detalhe.add(Element::line(QStringLiteral("QRShape7"), QPointF(127, 0), QPointF(127, units(16))));

    // None of these is added here, so they must already exist in the base report.
    for (const char *nome : {"QRLabel4", "QRLabel5", "QRSysData1", "QRLabel6", "QRSysData2"})
        QuickRep.find(QLatin1String(nome))->font.pointSize = 8;
    QuickRep.find(QStringLiteral("QRLabel4"))->caption = QStringLiteral("ASTROVEL - Sistemas Corporativos");
}

// The lambda reads the screen's controls each time it is called, so the list screen must outlive
// the report. Selecao is filled by position.
TF_BalancaRelatorio::TF_BalancaRelatorio(TF_Balanca *owner)
    : TF_BalancaRelatorio(owner->MainTable, [owner] {
        return Selecao{owner->DBLookupComboBox1->text(), owner->AdrockDateTimeEdit1->text(),
                       owner->AdrockDateTimeEdit2->text(), owner->DBLookupComboBox2->text(),
                       owner->PageControl1->currentIndex()};
    })
{
}

TF_BalancaRelatorio::TF_BalancaRelatorio(db::Query *q, std::function<Selecao()> selecao)
    : m_lista(q)
    , m_selecao(std::move(selecao))
{
    for (const Coluna &c : colunas) {
        const QString &campo = c.campo;
        QuickRep.detail.add(Element::data(QLatin1String(c.texto), QRectF(c.left, 0, c.width, units(16)),
                                          [q, campo](const report::Context &ctx) {
                                              // A field missing from the query leaves its cell
                                              // blank instead of failing.
                                              const db::Field *f = q->findField(campo);
                                              return f ? q->displayTextAt(ctx.row, f->index()) : QString();
                                          },
                                          c.alinhamento | Qt::AlignVCenter, tamanho8()));
    }
}

// On any other tab, such as the cancelled one, both boxes stay empty.
QString TF_BalancaRelatorio::situacao(int abaAtiva)
{
    return tr("Situação: ") + (abaAtiva == TF_Balanca::Pendentes ? tr("( X ) Pendentes") : tr("(   ) Pendentes"))
         + (abaAtiva == TF_Balanca::Fechadas ? tr("        ( X ) Fechadas") : tr("        (   ) Fechadas"));
}

void TF_BalancaRelatorio::QuickRepBeforePrint()
{
    TCF_BalancaRelatorio::QuickRepBeforePrint();
    // A closed query prints no rows.
    QuickRep.rowCount = m_lista->active() ? m_lista->recordCount() : 0;
    // Calling an empty std::function would throw, so a default selection stands in.
    const Selecao s = m_selecao ? m_selecao() : Selecao();
    QuickRep.find(QStringLiteral("lbEmpresa"))->caption = tr("Empresa: ") + s.empresa;
    QuickRep.find(QStringLiteral("lbData"))->caption = tr("Data: ") + s.dataInicial + QStringLiteral("  ") + s.dataFinal;
    QuickRep.find(QStringLiteral("lbCategoria"))->caption = tr("Categoria: ") + s.categoria;
    QuickRep.find(QStringLiteral("lbSituacao"))->caption = situacao(s.aba);
}
