/*
 * Builds the SQL that compares a weighing with its load tickets and, where they diverge, records a
 * release and gathers what a notification or e-mail needs. Tickets form two levels: a child names
 * its master in SEQUENCIAL_ROMANEIO_MESTRE, and RomaneioFaturado() and Q_PesoRomaneio() follow
 * that link while the other statements use only the tickets that carry the weighing's id
 * themselves. LiberaRomaneio() writes the release columns that Q_Romaneio() reads back. The
 * functions share no state; callers bind the named parameters and run the text.
 */
#include "Romaneios.h"

#include "platform/db/Dialect.h"

namespace sqlpesagem {

// The first branch looks at orders of the weighing's own tickets, the second at orders of their
// children, which need not carry the weighing's id. If ticket 10 is on the weighing and only its
// child 11 has an invoiced order, the first branch is empty and the second returns the row. UNION
// ALL may give several rows; only whether there is one counts, and an empty result means nothing
// is invoiced.
QStringList RomaneioFaturado()
{
    return {
        QStringLiteral("SELECT 1"),
        QStringLiteral("  FROM TERVO_VEN.ROMANEIO R, TERVO_VEN.PEDIDO PD"),
        QStringLiteral(" WHERE PD.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("   AND R.ID_PESAGEM = :ID_PESAGEM"),
        QStringLiteral("   AND PD.SITUACAO = 'F'"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT 1"),
        QStringLiteral("  FROM TERVO_VEN.ROMANEIO R, TERVO_VEN.ROMANEIO RM, TERVO_VEN.PEDIDO PD"),
        QStringLiteral(" WHERE PD.SEQUENCIAL_ROMANEIO = RM.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("   AND RM.SEQUENCIAL_ROMANEIO_MESTRE = R.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("   AND R.ID_PESAGEM = :ID_PESAGEM"),
        QStringLiteral("   AND PD.SITUACAO = 'F'"),
    };
}

// The GROUP BY also decides the empty case: a weighing without tickets gives no row. Differences
// of opposite sign cancel out, so 120 and -120 sum to 0. The three MAX values are taken
// independently and skip nulls; they belong together because LiberaRomaneio() writes the same
// date, user and justification on all the weighing's tickets.
QStringList Q_Romaneio()
{
    return {
        QStringLiteral("SELECT R.ID_PESAGEM, TERVO_VEN.CONCATENA_ROMANEIO(R.ID_PESAGEM) ROMANEIO,"),
        QStringLiteral("       SUM(R.DIFERENCA_PESO) DIFERENCA_PESO,"),
        QStringLiteral("       MAX(R.DATA_LIBERACAO_PESO) DATA_LIBERACAO_PESO,"),
        QStringLiteral("       MAX(R.USUARIO_LIBERACAO_PESO) USUARIO_LIBERACAO_PESO,"),
        QStringLiteral("       MAX(R.JUSTIFICATIVA_LIBERACAO_PESO) JUSTIFICATIVA_LIBERACAO_PESO"),
        QStringLiteral("  FROM TERVO_VEN.ROMANEIO R"),
        QStringLiteral(" WHERE R.ID_PESAGEM = :ID_PESAGEM"),
        QStringLiteral(" GROUP BY R.ID_PESAGEM"),
    };
}

// Example: master 10 has items of 1000 and 500 plus 4 hooks averaging 2.5, giving 1510; its child
// 11 has 800 plus 2 pallets averaging 20, giving 840. Row 10 shows 2300 gross and 2350 in total;
// with a second master at 650, both rows carry 3000 as PESO_TOTAL_EXPEDIDO. Children enter only
// through their master, one level deep, so a child that also carries the weighing's id is not
// counted twice. A ticket without expedited items drops out with its hooks and pallets; missing
// averages count as 0.
QStringList Q_PesoRomaneio()
{
    // Items are summed per ticket before the ticket's hooks and pallets are added, so each ticket
    // adds its own hooks and pallets exactly once, then the tickets add up under their master.
    return {
        QStringLiteral("SELECT ROW_NUMBER() OVER (ORDER BY T.SEQUENCIAL_ROMANEIO) POSICAO,"),
        QStringLiteral("       T.SEQUENCIAL_ROMANEIO, T.QUANTIDADE_PESO_BRUTO, T.PESO_TOTAL_ROMANEIO,"),
        QStringLiteral("       SUM(T.PESO_TOTAL_ROMANEIO) OVER () PESO_TOTAL_EXPEDIDO"),
        QStringLiteral("  FROM (SELECT RT.MESTRE SEQUENCIAL_ROMANEIO,"),
        QStringLiteral("               SUM(RT.QUANTIDADE_PESO_BRUTO) QUANTIDADE_PESO_BRUTO,"),
        QStringLiteral("               SUM(RT.QUANTIDADE_PESO_BRUTO"),
        QStringLiteral("                   + COALESCE(RT.QUANTIDADE_GANCHO, 0) * COALESCE(RT.PESO_MEDIO_GANCHO, 0)"),
        QStringLiteral("                   + COALESCE(RT.QUANTIDADE_PALLET, 0) * COALESCE(RT.PESO_MEDIO_PALLET, 0))"),
        QStringLiteral("                 PESO_TOTAL_ROMANEIO"),
        QStringLiteral("          FROM (SELECT COALESCE(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) MESTRE,"),
        QStringLiteral("                       R.QUANTIDADE_GANCHO, R.QUANTIDADE_PALLET,"),
        QStringLiteral("                       PV.PESO_MEDIO_GANCHO, PV.PESO_MEDIO_PALLET,"),
        QStringLiteral("                       SUM(I.QUANTIDADE_PESO_BRUTO) QUANTIDADE_PESO_BRUTO"),
        QStringLiteral("                  FROM (SELECT R.SEQUENCIAL_ROMANEIO, R.SEQUENCIAL_ROMANEIO_MESTRE, R.CODIGO_EMPRESA,"),
        QStringLiteral("                               R.QUANTIDADE_GANCHO, R.QUANTIDADE_PALLET"),
        QStringLiteral("                          FROM TERVO_VEN.ROMANEIO R"),
        QStringLiteral("                         WHERE R.ID_PESAGEM = :ID_PESAGEM"),
        QStringLiteral("                           AND R.SEQUENCIAL_ROMANEIO_MESTRE IS NULL"),
        QStringLiteral("                        UNION ALL"),
        QStringLiteral("                        SELECT F.SEQUENCIAL_ROMANEIO, F.SEQUENCIAL_ROMANEIO_MESTRE, F.CODIGO_EMPRESA,"),
        QStringLiteral("                               F.QUANTIDADE_GANCHO, F.QUANTIDADE_PALLET"),
        QStringLiteral("                          FROM TERVO_VEN.ROMANEIO M, TERVO_VEN.ROMANEIO F"),
        QStringLiteral("                         WHERE M.ID_PESAGEM = :ID_PESAGEM"),
        QStringLiteral("                           AND M.SEQUENCIAL_ROMANEIO_MESTRE IS NULL"),
        QStringLiteral("                           AND F.SEQUENCIAL_ROMANEIO_MESTRE = M.SEQUENCIAL_ROMANEIO) R"),
        QStringLiteral("                  JOIN TERVO_VEN.PEDIDO PD"),
        QStringLiteral("                    ON PD.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND PD.EXPEDIDO = 1"),
        QStringLiteral("                  JOIN TERVO_VEN.ITEM_PEDIDO I"),
        QStringLiteral("                    ON I.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO AND I.EXPEDIDO = 1"),
        QStringLiteral("                  LEFT JOIN TERVO_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = R.CODIGO_EMPRESA"),
        QStringLiteral("                 GROUP BY R.SEQUENCIAL_ROMANEIO, R.SEQUENCIAL_ROMANEIO_MESTRE,"),
        QStringLiteral("                          R.QUANTIDADE_GANCHO, R.QUANTIDADE_PALLET,"),
        QStringLiteral("                          PV.PESO_MEDIO_GANCHO, PV.PESO_MEDIO_PALLET) RT"),
        QStringLiteral("         GROUP BY RT.MESTRE) T"),
        QStringLiteral(" ORDER BY T.SEQUENCIAL_ROMANEIO"),
    };
}

// Each matching ticket gives a row, so two tickets on the same vehicle repeat the same limits. The
// joins are inner and the limits must exceed 0: a ticket without a registered vehicle, or a fleet
// type with a null or zero limit, yields nothing, and the caller then has no fleet limit to apply.
QStringList Q_PesoTipoFrota()
{
    return {
        QStringLiteral("SELECT TP.PESO_MAXIMO_FROTA_BALANCAO, TP.PESO_MINIMO_FROTA_BALANCAO"),
        QStringLiteral("  FROM TERVO_VEN.ROMANEIO R, TERVO_FRO.EQUIPAMENTO E, TERVO_FRO.TIPO_FROTA TP"),
        QStringLiteral(" WHERE R.ID_PESAGEM = :ID_PESAGEM"),
        QStringLiteral("   AND E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO"),
        QStringLiteral("   AND TP.CODIGO_TIPO = E.CODIGO_TIPO"),
        QStringLiteral("   AND TP.PESO_MAXIMO_FROTA_BALANCAO > 0"),
        QStringLiteral("   AND TP.PESO_MINIMO_FROTA_BALANCAO > 0"),
    };
}

// The login is compared exactly as bound, without the trimming that qryRemetente() does. An
// unknown login gives no row, which is different from a row whose switch is off.
QStringList Q_Funcionario()
{
    return {
        QStringLiteral("SELECT F.LIBERA_CARREGAMENTO_DIVERGENTE"),
        QStringLiteral("  FROM TERVO_RH.FUNCIONARIO F"),
        QStringLiteral(" WHERE F.USERNAME = :USERNAME"),
    };
}

// ORDEM exists to keep the default sender ahead of the user's addresses, since a union alone
// promises no order. Both kinds of sender arrive in the column REMETENTE_DEFAULT, named by the
// first branch. That first row comes even when the process has a null default, so the value has to
// be checked before it is used. Several addresses of one user have no fixed order among
// themselves.
QStringList qryRemetente()
{
    return {
        QStringLiteral("SELECT 1 ORDEM, PN.REMETENTE_DEFAULT"),
        QStringLiteral("  FROM TERVO.PROCESSO_NOTIFICACAO PN"),
        QStringLiteral(" WHERE PN.ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT 2 ORDEM, EE.EMAIL"),
        QStringLiteral("  FROM TERVO_VEN.ENTIDADE_EMAIL EE, TERVO_RH.FUNCIONARIO F"),
        QStringLiteral(" WHERE EE.ID_ENTIDADE = F.ID_ENTIDADE"),
        QStringLiteral("   AND TRIM(F.USERNAME) = TRIM(:USUARIO)"),
        QStringLiteral(" ORDER BY ORDEM"),
    };
}

// The row starts with ENVIADO at 0 and no TABELA. The creation date is cut to midnight, so it
// cannot order notifications within a day. User and date are SQL expressions put into the text by
// arg(), evaluated by the server, not parameters to bind; the notification's id must come from the
// caller.
QStringList Q_InserirNotificacao()
{
    return {
        QStringLiteral("INSERT INTO tervo.notificacao"),
        QStringLiteral("      (id_notificacao, id_processo_notificacao, data_criacao, usuario_criacao, tipo,"),
        QStringLiteral("       remetente, destinatario, assunto, mensagem, enviado, tabela, chave, codigo_empresa)"),
        QStringLiteral("VALUES (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, date_trunc('day', %1), TRIM(%2), 'E',")
            .arg(db::dialect::serverNow, db::dialect::sessionUser),
        QStringLiteral("       :REMETENTE, :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, NULL, :CHAVE, :CODIGO_EMPRESA)"),
    };
}

// Once this is committed, the weighing list no longer flags the divergence, because pesagens()
// requires that no ticket has a release date. The user is a parameter, not the session's login, so
// somebody else can authorise at the operator's workstation. Q_Funcionario() must be asked
// beforehand, as the right to release is not part of this WHERE. A repeated release overwrites the
// earlier one.
QStringList LiberaRomaneio()
{
    return {
        QStringLiteral("UPDATE /*PRG#8978*/ TERVO_VEN.ROMANEIO"),
        QStringLiteral("   SET DATA_LIBERACAO_PESO = %1,").arg(db::dialect::serverNow),
        QStringLiteral("       USUARIO_LIBERACAO_PESO = :USUARIO,"),
        QStringLiteral("       JUSTIFICATIVA_LIBERACAO_PESO = :JUSTIFICATIVA"),
        QStringLiteral(" WHERE ID_PESAGEM = :ID_PESAGEM"),
    };
}

QStringList ContaEmailEmpresa()
{
    return {
        QStringLiteral("SELECT E.SMTP, E.POP3, E.MAIL_FATURAMENTO_SAIDA, E.PORTA,"),
        QStringLiteral("       E.POSSUI_CONEXAO_SEGURA_SSL, E.UTILIZA_AUTENTICACAO_SERVIDOR"),
        QStringLiteral("  FROM TERVO_FIS.EMPRESA E"),
        QStringLiteral(" WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
}

// PostgreSQL has no DUAL of its own, so the database must provide that one-row table; Estados()
// depends on it too.
QStringList SenhaEmailEmpresa()
{
    return {QStringLiteral("SELECT TERVO_FIS.SENHA_EMAIL_EMPRESA(:CODIGO_EMPRESA) SENHA FROM DUAL")};
}

// In FUNCIONARIO_SUBORDINADO, CODIGO_FUNCIONARIO is the superior and CODIGO_SUBORDINADO the
// employee; swapping them would write to the subordinates instead. Only direct superiors are
// found. EXISTS, unlike a join, keeps each address to one row even if the pair is registered more
// than once. TRIM is applied to the parameter alone, whereas qryRemetente() trims both sides.
QStringList DestinatariosLiberacao()
{
    return {
        QStringLiteral("SELECT EE.EMAIL"),
        QStringLiteral("  FROM TERVO_VEN.ENTIDADE_EMAIL EE, TERVO_RH.FUNCIONARIO S"),
        QStringLiteral(" WHERE EE.ID_ENTIDADE = S.ID_ENTIDADE"),
        QStringLiteral("   AND EE.TIPO_MAIL = 'PE'"),
        QStringLiteral("   AND EXISTS (SELECT 1"),
        QStringLiteral("                 FROM TERVO_RH.FUNCIONARIO_SUBORDINADO FS, TERVO_RH.FUNCIONARIO F"),
        QStringLiteral("                WHERE FS.CODIGO_FUNCIONARIO = S.CODIGO_FUNCIONARIO"),
        QStringLiteral("                  AND FS.CODIGO_SUBORDINADO = F.CODIGO_FUNCIONARIO"),
        QStringLiteral("                  AND F.USERNAME = TRIM(:USUARIO))"),
        QStringLiteral(" ORDER BY EE.ID_ENTIDADE_EMAIL"),
    };
}

} // namespace sqlpesagem
