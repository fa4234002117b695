/*
 * Runs a function and keeps its exceptions from reaching the caller. An Abort ends it quietly;
 * anything else goes to the one process-wide handler or, without one, to an error message.
 */
#include "HandlerGuard.h"

#include "MessageService.h"
#include "platform/db/Abort.h"
#include "platform/db/DbError.h"

#include <QString>

namespace ui {

namespace {
ExceptionHandler &installed()
{
    static ExceptionHandler h;
    return h;
}

QString textOf(const std::exception &e)
{
    // A DbError supplies its own message; other texts are read as UTF-8.
    if (const auto *d = dynamic_cast<const db::DbError *>(&e))
        return d->message();
    return QString::fromUtf8(e.what());
}
} // namespace

void setExceptionHandler(ExceptionHandler handler)
{
    installed() = std::move(handler);
}

void handleException(const std::exception &e)
{
    if (installed()) {
        try {
            installed()(e);
            return;
        } catch (const std::exception &inner) {
            // The handler itself failed (for example the connection is gone): show both texts raw.
            showMessage(textOf(e) + QStringLiteral("\n\n") + textOf(inner), MessageType::Error);
            return;
        } catch (...) {
        }
    }
    // Reached without a handler, or when the handler threw something not derived from
    // std::exception.
    showMessage(textOf(e), MessageType::Error);
}

bool guarded(const std::function<void()> &fn)
{
    try {
        fn();
        return true;
    } catch (const db::Abort &) {
        // Caught ahead of the general clauses, so handleException() is not called for it.
        return false;
    } catch (const std::exception &e) {
        handleException(e);
        return false;
    } catch (...) {
        handleException(std::runtime_error("Erro desconhecido"));
        return false;
    }
}

} // namespace ui
