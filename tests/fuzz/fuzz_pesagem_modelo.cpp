// ProcessaPesagemModelo with every framing and setting, over a stream of chunks; also checks the
// frame search against the routine as written, on inputs short enough for the literal form.
#include "EntradaFuzz.h"
#include "platform/format/FormatSettings.h"
#include "scale/PesagemModelo.h"
#include "scale/TextoIndicador.h"

#include <cmath>
#include <cstdlib>

namespace {

QString ultimoQuadroLiteral(const QString &inicio, const QString &fim, const QString &texto)
{
    QString resultado;
    QString r = texto;
    for (;;) {
        const qsizetype i = inicio.isEmpty() ? -1 : r.indexOf(inicio);
        const qsizetype f = fim.isEmpty() ? -1 : r.indexOf(fim);
        if (i >= 0 && f >= 0 && f >= i) {
            resultado = r.mid(i, f - i + 1);
            r.remove(0, f + 1);
        } else if (i >= 0 && f >= 0) {
            r.remove(0, f + 1);
        } else {
            return resultado;
        }
    }
}

QString caracter(qint32 codigo)
{
    const std::optional<QChar> c = CaracterDoCodigo(codigo);
    return c ? QString(*c) : QString();
}

} // namespace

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
    fmt::FormatSettings::setCurrent(s);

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
    while (!e.vazia()) {
        const QString chunk = TextoIndicador(e.pedaco());
        ProcessaPesagemModelo(pesagem, p, chunk);
        if (pesagem.StringLida.size() > TamanhoMaximoStringLida || !std::isfinite(pesagem.Peso))
            std::abort();
        if (chunk.size() <= 512) {
            const QString ini = caracter(p.CaracterInicio);
            const QString fim = caracter(p.CaracterFim);
            if (ExtraiUltimoQuadro(ini, fim, chunk) != ultimoQuadroLiteral(ini, fim, chunk))
                std::abort();
        }
    }
    return 0;
}
