// Row selection from the row headers with the tree highlighting, and the header sort.
#include <algorithm>
#include <string>
#include <utility>

#include "BancoFinestra.h"
#include "data/Numeri.h"
#include "mainwindow/Alberi.h"
#include "support/TastiCampo.h"

namespace quorvin::prova {
namespace {

constexpr Colore Bianco = RGB(255, 255, 255);
constexpr Colore VerdeNodo = RGB(0, 255, 0);

// A started window, its trees linked; satellite A with bouquets "Pacchetto Base" (transponder
// 1) and "Pacc Gamma" (transponder 2, a bouquet text that reads like channel "Gamma" from its
// fifth character), transponder 3 in the "Nessuno" folder.
class Selezione : public BancoFinestra {
 protected:
  Selezione() {
    cartella.Scrivi("Bouquets.txt",
                    "Sat Uno 13E,13.0E,SAT=A\r\nPacchetto Base,11766,01\r\nPacc Gamma,11900,02\r\n"
                    "Sat Due 19E,19.2E,SAT=B\r\nNotizie,10744,03\r\n");
    form.Form_Load();
    EXPECT_FALSE(form.ControllaOpzioni());
    form.CaricaTP = [this] { form.NodoCorrente = CaricaTP(*dati, form.TreeView1, form.TreeView2).Id; };
    const std::pair<int, const char*> tp[] = {
        {11766, "Pacchetto Base"}, {11900, "Pacc Gamma"}, {12100, "Nessuno"}};
    for (int t = 1; t <= 3; ++t) {
      dati->Transponder[static_cast<std::size_t>(t)].Record = TransponderMHz(tp[t - 1].first, false, 0);
      dati->Transponder[static_cast<std::size_t>(t)].Bouquet = tp[t - 1].second;
    }
    const std::pair<const char*, int> canali[] = {{"Alfa", 1},  {"Beta", 1}, {"Gamma", 2},
                                                  {"Delta", 3}, {"", 0},     {"Alfa", 3}};
    for (int c = 1; c <= 6; ++c)
      if (*canali[c - 1].first)
        dati->Canali[static_cast<std::size_t>(c)] =
            Canale(canali[c - 1].first, canali[c - 1].second, 1, 100, 101);
    form.VisualizzaCanali.Click();
    form.TreeView2.ImpostaOsservatoreAlbero([this](const CambioAlbero& c) {
      if (c.Cosa & CambioAlbero::Espansione)
        espansioni.push_back((form.TreeView2.Expanded(c.Indice) ? "+" : "-") + form.TreeView2.Text(c.Indice));
    });
  }
  int Nodo(const TreeView& t, const std::string& testo) {
    for (int i = 1; i <= t.Count(); ++i)
      if (t.Text(i) == testo) return i;
    return 0;
  }
  int Canale2(int c) {
    return Nodo(form.TreeView2, Zeri(c, 4) + " " + dati->Canali[static_cast<std::size_t>(c)].Nome());
  }
  // The nodes of a tree that are not white.
  std::vector<std::string> Colorati(const TreeView& t) {
    std::vector<std::string> v;
    for (int i = 1; i <= t.Count(); ++i)
      if (t.BackColor(i) != Bianco) v.push_back(t.Text(i));
    return v;
  }
  std::vector<std::string> espansioni;
};

TEST_F(Selezione, ARowHeaderPressPaintsTheChannelAndOpensItsTransponderAndBouquet) {
  form.Griglia.PremiMouse(1, 0, PulsanteSinistro);
  const int alfa = Canale2(1);
  ASSERT_GT(alfa, 0);
  EXPECT_EQ(form.TreeView2.BackColor(alfa), VerdeNodo);
  EXPECT_EQ(espansioni, (std::vector<std::string>{"+Pacchetto Base", "+TP=001"}));
  EXPECT_EQ(form.Griglia.Row(), 1);
  EXPECT_EQ(form.Griglia.Col(), 1);
  EXPECT_EQ(form.Griglia.RowSel(), 1);
  EXPECT_EQ(form.Griglia.ColSel(), 10);
  // The last column of the channel view ("S") names no node of the channel tree.
  EXPECT_TRUE(Colorati(form.TreeView1).empty());

  // Same transponder: only the green moves.
  espansioni.clear();
  form.Griglia.PremiMouse(2, 0, PulsanteSinistro);
  EXPECT_EQ(Colorati(form.TreeView2), (std::vector<std::string>{"0002 " + dati->Canali[2].Nome()}));
  EXPECT_TRUE(espansioni.empty());

  // Another transponder of the same bouquet: the old transponder and the bouquet close first,
  // then the bouquet opens again with the new transponder. "Pacc Gamma" is a bouquet, not the
  // channel "Gamma".
  form.Griglia.PremiMouse(3, 0, PulsanteSinistro);
  EXPECT_EQ(Colorati(form.TreeView2), (std::vector<std::string>{"0003 " + dati->Canali[3].Nome()}));
  EXPECT_EQ(espansioni, (std::vector<std::string>{"-TP=001", "-Pacchetto Base", "+Pacc Gamma", "+TP=002"}));

  // A transponder in the no-bouquet folder.
  espansioni.clear();
  form.Griglia.PremiMouse(4, 0, PulsanteSinistro);
  EXPECT_EQ(espansioni, (std::vector<std::string>{"-TP=002", "-Pacc Gamma", "+Nessuno", "+TP=003"}));

  // Two channels named alike: the first in tree order is painted, whichever row was pressed.
  form.Griglia.PremiMouse(6, 0, PulsanteSinistro);
  EXPECT_EQ(Colorati(form.TreeView2), (std::vector<std::string>{"0001 " + dati->Canali[1].Nome()}));

  // An empty slot leaves the bouquet tree as it was.
  form.Griglia.PremiMouse(5, 0, PulsanteSinistro);
  EXPECT_EQ(Colorati(form.TreeView2), (std::vector<std::string>{"0001 " + dati->Canali[1].Nome()}));
  EXPECT_EQ(form.Griglia.Row(), 5);
}

TEST_F(Selezione, TheHighlightOfTreesSinceRebuiltIsPassedOverSilently) {
  form.Griglia.PremiMouse(4, 0, PulsanteSinistro);
  // Rebuilt with fewer nodes: the remembered ones are gone, not taken by index.
  dati->Canali[1].Svuota();
  dati->Canali[2].Svuota();
  form.CaricaTP();
  espansioni.clear();
  form.Griglia.PremiMouse(3, 0, PulsanteSinistro);  // no error box (the script has none)
  EXPECT_EQ(Colorati(form.TreeView2), (std::vector<std::string>{"0003 " + dati->Canali[3].Nome()}));
  EXPECT_EQ(espansioni, (std::vector<std::string>{"+Pacc Gamma", "+TP=002"}));
}

TEST_F(Selezione, InTheTransponderViewTheChannelTreeShowsTheBouquet) {
  form.VisualizzaTransponder.Click();
  form.Griglia.PremiMouse(1, 0, PulsanteSinistro);
  const int base = Nodo(form.TreeView1, "Pacchetto Base");
  ASSERT_GT(base, 0);
  EXPECT_EQ(Colorati(form.TreeView1), (std::vector<std::string>{"Pacchetto Base"}));
  EXPECT_TRUE(form.TreeView1.Expanded(base));
  form.Griglia.PremiMouse(3, 0, PulsanteSinistro);
  EXPECT_EQ(Colorati(form.TreeView1), (std::vector<std::string>{"Nessuno"}));
  EXPECT_FALSE(form.TreeView1.Expanded(base));
}

TEST_F(Selezione, ARightPressOnARowHeaderExtendsTheSelection) {
  form.Griglia.PremiMouse(5, 0, PulsanteSinistro);
  form.Griglia.PremiMouse(9, 0, PulsanteDestro);
  EXPECT_EQ(std::make_pair(form.Griglia.Row(), form.Griglia.RowSel()), std::make_pair(5, 9));
  EXPECT_EQ(std::make_pair(form.Griglia.Col(), form.Griglia.ColSel()), std::make_pair(1, 10));
  // Above the current row: the ends are left unordered.
  form.Griglia.PremiMouse(2, 0, PulsanteDestro);
  EXPECT_EQ(std::make_pair(form.Griglia.Row(), form.Griglia.RowSel()), std::make_pair(5, 2));
}

// Channels whose columns sort differently as numbers and as text.
class Ordina : public FinestraAvviata {
 protected:
  Ordina() {
    EXPECT_FALSE(form.ControllaOpzioni());
    struct C {
      int slot;
      const char* nome;
      int tp, sid;
      Byte codifica;
    };
    for (const C& c : {C{1, "beta", 12, 9, 0x24}, C{2, "Alfa", 3, 100, 0xA4}, C{4, "alfa", 100, 10, 0x04},
                       C{6, "Zeta", 2, 1000, 0x20}})
      dati->Canali[static_cast<std::size_t>(c.slot)] =
          Canale(c.nome, c.tp, static_cast<std::uint16_t>(c.sid), 100, 101, c.codifica);
    form.VisualizzaCanali.Click();
  }
  // Column 0 of rows 1..n.
  std::vector<std::string> Ordine(int n) {
    std::vector<std::string> v;
    for (int r = 1; r <= n; ++r) v.emplace_back(form.Griglia.TextMatrix(r, 0));
    return v;
  }
};

TEST_F(Ordina, EachColumnOfTheChannelViewSortsAsNumbersOrAsText) {
  struct Caso {
    int col, pulsante;
    std::vector<std::string> ordine;  // rows 1..6
  };
  const Caso casi[] = {
      {3, PulsanteSinistro, {"0003", "0005", "0001", "0004", "0002", "0006"}},  // SID 0, 0, 9, 10, 100, 1000
      {3, PulsanteDestro, {"0006", "0002", "0004", "0001", "0003", "0005"}},
      {2, PulsanteSinistro, {"0003", "0005", "0006", "0002", "0001", "0004"}},  // "", "", 002, 003, 012, 100
      {1,
       PulsanteSinistro,
       {"0003", "0005", "0002", "0006", "0004", "0001"}},  // blank, "Alfa", "Zeta", "alfa", "beta"
      {9, PulsanteSinistro, {"0003", "0005", "0004", "0006", "0001", "0002"}},  // "04" "20" "24" "A4"
      {9, PulsanteDestro, {"0002", "0001", "0006", "0004", "0003", "0005"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.col);
    form.Griglia.PremiMouse(0, 0, PulsanteSinistro);  // back to slot order first
    form.Griglia.PremiMouse(0, c.col, c.pulsante);
    EXPECT_EQ(Ordine(6), c.ordine);
    EXPECT_EQ(form.Griglia.Col(), c.col);
    EXPECT_FALSE(form.GrigliaInOrdineSlot());
    // Rows behind the last channel keep their places; the tables do not move.
    EXPECT_EQ(form.Griglia.TextMatrix(7, 0), "0007");
    EXPECT_EQ(dati->Canali[1].Nome().substr(0, 4), "beta");
  }
  // The row of a channel still shows that channel.
  const int r = [&] {
    for (int i = 1; i <= 6; ++i)
      if (form.Griglia.TextMatrix(i, 0) == "0002") return i;
    return 0;
  }();
  EXPECT_EQ(form.Griglia.TextMatrix(r, 9), "A4");
  form.Griglia.PremiMouse(0, 0, PulsanteSinistro);
  EXPECT_EQ(Ordine(6), (std::vector<std::string>{"0001", "0002", "0003", "0004", "0005", "0006"}));
  EXPECT_TRUE(form.GrigliaInOrdineSlot());
}

TEST_F(Ordina, ANameSortScrollsToTheFirstNamedChannel) {
  form.Griglia.PremiMouse(0, 1, PulsanteSinistro);
  EXPECT_EQ(form.Griglia.TopRow(), 3);  // rows 1 and 2 hold the blank slots 3 and 5
  EXPECT_EQ(form.Griglia.RowSel(), 6);
  // A middle press sorts nothing but still selects up to the last channel and scrolls.
  form.Griglia.SetTopRow(50);
  form.Griglia.PremiMouse(0, 0, PulsanteSinistro);
  form.Griglia.SetTopRow(50);
  form.Griglia.PremiMouse(0, 3, 4);
  EXPECT_EQ(form.Griglia.TextMatrix(1, 0), "0001");
  EXPECT_EQ(form.Griglia.RowSel(), 6);
  EXPECT_EQ(form.Griglia.TopRow(), 1);
  EXPECT_TRUE(form.GrigliaInOrdineSlot());
}

TEST_F(Ordina, WithNoChannelNothingIsSorted) {
  for (int c = 1; c <= 6; ++c) dati->Canali[static_cast<std::size_t>(c)].Svuota();
  form.VisualizzaCan();
  form.Griglia.PremiMouse(0, 0, PulsanteDestro);
  EXPECT_EQ(form.Griglia.TextMatrix(1, 0), "0001");
  EXPECT_EQ(form.Griglia.TextMatrix(3996, 0), "3996");
  EXPECT_TRUE(form.GrigliaInOrdineSlot());
}

// A row beyond the last channel may stand above it after a sort: "Prog." sorts every row.
TEST_F(Ordina, ProgRestoresSlotOrderAfterTheLastChannelWasCleared) {
  struct Caso {
    std::vector<int> prima;  // slots emptied before the sort
    int svuotato;            // the last channel, cleared in the sorted grid
  };
  const Caso casi[] = {{{}, 6}, {{1, 4, 6}, 2}};  // then the last is 4; then there is none
  Grid& g = form.Griglia;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.svuotato);
    for (int s : c.prima) dati->Canali[static_cast<std::size_t>(s)].Svuota();
    form.VisualizzaCan();
    g.PremiMouse(0, 1, PulsanteDestro);
    int r = 1;
    while (g.TextMatrix(r, 0) != Zeri(c.svuotato, 4)) ++r;
    ASSERT_NE(r, c.svuotato);
    g.PremiMouse(r, 1, PulsanteSinistro);
    ASSERT_TRUE(form.Text4.Visible());
    form.Text4.TestoUtente("");
    Digita(form.Text4, 13);
    ASSERT_TRUE(dati->Canali[static_cast<std::size_t>(c.svuotato)].Vuoto());

    g.PremiMouse(0, 0, PulsanteSinistro);
    for (int i = 1; i < g.Rows(); ++i) ASSERT_EQ(g.TextMatrix(i, 0), Zeri(i, 4)) << "row " << i;
    EXPECT_TRUE(form.GrigliaInOrdineSlot());
  }
}

TEST_F(Ordina, TransponderColumnsSortAsNumbersUpToSrAndAsTextAfter) {
  dati->Transponder[1].Record = TransponderMHz(12500, false, 1);
  dati->Transponder[2].Record = TransponderMHz(10900, false, 0);
  dati->Transponder[3].Record = TransponderMHz(11000, false, 2);
  dati->NumTransponder = 3;
  form.VisualizzaTransponder.Click();
  form.Griglia.PremiMouse(0, 1, PulsanteSinistro);
  EXPECT_EQ(Ordine(3), (std::vector<std::string>{"002", "003", "001"}));
  form.Griglia.PremiMouse(0, 9, PulsanteDestro);  // SAT C, SAT B, SAT A
  EXPECT_EQ(Ordine(3), (std::vector<std::string>{"003", "001", "002"}));
  EXPECT_FALSE(form.GrigliaInOrdineSlot());
  // Another button only takes the column.
  form.Griglia.PremiMouse(0, 4, 4);
  EXPECT_EQ(Ordine(3), (std::vector<std::string>{"003", "001", "002"}));
  EXPECT_EQ(form.Griglia.Col(), 4);
  form.Griglia.PremiMouse(0, 0, PulsanteSinistro);
  EXPECT_TRUE(form.GrigliaInOrdineSlot());
}

TEST_F(Ordina, ASortHidesAnOpenEditor) {
  form.Combo1.SetVisible(true);
  form.Combo1.SetText("012");
  form.Griglia.PremiMouse(0, 3, PulsanteSinistro);
  EXPECT_FALSE(form.Combo1.Visible());
  EXPECT_EQ(form.Combo1.Text(), "");
}

}  // namespace
}  // namespace quorvin::prova
