/*
 * Shows a message and returns the answer, through the installed handler if there is one and
 * otherwise in a modal QMessageBox. The private helpers translate types, button sets and answers
 * to their Qt counterparts and the pressed button back to an Answer. The handler is one
 * process-wide object without a lock.
 */
#include "MessageService.h"
#include "PerguntaSegura.h"

#include <QApplication>
#include <QMessageBox>

#include <optional>

namespace ui {

namespace {

MessageHandler &handler()
{
    static MessageHandler h;
    return h;
}

QMessageBox::StandardButton standardButton(Answer answer)
{
    switch (answer) {
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Ok: break;
    }
    return QMessageBox::Ok;
}

Answer messageBox(const QString &text, MessageType type, Buttons buttons, std::optional<Answer> defaultAnswer)
{
    // Without an active window the parent is null and the box stands alone.
    QMessageBox box(QApplication::activeWindow());
    box.setText(text);
    switch (type) {
    case MessageType::Error: box.setIcon(QMessageBox::Critical); box.setWindowTitle(QObject::tr("Erro")); break;
    case MessageType::Warning: box.setIcon(QMessageBox::Warning); box.setWindowTitle(QObject::tr("Aviso")); break;
    case MessageType::Information: box.setIcon(QMessageBox::Information); box.setWindowTitle(QObject::tr("Informação")); break;
    case MessageType::Confirmation: box.setIcon(QMessageBox::Question); box.setWindowTitle(QObject::tr("Confirmação")); break;
    }
    switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    }
    // Must follow setStandardButtons(): Qt ignores a default button that the box does not contain.
    if (defaultAnswer)
        box.setDefaultButton(standardButton(*defaultAnswer));
    // Escape counts as the box's escape button: Cancel where there is one, No in a Yes/No box, Ok
    // when it is alone.
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: return Answer::Ok;
    }
}

} // namespace

Answer showMessage(const QString &text, MessageType type, Buttons buttons)
{
    if (handler())
        return handler()(text, type, buttons);
    return messageBox(text, type, buttons, std::nullopt);
}

Answer showMessage(const QString &text, MessageType type, Buttons buttons, Answer defaultAnswer)
{
    // The handler takes no default answer, so the default affects only the box.
    if (handler())
        return handler()(text, type, buttons);
    return messageBox(text, type, buttons, defaultAnswer);
}

MessageHandler setMessageHandler(MessageHandler h)
{
    MessageHandler previous = std::move(handler());
    // A moved-from std::function has an unspecified state, so the slot must be assigned again. The
    // old handler is returned so that the caller can restore it.
    handler() = std::move(h);
    return previous;
}

} // namespace ui
