#include "Exports.h"

#include "ModuleApplication.h"
#include "U_Erro.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_Datamodule_Library.h"
#include "framework/U_TERVO.h"
#include "platform/clock/Clock.h"
#include "platform/db/DbError.h"
#include "platform/db/LostConnection.h"
#include "platform/db/OwnTransaction.h"
#include "platform/db/Savepoint.h"
#include "platform/widgets/ErrorReport.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalRunner.h"
#include "platform/widgets/ErrorReport.h"
#include "weighing/list/U_Balanca.h"

#include <QSqlDatabase>

// No exception may leave an entry point: the host is plain C.

namespace {

// How long a save waits for a row another session holds, in ms: tervo.config_tervo's
// espera_bloqueio_gravacao; 5000 when empty or unreadable, 0 = no limit.
int EsperaBloqueioGravacao()
{
    constexpr int padrao = 5000;
    try {
        // May run inside the host's transaction: a failure must not spoil it.
        db::Savepoint guarda(DataModule_Library->Database1, QStringLiteral("balanca_config"));
        const QVariant v = LerConfiguracao(QStringLiteral("espera_bloqueio_gravacao"));
        guarda.release();
        bool ok = false;
        const int ms = v.toInt(&ok);
        return v.isNull() || !ok || ms < 0 ? padrao : ms;
    } catch (const std::exception &) {
        return padrao;
    }
}

} // namespace

void DBSync(void *, void *handle, void *)
{
    ui::guarded([handle] {
        ModuleApplication();
        ui::setExceptionHandler([](const std::exception &e) {
            if (F_Erro)
                F_Erro->Translate(nullptr, e);
            else
                ui::showMessage(QString::fromUtf8(e.what()), ui::MessageType::Error);
        });
        // A value a control could not write into its field goes the same way as any other error.
        widgets::setErrorHandler([](QWidget *, std::exception_ptr error) {
            ui::guarded([&] { std::rethrow_exception(error); });
        });
        db::Database &database = DataModule_Library->Database1;
        // The host reconnected after losing its session: the open screens keep their records and
        // the operator's unsaved input, to be saved through the new session.
        const bool retomada = handle && db::handleLost(database);
        if (!retomada) {
            database.closeDataSets();
            database.close();
        }
        if (!handle)
            throw db::DbError(QStringLiteral("O identificador recebido não é uma conexão aberta com o banco de dados"));
        const QSqlDatabase &host = *static_cast<const QSqlDatabase *>(handle);
        if (retomada) {
            database.adoptHandle(host);
            const QString lines = SincronizarSessao();
            database.setParams(lines.isEmpty() ? QStringList() : lines.split(u'\n'));
        } else {
            database.adoptHandle(host);
            const QString lines = SincronizarSessao();
            database.releaseHandle();
            database.setParams(lines.isEmpty() ? QStringList() : lines.split(u'\n'));
            database.adoptHandle(host);
        }
        db::setLockTimeout(EsperaBloqueioGravacao());
        DataModule_Library->perdaAvisada = false;
        bool ok = false;
        int language = database.param(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
        if (!ok)
            language = 1;
        DataModule_Library->siLangDispatcher_Main.setActiveLanguage(language);
    });
}

void Ex_F_Balancao(void *, bool modal)
{
    ui::guarded([modal] {
        TModuleApplication &app = ModuleApplication();
        auto *form = new TF_Balanca(nullptr);
        form->setParent(nullptr);
        QObject::connect(&app, &QObject::destroyed, form, [form] { delete form; });
        F_Balanca = form;
        const QDateTime servidor = clocks::serverNow();
        const QDateTime local = clocks::localNow();
        if (modal) {
            struct FreeForm {
                TF_Balanca *f;
                ~FreeForm() { delete f; }
            } freeForm{form};
            if (RelogiosDivergentes(servidor, local)) {
                ui::showMessage(QObject::tr("Data/hora do servidor é muito diferente do computador local."),
                                ui::MessageType::Warning, ui::Buttons::Ok);
                return;
            }
            ui::runModal(*form);
        } else {
            form->setAttribute(Qt::WA_DeleteOnClose, false);
            form->show();
        }
    });
}

void LibExit()
{
    ui::guarded([] {
        if (!ModuleApplicationExists())
            return;
        ui::setExceptionHandler({});
        // The multi-select search dialog and any list form stay with the application object.
        auto libera = [](auto *&form) {
            auto *f = form;
            form = nullptr;
            delete f;
        };
        libera(F_PesquisaGlobal);
        libera(F_PesquisaGlobal2);
        libera(F_PesquisaGlobal5);
        delete F_Erro;
        F_Erro = nullptr;
        delete DataModule_Library;
        DataModule_Library = nullptr;
    });
}
