/*
 * Joins the login dialog to the permission check: the dialog yields a user name, the employee
 * statement is run for it, and the name is returned only if that record grants the release.
 */
#include "AutorizacaoLiberacao.h"

#include "U_LoginOrdemCompra.h"
#include "platform/db/Query.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalRunner.h"
#include "weighing/sql/CamposRomaneios.h"

#include <QCoreApplication>

namespace liberacao {

std::optional<QString> autorizaLiberacao(QWidget *parent, db::Query &funcionario)
{
    TF_LoginOrdemCompra login(parent);
    ui::runModal(login);
    if (!login.conectou)
        return std::nullopt;
    const QString usuario = login.current_user.trimmed();
    funcionario.close();
    funcionario.paramByName(campos::romaneios::Username).setAsString(usuario);
    funcionario.open();
    // The empty test comes first, so the field is read only when a row exists. Any value but 1
    // refuses.
    if (funcionario.isEmpty() || funcionario.fieldByName(campos::romaneios::LiberaCarregamentoDivergente).asInteger() != 1) {
        ui::showMessage(QCoreApplication::translate("liberacao", "Usuário sem permissão para Liberar Divergência de Peso!"),
                        ui::MessageType::Warning, ui::Buttons::Ok);
        return std::nullopt;
    }
    return usuario;
}

} // namespace liberacao
