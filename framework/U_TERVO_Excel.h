#pragma once
// Export of a list grid to an Excel file chosen by the operator.
#include <QString>

namespace widgets {
class BandedTableView;
}

// Save dialog "Exportar dados do grid" (XLSX or XLS); asks before replacing an existing file.
// Empty when the operator cancels or declines the replacement.
QString SelecionarArquivoExcel();

// Writes the grid's shown columns with their captions and every record of its dataset to the
// chosen file, by its extension (.xlsx or .xls, any case); any other extension is refused with
// "Extensão de arquivo não suportada!". A write that fails shows why and aborts; the file under
// the chosen name is then left as it was.
void ExportarGridExcel(const widgets::BandedTableView &grid);
