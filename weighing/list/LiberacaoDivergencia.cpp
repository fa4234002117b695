// Release of a load divergence from the weighing list: an authorised employee logs in, the
// figures of the weighing go to the justification dialog, which records the release on the load
// tickets and e-mails it; the list is then read again on the same weighing.
#include "U_Balanca.h"

#include "platform/db/Query.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalRunner.h"
#include "weighing/detail/U_BalancaDetalhe.h"
#include "weighing/release/AutorizacaoLiberacao.h"
#include "weighing/release/U_PesagemJustificativaDivergenciaCarregamento.h"
#include "weighing/rules/DivergenciaCarga.h"
#include "weighing/sql/CamposListaPesagem.h"
#include "weighing/sql/CamposRomaneios.h"
#include "weighing/sql/Romaneios.h"

#include <QToolButton>

void TF_Balanca::btnLiberarDivergenciaClick()
{
    const bool habilitado = btnLiberarDivergencia->isEnabled() && MainTable->active() && !MainTable->isEmpty();
    const qint64 id = habilitado ? MainTable->fieldByName(campos::lista::NumeroPesagem).asInteger() : 0;
    if (habilitado)
        liberaDivergencia(id);
    // The divergence state and the row colours are read again; the operator stays on the weighing.
    B_LocalizaClick();
    if (id)
        MainTable->locate(campos::lista::NumeroPesagem, id);
}

void TF_Balanca::liberaDivergencia(qint64 idPesagem)
{
    const std::optional<QString> autorizante = liberacao::autorizaLiberacao(this, *Q_Funcionario);
    if (!autorizante)
        return;
    // The login the server accepted (not the text as typed) is the one recorded.
    const QString usuario = *autorizante;

    for (db::Query *q : {Q_Romaneio, Q_PesoRomaneio, Q_PesoTipoFrota}) {
        q->close();
        q->paramByName(campos::romaneios::IdPesagem).setAsInteger(idPesagem);
        q->open();
    }

    TF_PesagemJustificativaDivergenciaCarregamento dialogo(this);
    TDadosJustificativa &d = dialogo.dadosJustificativa;
    d.codigoEmpresa = MainTable->fieldByName(campos::lista::CodigoEmpresa).asFloat();
    d.tipo = u'P';
    d.placa = MainTable->fieldByName(campos::lista::Placa).asString() + QStringLiteral(" / ")
              + MainTable->fieldByName(campos::lista::UfPlaca).asString();
    d.romaneio = Q_Romaneio->fieldByName(campos::romaneios::Romaneio).asString();
    d.idPesagem = double(idPesagem);
    const double liquido = MainTable->fieldByName(campos::lista::Liquido).asFloat();
    d.pesagem1 = liquido;
    d.pesagem2 = Q_PesoRomaneio->isEmpty() ? 0 : Q_PesoRomaneio->fieldByName(campos::romaneios::PesoTotalExpedido).asFloat();
    if (Q_ParametrosVenda->active() && !Q_ParametrosVenda->isEmpty()
        && Q_ParametrosVenda->fieldByName(campos::lista::PermitePesagemMultRomaneio).asInteger() != 0) {
        // The expected load as the detail screen reckons it for this weighing.
        db::Query *expedido = Q_PesoRomaneio;
        if (F_BalancaDetalhe && !F_BalancaDetalhe->Q_PesoRomaneio->sql().isEmpty())
            expedido = F_BalancaDetalhe->Q_PesoRomaneio;
        expedido->close();
        expedido->paramByName(campos::romaneios::IdPesagem).setAsInteger(idPesagem);
        expedido->open();
        d.diferenca = liquido - (expedido->isEmpty() ? 0 : expedido->fieldByName(campos::romaneios::PesoTotalExpedido).asFloat());
    } else {
        d.diferenca = Q_Romaneio->fieldByName(campos::romaneios::DiferencaPeso).asFloat();
    }
    std::optional<regras::LimitesCarga> empresa;
    if (Q_ParametrosVenda->active() && !Q_ParametrosVenda->isEmpty())
        empresa = regras::LimitesCarga{Q_ParametrosVenda->fieldByName(campos::lista::PesoMaximoBalancao).asFloat(),
                                       Q_ParametrosVenda->fieldByName(campos::lista::PesoMinimoBalancao).asFloat()};
    std::optional<regras::LimitesCarga> frota;
    if (!Q_PesoTipoFrota->isEmpty())
        frota = regras::LimitesCarga{Q_PesoTipoFrota->fieldByName(campos::romaneios::PesoMaximoFrotaBalancao).asFloat(),
                                     Q_PesoTipoFrota->fieldByName(campos::romaneios::PesoMinimoFrotaBalancao).asFloat()};
    const regras::LimitesCarga limites = regras::limitesCarga(empresa, frota);
    d.limiteMaior = limites.superior;
    d.limiteMenor = limites.inferior;
    d.usuario = usuario;
    d.strMensagem = u'"' + tr("Diferença de peso maior que o limite permitido") + u'"';
    ui::runModal(dialogo);
}
