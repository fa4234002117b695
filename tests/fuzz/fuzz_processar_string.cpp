// processarString with every setting the parser knows, over a run of messages, beside the routine
// written out step by step: both must agree on every message.
#include "EntradaFuzz.h"
#include "RotinaBalancaLiteral.h"
#include "platform/format/FormatSettings.h"
#include "scale/TextoIndicador.h"
#include "scale/U_RotinaBalanca.h"

#include <cmath>
#include <cstdlib>

// Drives TBalanca and the reference TBalancaLiteral with the same settings and the same messages,
// and aborts on the first difference or on a weight that is not finite. The first byte holds the
// switches, the next reads fill the positions and sizes, and what remains is cut into messages.
// Both objects live through the whole run, so the counters and the previous weight carried from
// one message to the next are compared as well.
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
    TBalancaLiteral r;
    // The inner assignment stores the value in the reference and hands the same one to the setter,
    // so each setting is read from the input just once. Here f & 3 gives 0 to 3, which also tries
    // values other than 0 and 1.
    b.setUtilizaEstabilizacaoBalanca(r.FUtilizaEstabilizacaoBalanca = qint16(f & 3));
    b.setUtilizaProtocoloPrt1(r.FUtilizaProtocoloPrt1 = e.bit(f, 2));
    b.setProtocoloCapturaPeso(r.FProtocoloCapturaPeso = e.bit(f, 3) ? 2 : 0);
    b.setFormaEnvioPeso(r.FFormaEnvioPeso = e.bit(f, 4) ? 1 : 0);
    b.setPosicaoCaracterEstabilizacao(r.FPosicaoCaracterEstabilizacao = e.posicao16(larga));
    b.setPosicaoInicioPeso(r.FPosicaoInicioPeso = e.posicao16(larga));
    b.setTamanhoPeso(r.FTamanhoPeso = e.posicao16(larga));
    b.setCasasDecimaisPeso(r.FCasasDecimaisPeso = e.posicao16(larga));
    b.setQuantidadeVerificacoesPeso(r.FQuantidadeVerificacoesPeso = e.posicao16(larga));
    b.setTamanhoBuffer(r.FTamanhoBuffer = e.bit(f, 7) ? e.posicao16(larga) : 0);
    b.setPosicaoInicioIndicadorPesagem(r.FPosicaoInicioIndicadorPesagem = e.posicao16(larga));
    b.setCaracterPesoEstavel(r.FCaracterPesoEstavel = TextoIndicador(e.pedaco().left(3)));

    while (!e.vazia()) {
        const QString m = TextoIndicador(e.pedaco());
        b.processarString(m);
        r.processarString(m);
        if (!std::isfinite(b.Peso()))
            std::abort();
        // PosicaoInicioPeso is a setting, yet it is compared after each message: if parsing
        // changes it, both sides must change it alike.
        if (!(b.Peso() == r.FPeso) || b.PesoEstavel() != r.FPesoEstavel
            || b.StringProcessada() != r.FStringProcessada
            || b.QuantidadeVezesPesoVerificado != r.QuantidadeVezesPesoVerificado
            || b.QuantidadeChecagemPeso != r.QuantidadeChecagemPeso
            || !(b.vSeqPesagemAnterior == r.vSeqPesagemAnterior)
            || b.PosicaoInicioPeso() != r.FPosicaoInicioPeso
            || b.TamanhoIndicadorPesagem() != r.FTamanhoIndicadorPesagem)
            std::abort();
    }
    return 0;
}
