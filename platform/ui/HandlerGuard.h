#pragma once
// Every event handler of the module runs inside guarded(): a silent Abort ends it quietly, any other
// exception goes to the installed exception handler (the error dialog), and nothing crosses the
// Qt event loop.
#include <exception>
#include <functional>

namespace ui {

using ExceptionHandler = std::function<void(const std::exception &)>;

// The handler that receives every exception other than Abort; empty = a plain error message box.
void setExceptionHandler(ExceptionHandler handler);
void handleException(const std::exception &e);

// Runs fn; returns false when it ended by an exception (Abort included).
bool guarded(const std::function<void()> &fn);

} // namespace ui
