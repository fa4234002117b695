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
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalRunner.h"
#include "platform/widgets/ErrorReport.h"
#include "weighing/list/U_Balanca.h"

#include <QSqlDatabase>

// No exception may leave an entry point: the host is plain C.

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
        database.closeDataSets();
        database.close();
        if (!handle)
            throw db::DbError(QStringLiteral("O identificador recebido não é uma conexão aberta com o banco de dados"));
        const QSqlDatabase &host = *static_cast<const QSqlDatabase *>(handle);
        database.adoptHandle(host);
        const QString lines = SincronizarSessao();
        database.releaseHandle();
        database.setParams(lines.isEmpty() ? QStringList() : lines.split(u'\n'));
        database.adoptHandle(host);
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
