#pragma once
// A weighing at the place of loading: each gross after the tare and with its loading place, and
// the two places different.
#include <optional>

namespace regras {

enum class RecusaLocais {
    Nenhuma,
    TaraAntesDoFinal,   // a final gross without a tare
    LocalFinal,         // a final gross without its place ("2ª Pesagem")
    TaraAntesDoParcial, // a partial gross without a tare
    LocalParcial,       // a partial gross without its place ("1ª Pesagem")
    MesmoLocal,         // both grosses at one place
};

struct LocaisCarregamento {
    double final = 0;
    double parcial = 0;
    double tara = 0;
    std::optional<long long> localParcial;
    std::optional<long long> localFinal;
};

RecusaLocais recusaLocais(const LocaisCarregamento &p);

} // namespace regras
