#pragma once
// Who releases a divergence: an employee logged in with their own database login in the
// authorising login, whose employee record allows releasing weight divergences.
#include <QString>

class QWidget;
namespace db {
class Query;
}

namespace liberacao {

enum class Autorizacao { NaoConectou, SemPermissao, Autorizada };

struct Autorizante {
    Autorizacao autorizacao = Autorizacao::NaoConectou;
    QString usuario; // the login the server accepted, not the text as typed
};

// Shows the authorising login modally; funcionario runs the employee statement (USERNAME).
Autorizante autorizaLiberacao(QWidget *parent, db::Query &funcionario);

} // namespace liberacao
