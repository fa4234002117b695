/*
 * Fills a test database with one SQL script and then opens the operator's connection on it.
 * Constructing an Escala puts two numbers into the script, runs it, prints the load time and row
 * counts, and hands the connection to a db::Database. Order matters inside the script: index
 * definitions are saved in a temp table before the drops and replayed from it at the end, base
 * feeds pesagem, and gate records, tickets, orders and order items are each selected from rows
 * inserted before them. The fixed seed makes random() repeat from run to run, while dates count
 * back from current_date. mediana stands apart and reduces timings to one number.
 */
#pragma once
// Weighings for the benchmarks: a young installation or one with years of history, both with the
// same recent two weeks of work at the gate (4 companies x 6 categories x 20 weighings a day),
// load tickets, orders and gate records, in a fresh database of the private cluster.
#include "platform/db/Database.h"
#include "tests/support/TestDatabase.h"

#include <QDate>
#include <QElapsedTimer>
#include <QSqlDatabase>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace bench {

// The product is 6720 and must equal the number of rows from the four generate_series in the
// second half of base (days 0 to 13, companies, categories, weighings). The constructor subtracts
// it from the requested total to size the history, so changing one side alone gives a table of the
// wrong size. The history starts 14 days back, so the two halves share no day.
inline constexpr int recentes = 14 * 4 * 6 * 20; // the last two weeks, identical at both scales

// Set-based generation, run by the administrator in one session. Secondary indexes are dropped
// and built again after the load (as a bulk load would), foreign keys are not checked row by row.
// %1: weighings of the history before the last two weeks; %2: days the history spans.
inline const char *geracao = R"SQL(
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

// Takes the vector by value, so sorting leaves the caller's order alone. The vector must hold at
// least one value, since an empty one has no middle element to read; mede() checks for that before
// calling.
inline double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    // With an even count the two middle values are averaged: 3, 1, 10, 2 sorts to 1, 2, 3, 10, n
    // is 4, and v[1] and v[2] give 2.5. With an odd count, integer division lands on the middle
    // one.
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One database of weighings with the operator's session adopted by its own database component,
// so both scales stay open and are measured in turns (the machine's load then weighs on both).
struct Escala {
    // The number of weighings asked for, not a count of the table: below 6720 the table still gets
    // the full two weeks.
    int total = 0;
    // Declaration order is also lifetime order. Members are destroyed in reverse, so the database
    // component goes first, then the session handle, and the test database last; moving this line
    // below the others would take the database away while they still refer to it.
    std::unique_ptr<testsupport::TestDatabase> tdb;
    QSqlDatabase session;
    std::unique_ptr<db::Database> database;
    QDate hoje;

    // n is the whole table, recent weeks included, and historicoDias is how far the older part
    // reaches back beyond them. For n = 10000 the history gets 10000 - 6720 = 3280 rows; for n =
    // 5000 the difference is negative, max() makes it 0, generate_series(1, 0) yields nothing and
    // the table holds 6720 rows.
    Escala(int n, int historicoDias, const QString &nomeBase) : total(n)
    {
        tdb = std::make_unique<testsupport::TestDatabase>();
        QElapsedTimer t;
        // Started after the test database exists, so the printed time covers the script alone,
        // with its index rebuild and ANALYZE.
        t.start();
        // Each arg() call replaces the lowest numbered marker left, so the row count must come
        // first and the days second. The script's modulo signs are followed by a blank for this
        // reason: written without it, a modulo by 3 would read as another marker. The script goes
        // out in one call because its temp tables, the pg_temp function and
        // session_replication_role exist only within one session.
        tdb->exec(QString::fromUtf8(geracao).arg(std::max(0, total - recentes)).arg(historicoDias));
        const double segundos = t.elapsed() / 1000.0;
        // Asked of the server, because the script dates its rows by the server's current_date and
        // the client's clock or time zone may differ.
        hoje = tdb->scalar(QStringLiteral("SELECT current_date")).toDate();
        // The counts are read back from the tables, so they show what was really generated,
        // whatever total says. The years come from integer division: 3 * 365 prints 3, and 400
        // days would print 1.
        std::printf("  %d weighings over %d years generated in %.1f s (%d tickets, %d orders, %d order items)\n",
                    tdb->scalar(QStringLiteral("SELECT count(*) FROM tervo_pec.pesagem")).toInt(),
                    historicoDias / 365, segundos,
                    tdb->scalar(QStringLiteral("SELECT count(*) FROM tervo_ven.romaneio")).toInt(),
                    tdb->scalar(QStringLiteral("SELECT count(*) FROM tervo_ven.pedido")).toInt(),
                    tdb->scalar(QStringLiteral("SELECT count(*) FROM tervo_ven.item_pedido")).toInt());
        // Output to a pipe or file is buffered, so without the flush this line could stay unseen
        // during the measurements that follow.
        std::fflush(stdout);
        // Connected only once rows, indexes and statistics are in place, so nothing done through
        // this session meets a half-loaded database. The save benchmark takes a further operator
        // connection from the same tdb for its screens.
        session = tdb->connectOperator(QStringLiteral("operador"));
        database = std::make_unique<db::Database>(nomeBase);
        database->adoptHandle(session);
    }
};

} // namespace bench
