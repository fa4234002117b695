#pragma once
// Statements the weighing detail screens run when they are shown.
#include <QStringList>

namespace sqlpesagem {

// The switches of the record's category. Parameter: id_categoria_pesagem.
QStringList CategoriaDetalhe();

// The session user's rights in a category (no row: none). Parameter: ID_CATEGORIA_PESAGEM.
QStringList PermissoesCategoria();

// The loading places a partial or final gross is taken at: an empty entry, 1 "Caixaria", 2 "Tendal".
QStringList LocaisCarregamento();

} // namespace sqlpesagem
