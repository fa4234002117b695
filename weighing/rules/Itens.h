#pragma once
// Exit and entry weighings (items) of a weighing: when a new one may start, what a save of one
// needs, when its divergence may be released, and which side the item screen opens.
#include <vector>

namespace regras {

struct ResumoItem {
    double saida = 0;
    double entrada = 0;
    bool divergente = false;
    bool justificado = false;
};

// Exit minus entry: positive when the vehicle came back lighter.
inline double diferencaItem(double saida, double entrada) { return saida - entrada; }

enum class RecusaNovoItem { Nenhuma, ExigeTara, SaidaSemEntrada, DivergenteSemJustificativa };
// itens: the weighing's items, latest first.
RecusaNovoItem recusaNovoItem(double tara, const std::vector<ResumoItem> &itens);

enum class RecusaItem { Nenhuma, SaidaMenorQueTara, ExigeDataEntrada, ExigeDataSaida };
RecusaItem recusaGravacaoItem(double tara, double saida, double entrada, bool temDataSaida, bool temDataEntrada);

enum class RecusaLiberacaoItem { Nenhuma, SemPesos, SemDivergencia, JaJustificado };
RecusaLiberacaoItem recusaLiberacaoItem(const ResumoItem &item);

// A side of the item screen: locked (no capture, no typing) or open.
enum class LadoItem { Travado, Aberto };
struct LadosItem {
    LadoItem saida = LadoItem::Aberto;
    LadoItem entrada = LadoItem::Travado;
};
LadosItem ladosItem(bool novo, bool justificado, double saida, double entrada);

} // namespace regras
