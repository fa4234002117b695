// Release of a load divergence from the weighing list: an authorised employee logs in, the
// figures of the weighing go to the justification dialog, which records the release on the load
// tickets and e-mails it; the list is then read again on the same weighing.
#include "U_Balanca.h"

#include "platform/db/Query.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalRunner.h"
#include "weighing/detail/U_BalancaDetalhe.h"
#include "weighing/items/U_LoginOrdemCompra.h"
#include "weighing/items/U_PesagemJustificativaDivergenciaCarregamento.h"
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
    TF_LoginOrdemCompra login(this);
    ui::runModal(login);
    if (!login.conectou)
        return;
    // The login the server accepted (not the text as typed) is the one looked up and recorded.
    const QString usuario = login.current_user;

    Q_Funcionario->close();
    Q_Funcionario->paramByName(campos::romaneios::Username).setAsString(usuario);
    Q_Funcionario->open();
    if (Q_Funcionario->isEmpty() || Q_Funcionario->fieldByName(campos::romaneios::LiberaCarregamentoDivergente).asInteger() != 1) {
        ui::showMessage(tr("Usuário sem permissão para Liberar Divergência de Peso!"), ui::MessageType::Warning,
                        ui::Buttons::Ok);
        return;
    }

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
    if (!Q_PesoTipoFrota->isEmpty()) {
        d.limiteMaior = Q_PesoTipoFrota->fieldByName(campos::romaneios::PesoMaximoFrotaBalancao).asFloat();
        d.limiteMenor = Q_PesoTipoFrota->fieldByName(campos::romaneios::PesoMinimoFrotaBalancao).asFloat();
    } else if (Q_ParametrosVenda->active() && !Q_ParametrosVenda->isEmpty()) {
        d.limiteMaior = Q_ParametrosVenda->fieldByName(campos::lista::PesoMaximoBalancao).asFloat();
        d.limiteMenor = Q_ParametrosVenda->fieldByName(campos::lista::PesoMinimoBalancao).asFloat();
    }
    d.usuario = usuario;
    d.strMensagem = u'"' + tr("Diferença de peso maior que o limite permitido") + u'"';
    ui::runModal(dialogo);
}
