#include "SessaoHost.h"

#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <cstdio>
#include <libpq-fe.h>

namespace {

QString readSecret(const QString &path)
{
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readLine()).trimmed();
}

PGconn *pgConnection(const QSqlDatabase &db)
{
    if (!db.isValid() || !db.driver())
        return nullptr;
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || (qstrcmp(h.typeName(), "pg_conn*") != 0 && qstrcmp(h.typeName(), "PGconn*") != 0))
        return nullptr;
    return *static_cast<PGconn *const *>(h.constData());
}

// A secret travels as a libpq parameter, never in a statement's text: Qt's driver writes bound
// values into the text of its EXECUTE, which the server logs when the statement fails.
bool execSecret(QSqlDatabase &db, const char *sql, const QString &secret, QString *error)
{
    PGconn *c = pgConnection(db);
    if (!c) {
        *error = QStringLiteral("conexão sem identificador do PostgreSQL");
        return false;
    }
    const QByteArray value = secret.toUtf8();
    const char *values[] = {value.constData()};
    PGresult *r = PQexecParams(c, sql, 1, nullptr, values, nullptr, nullptr, 0);
    const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK || PQresultStatus(r) == PGRES_COMMAND_OK;
    if (!ok) {
        const char *m = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
        *error = QString::fromUtf8(m ? m : PQerrorMessage(c)).trimmed();
    }
    PQclear(r);
    return ok;
}

bool exec(QSqlDatabase &db, const QString &sql, const QVariantList &values, QString *error)
{
    QSqlQuery q(db);
    bool ok;
    if (values.isEmpty()) {
        ok = q.exec(sql); // utility statements (SET ROLE) cannot be prepared
    } else {
        q.prepare(sql);
        for (const QVariant &v : values)
            q.addBindValue(v);
        ok = q.exec();
    }
    if (ok)
        return true;
    *error = q.lastError().databaseText().trimmed();
    return false;
}

} // namespace

ConfiguracaoHost ConfiguracaoHost::fromEnvironment()
{
    ConfiguracaoHost c;
    c.host = qEnvironmentVariable("BALANCA_DB_HOST", QStringLiteral("127.0.0.1"));
    c.port = qEnvironmentVariableIntValue("BALANCA_DB_PORT");
    c.database = qEnvironmentVariable("BALANCA_DB_NAME");
    c.user = qEnvironmentVariable("BALANCA_DB_USER");
    c.passwordFile = qEnvironmentVariable("BALANCA_DB_PASSWORD_FILE");
    c.rolePasswordFile = qEnvironmentVariable("BALANCA_ROLE_PASSWORD_FILE", QStringLiteral("/etc/balanca/role-password"));
    c.language = qEnvironmentVariable("BALANCA_LANGUAGE", QStringLiteral("1"));
    c.company = qEnvironmentVariable("BALANCA_COMPANY", QStringLiteral("1"));
    return c;
}

SessaoHost::SessaoHost(ConfiguracaoHost configuracao, QObject *parent)
    : QObject(parent), m_config(std::move(configuracao))
{
}

SessaoHost::~SessaoHost()
{
    if (m_timer)
        m_timer->stop();
    liberaAnterior();
    if (!m_nome.isEmpty()) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_nome);
    }
}

bool SessaoHost::abre(QString *erro)
{
    // Each session under a name of its own: the module still holds the lost one until it takes
    // the new one, and a reopened connection under the same name would be handed to it unprepared.
    const QString nome = QStringLiteral("suite-host-%1").arg(++m_geracao);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nome);
    db.setHostName(m_config.host);
    if (m_config.port > 0)
        db.setPort(m_config.port);
    db.setDatabaseName(m_config.database);
    db.setUserName(m_config.user);
    db.setPassword(readSecret(m_config.passwordFile));
    if (!db.open()) {
        *erro = QStringLiteral("não foi possível conectar a %1 como %2: %3")
                    .arg(m_config.database, m_config.user, db.lastError().databaseText().trimmed());
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(nome);
        return false;
    }
    const QString antigo = m_nome;
    std::swap(db, m_db);
    m_nome = nome;
    if (!prepara(erro)) {
        std::swap(db, m_db);
        m_nome = antigo;
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(nome);
        return false;
    }
    // The lost session goes once the module holds the new one (liberaAnterior).
    db = QSqlDatabase();
    if (!antigo.isEmpty())
        m_anteriores << antigo;
    return true;
}

void SessaoHost::liberaAnterior()
{
    for (const QString &nome : std::as_const(m_anteriores)) {
        QSqlDatabase::database(nome, false).close();
        QSqlDatabase::removeDatabase(nome);
    }
    m_anteriores.clear();
}

bool SessaoHost::prepara(QString *erro)
{
    QString error;
    const QString rolePassword = readSecret(m_config.rolePasswordFile);
    if (!execSecret(m_db, "SELECT tervo.habilitar_role('tervo_user', $1)", rolePassword, &error) ||
        !exec(m_db, QStringLiteral("SET ROLE tervo_user"), {}, &error) ||
        !exec(m_db, QStringLiteral("SELECT tervo.set_nls_parameters()"), {}, &error) ||
        !exec(m_db, QStringLiteral("SELECT pkg_tervo.set_empresa(?::numeric)"), {m_config.company.toDouble()}, &error)) {
        *erro = QStringLiteral("não foi possível preparar a sessão: %1").arg(error);
        return false;
    }
    // Connection parameters handed to the module (never the password).
    const QList<QPair<QString, QString>> params{
        {QStringLiteral("SERVER NAME"),
         QStringLiteral("%1:%2/%3").arg(m_config.host).arg(m_config.port > 0 ? m_config.port : 5432).arg(m_config.database)},
        {QStringLiteral("USER NAME"), m_config.user},
        {QStringLiteral("SQLPASSTHRU MODE"), QStringLiteral("SHARED AUTOCOMMIT")},
        {QStringLiteral("LANGUAGE"), m_config.language},
        {QStringLiteral("DEFAULT COMPANY"), m_config.company}};
    int order = 0;
    for (const auto &p : params)
        if (!exec(m_db, QStringLiteral("INSERT INTO tervo.tervo_session (name, n_value, c_value) VALUES (?, ?, ?)"),
                  {QStringLiteral("*BDE*") + p.first, ++order, p.second}, &error)) {
            *erro = QStringLiteral("não foi possível gravar os parâmetros da sessão: %1").arg(error);
            return false;
        }
    return true;
}

bool SessaoHost::viva()
{
    PGconn *c = pgConnection(m_db);
    if (!c)
        return false;
    // A server that ended the backend sent its notice and closed the socket; libpq learns it only
    // when it reads, and reading is harmless while no statement is under way.
    // The server's goodbye and the closed socket may come in two reads.
    for (int leitura = 0; leitura < 2; ++leitura)
        if (PQstatus(c) == CONNECTION_OK && PQtransactionStatus(c) != PQTRANS_ACTIVE && !PQisBusy(c))
            PQconsumeInput(c);
    return PQstatus(c) == CONNECTION_OK;
}

void SessaoHost::vigia(std::function<void(QSqlDatabase &)> entrega, int intervalMs)
{
    m_entrega = std::move(entrega);
    if (!m_timer) {
        m_timer = new QTimer(this);
        connect(m_timer, &QTimer::timeout, this, [this] { verifica(); });
    }
    m_timer->start(intervalMs);
}

bool SessaoHost::verifica()
{
    if (viva())
        return false;
    if (!m_perdida) {
        m_perdida = true;
        std::fprintf(stderr, "suite-host: database session lost, reconnecting\n");
        emit sessaoPerdida();
    }
    QString erro;
    if (!abre(&erro))
        return false; // the server is not back yet: next tick
    m_perdida = false;
    std::fprintf(stderr, "suite-host: database session reopened and handed over\n");
    if (m_entrega)
        m_entrega(m_db);
    liberaAnterior();
    emit sessaoRetomada();
    return true;
}
