#pragma once
// The model routine: frames an indicator message by the configured scale model (the whole buffer,
// or its last complete frame), reads the weight at offsets from the start character and judges
// stability by a tolerance band.
#include "ParametrizacaoPeriferico.h"
#include "TextoIndicador.h"

#include <QString>
#include <QtGlobal>

struct TPesagem {
    double Peso = 0;
    QString PesoTela;
    QString StringLida;
    bool LeuString = false;
    qint32 LeiturasIdenticas = 0;
    bool EstabilizadoModulo = false;
    bool EstabilizadoSistema = false;
    // The last call found a frame, and what its weight field held: LeuString only for a
    // well-formed weight (negative included), never for garbage, an overload or an underload.
    bool LeuQuadro = false;
    SituacaoLeitura Situacao = SituacaoLeitura::Invalida;
};

// Longest text kept waiting for a frame to complete. An indicator frame is a few dozen
// characters, so a frame in progress always fits; past this only the tail is kept, from its last
// start character when there is one, so a stream that never frames cannot grow without end and
// the next start character resynchronises it.
inline constexpr qsizetype TamanhoMaximoStringLida = 512;

// The last complete frame of `texto` (start and end texts included), or empty.
QString ExtraiUltimoQuadro(const QString &inicio, const QString &fim, const QString &texto);

// Processes one received chunk into `pesagem`; never throws.
void ProcessaPesagemModelo(TPesagem &pesagem, const TParametrizacaoPeriferico &parametros,
                           const QString &s);
