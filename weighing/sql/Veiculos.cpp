/*
 * Builds the SQL that fills in a weighing's vehicle data: states, what is known about a plate, and
 * the vehicle control entry to link. Most functions return lines with open parameters, but
 * PesquisaControleVeiculo() passes its text and values through db::bindParams and returns one
 * string. The search and ValidaControleVeiculo() share a rule that must stay the same in both: an
 * entry is available while it has no exit date and no other weighing uses it.
 */
#include "Veiculos.h"

#include "CamposVeiculos.h"
#include "platform/db/SqlText.h"

namespace sqlpesagem {

// UNION rather than UNION ALL lists each state once; the condition drops the '.' entry.
QStringList Estados()
{
    // The empty entry is a null, which sorts after every state.
    return {
        QStringLiteral("SELECT NULL UF FROM DUAL"),
        QStringLiteral("UNION"),
        QStringLiteral("SELECT E.UF FROM TERVO_MAT.ESTADO E WHERE E.UF <> '.'"),
        QStringLiteral(" ORDER BY UF"),
    };
}

// Fleet vehicles come first, highest code first, then the plate's latest weighing as a fallback,
// so the first row is the best match. Inactive vehicles are returned too, recognisable by
// ATIVO_INATIVO; the fallback has no vehicle code and always says 'A'. A typed 'abc 1234' is
// compared as 'ABC1234'.
QStringList VeiculoPorPlaca()
{
    // An empty state is a null in the original database; here both mean "any state".
    return {
        QStringLiteral("SELECT 1 ORDEM, E.CODIGO_EQUIPAMENTO, E.TARA_KG TARA, M.DESCRICAO MARCA,"),
        QStringLiteral("       PR.DESCRICAO PROPRIETARIO, F.NOME MOTORISTA, E.ATIVO_INATIVO"),
        QStringLiteral("  FROM TERVO_FRO.EQUIPAMENTO E"),
        QStringLiteral("  LEFT JOIN TERVO_FRO.MARCA M ON M.CODIGO_MARCA = E.CODIGO_MARCA"),
        QStringLiteral("  LEFT JOIN TERVO_FRO.PROPRIETARIO PR ON PR.CODIGO_PROPRIETARIO = E.CODIGO_PROPRIETARIO"),
        QStringLiteral("  LEFT JOIN TERVO_RH.FUNCIONARIO F ON F.ID_ENTIDADE = E.ID_ENTIDADE_MOTORISTA"),
        QStringLiteral(" WHERE replace(E.NUMERO_PLACA, ' ', '') = upper(replace(:PLACA, ' ', ''))"),
        QStringLiteral("   AND (NULLIF(:UF_PLACA, '') IS NULL OR E.UF_PLACA = :UF_PLACA)"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT 2 ORDEM, NULL, P.TARA, P.MARCA_CAMINHAO, P.TRANSPORTADORA, P.MOTORISTA, 'A'"),
        QStringLiteral("  FROM TERVO_PEC.PESAGEM P"),
        QStringLiteral(" WHERE P.ID_PESAGEM = (SELECT MAX(U.ID_PESAGEM)"),
        QStringLiteral("                         FROM TERVO_PEC.PESAGEM U"),
        QStringLiteral("                        WHERE replace(U.PLACA, ' ', '') = upper(replace(:PLACA, ' ', ''))"),
        QStringLiteral("                          AND (NULLIF(:UF_PLACA, '') IS NULL OR U.UF_PLACA = :UF_PLACA))"),
        QStringLiteral(" ORDER BY ORDEM, CODIGO_EQUIPAMENTO DESC"),
    };
}

QString PesquisaControleVeiculo(const QVariant &placa, const QVariant &codigoEmpresa, const QVariant &idPesagem,
                                const QSqlDriver *driver)
{
    // The weighing being edited is excepted, so its own entry stays selectable. ID_PESAGEM must
    // not be null: the <> would then never be true and entries used by other weighings would
    // appear as free.
    const QString sql = QStringLiteral(
        "SELECT C.SEQUENCIAL_CONTROLE_VEICULO \"Código\", C.MOTORISTA \"Motorista\", C.DESTINO \"Destino\",\n"
        "       C.DATA_CHEGADA \"Data Chegada\", C.DATA_ENTRADA \"Data Entrada\"\n"
        "  FROM TERVO_PEC.CONTROLE_VEICULO C\n"
        " WHERE replace(C.PLACA_VEICULO, ' ', '') = replace(:PLACA, ' ', '')\n"
        "   AND C.DATA_SAIDA IS NULL\n"
        "   AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "   AND NOT EXISTS (SELECT 1\n"
        "                     FROM TERVO_PEC.PESAGEM P\n"
        "                    WHERE P.SEQUENCIAL_CONTROLE_VEICULO = C.SEQUENCIAL_CONTROLE_VEICULO\n"
        "                      AND P.SEQUENCIAL_CONTROLE_VEICULO > 0\n"
        "                      AND P.ID_PESAGEM <> :ID_PESAGEM)\n"
        " ORDER BY C.DATA_ENTRADA");
    return db::bindParams(sql, [&](const QString &name, QVariant &v) {
        // A parameter added to the SQL above needs its own branch here; a name without one ends in
        // false, with no value set.
        if (name == campos::veiculos::Placa) v = placa;
        else if (name == campos::veiculos::CodigoEmpresa) v = codigoEmpresa;
        else if (name == campos::veiculos::IdPesagem) v = idPesagem;
        else return false;
        return true;
    }, driver);
}

// Looks up one entry by number, without comparing plate or company. No row means it is unknown,
// already closed by an exit, or used by another weighing. The description is composed as
// DESCRICAO_CONTROLE is in pesagens(), so change both together.
QStringList ValidaControleVeiculo()
{
    return {
        QStringLiteral("SELECT C.SEQUENCIAL_CONTROLE_VEICULO,"),
        QStringLiteral("       CONCAT(C.MOTORISTA, ' - Data Entrada: ', TO_CHAR(C.DATA_ENTRADA, 'DD/MM/YYYY HH24:MI')) DESCRICAO_CONTROLE"),
        QStringLiteral("  FROM TERVO_PEC.CONTROLE_VEICULO C"),
        QStringLiteral(" WHERE C.SEQUENCIAL_CONTROLE_VEICULO = :SEQUENCIAL_CONTROLE_VEICULO"),
        QStringLiteral("   AND C.DATA_SAIDA IS NULL"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1"),
        QStringLiteral("                     FROM TERVO_PEC.PESAGEM P"),
        QStringLiteral("                    WHERE P.SEQUENCIAL_CONTROLE_VEICULO = C.SEQUENCIAL_CONTROLE_VEICULO"),
        QStringLiteral("                      AND P.SEQUENCIAL_CONTROLE_VEICULO > 0"),
        QStringLiteral("                      AND P.ID_PESAGEM <> :ID_PESAGEM)"),
    };
}

} // namespace sqlpesagem
