/*
 * Fills a staging grid from three satellite records and checks the cell texts, row colours and
 * size that RiempiGrigliaSDX leaves behind. The fixture first loads the grid with more rows than
 * the records need, so text surviving from an earlier use would show up. With the last argument
 * false the fill gives the grid its own header and 14 columns; with true it keeps the column count
 * and blanks columns 12 and 13.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/Testo.h"
#include "mainwindow/StagingGriglia.h"
#include "staging/RigheSDX.h"

namespace quorvin {
namespace {

DatiSDX Rec(const char* nome, const char* tipo, int satellite) {
  DatiSDX r;
  r.SetNome(nome);
  r.SetTipo(tipo);
  r.SetSatellite(static_cast<Byte>(satellite));
  r.SetSID("3401");
  r.SetNID("318");
  r.SetBouquet("Pacchetto Base");
  r.SetCodifica(0x44);
  return r;
}

struct GrigliaStaging : ::testing::Test {
  std::unique_ptr<Dati> d = std::make_unique<Dati>();
  Grid g{2, 12};
  void SetUp() override {
    g.SetFillStyle(Riempimento::Ripeti);  // as the main window sets it
    d->RecordSDX[1] = Rec("UNO", "T", 2);
    d->RecordSDX[2] = Rec("", "R", 0);
    // Twenty NUL characters count as no name: row 2 keeps its number 0002 and the rest of it is
    // blank.
    d->RecordSDX[2].SetNome(std::string(20, '\0'));
    d->RecordSDX[3] = Rec("TRE", "R", 1);
    d->NumRecordSDX = 3;
    // What an earlier import left in the grid.
    g.SetRows(6);
    for (int r = 1; r < 6; ++r)
      for (int c = 0; c < 12; ++c) g.SetTextMatrix(r, c, "vecchio");
  }
  // Every cell of a row from column 1 on has the same background.
  Colore Sfondo(int r) const {
    for (int c = 2; c < g.Cols(); ++c) EXPECT_EQ(g.ColoreSfondo(r, c), g.ColoreSfondo(r, 1)) << r << " " << c;
    return g.ColoreSfondo(r, 1);
  }
};

TEST_F(GrigliaStaging, SatcoDXRowsWithTheHeaderAndEmptyRecordsBlank) {
  RiempiGrigliaSDX(*d, g, false);
  EXPECT_EQ(d->NumRigheSDX, 3);
  EXPECT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.Cols(), 14);
  EXPECT_EQ(g.TextMatrix(0, 0), "Prog.");
  EXPECT_EQ(g.TextMatrix(0, 13), "Bouquet       ");
  EXPECT_EQ(g.TextMatrix(1, 0), "0001");
  EXPECT_EQ(TrimDestra(g.TextMatrix(1, 1)), "UNO");
  EXPECT_EQ(g.TextMatrix(1, 9), "44");
  EXPECT_EQ(g.TextMatrix(1, 10), "SAT C");
  EXPECT_EQ(TrimDestra(g.TextMatrix(1, 13)), "Pacchetto Base");
  EXPECT_EQ(g.TextMatrix(2, 0), "0002");
  for (int c = 1; c < 14; ++c) EXPECT_EQ(g.TextMatrix(2, c), "") << c;
  EXPECT_EQ(Sfondo(1), RGB(255, 255, 128));
  EXPECT_EQ(Sfondo(2), RGB(224, 224, 224));
  EXPECT_EQ(Sfondo(3), RGB(192, 255, 255));
  EXPECT_EQ(g.Row(), 0);
}

TEST_F(GrigliaStaging, ImportedRowsKeepTheColumnsAndClearNetworkAndBouquet) {
  g.SetCols(14);
  g.SetTextMatrix(1, 12, "vecchio");
  g.SetTextMatrix(1, 13, "vecchio");
  RiempiGrigliaSDX(*d, g, true);
  EXPECT_EQ(g.Cols(), 14);
  EXPECT_EQ(g.Rows(), 4);
  // Satellite 2 of the first record reads SAT C in the other mode but SAT B here, the same as
  // satellite 1.
  EXPECT_EQ(g.TextMatrix(1, 10), "SAT B");
  EXPECT_EQ(g.TextMatrix(3, 10), "SAT B");
  EXPECT_EQ(g.TextMatrix(1, 12), "");
  EXPECT_EQ(g.TextMatrix(1, 13), "");
  EXPECT_EQ(Sfondo(1), RGB(0, 255, 255));
  EXPECT_EQ(Sfondo(3), RGB(0, 255, 0));
  d->NumRecordSDX = 0;
  RiempiGrigliaSDX(*d, g, true);
  // With no records, just the header row is left.
  EXPECT_EQ(g.Rows(), 1);
}

}  // namespace
}  // namespace quorvin
