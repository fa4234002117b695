// suite-host: the host application of the suite, as far as the weighbridge module needs one.
// It opens the database connection, prepares the session as the suite does (application role,
// language settings, company), hands its connection parameters to the module through the session
// table, loads libbalanca.so and calls DBSync, Ex_F_Balancao and LibExit, then unloads it.
//
// Connection settings come from the environment, never from the command line:
//   BALANCA_DB_HOST, BALANCA_DB_PORT, BALANCA_DB_NAME, BALANCA_DB_USER,
//   BALANCA_DB_PASSWORD_FILE (a file holding the login's password),
//   BALANCA_ROLE_PASSWORD_FILE (the application role's password; default /etc/balanca/role-password).
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QSqlDriver>
#include <cstdio>
#include <libpq-fe.h>

namespace {

using DBSyncFn = void (*)(void *, void *, void *);
using ExFn = void (*)(void *, bool);
using LibExitFn = void (*)();

bool g_dialogs = true;

int fail(int code, const QString &text)
{
    std::fprintf(stderr, "suite-host: %s\n", qPrintable(text));
    if (g_dialogs)
        QMessageBox::critical(nullptr, QStringLiteral("suite-host"), text);
    return code;
}

QString readSecret(const QString &path)
{
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readLine()).trimmed();
}

// A secret travels as a libpq parameter, never in a statement's text: Qt's driver writes bound
// values into the text of its EXECUTE, which the server logs when the statement fails.
bool execSecret(QSqlDatabase &db, const char *sql, const QString &secret, QString *error)
{
    const QVariant h = db.driver()->handle();
    PGconn *c = h.isValid() ? *static_cast<PGconn *const *>(h.constData()) : nullptr;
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

// Closes whatever window is up after the given time: for smoke runs without an operator. With a
// file name, the window is saved as a picture first.
void closeWindowsAfter(int ms, const QString &screenshot)
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, qApp, [screenshot] {
        static bool saved = false;
        QWidget *top = QApplication::activeModalWidget();
        if (!top)
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && !top)
                    top = w;
        if (top && !saved && !screenshot.isEmpty()) {
            saved = true;
            top->grab().save(screenshot);
        }
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
    });
    QTimer::singleShot(ms, timer, [timer] { timer->start(100); });
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("suite-host"));
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Host application: loads the weighbridge module into its own session."));
    cli.addHelpOption();
    QCommandLineOption moduleOpt(QStringLiteral("module"), QStringLiteral("Path of libbalanca.so."), QStringLiteral("path"));
    QCommandLineOption languageOpt(QStringLiteral("language"), QStringLiteral("1 Portuguese, 2 Spanish, 3 English."), QStringLiteral("n"));
    QCommandLineOption companyOpt(QStringLiteral("company"), QStringLiteral("Default company code."), QStringLiteral("code"));
    QCommandLineOption nonModalOpt(QStringLiteral("non-modal"), QStringLiteral("Show the weighing screen non-modally."));
    QCommandLineOption exitAfterOpt(QStringLiteral("exit-after-ms"), QStringLiteral("Close the screens after this time (smoke runs)."), QStringLiteral("ms"));
    QCommandLineOption screenshotOpt(QStringLiteral("screenshot"), QStringLiteral("With --exit-after-ms: save the screen as a picture first."), QStringLiteral("file"));
    cli.addOptions({moduleOpt, languageOpt, companyOpt, nonModalOpt, exitAfterOpt, screenshotOpt});
    cli.process(app);

    if (cli.isSet(exitAfterOpt)) {
        g_dialogs = false;
        closeWindowsAfter(cli.value(exitAfterOpt).toInt(), cli.value(screenshotOpt));
    }
    const QString language = cli.isSet(languageOpt) ? cli.value(languageOpt) : qEnvironmentVariable("BALANCA_LANGUAGE", QStringLiteral("1"));
    const QString company = cli.isSet(companyOpt) ? cli.value(companyOpt) : qEnvironmentVariable("BALANCA_COMPANY", QStringLiteral("1"));

    // Connection
    const QString host = qEnvironmentVariable("BALANCA_DB_HOST", QStringLiteral("127.0.0.1"));
    const int port = qEnvironmentVariableIntValue("BALANCA_DB_PORT");
    const QString dbName = qEnvironmentVariable("BALANCA_DB_NAME");
    const QString user = qEnvironmentVariable("BALANCA_DB_USER");
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("suite-host"));
    db.setHostName(host);
    if (port > 0)
        db.setPort(port);
    db.setDatabaseName(dbName);
    db.setUserName(user);
    db.setPassword(readSecret(qEnvironmentVariable("BALANCA_DB_PASSWORD_FILE")));
    if (!db.open())
        return fail(2, QStringLiteral("não foi possível conectar a %1 como %2: %3")
                           .arg(dbName, user, db.lastError().databaseText().trimmed()));

    // The session as the suite prepares it.
    QString error;
    const QString rolePassword = readSecret(qEnvironmentVariable("BALANCA_ROLE_PASSWORD_FILE", QStringLiteral("/etc/balanca/role-password")));
    if (!execSecret(db, "SELECT tervo.habilitar_role('tervo_user', $1)", rolePassword, &error) ||
        !exec(db, QStringLiteral("SET ROLE tervo_user"), {}, &error) ||
        !exec(db, QStringLiteral("SELECT tervo.set_nls_parameters()"), {}, &error) ||
        !exec(db, QStringLiteral("SELECT pkg_tervo.set_empresa(?::numeric)"), {company.toDouble()}, &error))
        return fail(2, QStringLiteral("não foi possível preparar a sessão: %1").arg(error));

    // Connection parameters handed to the module (never the password).
    const QList<QPair<QString, QString>> params{
        {QStringLiteral("SERVER NAME"), QStringLiteral("%1:%2/%3").arg(host).arg(port > 0 ? port : 5432).arg(dbName)},
        {QStringLiteral("USER NAME"), user},
        {QStringLiteral("SQLPASSTHRU MODE"), QStringLiteral("SHARED AUTOCOMMIT")},
        {QStringLiteral("LANGUAGE"), language},
        {QStringLiteral("DEFAULT COMPANY"), company}};
    int order = 0;
    for (const auto &p : params)
        if (!exec(db, QStringLiteral("INSERT INTO tervo.tervo_session (name, n_value, c_value) VALUES (?, ?, ?)"),
                  {QStringLiteral("*BDE*") + p.first, ++order, p.second}, &error))
            return fail(2, QStringLiteral("não foi possível gravar os parâmetros da sessão: %1").arg(error));

    // The module
    QString modulePath = cli.value(moduleOpt);
    if (modulePath.isEmpty())
        modulePath = QDir(QApplication::applicationDirPath()).filePath(QStringLiteral("../libbalanca.so"));
    QLibrary module(modulePath);
    if (!module.load())
        return fail(3, QStringLiteral("o módulo %1 não pôde ser carregado: %2").arg(modulePath, module.errorString()));
    auto dbSync = reinterpret_cast<DBSyncFn>(module.resolve("DBSync"));
    auto exBalancao = reinterpret_cast<ExFn>(module.resolve("Ex_F_Balancao"));
    auto libExit = reinterpret_cast<LibExitFn>(module.resolve("LibExit"));
    const QStringList missing = [&] {
        QStringList m;
        if (!dbSync) m << QStringLiteral("DBSync");
        if (!exBalancao) m << QStringLiteral("Ex_F_Balancao");
        if (!libExit) m << QStringLiteral("LibExit");
        return m;
    }();
    if (!missing.isEmpty()) {
        module.unload();
        return fail(4, QStringLiteral("o módulo %1 não exporta %2").arg(modulePath, missing.join(QStringLiteral(", "))));
    }
    std::fprintf(stderr, "suite-host: module %s loaded\n", qPrintable(modulePath));

    const bool modal = !cli.isSet(nonModalOpt);
    dbSync(nullptr, &db, nullptr);
    exBalancao(nullptr, modal);
    if (!modal)
        app.exec(); // until the operator closes the screen
    libExit();
    if (!module.unload())
        std::fprintf(stderr, "suite-host: module stays loaded: %s\n", qPrintable(module.errorString()));
    else
        std::fprintf(stderr, "suite-host: module released\n");
    return 0;
}
