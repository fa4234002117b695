// The authorising login against the real cluster, the two justification dialogs, and the
// release of a load divergence from the weighing list down to the e-mail a real SMTP server on
// loopback receives.
#include "host/Exports.h"
#include "framework/U_Datamodule_Library.h"
#include "platform/db/Database.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalRunner.h"
#include "platform/widgets/DataSetModel.h"
#include "platform/widgets/LookupComboBox.h"
#include "tests/support/SmtpServer.h"
#include "tests/support/TestDatabase.h"
#include "weighing/release/U_BalancaDetalheItemJustificativa.h"
#include "weighing/release/U_LoginOrdemCompra.h"
#include "weighing/release/U_PesagemJustificativaDivergenciaCarregamento.h"
#include "weighing/list/U_Balanca.h"
#include "weighing/sql/CamposListaPesagem.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QSqlError>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QTabWidget>
#include <QToolButton>
#include <QRegularExpression>
#include <QUuid>
#include <QTemporaryFile>
#include <QtTest>
#include <cmath>
#include <memory>

using testsupport::SmtpServer;

namespace {

// One message the program tried to show, as the handler installed in initTestCase() caught it. The
// tests compare the text and the type to tell a refusal from a warning or an error.
struct Mensagem {
    QString texto;
    ui::MessageType tipo;
};

// Holds double quotes, a semicolon and accented letters, so comparing it after the trip through
// SQL and mail also checks quoting and UTF-8. It has no blanks at either end, which lets a test
// add some and tell the stored text from the trimmed one.
const QString justificativaPadrao = QStringLiteral("Carga conferida na doca: \"estrado\" novo de 850 kg; ação liberada");

} // namespace

// Each test function and each data row runs against its own demo database: init() opens it as the
// operator and hands that connection to the program through DBSync(), and cleanup() lets it go.
// Messages and modal dialogs are caught by handlers, so nothing waits for a person: messages pile
// up in mensagens, and aoModal plays the user inside a modal dialog. Checks then read the tables
// through tdb, outside the connection under test, and the mail from the loopback server.
class TestLiberacao : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::TestDatabase> tdb;
    // The connection the program works on. Its address goes to DBSync(), so it is a member, not a
    // local of init().
    QSqlDatabase host;
    // Collected in order within one test or data row; init() empties it, so a test can compare the
    // whole list.
    QList<Mensagem> mensagens;
    // While this is empty, a modal dialog is answered with Rejected. The lambdas set here capture
    // locals of their test by reference, so init() clears it before the next test can call it.
    std::function<int(QDialog &)> aoModal;
    // Roles belong to the PostgreSQL cluster, not to one database, so they outlive the test's
    // database and have to be dropped by name in cleanupTestCase().
    QStringList papeisCriados;

    QStringList textos() const
    {
        QStringList t;
        for (const auto &m : mensagens)
            t << m.texto;
        return t;
    }
    QString logServidor() const
    {
        QFile f(testsupport::cluster().serverLog);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // A login of the test's own, removed at the end.
    QString criaLogin(const QString &senha, const QString &papelExtra = {})
    {
        // Ten hex digits of a fresh UUID keep names from colliding in the shared cluster. The name
        // is all lower case because it goes unquoted into the SQL, and caixaDaSenha() expects its
        // upper-case form back from the dialog.
        const QString nome = QStringLiteral("t_login_%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(10));
        QSqlQuery q(tdb->connectAdmin());
        // With NOINHERIT the login gets nothing from its granted roles until it runs SET ROLE. The
        // password is pasted between single quotes, so it must not contain one.
        if (!q.exec(QStringLiteral("CREATE ROLE %1 LOGIN NOINHERIT PASSWORD '%2'").arg(nome, senha)))
            qFatal("%s", qPrintable(q.lastError().text()));
        papeisCriados << nome;
        tdb->exec(QStringLiteral("GRANT tervo_user TO %1").arg(nome));
        // GRANT takes a list, so papelExtra may name several roles separated by commas, as
        // contaComSenhaETls() does.
        if (!papelExtra.isEmpty())
            tdb->exec(QStringLiteral("GRANT %1 TO %2").arg(papelExtra, nome));
        return nome;
    }
    // Focus and key events need a window that is really on screen, hence the wait. A failed
    // QVERIFY returns only from this helper: the test is marked as failed, but its caller carries
    // on.
    void mostra(QDialog &d)
    {
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCoreApplication::processEvents();
    }
    // Types a user and password into the login and presses Enter.
    void entra(TF_LoginOrdemCompra &login, const QString &usuario, const QString &senha)
    {
        login.Edit1->setText(usuario);
        login.Edit2->setText(senha);
        // keyClick delivers the event before it returns, so callers read conectou, the messages
        // and the visibility straight after this.
        QTest::keyClick(login.Edit2, Qt::Key_Return);
    }
    // The column name is pasted into the SQL, so pass only literals. A null result on
    // data_liberacao_peso is how the tests recognise a ticket that has not been released.
    QVariant romaneio(int seq, const char *coluna)
    {
        return tdb->scalar(QStringLiteral("SELECT %1 FROM tervo_ven.romaneio WHERE sequencial_romaneio = %2").arg(QLatin1String(coluna)).arg(seq));
    }
    // Company 1 sends through the test's server.
    void contaNoServidor(int porta, int seguro = 0, int autentica = 0)
    {
        // Only company 1 is changed. The port comes from the running server, so start that first;
        // the one exception is the test that wants a port nobody listens on.
        tdb->exec(QStringLiteral("UPDATE tervo_fis.empresa SET smtp = '127.0.0.1', porta = %1, "
                                 "possui_conexao_segura_ssl = %2, utiliza_autenticacao_servidor = %3 WHERE codigo_empresa = 1")
                      .arg(porta)
                      .arg(seguro)
                      .arg(autentica));
    }
    // The figures agree with each other and with the demo data: 20050 - 19200 = 850, well above
    // the limit of 300. liberacaoPelaLista() checks that the list hands over the same ones, so
    // change both together.
    static TDadosJustificativa dados1004()
    {
        TDadosJustificativa d;
        d.codigoEmpresa = 1;
        d.tipo = u'P';
        d.idPesagem = 1004;
        d.pesagem1 = 20050;
        d.pesagem2 = 19200;
        d.diferenca = 850;
        d.limiteMaior = 300;
        d.limiteMenor = 300;
        d.romaneio = QStringLiteral("5004");
        d.placa = QStringLiteral("BRA 2E19 / MS");
        d.usuario = QStringLiteral("SUPERVISOR");
        d.strMensagem = QStringLiteral("\"Diferença de peso maior que o limite permitido\"");
        return d;
    }
    // The body the database makes for 1004, after the date.
    static QByteArray corpoAposData(const QString &justificativa)
    {
        // The figures as the database's "999999D999" and "999999" write them: a sign place and
        // six digit places, blank-padded.
        return (QStringLiteral(" o usuário SUPERVISOR, liberou para faturamento o romaneio 5004 que apresenta uma "
                               "diferença de pesagem no Balanção de ")
                + QStringLiteral("    850.000") + QStringLiteral(" kg. ") + QStringLiteral("\r\n") + QStringLiteral("\r\n")
                + QStringLiteral("Peso Balanção:     ") + QStringLiteral("  20050") + QStringLiteral(" kg ") + QStringLiteral("\r\n")
                + QStringLiteral("Peso Carregamento: ") + QStringLiteral("  19200.000") + QStringLiteral(" kg ")
                + QStringLiteral("\r\n") + QStringLiteral("\r\n") + QStringLiteral("Justificativa da liberação: ") + justificativa
                + QStringLiteral("\r\n") + QStringLiteral("\r\n")
                + QStringLiteral("Para maiores detalhes sobre as diferenças apresentadas, utilizar o  "
                                 "\"Relatório de Divergências Balanção X Carregamento\""))
            .toUtf8();
    }
    // The date and time vary, so they are matched by pattern and the rest is compared byte for
    // byte. The match is counted in characters but cuts a byte array; that works because the
    // stamp, 22 characters long, is plain ASCII. In the expected rest, 850 reads as four blanks
    // and 850.000: one sign place, three unused digit places, then the number.
    static void confereCorpo(const QByteArray &corpo, const QString &justificativa)
    {
        static const QRegularExpression data(QStringLiteral("^Em \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d"));
        const QString texto = QString::fromUtf8(corpo);
        const auto m = data.match(texto);
        QVERIFY2(m.hasMatch(), corpo.left(40).constData());
        QCOMPARE(corpo.mid(m.capturedLength()), corpoAposData(justificativa));
    }
    // The release dialog for 1004, shown, with a justification typed and "Gravar" pressed.
    void grava(TF_PesagemJustificativaDivergenciaCarregamento &d, const QString &texto)
    {
        // The data goes in before the dialog is shown. A caller that changes arquivoCertificados
        // must do so before calling this, because the click both saves and sends; the tests look
        // at the table and the mail server as soon as it returns.
        d.dadosJustificativa = dados1004();
        mostra(d);
        d.memoJustificativa->setPlainText(texto);
        d.btnGravar->click();
    }

private slots:
    void initTestCase()
    {
        // Installed once for the whole run. Every message is answered with Ok and no window opens,
        // so a message nobody expected shows up in mensagens instead of blocking the test.
        ui::setMessageHandler([this](const QString &text, ui::MessageType type, ui::Buttons) {
            mensagens << Mensagem{text, type};
            return ui::Answer::Ok;
        });
        ui::setModalHandler([this](QDialog &d) { return aoModal ? aoModal(d) : int(QDialog::Rejected); });
    }

    // Qt Test calls this before every test function and again before every data row, so rows don't
    // see each other's releases.
    void init()
    {
        mensagens.clear();
        aoModal = nullptr;
        tdb = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Source::Demo);
        host = tdb->connectOperator();
        // The false makes the setting last for the session instead of one transaction. It belongs
        // to this connection alone, so a test that opens another one has to set it again.
        QSqlQuery(host).exec(QStringLiteral("SELECT set_config('tervo.empresa', '1', false)"));
        // Comes last, when the connection is open and its company is set.
        DBSync(nullptr, &host, nullptr);
    }

    void cleanup()
    {
        // The program's handle goes first, then the test's own, and the database object last, so
        // neither still holds a connection when it is destroyed. contaComSenhaETls() also calls
        // this halfway through, so it has to bear running twice in one test.
        if (DataModule_Library)
            DataModule_Library->Database1.releaseHandle();
        host = QSqlDatabase();
        tdb.reset();
    }

    void cleanupTestCase()
    {
        // The last test's database is already gone by now, so a new one is opened just to have a
        // connection for dropping the roles.
        testsupport::TestDatabase t;
        for (const QString &p : std::as_const(papeisCriados))
            t.exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(p));
    }

    // --- authorising login ----------------------------------------------------------------------

    void login_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<bool>("senhaCerta");
        QTest::addColumn<bool>("conecta");
        QTest::addColumn<QString>("atual");
        QTest::newRow("certa") << "SUPERVISOR" << true << true << "SUPERVISOR";
        QTest::newRow("minusculas") << "supervisor" << true << true << "SUPERVISOR";
        QTest::newRow("senha errada") << "SUPERVISOR" << false << false << "";
        // An unknown or empty user comes with the right password and must end exactly like a known
        // user with a wrong one, so the message does not tell which half was wrong.
        QTest::newRow("desconhecido") << "NINGUEM_AQUI" << true << false << "";
        QTest::newRow("vazio") << "" << true << false << "";
    }
    void login()
    {
        QFETCH(QString, usuario);
        QFETCH(bool, senhaCerta);
        QFETCH(bool, conecta);
        QFETCH(QString, atual);
        // The wrong password contains the row's tag, giving "Errada#senha errada", a text that can
        // be looked for in the server's log further down.
        const QString senha = senhaCerta ? testsupport::cluster().demoPassword : QStringLiteral("Errada#%1").arg(QString::fromUtf8(QTest::currentDataTag()));
        TF_LoginOrdemCompra login;
        mostra(login);
        // Opens with the session's user, the focus on the password.
        QCOMPARE(login.Edit1->text(), QStringLiteral("OPERADOR"));
        // Focus arrives with the window's activation, which may come a little after it is exposed,
        // so this polls instead of checking once.
        QTRY_VERIFY(login.Edit2->hasFocus());
        QCOMPARE(login.Edit2->echoMode(), QLineEdit::Password);
        entra(login, usuario, senha);
        QCOMPARE(login.conectou, conecta);
        QCOMPARE(login.current_user, atual);
        if (conecta) {
            QVERIFY(!login.isVisible());
            QCOMPARE(login.result(), int(QDialog::Accepted));
            QVERIFY(mensagens.isEmpty());
            // codigo_user is the role's oid. The catalog keeps the name in lower case, while the
            // dialog reports it in capitals.
            QCOMPARE(login.codigo_user, tdb->scalar(QStringLiteral("SELECT oid FROM pg_roles WHERE rolname = 'supervisor'")).toLongLong());
            QVERIFY(login.Database_Login->connected());
            // session_user names the login that authenticated, and SET ROLE doesn't change it, so
            // this proves whose password opened the connection.
            QSqlQuery q(login.Database_Login->connection());
            QVERIFY(q.exec(QStringLiteral("select session_user")) && q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("supervisor"));
        } else {
            // The dialog stays open for another try, with one message that names nothing.
            QVERIFY(login.isVisible());
            QCOMPARE(textos(), QStringList{QStringLiteral("Senha e usuário não combinam !")});
            QCOMPARE(mensagens[0].tipo, ui::MessageType::Error);
            QVERIFY(login.Edit2->hasFocus());
            QCOMPARE(login.codigo_user, qint64(0));
        }
        // The passwords typed, right or wrong, are nowhere in the server's log.
        const QString log = logServidor();
        QVERIFY(!log.contains(senha));
        QVERIFY(!log.contains(testsupport::cluster().demoPassword));
    }

    // An empty password never reaches libpq, which would take the workstation's saved one
    // (PGPASSWORD or a password file) and authorise as that login.
    void senhaVaziaRecusada_data()
    {
        QTest::addColumn<bool>("porArquivo");
        QTest::newRow("PGPASSWORD") << false;
        QTest::newRow("password file") << true;
    }
    // Both sources hold the real password of the login that is tried. If the empty field got as
    // far as libpq, the connection would succeed and the checks at the end would fail.
    void senhaVaziaRecusada()
    {
        QFETCH(bool, porArquivo);
        const testsupport::Cluster &c = testsupport::cluster();
        QTemporaryFile pgpass;
        QVERIFY(pgpass.open());
        // The fields are host, port, database, user and password; an asterisk matches anything, so
        // the entry fits whatever address the cluster uses.
        pgpass.write(QStringLiteral("*:*:*:supervisor:%1\n").arg(c.demoPassword).toUtf8());
        pgpass.flush();
        // On Unix libpq ignores a password file that group or others can read. Without this the
        // row could pass merely because the file was never used.
        pgpass.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const QByteArray variavel = porArquivo ? "PGPASSFILE" : "PGPASSWORD";
        // qgetenv gives a null array for an unset variable and an empty one for a variable set to
        // nothing; the restore below relies on that difference.
        const QByteArray anterior = qgetenv(variavel.constData());
        qputenv(variavel.constData(), porArquivo ? pgpass.fileName().toLocal8Bit() : c.demoPassword.toUtf8());
        TF_LoginOrdemCompra login;
        mostra(login);
        entra(login, QStringLiteral("SUPERVISOR"), QString());
        // Restored before the checks, because a failing QVERIFY returns at once and would leave
        // the real password in the environment for later tests.
        if (anterior.isNull())
            qunsetenv(variavel.constData());
        else
            qputenv(variavel.constData(), anterior);
        QVERIFY(!login.conectou);
        QVERIFY(login.current_user.isEmpty());
        QVERIFY(!login.Database_Login->connected());
        QCOMPARE(textos(), QStringList{QStringLiteral("Senha e usuário não combinam !")});
    }

    // Cancel, Esc and the window's close button after a failure leave conectou false.
    void fechaAposFalha_data()
    {
        QTest::addColumn<int>("como");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("fechar janela") << 2;
    }
    void fechaAposFalha()
    {
        QFETCH(int, como);
        TF_LoginOrdemCompra login;
        mostra(login);
        // A failed attempt comes first, so each way of closing is tried on a dialog that has
        // already talked to the server.
        entra(login, QStringLiteral("SUPERVISOR"), QStringLiteral("nao-e-esta"));
        QVERIFY(login.isVisible());
        if (como == 0)
            login.B_Cancel->click();
        else if (como == 1)
            QTest::keyClick(login.Edit2, Qt::Key_Escape);
        else
            login.close();
        QVERIFY(!login.isVisible());
        QVERIFY(!login.conectou);
        QVERIFY(!login.Database_Login->connected());
    }

    // A second try after a failure can still succeed; closing the window then reports it.
    void segundaTentativa()
    {
        TF_LoginOrdemCompra login;
        mostra(login);
        entra(login, QStringLiteral("SUPERVISOR"), QStringLiteral("nao-e-esta"));
        QVERIFY(!login.conectou);
        entra(login, QStringLiteral("SUPERVISOR"), testsupport::cluster().demoPassword);
        QVERIFY(login.conectou);
        // login() shows that success has already hidden the window; closing it once more must not
        // clear the flag.
        login.close();
        QVERIFY(login.conectou);
    }

    // The password goes as typed; a password kept in lower case also matches typed in capitals,
    // but a mixed-case one does not match in lower case.
    void caixaDaSenha()
    {
        // Only the letters differ in case between this password and what is typed below; the
        // digits and the sign have none.
        const QString login1 = criaLogin(QStringLiteral("minuscula#2026"));
        TF_LoginOrdemCompra a;
        mostra(a);
        entra(a, login1, QStringLiteral("MINUSCULA#2026"));
        QVERIFY2(a.conectou, qPrintable(textos().join(u'\n')));
        QCOMPARE(a.current_user, login1.toUpper());

        const QString demo = testsupport::cluster().demoPassword;
        // Lower-casing a password without capitals changes nothing, so the login below would
        // rightly succeed and the check would prove nothing.
        if (demo.toLower() == demo)
            QSKIP("the generated demo password has no capital letters");
        TF_LoginOrdemCompra b;
        mostra(b);
        entra(b, QStringLiteral("SUPERVISOR"), demo.toLower());
        QVERIFY(!b.conectou);
    }

    // --- item justification -----------------------------------------------------------------

    void justificativaItem_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("aceita");
        // The length is taken after trimming. This text has 21 characters, but 15 remain without
        // the blanks and the line break, one short of the 16 that the next row shows to be enough.
        QTest::newRow("15 com brancos") << "   123456789012345  \n" << false;
        QTest::newRow("16") << "1234567890123456" << true;
        QTest::newRow("vazio") << "" << false;
    }
    void justificativaItem()
    {
        QFETCH(QString, texto);
        QFETCH(bool, aceita);
        TF_BalancaDetalheItemJustificativa d;
        mostra(d);
        QCOMPARE(d.ToolBar1->layout()->indexOf(d.btnOk), 0);
        QCOMPARE(d.ToolBar1->layout()->indexOf(d.B_Sair), 1);
        d.edtJustificativa->setPlainText(texto);
        d.btnOk->click();
        QCOMPARE(d.vConfirma, aceita);
        QCOMPARE(d.isVisible(), !aceita);
        QCOMPARE(textos(), aceita ? QStringList() : QStringList{QStringLiteral("É necessário informar uma justificativa maior que quinze caracteres!")});
        // Closing a refused dialog must count as no confirmation, even though there is text in the
        // field.
        if (!aceita) {
            d.close();
            QVERIFY(!d.vConfirma);
        }
    }

    // --- load-release dialog ----------------------------------------------------------------

    void dialogoLiberacaoMostraOsNumeros()
    {
        TF_PesagemJustificativaDivergenciaCarregamento d;
        d.dadosJustificativa = dados1004();
        // A fraction, so that the decimals show: 850.5 has to appear as "850,500 Kg".
        d.dadosJustificativa.diferenca = 850.5;
        mostra(d);
        QCOMPARE(d.windowTitle(), QStringLiteral("Justificativa Diferença de Peso"));
        QCOMPARE(d.pnlMensagemSuperior->text(), QStringLiteral("\"Diferença de peso maior que o limite permitido\""));
        const QStringList cab{d.pnlCol01->text(), d.pnlCol02->text(), d.pnlCol03->text(), d.pnlCol04->text(), d.pnlCol05->text()};
        QCOMPARE(cab, (QStringList{QStringLiteral("Pesagem Caminhão"), QStringLiteral("Peso Carregamento"), QStringLiteral("Diferença"), QStringLiteral("Limite Maior"), QStringLiteral("Limite Menor")}));
        const QStringList val{d.pnlLin01->text(), d.pnlLin02->text(), d.pnlLin03->text(), d.pnlLin04->text(), d.pnlLin05->text()};
        // The point separates thousands and the comma decimals. The truck weight and the limits
        // are shown whole, the loaded weight and the difference with three places.
        QCOMPARE(val, (QStringList{QStringLiteral("20.050 Kg"), QStringLiteral("19.200,000 Kg"), QStringLiteral("850,500 Kg"), QStringLiteral("300 Kg"), QStringLiteral("300 Kg")}));
        // Four fifths rounded, the fifth takes the rest, both rows, whatever the width.
        for (int largura : {503, 640, 999}) {
            // The events are processed after the resize so that the rows have their new geometry
            // before they are measured.
            d.resize(largura, d.height());
            QCoreApplication::processEvents();
            for (QWidget *linha : {d.pnlCabecalho, d.pnlValores}) {
                const int w = linha->width();
                // For a row 503 wide, 100.6 rounds to 101: the columns start at 0, 101, 202, 303
                // and 404, and the last is 99 wide. For 999 the fifth is 200 and the last gets
                // 199. Without the remainder rule the row would end in a gap or run over.
                const int quinto = int(std::lround(w / 5.0));
                const QList<QLabel *> ps = linha == d.pnlCabecalho
                                               ? QList<QLabel *>{d.pnlCol01, d.pnlCol02, d.pnlCol03, d.pnlCol04, d.pnlCol05}
                                               : QList<QLabel *>{d.pnlLin01, d.pnlLin02, d.pnlLin03, d.pnlLin04, d.pnlLin05};
                for (int i = 0; i < 5; ++i) {
                    QCOMPARE(ps[i]->x(), i * quinto);
                    QCOMPARE(ps[i]->width(), i < 4 ? quinto : w - 4 * quinto);
                    QCOMPARE(ps[i]->height(), linha->height());
                }
            }
        }
        d.resize(680, 360);
        QCoreApplication::processEvents();
        // A fixed name in the temporary folder, so each run replaces the picture of the one
        // before.
        const QString png = QDir::tempPath() + QStringLiteral("/balanca-liberacao-divergencia.png");
        QVERIFY(d.grab().save(png));
        qInfo("screenshot: %s", qPrintable(png));
    }

    void justificativaCurtaRecusada()
    {
        TF_PesagemJustificativaDivergenciaCarregamento d;
        // Fifteen characters as typed but nine without the blanks, one below the minimum of ten.
        // The refusal keeps the dialog open, puts the focus back on the text and must write
        // nothing.
        grava(d, QStringLiteral("   123456789   "));
        QCOMPARE(textos(), QStringList{QStringLiteral("A justificativa deverá conter pelo menos 10 (Dez) caracteres!")});
        QVERIFY(d.isVisible());
        QVERIFY(d.memoJustificativa->hasFocus());
        QVERIFY(romaneio(5004, "data_liberacao_peso").isNull());
    }

    // Every ticket of the weighing gets the same date, user and text; the superiors get the mail.
    void gravaEmTodosOsRomaneiosEEnvia()
    {
        // With ticket 5004 of the demo data, weighing 1004 now has three tickets, hence the 3
        // counted below.
        tdb->exec(QStringLiteral("INSERT INTO tervo_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, id_pesagem, "
                  "diferenca_peso) VALUES (5101, 1, current_date, 1004, 0), (5102, 1, current_date, 1004, 0)"));
        SmtpServer s;
        QVERIFY(s.start());
        contaNoServidor(s.port());
        TF_PesagemJustificativaDivergenciaCarregamento d;
        grava(d, QStringLiteral("  ") + justificativaPadrao + QStringLiteral("  "));
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join(u'\n')));
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // One distinct combination of date, user and text says that the released tickets agree. It
        // would also hold if only one had been released, so the next check counts them.
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT count(DISTINCT (data_liberacao_peso, usuario_liberacao_peso, justificativa_liberacao_peso)) "
                             "FROM tervo_ven.romaneio WHERE id_pesagem = 1004 AND data_liberacao_peso IS NOT NULL")).toInt(), 1);
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT count(*) FROM tervo_ven.romaneio WHERE id_pesagem = 1004 AND data_liberacao_peso IS NOT NULL")).toInt(), 3);
        QCOMPARE(romaneio(5102, "usuario_liberacao_peso").toString(), QStringLiteral("SUPERVISOR"));
        // The text as typed is stored; the mail carries it trimmed.
        QCOMPARE(romaneio(5101, "justificativa_liberacao_peso").toString(), QStringLiteral("  ") + justificativaPadrao + QStringLiteral("  "));
        // Three tickets are released but one mail goes out, and its subject names only the ticket
        // given in the dialog's data.
        const auto m = s.mensagens();
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].from, QByteArray("faturamento@valeverde.example"));
        QCOMPARE(m[0].rcpt, QList<QByteArray>{"ana.ribeiro@valeverde.example"});
        QCOMPARE(m[0].subject, QStringLiteral("Liberação Romaneio 5004 com divergência de peso").toUtf8());
        confereCorpo(m[0].body, justificativaPadrao);
    }

    // Superiors' addresses beyond 255 characters are cut; only whole addresses go.
    void destinatariosCortadosEm255()
    {
        // Each generated address has 39 characters and takes 40 with its semicolon, so the twelve
        // bring the list to 30 + 480 = 510 characters, twice the limit.
        QStringList todos;
        for (int i = 0; i < 12; ++i) {
            const QString a = QStringLiteral("gerencia.logistica.%1@valeverde.example").arg(i, 2, 10, QLatin1Char('0'));
            tdb->exec(QStringLiteral("INSERT INTO tervo_ven.entidade_email VALUES (%1, 5101, '%2', 'PE')").arg(100 + i).arg(a));
            todos << a;
        }
        // The expected order is the demo address first, then the new ones as numbered. The
        // recipients are compared as a list, so the order counts.
        QString lista = QStringLiteral("ana.ribeiro@valeverde.example;");
        for (const QString &a : todos)
            lista += a + u';';
        QVERIFY(lista.size() > 255);
        const QString cortada = lista.left(255);
        // The first 255 characters hold the 30 of the demo address, five whole entries of 40 and
        // 25 characters of a sixth. Cutting at the last semicolon drops that piece and leaves six
        // addresses.
        QList<QByteArray> esperados;
        for (const QString &a : cortada.left(cortada.lastIndexOf(u';')).split(u';'))
            esperados << a.toUtf8();
        SmtpServer s;
        QVERIFY(s.start());
        contaNoServidor(s.port());
        TF_PesagemJustificativaDivergenciaCarregamento d;
        grava(d, justificativaPadrao);
        const auto m = s.mensagens();
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].rcpt, esperados);
        QVERIFY(esperados.size() < todos.size() + 1);
    }

    // No e-mail is due: released all the same, no message.
    void semDestinatariosOuConta_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<bool>("semConta");
        QTest::newRow("sem superiores") << "GERENTE" << false;
        QTest::newRow("empresa sem conta") << "SUPERVISOR" << true;
    }
    void semDestinatariosOuConta()
    {
        QFETCH(QString, usuario);
        QFETCH(bool, semConta);
        // The server runs in both rows, so an empty mailbox means that no mail was sent, not that
        // none could be.
        SmtpServer s;
        QVERIFY(s.start());
        contaNoServidor(s.port());
        TF_PesagemJustificativaDivergenciaCarregamento d;
        // Written out step by step because grava() would put the data of dados1004() back over the
        // changed user and company.
        d.dadosJustificativa = dados1004();
        d.dadosJustificativa.usuario = usuario;
        if (semConta)
            d.dadosJustificativa.codigoEmpresa = 99;
        mostra(d);
        d.memoJustificativa->setPlainText(justificativaPadrao);
        d.btnGravar->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join(u'\n')));
        QVERIFY(!d.isVisible());
        QCOMPARE(romaneio(5004, "usuario_liberacao_peso").toString(), usuario);
        QCOMPARE(s.mensagens().size(), 0);
    }

    // The mail cannot go out: the release stays saved and the operator is told why.
    void falhaDoEmailAvisaEMantemLiberacao_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("servidor inalcançável") << 0;
        QTest::newRow("senha não legível pelo login") << 1;
        QTest::newRow("certificado não confiável") << 2;
    }
    void falhaDoEmailAvisaEMantemLiberacao()
    {
        QFETCH(int, caso);
        QTemporaryDir dir;
        QString cert, key;
        SmtpServer s;
        // The three cases fail at different stages: connecting, reading the account's password,
        // and checking the server's certificate.
        if (caso == 0) {
            int porta = 0;
            {
                // The system picks a free port, and the listener closes at the end of the block.
                // The port is then known but nobody answers on it, so the connection is refused.
                QTcpServer livre;
                QVERIFY(livre.listen(QHostAddress::LocalHost, 0));
                porta = livre.serverPort();
            }
            contaNoServidor(porta);
        } else if (caso == 1) {
            QVERIFY(s.start());
            // The account now needs a password that the operator's login may not read.
            // contaComSenhaETls() covers the opposite case, with a login granted one more role for
            // it.
            tdb->exec(QStringLiteral("UPDATE tervo_fis.empresa SET senha_faturamento = 'segredo-da-conta' WHERE codigo_empresa = 1"));
            contaNoServidor(s.port(), 0, 1);
        } else {
            QVERIFY(testsupport::certificadoAutoAssinado(dir.path(), &cert, &key));
            QVERIFY(s.start(SmtpServer::Tls::StartTls, cert, key));
            contaNoServidor(s.port(), 1, 0);
        }
        TF_PesagemJustificativaDivergenciaCarregamento d;
        // With no file of trusted certificates, the self-signed one of the last case has nothing
        // to vouch for it.
        d.arquivoCertificados.clear();
        grava(d, justificativaPadrao);
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].tipo, ui::MessageType::Warning);
        // Only the fixed beginning is compared, since the reason that follows differs with each
        // case. The account's password must not slip into that reason.
        QVERIFY(mensagens[0].texto.startsWith(QStringLiteral("A liberação foi gravada, mas o e-mail de aviso não foi enviado:")));
        QVERIFY(!mensagens[0].texto.contains(QStringLiteral("segredo-da-conta")));
        QVERIFY(!d.isVisible());
        QVERIFY(!romaneio(5004, "data_liberacao_peso").isNull());
        if (caso != 0)
            QCOMPARE(s.mensagens().size(), 0);
        // The session the module shares with the host is still usable.
        QSqlQuery q(host);
        // In PostgreSQL an error inside a transaction makes every later statement fail until a
        // rollback. This query would fail if the dialog left the shared connection in that state.
        QVERIFY(q.exec(QStringLiteral("SELECT 1")));
    }

    // With the company's account needing a password and the login allowed to read it, the mail
    // goes through STARTTLS with that password, the certificate trusted as the test says.
    void contaComSenhaETls()
    {
        // init() has connected as the operator, who lacks the extra roles needed here, so its
        // database and connection are dropped and set up again by hand. Qt Test still calls
        // cleanup() at the end.
        cleanup();
        tdb = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Source::Demo);
        const QString login = criaLogin(QStringLiteral("Liberacao#2026"), QStringLiteral("tervo_gravacao, tervo_email_liberacao"));
        host = tdb->connect(login, QStringLiteral("Liberacao#2026"));
        // criaLogin() makes the login NOINHERIT, so it has to take on the role itself. Both this
        // and the company setting belong to the new session, and they come before DBSync() hands
        // it over.
        QSqlQuery(host).exec(QStringLiteral("SET ROLE tervo_user"));
        QSqlQuery(host).exec(QStringLiteral("SELECT set_config('tervo.empresa', '1', false)"));
        DBSync(nullptr, &host, nullptr);
        QTemporaryDir dir;
        QString cert, key;
        QVERIFY(testsupport::certificadoAutoAssinado(dir.path(), &cert, &key));
        SmtpServer s;
        // The server is told which user and password to expect. The password has to be the one
        // stored in the company's row below.
        QVERIFY(s.start(SmtpServer::Tls::StartTls, cert, key, "faturamento@valeverde.example", "Conta#Segura"));
        tdb->exec(QStringLiteral("UPDATE tervo_fis.empresa SET senha_faturamento = 'Conta#Segura' WHERE codigo_empresa = 1"));
        contaNoServidor(s.port(), 1, 1);
        TF_PesagemJustificativaDivergenciaCarregamento d;
        // The self-signed certificate serves as its own authority, so the check passes; with this
        // left empty the same kind of server is refused in falhaDoEmailAvisaEMantemLiberacao().
        d.arquivoCertificados = cert;
        grava(d, justificativaPadrao);
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join(u'\n')));
        const auto m = s.mensagens();
        QCOMPARE(m.size(), 1);
        // Recorded by the server, so it shows that this very mail came over the encrypted
        // connection and after a login.
        QCOMPARE(m[0].tls, QByteArray("1"));
        QCOMPARE(m[0].login, QByteArray("faturamento@valeverde.example"));
        confereCorpo(m[0].body, justificativaPadrao);
        // The UPDATE above carries the password in clear text, so this also holds only while the
        // server does not log such statements.
        QVERIFY(!logServidor().contains(QStringLiteral("Conta#Segura")));
    }

    // --- the release from the list ----------------------------------------------------------

    void liberacaoPelaLista()
    {
        SmtpServer s;
        QVERIFY(s.start());
        contaNoServidor(s.port());
        TF_Balanca f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.DBLookupComboBox1->setKeyValue(1);
        f.DBLookupComboBox2->setKeyValue(2);
        // The button is looked for only after the change of page, because a widget on a hidden
        // page is not visible.
        f.PageControl1->setCurrentIndex(1);
        QVERIFY(f.btnLiberarDivergencia->isVisible());
        QVERIFY(f.btnLiberarDivergencia->toolTip().indexOf(QStringLiteral("breve")) < 0);
        // A weighing without divergence: the button stays off.
        QVERIFY(f.MainTable->locate(campos::lista::NumeroPesagem, 1003));
        QVERIFY(!f.btnLiberarDivergencia->isEnabled());
        QVERIFY(f.MainTable->locate(campos::lista::NumeroPesagem, 1004));
        QVERIFY(f.btnLiberarDivergencia->isEnabled());
        // recNo() counts from 1 and the model's rows from 0. The row is fixed here and used again
        // after the release, so the weighing must keep its place when the list is read again.
        const int linha = f.MainTable->recNo() - 1;
        // A lambda, so the colour is read from the model at each call, once before the release and
        // once after.
        auto cor = [&] { return f.modeloFechadas->data(f.modeloFechadas->index(linha, 0), Qt::ForegroundRole).value<QColor>(); };
        QCOMPARE(cor(), QColor(Qt::red));

        int modais = 0;
        QString capturaTela;
        TDadosJustificativa recebidos;
        // Plays the user in both dialogs that the one click opens, first the login and then the
        // justification. Each branch returns the dialog's own result, so the list goes on just as
        // it would after a person. Any other dialog is rejected but still counted, which makes the
        // count of 2 below fail.
        aoModal = [&](QDialog &d) {
            ++modais;
            if (auto *login = qobject_cast<TF_LoginOrdemCompra *>(&d)) {
                mostra(d);
                entra(*login, QStringLiteral("supervisor"), testsupport::cluster().demoPassword);
                return login->result();
            }
            auto *j = qobject_cast<TF_PesagemJustificativaDivergenciaCarregamento *>(&d);
            if (!j)
                return int(QDialog::Rejected);
            mostra(d);
            // Copied before the click, because the dialog may be gone by the time the figures are
            // checked.
            recebidos = j->dadosJustificativa;
            j->memoJustificativa->setPlainText(justificativaPadrao);
            capturaTela = QDir::tempPath() + QStringLiteral("/balanca-liberacao-lista.png");
            j->grab().save(capturaTela);
            j->btnGravar->click();
            return j->result();
        };
        f.btnLiberarDivergencia->click();
        QCOMPARE(modais, 2);
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join(u'\n')));
        // The figures the list handed over.
        QCOMPARE(recebidos.pesagem1, 20050.0);
        // These are the figures of dados1004(), so the dialog tests above start from what the list
        // really delivers. The user arrives in capitals although it was typed in lower case.
        QCOMPARE(recebidos.pesagem2, 19200.0);
        QCOMPARE(recebidos.diferenca, 850.0);
        QCOMPARE(recebidos.limiteMaior, 300.0);
        QCOMPARE(recebidos.limiteMenor, 300.0);
        QCOMPARE(recebidos.romaneio, QStringLiteral("5004"));
        QCOMPARE(recebidos.placa, QStringLiteral("BRA 2E19 / MS"));
        QCOMPARE(recebidos.usuario, QStringLiteral("SUPERVISOR"));
        QCOMPARE(recebidos.codigoEmpresa, 1.0);
        QCOMPARE(recebidos.idPesagem, 1004.0);
        QCOMPARE(romaneio(5004, "usuario_liberacao_peso").toString(), QStringLiteral("SUPERVISOR"));
        QCOMPARE(romaneio(5004, "justificativa_liberacao_peso").toString(), justificativaPadrao);
        // Read again, on the same weighing, no longer red, nothing more to release.
        QCOMPARE(f.MainTable->fieldByName(campos::lista::NumeroPesagem).asInteger(), 1004);
        // The divergence mark, the red and the button have to change together: all three must
        // reflect the data read again after the release.
        QCOMPARE(f.MainTable->fieldByName(campos::lista::ExisteDivergencia).asInteger(), 0);
        QVERIFY(cor() != QColor(Qt::red));
        QVERIFY(!f.btnLiberarDivergencia->isEnabled());
        const auto m = s.mensagens();
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].rcpt, QList<QByteArray>{"ana.ribeiro@valeverde.example"});
        confereCorpo(m[0].body, justificativaPadrao);
        qInfo("screenshot: %s", qPrintable(capturaTela));
    }

    // A login without the employee's release right changes nothing.
    void liberacaoSemPermissao()
    {
        TF_Balanca f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.DBLookupComboBox1->setKeyValue(1);
        f.DBLookupComboBox2->setKeyValue(2);
        f.PageControl1->setCurrentIndex(1);
        QVERIFY(f.MainTable->locate(campos::lista::NumeroPesagem, 1004));
        int modais = 0;
        aoModal = [&](QDialog &d) {
            ++modais;
            auto *login = qobject_cast<TF_LoginOrdemCompra *>(&d);
            if (!login)
                return int(QDialog::Rejected);
            mostra(d);
            // The password is right, so the login itself succeeds and the refusal comes from the
            // missing right. That is why the only message is about permission, not about the
            // password.
            entra(*login, QStringLiteral("OPERADOR"), testsupport::cluster().demoPassword);
            return login->result();
        };
        f.btnLiberarDivergencia->click();
        // One dialog only: the justification must not open for a user who may not release.
        QCOMPARE(modais, 1);
        QCOMPARE(textos(), QStringList{QStringLiteral("Usuário sem permissão para Liberar Divergência de Peso!")});
        QVERIFY(romaneio(5004, "data_liberacao_peso").isNull());
        QCOMPARE(f.MainTable->fieldByName(campos::lista::NumeroPesagem).asInteger(), 1004);
        // The divergence is still open, so the button stays on for another try with a different
        // login.
        QVERIFY(f.btnLiberarDivergencia->isEnabled());
    }
};

// QTEST_MAIN creates the QApplication that the widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TestLiberacao)
#include "tst_liberacao.moc"
