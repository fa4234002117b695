#pragma once
// The model routine written out step by step as the suite states it, beside which the fuzz target
// runs ProcessaPesagemModelo. Shares with the module only the record types, the number conversion
// and the display mask. Deliberate departures of the module are marked "departure" and reproduced.
#include "TextoLiteral.h"
#include "platform/format/NumberFormat.h"
#include "scale/PesagemModelo.h"
#include "scale/TextoIndicador.h"

#include <QString>
#include <cmath>
#include <optional>

namespace literal {

inline QString CaracterCodigo(qint32 codigo)
{
    const std::optional<QChar> c = CaracterDoCodigo(codigo);
    return c ? QString(*c) : QString();
}

inline QString UltimoQuadro(const QString &inicio, const QString &fim, const QString &texto)
{
    QString resultado;
    QString r = texto;
    for (;;) {
        const qint64 i = Pos(inicio, r);
        const qint64 f = Pos(fim, r);
        if (i > 0 && f > 0 && f >= i) {
            resultado = Copy(r, i, f - i + 1);
            Delete(r, 1, f);
        } else if (i > 0 && f > 0) {
            Delete(r, 1, f);
        } else {
            return resultado;
        }
    }
}

inline void ProcessaPesagemModelo(TPesagem &pesagem, const TParametrizacaoPeriferico &p, const QString &s)
{
    pesagem.EstabilizadoModulo = false;
    pesagem.EstabilizadoSistema = false;
    pesagem.LeuString = false;
    if (p.ArmazenaBuffer)
        pesagem.StringLida = pesagem.StringLida + s;
    else
        pesagem.StringLida = s;

    const QString inicio = CaracterCodigo(p.CaracterInicio);
    const QString fim = CaracterCodigo(p.CaracterFim);
    QString x;
    if (p.Balanca.toUpper() == u"TOLEDO")
        x = pesagem.StringLida;
    else if (p.Balanca.toUpper() == u"LIDER")
        x = UltimoQuadro(inicio, fim, pesagem.StringLida);

    const qint64 i = Pos(inicio, x);
    const qint64 f = Pos(fim, x);
    if (!(i > 0 && f > 0 && i < f)) {
        // Departure (a choice left open): text waiting for a frame is capped at its last
        // TamanhoMaximoStringLida characters, or from its last start character when that is later.
        if (Length(pesagem.StringLida) > TamanhoMaximoStringLida) {
            qint64 corte = Length(pesagem.StringLida) - TamanhoMaximoStringLida;
            for (qint64 k = Length(pesagem.StringLida); k > corte && Length(inicio) > 0; --k) {
                if (Copy(pesagem.StringLida, k, 1) == inicio) {
                    corte = k - 1;
                    break;
                }
            }
            Delete(pesagem.StringLida, 1, corte);
        }
        return;
    }

    const QString estabilidade = Copy(x, i + qint64(p.PosicoesInicioEstab), 1);
    // Copy clamps a position below 1 to 1; the stability character must be at the position itself.
    const bool posicaoEstabValida = i + qint64(p.PosicoesInicioEstab) >= 1;

    // Departure (the mend): the weight is the field's when it is a well-formed number, its sign
    // kept; a mark between digits only separates them (the decimals come from the settings).
    const QString campo = Copy(x, i + qint64(p.PosicoesInicioPeso), p.TamanhoString);
    const auto digitosComMarca = [](const QString &a) -> std::optional<double> {
        QString d;
        bool marca = false;
        for (qint64 k = 1; k <= Length(a); ++k) {
            const QChar c = a.at(k - 1);
            if (c >= u'0' && c <= u'9')
                d += c;
            else if ((c == u'.' || c == u',') && !marca && k > 1 && k < Length(a))
                marca = true;
            else
                return std::nullopt;
        }
        if (Length(d) == 0)
            return std::nullopt;
        return ConverteNumero(d);
    };
    std::optional<double> numero = CampoBemFormado(campo, p.TamanhoString, digitosComMarca);
    const QString modelo = p.Balanca.toUpper();
    if (numero && modelo == u"TOLEDO" && p.PosicoesInicioPeso >= 4) {
        // The second status byte: 0x20 set, bit 1 the sign, bit 2 out of range.
        const QString status = i + 2 <= Length(x) ? Copy(x, i + 2, 1) : QString();
        if (Length(status) == 1 && (status.at(0).unicode() & 0xE0) == 0x20) {
            if (status.at(0).unicode() & 0x04)
                numero.reset();
            else if (status.at(0).unicode() & 0x02)
                numero = -*numero;
        }
    } else if (numero && modelo == u"LIDER") {
        const qint64 inicioCampo = i + qint64(p.PosicoesInicioPeso) < 1 ? 1 : i + qint64(p.PosicoesInicioPeso);
        if (DigitoEm(x, inicioCampo + p.TamanhoString))
            numero.reset();
    }
    double v = 0;
    if (numero) {
        const double r = *numero / std::pow(10.0, double(p.NumeroDecimais));
        // Departure: a value outside double range is no reading.
        if (std::isfinite(r) && std::isfinite(std::pow(10.0, double(p.NumeroDecimais)))
            && std::pow(10.0, double(p.NumeroDecimais)) != 0) {
            v = r;
            pesagem.LeuString = true;
        }
    }

    const double anterior = pesagem.Peso;
    if (anterior - p.VariacaoVerificacaoPeso <= v && v <= anterior + p.VariacaoVerificacaoPeso && v > 0)
        pesagem.LeiturasIdenticas = pesagem.LeiturasIdenticas + 1;
    else
        pesagem.LeiturasIdenticas = 0;
    pesagem.EstabilizadoSistema = pesagem.LeiturasIdenticas >= p.QuantidadeVerificacaoPeso;
    // Departure: no character (position outside the frame) is never the stability mark.
    pesagem.EstabilizadoModulo = posicaoEstabValida && Length(estabilidade) > 0 && estabilidade == p.CaracterEstab;
    pesagem.Peso = v;
    try {
        pesagem.PesoTela = fmt::formatFloat(p.MascaraStringPeso, v);
    } catch (...) {
    }
    pesagem.StringLida = QString();
}

} // namespace literal
