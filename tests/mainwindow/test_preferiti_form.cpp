#include "mainwindow/ListePreferiti.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Numeri.h"
#include "data/Preferiti.h"
#include "support/ServiziFinti.h"
#include "support/ImageBuilder.h"
#include "support/ClicLista.h"

namespace quorvin {
namespace {

const std::array<std::string, 8> Nomi{"Sport", "Film", "", "News", "Musica", "Bimbi", "Radio", "Vari"};

struct Finestra : ::testing::Test {
  std::unique_ptr<Dati> d = std::make_unique<Dati>();
  ServiziFinti s;
  MenuItem VisualizzaPreferiti{"Visualizza Preferiti"};
  std::unique_ptr<ListePreferiti> f;

  // Channels 1..20 named "Canale nn"; list 1 holds an entry of an empty slot that the window
  // does not show, so a save of list 1 shows in the block.
  void Carica(std::array<std::vector<int>, 8> liste = {{{1, 2, 3}, {4, 1200, 6}, {}, {5}, {}, {}, {}, {}}}) {
    for (int n = 1; n <= 20; ++n) d->Canali[static_cast<std::size_t>(n)] = prova::Canale("Canale " + Zeri(n, 2), 1, 1, 1, 1);
    d->NumCanali = 20;
    d->BloccoPreferiti = prova::BloccoPreferiti(liste, Nomi);
    EXPECT_TRUE(CaricaFormPreferiti(*d).empty());
    f = std::make_unique<ListePreferiti>(*d, s, VisualizzaPreferiti);
  }
  void SetUp() override { Carica(); }
  void TearDown() override { EXPECT_EQ(s.Verifica(), ""); }

  std::string Voce(int n) const { return Zeri(n, 4) + " " + d->Canali[static_cast<std::size_t>(n)].Nome(); }
  std::vector<std::string> Voci(std::initializer_list<int> canali) const {
    std::vector<std::string> v;
    for (int n : canali) v.push_back(Voce(n));
    return v;
  }
  std::vector<std::string> Lista(int k) const {
    const ListBox& l = f->List1[static_cast<std::size_t>(k)];
    std::vector<std::string> v;
    for (int i = 0; i < l.ListCount(); ++i) v.push_back(l.List(i));
    EXPECT_EQ(v, d->Preferiti.List1[static_cast<std::size_t>(k)]) << "window and working copy differ, list " << k;
    return v;
  }
  int Selezione(int k) const {
    const int i = f->List1[static_cast<std::size_t>(k)].ListIndex();
    EXPECT_EQ(i, d->Preferiti.ListIndex[static_cast<std::size_t>(k)]);
    return i;
  }
  // Entries of block list k up to its first 0.
  std::vector<int> Blocco(int k) const {
    std::vector<int> v;
    for (int i = 0; i < 128; ++i) {
      const int n = LeggiBE16(reinterpret_cast<const Byte*>(d->BloccoPreferiti.data()) + 256 * k + 2 * i);
      if (n == 0) break;
      v.push_back(n);
    }
    return v;
  }
  // A press of the mouse on entry i of list k, as the face reports it.
  void Clicca(int k, int i) {
    f->List1[static_cast<std::size_t>(k)].PremiMouse(PulsanteSinistro);
    ClicVoce(f->List1[static_cast<std::size_t>(k)], i);
  }
  void Premi(const std::string& key) { f->Toolbar1.Premi(key); }
};

TEST_F(Finestra, DisposizioneControlliEListeDellaCopiaDiLavoro) {
  EXPECT_STREQ(ListePreferiti::Titolo, "Liste Preferiti");
  const int left[] = {240, 2400, 4560, 6720};
  for (int k = 0; k < 8; ++k) {
    const ListBox& l = f->List1[static_cast<std::size_t>(k)];
    const Label& e = f->Label1[static_cast<std::size_t>(k)];
    const int top = k < 4 ? 960 : 4320;
    EXPECT_EQ((std::array{l.Left(), l.Top(), l.Width(), l.Height()}), (std::array{left[k % 4], top, 2175, 2790}));
    EXPECT_EQ((std::array{e.Left(), e.Top(), e.Width(), e.Height()}), (std::array{left[k % 4], top - 360, 2175, 255}));
    EXPECT_EQ(l.ToolTipText(), k == 0 ? "DEL per eliminare il CANALE selezionato e INS per aggiungere un  nuovo CANALE alla lista"
                                      : "Cliccare sul canale da eliminare");
    EXPECT_EQ(e.Caption(), Nomi[static_cast<std::size_t>(k)]);
  }
  const std::vector<std::array<std::string, 3>> pulsanti{{"In Alto", "Sposta in alto", "ARW06UP"},
                                                         {"In Basso", "Sposta in basso", "ARW06DN"},
                                                         {"Inserisci", "Inserisci canale preferito", "ARW06LT"},
                                                         {"Delete", "Delete", "Delete"}};
  ASSERT_EQ(f->Toolbar1.Count(), 4);
  for (int i = 1; i <= 4; ++i) {
    const PulsanteToolbar& p = f->Toolbar1.Button(i);
    EXPECT_EQ((std::array{p.Key, p.ToolTipText, p.Image}), pulsanti[static_cast<std::size_t>(i - 1)]);
  }
  EXPECT_EQ(Lista(0), Voci({1, 2, 3}));
  EXPECT_EQ(Lista(1), Voci({4, 6}));
  EXPECT_TRUE(Lista(2).empty());
  EXPECT_EQ(f->ListaCorrente, 0);
  EXPECT_FALSE(f->Visible());
}

TEST_F(Finestra, IlToolbarAgisceSullUltimaListaPremutaColMouse) {
  const std::string avviso = "Si deve selezionare un preferito  o una lista";
  Clicca(1, 0);
  ClicVoce(f->List1[3], 0);  // keyboard only: the current list stays 1
  EXPECT_EQ(f->ListaCorrente, 1);
  s.AttendiMsgBox(Risposta::Si);
  Premi("Delete");
  EXPECT_EQ(Lista(1), Voci({6}));
  EXPECT_EQ(Lista(3), Voci({5}));
  EXPECT_EQ(s.Mostrati().front().Testo, "Sei sicuro di voler eliminare " + d->Canali[4].Nome() + "\rdalla lista Film");
  EXPECT_EQ(s.Mostrati().front().Titolo, "Eliminazione canale");
  EXPECT_EQ(s.Mostrati().front().Bottoni, Pulsanti::SiNo);

  // No selection in the current list: every key is refused; so is every key but "Inserisci"
  // on an empty list.
  const std::string blocco = d->BloccoPreferiti;
  f->List1[0].PremiMouse(PulsanteSinistro);
  for (const char* key : {"Delete", "Inserisci", "In Alto", "In Basso"}) {
    s.AttendiMsgBox(Risposta::OK, avviso);
    Premi(key);
  }
  f->List1[2].PremiMouse(PulsanteDestro);
  EXPECT_EQ(f->ListaCorrente, 2);
  for (const char* key : {"Delete", "In Alto", "In Basso"}) {
    s.AttendiMsgBox(Risposta::OK, avviso);
    Premi(key);
  }
  EXPECT_EQ(d->BloccoPreferiti, blocco);
  EXPECT_EQ(Lista(0), Voci({1, 2, 3}));
}

TEST_F(Finestra, DeleteTogliLaVoceESelezionaQuellaCheNePrendeIlPosto) {
  Clicca(0, 1);
  s.AttendiMsgBox(Risposta::No);
  Premi("Delete");
  EXPECT_EQ(Lista(0), Voci({1, 2, 3}));
  EXPECT_EQ(Selezione(0), 1);

  // Traced from 1, 2, 3: removing position 1 leaves 1, 3 with channel 3 selected; removing that
  // leaves 1 at position 0; removing the last entry leaves -1.
  struct Passo {
    int sceltaPrima;  // -1: keep the selection the last step left
    std::vector<int> dopo;
    int selezione;
  } passi[] = {
      {1, {1, 3}, 1},  // the entry now at the position
      {-1, {1}, 0},    // past the end: the last entry
      {-1, {}, -1},    // the only entry: nothing selected
  };
  for (const Passo& p : passi) {
    if (p.sceltaPrima >= 0) Clicca(0, p.sceltaPrima);
    s.AttendiMsgBox(Risposta::Si);
    Premi("Delete");
    EXPECT_EQ(Blocco(0), p.dopo);
    std::vector<std::string> attese;
    for (int n : p.dopo) attese.push_back(Voce(n));
    EXPECT_EQ(Lista(0), attese);
    EXPECT_EQ(Selezione(0), p.selezione);
  }
}

TEST_F(Finestra, InserisciMetteIlCanaleLettoPrimaDellaVoceSelezionata) {
  // The answer is read leniently: leading digits count and letters after them are dropped, blanks
  // are skipped even between digits, and halves go to the even number, so 2.5 gives 2 and 3.5
  // gives 4.
  struct Caso {
    const char* risposta;
    int canale;
  } casi[] = {
      {"5", 5}, {"0012", 12}, {"  7  ", 7}, {"2.5", 2}, {"3.5", 4}, {"12abc", 12}, {"1 9", 19}, {"20", 20},
  };
  Clicca(0, 1);
  std::vector<int> attese{1, 2, 3};
  for (const Caso& c : casi) {
    const int p = Selezione(0);
    s.AttendiInputBox(c.risposta, "Numero canale da inserire");
    Premi("Inserisci");
    // The selection stays at position 1, so each new channel goes in front of the one before it:
    // after 5 and 12 the list is 1, 12, 5, 2, 3.
    attese.insert(attese.begin() + p, c.canale);
    EXPECT_EQ(Blocco(0), attese) << c.risposta;
    EXPECT_EQ(Lista(0)[static_cast<std::size_t>(p)], Voce(c.canale)) << c.risposta;
    EXPECT_EQ(Selezione(0), p);
  }
  EXPECT_EQ(Lista(0).size(), attese.size());
}

TEST_F(Finestra, InserisciSuUnaListaVuotaVaInCimaEAccettaUnoSlotVuoto) {
  // Emptied after the window was built: the number is still within 1 to 20, so it is accepted, and
  // the row shows the sixteen zero bytes of the empty name.
  d->Canali[9].Svuota();
  f->List1[2].PremiMouse(PulsanteSinistro);
  s.AttendiInputBox("9");
  Premi("Inserisci");
  EXPECT_EQ(Lista(2), std::vector<std::string>{"0009 " + std::string(16, '\0')});
  EXPECT_EQ(Selezione(2), 0);
  EXPECT_EQ(Blocco(2), std::vector<int>{9});
}

TEST_F(Finestra, InserisciRifiutaNumeriFuoriDaiCanaliEListePiene) {
  Clicca(0, 0);
  const std::string blocco = d->BloccoPreferiti;
  // Numbers must lie from 1 to NumCanali, here 20, and 0.4 counts as 0. An empty answer gets the
  // message too, unlike in the rename.
  for (const char* risposta : {"0", "21", "abc", "", "-3", "0.4"}) {
    s.AttendiInputBox(risposta).AttendiMsgBox(Risposta::OK, "Numero canale invalido");
    Premi("Inserisci");
  }
  EXPECT_EQ(d->BloccoPreferiti, blocco);
  EXPECT_EQ(Lista(0), Voci({1, 2, 3}));

  std::array<std::vector<int>, 8> piene{};
  // Numbers repeat from 1 to 20, all slots with a name, so the 128 entries all reach the window
  // and fill the list.
  for (int i = 0; i < 128; ++i) piene[4].push_back(1 + i % 20);
  Carica(piene);
  Clicca(4, 5);
  const std::string pieno = d->BloccoPreferiti;
  // No input answer is queued: a full list is refused before a number is asked for.
  s.AttendiMsgBox(Risposta::OK, ListePreferiti::MessaggioListaPiena);
  Premi("Inserisci");
  EXPECT_EQ(d->BloccoPreferiti, pieno);
  EXPECT_EQ(Lista(4).size(), 128u);
}

TEST_F(Finestra, InAltoEInBassoSpostanoLaVoceEAiBordiNonSalvano) {
  // A save rewrites the list from the working copy, which lacks 1200, so an unchanged block proves
  // that a move at the edge saved nothing.
  const std::string blocco = d->BloccoPreferiti;
  Clicca(1, 0);
  Premi("In Alto");
  Clicca(1, 1);
  Premi("In Basso");
  EXPECT_EQ(d->BloccoPreferiti, blocco);  // 1200 would be gone after a save
  EXPECT_EQ(Selezione(1), 1);

  Premi("In Alto");
  EXPECT_EQ(Blocco(1), (std::vector<int>{6, 4}));
  EXPECT_EQ(Lista(1), Voci({6, 4}));
  EXPECT_EQ(Selezione(1), 0);
  Premi("In Basso");
  EXPECT_EQ(Blocco(1), (std::vector<int>{4, 6}));
  EXPECT_EQ(Selezione(1), 1);

  Clicca(0, 0);
  Premi("In Basso");
  Premi("In Basso");
  EXPECT_EQ(Lista(0), Voci({2, 3, 1}));
  EXPECT_EQ(Selezione(0), 2);
}

TEST_F(Finestra, UnClicSullEtichettaRinominaLaLista) {
  const std::size_t L = d->BloccoPreferiti.size();
  auto nome = [&](int k) { return d->BloccoPreferiti.substr(static_cast<std::size_t>(PosizioneNomePreferiti(L, k)), 8); };
  const std::string prima = d->BloccoPreferiti;
  s.AttendiInputBox("", "Nuova descrizione per Film");
  f->Label1[1].Clic();
  EXPECT_EQ(d->BloccoPreferiti, prima);
  EXPECT_EQ(f->Label1[1].Caption(), "Film");

  // Outer blanks are trimmed. The label and the working copy keep the whole name, the block only
  // its first eight characters.
  s.AttendiInputBox("  Sport estremo  ").AttendiInputBox("TG", "Nuova descrizione per ");
  f->Label1[1].Clic();
  f->Label1[2].Clic();
  EXPECT_EQ(f->Label1[1].Caption(), "Sport estremo");
  EXPECT_EQ(d->Preferiti.Label1[1], "Sport estremo");
  EXPECT_EQ(nome(1), "Sport es");
  // The length is given because a string built from the literal alone would stop at the first zero
  // byte; short names are filled up with them.
  EXPECT_EQ(nome(2), std::string("TG\0\0\0\0\0\0", 8));
  EXPECT_EQ(nome(0), std::string("Sport\0\0\0", 8));
  EXPECT_EQ(d->BloccoPreferiti.size(), L);
}

TEST_F(Finestra, ConBloccoVuotoCambianoSoloLeListeELeEtichette) {
  // With no block there is nothing to save into, so the move and the rename stop at the working
  // copy and the window. Blocco cannot be used here, since it reads bytes that no longer exist.
  d->BloccoPreferiti.clear();
  Clicca(0, 0);
  Premi("In Basso");
  s.AttendiInputBox("Nuovo");
  f->Label1[0].Clic();
  EXPECT_EQ(Lista(0), Voci({2, 1, 3}));
  EXPECT_EQ(f->Label1[0].Caption(), "Nuovo");
  EXPECT_TRUE(d->BloccoPreferiti.empty());
}

TEST_F(Finestra, ChiusuraEDoppioClicTolgonoIlSegnoDiVisualizzaPreferiti) {
  int scaricata = 0;
  f->Scaricata = [&] { ++scaricata; };
  for (bool doppio : {true, false}) {
    f->Show();
    VisualizzaPreferiti.SetChecked(true);
    f->List1[5].PremiMouse(PulsanteSinistro);
    if (doppio)
      f->Form_DblClick();
    else
      f->Unload();
    EXPECT_FALSE(VisualizzaPreferiti.Checked());
    EXPECT_FALSE(f->Visible());
    EXPECT_EQ(f->ListaCorrente, 0);
    // Read straight from the window: Lista would also compare with the working copy, which still
    // has its entries.
    EXPECT_EQ(f->List1[0].ListCount(), 0);
    // The block and the working copy keep what was saved; showing again refills the lists.
    EXPECT_EQ(Blocco(0), (std::vector<int>{1, 2, 3}));
    f->MostraListe();
    EXPECT_EQ(Lista(0), Voci({1, 2, 3}));
  }
  EXPECT_EQ(scaricata, 2);
}

}  // namespace
}  // namespace quorvin
