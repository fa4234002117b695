#pragma once
// Whether a press of a capture, reversal or conference button may go on: the user's reversal
// right, an invoiced ticket, and the order in which weights go back (the last taken goes first).
#include <QDateTime>

namespace regras {

enum class RecusaCaptura {
    Nenhuma,
    SemPermissaoEstorno,  // the user may not reverse weights in the category
    RomaneioFaturado,     // a ticket of the weighing is invoiced: its weights are final
    EstornarBrutoAntes,   // gate: the gross was taken after the tare
    EstornarParcialAntes, // loading place: the partial gross was taken after the tare
    EstornarFinalAntes,   // loading place: the final gross was taken after the tare
    EstornarTaraAntes,    // loading place: the tare was taken after this gross
    TaraPrimeiro,         // loading place: a gross needs the tare first
};

// In live mode the next press on a button whose weight was taken erases it; the gate asks also
// for the weight's date (a typed weight without one is overwritten by a reading).
bool proximoToqueEstorna(bool modoArquivo, double peso, bool temData);

// The gate screen: gross and tare.
struct PesagemPortaria {
    double bruto = 0;
    double tara = 0;
    QDateTime dataBruto;
    QDateTime dataTara;
};
// Without the reversal right only an empty weight may be taken; with it, any.
RecusaCaptura recusaCapturaPortaria(bool botaoBruto, const PesagemPortaria &p, bool permiteEstornar, bool faturado);

// The loading-place screen: tare, partial gross and final gross. Every press needs the right.
enum class BotaoLocal { Final, Parcial, Tara };
struct PesagemLocal {
    double final = 0;
    double parcial = 0;
    double tara = 0;
    QDateTime dataFinal;
    QDateTime dataParcial;
    QDateTime dataTara;
    bool parcialHabilitado = false; // the partial button is open (no tare or no final gross)
};
RecusaCaptura recusaCapturaLocal(BotaoLocal botao, const PesagemLocal &p, bool permiteEstornar, bool faturado);

// Conference weighings: the gross once taken; the tare once taken and before the gross.
enum class RecusaConferencia { Nenhuma, BrutoNaoCapturado, BrutoJaCapturado, TaraNaoCapturada };
RecusaConferencia recusaConferenciaBruto(double bruto);
RecusaConferencia recusaConferenciaTara(double bruto, double tara);

} // namespace regras
