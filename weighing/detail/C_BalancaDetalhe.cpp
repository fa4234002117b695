#include "C_BalancaDetalhe.h"

#include "platform/widgets/CharCase.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyle>

TCF_BalancaDetalhe::TCF_BalancaDetalhe(QWidget *parent)
    : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_BalancaDetalhe"));
    const QStyle *st = style();
    imgList = {st->standardIcon(QStyle::SP_ArrowDown), st->standardIcon(QStyle::SP_ArrowUp),
               st->standardIcon(QStyle::SP_DialogResetButton)};

    SpeedButton3 = addToolButton(QStringLiteral("SpeedButton3"), QStyle::SP_ComputerIcon, Template_Separator2);
    btnLiberarDivergencia = addToolButton(QStringLiteral("btnLiberarDivergencia"), QStyle::SP_DialogApplyButton,
                                          Template_Separator2);

    Ui::TCF_BalancaDetalhe::setupUi(Client);
    lblTituloVisor = pnlVisorPesagem->lblTitulo;
    lblPesoBruto = pnlVisorPesagem->lblPeso;
    lblEstadoLink = pnlVisorPesagem->lblEstadoLink;

    // What the layout file cannot hold: style glyphs, letter case, date with time, grid colours.
    btnControleVeiculo->setIcon(st->standardIcon(QStyle::SP_FileDialogContentsView));
    Spd_Bruto->setIcon(imgList.at(0));
    Spd_Tara->setIcon(imgList.at(1));
    btnInserirPesagens->setIcon(st->standardIcon(QStyle::SP_FileDialogNewFolder));
    btnAlterarPesagens->setIcon(st->standardIcon(QStyle::SP_FileDialogDetailedView));
    for (widgets::DataEdit *e : {DBEdit1, edtTransportadora, edtMarcaCaminhao, edtMotorista, edtNumeroContainer,
                                 edtUfPlacaContainer, edtPlacaContainer, edtDocumentoControle})
        e->setCharCase(widgets::CharCase::Upper);
    adrock_peso_bruto->setWithTime(true);
    adrock_tara->setWithTime(true);
    grdPesagens->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grdPesagens->setFocusedRowColors(Qt::white, QColor(10, 36, 106));
    modeloItens = new widgets::DataSetModel(this);

    // The optional panels show up when the category asks for them.
    pnlDadosClassificacaoGraos->hide();
    pnlDocumentoControle->hide();
    pnlItemPesagem->hide();

    retranslateUi();
}

TCF_BalancaDetalhe::~TCF_BalancaDetalhe() = default;

void TCF_BalancaDetalhe::ligaCampos(db::Query *registro)
{
    const auto liga = [registro](auto *controle, const QString &campo) {
        controle->setDataSet(registro);
        controle->setFieldName(campo);
    };
    liga(DBTextNumero, QStringLiteral("Número Pesagem"));
    liga(cmbUF, QStringLiteral("UF Placa"));
    liga(DBEdit1, QStringLiteral("Placa"));
    liga(edtControleVeiculo, QStringLiteral("SEQUENCIAL_CONTROLE_VEICULO"));
    liga(DBText6, QStringLiteral("DESCRICAO_CONTROLE"));
    liga(DBEdit2, QStringLiteral("Peso Bruto (Kg)"));
    liga(adrock_peso_bruto, QStringLiteral("Data Peso Bruto"));
    liga(txtDataPesoBruto, QStringLiteral("Data Peso Bruto"));
    liga(DBEdit3, QStringLiteral("Tara (Kg)"));
    liga(adrock_tara, QStringLiteral("Data Tara"));
    liga(txtDataTara, QStringLiteral("Data Tara"));
    liga(DBTextLiquido, QStringLiteral("Líquido (Kg)"));
    liga(DBMemoObservacao, QStringLiteral("OBSERVACAO"));
    liga(EdtBrutoConferencia, QStringLiteral("PESO_BRUTO_CONFERENCIA"));
    liga(txtDataConferenciaBruto, QStringLiteral("DATA_CONFERENCIA_BRUTO"));
    liga(txtUsuarioConferenciaBruto, QStringLiteral("USUARIO_CONFERENCIA_BRUTO"));
    liga(EdtTaraConferencia, QStringLiteral("PESO_TARA_CONFERENCIA"));
    liga(txtDataConferenciaTara, QStringLiteral("DATA_CONFERENCIA_TARA"));
    liga(txtUsuarioConferenciaTara, QStringLiteral("USUARIO_CONFERENCIA_TARA"));
    liga(MemoObsConferencia, QStringLiteral("OBSERVACAO_CONFERENCIA"));
    liga(txtTaraVeiculo, QStringLiteral("TARA_VEICULO"));
    liga(txtDiferencaTara, QStringLiteral("DIFERENCA_TARA"));
    liga(edtJustificativa, QStringLiteral("JUSTIFICATIVA_TARA"));
    liga(edtTransportadora, QStringLiteral("TRANSPORTADORA"));
    liga(edtMarcaCaminhao, QStringLiteral("MARCA_CAMINHAO"));
    liga(edtMotorista, QStringLiteral("MOTORISTA"));
    liga(edtIdentidade, QStringLiteral("IDENTIDADE"));
    liga(edtNumeroContainer, QStringLiteral("NUMERO_CONTAINER"));
    liga(edtUfPlacaContainer, QStringLiteral("UF_PLACA_CONTAINER"));
    liga(edtPlacaContainer, QStringLiteral("PLACA_CONTAINER"));
    liga(edtUmidade, QStringLiteral("UMIDADE"));
    liga(edtImpureza, QStringLiteral("IMPUREZA"));
    liga(edtArdAvar, QStringLiteral("ARD_AVAR"));
    liga(edtEsverdeado, QStringLiteral("ESVERDEADO"));
    liga(edtDocumentoControle, QStringLiteral("DOCUMENTO_CONTROLE"));
}

void TCF_BalancaDetalhe::montaGradeItens()
{
    modeloItens->clearColumns();
    const std::pair<const char *, const char *> colunas[] = {
        {"DATA_SAIDA", QT_TR_NOOP("Data")},          {"PESO_SAIDA", QT_TR_NOOP("Peso")},
        {"USUARIO_SAIDA", QT_TR_NOOP("Usuário")},    {"DATA_ENTRADA", QT_TR_NOOP("Data")},
        {"PESO_ENTRADA", QT_TR_NOOP("Peso")},        {"USUARIO_ENTRADA", QT_TR_NOOP("Usuário")},
        {"DIFERENCA", QT_TR_NOOP("Diferença")},      {"JUSTIFICATIVA", QT_TR_NOOP("Justificativa")},
        {"USUARIO_JUSTIFICATIVA", QT_TR_NOOP("Usuário")},
    };
    for (const auto &[campo, titulo] : colunas)
        modeloItens->addColumn(QLatin1String(campo), tr(titulo));
    modeloItens->setColumnVisible(modeloItens->addColumn(QStringLiteral("DIVERGENTE")), false);
    grdPesagens->setModel(modeloItens);
    grdPesagens->setBands({});
    grdPesagens->appendBand(tr("Pesagem Saída"), 3);
    grdPesagens->appendBand(tr("Pesagem Entrada"), 3);
    grdPesagens->appendBand(QString(), 4);
    // Dates, weights and users read whole; the width left over is shared.
    grdPesagens->setFitColumns(true);
}

void TCF_BalancaDetalhe::changeEvent(QEvent *event)
{
    TF_DetailGrid5::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void TCF_BalancaDetalhe::retranslateUi()
{
    Ui::TCF_BalancaDetalhe::retranslateUi(Client);
    setWindowTitle(tr("Pesagem"));
    lblTituloVisor->setText(tr("Peso Bruto"));
    SpeedButton3->setText(tr("&Configurar"));
    btnLiberarDivergencia->setText(tr("Liberar Divergência"));
    btnLiberarDivergencia->setToolTip(tr("Liberar divergências dos itens da pesagem"));
    btnInserirPesagens->setToolTip(tr("Inclui Item da Pesagem"));
    btnAlterarPesagens->setToolTip(tr("Altera Item da Pesagem"));
    montaGradeItens();
}
