#include "C_BalancaDetalhe.h"

#include "platform/widgets/CharCase.h"
#include "platform/widgets/DataDateEdit.h"
#include "platform/widgets/DataEdit.h"
#include "platform/widgets/DataMemo.h"
#include "platform/widgets/DataText.h"
#include "platform/widgets/LookupComboBox.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

template <class T>
T *cria(const char *nome, QWidget *pai)
{
    auto *w = new T(pai);
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

QToolButton *botaoCaptura(const char *nome, QWidget *pai)
{
    auto *b = cria<QToolButton>(nome, pai);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setIconSize(QSize(24, 24));
    b->setMinimumWidth(120);
    b->setAutoRaise(false);
    return b;
}

widgets::DataEdit *edit(const char *nome, QWidget *pai, widgets::CharCase caixa = widgets::CharCase::Normal)
{
    auto *e = cria<widgets::DataEdit>(nome, pai);
    e->setCharCase(caixa);
    return e;
}

} // namespace

QLabel *TCF_BalancaDetalhe::rotulo(const char *texto, QWidget *pai)
{
    auto *l = new QLabel(pai);
    m_textos.append({l, texto});
    return l;
}

TCF_BalancaDetalhe::TCF_BalancaDetalhe(QWidget *parent) : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_BalancaDetalhe"));
    const QStyle *st = style();
    imgList = {st->standardIcon(QStyle::SP_ArrowDown), st->standardIcon(QStyle::SP_ArrowUp),
               st->standardIcon(QStyle::SP_DialogResetButton)};

    SpeedButton3 = addToolButton(QStringLiteral("SpeedButton3"), QStyle::SP_ComputerIcon, Template_Separator2);
    btnLiberarDivergencia = addToolButton(QStringLiteral("btnLiberarDivergencia"), QStyle::SP_DialogApplyButton,
                                          Template_Separator2);

    auto *raiz = new QVBoxLayout(Client);
    raiz->setContentsMargins(4, 4, 4, 4);
    raiz->setSpacing(4);

    // Live display
    pnlVisorPesagem = cria<QFrame>("pnlVisorPesagem", Client);
    pnlVisorPesagem->setFrameShape(QFrame::StyledPanel);
    pnlVisorPesagem->setFixedHeight(47);
    pnlVisorPesagem->setAutoFillBackground(true);
    {
        QPalette p = pnlVisorPesagem->palette();
        p.setColor(QPalette::Window, Qt::black);
        pnlVisorPesagem->setPalette(p);
    }
    auto *visor = new QHBoxLayout(pnlVisorPesagem);
    visor->setContentsMargins(8, 2, 8, 2);
    lblTituloVisor = rotulo(QT_TR_NOOP("Peso Bruto"), pnlVisorPesagem);
    lblTituloVisor->setObjectName(QStringLiteral("lblTituloVisor"));
    lblTituloVisor->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    lblPesoBruto = cria<QLabel>("lblPesoBruto", pnlVisorPesagem);
    lblPesoBruto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    {
        QFont f = lblPesoBruto->font();
        f.setPointSize(22);
        f.setBold(true);
        lblPesoBruto->setFont(f);
        QPalette p = lblPesoBruto->palette();
        p.setColor(QPalette::WindowText, Qt::green);
        lblPesoBruto->setPalette(p);
    }
    visor->addWidget(lblTituloVisor);
    visor->addWidget(lblPesoBruto, 1);
    raiz->addWidget(pnlVisorPesagem);

    // Identification
    Panel10 = cria<QGroupBox>("Panel10", Client);
    auto *id = new QGridLayout(Panel10);
    id->setContentsMargins(6, 4, 6, 4);
    DBTextNumero = cria<widgets::DataText>("DBTextNumero", Panel10);
    DBTextNumero->setMinimumWidth(90);
    cmbUF = cria<widgets::LookupComboBox>("cmbUF", Panel10);
    cmbUF->setFixedWidth(64);
    DBEdit1 = edit("DBEdit1", Panel10, widgets::CharCase::Upper);
    DBEdit1->setFixedWidth(110);
    edtControleVeiculo = edit("edtControleVeiculo", Panel10);
    edtControleVeiculo->setFixedWidth(80);
    btnControleVeiculo = cria<QToolButton>("btnControleVeiculo", Panel10);
    btnControleVeiculo->setIcon(st->standardIcon(QStyle::SP_FileDialogContentsView));
    DBText6 = cria<widgets::DataText>("DBText6", Panel10);
    id->addWidget(rotulo(QT_TR_NOOP("Pesagem"), Panel10), 0, 0);
    id->addWidget(rotulo(QT_TR_NOOP("UF/ Placa"), Panel10), 0, 1, 1, 2);
    id->addWidget(rotulo(QT_TR_NOOP("Entrada Veículo"), Panel10), 0, 3, 1, 3);
    id->addWidget(DBTextNumero, 1, 0);
    id->addWidget(cmbUF, 1, 1);
    id->addWidget(DBEdit1, 1, 2);
    id->addWidget(edtControleVeiculo, 1, 3);
    id->addWidget(btnControleVeiculo, 1, 4);
    id->addWidget(DBText6, 1, 5);
    id->setColumnStretch(5, 1);
    raiz->addWidget(Panel10);

    // Weighing and conference
    pnlPesagens = cria<QWidget>("pnlPesagens", Client);
    auto *pesagens = new QHBoxLayout(pnlPesagens);
    pesagens->setContentsMargins(0, 0, 0, 0);
    Pnl_Pesagem = cria<QGroupBox>("Pnl_Pesagem", pnlPesagens);
    auto *pg = new QGridLayout(Pnl_Pesagem);
    SpeedButton1 = botaoCaptura("SpeedButton1", Pnl_Pesagem);
    DBEdit2 = edit("DBEdit2", Pnl_Pesagem);
    adrock_peso_bruto = cria<widgets::DataDateEdit>("adrock_peso_bruto", Pnl_Pesagem);
    txtDataPesoBruto = cria<widgets::DataText>("txtDataPesoBruto", Pnl_Pesagem);
    SpeedButton2 = botaoCaptura("SpeedButton2", Pnl_Pesagem);
    DBEdit3 = edit("DBEdit3", Pnl_Pesagem);
    adrock_tara = cria<widgets::DataDateEdit>("adrock_tara", Pnl_Pesagem);
    adrock_peso_bruto->setWithTime(true);
    adrock_tara->setWithTime(true);
    txtDataTara = cria<widgets::DataText>("txtDataTara", Pnl_Pesagem);
    DBTextLiquido = cria<widgets::DataText>("DBTextLiquido", Pnl_Pesagem);
    {
        QPalette p = DBTextLiquido->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        DBTextLiquido->setPalette(p);
        QFont f = DBTextLiquido->font();
        f.setBold(true);
        DBTextLiquido->setFont(f);
    }
    DBMemoObservacao = cria<widgets::DataMemo>("DBMemoObservacao", Pnl_Pesagem);
    DBMemoObservacao->setFixedHeight(40);
    pg->addWidget(SpeedButton1, 0, 0);
    pg->addWidget(DBEdit2, 0, 1);
    pg->addWidget(rotulo(QT_TR_NOOP("Kg"), Pnl_Pesagem), 0, 2);
    pg->addWidget(adrock_peso_bruto, 0, 3);
    pg->addWidget(txtDataPesoBruto, 0, 4);
    pg->addWidget(SpeedButton2, 1, 0);
    pg->addWidget(DBEdit3, 1, 1);
    pg->addWidget(rotulo(QT_TR_NOOP("Kg"), Pnl_Pesagem), 1, 2);
    pg->addWidget(adrock_tara, 1, 3);
    pg->addWidget(txtDataTara, 1, 4);
    pg->addWidget(rotulo(QT_TR_NOOP("Peso líquido"), Pnl_Pesagem), 2, 0);
    pg->addWidget(DBTextLiquido, 2, 1);
    pg->addWidget(rotulo(QT_TR_NOOP("Kg"), Pnl_Pesagem), 2, 2);
    pg->addWidget(rotulo(QT_TR_NOOP("Observações"), Pnl_Pesagem), 3, 0);
    pg->addWidget(DBMemoObservacao, 3, 1, 1, 4);
    pesagens->addWidget(Pnl_Pesagem, 3);

    Pnl_Conferencia = cria<QGroupBox>("Pnl_Conferencia", pnlPesagens);
    auto *cf = new QGridLayout(Pnl_Conferencia);
    Spd_Bruto = botaoCaptura("Spd_Bruto", Pnl_Conferencia);
    EdtBrutoConferencia = edit("EdtBrutoConferencia", Pnl_Conferencia);
    txtDataConferenciaBruto = cria<widgets::DataText>("txtDataConferenciaBruto", Pnl_Conferencia);
    txtUsuarioConferenciaBruto = cria<widgets::DataText>("txtUsuarioConferenciaBruto", Pnl_Conferencia);
    Spd_Tara = botaoCaptura("Spd_Tara", Pnl_Conferencia);
    EdtTaraConferencia = edit("EdtTaraConferencia", Pnl_Conferencia);
    txtDataConferenciaTara = cria<widgets::DataText>("txtDataConferenciaTara", Pnl_Conferencia);
    txtUsuarioConferenciaTara = cria<widgets::DataText>("txtUsuarioConferenciaTara", Pnl_Conferencia);
    MemoObsConferencia = cria<widgets::DataMemo>("MemoObsConferencia", Pnl_Conferencia);
    MemoObsConferencia->setFixedHeight(40);
    Spd_Bruto->setIcon(imgList.at(0));
    Spd_Tara->setIcon(imgList.at(1));
    cf->addWidget(Spd_Bruto, 0, 0);
    cf->addWidget(EdtBrutoConferencia, 0, 1);
    cf->addWidget(txtDataConferenciaBruto, 0, 2);
    cf->addWidget(txtUsuarioConferenciaBruto, 0, 3);
    cf->addWidget(Spd_Tara, 1, 0);
    cf->addWidget(EdtTaraConferencia, 1, 1);
    cf->addWidget(txtDataConferenciaTara, 1, 2);
    cf->addWidget(txtUsuarioConferenciaTara, 1, 3);
    cf->addWidget(rotulo(QT_TR_NOOP("Observações"), Pnl_Conferencia), 2, 0);
    cf->addWidget(MemoObsConferencia, 2, 1, 1, 3);
    pesagens->addWidget(Pnl_Conferencia, 2);
    raiz->addWidget(pnlPesagens);

    // Details
    PnlDetalhes = cria<QWidget>("PnlDetalhes", Client);
    auto *det = new QVBoxLayout(PnlDetalhes);
    det->setContentsMargins(0, 0, 0, 0);
    det->setSpacing(2);

    PnlTaraVeiculo = cria<QFrame>("PnlTaraVeiculo", PnlDetalhes);
    PnlTaraVeiculo->setFrameShape(QFrame::StyledPanel);
    auto *tv = new QGridLayout(PnlTaraVeiculo);
    tv->setContentsMargins(6, 2, 6, 2);
    txtTaraVeiculo = cria<widgets::DataText>("txtTaraVeiculo", PnlTaraVeiculo);
    txtDiferencaTara = cria<widgets::DataText>("txtDiferencaTara", PnlTaraVeiculo);
    Label10 = cria<QLabel>("Label10", PnlTaraVeiculo);
    Panel3 = cria<QFrame>("Panel3", PnlTaraVeiculo);
    Panel3->setAutoFillBackground(true);
    auto *p3 = new QVBoxLayout(Panel3);
    p3->setContentsMargins(4, 0, 4, 0);
    p3->setSpacing(0);
    lblPanel3Diferenca = rotulo(QT_TR_NOOP("Diferença"), Panel3);
    lblPanel3Carga = rotulo(QT_TR_NOOP("Carga"), Panel3);
    p3->addWidget(lblPanel3Diferenca, 0, Qt::AlignHCenter);
    p3->addWidget(lblPanel3Carga, 0, Qt::AlignHCenter);
    Label11 = cria<QLabel>("Label11", PnlTaraVeiculo);
    for (QLabel *l : {Label10, Label11}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    edtJustificativa = cria<widgets::DataMemo>("edtJustificativa", PnlTaraVeiculo);
    edtJustificativa->setFixedHeight(44);
    tv->addWidget(rotulo(QT_TR_NOOP("Tara"), PnlTaraVeiculo), 0, 0, 1, 2, Qt::AlignHCenter);
    tv->addWidget(rotulo(QT_TR_NOOP("Veículo"), PnlTaraVeiculo), 1, 0);
    tv->addWidget(rotulo(QT_TR_NOOP("Diferença"), PnlTaraVeiculo), 1, 1);
    tv->addWidget(txtTaraVeiculo, 2, 0);
    tv->addWidget(txtDiferencaTara, 2, 1);
    tv->addWidget(rotulo(QT_TR_NOOP("Peso Carregado"), PnlTaraVeiculo), 0, 2, Qt::AlignHCenter);
    tv->addWidget(rotulo(QT_TR_NOOP("(Romaneio)"), PnlTaraVeiculo), 1, 2, Qt::AlignHCenter);
    tv->addWidget(Label10, 2, 2);
    tv->addWidget(Panel3, 0, 3, 2, 1);
    tv->addWidget(Label11, 2, 3);
    tv->addWidget(rotulo(QT_TR_NOOP("Justificativa Tara"), PnlTaraVeiculo), 0, 4);
    tv->addWidget(edtJustificativa, 1, 4, 2, 1);
    tv->setColumnStretch(4, 1);
    det->addWidget(PnlTaraVeiculo);

    pnlDadosAdicionais = cria<QGroupBox>("pnlDadosAdicionais", PnlDetalhes);
    auto *da = new QGridLayout(pnlDadosAdicionais);
    da->setContentsMargins(6, 2, 6, 2);
    edtTransportadora = edit("edtTransportadora", pnlDadosAdicionais, widgets::CharCase::Upper);
    edtMarcaCaminhao = edit("edtMarcaCaminhao", pnlDadosAdicionais, widgets::CharCase::Upper);
    edtMotorista = edit("edtMotorista", pnlDadosAdicionais, widgets::CharCase::Upper);
    edtIdentidade = edit("edtIdentidade", pnlDadosAdicionais);
    edtNumeroContainer = edit("edtNumeroContainer", pnlDadosAdicionais, widgets::CharCase::Upper);
    edtUfPlacaContainer = edit("edtUfPlacaContainer", pnlDadosAdicionais, widgets::CharCase::Upper);
    edtUfPlacaContainer->setFixedWidth(40);
    edtPlacaContainer = edit("edtPlacaContainer", pnlDadosAdicionais, widgets::CharCase::Upper);
    da->addWidget(rotulo(QT_TR_NOOP("Transportadora"), pnlDadosAdicionais), 0, 0);
    da->addWidget(edtTransportadora, 1, 0);
    da->addWidget(rotulo(QT_TR_NOOP("Marca Caminhão"), pnlDadosAdicionais), 0, 1);
    da->addWidget(edtMarcaCaminhao, 1, 1);
    da->addWidget(rotulo(QT_TR_NOOP("Motorista"), pnlDadosAdicionais), 0, 2);
    da->addWidget(edtMotorista, 1, 2);
    da->addWidget(rotulo(QT_TR_NOOP("C.I."), pnlDadosAdicionais), 0, 3);
    da->addWidget(edtIdentidade, 1, 3);
    da->addWidget(rotulo(QT_TR_NOOP("Número container"), pnlDadosAdicionais), 0, 4);
    da->addWidget(edtNumeroContainer, 1, 4);
    da->addWidget(rotulo(QT_TR_NOOP("UF / Placa Container"), pnlDadosAdicionais), 0, 5, 1, 2);
    da->addWidget(edtUfPlacaContainer, 1, 5);
    da->addWidget(edtPlacaContainer, 1, 6);
    // Carrier and driver names are the long ones.
    da->setColumnStretch(0, 3);
    da->setColumnStretch(1, 2);
    da->setColumnStretch(2, 3);
    da->setColumnStretch(3, 1);
    da->setColumnStretch(4, 1);
    da->setColumnStretch(6, 1);
    det->addWidget(pnlDadosAdicionais);

    pnlDadosClassificacaoGraos = cria<QFrame>("pnlDadosClassificacaoGraos", PnlDetalhes);
    auto *gr = new QHBoxLayout(pnlDadosClassificacaoGraos);
    gr->setContentsMargins(6, 0, 6, 0);
    edtUmidade = edit("edtUmidade", pnlDadosClassificacaoGraos);
    edtImpureza = edit("edtImpureza", pnlDadosClassificacaoGraos);
    edtArdAvar = edit("edtArdAvar", pnlDadosClassificacaoGraos);
    edtEsverdeado = edit("edtEsverdeado", pnlDadosClassificacaoGraos);
    const std::pair<const char *, widgets::DataEdit *> graos[] = {{QT_TR_NOOP("Umidade"), edtUmidade},
                                                                   {QT_TR_NOOP("Impureza"), edtImpureza},
                                                                   {QT_TR_NOOP("ARD e AVAR"), edtArdAvar},
                                                                   {QT_TR_NOOP("Esverdeado"), edtEsverdeado}};
    for (const auto &[texto, e] : graos) {
        gr->addWidget(rotulo(texto, pnlDadosClassificacaoGraos));
        gr->addWidget(e);
        gr->addWidget(rotulo(QT_TR_NOOP("%"), pnlDadosClassificacaoGraos));
    }
    pnlDadosClassificacaoGraos->hide();
    det->addWidget(pnlDadosClassificacaoGraos);

    pnlDocumentoControle = cria<QFrame>("pnlDocumentoControle", PnlDetalhes);
    auto *dc = new QHBoxLayout(pnlDocumentoControle);
    dc->setContentsMargins(6, 0, 6, 0);
    edtDocumentoControle = edit("edtDocumentoControle", pnlDocumentoControle, widgets::CharCase::Upper);
    dc->addWidget(rotulo(QT_TR_NOOP("Doc. de Controle"), pnlDocumentoControle));
    dc->addWidget(edtDocumentoControle, 1);
    pnlDocumentoControle->hide();
    det->addWidget(pnlDocumentoControle);

    pnlItemPesagem = cria<QGroupBox>("pnlItemPesagem", PnlDetalhes);
    auto *it = new QHBoxLayout(pnlItemPesagem);
    grdPesagens = cria<widgets::BandedTableView>("grdPesagens", pnlItemPesagem);
    grdPesagens->verticalHeader()->hide();
    grdPesagens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPesagens->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grdPesagens->setFocusedRowColors(Qt::white, QColor(10, 36, 106));
    modeloItens = new widgets::DataSetModel(this);
    pnlItens = cria<QWidget>("pnlItens", pnlItemPesagem);
    auto *botoesItens = new QVBoxLayout(pnlItens);
    botoesItens->setContentsMargins(0, 0, 0, 0);
    btnInserirPesagens = cria<QToolButton>("btnInserirPesagens", pnlItens);
    btnInserirPesagens->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    btnAlterarPesagens = cria<QToolButton>("btnAlterarPesagens", pnlItens);
    btnAlterarPesagens->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    // Capturing exit and entry weighings comes with the item screen.
    btnInserirPesagens->setEnabled(false);
    btnAlterarPesagens->setEnabled(false);
    botoesItens->addWidget(btnInserirPesagens);
    botoesItens->addWidget(btnAlterarPesagens);
    botoesItens->addStretch();
    it->addWidget(grdPesagens, 1);
    it->addWidget(pnlItens);
    pnlItemPesagem->hide();
    det->addWidget(pnlItemPesagem);
    raiz->addWidget(PnlDetalhes);
    raiz->addStretch(1);

    retranslateUi();
}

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
    // Dates and times read whole; the other widths as designed.
    const int data = grdPesagens->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:00:00")) + 20;
    const int larguras[] = {data, 70, 90, data, 70, 90, 75, 220, 90};
    for (int c = 0; c < int(std::size(larguras)); ++c)
        grdPesagens->setColumnWidth(c, larguras[c]);
}

void TCF_BalancaDetalhe::changeEvent(QEvent *event)
{
    TF_DetailGrid5::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void TCF_BalancaDetalhe::retranslateUi()
{
    setWindowTitle(tr("Pesagem"));
    SpeedButton3->setText(tr("&Configurar"));
    btnLiberarDivergencia->setText(tr("Liberar Divergência"));
    btnLiberarDivergencia->setToolTip(tr("Liberar divergências dos itens da pesagem"));
    Panel10->setTitle(QString());
    Pnl_Pesagem->setTitle(tr("Pesagem"));
    Pnl_Conferencia->setTitle(tr("Conferência"));
    pnlDadosAdicionais->setTitle(QString());
    pnlItemPesagem->setTitle(tr("Pesagens Controle Saída/Entrada"));
    btnInserirPesagens->setToolTip(tr("Inclui Item da Pesagem") + QStringLiteral(" (") + tr("disponível em breve")
                                   + QLatin1Char(')'));
    btnAlterarPesagens->setToolTip(tr("Altera Item da Pesagem") + QStringLiteral(" (") + tr("disponível em breve")
                                   + QLatin1Char(')'));
    montaGradeItens();
    SpeedButton1->setText(tr("Peso &Bruto"));
    SpeedButton2->setText(tr("         &Tara"));
    Spd_Bruto->setText(tr("&Peso Bruto"));
    Spd_Bruto->setToolTip(tr("Ler o peso bruto"));
    Spd_Tara->setText(tr("         T&ara"));
    Spd_Tara->setToolTip(tr("Ler a tara"));
    for (const auto &[l, texto] : m_textos)
        l->setText(tr(texto));
}
