/*
 * Gathers weight events in memory and, at save time, turns them into one JSON text for the
 * database session. Captured and typed weights both go through registra, which only appends, so a
 * field's newest event is its last one in the list; registraDigitado and descreve depend on that
 * order. descreve leaves the list unchanged, so a save that failed can be described again.
 */
#include "TrilhaPeso.h"

#include "framework/U_TERVO.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/identity/SoftwareIdentity.h"

#include <QJsonDocument>
#include <QJsonObject>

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
    // The search runs from the newest event back, and lido counts only when the field has none.
    // With lido 500 and a later event of 520, typing 500 is recorded and typing 520 is not.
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
        // Where char is signed, a byte from 0x80 up would be negative and pass for a control byte
        // without this cast. Byte 0x02 becomes <02>.
        const uchar b = uchar(c);
        if (b < 0x20 || b == 0x7F)
            texto += QStringLiteral("<%1>").arg(b, 2, 16, QLatin1Char('0')).toUpper();
        else
            texto += QLatin1Char(c); // bytes of a frame are Latin-1
    }
    return texto;
}

void TrilhaPeso::descreve(const QVariant &idPesagem, const QVariant &idPesagemItem, bool comOCommit) const
{
    // A field's latest event describes the value the save stores.
    QJsonObject campos;
    for (const Registro &r : m_registros) {
        QJsonObject d{{QStringLiteral("valor"), r.valor}, {QStringLiteral("origem"), r.origem}};
        if (!r.texto.isEmpty())
            d.insert(QStringLiteral("texto"), r.texto);
        if (r.leitura.isValid())
            d.insert(QStringLiteral("leitura"), r.leitura.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")));
        // insert replaces an earlier entry under the same key, so walking oldest to newest leaves
        // the latest event.
        campos.insert(r.campo, d);
    }
    const identity::SoftwareIdentity &software = identity::current();
    QJsonObject contexto{{QStringLiteral("estacao"), NomeEstacao()},
                         {QStringLiteral("versao"), software.version},
                         {QStringLiteral("soma"), software.sha256}};
    // The prefix keeps item 7 ("item:7") apart from weighing 7 ("7").
    const QString chave = idPesagemItem.isNull() ? QString::number(idPesagem.toLongLong())
                                                 : QStringLiteral("item:") + QString::number(idPesagemItem.toLongLong());
    contexto.insert(chave, campos);

    db::TempQuery q;
    // The false makes the setting outlast the current transaction; each call replaces the whole
    // previous text.
    q->setSql(QStringLiteral("SELECT set_config('balanca.trilha', :CONTEXTO, false)"));
    q->paramByName(QStringLiteral("CONTEXTO")).setAsString(QString::fromUtf8(QJsonDocument(contexto).toJson(QJsonDocument::Compact)));
    if (comOCommit)
        q->execAtCommit();
    else
        q->open();
}
