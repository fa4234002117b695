// Opening the weighing list at two scales: a young installation (10 thousand weighings) and one
// with six years of history (1 million), both with the same recent two weeks of work at the gate
// (4 companies x 6 categories x 20 weighings a day). Measures opening the list of the last 7 days
// of one company and one invoicing-check category on each tab, prints the medians, their ratio
// and an EXPLAIN (ANALYZE, BUFFERS) summary of the big one; also the statements of one save. Both
// scales stay open and are measured in turns.
//
//   bench_lista_pesagem [small=10000] [big=1000000] [repetitions=21]
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/db/TempQuery.h"
#include "platform/db/UpdateSql.h"
#include "GeracaoPesagens.h"
#include "weighing/sql/AtualizaPesagem.h"
#include "weighing/sql/CamposAtualizaPesagem.h"
#include "weighing/sql/CamposListaPesagem.h"
#include "weighing/sql/ListaPesagem.h"
#include "weighing/sql/Romaneios.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using bench::Escala;
using bench::mediana;

QVariantMap parametros(const QString &situacao, const QDate &hoje)
{
    return {{campos::lista::Situacao, situacao},
            {campos::lista::CodigoEmpresa, 1},
            {campos::lista::DataInicial, hoje.addDays(-7)},
            {campos::lista::DataFinal, hoje},
            {campos::lista::CategoriaPesagemParam, 2}};
}

void defineParametros(db::Query &q, const QVariantMap &p)
{
    for (auto it = p.begin(); it != p.end(); ++it)
        q.paramByName(it.key()).setValue(it.value());
}

// The plan's shape: its scans and limits, the top node's buffers, planning and execution time.
QStringList resumoPlano(QSqlDatabase &session, const QString &sql)
{
    QStringList out;
    QSqlQuery q(session);
    if (!q.exec(QStringLiteral("EXPLAIN (ANALYZE, BUFFERS) ") + sql))
        return {QStringLiteral("EXPLAIN failed: ") + q.lastError().text()};
    static const QRegularExpression custo(QStringLiteral("\\s*\\(cost=[^)]*\\)"));
    bool primeiroBuffers = true;
    while (q.next()) {
        QString l = q.value(0).toString();
        const QString t = l.trimmed();
        if (t.startsWith(QLatin1String("Buffers:")) && primeiroBuffers) {
            primeiroBuffers = false;
            out << QStringLiteral("  (top) ") + t;
        } else if (t.contains(QLatin1String("Scan")) || t.startsWith(QLatin1String("->  Limit"))
                   || t.contains(QLatin1String("Planning Time")) || t.contains(QLatin1String("Execution Time"))
                   || t.contains(QLatin1String("Index Cond"))) {
            out << l.remove(custo);
        }
    }
    return out;
}

// Median opening time of the list on one tab, for each scale, measured in turns.
std::vector<double> abreLista(std::vector<Escala *> escalas, const QString &aba, int repeticoes,
                              std::vector<int> &linhas)
{
    std::vector<std::unique_ptr<db::Query>> qs;
    for (Escala *e : escalas) {
        auto q = std::make_unique<db::Query>();
        q->setDatabaseName(e->database->databaseName());
        q->setSql(sqlpesagem::MainTable());
        q->prepare(); // as the list screen reads it
        defineParametros(*q, parametros(aba, e->hoje));
        qs.push_back(std::move(q));
    }
    std::vector<std::vector<double>> tempos(escalas.size());
    for (int i = 0; i < repeticoes + 6; ++i) {
        for (size_t k = 0; k < qs.size(); ++k) {
            qs[k]->close();
            QElapsedTimer o;
            o.start();
            qs[k]->open();
            // The first openings warm the caches, and the server plans a prepared statement
            // for its values five times before it settles on one plan for all.
            if (i >= 6)
                tempos[k].push_back(o.nsecsElapsed() / 1e6);
        }
    }
    std::vector<double> out;
    linhas.clear();
    for (size_t k = 0; k < qs.size(); ++k) {
        out.push_back(mediana(tempos[k]));
        linhas.push_back(qs[k]->recordCount());
    }
    return out;
}

// One save closing a pending weighing of the list with its gross (a closed one's tickets are
// invoiced, so its weights stay as they are): the rules' queries, the guarded update and the
// tickets' follow-up, in one transaction (rolled back, so every round saves the same change).
std::vector<double> grava(std::vector<Escala *> escalas, int repeticoes)
{
    struct Estado {
        db::UpdateSql upd;
        db::Query q;
        QVariant id, placa;
    };
    std::vector<std::unique_ptr<Estado>> es;
    for (Escala *e : escalas) {
        auto s = std::make_unique<Estado>();
        sqlpesagem::ConfiguraUPD_MainTable(s->upd);
        s->q.setDatabaseName(e->database->databaseName());
        s->q.setSql(sqlpesagem::MainTable());
        defineParametros(s->q, parametros(QStringLiteral("P"), e->hoje));
        s->q.setCachedUpdates(true);
        s->q.setUpdateObject(&s->upd);
        s->q.open();
        s->id = s->q.value(campos::lista::NumeroPesagem);
        s->placa = s->q.value(campos::lista::Placa);
        es.push_back(std::move(s));
    }
    std::vector<std::vector<double>> tempos(escalas.size());
    for (int i = 0; i < repeticoes + 3; ++i) {
        for (size_t k = 0; k < es.size(); ++k) {
            Estado &s = *es[k];
            db::Database &database = *escalas[k]->database;
            const QString base = database.databaseName();
            QElapsedTimer o;
            o.start();
            database.startTransaction();
            for (const QStringList &sql : {sqlpesagem::RomaneioFaturado(), sqlpesagem::VerificaPedidosExpedidos()}) {
                db::TempQuery c(base);
                c->setSql(sql);
                c->paramByName(campos::atualiza::IdPesagem).setValue(s.id);
                c->open();
            }
            {
                db::TempQuery c(base);
                c->setSql(sqlpesagem::VerificaPesagemAberta());
                c->paramByName(campos::atualiza::Placa).setValue(s.placa);
                c->paramByName(campos::atualiza::IdPesagem).setValue(s.id);
                c->open();
            }
            s.q.edit();
            s.q.fieldByName(campos::lista::PesoBruto)
                .setValue(s.q.value(campos::lista::Tara).toDouble() + 20000);
            s.q.post();
            s.q.applyUpdates();
            {
                db::TempQuery c(base);
                c->setSql(sqlpesagem::ZeraLiberacaoRomaneio());
                c->paramByName(campos::atualiza::DiferencaPeso).setValue(10.0);
                c->paramByName(campos::atualiza::IdPesagem).setValue(s.id);
                c->execSql();
            }
            database.rollback();
            s.q.cancelUpdates();
            if (i >= 3)
                tempos[k].push_back(o.nsecsElapsed() / 1e6);
        }
    }
    std::vector<double> out;
    for (auto &t : tempos)
        out.push_back(mediana(t));
    return out;
}

QStringList explica(Escala &e)
{
    QStringList out;
    for (const QString &aba : {QStringLiteral("P"), QStringLiteral("F")}) {
        const QVariantMap p = parametros(aba, e.hoje);
        const QString sql = db::bindParams(sqlpesagem::MainTable().join(u'\n'),
                                           [&](const QString &n, QVariant &v) {
                                               v = p.value(n.toUpper());
                                               return p.contains(n.toUpper());
                                           },
                                           e.session.driver());
        out << QStringLiteral("EXPLAIN (ANALYZE, BUFFERS) of the %1 list, tab %2:").arg(e.total).arg(aba);
        QStringList plano = resumoPlano(e.session, sql);
        if (aba == QLatin1String("P")) // the closed tab's plan has the same shape, shown whole below
            plano = plano.filter(QRegularExpression(QStringLiteral("\\(top\\)|Time:")));
        out << plano;
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int pequeno = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    const int grande = argc > 2 ? QByteArray(argv[2]).toInt() : 1000000;
    const int repeticoes = argc > 3 ? QByteArray(argv[3]).toInt() : 21;
    try {
        std::printf("Weighing list of company 1, invoicing-check category 2, last 7 days\n");
        Escala a(pequeno, 3 * 365, QStringLiteral("Data_Base"));
        Escala b(grande, 6 * 365, QStringLiteral("Data_Base_Grande"));
        const std::vector<Escala *> escalas{&a, &b};

        std::printf("\nmedian of %d, measured in turns %12d %12d    ratio\n", repeticoes, pequeno, grande);
        for (const char *aba : {"P", "F", "C"}) {
            std::vector<int> linhas;
            const std::vector<double> t = abreLista(escalas, QString::fromLatin1(aba), repeticoes, linhas);
            std::printf("open list, tab %s            %9.2f ms %9.2f ms   %5.2fx   (%d / %d rows)\n", aba, t[0],
                        t[1], t[1] / t[0], linhas[0], linhas[1]);
        }
        const std::vector<double> g = grava(escalas, repeticoes);
        std::printf("statements of one save       %9.2f ms %9.2f ms   %5.2fx\n\n", g[0], g[1], g[1] / g[0]);
        for (const QString &l : explica(b))
            std::printf("%s\n", l.toUtf8().constData());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_lista_pesagem: %s\n", e.what());
        return 1;
    }
    return 0;
}
