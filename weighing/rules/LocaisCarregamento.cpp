/*
 * Tests the final gross before the partial one and returns the first rule broken.
 */
#include "LocaisCarregamento.h"

namespace regras {

RecusaLocais recusaLocais(const LocaisCarregamento &p)
{
    if (p.final > 0) {
        if (p.tara == 0)
            return RecusaLocais::TaraAntesDoFinal;
        if (!p.localFinal)
            return RecusaLocais::LocalFinal;
    }
    if (p.parcial > 0) {
        if (p.tara == 0)
            return RecusaLocais::TaraAntesDoParcial;
        if (!p.localParcial)
            return RecusaLocais::LocalParcial;
    }
    // Does not depend on the weights: the same place chosen twice is refused even while both
    // grosses are 0.
    if (p.localFinal && p.localParcial && *p.localFinal == *p.localParcial)
        return RecusaLocais::MesmoLocal;
    return RecusaLocais::Nenhuma;
}

} // namespace regras
