#pragma once
// Small text routines of the scale unit: blank trimming (blank = code 32 only), right alignment
// for the printed ticket and the edit mask of the plate field.
#include <QString>

QString RemoveEspacosDireita(const QString &s);
QString RemoveEspacosEsquerda(const QString &s);
QString RemoveEspacos(const QString &s);
QString ReplicaCaractere(QChar c, qint64 n);
// The padding counts the untrimmed length, so surrounding blanks make the result shorter.
QString AlinhaDireita(const QString &s, qint64 largura);
// "lll 9a99" for a plate of a Brazilian state, "lll9a99" for any other.
QString MascaraPlaca(const QString &uf, const QString &placa);
