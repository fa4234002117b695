/*
 * Builds the weighing detail form on top of a grid detail base and ties its controls to a data
 * set. The constructor creates the widgets and the item model, then sets all texts through
 * retranslateUi(), which also builds the grid columns. ligaCampos() is called separately with the
 * query whose fields the controls show. A language change runs retranslateUi() again, so whatever
 * it calls must bear repeating.
 */
#include "C_BalancaDetalhe.h"

#include "platform/widgets/CharCase.h"
#include "weighing/sql/CamposItensPesagem.h"
#include "weighing/sql/CamposListaPesagem.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyle>

TCF_BalancaDetalhe::TCF_BalancaDetalhe(QWidget *parent)
    : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_BalancaDetalhe"));
    const QStyle *st = style();
    // The order counts: index 0 goes to Spd_Bruto and index 1 to Spd_Tara below.
    imgList = {st->standardIcon(QStyle::SP_ArrowDown), st->standardIcon(QStyle::SP_ArrowUp),
               st->standardIcon(QStyle::SP_DialogResetButton)};

    SpeedButton3 = addToolButton(QStringLiteral("SpeedButton3"), QStyle::SP_ComputerIcon, Template_Separator2);
    btnLiberarDivergencia = addToolButton(QStringLiteral("btnLiberarDivergencia"), QStyle::SP_DialogApplyButton,
                                          Template_Separator2);

    Ui::TCF_BalancaDetalhe::setupUi(Client);
    // These labels belong to the display panel, which exists only once setupUi() has run.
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
    // Must exist before retranslateUi() at the end of the constructor, because that call reaches
    // montaGradeItens(), which uses the model right away. The form is its parent and deletes it.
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
    // A generic lambda, because the controls are of different classes that share only these two
    // setter names. Each control gets its data set first and then its field name.
    const auto liga = [registro](auto *controle, const QString &campo) {
        controle->setDataSet(registro);
        controle->setFieldName(campo);
    };
    liga(DBTextNumero, campos::lista::NumeroPesagem);
    liga(cmbUF, campos::lista::UfPlaca);
    liga(DBEdit1, campos::lista::Placa);
    liga(edtControleVeiculo, campos::lista::SequencialControleVeiculo);
    liga(DBText6, campos::lista::DescricaoControle);
    liga(DBEdit2, campos::lista::PesoBruto);
    // The same field feeds two controls, here and in the next line, so the editor and the text
    // show one value. DataTara is bound twice in the same way.
    liga(adrock_peso_bruto, campos::lista::DataPesoBruto);
    liga(txtDataPesoBruto, campos::lista::DataPesoBruto);
    liga(DBEdit3, campos::lista::Tara);
    liga(adrock_tara, campos::lista::DataTara);
    liga(txtDataTara, campos::lista::DataTara);
    liga(DBTextLiquido, campos::lista::Liquido);
    liga(DBMemoObservacao, campos::lista::Observacao);
    liga(EdtBrutoConferencia, campos::lista::PesoBrutoConferencia);
    liga(txtDataConferenciaBruto, campos::lista::DataConferenciaBruto);
    liga(txtUsuarioConferenciaBruto, campos::lista::UsuarioConferenciaBruto);
    liga(EdtTaraConferencia, campos::lista::PesoTaraConferencia);
    liga(txtDataConferenciaTara, campos::lista::DataConferenciaTara);
    liga(txtUsuarioConferenciaTara, campos::lista::UsuarioConferenciaTara);
    liga(MemoObsConferencia, campos::lista::ObservacaoConferencia);
    liga(txtTaraVeiculo, campos::lista::TaraVeiculo);
    liga(txtDiferencaTara, campos::lista::DiferencaTara);
    liga(edtJustificativa, campos::lista::JustificativaTara);
    liga(edtTransportadora, campos::lista::Transportadora);
    liga(edtMarcaCaminhao, campos::lista::MarcaCaminhao);
    liga(edtMotorista, campos::lista::Motorista);
    liga(edtIdentidade, campos::lista::Identidade);
    liga(edtNumeroContainer, campos::lista::NumeroContainer);
    liga(edtUfPlacaContainer, campos::lista::UfPlacaContainer);
    liga(edtPlacaContainer, campos::lista::PlacaContainer);
    liga(edtUmidade, campos::lista::Umidade);
    liga(edtImpureza, campos::lista::Impureza);
    liga(edtArdAvar, campos::lista::ArdAvar);
    liga(edtEsverdeado, campos::lista::Esverdeado);
    liga(edtDocumentoControle, campos::lista::DocumentoControle);
}

void TCF_BalancaDetalhe::montaGradeItens()
{
    // Clearing first keeps a language change from adding the ten columns a second time;
    // setBands({}) below does the same for the bands.
    modeloItens->clearColumns();
    namespace itens = campos::itens;
    // QT_TR_NOOP only marks the titles for the translation files. The text is looked up by tr() in
    // the loop, so it follows the language in use at each call. The order of the rows is the order
    // of the columns, and the bands rely on it.
    const std::pair<QString, const char *> colunas[] = {
        {itens::DataSaida, QT_TR_NOOP("Data")},         {itens::PesoSaida, QT_TR_NOOP("Peso")},
        {itens::UsuarioSaida, QT_TR_NOOP("Usuário")},   {itens::DataEntrada, QT_TR_NOOP("Data")},
        {itens::PesoEntrada, QT_TR_NOOP("Peso")},       {itens::UsuarioEntrada, QT_TR_NOOP("Usuário")},
        {itens::Diferenca, QT_TR_NOOP("Diferença")},    {itens::Justificativa, QT_TR_NOOP("Justificativa")},
        {itens::UsuarioJustificativa, QT_TR_NOOP("Usuário")},
    };
    for (const auto &[campo, titulo] : colunas)
        modeloItens->addColumn(campo, tr(titulo));
    // Divergente is loaded into the model but not shown. It is added last, as the tenth column.
    modeloItens->setColumnVisible(modeloItens->addColumn(itens::Divergente), false);
    grdPesagens->setModel(modeloItens);
    grdPesagens->setBands({});
    // Bands take columns from the left by count: 3 + 3 + 4 = 10. The last four are the difference,
    // the justification, its user and the hidden column, so adding or moving a column means
    // adjusting these numbers.
    grdPesagens->appendBand(tr("Pesagem Saída"), 3);
    grdPesagens->appendBand(tr("Pesagem Entrada"), 3);
    grdPesagens->appendBand(QString(), 4);
    // Dates, weights and users read whole; the width left over is shared.
    grdPesagens->setFitColumns(true);
}

void TCF_BalancaDetalhe::changeEvent(QEvent *event)
{
    // The base class handles the event first; the texts are then set again only for a language
    // change, which Qt sends when a translator is installed or removed.
    TF_DetailGrid5::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void TCF_BalancaDetalhe::retranslateUi()
{
    // The generated texts go first, so those set below win if both touch the same widget.
    Ui::TCF_BalancaDetalhe::retranslateUi(Client);
    setWindowTitle(tr("Pesagem"));
    lblTituloVisor->setText(tr("Peso Bruto"));
    SpeedButton3->setText(tr("&Configurar"));
    btnLiberarDivergencia->setText(tr("Liberar Divergência"));
    btnLiberarDivergencia->setToolTip(tr("Liberar divergências dos itens da pesagem"));
    btnInserirPesagens->setToolTip(tr("Inclui Item da Pesagem"));
    btnAlterarPesagens->setToolTip(tr("Altera Item da Pesagem"));
    // Column and band titles are fixed when the grid is built, so a new language needs a rebuild.
    montaGradeItens();
}
