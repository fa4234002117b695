/*
 * Builds the text of three independent queries as lists of SQL lines; nothing is run here and no
 * state is kept. Two filter by a category the caller binds, and the third returns constant rows
 * without reading a table.
 */
#include "DetalhePesagem.h"

#include "platform/db/Dialect.h"

namespace sqlpesagem {

QStringList CategoriaDetalhe()
{
    return {
        QStringLiteral("Select p.informa_classificacao_graos, p.informa_doc_controle, p.confere_faturamento,"),
        QStringLiteral("       p.conferir_peso_bruto, p.conferir_tara"),
        QStringLiteral("  from TERVO_PEC.CATEGORIA_PESAGEM p"),
        QStringLiteral(" where p.id_categoria_pesagem = :id_categoria_pesagem"),
    };
}

// The user comes from the dialect's session expression, placed in the text through %1, so callers
// bind only the category.
QStringList PermissoesCategoria()
{
    return {
        QStringLiteral("SELECT U.PERMITE_ALTERAR_PESO_BALANCAO, U.PERMITE_CONFERIR_PESAGEM,"),
        QStringLiteral("       U.PERMITE_ESTORNAR_PESO_BALANCAO"),
        QStringLiteral("  FROM TERVO_PEC.CATEGORIA_PESAGEM_USUARIO U"),
        QStringLiteral(" WHERE U.ID_CATEGORIA_PESAGEM = :ID_CATEGORIA_PESAGEM"),
        QStringLiteral("   AND U.USUARIO = %1").arg(db::dialect::sessionUser),
    };
}

QStringList LocaisCarregamento()
{
    // ORDEM keeps the empty entry first; sorting by CODIGO would leave its place to the database's
    // rule for nulls.
    return {
        QStringLiteral("SELECT L.CODIGO, L.DESCRICAO"),
        QStringLiteral("  FROM (VALUES (0, CAST(NULL AS smallint), ''), (1, 1, 'Caixaria'), (2, 2, 'Tendal'))"),
        QStringLiteral("       L(ORDEM, CODIGO, DESCRICAO)"),
        QStringLiteral(" ORDER BY L.ORDEM"),
    };
}

} // namespace sqlpesagem
