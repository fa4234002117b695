/*
 * Feeds a grid and a printed report from one shared query. The constructor wires query, model,
 * footer and report layout first and runs FormCreate last, which opens the query and stores the
 * company and period texts. The report holds no data of its own: its cells read the query by row
 * number while printing, and a hook run before each print fills in the header texts and the row
 * count. Any reset of the query also refreshes the total under the grid.
 */
#include "U_ProcessarContabilizacaoInconsistencia.h"

#include "framework/U_TERVO.h"
#include "platform/db/Query.h"
#include "platform/format/DateFormat.h"
#include "platform/format/NumberFormat.h"
#include "platform/ui/ModalRunner.h"
#include "platform/widgets/BandedTableView.h"
#include "platform/widgets/DataSetModel.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolButton>
#include <QVBoxLayout>

using report::Element;
using report::FontSpec;

namespace {
// Sets size and weight only; the family stays at whatever FontSpec starts with.
FontSpec fonte(double tamanho, bool negrito = false)
{
    FontSpec f;
    f.pointSize = tamanho;
    f.bold = negrito;
    return f;
}
const Qt::Alignment esquerda = Qt::AlignLeft | Qt::AlignVCenter;
} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget *parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    resize(760, 420);
    Divisor = addToolSeparator(QStringLiteral("Divisor"), 8, true);
    B_Imprime = addToolButton(QStringLiteral("B_Imprime"), glyphImprime());
    connect(B_Imprime, &QToolButton::clicked, this, [this] { guard([this] { B_ImprimeClick(); }); });

    Q_Inconsistencia = new db::Query(this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    // The error text comes back twice: DESCRICAO, its first 250 characters, goes to the grid,
    // while DESCRICAO_ERRO, which I.* already brings, goes to the report in full. Grid and report
    // both show the rows in this ORDER BY.
    Q_Inconsistencia->setSql(QStringList{
        QStringLiteral("SELECT I.*, SUBSTR(I.DESCRICAO_ERRO, 1, 250) DESCRICAO"),
        QStringLiteral("  FROM TERVO_FIS.INCONSISTENCIA_CONTABILIZACAO I"),
        QStringLiteral(" ORDER BY I.DATA, I.ESPECIE")});

    auto *layout = new QVBoxLayout(Client);
    layout->setContentsMargins(0, 0, 0, 0);
    cxGrid1 = new widgets::BandedTableView(Client);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1Model = new widgets::DataSetModel(cxGrid1);
    cxGrid1Model->setDataSet(Q_Inconsistencia);
    cxGrid1->setModel(cxGrid1Model);
    cxGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    cxGrid1->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(cxGrid1, 1);
    Rodape = new QLabel(Client);
    Rodape->setObjectName(QStringLiteral("Rodape"));
    layout->addWidget(Rodape);
    // Connected before FormCreate opens the query, so a reset signalled during that open already
    // reaches the footer.
    connect(Q_Inconsistencia, &db::Query::dataReset, this, [this] { atualizaRodape(); });

    // The order matters: montaRelatorio copies the query pointer, retranslateUi touches the
    // button, the model and the footer, and FormCreate opens the query. As a virtual call inside a
    // constructor, FormCreate runs this class's version even when a derived object is being built.
    montaRelatorio();
    retranslateUi();
    FormCreate();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

void TF_ProcessarContabilizacaoInconsistencia::retranslateUi()
{
    setWindowTitle(tr("Inconsistências Contábeis"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    // Titles and field names are parallel arrays, paired by index in the loop below, so a new
    // column needs an entry in both and a higher loop limit. QT_TR_NOOP only marks the text for
    // translation; tr() looks it up on each call.
    const char *titulos[] = {QT_TR_NOOP("Empresa"), QT_TR_NOOP("Data"), QT_TR_NOOP("Chave"), QT_TR_NOOP("Espécie"),
                             QT_TR_NOOP("Documento"), QT_TR_NOOP("Descrição")};
    const char *campos[] = {"CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "DESCRICAO"};
    // Columns are rebuilt on every language change; without the clear, a second pass would append
    // six more.
    cxGrid1Model->clearColumns();
    for (int c = 0; c < 6; ++c)
        cxGrid1Model->addColumn(QLatin1String(campos[c]), tr(titulos[c]));
    atualizaRodape();
}

void TF_ProcessarContabilizacaoInconsistencia::changeEvent(QEvent *event)
{
    TF_Single_Form5::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void TF_ProcessarContabilizacaoInconsistencia::atualizaRodape()
{
    // The first call comes from the constructor, through retranslateUi, before the query is open;
    // the total is then 0.
    const int linhas = Q_Inconsistencia->active() ? Q_Inconsistencia->recordCount() : 0;
    // The quotes make the caption literal text within the number mask: untranslated, the mask
    // reads 'Total:',0.
    Rodape->setText(fmt::formatFloat(QStringLiteral("'") + tr("Total:") + QStringLiteral("',0"), linhas));
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    TF_Single_Form5::FormCreate();
    Q_Inconsistencia->open();
    sEmpresaContabil = NomeEmpresa(EmpresaAtual());
    // Both ends of the period are the server's date, each read on its own.
    const QString inicio = fmt::formatDate(DataHoraServidor().date());
    const QString fim = fmt::formatDate(DataHoraServidor().date());
    // Stored once, when the window is created. A print made later still carries this period,
    // whereas the emission date in the page footer is taken from the print itself.
    sPeriodoContabil = inicio + QStringLiteral(" a ") + fim;
}

void TF_ProcessarContabilizacaoInconsistencia::montaRelatorio()
{
    Relatorio.title = tr("Relação Inconsistências Contabilização");
    Relatorio.margins = QMarginsF(6.35, 6.35, 6.35, 19.05);
    // Read after the margins are set; the full-width lines, the title, the description column and
    // the page number are all placed from it, so later margin changes would not move them.
    const double w = Relatorio.bandWidth();
    report::Band &cab = Relatorio.pageHeader;
    cab.height = 24;
    cab.add(Element::label(QStringLiteral("ppTitulo"), QRectF(0, 0, w, 7), tr("Relação Inconsistências Contabilização"),
                           Qt::AlignCenter, fonte(14, true)));
    cab.add(Element::label(QStringLiteral("ppEmpresa"), QRectF(0, 9, 20, 5), tr("Empresa:"), esquerda, fonte(10, true)));
    // Left empty here and filled by RelatorioBeforePrint, which looks up pplbEmpresa and
    // pplbPeriodo by name and uses the result directly; rename them in both places.
    cab.add(Element::label(QStringLiteral("pplbEmpresa"), QRectF(21, 9, 150, 5), QString(), esquerda, fonte(10)));
    cab.add(Element::label(QStringLiteral("ppPeriodo"), QRectF(0, 14, 20, 5), tr("Período:"), esquerda, fonte(10, true)));
    cab.add(Element::label(QStringLiteral("pplbPeriodo"), QRectF(21, 14, 150, 5), QString(), esquerda, fonte(10)));
    cab.add(Element::line(QStringLiteral("ppLinhaCab"), QPointF(0, 23.5), QPointF(w, 23.5)));

    struct Coluna {
        const char *titulo;
        const char *campo;
        double left, width;
    };
    // Each column starts 1 mm after the previous one ends: Data covers 17 to 51 and Chave begins
    // at 52. The description takes what is left from 121 to the band's edge, so widening another
    // column means shifting all those after it.
    const Coluna colunas[] = {{QT_TR_NOOP("Empresa"), "CODIGO_EMPRESA", 0, 16},   {QT_TR_NOOP("Data"), "DATA", 17, 34},
                              {QT_TR_NOOP("Chave"), "CHAVE", 52, 28},           {QT_TR_NOOP("Espécie"), "ESPECIE", 81, 16},
                              {QT_TR_NOOP("Documento"), "DOCUMENTO", 98, 22},   {QT_TR_NOOP("Descrição"), "DESCRICAO_ERRO", 121, w - 121}};
    Relatorio.columnHeader.height = 6;
    Relatorio.detail.height = 5;
    // The cell closures copy this pointer. Relatorio is a member and the query a child object, so
    // on destruction the closures go before the query does.
    db::Query *q = Q_Inconsistencia;
    for (const Coluna &c : colunas) {
        Relatorio.columnHeader.add(Element::label(QStringLiteral("ppTitulo_%1").arg(QLatin1String(c.campo)),
                                                  QRectF(c.left, 0.5, c.width, 5), tr(c.titulo), esquerda, fonte(9, true)));
        const QString campo = QString::fromLatin1(c.campo);
        // Runs at print time, once the query has fields. The cell is addressed by the report's
        // row, not by the query's current record, and a field the query lacks prints as empty
        // text.
        report::Text texto = [q, campo](const report::Context &ctx) {
            const db::Field *f = q->findField(campo);
            return f ? q->displayTextAt(ctx.row, f->index()) : QString();
        };
        // The description in full, growing with its text.
        if (campo == QLatin1String("DESCRICAO_ERRO"))
            Relatorio.detail.add(Element::memo(QStringLiteral("ppDescricao"), QRectF(c.left, 0.5, c.width, 4.5), texto, fonte(9), true));
        else
            Relatorio.detail.add(Element::data(QStringLiteral("ppDado_%1").arg(campo), QRectF(c.left, 0.5, c.width, 4.5), texto,
                                               Qt::AlignLeft | Qt::AlignTop, fonte(9)));
    }
    Relatorio.columnHeader.add(Element::line(QStringLiteral("ppLinhaTitulos"), QPointF(0, 5.8), QPointF(w, 5.8)));

    report::Band &rod = Relatorio.pageFooter;
    rod.height = 7;
    rod.add(Element::line(QStringLiteral("ppLinhaRodape"), QPointF(0, 0.5), QPointF(w, 0.5)));
    rod.add(Element::label(QStringLiteral("ppSistema"), QRectF(0, 1.5, 90, 5), QStringLiteral("Tervo - Sistemas Corporativos - RB"), esquerda, fonte(8)));
    rod.add(Element::label(QStringLiteral("ppEmissao"), QRectF(100, 1.5, 16, 5), tr("Emissão:"), esquerda, fonte(8)));
    rod.add(Element::data(QStringLiteral("ppData"), QRectF(116, 1.5, 30, 5),
                          [](const report::Context &c) { return fmt::formatDate(c.printedAt.date()); }, esquerda, fonte(8)));
    rod.add(Element::label(QStringLiteral("ppPag"), QRectF(w - 25, 1.5, 12, 5), tr("Pag.:"), esquerda, fonte(8)));
    rod.add(Element::data(QStringLiteral("ppPagina"), QRectF(w - 13, 1.5, 13, 5),
                          [](const report::Context &c) { return QString::number(c.page); }, Qt::AlignRight | Qt::AlignVCenter, fonte(8)));

    // The row count has to be taken here because the layout is built before the query opens; a
    // closed query prints no detail rows.
    Relatorio.beforePrint = [this](report::Report &) {
        RelatorioBeforePrint();
        Relatorio.rowCount = Q_Inconsistencia->active() ? Q_Inconsistencia->recordCount() : 0;
    };
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    Relatorio.find(QStringLiteral("pplbEmpresa"))->caption = sEmpresaContabil;
    Relatorio.find(QStringLiteral("pplbPeriodo"))->caption = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    // The dialog writes the user's choice into this printer object, which is then handed to the
    // report. Cancelling leaves before anything is printed.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (ui::runModal(dialog) != QDialog::Accepted)
        return;
    Relatorio.print(printer);
}
