#include "ModuleApplication.h"

#include "U_Datamodule_Library.h"
#include "U_Erro.h"
#include "U_TERVO.h"
#include "platform/format/FormatSettings.h"
#include "weighing/list/U_Balanca.h"

#include <QCoreApplication>

QPointer<TF_Balanca> F_Balanca;

namespace {
TModuleApplication *instance = nullptr;
} // namespace

TModuleApplication::TModuleApplication()
    : serverClock([] { return DataHoraServidor(); }), localClock([] { return QDateTime::currentDateTime(); })
{
    setObjectName(QStringLiteral("balanca"));
    F_Erro = new TF_Erro;
    DataModule_Library = new TDataModule_Library(this);
    fmt::FormatSettings settings = fmt::FormatSettings::current();
    settings.shortDateFormat = QStringLiteral("dd/mm/yyyy");
    fmt::FormatSettings::setCurrent(settings);
}

TModuleApplication::~TModuleApplication()
{
    delete F_Balanca.data();
    delete F_Erro;
    F_Erro = nullptr;
    DataModule_Library = nullptr;
}

TModuleApplication &ModuleApplication()
{
    if (!instance)
        instance = new TModuleApplication;
    return *instance;
}

bool ModuleApplicationExists()
{
    return instance != nullptr;
}

void DestroyModuleApplication()
{
    delete instance;
    instance = nullptr;
}

bool RelogiosDivergentes(const QDateTime &servidor, const QDateTime &local)
{
    constexpr qint64 tresHoras = 3 * 60 * 60 * 1000;
    return servidor.addMSecs(-tresHoras) > local || servidor.addMSecs(tresHoras) < local;
}

// The library's load and unload: the host loads the module after creating its application object.
__attribute__((constructor)) static void libraryLoaded()
{
    if (QCoreApplication::instance())
        ModuleApplication();
}

__attribute__((destructor)) static void libraryUnloaded()
{
    // Widgets can only go while the host's application object still exists.
    if (QCoreApplication::instance())
        DestroyModuleApplication();
}
