// The detail-screen base on a real register: new, alter, save and delete through the list's
// query and the database; the exit handler before the post; the close question; failing saves,
// hooks and deletes; the read-only lock and its exact restore; consult mode; Enter handling.
#include "FixtureScreens.h"
#include "FrameworkFixture.h"
#include "platform/db/TempQuery.h"
#include "platform/widgets/ControlEvents.h"

#include <QAction>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using fwtest::Fixture;
using fwtest::TF_CadastroDetalhe;
using fwtest::TF_CadastroLista;

namespace {

// Types over the control's text, as the operator does.
void digita(QLineEdit *edit, const QString &text)
{
    // Focus comes first so that the keystrokes land in a field that is really being edited, and
    // selectAll makes the first key replace the old value instead of adding to it. Key events
    // behave like an operator's typing; a plain setText would not emit textEdited.
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

QString screenshotDir()
{
    // An unset variable gives an empty string, and the tests take that as a sign to skip their
    // screenshots.
    return qEnvironmentVariable("BALANCA_SCREENSHOT_DIR");
}

} // namespace

// Each private slot is one test, and a slot with the same name plus _data supplies its rows. Every
// test builds its own Fixture before its list, so the list is destroyed first and the fixture
// outlives it.
class TestFrameworkDetalhe : public QObject {
    Q_OBJECT

private slots:
    // Takes one record, number 100, through insert, alter and delete. Each step works on what the
    // previous one left in the database, so the order matters. Counts go from 3 to 4 and back to
    // 3.
    void idaEVoltaNoBanco()
    {
        Fixture fx;
        TF_CadastroLista lista;
        TF_CadastroDetalhe *det = lista.F_Detalhe;
        lista.show();
        // QApplication::focusWidget is about the active window, so the focus checks further down
        // need windows that can become active.
        QVERIFY(QTest::qWaitForWindowActive(&lista));
        QCOMPARE(lista.MainTable->recordCount(), 3);
        if (!screenshotDir().isEmpty())
            QVERIFY(lista.grab().save(QDir(screenshotDir()).filePath(QStringLiteral("lista.png"))));

        // New
        fx.onModal = [&](QDialog &d) {
            // This handler runs with the form open, during the click on B_Novo below. A failed
            // QCOMPARE or QVERIFY in it returns from the lambda alone: the failure is recorded,
            // B_Grava is not reached, and the test goes on after the click.
            QCOMPARE(&d, det);
            QCOMPARE(det->MainTable, lista.MainTable);
            QCOMPARE(lista.MainTable->state(), db::DataSetState::Insert);
            QCOMPARE(det->DBText1->text(), QStringLiteral("100"));
            QCOMPARE(QApplication::focusWidget(), det->DBEdit1); // the first field
            digita(det->DBEdit1, QStringLiteral("Delta"));
            // Typed with a decimal comma, as on the operator's keyboard; the database must hold
            // 25.75, which the query after the save compares.
            digita(det->DBEdit2, QStringLiteral("25,75"));
            det->DBMemo1->setFocus();
            QTest::keyClicks(det->DBMemo1, QStringLiteral("linha 1"));
            if (!screenshotDir().isEmpty())
                QVERIFY(det->grab().save(QDir(screenshotDir()).filePath(QStringLiteral("detalhe.png"))));
            det->B_Grava->click();
        };
        lista.B_Novo->click();
        QVERIFY(fx.errors.isEmpty());
        QVERIFY(!fx.leftOpen);
        // One string checks three columns at once. In SQL a null joined with || makes the whole
        // result null, so a column that was not saved also fails the comparison.
        QCOMPARE(fx.scalar(QStringLiteral("SELECT nome || '|' || valor || '|' || obs FROM tervo.cadastro_teste WHERE id = 100")).toString(),
                 QStringLiteral("Delta|25.75|linha 1"));
        QCOMPARE(lista.MainTable->recordCount(), 4);
        QVERIFY(!fx.inTransaction());

        // Alter, saved through the menu item
        QVERIFY(lista.MainTable->locate(QStringLiteral("Código"), 100));
        // The handler must be replaced before the click that opens the form again. The state is
        // now Edit instead of Insert, and the save goes through the Grava1 action, so both ways of
        // saving are covered.
        fx.onModal = [&](QDialog &) {
            QCOMPARE(lista.MainTable->state(), db::DataSetState::Edit);
            QCOMPARE(det->DBEdit1->text(), QStringLiteral("Delta"));
            digita(det->DBEdit2, QStringLiteral("30"));
            det->Grava1->trigger();
        };
        lista.B_Altera->click();
        QVERIFY(fx.errors.isEmpty());
        QCOMPARE(fx.scalar(QStringLiteral("SELECT valor FROM tervo.cadastro_teste WHERE id = 100")).toDouble(), 30.0);

        // Delete, confirmed
        QVERIFY(lista.MainTable->locate(QStringLiteral("Código"), 100));
        // The answer has to be queued before the click, because the question is asked and answered
        // inside it.
        fx.answers = {ui::Answer::Yes};
        lista.B_Exclui->click();
        QVERIFY(fx.errors.isEmpty());
        QCOMPARE(fx.messages.size(), 1);
        QCOMPARE(fx.messages.first().text, QStringLiteral("Deseja excluir registro?"));
        QCOMPARE(fx.messages.first().buttons, ui::Buttons::YesNo);
        QCOMPARE(fx.messages.first().type, ui::MessageType::Confirmation);
        QCOMPARE(fx.scalar(QStringLiteral("SELECT count(*) FROM tervo.cadastro_teste WHERE id = 100")).toInt(), 0);
        QCOMPARE(lista.MainTable->recordCount(), 3);
        // The deleted row must not linger as a cached update, or a later save could send it to the
        // database again.
        QVERIFY(!lista.MainTable->updatesPending());
        // Insert and alter opened the form, one run each; the delete asked its question without
        // showing it.
        QCOMPARE(fx.modalRuns, 2);
    }

    // Checks the order of events in a save: the exit handler of the focused field, then the post,
    // each exactly once. If the handler came after the post, whatever it computes or refuses would
    // be too late for the record being saved.
    void saidaDoCampoUmaVezAntesDoPost()
    {
        Fixture fx;
        TF_CadastroLista lista;
        TF_CadastroDetalhe *det = lista.F_Detalhe;
        lista.show();
        QStringList eventos;
        widgets::setOnExit(det->DBEdit2, [&](QWidget *sender) {
            QCOMPARE(sender, det->DBEdit2);
            // The typed text is already in the field.
            eventos << QStringLiteral("saída ") + lista.MainTable->fieldByName(QStringLiteral("VALOR")).asString();
        });
        lista.MainTable->beforePost = [&](db::Query &) { eventos << QStringLiteral("post"); };
        QVERIFY(lista.MainTable->locate(QStringLiteral("Código"), 2));
        fx.onModal = [&](QDialog &) {
            digita(det->DBEdit2, QStringLiteral("77"));
            // QAbstractButton::click does not move the focus, so DBEdit2 is still focused when the
            // save starts. No ordinary focus change runs the exit handler here; the save has to do
            // it.
            QCOMPARE(QApplication::focusWidget(), det->DBEdit2);
            det->B_Grava->click();
        };
        lista.B_Altera->click();
        QVERIFY(fx.errors.isEmpty());
        QVERIFY(!fx.leftOpen);
        QCOMPARE(eventos, (QStringList{QStringLiteral("saída 77"), QStringLiteral("post")}));
        QVERIFY(widgets::onExit(det->DBEdit2)); // attached again
        QCOMPARE(fx.scalar(QStringLiteral("SELECT valor FROM tervo.cadastro_teste WHERE id = 2")).toDouble(), 77.0);

        // Leaving the field the ordinary way runs it as well.
        eventos.clear();
        // Here the focus moves to DBEdit1 before the save, so the handler runs at that moment. The
        // save that follows must not run it a second time: the final list is "saída 78", "post",
        // with no repeated entry.
        fx.onModal = [&](QDialog &) {
            digita(det->DBEdit2, QStringLiteral("78"));
            det->DBEdit1->setFocus(Qt::TabFocusReason);
            QCOMPARE(eventos, QStringList{QStringLiteral("saída 78")});
            det->B_Grava->click();
        };
        lista.B_Altera->click();
        QCOMPARE(eventos, (QStringList{QStringLiteral("saída 78"), QStringLiteral("post")}));
    }

    // An exception in the exit handler must stop the save before anything is posted. The error is
    // reported, the form stays open in Edit and no transaction is left behind, so the operator can
    // correct the value and save again.
    void erroNaSaidaDoCampoImpedeGravacao()
    {
        Fixture fx;
        TF_CadastroLista lista;
        TF_CadastroDetalhe *det = lista.F_Detalhe;
        lista.show();
        int chamadas = 0;
        widgets::setOnExit(det->DBEdit2, [&](QWidget *) {
            ++chamadas;
            // The limit is crossed by 5000, which throws, and not by 50, which passes. With one
            // call per save attempt, chamadas ends at 2.
            if (lista.MainTable->fieldByName(QStringLiteral("VALOR")).asFloat() > 1000)
                throw db::DbError(QStringLiteral("Valor acima do limite"));
        });
        QVERIFY(lista.MainTable->locate(QStringLiteral("Código"), 3));
        fx.onModal = [&](QDialog &d) {
            digita(det->DBEdit2, QStringLiteral("5000"));
            det->B_Grava->click();
            QCOMPARE(fx.errors, QStringList{QStringLiteral("Valor acima do limite")});
            QVERIFY(d.isVisible());
            QCOMPARE(QApplication::focusWidget(), det->DBEdit2); // the focus stays on the field
            QCOMPARE(lista.MainTable->state(), db::DataSetState::Edit);
            QVERIFY(!fx.inTransaction());
            // The field already has the focus, so setting it again causes no exit and no extra
            // call of the handler.
            digita(det->DBEdit2, QStringLiteral("50"));
            det->B_Grava->click();
        };
        lista.B_Altera->click();
        QVERIFY(!fx.leftOpen);
        QCOMPARE(chamadas, 2);
        QCOMPARE(fx.scalar(QStringLiteral("SELECT valor FROM tervo.cadastro_teste WHERE id = 3")).toDouble(), 50.0);
    }

    // Record 2 starts at 2000. Each row gives the typed text, the answer, whether a question is
    // expected, whether the form stays open, and the value expected afterwards in the database and
    // in the list. The answer travels as an int and is cast back to ui::Answer in the test.
    void perguntaAoFechar_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("perguntou");
        QTest::addColumn<bool>("ficouAberta");
        QTest::addColumn<double>("noBanco");
        QTest::addColumn<double>("naLista");
        QTest::newRow("sim grava") << "123" << int(ui::Answer::Yes) << true << false << 123.0 << 123.0;
        QTest::newRow("não descarta") << "123" << int(ui::Answer::No) << true << false << 2000.0 << 2000.0;
        QTest::newRow("cancela fica") << "123" << int(ui::Answer::Cancel) << true << true << 2000.0 << 2000.0;
        // Typing the same value again does not count as a change, although keys were pressed. The
        // queued answer is never used, because no message may appear.
        QTest::newRow("mesmo valor não pergunta") << "2000" << int(ui::Answer::Ok) << false << false << 2000.0 << 2000.0;
    }

    void perguntaAoFechar()
    {
        QFETCH(QString, digitado);
        QFETCH(int, resposta);
        Fixture fx;
        TF_CadastroLista lista;
        TF_CadastroDetalhe *det = lista.F_Detalhe;
        lista.show();
        QVERIFY(lista.MainTable->locate(QStringLiteral("Código"), 2));
        fx.answers = {ui::Answer(resposta)};
        fx.onModal = [&](QDialog &d) {
            digita(det->DBEdit2, digitado);
            // The close question is answered from fx.answers inside this call, so the dialog's
            // visibility right after it tells whether the close was accepted.
            d.close(); // the window button
            if (d.isVisible()) { // kept open: the changes are still there
                QCOMPARE(det->DBEdit2->text(), digitado);
                QCOMPARE(lista.MainTable->fieldByName(QStringLiteral("VALOR")).asString(), digitado);
                QCOMPARE(lista.MainTable->state(), db::DataSetState::Edit);
            }
        };
        lista.B_Altera->click();
        QVERIFY(fx.errors.isEmpty());
        // QTEST compares with the column of that name in the current data row, so the same checks
        // serve all four outcomes.
        QTEST(!fx.messages.isEmpty(), "perguntou");
        if (!fx.messages.isEmpty()) {
            QCOMPARE(fx.messages.first().text, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
            QCOMPARE(fx.messages.first().buttons, ui::Buttons::YesNoCancel);
            QCOMPARE(fx.messages.first().type, ui::MessageType::Confirmation);
        }
        QTEST(fx.leftOpen, "ficouAberta");
        QTEST(fx.scalar(QStringLiteral("SELECT valor FROM tervo.cadastro_teste WHERE id = 2")).toDouble(), "noBanco");
        // The list is read apart from the database because it holds its own copy of the record: a
        // discarded 123 has to vanish there too and show 2000 again.
        QVERIFY(lista.MainTable->locate(QStringLiteral("Código"), 2));
        QTEST(lista.MainTable->fieldByName(QStringLiteral("VALOR")).asFloat(), "naLista");
        // This holds for the cancel row too. Its form is still open when the handler ends, yet the
        // list must be back in Browse, with the change dropped, once the click on B_Altera has
        // returned.
        QCOMPARE(lista.MainTable->state(), db::DataSetState::Browse);
    }

    void perguntaNosTresIdiomas_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("ids0");
        QTest::addColumn<QString>("ids1");
        QTest::newRow("português") << 1 << "Deseja excluir registro?" << "Dados alterados. Deseja gravar o registro?";
        QTest::newRow("espanhol") << 2 << "Desea borrar el registro?" << "Desea gravar el registro?";
        QTest::newRow("inglês") << 3 << "Do you delete record?" << "Do you save record?";
    }

    // Provokes both questions in one language: ids0 comes from the delete, ids1 from closing the
    // form with a change in it.
    void perguntaNosTresIdiomas()
    {
        QFETCH(int, idioma);
        Fixture fx;
        TF_CadastroLista lista;
        lista.show();
        fx.dataModule->siLangDispatcher_Main.setActiveLanguage(idioma);
        // The first No keeps the record, so there is still one to alter; the second discards the
        // typed name when the form closes.
        fx.answers = {ui::Answer::No, ui::Answer::No};
        lista.F_Detalhe->ExcluiRegistro(*lista.MainTable, true, 0);
        fx.onModal = [&](QDialog &d) {
            digita(lista.F_Detalhe->DBEdit1, QStringLiteral("Outro"));
            d.close();
        };
        lista.B_Altera->click();
        // Set back before the checks, since a failing check returns from the function at once and
        // would skip this line.
        fx.dataModule->siLangDispatcher_Main.setActiveLanguage(1);
        QCOMPARE(fx.messages.size(), 2);
        QTEST(fx.messages.at(0).text, "ids0");
        QTEST(fx.messages.at(1).text, "ids1");
    }

    // A save refused by the database must lose nothing the operator typed. The values stay in the
    // list and on the form, the table keeps its 3 rows, and after correcting the value the same
    // record can be saved.
    void gravacaoQueFalhaVoltaParaEdicao()
    {
        Fixture fx;
        TF_CadastroLista lista;
        TF_CadastroDetalhe *det = lista.F_Detalhe;
        lista.show();
        fx.onModal = [&](QDialog &d) {
            digita(det->DBEdit1, QStringLiteral("Zeta"));
            digita(det->DBEdit2, QStringLiteral("-5")); // refused by the table's check
            det->B_Grava->click();
            QCOMPARE(fx.errors.size(), 1);
            QVERIFY(fx.errors.first().contains(QStringLiteral("cadastro_teste_valor_check")));
            QVERIFY(d.isVisible());
            QVERIFY(!fx.inTransaction());
            // The record began as an insert, but after the refused save it is open in Edit: the
            // new row stays in the list with its values while the database has none of it.
            QCOMPARE(lista.MainTable->state(), db::DataSetState::Edit);
            QCOMPARE(lista.MainTable->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Zeta"));
            QCOMPARE(lista.MainTable->fieldByName(QStringLiteral("VALOR")).asFloat(), -5.0);
            QCOMPARE(det->DBEdit1->text(), QStringLiteral("Zeta"));
            QCOMPARE(fx.scalar(QStringLiteral("SELECT count(*) FROM tervo.cadastro_teste")).toInt(), 3);
            digita(det->DBEdit2, QStringLiteral("5"));
            det->B_Grava->click();
        };
        lista.B_Novo->click();
        QCOMPARE(fx.errors.size(), 1);
        QVERIFY(!fx.leftOpen);
        // The count of 1 shows that the second attempt did not insert the record twice. With a
        // single row, min simply returns its values, giving "1|Zeta|5.00".
        QCOMPARE(fx.scalar(QStringLiteral("SELECT count(*) || '|' || min(nome) || '|' || min(valor) FROM tervo.cadastro_teste WHERE id >= 100"))
                     .toString(),
                 QStringLiteral("1|Zeta|5.00"));
    }

    // The OnCommit hook runs inside the save's transaction, before it is committed. When the hook
    // throws, the record's change and the hook's own writes are undone together.
    void ganchoOnCommitQueFalhaDesfaz()
    {
        Fixture fx;
        TF_CadastroLista lista;
        TF_CadastroDetalhe *det = lista.F_Detalhe;
        lista.show();
        QList<bool> chamadas;
        bool falha = true;
        det->OnCommit = [&](bool excluido) {
            chamadas << excluido;
            // The log row is written before the exception. Finding cadastro_log empty afterwards
            // therefore proves that the rollback covers the hook's statements as well as the
            // update to 99.
            db::TempQuery q;
            q->setSql(QStringLiteral("INSERT INTO tervo.cadastro_log VALUES (2, 'gravado')"));
            q->execSql();
            if (falha)
                throw db::DbError(QStringLiteral("Falha ao registrar"));
        };
        QVERIFY(lista.MainTable->locate(QStringLiteral("Código"), 2));
        fx.onModal = [&](QDialog &d) {
            digita(det->DBEdit2, QStringLiteral("99"));
            det->B_Grava->click();
            QCOMPARE(fx.errors, QStringList{QStringLiteral("Falha ao registrar")});
            QVERIFY(d.isVisible());
            QCOMPARE(lista.MainTable->state(), db::DataSetState::Edit);
            QCOMPARE(lista.MainTable->fieldByName(QStringLiteral("VALOR")).asFloat(), 99.0);
            QCOMPARE(fx.scalar(QStringLiteral("SELECT valor FROM tervo.cadastro_teste WHERE id = 2")).toDouble(), 2000.0);
            QCOMPARE(fx.scalar(QStringLiteral("SELECT count(*) FROM tervo.cadastro_log")).toInt(), 0);
            // The hook now succeeds, so saving again from the same open form must write 99 and
            // leave exactly one log row.
            falha = false;
            det->B_Grava->click();
        };
        lista.B_Altera->click();
        QVERIFY(!fx.leftOpen);
        QCOMPARE(fx.scalar(QStringLiteral("SELECT valor FROM tervo.cadastro_teste WHERE id = 2")).toDouble(), 99.0);
        QCOMPARE(fx.scalar(QStringLiteral("SELECT count(*) FROM tervo.cadastro_log")).toInt(), 1);
        QVERIFY(lista.MainTable->locate(QStringLiteral("Código"), 2));
        det->ExcluiRegistro(*lista.MainTable, false, TF_DetailGrid5::mrYes);
        // The argument tells a save from a delete: false for the failed save, false for its
        // repetition, true for the delete.
        QCOMPARE(chamadas, (QList<bool>{false, false, true}));
    }

    // With pergunta true the answer decides and retorno is ignored: 0 with Yes deletes, 6 with No
    // does not. With pergunta false nothing is asked and retorno decides: 0 keeps the record, 6
    // deletes it.
    void excluiRegistro_data()
    {
        QTest::addColumn<bool>("pergunta");
        QTest::addColumn<int>("retorno");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("perguntou");
        QTest::addColumn<bool>("excluiu");
        QTest::newRow("pergunta, sim") << true << 0 << int(ui::Answer::Yes) << true << true;
        QTest::newRow("pergunta, não") << true << 6 << int(ui::Answer::No) << true << false;
        QTest::newRow("sem pergunta, retorno 0") << false << 0 << int(ui::Answer::Yes) << false << false;
        QTest::newRow("sem pergunta, retorno 6") << false << 6 << int(ui::Answer::No) << false << true;
    }

    void excluiRegistro()
    {
        QFETCH(bool, pergunta);
        QFETCH(int, retorno);
        QFETCH(int, resposta);
        Fixture fx;
        TF_CadastroLista lista;
        lista.show();
        QVERIFY(lista.MainTable->locate(QStringLiteral("Código"), 2));
        fx.answers = {ui::Answer(resposta)};
        lista.F_Detalhe->ExcluiRegistro(*lista.MainTable, pergunta, retorno);
        QTEST(!fx.messages.isEmpty(), "perguntou");
        QFETCH(bool, excluiu);
        QCOMPARE(fx.scalar(QStringLiteral("SELECT count(*) FROM tervo.cadastro_teste WHERE id = 2")).toInt(), excluiu ? 0 : 1);
        QCOMPARE(lista.MainTable->recordCount(), excluiu ? 2 : 3);
        QCOMPARE(fx.modalRuns, 0); // the form is never shown
        QVERIFY(!fx.inTransaction());
    }

    // A refused delete must clear the whole update cache. Otherwise the record would be missing
    // from the list while still in the database, and the pending delete would go out again with
    // the next save.
    void exclusaoQueFalhaDescartaCache()
    {
        Fixture fx;
        TF_CadastroLista lista;
        lista.show();
        db::Query &q = *lista.MainTable;
        // A pending change of another record goes with the failure as well.
        QVERIFY(q.locate(QStringLiteral("Código"), 3));
        q.edit();
        q.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Gama alterada"));
        q.post();
        QVERIFY(q.locate(QStringLiteral("Código"), 1)); // has items: the database refuses the delete
        // Called directly, ExcluiRegistro lets the error out to its caller, so it is caught here
        // and not looked for in fx.errors.
        QVERIFY_THROWS_EXCEPTION(db::DbError, lista.F_Detalhe->ExcluiRegistro(q, false, TF_DetailGrid5::mrYes));
        QVERIFY(!fx.inTransaction());
        QVERIFY(!q.updatesPending());
        QCOMPARE(q.recordCount(), 3);
        QVERIFY(q.locate(QStringLiteral("Código"), 1));
        QVERIFY(q.locate(QStringLiteral("Código"), 3));
        QCOMPARE(q.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Gama"));
        QCOMPARE(fx.scalar(QStringLiteral("SELECT count(*) FROM tervo.cadastro_teste")).toInt(), 3);
    }

    // Inside a transaction the host opened, saving and deleting join it: the module commits
    // nothing of the host's, and a refused statement fails alone, leaving the host's transaction
    // usable (its own row survives the host's COMMIT).
    void transacaoDoHost_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<bool>("recusada");
        QTest::newRow("grava") << "grava" << false;
        QTest::newRow("grava recusada") << "grava" << true;
        QTest::newRow("exclui") << "exclui" << false;
        QTest::newRow("exclui recusada") << "exclui" << true;
    }

    void transacaoDoHost()
    {
        QFETCH(QString, acao);
        QFETCH(bool, recusada);
        Fixture fx;
        TF_CadastroLista lista;
        TF_CadastroDetalhe *det = lista.F_Detalhe;
        lista.show();
        // The host's transaction is opened with plain SQL on the fixture's session, and its log
        // row 77 serves as the marker that must survive until the COMMIT.
        QSqlQuery host(fx.session);
        QVERIFY(host.exec(QStringLiteral("BEGIN")));
        QVERIFY(host.exec(QStringLiteral("INSERT INTO tervo.cadastro_log VALUES (77, 'do host')")));
        // A snapshot of all rows as "id:valor" pairs; the ORDER BY keeps the string comparable
        // whatever order the rows are stored in.
        const QString antes = fx.scalar(QStringLiteral("SELECT string_agg(id || ':' || valor, ',' ORDER BY id) FROM tervo.cadastro_teste")).toString();
        if (acao == QLatin1String("grava")) {
            QVERIFY(lista.MainTable->locate(QStringLiteral("Código"), 2));
            fx.onModal = [&](QDialog &) {
                digita(det->DBEdit2, recusada ? QStringLiteral("-5") : QStringLiteral("99"));
                det->B_Grava->click();
            };
            lista.B_Altera->click();
        } else {
            QVERIFY(lista.MainTable->locate(QStringLiteral("Código"), recusada ? 1 : 2)); // 1 has items: refused
            // The refused delete throws; guarded turns that into an entry in fx.errors, so both
            // refused rows can expect exactly one error.
            ui::guarded([&] { det->ExcluiRegistro(*lista.MainTable, false, TF_DetailGrid5::mrYes); });
        }
        QCOMPARE(fx.errors.size(), recusada ? 1 : 0);
        QVERIFY(fx.inTransaction()); // still the host's, uncommitted
        // nothing is committed yet: another session sees the rows as they were
        QCOMPARE(fx.scalar(QStringLiteral("SELECT string_agg(id || ':' || valor, ',' ORDER BY id) FROM tervo.cadastro_teste")).toString(), antes);
        // If the refused statement had aborted the host's transaction, this SELECT would fail as
        // well, and its error text would be shown.
        QVERIFY2(host.exec(QStringLiteral("SELECT count(*) FROM tervo.cadastro_log")), qPrintable(host.lastError().text()));
        QVERIFY(host.exec(QStringLiteral("COMMIT")));
        QCOMPARE(fx.scalar(QStringLiteral("SELECT count(*) FROM tervo.cadastro_log WHERE cadastro_id = 77")).toInt(), 1);
        // Read after the COMMIT, so the accepted change is now visible: saving turns record 2 into
        // 99.00, deleting leaves 1 and 3. In the refused rows the string equals the first
        // snapshot.
        const QString depois = fx.scalar(QStringLiteral("SELECT string_agg(id || ':' || valor, ',' ORDER BY id) FROM tervo.cadastro_teste")).toString();
        if (recusada)
            QCOMPARE(depois, antes);
        else
            QCOMPARE(depois, acao == QLatin1String("grava") ? QStringLiteral("1:10.50,2:99.00,3:0.00")
                                                           : QStringLiteral("1:10.50,3:0.00"));
    }

    // Opens the form twice locked and once unlocked. The restore must bring back each control's
    // earlier state, not simply enable everything.
    void bloqueioSomenteLeituraERestauracao()
    {
        Fixture fx;
        TF_CadastroLista lista;
        TF_CadastroDetalhe *det = lista.F_Detalhe;
        lista.show();
        // States a screen set before any lock, some of them not the defaults.
        det->btnExtra->setEnabled(false);
        det->Adiciona1->setEnabled(false);
        const auto gatilhos = det->DBGrid1->editTriggers();
        // If the grid had no edit triggers to begin with, the locked and restored states would
        // look the same and the later comparison would prove nothing.
        QVERIFY(gatilhos != QAbstractItemView::NoEditTriggers);
        // The 1 is the sole difference from the call further down that lifts the restriction.
        fx.setRestricoes(QStringLiteral("OPERADOR"), 0, 1, 0);

        auto verificaBloqueio = [&] {
            QVERIFY(!det->B_Grava->isEnabled());
            QVERIFY(!det->B_Novo->isEnabled());
            QVERIFY(!det->btnExtra->isEnabled());
            // Leaving must stay possible on a locked form, by button and by menu.
            QVERIFY(det->B_Sair->isEnabled());
            for (QAction *a : {det->Novo1, det->Grava1, det->Adiciona1, det->Modifica1, det->Exclui1})
                QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
            QVERIFY(det->Sair1->isEnabled());
            QCOMPARE(det->DBGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
            // Edit boxes stay editable; labels and the list's own controls are not touched.
            QVERIFY(det->DBEdit1->isEnabled());
            QVERIFY(!det->DBEdit1->isReadOnly());
            QVERIFY(det->DBMemo1->isEnabled());
            QVERIFY(lista.B_Novo->isEnabled());
            // OnShow is empty during the locked view although it has already run for this opening.
            // The second view expects shows to reach 2, so it has to be put back in between.
            QVERIFY(!det->OnShow);
        };
        QVERIFY(lista.MainTable->locate(QStringLiteral("Código"), 2));
        fx.onModal = [&](QDialog &d) {
            verificaBloqueio();
            if (!screenshotDir().isEmpty())
                QVERIFY(det->grab().save(QDir(screenshotDir()).filePath(QStringLiteral("detalhe_bloqueado.png"))));
            QCOMPARE(det->shows, 1); // the show handler ran before the lock
            digita(det->DBEdit1, QStringLiteral("Nao gravar"));
            d.close(); // no question for a user without the update right
            QVERIFY(!d.isVisible());
        };
        lista.B_Altera->click();
        QVERIFY(fx.messages.isEmpty());
        QCOMPARE(fx.scalar(QStringLiteral("SELECT nome FROM tervo.cadastro_teste WHERE id = 2")).toString(), QStringLiteral("Beta"));
        QCOMPARE(lista.MainTable->state(), db::DataSetState::Browse);

        // A second read-only view: the show handler is back for it, the lock stays.
        fx.onModal = [&](QDialog &d) {
            // The form is still locked from the first view. If the states were remembered again
            // now, the disabled ones would replace the originals and the restore below would leave
            // B_Grava disabled.
            verificaBloqueio();
            QCOMPARE(det->shows, 2);
            d.close();
        };
        lista.B_Altera->click();
        QVERIFY(fx.errors.isEmpty());

        // The next insert brings back exactly what was there before the first lock.
        fx.setRestricoes(QStringLiteral("OPERADOR"), 0, 0, 0);
        fx.answers = {ui::Answer::No};
        fx.onModal = [&](QDialog &d) {
            // No remembered state may be left over, or a later restore could apply outdated
            // values.
            QCOMPARE(det->SavedObjectsCount, 0);
            QVERIFY(det->B_Grava->isEnabled());
            QVERIFY(det->B_Novo->isEnabled());
            QVERIFY(!det->btnExtra->isEnabled());
            QVERIFY(det->Novo1->isEnabled());
            QVERIFY(det->Grava1->isEnabled());
            QVERIFY(!det->Adiciona1->isEnabled());
            QVERIFY(det->Modifica1->isEnabled());
            QCOMPARE(det->DBGrid1->editTriggers(), gatilhos);
            QCOMPARE(det->shows, 3);
            QVERIFY(det->OnShow);
            d.close();
        };
        lista.B_Novo->click();
        QVERIFY(fx.errors.isEmpty());
        // Untouched new record: closing does not ask (nothing to save), though the user may update again.
        QCOMPARE(fx.messages.size(), 0);
    }

    // Consulting shows the current record without entering Edit and disables saving and new
    // records for that one view. Afterwards the previous states return.
    void consultaRegistro()
    {
        Fixture fx;
        TF_CadastroLista lista;
        TF_CadastroDetalhe *det = lista.F_Detalhe;
        lista.show();
        det->Novo1->setEnabled(false); // a screen's own state: kept after consulting
        fx.onModal = [&](QDialog &d) {
            for (QWidget *w : {static_cast<QWidget *>(det->B_Grava), static_cast<QWidget *>(det->B_Novo)})
                QVERIFY(!w->isEnabled());
            QVERIFY(!det->Grava1->isEnabled());
            QVERIFY(!det->Novo1->isEnabled());
            QCOMPARE(lista.MainTable->state(), db::DataSetState::Browse);
            QCOMPARE(det->DBEdit1->text(), QStringLiteral("Alfa"));
            d.close();
        };
        det->ConsultaRegistro(*lista.MainTable);
        QVERIFY(fx.messages.isEmpty());
        QVERIFY(det->B_Grava->isEnabled());
        QVERIFY(det->Grava1->isEnabled());
        // Novo1 alone was disabled by hand, yet B_Novo is expected to be disabled too, in line
        // with its action.
        QVERIFY(!det->B_Novo->isEnabled());
        QVERIFY(!det->Novo1->isEnabled());
    }

    // B_Novo on the form saves the current record first and starts another one only if that
    // worked. A failure keeps record 100 on screen; a success moves on to 101.
    void novoGravaAntesDeComecarOutro()
    {
        Fixture fx;
        TF_CadastroLista lista;
        TF_CadastroDetalhe *det = lista.F_Detalhe;
        lista.show();
        fx.answers = {ui::Answer::No};
        fx.onModal = [&](QDialog &d) {
            digita(det->DBEdit1, QStringLiteral("Epsilon"));
            digita(det->DBEdit2, QStringLiteral("-1"));
            det->B_Novo->click(); // the save fails: no new record
            QCOMPARE(fx.errors.size(), 1);
            QCOMPARE(det->DBText1->text(), QStringLiteral("100"));
            QCOMPARE(lista.MainTable->state(), db::DataSetState::Edit);
            // The count stays at 1 because the failed save must not prepare the form for a new
            // record.
            QCOMPARE(det->shows, 1);
            digita(det->DBEdit2, QStringLiteral("1"));
            det->B_Novo->click();
            QCOMPARE(fx.errors.size(), 1);
            QCOMPARE(lista.MainTable->state(), db::DataSetState::Insert);
            QCOMPARE(det->DBText1->text(), QStringLiteral("101"));
            QCOMPARE(det->shows, 2); // prepared again as on opening
            QVERIFY(d.isVisible());
            d.close(); // only the new record's defaults: nothing the user changed, so nothing is asked
        };
        lista.B_Novo->click();
        QVERIFY(!fx.leftOpen);
        QCOMPARE(fx.messages.size(), 0);
        // Record 101 was started but never saved, so 100 is the one new row in the table, and no
        // insert may stay pending in the list.
        QCOMPARE(fx.scalar(QStringLiteral("SELECT string_agg(id || ':' || nome, ',') FROM tervo.cadastro_teste WHERE id >= 100")).toString(),
                 QStringLiteral("100:Epsilon"));
        QVERIFY(!lista.MainTable->updatesPending());
    }

    // Enter has a different meaning in each place: next field from an edit box, a new line in the
    // memo, the popup menu's action in the grid, and the next column when that action is disabled.
    void teclaEnter()
    {
        Fixture fx;
        TF_CadastroLista lista;
        TF_CadastroDetalhe *det = lista.F_Detalhe;
        lista.show();
        int modifica = 0, adiciona = 0;
        connect(det->Modifica1, &QAction::triggered, this, [&] { ++modifica; });
        connect(det->Adiciona1, &QAction::triggered, this, [&] { ++adiciona; });
        fx.onModal = [&](QDialog &d) {
            det->DBEdit1->setFocus();
            QTest::keyClick(det->DBEdit1, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), det->DBEdit2);
            det->DBMemo1->setFocus();
            QTest::keyClicks(det->DBMemo1, QStringLiteral("a"));
            QTest::keyClick(det->DBMemo1, Qt::Key_Return); // a new line in the memo
            QTest::keyClicks(det->DBMemo1, QStringLiteral("b"));
            QVERIFY(det->DBMemo1->toPlainText().contains(QStringLiteral("a\nb")));
            QCOMPARE(QApplication::focusWidget(), det->DBMemo1);
            det->DBGrid1->setFocus();
            // Starts on the last of the two columns, so an unwanted column step would show as a
            // jump to column 0.
            det->DBGrid1->setCurrentIndex(det->modeloItens->index(0, 1));
            // The grid's own popup menu comes first: Enter is its "Modifica" ...
            QTest::keyClick(det->DBGrid1, Qt::Key_Return);
            QCOMPARE(modifica, 1);
            QCOMPARE(det->DBGrid1->currentIndex(), det->modeloItens->index(0, 1));
            // ... and Insert its "Adiciona", not the form's "Novo".
            QTest::keyClick(det->DBGrid1, Qt::Key_Insert);
            QCOMPARE(adiciona, 1);
            // Had the form's Novo taken the key, the state would be Insert and the record number a
            // new one instead of 1.
            QCOMPARE(lista.MainTable->state(), db::DataSetState::Edit);
            QCOMPARE(det->DBText1->text(), QStringLiteral("1"));
            // Without it, Enter selects the next column; from the last, the first.
            det->Modifica1->setEnabled(false);
            // A disabled action no longer takes the key, so three presses go from column 1 to 0,
            // to 1 and to 0 again, and modifica stays at 1.
            QTest::keyClick(det->DBGrid1, Qt::Key_Return);
            QCOMPARE(det->DBGrid1->currentIndex(), det->modeloItens->index(0, 0));
            QTest::keyClick(det->DBGrid1, Qt::Key_Return);
            QCOMPARE(det->DBGrid1->currentIndex(), det->modeloItens->index(0, 1));
            QTest::keyClick(det->DBGrid1, Qt::Key_Return);
            QCOMPARE(det->DBGrid1->currentIndex(), det->modeloItens->index(0, 0));
            QCOMPARE(modifica, 1);
            // The text typed in the memo changed the record, so closing asks; No discards it, and
            // obs must still be "primeiro" in the database.
            fx.answers = {ui::Answer::No};
            d.close();
        };
        lista.B_Altera->click();
        QVERIFY(fx.errors.isEmpty());
        QVERIFY(!fx.leftOpen);
        QCOMPARE(fx.scalar(QStringLiteral("SELECT obs FROM tervo.cadastro_teste WHERE id = 1")).toString(), QStringLiteral("primeiro"));
    }
};

// The .moc include below must stay: the Q_OBJECT class is defined in a .cpp, so its generated
// meta-object code has to be compiled here for the program to link and the test slots to be found.
QTEST_MAIN(TestFrameworkDetalhe)
#include "tst_framework_detalhe.moc"
