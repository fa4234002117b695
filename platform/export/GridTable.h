#pragma once
// The table an export writes from a list grid: its shown columns, left to right, with their
// captions, and every record of the grid's dataset (not only the rows on screen).
#include "ExcelTable.h"

namespace widgets {
class BandedTableView;
}

namespace excel {

Table tableOf(const widgets::BandedTableView &grid);

} // namespace excel
