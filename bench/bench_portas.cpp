// Many gates on one database: N gate processes, each with its own database login and, as the
// program of a workstation's own login, its own operating-system session, drive the real
// weighing list and gate screen offscreen against one database for a while: they register trucks
// from a small shared pool of plates (so gates race for the same truck), close weighings with
// their gross and change the driver's name of weighings other gates are editing too. Prints
// saves/s, the median and 95th percentile of a save ("Grava" on the gate screen), the refusals by
// reason, the list reads per operator action, and the cost of a save attempt for each N: CPU of
// the gate process and of its server session, and statements run (when the server keeps
// statement statistics). It then checks in SQL that no rule broke: no truck with two open
// weighings, no edit written over one it never read, no gross written over. Before the runs the
// checks are shown to catch one injected violation each (and no harmless row).
//
// BENCH_PORTAS_PERFIL=1 also prints the statements that took most of the server's time.
// BENCH_PORTAS_CPUS=K runs the gates and their server sessions on K processors only (the first K
// this process may use), so a machine with more processors measures a K-processor one.
// BENCH_PORTAS_PAUSA_MS=M gives each gate an operator's pause between actions (random, M ms on
// average); without it the gates act back to back, which keeps the processors saturated.
// BENCH_PORTAS_UMA_SESSAO=1 starts every gate in this program's session instead. The kernel shares
// the processors fairly between sessions first (autogroups): all gates in one session then share
// one session's part against the database server's, which no plant of separate workstations does.
//
//   bench_portas [seconds=20] [N list=1,5,10,20,40] [weighings=10000]
//   bench_portas --porta <database> <gate number> <seconds> <plates>   (one gate, started by the above)
#include "GeracaoPesagens.h"

#include "host/Exports.h"
#include "framework/U_Datamodule_Library.h"
#include "platform/db/Query.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalRunner.h"
#include "platform/widgets/LookupComboBox.h"
#include "tests/weighing/detail/TelaPortaria.h"
#include "weighing/detail/U_BalancaDetalhe.h"
#include "weighing/list/U_Balanca.h"
#include "weighing/sql/CamposListaPesagem.h"

#include <QApplication>
#include <QDateTime>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTextStream>
#include <QToolButton>

#include "platform/db/DbError.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#include <string>

namespace {

QString placaDoLote(int i) { return QStringLiteral("BNC %1").arg(1000 + i); }

// --- one gate -----------------------------------------------------------------------------------

struct Gravacao {
    double ms = 0;
    double cpuMs = 0; // this process's CPU during the save
    bool gravou = false;
    char tipo = '?'; // R register, F close with gross, M driver
    char motivo = '-'; // refused: B lock timeout, V lost update (row version), A open weighing rule, O other
    // Where the save's time went, from the kernel's scheduler statistics: the gate's main thread
    // and its server session, each on a processor and waiting for one (-1 when /proc does not say).
    double portaEspera = -1, servidorCpu = -1, servidorEspera = -1;
};

double cpuDaThreadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double cpuDoProcessoMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// CPU a server process used so far (user + system), -1 when /proc does not say (another machine).
double cpuDoServidorMs(qint64 pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string linha;
    if (!std::getline(f, linha))
        return -1;
    const auto fim = linha.rfind(')');
    if (fim == std::string::npos)
        return -1;
    QStringList c = QString::fromStdString(linha.substr(fim + 2)).split(u' ');
    // after the name: state is field 3, utime 14 and stime 15 of the whole line
    if (c.size() < 13)
        return -1;
    return (c[11].toDouble() + c[12].toDouble()) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// A thread's or process's time on a processor and waiting in the run queue so far, ms
// (/proc/<id>/schedstat); both -1 when the kernel does not keep them.
struct Escalonamento {
    double cpu = -1, espera = -1;
};

Escalonamento escalonamento(const std::string &caminho)
{
    std::ifstream f(caminho);
    double cpu = 0, espera = 0;
    if (!(f >> cpu >> espera))
        return {};
    return {cpu / 1e6, espera / 1e6};
}

// The processors this process may use, the first `quantos` of them (all when 0).
cpu_set_t processadores(int quantos)
{
    cpu_set_t permitidos;
    CPU_ZERO(&permitidos);
    sched_getaffinity(0, sizeof permitidos, &permitidos);
    if (quantos <= 0)
        return permitidos;
    cpu_set_t escolhidos;
    CPU_ZERO(&escolhidos);
    for (int c = 0, tomados = 0; c < CPU_SETSIZE && tomados < quantos; ++c)
        if (CPU_ISSET(c, &permitidos)) {
            CPU_SET(c, &escolhidos);
            ++tomados;
        }
    return escolhidos;
}

const QString regraPesagemAberta = QStringLiteral("Operação não Permitida! Já existe uma pesagem aberta para este caminhão!");

int porta(const QString &banco, int numero, int segundos, int placas)
{
    const testsupport::Cluster &c = testsupport::cluster();
    QSqlDatabase sessao = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("porta"));
    sessao.setHostName(c.host);
    sessao.setPort(c.port);
    sessao.setDatabaseName(banco);
    sessao.setUserName(QStringLiteral("operador"));
    sessao.setPassword(c.demoPassword);
    if (!sessao.open()) {
        std::fprintf(stderr, "gate %d: %s\n", numero, qPrintable(sessao.lastError().text()));
        return 1;
    }
    QSqlQuery(sessao).exec(QStringLiteral("SET ROLE tervo_user"));
    QSqlQuery(sessao).exec(QStringLiteral("SELECT set_config('tervo.empresa', '1', false)"));
    qint64 pidServidor = 0;
    {
        QSqlQuery q(sessao);
        if (q.exec(QStringLiteral("SELECT pg_backend_pid()")) && q.next())
            pidServidor = q.value(0).toLongLong();
    }
    if (qEnvironmentVariableIntValue("BENCH_PORTAS_CPUS") > 0 && pidServidor > 0) {
        // The gate runs on the processors its parent chose; its server session joins it.
        const cpu_set_t meus = processadores(0);
        if (sched_setaffinity(pid_t(pidServidor), sizeof meus, &meus) != 0)
            std::fprintf(stderr, "gate %d: server session not pinned: %s\n", numero, std::strerror(errno));
    }
    DBSync(nullptr, &sessao, nullptr);
    const std::string schedServidor = "/proc/" + std::to_string(pidServidor) + "/schedstat";

    QStringList recusas;
    char motivo = '-';
    auto recusa = [&](const QString &texto, char m) {
        recusas << texto;
        if (motivo == '-')
            motivo = m;
    };
    auto mensagem = [&](const QString &texto, ui::MessageType, ui::Buttons b) {
        recusa(texto, texto == regraPesagemAberta ? 'A' : 'O');
        return b == ui::Buttons::YesNo || b == ui::Buttons::YesNoCancel ? ui::Answer::No : ui::Answer::Ok;
    };
    auto excecao = [&](const std::exception &e) {
        char m = 'O';
        if (dynamic_cast<const db::UpdateConflict *>(&e))
            m = 'V';
        else if (const auto *d = dynamic_cast<const db::DbError *>(&e);
                 d && (d->sqlState() == QLatin1String("55P03") || d->sqlState() == QLatin1String("40P01")))
            m = 'B';
        recusa(QString::fromUtf8(e.what()), m);
    };
    QMap<QString, int> outras; // texts of refusals of no known reason

    QRandomGenerator aleatorio(quint32(numero * 7919 + 17));
    std::vector<Gravacao> gravacoes;
    int sequencia = 0;
    std::function<void(TF_BalancaDetalhe &)> naTela;
    std::optional<portaria::Atendimento> atendimento;
    atendimento.emplace(mensagem, excecao, [&](QDialog &d) {
        auto *det = qobject_cast<TF_BalancaDetalhe *>(&d);
        if (!det)
            return int(QDialog::Rejected);
        d.show();
        if (naTela)
            naTela(*det);
        d.hide();
        return int(QDialog::Accepted);
    });
    // "Grava" as the operator presses it, timed; saved when the screen closed without a word.
    auto grava = [&](TF_BalancaDetalhe &det, char tipo) {
        recusas.clear();
        motivo = '-';
        QElapsedTimer t;
        const double cpu0 = cpuDaThreadMs();
        const Escalonamento porta0 = escalonamento("/proc/thread-self/schedstat");
        const Escalonamento servidor0 = escalonamento(schedServidor);
        t.start();
        det.B_Grava->click();
        const double ms = t.nsecsElapsed() / 1e6;
        const Escalonamento porta1 = escalonamento("/proc/thread-self/schedstat");
        const Escalonamento servidor1 = escalonamento(schedServidor);
        const bool gravou = !det.isVisible() && recusas.isEmpty();
        if (!gravou && motivo == '-')
            motivo = 'O';
        if (motivo == 'O')
            ++outras[recusas.value(0, QStringLiteral("(no message)")).left(120)];
        Gravacao g{ms, cpuDaThreadMs() - cpu0, gravou, tipo, gravou ? '-' : motivo};
        if (porta0.espera >= 0 && porta1.espera >= 0)
            g.portaEspera = porta1.espera - porta0.espera;
        if (servidor0.cpu >= 0 && servidor1.cpu >= 0) {
            g.servidorCpu = servidor1.cpu - servidor0.cpu;
            g.servidorEspera = servidor1.espera - servidor0.espera;
        }
        gravacoes.push_back(g);
        if (det.MainTable->editing())
            det.MainTable->cancelUpdates();
    };
    auto agora = [] { return QDateTime::currentDateTime(); };

    TF_Balanca lista;
    lista.resize(1200, 600);
    lista.show();
    QCoreApplication::processEvents();
    lista.DBLookupComboBox1->setKeyValue(1);
    lista.DBLookupComboBox2->setKeyValue(2); // invoicing check: one open weighing per truck
    lista.B_Localiza->click();
    int leituras = 0;
    int acoes = 0;
    lista.MainTable->beforeOpen = [&leituras](db::Query &) { ++leituras; };

    // Ready; the run starts when every gate is.
    std::printf("pronto\n");
    std::fflush(stdout);
    std::string linha;
    std::getline(std::cin, linha);
    const double cpuCliente0 = cpuDoProcessoMs();
    const double cpuServidor0 = cpuDoServidorMs(pidServidor);

    // Picks a row of the current tab (bench plates only when proprias), false when none.
    auto escolheLinha = [&](bool proprias) {
        db::Query *q = lista.MainTable;
        if (!q->active() || q->isEmpty())
            return false;
        // Read from the rows as they are: moving the list's cursor over every row would charge each
        // gate with refreshing its screen for rows no operator looks at.
        const int placa = q->fieldByName(campos::lista::Placa).index();
        QList<int> linhas;
        for (int r = 0; r < q->recordCount(); ++r)
            if (!proprias || q->valueAt(r, placa).toString().startsWith(QLatin1String("BNC ")))
                linhas << r + 1;
        if (linhas.isEmpty())
            return false;
        q->setRecNo(linhas.at(int(aleatorio.bounded(quint32(linhas.size())))));
        return true;
    };

    const int pausaMedia = qEnvironmentVariableIntValue("BENCH_PORTAS_PAUSA_MS");
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < qint64(segundos) * 1000) {
        if (pausaMedia > 0)
            usleep(useconds_t(aleatorio.bounded(quint32(2 * pausaMedia) + 1) * 1000));
        const int sorteio = int(aleatorio.bounded(10u));
        const bool pendentes = lista.PageControl1->currentIndex() == 0;
        if (sorteio < 4) {
            // A truck arrives: registered with its tare.
            if (!pendentes) {
                lista.PageControl1->setCurrentIndex(0);
                ++acoes;
            }
            const QString placa = placaDoLote(int(aleatorio.bounded(quint32(placas))));
            naTela = [&](TF_BalancaDetalhe &det) {
                db::Query *r = det.MainTable;
                r->fieldByName(campos::lista::UfPlaca).setValue(QStringLiteral("MS"));
                r->fieldByName(campos::lista::Placa).setValue(placa);
                det.DBEdit1Exit();
                r->fieldByName(campos::lista::Tara).setAsFloat(9000 + aleatorio.bounded(3000u));
                r->fieldByName(campos::lista::DataTara).setValue(agora());
                grava(det, 'R');
            };
            lista.B_Novo->click();
            ++acoes;
        } else if (sorteio < 7) {
            // A loaded truck back on the scale: its gross closes the weighing.
            if (!pendentes) {
                lista.PageControl1->setCurrentIndex(0);
                ++acoes;
            }
            if (!escolheLinha(true))
                continue;
            naTela = [&](TF_BalancaDetalhe &det) {
                db::Query *r = det.MainTable;
                if (r->fieldByName(campos::lista::PesoBruto).asFloat() != 0)
                    return;
                const double tara = r->fieldByName(campos::lista::Tara).asFloat();
                const double bruto = tara + 20000 + aleatorio.bounded(5000u);
                r->fieldByName(campos::lista::PesoBruto).setAsFloat(bruto);
                r->fieldByName(campos::lista::DataPesoBruto).setValue(agora());
                r->fieldByName(campos::lista::Liquido).setAsFloat(bruto - tara);
                grava(det, 'F');
            };
            lista.B_Altera->click();
            ++acoes;
        } else {
            // The driver's name corrected, on either tab: the new name says which name it replaced.
            if (aleatorio.bounded(2u) == 0) {
                lista.PageControl1->setCurrentIndex(pendentes ? 1 : 0);
                ++acoes;
            }
            if (!escolheLinha(false))
                continue;
            naTela = [&](TF_BalancaDetalhe &det) {
                db::Query *r = det.MainTable;
                const QString lido = r->fieldByName(campos::lista::Motorista).asString().section(u'<', 0, 0);
                r->fieldByName(campos::lista::Motorista)
                    .setValue(QStringLiteral("g%1.%2<%3").arg(numero).arg(++sequencia).arg(lido.left(40)));
                grava(det, 'M');
            };
            lista.B_Altera->click();
            ++acoes;
        }
    }

    const double cpuCliente = cpuDoProcessoMs() - cpuCliente0;
    const double cpuServidor1 = cpuDoServidorMs(pidServidor);
    const double cpuServidor = cpuServidor0 < 0 || cpuServidor1 < 0 ? -1 : cpuServidor1 - cpuServidor0;
    for (const Gravacao &g : gravacoes)
        std::printf("g %c %d %.3f %c %.3f %.3f %.3f %.3f\n", g.tipo, int(g.gravou), g.ms, g.motivo, g.cpuMs,
                    g.portaEspera, g.servidorCpu, g.servidorEspera);
    std::printf("leituras %d %d\n", leituras, acoes);
    std::printf("cpu %.1f %.1f\n", cpuCliente, cpuServidor);
    for (auto it = outras.cbegin(); it != outras.cend(); ++it)
        std::printf("outra %d %s\n", it.value(), qPrintable(QString(it.key()).replace(u'\n', u' ')));
    std::fflush(stdout);
    atendimento.reset();
    DataModule_Library->Database1.releaseHandle();
    return 0;
}

// --- the run ------------------------------------------------------------------------------------

// Shipping links a load ticket with a dispatched order to every bench weighing as it is registered,
// so its gross may be saved; every change of a weighing's driver or gross is recorded.
const char *preparacao = R"SQL(
CREATE TABLE public.bench_auditoria (id_pesagem bigint, motorista_antes text, motorista_depois text,
                                     bruto_antes numeric, bruto_depois numeric);
CREATE FUNCTION public.bench_audita() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $f$
BEGIN
  IF NEW.motorista IS DISTINCT FROM OLD.motorista OR NEW.peso_bruto IS DISTINCT FROM OLD.peso_bruto THEN
    INSERT INTO public.bench_auditoria VALUES (OLD.id_pesagem, OLD.motorista, NEW.motorista, OLD.peso_bruto,
                                               NEW.peso_bruto);
  END IF;
  RETURN NEW;
END $f$;
CREATE TRIGGER bench_audita AFTER UPDATE ON tervo_pec.pesagem FOR EACH ROW EXECUTE FUNCTION public.bench_audita();
CREATE FUNCTION public.bench_romaneio() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $f$
BEGIN
  IF NEW.placa LIKE 'BNC %' THEN
    INSERT INTO tervo_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, id_pesagem)
    VALUES (NEW.id_pesagem + 100000000, NEW.codigo_empresa, localtimestamp(0), NEW.id_pesagem);
    INSERT INTO tervo_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, data_pedido, situacao, expedido)
    VALUES (NEW.id_pesagem + 100000000, NEW.codigo_empresa, NEW.id_pesagem + 100000000, localtimestamp(0), 'A', 1);
  END IF;
  RETURN NEW;
END $f$;
UPDATE tervo.config_tervo SET utiliza_validacao_carga_exped = 0;
CREATE TRIGGER bench_romaneio AFTER INSERT ON tervo_pec.pesagem FOR EACH ROW EXECUTE FUNCTION public.bench_romaneio();
)SQL";

struct Figuras {
    int gravadas = 0, recusadas = 0, leituras = 0, acoes = 0;
    std::vector<double> tempos;
    std::vector<double> cpuGrava; // client CPU inside "Grava"
    QMap<QString, std::vector<double>> temposPorTipo; // "R saved", "F refused", ...
    double cpuCliente = 0, cpuServidor = 0; // whole run, all gates
    bool semCpuServidor = false;
    // per save, where its time went: wall, gate on a processor, gate waiting for one, server
    // session on a processor, server session waiting for one (ms; empty when /proc does not say)
    std::vector<std::array<double, 5>> divisao;
    QMap<char, int> porTipo;
    QMap<char, int> porMotivo;
    QMap<QString, int> outras;
};

double percentil(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(double(v.size()) * p))];
}

Figuras corre(const QString &banco, int n, int segundos, int placas)
{
    std::vector<std::unique_ptr<QProcess>> portas;
    for (int i = 0; i < n; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (qEnvironmentVariableIntValue("BENCH_PORTAS_UMA_SESSAO") != 1)
            p->setChildProcessModifier([] { setsid(); });
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--porta"), banco, QString::number(i + 1), QString::number(segundos), QString::number(placas)});
        portas.push_back(std::move(p));
    }
    for (auto &p : portas) {
        while (!p->canReadLine())
            if (!p->waitForReadyRead(120000))
                throw std::runtime_error("a gate did not start: " + p->readAllStandardError().toStdString());
        p->readLine();
    }
    for (auto &p : portas) {
        p->write("go\n");
        p->waitForBytesWritten(10000);
    }
    Figuras f;
    for (auto &p : portas) {
        p->closeWriteChannel();
        if (p->state() != QProcess::NotRunning)
            p->waitForFinished(segundos * 1000 + 300000);
        if (p->state() != QProcess::NotRunning || p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0)
            throw std::runtime_error("a gate failed");
        QTextStream saida(p->readAllStandardOutput());
        QString l;
        while (saida.readLineInto(&l)) {
            const QStringList c = l.split(u' ');
            if (c.value(0) == QLatin1String("g") && c.size() == 9) {
                f.tempos.push_back(c[3].toDouble());
                if (c[6].toDouble() >= 0 && c[7].toDouble() >= 0)
                    f.divisao.push_back({c[3].toDouble(), c[5].toDouble(), c[6].toDouble(), c[7].toDouble(), c[8].toDouble()});
                f.cpuGrava.push_back(c[5].toDouble());
                f.temposPorTipo[c[1] + (c[2] == QLatin1String("1") ? QStringLiteral(" saved") : QStringLiteral(" refused"))]
                    .push_back(c[3].toDouble());
                if (c[2] == QLatin1String("1")) {
                    ++f.gravadas;
                    ++f.porTipo[c[1].at(0).toLatin1()];
                } else {
                    ++f.recusadas;
                    ++f.porMotivo[c[4].at(0).toLatin1()];
                }
            } else if (c.value(0) == QLatin1String("leituras") && c.size() == 3) {
                f.leituras += c[1].toInt();
                f.acoes += c[2].toInt();
            } else if (c.value(0) == QLatin1String("cpu") && c.size() == 3) {
                f.cpuCliente += c[1].toDouble();
                if (c[2].toDouble() < 0)
                    f.semCpuServidor = true;
                f.cpuServidor += c[2].toDouble();
            } else if (c.value(0) == QLatin1String("outra") && c.size() > 2) {
                f.outras[l.section(u' ', 2)] += c[1].toInt();
            }
        }
    }
    return f;
}

// Where the saves' time went, on average, for the typical ones and for the slowest twentieth: on
// a processor or waiting for one, in the gate and in its server session; the rest is neither (a
// lock, the network, or one side idle while the other ran).
void imprimeDivisao(const Figuras &f)
{
    if (f.divisao.empty())
        return;
    std::vector<std::array<double, 5>> d = f.divisao;
    std::sort(d.begin(), d.end(), [](const auto &a, const auto &b) { return a[0] < b[0]; });
    auto media = [&d](size_t de, size_t ate, const char *nome) {
        std::array<double, 5> s{};
        for (size_t i = de; i < ate; ++i)
            for (size_t k = 0; k < s.size(); ++k)
                s[k] += d[i][k];
        const double n = double(ate - de);
        for (double &x : s)
            x /= n;
        std::printf("       %s (%zu): %.1f ms = gate %.1f on a processor + %.1f waiting; server %.1f + %.1f waiting;"
                    " rest %.1f\n",
                    nome, ate - de, s[0], s[1], s[2], s[3], s[4], s[0] - s[1] - s[2] - s[3] - s[4]);
    };
    const size_t p95 = std::min(d.size() - 1, size_t(double(d.size()) * 0.95));
    media(d.size() / 4, d.size() * 3 / 4, "saves between the quartiles");
    media(p95, d.size(), "slowest twentieth");
}

// --- the invariants -----------------------------------------------------------------------------

struct Violacoes {
    int duplas = 0;   // trucks with two open weighings
    int perdidas = 0; // driver edits written over a name the gate never read
    int brutos = 0;   // gross weights written over
    bool alguma() const { return duplas || perdidas || brutos; }
};

Violacoes verificaInvariantes(QSqlDatabase &admin)
{
    auto conta = [&admin](const char *sql) {
        QSqlQuery q(admin);
        if (!q.exec(QString::fromUtf8(sql)) || !q.next())
            throw std::runtime_error("invariant check: " + q.lastError().text().toStdString());
        return q.value(0).toInt();
    };
    Violacoes v;
    v.duplas = conta("SELECT count(*) FROM (SELECT placa FROM tervo_pec.pesagem WHERE placa LIKE 'BNC %' AND cancelado = 0"
                     " AND (coalesce(peso_bruto, 0) = 0 OR coalesce(tara, 0) = 0) AND data_criacao >= current_date - 15"
                     " GROUP BY placa HAVING count(*) > 1) d");
    // Each bench driver name says which name it replaced: a name it did not replace was lost.
    v.perdidas = conta("SELECT count(*) FROM public.bench_auditoria WHERE motorista_depois LIKE 'g%<%'"
                       " AND motorista_depois IS DISTINCT FROM motorista_antes"
                       " AND split_part(motorista_depois, '<', 2) <> left(split_part(coalesce(motorista_antes, ''), '<', 1), 40)");
    v.brutos = conta("SELECT count(*) FROM public.bench_auditoria WHERE bruto_antes > 0 AND bruto_depois IS DISTINCT FROM bruto_antes");
    return v;
}

// The checks find one violation of each kind written into the tables (and nothing in rows that
// keep the rules), in a transaction rolled back afterwards. False when a check missed one.
bool checaAsVerificacoes(QSqlDatabase &admin)
{
    QSqlQuery q(admin);
    auto exec = [&q](const char *sql) {
        if (!q.exec(QString::fromUtf8(sql)))
            throw std::runtime_error("invariant self-check: " + q.lastError().text().toStdString());
    };
    exec("BEGIN");
    bool ok = true;
    try {
        const Violacoes antes = verificaInvariantes(admin);
        // Rows that keep the rules: a truck with one open weighing and one closed, a driver edit
        // over the name read, a first gross.
        exec("INSERT INTO tervo_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, data_criacao, uf_placa, placa,"
             " tara, peso_bruto, peso_liquido, usuario, cancelado) VALUES"
             " (-1, 1, 2, current_date, 'MS', 'BNC 9999', 9000, 0, -9000, 'OPERADOR', 0),"
             " (-2, 1, 2, current_date, 'MS', 'BNC 9999', 9000, 30000, 21000, 'OPERADOR', 0)");
        exec("INSERT INTO public.bench_auditoria VALUES (-1, 'g1.1<x', 'g2.1<g1.1', 0, 0), (-1, NULL, 'g2.2<', NULL, 30000)");
        const Violacoes limpas = verificaInvariantes(admin);
        const bool semFalsos = limpas.duplas == antes.duplas && limpas.perdidas == antes.perdidas && limpas.brutos == antes.brutos;
        // One violation of each kind.
        exec("INSERT INTO tervo_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, data_criacao, uf_placa, placa,"
             " tara, peso_bruto, peso_liquido, usuario, cancelado) VALUES"
             " (-3, 1, 2, current_date, 'MS', 'BNC 9999', 9100, 0, -9100, 'OPERADOR', 0)");
        exec("INSERT INTO public.bench_auditoria VALUES (-1, 'g3.1<x', 'g2.3<x', 0, 0), (-1, NULL, NULL, 30000, 31000)");
        const Violacoes sujas = verificaInvariantes(admin);
        const bool pegou = sujas.duplas == limpas.duplas + 1 && sujas.perdidas == limpas.perdidas + 1
                           && sujas.brutos == limpas.brutos + 1;
        std::printf("  invariant checks on injected rows: harmless rows %s; trucks with two open +%d, edits lost +%d,"
                    " gross overwritten +%d (1 each expected)\n",
                    semFalsos ? "not reported" : "REPORTED", sujas.duplas - limpas.duplas, sujas.perdidas - limpas.perdidas,
                    sujas.brutos - limpas.brutos);
        ok = semFalsos && pegou;
    } catch (...) {
        q.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
    exec("ROLLBACK");
    return ok;
}

// --- server statement statistics ----------------------------------------------------------------

// Statement statistics of the bench's database, when the server loads them; false otherwise.
bool zeraEstatisticas(QSqlDatabase &admin)
{
    QSqlQuery q(admin);
    return q.exec(QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_stat_statements"))
           && q.exec(QStringLiteral("SELECT pg_stat_statements_reset()"));
}

struct Estatisticas {
    qint64 chamadas = 0;
    double ms = 0;
};

Estatisticas estatisticas(QSqlDatabase &admin, bool perfil, int gravacoes)
{
    Estatisticas e;
    QSqlQuery q(admin);
    const QString daBase = QStringLiteral(" FROM pg_stat_statements s WHERE s.dbid = (SELECT oid FROM pg_database"
                                          " WHERE datname = current_database()) AND s.userid <> (SELECT oid FROM pg_roles"
                                          " WHERE rolname = current_user)");
    if (q.exec(QStringLiteral("SELECT coalesce(sum(calls), 0), coalesce(sum(total_exec_time + total_plan_time), 0)") + daBase)
        && q.next()) {
        e.chamadas = q.value(0).toLongLong();
        e.ms = q.value(1).toDouble();
    }
    if (perfil && gravacoes > 0
        && q.exec(QStringLiteral("SELECT calls, total_exec_time + total_plan_time, regexp_replace(left(query, 110), '\\s+', ' ', 'g')")
                  + daBase + QStringLiteral(" ORDER BY 2 DESC LIMIT 12"))) {
        std::printf("       %9s %9s  %s\n", "calls/save", "ms/save", "statement");
        while (q.next())
            std::printf("       %9.2f %9.3f  %s\n", q.value(0).toDouble() / gravacoes, q.value(1).toDouble() / gravacoes,
                        qPrintable(q.value(2).toString()));
    }
    return e;
}

double cargaMedia()
{
    std::ifstream f("/proc/loadavg");
    double l = -1;
    f >> l;
    return l;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--porta")) {
        // The offscreen platform's note on every shown window would bury the figures.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
            if (!m.contains(QLatin1String("propagateSizeHints")))
                std::fprintf(stderr, "%s\n", qPrintable(m));
        });
        return porta(args.value(2), args.value(3).toInt(), args.value(4).toInt(), args.value(5).toInt());
    }

    const int segundos = args.size() > 1 ? args[1].toInt() : 20;
    QList<int> ns{1, 5, 10, 20, 40};
    if (args.size() > 2) {
        ns.clear();
        for (const QString &s : args[2].split(u','))
            ns << s.toInt();
    }
    const int pesagens = args.size() > 3 ? args[3].toInt() : 10000;
    const bool perfil = qEnvironmentVariableIntValue("BENCH_PORTAS_PERFIL") == 1;
    const int cpus = qEnvironmentVariableIntValue("BENCH_PORTAS_CPUS");
    if (cpus > 0) {
        const cpu_set_t escolhidos = processadores(cpus);
        if (sched_setaffinity(0, sizeof escolhidos, &escolhidos) != 0) {
            std::fprintf(stderr, "bench_portas: cannot run on %d processors: %s\n", cpus, std::strerror(errno));
            return 1;
        }
    }
    try {
        const cpu_set_t usados = processadores(0);
        const int pausa = qEnvironmentVariableIntValue("BENCH_PORTAS_PAUSA_MS");
        std::printf("Gates on one database: company 1, invoicing-check category, %d s per run, %d processors%s, %s, %s\n",
                    segundos, CPU_COUNT(&usados), cpus > 0 ? " (gates and their server sessions pinned)" : "",
                    qEnvironmentVariableIntValue("BENCH_PORTAS_UMA_SESSAO") == 1 ? "all gates in one session"
                                                                                 : "each gate in its own session",
                    pausa > 0 ? qPrintable(QStringLiteral("an operator's pause of %1 ms on average between actions").arg(pausa))
                              : "actions back to back");
        bench::Escala e(pesagens, 3 * 365, QStringLiteral("Bench_Portas"));
        e.tdb->exec(QString::fromUtf8(preparacao));
        QSqlDatabase admin = e.tdb->connectAdmin();
        if (!checaAsVerificacoes(admin)) {
            std::fprintf(stderr, "bench_portas: the invariant checks missed an injected violation\n");
            return 3;
        }
        std::printf("%4s %6s %6s %7s %9s %9s %5s %8s %8s %8s %6s  %s\n", "N", "saves", "refus", "saves/s", "median",
                    "p95", "load", "cli ms", "srv ms", "grava ms", "stmts", "reads/act");
        std::printf("     (refused by reason: B lock timeout, V lost update, A open-weighing rule, O other; CPU and"
                    " statements per save attempt: gate process, its server session, client CPU inside \"Grava\")\n");
        bool violou = false;
        for (int n : ns) {
            // As many trucks as gates: gates keep meeting the same truck.
            const int placas = std::max(2, n);
            const bool comEstatisticas = zeraEstatisticas(admin);
            const double carga = cargaMedia();
            const Figuras f = corre(e.tdb->name(), n, segundos, placas);
            const int tentativas = f.gravadas + f.recusadas;
            const Estatisticas est = comEstatisticas ? estatisticas(admin, false, tentativas) : Estatisticas{};
            const Violacoes v = verificaInvariantes(admin);
            violou = violou || v.alguma();
            const double porTentativa = tentativas ? 1.0 / tentativas : 0.0;
            std::printf("%4d %6d %6d %7.1f %6.1f ms %6.1f ms %5.1f %8.2f %8s %8.2f %6s  %.2f\n", n, f.gravadas, f.recusadas,
                        f.gravadas / double(segundos), f.tempos.empty() ? 0.0 : bench::mediana(f.tempos),
                        percentil(f.tempos, 0.95), carga, f.cpuCliente * porTentativa,
                        f.semCpuServidor ? "-" : qPrintable(QString::number(f.cpuServidor * porTentativa, 'f', 2)),
                        f.cpuGrava.empty() ? 0.0 : bench::mediana(f.cpuGrava),
                        comEstatisticas ? qPrintable(QString::number(double(est.chamadas) * porTentativa, 'f', 1)) : "-",
                        f.acoes ? double(f.leituras) / f.acoes : 0.0);
            std::printf("       refused: %d B, %d V, %d A, %d O;  saved: %d registered, %d closed, %d drivers;"
                        "  %d trucks with two open, %d edits lost, %d gross overwritten\n",
                        f.porMotivo.value('B'), f.porMotivo.value('V'), f.porMotivo.value('A'), f.porMotivo.value('O'),
                        f.porTipo.value('R'), f.porTipo.value('F'), f.porTipo.value('M'), v.duplas, v.perdidas, v.brutos);
            std::printf("       median/p95 by kind (R register, F close with gross, M driver):");
            for (auto it = f.temposPorTipo.cbegin(); it != f.temposPorTipo.cend(); ++it)
                std::printf("  %s %.1f/%.1f", qPrintable(it.key()), bench::mediana(it.value()), percentil(it.value(), 0.95));
            std::printf("\n");
            imprimeDivisao(f);
            for (auto it = f.outras.cbegin(); it != f.outras.cend(); ++it)
                std::printf("       other refusal x%d: %s\n", it.value(), qPrintable(it.key()));
            if (comEstatisticas && perfil)
                estatisticas(admin, true, tentativas);
            std::fflush(stdout);
        }
        if (violou) {
            std::fprintf(stderr, "bench_portas: an invariant broke\n");
            return 2;
        }
    } catch (const std::exception &ex) {
        std::fprintf(stderr, "bench_portas: %s\n", ex.what());
        return 1;
    }
    return 0;
}
