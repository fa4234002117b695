/*
 * Lets the user pick or type a print destination, starting from the last one stored. The
 * constructor fills an editable list with the CUPS queues and then shows what remembered()
 * returns. Accepting the dialog stores nothing by itself: the caller reads destination() and
 * passes it to remember().
 */
#include "RawPrinterDialog.h"

#include "RawPrinter.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QVBoxLayout>

namespace report {

RawPrinterDialog::RawPrinterDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Impressora"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Imprimir em:"), this));
    destino = new QComboBox(this);
    destino->setObjectName(QStringLiteral("destino"));
    destino->setEditable(true);
    destino->setMinimumWidth(360);
    destino->addItems(rawQueues());
    layout->addWidget(destino);
    m_help = new QLabel(tr("Fila de impressão, socket://endereço:9100 ou caminho de um arquivo"), this);
    m_help->setWordWrap(true);
    layout->addWidget(m_help);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Has to follow addItems(), which selects the first queue in an empty list and would put its
    // name in the edit field. The stored text need not be one of the listed queues.
    setDestination(remembered());
}

QString RawPrinterDialog::destination() const
{
    return destino->currentText().trimmed();
}

void RawPrinterDialog::setDestination(const QString &d)
{
    destino->setEditText(d);
}

QString RawPrinterDialog::remembered()
{
    const QString saved = QSettings(QStringLiteral("balanca"), QStringLiteral("balanca")).value(QStringLiteral("ticket/impressora")).toString();
    // An empty stored value counts as none, so remember() with an empty string brings the
    // fallbacks back.
    if (!saved.isEmpty())
        return saved;
    const QString env = qEnvironmentVariable("BALANCA_TICKET_PRINTER");
    if (!env.isEmpty())
        return env;
    const QStringList queues = rawQueues();
    return queues.isEmpty() ? QString() : queues.first();
}

void RawPrinterDialog::remember(const QString &destination)
{
    // Organisation, application and key must match those read in remembered(), or the choice is
    // lost.
    QSettings(QStringLiteral("balanca"), QStringLiteral("balanca")).setValue(QStringLiteral("ticket/impressora"), destination);
}

} // namespace report
