// The packet splitter against its promises, on any stream cut into any chunks:
// - the packets never depend on the chunking: feeding the whole stream at once gives the same ones;
// - each packet begins with the start string and ends with the stop string (when set), fits the
//   size cap and was sent as such (it is a piece of the stream);
// - what it holds between chunks stays within the cap;
// - without start and stop, a packet is exactly what came between two pauses (flush()), dropped
//   only when longer than the cap.
#include "EntradaFuzz.h"

#include "platform/serial/PacketSplitter.h"

#include <QCoreApplication>
#include <QList>

#include <cstdlib>

namespace {

using Pacotes = QList<QByteArray>;

void confere(bool condicao)
{
    if (!condicao)
        std::abort();
}

QByteArray delimitador(quint8 escolha)
{
    switch (escolha % 5) {
    case 0:
        return {};
    case 1:
        return QByteArray("\x02");
    case 2:
        return QByteArray("\r");
    case 3:
        return QByteArray("\r\n");
    default:
        return QByteArray("D");
    }
}

Pacotes separa(const QByteArray &inicio, const QByteArray &fim, qsizetype maximo, const QList<QByteArray> &pedacos,
               bool confereBuffer)
{
    serial::PacketSplitter s;
    s.setStartString(inicio);
    s.setStopString(fim);
    s.setMaxPacketSize(maximo);
    Pacotes pacotes;
    QObject::connect(&s, &serial::PacketSplitter::packetReceived, &s,
                     [&pacotes](const QByteArray &p) { pacotes.append(p); });
    for (const QByteArray &p : pedacos) {
        s.feed(p);
        if (confereBuffer)
            confere(s.bufferedSize() <= qMax<qsizetype>(maximo, inicio.size() + fim.size()));
    }
    return pacotes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    static int argc = 1;
    static char nome[] = "fuzz_packet_splitter";
    static char *argv[] = {nome, nullptr};
    static QCoreApplication app(argc, argv);

    EntradaFuzz e(dados, tamanho);
    const quint8 modo = e.byte();
    const QByteArray inicio = delimitador(modo);
    const QByteArray fim = delimitador(modo / 5);
    const qsizetype maximo = 1 + qsizetype(e.byte()) * 4;
    QList<QByteArray> pedacos;
    QByteArray fluxo;
    while (!e.vazia() && pedacos.size() < 4096) {
        QByteArray p = e.pedaco();
        if (p.size() > (1 << 16))
            p.truncate(1 << 16);
        fluxo += p;
        pedacos.append(p);
    }

    if (inicio.isEmpty() && fim.isEmpty()) {
        // Each chunk followed by a pause: one packet per chunk that fits.
        serial::PacketSplitter s;
        s.setMaxPacketSize(maximo);
        Pacotes pacotes;
        QObject::connect(&s, &serial::PacketSplitter::packetReceived, &s,
                         [&pacotes](const QByteArray &p) { pacotes.append(p); });
        Pacotes esperado;
        for (const QByteArray &p : pedacos) {
            s.feed(p);
            confere(s.bufferedSize() <= maximo);
            s.flush();
            if (!p.isEmpty() && p.size() <= maximo)
                esperado.append(p);
        }
        confere(pacotes == esperado);
        return 0;
    }

    const Pacotes emPedacos = separa(inicio, fim, maximo, pedacos, true);
    const Pacotes inteiro = separa(inicio, fim, maximo, {fluxo}, false);
    confere(emPedacos == inteiro);
    for (const QByteArray &p : emPedacos) {
        confere(p.size() <= maximo);
        confere(inicio.isEmpty() || p.startsWith(inicio));
        confere(fim.isEmpty() || p.endsWith(fim));
        confere(fluxo.contains(p));
    }
    return 0;
}
