#include "mainwindow/Ricerca.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/ServiziFinti.h"

namespace quorvin {
namespace {

// A channel view of 30 slots, four names holding "rai" in either case, the current cell at (2, 3).
struct Ricerca : ::testing::Test {
  std::unique_ptr<Dati> d = std::make_unique<Dati>();
  ServiziFinti s;
  Grid g{31, 11};
  MenuItem VisualizzaCanali{"Visualizza Canali"};

  void SetUp() override {
    d->NumCanali = 30;
    d->MaxCanali = 30;
    for (int r = 1; r <= 30; ++r) g.SetTextMatrix(r, 1, "Canale " + std::to_string(r));
    g.SetTextMatrix(3, 1, "RAI UNO         ");
    g.SetTextMatrix(7, 1, "rai due         ");
    g.SetTextMatrix(9, 1, "");  // an empty slot
    g.SetTextMatrix(20, 1, "Telerai 24      ");
    g.SetRow(2);
    g.SetCol(3);
    VisualizzaCanali.SetChecked(true);
  }
  void TearDown() override { EXPECT_EQ(s.Verifica(), ""); }

  std::vector<int> Dipinte() const {
    std::vector<int> v;
    for (int r = 1; r < g.Rows(); ++r) {
      int dipinte = 0;
      // A found row is painted in columns 1 to 10 together, never in part, and its heading cell
      // keeps its colour.
      for (int c = 1; c <= 10; ++c) dipinte += g.ColoreSfondo(r, c) == ColoreTrovato ? 1 : 0;
      EXPECT_TRUE(dipinte == 0 || dipinte == 10) << "row " << r;
      EXPECT_NE(g.ColoreSfondo(r, 0), ColoreTrovato);
      if (dipinte) v.push_back(r);
    }
    return v;
  }
  void CellaInvariata() const {
    EXPECT_EQ((std::array{g.Row(), g.Col(), g.RowSel(), g.ColSel()}), (std::array{2, 3, 2, 3}));
    EXPECT_TRUE(g.Redraw());
    EXPECT_FALSE(s.ClessidraAttiva());
  }
};

TEST_F(Ricerca, FuoriDallaVistaCanaliEntrambiRifiutano) {
  VisualizzaCanali.SetChecked(false);
  s.AttendiMsgBox(Risposta::OK, "Funzione valida solo in visualizzazione canali")
      .AttendiMsgBox(Risposta::OK, "Funzione valida solo in visualizzazione canali");
  CercaCanale_Click(*d, g, s, VisualizzaCanali);
  VaiAlCanale_Click(*d, g, s, VisualizzaCanali);
  EXPECT_EQ(g.TopRow(), 1);
  EXPECT_TRUE(Dipinte().empty());
}

TEST_F(Ricerca, CercaSenzaDistinguereMaiuscoleERipeteFinoAllaFine) {
  s.AttendiInputBox("Rai", "Inserire il canale da ricercare");
  // Three Yes answers lead from row 3 to 7, to 20 and then past the end; those are four searches,
  // hence the four hourglasses below.
  for (int i = 0; i < 3; ++i) s.AttendiMsgBox(Risposta::Si, "Ricerco il successivo?");
  s.AttendiMsgBox(Risposta::OK, "Canale non trovato");
  CercaCanale_Click(*d, g, s, VisualizzaCanali);
  EXPECT_EQ(Dipinte(), (std::vector<int>{3, 7, 20}));
  EXPECT_EQ(g.TopRow(), 20);
  EXPECT_EQ(s.Mostrati()[1].Bottoni, Pulsanti::SiNo);
  EXPECT_EQ(s.VolteClessidra(), 4);
  CellaInvariata();
}

TEST_F(Ricerca, NoFermaLaRicercaSullaRigaTrovata) {
  s.AttendiInputBox("DUE").AttendiMsgBox(Risposta::No, "Ricerco il successivo?");
  CercaCanale_Click(*d, g, s, VisualizzaCanali);
  EXPECT_EQ(Dipinte(), std::vector<int>{7});
  EXPECT_EQ(g.TopRow(), 7);
  CellaInvariata();
}

TEST_F(Ricerca, UnTestoMaiPresenteOUnaRispostaVuota) {
  // The blank answer has no message after it: the second call ends silently.
  s.AttendiInputBox("xyz").AttendiMsgBox(Risposta::OK, "Canale non trovato").AttendiInputBox("");
  CercaCanale_Click(*d, g, s, VisualizzaCanali);
  CercaCanale_Click(*d, g, s, VisualizzaCanali);
  EXPECT_TRUE(Dipinte().empty());
  EXPECT_EQ(g.TopRow(), 1);
  CellaInvariata();
}

TEST_F(Ricerca, VaiAlCanaleAccettaSoloNumeriInteriDa1ANumCanali) {
  // Fractions are rounded, halves to the even number, and 30.6 is refused because it becomes 31.
  // 0.9 is refused although it would round to 1, so the lower bound applies to the number as
  // typed. Letters after the digits are refused, unlike in the favourites window.
  struct Caso {
    const char* risposta;
    int top;  // 0: refused
  } casi[] = {
      {"12", 12}, {" 7 ", 7}, {"2.5", 2}, {"3.5", 4}, {"30", 30}, {"30.4", 30}, {"0", 0},   {"0.9", 0},
      {"31", 0},  {"30.6", 0}, {"abc", 0}, {"12abc", 0}, {"-1", 0}, {"1e3", 0},  {"99999999999", 0},
  };
  for (const Caso& c : casi) {
    // Each case starts from row 5, so that a refused answer can be told from a move.
    g.SetTopRow(5);
    s.AttendiInputBox(c.risposta, "Inserire il Nr. del canale su cui posizionarsi");
    if (c.top == 0) s.AttendiMsgBox(Risposta::OK, "Nr. Canale non valido");
    VaiAlCanale_Click(*d, g, s, VisualizzaCanali);
    EXPECT_EQ(g.TopRow(), c.top ? c.top : 5) << c.risposta;
  }
  s.AttendiInputBox("");
  VaiAlCanale_Click(*d, g, s, VisualizzaCanali);
  EXPECT_EQ(g.TopRow(), 5);
  CellaInvariata();
}

}  // namespace
}  // namespace quorvin
