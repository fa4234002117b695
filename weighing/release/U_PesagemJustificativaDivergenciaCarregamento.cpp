/*
 * Records why a romaneio is released despite a weight difference, then notifies by e-mail. The
 * caller fills dadosJustificativa before showing the form; FormShow displays those figures, and
 * btnGravarClick checks the text, commits the release and only then calls enviaNotificacao. The
 * order matters: a mail failure produces a warning but does not undo the release. The mail's body
 * is an SQL expression built by modeloCorpo, kept in a hidden edit and evaluated by the database
 * with the same figures bound to it.
 */
#include "U_PesagemJustificativaDivergenciaCarregamento.h"

#include "framework/U_TERVO.h"
#include "platform/db/Database.h"
#include "platform/db/Dialect.h"
#include "platform/db/OwnTransaction.h"
#include "platform/db/Savepoint.h"
#include "platform/db/TempQuery.h"
#include "platform/format/NumberFormat.h"
#include "platform/ui/MessageService.h"
#include "weighing/sql/CamposRomaneios.h"
#include "weighing/sql/Romaneios.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The e-mail body as one expression the database evaluates, with the numbers and the date in the
// suite's formats.
QString modeloCorpo()
{
    using db::dialect::toChar;
    // Serves two purposes: the chr calls put a line break into the mail, while the trailing
    // newline only splits the SQL text. Whatever follows it must therefore start with its own ||
    // operator.
    const QString quebra = QStringLiteral(" || chr(13) || chr(10)\n");
    // The bind names must match those set in enviaNotificacao. The casts give each bind a definite
    // type inside the concatenation. In PostgreSQL one null operand makes the whole || chain null,
    // so a single null bind would leave the mail without any text.
    return QStringLiteral("'Em ' || ") + toChar(QStringLiteral(":DATA::timestamp"), QStringLiteral("dd/mm/yyyy hh24:mi:ss"))
           + QStringLiteral(" || ' o usuário ' || :USUARIO::text || ', liberou para faturamento o romaneio ' || "
                            ":ROMANEIO::text || ' que apresenta uma diferença de pesagem no Balanção de ' || ")
           + toChar(QStringLiteral(":DIFERENCA::numeric"), QStringLiteral("999999D999")) + QStringLiteral(" || ' kg. '")
           + quebra + QStringLiteral("|| ''") + quebra + QStringLiteral("|| 'Peso Balanção:     ' || ")
           + toChar(QStringLiteral(":BALANCAO::numeric"), QStringLiteral("999999")) + QStringLiteral(" || ' kg '") + quebra
           + QStringLiteral("|| 'Peso Carregamento: ' || ")
           + toChar(QStringLiteral(":CARREGAMENTO::numeric"), QStringLiteral("999999D999")) + QStringLiteral(" || ' kg '")
           + quebra + QStringLiteral("|| ''") + quebra
           + QStringLiteral("|| 'Justificativa da liberação: ' || :JUSTIFICATIVA::text") + quebra + QStringLiteral("|| ''")
           + quebra
           + QStringLiteral("|| 'Para maiores detalhes sobre as diferenças apresentadas, utilizar o  "
                            "\"Relatório de Divergências Balanção X Carregamento\"'");
}

// Makes one cell of the two rows: raised and bold for a heading, sunken for a value. It gets no
// layout, since distribuiLinha sets its geometry.
QLabel *painel(QWidget *pai, const char *nome, bool cabecalho)
{
    auto *l = new QLabel(pai);
    l->setObjectName(QLatin1String(nome));
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(cabecalho ? QFrame::Raised : QFrame::Sunken);
    l->setAutoFillBackground(true);
    if (cabecalho) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

} // namespace

TF_PesagemJustificativaDivergenciaCarregamento::TF_PesagemJustificativaDivergenciaCarregamento(QWidget *parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_PesagemJustificativaDivergenciaCarregamento"));
    btnGravar = addToolButton(QStringLiteral("btnGravar"), QStyle::SP_DialogSaveButton, B_Sair);
    auto *l = new QVBoxLayout(Client);
    pnlMensagemSuperior = new QLabel(Client);
    pnlMensagemSuperior->setObjectName(QStringLiteral("pnlMensagemSuperior"));
    pnlMensagemSuperior->setAlignment(Qt::AlignCenter);
    pnlMensagemSuperior->setFrameShape(QFrame::Panel);
    pnlMensagemSuperior->setMinimumHeight(36);
    QFont grande = pnlMensagemSuperior->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.2);
    pnlMensagemSuperior->setFont(grande);
    {
        QPalette p = pnlMensagemSuperior->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        pnlMensagemSuperior->setPalette(p);
    }
    l->addWidget(pnlMensagemSuperior);

    // Two rows of five panels, laid out by hand on every resize (see distribuiLinha).
    pnlCabecalho = new QWidget(Client);
    pnlCabecalho->setObjectName(QStringLiteral("pnlCabecalho"));
    pnlCabecalho->setFixedHeight(26);
    pnlValores = new QWidget(Client);
    pnlValores->setObjectName(QStringLiteral("pnlValores"));
    pnlValores->setFixedHeight(30);
    pnlCol01 = painel(pnlCabecalho, "pnlCol01", true);
    pnlCol02 = painel(pnlCabecalho, "pnlCol02", true);
    pnlCol03 = painel(pnlCabecalho, "pnlCol03", true);
    pnlCol04 = painel(pnlCabecalho, "pnlCol04", true);
    pnlCol05 = painel(pnlCabecalho, "pnlCol05", true);
    pnlLin01 = painel(pnlValores, "pnlLin01", false);
    pnlLin02 = painel(pnlValores, "pnlLin02", false);
    pnlLin03 = painel(pnlValores, "pnlLin03", false);
    pnlLin04 = painel(pnlValores, "pnlLin04", false);
    pnlLin05 = painel(pnlValores, "pnlLin05", false);
    // The filters go on after all ten panels exist, because a resize leads to distribuiLinha,
    // which uses the five pointers of the row.
    pnlCabecalho->installEventFilter(this);
    pnlValores->installEventFilter(this);
    l->addWidget(pnlCabecalho);
    l->addWidget(pnlValores);

    lblMensagemJustificativa = new QLabel(Client);
    lblMensagemJustificativa->setObjectName(QStringLiteral("lblMensagemJustificativa"));
    Label1 = new QLabel(Client);
    Label1->setObjectName(QStringLiteral("Label1"));
    memoJustificativa = new QPlainTextEdit(Client);
    memoJustificativa->setObjectName(QStringLiteral("memoJustificativa"));
    // Keeps the text within tamanhoMaximo by cutting its end, so a paste in the middle of a full
    // text pushes out the last characters. The blocker stops setPlainText from raising textChanged
    // again from inside this handler. Replacing the text also resets the undo history and the
    // cursor, hence the move to the end.
    connect(memoJustificativa, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = memoJustificativa->toPlainText();
        if (t.size() > tamanhoMaximo) {
            const QSignalBlocker b(memoJustificativa);
            memoJustificativa->setPlainText(t.left(tamanhoMaximo));
            memoJustificativa->moveCursor(QTextCursor::End);
        }
    });
    mmNotificacaoPeso = new QPlainTextEdit(Client);
    mmNotificacaoPeso->setObjectName(QStringLiteral("mmNotificacaoPeso"));
    // This hidden edit holds SQL, not the finished message: enviaNotificacao reads it back and
    // places it between "select" and "from dual". A change to its text changes the statement that
    // is run.
    mmNotificacaoPeso->setPlainText(modeloCorpo());
    mmNotificacaoPeso->hide();
    l->addWidget(lblMensagemJustificativa);
    l->addWidget(Label1);
    l->addWidget(memoJustificativa, 1);

    // Read once per form and handed to the mail options when sending; it stays empty when the
    // variable is not set.
    arquivoCertificados = qEnvironmentVariable("BALANCA_MAIL_CA_FILE");
    connect(btnGravar, &QToolButton::clicked, this, [this] { guard([this] { btnGravarClick(); }); });
    resize(680, 360);
    retranslateUi();
    FormCreate();
}

void TF_PesagemJustificativaDivergenciaCarregamento::retranslateUi()
{
    setWindowTitle(tr("Justificativa Diferença de Peso"));
    pnlCol01->setText(tr("Pesagem Caminhão"));
    pnlCol02->setText(tr("Peso Carregamento"));
    pnlCol03->setText(tr("Diferença"));
    pnlCol04->setText(tr("Limite Maior"));
    pnlCol05->setText(tr("Limite Menor"));
    lblMensagemJustificativa->setText(tr("Justifique a diferença para continuar!"));
    Label1->setText(tr("Justificativa"));
    btnGravar->setText(tr("&Gravar"));
    btnGravar->setToolTip(tr("Gravar Justificativa"));
}

void TF_PesagemJustificativaDivergenciaCarregamento::changeEvent(QEvent *event)
{
    TF_Single_Form5::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

// Only reacts to the two rows, and still passes the event on, so the rows handle their own resize
// as usual.
bool TF_PesagemJustificativaDivergenciaCarregamento::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && (watched == pnlCabecalho || watched == pnlValores))
        distribuiLinha(static_cast<QWidget *>(watched));
    return TF_Single_Form5::eventFilter(watched, event);
}

// Expects pnlCabecalho or pnlValores; any other widget would be treated as the values row. Both
// rows use the same arithmetic, so headings and values line up at equal widths.
void TF_PesagemJustificativaDivergenciaCarregamento::distribuiLinha(QWidget *linha)
{
    const QList<QLabel *> paineis = linha == pnlCabecalho
                                        ? QList<QLabel *>{pnlCol01, pnlCol02, pnlCol03, pnlCol04, pnlCol05}
                                        : QList<QLabel *>{pnlLin01, pnlLin02, pnlLin03, pnlLin04, pnlLin05};
    // Four fifths of the row, rounded; the fifth panel takes what is left.
    const int largura = int(std::lround(linha->width() / 5.0));
    int x = 0;
    for (int i = 0; i < paineis.size(); ++i) {
        // A row 652 wide gives 130.4, rounded to 130: four panels take 520 and the fifth 132. At
        // 653 the share is 131, so the fifth gets 129. In a row only 3 wide, four panels of 1
        // already exceed it, and max keeps the last width at 0 instead of -1.
        const int w = i < 4 ? largura : std::max(0, linha->width() - x);
        paineis[i]->setGeometry(x, 0, w, linha->height());
        x += w;
    }
}

// The figures are shown as the caller supplied them: the difference is not worked out from the two
// weights here. The truck weighing and the limits appear as whole kilograms, the loading weight
// and the difference with three decimals.
void TF_PesagemJustificativaDivergenciaCarregamento::FormShow()
{
    TF_Single_Form5::FormShow();
    const TDadosJustificativa &d = dadosJustificativa;
    pnlMensagemSuperior->setText(d.strMensagem);
    const QString kg = QStringLiteral(" Kg");
    pnlLin01->setText(fmt::formatFloat(QStringLiteral("###,###,##0"), d.pesagem1) + kg);
    pnlLin02->setText(fmt::formatFloat(QStringLiteral("###,###,##0.000"), d.pesagem2) + kg);
    pnlLin03->setText(fmt::formatFloat(QStringLiteral("###,###,##0.000"), d.diferenca) + kg);
    pnlLin04->setText(fmt::formatFloat(QStringLiteral("###,###,##0"), d.limiteMaior) + kg);
    pnlLin05->setText(fmt::formatFloat(QStringLiteral("###,###,##0"), d.limiteMenor) + kg);
    // Called directly as well, so the panels are placed even if no resize event has reached the
    // filter yet.
    distribuiLinha(pnlCabecalho);
    distribuiLinha(pnlValores);
    memoJustificativa->setFocus();
}

void TF_PesagemJustificativaDivergenciaCarregamento::btnGravarClick()
{
    // Counts without surrounding blanks: 9 characters are refused, 10 pass. The statement below
    // still stores the text as typed, blanks included.
    if (memoJustificativa->toPlainText().trimmed().size() < 10) {
        ui::showMessage(tr("A justificativa deverá conter pelo menos 10 (Dez) caracteres!"), ui::MessageType::Warning,
                        ui::Buttons::Ok);
        memoJustificativa->setFocus();
        return;
    }

    // The release itself: committed at once (inside another's transaction, kept for its owner).
    try {
        db::OwnTransaction transacao(db::Database::byName(QStringLiteral("Data_Base")));
        db::TempQuery q;
        q->setSql(sqlpesagem::LiberaRomaneio());
        q->paramByName(campos::romaneios::Usuario).setAsString(dadosJustificativa.usuario);
        q->paramByName(campos::romaneios::Justificativa).setAsString(memoJustificativa->toPlainText());
        q->paramByName(campos::romaneios::IdPesagem).setValue(dadosJustificativa.idPesagem);
        q->execSql();
        // A standard exception before this point ends in the handler below, which shows the error
        // and returns. The form stays open with the text in place, so the operator can try again.
        transacao.commit();
    } catch (const std::exception &e) {
        ui::showMessage(tr("Operação Cancelada! Erro ao gravar justificativa. ") + u'\n' + QString::fromUtf8(e.what()),
                        ui::MessageType::Error, ui::Buttons::Ok);
        return;
    }
    // Set as soon as the release is committed, ahead of the mail, because from here the release
    // stands whatever the mail does. It does not close the form; accept does that at the end.
    setResult(QDialog::Accepted);

    // Kept for the caller and for the mail body, which takes its justification from here and not
    // from the edit. It must be set before enviaNotificacao runs.
    dadosJustificativa.strJustificativa = memoJustificativa->toPlainText().trimmed();
    erroEmail.clear();
    if (!enviaNotificacao())
        ui::showMessage(tr("A liberação foi gravada, mas o e-mail de aviso não foi enviado:") + u'\n' + erroEmail,
                        ui::MessageType::Warning, ui::Buttons::Ok);
    accept();
}

// True means the mail was sent or there was nothing to send; false means an attempt failed and
// erroEmail holds the reason. All database reading is done first, inside the try block, and the
// mail server is contacted afterwards.
bool TF_PesagemJustificativaDivergenciaCarregamento::enviaNotificacao()
{
    db::Database &base = db::Database::byName(QStringLiteral("Data_Base"));
    mail::Account conta;
    mail::Message mensagem;
    try {
        // Reading runs under a savepoint inside another's transaction, so a refusal (the mail
        // password, say) leaves that transaction usable.
        db::OwnTransaction leitura(base, QStringLiteral("balanca_email"));
        db::TempQuery q;
        q->setSql(sqlpesagem::ContaEmailEmpresa());
        q->paramByName(campos::romaneios::CodigoEmpresa).setValue(dadosJustificativa.codigoEmpresa);
        q->open();
        if (q->isEmpty())
            return true; // no account: nothing is sent, as configured
        conta.host = q->fieldByName(campos::romaneios::Smtp).asString().trimmed();
        conta.port = int(q->fieldByName(campos::romaneios::Porta).asInteger());
        conta.address = q->fieldByName(campos::romaneios::MailFaturamentoSaida).asString().trimmed();
        if (conta.host.isEmpty() || conta.address.isEmpty())
            return true; // no server or sender configured: nothing is sent
        conta.authenticate = q->fieldByName(campos::romaneios::UtilizaAutenticacaoServidor).asInteger() == 1;
        conta.security = mail::securityFor(q->fieldByName(campos::romaneios::PossuiConexaoSeguraSsl).asInteger() == 1,
                                           conta.port);

        db::TempQuery destinos;
        destinos->setSql(sqlpesagem::DestinatariosLiberacao());
        destinos->paramByName(campos::romaneios::Usuario).setAsString(dadosJustificativa.usuario);
        destinos->open();
        QString lista;
        // Every row adds a semicolon, even one with an empty address, so the list is empty only
        // when the query returned no rows.
        for (destinos->first(); !destinos->eof(); destinos->next())
            lista += destinos->fieldByName(campos::romaneios::Email).asString() + u';';
        if (lista.isEmpty())
            return true; // nobody to tell
        // Cut at 255 characters; an address the cut split in two would reach a stranger or
        // nobody, so only whole addresses go.
        if (lista.size() > 255) {
            // With semicolons at positions 199 and 299 the list has 300 characters: the first cut
            // leaves 255, the second goes back to the semicolon at 199 and keeps 200. If the first
            // 255 hold no semicolon, lastIndexOf gives -1 and nothing is kept.
            lista = lista.left(255);
            lista = lista.left(lista.lastIndexOf(u';') + 1);
        }
        mensagem.recipients = mail::splitRecipients(lista);
        // Catches what the earlier test lets through: rows without a usable address, or a cut that
        // left nothing.
        if (mensagem.recipients.isEmpty())
            return true;
        mensagem.subject = tr("Liberação Romaneio ") + dadosJustificativa.romaneio + tr(" com divergência de peso");

        db::TempQuery corpo;
        // The hidden expression becomes a one-row query, whose column corpo is the finished text.
        // The user's justification enters as a bind value, so quotes in it do not disturb the
        // statement.
        corpo->setSql({QStringLiteral("select ") + mmNotificacaoPeso->toPlainText() + QStringLiteral(" corpo from dual")});
        corpo->paramByName(QStringLiteral("DATA")).setAsDateTime(DataHoraServidor());
        corpo->paramByName(QStringLiteral("USUARIO")).setAsString(dadosJustificativa.usuario);
        corpo->paramByName(QStringLiteral("ROMANEIO")).setAsString(dadosJustificativa.romaneio);
        corpo->paramByName(QStringLiteral("DIFERENCA")).setAsFloat(dadosJustificativa.diferenca);
        corpo->paramByName(QStringLiteral("BALANCAO")).setAsFloat(dadosJustificativa.pesagem1);
        corpo->paramByName(QStringLiteral("CARREGAMENTO")).setAsFloat(dadosJustificativa.pesagem2);
        corpo->paramByName(QStringLiteral("JUSTIFICATIVA")).setAsString(dadosJustificativa.strJustificativa);
        corpo->open();
        mensagem.body = corpo->fieldByName(QStringLiteral("corpo")).asString();

        // The password has its own statement, run only when the account authenticates, so an
        // account without authentication does not need the right to read it. If the read fails,
        // the catch below reports it and no mail goes out.
        if (conta.authenticate) {
            db::TempQuery senha;
            senha->setSql(sqlpesagem::SenhaEmailEmpresa());
            senha->paramByName(campos::romaneios::CodigoEmpresa).setValue(dadosJustificativa.codigoEmpresa);
            senha->open();
            conta.password = senha->fieldByName(campos::romaneios::Senha).asString();
        }
        // The guard's scope ends with this block, so a transaction opened just for the reading is
        // not held while the mail server answers.
        leitura.commit();
    } catch (const std::exception &e) {
        erroEmail = QString::fromUtf8(e.what());
        return false;
    }
    mail::Options opcoes;
    opcoes.caFile = arquivoCertificados;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const mail::Result r = mail::send(conta, mensagem, opcoes);
    QApplication::restoreOverrideCursor();
    conta.password.fill(u'\0');
    if (!r.ok)
        erroEmail = r.error;
    return r.ok;
}
