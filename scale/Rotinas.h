#pragma once
// The scale unit's shared routines: field helpers, the workstation's peripheral parameters and the
// model routine of the indicator messages.
#include "CarregaParametrizacaoPeriferico.h"
#include "FieldHelpers.h"
#include "ParametrizacaoPeriferico.h"
#include "PesagemModelo.h"
#include "TextoIndicador.h"
