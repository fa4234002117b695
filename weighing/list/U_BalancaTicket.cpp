// The list's ticket button: the page layouts in the preview, or the dot-matrix ticket sent raw to
// the printer the operator picks.
#include "TicketPesagem.h"
#include "U_Balanca.h"
#include "framework/U_Preview.h"
#include "framework/U_TERVO.h"
#include "platform/db/Abort.h"
#include "platform/report/RawPrinter.h"
#include "platform/report/RawPrinterDialog.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalRunner.h"
#include "platform/widgets/LookupComboBox.h"
#include "weighing/sql/CamposListaPesagem.h"

#include <QCheckBox>

// Loads Q_Ticket with the weighing of the row MainTable stands on, so the cursor must be on the
// wanted row. Closing first makes the statement run again with the new number. Both print paths
// start here.
void TF_Balanca::abreTicket()
{
    Q_Ticket->close();
    Q_Ticket->paramByName(campos::lista::IdPesagem).setValue(MainTable->fieldByName(campos::lista::NumeroPesagem).value());
    Q_Ticket->open();
}

// Only the three page layouts, matched by exact name, go to the preview. Any other setting, an
// empty one included, falls through to the dot-matrix ticket.
void TF_Balanca::SpeedButton11Click()
{
    const QString layout = LerConfiguracao(QStringLiteral("LAYOUT_TICKET_BALANCAO")).toString();
    if (layout == QLatin1String("LAYOUT_D") || layout == QLatin1String("LAYOUT_B") || layout == QLatin1String("LAYOUT_C"))
        mostraTicketPagina(layout);
    else
        imprimeTicketMatricial();
}

void TF_Balanca::mostraTicketPagina(const QString &layout)
{
    abreTicket();
    std::unique_ptr<report::Report> relatorio;
    if (layout == QLatin1String("LAYOUT_C")) {
        // Entry is the first weighing of the truck: the tare when it came in empty.
        const QDateTime bruto = MainTable->fieldByName(campos::lista::DataPesoBruto).asDateTime();
        const QDateTime tara = MainTable->fieldByName(campos::lista::DataTara).asDateTime();
        // True when the gross weight is the later of the two. With tare at 08:10 and gross at
        // 09:40 the truck came in empty, so the tare counts as the entry.
        relatorio = TicketPesagem::LayoutC(*Q_Ticket, *Q_Empresa, bruto > tara);
    } else {
        relatorio = layout == QLatin1String("LAYOUT_D") ? TicketPesagem::LayoutD(*Q_Ticket) : TicketPesagem::LayoutB(*Q_Ticket);
        relatorio->beforePrint = [this](report::Report &r) {
            report::Element *logo = r.find(QStringLiteral("ppImage1"));
            if (!logo || !logo->enabled)
                return;
            // The flag is set before loading, so a logo that fails to load is not tried again;
            // later tickets from this form reuse the cached result.
            if (!logoTicketCarregado) {
                logoTicketCarregado = true;
                try {
                    logoTicket = LogotipoEmpresa();
                } catch (...) {
                    logoTicket = QImage(); // printed without a logo
                }
            }
            logo->image = logoTicket;
        };
    }
    TF_Preview preview(this);
    preview.Execute(*relatorio);
}

// False means the operator cancelled, and destinoTicket then keeps its former value. An accepted
// choice is proposed again the next time.
bool TF_Balanca::RDprint1Setup()
{
    report::RawPrinterDialog dialog(this);
    if (!destinoTicket.isEmpty())
        dialog.setDestination(destinoTicket);
    if (ui::runModal(dialog) != QDialog::Accepted)
        return false;
    destinoTicket = dialog.destination();
    report::RawPrinterDialog::remember(destinoTicket);
    return true;
}

void TF_Balanca::RDprint1NewPage()
{
    Cabecalho();
}

// Reads CALCULO_FATURAMENTO itself, just as imprimeTicketMatricial does for the body, so header
// and body must keep testing the same value.
void TF_Balanca::Cabecalho()
{
    const bool metodoC = LerConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_C");
    TicketPesagem::Cabecalho(RDprint1, metodoC, CheckBox3->isChecked(), Q_Empresa);
}

void TF_Balanca::imprimeTicketMatricial()
{
    abreTicket();
    const bool metodoC = LerConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_C");
    RDprint1.pageLines = 36;
    RDprint1.Abrir();
    bool imprimir = false;
    try {
        if (RDprint1Setup()) {
            TicketPesagem::Corpo(RDprint1, metodoC, *Q_Ticket);
            imprimir = true;
        }
    } catch (...) {
        // A half-built ticket is not sent.
        RDprint1.Fechar();
        throw;
    }
    // Fechar also runs after a cancelled dialog, to end the job opened above; its bytes are then
    // dropped.
    const QByteArray bytes = RDprint1.Fechar();
    if (!imprimir || bytes.isEmpty())
        return;
    try {
        report::sendRaw(destinoTicket, bytes, tr("Ticket de Pesagem"));
    } catch (const report::PrintError &e) {
        // The operator sees the reason here, and Abort then ends the action instead of returning
        // as if the ticket had been printed.
        ui::showMessage(e.message(), ui::MessageType::Error);
        throw db::Abort();
    }
}
