#pragma once
// A question whose default button is named: Enter answers it. A question whose "Yes" loses data
// defaults to the safe answer.
#include "MessageService.h"

namespace ui {

Answer showMessage(const QString &text, MessageType type, Buttons buttons, Answer defaultAnswer);

} // namespace ui
