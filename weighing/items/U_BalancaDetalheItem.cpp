/*
 * Shows and edits one weighing item that has two like sides, exit and entry, and fills a side's
 * weight, date and user from the scale or from typing. NovoRegistro or AlteraRegistro binds the
 * controls to the row, FormShow then opens or locks each side and starts the display, a side's
 * button runs capturaLado, and saving passes through B_GravaClick and ValidaGravacao. Both sides
 * go through the same code by way of the Lado record. Captured and typed weights are also told to
 * m_trilha. setContexto has to come before the record is opened, because ligaCampos and FormShow
 * read the context.
 */
#include "U_BalancaDetalheItem.h"

#include "framework/U_TERVO.h"
#include "platform/db/Abort.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/widgets/ControlEvents.h"
#include "scale/CapturaPeso.h"
#include "scale/VisorPeso.h"
#include "weighing/rules/Itens.h"
#include "weighing/sql/CamposItensPesagem.h"
#include "weighing/sql/CamposListaPesagem.h"

#include <QEvent>
#include <QStyle>

// Points to the instance that was constructed while it was null; further instances leave it alone.
TF_BalancaDetalheItem *F_BalancaDetalheItem = nullptr;

namespace {

// Changes one role in a copy of the widget's palette and puts the copy back, so the other roles
// keep their colours.
void cor(QWidget *w, QPalette::ColorRole papel, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(papel, c);
    w->setPalette(p);
}

} // namespace

TF_BalancaDetalheItem::TF_BalancaDetalheItem(QWidget *parent) : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_BalancaDetalheItem"));
    setupUi(Client);
    layRaiz->addStretch(1);
    B_Novo->hide();
    Novo1->setEnabled(false);
    Novo1->setVisible(false);

    // The same live display as the weighing screens.
    m_captura = new CapturaPeso(CapturaPeso::Tela::Detalhe, this);
    // These two are aliases of labels in the display panel; the form neither creates nor deletes
    // them.
    lblPesoBruto = pnlVisorPesagem->lblPeso;
    lblEstadoLink = pnlVisorPesagem->lblEstadoLink;
    pnlVisorPesagem->ligaCaptura(m_captura);

    const QStyle *st = style();
    btnPesoBrutoSaida->setIcon(st->standardIcon(QStyle::SP_ArrowDown));
    btnPesoBrutoEntrada->setIcon(st->standardIcon(QStyle::SP_ArrowDown));
    edtDataSaida->setWithTime(true);
    edtDataEntrada->setWithTime(true);
    for (QLabel *t : {Panel11, Panel3}) {
        cor(t, QPalette::Window, QColor(153, 180, 209));
        QFont f = t->font();
        f.setBold(true);
        t->setFont(f);
    }
    QFont negrito = txtDiferenca->font();
    negrito.setBold(true);
    txtDiferenca->setFont(negrito);

    // The button is also the context object of the connection, so the connection ends with the
    // button. The handler is moved into the connected lambda and lives as long as the connection.
    const auto liga = [](QAbstractButton *b, std::function<void()> fn) {
        QObject::connect(b, &QAbstractButton::clicked, b, [fn = std::move(fn)] { ui::guarded(fn); });
    };
    liga(btnPesoBrutoSaida, [this] { btnPesoBrutoSaidaClick(); });
    liga(btnPesoBrutoEntrada, [this] { btnPesoBrutoEntradaClick(); });
    // Diferenca reads the fields of MainTable, not the editors, so a typed weight must have
    // reached the record by the time this handler runs.
    widgets::setOnExit(edtPesoBrutoSaida, [this](QWidget *) { Diferenca(); });
    widgets::setOnExit(edtPesoBrutoEntrada, [this](QWidget *) { Diferenca(); });
    // Saved: what the trail was told is history.
    OnCommit = [this](bool) { m_trilha.limpa(); };
    FirstTabField = btnPesoBrutoSaida;
    resize(640, 420);
    retranslateUi();
    FormCreate();
    if (!F_BalancaDetalheItem)
        F_BalancaDetalheItem = this;
}

TF_BalancaDetalheItem::~TF_BalancaDetalheItem()
{
    // Only the instance the global points to may clear it; otherwise destroying a second form
    // would hide the first one.
    if (F_BalancaDetalheItem == this)
        F_BalancaDetalheItem = nullptr;
}

void TF_BalancaDetalheItem::retranslateUi()
{
    // The generated method works on Client, so the title of the form itself and the caption inside
    // the display panel are set here.
    Ui::TF_BalancaDetalheItem::retranslateUi(Client);
    setWindowTitle(tr("Pesagem Controle Saída/Entrada"));
    pnlVisorPesagem->lblTitulo->setText(tr("Peso Bruto"));
}

void TF_BalancaDetalheItem::changeEvent(QEvent *event)
{
    TF_DetailGrid5::changeEvent(event);
    // Qt sends this event when a translator is installed or removed; texts already set through
    // tr() stay in the old language until they are set again.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

// Gathers the widgets and field names of the exit side, so that estado, capturaLado and
// registraDigitados need no code per side. The values must follow the member order of Lado.
TF_BalancaDetalheItem::Lado TF_BalancaDetalheItem::saida() const
{
    return {btnPesoBrutoSaida, edtPesoBrutoSaida, edtDataSaida, campos::itens::PesoSaida, campos::itens::DataSaida,
            campos::itens::UsuarioSaida};
}

// All the names here must belong to the entry side: a capture writes weight, date and user through
// this record, so one mixed-up name would overwrite the exit side's column.
TF_BalancaDetalheItem::Lado TF_BalancaDetalheItem::entrada() const
{
    return {btnPesoBrutoEntrada, edtPesoBrutoEntrada, edtDataEntrada, campos::itens::PesoEntrada,
            campos::itens::DataEntrada, campos::itens::UsuarioEntrada};
}

// Runs at each opening, because both MainTable and the weighing in the context can be another
// query than the last time.
void TF_BalancaDetalheItem::ligaCampos()
{
    const auto liga = [](auto *controle, db::Query *registro, const QString &campo) {
        controle->setDataSet(registro);
        controle->setFieldName(campo);
    };
    liga(edtPesoBrutoSaida, MainTable, campos::itens::PesoSaida);
    liga(edtDataSaida, MainTable, campos::itens::DataSaida);
    liga(edtPesoBrutoEntrada, MainTable, campos::itens::PesoEntrada);
    liga(edtDataEntrada, MainTable, campos::itens::DataEntrada);
    liga(txtDiferenca, MainTable, campos::itens::Diferenca);
    liga(edtJustificativa, MainTable, campos::itens::Justificativa);
    liga(txtUsuario, MainTable, campos::itens::UsuarioJustificativa);
    // The weighing is optional in the context; when it is null these four controls are not
    // rebound.
    if (m_contexto.pesagem) {
        liga(txtPesagem, m_contexto.pesagem, campos::lista::NumeroPesagem);
        liga(txtPlaca, m_contexto.pesagem, campos::lista::Placa);
        liga(DBText4, m_contexto.pesagem, campos::lista::DataPesoBruto);
        liga(DBText1, m_contexto.pesagem, campos::lista::DataPesoBruto);
    }
}

void TF_BalancaDetalheItem::NovoRegistro(db::Query &MTable)
{
    // Kept for FormShow, which passes it to the rule that opens or locks the sides. The table and
    // the bindings are set before the inherited method gets the record, so the controls already
    // point at the right query.
    m_novo = true;
    MainTable = &MTable;
    ligaCampos();
    TF_DetailGrid5::NovoRegistro(MTable);
}

void TF_BalancaDetalheItem::AlteraRegistro(db::Query &MTable)
{
    // Must be reset here, since the same form may have been used for a new item before.
    m_novo = false;
    MainTable = &MTable;
    ligaCampos();
    TF_DetailGrid5::AlteraRegistro(MTable);
}

// ---- Showing --------------------------------------------------------------------------------

void TF_BalancaDetalheItem::estado(const Lado &lado, Estado e)
{
    // Typing needs an open side and a permission of exactly 1, while the capture button needs only
    // the open side. An open side with permission 0 therefore has a working button, a grey
    // read-only weight and a disabled date.
    const bool digita = e == Estado::Aberto && m_contexto.PERMITE_ALTERAR_PESO_BALANCAO == 1;
    lado.botao->setEnabled(e == Estado::Aberto);
    lado.peso->setReadOnly(!digita);
    lado.peso->setEnabled(true);
    cor(lado.peso, QPalette::Base, digita ? QColor(Qt::white) : QColor(240, 240, 240));
    lado.data->setEnabled(digita);
    // The state is stored on the button itself; estadoSaida and estadoEntrada read it back from
    // this property, so there is no second copy to keep in step.
    lado.botao->setProperty("estado", int(e));
}

TF_BalancaDetalheItem::Estado TF_BalancaDetalheItem::estadoSaida() const
{
    // A property that was never set converts to 0, which is Travado, so a side counts as locked
    // until FormShow has run.
    return Estado(btnPesoBrutoSaida->property("estado").toInt());
}

TF_BalancaDetalheItem::Estado TF_BalancaDetalheItem::estadoEntrada() const
{
    return Estado(btnPesoBrutoEntrada->property("estado").toInt());
}

void TF_BalancaDetalheItem::FormShow()
{
    TF_DetailGrid5::FormShow();
    // Each showing starts with an empty trail, so the captures of an earlier item are not reported
    // for this one.
    m_trilha.limpa();
    const double saidaPeso = MainTable->fieldByName(campos::itens::PesoSaida).asFloat();
    const double entradaPeso = MainTable->fieldByName(campos::itens::PesoEntrada).asFloat();
    // The rule judges by four facts: new or existing record, justification present, and the two
    // stored weights. A justification made only of blanks counts as none.
    const regras::LadosItem lados =
        regras::ladosItem(m_novo, !MainTable->fieldByName(campos::itens::Justificativa).asString().trimmed().isEmpty(),
                          saidaPeso, entradaPeso);
    // Whatever the rule returns other than Aberto is shown as locked.
    const auto emTela = [](regras::LadoItem l) { return l == regras::LadoItem::Aberto ? Estado::Aberto : Estado::Travado; };
    estado(saida(), emTela(lados.saida));
    estado(entrada(), emTela(lados.entrada));

    // The capture gets all its settings before modoArquivo is asked and before AoMostrarTela
    // starts it. In file mode there is no live reading to show, so the display panel is disabled.
    m_captura->setParametroPeriferico(m_contexto.parametroPeriferico);
    m_captura->setArquivoBalancao(m_contexto.arquivoBalancao);
    m_captura->setValidadeLeitura(m_contexto.validadeLeitura);
    pnlVisorPesagem->setEnabled(!m_captura->modoArquivo());
    // Live mode: the link the detail screen let go, with the parser and the packet strings.
    m_captura->AoMostrarTela();
    Diferenca();
}

void TF_BalancaDetalheItem::FormClose(bool &allow)
{
    // Comes before the inherited close, while the record may still be in edit; registraDigitados
    // does nothing outside edit.
    registraDigitados();
    TF_DetailGrid5::FormClose(allow);
    if (!allow)
        return;
    // Reached only when the close is allowed: after a refusal the form stays on screen and still
    // needs its capture.
    m_captura->AoFecharTela();
}

void TF_BalancaDetalheItem::Diferenca()
{
    // The difference is a field of the record, so it can be written only while the row is being
    // edited. The null test covers calls made before a record was opened.
    if (!MainTable || !MainTable->editing())
        return;
    const double d = regras::diferencaItem(MainTable->fieldByName(campos::itens::PesoSaida).asFloat(),
                                           MainTable->fieldByName(campos::itens::PesoEntrada).asFloat());
    MainTable->fieldByName(campos::itens::Diferenca).setAsFloat(d);
    // Below zero is red; zero and above are dark blue.
    cor(txtDiferenca, QPalette::WindowText, d < 0 ? QColor(Qt::red) : QColor(0, 0, 128));
}

// ---- Capture --------------------------------------------------------------------------------

void TF_BalancaDetalheItem::capturaLado(const Lado &lado)
{
    // The first capture puts a record that is only being browsed into edit, since the fields below
    // cannot be written otherwise.
    if (!MainTable->editing())
        MainTable->edit();
    std::optional<double> lido;
    if (m_captura->modoArquivo()) {
        lido = m_captura->LePesoArquivo();
    } else {
        // Only a fresh stable reading; otherwise the operator hears why and nothing changes.
        lido = m_captura->PesoCapturado();
    }
    if (lido) {
        MainTable->fieldByName(lado.campoPeso).setAsFloat(*lido);
        // A date in the control is kept only if dates may be typed and it is not empty. With the
        // permission at 0 the server's time replaces even a date that is already shown.
        const bool digitada = m_contexto.PERMITE_ALTERAR_PESO_BALANCAO == 1 && !lado.data->isEmpty();
        MainTable->fieldByName(lado.campoData).setValue(digitada ? QVariant(lado.data->value()) : QVariant(DataHoraServidor()));
        // Filed under the weight's field name, which keeps the exit and entry captures apart in
        // the trail.
        m_trilha.registraCaptura(lado.campoPeso, m_captura->ultimaCaptura());
    }
    MainTable->fieldByName(lado.campoUsuario).setValue(UsuarioAtual());
    m_captura->Numero = 0;
    // A weight set by code raises no exit event on the editor, so the difference has to be worked
    // out here.
    Diferenca();
}

void TF_BalancaDetalheItem::btnPesoBrutoSaidaClick() { capturaLado(saida()); }
void TF_BalancaDetalheItem::btnPesoBrutoEntradaClick() { capturaLado(entrada()); }

void TF_BalancaDetalheItem::B_GravaClick()
{
    ExecutaOnExit();
    // Stands between the two calls on purpose: after the exit handling, so the fields hold their
    // final values, and before the inherited save, while the record is still in edit.
    registraDigitados();
    TF_DetailGrid5::B_GravaClick();
}

// Typed weights count too: what the save will write and the trail does not yet say.
void TF_BalancaDetalheItem::registraDigitados()
{
    if (!MainTable || !MainTable->editing())
        return;
    for (const Lado &l : {saida(), entrada()}) {
        const db::Field &f = MainTable->fieldByName(l.campoPeso);
        // The value before the edit goes along, so a changed weight can be told from an untouched
        // one; an old value that is null reads as 0. Saving and closing both come through here, so
        // the same weight may be reported twice.
        m_trilha.registraDigitado(l.campoPeso, f.asFloat(), f.oldValue().toDouble());
    }
}

// The item is written during the post (by the opening screen's dataset): the description of its
// weights must be in the session before.
void TF_BalancaDetalheItem::ValidaGravacao()
{
    m_trilha.descreve(MainTable->value(campos::itens::IdPesagem), MainTable->value(campos::itens::IdPesagemItem), false);
}
