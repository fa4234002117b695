#pragma once
// The demo workstation's scale parameters (generic frame: STX, 'D' stable at position 2, six weight
// digits at 3, CR; 9600 8N1), the layout the indicator simulator sends by default.
#include "scale/ParametrizacaoPeriferico.h"

namespace testsupport {

inline TParametrizacaoPeriferico parametrosDemo()
{
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.TipoRotinaBalanca = QStringLiteral("G");
    p.CaracterInicio = 2;
    p.CaracterFim = 13;
    p.PosicoesInicioEstab = 2;
    p.CaracterEstab = QStringLiteral("D");
    p.PosicoesInicioPeso = 3;
    p.TamanhoString = 6;
    p.NumeroDecimais = 0;
    p.UtilizaEstabilizacaoBalanca = 1;
    p.BitsSegundos = 9600;
    p.BitsDados = 8;
    p.BitsParada = 1;
    return p;
}

} // namespace testsupport
