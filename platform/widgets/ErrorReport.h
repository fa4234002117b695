#pragma once
// Controls run inside Qt's event handlers, where no exception may escape. A failure there (a
// field refusing the text typed on leaving a control, a cursor move the dataset refused) is
// handed to one process-wide handler instead; the forms route it to their message service.
#include <exception>
#include <functional>

class QWidget;

namespace widgets {

// source: the control that failed; error: what it caught (rethrow it to look inside).
using ErrorHandler = std::function<void(QWidget *source, std::exception_ptr error)>;

// An empty handler restores the default, which writes a warning and ignores db::Abort.
void setErrorHandler(ErrorHandler handler);
// The handler is called from the event loop, after the event that failed has finished (a box
// opened in the middle of a focus change would upset it); a source deleted meanwhile is null.
void reportError(QWidget *source, std::exception_ptr error);

} // namespace widgets
