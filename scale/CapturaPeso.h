#pragma once
// The live weight of a weighing screen: the screen owns one CapturaPeso, which owns the parser, the
// model-routine state, the serial port with its packet splitter and (gate and loading-place
// screens) the client socket, and keeps the capture register `Numero` and the display text and
// colour. A screen connects its display label, calls the set-up and hand-over steps from its own
// events and reads the weight in its capture buttons.
//
// Received messages wait in a queue and are handled one at a time, in order, each after the
// configured wait (TempoEspera), by a timer: the screen keeps running during the wait. With no
// wait a message is handled as it arrives.
#include "PesagemModelo.h"
#include "ParametrizacaoPeriferico.h"
#include "U_RotinaBalanca.h"

#include <QByteArray>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <deque>
#include <optional>

class QLabel;

namespace serial {
class ClientSocket;
class PacketSplitter;
class SerialPort;
} // namespace serial

class CapturaPeso : public QObject {
    Q_OBJECT
public:
    enum class Tela {
        Detalhe, // gate and loading-place screens: serial or TCP, parser or model routine
        Item,    // item screen: serial only, always the parser, buffers cleared on every stable reading
    };

    // Pending serial messages hold at most what a serial driver's input buffer would: when the
    // screen falls behind (a long wait and a fast indicator) the oldest go, so the display never
    // lags by more than that.
    static constexpr qsizetype maximoBytesSeriaisPendentes = 4096;

    explicit CapturaPeso(Tela tela = Tela::Detalhe, QObject *parent = nullptr);
    ~CapturaPeso() override;

    Tela tela() const { return m_tela; }

    // The list screen's parameter record, read each time a setting is needed (it is replaced as a
    // whole when reloaded, so the pointer stays good); it must outlive this object. Without one
    // the no-row values apply.
    void setParametroPeriferico(const TParametrizacaoPeriferico *parametros) { m_parametros = parametros; }
    const TParametrizacaoPeriferico &parametroPeriferico() const;

    // The weight-file setting (configuration "arquivo_balancao"): a file name selects weight-file
    // mode, empty selects live mode.
    void setArquivoBalancao(const QString &arquivo) { m_arquivoBalancao = arquivo; }
    QString arquivoBalancao() const { return m_arquivoBalancao; }
    bool modoArquivo() const { return !m_arquivoBalancao.isEmpty(); }

    TBalanca objBalanca;
    TPesagem Pesagem;
    // Last stable weight since the previous capture; 0 when none.
    double Numero = 0;

    serial::SerialPort *ComPort() const { return m_comPort; }
    serial::PacketSplitter *ComDataPacketBalanca() const { return m_pacote; }
    // nullptr on the item screen, which has no socket.
    serial::ClientSocket *ssClientBalanca() const { return m_socket; }

    // The display: text and colour after each handled message. setLblPesoBruto keeps the label up
    // to date (text and font colour); the signal serves any other display.
    void setLblPesoBruto(QLabel *label);
    QString textoPeso() const { return m_texto; }
    QColor corPeso() const { return m_cor; }
    static QColor corEstavel() { return QColor(Qt::green); }
    static QColor corInstavel() { return QColor(Qt::yellow); }

    // Screen events. Shown: the detail screens open their link (live mode), configure the parser
    // and the packet strings, and start from Numero 0; the item screen opens its serial port only
    // and keeps Numero. Closed: the links close and pending messages are dropped.
    void AoMostrarTela();
    void AoFecharTela();
    // Detail screens around the item screen: release the serial port and socket before it opens,
    // and take the link back after it closed.
    void LiberaPortaParaItem();
    void RetomaPortaAposItem();

    // Opens the detail screen's link by balancaComunicacao (serial with port search, or TCP).
    void AbreComunicacaoBalanca();
    // Routine "G": the parser's reading settings from the parameters; otherwise nothing.
    void ConfiguraBalanca();
    // Start and stop strings of the packet splitter from CaracterInicio and CaracterFim.
    void ConfiguraDelimitadoresPacote();

    // One message through the parser or the model routine, updating display and Numero. The wait
    // before a message belongs to the queue (recebePacoteSerial, recebeDadosSocket).
    void TrataLeituraBalanca(const QString &s);
    void TrataLeituraModelo(const QString &s);

    // Received data, as the serial packets and the socket deliver it: queued, then handled after
    // the wait. Socket data still waiting when more arrives join it: a socket read takes all text
    // received so far as one message.
    void recebePacoteSerial(const QByteArray &pacote);
    void recebeDadosSocket(const QByteArray &dados);
    qsizetype mensagensPendentes() const { return qsizetype(m_fila.size()); }

    // Weight-file mode: the weight of the file's first line; the file is consumed. A missing file
    // is told to the operator and ends the capture (db::Abort); a file that cannot be read or
    // whose weight is not a number gives no weight.
    std::optional<double> LePesoArquivo();
    // What a capture button takes: Numero in live mode, the weight file otherwise (see
    // LePesoArquivo); Numero then returns to 0.
    std::optional<double> PesoCapturado();

signals:
    void visorAlterado(const QString &texto, const QColor &cor);

private:
    struct Mensagem {
        bool socket = false;
        bool modelo = false; // serial packet of a model-routine workstation
        QByteArray dados;
    };

    void enfileira(Mensagem m);
    void agenda();
    void trataProxima();
    void descartaSeriais();
    void descartaPendentes();
    void mostra(const QString &texto, const QColor &cor);
    void limpaBuffersSerial();

    const Tela m_tela;
    const TParametrizacaoPeriferico *m_parametros = nullptr;
    QString m_arquivoBalancao;
    serial::SerialPort *m_comPort = nullptr;
    serial::PacketSplitter *m_pacote = nullptr;
    serial::ClientSocket *m_socket = nullptr;
    QPointer<QLabel> m_label;
    QString m_texto;
    QColor m_cor;

    std::deque<Mensagem> m_fila;
    qsizetype m_bytesSeriais = 0;
    QTimer m_espera;
    bool m_tratando = false;
};
