#pragma once
// The link to the scale indicator as the workstation's scale parameters describe it: serial port
// or TCP socket, the settings file of workstations without parameters, and the search of the
// serial ports for an indicator that is sending. Operator messages go through serial::LinkMessages.
#include "ParametrizacaoPeriferico.h"

#include "platform/serial/ClientSocket.h"
#include "platform/serial/LinkOperations.h"
#include "platform/serial/SerialPort.h"

#include <QSerialPort>
#include <QString>

// The module's temporary folder, created when missing, with a trailing '/': the system's
// temporary folder (QDir::tempPath(): $TMPDIR, else /tmp) followed by "balanca/". PORT.INI lives
// here.
QString PastaTemporaria();

QSerialPort::Parity ParidadeSerial(TParidadePeriferico paridade);
QSerialPort::FlowControl ControleFluxoSerial(TControleFluxo fluxo);
// The link of the scale parameters: port, line settings, TCP host and port.
serial::LinkSettings ConfiguracaoLink(const TParametrizacaoPeriferico &parametros);

// (Re)opens the link of `componente` (a serial::SerialPort or a serial::ClientSocket). Serial: the
// parameters' settings, or without parameters those of PORT.INI; opens when a port is named.
// Socket: starts connecting in the background. True only when a serial port was opened.
bool AbrePortaComunicacao(QObject *componente, const TParametrizacaoPeriferico &parametros);
// Closes the link if open; a connected serial port first refreshes PORT.INI.
void FechaPortaComunicacao(QObject *componente);
// The port's settings as INI in `pasta` (the temporary folder when blank) under `arquivo`.
bool SalvaConfiguracaoPorta(const serial::SerialPort &porta, const QString &pasta, const QString &arquivo);
// Whether the device of `nome` exists and is free.
bool PortaSerialExiste(const QString &nome);
// Whether a just-opened TCP link came up; tells the operator when it did not.
bool VerificaConexaoSocket(serial::ClientSocket &socket);
// Opens `porta` on `nome` and returns the first text received within the listening window.
QString TestaPortaSerial(serial::SerialPort &porta, const QString &nome);
// With detectar_porta_serial 1: probes the port `porta` is set to, then COM1 to COM20; a port
// found in that sweep other than the configured one is recorded for the scale item.
void DetectaPortaSerial(const TParametrizacaoPeriferico &parametros, serial::SerialPort &porta);
// Records `nome` as the scale item's serial port, so the next parameter load returns it.
void GravaPortaSerialDetectada(const TParametrizacaoPeriferico &parametros, const QString &nome);

// The link of a gate or loading-place screen by balancaComunicacao: "S" the serial port (then the
// port search), "I" the socket (then the connection check), anything else nothing.
void AbreComunicacaoBalanca(serial::SerialPort &porta, serial::ClientSocket &socket,
                            const TParametrizacaoPeriferico &parametros);
