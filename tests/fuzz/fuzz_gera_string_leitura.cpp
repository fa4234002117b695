// geraStringLeitura over a stream of chunks, beside the routine written out step by step (both
// must cut the same messages); each message goes on to processarString, as a reader of a
// continuous stream would use them.
#include "EntradaFuzz.h"
#include "RotinaBalancaLiteral.h"
#include "scale/TextoIndicador.h"
#include "scale/U_RotinaBalanca.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    EntradaFuzz e(dados, tamanho);
    const quint8 f = e.byte();
    const bool larga = e.bit(f, 6);

    TBalanca b;
    b.setTamanhoBuffer(e.bit(f, 0) ? e.posicao16(larga) : 0);
    b.setCaracterInicioString(e.posicao32(larga) & (e.bit(f, 1) ? -1 : 0xFF));
    b.setPosicaoCaracterEstabilizacao(e.posicao16(larga));
    b.setPosicaoInicioPeso(e.posicao16(larga));
    b.setTamanhoPeso(e.posicao16(larga));
    b.setUtilizaEstabilizacaoBalanca(qint16(e.byte() & 1));
    const qint64 n = b.TamanhoBuffer() == 0 ? 25 : b.TamanhoBuffer();
    TBalancaLiteral r;
    r.FTamanhoBuffer = b.TamanhoBuffer();
    r.FCaracterInicioString = b.CaracterInicioString();

    while (!e.vazia()) {
        const QString pedaco = TextoIndicador(e.pedaco());
        const QString m = b.geraStringLeitura(pedaco);
        if (m != r.geraStringLeitura(pedaco))
            std::abort();
        // A message is whole or nothing.
        if (!m.isEmpty() && m.size() != n)
            std::abort();
        if (!m.isEmpty()) {
            b.processarString(m);
            if (!std::isfinite(b.Peso()))
                std::abort();
        }
    }
    return 0;
}
