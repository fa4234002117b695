// processarString with every setting the parser knows, over a run of messages.
#include "EntradaFuzz.h"
#include "platform/format/FormatSettings.h"
#include "scale/TextoIndicador.h"
#include "scale/U_RotinaBalanca.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    EntradaFuzz e(dados, tamanho);
    const quint8 f = e.byte();
    const bool larga = e.bit(f, 6);

    fmt::FormatSettings s = fmt::FormatSettings::brazilian();
    if (e.bit(f, 5)) {
        s.decimalSeparator = u'.';
        s.thousandSeparator = u',';
    }
    fmt::FormatSettings::setCurrent(s);

    TBalanca b;
    b.setUtilizaEstabilizacaoBalanca(qint16(f & 3));
    b.setUtilizaProtocoloPrt1(e.bit(f, 2));
    b.setProtocoloCapturaPeso(e.bit(f, 3) ? 2 : 0);
    b.setFormaEnvioPeso(e.bit(f, 4) ? 1 : 0);
    b.setPosicaoCaracterEstabilizacao(e.posicao16(larga));
    b.setPosicaoInicioPeso(e.posicao16(larga));
    b.setTamanhoPeso(e.posicao16(larga));
    b.setCasasDecimaisPeso(e.posicao16(larga));
    b.setQuantidadeVerificacoesPeso(e.posicao16(larga));
    b.setTamanhoBuffer(e.bit(f, 7) ? e.posicao16(larga) : 0);
    b.setPosicaoInicioIndicadorPesagem(e.posicao16(larga));
    b.setCaracterPesoEstavel(TextoIndicador(e.pedaco().left(3)));

    while (!e.vazia()) {
        b.processarString(TextoIndicador(e.pedaco()));
        if (!std::isfinite(b.Peso()))
            std::abort();
    }
    return 0;
}
