// The gate screen's weights: capture, reversal, typed weights, conference weighings and the
// weight trail of what was written.
#include "U_BalancaDetalhe.h"

#include "CoresDetalhe.h"
#include "framework/U_TERVO.h"
#include "platform/db/Abort.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/format/NumberFormat.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/PerguntaSegura.h"
#include "platform/widgets/DataDateEdit.h"
#include "platform/widgets/DataEdit.h"
#include "scale/CapturaPeso.h"
#include "weighing/rules/Captura.h"
#include "weighing/rules/Pesos.h"
#include "weighing/sql/CamposListaPesagem.h"
#include "weighing/sql/CamposRomaneios.h"
#include "weighing/sql/Romaneios.h"

#include <QToolButton>

using namespace detalhe;

// The answer is by existence alone: the query is bound to the weighing number and any row it
// returns means the ticket is invoiced. verificaCaptura asks this on each press of a weight
// button, so the state is read from the database rather than remembered.
bool TF_BalancaDetalhe::RomaneioFaturado(double pesagem)
{
    db::TempQuery q;
    q->setSql(sqlpesagem::RomaneioFaturado());
    q->paramByName(campos::romaneios::IdPesagem).setValue(pesagem);
    q->open();
    return !q->isEmpty();
}

// "livre" keeps whether the box is open to typing by the capture state.
void TF_BalancaDetalhe::editorPeso(widgets::DataEdit *editor, bool livre, bool digita)
{
    // Kept apart from the read-only flag because a box can be free by the capture state and still
    // be locked by the user's rights. AtualizaBotoesCaptura needs the first of the two and reads
    // it back through editorLivre.
    editor->setProperty("livre", livre);
    editor->setEnabled(true);
    // Typing needs both conditions. With livre true and digita false the box stays read-only and
    // gets the clMenu background, so it looks locked although "livre" is stored as true.
    editor->setReadOnly(!(livre && digita));
    corFundo(editor, livre && digita ? clWindow : clMenu);
}

// A box that editorPeso has not touched yet has no such property, and an absent property reads as
// false, so it counts as not free.
bool TF_BalancaDetalhe::editorLivre(const widgets::DataEdit *editor) { return editor->property("livre").toBool(); }

// Gives back the icon index stored by mostraBotaoCaptura: 0 for reading the gross, 1 for reading
// the tare, 2 for a reversal. An unset property also reads as 0.
int TF_BalancaDetalhe::glifo(const QToolButton *botao) { return botao->property("glifo").toInt(); }

// Puts one side in the reading state: the box is free, and the right to alter weights decides
// whether it accepts typing. The button and the side go unused because mostraAcaoCaptura works out
// both buttons again from the record.
void TF_BalancaDetalhe::mostraLeitura(QToolButton *, widgets::DataEdit *editor, bool)
{
    editorPeso(editor, true, PERMITE_ALTERAR_PESO_BALANCAO == 1);
    mostraAcaoCaptura();
}

// Puts one side in the reversal state. With livre false the box is read-only even for a user who
// may alter weights; the weight has to be erased before it can be typed again.
void TF_BalancaDetalhe::mostraEstorno(QToolButton *, widgets::DataEdit *editor, bool)
{
    editorPeso(editor, false, PERMITE_ALTERAR_PESO_BALANCAO == 1);
    mostraAcaoCaptura();
}

// Tells whether the next press on this side erases a weight. The button captions and the
// confirmation in pesa both ask here, so what the button announces and what the operator is asked
// to confirm come from the same rule.
bool TF_BalancaDetalhe::estorna(bool bruto) const
{
    // Without an open dataset there is no weight to erase, and the fields below could not be read,
    // so the button is shown as a reading one.
    if (!MainTable || !MainTable->active())
        return false;
    const QString data = bruto ? campos::lista::DataPesoBruto : campos::lista::DataTara;
    return regras::proximoToqueEstorna(m_modoArquivo, peso(bruto ? campos::lista::PesoBruto : campos::lista::Tara),
                                       !MainTable->fieldByName(data).isNull());
}

// A press that erases a weight must not look like one that takes it.
void TF_BalancaDetalhe::mostraBotaoCaptura(QToolButton *botao, bool estorno, int glifoLeitura, const QString &texto,
                                           const QString &dica)
{
    // A reversal shows icon 2 on either button; glifoLeitura counts only while the button takes a
    // reading.
    const int glifo = estorno ? 2 : glifoLeitura;
    botao->setIcon(imgList.at(glifo));
    botao->setProperty("glifo", glifo);
    botao->setText(texto);
    botao->setToolTip(dica);
    QPalette p = botao->palette();
    // The normal colour is taken from the form's palette, not from the button's own, which may
    // still hold the red of an earlier reversal.
    p.setColor(QPalette::ButtonText, estorno ? QColor(170, 0, 0) : palette().color(QPalette::ButtonText));
    botao->setPalette(p);
    QFont f = botao->font();
    f.setBold(estorno);
    botao->setFont(f);
}

// Redraws both buttons whichever side changed, because the caption depends on the mode, weight and
// date now in the record. It has to run after those values are written, otherwise the buttons show
// the action of the previous state.
void TF_BalancaDetalhe::mostraAcaoCaptura()
{
    const bool bruto = estorna(true);
    mostraBotaoCaptura(SpeedButton1, bruto, 0, bruto ? tr("Estornar &Bruto") : tr("Peso &Bruto"),
                       bruto ? tr("Estornar Peso Bruto") : tr("Ler o peso bruto"));
    const bool tara = estorna(false);
    mostraBotaoCaptura(SpeedButton2, tara, 1, tara ? tr("Estornar &Tara") : tr("         &Tara"),
                       tara ? tr("Estornar Tara") : tr("Ler a tara"));
}

// Any answer but Yes throws Abort, so the caller stops where it stands. The question must carry a
// %1, which receives the weight with thousands grouping and up to three decimals.
void TF_BalancaDetalhe::confirmaEstorno(const QString &pergunta, double valor)
{
    if (ui::showMessage(pergunta.arg(fmt::formatFloat(QStringLiteral("#,##0.###"), valor)), ui::MessageType::Confirmation,
                        ui::Buttons::YesNo, ui::Answer::No)
        != ui::Answer::Yes)
        throw db::Abort();
}

// Sets the state of one box or of both. A single side follows what was just captured or typed;
// Ambos decides from the weight and the rights without asking whether the box was free. When no
// branch applies, the box keeps its state and only the captions are refreshed.
void TF_BalancaDetalhe::AtualizaBotoesCaptura(TipoCaptura tipo)
{
    const auto um = [this, tipo](QToolButton *botao, widgets::DataEdit *editor, bool bruto) {
        const double valor = peso(bruto ? campos::lista::PesoBruto : campos::lista::Tara);
        // In this branch the reversal right alone is enough to lock the box: weight 0 with
        // PERMITE_ESTORNAR_PESO_BALANCAO at 1 goes to mostraEstorno. The box opens only at weight
        // 0, without the reversal right and with the right to alter weights.
        if (tipo == TipoCaptura::Ambos) {
            if (valor != 0 || PERMITE_ESTORNAR_PESO_BALANCAO == 1)
                mostraEstorno(botao, editor, bruto);
            else if (PERMITE_ALTERAR_PESO_BALANCAO == 1)
                mostraLeitura(botao, editor, bruto);
        } else if (valor != 0 && editorLivre(editor)) {
            // Only a free box has to be locked here. For example, 15000 typed in a free box makes
            // it read-only as soon as this runs, while a box already locked needs no change.
            mostraEstorno(botao, editor, bruto);
        } else if (PERMITE_ALTERAR_PESO_BALANCAO == 1 && valor == 0) {
            // A weight back at 0, as after a reversal, reopens the box for users who may alter
            // weights.
            mostraLeitura(botao, editor, bruto);
        }
    };
    if (tipo != TipoCaptura::Tara)
        um(SpeedButton1, DBEdit2, true);
    if (tipo != TipoCaptura::Bruto)
        um(SpeedButton2, DBEdit3, false);
    mostraAcaoCaptura();
}

// The reversal right, the invoiced ticket and the order of reversals; a refusal ends the press.
void TF_BalancaDetalhe::verificaCaptura(bool bruto)
{
    // Brings the pressed side up to date before the rule is asked, so box and button match the
    // record even if the press is then refused.
    if (PERMITE_ESTORNAR_PESO_BALANCAO == 1)
        AtualizaBotoesCaptura(bruto ? TipoCaptura::Bruto : TipoCaptura::Tara);
    const double id = peso(campos::lista::NumeroPesagem);
    regras::PesagemPortaria p;
    p.bruto = peso(campos::lista::PesoBruto);
    p.tara = peso(campos::lista::Tara);
    p.dataBruto = MainTable->fieldByName(campos::lista::DataPesoBruto).value().toDateTime();
    p.dataTara = MainTable->fieldByName(campos::lista::DataTara).value().toDateTime();
    // RomaneioFaturado is an argument, so its query runs before the rule decides, even when the
    // refusal turns out to have another cause.
    switch (regras::recusaCapturaPortaria(bruto, p, PERMITE_ESTORNAR_PESO_BALANCAO == 1, RomaneioFaturado(id))) {
    case regras::RecusaCaptura::Nenhuma:
        return;
    case regras::RecusaCaptura::SemPermissaoEstorno:
        ui::showMessage(tr("Atenção! Operação não permitida, usuário sem permissão de estorno na Categoria de Pesagem ")
                            + textoCurto(peso(campos::lista::IdCategoriaPesagem)) + u'-'
                            + MainTable->fieldByName(campos::lista::CategoriaPesagem).asString(),
                        ui::MessageType::Warning);
        break;
    case regras::RecusaCaptura::RomaneioFaturado:
        ui::showMessage(tr("Atenção! A Pesagem não pode ser alterada, romaneio %1 já foi faturado.").arg(textoCurto(id)));
        break;
    // What remains is the order of reversals: the gross has to be erased before the tare. The tare
    // button is then set again from the record, since its press had no effect.
    default:
        ui::showMessage(tr("Atenção! Antes de estornar a Tara é necessário estornar o Peso Bruto"));
        AtualizaBotoesCaptura(TipoCaptura::Tara);
        break;
    }
    // Every refusal ends here and the accepted case has already returned. pesa relies on the
    // exception: after a plain return it would go on to change the record.
    throw db::Abort();
}

void TF_BalancaDetalhe::SpeedButton1Click() { pesa(true); }
void TF_BalancaDetalhe::SpeedButton2Click() { pesa(false); }

// A press of "Peso Bruto" or "Tara": in live mode it takes a fresh stable reading, or erases a
// weight taken; in weight-file mode it reads the file.
void TF_BalancaDetalhe::pesa(bool bruto)
{
    // Comes first because it may throw, while nothing in the record has been changed yet.
    verificaCaptura(bruto);
    const QString campoPeso = bruto ? campos::lista::PesoBruto : campos::lista::Tara;
    const QString trilha = bruto ? QStringLiteral("PESO_BRUTO") : QStringLiteral("TARA");
    // Asked before exigeEdicao, so a refusal leaves the weighing as it was. In file mode too, the
    // question depends on what estorna answers for this side.
    if (estorna(bruto))
        confirmaEstorno(bruto ? tr("Estornar o Peso Bruto de %1 kg? O peso será apagado da pesagem.")
                              : tr("Estornar a Tara de %1 kg? O peso será apagado da pesagem."),
                        peso(campoPeso));
    exigeEdicao();
    auto &data = MainTable->fieldByName(bruto ? campos::lista::DataPesoBruto : campos::lista::DataTara);
    auto &hora = MainTable->fieldByName(bruto ? campos::lista::HorarioPeso : campos::lista::HorarioTara);
    widgets::DataDateEdit *dataDigitada = bruto ? adrock_peso_bruto : adrock_tara;
    if (m_modoArquivo) {
        // The date box matters only to users who may alter weights, and it is checked before the
        // file is read.
        if (PERMITE_ALTERAR_PESO_BALANCAO == 1)
            dataDigitada->requirePossible();
        // Without a weight from the file, the weight, date and time fields keep their values and
        // no trail entry is made. The steps after the branch still run, on the weights already in
        // the record.
        if (const auto lido = m_captura->LePesoArquivo()) {
            const QDateTime agora = DataHoraServidor();
            MainTable->fieldByName(campoPeso).setAsFloat(*lido);
            // A typed date wins over the server's date only with the right to alter weights and a
            // filled box. The time is always the server's: a date typed for yesterday and read at
            // 14:32 is stored as yesterday with "14:32".
            data.setValue(PERMITE_ALTERAR_PESO_BALANCAO == 1 && !dataDigitada->isEmpty() ? QVariant(dataDigitada->value())
                                                                                         : QVariant(agora));
            hora.setValue(agora.toString(QStringLiteral("HH:mm")));
            registraCaptura(trilha);
        }
    } else {
        // Erasing needs both a weight and its date. A weight of 12000 with a null date is not
        // reversed here; the press goes on to take a reading that replaces it.
        if (peso(campoPeso) != 0 && !data.isNull()) {
            // Date, time and weight go together, since the weight and its date are what tell later
            // presses whether there is something to erase.
            data.clear();
            hora.clear();
            MainTable->fieldByName(campoPeso).setAsFloat(0);
            // The trail gets the value 0 with the origin ESTORNO, so an erased weight can be told
            // from a captured one.
            registraTrilha(trilha, 0, QStringLiteral("ESTORNO"));
        } else {
            // Only a fresh stable reading; otherwise the operator hears why and nothing changes.
            const double lido = *m_captura->PesoCapturado();
            // Date and time come from a single call to the server clock; two calls around midnight
            // could pair the old date with the new time.
            const QDateTime agora = DataHoraServidor();
            data.setValue(agora);
            hora.setValue(agora.toString(QStringLiteral("HH:mm")));
            MainTable->fieldByName(campoPeso).setAsFloat(lido);
            registraCaptura(trilha);
        }
        if (!bruto)
            AtualizaBotoesCaptura(TipoCaptura::Tara);
    }
    // Worked out from the record and not from the reading, so it is right after a capture, a file
    // read or a reversal alike.
    const double liquido = regras::liquido(peso(campos::lista::PesoBruto), peso(campos::lista::Tara));
    MainTable->fieldByName(campos::lista::Liquido).setAsFloat(liquido);
    MainTable->fieldByName(campos::lista::Usuario).setValue(UsuarioAtual());
    m_captura->Numero = 0;
    // Only the tare has a registered value of the vehicle to be checked against. The check may
    // also open the justification and move the focus there.
    if (!bruto)
        ValidaTaraVeiculo();
    // The load is the net: with the gross taken first, the tare is what makes it comparable.
    diferenca_peso(liquido, peso(campos::lista::NumeroPesagem));
    // Last, because the captions depend on the weights and dates written above.
    mostraAcaoCaptura();
}

void TF_BalancaDetalhe::Spd_BrutoClick()
{
    // A conference weighing repeats one already taken, so a gross not yet captured is refused
    // before the record is touched.
    if (regras::recusaConferenciaBruto(peso(campos::lista::PesoBruto)) != regras::RecusaConferencia::Nenhuma) {
        ui::showMessage(tr("Não é possível conferir o Peso Bruto, pois o mesmo ainda não foi capturado! Verifique! "),
                        ui::MessageType::Warning);
        throw db::Abort();
    }
    registraConferencia(QStringLiteral("BRUTO"));
}

// The tare can be checked only after it was captured and before the gross is; each of the two
// refusals has its own message.
void TF_BalancaDetalhe::Spd_TaraClick()
{
    switch (regras::recusaConferenciaTara(peso(campos::lista::PesoBruto), peso(campos::lista::Tara))) {
    case regras::RecusaConferencia::Nenhuma:
        registraConferencia(QStringLiteral("TARA"));
        return;
    case regras::RecusaConferencia::BrutoJaCapturado:
        ui::showMessage(tr("Não é possível conferir a Tara pois o Peso Bruto já foi capturado! Verifique! "),
                        ui::MessageType::Warning);
        break;
    default:
        ui::showMessage(tr("Não é possível conferir a Tara pois a mesma ainda não foi capturada! Verifique! "),
                        ui::MessageType::Warning);
        break;
    }
    // Only refusals get here, as the accepted case returns inside the switch.
    throw db::Abort();
}

// The conference weighing of one side ("BRUTO" or "TARA"): weight, server time and user.
void TF_BalancaDetalhe::registraConferencia(const QString &lado)
{
    exigeEdicao();
    if (const auto lido = m_captura->PesoCapturado()) {
        // Field names are built from the side: "BRUTO" gives PESO_BRUTO_CONFERENCIA,
        // DATA_CONFERENCIA_BRUTO and USUARIO_CONFERENCIA_BRUTO. Any other text in lado would name
        // fields that do not follow this pattern, so callers pass exactly "BRUTO" or "TARA".
        MainTable->fieldByName(QStringLiteral("PESO_%1_CONFERENCIA").arg(lado)).setAsFloat(*lido);
        registraCaptura(QStringLiteral("PESO_%1_CONFERENCIA").arg(lado));
    }
    MainTable->fieldByName(QStringLiteral("DATA_CONFERENCIA_") + lado).setValue(DataHoraServidor());
    MainTable->fieldByName(QStringLiteral("USUARIO_CONFERENCIA_") + lado).setValue(UsuarioAtual());
    m_captura->Numero = 0;
}

// Net and divergence are worked out again each time the box is left, changed or not, unlike
// DBEdit3Exit. The buttons come last: a weight typed in a free box turns that side to reversal and
// locks it.
void TF_BalancaDetalhe::DBEdit2Exit()
{
    registraDigitado(QStringLiteral("PESO_BRUTO"), campos::lista::PesoBruto);
    const double liquido = regras::liquido(peso(campos::lista::PesoBruto), peso(campos::lista::Tara));
    exigeEdicao();
    MainTable->fieldByName(campos::lista::Liquido).setAsFloat(liquido);
    diferenca_peso(liquido, peso(campos::lista::NumeroPesagem));
    AtualizaBotoesCaptura(TipoCaptura::Bruto);
}

// Keeps the tare as it was on entering the box, so DBEdit3Exit can tell a change from a mere
// passage through it.
void TF_BalancaDetalhe::DBEdit3Enter() { taraVeiculoOld = peso(campos::lista::Tara); }

void TF_BalancaDetalhe::DBEdit3Exit()
{
    taraVeiculoNew = peso(campos::lista::Tara);
    registraDigitado(QStringLiteral("TARA"), campos::lista::Tara);
    exigeEdicao();
    MainTable->fieldByName(campos::lista::Liquido).setAsFloat(regras::liquido(peso(campos::lista::PesoBruto), taraVeiculoNew));
    // ValidaTaraVeiculo can show a message and send the focus to the justification. Passing
    // through the box without changing the tare must not raise that again.
    if (taraVeiculoNew != taraVeiculoOld) {
        ValidaTaraVeiculo();
        diferenca_peso(peso(campos::lista::Liquido), peso(campos::lista::NumeroPesagem));
    }
    AtualizaBotoesCaptura(TipoCaptura::Tara);
}

// ---- Weight trail ----------------------------------------------------------------------------

void TF_BalancaDetalhe::registraTrilha(const QString &campo, double valor, const QString &origem, const QByteArray &bruto,
                                       const QDateTime &leitura)
{
    m_trilha.registra(campo, valor, origem, bruto, leitura);
}

// Describes the last capture held by m_captura, so it has to be called right after the reading it
// belongs to, before another one replaces it.
void TF_BalancaDetalhe::registraCaptura(const QString &campo) { m_trilha.registraCaptura(campo, m_captura->ultimaCaptura()); }

void TF_BalancaDetalhe::registraDigitado(const QString &campo, const QString &rotulo)
{
    // The entry is given both the present value and the one the field was read with, which lets a
    // typed change be told from an untouched box. Here campo is the name in the trail and rotulo
    // the dataset field.
    const auto &f = MainTable->fieldByName(rotulo);
    m_trilha.registraDigitado(campo, f.asFloat(), f.oldValue().toDouble());
}

void TF_BalancaDetalhe::gravaTrilha()
{
    m_trilha.descreve(MainTable->value(campos::lista::NumeroPesagem), QVariant(), true); // with the save's COMMIT
}
