#include "CapturaPeso.h"

#include "Comunicacao.h"
#include "FieldHelpers.h"
#include "TextoIndicador.h"

#include "platform/db/Abort.h"
#include "platform/format/NumberFormat.h"
#include "platform/serial/ClientSocket.h"
#include "platform/serial/LinkOperations.h"
#include "platform/serial/PacketSplitter.h"
#include "platform/serial/SerialPort.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageService.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>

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
    m_comPort->setObjectName(QStringLiteral("ComPort"));
    m_pacote->setObjectName(QStringLiteral("ComDataPacketBalanca"));
    m_pacote->attach(m_comPort);
    connect(m_pacote, &serial::PacketSplitter::packetReceived, this, &CapturaPeso::recebePacoteSerial);
    // What the driver held is gone, and so is what had not been handled yet.
    connect(m_comPort, &serial::SerialPort::buffersCleared, this, &CapturaPeso::descartaSeriais);
    if (m_tela == Tela::Detalhe) {
        m_socket = new serial::ClientSocket(this);
        m_socket->setObjectName(QStringLiteral("ssClientBalanca"));
        connect(m_socket, &serial::ClientSocket::dataReceived, this, &CapturaPeso::recebeDadosSocket);
    }
    m_espera.setSingleShot(true);
    m_espera.setTimerType(Qt::PreciseTimer);
    connect(&m_espera, &QTimer::timeout, this, [this] {
        trataProxima();
        agenda();
    });
}

CapturaPeso::~CapturaPeso()
{
    m_espera.stop();
    m_fila.clear();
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

void CapturaPeso::setLblPesoBruto(QLabel *label)
{
    if (m_label)
        disconnect(this, &CapturaPeso::visorAlterado, m_label, nullptr);
    m_label = label;
    if (!label)
        return;
    connect(this, &CapturaPeso::visorAlterado, label, [label](const QString &texto, const QColor &cor) {
        label->setText(texto);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, cor);
        label->setPalette(p);
    });
}

// --- screen events ------------------------------------------------------------------------------

void CapturaPeso::AoMostrarTela()
{
    if (m_tela == Tela::Detalhe) {
        if (!modoArquivo()) {
            AbreComunicacaoBalanca();
            ConfiguraBalanca();
            ConfiguraDelimitadoresPacote();
        }
        Numero = 0;
        return;
    }
    if (!modoArquivo()) {
        AbrePortaComunicacao(m_comPort, parametroPeriferico());
        ConfiguraBalanca();
        ConfiguraDelimitadoresPacote();
    }
}

void CapturaPeso::AoFecharTela()
{
    descartaPendentes();
    if (m_tela == Tela::Item) {
        FechaPortaComunicacao(m_comPort);
        return;
    }
    // The detail screen closes without refreshing the settings file. It closes in either mode: a
    // weight-file screen holds the link too once it took it back after the item screen.
    serial::closeLink(m_comPort);
    serial::closeLink(m_socket);
}

void CapturaPeso::LiberaPortaParaItem()
{
    descartaPendentes();
    FechaPortaComunicacao(m_comPort);
    if (m_socket)
        FechaPortaComunicacao(m_socket);
}

void CapturaPeso::RetomaPortaAposItem()
{
    AbreComunicacaoBalanca();
}

void CapturaPeso::AbreComunicacaoBalanca()
{
    if (!m_socket)
        return;
    ::AbreComunicacaoBalanca(*m_comPort, *m_socket, parametroPeriferico());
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
}

// --- messages -----------------------------------------------------------------------------------

void CapturaPeso::TrataLeituraBalanca(const QString &s)
{
    objBalanca.processarString(s);
    const QString texto =
        fmt::floatToStrF(objBalanca.Peso(), fmt::FloatLayout::Number, 10, objBalanca.CasasDecimaisPeso());
    if (objBalanca.PesoEstavel()) {
        Numero = objBalanca.Peso();
        mostra(texto, corEstavel());
        limpaBuffersSerial();
    } else {
        mostra(texto, corInstavel());
    }
}

void CapturaPeso::TrataLeituraModelo(const QString &s)
{
    const TParametrizacaoPeriferico &p = parametroPeriferico();
    ProcessaPesagemModelo(Pesagem, p, s);
    if (!Pesagem.LeuString)
        return;
    const bool estavel = p.UtilizaEstabilizacaoBalancao == 1 ? Pesagem.EstabilizadoModulo : Pesagem.EstabilizadoSistema;
    if (estavel) {
        Numero = Pesagem.Peso;
        mostra(Pesagem.PesoTela, corEstavel());
        limpaBuffersSerial();
    } else {
        mostra(Pesagem.PesoTela, corInstavel());
    }
}

void CapturaPeso::limpaBuffersSerial()
{
    if (m_tela == Tela::Item || m_comPort->connected())
        m_comPort->clearBuffers();
}

void CapturaPeso::mostra(const QString &texto, const QColor &cor)
{
    m_texto = texto;
    m_cor = cor;
    emit visorAlterado(texto, cor);
}

void CapturaPeso::recebePacoteSerial(const QByteArray &pacote)
{
    const bool modelo = m_tela == Tela::Detalhe && parametroPeriferico().TipoRotinaBalanca != rotinaGenerica;
    enfileira(Mensagem{false, modelo, pacote});
}

void CapturaPeso::recebeDadosSocket(const QByteArray &dados)
{
    if (!m_fila.empty() && m_fila.back().socket) {
        m_fila.back().dados += dados;
        return;
    }
    enfileira(Mensagem{true, false, dados});
}

void CapturaPeso::enfileira(Mensagem m)
{
    if (!m.socket)
        m_bytesSeriais += m.dados.size();
    m_fila.push_back(std::move(m));
    // Over the limit the oldest serial messages go (never the one whose wait is running).
    for (auto it = m_fila.begin() + (m_espera.isActive() ? 1 : 0);
         m_bytesSeriais > maximoBytesSeriaisPendentes && it != m_fila.end();) {
        if (it->socket) {
            ++it;
            continue;
        }
        m_bytesSeriais -= it->dados.size();
        it = m_fila.erase(it);
    }
    agenda();
}

void CapturaPeso::agenda()
{
    while (!m_tratando && !m_espera.isActive() && !m_fila.empty()) {
        const int espera = parametroPeriferico().TempoEspera;
        if (espera > 0) {
            m_espera.start(espera);
            return;
        }
        trataProxima();
    }
}

void CapturaPeso::trataProxima()
{
    if (m_fila.empty())
        return;
    Mensagem m = std::move(m_fila.front());
    m_fila.pop_front();
    if (!m.socket)
        m_bytesSeriais -= m.dados.size();
    m_tratando = true;
    ui::guarded([&] {
        const QString s = TextoIndicador(m.dados);
        if (m.modelo)
            TrataLeituraModelo(s);
        else
            TrataLeituraBalanca(s);
    });
    m_tratando = false;
}

void CapturaPeso::descartaSeriais()
{
    for (auto it = m_fila.begin(); it != m_fila.end();)
        it = it->socket ? it + 1 : m_fila.erase(it);
    m_bytesSeriais = 0;
    if (m_fila.empty())
        m_espera.stop();
}

void CapturaPeso::descartaPendentes()
{
    m_fila.clear();
    m_bytesSeriais = 0;
    m_espera.stop();
}

// --- capture ------------------------------------------------------------------------------------

std::optional<double> CapturaPeso::LePesoArquivo()
{
    const QString nome = m_arquivoBalancao;
    if (!QFileInfo::exists(nome)) {
        ui::showMessage(tr("Arquivo %1 não encontrado! Verifique se o nome do arquivo está correto nas "
                           "Configurações do Sistema! ")
                            .arg(nome),
                        ui::MessageType::Warning, ui::Buttons::Ok);
        throw db::Abort();
    }
    std::optional<double> peso;
    {
        QFile arquivo(nome);
        if (arquivo.open(QIODevice::ReadOnly)) {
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
    return peso;
}

std::optional<double> CapturaPeso::PesoCapturado()
{
    std::optional<double> peso = modoArquivo() ? LePesoArquivo() : std::optional<double>(Numero);
    Numero = 0;
    return peso;
}
