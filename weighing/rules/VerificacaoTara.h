#pragma once
// The weighed tare against the vehicle's registered tare, within a percentage of the registered one.

namespace regras {

enum class ResultadoTara {
    NaoVerifica, // the category does not check invoicing, or the check is switched off
    SemTara,     // no tare (not taken yet, or reversed): nothing to justify
    Dentro,
    Menor,       // below the tolerance: to be justified
    Maior,       // above it: to be justified
};

struct VerificacaoTara {
    ResultadoTara resultado = ResultadoTara::NaoVerifica;
    double limite = 0;    // the bound crossed (Menor, Maior)
    double diferenca = 0; // |weighed - registered|; 0 without a tare
    bool exigeJustificativa() const { return resultado == ResultadoTara::Menor || resultado == ResultadoTara::Maior; }
};

VerificacaoTara verificaTara(bool confereFaturamento, bool validaVeiculo, double registrada, double pesada,
                             double percentualTolerancia);

} // namespace regras
