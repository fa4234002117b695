#pragma once
#include "ParametrizacaoPeriferico.h"

// The workstation's peripheral parameters for a company: one statement on "Data_Base". A non-zero
// item selects that scale item instead of the default one. No row: Parametrizado is false and
// the rest keeps the no-row values.
TParametrizacaoPeriferico CarregaParametrizacaoPeriferico(qint32 codigoEmpresa, const QString &nomeEstacao,
                                                          qint32 itemBalanca = 0);
