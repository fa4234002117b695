// ProcessaPesagemModelo with every framing and setting, over a stream of chunks, beside the routine
// written out step by step: both must leave the same record after every chunk. The written-out
// form is quadratic, so it follows only while the chunks stay short.
#include "EntradaFuzz.h"
#include "RotinaModeloLiteral.h"
#include "platform/format/FormatSettings.h"
#include "scale/PesagemModelo.h"
#include "scale/TextoIndicador.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Says what differs before the target stops, so a finding can be read without a debugger.
[[noreturn]] void diverge(const TParametrizacaoPeriferico &p, const TPesagem &a, const TPesagem &b,
                          const QString &chunk)
{
    // The settings come first because both routines got the same ones. The chunk alone may not
    // reproduce a finding, since the two records also carry what earlier chunks left in them.
    std::fprintf(stderr, "model=[%s] buffer=%d start=%d end=%d weight@%d+%d stab@%d decimals=%d\n",
                 qPrintable(p.Balanca), p.ArmazenaBuffer, p.CaracterInicio, p.CaracterFim,
                 p.PosicoesInicioPeso, p.TamanhoString, p.PosicoesInicioEstab, p.NumeroDecimais);
    const auto mostra = [](const char *quem, const TPesagem &p) {
        // Seventeen significant digits are enough to tell any two different doubles apart, so
        // weights that differ only in the last bit do not print alike. StringLida is printed as
        // the hex of its UTF-8, which keeps control characters readable.
        std::fprintf(stderr, "%s: Peso=%.17g PesoTela=[%s] StringLida=[%s] LeuString=%d Leituras=%d Modulo=%d Sistema=%d\n",
                     quem, p.Peso, qPrintable(p.PesoTela), p.StringLida.toUtf8().toHex().constData(),
                     p.LeuString, p.LeiturasIdenticas, p.EstabilizadoModulo, p.EstabilizadoSistema);
    };
    std::fprintf(stderr, "chunk=[%s]\n", chunk.toUtf8().toHex().constData());
    mostra("module", a);
    mostra("written-out", b);
    std::abort();
}

} // namespace

// The first byte picks the framing, the model, the separators and the width of the numbers; the
// settings follow, and the rest is the stream. The model index uses the bits above bit 0, so it is
// tied to the separator bit: 0x10 gives 8 % 6 = 2, "toledo", together with the point as decimal
// separator.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    EntradaFuzz e(dados, tamanho);
    const quint8 f = e.byte();
    const bool larga = e.bit(f, 6);

    static const char *const modelos[] = {"TOLEDO", "LIDER", "toledo", "Lider", "OUTRA", ""};
    TParametrizacaoPeriferico p;
    p.ArmazenaBuffer = e.bit(f, 0);
    p.Balanca = QString::fromLatin1(modelos[(f >> 1) % 6]);
    fmt::FormatSettings s = fmt::FormatSettings::brazilian();
    if (e.bit(f, 4)) {
        s.decimalSeparator = u'.';
        s.thousandSeparator = u',';
    }
    // Set on every run, with the defaults too, because the current settings belong to the process
    // and not to one input.
    fmt::FormatSettings::setCurrent(s);

    // Each read consumes input, so changing this order changes what a saved input means.
    p.CaracterInicio = e.posicao32(larga);
    p.CaracterFim = e.posicao32(larga);
    p.PosicoesInicioPeso = e.posicao32(larga);
    p.PosicoesInicioEstab = e.posicao32(larga);
    p.TamanhoString = e.posicao32(larga);
    p.NumeroDecimais = e.posicao32(larga);
    p.QuantidadeVerificacaoPeso = e.posicao32(larga);
    p.VariacaoVerificacaoPeso = e.posicao32(larga);
    p.CaracterEstab = TextoIndicador(e.pedaco().left(2));
    p.MascaraStringPeso = TextoIndicador(e.pedaco().left(40));

    TPesagem pesagem;
    // Both records live through the whole stream, so a difference may come from text or counts
    // kept since an earlier chunk.
    TPesagem referencia;
    bool comparando = true;
    while (!e.vazia()) {
        const QString chunk = TextoIndicador(e.pedaco());
        ProcessaPesagemModelo(pesagem, p, chunk);
        // Checked on every chunk, also after the comparison has stopped.
        if (pesagem.StringLida.size() > TamanhoMaximoStringLida || !std::isfinite(pesagem.Peso))
            std::abort();
        // One chunk above 2048 characters ends the comparison for good: the reference misses that
        // chunk, so its record no longer matches the stream.
        comparando = comparando && chunk.size() <= 2048;
        if (!comparando)
            continue;
        literal::ProcessaPesagemModelo(referencia, p, chunk);
        // The weights must be exactly equal, with no tolerance; a NaN in the reference counts as a
        // difference.
        if (!(pesagem.Peso == referencia.Peso) || pesagem.PesoTela != referencia.PesoTela
            || pesagem.StringLida != referencia.StringLida || pesagem.LeuString != referencia.LeuString
            || pesagem.LeiturasIdenticas != referencia.LeiturasIdenticas
            || pesagem.EstabilizadoModulo != referencia.EstabilizadoModulo
            || pesagem.EstabilizadoSistema != referencia.EstabilizadoSistema)
            diverge(p, pesagem, referencia, chunk);
        const QString ini = literal::CaracterCodigo(p.CaracterInicio);
        const QString fim = literal::CaracterCodigo(p.CaracterFim);
        // Compares the frame search on this chunk alone, apart from anything the records hold.
        if (ExtraiUltimoQuadro(ini, fim, chunk) != literal::UltimoQuadro(ini, fim, chunk))
            std::abort();
    }
    return 0;
}
