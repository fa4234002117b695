#include "C_Balanca.h"

#include "platform/widgets/BandedTableView.h"
#include "platform/widgets/DataSetModel.h"

#include <QEvent>
#include <QHeaderView>
#include <QToolButton>

#include <algorithm>

namespace {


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

    auto modelo = [this] {
        auto *m = new widgets::DataSetModel(this);
        m->setDataSet(MainTable);
        return m;
    };
    modeloPendentes = modelo();
    modeloFechadas = modelo();
    modeloCanceladas = modelo();

    resize(1000, 600);
    retranslateUi();
}

TCF_Balanca::~TCF_Balanca() = default;

void TCF_Balanca::montaGrade(widgets::BandedTableView *grid, widgets::DataSetModel *modelo, int aba)
{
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
        const int c = coluna(QStringLiteral("Líquido (Kg)"), tr("Líquido (Kg)"));
        modelo->setColumnStyle(c, widgets::CellStyle{{}, true});
        modelo->setColumnText(c, [modelo](int row, const QString &texto) {
            const db::Query *q = modelo->dataSet();
            const db::Field *bruto = q ? q->findField(QStringLiteral("Peso Bruto (Kg)")) : nullptr;
            const db::Field *tara = q ? q->findField(QStringLiteral("Tara (Kg)")) : nullptr;
            if (!bruto || !tara)
                return texto;
            const auto existe = [q, row](const db::Field *f) {
                return q->valueAt(row, q->fields().indexOf(const_cast<db::Field *>(f))).toDouble() != 0;
            };
            return existe(bruto) && existe(tara) ? texto : QString();
        });
    };
    auto oculta = [&](const QString &campo) { modelo->setColumnVisible(coluna(campo, campo), false); };

    if (aba == Canceladas) {
        bruto(QStringLiteral("Peso Bruto (Kg)"), tr("Peso Bruto (Kg)"));
        bruto(QStringLiteral("Horário Peso"), tr("Horário Peso"));
        tara(QStringLiteral("Tara (Kg)"), tr("Tara (Kg)"));
        coluna(QStringLiteral("Número Pesagem"), tr("Nº Pesagem"));
        coluna(QStringLiteral("Placa"), tr("Placa"));
        tara(QStringLiteral("Horário Tara"), tr("Horário"));
        coluna(QStringLiteral("STATUS_VEICULO"), tr("Status Veículo"));
        oculta(QStringLiteral("CONFERE_FATURAMENTO"));
        oculta(QStringLiteral("EXISTE_DIVERGENCIA"));
        liquido();
        coluna(QStringLiteral("PENDENTE_SAIDA"), tr("Saída Pendente"));
    } else {
        coluna(QStringLiteral("Número Pesagem"), tr("Nº Pesagem"));
        coluna(QStringLiteral("Placa"), tr("Placa"));
        bruto(QStringLiteral("Peso Bruto (Kg)"), tr("Peso Bruto (Kg)"));
        bruto(QStringLiteral("Horário Peso"), tr("Horário Peso"));
        tara(QStringLiteral("Tara (Kg)"), tr("Tara (Kg)"));
        tara(QStringLiteral("Horário Tara"), tr("Horário"));
        liquido();
        if (aba == Pendentes) {
            coluna(QStringLiteral("PENDENTE_SAIDA"), tr("Saída Pendente"));
            coluna(QStringLiteral("STATUS_VEICULO"), tr("Status Veículo"));
        } else {
            coluna(QStringLiteral("PESO_CARREGADO"), tr("Peso Carregado"));
            coluna(QStringLiteral("DIFERENCA_CARGA"), tr("Diferença Carga"));
        }
        oculta(QStringLiteral("CONFERE_FATURAMENTO"));
        oculta(QStringLiteral("EXISTE_DIVERGENCIA"));
    }
    coluna(QStringLiteral("DATA_CRIACAO"), tr("Data"));
    coluna(QStringLiteral("Usuário"), tr("Usuário"));
    coluna(QStringLiteral("DATA_ALTERACAO"), tr("Data"));
    coluna(QStringLiteral("USUARIO_ALTERACAO"), tr("Usuário"));
    if (aba == Canceladas) {
        coluna(QStringLiteral("DATA_CANCELAMENTO"), tr("Data"));
        coluna(QStringLiteral("USUARIO_CANCELAMENTO"), tr("Usuário"));
    }

    grid->setModel(modelo);
    grid->setBands({});
    grid->appendBand(QString(), 11);
    grid->appendBand(tr("Criação"), 2);
    grid->appendBand(aba == Pendentes ? tr("Ultima Alteração") : aba == Fechadas ? tr("Última Alteração") : tr("Alteração"), 2);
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
        Ui::TCF_Balanca::retranslateUi(Client);
        retranslateUi();
    }
}
