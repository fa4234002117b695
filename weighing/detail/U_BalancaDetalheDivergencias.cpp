// The gate screen's divergences: the load against its load tickets and the weighed tare against
// the vehicle's registered tare. The rules decide; this unit gathers their values and shows them.
#include "U_BalancaDetalhe.h"

#include "CoresDetalhe.h"
#include "framework/U_TERVO.h"
#include "platform/db/Query.h"
#include "platform/format/NumberFormat.h"
#include "platform/ui/MessageService.h"
#include "platform/widgets/DataMemo.h"
#include "weighing/rules/DivergenciaCarga.h"
#include "weighing/rules/VerificacaoTara.h"
#include "weighing/sql/CamposListaPesagem.h"
#include "weighing/sql/CamposRomaneios.h"

#include <QLabel>

using namespace detalhe;

// Shows whether the load is out of limits. The "fora" property keeps the same answer on the panel,
// so it can be read back without comparing colours.
void TF_BalancaDetalhe::corDivergencia(bool fora)
{
    corTexto(Label11, fora ? clRed : clNavy);
    const QColor fundo = fora ? clRed : clActiveCaption;
    corFundo(Panel3, fundo);
    for (QLabel *l : {lblPanel3Diferenca, lblPanel3Carga})
        corFundo(l, fundo);
    Panel3->setProperty("fora", fora);
}

// Compares the given net with the weight dispatched on the load tickets of the weighing. Callers
// write the net to the record first and pass the same value, while the tare and the gross weights
// are read from the record here.
void TF_BalancaDetalhe::diferenca_peso(double p_peso_liquido, double p_id_carcaca_pesagem)
{
    // Closed and opened again so that the rows belong to the weighing passed in and not to an
    // earlier one.
    Q_PesoRomaneio->close();
    Q_PesoRomaneio->paramByName(campos::romaneios::IdPesagem).setValue(p_id_carcaca_pesagem);
    Q_PesoRomaneio->open();
    // Without load tickets there is nothing to compare: the labels, the colours and the caller's
    // difference stay as they were.
    if (Q_PesoRomaneio->isEmpty())
        return;
    // An empty optional means that no limits are registered, which is not the same as limits of 0.
    // The initialiser takes the maximum first and the minimum second, here and for the fleet type.
    std::optional<regras::LimitesCarga> empresa;
    if (db::Query *venda = m_contexto.Q_ParametrosVenda; venda && venda->active() && !venda->isEmpty())
        empresa = regras::LimitesCarga{venda->fieldByName(campos::lista::PesoMaximoBalancao).asFloat(),
                                       venda->fieldByName(campos::lista::PesoMinimoBalancao).asFloat()};
    // The limits of the vehicle's fleet type are looked up by weighing as well; limitesCarga then
    // settles which of the two sets applies.
    Q_PesoTipoFrota->close();
    Q_PesoTipoFrota->paramByName(campos::romaneios::IdPesagem).setValue(p_id_carcaca_pesagem);
    Q_PesoTipoFrota->open();
    std::optional<regras::LimitesCarga> frota;
    if (!Q_PesoTipoFrota->isEmpty())
        frota = regras::LimitesCarga{Q_PesoTipoFrota->fieldByName(campos::romaneios::PesoMaximoFrotaBalancao).asFloat(),
                                     Q_PesoTipoFrota->fieldByName(campos::romaneios::PesoMinimoFrotaBalancao).asFloat()};
    const double expedido = Q_PesoRomaneio->fieldByName(campos::romaneios::PesoTotalExpedido).asFloat();
    Label10->setText(fmt::formatFloat(formatoCarga, expedido));
    const regras::DivergenciaCarga d =
        regras::divergenciaCarga(p_peso_liquido, expedido, regras::limitesCarga(empresa, frota), peso(campos::lista::Tara),
                                 peso(campos::lista::PesoBruto), peso(campos::lista::PesoBrutoParcial));
    // When no comparison was made the label is cleared, because a 0 would read as a load that
    // matches its tickets.
    if (d.comparada)
        Label11->setText(fmt::formatFloat(formatoCarga, d.divergencia));
    else
        Label11->clear();
    corDivergencia(d.fora);
    // The context may come without this pointer. When it is there, the difference is written
    // straight into the variable of whoever opened the screen.
    if (m_contexto.nDiferencaPeso)
        *m_contexto.nDiferencaPeso = d.diferencaRomaneio;
}

// Opening also moves the focus to the justification, so the operator lands where text is required.
// Closing leaves the focus and the text already typed alone.
void TF_BalancaDetalhe::abreJustificativa(bool aberta)
{
    edtJustificativa->setReadOnly(!aberta);
    corFundo(edtJustificativa, aberta ? clWindow : clBtnFace);
    if (aberta)
        edtJustificativa->setFocus();
}

void TF_BalancaDetalhe::ValidaTaraVeiculo()
{
    // Without open sales parameters the tolerance handed to the rule stays at 0 percent.
    double percentual = 0;
    if (db::Query *venda = m_contexto.Q_ParametrosVenda; venda && venda->active() && !venda->isEmpty())
        percentual = venda->fieldByName(campos::lista::PercentualToleranciaTara).asFloat();
    const regras::VerificacaoTara v =
        regras::verificaTara(MainTable->fieldByName(campos::lista::ConfereFaturamento).asInteger() == 1, vValidaVeiculo == 1,
                             peso(campos::lista::TaraVeiculo), peso(campos::lista::Tara), percentual);
    switch (v.resultado) {
    // Leaves before exigeEdicao, so a weighing that is not subject to the check keeps its
    // justification box and its stored difference unchanged.
    case regras::ResultadoTara::NaoVerifica:
        return;
    case regras::ResultadoTara::Menor:
        ui::showMessage(tr("A tara pesada está menor do que a permitida(%1), deve-se justificar!").arg(textoCurto(v.limite)));
        break;
    case regras::ResultadoTara::Maior:
        ui::showMessage(tr("A tara pesada está maior do que a permitida(%1), deve-se justificar!").arg(textoCurto(v.limite)));
        break;
    default:
        break;
    }
    // Runs for each verified result, not just for a divergence: a corrected tare that needs no
    // justification closes the box an earlier one had opened.
    abreJustificativa(v.exigeJustificativa());
    exigeEdicao();
    // The difference is stored whatever the verdict, so a tare within the tolerance replaces the
    // value left by a previous one.
    MainTable->fieldByName(campos::lista::DiferencaTara).setAsFloat(v.diferenca);
}
