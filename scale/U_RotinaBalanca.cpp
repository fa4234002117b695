#include "U_RotinaBalanca.h"

#include "TextoIndicador.h"

#include <cmath>
#include <limits>

namespace {

void removePrimeiro(QString &s, QChar c)
{
    const qsizetype i = s.indexOf(c);
    if (i >= 0)
        s.remove(i, 1);
}

// Counts consecutive repetitions; stops at the top instead of wrapping after years of readings.
void contaRepeticao(qint32 &contador, bool repetiu)
{
    if (!repetiu)
        contador = 0;
    else if (contador < std::numeric_limits<qint32>::max())
        ++contador;
}

// Digits and blanks with at most one comma and two full stops; the surviving full stop reaches
// the conversion, which accepts it only where it is the workstation's decimal separator.
std::optional<double> leCampoNumerico(QString w)
{
    removePrimeiro(w, u',');
    removePrimeiro(w, u'.');
    QString c = w;
    removePrimeiro(c, u'.');
    c.remove(u' ');
    if (SomenteNumeros(w) != c)
        return std::nullopt;
    return ConverteNumero(w);
}

// A bracketed message without its line breaks and its first pair of brackets.
QString textoColchetes(const QString &s)
{
    QString t = SemQuebrasLinha(s);
    removePrimeiro(t, u'[');
    removePrimeiro(t, u']');
    return t;
}

} // namespace

QString TBalanca::CaracterEstabilizacao(const QString &s) const
{
    return CopiaTexto(SemQuebrasLinha(s), FPosicaoCaracterEstabilizacao, 1);
}

double TBalanca::DivisorCasasDecimais() const
{
    return PotenciaDez(FCasasDecimaisPeso);
}

CampoPeso TBalanca::campoPeso(const QString &s) const
{
    // The whole field must be there: a message cut short is no reading, never a smaller weight.
    const QString t = SemQuebrasLinha(s);
    const QString w = CopiaTexto(t, FPosicaoInicioPeso, FTamanhoPeso);
    CampoPeso campo = LeCampoPeso(w, FTamanhoPeso, leCampoNumerico);
    if (DigitoNaPosicao(t, qint64(qMax<qint16>(FPosicaoInicioPeso, 1)) + FTamanhoPeso))
        campo.situacao = SituacaoLeitura::Invalida;
    return campo;
}

std::optional<double> TBalanca::ExtraiPeso(const QString &s)
{
    const CampoPeso campo = campoPeso(s);
    FSituacao = campo.situacao;
    if (campo.situacao != SituacaoLeitura::Valida)
        return std::nullopt;
    // Decimals that take the divisor out of double range make no weight.
    const std::optional<double> peso = AplicaCasasDecimais(campo.valor, FCasasDecimaisPeso);
    if (!peso) {
        FSituacao = SituacaoLeitura::Invalida;
        return std::nullopt;
    }
    return peso;
}

double TBalanca::ExtraiSequenciaPesagem(const QString &s)
{
    const QString t = SemQuebrasLinha(s);
    const QString r = CopiaTexto(t, FPosicaoInicioIndicadorPesagem, t.size());
    const qint64 b = PosicaoTexto(QStringLiteral(" "), r);
    // The weight field starts right after the blank that closes the sequence number. Both
    // properties are 16-bit, as the indicator settings are, and keep their new values.
    FTamanhoIndicadorPesagem = qint16(b);
    FPosicaoInicioPeso = qint16(FPosicaoInicioIndicadorPesagem + b);
    const QString q = CopiaTexto(t, FPosicaoInicioIndicadorPesagem, FTamanhoIndicadorPesagem);
    const std::optional<double> v = leCampoNumerico(q);
    return v ? *v : vSeqPesagemAnterior;
}

std::optional<double> TBalanca::ExtraiPesoProtocolo(const QString &s)
{
    QString t = textoColchetes(s);
    t.replace(QStringLiteral("."), SeparadorDecimal());
    if (t.isEmpty())
        return std::nullopt;

    const QChar primeiro = t.at(0);
    FPesoEstavel = primeiro == u'-' || (primeiro >= u'0' && primeiro <= u'9');
    if (primeiro == u'U')
        t.remove(0, 1);

    const std::optional<double> v = ConverteNumero(t);
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    FSituacao = SituacaoLeitura::Valida;

    contaRepeticao(QuantidadeVezesPesoVerificado, *v == FPesoAnterior);
    if (FUtilizaEstabilizacaoBalanca == 0 && QuantidadeVezesPesoVerificado < FQuantidadeVerificacoesPeso)
        FPesoEstavel = false;
    if (FQuantidadeVerificacoesPeso == 0 && FUtilizaEstabilizacaoBalanca == 0)
        FPesoEstavel = false;
    FPesoAnterior = FPeso;
    return *v;
}

void TBalanca::restaura()
{
    FPeso = FPesoAnterior;
    FPesoEstavel = FPesoEstavelAnterior;
}

void TBalanca::processarString(const QString &stringBalanca)
{
    try {
        processa(stringBalanca);
    } catch (...) {
        // An indicator message must never break the screen that receives it.
        restaura();
    }
}

void TBalanca::processa(const QString &S)
{
    FStringProcessada = false;
    FSituacao = SituacaoLeitura::Invalida;

    if (FTamanhoBuffer > 0 && S.size() != FTamanhoBuffer) {
        restaura();
        return;
    }

    if (FFormaEnvioPeso == 1) {
        const double q = ExtraiSequenciaPesagem(S);
        if (q != vSeqPesagemAnterior) {
            // A new weighing starts at zero, and stable, until its weights arrive.
            FPesoAnterior = FPeso;
            FPesoEstavel = true;
            FPeso = 0;
            QuantidadeVezesPesoVerificado = 0;
            FStringProcessada = true;
            vSeqPesagemAnterior = q;
            FSituacao = SituacaoLeitura::Valida;
            return;
        }
    }

    const bool protocoloColchetes = FProtocoloCapturaPeso == 2;
    if (protocoloColchetes) {
        QString u = S;
        removePrimeiro(u, u'[');
        removePrimeiro(u, u']');
        if (u.contains(u'[') || u.contains(u']')) {
            restaura();
            return;
        }
        removePrimeiro(u, u'.');
        if (u.contains(u'.')) {
            restaura();
            return;
        }
        if (u.indexOf(u'U') >= 1) {
            restaura();
            return;
        }
        removePrimeiro(u, u'U');
        if (u.contains(u'U')) {
            restaura();
            return;
        }
        FStringProcessada = true;
    }

    if (protocoloColchetes) {
        const bool vazia = textoColchetes(S).isEmpty();
        const std::optional<double> v = ExtraiPesoProtocolo(S);
        if (!v) {
            // An empty message leaves StringProcessada as the screening set it; a value that is no
            // number is no reading at all.
            if (!vazia)
                FStringProcessada = false;
            restaura();
            return;
        }
        FPeso = *v;
    } else {
        const std::optional<double> peso = ExtraiPeso(S);
        if (!peso) {
            // Never the previous weight in its place: the message simply did not read.
            restaura();
            return;
        }
        FPeso = *peso;
        contaRepeticao(QuantidadeVezesPesoVerificado, FPeso == FPesoAnterior);

        const QString caracter = CaracterEstabilizacao(S);
        if (FFormaEnvioPeso == 1)
            FPesoEstavel = true;
        else if (FUtilizaEstabilizacaoBalanca == 1 && !caracter.isEmpty() && caracter == FCaracterPesoEstavel)
            FPesoEstavel = true;
        else if (FUtilizaEstabilizacaoBalanca == 0 && QuantidadeVezesPesoVerificado >= FQuantidadeVerificacoesPeso)
            FPesoEstavel = true;
        else
            FPesoEstavel = false;
        if (FQuantidadeVerificacoesPeso == 0 && FUtilizaEstabilizacaoBalanca == 0)
            FPesoEstavel = false;
        if (FUtilizaProtocoloPrt1)
            FPesoEstavel = true;

        FPesoAnterior = FPeso;
        FPesoEstavelAnterior = FPesoEstavel;
    }

    if (protocoloColchetes) {
        // A bracketed value is taken only once it has come three times in a row.
        contaRepeticao(QuantidadeChecagemPeso, FPeso == FPesoAnteriorChecagem);
        FPesoAnteriorChecagem = FPeso;
        if (QuantidadeChecagemPeso >= 2) {
            FStringProcessada = true;
        } else {
            FPeso = FPesoAnterior;
            FPesoEstavelAnterior = FPesoEstavel;
            FStringProcessada = false;
        }
    } else {
        FStringProcessada = true;
    }
}

QString TBalanca::geraStringLeitura(const QString &str)
{
    try {
        const qint64 n = FTamanhoBuffer == 0 ? 25 : FTamanhoBuffer;
        FStringSerial += str;
        if (FStringSerial.size() < n)
            return QString();

        qint64 a = 0;
        for (qsizetype i = 0; i < FStringSerial.size(); ++i) {
            if (FStringSerial.at(i).unicode() == FCaracterInicioString) {
                a = i + 1;
                break;
            }
        }

        QString resultado;
        if (a != 0) {
            const QString m = CopiaTexto(FStringSerial, a + 1, n);
            if (m.size() < n) {
                // Incomplete: keep it from its start character for the next chunk.
                FStringSerial.remove(0, a - 1);
            } else {
                resultado = m;
                if (a + n > 0)
                    FStringSerial.remove(0, a + n);
            }
        }
        if (FStringSerial.size() > 200)
            FStringSerial = FStringSerial.right(200);
        return resultado;
    } catch (...) {
        FStringSerial.clear();
        return QString();
    }
}
