/*
 * Owns the module's database connection and prepares each session that the connection opens. The
 * constructor installs the connect hook, loads the grid translations and starts the timer that
 * looks for a lost session. On connecting, the hook enables the application role, then applies the
 * session's format settings, then selects the company.
 */
#include "U_Datamodule_Library.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/LostConnection.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/HandlerGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// Null until set from outside, since the constructor does not assign it;
// StringTable::activeLanguage tests for that.
TDataModule_Library *DataModule_Library = nullptr;

namespace {
// The design-time parameters: placeholders only, replaced by the host's list on DBSync.
const QStringList designTimeParams{
    QStringLiteral("SERVER NAME="), QStringLiteral("NET PROTOCOL=TNS"), QStringLiteral("OPEN MODE=READ/WRITE"),
    QStringLiteral("SCHEMA CACHE SIZE=8"), QStringLiteral("LANGDRIVER=BLLT1PT0"), QStringLiteral("SQLQRYMODE=SERVER"),
    QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"), QStringLiteral("SCHEMA CACHE TIME=-1"),
    QStringLiteral("MAX ROWS=-1"), QStringLiteral("BATCH COUNT=200"), QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
    QStringLiteral("SCHEMA CACHE DIR="), QStringLiteral("ENABLE BCD=FALSE"), QStringLiteral("ENABLE INTEGERS=FALSE"),
    QStringLiteral("LIST SYNONYMS=NONE"), QStringLiteral("ROWSET SIZE=20"), QStringLiteral("BLOBS TO CACHE=6144"),
    QStringLiteral("BLOB SIZE=8192"), QStringLiteral("USER NAME="), QStringLiteral("PASSWORD="),
    QStringLiteral("DEFAULT COMPANY=1")};
} // namespace

TDataModule_Library::TDataModule_Library(QObject *owner) : QObject(owner)
{
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1.setParams(designTimeParams);
    // Installed at construction so that it is in place before Database1 is opened, because the
    // settings it makes belong to the new session.
    Database1.afterConnect = [this](db::Database &d) { Database1AfterConnect(d); };
    DataModuleCreate();
    connect(&m_vigia, &QTimer::timeout, this, [this] { vigiaConexao(); });
    m_vigia.start(500);
}

void TDataModule_Library::vigiaConexao()
{
    // Once the loss has been reported the flag ends the check here, and the state of the session
    // is not looked at again until the flag is cleared.
    if (perdaAvisada || !db::handleLost(Database1))
        return;
    // Set before the error is shown: a modal dialog keeps the event loop running, so the timer can
    // fire again while it is open.
    perdaAvisada = true;
    // Thrown inside the guard so that the loss takes the same path to the operator as an error
    // raised by an action.
    ui::guarded([] { throw db::lostConnectionError(); });
}

QString TDataModule_Library::gridLocalizerPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("traducaogrid.ini"));
}

void TDataModule_Library::DataModuleCreate()
{
    const QString path = gridLocalizerPath();
    // The translation file is optional; without it the localiser is left as constructed.
    if (QFileInfo::exists(path))
        cxLocalizer.loadFromFile(path);
}

QString TDataModule_Library::rolePasswordPath()
{
    const QString fromEnv = qEnvironmentVariable("BALANCA_ROLE_PASSWORD_FILE");
    // A variable that is set but empty counts as not set.
    return fromEnv.isEmpty() ? QStringLiteral("/etc/balanca/role-password") : fromEnv;
}

QString TDataModule_Library::readRolePassword()
{
    QFile f(rolePasswordPath());
    // A file that cannot be opened stops the connection setup with an error naming the path.
    if (!f.open(QIODevice::ReadOnly))
        throw db::DbError(QStringLiteral("Senha da role da aplicação não configurada (%1)").arg(rolePasswordPath()));
    // Reads the first line and strips the surrounding blanks, including the line end.
    return QString::fromUtf8(f.readLine()).trimmed();
}

void TDataModule_Library::Database1AfterConnect(db::Database &sender)
{
    {
        // The role's password is checked by the server before the role is enabled. It travels as
        // a libpq parameter: a failing statement is logged with its text, never with parameters.
        db::execParams(sender.connection(), QStringLiteral("SELECT tervo.habilitar_role('tervo_user', $1)"),
                       {readRolePassword()});
        // Must follow the call above, which enables the role for this session.
        db::TempQuery q(sender.databaseName());
        q->setSql(QStringLiteral("SET ROLE tervo_user"));
        q->execSql();
    }
    {
        db::TempQuery q(sender.databaseName());
        q->setSql(QStringLiteral("SELECT tervo.set_nls_parameters()"));
        q->open();
    }
    {
        bool ok = false;
        // An empty or non-numeric parameter fails the conversion and selects company 1.
        double empresa = sender.param(QStringLiteral("DEFAULT COMPANY")).trimmed().toDouble(&ok);
        if (!ok)
            empresa = 1;
        db::TempQuery q(sender.databaseName());
        q->setSql(QStringLiteral("SELECT pkg_tervo.set_empresa(:empresa)"));
        q->paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
        q->open();
    }
}

// Changes the company of the current session and does not write the DEFAULT COMPANY parameter,
// from which Database1AfterConnect takes the company of a new connection.
void TDataModule_Library::SetEmpresa(double empresa)
{
    db::TempQuery q;
    q->setSql(QStringLiteral("SELECT pkg_tervo.set_empresa(:empresa)"));
    q->paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
    q->open();
}
