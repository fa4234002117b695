#pragma once
// The load of a weighing against the weight dispatched on its load tickets, within limits in
// kilograms above and below.
#include <optional>

namespace regras {

struct LimitesCarga {
    double superior = 0; // kg the net may exceed the dispatched weight
    double inferior = 0; // kg the net may fall short of it
};

// The fleet type's limits replace the company's whole when the vehicle's type has them (the
// statement offers only types with both limits above 0); neither: no tolerance.
LimitesCarga limitesCarga(const std::optional<LimitesCarga> &empresa, const std::optional<LimitesCarga> &frota);

struct DivergenciaCarga {
    bool comparada = false;  // false: no load yet, nothing to show
    double divergencia = 0;  // net minus dispatched
    bool fora = false;       // outside the limits (both are inclusive)
    double diferencaRomaneio = 0; // what the tickets record: the divergence when outside, else 0
};

// bruto and brutoParcial: either gross makes a load, once a tare exists.
DivergenciaCarga divergenciaCarga(double liquido, double expedido, const LimitesCarga &limites, double tara, double bruto,
                                  double brutoParcial);

} // namespace regras
