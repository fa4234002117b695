#pragma once
// Modal dialogs are shown through here, so a test can answer them instead of blocking.
#include <functional>

class QDialog;

namespace ui {

using ModalHandler = std::function<int(QDialog &dialog)>;

// dialog.exec(), or the installed handler's result.
int runModal(QDialog &dialog);

// Replaces exec(); an empty handler restores it. Returns the previous handler.
ModalHandler setModalHandler(ModalHandler handler);

} // namespace ui
