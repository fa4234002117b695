#include "AtualizaPesagem.h"

#include "platform/db/Dialect.h"
#include "platform/db/UpdateSql.h"
#include "weighing/sql/CamposListaPesagem.h"

#include <utility>

namespace sqlpesagem {

namespace {

struct Coluna {
    QString coluna;
    QString campo; // field of the list
};

// The stored columns that every insert and update writes, with the list field each comes from.
const QList<Coluna> &colunas()
{
    static const QList<Coluna> c = [] {
        QList<Coluna> l{
            {QStringLiteral("PLACA"), campos::lista::Placa},
            {QStringLiteral("UF_PLACA"), campos::lista::UfPlaca},
            {QStringLiteral("PESO_BRUTO"), campos::lista::PesoBruto},
            {QStringLiteral("DATA_PESO_BRUTO"), campos::lista::DataPesoBruto},
            {QStringLiteral("TARA"), campos::lista::Tara},
            {QStringLiteral("DATA_TARA"), campos::lista::DataTara},
            {QStringLiteral("PESO_LIQUIDO"), campos::lista::Liquido},
            {QStringLiteral("USUARIO"), campos::lista::Usuario},
            {QStringLiteral("PESO_BRUTO_PARCIAL"), campos::lista::PesoBrutoParcial},
            {QStringLiteral("DATA_PESO_BRUTO_PARCIAL"), campos::lista::DataPesoBrutoParcial},
        };
        // The list reads these under the column's own name.
        using namespace campos::lista;
        for (const QString &nome :
             {DataCriacao, Observacao, Transportadora, MarcaCaminhao, Motorista, Identidade, DiferencaPesoTara,
              UsuarioDivergenciaTara, JustificativaDivergenciaTara, NumeroContainer, PlacaContainer, UfPlacaContainer,
              Umidade, ArdAvar, Impureza, Esverdeado, DocumentoControle, JustificativaTara, PesoBrutoConferencia,
              PesoTaraConferencia, DataConferenciaTara, DataConferenciaBruto, UsuarioConferenciaTara,
              UsuarioConferenciaBruto, ObservacaoConferencia, SequencialControleVeiculo, LocalPesagemParcial,
              LocalPesagemFinal, DataEncerramentoManual, UsuarioEncerramentoManual})
            l.append({nome, nome});
        return l;
    }();
    return c;
}

QString parametro(const QString &campo)
{
    for (QChar ch : campo)
        if (!(ch.isLetterOrNumber() && ch.unicode() < 128) && ch != u'_')
            return QStringLiteral(":\"%1\"").arg(campo);
    return u':' + campo;
}

// Captured weights and their dates, compared with the values the record was read with. The old
// value is cast to the column's type, so a value the column rounded when it was written (seconds,
// grams) still counts as unchanged.
const QList<std::pair<QString, QString>> &pesosCapturados()
{
    static const QList<std::pair<QString, QString>> c{
        {QStringLiteral("PESO_BRUTO"), QStringLiteral("numeric(14,3)")},
        {QStringLiteral("DATA_PESO_BRUTO"), QStringLiteral("timestamp(0)")},
        {QStringLiteral("TARA"), QStringLiteral("numeric(14,3)")},
        {QStringLiteral("DATA_TARA"), QStringLiteral("timestamp(0)")},
        {QStringLiteral("PESO_BRUTO_PARCIAL"), QStringLiteral("numeric(14,3)")},
        {QStringLiteral("DATA_PESO_BRUTO_PARCIAL"), QStringLiteral("timestamp(0)")},
    };
    return c;
}

// The weighing's number as the record was read.
QString chaveLida()
{
    return parametro(QStringLiteral("OLD_") + campos::lista::NumeroPesagem);
}

QString campoDe(const QString &coluna)
{
    for (const Coluna &c : colunas())
        if (c.coluna == coluna)
            return c.campo;
    return coluna;
}

} // namespace

QStringList UPD_MainTableModify()
{
    QStringList s{QStringLiteral("UPDATE /*PRG# 3284*/ TERVO_PEC.PESAGEM SET")};
    const QList<Coluna> &c = colunas();
    for (qsizetype i = 0; i < c.size(); ++i)
        s << QStringLiteral("       %1 = %2%3").arg(c[i].coluna, parametro(c[i].campo), i + 1 < c.size() ? u"," : u"");
    s << QStringLiteral(" WHERE ID_PESAGEM = %1").arg(chaveLida());
    for (const auto &[coluna, tipo] : pesosCapturados())
        s << QStringLiteral("   AND %1 IS NOT DISTINCT FROM CAST(%2 AS %3)")
                 .arg(coluna, parametro(QStringLiteral("OLD_") + campoDe(coluna)), tipo);
    // Cancelled as read: a weighing cancelled by someone else meanwhile is a conflict.
    s << QStringLiteral("   AND COALESCE(CANCELADO, 0) = COALESCE(CAST(%1 AS smallint), 0)")
             .arg(parametro(QStringLiteral("OLD_") + campos::lista::Cancelado));
    // Any column another workstation wrote since the read (the driver's name as much as a weight)
    // changed the row's version; the new version comes back for the next save of the same row.
    s << QStringLiteral("   AND CAST(CAST(xmin AS text) AS bigint) = CAST(:OLD_VERSAO_REGISTRO AS bigint)")
      << QStringLiteral("RETURNING CAST(CAST(xmin AS text) AS bigint) VERSAO_REGISTRO");
    return s;
}

QStringList UPD_MainTableInsert()
{
    QStringList s{QStringLiteral("INSERT /*PRG# 3284*/ INTO TERVO_PEC.PESAGEM"),
                  QStringLiteral("      (ID_PESAGEM, ID_CATEGORIA_PESAGEM, CODIGO_EMPRESA,")};
    const QList<Coluna> &c = colunas();
    for (qsizetype i = 0; i < c.size(); ++i)
        s << QStringLiteral("       %1%2").arg(c[i].coluna, i + 1 < c.size() ? u"," : u")");
    s << QStringLiteral("VALUES (%1, :ID_CATEGORIA_PESAGEM, :CODIGO_EMPRESA,").arg(parametro(campos::lista::NumeroPesagem));
    for (qsizetype i = 0; i < c.size(); ++i)
        s << QStringLiteral("       %1%2").arg(parametro(c[i].campo), i + 1 < c.size() ? u"," : u")");
    s << QStringLiteral("RETURNING CAST(CAST(xmin AS text) AS bigint) VERSAO_REGISTRO");
    return s;
}

QStringList UPD_MainTableDelete()
{
    return {
        QStringLiteral("DELETE /*PRG# 3284*/ FROM TERVO_PEC.PESAGEM"),
        QStringLiteral(" WHERE ID_PESAGEM = %1").arg(chaveLida()),
        // Only the row as read: one another workstation wrote since then is a conflict.
        QStringLiteral("   AND CAST(CAST(xmin AS text) AS bigint) = CAST(:OLD_VERSAO_REGISTRO AS bigint)"),
    };
}

void ConfiguraUPD_MainTable(db::UpdateSql &upd)
{
    upd.modifySql = UPD_MainTableModify();
    upd.insertSql = UPD_MainTableInsert();
    upd.deleteSql = UPD_MainTableDelete();
}

QStringList TravaPesagemLida()
{
    return {
        QStringLiteral("SELECT ID_PESAGEM FROM TERVO_PEC.PESAGEM"),
        QStringLiteral(" WHERE ID_PESAGEM = :ID_PESAGEM"),
        QStringLiteral("   AND CAST(CAST(xmin AS text) AS bigint) = CAST(:VERSAO_REGISTRO AS bigint)"),
        QStringLiteral("   FOR UPDATE"),
    };
}

QStringList ReservaPlaca()
{
    // Held until the save's transaction ends: two gates saving one truck check and write in turn.
    // The first key keeps these locks apart from any other use of advisory locks.
    return {QStringLiteral("SELECT 1 FROM pg_advisory_xact_lock(%1, hashtext(:PLACA))").arg(chaveReservaPlaca)};
}

QStringList VerificaPesagemAberta()
{
    return {
        QStringLiteral("SELECT P.ID_PESAGEM, P.PLACA, P.DATA_CRIACAO"),
        QStringLiteral("  FROM TERVO_PEC.PESAGEM P"),
        QStringLiteral(" WHERE (COALESCE(P.PESO_BRUTO, 0) = 0 OR COALESCE(P.TARA, 0) = 0)"),
        QStringLiteral("   AND P.DATA_CRIACAO >= (%1 - INTERVAL '15 days')").arg(db::dialect::serverNow),
        QStringLiteral("   AND P.PLACA = :PLACA"),
        QStringLiteral("   AND P.ID_PESAGEM <> :ID_PESAGEM"),
        QStringLiteral("   AND P.CANCELADO = 0"),
    };
}

QStringList VerificaPedidosExpedidos()
{
    return {
        QStringLiteral("SELECT PD.SEQUENCIAL_PEDIDO, COALESCE(PD.EXPEDIDO, 0) EXPEDIDO"),
        QStringLiteral("  FROM TERVO_VEN.ROMANEIO R, TERVO_VEN.PEDIDO PD"),
        QStringLiteral(" WHERE R.ID_PESAGEM = :ID_PESAGEM"),
        QStringLiteral("   AND PD.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT PD.SEQUENCIAL_PEDIDO, COALESCE(PD.EXPEDIDO, 0) EXPEDIDO"),
        QStringLiteral("  FROM TERVO_VEN.ROMANEIO R, TERVO_VEN.ROMANEIO RM, TERVO_VEN.PEDIDO PD"),
        QStringLiteral(" WHERE R.ID_PESAGEM = :ID_PESAGEM"),
        QStringLiteral("   AND RM.SEQUENCIAL_ROMANEIO_MESTRE = R.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("   AND PD.SEQUENCIAL_ROMANEIO = RM.SEQUENCIAL_ROMANEIO"),
        // A union is ordered by its output columns; EXPEDIDO is already the NVL of the flag.
        QStringLiteral(" ORDER BY EXPEDIDO, SEQUENCIAL_PEDIDO"),
    };
}

QStringList ZeraLiberacaoRomaneio()
{
    return {
        QStringLiteral("UPDATE TERVO_VEN.ROMANEIO"),
        QStringLiteral("   SET DIFERENCA_PESO = :DIFERENCA_PESO,"),
        QStringLiteral("       USUARIO_LIBERACAO_PESO = NULL,"),
        QStringLiteral("       DATA_LIBERACAO_PESO = NULL,"),
        QStringLiteral("       JUSTIFICATIVA_LIBERACAO_PESO = NULL"),
        QStringLiteral(" WHERE ID_PESAGEM = :ID_PESAGEM"),
    };
}

QStringList VerificaControleVeiculo()
{
    return {
        QStringLiteral("SELECT C.SEQUENCIAL_CONTROLE_VEICULO \"Código\", C.MOTORISTA \"Motorista\", C.DESTINO \"Destino\""),
        QStringLiteral("  FROM tervo_pec.controle_veiculo c"),
        QStringLiteral(" WHERE replace(c.placa_veiculo, ' ', '') = replace(:PLACA, ' ', '')"),
        QStringLiteral("   AND c.data_saida IS NULL"),
        QStringLiteral("   AND c.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("   AND c.SEQUENCIAL_CONTROLE_VEICULO = :SEQUENCIAL_CONTROLE_VEICULO"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1"),
        QStringLiteral("                     FROM TERVO_PEC.PESAGEM P"),
        QStringLiteral("                    WHERE P.SEQUENCIAL_CONTROLE_VEICULO = c.SEQUENCIAL_CONTROLE_VEICULO"),
        // Written out so the partial index of linked weighings serves the check.
        QStringLiteral("                      AND P.SEQUENCIAL_CONTROLE_VEICULO > 0"),
        QStringLiteral("                      AND P.ID_PESAGEM <> :ID_PESAGEM)"),
    };
}

QStringList ExcluiItensPesagem()
{
    return {
        QStringLiteral("DELETE FROM TERVO_PEC.PESAGEM_ITEM"),
        QStringLiteral(" WHERE ID_PESAGEM = :ID_PESAGEM"),
    };
}

} // namespace sqlpesagem
