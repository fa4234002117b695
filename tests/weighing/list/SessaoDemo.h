#pragma once
// The module's session on a fresh copy of the demo database, prepared as the host does it: the
// operator logged in, company 1 as the session's company, the connection handed to the module.
// The module lets go of it before the database goes.
#include "host/Exports.h"
#include "framework/U_Datamodule_Library.h"
#include "tests/support/TestDatabase.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <memory>

class SessaoDemo {
public:
    SessaoDemo()
        : tdb(std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Source::Demo))
    {
        host = tdb->connectOperator();
        QSqlQuery(host).exec(QStringLiteral("SELECT set_config('tervo.empresa', '1', false)"));
        DBSync(nullptr, &host, nullptr);
    }
    ~SessaoDemo()
    {
        if (DataModule_Library)
            DataModule_Library->Database1.releaseHandle();
        host = QSqlDatabase();
        tdb.reset();
    }
    SessaoDemo(const SessaoDemo &) = delete;
    SessaoDemo &operator=(const SessaoDemo &) = delete;

    std::unique_ptr<testsupport::TestDatabase> tdb;
    QSqlDatabase host;
};
