/*
 * Asks for a target file, picks the workbook format from its extension and writes the grid there.
 * The dialog step returns an empty string when the operator backs out, and the export then ends
 * quietly. An unsupported extension and a failed write both leave by exception, so the closing
 * message appears only after the write has returned normally.
 */
#include "U_TERVO_Excel.h"

#include "platform/db/Abort.h"
#include "platform/db/DbError.h"
#include "platform/export/ExcelTable.h"
#include "platform/export/GridTable.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalRunner.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

QString SelecionarArquivoExcel()
{
    QFileDialog dialog(QApplication::activeWindow(), QObject::tr("Exportar dados do grid"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The replacement question is the module's own, through its message service.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters({QObject::tr("Excel XLSX (*.xlsx *.XLSX)"), QObject::tr("Excel XLS (*.xls *.XLS)")});
    if (ui::runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString arquivo = dialog.selectedFiles().constFirst();
    // A name typed without extension gets "Null", which the export then refuses by name.
    if (QFileInfo(arquivo).suffix().isEmpty())
        arquivo += QStringLiteral(".Null");
    // Asked after the suffix is added, so the test is made on the name that would be written.
    if (QFileInfo::exists(arquivo)
        && ui::showMessage(QObject::tr("Arquivo já existe. Deseja substituí-lo?"), ui::MessageType::Confirmation,
                           ui::Buttons::YesNo)
               != ui::Answer::Yes)
        return {};
    return arquivo;
}

void ExportarGridExcel(const widgets::BandedTableView &grid)
{
    const QString arquivo = SelecionarArquivoExcel();
    if (arquivo.isEmpty())
        return;
    // suffix() takes what follows the last dot: "safra.2.xlsx" gives "XLSX" here, and "dados.Null"
    // gives "NULL", which ends in the refusal below.
    const QString extensao = QFileInfo(arquivo).suffix().toUpper();
    excel::Format formato;
    if (extensao == QLatin1String("XLS"))
        formato = excel::Format::Xls;
    else if (extensao == QLatin1String("XLSX"))
        formato = excel::Format::Xlsx;
    else
        throw db::DbError(QObject::tr("Extensão de arquivo não suportada!"));
    try {
        excel::writeFile(arquivo, excel::tableOf(grid), formato);
    } catch (const excel::ExportError &e) {
        ui::showMessage(e.message(), ui::MessageType::Error);
        // The reason has been shown already; the exception stops the caller as well and skips the
        // success message.
        throw db::Abort();
    }
    ui::showMessage(QObject::tr("Exportação do grid concluída."), ui::MessageType::Information);
}
