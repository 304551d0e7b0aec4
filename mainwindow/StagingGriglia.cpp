#include "mainwindow/StagingGriglia.h"

#include <algorithm>

#include "staging/RigheSDX.h"

namespace quorvin {

void RiempiGrigliaSDX(Dati& d, Grid& GrigliaSDX, bool importato) {
  const int n = std::clamp(d.NumRecordSDX, 0, MaxRecordSDX);
  d.NumRigheSDX = static_cast<std::int16_t>(n);
  if (!importato) GrigliaSDX.SetCols(14);
  GrigliaSDX.SetRows(n + 1);
  const int colonne = GrigliaSDX.Cols();
  for (int i = 1; i <= n; ++i) {
    const DatiSDX& r = d.RecordSDX[static_cast<std::size_t>(i)];
    const RigaGrigliaSDX riga = importato ? RigaImportata(r, i) : RigaSDX(r, i);
    for (int c = 0; c < std::min(colonne, 14); ++c)
      GrigliaSDX.SetTextMatrix(i, c, riga.Celle[static_cast<std::size_t>(c)]);
    GrigliaSDX.SetRow(i);
    GrigliaSDX.SetCol(1);
    GrigliaSDX.SetRowSel(i);
    GrigliaSDX.SetColSel(colonne - 1);
    GrigliaSDX.SetCellBackColor(riga.Sfondo);
  }
  GrigliaSDX.SetRow(0);
  if (!importato) GrigliaSDX.SetFormatString(FormatoGrigliaSDX);
}

}  // namespace quorvin
