/*
 * Adds the toolbar buttons, the icons and the columns of three banded grids to the generated
 * layout. The constructor creates one model per tab, all over the same MainTable, and ends in
 * retranslateUi, where montaGrade fills each model and hands it to its grid. A language change
 * takes the same path again, so montaGrade must cope with a model that already has columns. The
 * models have to exist before retranslateUi runs.
 */
#include "C_Balanca.h"

#include "platform/widgets/BandedTableView.h"
#include "platform/widgets/DataSetModel.h"
#include "weighing/sql/CamposListaPesagem.h"

#include <QEvent>
#include <QHeaderView>
#include <QToolButton>

#include <algorithm>

namespace {


// Cell backgrounds that tell the gross weight columns (light yellow) from the tare columns (light
// cyan) in the grids.
const QColor corBruto(255, 255, 128);
const QColor corTara(196, 255, 255);

} // namespace

TCF_Balanca::TCF_Balanca(QWidget *parent) : TF_EntryGrid5(parent)
{
    // Enter moves on from the filter fields.
    setKeyPreview(true);
    btnCancela = addToolButton(QStringLiteral("btnCancela"), QStyle::SP_DialogCancelButton, Template_Separator2);
    btnLiberarDivergencia =
        addToolButton(QStringLiteral("btnLiberarDivergencia"), QStyle::SP_DialogApplyButton, Template_Separator2);

    Ui::TCF_Balanca::setupUi(Client);

    // Shown only for some categories: its place stays, so the buttons beside it never move.
    QSizePolicy reservado = btnLiberarDivergencia->sizePolicy();
    reservado.setRetainSizeWhenHidden(true);
    btnLiberarDivergencia->setSizePolicy(reservado);

    // Hidden until the configuration asks for the ticket header.
    CheckBox3->hide();
    SpeedButton11->setIcon(glyphImprime());
    b_excel->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));

    // The form is the parent and deletes the models. They share one data set and differ only in
    // their columns, so each shows whatever rows MainTable holds; MainTable is read here, at
    // construction.
    auto modelo = [this] {
        auto *m = new widgets::DataSetModel(this);
        m->setDataSet(MainTable);
        return m;
    };
    modeloPendentes = modelo();
    modeloFechadas = modelo();
    modeloCanceladas = modelo();

    resize(1000, 600);
    // Comes last because it needs the grids made by setupUi, the two buttons and the three models.
    retranslateUi();
}

TCF_Balanca::~TCF_Balanca() = default;

// Rebuilds one grid from nothing: columns, then model, then bands. The bands take the columns by
// count, in the order they were added, so adding, removing or moving a column here means checking
// the band sizes below.
void TCF_Balanca::montaGrade(widgets::BandedTableView *grid, widgets::DataSetModel *modelo, int aba)
{
    // Without this, each language change would append a second set of columns to the model.
    modelo->clearColumns();
    auto coluna = [modelo](const QString &campo, const QString &titulo) { return modelo->addColumn(campo, titulo); };
    auto bruto = [&](const QString &campo, const QString &titulo) {
        modelo->setColumnStyle(coluna(campo, titulo), widgets::CellStyle{corBruto, false});
    };
    auto tara = [&](const QString &campo, const QString &titulo) {
        modelo->setColumnStyle(coluna(campo, titulo), widgets::CellStyle{corTara, false});
    };
    // The net reads only once both weights exist (a pending weighing's stored net is minus the tare).
    auto liquido = [&] {
        const int c = coluna(campos::lista::Liquido, tr("Líquido (Kg)"));
        modelo->setColumnStyle(c, widgets::CellStyle{{}, true});
        // The model keeps this function, so it captures only the model pointer and not the local
        // lambdas. Data set and fields are looked up at each call, which keeps it valid when the
        // query's fields change.
        modelo->setColumnText(c, [modelo](int row, const QString &texto) {
            const db::Query *q = modelo->dataSet();
            const db::Field *bruto = q ? q->findField(campos::lista::PesoBruto) : nullptr;
            const db::Field *tara = q ? q->findField(campos::lista::Tara) : nullptr;
            // If the query lacks one of the two weights there is nothing to judge by, and the net
            // is shown as stored.
            if (!bruto || !tara)
                return texto;
            // A weight of 0 or null counts as not yet taken. With gross 30000 and tare 0 the net
            // cell is blank; with tare 12000 it shows its text. The const_cast is only for the
            // pointer search in the field list and changes nothing.
            const auto existe = [q, row](const db::Field *f) {
                return q->valueAt(row, q->fields().indexOf(const_cast<db::Field *>(f))).toDouble() != 0;
            };
            return existe(bruto) && existe(tara) ? texto : QString();
        });
    };
    // A hidden column still belongs to the model and still counts in the band sizes. Its caption
    // is never seen, so the field name does.
    auto oculta = [&](const QString &campo) { modelo->setColumnVisible(coluna(campo, campo), false); };

    if (aba == Canceladas) {
        bruto(campos::lista::PesoBruto, tr("Peso Bruto (Kg)"));
        bruto(campos::lista::HorarioPeso, tr("Horário Peso"));
        tara(campos::lista::Tara, tr("Tara (Kg)"));
        coluna(campos::lista::NumeroPesagem, tr("Nº Pesagem"));
        coluna(campos::lista::Placa, tr("Placa"));
        tara(campos::lista::HorarioTara, tr("Horário"));
        coluna(campos::lista::StatusVeiculo, tr("Status Veículo"));
        oculta(campos::lista::ConfereFaturamento);
        oculta(campos::lista::ExisteDivergencia);
        liquido();
        coluna(campos::lista::PendenteSaida, tr("Saída Pendente"));
    } else {
        coluna(campos::lista::NumeroPesagem, tr("Nº Pesagem"));
        coluna(campos::lista::Placa, tr("Placa"));
        bruto(campos::lista::PesoBruto, tr("Peso Bruto (Kg)"));
        bruto(campos::lista::HorarioPeso, tr("Horário Peso"));
        tara(campos::lista::Tara, tr("Tara (Kg)"));
        tara(campos::lista::HorarioTara, tr("Horário"));
        liquido();
        if (aba == Pendentes) {
            coluna(campos::lista::PendenteSaida, tr("Saída Pendente"));
            coluna(campos::lista::StatusVeiculo, tr("Status Veículo"));
        } else {
            coluna(campos::lista::PesoCarregado, tr("Peso Carregado"));
            coluna(campos::lista::DiferencaCarga, tr("Diferença Carga"));
        }
        oculta(campos::lista::ConfereFaturamento);
        oculta(campos::lista::ExisteDivergencia);
    }
    // From here on the columns come in pairs of date and user, one pair for each of the bands
    // after the first; the band caption tells the equal column captions apart.
    coluna(campos::lista::DataCriacao, tr("Data"));
    coluna(campos::lista::Usuario, tr("Usuário"));
    coluna(campos::lista::DataAlteracao, tr("Data"));
    coluna(campos::lista::UsuarioAlteracao, tr("Usuário"));
    if (aba == Canceladas) {
        coluna(campos::lista::DataCancelamento, tr("Data"));
        coluna(campos::lista::UsuarioCancelamento, tr("Usuário"));
    }

    grid->setModel(modelo);
    // Empties the bands first, so that a rebuild does not add them to those of the last call.
    grid->setBands({});
    // Eleven is the number of columns before the creation date in each of the three tabs, the two
    // hidden ones included. For the pending tab: number and plate 2, weights with their times 4,
    // net 1, pending exit and status 2, hidden 2.
    grid->appendBand(QString(), 11);
    grid->appendBand(tr("Criação"), 2);
    grid->appendBand(aba == Pendentes ? tr("Ultima Alteração") : aba == Fechadas ? tr("Última Alteração") : tr("Alteração"), 2);
    // The band matches the extra pair added above for this tab: 11 + 2 + 2 + 2 = 17 columns,
    // against 15 in the other two.
    if (aba == Canceladas)
        grid->appendBand(tr("Cancelamento"), 2);
    // Each column as wide as its longest text and caption (dates, carriers, users read whole); the
    // width left over is shared, so the grid neither cuts texts nor leaves half of itself empty.
    grid->setFitColumns(true);
    grid->verticalHeader()->hide();
}

// The captions of the .ui are set by its own retranslateUi; these are the toolbar's, the
// composed tooltips and the grids' columns.
void TCF_Balanca::retranslateUi()
{
    btnCancela->setText(tr("Cancela"));
    btnLiberarDivergencia->setText(tr("Liberar Divergência"));
    SpeedButton11->setToolTip(tr("Imprimir Ticket da Pesagem"));
    b_excel->setToolTip(tr("Exportar"));
    btnLiberarDivergencia->setToolTip(tr("Liberar Divergência"));
    montaGrade(cxGridPendentes, modeloPendentes, Pendentes);
    montaGrade(cxGridFechadas, modeloFechadas, Fechadas);
    montaGrade(cxGridCanceladas, modeloCanceladas, Canceladas);
}

void TCF_Balanca::changeEvent(QEvent *event)
{
    TF_EntryGrid5::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The generated method renews only the captions from the layout file, on the same Client
        // that setupUi was given; the call after it renews the toolbar and rebuilds the grids.
        Ui::TCF_Balanca::retranslateUi(Client);
        retranslateUi();
    }
}
