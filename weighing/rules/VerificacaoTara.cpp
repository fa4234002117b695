/*
 * Compares the weighed tare with the registered one and reports the result, the bound crossed and
 * the absolute difference.
 */
#include "VerificacaoTara.h"

#include <cmath>

namespace regras {

VerificacaoTara verificaTara(bool confereFaturamento, bool validaVeiculo, double registrada, double pesada,
                             double percentualTolerancia)
{
    VerificacaoTara v;
    if (!confereFaturamento || !validaVeiculo)
        return v;
    if (pesada == 0) {
        v.resultado = ResultadoTara::SemTara;
        return v;
    }
    // With 8000 registered and 2 percent, the tolerance is 160: 7840 to 8160 is Dentro, while 8200
    // gives Maior with limite 8160 and diferenca 200.
    const double tolerancia = registrada * percentualTolerancia / 100;
    v.diferenca = std::abs(pesada - registrada);
    // Both bounds are inclusive.
    if (pesada < registrada - tolerancia) {
        v.resultado = ResultadoTara::Menor;
        v.limite = registrada - tolerancia;
    } else if (pesada > registrada + tolerancia) {
        v.resultado = ResultadoTara::Maior;
        v.limite = registrada + tolerancia;
    } else {
        v.resultado = ResultadoTara::Dentro;
    }
    return v;
}

} // namespace regras
