/*
 * Builds the module's shared forms and data module as one object and takes them down again. The
 * single instance is made at library load if a Qt application exists, otherwise on the first call
 * that asks for it. The forms are reached through global pointers; LibExit nulls those it frees,
 * so the destructor's deletes pass over them harmlessly.
 */
#include "ModuleApplication.h"

#include "U_Erro.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "framework/U_Datamodule_Library.h"
#include "framework/U_TERVO.h"
#include "platform/format/FormatSettings.h"
#include "weighing/list/U_Balanca.h"

#include <QCoreApplication>

namespace {
TModuleApplication *instance = nullptr;
} // namespace

TModuleApplication::TModuleApplication()
{
    setObjectName(QStringLiteral("balanca"));
    F_PesquisaGlobal = new TF_PesquisaGlobal;
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2;
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5;
    F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report;
    F_Erro = new TF_Erro;
    // Constructed with this object as parent, unlike the forms above, which need a delete of their
    // own.
    DataModule_Library = new TDataModule_Library(this);
    fmt::FormatSettings settings = fmt::FormatSettings::current();
    settings.shortDateFormat = QStringLiteral("dd/mm/yyyy");
    fmt::FormatSettings::setCurrent(settings);
}

TModuleApplication::~TModuleApplication()
{
    delete F_Balanca.data();
    // Whatever LibExit left (it leaves the multi-select search dialog to us).
    delete F_PesquisaGlobal;
    F_PesquisaGlobal = nullptr;
    delete F_PesquisaGlobal2;
    F_PesquisaGlobal2 = nullptr;
    delete F_PesquisaGlobal5;
    F_PesquisaGlobal5 = nullptr;
    delete F_PesquisaGlobal5Report;
    F_PesquisaGlobal5Report = nullptr;
    delete F_Erro;
    F_Erro = nullptr;
    // Only the pointer is cleared: the base class destructor frees the data module as a child once
    // this body ends.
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
    // With the server at 12:00, a local 09:00 or 15:00 passes, while 08:59 or 15:01 counts as
    // divergent.
    return servidor.addMSecs(-tresHoras) > local || servidor.addMSecs(tresHoras) < local;
}

// The library's load and unload: the host loads the module after creating its application object.
__attribute__((constructor)) static void libraryLoaded()
{
    // Widgets cannot be built without an application object, so creation then waits for the first
    // ModuleApplication() call.
    if (QCoreApplication::instance())
        ModuleApplication();
}

__attribute__((destructor)) static void libraryUnloaded()
{
    // Widgets can only go while the host's application object still exists.
    if (QCoreApplication::instance())
        DestroyModuleApplication();
}
