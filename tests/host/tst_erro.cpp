// The error dialog: the database words the message, the raw text stays as technical information.
#include "host/Exports.h"
#include "framework/U_Datamodule_Library.h"
#include "host/U_Erro.h"
#include "platform/db/Abort.h"
#include "platform/db/DbError.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalRunner.h"
#include "framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/widgets/DataSetModel.h"
#include "tests/support/PdfReader.h"
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include "tests/support/TestDatabase.h"

#include <QClipboard>
#include <QDialog>
#include <QPlainTextEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>
#include <memory>

// Tests how a failure travels from an exception, through ui::guarded or a direct Translate() call,
// to the error dialog or to the list of accounting inconsistencies. The modal and message handlers
// installed once for the class stand in for the user: they record what would be shown and answer
// at once. Before each test, init() makes a fresh demo database and hands its operator connection
// to DBSync, so the dialog's own statements and the test's queries run in the same session.
class TestErro : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::TestDatabase> tdb;
    // Another handle on the connection given to the module, so a test can act as the host, open a
    // transaction or look at rows. It must be let go before tdb is destroyed.
    QSqlDatabase host;
    QStringList shown;     // texts of the error dialog, one per display
    // These pointers are followed only while the dialog is being handled; afterwards the tests
    // read nothing but the size of the list.
    QList<TF_ProcessarContabilizacaoInconsistencia *> listas; // accounting lists shown
    QStringList messages;  // plain message boxes
    // Runs inside the modal handler, at the moment the dialog would be on screen, so a test can
    // look at state that is gone once the dialog closes.
    std::function<void()> whileShown;

    // Gives the text of the database error, or an empty string if the statement succeeds. The
    // tests throw that text again under ui::guarded, which separates making the error from showing
    // it.
    QString failingStatement(const QString &sql)
    {
        try {
            db::TempQuery q;
            q->setSql(sql);
            q->execSql();
        } catch (const db::DbError &e) {
            return e.message();
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        // Answers each modal dialog without opening it, so no test waits for a user. The text is
        // copied right away because the next error reuses the dialog.
        ui::setModalHandler([this](QDialog &d) {
            if (auto *erro = qobject_cast<TF_Erro *>(&d))
                shown << erro->Memo1->toPlainText();
            if (auto *lista = qobject_cast<TF_ProcessarContabilizacaoInconsistencia *>(&d))
                listas << lista;
            if (whileShown)
                whileShown();
            return int(QDialog::Accepted);
        });
        ui::setMessageHandler([this](const QString &t, ui::MessageType, ui::Buttons) {
            messages << t;
            return ui::Answer::Ok;
        });
    }

    void init()
    {
        shown.clear();
        listas.clear();
        messages.clear();
        whileShown = nullptr;
        tdb = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Source::Demo);
        host = tdb->connectOperator();
        DBSync(nullptr, &host, nullptr); // installs the dialog as the exception handler
        QVERIFY(F_Erro);
    }

    void cleanup()
    {
        // The module lets go of the connection first, then the copy held here, and only then does
        // the test database that made it go away.
        DataModule_Library->Database1.releaseHandle();
        host = QSqlDatabase();
        tdb.reset();
    }

    void databaseErrorIsWordedForTheOperator()
    {
        // Inserting a copy of an existing row breaks the unique key whatever columns the table
        // has.
        const QString raw = failingStatement(QStringLiteral("INSERT INTO tervo_pec.pesagem SELECT * FROM tervo_pec.pesagem LIMIT 1"));
        QVERIFY(raw.contains(QStringLiteral("duplicate key")));
        // guarded() returns false when the action ended in an exception, so the negated check also
        // proves that the exception did not get past it.
        QVERIFY(!ui::guarded([&] { throw db::DbError(raw); }));
        QCOMPARE(shown.size(), 1);
        QVERIFY2(!shown.first().contains(QStringLiteral("duplicate key")), qPrintable(shown.first()));
        QVERIFY(!shown.first().isEmpty());
        QCOMPARE(F_Erro->sMensagemTecnica, raw);
        QVERIFY(messages.isEmpty());
    }

    // The server's SQL state of a failed statement reaches the technical details, and only of that error.
    void technicalDetailsCarryTheSqlState()
    {
        // The statement fails inside guarded() here, instead of its text being thrown anew,
        // because the SQL state comes with the original exception. 23505 is PostgreSQL's code for
        // a unique violation.
        QVERIFY(!ui::guarded([] {
            db::TempQuery q;
            q->setSql(QStringLiteral("INSERT INTO tervo_pec.pesagem SELECT * FROM tervo_pec.pesagem LIMIT 1"));
            q->execSql();
        }));
        QCOMPARE(shown.size(), 1);
        QVERIFY(F_Erro->sMensagemTecnica.contains(QStringLiteral("duplicate key")));
        QVERIFY2(F_Erro->informacoesTecnicas().endsWith(QStringLiteral("\nSQLSTATE 23505")), qPrintable(F_Erro->informacoesTecnicas()));
        // A later error given as plain text has no state, so the one from before must not linger
        // in the details.
        F_Erro->Translate(nullptr, QStringLiteral("sem estado"));
        QVERIFY(!F_Erro->informacoesTecnicas().contains(QStringLiteral("SQLSTATE")));
    }

    void copyHoldsTheLastErrorOnly()
    {
        F_Erro->Translate(nullptr, QStringLiteral("primeiro erro"));
        F_Erro->Translate(nullptr, QStringLiteral("segundo erro"));
        const QString copied = F_Erro->informacoesTecnicas();
        // Both sections hold the same text because the wording leaves an unknown message as it is;
        // nothing of "primeiro erro" may remain.
        QCOMPARE(copied, QStringLiteral("****** Mensagem Exibida ******\nsegundo erro\n\n****** Mensagem Técnica ******\nsegundo erro"));
        F_Erro->Copiarinformaestcnicas1Click();
        // Compared only where the platform has a selection clipboard or gives some text back;
        // without a working clipboard the text is null and the check is skipped.
        if (QGuiApplication::clipboard()->supportsSelection() || !QGuiApplication::clipboard()->text().isNull())
            QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    }

    void silentAbortShowsNothing()
    {
        // The message is shown before the exception, which only ends the action: guarded() still
        // returns false, but no error dialog follows.
        QVERIFY(!ui::guarded([] {
            ui::showMessage(QStringLiteral("É necessário selecionar a Categoria !"), ui::MessageType::Error);
            throw db::Abort();
        }));
        QCOMPARE(messages, QStringList{QStringLiteral("É necessário selecionar a Categoria !")});
        QVERIFY(shown.isEmpty());
    }

    void translationFailureShowsTheRawText()
    {
        // With neither a connection nor parameters to open one, the query for the wording cannot
        // run, so Translate() has to fall back on the text it was given.
        DataModule_Library->Database1.releaseHandle();
        DataModule_Library->Database1.setParams({});
        F_Erro->Translate(nullptr, QStringLiteral("texto técnico"));
        QCOMPARE(shown, QStringList{QStringLiteral("texto técnico")});
    }

    // The dialog may show inside a transaction the host opened: its own statements failing (here
    // refused by a revoked right) must not abort the host's work, which its COMMIT then keeps.
    void ownStatementsFailAloneInTheHostTransaction_data()
    {
        QTest::addColumn<QString>("revoked");
        QTest::addColumn<QString>("message");
        // Each row takes away the right to one function and gives a message that leads to it: any
        // text for the wording, one with CTB_ONLINE for the accounting.
        QTest::newRow("wording") << "pkg_erro.mensagem_erro(text)" << "um erro qualquer";
        QTest::newRow("accounting") << "pkg_inconsistencia_contabil.grava_inconsistencia()"
                                    << "CTB_ONLINE: 1 inconsistência(s) na contabilização do documento 1 (NFS).";
    }

    void ownStatementsFailAloneInTheHostTransaction()
    {
        QFETCH(QString, revoked);
        QFETCH(QString, message);
        tdb->exec(QStringLiteral("REVOKE EXECUTE ON FUNCTION %1 FROM tervo_user").arg(revoked));
        QSqlQuery q(host);
        QVERIFY(q.exec(QStringLiteral("BEGIN")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO tervo.tervo_session (name, n_value, c_value) VALUES ('HOST_A', 1, 'x')")));
        // An exception is allowed here, since the test is about the host's transaction and not
        // about how Translate() ends.
        try {
            F_Erro->Translate(nullptr, message);
        } catch (const std::exception &) {
        }
        // Without the wording function the raw text still shows in the dialog once; in the
        // accounting case no error dialog is expected.
        QCOMPARE(shown.size(), revoked.startsWith(QStringLiteral("pkg_erro")) ? 1 : 0);
        QVERIFY(DataModule_Library->Database1.inTransaction());
        // After a failed statement PostgreSQL refuses all others until a rollback, and a COMMIT
        // then discards the work. This insert can succeed only if the failure was undone on its
        // own, for instance up to a savepoint.
        QVERIFY2(q.exec(QStringLiteral("INSERT INTO tervo.tervo_session (name, n_value, c_value) VALUES ('HOST_B', 2, 'y')")),
                 qPrintable(q.lastError().text()));
        QVERIFY(q.exec(QStringLiteral("COMMIT")));
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT string_agg(name, ',' ORDER BY name) FROM tervo.tervo_session_dados "
                             "WHERE name LIKE 'HOST%'")).toString(),
                 QStringLiteral("HOST_A,HOST_B"));
    }

    void accountingInconsistencyIsStoredShownAndReset()
    {
        // the accounting procedure commits its findings before failing, outside a transaction
        const QString longo = QString(QStringLiteral("Conta contábil não encontrada ")).repeated(10); // 300 characters
        const QString raw = failingStatement(
            QStringLiteral("CALL pkg_inconsistencia_contabil.registra_falha(1, 'NF-1', 'NFS', '1234', ARRAY['Centro de custo inválido', '")
            + longo + QStringLiteral("'])"));
        QVERIFY2(raw.contains(QStringLiteral("CTB_ONLINE")), qPrintable(raw));
        // Starts at -1 so that a hook that never ran cannot be taken for an empty table.
        int rowsWhileShown = -1;
        QString periodo, empresa, grade, rodape, relatorio;
        // A failed check in here would leave only the lambda, so most values are copied out and
        // checked after guarded() returns.
        whileShown = [&] {
            QSqlQuery q(host);
            q.exec(QStringLiteral("SELECT count(*) FROM tervo_fis.inconsistencia_contabilizacao"));
            q.next();
            rowsWhileShown = q.value(0).toInt();
            if (listas.isEmpty())
                return;
            TF_ProcessarContabilizacaoInconsistencia *l = listas.last();
            periodo = l->sPeriodoContabil;
            empresa = l->sEmpresaContabil;
            rodape = l->Rodape->text();
            QCOMPARE(l->windowTitle(), QStringLiteral("Inconsistências Contábeis"));
            const int c = l->cxGrid1Model->columnOf(QStringLiteral("DESCRICAO"));
            for (int r = 0; r < l->cxGrid1Model->rowCount(); ++r)
                grade += l->cxGrid1Model->displayText(r, c) + u'\n';
            // The report, printed through its printer dialog into a PDF.
            QTemporaryDir dir;
            const QString pdf = dir.filePath(QStringLiteral("inconsistencias.pdf"));
            // The printer dialog opens while the list is still being handled. The outer handler
            // would accept it without choosing a PDF and would call this hook again, so it is
            // replaced for the click and put back afterwards.
            const auto anterior = ui::setModalHandler([&](QDialog &d) {
                auto *p = qobject_cast<QPrintDialog *>(&d);
                if (!p)
                    return int(QDialog::Rejected);
                p->printer()->setOutputFormat(QPrinter::PdfFormat);
                p->printer()->setOutputFileName(pdf);
                return int(QDialog::Accepted);
            });
            l->B_Imprime->click();
            ui::setModalHandler(anterior);
            // Read before dir goes out of scope, which deletes the PDF.
            relatorio = testsupport::pdfText(pdf);
        };
        QVERIFY(!ui::guarded([&] { throw db::DbError(raw); }));
        // Two findings went into the call, so two rows must exist while the list is up; the count
        // at the end must be 0.
        QCOMPARE(rowsWhileShown, 2);
        QVERIFY(shown.isEmpty()); // the list instead of the error dialog
        QCOMPARE(listas.size(), 1);
        QCOMPARE(rodape, QStringLiteral("Total:2"));
        // The period is the server's date twice.
        QSqlQuery hoje(host);
        hoje.exec(QStringLiteral("SELECT to_char(localtimestamp, 'DD/MM/YYYY')"));
        hoje.next();
        QCOMPARE(periodo, hoje.value(0).toString() + QStringLiteral(" a ") + hoje.value(0).toString());
        QVERIFY(!empresa.isEmpty());
        // Cut to 250 characters in the grid, in full in the report.
        QVERIFY(grade.contains(QStringLiteral("Centro de custo inválido")));
        // The line break right after the 250 characters proves the cut: eight repeats of 30 give
        // 240, and ten more end the text at "Conta cont".
        QVERIFY(grade.contains(longo.left(250) + u'\n'));
        QVERIFY2(relatorio.contains(QStringLiteral("Relação Inconsistências Contabilização")), qPrintable(relatorio));
        QVERIFY(relatorio.contains(periodo));
        QVERIFY(relatorio.contains(QStringLiteral("Tervo - Sistemas Corporativos - RB")));
        // The report breaks long text over several lines, so each run of white space becomes one
        // space before the search; simplified() does the same to the expected text.
        QString corrido = relatorio;
        corrido.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
        QVERIFY2(corrido.contains(longo.simplified()), qPrintable(corrido));
        QSqlQuery q(host);
        q.exec(QStringLiteral("SELECT count(*) FROM tervo_fis.inconsistencia_contabilizacao"));
        q.next();
        QCOMPARE(q.value(0).toInt(), 0); // reset afterwards
    }

    void accountingFailureWithoutRowsShowsTheMessage()
    {
        // The text names CTB_ONLINE but nothing was stored, so the ordinary dialog must appear
        // instead of an empty list.
        QVERIFY(!ui::guarded([&] { throw db::DbError(QStringLiteral("ERRO CTB_ONLINE: contabilização recusada")); }));
        QVERIFY(listas.isEmpty());
        QCOMPARE(shown.size(), 1);
    }
};

QTEST_MAIN(TestErro)
#include "tst_erro.moc"
