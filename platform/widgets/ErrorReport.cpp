#include "ErrorReport.h"

#include "platform/db/Abort.h"
#include "platform/db/DbError.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QWidget>

namespace widgets {

namespace {

void warn(QWidget *source, std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const db::Abort &) {
    } catch (const db::DbError &e) {
        qWarning().noquote() << (source ? source->objectName() : QString()) << e.message();
    } catch (const std::exception &e) {
        qWarning().noquote() << (source ? source->objectName() : QString()) << e.what();
    } catch (...) {
        qWarning().noquote() << (source ? source->objectName() : QString()) << "unknown error";
    }
}

ErrorHandler &handlerSlot()
{
    static ErrorHandler handler;
    return handler;
}

void deliver(QWidget *source, std::exception_ptr error)
{
    const ErrorHandler &h = handlerSlot();
    if (!h) {
        warn(source, error);
        return;
    }
    try {
        h(source, error);
    } catch (...) {
        // The handler runs inside an event as well: nothing may leave it.
        warn(source, std::current_exception());
    }
}

} // namespace

void setErrorHandler(ErrorHandler handler)
{
    handlerSlot() = std::move(handler);
}

void reportError(QWidget *source, std::exception_ptr error)
{
    if (!error)
        return;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        deliver(source, error);
        return;
    }
    // Handed over from the event loop: a message box opened in the middle of a focus change or
    // a selection change would upset it.
    QPointer<QWidget> guard(source);
    QMetaObject::invokeMethod(app, [guard, error] { deliver(guard.data(), error); }, Qt::QueuedConnection);
}

} // namespace widgets
