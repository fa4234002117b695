// suite-host: the host application of the suite, as far as the weighbridge module needs one.
// It opens the database connection, prepares the session as the suite does (application role,
// language settings, company), hands its connection parameters to the module through the session
// table, loads libbalanca.so and calls DBSync, Ex_F_Balancao and LibExit, then unloads it. A lost
// session is reopened and handed to the module again (SessaoHost).
//
// Connection settings come from the environment, never from the command line:
//   BALANCA_DB_HOST, BALANCA_DB_PORT, BALANCA_DB_NAME, BALANCA_DB_USER,
//   BALANCA_DB_PASSWORD_FILE (a file holding the login's password),
//   BALANCA_ROLE_PASSWORD_FILE (the application role's password; default /etc/balanca/role-password).
#include "SessaoHost.h"
#include "platform/identity/SoftwareIdentity.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QTimer>
#include <cstdio>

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

// The build tree keeps the module above the host's folder, the installed package in lib/balanca.
QString defaultModulePath()
{
    const QDir hostDir(QCoreApplication::applicationDirPath());
    const QString built = hostDir.filePath(QStringLiteral("../libbalanca.so"));
    const QString installed = QDir::cleanPath(hostDir.filePath(QStringLiteral("../lib/balanca/libbalanca.so")));
    return !QFileInfo::exists(built) && QFileInfo::exists(installed) ? installed : built;
}

// What runs: the host's version, and the module's with its checksum against the build's.
QString aboutText(const QString &modulePath)
{
    const identity::SoftwareIdentity id = identity::compute(QFileInfo(modulePath).absoluteFilePath(), QStringLiteral(BALANCA_VERSION));
    QString estado;
    if (id.sha256.isEmpty())
        estado = QStringLiteral("módulo não encontrado ou ilegível");
    else if (id.confirmed())
        estado = QStringLiteral("confere com a soma do build");
    else if (id.referenceSha256.isEmpty())
        estado = QStringLiteral("sem soma de referência do build");
    else
        estado = QStringLiteral("NÃO CONFERE com a soma do build (%1)").arg(id.referenceSha256);
    return QStringLiteral("suite-host %1\nMódulo de balança %1: %2\nSHA-256 %3\n%4")
        .arg(id.version, id.modulePath, id.sha256.isEmpty() ? QStringLiteral("-") : id.sha256, estado);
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
    // --version needs no display: it is answered before the screens' application object exists.
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--version") == 0) {
            QCoreApplication core(argc, argv);
            QCommandLineParser cli;
            QCommandLineOption moduleOpt(QStringLiteral("module"), QString(), QStringLiteral("path"));
            cli.addOption(moduleOpt);
            cli.addOption(QCommandLineOption(QStringLiteral("version")));
            cli.parse(core.arguments());
            std::printf("%s\n", qPrintable(aboutText(cli.isSet(moduleOpt) ? cli.value(moduleOpt) : defaultModulePath())));
            return 0;
        }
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
    // Listed for --help; answered at the top of main.
    QCommandLineOption versionOpt(QStringLiteral("version"), QStringLiteral("Print the version and the module's checksum."));
    QCommandLineOption aboutOpt(QStringLiteral("about"), QStringLiteral("Show the version and the module's checksum in a window."));
    cli.addOptions({moduleOpt, languageOpt, companyOpt, nonModalOpt, exitAfterOpt, screenshotOpt, versionOpt, aboutOpt});
    cli.process(app);

    if (cli.isSet(exitAfterOpt)) {
        g_dialogs = false;
        closeWindowsAfter(cli.value(exitAfterOpt).toInt(), cli.value(screenshotOpt));
    }
    const QString language = cli.isSet(languageOpt) ? cli.value(languageOpt) : qEnvironmentVariable("BALANCA_LANGUAGE", QStringLiteral("1"));
    const QString company = cli.isSet(companyOpt) ? cli.value(companyOpt) : qEnvironmentVariable("BALANCA_COMPANY", QStringLiteral("1"));

    const QString modulePath = cli.isSet(moduleOpt) ? cli.value(moduleOpt) : defaultModulePath();
    if (cli.isSet(aboutOpt)) {
        const QString text = aboutText(modulePath);
        std::printf("%s\n", qPrintable(text));
        if (g_dialogs)
            QMessageBox::about(nullptr, QStringLiteral("Sobre"), text);
        return 0;
    }

    // Connection, prepared as the suite prepares it, with the hand-over rows for the module.
    ConfiguracaoHost config = ConfiguracaoHost::fromEnvironment();
    config.language = language;
    config.company = company;
    SessaoHost sessao(config);
    QString error;
    if (!sessao.abre(&error))
        return fail(2, error);

    // The module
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
    dbSync(nullptr, &sessao.conexao(), nullptr);
    // A lost session (server restarted, backend ended) is reopened and handed over again while
    // the module's screens stay open.
    sessao.vigia([dbSync](QSqlDatabase &nova) { dbSync(nullptr, &nova, nullptr); });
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
