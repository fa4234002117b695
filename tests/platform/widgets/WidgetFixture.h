/*
 * Builds the database a widget test works on in a constructor and takes it down in the destructor,
 * so one Fixture has to live as long as the queries that use it. The two static helpers put the
 * SELECT into a query handed to them and open it. Error collection stands apart from the database:
 * for as long as a ReportedErrors object lives, it receives what the controls report, and count()
 * first lets pending reports arrive.
 */
#pragma once
// A tiny weighing table and a category list in a fresh database, adopted as "Data_Base", for the
// widget tests; the queries alias their columns the way the weighing list does.
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/format/FormatSettings.h"
#include "platform/widgets/ErrorReport.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QStringList>
#include <exception>
#include <memory>

namespace widgettest {

class Fixture {
public:
    Fixture()
    {
        tdb = std::make_unique<testsupport::TestDatabase>();
        tdb->exec(QStringLiteral("CREATE TABLE categoria_t (id int PRIMARY KEY, descricao varchar(40))"));
        tdb->exec(QStringLiteral("INSERT INTO categoria_t VALUES (1, 'Portaria'), (2, 'Local de Embarque'), (3, 'Grãos')"));
        tdb->exec(QStringLiteral("CREATE TABLE pesagem_t (id int PRIMARY KEY, placa varchar(8), uf varchar(2), bruto numeric(14,3),"
                  " tara numeric(14,3), data_bruto timestamp(0), obs text, categoria int, confere int,"
                  " divergencia int, saida varchar(3), usuario varchar(30))"));
        // The rows differ on purpose in their edge cases: an empty state, NULL date and notes, a
        // fractional weight and a gross weight of 0. Net weights come out as 10000, 28000.5 and
        // -7000.
        tdb->exec(QStringLiteral("INSERT INTO pesagem_t VALUES"
                  " (1, 'ABC 1234', 'SP', 15000, 5000, '2026-12-01 08:30', 'primeira', 1, 1, 1, 'Não', 'OPERADOR'),"
                  " (2, 'XYZ9A87', '', 42000.5, 14000, NULL, NULL, 2, 1, 0, 'Sim', 'SUPERVISOR'),"
                  " (3, 'BRA2E19', 'PR', 0, 7000, NULL, 'terceira', 3, 0, 0, 'Não', 'OPERADOR')"));
        session = tdb->connectAdmin();
        database = std::make_unique<db::Database>(QStringLiteral("Data_Base"));
        database->adoptHandle(session);
        fmt::FormatSettings::setCurrent(fmt::FormatSettings::brazilian());
    }

    ~Fixture()
    {
        // Users go before what they use: first the Database that adopted the session, then this
        // copy of the handle, which would keep the connection alive, and last the test database.
        database.reset();
        session = QSqlDatabase();
        tdb.reset();
    }

    static void openWeighings(db::Query &q)
    {
        q.setSql(QStringList{
            QStringLiteral("SELECT id AS \"Número Pesagem\", placa AS \"Placa\", uf AS \"UF Placa\", bruto AS \"Peso Bruto (Kg)\","),
            QStringLiteral("       tara AS \"Tara (Kg)\", bruto - tara AS \"Líquido (Kg)\", data_bruto AS \"Data Peso Bruto\", obs AS \"OBSERVACAO\","),
            QStringLiteral("       categoria AS \"ID_CATEGORIA_PESAGEM\", confere AS \"CONFERE_FATURAMENTO\","),
            QStringLiteral("       divergencia AS \"EXISTE_DIVERGENCIA\", saida AS \"PENDENTE_SAIDA\", usuario AS \"Usuário\""),
            QStringLiteral("  FROM pesagem_t"),
            QStringLiteral(" ORDER BY id")});
        // With cached updates, edits stay in the query until they are applied, so changing a cell
        // does not write to the table at once.
        q.setCachedUpdates(true);
        q.open();
    }

    static void openCategories(db::Query &q)
    {
        // The key has the same alias as the category column in openWeighings(), so both queries
        // can be matched by one field name. The order by id keeps the rows predictable.
        q.setSql(QStringList{QStringLiteral("SELECT id AS \"ID_CATEGORIA_PESAGEM\", descricao AS \"DESCRICAO\""),
                             QStringLiteral("  FROM categoria_t ORDER BY id")});
        q.open();
    }

    // Declared so that the automatic destruction, which runs backwards, would follow the same
    // order as the destructor.
    std::unique_ptr<testsupport::TestDatabase> tdb;
    QSqlDatabase session;
    std::unique_ptr<db::Database> database;
};

// Collects what the controls report instead of throwing.
class ReportedErrors {
public:
    ReportedErrors()
    {
        // The handler captures this object's address, so it must not be moved while registered.
        widgets::setErrorHandler([this](QWidget *, std::exception_ptr e) { errors.push_back(e); });
    }
    ~ReportedErrors() { widgets::setErrorHandler({}); }
    // Reports arrive from the event loop: take the pending ones first.
    int count()
    {
        // Delivers only queued calls, for all objects, without running timers or other events.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        return int(errors.size());
    }
    // Drops only what has already arrived; a report still in the queue is counted later.
    void clear() { errors.clear(); }

    // An exception_ptr keeps the exception alive after its handler has ended, so a test can
    // rethrow it to check type and text.
    std::vector<std::exception_ptr> errors;
};

} // namespace widgettest
