#pragma once
// A small register in a fresh database (records with items, a log the save hooks write to, a
// sequence for new codes), the three users' restriction rows, and the module's data module
// holding "Data_Base" adopted on a session of the chosen demo login. Message boxes, modal dialogs
// and the error dialog are scripted.
#include "framework/U_Datamodule_Library.h"
#include "platform/db/DbError.h"
#include "platform/format/FormatSettings.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalRunner.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QDialog>
#include <QSqlDatabase>
#include <QStringList>
#include <QtTest>
#include <functional>
#include <memory>

namespace fwtest {

struct Message {
    QString text;
    ui::MessageType type;
    ui::Buttons buttons;
};

class Fixture {
public:
    explicit Fixture(const QString &login = QStringLiteral("operador"))
    {
        tdb = std::make_unique<testsupport::TestDatabase>();
        tdb->exec(QStringLiteral("CREATE SEQUENCE tervo.sq_cadastro_teste START 100"));
        tdb->exec(QStringLiteral("CREATE TABLE tervo.cadastro_teste (id int PRIMARY KEY, nome varchar(40) NOT NULL,"
                  " valor numeric(12,2) CHECK (valor >= 0), obs text, foto bytea)"));
        tdb->exec(QStringLiteral("CREATE TABLE tervo.cadastro_item (cadastro_id int REFERENCES tervo.cadastro_teste,"
                  " item int, descricao varchar(30), PRIMARY KEY (cadastro_id, item))"));
        tdb->exec(QStringLiteral("CREATE TABLE tervo.cadastro_log (cadastro_id int, evento varchar(20))"));
        tdb->exec(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON tervo.cadastro_teste, tervo.cadastro_item,"
                  " tervo.cadastro_log TO tervo_user"));
        tdb->exec(QStringLiteral("GRANT USAGE, SELECT ON SEQUENCE tervo.sq_cadastro_teste TO tervo_user"));
        tdb->exec(QStringLiteral("INSERT INTO tervo.cadastro_teste VALUES (1, 'Alfa', 10.5, 'primeiro', NULL),"
                  " (2, 'Beta', 2000, NULL, NULL), (3, 'Gama', 0, 'terceiro', NULL)"));
        tdb->exec(QStringLiteral("INSERT INTO tervo.cadastro_item VALUES (1, 1, 'Saída'), (1, 2, 'Entrada')"));
        // Nobody restricted, no delete, nothing at all.
        tdb->exec(QStringLiteral("INSERT INTO tervo.usuario_restricao (usuario, no_insert, no_update, no_delete) VALUES"
                  " ('OPERADOR', 0, 0, 0), ('SUPERVISOR', 0, 0, 1), ('CONSULTA', 1, 1, 1)"));
        session = tdb->connectOperator(login);
        fmt::FormatSettings::setCurrent(fmt::FormatSettings::brazilian());
        dataModule = std::make_unique<TDataModule_Library>();
        DataModule_Library = dataModule.get();
        dataModule->Database1.adoptHandle(session);

        ui::setMessageHandler([this](const QString &text, ui::MessageType type, ui::Buttons buttons) {
            messages.append({text, type, buttons});
            return answers.isEmpty() ? ui::Answer::Ok : answers.takeFirst();
        });
        ui::setExceptionHandler([this](const std::exception &e) {
            const auto *d = dynamic_cast<const db::DbError *>(&e);
            errors << (d ? d->message() : QString::fromUtf8(e.what()));
        });
        ui::setModalHandler([this](QDialog &dialog) {
            ++modalRuns;
            dialog.show();
            dialog.activateWindow();
            // A dialog over its owner counts as active for QWindow before it really is.
            [[maybe_unused]] const bool active = QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }, 2000);
            if (onModal)
                onModal(dialog);
            // What the script left open is shut without its close handler, as the test's end.
            leftOpen = dialog.isVisible();
            if (leftOpen)
                dialog.hide();
            return dialog.result();
        });
    }

    ~Fixture()
    {
        ui::setModalHandler({});
        ui::setMessageHandler({});
        ui::setExceptionHandler({});
        DataModule_Library = nullptr;
        dataModule.reset();
        session = QSqlDatabase();
        tdb.reset();
    }

    QVariant scalar(const QString &sql) { return tdb->scalar(sql); }
    void setRestricoes(const QString &usuario, int noInsert, int noUpdate, int noDelete)
    {
        tdb->exec(QStringLiteral("UPDATE tervo.usuario_restricao SET no_insert = %2, no_update = %3, no_delete = %4"
                                 " WHERE usuario = '%1'")
                      .arg(usuario)
                      .arg(noInsert)
                      .arg(noUpdate)
                      .arg(noDelete));
    }
    bool inTransaction() { return dataModule->Database1.inTransaction(); }

    std::unique_ptr<testsupport::TestDatabase> tdb;
    QSqlDatabase session;
    std::unique_ptr<TDataModule_Library> dataModule;

    QList<Message> messages;
    QList<ui::Answer> answers; // taken in order; Ok when none left
    QStringList errors;        // what reached the error dialog
    std::function<void(QDialog &)> onModal;
    int modalRuns = 0;
    bool leftOpen = false;
};

} // namespace fwtest
