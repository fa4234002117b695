/*
 * Rules for the exit and entry items of a weighing, where a weight of 0 means not taken. The
 * refusal functions return the first rule broken, and ladosItem opens the sides so that the exit
 * is filled before the entry.
 */
#include "Itens.h"

namespace regras {

RecusaNovoItem recusaNovoItem(double tara, const std::vector<ResumoItem> &itens)
{
    if (tara <= 0)
        return RecusaNovoItem::ExigeTara;
    // Only the front item is tested for a missing entry, so the list must come latest first; the
    // divergence loop below covers them all.
    if (!itens.empty() && itens.front().saida != 0 && itens.front().entrada == 0)
        return RecusaNovoItem::SaidaSemEntrada;
    for (const ResumoItem &i : itens)
        if (i.divergente && !i.justificado)
            return RecusaNovoItem::DivergenteSemJustificativa;
    return RecusaNovoItem::Nenhuma;
}

RecusaItem recusaGravacaoItem(double tara, double saida, double entrada, bool temDataSaida, bool temDataEntrada)
{
    // An exit equal to the tare passes; an exit still at 0 is refused once a tare exists.
    if (tara > saida)
        return RecusaItem::SaidaMenorQueTara;
    if (entrada != 0 && !temDataEntrada)
        return RecusaItem::ExigeDataEntrada;
    if (saida != 0 && !temDataSaida)
        return RecusaItem::ExigeDataSaida;
    return RecusaItem::Nenhuma;
}

RecusaLiberacaoItem recusaLiberacaoItem(const ResumoItem &item)
{
    if (item.saida == 0 && item.entrada == 0)
        return RecusaLiberacaoItem::SemPesos;
    if (!item.divergente)
        return RecusaLiberacaoItem::SemDivergencia;
    if (item.justificado)
        return RecusaLiberacaoItem::JaJustificado;
    return RecusaLiberacaoItem::Nenhuma;
}

LadosItem ladosItem(bool novo, bool justificado, double saida, double entrada)
{
    // A justified item is closed for good.
    if (!novo && justificado)
        return {LadoItem::Travado, LadoItem::Travado};
    if (!novo && saida != 0 && entrada != 0)
        return {LadoItem::Aberto, LadoItem::Aberto};
    // An exit of 12000 with entry 0 locks the exit and leaves the entry to be weighed.
    if (!novo && saida != 0)
        return {LadoItem::Travado, LadoItem::Aberto};
    return {LadoItem::Aberto, LadoItem::Travado};
}

} // namespace regras
