#pragma once
// The weight-message routine written out step by step as the suite states it, with 1-based text
// positions and no shared helpers except the number conversion (whose treatment of blanks and
// signs is the module's own choice). The fuzz targets run it beside TBalanca on the same messages:
// any difference in weight, stability, "processed" flag, counters or cut messages is a fault in one
// of them. Deliberate departures of the module are marked "departure" and reproduced here.
#include "TextoLiteral.h"
#include "scale/TextoIndicador.h"

#include <QString>
#include <cmath>
#include <optional>

class TBalancaLiteral {
public:
    // Configuration, set by the fuzz target exactly as on the TBalanca beside it.
    qint16 FPosicaoCaracterEstabilizacao = 0;
    QString FCaracterPesoEstavel;
    qint16 FPosicaoInicioPeso = 0;
    qint16 FTamanhoPeso = 0;
    qint16 FCasasDecimaisPeso = 0;
    qint16 FUtilizaEstabilizacaoBalanca = 0;
    qint16 FQuantidadeVerificacoesPeso = 0;
    bool FUtilizaProtocoloPrt1 = false;
    qint16 FProtocoloCapturaPeso = 0;
    qint32 FCaracterInicioString = 0;
    qint16 FTamanhoBuffer = 0;
    qint16 FFormaEnvioPeso = 0;
    qint16 FPosicaoInicioIndicadorPesagem = 0;
    qint16 FTamanhoIndicadorPesagem = 0;

    // State.
    double FPesoAnterior = 0;
    double FPesoAnteriorChecagem = 0;
    double FPeso = 0;
    bool FPesoEstavel = false;
    bool FStringProcessada = false;
    bool FPesoEstavelAnterior = false;
    QString FStringSerial;
    bool FProtocoloVazio = false; // the bracketed message held nothing to read
    qint32 QuantidadeVezesPesoVerificado = 0;
    qint32 QuantidadeChecagemPeso = 0;
    double vSeqPesagemAnterior = 0;

    void processarString(const QString &S)
    {
        // Steps 5 and 6 run under one failure guard; a failure is a "throw" here.
        FStringProcessada = false;
        if (FTamanhoBuffer > 0 && literal::Length(S) != FTamanhoBuffer) {
            Restore();
            return;
        }
        if (FFormaEnvioPeso == 1) {
            const double q = ExtraiSequenciaPesagem(S);
            if (q != vSeqPesagemAnterior) {
                FPesoAnterior = FPeso;
                FPesoEstavel = true;
                FPeso = 0;
                QuantidadeVezesPesoVerificado = 0;
                FStringProcessada = true;
                vSeqPesagemAnterior = q;
                return;
            }
        }
        if (FProtocoloCapturaPeso == 2) {
            QString u = S;
            literal::DeleteFirst(u, QStringLiteral("["));
            literal::DeleteFirst(u, QStringLiteral("]"));
            if (literal::Pos(QStringLiteral("["), u) > 0 || literal::Pos(QStringLiteral("]"), u) > 0) {
                Restore();
                return;
            }
            literal::DeleteFirst(u, QStringLiteral("."));
            if (literal::Pos(QStringLiteral("."), u) > 0) {
                Restore();
                return;
            }
            for (qint64 i = 2; i <= literal::Length(u); ++i) {
                if (u.at(i - 1) == u'U') {
                    Restore();
                    return;
                }
            }
            literal::DeleteFirst(u, QStringLiteral("U"));
            if (literal::Pos(QStringLiteral("U"), u) > 0) {
                Restore();
                return;
            }
            FStringProcessada = true;
        }

        bool falhou = false;
        if (FProtocoloCapturaPeso == 2) {
            const std::optional<double> v = ExtraiPesoProtocolo(S);
            if (!v) {
                falhou = true;
                // Departure (the mend): a value that is no number is no reading at all; only the
                // empty message keeps what the screening set.
                if (!FProtocoloVazio)
                    FStringProcessada = false;
            } else {
                FPeso = *v;
            }
        } else {
            // Departure (the mend): a field that is no weight is no reading, never the previous
            // weight counted as a repetition.
            const std::optional<double> peso = ExtraiPeso(S);
            if (!peso) {
                Restore();
                return;
            }
            FPeso = *peso;
            if (FPeso == FPesoAnterior)
                QuantidadeVezesPesoVerificado = QuantidadeVezesPesoVerificado + 1;
            else
                QuantidadeVezesPesoVerificado = 0;
            const QString caracter = CaracterEstabilizacao(S);
            if (FFormaEnvioPeso == 1)
                FPesoEstavel = true;
            // Departure: an empty stability text (position outside the message, or no character
            // configured) is never a stability mark.
            else if (FUtilizaEstabilizacaoBalanca == 1 && caracter == FCaracterPesoEstavel && literal::Length(caracter) > 0)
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
        if (falhou) {
            Restore();
            return;
        }

        if (FProtocoloCapturaPeso == 2) {
            if (FPeso == FPesoAnteriorChecagem)
                QuantidadeChecagemPeso = QuantidadeChecagemPeso + 1;
            else
                QuantidadeChecagemPeso = 0;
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

    QString geraStringLeitura(const QString &str)
    {
        qint64 n = FTamanhoBuffer;
        if (n == 0)
            n = 25;
        FStringSerial = FStringSerial + str;
        if (literal::Length(FStringSerial) < n)
            return QString();
        qint64 a = 0;
        for (qint64 i = 1; i <= literal::Length(FStringSerial); ++i) {
            if (qint64(FStringSerial.at(i - 1).unicode()) == FCaracterInicioString) {
                a = i;
                break;
            }
        }
        QString resultado;
        if (a != 0) {
            const QString m = literal::Copy(FStringSerial, a + 1, n);
            if (literal::Length(m) < n) {
                literal::Delete(FStringSerial, 1, a - 1);
            } else {
                resultado = m;
                literal::Delete(FStringSerial, 1, a + n);
            }
        }
        if (literal::Length(FStringSerial) > 200)
            FStringSerial = literal::Copy(FStringSerial, literal::Length(FStringSerial) - 200 + 1, 200);
        return resultado;
    }

private:
    void Restore()
    {
        FPeso = FPesoAnterior;
        FPesoEstavel = FPesoEstavelAnterior;
    }

    QString CaracterEstabilizacao(const QString &s) const { return literal::Copy(literal::SemCrLf(s), FPosicaoCaracterEstabilizacao, 1); }

    // Steps 3 to 5 of the fixed-position weight; nothing when the field is not a number.
    static std::optional<double> CampoNumerico(QString w)
    {
        literal::DeleteFirst(w, QStringLiteral(","));
        literal::DeleteFirst(w, QStringLiteral("."));
        QString c = w;
        literal::DeleteFirst(c, QStringLiteral("."));
        c.remove(u' ');
        if (literal::Digitos(w) != c)
            return std::nullopt;
        return ConverteNumero(w);
    }

    std::optional<double> ExtraiPeso(const QString &s) const
    {
        const QString t = literal::SemCrLf(s);
        const QString w = literal::Copy(t, FPosicaoInicioPeso, FTamanhoPeso);
        const std::optional<double> v = literal::CampoBemFormado(w, FTamanhoPeso, CampoNumerico);
        const qint64 inicio = FPosicaoInicioPeso < 1 ? 1 : FPosicaoInicioPeso;
        if (!v || literal::DigitoEm(t, inicio + FTamanhoPeso))
            return std::nullopt;
        // Departure: decimals that take the divisor or the weight out of double range give no weight.
        const double divisor = std::pow(10.0, double(FCasasDecimaisPeso));
        if (!std::isfinite(divisor) || divisor == 0 || !std::isfinite(*v / divisor))
            return std::nullopt;
        return *v / divisor;
    }

    double ExtraiSequenciaPesagem(const QString &s)
    {
        const QString t = literal::SemCrLf(s);
        const QString r = literal::Copy(t, FPosicaoInicioIndicadorPesagem, literal::Length(t));
        const qint64 b = literal::Pos(QStringLiteral(" "), r);
        FTamanhoIndicadorPesagem = qint16(b);
        FPosicaoInicioPeso = qint16(FPosicaoInicioIndicadorPesagem + b);
        const QString q = literal::Copy(t, FPosicaoInicioIndicadorPesagem, FTamanhoIndicadorPesagem);
        const std::optional<double> v = CampoNumerico(q);
        return v ? *v : vSeqPesagemAnterior;
    }

    std::optional<double> ExtraiPesoProtocolo(const QString &s)
    {
        QString t = literal::SemCrLf(s);
        literal::DeleteFirst(t, QStringLiteral("["));
        literal::DeleteFirst(t, QStringLiteral("]"));
        QString trocado;
        for (qint64 i = 1; i <= literal::Length(t); ++i)
            trocado += t.at(i - 1) == u'.' ? SeparadorDecimal() : QString(t.at(i - 1));
        t = trocado;
        FProtocoloVazio = literal::Length(t) == 0;
        if (literal::Length(t) == 0)
            return std::nullopt; // the whole message fails
        const QChar primeiro = t.at(0);
        FPesoEstavel = primeiro == u'-' || (primeiro >= u'0' && primeiro <= u'9');
        if (primeiro == u'U')
            literal::Delete(t, 1, 1);
        const std::optional<double> v = ConverteNumero(t);
        if (!v || !std::isfinite(*v))
            return std::nullopt; // departure (the mend): no number, no reading
        if (*v == FPesoAnterior)
            QuantidadeVezesPesoVerificado = QuantidadeVezesPesoVerificado + 1;
        else
            QuantidadeVezesPesoVerificado = 0;
        if (FUtilizaEstabilizacaoBalanca == 0 && QuantidadeVezesPesoVerificado < FQuantidadeVerificacoesPeso)
            FPesoEstavel = false;
        if (FQuantidadeVerificacoesPeso == 0 && FUtilizaEstabilizacaoBalanca == 0)
            FPesoEstavel = false;
        FPesoAnterior = FPeso;
        return *v;
    }
};
