#pragma once
// The module's data module: the one database component "Data_Base", the language dispatcher and
// the grids' localiser.
#include "platform/db/Database.h"
#include "platform/i18n/GridLocalizer.h"
#include "platform/i18n/LanguageDispatcher.h"

#include <QObject>
#include <QTimer>

class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject *owner = nullptr);

    i18n::LanguageDispatcher siLangDispatcher_Main;
    db::Database Database1{QStringLiteral("Data_Base")};
    i18n::GridLocalizer cxLocalizer;

    // Runs when Database1 opens a connection of its own (never for the host's adopted handle).
    void Database1AfterConnect(db::Database &sender);
    void DataModuleCreate();
    void SetEmpresa(double empresa);

    // The host's session broke: the operator hears it once (the error dialog, in the session's
    // language), from the first action that fails or from this watch, which looks twice a second
    // at the adopted session's state without a round trip. A new hand-over (DBSync) re-arms it.
    bool perdaAvisada = false;
    void vigiaConexao();

    // The grids' translation file beside the host executable.
    static QString gridLocalizerPath();
    // Where the application role's password is read from: the file named by
    // BALANCA_ROLE_PASSWORD_FILE, else /etc/balanca/role-password.
    static QString rolePasswordPath();

private:
    static QString readRolePassword();
    QTimer m_vigia;
};

extern TDataModule_Library *DataModule_Library;
