#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Controlli.h"
#include "platform/Menu.h"
#include "support/ClicLista.h"
#include "support/TastiCampo.h"

namespace quorvin {
namespace {

TEST(OptionButtons, ChoosingOneClearsTheOthersAndReportsItsIndex) {
  OptionButtons quanti({"D- 1-x (999 canali)", "2000 Canali", "D- 2.x (3996 Canali)"});
  std::vector<int> clic;
  quanti.Click = [&](int i) { clic.push_back(i); };
  EXPECT_EQ(quanti.Scelto(), -1);
  // Setting the value from code raises Click as well, which is why 2 comes before 0 in the
  // recorded list.
  quanti[2].SetValue(true);
  quanti[0].Scegli();
  EXPECT_EQ(quanti.Scelto(), 0);
  EXPECT_FALSE(quanti[2].Value());
  quanti[1].SetEnabled(false);
  quanti[1].Scegli();  // a disabled button cannot be chosen
  EXPECT_EQ(quanti.Scelto(), 0);
  EXPECT_EQ(clic, (std::vector<int>{2, 0}));
  EXPECT_EQ(quanti[2].Caption(), "D- 2.x (3996 Canali)");
  // Three captions give indexes 0 to 2, so 3 is the first one out of range.
  EXPECT_THROW(quanti[3], ErroreControllo);

  CheckBoxes caselle({"a", "b"});
  // Check boxes are independent: toggling one leaves its neighbour alone, unlike the option
  // buttons above.
  caselle[1].Commuta();
  EXPECT_TRUE(caselle[1].Value());
  EXPECT_FALSE(caselle[0].Value());
}

TEST(ListBox, MultipleSelectionToggles) {
  ListBox lista(true);
  for (const char* s : {"0001 A", "0002 B", "0003 C", "0004 D"}) lista.AddItem(s);
  int clic = 0;
  lista.Click = [&] { ++clic; };
  ClicVoce(lista, 1);
  ClicVoce(lista, 3);
  ClicVoce(lista, 1);  // toggled off again
  EXPECT_FALSE(lista.Selected(1));
  EXPECT_TRUE(lista.Selected(3));
  EXPECT_EQ(lista.SelCount(), 1);
  EXPECT_EQ(lista.ListIndex(), 1);
  EXPECT_EQ(clic, 3);
  // Making an entry current by code raises Click and keeps the selection.
  lista.SetListIndex(0);
  EXPECT_EQ(clic, 4);
  EXPECT_TRUE(lista.Selected(3));
  EXPECT_FALSE(lista.Selected(0));
  lista.Clear();
  EXPECT_EQ(lista.SelCount(), 0);
  EXPECT_THROW(lista.Selected(0), ErroreControllo);
}

TEST(ListBox, TheSelectionTheUserLeftBecomesTheModelsAndFiresClick) {
  ListBox multi(true);
  for (const char* s : {"a", "b", "c", "d"}) multi.AddItem(s);
  int clic = 0;
  multi.Click = [&] { ++clic; };
  multi.SelezioneUtente(2, {true, false, true, true});
  EXPECT_EQ(multi.ListIndex(), 2);
  EXPECT_EQ(multi.SelCount(), 3);
  EXPECT_FALSE(multi.Selected(1));
  EXPECT_EQ(clic, 1);
  multi.SelezioneUtente(0, {false});  // flags missing: not selected
  EXPECT_EQ(multi.SelCount(), 0);
  ListBox una;
  for (const char* s : {"a", "b"}) una.AddItem(s);
  una.SelezioneUtente(1);
  EXPECT_TRUE(una.Selected(1));
  una.SelezioneUtente(5);  // outside the list: nothing
  una.SetEnabled(false);
  una.SelezioneUtente(0);
  EXPECT_EQ(una.ListIndex(), 1);
}

TEST(ListBox, SingleSelectionIsTheCurrentEntry) {
  ListBox lista;
  lista.AddItem("b");
  lista.AddItem("a", 0);
  lista.AddItem("c");
  lista.SetListIndex(2);
  EXPECT_TRUE(lista.Selected(2));
  ClicVoce(lista, 0);
  EXPECT_FALSE(lista.Selected(2));
  EXPECT_TRUE(lista.Selected(0));
  EXPECT_EQ(lista.SelCount(), 1);
  lista.AddItem("z", 0);  // the selection moves with its entry
  EXPECT_EQ(lista.ListIndex(), 1);
  EXPECT_EQ(lista.List(1), "a");
  EXPECT_THROW(lista.AddItem("x", 9), ErroreControllo);
}

TEST(ComboBox, TheEditFieldAndTheSelectedEntry) {
  ComboBox combo;
  for (const char* s : {"04 Auto", "24 Seca", "44 Nagra"}) combo.AddItem(s);
  combo.SetText("24");  // not an entry: none is selected
  EXPECT_EQ(combo.ListIndex(), -1);
  EXPECT_EQ(combo.Text(), "24");
  combo.SetText("44 Nagra");
  EXPECT_EQ(combo.ListIndex(), 2);
  int clic = 0;
  combo.Click = [&] { ++clic; };
  combo.Scegli(1);
  EXPECT_EQ(combo.Text(), "24 Seca");
  EXPECT_EQ(clic, 1);
  combo.Clear();
  EXPECT_EQ(combo.ListIndex(), -1);
  EXPECT_EQ(combo.Text(), "24 Seca");  // clearing the list leaves the edit field
  int tasti = 0;
  combo.KeyPress = [&](int& k) {
    if (k == Tasto::Invio) ++tasti;
  };
  Digita(combo, Tasto::Invio);
  EXPECT_EQ(tasti, 1);
  EXPECT_EQ(combo.Text(), "24 Seca");
}

TEST(TextBox, TypingGoesThroughKeyPressAndChange) {
  TextBox testo;
  std::vector<std::string> cambi;
  testo.Change = [&] { cambi.push_back(testo.Text()); };
  testo.KeyPress = [](int& k) {
    if (k == 'x') k = 0;
  };
  Digita(testo, 'a');
  Digita(testo, 'x');  // swallowed
  Digita(testo, Tasto::Invio);
  Digita(testo, 0xE8);  // an 8-bit letter is a character too
  EXPECT_EQ(testo.Text(), "a\xE8");
  testo.SetText("a\xE8");  // no change, no event
  EXPECT_EQ(cambi, (std::vector<std::string>{"a", "a\xE8"}));
  int esc = 0;
  testo.KeyDown = [&](int& k, int) { esc += k == Tasto::Esc; };
  PremiTasto(testo, Tasto::Esc);
  EXPECT_EQ(esc, 1);
}

TEST(Controllo, ChangesReachTheFaceAndBadSizesAreRefused) {
  Frame frame("Riorganizza Lista");
  int notifiche = 0;
  frame.ImpostaOsservatore([&] { ++notifiche; });
  frame.SetVisible(false);
  frame.SetVisible(false);
  frame.Move(10, 20, 300, 400);
  frame.SetCaption("x");
  // The three are the first SetVisible, Move and SetCaption. Repeating SetVisible(false) changes
  // nothing, and Move counts once for its four values.
  EXPECT_EQ(notifiche, 3);
  // The refused height leaves the 400 set by Move in place.
  EXPECT_THROW(frame.SetHeight(-5), ErroreControllo);
  EXPECT_EQ(frame.Height(), 400);
  int clic = 0;
  CommandButton ok("OK");
  ok.Click = [&] { ++clic; };
  ok.Clic();
  ok.SetEnabled(false);
  ok.Clic();
  EXPECT_EQ(clic, 1);
}

TEST(MenuItem, OnlyAnEnabledLeafItemFiresAndMarksAreState) {
  MenuItem file("&File"), apri("Apri Flash Input"), salva("Salva", false);
  file.Aggiungi(apri);
  file.AggiungiSeparatore();
  file.Aggiungi(salva);
  ASSERT_EQ(file.Voci().size(), 3u);
  EXPECT_EQ(file.Voci()[1], nullptr);
  int clic = 0;
  // All three items get a handler, yet only apri fires: salva is disabled and file has entries of
  // its own.
  for (MenuItem* m : {&file, &apri, &salva}) m->Click = [&] { ++clic; };
  salva.Scegli();
  file.Scegli();
  apri.Scegli();
  EXPECT_EQ(clic, 1);
  int notifiche = 0;
  apri.ImpostaOsservatore([&] { ++notifiche; });
  apri.SetChecked(true);
  apri.SetChecked(true);
  EXPECT_TRUE(apri.Checked());
  EXPECT_EQ(notifiche, 1);
}

TEST(Toolbar, ButtonsByKeyAndIndex) {
  Toolbar barra;
  barra.Aggiungi("Open", "Apri Flash", "Open");
  barra.Aggiungi("Cut", "Taglia canali selezionati ", "Cut");
  EXPECT_THROW(barra.Aggiungi("Open", "", ""), ErroreControllo);
  EXPECT_EQ(barra.Button(2).ToolTipText, "Taglia canali selezionati ");
  EXPECT_EQ(barra.Button("Open").Image, "Open");
  EXPECT_THROW(barra.Button(0), ErroreControllo);
  EXPECT_THROW(barra.Button("open"), ErroreControllo);
  std::vector<std::string> premuti;
  barra.ButtonClick = [&](const std::string& k) { premuti.push_back(k); };
  barra.Premi("Cut");
  barra.Premi("Nessuno");
  barra.SetEnabled(false);
  barra.Premi("Open");
  EXPECT_EQ(premuti, (std::vector<std::string>{"Cut"}));
}

}  // namespace
}  // namespace quorvin
