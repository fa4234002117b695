#include "TrilhaPeso.h"

#include "framework/U_TERVO.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/identity/SoftwareIdentity.h"

void TrilhaPeso::registra(const QString &campo, double valor, const QString &origem, const QByteArray &bruto,
                          const QDateTime &leitura)
{
    m_registros.push_back(Registro{campo, valor, origem, texto(bruto), leitura});
}

void TrilhaPeso::registraCaptura(const QString &campo, const std::optional<CapturaPeso::PesoLido> &lido)
{
    if (!lido)
        return;
    registra(campo, lido->peso,
             lido->origem == CapturaPeso::Origem::Arquivo ? QStringLiteral("ARQUIVO") : QStringLiteral("INDICADOR"),
             lido->bruto, lido->instante);
}

void TrilhaPeso::registraDigitado(const QString &campo, double atual, double lido)
{
    double anterior = lido;
    for (auto it = m_registros.rbegin(); it != m_registros.rend(); ++it)
        if (it->campo == campo) {
            anterior = it->valor;
            break;
        }
    if (atual != anterior)
        registra(campo, atual, QStringLiteral("DIGITADO"));
}

// Control bytes of a frame (start and stop codes) stay visible and never reach the SQL text raw.
QString TrilhaPeso::texto(const QByteArray &bruto)
{
    QString texto;
    for (const char c : bruto) {
        const uchar b = uchar(c);
        if (b < 0x20 || b == 0x7F)
            texto += QStringLiteral("<%1>").arg(b, 2, 16, QLatin1Char('0')).toUpper();
        else
            texto += QLatin1Char(c); // bytes of a frame are Latin-1
    }
    return texto;
}

void TrilhaPeso::grava(const QVariant &idPesagem, const QVariant &idPesagemItem, bool comOCommit) const
{
    if (m_registros.empty())
        return;
    const QString estacao = NomeEstacao();
    db::TempQuery q;
    q->setSql(QStringLiteral(
        "INSERT INTO tervo_pec.pesagem_trilha_peso (id_pesagem, id_pesagem_item, campo, valor, origem, texto_origem,"
        " data_leitura, estacao, usuario, data_registro, versao_software, soma_software) VALUES (:ID_PESAGEM::bigint,"
        " :ID_PESAGEM_ITEM::bigint, :CAMPO, :VALOR::numeric, :ORIGEM, :TEXTO_ORIGEM, :DATA_LEITURA::timestamp, :ESTACAO,"
        " session_user, clock_timestamp(), :VERSAO_SOFTWARE, :SOMA_SOFTWARE)"));
    // Which build wrote the weight: the module as it runs, whether or not it matches its build.
    const identity::SoftwareIdentity &software = identity::current();
    for (const Registro &r : m_registros) {
        q->paramByName(QStringLiteral("ID_PESAGEM")).setValue(idPesagem);
        q->paramByName(QStringLiteral("ID_PESAGEM_ITEM")).setValue(idPesagemItem);
        q->paramByName(QStringLiteral("CAMPO")).setAsString(r.campo);
        q->paramByName(QStringLiteral("VALOR")).setAsFloat(r.valor);
        q->paramByName(QStringLiteral("ORIGEM")).setAsString(r.origem);
        q->paramByName(QStringLiteral("TEXTO_ORIGEM")).setValue(r.texto.isEmpty() ? QVariant() : QVariant(r.texto));
        q->paramByName(QStringLiteral("DATA_LEITURA")).setValue(r.leitura.isValid() ? QVariant(r.leitura) : QVariant());
        q->paramByName(QStringLiteral("ESTACAO")).setAsString(estacao);
        q->paramByName(QStringLiteral("VERSAO_SOFTWARE")).setAsString(software.version);
        q->paramByName(QStringLiteral("SOMA_SOFTWARE")).setValue(software.sha256.isEmpty() ? QVariant() : QVariant(software.sha256));
        if (comOCommit)
            q->execAtCommit();
        else
            q->execSql();
    }
}
