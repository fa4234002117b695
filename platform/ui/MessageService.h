#pragma once
// Every message box of the module goes through here, so tests can script the answers.
#include <QString>
#include <functional>

class QWidget;

namespace ui {

enum class MessageType { Error, Warning, Information, Confirmation };
enum class Buttons { Ok, YesNo, YesNoCancel, OkCancel };
enum class Answer { Ok, Yes, No, Cancel };

using MessageHandler = std::function<Answer(const QString &text, MessageType type, Buttons buttons)>;

// Shows a modal message box (or asks the installed handler) and returns the operator's answer.
Answer showMessage(const QString &text, MessageType type = MessageType::Information, Buttons buttons = Buttons::Ok);

// Replaces the message boxes; an empty handler restores them. Returns the previous handler.
MessageHandler setMessageHandler(MessageHandler handler);

} // namespace ui
