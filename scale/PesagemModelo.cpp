#include "PesagemModelo.h"

#include "FieldHelpers.h"
#include "TextoIndicador.h"
#include "platform/format/NumberFormat.h"

#include <algorithm>
#include <limits>

namespace {

QString textoDoCodigo(qint32 codigo)
{
    const std::optional<QChar> c = CaracterDoCodigo(codigo);
    return c ? QString(*c) : QString();
}

// The character at a 1-based position, or empty when the position is outside the text.
QString caracterNaPosicao(const QString &s, qint64 posicao)
{
    if (posicao < 1 || posicao > s.size())
        return QString();
    return QString(s.at(posicao - 1));
}

void limitaStringLida(QString &stringLida, const QString &inicio)
{
    if (stringLida.size() <= TamanhoMaximoStringLida)
        return;
    qsizetype corte = stringLida.size() - TamanhoMaximoStringLida;
    if (!inicio.isEmpty()) {
        // Searched by hand: QString::lastIndexOf finds a NUL start character in the terminator
        // past the end, which would drop the whole text.
        const auto ultimo = std::find(stringLida.crbegin(), stringLida.crend(), inicio.front());
        if (ultimo != stringLida.crend())
            corte = qMax(corte, qsizetype(stringLida.crend() - ultimo) - 1);
    }
    stringLida.remove(0, corte);
}

// Digits with at most one decimal mark between them; nothing else is a weight.
std::optional<double> digitosComMarca(const QString &t)
{
    QString digitos;
    bool marca = false;
    for (qsizetype k = 0; k < t.size(); ++k) {
        const QChar c = t.at(k);
        if (c >= u'0' && c <= u'9') {
            digitos.append(c);
        } else if ((c == u'.' || c == u',') && !marca && k > 0 && k + 1 < t.size()) {
            marca = true;
        } else {
            return std::nullopt;
        }
    }
    if (digitos.isEmpty())
        return std::nullopt;
    return ConverteNumero(digitos);
}

// The continuous-output model's second status byte (0x20 set, flags in the low bits): bit 1 is the
// sign of the weight, bit 2 a weight out of the indicator's range, over or under by the sign.
void aplicaStatus(CampoPeso &campo, const QString &status)
{
    if (status.isEmpty() || campo.situacao != SituacaoLeitura::Valida)
        return;
    const char16_t b = status.front().unicode();
    if ((b & 0xE0) != 0x20)
        return;
    const bool negativo = (b & 0x02) != 0;
    if (b & 0x04) {
        campo.situacao = negativo ? SituacaoLeitura::AbaixoDeZero : SituacaoLeitura::Sobrecarga;
        return;
    }
    if (negativo)
        campo.valor = -campo.valor;
}

void processa(TPesagem &pesagem, const TParametrizacaoPeriferico &parametros, const QString &s)
{
    if (parametros.ArmazenaBuffer)
        pesagem.StringLida += s;
    else
        pesagem.StringLida = s;

    const QString inicio = textoDoCodigo(parametros.CaracterInicio);
    const QString fim = textoDoCodigo(parametros.CaracterFim);

    // Other models have no framing: they never yield a weight here.
    const QString modelo = parametros.Balanca.toUpper();
    QString x;
    if (modelo == u"TOLEDO")
        x = pesagem.StringLida;
    else if (modelo == u"LIDER")
        x = ExtraiUltimoQuadro(inicio, fim, pesagem.StringLida);

    const qint64 i = PosicaoTexto(inicio, x);
    const qint64 f = PosicaoTexto(fim, x);
    if (i == 0 || f == 0 || i >= f) {
        limitaStringLida(pesagem.StringLida, inicio);
        return;
    }

    const QString estabilidade = caracterNaPosicao(x, i + qint64(parametros.PosicoesInicioEstab));

    // The field as it came, padding included: a field cut short by the frame's end is no weight.
    const QString campoPeso = CopiaTexto(x, i + qint64(parametros.PosicoesInicioPeso), parametros.TamanhoString);
    CampoPeso campo = LeCampoPeso(campoPeso, parametros.TamanhoString, digitosComMarca);
    if (modelo == u"TOLEDO" && parametros.PosicoesInicioPeso >= 4) {
        // Status bytes only where the layout leaves room for them before the weight; the tare
        // follows the weight.
        aplicaStatus(campo, caracterNaPosicao(x, i + 2));
    } else if (modelo == u"LIDER"
               && DigitoNaPosicao(x, qMax<qint64>(i + parametros.PosicoesInicioPeso, 1) + parametros.TamanhoString)) {
        campo.situacao = SituacaoLeitura::Invalida;
    }
    pesagem.LeuQuadro = true;
    pesagem.Situacao = campo.situacao;
    double v = 0;
    if (campo.situacao == SituacaoLeitura::Valida) {
        // The decimals come from the settings: a mark in the field only separates the digits.
        if (const std::optional<double> valor = AplicaCasasDecimais(campo.valor, parametros.NumeroDecimais)) {
            v = *valor;
            pesagem.LeuString = true;
        } else {
            pesagem.Situacao = SituacaoLeitura::Invalida;
        }
    }
    const double anterior = pesagem.Peso;
    const double variacao = parametros.VariacaoVerificacaoPeso;
    if (anterior - variacao <= v && v <= anterior + variacao && v > 0) {
        if (pesagem.LeiturasIdenticas < std::numeric_limits<qint32>::max())
            ++pesagem.LeiturasIdenticas;
    } else {
        pesagem.LeiturasIdenticas = 0;
    }
    pesagem.EstabilizadoSistema = pesagem.LeiturasIdenticas >= parametros.QuantidadeVerificacaoPeso;
    pesagem.EstabilizadoModulo = !estabilidade.isEmpty() && estabilidade == parametros.CaracterEstab;

    pesagem.Peso = v;
    try {
        pesagem.PesoTela = fmt::formatFloat(parametros.MascaraStringPeso, v);
    } catch (...) {
        // The display keeps its previous text.
    }
    pesagem.StringLida.clear();
}

} // namespace

QString ExtraiUltimoQuadro(const QString &inicio, const QString &fim, const QString &texto)
{
    if (inicio.isEmpty() || fim.isEmpty())
        return QString();
    // Cutting the front of the text after each frame or stray end is done by moving the search
    // base: a start text found at or after the new base is still the first one there, so every
    // character is scanned once even for long chunks.
    QString resultado;
    qsizetype i = texto.indexOf(inicio);
    qsizetype f = texto.indexOf(fim);
    while (i >= 0 && f >= 0) {
        if (f >= i)
            resultado = texto.mid(i, f - i + 1);
        const qsizetype base = f + 1;
        if (i < base)
            i = texto.indexOf(inicio, base);
        f = texto.indexOf(fim, base);
    }
    return resultado;
}

void ProcessaPesagemModelo(TPesagem &pesagem, const TParametrizacaoPeriferico &parametros,
                           const QString &s)
{
    pesagem.EstabilizadoModulo = false;
    pesagem.EstabilizadoSistema = false;
    pesagem.LeuString = false;
    pesagem.LeuQuadro = false;
    pesagem.Situacao = SituacaoLeitura::Invalida;
    try {
        processa(pesagem, parametros, s);
    } catch (...) {
        // Only running out of memory gets here: drop what was buffered and go on.
        pesagem.StringLida.clear();
    }
}
