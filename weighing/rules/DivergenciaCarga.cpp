#include "DivergenciaCarga.h"

namespace regras {

LimitesCarga limitesCarga(const std::optional<LimitesCarga> &empresa, const std::optional<LimitesCarga> &frota)
{
    if (frota)
        return *frota;
    return empresa.value_or(LimitesCarga{});
}

DivergenciaCarga divergenciaCarga(double liquido, double expedido, const LimitesCarga &limites, double tara, double bruto,
                                  double brutoParcial)
{
    // Without a gross and a tare the stored net is minus the tare: comparing it would show a
    // divergence of a truck that has not loaded.
    if (tara == 0 || (bruto == 0 && brutoParcial == 0))
        return {};
    DivergenciaCarga d;
    d.comparada = true;
    d.divergencia = liquido - expedido;
    d.fora = d.divergencia > limites.superior || d.divergencia < -limites.inferior;
    d.diferencaRomaneio = d.fora ? d.divergencia : 0;
    return d;
}

} // namespace regras
