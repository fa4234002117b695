#pragma once
// Statements of the weighing list: the list itself (MainTable) and the queries the list screen
// opens beside it. Each returns the SQL as lines, ready for db::Query::setSql.
#include <QStringList>

namespace sqlpesagem {

// The weighing list. Parameters: SITUACAO ('P', 'F' or 'C'), CODIGO_EMPRESA, DATA_INICIAL,
// DATA_FINAL, CATEGORIA_PESAGEM. The statement ends with the marker lines and the ORDER BY, so
// title ordering and the filter builder can rewrite it.
QStringList MainTable();

// Companies the session's user may work with. No parameters.
QStringList Q_Empresa();

// Every weighing category with its switches. No parameters.
QStringList Q_Categoria();

// Company-wide scale name. Parameter: codigo_empresa.
QStringList Q_BalancaPec();

// Sales parameters of a company: limits, tolerances, notification text. Parameter: CODIGO_EMPRESA.
QStringList Q_ParametrosVenda();

// Weighing parameters of a company. Parameter: CODIGO_EMPRESA.
QStringList Q_Parametros();

// Links that forbid cancelling. Parameter: ID_PESAGEM.
QStringList Q_RecepcaoProduto();
QStringList Q_NotaSaida();

// Marks a weighing cancelled with the session's user and the server's clock. Parameter:
// ID_PESAGEM. The caller commits.
QStringList CancelaPesagem();

// The weighing ticket: one weighing with its category and, from its load tickets (first row
// first), the container and seals. Parameter: ID_PESAGEM.
QStringList Q_Ticket();

} // namespace sqlpesagem
