#include "C_Balanca.h"

#include "platform/widgets/BandedTableView.h"
#include "platform/widgets/DataDateEdit.h"
#include "platform/widgets/DataSetModel.h"
#include "platform/widgets/LookupComboBox.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

enum Aba { Pendentes, Fechadas, Canceladas };

const QColor corBruto(255, 255, 128);
const QColor corTara(196, 255, 255);

QLabel *rotulo(const char *nome, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(nome));
    return l;
}

} // namespace

TCF_Balanca::TCF_Balanca(QWidget *parent) : TF_EntryGrid5(parent)
{
    // Enter moves on from the filter fields.
    setKeyPreview(true);
    btnCancela = addToolButton(QStringLiteral("btnCancela"), QStyle::SP_DialogCancelButton, Template_Separator2);
    btnLiberarDivergencia =
        addToolButton(QStringLiteral("btnLiberarDivergencia"), QStyle::SP_DialogApplyButton, Template_Separator2);

    auto *layout = new QVBoxLayout(Client);
    layout->setContentsMargins(4, 4, 4, 4);

    Panel1 = new QWidget(Client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *filtro = new QGridLayout(Panel1);
    filtro->setContentsMargins(0, 0, 0, 0);
    Label1 = rotulo("Label1", Panel1);
    DBLookupComboBox1 = new widgets::LookupComboBox(Panel1);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setMinimumWidth(300);
    Label2 = rotulo("Label2", Panel1);
    AdrockDateTimeEdit1 = new widgets::DataDateEdit(Panel1);
    AdrockDateTimeEdit1->setObjectName(QStringLiteral("AdrockDateTimeEdit1"));
    Label3 = rotulo("Label3", Panel1);
    AdrockDateTimeEdit2 = new widgets::DataDateEdit(Panel1);
    AdrockDateTimeEdit2->setObjectName(QStringLiteral("AdrockDateTimeEdit2"));
    Label4 = rotulo("Label4", Panel1);
    DBLookupComboBox2 = new widgets::LookupComboBox(Panel1);
    DBLookupComboBox2->setObjectName(QStringLiteral("DBLookupComboBox2"));
    DBLookupComboBox2->setMinimumWidth(260);
    CheckBox3 = new QCheckBox(Panel1);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    CheckBox3->hide();
    filtro->addWidget(Label1, 0, 0);
    filtro->addWidget(DBLookupComboBox1, 1, 0);
    filtro->addWidget(Label2, 0, 1);
    auto *datas = new QHBoxLayout;
    datas->addWidget(AdrockDateTimeEdit1);
    datas->addWidget(Label3);
    datas->addWidget(AdrockDateTimeEdit2);
    filtro->addLayout(datas, 1, 1);
    filtro->addWidget(Label4, 0, 2);
    filtro->addWidget(DBLookupComboBox2, 1, 2);
    filtro->addWidget(CheckBox3, 1, 3);
    filtro->setColumnStretch(4, 1);
    layout->addWidget(Panel1);

    PageControl1 = new QTabWidget(Client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    PageControl1->addTab(TabSheet1, QString());
    PageControl1->addTab(TabSheet2, QString());
    PageControl1->addTab(TabSheet3, QString());
    auto grade = [this](QWidget *aba, const char *nome, widgets::DataSetModel *&modelo) {
        auto *l = new QVBoxLayout(aba);
        l->setContentsMargins(2, 2, 2, 2);
        auto *g = new widgets::BandedTableView(aba);
        g->setObjectName(QLatin1String(nome));
        modelo = new widgets::DataSetModel(this);
        modelo->setDataSet(MainTable);
        l->addWidget(g);
        return g;
    };
    cxGridPendentes = grade(TabSheet1, "cxGridPendentes", modeloPendentes);
    cxGridFechadas = grade(TabSheet2, "cxGridFechadas", modeloFechadas);
    cxGridCanceladas = grade(TabSheet3, "cxGridCanceladas", modeloCanceladas);
    layout->addWidget(PageControl1, 1);

    Panel2 = new QWidget(Client);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto *rodape = new QHBoxLayout(Panel2);
    rodape->setContentsMargins(0, 0, 0, 0);
    SpeedButton11 = new QToolButton(Panel2);
    SpeedButton11->setObjectName(QStringLiteral("SpeedButton11"));
    SpeedButton11->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButton11->setIcon(glyphImprime());
    b_excel = new QToolButton(Panel2);
    b_excel->setObjectName(QStringLiteral("b_excel"));
    b_excel->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    rodape->addWidget(SpeedButton11);
    rodape->addWidget(b_excel);
    rodape->addStretch();
    layout->addWidget(Panel2);

    resize(1000, 600);
    retranslateUi();
}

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
    auto liquido = [&] { modelo->setColumnStyle(coluna(QStringLiteral("Líquido (Kg)"), tr("Líquido (Kg)")), widgets::CellStyle{{}, true}); };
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
    for (int c = 0; c < modelo->columnCount(); ++c) {
        const QString campo = modelo->fieldName(c);
        int largura = 90;
        if (campo == QLatin1String("Placa") || campo.startsWith(QLatin1String("Horário")))
            largura = 70;
        else if (campo == QLatin1String("STATUS_VEICULO"))
            largura = 185;
        else if (campo.startsWith(QLatin1String("DATA_")))
            largura = 80;
        else if (campo.startsWith(QLatin1String("USUARIO")) || campo == QLatin1String("Usuário"))
            largura = 100;
        // Never narrower than the caption, so the weight titles read whole.
        const int titulo = grid->horizontalHeader()->fontMetrics().horizontalAdvance(modelo->caption(c)) + 14;
        grid->setColumnWidth(c, std::max(largura, titulo));
    }
    grid->verticalHeader()->hide();
}

void TCF_Balanca::retranslateUi()
{
    Label1->setText(tr("Empresa"));
    Label2->setText(tr("Data"));
    Label3->setText(tr("a"));
    Label4->setText(tr("Categoria"));
    CheckBox3->setText(tr("Cabeçalho"));
    btnCancela->setText(tr("Cancela"));
    btnLiberarDivergencia->setText(tr("Liberar Divergência"));
    SpeedButton11->setText(tr("Imprimir &Ticket"));
    SpeedButton11->setToolTip(tr("Imprimir Ticket da Pesagem") + QStringLiteral(" (") + tr("disponível em breve") + QLatin1Char(')'));
    b_excel->setToolTip(tr("Exportar") + QStringLiteral(" (") + tr("disponível em breve") + QLatin1Char(')'));
    btnLiberarDivergencia->setToolTip(tr("Liberar Divergência") + QStringLiteral(" (") + tr("disponível em breve") + QLatin1Char(')'));
    PageControl1->setTabText(0, tr("Pendentes"));
    PageControl1->setTabText(1, tr("Fechadas"));
    PageControl1->setTabText(2, tr("Canceladas"));
    montaGrade(cxGridPendentes, modeloPendentes, Pendentes);
    montaGrade(cxGridFechadas, modeloFechadas, Fechadas);
    montaGrade(cxGridCanceladas, modeloCanceladas, Canceladas);
}

void TCF_Balanca::changeEvent(QEvent *event)
{
    TF_EntryGrid5::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}
