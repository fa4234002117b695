#pragma once
// The scale unit's shared routines: field helpers, the workstation's peripheral parameters, the
// links to the indicator and the model routine of the indicator messages.
#include "CarregaParametrizacaoPeriferico.h"
#include "Comunicacao.h"
#include "FieldHelpers.h"
#include "ParametrizacaoPeriferico.h"
#include "PesagemModelo.h"
#include "TextoIndicador.h"
