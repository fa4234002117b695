// Many gates on one database: N gate processes, each with its own login session, drive the real
// weighing list and gate screen offscreen against one database for a while: they register trucks
// from a small shared pool of plates (so gates race for the same truck), close weighings with
// their gross and change the driver's name of weighings other gates are editing too. Prints
// saves/s, the median and 95th percentile of a save ("Grava" on the gate screen) and the list
// reads per operator action for each N, then checks in SQL that no rule broke: no truck with two
// open weighings, no edit written over one it never read, no gross written over.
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

#include <cstdio>
#include <iostream>
#include <string>

namespace {

QString placaDoLote(int i) { return QStringLiteral("BNC %1").arg(1000 + i); }

// --- one gate -----------------------------------------------------------------------------------

struct Gravacao {
    double ms = 0;
    bool gravou = false;
    char tipo = '?'; // R register, F close with gross, M driver
};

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
    DBSync(nullptr, &sessao, nullptr);

    QStringList recusas;
    auto mensagem = [&](const QString &texto, ui::MessageType, ui::Buttons b) {
        recusas << texto;
        return b == ui::Buttons::YesNo || b == ui::Buttons::YesNoCancel ? ui::Answer::No : ui::Answer::Ok;
    };

    QRandomGenerator aleatorio(quint32(numero * 7919 + 17));
    std::vector<Gravacao> gravacoes;
    int sequencia = 0;
    std::function<void(TF_BalancaDetalhe &)> naTela;
    std::optional<portaria::Atendimento> atendimento;
    atendimento.emplace(mensagem, recusas, [&](QDialog &d) {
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
        QElapsedTimer t;
        t.start();
        det.B_Grava->click();
        gravacoes.push_back({t.nsecsElapsed() / 1e6, !det.isVisible() && recusas.isEmpty(), tipo});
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

    // Picks a row of the current tab (bench plates only when proprias), false when none.
    auto escolheLinha = [&](bool proprias) {
        db::Query *q = lista.MainTable;
        if (!q->active() || q->isEmpty())
            return false;
        QList<int> linhas;
        for (int r = 1; r <= q->recordCount(); ++r) {
            q->setRecNo(r);
            if (!proprias || q->fieldByName(campos::lista::Placa).asString().startsWith(QLatin1String("BNC ")))
                linhas << r;
        }
        if (linhas.isEmpty())
            return false;
        q->setRecNo(linhas.at(int(aleatorio.bounded(quint32(linhas.size())))));
        return true;
    };

    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < qint64(segundos) * 1000) {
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
                const QString lido = r->fieldByName(QStringLiteral("MOTORISTA")).asString().section(u'<', 0, 0);
                r->fieldByName(QStringLiteral("MOTORISTA"))
                    .setValue(QStringLiteral("g%1.%2<%3").arg(numero).arg(++sequencia).arg(lido.left(40)));
                grava(det, 'M');
            };
            lista.B_Altera->click();
            ++acoes;
        }
    }

    for (const Gravacao &g : gravacoes)
        std::printf("g %c %d %.3f\n", g.tipo, int(g.gravou), g.ms);
    std::printf("leituras %d %d\n", leituras, acoes);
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
    QMap<char, int> porTipo;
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
            if (c.value(0) == QLatin1String("g") && c.size() == 4) {
                f.tempos.push_back(c[3].toDouble());
                if (c[2] == QLatin1String("1")) {
                    ++f.gravadas;
                    ++f.porTipo[c[1].at(0).toLatin1()];
                } else {
                    ++f.recusadas;
                }
            } else if (c.value(0) == QLatin1String("leituras") && c.size() == 3) {
                f.leituras += c[1].toInt();
                f.acoes += c[2].toInt();
            }
        }
    }
    return f;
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
    try {
        std::printf("Gates on one database: company 1, invoicing-check category, %d s per run\n", segundos);
        bench::Escala e(pesagens, 3 * 365, QStringLiteral("Bench_Portas"));
        e.tdb->exec(QString::fromUtf8(preparacao));
        std::printf("%4s %8s %8s %8s %10s %10s %10s   %s\n", "N", "saves", "refused", "saves/s", "median", "p95",
                    "reads/act", "invariants");
        bool violou = false;
        for (int n : ns) {
            // As many trucks as gates: gates keep meeting the same truck.
            const int placas = std::max(2, n);
            const Figuras f = corre(e.tdb->name(), n, segundos, placas);
            const int duplas = e.tdb->scalar(QStringLiteral(
                "SELECT count(*) FROM (SELECT placa FROM tervo_pec.pesagem WHERE placa LIKE 'BNC %' AND cancelado = 0"
                " AND (coalesce(peso_bruto, 0) = 0 OR coalesce(tara, 0) = 0) AND data_criacao >= current_date - 15"
                " GROUP BY placa HAVING count(*) > 1) d")).toInt();
            const int perdidas = e.tdb->scalar(QStringLiteral(
                "SELECT count(*) FROM public.bench_auditoria WHERE motorista_depois LIKE 'g%<%'"
                " AND motorista_depois IS DISTINCT FROM motorista_antes"
                " AND split_part(motorista_depois, '<', 2) <> left(split_part(coalesce(motorista_antes, ''), '<', 1), 40)"))
                                      .toInt();
            const int brutos = e.tdb->scalar(QStringLiteral(
                "SELECT count(*) FROM public.bench_auditoria WHERE bruto_antes > 0 AND bruto_depois IS DISTINCT FROM bruto_antes"))
                                    .toInt();
            violou = violou || duplas || perdidas || brutos;
            std::printf("%4d %8d %8d %8.1f %7.1f ms %7.1f ms %10.2f   %d trucks with two open, %d edits lost, %d gross overwritten"
                        "  (saved: %d registered, %d closed, %d drivers)\n",
                        n, f.gravadas, f.recusadas, f.gravadas / double(segundos), f.tempos.empty() ? 0.0 : bench::mediana(f.tempos),
                        percentil(f.tempos, 0.95), f.acoes ? double(f.leituras) / f.acoes : 0.0, duplas, perdidas, brutos,
                        f.porTipo.value('R'), f.porTipo.value('F'), f.porTipo.value('M'));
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
