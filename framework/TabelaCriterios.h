#pragma once
// The filter criteria of the list screens: one LinhaCriterio row per criterion (CONECTOR, CAMPO,
// OPERADOR, VALOR1, VALOR2), held by a query used as an in-memory table. Its statement opens
// empty, and its update statements are comments that only make the cached rows editable: the
// rows never reach the database.
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

// Gives q the criteria statement, cached updates and upd (filled here) as update object.
void PreparaTabelaCriterios(db::Query &q, db::UpdateSql &upd);

// Reopens target (which empties it) and appends every row of source, field values by position.
void CopiaCriterios(db::Query &target, db::Query &source);
