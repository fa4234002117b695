#pragma once
// The rules every save of a weighing passes, whichever screen edits it, in the order they are
// asked; and what a save leads to afterwards.
#include <QString>

#include <optional>

namespace regras {

// A weight as the list read it and as it stands now (empty: no value).
struct PesoEditado {
    std::optional<double> lido;
    std::optional<double> atual;
    double valor() const { return atual.value_or(0); }
};

struct DadosGravacao {
    PesoEditado bruto;
    PesoEditado tara;
    bool faturado = false;               // a ticket of the weighing is invoiced
    bool justificativaTaraAberta = false; // the tare check asked for a justification
    bool justificativaTaraVazia = true;
    bool classificaGraos = false;        // the category asks for the grain classification
    bool classificacaoIncompleta = false; // one of its four fields is empty
    bool confereFaturamento = false;
    bool outraPesagemAberta = false;     // the truck has another open weighing
    bool temPedidos = false;             // a ticket with orders is linked
    bool pedidoExpedido = false;         // its first order (the undispatched first) is dispatched
    bool verificaPlaca = false;          // the plate-state list is shown
    QString placa;
    bool exigeEntradaVeiculo = false;
    std::optional<long long> controleVeiculo;
};

enum class RecusaGravacao {
    Nenhuma,
    FaturadaSemPesos,      // refused without a message
    JustificativaTara,
    ClassificacaoGraos,
    PesosFaturados,        // an invoiced weighing's weights changed
    PesagemAberta,
    SemRomaneio,
    PedidoNaoExpedido,
    LiquidoNegativo,
    PlacaIncorreta,
    EntradaVeiculo,        // the vehicle-entry record is required and missing
};

// The first rule the save breaks. An entry record, when required and given, is then looked up
// in the database by the caller.
RecusaGravacao recusaGravacao(const DadosGravacao &d);

// Three letters, a separator, four characters: the first three and the four from the fifth on
// must not be blank.
bool placaBemFormada(const QString &placa);

// Gross and tare both taken and the gross below the tare.
bool liquidoNegativo(double bruto, double tara);

// The weights of a weighing with an invoiced ticket do not change.
bool pesosFaturadosAlterados(bool faturado, const PesoEditado &bruto, const PesoEditado &tara);

// After a save: a changed load (gross, partial gross or tare) writes the load difference to the
// tickets, withdrawing any release. A tare taken after the gross makes the divergence too.
bool gravaDiferencaNosRomaneios(const PesoEditado &bruto, const PesoEditado &brutoParcial, const PesoEditado &tara);

// After a save: a tare difference the operator had to justify goes to logistics.
bool notificaDiferencaTara(double diferencaTara, bool justificativaTaraAberta);

} // namespace regras
