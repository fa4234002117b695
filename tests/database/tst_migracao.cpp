// The database tool: a baseline database full of weighings, trail rows, items and releases is
// upgraded to the current version with every row and weight kept and the server's rules still
// holding; a newer database, a failed migration and an unversioned database are each handled.
#include "tests/support/TestDatabase.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

using testsupport::TestDatabase;

namespace {

// The source directory is joined on at compile time, so the tests run the tool from the source
// tree whatever the working directory is.
const QString kFerramenta = QStringLiteral(BALANCA_SOURCE_DIR "/tools/balanca-db/balanca-db");

// Weighings beside the demo's: closed ones with a trail of two weights, open ones with a tare,
// exit/entry items (every tenth justified), load tickets with a release and invoiced orders.
const QString kPesagens = QStringLiteral(R"(
  INSERT INTO tervo_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, data_criacao, uf_placa, placa,
                                 tara, data_tara, peso_bruto, data_peso_bruto, peso_liquido, usuario)
  SELECT 500000 + g, 1, 1 + g % 3, date '2026-11-01' + g % 40, 'MS', 'GEN ' || lpad(g::text, 4, '0'),
         14000 + g, timestamp '2026-11-01 08:00' + g * interval '1 minute',
         CASE WHEN g % 5 = 0 THEN 0 ELSE 30000 + 3 * g END,
         CASE WHEN g % 5 = 0 THEN NULL ELSE timestamp '2026-11-01 09:00' + g * interval '1 minute' END,
         CASE WHEN g % 5 = 0 THEN -(14000 + g) ELSE 16000 + 2 * g END, 'OPERADOR'
    FROM generate_series(1, 400) g;
  INSERT INTO tervo_pec.pesagem_trilha_peso (id_pesagem, campo, valor, origem, texto_origem, data_leitura, estacao,
                                             usuario, data_registro)
  SELECT id_pesagem, c.campo, c.valor, 'INDICADOR', '<02>D0' || c.valor::bigint || '<0D>', data_tara, 'GATE1', '', now()
    FROM tervo_pec.pesagem p
   CROSS JOIN LATERAL (VALUES ('TARA', p.tara), ('PESO_BRUTO', p.peso_bruto)) c(campo, valor)
   WHERE id_pesagem > 500000 AND c.valor <> 0;
  INSERT INTO tervo_pec.pesagem_item (id_pesagem_item, id_pesagem, data_saida, peso_saida, usuario_saida,
                                      data_entrada, peso_entrada, usuario_entrada, justificativa,
                                      usuario_justificativa, data_justificativa)
  SELECT 700000 + g, 500000 + g, timestamp '2026-11-02 10:00', 20000 + g, 'OPERADOR',
         timestamp '2026-11-02 12:00', 19000 + g, 'OPERADOR',
         CASE WHEN g % 10 = 0 THEN 'Chuva na carroceria, peso conferido' END,
         CASE WHEN g % 10 = 0 THEN 'SUPERVISOR' END, CASE WHEN g % 10 = 0 THEN timestamp '2026-11-02 13:00' END
    FROM generate_series(1, 400, 3) g;
  INSERT INTO tervo_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, id_pesagem, diferenca_peso,
                                  data_liberacao_peso, usuario_liberacao_peso, justificativa_liberacao_peso)
  SELECT 800000 + g, 1, date '2026-11-03', 500000 + g, 350 + g,
         timestamp '2026-11-03 15:00', 'SUPERVISOR', 'Liberado pelo supervisor após conferência'
    FROM generate_series(2, 400, 7) g;
  INSERT INTO tervo_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, situacao, expedido)
  SELECT 900000 + g, 1, 800000 + g, 'F', 1 FROM generate_series(2, 400, 7) g;
)");

// A table whose rows must come through an upgrade unchanged. The name carries its schema, because
// colunasAtuais() splits it at the dot and retrato() puts it straight into the FROM clause.
struct Tabela {
    QString nome;
    // Orders the rows inside the digest, so it has to be unique in the table for two snapshots to
    // be comparable.
    QString chave;
};
// Both snapshot helpers walk this list, so a table added here is covered by the upgrade test.
// tervo_pec.pesagem has to stay first: that test reads the snapshot's entry 0 as the weighings.
const QList<Tabela> kTabelas{{QStringLiteral("tervo_pec.pesagem"), QStringLiteral("id_pesagem")},
                             {QStringLiteral("tervo_pec.pesagem_item"), QStringLiteral("id_pesagem_item")},
                             {QStringLiteral("tervo_pec.pesagem_trilha_peso"), QStringLiteral("id_trilha_peso")},
                             {QStringLiteral("tervo_ven.romaneio"), QStringLiteral("sequencial_romaneio")},
                             {QStringLiteral("tervo_ven.pedido"), QStringLiteral("sequencial_pedido")}};

struct Resultado {
    // Stays at -1 when the tool did not start, ran out of time or crashed. That also counts as
    // "not 0", so tests that expect a refusal check the output text as well.
    int codigo = -1;
    QString saida;
};

} // namespace

// Each test builds its own database with criaBanco(), runs the real command-line tool on it as a
// child process, and then checks the result through SQL on m_banco. Tests share no database, so
// they can damage theirs freely.
class TestMigracao : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_banco;
    // Holds the password files handed to the tool. It lives as long as the test object, so later
    // tests overwrite the files of earlier ones, and the directory goes away with the object.
    QTemporaryDir m_pasta;

    // Runs the tool on the current database and waits for it. The connection is passed through the
    // libpq environment variables, so m_banco must already be set. A non-empty `scripts` makes the
    // tool read its SQL from that directory instead of its default.
    Resultado ferramenta(const QStringList &args, const QString &scripts = {})
    {
        const testsupport::Cluster &c = testsupport::cluster();
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PGHOST"), c.host);
        env.insert(QStringLiteral("PGPORT"), QString::number(c.port));
        env.insert(QStringLiteral("PGUSER"), c.adminUser);
        env.insert(QStringLiteral("PGPASSFILE"), c.adminPassFile);
        env.insert(QStringLiteral("PGDATABASE"), m_banco->name());
        // libpq prefers PGPASSWORD to a password file, so a value inherited from the developer's
        // shell would override PGPASSFILE.
        env.remove(QStringLiteral("PGPASSWORD"));
        if (!scripts.isEmpty())
            env.insert(QStringLiteral("BALANCA_DB_SCRIPTS"), scripts);
        p.setProcessEnvironment(env);
        // Error text goes to stderr; merging the channels lets the tests look for refusals and
        // reports in one string.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(kFerramenta, args);
        // The limit is in milliseconds, so five minutes. A tool that cannot be started also ends
        // here, and both cases return the default result: code -1 and no output.
        if (!p.waitForFinished(300000))
            return {};
        // An exit code means something only after a normal exit, so a crash is mapped to -1.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
    }

    // Writes the password as one line and returns the path; an existing file of that name is
    // replaced. Failure aborts the run through qFatal because QVERIFY cannot be used in a function
    // that returns a value. The file is closed, and so flushed, when the function returns, before
    // the tool reads it.
    QString arquivoSenha(const QString &nome, const QString &senha)
    {
        const QString caminho = m_pasta.filePath(nome);
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly) || f.write(senha.toUtf8() + '\n') < 0)
            qFatal("cannot write %s", qPrintable(caminho));
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return caminho;
    }

    // A new database at version `ate` (0: the newest), with the demo data.
    void criaBanco(int ate)
    {
        // The empty database has to exist before the tool runs, since ferramenta() takes its name
        // from m_banco. Assigning here also drops the database object of an earlier call.
        m_banco = std::make_unique<TestDatabase>(TestDatabase::Source::Empty);
        const testsupport::Cluster &c = testsupport::cluster();
        QStringList args{QStringLiteral("create"), QStringLiteral("--role-password-file"),
                         arquivoSenha(QStringLiteral("role.pw"), c.rolePassword), QStringLiteral("--demo-password-file"),
                         arquivoSenha(QStringLiteral("demo.pw"), c.demoPassword), QStringLiteral("--demo")};
        // Without --to the tool goes on to its newest version, which is what 0 asks for.
        if (ate > 0)
            args << QStringLiteral("--to") << QString::number(ate);
        const Resultado r = ferramenta(args);
        QVERIFY2(r.codigo == 0, qPrintable(r.saida));
    }

    // The highest version recorded in the database. With no rows max() is NULL, which reads as 0.
    int versao() { return m_banco->scalar(QStringLiteral("SELECT max(versao) FROM tervo.versao_esquema")).toInt(); }

    // The newest version according to the migration files, worked out independently of the tool.
    // entryList sorts by name and the numbers are zero-padded, so the last file is the highest: a
    // last file starting with 0007_ gives 7. With no migrations the answer is 1, the baseline.
    static int ultimaVersao()
    {
        const QStringList arquivos =
            QDir(QStringLiteral(BALANCA_SOURCE_DIR "/database/migrations")).entryList({QStringLiteral("[0-9][0-9][0-9][0-9]_*.sql")});
        return arquivos.isEmpty() ? 1 : arquivos.last().left(4).toInt();
    }

    // Every table's rows by the columns it had before the upgrade: count and digest.
    QStringList retrato(const QHash<QString, QString> &colunas)
    {
        QStringList r;
        // Each row is cast to text, the rows are joined in key order and the result is hashed, so
        // a migration that rewrites a table in another physical order does not change the digest,
        // while one altered value does. Columns added later are left out; dropping or renaming an
        // old one makes the query fail. An empty table yields just its name, because string_agg
        // over no rows is NULL and so is everything concatenated with it.
        for (const Tabela &t : kTabelas)
            r << t.nome + QStringLiteral(": ")
                     + m_banco
                           ->scalar(QStringLiteral("SELECT count(*) || ' ' || md5(string_agg(row(%1)::text, '|' ORDER BY %2)) FROM %3")
                                        .arg(colunas.value(t.nome), t.chave, t.nome))
                           .toString();
        return r;
    }

    // Maps each table to its column list, quoted and in table order, ready for row(...) in
    // retrato(). It must be called before the upgrade and the same map used for both snapshots;
    // taken again afterwards it would include new columns and the digests would differ.
    QHash<QString, QString> colunasAtuais()
    {
        QHash<QString, QString> c;
        for (const Tabela &t : kTabelas) {
            const QStringList partes = t.nome.split(u'.');
            c.insert(t.nome, m_banco
                                 ->scalar(QStringLiteral("SELECT string_agg(quote_ident(column_name), ', ' ORDER BY ordinal_position)"
                                                         "  FROM information_schema.columns"
                                                         " WHERE table_schema = '%1' AND table_name = '%2'")
                                              .arg(partes.at(0), partes.at(1)))
                                 .toString());
        }
        return c;
    }

    // The statement as a weighbridge login; the server's refusal text, empty when it ran.
    QString comoOperador(const QString &sql, const QString &login = QStringLiteral("operador"))
    {
        QSqlDatabase d = m_banco->connectOperator(login);
        QSqlQuery q(d);
        return q.exec(sql) ? QString() : q.lastError().databaseText();
    }

private slots:
    void init() { QVERIFY(m_pasta.isValid()); }
    // Runs after every test, also when a failed check returned early, so no test inherits
    // another's database.
    void cleanup() { m_banco.reset(); }

    // Fills a version 1 database, upgrades it, and compares snapshots taken before and after. It
    // then tries forbidden and permitted statements through ordinary logins, since rows that
    // survive are not enough if the rules no longer guard them.
    void upgradeKeepsEveryRowAndRule()
    {
        criaBanco(1);
        QCOMPARE(versao(), 1);
        m_banco->exec(kPesagens);
        // Must come after the rows are inserted at version 1 and before the upgrade, so that the
        // data passes through every later migration and the digests cover only the old columns.
        const QHash<QString, QString> colunas = colunasAtuais();
        const QStringList antes = retrato(colunas);
        // Guards against comparing two empty snapshots. With fewer than 100 demo weighings the
        // count lies between 400 and 499, so it starts with 4.
        QVERIFY(antes.at(0).startsWith(QStringLiteral("tervo_pec.pesagem: 4"))); // the demo's and the 400 generated
        // The digests already cover the weights, but a mismatch there shows only two hashes; the
        // sum shows by how much the weights moved.
        const double somaPesos = m_banco->scalar(QStringLiteral("SELECT sum(peso_bruto) + sum(tara) FROM tervo_pec.pesagem")).toDouble();

        const Resultado r = ferramenta({QStringLiteral("upgrade")});
        QVERIFY2(r.codigo == 0, qPrintable(r.saida));
        QCOMPARE(versao(), ultimaVersao());
        QCOMPARE(retrato(colunas), antes);
        QCOMPARE(m_banco->scalar(QStringLiteral("SELECT sum(peso_bruto) + sum(tara) FROM tervo_pec.pesagem")).toDouble(), somaPesos);
        // Each version recorded once, with the checksum of what made it.
        QCOMPARE(m_banco->scalar(QStringLiteral("SELECT count(*) FROM tervo.versao_esquema WHERE soma_sha256 ~ '^[0-9a-f]{64}$'")).toInt(),
                 ultimaVersao());

        // The server's rules hold on the upgraded rows, for a login typing SQL.
        QVERIFY(comoOperador(QStringLiteral("UPDATE tervo_pec.pesagem SET peso_bruto = 1 WHERE id_pesagem = 500002"))
                    .contains(QStringLiteral("faturado")));
        // This weighing has a gross weight of 30003, so a tare of 99999 would give a net weight of
        // -69996.
        QVERIFY(comoOperador(QStringLiteral("UPDATE tervo_pec.pesagem SET tara = 99999 WHERE id_pesagem = 500001"))
                    .contains(QStringLiteral("menor que zero")));
        QVERIFY(comoOperador(QStringLiteral("DELETE FROM tervo_pec.pesagem_trilha_peso WHERE id_pesagem = 500001"))
                    .contains(QStringLiteral("trilha")));
        QVERIFY(!comoOperador(QStringLiteral("UPDATE tervo_pec.pesagem SET observacao = 'x' WHERE id_pesagem = 500001"),
                              QStringLiteral("consulta"))
                     .isEmpty());
        // The counterpart to the refusals: the same column of the same row can be changed by the
        // operator login. Without it, a login that had lost all its rights would pass the checks
        // above.
        QCOMPARE(comoOperador(QStringLiteral("UPDATE tervo_pec.pesagem SET observacao = 'conferida' WHERE id_pesagem = 500001")),
                 QString());

        const Resultado status = ferramenta({QStringLiteral("status")});
        QVERIFY2(status.codigo == 0 && status.saida.contains(QStringLiteral("version %1").arg(ultimaVersao())), qPrintable(status.saida));
        QVERIFY2(!status.saida.contains(QStringLiteral("changed")), qPrintable(status.saida));
    }

    // The trail chained by the upgrade verifies, keeps verifying as weights are added, and a row
    // altered or removed afterwards, even by a superuser with the triggers off, is named.
    void trailChainNamesTheAlteredRow_data()
    {
        QTest::addColumn<QString>("tampering"); // as the administrator; %1: the row's id
        QTest::addColumn<QString>("reason");
        // The stored hash is left as it was, so it no longer matches the row's content and the
        // altered row itself is named.
        QTest::newRow("value changed") << "UPDATE tervo_pec.pesagem_trilha_peso SET valor = valor + 1 WHERE id_trilha_peso = %1"
                                       << QStringLiteral("conteúdo alterado");
        QTest::newRow("frame changed") << "UPDATE tervo_pec.pesagem_trilha_peso SET texto_origem = '<02>D000100<0D>' WHERE id_trilha_peso = %1"
                                       << QStringLiteral("conteúdo alterado");
        // Builds a copy of the row with the new value and stores the hash of that copy, so the row
        // agrees with itself. The break then shows only at the next row, which still refers to the
        // old hash.
        QTest::newRow("hash recomputed for the new value")
            << "UPDATE tervo_pec.pesagem_trilha_peso t SET valor = 1, hash_registro = tervo_pec.trilha_peso_hash(x)"
               " FROM (SELECT (r).* FROM (SELECT t2 #= hstore('valor', '1') r FROM tervo_pec.pesagem_trilha_peso t2"
               " WHERE id_trilha_peso = %1) y) x WHERE t.id_trilha_peso = %1"
            << "não segue";
        // Nothing is left to check in the removed row, so it is the row after it that no longer
        // follows.
        QTest::newRow("row removed") << "DELETE FROM tervo_pec.pesagem_trilha_peso WHERE id_trilha_peso = %1" << "não segue";
    }

    void trailChainNamesTheAlteredRow()
    {
        QFETCH(QString, tampering);
        QFETCH(QString, reason);
        // Every data row gets a fresh database, because the tampering below leaves the chain
        // broken.
        criaBanco(1);
        m_banco->exec(kPesagens);
        Resultado r = ferramenta({QStringLiteral("upgrade")});
        QVERIFY2(r.codigo == 0, qPrintable(r.saida));
        // A weight written after the upgrade (a reversal, described as the module describes it)
        // joins its weighing's chain.
        QCOMPARE(comoOperador(QStringLiteral("SELECT set_config('balanca.trilha', '{\"500003\": {\"PESO_BRUTO\": {\"valor\": 0,"
                                             " \"origem\": \"ESTORNO\"}}}', false);"
                                             " UPDATE tervo_pec.pesagem SET peso_bruto = 0 WHERE id_pesagem = 500003")),
                 QString());
        // The generated gross weight of 500003 is 30000 + 3 * 3 = 30009, and the reversal takes it
        // to 0. The newest trail row has to show both values and the origin given in the setting.
        QCOMPARE(m_banco->scalar(QStringLiteral("SELECT origem || ' ' || valor_anterior::int || '→' || valor::int"
                                                " FROM tervo_pec.pesagem_trilha_peso WHERE id_pesagem = 500003"
                                                " ORDER BY id_trilha_peso DESC LIMIT 1")).toString(),
                 QStringLiteral("ESTORNO 30009→0"));
        // The chain must verify before the tampering, or the failure expected afterwards would
        // prove nothing.
        r = ferramenta({QStringLiteral("verify-trail")});
        QVERIFY2(r.codigo == 0 && r.saida.contains(QStringLiteral("verifies")), qPrintable(r.saida));

        // The first of weighing 500003's three rows is the one tampered with: a change to a row
        // in the middle of a chain, and the rows after it stay as they were.
        const qint64 alvo = m_banco->scalar(QStringLiteral("SELECT min(id_trilha_peso) FROM tervo_pec.pesagem_trilha_peso"
                                                           " WHERE id_pesagem = 500003")).toLongLong();
        // The tampering for one data row uses hstore's #= operator, hence the extension. The
        // trigger is off only around the change, so verification runs with it enabled again. The
        // single arg() call fills every %1 in the statement.
        m_banco->exec(QStringLiteral("CREATE EXTENSION IF NOT EXISTS hstore;"
                                     "ALTER TABLE tervo_pec.pesagem_trilha_peso DISABLE TRIGGER trilha_peso_sem_alteracao;")
                      + tampering.arg(alvo)
                      + QStringLiteral(";ALTER TABLE tervo_pec.pesagem_trilha_peso ENABLE TRIGGER trilha_peso_sem_alteracao;"));
        r = ferramenta({QStringLiteral("verify-trail")});
        QVERIFY2(r.codigo != 0, qPrintable(r.saida));
        // With rows a, b and c in the chain and a tampered with, a changed content names a, while
        // a recomputed hash or a removal names b. The search for the next id works in the removal
        // case too, as it does not need row a to exist.
        const qint64 nomeada = reason == QStringLiteral("conteúdo alterado") ? alvo
            : m_banco->scalar(QStringLiteral("SELECT min(id_trilha_peso) FROM tervo_pec.pesagem_trilha_peso"
                                             " WHERE id_pesagem = 500003 AND id_trilha_peso > %1").arg(alvo)).toLongLong();
        QVERIFY2(r.saida.contains(QStringLiteral("weighing 500003, trail row %1: %2").arg(nomeada).arg(reason)), qPrintable(r.saida));
        // Only that weighing's chain is broken; the others still verify.
        QCOMPARE(r.saida.count(QStringLiteral("broken:")), 1);
        // Limited to an untouched weighing, the check passes even though the chain of 500003 is
        // still broken in the same database.
        r = ferramenta({QStringLiteral("verify-trail"), QStringLiteral("--weighing"), QStringLiteral("500004")});
        QVERIFY2(r.codigo == 0, qPrintable(r.saida));
    }

    // A dry run on a baseline database lists the pending migrations and leaves the recorded
    // version alone.
    void planChangesNothing()
    {
        criaBanco(1);
        const Resultado r = ferramenta({QStringLiteral("plan")});
        QVERIFY2(r.codigo == 0, qPrintable(r.saida));
        // With no migration files there is nothing to list; otherwise the first pending one after
        // the baseline is number 0002.
        if (ultimaVersao() > 1)
            QVERIFY2(r.saida.contains(QStringLiteral("would apply 0002_")), qPrintable(r.saida));
        QCOMPARE(versao(), 1);
    }

    void refusesNewerDatabase()
    {
        criaBanco(0);
        // Stands in for an upgrade by a later tool: only the version row is added, one above the
        // newest migration, so the refusal has to come from the recorded number and not from a
        // difference in the tables.
        m_banco->exec(QStringLiteral("INSERT INTO tervo.versao_esquema (versao, descricao, soma_sha256, ferramenta)"
                                     " VALUES (%1, 'de uma versão futura', repeat('0', 64), 'futura')")
                          .arg(ultimaVersao() + 1));
        // plan must refuse as upgrade does, although it would change nothing.
        for (const QString &comando : {QStringLiteral("upgrade"), QStringLiteral("plan")}) {
            const Resultado r = ferramenta({comando});
            QVERIFY2(r.codigo != 0 && r.saida.contains(QStringLiteral("newer than this tool")), qPrintable(r.saida));
        }
        QCOMPARE(versao(), ultimaVersao() + 1);
    }

    // A migration that fails leaves the database at the version before it, whole.
    void failedMigrationChangesNothing()
    {
        criaBanco(0);
        // The broken migration goes into a copy of the scripts, so the source tree stays untouched
        // and ultimaVersao(), which reads the source tree, keeps giving the version before it.
        QTemporaryDir copia;
        // The trailing "/." copies the contents and not the directory itself, which puts
        // migrations/ directly under the copy, where the next step writes.
        QVERIFY(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), QStringLiteral(BALANCA_SOURCE_DIR "/database/."),
                                                           copia.path()})
                == 0);
        // Padded to four digits to fit the migration name pattern: after version 7 the file is
        // 0008_quebrada.sql, the one step still pending.
        QFile quebrada(copia.filePath(QStringLiteral("migrations/%1_quebrada.sql").arg(ultimaVersao() + 1, 4, 10, QLatin1Char('0'))));
        QVERIFY(quebrada.open(QIODevice::WriteOnly));
        // The table and the column are created successfully before the division fails, so the
        // checks below can tell a full rollback from a half-applied migration.
        quebrada.write("SET ROLE tervo_admin;\n"
                       "CREATE TABLE tervo_pec.migracao_parcial (id integer);\n"
                       "ALTER TABLE tervo_pec.pesagem ADD COLUMN coluna_parcial integer;\n"
                       "SELECT 1 / 0;\n");
        // Flushes the script to disk before the tool reads it.
        quebrada.close();
        const Resultado r = ferramenta({QStringLiteral("upgrade")}, copia.path());
        // The error text shows that the tool reached the last statement, and did not stop earlier
        // for some other reason.
        QVERIFY2(r.codigo != 0 && r.saida.contains(QStringLiteral("division by zero")), qPrintable(r.saida));
        QCOMPARE(versao(), ultimaVersao());
        // to_regclass gives NULL for a missing table where a direct query would raise an error.
        QVERIFY(m_banco->scalar(QStringLiteral("SELECT to_regclass('tervo_pec.migracao_parcial') IS NULL")).toBool());
        QCOMPARE(m_banco->scalar(QStringLiteral("SELECT count(*) FROM information_schema.columns WHERE column_name = 'coluna_parcial'")).toInt(), 0);
    }

    // A database loaded before versions were recorded is the baseline, and is upgraded from it.
    void adoptsUnversionedBaseline()
    {
        criaBanco(1);
        // Leaves the baseline tables and data in place but without any record of their version.
        m_banco->exec(QStringLiteral("DROP TABLE tervo.versao_esquema"));
        const Resultado r = ferramenta({QStringLiteral("upgrade")});
        QVERIFY2(r.codigo == 0, qPrintable(r.saida));
        QCOMPARE(versao(), ultimaVersao());
        // The description shows that the tool recorded version 1 by adopting the existing tables,
        // and that the row is not left over from create.
        QCOMPARE(m_banco->scalar(QStringLiteral("SELECT descricao FROM tervo.versao_esquema WHERE versao = 1")).toString(),
                 QStringLiteral("baseline (adotada)"));
    }

    // Running create a second time on a full database has to stop with a message that says why;
    // the arguments are otherwise valid, so the existing suite is the reason for the refusal.
    void createRefusesADatabaseWithTheSuite()
    {
        criaBanco(0);
        const testsupport::Cluster &c = testsupport::cluster();
        const Resultado r = ferramenta({QStringLiteral("create"), QStringLiteral("--role-password-file"),
                                        arquivoSenha(QStringLiteral("r.pw"), c.rolePassword), QStringLiteral("--demo-password-file"),
                                        arquivoSenha(QStringLiteral("d.pw"), c.demoPassword)});
        QVERIFY2(r.codigo != 0 && r.saida.contains(QStringLiteral("already holds the suite")), qPrintable(r.saida));
    }
};

// Runs the tests under QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestMigracao)
#include "tst_migracao.moc"
