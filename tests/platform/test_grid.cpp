#include "platform/Grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LocaleItaliano.h"

namespace quorvin {
namespace {

const std::string FormatoCanali =
    "^Prog.|<Canale                         |^Transponder|^SID      |^VPID  |^APID  |^AECM  |^VECM  |^PCR   "
    "|^Codifica|^Attivo";

// One data row per text and 3 columns: column 0 the row number, column 1 the text.
void Riempi(Grid& g, const std::vector<std::string>& testi) {
  g.SetRows(static_cast<int>(testi.size()) + 1);
  g.SetCols(3);
  for (int r = 1; r <= static_cast<int>(testi.size()); ++r) {
    g.SetTextMatrix(r, 0, std::to_string(r));
    g.SetTextMatrix(r, 1, testi[static_cast<std::size_t>(r - 1)]);
  }
}

std::vector<std::string> Colonna(const Grid& g, int c) {
  std::vector<std::string> v;
  for (int r = g.FixedRows(); r < g.Rows(); ++r) v.emplace_back(g.TextMatrix(r, c));
  return v;
}

TEST(Grid, FormatStringSetsHeadersAlignmentsAndWidthsFromBlanks) {
  Grid g(1, 11);
  g.SetFormatString(FormatoCanali);
  EXPECT_EQ(g.Cols(), 11);
  EXPECT_EQ(g.TextMatrix(0, 0), "Prog.");
  EXPECT_EQ(g.TextMatrix(0, 1), "Canale                         ");
  EXPECT_EQ(g.TextMatrix(0, 10), "Attivo");
  EXPECT_EQ(g.ColAlignment(0), Allineamento::Centro);
  EXPECT_EQ(g.ColAlignment(1), Allineamento::Sinistra);
  EXPECT_EQ(g.ColAlignment(2), Allineamento::Centro);
  // The width follows the header text with its trailing blanks: 31 characters for "Canale".
  EXPECT_EQ(g.ColWidth(1), 31 * Grid::LarghezzaCarattere + Grid::MargineColonna);
  EXPECT_EQ(g.ColWidth(0), 5 * Grid::LarghezzaCarattere + Grid::MargineColonna);
  EXPECT_GT(g.ColWidth(1), g.ColWidth(2));

  // A column without a sign keeps the general alignment and its leading blanks.
  Grid t(3, 2);
  t.SetFormatString("^Num.  |  Bouquet   |>Extra");
  EXPECT_EQ(t.Cols(), 3);
  EXPECT_EQ(t.TextMatrix(0, 1), "  Bouquet   ");
  EXPECT_EQ(t.ColAlignment(1), Allineamento::Generale);
  EXPECT_EQ(t.ColAlignment(2), Allineamento::Destra);
  t.SetTextMatrix(1, 1, "123");
  t.SetTextMatrix(2, 1, "SKY");
  EXPECT_EQ(t.AllineamentoCella(1, 1), Allineamento::Destra);
  EXPECT_EQ(t.AllineamentoCella(2, 1), Allineamento::Sinistra);

  // The row-header part after ";" fills column 0 from row 1, adding rows when needed.
  Grid r(2, 2);
  r.SetFormatString("|A;|uno|due|tre");
  EXPECT_EQ(r.Rows(), 4);
  EXPECT_EQ(Colonna(r, 0), (std::vector<std::string>{"uno", "due", "tre"}));
  EXPECT_EQ(r.TextMatrix(0, 1), "A");
}

TEST(Grid, AMeasureInstalledLaterMeasuresTheFormatWidthsAgain) {
  Grid g(3, 4);
  g.SetFormatString("^Num.|<Nome      |^SR");
  EXPECT_EQ(g.ColWidth(1), 10 * Grid::LarghezzaCarattere + Grid::MargineColonna);
  int notifiche = 0;
  g.ImpostaOsservatoreGriglia([&](const CambioGriglia& c) { notifiche += (c.Cosa & CambioGriglia::Aspetto) ? 1 : 0; });
  g.ImpostaMisuraTesto([](std::string_view t) { return static_cast<int>(t.size()) * 150; });
  EXPECT_EQ(g.ColWidth(0), 4 * 150);
  EXPECT_EQ(g.ColWidth(1), 10 * 150);
  EXPECT_EQ(g.ColWidth(2), 2 * 150);
  EXPECT_EQ(g.ColWidth(3), LarghezzaColonnaPredefinita);  // not in the format
  EXPECT_EQ(notifiche, 1);
  // The same measure again changes nothing.
  g.ImpostaMisuraTesto([](std::string_view t) { return static_cast<int>(t.size()) * 150; });
  EXPECT_EQ(notifiche, 1);
  // Removing the measure leaves the widths as they are.
  g.ImpostaMisuraTesto({});
  EXPECT_EQ(g.ColWidth(1), 10 * 150);
}

TEST(Grid, RowAndColCollapseTheSelectionAndTheRangeIsPaintedWhole) {
  Grid g(10, 5);
  g.SetFillStyle(Riempimento::Ripeti);
  g.SetRow(3);
  g.SetCol(1);
  g.SetRowSel(6);
  g.SetColSel(4);
  g.SetCellBackColor(RGB(255, 255, 0));
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 5; ++c) {
      const bool dentro = r >= 3 && r <= 6 && c >= 1 && c <= 4;
      EXPECT_EQ(g.ColoreSfondo(r, c), dentro ? RGB(255, 255, 0) : (r == 0 || c == 0 ? g.BackColorFixed() : g.BackColor()))
          << r << "," << c;
    }
  // Setting Row and Col leaves a one-cell selection, painted alone.
  g.SetRow(8);
  EXPECT_EQ(g.RowSel(), 8);
  EXPECT_EQ(g.ColSel(), 4);
  g.SetCol(2);
  EXPECT_EQ(g.ColSel(), 2);
  g.SetCellBackColor(RGB(0, 128, 0));
  EXPECT_EQ(g.ColoreSfondo(8, 2), RGB(0, 128, 0));
  EXPECT_EQ(g.ColoreSfondo(8, 3), g.BackColor());
  // A selection whose end is above the current row covers the same cells.
  g.SetRow(5);
  g.SetCol(3);
  g.SetRowSel(2);
  g.SetColSel(1);
  g.SetCellBackColor(RGB(1, 2, 3));
  EXPECT_EQ(g.ColoreSfondo(2, 1), RGB(1, 2, 3));
  EXPECT_EQ(g.ColoreSfondo(5, 3), RGB(1, 2, 3));
  EXPECT_EQ(g.RowSel(), 2);  // the ends are not put in order
  // Single fill paints the current cell only; colour 0 gives a cell back the grid's colour.
  g.SetFillStyle(Riempimento::Singolo);
  g.SetRow(1);
  g.SetCol(1);
  g.SetRowSel(9);
  g.SetCellBackColor(0);
  EXPECT_EQ(g.ColoreSfondo(1, 1), g.BackColor());
  EXPECT_EQ(g.ColoreSfondo(2, 1), RGB(1, 2, 3));
}

TEST(Grid, ShrinkingDropsTextsAndColoursForGood) {
  Grid g(5, 4);
  g.SetFillStyle(Riempimento::Ripeti);
  g.SetTextMatrix(3, 2, "x");
  g.SetRow(3);
  g.SetCol(2);
  g.SetCellBackColor(RGB(9, 9, 9));
  g.SetTextMatrix(1, 3, "y");
  g.SetRows(1);
  g.SetCols(3);
  g.SetRows(5);
  g.SetCols(4);
  EXPECT_EQ(g.TextMatrix(3, 2), "");
  EXPECT_EQ(g.TextMatrix(1, 3), "");
  EXPECT_EQ(g.ColoreSfondo(3, 2), g.BackColor());
  // The current cell was kept inside the grid meanwhile.
  EXPECT_LT(g.Row(), 5);
}

TEST(Grid, TheCellsOfARowKeepTheirTextsWhateverTheOrderAndLengthOfTheirChanges) {
  // The texts of a row share one buffer: each change must leave its neighbours, and the cells'
  // colours, as they were. The row's first cell set is a colour.
  Grid g(2, 5);
  g.SetRow(1);
  g.SetCol(3);
  g.SetCellBackColor(RGB(1, 2, 3));
  std::vector<std::string> atteso(5);
  const std::pair<int, std::string> passi[] = {
      {3, "mezzo"},  {0, "primo"}, {4, "ultimo"},   {3, "molto piu' lungo di prima"},
      {1, ""},       {0, "p"},     {2, std::string("nul\0e\xE8", 6)},
      {3, ""},       {4, ""},      {4, "di nuovo"}, {2, "c"},
  };
  for (const auto& [c, testo] : passi) {
    g.SetTextMatrix(1, c, testo);
    atteso[static_cast<std::size_t>(c)] = testo;
    for (int k = 0; k < 5; ++k) ASSERT_EQ(g.TextMatrix(1, k), atteso[static_cast<std::size_t>(k)]) << c << ": " << k;
    EXPECT_EQ(g.TextMatrix(0, c), "");
    EXPECT_EQ(g.ColoreSfondo(1, 3), RGB(1, 2, 3));
    EXPECT_EQ(g.ColoreSfondo(1, 2), g.BackColor());
  }
  // A column cut keeps the cells before it; grown again, the cut cells are blank and take texts.
  g.SetCols(3);
  g.SetCols(5);
  EXPECT_EQ(g.TextMatrix(1, 0), "p");
  EXPECT_EQ(g.TextMatrix(1, 2), "c");
  EXPECT_EQ(g.TextMatrix(1, 3), "");
  EXPECT_EQ(g.TextMatrix(1, 4), "");
  g.SetTextMatrix(1, 4, "fine");
  g.SetTextMatrix(1, 1, "due");
  g.SetRow(1);
  g.SetCol(0);
  g.SetColSel(4);
  EXPECT_EQ(g.Clip(), "p\tdue\tc\t\tfine");
}

TEST(Grid, AddedAndRemovedRowsMoveWhole) {
  Grid g;
  Riempi(g, {"a", "b", "c"});
  g.SetRow(2);
  g.SetCol(1);
  g.SetCellBackColor(RGB(5, 5, 5));
  g.InserisciRighe(2, 1);
  EXPECT_EQ(g.Rows(), 5);
  EXPECT_EQ(Colonna(g, 1), (std::vector<std::string>{"a", "", "b", "c"}));
  EXPECT_EQ(g.ColoreSfondo(3, 1), RGB(5, 5, 5));
  EXPECT_EQ(g.ColoreSfondo(2, 1), g.BackColor());
  g.InserisciRighe(g.Rows(), 1);
  g.SetTextMatrix(5, 1, "z");
  g.RimuoviRighe(1, 1);
  EXPECT_EQ(Colonna(g, 1), (std::vector<std::string>{"", "b", "c", "z"}));
  EXPECT_EQ(g.ColoreSfondo(2, 1), RGB(5, 5, 5));
  EXPECT_THROW(g.RimuoviRighe(0, 1), ErroreControllo);  // the header row stays
  EXPECT_THROW(g.RimuoviRighe(g.Rows(), 1), ErroreControllo);
  EXPECT_THROW(g.InserisciRighe(g.Rows() + 1, 1), ErroreControllo);
}

TEST(Grid, SeveralRowsGoInAndOutAtOnce) {
  Grid g;
  Riempi(g, {"a", "b", "c", "d", "e"});
  g.SetRow(4);
  g.SetCol(1);
  g.SetCellBackColor(RGB(5, 5, 5));
  g.RimuoviRighe(2, 2);
  EXPECT_EQ(Colonna(g, 1), (std::vector<std::string>{"a", "d", "e"}));
  EXPECT_EQ(g.ColoreSfondo(2, 1), RGB(5, 5, 5));
  g.InserisciRighe(2, 3);
  EXPECT_EQ(Colonna(g, 1), (std::vector<std::string>{"a", "", "", "", "d", "e"}));
  EXPECT_EQ(g.ColoreSfondo(3, 1), g.BackColor());
  EXPECT_EQ(g.ColoreSfondo(5, 1), RGB(5, 5, 5));
  g.InserisciRighe(g.Rows(), 1);  // at the end
  EXPECT_EQ(g.Rows(), 8);
  g.RimuoviRighe(1, 0);
  EXPECT_EQ(g.Rows(), 8);
  EXPECT_THROW(g.RimuoviRighe(0, 1), ErroreControllo);  // the header row stays
  EXPECT_THROW(g.RimuoviRighe(6, 3), ErroreControllo);  // past the last row: nothing removed
  EXPECT_EQ(g.Rows(), 8);
  EXPECT_THROW(g.InserisciRighe(g.Rows() + 1, 1), ErroreControllo);
}

TEST(Grid, ClipJoinsCellsWithTabsAndRowsWithCarriageReturns) {
  Grid g(4, 4);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) g.SetTextMatrix(r, c, std::to_string(r) + std::to_string(c));
  g.SetRow(3);
  g.SetCol(3);
  g.SetRowSel(1);
  g.SetColSel(2);
  EXPECT_EQ(g.Clip(), "12\t13\r22\t23\r32\t33");
  g.SetRow(2);  // collapses the rows only
  EXPECT_EQ(g.Clip(), "22\t23");
  g.SetCol(3);
  EXPECT_EQ(g.Clip(), "23");
}

TEST(Grid, SortsTheSelectedRowsByTheCurrentColumnInFourModes) {
  struct Caso {
    Ordinamento modo;
    std::vector<std::string> atteso;
  };
  const std::vector<std::string> testi{"10", "9", "b", " 2", "B", "", "010"};
  const std::vector<Caso> casi{
      // Non-numbers count 0; equal keys keep their order.
      {Ordinamento::NumericoCrescente, {"b", "B", "", " 2", "9", "10", "010"}},
      {Ordinamento::NumericoDecrescente, {"10", "010", "9", " 2", "b", "B", ""}},
      {Ordinamento::TestoCrescente, {"", " 2", "010", "10", "9", "B", "b"}},
      {Ordinamento::TestoDecrescente, {"b", "B", "9", "10", "010", " 2", ""}},
  };
  for (const auto& caso : casi) {
    Grid g;
    Riempi(g, testi);
    g.SetRow(1);
    g.SetCol(1);
    g.SetRowSel(g.Rows() - 1);
    g.Sort(caso.modo);
    EXPECT_EQ(Colonna(g, 1), caso.atteso) << static_cast<int>(caso.modo);
  }
}

TEST(Grid, NumericSortReadsTheDecimalsUnderACommaLocale) {
  LocaleItaliano italiano;
  ASSERT_TRUE(italiano.Attivo()) << "it_IT.UTF-8 is missing: scripts/install-deps.sh generates it";
  Grid g;
  Riempi(g, {"10.5", "10.25", "9.9", "10.75"});
  g.SetRow(1);
  g.SetCol(1);
  g.SetRowSel(g.Rows() - 1);
  g.Sort(Ordinamento::NumericoCrescente);
  EXPECT_EQ(Colonna(g, 1), (std::vector<std::string>{"9.9", "10.25", "10.5", "10.75"}));
}

TEST(Grid, SortMovesRowsWithTheirColoursAndLeavesRowsOutsideTheRange) {
  Grid g;
  Riempi(g, {"d", "c", "b", "a", "0"});
  g.SetRow(1);
  g.SetCol(1);
  g.SetCellBackColor(RGB(255, 0, 0));  // the row of "d"
  // Range given bottom-up: rows 1..4; row 5 stays where it is.
  g.SetRow(4);
  g.SetCol(1);
  g.SetRowSel(1);
  g.Sort(Ordinamento::TestoCrescente);
  EXPECT_EQ(Colonna(g, 1), (std::vector<std::string>{"a", "b", "c", "d", "0"}));
  EXPECT_EQ(Colonna(g, 0), (std::vector<std::string>{"4", "3", "2", "1", "5"}));
  EXPECT_EQ(g.ColoreSfondo(4, 1), RGB(255, 0, 0));
  EXPECT_EQ(g.ColoreSfondo(1, 1), g.BackColor());
  EXPECT_EQ(g.TextMatrix(0, 1), "");  // the header row never moves
  // A range ending on the header row sorts nothing.
  g.SetRow(1);
  g.SetRowSel(0);
  g.SetCol(0);
  g.Sort(Ordinamento::NumericoCrescente);
  EXPECT_EQ(Colonna(g, 0), (std::vector<std::string>{"4", "3", "2", "1", "5"}));
}

TEST(Grid, LeftPressMakesTheCellCurrentBeforeTheHandlerAndHeadersSelectWholeLines) {
  Grid g(6, 4);
  std::vector<std::string> eventi;
  g.LeaveCell = [&] { eventi.push_back("leave " + std::to_string(g.Row()) + "," + std::to_string(g.Col())); };
  g.MouseDown = [&](int pulsante, int) {
    eventi.push_back("down " + std::to_string(pulsante) + " at " + std::to_string(g.Row()) + "," +
                     std::to_string(g.Col()) + " sel " + std::to_string(g.RowSel()) + "," +
                     std::to_string(g.ColSel()) + " mouse " + std::to_string(g.MouseRow()) + "," +
                     std::to_string(g.MouseCol()));
  };
  g.PremiMouse(3, 2, PulsanteSinistro);  // data cell
  g.PremiMouse(3, 2, PulsanteSinistro);  // same cell: nothing is left
  g.PremiMouse(5, 0, PulsanteDestro);    // right press: the current cell stays
  g.PremiMouse(0, 3, PulsanteSinistro);  // header row: the column
  g.PremiMouse(4, 0, PulsanteSinistro);  // row header: the row
  g.PremiMouse(0, 0, PulsanteSinistro);  // corner: everything
  g.PremiMouse(2, 2, PulsanteCentrale);
  // Header presses with the other buttons select as the left one does.
  g.PremiMouse(4, 2, PulsanteSinistro);
  g.PremiMouse(0, 2, PulsanteDestro);
  g.PremiMouse(3, 3, PulsanteSinistro);
  g.PremiMouse(0, 1, PulsanteCentrale);
  g.PremiMouse(4, 2, PulsanteSinistro);
  g.PremiMouse(0, 0, PulsanteDestro);
  const std::vector<std::string> atteso{
      "leave 1,1",
      "down 1 at 3,2 sel 3,2 mouse 3,2",
      "down 1 at 3,2 sel 3,2 mouse 3,2",
      "down 2 at 3,2 sel 3,2 mouse 5,0",
      "leave 3,2",
      "down 1 at 1,3 sel 5,3 mouse 0,3",
      "leave 1,3",
      "down 1 at 4,1 sel 4,3 mouse 4,0",
      "leave 4,1",
      "down 1 at 1,1 sel 5,3 mouse 0,0",
      "down 4 at 1,1 sel 5,3 mouse 2,2",
      "leave 1,1",
      "down 1 at 4,2 sel 4,2 mouse 4,2",
      "leave 4,2",
      "down 2 at 1,2 sel 5,2 mouse 0,2",
      "leave 1,2",
      "down 1 at 3,3 sel 3,3 mouse 3,3",
      "leave 3,3",
      "down 4 at 1,1 sel 5,1 mouse 0,1",
      "leave 1,1",
      "down 1 at 4,2 sel 4,2 mouse 4,2",
      "leave 4,2",
      "down 2 at 1,1 sel 5,3 mouse 0,0",
  };
  EXPECT_EQ(eventi, atteso);
  // Outside the grid and on a disabled grid nothing happens.
  eventi.clear();
  g.PremiMouse(6, 1, PulsanteSinistro);
  g.SetEnabled(false);
  g.PremiMouse(2, 1, PulsanteSinistro);
  EXPECT_TRUE(eventi.empty());
}

TEST(Grid, KeysMoveTheCurrentCellUnlessTheHandlerSwallowsThem) {
  Grid g(20, 4);
  int lasciate = 0;
  g.LeaveCell = [&] { ++lasciate; };
  g.KeyDown = [](int& codice, int) {
    if (codice == Tasto::Canc) codice = 0;
  };
  g.PremiTasto(Tasto::Giu);
  EXPECT_EQ(g.Row(), 2);
  g.PremiTasto(Tasto::Su);
  g.PremiTasto(Tasto::Su);  // stops at the first data row
  EXPECT_EQ(g.Row(), 1);
  g.PremiTasto(Tasto::Giu, ShiftMaiuscole);
  g.PremiTasto(Tasto::Giu, ShiftMaiuscole);
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.RowSel(), 3);
  g.ImpostaRighePagina(7);
  g.PremiTasto(Tasto::PaginaGiu);
  EXPECT_EQ(g.Row(), 8);
  g.PremiTasto(Tasto::Fine, ShiftCtrl);
  EXPECT_EQ(g.Row(), 19);
  EXPECT_EQ(g.Col(), 3);
  EXPECT_EQ(lasciate, 4);
  g.PremiTasto(Tasto::Canc);
  EXPECT_EQ(g.Row(), 19);
}

TEST(Grid, CellGeometryFollowsWidthsHeightsAndScrolling) {
  Grid g(100, 5);
  g.SetRowHeightMin(285);
  g.ImpostaMisuraTesto([](std::string_view t) { return static_cast<int>(t.size()) * 100; });
  g.SetFormatString("a|bb|ccc|dddd|eeeee");
  g.SetRow(4);
  g.SetCol(3);
  EXPECT_EQ(g.CellLeft(), 100 + 200 + 300);
  EXPECT_EQ(g.CellTop(), 4 * 285);
  EXPECT_EQ(g.CellWidth(), 400);
  EXPECT_EQ(g.CellHeight(), 285);
  EXPECT_EQ(g.RowHeight(0), 285);  // the minimum wins over the default height
  g.SetTopRow(3);
  g.ScorriUtente(3, 2);
  EXPECT_EQ(g.CellTop(), 285 + 285);
  EXPECT_EQ(g.CellLeft(), 100 + 300);
  // A current cell scrolled out above or left lies before the first visible one.
  g.ScorriUtente(6, 4);
  EXPECT_EQ(g.CellTop(), 285 - 2 * 285);
  EXPECT_EQ(g.CellLeft(), 100 - 400);
  g.SetRow(0);
  g.SetCol(0);
  EXPECT_EQ(g.CellTop(), 0);
  EXPECT_EQ(g.CellLeft(), 0);
  g.SetRowHeightMin(0);
  EXPECT_EQ(g.RowHeight(99), AltezzaRigaPredefinita);
  g.SetTopRow(0);  // the header row cannot scroll: the first data row is taken
  EXPECT_EQ(g.TopRow(), 1);
  EXPECT_THROW(g.SetTopRow(100), ErroreControllo);
  EXPECT_THROW((void)g.RowHeight(100), ErroreControllo);
  EXPECT_THROW(g.SetRow(-1), ErroreControllo);
  EXPECT_THROW((void)g.TextMatrix(0, 5), ErroreControllo);
}

TEST(Grid, RedrawOffCollectsChangesIntoOneNotification) {
  Grid g(1, 11);
  std::vector<CambioGriglia> cambi;
  g.ImpostaOsservatoreGriglia([&](const CambioGriglia& c) { cambi.push_back(c); });
  g.SetTextMatrix(0, 3, "x");
  ASSERT_EQ(cambi.size(), 1u);
  EXPECT_EQ(cambi[0].Cosa, CambioGriglia::Celle);
  EXPECT_EQ(cambi[0].Riga1, 0);
  EXPECT_EQ(cambi[0].Col1, 3);
  cambi.clear();
  g.SetRedraw(false);
  g.SetRows(4000);
  g.SetTextMatrix(10, 2, "a");
  g.SetTextMatrix(3999, 7, "b");
  g.SetRow(5);
  EXPECT_TRUE(cambi.empty());
  g.SetRedraw(true);
  ASSERT_EQ(cambi.size(), 1u);
  EXPECT_EQ(cambi[0].Cosa, CambioGriglia::Struttura | CambioGriglia::Celle | CambioGriglia::Selezione);
  EXPECT_EQ(cambi[0].Riga1, 10);
  EXPECT_EQ(cambi[0].Col1, 2);
  EXPECT_EQ(cambi[0].Riga2, 3999);
  EXPECT_EQ(cambi[0].Col2, 7);
  g.SetRedraw(true);
  EXPECT_EQ(cambi.size(), 1u);
}

TEST(Grid, UserScrollFiresScroll) {
  Grid g(5, 3);
  int scorrimenti = 0;
  g.Scroll = [&] { ++scorrimenti; };
  g.ScorriUtente(3, 1);
  g.ScorriUtente(3, 1);
  EXPECT_EQ(g.TopRow(), 3);
  EXPECT_EQ(scorrimenti, 1);
  g.SetTopRow(2);  // code scrolling is not a user scroll
  EXPECT_EQ(scorrimenti, 1);
}

}  // namespace
}  // namespace quorvin
