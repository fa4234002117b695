#include "CapturaPeso.h"

#include "Comunicacao.h"
#include "FieldHelpers.h"
#include "TextoIndicador.h"

#include "platform/clock/Clock.h"
#include "platform/db/Abort.h"
#include "platform/format/NumberFormat.h"
#include "platform/serial/ClientSocket.h"
#include "platform/serial/LinkMessages.h"
#include "platform/serial/LinkOperations.h"
#include "platform/serial/PacketSplitter.h"
#include "platform/serial/SerialPort.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageService.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <iterator>

namespace {

const QString rotinaGenerica = QStringLiteral("G");

// The splitter works on bytes: a code that is no byte value gives no string, as 0 does.
QByteArray delimitador(qint32 codigo)
{
    if (codigo <= 0 || codigo > 0xFF)
        return {};
    return QByteArray(1, char(codigo));
}

} // namespace

CapturaPeso::CapturaPeso(Tela tela, QObject *parent)
    : QObject(parent), m_tela(tela), m_comPort(new serial::SerialPort(this)),
      m_pacote(new serial::PacketSplitter(this))
{
    m_relogio.start();
    m_comPort->setObjectName(QStringLiteral("ComPort"));
    m_pacote->setObjectName(QStringLiteral("ComDataPacketBalanca"));
    // Which link the splitter's bytes came from; set before the splitter sees them.
    connect(m_comPort, &serial::SerialPort::dataReceived, this, [this] {
        m_bytesDoSocket = false;
        if (m_link == Link::Serial)
            m_silencio.start(silencioMaximo);
    });
    m_pacote->attach(m_comPort);
    connect(m_pacote, &serial::PacketSplitter::packetReceived, this, &CapturaPeso::recebePacoteSerial);
    // What the driver held is gone, and so is what had not been handled yet.
    connect(m_comPort, &serial::SerialPort::buffersCleared, this, &CapturaPeso::descartaSeriais);
    connect(m_comPort, &serial::SerialPort::backlogDiscarded, this, &CapturaPeso::descartaSeriais);
    connect(m_comPort, &serial::SerialPort::linkLost, this, [this] {
        if (m_link == Link::Serial)
            linkPerdido(tr("o dispositivo serial foi desconectado ou parou de responder"), m_comPort->errorString());
    });
    if (m_tela == Tela::Detalhe) {
        m_socket = new serial::ClientSocket(this);
        m_socket->setObjectName(QStringLiteral("ssClientBalanca"));
        connect(m_socket, &serial::ClientSocket::dataReceived, this, &CapturaPeso::recebeDadosSocket);
        connect(m_socket, &serial::ClientSocket::connected, this, [this] {
            // A new stream: an unfinished frame from before does not belong to it.
            m_pacote->reset();
            if (m_link == Link::Socket)
                linkAberto();
        });
        connect(m_socket, &serial::ClientSocket::linkLost, this, [this] {
            if (m_link == Link::Socket)
                linkPerdido(tr("o indicador encerrou a conexão ou a rede falhou"), m_socket->errorString());
        });
    }
    m_espera.setSingleShot(true);
    m_espera.setTimerType(Qt::PreciseTimer);
    connect(&m_espera, &QTimer::timeout, this, &CapturaPeso::trataPendente);
    m_vencimento.setSingleShot(true);
    m_vencimento.setTimerType(Qt::PreciseTimer);
    connect(&m_vencimento, &QTimer::timeout, this, &CapturaPeso::leituraVencida);
    m_reconexao.setSingleShot(true);
    connect(&m_reconexao, &QTimer::timeout, this, &CapturaPeso::tentaReconectar);
    m_silencio.setSingleShot(true);
    connect(&m_silencio, &QTimer::timeout, this, [this] {
        if (m_link == Link::Socket && m_socket->active())
            m_socket->close();
        else if (m_link == Link::Serial && m_comPort->connected())
            m_comPort->close();
        else
            return;
        linkPerdido(tr("o indicador não envia dados há %1 s").arg(silencioMaximo / 1000));
    });
}

CapturaPeso::~CapturaPeso()
{
    fechaLink();
    m_espera.stop();
    m_pendente.reset();
    // Closing with the screen does not refresh the settings file.
    serial::closeLink(m_comPort);
    if (m_socket)
        serial::closeLink(m_socket);
}

const TParametrizacaoPeriferico &CapturaPeso::parametroPeriferico() const
{
    static const TParametrizacaoPeriferico semParametros;
    return m_parametros ? *m_parametros : semParametros;
}

int CapturaPeso::limiteIdadeLeitura() const
{
    return m_validade + qMax(0, parametroPeriferico().TempoEspera);
}

namespace {

void pintaLabel(QLabel *label, const QString &texto, const QColor &cor)
{
    label->setText(texto);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, cor);
    label->setPalette(p);
}

} // namespace

void CapturaPeso::setLblPesoBruto(QLabel *label)
{
    if (m_label)
        disconnect(this, &CapturaPeso::visorAlterado, m_label, nullptr);
    m_label = label;
    if (!label)
        return;
    connect(this, &CapturaPeso::visorAlterado, label,
            [label](const QString &texto, const QColor &cor) { pintaLabel(label, texto, cor); });
}

void CapturaPeso::setLblEstadoLink(QLabel *label)
{
    if (m_labelEstado)
        disconnect(this, &CapturaPeso::estadoLinkAlterado, m_labelEstado, nullptr);
    m_labelEstado = label;
    if (!label)
        return;
    const auto pinta = [label](EstadoLink e) { pintaLabel(label, textoEstado(e), corEstado(e)); };
    pinta(m_estado);
    connect(this, &CapturaPeso::estadoLinkAlterado, label, pinta);
}

QString CapturaPeso::textoEstado(EstadoLink estado)
{
    switch (estado) {
    case EstadoLink::SemLink:
        return QString();
    case EstadoLink::Lendo:
        return tr("Balança conectada");
    case EstadoLink::SemLeitura:
        return tr("Sem leitura");
    case EstadoLink::Perdido:
        return tr("Conexão perdida");
    }
    return QString();
}

QColor CapturaPeso::corEstado(EstadoLink estado)
{
    switch (estado) {
    case EstadoLink::Lendo:
        return QColor(0, 128, 0);
    case EstadoLink::SemLeitura:
        return QColor(255, 140, 0);
    case EstadoLink::Perdido:
        return QColor(Qt::red);
    case EstadoLink::SemLink:
        break;
    }
    return QColor(Qt::gray);
}

QString CapturaPeso::textoSemLeitura() { return tr("Sem leitura"); }

QString CapturaPeso::textoSituacaoLeitura(SituacaoPeso situacao)
{
    switch (situacao) {
    case SituacaoPeso::Invalida:
        return tr("Leitura inválida");
    case SituacaoPeso::Sobrecarga:
        return tr("Sobrecarga");
    case SituacaoPeso::AbaixoDeZero:
        return tr("Abaixo de zero");
    case SituacaoPeso::SemLeitura:
        return textoSemLeitura();
    case SituacaoPeso::Estavel:
    case SituacaoPeso::EmMovimento:
    case SituacaoPeso::Negativo:
        break;
    }
    return QString();
}

// --- screen events ------------------------------------------------------------------------------

void CapturaPeso::AoMostrarTela()
{
    // Nothing of an earlier showing may be displayed or captured, whatever happens below; and the
    // parser is set up before the link, so a link that fails to open leaves it configured.
    fechaLink();
    zeraLeitura();
    if (modoArquivo()) {
        mudaEstado(EstadoLink::SemLink);
        return;
    }
    ConfiguraBalanca();
    ConfiguraDelimitadoresPacote();
    if (m_tela == Tela::Detalhe) {
        AbreComunicacaoBalanca();
        return;
    }
    m_link = Link::Serial;
    abreLink([this] { AbrePortaComunicacao(m_comPort, parametroPeriferico()); });
}

void CapturaPeso::AoFecharTela()
{
    soltaLink();
    if (m_tela == Tela::Item) {
        FechaPortaComunicacao(m_comPort);
        return;
    }
    // The detail screen closes without refreshing the settings file.
    serial::closeLink(m_comPort);
    serial::closeLink(m_socket);
}

void CapturaPeso::LiberaPortaParaItem()
{
    soltaLink();
    FechaPortaComunicacao(m_comPort);
    if (m_socket)
        FechaPortaComunicacao(m_socket);
}

void CapturaPeso::RetomaPortaAposItem()
{
    zeraLeitura();
    // A weight-file screen never holds a link.
    if (modoArquivo())
        return;
    AbreComunicacaoBalanca();
}

void CapturaPeso::AbreComunicacaoBalanca()
{
    if (!m_socket)
        return;
    fechaLink();
    const TParametrizacaoPeriferico &p = parametroPeriferico();
    if (p.balancaComunicacao == QLatin1String("S"))
        m_link = Link::Serial;
    else if (p.balancaComunicacao == QLatin1String("I"))
        m_link = Link::Socket;
    if (m_link == Link::Nenhum) {
        mudaEstado(EstadoLink::SemLink);
        return;
    }
    abreLink([this, &p] { ::AbreComunicacaoBalanca(*m_comPort, *m_socket, p); });
}

// Nothing read before may be shown or captured once the screen lets the link go.
void CapturaPeso::soltaLink()
{
    fechaLink();
    zeraLeitura();
    mudaEstado(EstadoLink::SemLink);
}

// Runs the opening of the wanted link; whatever it did, even throw, the state follows.
void CapturaPeso::abreLink(const std::function<void()> &abre)
{
    mudaEstado(EstadoLink::SemLeitura);
    try {
        abre();
    } catch (...) {
        linkAposAbertura();
        throw;
    }
    linkAposAbertura();
}

// After the opening of the wanted link: up, or told already (the opening's own messages) and
// retried in the background.
void CapturaPeso::linkAposAbertura()
{
    const bool aberto = m_link == Link::Serial ? m_comPort->connected() : m_socket && m_socket->active();
    if (aberto) {
        linkAberto();
        return;
    }
    if (m_link == Link::Socket && m_socket->connecting()) {
        m_tentativaSocket.start();
        agendaReconexao();
        return;
    }
    m_avisado = true;
    mudaEstado(EstadoLink::Perdido);
    agendaReconexao();
}

void CapturaPeso::fechaLink()
{
    m_link = Link::Nenhum;
    m_reconexao.stop();
    m_silencio.stop();
    m_tentativas = 0;
    m_avisado = false;
}

void CapturaPeso::linkAberto()
{
    m_reconexao.stop();
    m_tentativas = 0;
    if (m_estado != EstadoLink::Lendo)
        mudaEstado(EstadoLink::SemLeitura);
    if (m_link != Link::Nenhum)
        m_silencio.start(silencioMaximo);
}

void CapturaPeso::linkPerdido(const QString &motivo, const QString &detalhe)
{
    if (m_link == Link::Nenhum)
        return;
    agendaReconexao();
    if (m_estado == EstadoLink::Perdido)
        return; // a failed reconnection attempt: nothing new to show
    m_silencio.stop();
    zeraLeitura();
    mudaEstado(EstadoLink::Perdido);
    if (!m_avisado) {
        m_avisado = true;
        serial::showMessage(serial::linkLostMessage(descricaoLink(), motivo, detalhe));
    }
}

void CapturaPeso::agendaReconexao()
{
    if (m_reconexao.isActive() || m_link == Link::Nenhum)
        return;
    constexpr int n = int(std::size(pausasReconexao));
    m_reconexao.start(pausasReconexao[qMin(m_tentativas, n - 1)]);
    ++m_tentativas;
}

void CapturaPeso::tentaReconectar()
{
    if (m_link == Link::Serial) {
        // Quietly: the operator heard of the loss once; the state label tells the rest.
        if (m_comPort->connected() || m_comPort->open()) {
            m_comPort->clearBuffers();
            linkAberto();
        } else {
            agendaReconexao();
        }
    } else if (m_link == Link::Socket) {
        if (m_socket->active()) {
            linkAberto();
            return;
        }
        if (!m_socket->connecting() || !m_tentativaSocket.isValid()
            || m_tentativaSocket.hasExpired(tentativaSocketMaxima)) {
            m_socket->open();
            m_tentativaSocket.start();
        }
        agendaReconexao();
    }
}

QString CapturaPeso::descricaoLink() const
{
    const TParametrizacaoPeriferico &p = parametroPeriferico();
    if (m_link == Link::Socket)
        return QStringLiteral("%1:%2").arg(p.balancaIP).arg(p.balancaIpPorta);
    return m_comPort->port();
}

void CapturaPeso::ConfiguraBalanca()
{
    const TParametrizacaoPeriferico &p = parametroPeriferico();
    if (p.TipoRotinaBalanca != rotinaGenerica)
        return;
    objBalanca.setPosicaoCaracterEstabilizacao(qint16(p.PosicoesInicioEstab));
    objBalanca.setCaracterPesoEstavel(p.CaracterEstab);
    objBalanca.setPosicaoInicioPeso(qint16(p.PosicoesInicioPeso));
    objBalanca.setTamanhoPeso(qint16(p.TamanhoString));
    objBalanca.setCasasDecimaisPeso(qint16(p.NumeroDecimais));
    objBalanca.setUtilizaEstabilizacaoBalanca(qint16(p.UtilizaEstabilizacaoBalanca));
    objBalanca.setQuantidadeVerificacoesPeso(qint16(p.QuantidadeVerificacaoPeso));
}

void CapturaPeso::ConfiguraDelimitadoresPacote()
{
    const TParametrizacaoPeriferico &p = parametroPeriferico();
    m_pacote->setStartString(delimitador(p.CaracterInicio));
    m_pacote->setStopString(delimitador(p.CaracterFim));
    // Without codes a pause of the line is no frame boundary (converters and busy indicators pause
    // inside frames): the parser's layout gives the frame's length and tells where one begins.
    // The pause stays only for a layout the parser cannot check, and is never shorter than a few
    // characters of the line.
    m_pacote->setIdleGap(serial::PacketSplitter::idleGapFor(p.BitsSegundos));
    const qint64 tamanho = qMax<qint64>(qint64(objBalanca.PosicaoInicioPeso()) + objBalanca.TamanhoPeso() - 1,
                                        objBalanca.PosicaoCaracterEstabilizacao());
    if (p.TipoRotinaBalanca != rotinaGenerica || objBalanca.TamanhoPeso() <= 0 || objBalanca.PosicaoInicioPeso() < 1
        || tamanho > serial::PacketSplitter::defaultMaxPacketSize) {
        m_pacote->setFrameLength(0, {});
        return;
    }
    m_pacote->setFrameLength(tamanho, [this](const QByteArray &quadro, const QByteArray &seguinte) {
        // A digit right after it means a longer number: not this frame.
        if (!seguinte.isEmpty() && seguinte.front() >= '0' && seguinte.front() <= '9')
            return false;
        const QString texto = TextoIndicador(quadro);
        // Where the stable mark is a letter, a digit in its place is a frame read from the wrong byte.
        const QString marca = objBalanca.CaracterPesoEstavel();
        if (objBalanca.UtilizaEstabilizacaoBalanca() == 1 && marca.size() == 1 && !marca.front().isDigit()) {
            const QString aqui = CopiaTexto(SemQuebrasLinha(texto), objBalanca.PosicaoCaracterEstabilizacao(), 1);
            if (aqui.size() == 1 && aqui.front().isDigit())
                return false;
        }
        return objBalanca.ExaminaCampoPeso(texto) != SituacaoLeitura::Invalida;
    });
}

// --- messages -----------------------------------------------------------------------------------

void CapturaPeso::TrataLeituraBalanca(const QString &s)
{
    objBalanca.processarString(s);
    if (objBalanca.Situacao() != SituacaoLeitura::Valida) {
        naoLeitura(objBalanca.Situacao());
        return;
    }
    const QString texto =
        fmt::floatToStrF(objBalanca.Peso(), fmt::FloatLayout::Number, 10, objBalanca.CasasDecimaisPeso());
    const bool estavel = objBalanca.PesoEstavel();
    if (objBalanca.Peso() < 0) {
        mostra(texto, SituacaoPeso::Negativo);
    } else if (estavel) {
        Numero = objBalanca.Peso();
        mostra(texto, SituacaoPeso::Estavel);
    } else {
        mostra(texto, SituacaoPeso::EmMovimento);
    }
    registraLeitura(s, objBalanca.Peso(), estavel);
    objBalanca.setUltimaLeituraBalanca(m_leitura->instante);
    if (estavel)
        limpaBuffersSerial();
}

void CapturaPeso::TrataLeituraModelo(const QString &s)
{
    const TParametrizacaoPeriferico &p = parametroPeriferico();
    ProcessaPesagemModelo(Pesagem, p, s);
    if (!Pesagem.LeuString) {
        // A chunk without a frame says nothing; a frame without a weight says why.
        if (Pesagem.LeuQuadro)
            naoLeitura(Pesagem.Situacao);
        return;
    }
    const bool estavel = p.UtilizaEstabilizacaoBalancao == 1 ? Pesagem.EstabilizadoModulo : Pesagem.EstabilizadoSistema;
    if (Pesagem.Peso < 0) {
        mostra(Pesagem.PesoTela, SituacaoPeso::Negativo);
    } else if (estavel) {
        Numero = Pesagem.Peso;
        mostra(Pesagem.PesoTela, SituacaoPeso::Estavel);
    } else {
        mostra(Pesagem.PesoTela, SituacaoPeso::EmMovimento);
    }
    registraLeitura(s, Pesagem.Peso, estavel);
    if (estavel)
        limpaBuffersSerial();
}

// A frame that parsed into no weight: shown as what it is, never as the previous weight; it does
// not make the newest reading younger, and nothing can be captured until a reading comes again.
void CapturaPeso::naoLeitura(SituacaoLeitura situacao)
{
    const SituacaoPeso s = situacao == SituacaoLeitura::Sobrecarga     ? SituacaoPeso::Sobrecarga
                           : situacao == SituacaoLeitura::AbaixoDeZero ? SituacaoPeso::AbaixoDeZero
                                                                       : SituacaoPeso::Invalida;
    m_naoLeitura = s;
    Numero = 0;
    mostra(textoSituacaoLeitura(s), s);
}

// The newest reading, with the time its frame arrived; it stays live until its bound passes.
void CapturaPeso::registraLeitura(const QString &texto, double peso, bool estavel)
{
    Leitura l;
    l.peso = peso;
    l.estavel = estavel;
    if (m_emTratamento) {
        l.bruto = m_emTratamento->dados;
        l.chegada = m_emTratamento->chegada;
        l.instante = m_emTratamento->instante;
    } else {
        l.bruto = texto.toLatin1();
        l.chegada = m_relogio.elapsed();
        l.instante = clocks::localNow();
    }
    m_leitura = l;
    m_naoLeitura.reset();
    m_avisado = false;
    const qint64 resta = l.chegada + limiteIdadeLeitura() - m_relogio.elapsed();
    if (resta <= 0) {
        leituraVencida();
        return;
    }
    m_vencimento.start(int(resta));
    mudaEstado(EstadoLink::Lendo);
}

void CapturaPeso::leituraVencida()
{
    m_vencimento.stop();
    Numero = 0;
    mostra(textoSemLeitura(), SituacaoPeso::SemLeitura);
    if (m_estado == EstadoLink::Lendo)
        mudaEstado(EstadoLink::SemLeitura);
}

void CapturaPeso::zeraLeitura()
{
    descartaPendentes();
    m_leitura.reset();
    m_naoLeitura.reset();
    m_vencimento.stop();
    Numero = 0;
    mostra(textoSemLeitura(), SituacaoPeso::SemLeitura);
}

// Frames received before the stable reading are dropped; the one arriving is not cut.
void CapturaPeso::limpaBuffersSerial()
{
    if (m_tela == Tela::Item || m_comPort->connected())
        m_comPort->discardBacklog();
}

void CapturaPeso::mostra(const QString &texto, SituacaoPeso situacao)
{
    m_texto = texto;
    m_situacao = situacao;
    switch (situacao) {
    case SituacaoPeso::Estavel:
        m_cor = corEstavel();
        break;
    case SituacaoPeso::EmMovimento:
        m_cor = corInstavel();
        break;
    case SituacaoPeso::SemLeitura:
        m_cor = corSemLeitura();
        break;
    case SituacaoPeso::Negativo:
    case SituacaoPeso::Invalida:
    case SituacaoPeso::Sobrecarga:
    case SituacaoPeso::AbaixoDeZero:
        m_cor = corRecusada();
        break;
    }
    emit visorAlterado(texto, m_cor);
}

void CapturaPeso::mudaEstado(EstadoLink estado)
{
    if (m_estado == estado)
        return;
    m_estado = estado;
    emit estadoLinkAlterado(estado);
}

void CapturaPeso::recebePacoteSerial(const QByteArray &pacote)
{
    const bool socket = m_bytesDoSocket;
    const bool modelo =
        !socket && m_tela == Tela::Detalhe && parametroPeriferico().TipoRotinaBalanca != rotinaGenerica;
    enfileira(Mensagem{socket, modelo, pacote, m_relogio.elapsed(), clocks::localNow()});
}

void CapturaPeso::recebeDadosSocket(const QByteArray &dados)
{
    if (m_link == Link::Socket)
        m_silencio.start(silencioMaximo);
    m_bytesDoSocket = true;
    m_pacote->feed(dados);
}

void CapturaPeso::enfileira(Mensagem m)
{
    const int espera = parametroPeriferico().TempoEspera;
    if (espera <= 0 && !m_tratando && !m_pendente) {
        m_emTratamento = std::move(m);
        trataPendente();
        return;
    }
    // A frame still waiting is replaced by the newer one: the display follows the scale, not a
    // backlog of old frames.
    m_pendente = std::move(m);
    if (!m_espera.isActive() && !m_tratando)
        m_espera.start(qMax(espera, 0));
}

void CapturaPeso::trataPendente()
{
    if (!m_emTratamento) {
        if (!m_pendente)
            return;
        m_emTratamento = std::move(m_pendente);
        m_pendente.reset();
    }
    const Mensagem &m = *m_emTratamento;
    m_tratando = true;
    ui::guarded([&] {
        const QString s = TextoIndicador(m.dados);
        if (m.modelo)
            TrataLeituraModelo(s);
        else
            TrataLeituraBalanca(s);
    });
    m_tratando = false;
    m_emTratamento.reset();
    // One that arrived while this one was handled waits its own turn.
    if (m_pendente && !m_espera.isActive())
        m_espera.start(qMax(parametroPeriferico().TempoEspera, 0));
}

void CapturaPeso::descartaSeriais()
{
    if (m_pendente && !m_pendente->socket) {
        m_pendente.reset();
        m_espera.stop();
    }
}

void CapturaPeso::descartaPendentes()
{
    m_pendente.reset();
    m_espera.stop();
}

// --- capture ------------------------------------------------------------------------------------

std::optional<double> CapturaPeso::LePesoArquivo()
{
    m_capturado.reset();
    const QString nome = m_arquivoBalancao;
    if (!QFileInfo::exists(nome)) {
        ui::showMessage(tr("Arquivo %1 não encontrado! Verifique se o nome do arquivo está correto nas "
                           "Configurações do Sistema! ")
                            .arg(nome),
                        ui::MessageType::Warning, ui::Buttons::Ok);
        throw db::Abort();
    }
    std::optional<double> peso;
    QByteArray conteudo;
    {
        QFile arquivo(nome);
        if (arquivo.open(QIODevice::ReadOnly)) {
            // What the trail keeps of the file; weight files are a line or two.
            conteudo = arquivo.read(4096);
            arquivo.seek(0);
            QByteArray linha = arquivo.readLine();
            // A line ends at a line feed, a carriage return or both.
            for (const char fim : {'\r', '\n'})
                if (const qsizetype i = linha.indexOf(fim); i >= 0)
                    linha.truncate(i);
            const QString texto = RemoveEspacos(TextoIndicador(linha));
            const QString textoPeso = texto.size() > 8 ? CopiaTexto(texto, 4, 6) : CopiaTexto(texto, 1, 6);
            peso = ConverteNumero(textoPeso);
        }
    }
    // Each capture consumes the file; one that stays behind is not read as a weight.
    if (!QFile::remove(nome))
        return std::nullopt;
    if (peso)
        m_capturado = PesoLido{*peso, Origem::Arquivo, conteudo, clocks::localNow()};
    return peso;
}

std::optional<double> CapturaPeso::PesoCapturado()
{
    m_capturado.reset();
    if (modoArquivo()) {
        std::optional<double> peso = LePesoArquivo();
        Numero = 0;
        return peso;
    }
    const auto recusa = [](const QString &texto) {
        ui::showMessage(texto, ui::MessageType::Warning, ui::Buttons::Ok);
        throw db::Abort();
    };
    if (m_estado == EstadoLink::Perdido)
        recusa(tr("Conexão com a balança perdida! O peso não pode ser capturado até a leitura voltar."));
    if (m_naoLeitura == SituacaoPeso::Sobrecarga)
        recusa(tr("A balança indica sobrecarga! O peso não pode ser capturado."));
    if (m_naoLeitura == SituacaoPeso::AbaixoDeZero)
        recusa(tr("A balança indica peso abaixo de zero! Verifique o zero do indicador e capture novamente."));
    if (m_naoLeitura)
        recusa(tr("A balança enviou uma leitura inválida! Verifique o indicador e a conexão e capture novamente."));
    if (!m_leitura || m_relogio.elapsed() - m_leitura->chegada > limiteIdadeLeitura())
        recusa(tr("Nenhuma leitura recente da balança! Verifique o indicador e a conexão e capture novamente."));
    if (m_leitura->peso < 0)
        recusa(tr("A balança indica peso negativo (%1)! Verifique o zero do indicador e capture novamente.")
                   .arg(m_texto));
    if (!m_leitura->estavel)
        recusa(tr("O peso está em movimento! Aguarde a estabilização da balança e capture novamente."));
    m_capturado = PesoLido{m_leitura->peso, Origem::Indicador, m_leitura->bruto, m_leitura->instante};
    Numero = 0;
    return m_leitura->peso;
}
