/*
 * Turns the workstation's scale parameters into link settings and drives the serial port or TCP
 * socket to the indicator through the serial:: operations. AbreComunicacaoBalanca opens the link
 * first, then runs the port search or the connection check on it. A port found by the search goes
 * back to the database, while opening and closing share one temporary folder, so both work with
 * the same settings file.
 */
#include "Comunicacao.h"

#include "TextoIndicador.h"

#include "platform/db/TempQuery.h"

#include <QDir>

QString PastaTemporaria()
{
    // With a temporary path of /tmp this gives "/tmp/balanca/"; the closing slash lets a file name
    // be appended directly. The path is returned whether or not mkpath succeeds.
    const QString pasta = QDir(QDir::tempPath()).filePath(QStringLiteral("balanca")) + QLatin1Char('/');
    QDir().mkpath(pasta);
    return pasta;
}

QSerialPort::Parity ParidadeSerial(TParidadePeriferico paridade)
{
    switch (paridade) {
    case ppNenhum:
        return QSerialPort::NoParity;
    case ppPar:
        return QSerialPort::EvenParity;
    case ppImpar:
        return QSerialPort::OddParity;
    case ppMarca:
        return QSerialPort::MarkParity;
    case ppEspaco:
        return QSerialPort::SpaceParity;
    }
    // Reached only by a value outside the enumeration, which then means no parity.
    return QSerialPort::NoParity;
}

QSerialPort::FlowControl ControleFluxoSerial(TControleFluxo fluxo)
{
    switch (fluxo) {
    case cfNenhum:
        return QSerialPort::NoFlowControl;
    case cfHardware:
        return QSerialPort::HardwareControl;
    case cfSoftware:
        return QSerialPort::SoftwareControl;
    }
    return QSerialPort::NoFlowControl;
}

serial::LinkSettings ConfiguracaoLink(const TParametrizacaoPeriferico &parametros)
{
    // Serial and TCP values are both filled in, whichever kind of link will be opened.
    serial::LinkSettings s;
    s.configured = parametros.Parametrizado;
    s.portName = parametros.PortaComunicacao;
    s.baudRate = parametros.BitsSegundos;
    s.dataBits = parametros.BitsDados;
    s.stopBits = parametros.BitsParada;
    s.parity = ParidadeSerial(parametros.Paridade);
    s.flowControl = ControleFluxoSerial(parametros.ControleFluxo);
    s.host = parametros.balancaIP;
    s.tcpPort = parametros.balancaIpPorta;
    return s;
}

bool AbrePortaComunicacao(QObject *componente, const TParametrizacaoPeriferico &parametros)
{
    return serial::openLink(componente, ConfiguracaoLink(parametros), PastaTemporaria());
}

void FechaPortaComunicacao(QObject *componente)
{
    serial::closeLink(componente, PastaTemporaria());
}

bool SalvaConfiguracaoPorta(const serial::SerialPort &porta, const QString &pasta, const QString &arquivo)
{
    // Blanks count only for choosing the default folder; any other `pasta` is passed on untrimmed.
    return porta.storeSettings(pasta.trimmed().isEmpty() ? PastaTemporaria() : pasta, arquivo);
}

bool PortaSerialExiste(const QString &nome)
{
    return serial::portAvailable(nome);
}

bool VerificaConexaoSocket(serial::ClientSocket &socket)
{
    // Two waits of 300 ms with the events running in between; an answer ends the wait early.
    return serial::verifySocketLink(socket, 600);
}

QString TestaPortaSerial(serial::SerialPort &porta, const QString &nome)
{
    return TextoIndicador(serial::probeSerialPort(porta, nome));
}

void DetectaPortaSerial(const TParametrizacaoPeriferico &parametros, serial::SerialPort &porta)
{
    if (parametros.detectar_porta_serial != 1)
        return;
    // Only a port found in the sweep can be recorded: with COM3 configured, an indicator found
    // there writes nothing, while one found on COM5 is stored. The name comparison is
    // case-sensitive.
    const auto encontrada = serial::detectSerialPort(porta);
    // The port the parameters gave is already the stored one.
    if (encontrada && encontrada->fromSweep && encontrada->name != parametros.PortaComunicacao)
        GravaPortaSerialDetectada(parametros, encontrada->name);
}

void GravaPortaSerialDetectada(const TParametrizacaoPeriferico &parametros, const QString &nome)
{
    if (nome.trimmed().isEmpty())
        return;
    db::TempQuery q;
    // The change is made by a database function, so it is called through a SELECT whose result is
    // not read.
    q->setSql(QStringLiteral(
        "SELECT pkg_parametro_balanca_item.setar_porta_serial_balanca(:p_id_parametro_balanca_item, :p_porta)"));
    q->paramByName(QStringLiteral("p_id_parametro_balanca_item")).setAsFloat(parametros.id_parametro_balanca_item);
    q->paramByName(QStringLiteral("p_porta")).setAsString(nome);
    q->execSql();
}

void AbreComunicacaoBalanca(serial::SerialPort &porta, serial::ClientSocket &socket,
                            const TParametrizacaoPeriferico &parametros)
{
    if (parametros.balancaComunicacao == QLatin1String("S")) {
        // The open comes first because the search starts from the port `porta` is set to. Its
        // result is not consulted, so the search follows even when no port was opened.
        AbrePortaComunicacao(&porta, parametros);
        DetectaPortaSerial(parametros, porta);
    } else if (parametros.balancaComunicacao == QLatin1String("I")) {
        AbrePortaComunicacao(&socket, parametros);
        VerificaConexaoSocket(socket);
    }
}
