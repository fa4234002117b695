#pragma once
// The live weight of a weighing screen: the screen owns one CapturaPeso, which owns the parser, the
// model-routine state, the serial port, the client socket (gate and loading-place screens) and the
// one packet splitter that frames the bytes of either link, and keeps the capture register
// `Numero`, the newest reading with its time, the display and the link's state.
//
// A weight is only as good as its reading: every reading is timestamped when its frame arrives; a
// capture takes only a stable reading younger than the bound while the newest reading is stable,
// and otherwise is refused with a message. The display shows "Sem leitura" once the bound passes.
// A link that drops is told to the operator once and reopened with growing pauses, without
// blocking the screen; a link that stays silent too long counts as dropped (half-open).
//
// Received frames are handled after the configured wait (TempoEspera) by a timer: the screen
// keeps running during the wait. Frames that arrive while one waits replace it, so the display
// is never more than one wait behind the newest frame.
#include "PesagemModelo.h"
#include "ParametrizacaoPeriferico.h"
#include "U_RotinaBalanca.h"

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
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

    enum class EstadoLink {
        SemLink,    // weight-file mode, no link configured, or the screen is closed
        Lendo,      // connected, and the newest reading is within its bound
        SemLeitura, // connected (or connecting), no reading within the bound
        Perdido,    // the link dropped or did not open; reconnecting
    };

    // What the weight display shows: no reading, a stable reading or a reading in motion, a
    // negative reading, or a frame that is no reading (unreadable, overload, underload). Only a
    // stable reading of zero or more can be captured.
    enum class SituacaoPeso { SemLeitura, Estavel, EmMovimento, Negativo, Invalida, Sobrecarga, AbaixoDeZero };

    // Where a captured weight came from (the weight trail records it).
    enum class Origem { Indicador, Arquivo };
    struct PesoLido {
        double peso = 0;
        Origem origem = Origem::Indicador;
        QByteArray bruto;  // the frame, or the weight file's content
        QDateTime instante; // when the frame arrived, or when the file was read
    };

    static constexpr int validadeLeituraPadrao = 1000; // ms
    // An indicator silent for this long is treated as gone: the link is closed and opened again
    // (a half-open TCP link or a stalled serial adapter never reports itself).
    static constexpr int silencioMaximo = 3000; // ms
    // Pauses between reconnection attempts; the last repeats, short enough that a device that
    // comes back is read again within a second.
    static constexpr int pausasReconexao[] = {250, 500, 750};
    // A TCP attempt still connecting after this long is started again (a peer that was away may
    // have answered none of the first attempt's retries).
    static constexpr int tentativaSocketMaxima = 1000; // ms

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

    // How old a reading may be when displayed as live or captured, in ms (0 or less: the default).
    // The configured wait is added, since a frame waits that long before it is handled.
    void setValidadeLeitura(int ms) { m_validade = ms > 0 ? ms : validadeLeituraPadrao; }
    int validadeLeitura() const { return m_validade; }
    int limiteIdadeLeitura() const;

    TBalanca objBalanca;
    TPesagem Pesagem;
    // Last stable weight since the previous capture; 0 when none.
    double Numero = 0;

    serial::SerialPort *ComPort() const { return m_comPort; }
    serial::PacketSplitter *ComDataPacketBalanca() const { return m_pacote; }
    // nullptr on the item screen, which has no socket.
    serial::ClientSocket *ssClientBalanca() const { return m_socket; }

    // The display: weight text and colour after each handled message, and the link's state beside
    // it. The setters keep labels up to date (text and font colour); the signals serve any other
    // display.
    void setLblPesoBruto(QLabel *label);
    void setLblEstadoLink(QLabel *label);
    QString textoPeso() const { return m_texto; }
    QColor corPeso() const { return m_cor; }
    SituacaoPeso situacaoPeso() const { return m_situacao; }
    EstadoLink estadoLink() const { return m_estado; }
    static QString textoEstado(EstadoLink estado);
    static QColor corEstado(EstadoLink estado);
    static QColor corEstavel() { return QColor(Qt::green); }
    static QColor corInstavel() { return QColor(Qt::yellow); }
    static QColor corSemLeitura() { return QColor(Qt::gray); }
    // A frame that is no weight to take: negative, unreadable, overload, underload.
    static QColor corRecusada() { return QColor(255, 80, 80); }
    static QString textoSemLeitura();
    // What the display shows in place of the digits for a frame that is no reading.
    static QString textoSituacaoLeitura(SituacaoPeso situacao);

    // Screen events. Shown: display and Numero start afresh, the parser and the packet strings are
    // configured, then (live mode) the link opens. Closed: the link closes, pending frames and
    // reconnection stop.
    void AoMostrarTela();
    void AoFecharTela();
    // Detail screens around the item screen: release the serial port and socket before it opens,
    // and take the link back after it closed (live mode only). Both start the display afresh.
    void LiberaPortaParaItem();
    void RetomaPortaAposItem();

    // Opens the detail screen's link by balancaComunicacao (serial with port search, or TCP). A
    // link that does not open is retried in the background.
    void AbreComunicacaoBalanca();
    // Routine "G": the parser's reading settings from the parameters; otherwise nothing.
    void ConfiguraBalanca();
    // Start and stop strings of the packet splitter from CaracterInicio and CaracterFim.
    void ConfiguraDelimitadoresPacote();

    // One message through the parser or the model routine, updating display, Numero and the newest
    // reading (timestamped now, with `s` as its frame, when called directly). The wait before a message belongs to the
    // queue (recebePacoteSerial, recebeDadosSocket).
    void TrataLeituraBalanca(const QString &s);
    void TrataLeituraModelo(const QString &s);

    // A framed packet of the open link, queued and handled after the wait.
    void recebePacoteSerial(const QByteArray &pacote);
    // Raw socket bytes: framed by the packet splitter like serial bytes, never by read boundaries.
    void recebeDadosSocket(const QByteArray &dados);
    qsizetype mensagensPendentes() const { return m_pendente ? 1 : 0; }

    // Weight-file mode: the weight of the file's first line; the file is consumed. A missing file
    // is told to the operator and ends the capture (db::Abort); a file that cannot be read or
    // whose weight is not a number gives no weight.
    std::optional<double> LePesoArquivo();
    // What a capture button takes: the weight file in weight-file mode (see LePesoArquivo); in
    // live mode the newest reading when it is stable and within its bound, otherwise the operator
    // hears why and the capture stops (db::Abort). Numero then returns to 0.
    std::optional<double> PesoCapturado();
    // Where the last weight PesoCapturado or LePesoArquivo gave came from.
    const std::optional<PesoLido> &ultimaCaptura() const { return m_capturado; }

signals:
    void visorAlterado(const QString &texto, const QColor &cor);
    void estadoLinkAlterado(CapturaPeso::EstadoLink estado);

private:
    enum class Link { Nenhum, Serial, Socket };
    struct Mensagem {
        bool socket = false;
        bool modelo = false; // serial packet of a model-routine workstation
        QByteArray dados;
        qint64 chegada = 0; // ms on m_relogio
        QDateTime instante;
    };
    struct Leitura {
        double peso = 0;
        bool estavel = false;
        QByteArray bruto;
        qint64 chegada = 0;
        QDateTime instante;
    };

    void enfileira(Mensagem m);
    void trataPendente();
    void registraLeitura(const QString &texto, double peso, bool estavel);
    void naoLeitura(SituacaoLeitura situacao);
    void descartaSeriais();
    void descartaPendentes();
    void zeraLeitura();
    void leituraVencida();
    void mostra(const QString &texto, SituacaoPeso situacao);
    void mudaEstado(EstadoLink estado);
    void limpaBuffersSerial();
    void abreLink(const std::function<void()> &abre);
    void linkAposAbertura();
    void fechaLink();
    void soltaLink();
    void linkAberto();
    // `motivo` in the operator's words; `detalhe` the system's own text, if any.
    void linkPerdido(const QString &motivo, const QString &detalhe = QString());
    void agendaReconexao();
    void tentaReconectar();
    QString descricaoLink() const;

    const Tela m_tela;
    const TParametrizacaoPeriferico *m_parametros = nullptr;
    QString m_arquivoBalancao;
    serial::SerialPort *m_comPort = nullptr;
    serial::PacketSplitter *m_pacote = nullptr;
    serial::ClientSocket *m_socket = nullptr;
    QPointer<QLabel> m_label;
    QPointer<QLabel> m_labelEstado;
    QString m_texto;
    QColor m_cor;
    SituacaoPeso m_situacao = SituacaoPeso::SemLeitura;
    EstadoLink m_estado = EstadoLink::SemLink;

    int m_validade = validadeLeituraPadrao;
    QElapsedTimer m_relogio;
    std::optional<Leitura> m_leitura; // newest handled reading
    // The newest handled frame was no reading (and what it was): nothing can be captured until a
    // reading comes again. The age bound still runs from the last reading.
    std::optional<SituacaoPeso> m_naoLeitura;
    std::optional<Mensagem> m_emTratamento;
    std::optional<PesoLido> m_capturado;
    QTimer m_vencimento;

    Link m_link = Link::Nenhum;
    bool m_avisado = false; // the operator heard of the loss; again only after a reading came back
    int m_tentativas = 0;
    QTimer m_reconexao;
    QElapsedTimer m_tentativaSocket;
    QTimer m_silencio;

    std::optional<Mensagem> m_pendente;
    bool m_bytesDoSocket = false; // the splitter's latest bytes came from the socket
    QTimer m_espera;
    bool m_tratando = false;
};
