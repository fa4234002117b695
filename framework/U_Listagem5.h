#pragma once
// A listing generated from a list screen's grid: one column per grid column with the grid's
// titles and widths, numbers right-aligned, landscape when the columns do not fit a portrait page.
#include "C_EntryGrid5.h"
#include "U_Relatorio_Default5.h"

#include <QPointer>

class QTableView;
class QAbstractItemModel;
namespace widgets {
class BandedTableView;
}

class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    TF_Listagem5();

    // A plain grid: every column. A banded view: its shown columns only.
    void CriaRelatorio(QTableView *Grid);
    void CriaRelatorio(widgets::BandedTableView *cxGridBDTV);

private:
    struct Coluna {
        int column;
        QString caption;
        int width; // screen units
        bool number;
    };
    void monta(QAbstractItemModel *model, const QList<Coluna> &colunas);
    QPointer<QAbstractItemModel> m_model;
};

// The Print button of every list screen (TF_EntryGrid5::mostraListagem starts with it).
TF_EntryGrid5::Listagem listagemDaGrade();
