#pragma once
// The weights written into a weighing or one of its items since the last save, as the screen saw
// them, for the server's weight trail (tervo_pec.pesagem_trilha_peso).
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

    // The server writes the trail rows itself, for every weight change of the weighing or item
    // (the one named by idPesagemItem when not null). This hands it what only the screen knows
    // of the weights written since the last save (source, frame or file text, reading time,
    // workstation, build) in the session's setting balanca.trilha, which the server reads when
    // the save commits: with the COMMIT of the save's transaction when comOCommit, else at once.
    // The pending rows stay: the caller clears them once the save ended well.
    void descreve(const QVariant &idPesagem, const QVariant &idPesagemItem, bool comOCommit) const;

    // A frame or file as the trail keeps it: control bytes (start and stop codes) as <XX>.
    static QString texto(const QByteArray &bruto);

private:
    std::vector<Registro> m_registros;
};
