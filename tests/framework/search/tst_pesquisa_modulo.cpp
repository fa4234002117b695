// The search dialogs as module-wide objects: created with the module, used through the host's
// session after DBSync, released by LibExit in order (the multi-select one stays with the
// application object until it goes).
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "host/Exports.h"
#include "host/ModuleApplication.h"
#include "host/U_Erro.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalRunner.h"
#include "tests/support/TestDatabase.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QtTest>

// A single slot walks the module's objects through their whole life, because each stage depends on
// the one before: DBSync, one search through Open, LibExit, then DestroyModuleApplication. Split
// into separate slots, the later stages would rely on the order in which the slots run.
class TestPesquisaModulo : public QObject {
    Q_OBJECT

private slots:
    void dialogosDoModulo()
    {
        // Declared before the host connection, so it is destroyed after it and the database
        // outlives the session.
        testsupport::TestDatabase tdb;
        tdb.exec(QStringLiteral("CREATE TABLE tervo.veiculo_modulo (id int PRIMARY KEY, placa varchar(8))"));
        // Only the second row contains "xyz", so the search typed below narrows three rows to one,
        // and the match has to ignore case.
        tdb.exec(QStringLiteral("INSERT INTO tervo.veiculo_modulo VALUES (1, 'ABC1234'), (2, 'XYZ9A87'), (3, 'ABD0001')"));
        tdb.exec(QStringLiteral("GRANT SELECT ON tervo.veiculo_modulo TO tervo_user"));
        QSqlDatabase host = tdb.connectOperator();
        QStringList mensagens;
        // Messages are collected instead of shown, so an unexpected one fails the isEmpty check
        // rather than blocking the run on a dialog.
        ui::setMessageHandler([&](const QString &text, ui::MessageType, ui::Buttons) {
            mensagens << text;
            return ui::Answer::Ok;
        });
        ui::setModalHandler([](QDialog &d) {
            // The result is set to 0 before the dialog is driven, so a non-zero value on return
            // can only come from the dialog accepting during the click.
            d.setResult(0);
            d.show();
            if (auto *f = qobject_cast<TF_PesquisaGlobal5 *>(&d)) {
                f->Word_Search->setText(QStringLiteral("xyz"));
                f->B_Localiza->click(); // one row: accepted at once
            }
            d.hide();
            return d.result();
        });

        DBSync(nullptr, &host, nullptr);
        QVERIFY(F_PesquisaGlobal && F_PesquisaGlobal2 && F_PesquisaGlobal5 && F_PesquisaGlobal5Report);
        QCOMPARE(F_PesquisaGlobal5->objectName(), QStringLiteral("F_PesquisaGlobal5"));
        const QVariant id = F_PesquisaGlobal5->Open(QStringLiteral("SELECT id AS \"ID\", placa AS \"Placa\""
                                                                   " FROM tervo.veiculo_modulo"),
                                                    1, 2, 3, pgWordSearch);
        // 2 is the ID of the row with plate XYZ9A87, which shows that Open returns the key of the
        // accepted row and not its position or the typed text.
        QCOMPARE(id.toInt(), 2);
        QVERIFY(mensagens.isEmpty());

        // A null global shows only that the variable was cleared. A QPointer turns null when the
        // object itself is destroyed, so these copies, taken before LibExit, prove the deletion.
        const QPointer<TF_PesquisaGlobal> g1 = F_PesquisaGlobal;
        const QPointer<TF_PesquisaGlobal2> g2 = F_PesquisaGlobal2;
        const QPointer<TF_PesquisaGlobal5> g5 = F_PesquisaGlobal5;
        const QPointer<TF_PesquisaGlobal5Report> report = F_PesquisaGlobal5Report;
        LibExit();
        QVERIFY(!F_PesquisaGlobal && !F_PesquisaGlobal2 && !F_PesquisaGlobal5 && !F_Erro);
        QVERIFY(g1.isNull() && g2.isNull() && g5.isNull());
        QVERIFY(F_PesquisaGlobal5Report && !report.isNull());
        DestroyModuleApplication();
        QVERIFY(!F_PesquisaGlobal5Report && report.isNull());

        // The message handler holds a reference to the local mensagens, so it must be removed
        // before that list goes out of scope.
        ui::setModalHandler({});
        ui::setMessageHandler({});
    }
};

QTEST_MAIN(TestPesquisaModulo)
#include "tst_pesquisa_modulo.moc"
