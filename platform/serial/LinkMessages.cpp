/*
 * Composes the operator warnings of the links and shows them through one replaceable handler. The
 * message functions only build a caption and a text; nothing appears until a caller passes the
 * result to showMessage(). That uses the installed handler, or defaultShow() when none is set.
 */
#include "LinkMessages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QtDebug>

namespace serial {

namespace {

// Returned by reference so that setMessageHandler() can replace the stored handler in place. The
// static is built on the first call, so a handler can be installed even during static
// initialisation.
MessageHandler &handler()
{
    static MessageHandler h;
    return h;
}

QString warningCaption()
{
    return QCoreApplication::translate("serial::LinkMessages", ".:: Advertência ::.");
}

void defaultShow(const LinkMessage &m)
{
    // Without any application object the cast gives null too, and the text goes to the log.
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        QMessageBox box(QMessageBox::Warning, m.caption, m.text, QMessageBox::Ok,
                        QApplication::activeWindow());
        // exec() blocks the caller until the box is closed but keeps events running, so timers and
        // sockets may fire before showMessage() returns.
        box.exec();
        return;
    }
    qWarning().noquote() << m.text;
}

} // namespace

MessageHandler setMessageHandler(MessageHandler h)
{
    // A moved-from std::function has an unspecified value, so the next line must assign it even
    // when `h` is empty.
    MessageHandler previous = std::move(handler());
    handler() = std::move(h);
    return previous;
}

void showMessage(const LinkMessage &message)
{
    if (const MessageHandler &h = handler())
        h(message);
    else
        defaultShow(message);
}

LinkMessage portUnavailableMessage(const QString &port)
{
    return {warningCaption(),
            QCoreApplication::translate(
                "serial::LinkMessages",
                "Porta de Comunicação parametrizada \"%1\" não existe ou está indisponível.")
                .arg(port)};
}

// Host and port stand in for the port name: "balanca" and 4001 read as "balanca:4001".
LinkMessage socketUnavailableMessage(const QString &host, qint32 port)
{
    return portUnavailableMessage(QStringLiteral("%1:%2").arg(host).arg(port));
}

LinkMessage socketOpenFailedMessage(const QString &host, qint32 port, const QString &reason)
{
    // Both values go into the text in one arg() call, so a "%1" inside `reason` stays as written.
    return {warningCaption(),
            QCoreApplication::translate("serial::LinkMessages",
                                        "Não foi possível abrir a porta de comunicação \"%1\"\n%2")
                .arg(QStringLiteral("%1:%2").arg(host).arg(port), reason)};
}

LinkMessage unknownDeviceMessage()
{
    return {warningCaption(),
            QCoreApplication::translate("serial::LinkMessages",
                                        "Dispositivo desconhecido.\nEntre em contato com o suporte técnico!")};
}

LinkMessage scaleNotFoundMessage()
{
    return {QString(),
            QCoreApplication::translate("serial::LinkMessages",
                                        "Atenção! Balança não localizada! Verifique se a Balança está "
                                        "ligada e conectada na Estação de Trabalho!!")};
}

LinkMessage linkLostMessage(const QString &link, const QString &reason, const QString &detail)
{
    QString text = QCoreApplication::translate("serial::LinkMessages",
                                               "Conexão com a balança perdida (%1): %2\nO peso não pode ser capturado "
                                               "até a leitura voltar. A reconexão é automática.")
                       .arg(link, reason);
    // A blank detail, or one equal to the reason, would add nothing and gets no line.
    if (!detail.trimmed().isEmpty() && detail != reason)
        text += u'\n' + QCoreApplication::translate("serial::LinkMessages", "Detalhe técnico: %1").arg(detail.trimmed());
    return {warningCaption(), text};
}

} // namespace serial
