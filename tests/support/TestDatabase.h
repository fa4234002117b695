#pragma once
// Test access to the private PostgreSQL cluster: each TestDatabase is a fresh copy of the suite
// template (or of the demo database), dropped again when the object goes.
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace testsupport {

struct Cluster {
    QString host;
    int port = 0;
    QString socketDir;
    QString adminUser;
    QString adminPassword;
    QString demoPassword; // password of the demo logins (operador, supervisor, consulta)
    QString rolePassword; // password that enables the application role
    QString templateDb;
    QString demoDb;
    QString serverLog; // the server's log file
    QString adminPassFile; // libpq password file of the administrator (PGPASSFILE)
};

// Starts the cluster through scripts/pgcluster.sh when needed (once per process).
const Cluster &cluster();

class TestDatabase {
public:
    // Empty: a database without the suite, for the database tool to create or upgrade.
    enum class Source { Template, Demo, Empty };
    explicit TestDatabase(Source source = Source::Template);
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    const QString &name() const { return m_name; }

    // A new open connection to this database; closed and removed with the TestDatabase.
    QSqlDatabase connect(const QString &user, const QString &password);
    QSqlDatabase connectAdmin();
    // A demo login with the application role enabled, as the host prepares a session.
    QSqlDatabase connectOperator(const QString &login = QStringLiteral("operador"));

    // Runs statements as the administrator; throws std::runtime_error on failure.
    void exec(const QString &sql);
    QVariant scalar(const QString &sql);

private:
    QString m_name;
    QStringList m_connections;
};

} // namespace testsupport
