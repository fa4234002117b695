/*
 * Gives each test a PostgreSQL database of its own, cloned from a template and dropped when the
 * TestDatabase goes away. The cluster's address and passwords are loaded once, on first use, and
 * shared by all instances. One maintenance connection creates and drops the databases, while the
 * connections into a test database are listed in m_connections so that the destructor can close
 * them first. Failures are thrown as std::runtime_error, except in the destructor, which logs
 * them.
 */
#include "TestDatabase.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <stdexcept>

namespace testsupport {

namespace {

QString readFirstLine(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error((QStringLiteral("cannot read ") + path).toStdString());
    return QString::fromUtf8(f.readLine()).trimmed();
}

// Takes the settings from the file named by BALANCA_PG_ENV or, when that is unset, starts the
// cluster and uses the path the script prints. A missing password file entry gives an empty path,
// which readFirstLine rejects by throwing; only the role password may be absent.
Cluster loadCluster()
{
    QString envPath = qEnvironmentVariable("BALANCA_PG_ENV");
    if (envPath.isEmpty()) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral(BALANCA_SOURCE_DIR "/scripts/pgcluster.sh"), {QStringLiteral("start")});
        if (!p.waitForFinished(300000) || p.exitCode() != 0)
            throw std::runtime_error("scripts/pgcluster.sh start failed");
        // Only the last printed line is the path; trimming first keeps a final newline from
        // producing an empty last element.
        envPath = QString::fromUtf8(p.readAllStandardOutput()).trimmed().split(u'\n').last();
    }
    QFile f(envPath);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error((QStringLiteral("cannot read ") + envPath).toStdString());
    QHash<QString, QString> env;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        const int eq = line.indexOf(u'=');
        // Splits at the first '=', so "A=b=c" gives the value "b=c"; blank lines and lines with no
        // key are skipped.
        if (eq > 0)
            env.insert(line.left(eq), line.mid(eq + 1));
    }
    Cluster c;
    c.host = env.value(QStringLiteral("BALANCA_PG_HOST"));
    c.port = env.value(QStringLiteral("BALANCA_PG_PORT")).toInt();
    c.socketDir = env.value(QStringLiteral("BALANCA_PG_SOCKET_DIR"));
    c.adminUser = env.value(QStringLiteral("BALANCA_PG_ADMIN_USER"));
    c.adminPassword = readFirstLine(env.value(QStringLiteral("BALANCA_PG_ADMIN_PASSWORD_FILE")));
    c.demoPassword = readFirstLine(env.value(QStringLiteral("BALANCA_PG_DEMO_PASSWORD_FILE")));
    if (env.contains(QStringLiteral("BALANCA_PG_ROLE_PASSWORD_FILE")))
        c.rolePassword = readFirstLine(env.value(QStringLiteral("BALANCA_PG_ROLE_PASSWORD_FILE")));
    c.templateDb = env.value(QStringLiteral("BALANCA_PG_TEMPLATE"));
    c.demoDb = env.value(QStringLiteral("BALANCA_PG_DEMO_DB"));
    c.serverLog = env.value(QStringLiteral("BALANCA_PG_LOG"));
    c.adminPassFile = env.value(QStringLiteral("BALANCA_PG_ADMIN_PGPASS"));
    return c;
}

QSqlDatabase open(const QString &connName, const QString &db, const QString &user, const QString &password)
{
    const Cluster &c = cluster();
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connName);
    d.setHostName(c.host);
    d.setPort(c.port);
    d.setDatabaseName(db);
    d.setUserName(user);
    d.setPassword(password);
    if (!d.open()) {
        const QString err = d.lastError().text();
        // removeDatabase wants no QSqlDatabase still referring to the connection, so d is reset
        // first, after its error text has been copied.
        d = QSqlDatabase();
        QSqlDatabase::removeDatabase(connName);
        throw std::runtime_error((QStringLiteral("cannot connect to ") + db + QStringLiteral(" as ") + user + QStringLiteral(": ") + err).toStdString());
    }
    return d;
}

void run(QSqlDatabase &d, const QString &sql)
{
    QSqlQuery q(d);
    if (!q.exec(sql))
        throw std::runtime_error((sql + QStringLiteral(": ") + q.lastError().text()).toStdString());
}

// Creating and dropping databases goes through one admin connection on the maintenance database.
QSqlDatabase maintenance()
{
    const QString name = QStringLiteral("testsupport-maintenance");
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name);
    const Cluster &c = cluster();
    return open(name, QStringLiteral("postgres"), c.adminUser, c.adminPassword);
}

} // namespace

const Cluster &cluster()
{
    // Initialised on the first call; if loadCluster throws, the next call tries again.
    static const Cluster c = loadCluster();
    return c;
}

TestDatabase::TestDatabase(Source source)
{
    // Twenty hex digits after "t_" make 22 characters, below PostgreSQL's 63-byte limit for names.
    // Lower case and a leading letter let the name go unquoted into SQL and still equal the one
    // used to connect.
    m_name = QStringLiteral("t_%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(20));
    const Cluster &c = cluster();
    QSqlDatabase m = maintenance();
    // PostgreSQL refuses to copy a template while other sessions are connected to it, so no
    // connection to these databases may stay open.
    const QString modelo = source == Source::Demo ? c.demoDb : source == Source::Empty ? QStringLiteral("template0") : c.templateDb;
    run(m, QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(m_name, modelo));
}

TestDatabase::~TestDatabase()
{
    for (const QString &conn : std::as_const(m_connections)) {
        {
            // Passing false avoids reopening a closed connection, and the inner block destroys
            // this handle before removeDatabase runs.
            QSqlDatabase d = QSqlDatabase::database(conn, false);
            d.close();
        }
        QSqlDatabase::removeDatabase(conn);
    }
    try {
        QSqlDatabase m = maintenance();
        // FORCE ends sessions still connected to the database, which would otherwise block the
        // drop.
        run(m, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name));
    } catch (const std::exception &e) {
        qWarning("%s", e.what());
    }
}

QSqlDatabase TestDatabase::connect(const QString &user, const QString &password)
{
    static QAtomicInt counter;
    // The counter is shared by all instances, so a second connection for the same user gets a new
    // name instead of replacing the first.
    const QString conn = QStringLiteral("%1-%2-%3").arg(m_name, user).arg(counter.fetchAndAddRelaxed(1));
    QSqlDatabase d = open(conn, m_name, user, password);
    m_connections << conn;
    return d;
}

QSqlDatabase TestDatabase::connectAdmin()
{
    return connect(cluster().adminUser, cluster().adminPassword);
}

QSqlDatabase TestDatabase::connectOperator(const QString &login)
{
    QSqlDatabase d = connect(login, cluster().demoPassword);
    // The session stays logged in as the operator, but its privileges are now those of tervo_user,
    // on this connection only.
    run(d, QStringLiteral("SET ROLE tervo_user"));
    return d;
}

void TestDatabase::exec(const QString &sql)
{
    QSqlDatabase d = QSqlDatabase::contains(m_name + QStringLiteral("-admin")) ? QSqlDatabase::database(m_name + QStringLiteral("-admin"))
                                                              : QSqlDatabase();
    // The admin connection is opened on first use and then kept, so session settings made by one
    // exec still hold in the next.
    if (!d.isValid()) {
        d = open(m_name + QStringLiteral("-admin"), m_name, cluster().adminUser, cluster().adminPassword);
        m_connections << m_name + QStringLiteral("-admin");
    }
    run(d, sql);
}

QVariant TestDatabase::scalar(const QString &sql)
{
    exec(QStringLiteral("SELECT 1")); // makes sure the admin connection exists
    QSqlDatabase d = QSqlDatabase::database(m_name + QStringLiteral("-admin"));
    QSqlQuery q(d);
    // A query that returns no row throws just as a failed one does; otherwise only the first
    // column of the first row is returned.
    if (!q.exec(sql) || !q.next())
        throw std::runtime_error((sql + QStringLiteral(": ") + q.lastError().text()).toStdString());
    return q.value(0);
}

} // namespace testsupport
