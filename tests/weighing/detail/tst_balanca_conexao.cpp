// The gate screen through a lost database session and a locked row, on the real cluster: the host
// (its own session code, in process) reopens the session and hands it over again, the screen keeps
// the operator's input, and "Grava" then writes it. Every message is the one the error dialog shows.
#include "SessaoHost.h"
#include "TelaPortaria.h"
#include "host/Exports.h"
#include "framework/U_Datamodule_Library.h"
#include "platform/db/OwnTransaction.h"
#include "platform/ui/MessageService.h"
#include "tests/support/TestDatabase.h"
#include "weighing/sql/CamposListaPesagem.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QtTest>
#include <memory>

namespace {

const QString perdida = QStringLiteral("Conexão com o banco de dados perdida! Feche o sistema e entre novamente.");
const QString bloqueado = QStringLiteral("Registro bloqueado por outro usuário! Aguarde alguns instantes e tente novamente.");

// A file of mode 600 holding one secret, as the host reads its passwords.
std::unique_ptr<QTemporaryFile> arquivoSenha(const QString &senha)
{
    auto f = std::make_unique<QTemporaryFile>();
    f->open();
    f->write(senha.toUtf8());
    f->flush();
    return f;
}

// A cluster of this test alone (scripts/pgcluster.sh in a folder of its own), so restarting it
// disturbs no other test program; stopped again at the end.
struct ClusterProprio {
    QString dir = QDir::tempPath() + QStringLiteral("/balanca-pg-reinicio-%1")
                                         .arg(QString::fromLatin1(QCryptographicHash::hash(BALANCA_SOURCE_DIR, QCryptographicHash::Sha1).toHex().left(8)));
    QHash<QString, QString> env;
    QString erro;

    bool roda(const QString &comando)
    {
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("BALANCA_PG_DIR"), dir);
        e.remove(QStringLiteral("BALANCA_PG_PORT"));
        p.setProcessEnvironment(e);
        p.start(QStringLiteral(BALANCA_SOURCE_DIR "/scripts/pgcluster.sh"), {comando});
        if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            erro = QString::fromUtf8(p.readAllStandardError());
            return false;
        }
        if (comando == QLatin1String("start")) {
            QFile f(QString::fromUtf8(p.readAllStandardOutput()).trimmed().split(u'\n').last());
            if (!f.open(QIODevice::ReadOnly))
                return false;
            while (!f.atEnd()) {
                const QString linha = QString::fromUtf8(f.readLine()).trimmed();
                const qsizetype eq = linha.indexOf(u'=');
                if (eq > 0)
                    env.insert(linha.left(eq), linha.mid(eq + 1));
            }
        }
        return true;
    }
    QString le(const QString &chave) const
    {
        QFile f(env.value(chave));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readLine()).trimmed() : QString();
    }
};

} // namespace

class TestBalancaConexao : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::TestDatabase> tdb;
    std::unique_ptr<QTemporaryFile> senhaOperador, senhaRole;
    std::unique_ptr<SessaoHost> sessao;
    QStringList dialogos;  // texts of the error dialog, one per display
    QStringList mensagens; // message boxes
    std::function<void(TF_BalancaDetalhe &)> naTela;

    ConfiguracaoHost configuracao(const QString &host, int porta, const QString &banco, const QString &senha,
                                  const QString &senhaDaRole)
    {
        senhaOperador = arquivoSenha(senha);
        senhaRole = arquivoSenha(senhaDaRole);
        ConfiguracaoHost c;
        c.host = host;
        c.port = porta;
        c.database = banco;
        c.user = QStringLiteral("operador");
        c.passwordFile = senhaOperador->fileName();
        c.rolePasswordFile = senhaRole->fileName();
        return c;
    }

    // The host's start: its session opened and prepared, handed to the module.
    bool iniciaHost(const ConfiguracaoHost &c)
    {
        sessao = std::make_unique<SessaoHost>(c);
        QString erro;
        if (!sessao->abre(&erro)) {
            qWarning("%s", qPrintable(erro));
            return false;
        }
        DBSync(nullptr, &sessao->conexao(), nullptr);
        // The test steps the watch itself (verifica), at the moments it chooses.
        sessao->vigia([](QSqlDatabase &nova) { DBSync(nullptr, &nova, nullptr); }, 24 * 3600 * 1000);
        return DataModule_Library && DataModule_Library->Database1.adopted();
    }

    // The operator's input on a new weighing: plate, vehicle data typed, a captured tare.
    static void digitaPesagem(TF_BalancaDetalhe &det)
    {
        db::Query *r = det.MainTable;
        r->fieldByName(campos::lista::UfPlaca).setValue(QStringLiteral("MS"));
        r->fieldByName(campos::lista::Placa).setValue(QStringLiteral("BRA 2E19"));
        det.DBEdit1Exit();
        r->fieldByName(campos::lista::Motorista).setValue(QStringLiteral("JOANA PERES"));
        r->fieldByName(campos::lista::Observacao).setValue(QStringLiteral("digitada antes da queda"));
        portaria::leEstavel(det, 9850);
        det.SpeedButton2->click();
    }

    QString gravada(const std::function<QVariant(const QString &)> &scalar, qint64 numero)
    {
        return scalar(QStringLiteral("SELECT placa || '|' || motorista || '|' || observacao || '|' || tara::int"
                                     " FROM tervo_pec.pesagem WHERE id_pesagem = %1").arg(numero)).toString();
    }

private slots:
    void initTestCase()
    {
        portaria::jogaTelas(naTela, dialogos);
        ui::setMessageHandler([this](const QString &texto, ui::MessageType, ui::Buttons) {
            mensagens << texto;
            return ui::Answer::Yes;
        });
    }

    void init()
    {
        dialogos.clear();
        mensagens.clear();
        naTela = nullptr;
    }

    void cleanup()
    {
        if (DataModule_Library) {
            DataModule_Library->Database1.releaseHandle();
            DataModule_Library->siLangDispatcher_Main.setActiveLanguage(1);
        }
        sessao.reset();
        tdb.reset();
    }

    // The server ends the session in the middle of the save (a trigger of the weighing table ends
    // its own backend): the suite's message, never a connection of the module's own; the host
    // reopens the session, and the same screen's "Grava" writes what was typed.
    void sessaoEncerradaNoMeioDaGravacao_data()
    {
        // The host's language setting, handed over in the session rows as the host writes them.
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("texto");
        QTest::newRow("pt") << "1" << perdida;
        QTest::newRow("es") << "2" << QStringLiteral("¡Conexión con la base de datos perdida! Cierre el sistema y entre nuevamente.");
        QTest::newRow("en") << "3" << QStringLiteral("Connection to the database lost! Close the system and log in again.");
    }

    void sessaoEncerradaNoMeioDaGravacao()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, texto);
        tdb = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Source::Demo);
        tdb->exec(QStringLiteral("UPDATE tervo.config_tervo SET utiliza_validacao_carga_exped = 0"));
        tdb->exec(QStringLiteral(
            "CREATE FUNCTION public.encerra_sessao() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $$"
            " BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); PERFORM pg_sleep(5); RETURN NEW; END $$;"
            "CREATE TRIGGER encerra_sessao BEFORE INSERT ON tervo_pec.pesagem"
            " FOR EACH ROW EXECUTE FUNCTION public.encerra_sessao()"));
        const auto &c = testsupport::cluster();
        ConfiguracaoHost config = configuracao(c.host, c.port, tdb->name(), c.demoPassword, c.rolePassword);
        config.language = idioma;
        QVERIFY(iniciaHost(config));
        QCOMPARE(DataModule_Library->siLangDispatcher_Main.activeLanguage(), idioma.toInt());
        const auto backends = [&] {
            return tdb->scalar(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = '%1'"
                                              " AND usename = 'operador'").arg(tdb->name())).toInt();
        };

        TF_Balanca lista;
        portaria::abreCategoria1(lista);
        if (QTest::currentTestFailed())
            return;
        qint64 numero = 0;
        QStringList depoisDaQueda;
        bool manteveDigitado = false;
        naTela = [&](TF_BalancaDetalhe &det) {
            numero = det.MainTable->fieldByName(campos::lista::NumeroPesagem).asInteger();
            digitaPesagem(det);
            det.B_Grava->click();
            // Again while the session is gone: the same message, and still no session of its own.
            det.B_Grava->click();
            depoisDaQueda = dialogos;
            QTRY_COMPARE(backends(), 0);
            manteveDigitado = det.isVisible() && det.MainTable->editing()
                && det.MainTable->fieldByName(campos::lista::Motorista).asString() == QLatin1String("JOANA PERES")
                && det.MainTable->fieldByName(campos::lista::Tara).asFloat() == 9850.0;
            tdb->exec(QStringLiteral("DROP TRIGGER encerra_sessao ON tervo_pec.pesagem"));
            QVERIFY(sessao->verifica()); // the host's watch: lost, reopened, handed over
            QCOMPARE(backends(), 1);
            det.B_Grava->click();
        };
        lista.B_Novo->click();
        QVERIFY(numero > 0);
        QCOMPARE(depoisDaQueda, (QStringList{texto, texto}));
        QVERIFY(manteveDigitado);
        QCOMPARE(dialogos.size(), 2);
        QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.join(u'\n')));
        QCOMPARE(gravada([&](const QString &s) { return tdb->scalar(s); }, numero),
                 QStringLiteral("BRA 2E19|JOANA PERES|digitada antes da queda|9850"));
        // The technical text of the last display keeps the cause and its SQLSTATE.
        QVERIFY2(F_Erro->sMensagemTecnica.contains(QLatin1String("[SQLSTATE 08")), qPrintable(F_Erro->sMensagemTecnica));
    }

    // The server restarts under an open gate screen: the screen says so by itself, "Grava" before the
    // host reconnected says so again; once the host's watch reopened the session and handed it
    // over, "Grava" writes the typed weighing.
    void servidorReiniciadoComTelaAberta()
    {
        ClusterProprio cluster;
        QVERIFY2(cluster.roda(QStringLiteral("start")), qPrintable(cluster.erro));
        struct Para {
            ClusterProprio &c;
            ~Para() { c.roda(QStringLiteral("stop")); }
        } para{cluster};
        const QString banco = QStringLiteral("t_reinicio_%1").arg(QCoreApplication::applicationPid());
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("reinicio-admin"));
        auto abreAdmin = [&](const QString &nomeBanco) {
            admin.close();
            admin.setHostName(cluster.env.value(QStringLiteral("BALANCA_PG_HOST")));
            admin.setPort(cluster.env.value(QStringLiteral("BALANCA_PG_PORT")).toInt());
            admin.setDatabaseName(nomeBanco);
            admin.setUserName(cluster.env.value(QStringLiteral("BALANCA_PG_ADMIN_USER")));
            admin.setPassword(cluster.le(QStringLiteral("BALANCA_PG_ADMIN_PASSWORD_FILE")));
            return admin.open();
        };
        QVERIFY(abreAdmin(QStringLiteral("postgres")));
        QSqlQuery(admin).exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(banco));
        QVERIFY(QSqlQuery(admin).exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE suite_demo").arg(banco)));
        auto scalar = [&](const QString &sql) -> QVariant {
            if (!admin.isOpen() && !abreAdmin(banco))
                return {};
            QSqlQuery q(admin);
            return q.exec(sql) && q.next() ? q.value(0) : QVariant();
        };
        QVERIFY(abreAdmin(banco));
        scalar(QStringLiteral("UPDATE tervo.config_tervo SET utiliza_validacao_carga_exped = 0 RETURNING 1"));

        QVERIFY(iniciaHost(configuracao(cluster.env.value(QStringLiteral("BALANCA_PG_HOST")), cluster.env.value(QStringLiteral("BALANCA_PG_PORT")).toInt(),
                                        banco, cluster.le(QStringLiteral("BALANCA_PG_DEMO_PASSWORD_FILE")),
                                        cluster.le(QStringLiteral("BALANCA_PG_ROLE_PASSWORD_FILE")))));
        qint64 numero = 0;
        QStringList naQueda;
        bool retomou = false;
        {
            TF_Balanca lista;
            portaria::abreCategoria1(lista);
            if (QTest::currentTestFailed())
                return;
            naTela = [&](TF_BalancaDetalhe &det) {
                numero = det.MainTable->fieldByName(campos::lista::NumeroPesagem).asInteger();
                digitaPesagem(det);
                QVERIFY2(cluster.roda(QStringLiteral("restart")), qPrintable(cluster.erro));
                QVERIFY(!sessao->viva()); // the host's watch notices first
                // The screen tells the operator by itself, once, without waiting for an action.
                QTRY_COMPARE_WITH_TIMEOUT(dialogos.size(), 1, 10000);
                det.B_Grava->click(); // the module's session is still the lost one: refused
                naQueda = dialogos;
                // The host's watch, as its timer runs it, until the server takes sessions again.
                QTRY_VERIFY_WITH_TIMEOUT(sessao->verifica() || DataModule_Library->Database1.connected(), 30000);
                retomou = DataModule_Library->Database1.connected();
                det.B_Grava->click();
            };
            lista.B_Novo->click();
        }
        QCOMPARE(naQueda, (QStringList{perdida, perdida}));
        QVERIFY(retomou);
        QCOMPARE(dialogos, (QStringList{perdida, perdida}));
        admin.close();
        QCOMPARE(gravada(scalar, numero), QStringLiteral("BRA 2E19|JOANA PERES|digitada antes da queda|9850"));
        DataModule_Library->Database1.releaseHandle();
        sessao.reset();
        admin.close();
        abreAdmin(QStringLiteral("postgres"));
        QSqlQuery(admin).exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(banco));
        admin.close();
        admin = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("reinicio-admin"));
    }

    // Another session holds the weighing's row: the save gives up after the configured wait with
    // the suite's message, the input stays, and once the row is free "Grava" writes it.
    void registroBloqueadoPorOutraSessao()
    {
        tdb = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Source::Demo);
        tdb->exec(QStringLiteral("UPDATE tervo.config_tervo SET espera_bloqueio_gravacao = 300"));
        const auto &c = testsupport::cluster();
        QVERIFY(iniciaHost(configuracao(c.host, c.port, tdb->name(), c.demoPassword, c.rolePassword)));
        QCOMPARE(db::lockTimeout(), 300);

        QSqlDatabase outra = tdb->connectOperator(QStringLiteral("supervisor"));
        QSqlQuery trava(outra);
        QVERIFY(trava.exec(QStringLiteral("BEGIN")));
        QVERIFY(trava.exec(QStringLiteral("SELECT 1 FROM tervo_pec.pesagem WHERE id_pesagem = 1001 FOR UPDATE")));

        TF_Balanca lista;
        portaria::abreCategoria1(lista);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(lista.MainTable->locate(campos::lista::NumeroPesagem, 1001));
        QStringList bloqueada;
        bool manteve = false;
        naTela = [&](TF_BalancaDetalhe &det) {
            det.MainTable->fieldByName(campos::lista::Observacao).setValue(QStringLiteral("conferido na balança 2"));
            det.B_Grava->click();
            bloqueada = dialogos;
            manteve = det.isVisible() && det.MainTable->editing()
                && det.MainTable->fieldByName(campos::lista::Observacao).asString() == QStringLiteral("conferido na balança 2");
            QVERIFY(trava.exec(QStringLiteral("COMMIT")));
            det.B_Grava->click();
        };
        lista.B_Altera->click();
        QCOMPARE(bloqueada, QStringList{bloqueado});
        QVERIFY(manteve);
        QCOMPARE(dialogos, QStringList{bloqueado});
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT observacao FROM tervo_pec.pesagem WHERE id_pesagem = 1001")).toString(),
                 QStringLiteral("conferido na balança 2"));
        // The session's own setting is back once the save is over.
        QSqlQuery q(sessao->conexao());
        QVERIFY(q.exec(QStringLiteral("SELECT current_setting('lock_timeout')")) && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("0"));
    }
};

QTEST_MAIN(TestBalancaConexao)
#include "tst_balanca_conexao.moc"
