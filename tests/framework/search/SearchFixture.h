#pragma once
// A five-vehicle table in a fresh database, adopted as "Data_Base" on the administrator's session
// (so a statement smuggled in through a search or filter text would really be able to drop it),
// and scripted message boxes, modal dialogs and error dialog.
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/format/FormatSettings.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalRunner.h"
#include "tests/support/TestDatabase.h"

#include <QDialog>
#include <QSqlDatabase>
#include <QStringList>
#include <QtTest>
#include <functional>
#include <memory>

namespace searchtest {

struct Message {
    QString text;
    ui::MessageType type;
    ui::Buttons buttons;
};

// The vehicles, as a list screen's statement selects them (aliases, a parameter, the markers).
inline QStringList listaVeiculos()
{
    return {QStringLiteral("SELECT * FROM ("),
            QStringLiteral("SELECT id AS \"ID\", placa AS \"Placa\", motorista AS \"Motorista\", peso AS \"Peso (Kg)\","),
            QStringLiteral("       data_entrada AS \"Data Entrada\", ativo AS \"ATIVO\""),
            QStringLiteral("  FROM veiculo_pesquisa"),
            QStringLiteral(" WHERE id <= :MAXIMO"),
            QStringLiteral(") T"),
            QStringLiteral("/* Clausula WHERE */"),
            QStringLiteral("/* Clausula ORDER BY */"),
            QStringLiteral("ORDER BY \"ID\"")};
}

class Fixture {
public:
    Fixture()
    {
        tdb = std::make_unique<testsupport::TestDatabase>();
        tdb->exec(QStringLiteral("CREATE TABLE veiculo_pesquisa (id int PRIMARY KEY, placa varchar(8), motorista varchar(40),"
                  " peso numeric(12,2), data_entrada timestamp(0), ativo int)"));
        tdb->exec(QStringLiteral("INSERT INTO veiculo_pesquisa VALUES"
                  " (1, 'ABC1234', 'JOÃO DA SILVA', 15000, '2024-01-01 00:00', 1),"
                  " (2, 'XYZ9A87', 'MARIA O''BRIEN', 42000.5, '2024-01-15 10:30', 1),"
                  " (3, 'BRA2E19', 'PEDRO SOUZA', 7000, '2024-01-31 00:00', 0),"
                  " (4, 'QWE5678', 'ANA 50% SILVA', NULL, '2024-01-31 14:00', 1),"
                  " (5, 'RTY0001', NULL, 3, '2024-02-01 08:00', 0)"));
        session = tdb->connectAdmin();
        database = std::make_unique<db::Database>(QStringLiteral("Data_Base"));
        database->adoptHandle(session);
        fmt::FormatSettings::setCurrent(fmt::FormatSettings::brazilian());

        ui::setMessageHandler([this](const QString &text, ui::MessageType type, ui::Buttons buttons) {
            messages.append({text, type, buttons});
            return ui::Answer::Ok;
        });
        ui::setExceptionHandler([this](const std::exception &e) {
            const auto *d = dynamic_cast<const db::DbError *>(&e);
            errors << (d ? d->message() : QString::fromUtf8(e.what()));
        });
        ui::setModalHandler([this](QDialog &dialog) {
            ++modalRuns;
            dialog.setResult(0); // as exec() starts
            dialog.show();
            dialog.activateWindow();
            [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&dialog);
            QCoreApplication::processEvents(); // what the dialog queued on showing
            if (onModal && dialog.isVisible())
                onModal(dialog);
            if (dialog.isVisible()) // the script's end closes what it left open, unanswered
                dialog.hide();
            return dialog.result();
        });
    }

    ~Fixture()
    {
        ui::setModalHandler({});
        ui::setMessageHandler({});
        ui::setExceptionHandler({});
        database.reset();
        session = QSqlDatabase();
        tdb.reset();
    }

    // Still there, with every row.
    bool tabelaIntacta()
    {
        return tdb->scalar(QStringLiteral("SELECT count(*) FROM veiculo_pesquisa")).toInt() == 5;
    }

    void clearLog()
    {
        messages.clear();
        errors.clear();
    }

    std::unique_ptr<testsupport::TestDatabase> tdb;
    QSqlDatabase session;
    std::unique_ptr<db::Database> database;

    QList<Message> messages;
    QStringList errors; // what reached the error dialog
    std::function<void(QDialog &)> onModal;
    int modalRuns = 0;
};

// The values of one column of an open query, in its order.
inline QVariantList coluna(const db::Query &q, const QString &field)
{
    QVariantList out;
    const db::Field *f = q.findField(field);
    if (!f)
        return out;
    for (int row = 0; row < q.recordCount(); ++row)
        out << q.valueAt(row, f->index());
    return out;
}

inline QList<int> ids(const db::Query &q, const QString &field = QStringLiteral("ID"))
{
    QList<int> out;
    for (const QVariant &v : coluna(q, field))
        out << v.toInt();
    return out;
}

} // namespace searchtest
