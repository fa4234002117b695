/*
 * Decides from weights, dates and flags alone whether a button press may go on; nothing is kept
 * between calls. Each refusal function tests its rules in a fixed order and returns the first one
 * broken, so reordering the tests changes which refusal the caller gets. Which weight came first
 * is settled by anterior(), where a missing date counts as earlier than a real one.
 */
#include "Captura.h"

#include "Pesos.h"

namespace regras {

bool proximoToqueEstorna(bool modoArquivo, double peso, bool temData) { return !modoArquivo && peso != 0 && temData; }

RecusaCaptura recusaCapturaPortaria(bool botaoBruto, const PesagemPortaria &p, bool permiteEstornar, bool faturado)
{
    const double peso = botaoBruto ? p.bruto : p.tara;
    if (!permiteEstornar && peso != 0)
        return RecusaCaptura::SemPermissaoEstorno;
    if (faturado)
        return RecusaCaptura::RomaneioFaturado;
    // With the tare taken at 08:00 and the gross at 09:00, the tare button is refused until the
    // gross is back to 0.
    if (!botaoBruto && p.tara != 0 && p.bruto != 0 && anterior(p.dataTara, p.dataBruto))
        return RecusaCaptura::EstornarBrutoAntes;
    return RecusaCaptura::Nenhuma;
}

RecusaCaptura recusaCapturaLocal(BotaoLocal botao, const PesagemLocal &p, bool permiteEstornar, bool faturado)
{
    if (faturado)
        return RecusaCaptura::RomaneioFaturado;
    const double peso = botao == BotaoLocal::Final ? p.final : botao == BotaoLocal::Parcial ? p.parcial : p.tara;
    // The order tests below compare dates, not the other weight, so a weight that goes back to 0
    // must lose its date too or it keeps blocking.
    if (peso != 0) {
        if (botao == BotaoLocal::Tara) {
            if (p.parcialHabilitado && anterior(p.dataTara, p.dataParcial))
                return RecusaCaptura::EstornarParcialAntes;
            if (anterior(p.dataTara, p.dataFinal))
                return RecusaCaptura::EstornarFinalAntes;
        } else if (anterior(botao == BotaoLocal::Final ? p.dataFinal : p.dataParcial, p.dataTara)) {
            return RecusaCaptura::EstornarTaraAntes;
        }
    }
    if (!permiteEstornar)
        return RecusaCaptura::SemPermissaoEstorno;
    if (botao != BotaoLocal::Tara && p.tara == 0)
        return RecusaCaptura::TaraPrimeiro;
    return RecusaCaptura::Nenhuma;
}

RecusaConferencia recusaConferenciaBruto(double bruto)
{
    return bruto == 0 ? RecusaConferencia::BrutoNaoCapturado : RecusaConferencia::Nenhuma;
}

RecusaConferencia recusaConferenciaTara(double bruto, double tara)
{
    if (bruto > 0)
        return RecusaConferencia::BrutoJaCapturado;
    if (tara == 0)
        return RecusaConferencia::TaraNaoCapturada;
    return RecusaConferencia::Nenhuma;
}

} // namespace regras
