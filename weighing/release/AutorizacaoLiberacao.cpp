#include "AutorizacaoLiberacao.h"

#include "U_LoginOrdemCompra.h"
#include "platform/db/Query.h"
#include "platform/ui/ModalRunner.h"
#include "weighing/sql/CamposRomaneios.h"

namespace liberacao {

Autorizante autorizaLiberacao(QWidget *parent, db::Query &funcionario)
{
    TF_LoginOrdemCompra login(parent);
    ui::runModal(login);
    if (!login.conectou)
        return {};
    Autorizante a;
    a.usuario = login.current_user.trimmed();
    funcionario.close();
    funcionario.paramByName(campos::romaneios::Username).setAsString(a.usuario);
    funcionario.open();
    const bool pode = !funcionario.isEmpty()
                      && funcionario.fieldByName(campos::romaneios::LiberaCarregamentoDivergente).asInteger() == 1;
    a.autorizacao = pode ? Autorizacao::Autorizada : Autorizacao::SemPermissao;
    return a;
}

} // namespace liberacao
