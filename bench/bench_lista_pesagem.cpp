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
#include "tests/support/TestDatabase.h"
#include "weighing/sql/AtualizaPesagem.h"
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

constexpr int recentes = 14 * 4 * 6 * 20; // the last two weeks, identical at both scales

// Set-based generation, run by the administrator in one session. Secondary indexes are dropped
// and built again after the load (as a bulk load would), foreign keys are not checked row by row.
// %1: weighings of the history before the last two weeks; %2: days the history spans.
const char *geracao = R"SQL(
SELECT setseed(0.42);
SET session_replication_role = replica;
CREATE TEMP TABLE indices AS
SELECT i.indexrelid::regclass::text AS nome, pg_get_indexdef(i.indexrelid) AS def
  FROM pg_index i
 WHERE i.indrelid IN ('tervo_pec.pesagem'::regclass, 'tervo_pec.pesagem_item'::regclass,
                      'tervo_pec.controle_veiculo'::regclass, 'tervo_ven.romaneio'::regclass,
                      'tervo_ven.pedido'::regclass, 'tervo_ven.item_pedido'::regclass)
   AND NOT EXISTS (SELECT 1 FROM pg_constraint c WHERE c.conindid = i.indexrelid);
DO $$ DECLARE r record; BEGIN FOR r IN SELECT nome FROM indices LOOP EXECUTE 'DROP INDEX ' || r.nome; END LOOP; END $$;

CREATE FUNCTION pg_temp.placa(k integer) RETURNS text LANGUAGE sql IMMUTABLE AS $f$
  SELECT chr(65 + k % 26) || chr(65 + (k / 26) % 26) || chr(65 + (k / 676) % 26) || ' '
         || lpad(((k * 7919) % 10000)::text, 4, '0') $f$;

INSERT INTO tervo_fis.empresa (codigo_empresa, razao_social) SELECT e, 'Empresa ' || e FROM generate_series(1, 4) e;
INSERT INTO tervo.usuario_empresa (usuario, codigo_empresa) SELECT 'OPERADOR', e FROM generate_series(1, 4) e;
INSERT INTO tervo_pec.categoria_pesagem (id_categoria_pesagem, descricao, confere_faturamento, utiliza_ctrl_pesagem_parcial)
SELECT c, 'Categoria ' || c, CASE WHEN c IN (2, 5) THEN 1 ELSE 0 END, CASE WHEN c = 3 THEN 1 ELSE 0 END
  FROM generate_series(1, 6) c;
INSERT INTO tervo_ven.parametros (codigo_empresa, peso_minimo_balancao, peso_maximo_balancao, peso_medio_gancho,
                                  peso_medio_pallet)
SELECT e, 300, 300, 1.5, 25 FROM generate_series(1, 4) e;
INSERT INTO tervo_fro.tipo_frota (codigo_tipo, descricao, peso_maximo_frota_balancao, peso_minimo_frota_balancao)
VALUES (1, 'Truck', 300, 300), (2, 'Carreta', 500, 400), (3, 'Bitrem', 0, 200), (4, 'Boiadeiro', NULL, NULL);

-- 3000 vehicles for the first 3000 of 6000 plates (every tenth inactive, stored with a dash or
-- without the blank), and 300 of them registered again with a higher code.
INSERT INTO tervo_fro.equipamento (codigo_equipamento, numero_placa, uf_placa, tara_kg, capacidade_carga,
                                   ativo_inativo, codigo_tipo)
SELECT k, CASE WHEN k % 2 = 0 THEN replace(pg_temp.placa(k), ' ', '-') ELSE replace(pg_temp.placa(k), ' ', '') END,
       'MS', 12000 + (k % 60) * 100, 27000, CASE WHEN k % 10 = 0 THEN 'I' ELSE 'A' END, 1 + k % 4
  FROM generate_series(1, 3000) k
UNION ALL
SELECT 3000 + k, pg_temp.placa(k), 'MS', 12500 + (k % 60) * 100, 28000, 'A', 1 + k % 4
  FROM generate_series(1, 300) k;

-- Numbers follow the creation dates, as the sequence gives them.
CREATE TEMP TABLE base AS
SELECT row_number() OVER (ORDER BY d, g) AS id, d, e, c, g
  FROM (SELECT current_date - 14 - (random() * %2)::int AS d, 1 + g % 4 AS e, 1 + (g / 4) % 6 AS c, g::bigint AS g
          FROM generate_series(1, %1) g
        UNION ALL
        SELECT current_date - dia, e, c, 100000000 + dia * 1000 + e * 100 + c * 20 + k
          FROM generate_series(0, 13) dia, generate_series(1, 4) e, generate_series(1, 6) c,
               generate_series(1, 20) k) t;

-- Closed weighings, except two in five of the last two days (gross still missing) and one in
-- fifty cancelled; every fifth linked to a gate record.
INSERT INTO tervo_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, data_criacao, uf_placa, placa,
                               tara, data_tara, peso_bruto, data_peso_bruto, peso_liquido, usuario, cancelado,
                               sequencial_controle_veiculo, umidade, impureza, ard_avar, esverdeado,
                               peso_bruto_parcial)
SELECT b.id, b.e, b.c, b.d, 'MS', pg_temp.placa((1 + (b.g * 37) % 6000)::int),
       w.tara, b.d + time '07:00', w.bruto, CASE WHEN w.bruto > 0 THEN b.d + time '11:00' END, w.bruto - w.tara,
       'OPERADOR', CASE WHEN b.g % 50 = 0 THEN 1 ELSE 0 END,
       CASE WHEN b.g % 5 = 0 THEN b.id END, 0, 0, 0, 0, 0
  FROM base b
 CROSS JOIN LATERAL (SELECT 12000 + (b.g % 60) * 100 AS tara,
                            CASE WHEN b.d >= current_date - 1 AND b.g % 5 < 2 THEN 0
                                 ELSE 30000 + (b.g % 200) * 100 END AS bruto) w;

INSERT INTO tervo_pec.controle_veiculo (sequencial_controle_veiculo, codigo_empresa, placa_veiculo, motorista,
                                        destino, data_chegada, data_entrada, data_saida)
SELECT p.id_pesagem, p.codigo_empresa, p.placa, 'MOTORISTA ' || p.id_pesagem % 500, 'Doca ' || p.id_pesagem % 5,
       p.data_criacao + time '06:40', p.data_criacao + time '06:50',
       CASE WHEN p.peso_bruto > 0 THEN p.data_criacao + time '12:00' END
  FROM tervo_pec.pesagem p WHERE p.sequencial_controle_veiculo IS NOT NULL;

-- A master ticket for every weighing of the invoicing-check categories (one in 33 with an
-- unreleased difference), a child ticket on every fifth; one order per ticket, two items each.
INSERT INTO tervo_ven.romaneio (sequencial_romaneio, sequencial_romaneio_mestre, codigo_empresa, data_romaneio,
                                id_pesagem, codigo_veiculo, quantidade_gancho, quantidade_pallet, diferenca_peso)
SELECT p.id_pesagem, NULL, p.codigo_empresa, p.data_criacao, p.id_pesagem, 1 + p.id_pesagem % 3000, 40, 4,
       CASE WHEN p.id_pesagem % 33 = 0 THEN 500 END
  FROM tervo_pec.pesagem p WHERE p.id_categoria_pesagem IN (2, 5)
UNION ALL
SELECT 100000000 + p.id_pesagem, p.id_pesagem, p.codigo_empresa, p.data_criacao, NULL, 1 + p.id_pesagem % 3000, 0,
       10, NULL
  FROM tervo_pec.pesagem p WHERE p.id_categoria_pesagem IN (2, 5) AND p.id_pesagem % 5 = 0;

INSERT INTO tervo_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, data_pedido, situacao, expedido)
SELECT r.sequencial_romaneio, r.codigo_empresa, r.sequencial_romaneio, r.data_romaneio,
       CASE WHEN p.peso_bruto > 0 THEN 'F' ELSE 'A' END,
       CASE WHEN p.peso_bruto > 0 OR r.sequencial_romaneio % 3 = 0 THEN 1 ELSE 0 END
  FROM tervo_ven.romaneio r
  JOIN tervo_pec.pesagem p ON p.id_pesagem = coalesce(r.id_pesagem, r.sequencial_romaneio_mestre);

INSERT INTO tervo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, quantidade_peso_bruto, expedido)
SELECT pd.sequencial_pedido * 2 + i, pd.sequencial_pedido, 6000 + (pd.sequencial_pedido % 40) * 100, pd.expedido
  FROM tervo_ven.pedido pd, generate_series(0, 1) i;

-- Exit and entry weighings of the transfer category.
INSERT INTO tervo_pec.pesagem_item (id_pesagem_item, id_pesagem, data_saida, peso_saida, usuario_saida,
                                    data_entrada, peso_entrada, usuario_entrada)
SELECT p.id_pesagem, p.id_pesagem, p.data_criacao + time '08:00', 24000, 'OPERADOR',
       CASE WHEN p.peso_bruto > 0 THEN p.data_criacao + time '10:00' END,
       CASE WHEN p.peso_bruto > 0 THEN 23800 END, CASE WHEN p.peso_bruto > 0 THEN 'OPERADOR' END
  FROM tervo_pec.pesagem p WHERE p.id_categoria_pesagem = 3;

DO $$ DECLARE r record; BEGIN FOR r IN SELECT def FROM indices LOOP EXECUTE r.def; END LOOP; END $$;
SET session_replication_role = origin;
SELECT setval('tervo_pec.sq_pesagem', (SELECT max(id_pesagem) FROM tervo_pec.pesagem));
ANALYZE;
)SQL";

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

QVariantMap parametros(const QString &situacao, const QDate &hoje)
{
    return {{QStringLiteral("SITUACAO"), situacao},
            {QStringLiteral("CODIGO_EMPRESA"), 1},
            {QStringLiteral("DATA_INICIAL"), hoje.addDays(-7)},
            {QStringLiteral("DATA_FINAL"), hoje},
            {QStringLiteral("CATEGORIA_PESAGEM"), 2}};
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

// One database of weighings with the operator's session adopted by its own database component,
// so both scales stay open and are measured in turns (the machine's load then weighs on both).
struct Escala {
    int total = 0;
    std::unique_ptr<testsupport::TestDatabase> tdb;
    QSqlDatabase session;
    std::unique_ptr<db::Database> database;
    QDate hoje;

    Escala(int n, int historicoDias, const QString &nomeBase) : total(n)
    {
        tdb = std::make_unique<testsupport::TestDatabase>();
        QElapsedTimer t;
        t.start();
        tdb->exec(QString::fromUtf8(geracao).arg(std::max(0, total - recentes)).arg(historicoDias));
        const double segundos = t.elapsed() / 1000.0;
        hoje = tdb->scalar(QStringLiteral("SELECT current_date")).toDate();
        std::printf("  %d weighings over %d years generated in %.1f s (%d tickets, %d orders, %d order items)\n",
                    tdb->scalar(QStringLiteral("SELECT count(*) FROM tervo_pec.pesagem")).toInt(),
                    historicoDias / 365, segundos,
                    tdb->scalar(QStringLiteral("SELECT count(*) FROM tervo_ven.romaneio")).toInt(),
                    tdb->scalar(QStringLiteral("SELECT count(*) FROM tervo_ven.pedido")).toInt(),
                    tdb->scalar(QStringLiteral("SELECT count(*) FROM tervo_ven.item_pedido")).toInt());
        std::fflush(stdout);
        session = tdb->connectOperator(QStringLiteral("operador"));
        database = std::make_unique<db::Database>(nomeBase);
        database->adoptHandle(session);
    }
};

// Median opening time of the list on one tab, for each scale, measured in turns.
std::vector<double> abreLista(std::vector<Escala *> escalas, const QString &aba, int repeticoes,
                              std::vector<int> &linhas)
{
    std::vector<std::unique_ptr<db::Query>> qs;
    for (Escala *e : escalas) {
        auto q = std::make_unique<db::Query>();
        q->setDatabaseName(e->database->databaseName());
        q->setSql(sqlpesagem::MainTable());
        defineParametros(*q, parametros(aba, e->hoje));
        qs.push_back(std::move(q));
    }
    std::vector<std::vector<double>> tempos(escalas.size());
    for (int i = 0; i < repeticoes + 3; ++i) {
        for (size_t k = 0; k < qs.size(); ++k) {
            qs[k]->close();
            QElapsedTimer o;
            o.start();
            qs[k]->open();
            if (i >= 3) // the first openings warm the caches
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

// One save of a closed weighing of the list: the rules' queries, the guarded update and the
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
        defineParametros(s->q, parametros(QStringLiteral("F"), e->hoje));
        s->q.setCachedUpdates(true);
        s->q.setUpdateObject(&s->upd);
        s->q.open();
        s->id = s->q.value(QStringLiteral("Número Pesagem"));
        s->placa = s->q.value(QStringLiteral("Placa"));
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
                c->paramByName(QStringLiteral("ID_PESAGEM")).setValue(s.id);
                c->open();
            }
            {
                db::TempQuery c(base);
                c->setSql(sqlpesagem::VerificaPesagemAberta());
                c->paramByName(QStringLiteral("PLACA")).setValue(s.placa);
                c->paramByName(QStringLiteral("ID_PESAGEM")).setValue(s.id);
                c->open();
            }
            s.q.edit();
            s.q.fieldByName(QStringLiteral("Peso Bruto (Kg)"))
                .setValue(s.q.value(QStringLiteral("Peso Bruto (Kg)")).toDouble() + 10);
            s.q.post();
            s.q.applyUpdates();
            {
                db::TempQuery c(base);
                c->setSql(sqlpesagem::ZeraLiberacaoRomaneio());
                c->paramByName(QStringLiteral("DIFERENCA_PESO")).setValue(10.0);
                c->paramByName(QStringLiteral("ID_PESAGEM")).setValue(s.id);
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
