#pragma once
// The staging grid's rows from the staging table, as the SatcoDX and second-image imports show
// them and as the Hyundai and Digiquest imports show them before converting.
#include "data/Dati.h"
#include "platform/Grid.h"

namespace quorvin {

// Rows 1..NumRecordSDX of GrigliaSDX (NumRigheSDX := NumRecordSDX), each painted from column 1 to
// the last in one range. `importato` false: 14 columns, the grid's header, "SAT X"; true: the
// column count and header stay, columns 0 to 11 are written and 12 and 13 cleared. The current
// row goes back to 0.
void RiempiGrigliaSDX(Dati& d, Grid& GrigliaSDX, bool importato);

}  // namespace quorvin
