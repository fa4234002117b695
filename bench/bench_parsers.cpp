// Throughput of the indicator-message parsers over a realistic stream: a truck driving on
// (ramp), settling (jitter) and standing (plateau), repeated, in the framings the workstations
// use. Prints messages per second; bytes are decoded in the timed loop, as the screens do.
#include "scale/PesagemModelo.h"
#include "scale/TextoIndicador.h"
#include "scale/U_RotinaBalanca.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextStream>
#include <QVector>

#include <cstdio>

namespace {

struct Leitura {
    int peso;
    bool estavel;
};

// Returns exactly quantidade readings, cutting the last cycle short where needed. A full cycle is
// 41 + 20 + 60 + 41 = 162 readings, of which only the 60 of the plateau are marked stable.
QVector<Leitura> perfil(int quantidade)
{
    // The fixed seed gives the same readings on each run, so the printed check values can be
    // compared between builds.
    QRandomGenerator gerador(7);
    QVector<Leitura> r;
    r.reserve(quantidade);
    while (r.size() < quantidade) {
        // The target lies between 12000 and 41999, so a weight has at most five digits and fits
        // the padded fields of the frames below.
        const int alvo = 12000 + int(gerador.bounded(30000));
        // For a target of 20000 the ramp goes 0, 500, 1000 and so on up to 20000. Multiplying
        // before dividing keeps the integer steps even.
        for (int i = 0; i <= 40 && r.size() < quantidade; ++i)
            r.append({alvo * i / 40, false});
        // bounded(21) gives 0 to 20, so the weight moves within 10 either side of the target.
        for (int i = 0; i < 20 && r.size() < quantidade; ++i)
            r.append({alvo + int(gerador.bounded(21)) - 10, false});
        for (int i = 0; i < 60 && r.size() < quantidade; ++i)
            r.append({alvo, true});
        for (int i = 40; i >= 0 && r.size() < quantidade; --i)
            r.append({alvo * i / 40, false});
    }
    return r;
}

// STX, status, blank, six weight digits, CR: stability at 2, weight at 4 as the splitter hands it.
QByteArray generica(const Leitura &l)
{
    // A stable 12345 becomes STX, E, blank, 012345, CR: ten bytes, with the status at 2 and the
    // weight at 4 to 9 when STX counts as 1. rightJustified pads but does not cut.
    return "\x02" + QByteArray(l.estavel ? "E" : "M") + ' ' + QByteArray::number(l.peso).rightJustified(6, '0') + '\r';
}

// STX, three status bytes (motion bit in the second), six weight digits, six tare digits, CR.
QByteArray continua(const Leitura &l)
{
    // The closing 0 ends the string for the QByteArray constructor. The characters 0 and 8 differ
    // only in bit 0x08, the motion bit.
    const char status[] = {'p', char(l.estavel ? '0' : '8'), ' ', 0};
    return "\x02" + QByteArray(status) + QByteArray::number(l.peso).rightJustified(6, '0') + "000000\r";
}

// STX, status, seven weight digits, ETX: ten bytes, and the end mark differs from the CR of the
// other two framings.
QByteArray quadroSimples(const Leitura &l)
{
    return "\x02" + QByteArray(l.estavel ? "S" : "N") + QByteArray::number(l.peso).rightJustified(7, '0') + "\x03";
}

// Times one call of corpo, which parses the whole stream and returns the sum of the stable
// weights. Printing that sum keeps the parsing from being optimised away and shows when a change
// alters the results. The rate counts messages, not chunks: 500000 messages in 250 ms are 2000000
// msg/s.
template<typename F>
void mede(const char *nome, qsizetype mensagens, F &&corpo)
{
    QElapsedTimer t;
    t.start();
    const double soma = corpo();
    const qint64 ns = t.nsecsElapsed();
    std::printf("%-52s %12.0f msg/s  (%lld messages, %.1f ms, check %.0f)\n", nome,
                double(mensagens) * 1e9 / double(ns), static_cast<long long>(mensagens), double(ns) / 1e6, soma);
}

} // namespace

int main(int argc, char **argv)
{
    const int quantidade = argc > 1 ? QByteArray(argv[1]).toInt() : 500000;
    const QVector<Leitura> leituras = perfil(quantidade);

    QVector<QByteArray> genericas, continuas, simples;
    QByteArray fluxo;
    // All frames are built before the first measurement, so encoding costs no measured time. The
    // lists hold the same readings in different framings.
    for (const Leitura &l : leituras) {
        genericas.append(generica(l));
        continuas.append(continua(l));
        simples.append(quadroSimples(l));
        fluxo += generica(l);
    }

    std::printf("indicator parsers, %d readings per run\n", quantidade);

    mede("TBalanca, stability character", quantidade, [&] {
        TBalanca b;
        b.setPosicaoCaracterEstabilizacao(2);
        b.setCaracterPesoEstavel(QStringLiteral("E"));
        b.setPosicaoInicioPeso(4);
        b.setTamanhoPeso(6);
        b.setUtilizaEstabilizacaoBalanca(1);
        // A double, because the sum outgrows 32 bits: some 185000 stable readings of about 27000
        // each come to roughly 5e9.
        double soma = 0;
        for (const QByteArray &m : genericas) {
            b.processarString(TextoIndicador(m));
            soma += b.PesoEstavel() ? b.Peso() : 0;
        }
        return soma;
    });

    mede("TBalanca, repetition count 5", quantidade, [&] {
        // No stability character is set here, so the parser has to judge by repeated weights. It
        // keeps its state from message to message, so one object serves the whole stream.
        TBalanca b;
        b.setPosicaoInicioPeso(4);
        b.setTamanhoPeso(6);
        b.setQuantidadeVerificacoesPeso(5);
        double soma = 0;
        for (const QByteArray &m : genericas) {
            b.processarString(TextoIndicador(m));
            soma += b.PesoEstavel() ? b.Peso() : 0;
        }
        return soma;
    });

    {
        // The same stream in 7-byte chunks, cut into messages by geraStringLeitura first.
        QVector<QString> pedacos;
        // A chunk of 7 bytes is shorter than a 10-byte frame, so it can complete at most one
        // message and one geraStringLeitura call per chunk is enough. Decoding happens here,
        // outside the timed body, unlike in the two runs above.
        for (qsizetype i = 0; i < fluxo.size(); i += 7)
            pedacos.append(TextoIndicador(fluxo.mid(i, 7)));
        mede("TBalanca, geraStringLeitura + processarString", quantidade, [&] {
            TBalanca b;
            b.setTamanhoBuffer(9);
            b.setCaracterInicioString(2);
            // The positions are one lower than in the first run, status 1 and weight 3, which fits
            // a message without its STX. The 9 of the buffer equals what follows STX: status,
            // blank, six digits, CR.
            b.setPosicaoCaracterEstabilizacao(1);
            b.setCaracterPesoEstavel(QStringLiteral("E"));
            b.setPosicaoInicioPeso(3);
            b.setTamanhoPeso(6);
            b.setUtilizaEstabilizacaoBalanca(1);
            double soma = 0;
            for (const QString &p : pedacos) {
                const QString m = b.geraStringLeitura(p);
                if (!m.isEmpty()) {
                    b.processarString(m);
                    soma += b.PesoEstavel() ? b.Peso() : 0;
                }
            }
            return soma;
        });
    }

    TParametrizacaoPeriferico inteiro;
    inteiro.Balanca = QStringLiteral("TOLEDO");
    inteiro.CaracterInicio = 2;
    inteiro.CaracterFim = 13;
    // These positions fit a count that starts after STX: in a frame from continua the motion byte
    // is then 2 and the weight 4 to 9.
    inteiro.PosicoesInicioPeso = 4;
    inteiro.TamanhoString = 6;
    inteiro.PosicoesInicioEstab = 2;
    inteiro.CaracterEstab = QStringLiteral("0");
    inteiro.QuantidadeVerificacaoPeso = 5;
    inteiro.VariacaoVerificacaoPeso = 2;
    inteiro.MascaraStringPeso = QStringLiteral("###,##0");

    mede("ProcessaPesagemModelo, whole-buffer model", quantidade, [&] {
        TPesagem p;
        double soma = 0;
        for (const QByteArray &m : continuas) {
            ProcessaPesagemModelo(p, inteiro, TextoIndicador(m));
            soma += p.LeuString && p.EstabilizadoModulo ? p.Peso : 0;
        }
        return soma;
    });

    // Differs from the model above in the mask alone, so the gap between the two figures is the
    // cost of the mask.
    TParametrizacaoPeriferico semMascara = inteiro;
    semMascara.MascaraStringPeso.clear();
    mede("ProcessaPesagemModelo, whole-buffer, no display mask", quantidade, [&] {
        TPesagem p;
        double soma = 0;
        for (const QByteArray &m : continuas) {
            ProcessaPesagemModelo(p, semMascara, TextoIndicador(m));
            soma += p.LeuString && p.EstabilizadoModulo ? p.Peso : 0;
        }
        return soma;
    });

    // Starts as a copy, so the start character, the repetition settings and the mask come from
    // inteiro, and a change there reaches this run too.
    TParametrizacaoPeriferico ultimo = inteiro;
    ultimo.Balanca = QStringLiteral("LIDER");
    ultimo.CaracterFim = 3;
    ultimo.PosicoesInicioPeso = 2;
    ultimo.TamanhoString = 7;
    ultimo.PosicoesInicioEstab = 1;
    ultimo.CaracterEstab = QStringLiteral("S");
    ultimo.ArmazenaBuffer = true;
    {
        // Each frame arrives in two chunks, buffered until it completes.
        QVector<QString> metades;
        for (const QByteArray &m : simples) {
            // The cut falls inside the weight: STX, status and two digits first, then five digits
            // and ETX.
            metades.append(TextoIndicador(m.left(4)));
            metades.append(TextoIndicador(m.mid(4)));
        }
        mede("ProcessaPesagemModelo, last-frame model, 2 chunks/frame", quantidade, [&] {
            // The same p goes into every call, and LeuString is tested after each one because a
            // first half completes no frame.
            TPesagem p;
            double soma = 0;
            for (const QString &m : metades) {
                ProcessaPesagemModelo(p, ultimo, m);
                soma += p.LeuString && p.EstabilizadoModulo ? p.Peso : 0;
            }
            return soma;
        });
    }
    return 0;
}
