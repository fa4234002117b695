/*
 * Builds the SQL text for the weighing list and the lookups beside it; nothing is run here, each
 * function hands back lines whose named parameters the caller binds. The list is made in two
 * layers: pesagens() joins weighings with category, vehicle control and fleet data and works out
 * the derived columns, and MainTable() wraps that in an outer select that can be filtered and
 * reordered by alias. Field names come from campos::lista through alias(), in the list and in the
 * ticket query alike. A list row also carries VERSAO_REGISTRO, which has to be passed back to
 * CancelaPesagem() for the cancellation to find its row.
 */
#include "ListaPesagem.h"

#include "CamposListaPesagem.h"
#include "platform/db/Dialect.h"

namespace sqlpesagem {

namespace {

using namespace campos::lista;

// A field's name as a quoted identifier of the statement.
QString alias(const QString &campo)
{
    // PostgreSQL folds unquoted names to lower case; the quotes keep the field's exact spelling,
    // blanks and accents included. Any later reference to such a column, like the ORDER BY in
    // MainTable(), must therefore be quoted the same way. The name itself must contain no double
    // quote, since nothing is escaped here.
    return u'"' + campo + u'"';
}

// Plate of an active fleet vehicle with blanks and dashes removed: written exactly as the partial
// expression index ix_equipamento_placa_ativa, so each weighing finds its vehicle by index.
const QString placaFrota = QStringLiteral("replace(replace(E.NUMERO_PLACA, ' ', ''), '-', '')");
// Only blanks are removed on this side, while placaFrota also drops dashes, so the match relies on
// weighings holding their plates without a dash: a weighing's 'ABC 1234' becomes 'ABC1234' and
// meets a fleet plate stored as 'ABC-1234'.
const QString placaPesagem = QStringLiteral("replace(P.PLACA, ' ', '')");

// The weighings of the list, each once: those of a registered active vehicle with its tare and
// capacity (the one with the highest code when a plate is registered twice), the others with both
// null. One pass over the weighings, so each row's subqueries and server calls run once.
QStringList pesagens()
{
    // How the divergence columns behave at the edges: EXISTE_DIVERGENCIA is 1 only when the
    // tickets' differences do not add up to zero and none of them has a release date. Without
    // tickets the sum is null, so the result is 0; differences of 50 and -50 also give 0, and a
    // single released ticket clears the flag for the whole weighing. DIFERENCA_TARA is registered
    // minus weighed tare, so 15000 against 15120 gives -120, and 0 when no vehicle or no tare is
    // known.
    QStringList s;
    // SITUACAO is both a filter and a switch for the costly columns. Only for 'F' does the lateral
    // PR yield a row, so PESO_ROMANEIO is not called on the other tabs, where PESO_CARREGADO and
    // DIFERENCA_CARGA are 0. STATUS_VEICULO is asked only for 'P' and 'C' and is null otherwise.
    // In DIFERENCA_CARGA, NULLIF turns a loaded weight of 0 into null and COALESCE then gives 0:
    // net 25000 against 24800 loaded shows 200, but against 0 loaded shows 0 rather than 25000.
    s << QStringLiteral("SELECT P.ID_PESAGEM %1,").arg(alias(NumeroPesagem))
      << QStringLiteral("       P.PLACA %1, P.UF_PLACA %2,").arg(alias(Placa), alias(UfPlaca))
      << QStringLiteral("       P.PESO_BRUTO %1, P.DATA_PESO_BRUTO %2,").arg(alias(PesoBruto), alias(DataPesoBruto))
      << QStringLiteral("       TO_CHAR(P.DATA_PESO_BRUTO, 'HH24:mi') %1,").arg(alias(HorarioPeso))
      << QStringLiteral("       P.TARA, P.TARA %1, P.DATA_TARA %2,").arg(alias(Tara), alias(DataTara))
      << QStringLiteral("       TO_CHAR(P.DATA_TARA, 'HH24:mi') %1,").arg(alias(HorarioTara))
      << QStringLiteral("       P.USUARIO %1, P.PESO_LIQUIDO %2,").arg(alias(Usuario), alias(Liquido))
      << QStringLiteral("       P.ID_CATEGORIA_PESAGEM, C.DESCRICAO %1, C.CONFERE_FATURAMENTO,").arg(alias(CategoriaPesagem))
      << QStringLiteral("       P.DATA_CRIACAO, P.OBSERVACAO, P.CODIGO_EMPRESA, P.TRANSPORTADORA, P.MARCA_CAMINHAO,")
      << QStringLiteral("       P.MOTORISTA, P.IDENTIDADE,")
      << QStringLiteral("       CASE WHEN COALESCE(P.PESO_BRUTO, 0) = 0 OR COALESCE(P.TARA, 0) = 0")
      << QStringLiteral("            THEN 'PENDENTE' ELSE 'FECHADA' END SITUACAO,")
      << QStringLiteral("       P.DIFERENCA_PESO_TARA, P.USUARIO_DIVERGENCIA_TARA, P.JUSTIFICATIVA_DIVERGENCIA_TARA,")
      << QStringLiteral("       P.JUSTIFICATIVA_TARA, P.NUMERO_CONTAINER, P.PLACA_CONTAINER, P.UF_PLACA_CONTAINER,")
      << QStringLiteral("       P.DOCUMENTO_CONTROLE, P.UMIDADE, P.ARD_AVAR, P.IMPUREZA, P.ESVERDEADO,")
      << QStringLiteral("       (SELECT CASE WHEN SUM(R.DIFERENCA_PESO) <> 0 AND COUNT(R.DATA_LIBERACAO_PESO) = 0")
      << QStringLiteral("                    THEN 1 ELSE 0 END")
      << QStringLiteral("          FROM TERVO_VEN.ROMANEIO R")
      << QStringLiteral("         WHERE R.ID_PESAGEM = P.ID_PESAGEM) EXISTE_DIVERGENCIA,")
      << QStringLiteral("       E.TARA_KG TARA_VEICULO, E.CAPACIDADE_CARGA,")
      << QStringLiteral("       P.PESO_TARA_CONFERENCIA, P.PESO_BRUTO_CONFERENCIA, P.DATA_CONFERENCIA_TARA,")
      << QStringLiteral("       P.DATA_CONFERENCIA_BRUTO, P.USUARIO_CONFERENCIA_TARA, P.USUARIO_CONFERENCIA_BRUTO,")
      << QStringLiteral("       P.OBSERVACAO_CONFERENCIA,")
      << QStringLiteral("       CASE WHEN EXISTS (SELECT 1")
      << QStringLiteral("                           FROM TERVO_PEC.PESAGEM_ITEM I")
      << QStringLiteral("                          WHERE I.ID_PESAGEM = P.ID_PESAGEM")
      << QStringLiteral("                            AND I.DATA_SAIDA IS NOT NULL")
      << QStringLiteral("                            AND I.DATA_ENTRADA IS NULL)")
      << QStringLiteral("            THEN 'Sim' ELSE 'Não' END PENDENTE_SAIDA,")
      << QStringLiteral("       CASE WHEN :SITUACAO IN ('P', 'C') AND C.CONFERE_FATURAMENTO = 1")
      << QStringLiteral("            THEN CASE PKG_PESAGEM.STATUS_VEICULO(P.ID_PESAGEM, P.TARA)")
      << QStringLiteral("                      WHEN 'A' THEN 'Aguardando Pesagem'")
      << QStringLiteral("                      WHEN 'L' THEN 'Liberado para Carregamento'")
      << QStringLiteral("                      WHEN 'E' THEN 'Em Carregamento'")
      << QStringLiteral("                      WHEN 'C' THEN 'Carregamento Concluído'")
      << QStringLiteral("                 END")
      << QStringLiteral("       END STATUS_VEICULO,")
      << QStringLiteral("       CASE WHEN :SITUACAO = 'F' AND C.CONFERE_FATURAMENTO = 1")
      << QStringLiteral("            THEN PR.PESO ELSE 0 END PESO_CARREGADO,")
      << QStringLiteral("       P.SEQUENCIAL_CONTROLE_VEICULO, P.CANCELADO,")
      << QStringLiteral("       CV.DATA_SAIDA DATA_SAIDA_CONTROLE, CV.DATA_ENTRADA DATA_ENTRADA_CONTROLE,")
      << QStringLiteral("       CV.DATA_CHEGADA DATA_CHEGADA_CONTROLE, CV.MOTORISTA MOTORISTA_CONTROLE,")
      << QStringLiteral("       CASE WHEN P.SEQUENCIAL_CONTROLE_VEICULO > 0")
      << QStringLiteral("            THEN CONCAT(CV.MOTORISTA, ' - Data Entrada: ', TO_CHAR(CV.DATA_ENTRADA, 'DD/MM/YYYY HH24:MI')) END DESCRICAO_CONTROLE,")
      << QStringLiteral("       P.USUARIO_ALTERACAO, P.DATA_ALTERACAO, P.USUARIO_CANCELAMENTO, P.DATA_CANCELAMENTO,")
      << QStringLiteral("       COALESCE(C.PESAGEM_LOCAL_EMBARQUE, 0) PESAGEM_LOCAL_EMBARQUE,")
      << QStringLiteral("       P.PESO_BRUTO_PARCIAL %1, P.LOCAL_PESAGEM_PARCIAL,").arg(alias(PesoBrutoParcial))
      << QStringLiteral("       P.LOCAL_PESAGEM_FINAL, P.DATA_PESO_BRUTO_PARCIAL %1,").arg(alias(DataPesoBrutoParcial))
      << QStringLiteral("       TO_CHAR(P.DATA_PESO_BRUTO_PARCIAL, 'HH24:mi') %1,").arg(alias(HorarioPesoParcial))
      << QStringLiteral("       P.DATA_ENCERRAMENTO_MANUAL, P.USUARIO_ENCERRAMENTO_MANUAL,")
      // The row's version as read: a save finds its row only while nobody else wrote it since.
      << QStringLiteral("       CAST(CAST(P.xmin AS text) AS bigint) VERSAO_REGISTRO,")
      << QStringLiteral("       COALESCE(E.TARA_KG - P.TARA, 0) DIFERENCA_TARA,")
      << QStringLiteral("       CASE WHEN :SITUACAO = 'F' AND C.CONFERE_FATURAMENTO = 1")
      << QStringLiteral("            THEN COALESCE(P.PESO_LIQUIDO - NULLIF(PR.PESO, 0), 0)")
      << QStringLiteral("            ELSE 0 END DIFERENCA_CARGA")
      << QStringLiteral("  FROM TERVO_PEC.PESAGEM P")
      << QStringLiteral("  JOIN TERVO_PEC.CATEGORIA_PESAGEM C ON C.ID_CATEGORIA_PESAGEM = P.ID_CATEGORIA_PESAGEM")
      << QStringLiteral("  LEFT JOIN TERVO_PEC.CONTROLE_VEICULO CV")
      << QStringLiteral("    ON CV.SEQUENCIAL_CONTROLE_VEICULO = P.SEQUENCIAL_CONTROLE_VEICULO")
      // The loaded weight, asked once per row of the closed tab (it is most of the list's cost);
      // OFFSET 0 keeps the planner from copying the call into each column that uses it.
      << QStringLiteral("  LEFT JOIN LATERAL (SELECT PKG_PESAGEM.PESO_ROMANEIO(P.ID_PESAGEM) PESO")
      << QStringLiteral("                      WHERE :SITUACAO = 'F' AND C.CONFERE_FATURAMENTO = 1 OFFSET 0) PR ON TRUE")
      << QStringLiteral("  LEFT JOIN LATERAL (SELECT E.TARA_KG, E.CAPACIDADE_CARGA")
      << QStringLiteral("                       FROM TERVO_FRO.EQUIPAMENTO E")
      << QStringLiteral("                      WHERE %1 = %2").arg(placaFrota, placaPesagem)
      << QStringLiteral("                        AND E.ATIVO_INATIVO = 'A'")
      << QStringLiteral("                      ORDER BY E.CODIGO_EQUIPAMENTO DESC")
      << QStringLiteral("                      LIMIT 1) E ON TRUE")
      << QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA")
      << QStringLiteral("   AND P.DATA_CRIACAO BETWEEN :DATA_INICIAL AND :DATA_FINAL")
      << QStringLiteral("   AND P.ID_CATEGORIA_PESAGEM = :CATEGORIA_PESAGEM")
      << QStringLiteral("   AND ((:SITUACAO = 'P' AND COALESCE(P.CANCELADO, 0) = 0")
      << QStringLiteral("         AND (COALESCE(P.PESO_BRUTO, 0) = 0 OR COALESCE(P.TARA, 0) = 0))")
      << QStringLiteral("     OR (:SITUACAO = 'F' AND COALESCE(P.CANCELADO, 0) = 0")
      << QStringLiteral("         AND COALESCE(P.PESO_BRUTO, 0) <> 0 AND COALESCE(P.TARA, 0) <> 0)")
      << QStringLiteral("     OR (:SITUACAO = 'C' AND P.CANCELADO = 1))");
    // The filter's three branches do not overlap. A null CANCELADO counts as not cancelled, and a
    // null weight counts as 0, so a weighing with gross 30000 and no tare falls under 'P' and
    // moves to 'F' once both weights are nonzero. 'C' ignores the weights, which is why a
    // cancelled row can still show PENDENTE or FECHADA in the SITUACAO column. Any other parameter
    // value returns no rows. The two ends of the creation period are included.
    return s;
}

} // namespace

// Columns that pesagens() does not select cannot be reached from the outer level. This matters for
// the row version: xmin is a system column that a derived table does not pass on by itself, so it
// has to be selected there under a name of its own.
QStringList MainTable()
{
    // The weighings sit in a derived table so the filter builder's conditions and the title
    // ordering can name the list's fields (aliases included) after the marker lines.
    QStringList s;
    // The outer star passes on every column of pesagens(), so a column added there reaches the
    // list without a change here, provided its name is unique within the derived table; a repeated
    // name would be ambiguous in a filter or ordering.
    s << QStringLiteral("SELECT /*PRG# 3284*/ * FROM (");
    s << pesagens();
    // The markers are SQL comments, so the statement also runs unchanged. Marker texts and the
    // ORDER BY each keep a line of their own because the rewriting works on these lines. By
    // default the highest weighing number comes first.
    s << QStringLiteral(") PESAGENS")
      << QStringLiteral("/* Clausula WHERE */")
      << QStringLiteral("/* Clausula ORDER BY */")
      << QStringLiteral("ORDER BY %1 DESC").arg(alias(NumeroPesagem));
    return s;
}

// The label puts the zero-padded code before the name, so 7 becomes '(07) ' plus the name, and
// ORDER BY 2 on that text follows the code's numeric order from 1 to 99. LPAD also shortens: a
// code of 123 would be labelled '(12)'. RAZAO_EMPRESA keeps the bare name for uses without the
// code. CONCAT skips nulls, so a missing number or telephone leaves the rest of the address
// intact, where || would make the whole value null.
QStringList Q_Empresa()
{
    return {
        QStringLiteral("SELECT /*PRG# 3284*/ E.CODIGO_EMPRESA,"),
        QStringLiteral("       '(' || LPAD(E.CODIGO_EMPRESA::text, 2, '0') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL,"),
        QStringLiteral("       E.RAZAO_SOCIAL RAZAO_EMPRESA,"),
        QStringLiteral("       CONCAT(E.ENDERECO, ' ', E.NUMERO) ENDERECO,"),
        QStringLiteral("       CONCAT(E.CIDADE, ' - ', E.UF, ' / ', E.TELEFONE) CIDADE,"),
        QStringLiteral("       E.BAIRRO"),
        QStringLiteral("  FROM TERVO_FIS.EMPRESA E"),
        QStringLiteral(" WHERE TERVO.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1"),
        QStringLiteral(" ORDER BY 2"),
    };
}

QStringList Q_Categoria()
{
    return {
        QStringLiteral("SELECT C.ID_CATEGORIA_PESAGEM, C.DESCRICAO, C.CONFERE_FATURAMENTO,"),
        QStringLiteral("       C.INFORMA_CLASSIFICACAO_GRAOS, C.UTILIZA_CTRL_PESAGEM_PARCIAL, C.PESAGEM_LOCAL_EMBARQUE"),
        QStringLiteral("  FROM TERVO_PEC.CATEGORIA_PESAGEM C"),
        QStringLiteral(" ORDER BY C.DESCRICAO"),
    };
}

QStringList Q_BalancaPec()
{
    return {
        QStringLiteral("SELECT /*PRG# 3284*/ balanca"),
        QStringLiteral("  FROM tervo_pec.parametros"),
        QStringLiteral(" WHERE codigo_empresa = :codigo_empresa"),
    };
}

// The left join keeps the company's row when no notification text is configured; ASSUNTO and
// MENSAGEM are then null while limits and tolerances still arrive.
QStringList Q_ParametrosVenda()
{
    return {
        QStringLiteral("SELECT P.PESO_MINIMO_BALANCAO, P.PESO_MAXIMO_BALANCAO, P.TARA_MINIMA_BALANCAO,"),
        QStringLiteral("       P.TARA_MAXIMA_BALANCAO, P.DESABILITAR_PESAGEM_BALANCAO, A.ASSUNTO, A.MENSAGEM,"),
        QStringLiteral("       P.EMAIL_DEST_TARA_LOGISTICA, P.ID_AUTO_TEXTO_TARA_LOGISTICA,"),
        QStringLiteral("       P.PERCENTUAL_TOLERANCIA_TARA, P.PERCENTUAL_TOLERANCIA_CARGA,"),
        QStringLiteral("       P.PERMITE_PESAGEM_MULT_ROMANEIO"),
        QStringLiteral("  FROM TERVO_VEN.PARAMETROS P"),
        QStringLiteral("  LEFT JOIN TERVO.AUTO_TEXTO A ON A.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO_TARA_LOGISTICA"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
}

// COALESCE makes an unset switch read as 0, but a company without a parameter row still yields no
// row at all, so the caller has to handle an empty result separately. Q_BalancaPec() reads the
// same table.
QStringList Q_Parametros()
{
    return {
        QStringLiteral("SELECT COALESCE(P.OBRIGATORIO_ENTRADA_VEICULO, 0) OBRIGATORIO_ENTRADA_VEICULO"),
        QStringLiteral("  FROM TERVO_PEC.PARAMETROS P"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
}

// Only the existence of a row matters for the cancelling rule, here as in Q_NotaSaida(): an empty
// result from both means neither link stands in the way.
QStringList Q_RecepcaoProduto()
{
    return {
        QStringLiteral("SELECT RP.ID_RECEPCAO_PRODUTO"),
        QStringLiteral("  FROM TERVO_VEN.RECEPCAO_PRODUTO RP"),
        QStringLiteral(" WHERE RP.ID_PESAGEM = :ID_PESAGEM"),
    };
}

QStringList Q_NotaSaida()
{
    return {
        QStringLiteral("SELECT NS.NOTA_SAIDA, NS.DATA_EMISSAO"),
        QStringLiteral("  FROM TERVO_MAT.NOTA_SAIDA NS"),
        QStringLiteral(" WHERE NS.ID_PESAGEM = :ID_PESAGEM"),
    };
}

// Needs VERSAO_REGISTRO, as read by the list, besides ID_PESAGEM. PostgreSQL gives an updated row
// a new xmin, so running this again with the same version changes nothing, and a null version
// matches no row either. No error is raised in these cases: the caller learns the outcome from the
// number of affected rows.
QStringList CancelaPesagem()
{
    return {
        QStringLiteral("UPDATE /*PRG# 3284*/ TERVO_PEC.PESAGEM"),
        QStringLiteral("   SET CANCELADO = 1,"),
        QStringLiteral("       USUARIO_CANCELAMENTO = %1,").arg(db::dialect::sessionUser),
        QStringLiteral("       DATA_CANCELAMENTO = %1").arg(db::dialect::serverNow),
        QStringLiteral(" WHERE ID_PESAGEM = :ID_PESAGEM"),
        // The row as the list read it: a change or cancellation by another workstation since then
        // leaves nothing cancelled here.
        QStringLiteral("   AND CAST(CAST(xmin AS text) AS bigint) = CAST(:VERSAO_REGISTRO AS bigint)"),
    };
}

// The left join repeats the weighing once per load ticket, and still gives one row with null seals
// when there is none. NUMERO_CONTAINER1 is the ticket's container, named apart from the weighing's
// own NUMERO_CONTAINER. Since the filter admits a single weighing, the ticket sequence alone
// decides the row order.
QStringList Q_Ticket()
{
    return {
        QStringLiteral("SELECT /*PRG# 3284*/ P.ID_PESAGEM %1, P.PLACA %2, P.UF_PLACA %3,")
            .arg(alias(NumeroPesagem), alias(Placa), alias(UfPlaca)),
        QStringLiteral("       P.PESO_BRUTO %1, P.DATA_PESO_BRUTO %2,").arg(alias(PesoBruto), alias(DataPesoBruto)),
        QStringLiteral("       TO_CHAR(P.DATA_PESO_BRUTO, 'HH24:MI') %1,").arg(alias(HorarioPeso)),
        QStringLiteral("       P.TARA %1, P.DATA_TARA %2, P.USUARIO %3,").arg(alias(Tara), alias(DataTara), alias(Usuario)),
        QStringLiteral("       TO_CHAR(P.DATA_TARA, 'HH24:MI') %1, P.PESO_LIQUIDO %2,").arg(alias(HorarioTara), alias(Liquido)),
        QStringLiteral("       P.ID_CATEGORIA_PESAGEM, C.DESCRICAO %1, P.DATA_CRIACAO, P.OBSERVACAO,").arg(alias(CategoriaPesagem)),
        QStringLiteral("       P.CODIGO_EMPRESA, P.TRANSPORTADORA, P.MARCA_CAMINHAO, P.MOTORISTA, P.IDENTIDADE,"),
        QStringLiteral("       P.NUMERO_CONTAINER, P.PLACA_CONTAINER, P.UF_PLACA_CONTAINER,"),
        QStringLiteral("       CASE WHEN COALESCE(P.PESO_BRUTO, 0) = 0 OR COALESCE(P.TARA, 0) = 0"),
        QStringLiteral("            THEN 'PENDENTE' ELSE 'FECHADA' END SITUACAO,"),
        QStringLiteral("       R.LACRE_NAVIO, R.LACRE_INSPECAO, R.NUMERO_LACRE_AGENCIA, R.NUMERO_CONTAINER NUMERO_CONTAINER1,"),
        QStringLiteral("       R.NUMERO_LACRE"),
        QStringLiteral("  FROM TERVO_PEC.PESAGEM P"),
        QStringLiteral("  JOIN TERVO_PEC.CATEGORIA_PESAGEM C ON C.ID_CATEGORIA_PESAGEM = P.ID_CATEGORIA_PESAGEM"),
        QStringLiteral("  LEFT JOIN TERVO_VEN.ROMANEIO R ON R.ID_PESAGEM = P.ID_PESAGEM"),
        QStringLiteral(" WHERE P.ID_PESAGEM = :ID_PESAGEM"),
        // The first load ticket's seals are printed: a fixed order makes "first" mean the same each time.
        QStringLiteral(" ORDER BY P.ID_PESAGEM DESC, R.SEQUENCIAL_ROMANEIO"),
    };
}

} // namespace sqlpesagem
