#include "platform/TreeView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quorvin {
namespace {

std::vector<std::string> Testi(const TreeView& t) {
  std::vector<std::string> v;
  for (int i = 1; i <= t.Count(); ++i) v.push_back(t.Text(i));
  return v;
}

// A satellite with a folder holding a transponder followed by two detail nodes at its level,
// and a channel under the transponder.
void Costruisci(TreeView& t) {
  ASSERT_TRUE(t.Add("SAT A", "SAT A - Astra"));
  ASSERT_TRUE(t.Add("SAT A", Relazione::Figlio, "ANessuno", "Nessuno"));
  ASSERT_TRUE(t.Add("ANessuno", Relazione::Figlio, "BO001", "TP=001"));
  ASSERT_TRUE(t.Add("BO001", Relazione::Ultimo, "Freq001", "Freq = 11778"));
  ASSERT_TRUE(t.Add("BO001", Relazione::Ultimo, "TID001", "TID = 1"));
  ASSERT_TRUE(t.Add("BO001", Relazione::Figlio, "", "0001 RAI 1"));
}

TEST(TreeView, RelativeAddsPlaceChildrenLastAndSiblingsAfterTheLastOfTheLevel) {
  TreeView t;
  Costruisci(t);
  EXPECT_EQ(Testi(t), (std::vector<std::string>{"SAT A - Astra", "Nessuno", "TP=001", "Freq = 11778",
                                                "TID = 1", "0001 RAI 1"}));
  const int tp = t.Indice("BO001");
  EXPECT_EQ(tp, 3);
  EXPECT_EQ(t.Parent(t.Indice("Freq001")), t.Indice("ANessuno"));  // a sibling, not a child
  EXPECT_EQ(t.Children(t.Indice("ANessuno")), 3);
  EXPECT_EQ(t.Children(tp), 1);
  EXPECT_EQ(t.Parent(6), tp);
  EXPECT_EQ(t.Parent(1), 0);
  EXPECT_EQ(t.Figlio(t.Indice("ANessuno"), 2), t.Indice("TID001"));
  EXPECT_EQ(t.Riga(t.Indice("TID001")), 2);
  // "After the last node" of a root-level relative makes another root.
  ASSERT_TRUE(t.Add("SAT A", Relazione::Ultimo, "SAT B", "SAT B - Hot Bird"));
  EXPECT_EQ(t.Radici(), 2);
  EXPECT_EQ(t.Figlio(0, 1), t.Indice("SAT B"));
  EXPECT_EQ(t.Key(7), "SAT B");
}

TEST(TreeView, AnAddFailsWithoutChangeWhenTheRelativeIsMissingOrTheKeyTaken) {
  TreeView t;
  Costruisci(t);
  const auto prima = Testi(t);
  const EsitoNodo mancante = t.Add("BO999", Relazione::Figlio, "", "0002 x");
  EXPECT_FALSE(mancante);
  EXPECT_EQ(mancante.Errore, ErroreNodo::RelativoMancante);
  EXPECT_EQ(mancante.Indice, 0);
  const EsitoNodo usata = t.Add("SAT A", Relazione::Figlio, "ANessuno", "Nessuno");
  EXPECT_EQ(usata.Errore, ErroreNodo::ChiaveUsata);
  EXPECT_EQ(t.Add("ANessuno", "doppio").Errore, ErroreNodo::ChiaveUsata);
  EXPECT_EQ(Testi(t), prima);
  EXPECT_EQ(t.Children(t.Indice("SAT A")), 1);
  // Keys are compared byte by byte.
  EXPECT_TRUE(t.Add("SAT A", Relazione::Figlio, "Anessuno", "other case"));
}

TEST(TreeView, RemovingClosesUpTheIndexesAndTakesTheSubtree) {
  TreeView t;
  Costruisci(t);
  const auto idTid = t.Id(t.Indice("TID001"));
  const auto idCanale = t.Id(6);
  t.SetSelectedItem(6);
  t.RimuoviNodi({t.Indice("BO001")});  // the transponder and its channel
  EXPECT_EQ(Testi(t), (std::vector<std::string>{"SAT A - Astra", "Nessuno", "Freq = 11778", "TID = 1"}));
  EXPECT_EQ(t.Indice("BO001"), 0);
  EXPECT_EQ(t.Indice("TID001"), 4);
  EXPECT_EQ(t.Riga(4), 1);
  EXPECT_EQ(t.IndiceDaId(idTid), 4);  // ids survive the closing up
  EXPECT_EQ(t.IndiceDaId(idCanale), 0);
  EXPECT_EQ(t.SelectedItem(), 0);
  // The freed key can be used again.
  EXPECT_TRUE(t.Add("ANessuno", Relazione::Figlio, "BO001", "TP=001"));
  EXPECT_THROW((void)t.Text(t.Count() + 1), ErroreControllo);
  EXPECT_THROW(t.SetExpanded(99, true), ErroreControllo);
  // Clear: old ids never name a new node.
  t.Clear();
  EXPECT_EQ(t.Count(), 0);
  ASSERT_TRUE(t.Add("X", "x"));
  EXPECT_EQ(t.IndiceDaId(idTid), 0);
  EXPECT_EQ(t.IndiceDaId(t.Id(1)), 1);
}

TEST(TreeView, PruningByIndexVisitsTheNodeThatMovedUp) {
  // Childless folders go, looking at the same index again after each removal.
  TreeView t;
  ASSERT_TRUE(t.Add("S", "S"));
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(t.Add("S", Relazione::Figlio, "F" + std::to_string(i), "F"));
  ASSERT_TRUE(t.Add("F2", Relazione::Figlio, "", "0002 x"));
  for (int i = 2; i <= t.Count();) {
    if (t.Children(i) == 0 && t.Text(i) == "F") t.RimuoviNodi({i});
    else ++i;
  }
  EXPECT_EQ(Testi(t), (std::vector<std::string>{"S", "F", "0002 x"}));
  EXPECT_EQ(t.Key(2), "F2");
}

// Everything an index shows of a tree: per node its key, text, parent, row and children; and
// where each of the first ids now is.
std::vector<std::string> Forma(const TreeView& t, std::uint32_t ids) {
  std::vector<std::string> v;
  for (int i = 1; i <= t.Count(); ++i)
    v.push_back(t.Key(i) + "|" + t.Text(i) + "|" + std::to_string(t.Parent(i)) + "|" + std::to_string(t.Riga(i)) +
                "|" + std::to_string(t.Children(i)) + "|" + std::to_string(t.Indice(t.Key(i))));
  std::string dove;
  for (std::uint32_t id = 0; id < ids; ++id) dove += std::to_string(t.IndiceDaId(id)) + " ";
  v.push_back(dove);
  v.push_back(std::to_string(t.Radici()) + " selected " + std::to_string(t.SelectedItem()));
  return v;
}

// Roots with folders and sub-folders, many of them empty, some runs of empty ones side by side,
// leaves with and without keys, siblings added after the last of a level.
void Bosco(TreeView& t) {
  for (int r = 0; r < 3; ++r) {
    const std::string radice = "R" + std::to_string(r);
    ASSERT_TRUE(t.Add(radice, "root"));
    for (int f = 0; f < 7; ++f) {
      const std::string cartella = radice + "F" + std::to_string(f);
      ASSERT_TRUE(t.Add(radice, Relazione::Figlio, cartella, "folder"));
      for (int g = 0; g < (f * 5 + r) % 4; ++g) {
        const std::string sotto = cartella + "G" + std::to_string(g);
        ASSERT_TRUE(t.Add(cartella, Relazione::Figlio, sotto, "folder"));
        if ((f + g) % 3 == 0) {
          ASSERT_TRUE(t.Add(sotto, Relazione::Figlio, "", "leaf"));
        }
        if (g == 1) {
          ASSERT_TRUE(t.Add(sotto, Relazione::Ultimo, sotto + "D", "detail"));
        }
      }
    }
  }
}

TEST(TreeView, RemovingManyAtOnceLeavesWhatOneByOneRemovalLeaves) {
  TreeView uno, tutti;
  Bosco(uno);
  Bosco(tutti);
  const auto ids = static_cast<std::uint32_t>(uno.Count());
  uno.SetSelectedItem(uno.Indice("R2F6"));
  tutti.SetSelectedItem(tutti.Indice("R2F6"));
  // The pruning walk: a childless folder goes and its place is looked at again.
  for (int i = 1; i <= uno.Count();) {
    if (uno.Children(i) == 0 && uno.Text(i) == "folder") uno.RimuoviNodi({i});
    else ++i;
  }
  std::vector<int> via;
  for (int i = 1; i <= tutti.Count(); ++i)
    if (tutti.Children(i) == 0 && tutti.Text(i) == "folder") via.push_back(i);
  std::vector<CambioAlbero> cambi;
  tutti.ImpostaOsservatoreAlbero([&](const CambioAlbero& c) { cambi.push_back(c); });
  tutti.RimuoviNodi(via);
  ASSERT_GT(via.size(), 10u);
  EXPECT_EQ(Forma(tutti, ids), Forma(uno, ids));
  ASSERT_EQ(cambi.size(), 1u);
  EXPECT_EQ(cambi[0].Cosa, CambioAlbero::Struttura);
  // The freed keys can be used again.
  EXPECT_TRUE(tutti.Add("R0", Relazione::Figlio, "R0F0", "again"));
}

TEST(TreeView, RemovingManyTakesSubtreesAndRefusesABadIndexWhole) {
  TreeView t;
  Costruisci(t);
  const auto prima = Testi(t);
  EXPECT_THROW(t.RimuoviNodi({4, t.Count() + 1}), ErroreControllo);
  EXPECT_THROW(t.RimuoviNodi({0}), ErroreControllo);
  EXPECT_EQ(Testi(t), prima);
  t.SetSelectedItem(6);
  // The transponder with its channel, one of its details, and the channel named again.
  t.RimuoviNodi({3, 5, 6, 3});
  EXPECT_EQ(Testi(t), (std::vector<std::string>{"SAT A - Astra", "Nessuno", "Freq = 11778"}));
  EXPECT_EQ(t.Riga(3), 0);
  EXPECT_EQ(t.Children(2), 1);
  EXPECT_EQ(t.SelectedItem(), 0);
  EXPECT_EQ(t.Indice("TID001"), 0);
  t.RimuoviNodi({1});
  EXPECT_EQ(t.Count(), 0);
  EXPECT_EQ(t.Radici(), 0);
}

TEST(TreeView, NodeStateAndClicks) {
  TreeView t;
  Costruisci(t);
  std::vector<CambioAlbero> cambi;
  t.ImpostaOsservatoreAlbero([&](const CambioAlbero& c) { cambi.push_back(c); });
  t.SetBold(2, true);
  t.SetBackColor(3, RGB(0, 255, 0));
  t.SetExpanded(3, true);
  t.SetImage(1, 1);
  EXPECT_TRUE(t.Bold(2));
  EXPECT_EQ(t.BackColor(3), RGB(0, 255, 0));
  EXPECT_EQ(t.BackColor(4), SfondoNodoPredefinito);
  EXPECT_TRUE(t.Expanded(3));
  EXPECT_FALSE(t.Expanded(2));
  EXPECT_EQ(t.Image(1), 1);
  ASSERT_EQ(cambi.size(), 4u);
  EXPECT_EQ(cambi[2].Cosa, CambioAlbero::Espansione);
  EXPECT_EQ(cambi[2].Indice, 3);

  std::vector<std::string> eventi;
  t.NodeClick = [&](int i) { eventi.push_back("node " + std::to_string(i)); };
  t.Click = [&] { eventi.push_back("click " + std::to_string(t.SelectedItem())); };
  t.Collapse = [&](int i) { eventi.push_back("collapse " + std::to_string(i)); };
  t.ClicNodo(4);
  t.EspandiUtente(3, false);
  EXPECT_EQ(eventi, (std::vector<std::string>{"node 4", "click 4", "collapse 3"}));
  EXPECT_FALSE(t.Expanded(3));
}

// Every way of reading or changing the tree first finishes a build that was left to it.
TEST(TreeView, TheRestOfABuildRunsOnceAtTheFirstReadAndClearDropsIt) {
  using Lettura = void (*)(TreeView&);
  const std::pair<const char*, Lettura> letture[] = {
      {"Count", [](TreeView& t) { (void)t.Count(); }},
      {"Indice", [](TreeView& t) { (void)t.Indice("BO001"); }},
      {"Text", [](TreeView& t) { (void)t.Text(1); }},
      {"Radici", [](TreeView& t) { (void)t.Radici(); }},
      {"Figlio", [](TreeView& t) { (void)t.Figlio(0, 0); }},
      {"SelectedItem", [](TreeView& t) { (void)t.SelectedItem(); }},
      {"IndiceDaId", [](TreeView& t) { (void)t.IndiceDaId(0); }},
      {"ProssimoId", [](TreeView& t) { (void)t.ProssimoId(); }},
      {"Add", [](TreeView& t) { (void)t.Add("dopo", "dopo"); }},
  };
  for (const auto& [nome, leggi] : letture) {
    SCOPED_TRACE(nome);
    TreeView t;
    ASSERT_TRUE(t.Add("SAT A", "SAT A - Astra"));
    int volte = 0;
    t.CompletaAllaLettura([&volte](TreeView& albero) {
      ++volte;
      ASSERT_TRUE(albero.Add("SAT A", Relazione::Figlio, "BO001", "TP=001"));
    });
    EXPECT_EQ(volte, 0);
    leggi(t);
    EXPECT_EQ(volte, 1);
    EXPECT_EQ(t.Indice("BO001"), 2);
    EXPECT_EQ(t.Parent(2), 1);
    EXPECT_EQ(volte, 1);
  }
  TreeView t;
  bool eseguito = false;
  t.CompletaAllaLettura([&eseguito](TreeView&) { eseguito = true; });
  t.Clear();
  EXPECT_EQ(t.Count(), 0);
  EXPECT_FALSE(eseguito);
}

TEST(TreeView, HoldsTensOfThousandsOfNodesByKeyAndIndex) {
  TreeView t;
  ASSERT_TRUE(t.Add("R", "R"));
  for (int i = 0; i < 26000; ++i) {
    const std::string chiave = "K" + std::to_string(i);
    ASSERT_TRUE(t.Add(i % 2 == 0 ? "R" : "K" + std::to_string(i - 1), Relazione::Figlio, chiave, chiave));
  }
  EXPECT_EQ(t.Count(), 26001);
  EXPECT_EQ(t.Indice("K25999"), 26001);
  EXPECT_EQ(t.Parent(t.Indice("K25999")), t.Indice("K25998"));
  EXPECT_EQ(t.Children(1), 13000);
}

}  // namespace
}  // namespace quorvin
