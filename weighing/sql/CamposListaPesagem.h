#pragma once
// Field names of the weighing list (sqlpesagem::MainTable), as its statement spells its aliases.
// The ticket (Q_Ticket) and the list's update object (UPD_MainTable*) use the same names. Screens,
// statements and tests name the fields only through these, so a misspelt name does not compile.
#include <QString>

namespace campos::lista {

inline const QString NumeroPesagem = QStringLiteral("Número Pesagem");
inline const QString Placa = QStringLiteral("Placa");
inline const QString UfPlaca = QStringLiteral("UF Placa");
inline const QString PesoBruto = QStringLiteral("Peso Bruto (Kg)");
inline const QString DataPesoBruto = QStringLiteral("Data Peso Bruto");
inline const QString HorarioPeso = QStringLiteral("Horário Peso");
inline const QString Tara = QStringLiteral("Tara (Kg)");
inline const QString DataTara = QStringLiteral("Data Tara");
inline const QString HorarioTara = QStringLiteral("Horário Tara");
inline const QString Usuario = QStringLiteral("Usuário");
inline const QString Liquido = QStringLiteral("Líquido (Kg)");
inline const QString CategoriaPesagem = QStringLiteral("Categoria Pesagem");
inline const QString PesoBrutoParcial = QStringLiteral("Peso Bruto Parcial (Kg)");
inline const QString DataPesoBrutoParcial = QStringLiteral("Data Peso Bruto Parcial");
inline const QString HorarioPesoParcial = QStringLiteral("Horário Peso Parcial");

} // namespace campos::lista
