/*
 * Checks a weighing before it is saved and tells what the save leads to afterwards. recusaGravacao
 * returns the first rule broken, so moving a test changes which refusal comes out. Rules on
 * amounts take an empty weight as 0, while the change tests use mesmoPeso, where going from empty
 * to 0 is a change.
 */
#include "Gravacao.h"

#include "Pesos.h"

namespace regras {

bool placaBemFormada(const QString &placa)
{
    // Position 3 is skipped unread: "ABC-1234" is tested as "ABC" and "1234". Text of four
    // characters or fewer fails, as its second part is empty.
    return !placa.mid(0, 3).trimmed().isEmpty() && !placa.mid(4, 4).trimmed().isEmpty();
}

bool liquidoNegativo(double bruto, double tara) { return tara != 0 && bruto != 0 && bruto - tara < 0; }

bool pesosFaturadosAlterados(bool faturado, const PesoEditado &bruto, const PesoEditado &tara)
{
    return faturado && (!mesmoPeso(tara.lido, tara.atual) || !mesmoPeso(bruto.lido, bruto.atual));
}

bool gravaDiferencaNosRomaneios(const PesoEditado &bruto, const PesoEditado &brutoParcial, const PesoEditado &tara)
{
    return !mesmoPeso(bruto.lido, bruto.atual) || !mesmoPeso(brutoParcial.lido, brutoParcial.atual)
           || !mesmoPeso(tara.lido, tara.atual);
}

bool notificaDiferencaTara(double diferencaTara, bool justificativaTaraAberta)
{
    return diferencaTara != 0 && justificativaTaraAberta;
}

RecusaGravacao recusaGravacao(const DadosGravacao &d)
{
    const double bruto = d.bruto.valor();
    const double tara = d.tara.valor();
    // Comes before the changed-weights rule, so erasing a weight of an invoiced weighing ends here
    // and not as PesosFaturados.
    if (d.faturado && (bruto <= 0 || tara <= 0))
        return RecusaGravacao::FaturadaSemPesos;
    if (d.justificativaTaraAberta && d.justificativaTaraVazia)
        return RecusaGravacao::JustificativaTara;
    if (d.classificaGraos && bruto > 0 && d.classificacaoIncompleta)
        return RecusaGravacao::ClassificacaoGraos;
    if (pesosFaturadosAlterados(d.faturado, d.bruto, d.tara))
        return RecusaGravacao::PesosFaturados;
    // While the gross is 0, only another open weighing can refuse here; tickets and dispatch
    // matter once the truck is loaded.
    if (d.confereFaturamento) {
        if (d.outraPesagemAberta)
            return RecusaGravacao::PesagemAberta;
        if (bruto > 0 && !d.temPedidos)
            return RecusaGravacao::SemRomaneio;
        if (bruto > 0 && !d.pedidoExpedido)
            return RecusaGravacao::PedidoNaoExpedido;
    }
    if (liquidoNegativo(bruto, tara))
        return RecusaGravacao::LiquidoNegativo;
    if (d.verificaPlaca && !placaBemFormada(d.placa))
        return RecusaGravacao::PlacaIncorreta;
    // A missing number and 0 both count as no entry record.
    if (d.exigeEntradaVeiculo && (!d.controleVeiculo || *d.controleVeiculo == 0))
        return RecusaGravacao::EntradaVeiculo;
    return RecusaGravacao::Nenhuma;
}

} // namespace regras
