/*
 * Supplies the SQL for the exit and entry weighings of one weighing: a query that also computes
 * the difference and whether it breaks the limits, and the three statements that write a row back.
 * ConfiguraUPD_PesagemItem hands those three to an update object, whose parameters repeat the
 * field names of the query, with OLD_ for the key as read. The two computed fields are absent from
 * the write statements because no column stores them.
 */
#include "ItensPesagem.h"

#include "platform/db/UpdateSql.h"

namespace sqlpesagem {

namespace {

// Limit of one side: the fleet type's when above 0, else the company's (0 when empty).
QString limite(const char *frota, const char *empresa)
{
    // A null fleet limit, as when no vehicle or type was joined, fails the > 0 test and falls to
    // the company's value. With fleet 0 and company 50 the result is 50; with fleet 80 it is 80.
    return QStringLiteral("CASE WHEN TF.%1 > 0 THEN TF.%1 ELSE COALESCE(PV.%2, 0) END")
        .arg(QLatin1String(frota), QLatin1String(empresa));
}

} // namespace

// DIVERGENTE stays 0 until an entry weight other than 0 exists, though DIFERENCA then already
// shows the whole exit weight. With a maximum of 50 and a minimum of 30, exit 1000 and entry 940
// give 60, so 1; entry 1020 gives -20, so 0; entry 1040 gives -40, so 1. A difference equal to a
// limit is still inside it. The left joins keep items whose plate has no registered vehicle.
QStringList Q_PesagemItem()
{
    // Repeated as text in the column and in both limit tests, because SQL does not let a select
    // list refer to its own aliases. It has no brackets, so add them before using it inside a
    // product or a negation.
    const QString diferenca = QStringLiteral("I.PESO_SAIDA - COALESCE(I.PESO_ENTRADA, 0)");
    return {
        QStringLiteral("SELECT I.ID_PESAGEM_ITEM, I.ID_PESAGEM, I.DATA_SAIDA, I.PESO_SAIDA, I.USUARIO_SAIDA,"),
        QStringLiteral("       I.DATA_ENTRADA, I.PESO_ENTRADA, I.USUARIO_ENTRADA,"),
        QStringLiteral("       SUBSTR(I.JUSTIFICATIVA, 1, 200) JUSTIFICATIVA, I.USUARIO_JUSTIFICATIVA, I.DATA_JUSTIFICATIVA,"),
        QStringLiteral("       %1 DIFERENCA,").arg(diferenca),
        QStringLiteral("       CASE WHEN COALESCE(I.PESO_ENTRADA, 0) <> 0"),
        QStringLiteral("             AND (%1 > %2").arg(diferenca, limite("PESO_MAXIMO_FROTA_BALANCAO", "PESO_MAXIMO_BALANCAO")),
        QStringLiteral("                  OR %1 < -(%2))").arg(diferenca, limite("PESO_MINIMO_FROTA_BALANCAO", "PESO_MINIMO_BALANCAO")),
        QStringLiteral("            THEN 1 ELSE 0 END DIVERGENTE"),
        QStringLiteral("  FROM TERVO_PEC.PESAGEM_ITEM I"),
        QStringLiteral("  JOIN TERVO_PEC.PESAGEM P ON P.ID_PESAGEM = I.ID_PESAGEM"),
        // One vehicle per plate, so a plate registered twice does not repeat the items.
        QStringLiteral("  LEFT JOIN LATERAL (SELECT E.CODIGO_TIPO"),
        QStringLiteral("                       FROM TERVO_FRO.EQUIPAMENTO E"),
        QStringLiteral("                      WHERE E.NUMERO_PLACA = P.PLACA"),
        // implied by the equality above; lets the plate index find the vehicle
        QStringLiteral("                        AND replace(E.NUMERO_PLACA, ' ', '') = replace(P.PLACA, ' ', '')"),
        QStringLiteral("                      ORDER BY E.CODIGO_EQUIPAMENTO DESC"),
        QStringLiteral("                      LIMIT 1) E ON TRUE"),
        QStringLiteral("  LEFT JOIN TERVO_FRO.TIPO_FROTA TF ON TF.CODIGO_TIPO = E.CODIGO_TIPO"),
        QStringLiteral("  LEFT JOIN TERVO_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
        QStringLiteral(" WHERE I.ID_PESAGEM = :ID_PESAGEM"),
        QStringLiteral(" ORDER BY I.ID_PESAGEM_ITEM DESC"),
    };
}

// The row is found by the key as read, while the key column itself takes the current value. In the
// justification test, IS NOT DISTINCT FROM treats two nulls as equal, so an empty one stays null.
// A stored text of 500 characters survives if its first 200 come back unchanged; any edit replaces
// all of it.
QStringList UPD_PesagemItemModify()
{
    return {
        QStringLiteral("UPDATE TERVO_PEC.PESAGEM_ITEM SET"),
        QStringLiteral("       ID_PESAGEM_ITEM = :ID_PESAGEM_ITEM,"),
        QStringLiteral("       ID_PESAGEM = :ID_PESAGEM,"),
        QStringLiteral("       DATA_SAIDA = :DATA_SAIDA,"),
        QStringLiteral("       PESO_SAIDA = :PESO_SAIDA,"),
        QStringLiteral("       USUARIO_SAIDA = :USUARIO_SAIDA,"),
        QStringLiteral("       DATA_ENTRADA = :DATA_ENTRADA,"),
        QStringLiteral("       PESO_ENTRADA = :PESO_ENTRADA,"),
        QStringLiteral("       USUARIO_ENTRADA = :USUARIO_ENTRADA,"),
        // The list reads only the first 200 characters: an untouched justification keeps the
        // whole stored text.
        QStringLiteral("       JUSTIFICATIVA = CASE WHEN SUBSTR(JUSTIFICATIVA, 1, 200) IS NOT DISTINCT FROM :JUSTIFICATIVA"),
        QStringLiteral("                            THEN JUSTIFICATIVA ELSE :JUSTIFICATIVA END,"),
        QStringLiteral("       USUARIO_JUSTIFICATIVA = :USUARIO_JUSTIFICATIVA,"),
        QStringLiteral("       DATA_JUSTIFICATIVA = :DATA_JUSTIFICATIVA"),
        QStringLiteral(" WHERE ID_PESAGEM_ITEM = :OLD_ID_PESAGEM_ITEM"),
    };
}

// The key is listed among the values, so ID_PESAGEM_ITEM must be filled before the insert runs;
// the statement does not generate one.
QStringList UPD_PesagemItemInsert()
{
    return {
        QStringLiteral("INSERT INTO TERVO_PEC.PESAGEM_ITEM"),
        QStringLiteral("      (ID_PESAGEM_ITEM, ID_PESAGEM, DATA_SAIDA, PESO_SAIDA, USUARIO_SAIDA, DATA_ENTRADA,"),
        QStringLiteral("       PESO_ENTRADA, USUARIO_ENTRADA, JUSTIFICATIVA, USUARIO_JUSTIFICATIVA, DATA_JUSTIFICATIVA)"),
        QStringLiteral("VALUES (:ID_PESAGEM_ITEM, :ID_PESAGEM, :DATA_SAIDA, :PESO_SAIDA, :USUARIO_SAIDA, :DATA_ENTRADA,"),
        QStringLiteral("       :PESO_ENTRADA, :USUARIO_ENTRADA, :JUSTIFICATIVA, :USUARIO_JUSTIFICATIVA, :DATA_JUSTIFICATIVA)"),
    };
}

// Removes a single item by the key as read. All the items of a weighing are the business of
// ExcluiItensPesagem.
QStringList UPD_PesagemItemDelete()
{
    return {
        QStringLiteral("DELETE FROM TERVO_PEC.PESAGEM_ITEM"),
        QStringLiteral(" WHERE ID_PESAGEM_ITEM = :OLD_ID_PESAGEM_ITEM"),
    };
}

// Replaces whatever statements the object held and runs none of them, so call it before the object
// first applies a change.
void ConfiguraUPD_PesagemItem(db::UpdateSql &upd)
{
    upd.modifySql = UPD_PesagemItemModify();
    upd.insertSql = UPD_PesagemItemInsert();
    upd.deleteSql = UPD_PesagemItemDelete();
}

} // namespace sqlpesagem
