#pragma once
// The weights written into a weighing or one of its items since the last save, for the weight
// trail: appended to tervo_pec.pesagem_trilha_peso in the save's transaction.
#include "scale/CapturaPeso.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <vector>

class TrilhaPeso {
public:
    struct Registro {
        QString campo;  // PESO_BRUTO, TARA, PESO_SAIDA, ...
        double valor = 0;
        QString origem; // INDICADOR, ARQUIVO, DIGITADO, ESTORNO, MANUAL
        QString texto;  // the frame or the file's content, control bytes as <XX>
        QDateTime leitura;
    };

    void registra(const QString &campo, double valor, const QString &origem, const QByteArray &bruto = {},
                  const QDateTime &leitura = {});
    // The reading a capture just took, with its frame or file; nothing when there is none.
    void registraCaptura(const QString &campo, const std::optional<CapturaPeso::PesoLido> &lido);
    // A typed weight that differs from what the field last held by the trail (or as read).
    void registraDigitado(const QString &campo, double atual, double lido);

    const std::vector<Registro> &pendentes() const { return m_registros; }
    bool vazia() const { return m_registros.empty(); }
    void limpa() { m_registros.clear(); }

    // Writes the pending rows for the weighing (and item, when not null): with the COMMIT of the
    // save's transaction when comOCommit, else at once in it. The pending rows stay: the caller
    // clears them once the save ended well.
    void grava(const QVariant &idPesagem, const QVariant &idPesagemItem, bool comOCommit) const;

    // A frame or file as the trail keeps it: control bytes (start and stop codes) as <XX>.
    static QString texto(const QByteArray &bruto);

private:
    std::vector<Registro> m_registros;
};
