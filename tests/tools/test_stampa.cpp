// The printed layouts against a recording printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "data/Dati.h"
#include "platform/Grid.h"
#include "support/StampanteFinta.h"
#include "tools/Stampa.h"

namespace quorvin {
namespace {

// A channel-like grid: number, name, transponder.
void GrigliaCanali(Grid& g, int righe) {
  // Row 0 holds the titles, so the grid needs one row more than there are channels.
  g.SetRows(righe + 1);
  g.SetCols(3);
  g.SetFormatString("^Prog.|<Canale                         |^Transponder");
  for (int r = 1; r <= righe; ++r) {
    // Pads the number to four digits, 7 to "0007". The count of zeros is unsigned: with 10000 rows
    // or more it would wrap round and the string constructor would throw.
    g.SetTextMatrix(r, 0, std::string(4 - std::to_string(r).size(), '0') + std::to_string(r));
    g.SetTextMatrix(r, 1, "Canale " + std::to_string(r));
    g.SetTextMatrix(r, 2, "001");
  }
}

// Keeps the order of printing, so element 0 is the page number line that the tests look for.
std::vector<std::string> Stampati(const StampanteFinta& p, int pagina) {
  std::vector<std::string> v;
  for (const auto& t : p.Testi())
    if (t.Pagina == pagina) {
      v.push_back(t.Contenuto);
    }
  return v;
}

// With one line per page and row 2 blank, rows 1 and 3 take a page each. The whole list of
// operations is compared, so a change in the order of the drawing calls fails here even if the
// page would look the same.
TEST(StampaTabella, TwoPagesGiveTheExactOperations) {
  Grid g;
  GrigliaCanali(g, 3);
  g.SetTextMatrix(2, 1, "  ");  // an empty slot is skipped and not counted
  StampanteFinta p;
  PreparaStampante(p);
  StampaTabella(g, 1, 3, 1, p);
  // The frame ends at (lines per page + 5) x 3.2 mm, here 6 x 3.2 = 19.2. The frame goes from 10
  // to that height, the column lines only from 14, below the title row.
  const std::vector<std::string> testata1 = {
      "DrawWidth 5", "CurrentY 5", "FontBold 1", "CurrentX 190", "Print|Pag.  1|",
      "Line 0,10-0,19.2", "Line 204,10-204,19.2", "Line 0,10-204,10", "Line 0,14-204,14", "DrawWidth 1",
      "Line 14,14-14,19.2", "Line 46,14-46,19.2", "Line 70,14-70,19.2", "Line 87,14-87,19.2",
      "Line 104,14-104,19.2", "Line 121,14-121,19.2", "Line 138,14-138,19.2", "Line 155,14-155,19.2",
      "Line 172,14-172,19.2", "Line 190,14-190,19.2", "CurrentX 0", "CurrentY 10",
      "Print| Prog.   Canale             Transponder  |", "Print||", "FontBold 0", "CurrentY 16"};
  std::vector<std::string> atteso = {"FontName Courier New", "FontSize 8", "ScaleMode mm"};
  atteso.insert(atteso.end(), testata1.begin(), testata1.end());
  for (const char* s : {"Print| 0001    Canale 1           001          |", "NewPage"})
    atteso.emplace_back(s);
  // The second page repeats the whole heading, pen widths and bold included; only the page number
  // differs.
  for (auto s : testata1) {
    if (s == "Print|Pag.  1|") s = "Print|Pag.  2|";
    atteso.push_back(s);
  }
  for (const char* s : {"Print| 0003    Canale 3           001          |", "EndDoc"})
    atteso.emplace_back(s);
  EXPECT_EQ(p.Operazioni(), atteso);
  // Printing moves the grid's current cell, and this is where it is left: title row, last column.
  EXPECT_EQ(g.Row(), 0);
  EXPECT_EQ(g.Col(), 2);
}

// Eighty lines would need a frame down to 272 mm on a page of 250. The lines per page must then be
// reduced and the other rows carried on to further pages, with none lost.
TEST(StampaTabella, EveryLineLandsOnThePageWhenMoreLinesAreAskedThanFit) {
  Grid g;
  GrigliaCanali(g, 300);
  StampanteFinta p(203, 250);
  StampaTabella(g, 1, 300, 80, p);
  int righe = 0;
  for (const auto& t : p.Testi()) {
    EXPECT_LE(t.Y + p.TextHeight(), p.AltezzaPagina() + 1e-9) << t.Contenuto;
    // A printed row starts with a blank and its zero-padded number, which tells it from the
    // headings.
    if (t.Contenuto.rfind(" 0", 0) == 0) ++righe;
  }
  EXPECT_EQ(righe, 300);
  for (const auto& op : p.Operazioni())
    if (op.rfind("Line ", 0) == 0) {
      EXPECT_EQ(op.find("272"), std::string::npos) << op;
    }  // (80 + 5) x 3.2
}

// Three columns of 65 rows start at 10, 70 and 130 mm, so a page holds 195 rows. Index 65 is row
// 66, back at the top of the second column, and index 195 is the first row of page 2.
TEST(StampaNomi, ColumnsAndPagesBreakAfterTheLinesPerPage) {
  Grid g;
  GrigliaCanali(g, 200);
  Dati d;
  StampanteFinta p(203, 400);
  StampaNomi(g, d, 1, 200, 65, p);
  std::vector<StampanteFinta::Testo> righe;
  for (const auto& t : p.Testi())
    if (t.Contenuto.find("Canale ") != std::string::npos && t.Contenuto.find("SAT") == std::string::npos) righe.push_back(t);
  ASSERT_EQ(righe.size(), 200u);
  EXPECT_EQ(righe[0].X, 10);
  // The letter is A because transponder 1 is left as a default Dati has it.
  EXPECT_EQ(righe[0].Contenuto, "   0001   A   Canale 1");
  EXPECT_EQ(righe[64].X, 10);
  EXPECT_EQ(righe[65].X, 70);
  EXPECT_DOUBLE_EQ(righe[65].Y, 16.5);
  EXPECT_EQ(righe[130].X, 130);
  EXPECT_EQ(righe[194].Pagina, 1);
  EXPECT_EQ(righe[195].Pagina, 2);
  EXPECT_EQ(righe[195].X, 10);
  EXPECT_EQ(Stampati(p, 2)[0], "Pag.  2");
}

TEST(StampaTabella, ALongPageNumberStaysOnThePage) {
  Grid g;
  GrigliaCanali(g, 20);
  StampanteFinta p;
  PreparaStampante(p);
  StampaTabella(g, 1, 20, 1, p);  // ten pages
  // "Pag.  10" is one character longer than "Pag.  9" and is printed near the right edge, so its
  // end has to be checked as well as its start.
  for (const auto& t : p.Testi()) EXPECT_LE(t.X + t.Larghezza, p.LarghezzaPagina()) << t.Contenuto;
  EXPECT_EQ(Stampati(p, 10)[0], "Pag.  10");
}

// Where the frame's lines end on each page, from the recorded operations.
std::vector<double> FondiCornice(const StampanteFinta& p) {
  // Takes the lowest end of the vertical lines on each page. Page 1 gets its entry at its first
  // vertical line and later pages at NewPage, so the indexes match the pages only if page 1 draws
  // such a line before the first NewPage.
  std::vector<double> fondi;
  for (const auto& op : p.Operazioni()) {
    if (op == "NewPage") fondi.push_back(0);
    // "Line x1,y1-x2,y2", read the same in every locale.
    double v[4] = {};
    const char* c = op.c_str();
    const char* fine = c + op.size();
    bool linea = op.rfind("Line ", 0) == 0;
    c += linea ? 5 : 0;
    for (int k = 0; linea && k < 4; ++k) {
      const auto r = std::from_chars(c, fine, v[k]);
      linea = r.ec == std::errc{} && (k == 3 || (r.ptr < fine && *r.ptr == (k == 1 ? '-' : ',')));
      c = r.ptr + 1;
    }
    const double x1 = v[0], x2 = v[2], y2 = v[3];
    // For other operations the numbers stay 0 and x1 equals x2, so linea must be tested too.
    if (linea && x1 == x2) {
      if (fondi.empty()) fondi.push_back(0);
      fondi.back() = std::max(fondi.back(), y2);
    }
  }
  return fondi;
}

TEST(StampaNomi, TheFrameHoldsEveryRowOfItsColumns) {
  for (int righePerPagina : {60, 65, 80}) {
    SCOPED_TRACE(righePerPagina);
    Grid g;
    // Three full columns and five rows more: 65 lines give 200 rows, 195 on page 1 and 5 on page
    // 2.
    GrigliaCanali(g, 3 * righePerPagina + 5);
    Dati d;
    StampanteFinta p(203, 400);
    PreparaStampante(p);
    StampaNomi(g, d, 1, 3 * righePerPagina + 5, righePerPagina, p);
    const std::vector<double> fondi = FondiCornice(p);
    ASSERT_EQ(fondi.size(), 2u);
    std::vector<double> piedi(2);
    for (const auto& t : p.Testi())
      if (t.Contenuto.find("Canale ") != std::string::npos && t.Contenuto.find("SAT") == std::string::npos)
        piedi[static_cast<std::size_t>(t.Pagina - 1)] = std::max(piedi[static_cast<std::size_t>(t.Pagina - 1)], t.Y + p.TextHeight());
    // A full page: every column's last row inside the frame, and no more than a row of frame below.
    EXPECT_GE(fondi[0], piedi[0]);
    // The lower bound alone would let a frame of any height pass; this one limits the empty space
    // below the last row.
    EXPECT_LE(fondi[0], piedi[0] + 0.5 + p.TextHeight());
    EXPECT_GE(fondi[1], piedi[1]);  // the second page's few rows are inside the same frame
  }
}

TEST(StampaNomi, SatelliteLetterFromTheTransponderAndBlankWithoutOne) {
  Grid g;
  GrigliaCanali(g, 4);
  Dati d;
  // The satellite number sits in the flag from bit 3 up: 2 << 3 is satellite 2, printed as C,
  // since 0 is A.
  d.Transponder[1].Record.SetFlag(2 << 3);
  // Transponders 0 and 255 mean none: the letter becomes a blank and the name keeps its column.
  g.SetTextMatrix(2, 2, "000");
  g.SetTextMatrix(3, 2, "255");
  StampanteFinta p;
  StampaNomi(g, d, 1, 4, 65, p);
  const auto v = Stampati(p, 1);
  EXPECT_NE(std::find(v.begin(), v.end(), "   0001   C   Canale 1"), v.end());
  EXPECT_NE(std::find(v.begin(), v.end(), "   0002       Canale 2"), v.end());
  EXPECT_NE(std::find(v.begin(), v.end(), "   0003       Canale 3"), v.end());
}

TEST(StampaNomi, EightyLinesStayInsideAnA4Page) {
  Grid g;
  GrigliaCanali(g, 600);
  Dati d;
  StampanteFinta p;  // 290 mm high: 80 lines of 8 points do not fit
  StampaNomi(g, d, 1, 600, 80, p);
  int righe = 0;
  for (const auto& t : p.Testi()) {
    EXPECT_LE(t.Y + p.TextHeight(), p.AltezzaPagina() + 1e-9) << t.Contenuto;
    EXPECT_LE(t.X + t.Larghezza, p.LarghezzaPagina() + 1e-9) << t.Contenuto;
    if (t.Contenuto.find("Canale ") != std::string::npos && t.Contenuto.find("SAT") == std::string::npos) ++righe;
  }
  // Fewer lines fit than were asked for, so the rows left over must go on to later columns and
  // pages.
  EXPECT_EQ(righe, 600);
  for (const auto& op : p.Operazioni())
    if (op.rfind("Line ", 0) == 0) {
      EXPECT_EQ(op.find("297.5"), std::string::npos) << op;
    }
}

// A staging-like grid of `righe` rows and four narrow columns.
void GrigliaSDX(Grid& g, int righe, int colonne = 4) {
  // Column 1 holds the name, the column StampaListaSDX looks at to skip a row; the other cells
  // hold the row number, so a printed line shows which row it came from.
  g.SetRows(righe + 1);
  g.SetCols(colonne);
  for (int c = 0; c < colonne; ++c) g.SetTextMatrix(0, c, c == 1 ? "Canale" : "C" + std::to_string(c));
  for (int r = 1; r <= righe; ++r)
    for (int c = 0; c < colonne; ++c) g.SetTextMatrix(r, c, c == 1 ? "Nome " + std::to_string(r) : std::to_string(r));
}

// Lines printed per page (index 1 = page 1): a line is the run of Print calls up to one that
// ends it.
std::vector<std::vector<std::string>> RighePerPagina(const StampanteFinta& p) {
  // Index 0 stays empty so that the index is the page number; the size is therefore one more than
  // the pages. A line still open after the last operation is not returned.
  std::vector<std::vector<std::string>> pagine(2);
  std::string riga;
  for (const auto& op : p.Operazioni()) {
    if (op == "NewPage") {
      // A row that fills the page is printed at its bottom; the page then ends.
      if (!riga.empty()) pagine.back().push_back(riga);
      riga.clear();
      pagine.emplace_back();
      continue;
    }
    if (op.rfind("Print|", 0) != 0) continue;
    // A recorded Print that ends the line closes with a bar; otherwise one more character follows
    // the bar. So one or two characters are cut off after the six of "Print|": "Print|Pag.  1|"
    // gives "Pag.  1".
    const bool capo = op.back() == '|';
    riga += op.substr(6, op.size() - 6 - (capo ? 1 : 2));
    if (capo) {
      pagine.back().push_back(riga);
      riga.clear();
    }
  }
  return pagine;
}

TEST(StampaListaSDX, PagesHoldTheHeadingAnEmptyLineAndSeventyFourRows) {
  Grid g;
  GrigliaSDX(g, 200);
  g.SetTextMatrix(5, 1, " 0 ");  // not printed, not counted
  // The page is high enough that the limit of 74 rows ends it, not the paper.
  StampanteFinta p(203, 1000);
  StampaListaSDX(g, 200, p);
  const auto pagine = RighePerPagina(p);
  ASSERT_EQ(pagine.size(), 4u);
  const std::string titoli1 = " C0            Canale       C2       C3 ";
  const std::string titoli = "  C0            Canale       C2       C3";
  EXPECT_EQ(pagine[1][0], titoli1);
  EXPECT_EQ(pagine[1][1], "");
  EXPECT_EQ(pagine[1].size(), 2u + 74u);
  // Rows 1 to 4 and 6 to 75 make the 74 of the first page.
  EXPECT_EQ(pagine[1].back().substr(0, 4), " 75 ");  // row 5 was skipped
  EXPECT_EQ(pagine[2][0], titoli);
  EXPECT_EQ(pagine[2].size(), 2u + 74u);
  // 199 rows are printed; two full pages take 148 and leave 51 for the third.
  EXPECT_EQ(pagine[3].size(), 2u + 200u - 1u - 148u);
  EXPECT_TRUE(p.Finita());
}

// The staging grid pads its titles, names and bouquets with blanks: the texts print whole,
// right-aligned, and one longer than its column keeps its start.
TEST(StampaListaSDX, PaddedTextsPrintWholeAndLongOnesKeepTheirStart) {
  // The second name has 22 characters for a column of 17 and is cut to "Nome di ventun le". The
  // fourth column has room for 15, so its text is cut just after "dal" and the blank, which leaves
  // two blanks at the end of the line.
  Grid g;
  g.SetFormatString("^Prog.|<Canale                         |^SID      |Bouquet       ");
  g.SetRows(81);
  const char* righe[][4] = {
      {"0001", "Canale Uno          ", "00001", "Bouquet Lungo 1                     "},
      {"0002", "Nome di ventun lettere", "2", "Un bouquet dal nome lungo           "},
      {"0003", "  Rientro           ", "   ", ""},
  };
  for (int r = 1; r <= 80; ++r)
    for (int c = 0; c < 4; ++c) g.SetTextMatrix(r, c, r <= 3 ? righe[r - 1][c] : c == 1 ? "Altro" : "9");
  StampanteFinta p(203, 1000);
  StampaListaSDX(g, 80, p);
  const auto pagine = RighePerPagina(p);
  ASSERT_EQ(pagine.size(), 3u);
  // Widths 7, 18, 11 and 16: each cell right-aligned in one less, then a blank.
  EXPECT_EQ(pagine[1][0], " Prog.            Canale        SID         Bouquet ");
  EXPECT_EQ(pagine[1][2], "  0001        Canale Uno      00001 Bouquet Lungo 1 ");
  EXPECT_EQ(pagine[1][3], "  0002 Nome di ventun le          2 Un bouquet dal  ");
  EXPECT_EQ(pagine[1][4], "  0003           Rientro                            ");
  // Later pages repeat the titles right-aligned in the whole width, without the blank.
  EXPECT_EQ(pagine[2][0], "  Prog.            Canale        SID         Bouquet");
}

TEST(StampaListaSDX, AWideListTurnsTheSheetAndTakesTheLargestSizeThatFits) {
  Grid g;
  GrigliaSDX(g, 100, 14);
  // Longer titles than those of GrigliaSDX widen the columns, so that the list is too wide for an
  // upright sheet.
  for (int c = 0; c < 14; ++c) g.SetTextMatrix(0, c, c == 1 ? "Canale" : "Colonna" + std::to_string(c));  // 147 wide
  StampanteFinta p;
  StampaListaSDX(g, 100, p);
  EXPECT_TRUE(p.Orizzontale());
  EXPECT_DOUBLE_EQ(p.DimensioneFont(), 9);
  double destra = 0;
  for (const auto& t : p.Testi()) {
    destra = std::max(destra, t.X + t.Larghezza);
    EXPECT_LE(t.Y + p.TextHeight(), p.AltezzaPagina() + 1e-9);
  }
  EXPECT_LE(destra, p.LarghezzaPagina());
  // The widest line must end less than 10 mm from the edge, so a font smaller than needed fails
  // even though everything would fit.
  EXPECT_GT(destra, p.LarghezzaPagina() - 10);
}

}  // namespace
}  // namespace quorvin
