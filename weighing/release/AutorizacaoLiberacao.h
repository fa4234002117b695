#pragma once
// Who releases a divergence: an employee logged in with their own database login in the
// authorising login, whose employee record allows releasing weight divergences.
#include <QString>

#include <optional>

class QWidget;
namespace db {
class Query;
}

namespace liberacao {

// Shows the authorising login modally; funcionario runs the employee statement (USERNAME). The
// login the server accepted (not the text as typed) when its employee may release divergences;
// nothing when the operator gave up, or was told the employee may not.
std::optional<QString> autorizaLiberacao(QWidget *parent, db::Query &funcionario);

} // namespace liberacao
