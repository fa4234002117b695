/*
 * Sends modal dialogs through a single shared handler slot, falling back to the dialog's own
 * exec() while the slot is empty.
 */
#include "ModalRunner.h"

#include <QDialog>

namespace ui {

namespace {
ModalHandler &handler()
{
    static ModalHandler h;
    return h;
}
} // namespace

int runModal(QDialog &dialog)
{
    if (handler())
        return handler()(dialog);
    return dialog.exec();
}

ModalHandler setModalHandler(ModalHandler h)
{
    ModalHandler previous = std::move(handler());
    handler() = std::move(h);
    return previous;
}

} // namespace ui
