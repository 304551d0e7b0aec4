// Presses on the main grid, the in-place editors, their commits and the favourites popup.
#include "BancoFinestra.h"
#include "data/Codec.h"
#include "data/Modifica.h"
#include "data/Numeri.h"
#include "data/Preferiti.h"
#include "data/Testo.h"
#include "mainwindow/Collegamenti.h"
#include "support/TastiCampo.h"

namespace quorvin::prova {
namespace {

// Plays the user at the main grid: a press opens Text4, Combo1 or the favourites popup according
// to button, column and view, text or an entry goes in, and Enter stores the row in the slot that
// column 0 names. The tests then compare places that must agree: the records in dati, the cells
// and colours of the grid, and the trees and favourites lists. Leaving a cell by another press
// writes no record, and refused rows are drawn again from the slot. Message boxes and menus are
// queued on servizi before the press or key that raises them.
constexpr int Sx = PulsanteSinistro;
constexpr int Dx = PulsanteDestro;
constexpr int Centrale = 4;

// Starts in the channel view with an image open and no scripted answer left over. Members of this
// class are built after the form and destroyed before it.
class Editori : public FinestraAvviata {
 protected:
  Editori() {
    Apri(Immagine("ingresso.dat", 300, 36));
    EXPECT_TRUE(form.VisualizzaCanali.Checked());
    EXPECT_EQ(servizi.Verifica(), "");
  }
  Grid& G() { return form.Griglia; }
  // Refers into dati, as T does: a value to compare with after an edit has to be copied first. n
  // is the slot number, which is the grid row too while the grid is unsorted.
  RecordCanale& C(int n) { return dati->Canali[static_cast<std::size_t>(n)]; }
  RecordTransponder& T(int n) { return dati->Transponder[static_cast<std::size_t>(n)].Record; }
  void Premi(int r, int c, int pulsante = Sx) { G().PremiMouse(r, c, pulsante); }
  void Scrivi(const std::string& t) { form.Text4.TestoUtente(t); }
  void Invio() { Digita(form.Text4, 13); }
  void InvioCombo() { Digita(form.Combo1, 13); }
  // Opens Text4 on (r, c), types `t` and presses Enter.
  void Modifica(int r, int c, const std::string& t) {
    Premi(r, c);
    ASSERT_TRUE(form.Text4.Visible());
    Scrivi(t);
    Invio();
  }
  // Matches the whole entry text. It returns a value, so it cannot use ASSERT; a missing entry is
  // reported as a failure and 0 gives the caller an index to go on with.
  int Voce(const std::string& t) {
    for (int i = 0; i < form.Combo1.ListCount(); ++i)
      if (form.Combo1.List(i) == t) return i;
    ADD_FAILURE() << "no entry " << t;
    return 0;
  }
  std::vector<std::string> Voci() {
    std::vector<std::string> v;
    for (int i = 0; i < form.Combo1.ListCount(); ++i) v.push_back(form.Combo1.List(i));
    return v;
  }
  std::vector<std::string> TestiRiga(int r) {
    std::vector<std::string> v;
    for (int col = 0; col < G().Cols(); ++col) v.emplace_back(G().TextMatrix(r, col));
    return v;
  }
  // Compares columns 1 to 10 and leaves out column 0. A row with mixed colours gives -1, so a
  // match with a ColoriVista value also shows that the row has one colour.
  Colore ColoreRiga(int r) {
    const Colore c = G().ColoreSfondo(r, 1);
    for (int col = 2; col <= 10; ++col)
      if (G().ColoreSfondo(r, col) != c) return -1;
    return c;
  }
  void VistaTransponder() {
    form.VisualizzaTransponder.Click();
    ASSERT_FALSE(form.VisualizzaCanali.Checked());
  }
  // Copies the channel counters of transponders 1 to 254; index 0 is unused and stays 0, so that
  // the index is the transponder number.
  std::array<Byte, 255> ConteggiTP() {
    std::array<Byte, 255> n{};
    for (int t = 1; t <= 254; ++t) n[static_cast<std::size_t>(t)] = T(t).NumCanaliTP();
    return n;
  }

  // Built before the constructor body runs, so the trees and the favourites window are linked when
  // Apri loads the image.
  Collegamenti collegamenti{form};
};

// ---- Dispatch -------------------------------------------------------------------------------

TEST_F(Editori, EveryPressGoesToOneCaseByButtonRowColumnAndView) {
  enum Effetto { Niente, Testo, Scelta, Popup };
  struct Caso {
    int Pulsante, Riga, Col;
    Effetto Atteso;
  };
  // In the channel view columns 2, 9 and 10 open a combo and the other data columns tried open a
  // text box; a right press offers the popup in a data column, not in column 0.
  const Caso canali[] = {
      {Sx, 5, 1, Testo},   {Sx, 5, 2, Scelta},   {Sx, 5, 3, Testo},    {Sx, 5, 8, Testo},
      {Sx, 5, 9, Scelta},  {Sx, 5, 10, Scelta},  {Sx, 5, 0, Niente},   {Dx, 5, 0, Niente},
      {Dx, 5, 1, Popup},   {Dx, 5, 10, Popup},   {Centrale, 5, 3, Niente}, {Centrale, 5, 0, Niente},
  };
  const Caso transponder[] = {
      {Sx, 3, 1, Testo},  {Sx, 3, 2, Testo},  {Sx, 3, 3, Testo},  {Sx, 3, 4, Niente}, {Sx, 3, 5, Scelta},
      {Sx, 3, 6, Scelta}, {Sx, 3, 7, Scelta}, {Sx, 3, 8, Scelta}, {Sx, 3, 9, Scelta}, {Sx, 3, 10, Niente},
      {Dx, 3, 2, Niente}, {Dx, 3, 0, Niente}, {Centrale, 3, 2, Niente},
  };
  auto prova = [&](const Caso& c, const char* vista) {
    SCOPED_TRACE(std::string(vista) + " button " + std::to_string(c.Pulsante) + " row " + std::to_string(c.Riga) +
                 " col " + std::to_string(c.Col));
    // Combo1 stays open across presses, so one left by the case before would be taken for the
    // effect of this one.
    form.NascondiEditori();
    const std::size_t menu = servizi.MenuMostrati().size();
    if (c.Atteso == Popup) servizi.AttendiMenuPopup(0);
    Premi(c.Riga, c.Col, c.Pulsante);
    EXPECT_EQ(form.Text4.Visible(), c.Atteso == Testo);
    EXPECT_EQ(form.Combo1.Visible(), c.Atteso == Scelta);
    EXPECT_EQ(servizi.MenuMostrati().size(), menu + (c.Atteso == Popup ? 1u : 0u));
    EXPECT_EQ(servizi.Verifica(), "");
  };
  for (const Caso& c : canali) prova(c, "channels");
  VistaTransponder();
  for (const Caso& c : transponder) prova(c, "transponders");
}

TEST_F(Editori, AnyPressHidesText4ButNotCombo1) {
  for (int pulsante : {Sx, Dx, Centrale}) {
    Premi(5, 1);
    ASSERT_TRUE(form.Text4.Visible());
    Premi(5, 0, pulsante == Sx ? Dx : pulsante);
    EXPECT_FALSE(form.Text4.Visible()) << pulsante;
  }
  Premi(5, 9);
  ASSERT_TRUE(form.Combo1.Visible());
  Premi(5, 0, Dx);
  EXPECT_TRUE(form.Combo1.Visible());
}

// ---- Editors ----------------------------------------------------------------------------------

TEST_F(Editori, Text4LiesOverTheCellWithItsText) {
  G().ScorriUtente(40, 3);
  Premi(45, 4);
  const TextBox& t = form.Text4;
  ASSERT_TRUE(t.Visible());
  EXPECT_EQ(t.Text(), G().TextMatrix(45, 4));
  // The cell's position is relative to the grid, the text box's to the form, hence the sum.
  EXPECT_EQ(t.Left(), G().Left() + G().CellLeft());
  EXPECT_EQ(t.Top(), G().Top() + G().CellTop());
  EXPECT_EQ(t.Width(), G().ColWidth(4));
  EXPECT_EQ(t.Height(), G().RowHeight(45));
  EXPECT_GT(t.RichiesteFocus(), 0u);
}

TEST_F(Editori, ChannelCombosOfferTheirEntriesAndShowTheCellFirst) {
  std::vector<std::string> usati{""};
  for (int i = 1; i <= 254; ++i)
    if (CalcolaFrequenza(T(i), 0) > 0) usati.push_back(Zeri(i, 3));
  ASSERT_GT(usati.size(), 3u);

  G().SetTextMatrix(5, 2, "012");
  Premi(5, 2);
  EXPECT_EQ(Voci(), usati);
  EXPECT_EQ(form.Combo1.List(form.Combo1.ListIndex()), "012");
  EXPECT_EQ(form.Combo1.Width(), G().ColWidth(2));
  // These values select entry 0, the blank one. An unused number from 1 to 254 behaves otherwise,
  // as the end of this test shows.
  for (const char* senza : {"000", "255", ""}) {
    G().SetTextMatrix(5, 2, senza);
    Premi(5, 2);
    EXPECT_EQ(form.Combo1.ListIndex(), 0) << senza;
  }

  G().SetTextMatrix(5, 9, "24");
  Premi(5, 9);
  EXPECT_EQ(Voci(), (std::vector<std::string>{"04 Auto", "24 Seca", "44 Nagra", "64 Beta", "84 Ird", "A4 Via"}));
  // The cell holds 24 and the entry reads 24 Seca, so no entry is selected and the code shows as
  // typed text.
  EXPECT_EQ(form.Combo1.Text(), "24");
  EXPECT_EQ(form.Combo1.ListIndex(), -1);
  EXPECT_EQ(form.Combo1.Width(), G().ColWidth(9) + 300);
  EXPECT_EQ(form.Combo1.Left(), G().Left() + G().CellLeft());

  Premi(5, 10);
  EXPECT_EQ(Voci(), (std::vector<std::string>{"S", "N"}));
  EXPECT_EQ(form.Combo1.Text(), G().TextMatrix(5, 10));

  // Opening again drops a choice not committed.
  form.Combo1.Scegli(Voce(G().TextMatrix(5, 10) == "S" ? "N" : "S"));
  Premi(5, 10);
  EXPECT_EQ(form.Combo1.Text(), G().TextMatrix(5, 10));
  EXPECT_EQ(form.Combo1.ListCount(), 2);

  // Only used slots, slot 12 found with the slots below it unused.
  for (int i = 1; i <= 254; ++i)
    if (i != 12) T(i).Svuota();
  // Position and number differ here: 012 is entry 1, so the selection must go by the entry's text,
  // not by the number.
  G().SetTextMatrix(5, 2, "012");
  Premi(5, 2);
  EXPECT_EQ(Voci(), (std::vector<std::string>{"", "012"}));
  EXPECT_EQ(form.Combo1.ListIndex(), 1);
  T(12).Svuota();
  Premi(5, 2);
  EXPECT_EQ(Voci(), std::vector<std::string>{""});
  // A slot not in use selects nothing and keeps the cell's number.
  EXPECT_EQ(form.Combo1.ListIndex(), -1);
  EXPECT_EQ(form.Combo1.Text(), "012");
}

TEST_F(Editori, TransponderCombosOfferTheirEntries) {
  VistaTransponder();
  Premi(3, 5);
  std::vector<std::string> sr;
  for (int i = 1; i <= dati->NumSR; ++i) sr.push_back(dati->ListaSR[static_cast<std::size_t>(i)]);
  ASSERT_FALSE(sr.empty());
  EXPECT_EQ(Voci(), sr);
  EXPECT_EQ(form.Combo1.Text(), G().TextMatrix(3, 5));
  EXPECT_EQ(form.Combo1.Width(), G().ColWidth(5) + 120);
  Premi(3, 6);
  EXPECT_EQ(Voci(), (std::vector<std::string>{"1/2", "2/3", "3/4", "5/6", "7/8"}));
  Premi(3, 7);
  EXPECT_EQ(Voci(), (std::vector<std::string>{"V", "H"}));
  Premi(3, 8);
  EXPECT_EQ(Voci(), (std::vector<std::string>{"On", "Off"}));
  EXPECT_EQ(form.Combo1.Text(), G().TextMatrix(3, 8));
  Premi(3, 9);
  std::vector<std::string> sat;
  for (int i = 1; i <= dati->NumSatelliti; ++i) sat.push_back(dati->Satelliti[static_cast<std::size_t>(i)].Chiave);
  ASSERT_EQ(sat.size(), 2u);
  EXPECT_EQ(Voci(), sat);
  EXPECT_EQ(form.Combo1.Width(), G().ColWidth(9) + 120);
}

// ---- Ending an edit -------------------------------------------------------------------------

TEST_F(Editori, EnterStoresTheWholeRowIntoItsSlot) {
  // Editing a channel's transponder must leave these counters alone; they are compared at the end,
  // after the number went to 12 and then to 0.
  const auto conteggi = ConteggiTP();
  // The blanks around the name are trimmed and the rest is padded to 16 characters.
  Modifica(2, 1, "  Nuovo nome  ");
  EXPECT_FALSE(form.Text4.Visible());
  EXPECT_EQ(G().TextMatrix(2, 1), Fisso("Nuovo nome", 16));
  EXPECT_EQ(C(2).Nome(), Fisso("Nuovo nome", 16));
  // Enter leaves the selection at column 10 in this view; in the transponder view it stays on the
  // edited column.
  EXPECT_EQ(G().Col(), 10);

  // With columns 4 and 5 both 0 the row counts as a service; 120 in column 5 alone makes it a
  // radio channel. An N in column 10 outranks both colours.
  Modifica(2, 4, "0");
  Modifica(2, 5, "0");
  EXPECT_EQ(C(2).VPID(), 0);
  EXPECT_EQ(ColoreRiga(2), G().TextMatrix(2, 10) == "N" ? ColoriVista::Inattivo : ColoriVista::Servizio);
  Modifica(2, 5, "120");
  EXPECT_EQ(ColoreRiga(2), G().TextMatrix(2, 10) == "N" ? ColoriVista::Inattivo : ColoriVista::Radio);

  // The transponder combo: the column edited decides, not the one under the pointer.
  Premi(2, 2);
  G().MuoviMouse(2, 9);
  form.Combo1.TestoUtente("012");
  InvioCombo();
  EXPECT_EQ(C(2).Transponder(), 12);
  EXPECT_EQ(G().TextMatrix(2, 2), "012");
  Premi(2, 2);
  form.Combo1.Scegli(0);
  InvioCombo();
  EXPECT_EQ(C(2).Transponder(), 0);
  EXPECT_EQ(ConteggiTP(), conteggi);
}

TEST_F(Editori, CodificaAndAttivoDecideTheCode) {
  // Set to S first, because a row marked N would not store the code chosen next.
  Premi(6, 10);
  form.Combo1.Scegli(Voce("S"));
  InvioCombo();
  Premi(6, 9);
  form.Combo1.Scegli(Voce("84 Ird"));
  InvioCombo();
  // Enter keeps the code of the entry: 84 Ird shows as 84 and is stored as hexadecimal 0x84, not
  // decimal 84.
  EXPECT_EQ(G().TextMatrix(6, 9), "84");
  EXPECT_EQ(C(6).Codifica(), 0x84);

  // Leaving the cell keeps the whole entry and stores nothing; a later Enter in the row does.
  Premi(6, 9);
  form.Combo1.Scegli(Voce("A4 Via"));
  Premi(6, 3);
  EXPECT_FALSE(form.Combo1.Visible());
  EXPECT_EQ(G().TextMatrix(6, 9), "A4 Via");
  EXPECT_EQ(C(6).Codifica(), 0x84);
  ASSERT_TRUE(form.Text4.Visible());
  Invio();
  EXPECT_EQ(C(6).Codifica(), 0xA4);

  EXPECT_EQ(G().TextMatrix(6, 9), "A4");

  // "N" stores code 0 whatever column 9 shows, and greys the row.
  Premi(6, 10);
  form.Combo1.Scegli(Voce("N"));
  InvioCombo();
  EXPECT_EQ(C(6).Codifica(), 0);
  EXPECT_EQ(G().TextMatrix(6, 9), "00");
  EXPECT_EQ(ColoreRiga(6), ColoriVista::Inattivo);
}

// However far the selection reaches below the edited cell, an editor writes that one cell.
TEST_F(Editori, AComboWritesOnlyItsOwnCellWhateverIsSelected) {
  enum Estendi { Intestazione, ShiftGiu };
  enum Fine { Conferma, Lascia };
  struct Caso {
    bool canali;
    int col;
    Estendi estendi;
    Fine fine;
  };
  // The channel cases come first: the loop changes to the transponder view once and does not
  // change back.
  const Caso casi[] = {
      {true, 9, Intestazione, Conferma}, {true, 9, ShiftGiu, Conferma},  {true, 2, Intestazione, Conferma},
      {true, 10, ShiftGiu, Lascia},      {true, 9, Intestazione, Lascia}, {false, 5, Intestazione, Conferma},
      {false, 5, ShiftGiu, Lascia},
  };
  // Texts of the rows below the header, row by row, so that a stray write in any column can be
  // found.
  auto celle = [&] {
    std::vector<std::string> v;
    for (int r = 1; r < G().Rows(); ++r)
      for (int c = 0; c < G().Cols(); ++c) v.emplace_back(G().TextMatrix(r, c));
    return v;
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::string(c.canali ? "channels" : "transponders") + " col " + std::to_string(c.col) +
                 (c.estendi == Intestazione ? " header" : " shift") + (c.fine == Conferma ? " enter" : " leave"));
    if (!c.canali && form.VisualizzaCanali.Checked()) VistaTransponder();
    // Looks for a channel in use, active and with a code other than 0x24, so that choosing 24 Seca
    // below is a real change. In the transponder view row 3 serves.
    int r = 3;
    while (c.canali && (C(r).Vuoto() || !C(r).Attivo() || C(r).Codifica() == 0x24)) ++r;
    Premi(r, c.col);
    ASSERT_TRUE(form.Combo1.Visible());
    if (c.estendi == Intestazione) {
      // A right press on column 0 three rows down extends the selection and leaves Combo1 open;
      // the other way is Shift with the Down key.
      Premi(r + 3, 0, Dx);
    } else {
      for (int i = 0; i < 3; ++i) G().PremiTasto(Tasto::Giu, ShiftMaiuscole);
    }
    ASSERT_TRUE(form.Combo1.Visible());
    ASSERT_EQ(G().RowSel(), r + 3);
    const std::string cella(G().TextMatrix(r, c.col));
    const std::vector<std::string> prima = celle();
    // Takes the first entry that is neither blank nor what the cell already shows, so that a write
    // in the wrong place is visible.
    int i = 0;
    while (form.Combo1.List(i).empty() || form.Combo1.List(i).starts_with(cella)) ++i;
    if (c.canali && c.col == 9) i = Voce("24 Seca");
    const std::string voce = form.Combo1.List(i);
    form.Combo1.Scegli(i);
    if (c.fine == Conferma) {
      InvioCombo();
    } else {
      Premi(r, c.canali ? 3 : 4);
    }
    ASSERT_FALSE(form.Combo1.Visible());

    // Enter reduces the code entry to its two characters; leaving the cell keeps the entry whole.
    const std::string atteso = c.fine == Conferma && c.canali && c.col == 9 ? voce.substr(0, 2) : voce;
    EXPECT_EQ(G().TextMatrix(r, c.col), atteso);
    const std::vector<std::string> dopo = celle();
    for (std::size_t k = 0; k < dopo.size(); ++k) {
      // Turns the flat index back into a cell: k = Cols() is row 2, column 0, since the header row
      // was left out.
      const int riga = static_cast<int>(k) / G().Cols() + 1, col = static_cast<int>(k) % G().Cols();
      // A transponder commit writes its row's 22 kHz and bouquet again.
      if (riga == r && (col == c.col || (!c.canali && c.fine == Conferma))) continue;
      EXPECT_EQ(dopo[k], prima[k]) << "row " << riga << " col " << col;
    }
    if (c.canali && c.fine == Conferma) {
      EXPECT_EQ(G().TextMatrix(r, 10), "S");
      if (c.col == 9) {
        EXPECT_EQ(C(r).Codifica(), 0x24);
      } else {
        EXPECT_EQ(C(r).Transponder(), LeggiIntero(voce));
      }
    }
    EXPECT_EQ(servizi.Verifica(), "");
  }
}

TEST_F(Editori, AnEmptyNameClearsTheSlot) {
  ASSERT_FALSE(C(7).Vuoto());
  Modifica(7, 1, "   ");
  EXPECT_EQ(C(7), RecordCanale{});
  EXPECT_EQ(G().TextMatrix(7, 0), "0007");
  for (int c = 1; c <= 10; ++c) EXPECT_EQ(G().TextMatrix(7, c), "") << c;
  EXPECT_EQ(ColoreRiga(7), ColoriVista::Vuoto);
}

// A cleared slot's channel is gone: its entries leave every list, and a channel typed into the
// same row later is in no list the user did not add it to.
TEST_F(Editori, AnEmptyNameTakesTheChannelsFavouriteEntriesWithIt) {
  // Slot 2 stands twice in list 0, around an entry for slot 5, and once in list 3: the duplicates
  // have to go from both lists, and 5 moves up to the first place.
  dati->BloccoPreferiti = BloccoPreferiti({{{2, 5, 2}, {}, {}, {2}, {}, {}, {}, {}}}, {"UNO", "", "", "QUATTRO"});
  ASSERT_FALSE(C(2).Vuoto());
  Modifica(2, 1, "   ");
  ASSERT_TRUE(C(2).Vuoto());
  const std::string atteso = BloccoPreferiti({{{5}, {}, {}, {}, {}, {}, {}, {}}}, {"UNO", "", "", "QUATTRO"});
  EXPECT_TRUE(dati->BloccoPreferiti == atteso);
  Modifica(2, 1, "Altro canale");
  ASSERT_EQ(C(2).Nome(), Fisso("Altro canale", 16));
  EXPECT_TRUE(dati->BloccoPreferiti == atteso);
  ASSERT_EQ(dati->Preferiti.List1[0].size(), 1u);
  EXPECT_EQ(dati->Preferiti.List1[0][0].substr(0, 4), "0005");
  EXPECT_TRUE(dati->Preferiti.List1[3].empty());
}

// The trees and the favourites window name the channel as the slot now holds it.
TEST_F(Editori, AnEditedNameShowsInTheTreesAndTheFavourites) {
  auto nodi = [&](const std::string& nome) {
    int n = 0;
    for (int i = 1; i <= form.TreeView2.Count(); ++i) {
      const std::string& t = form.TreeView2.Text(i);
      // Node texts carry the name after four leading characters; shorter texts cannot hold one and
      // are skipped.
      if (t.size() > 4 && Trim(t.substr(4)) == nome) ++n;
    }
    return n;
  };
  // Channel 2 in the first list, its name shown there before the edit.
  dati->Preferiti.List1[0] = {"0002 " + Trim(C(2).Nome().substr(0, C(2).Nome().find('\0')))};
  SalvaListaPreferiti(*dati, 0);
  const std::string vecchio = Trim(C(2).Nome().substr(0, C(2).Nome().find('\0')));
  ASSERT_GT(nodi(vecchio), 0);
  Modifica(2, 1, "Nome nuovo");
  EXPECT_EQ(nodi("Nome nuovo"), 1);
  ASSERT_EQ(dati->Preferiti.List1[0].size(), 1u);
  EXPECT_EQ(Trim(dati->Preferiti.List1[0][0]), "0002 Nome nuovo");

  Modifica(2, 1, "   ");
  EXPECT_EQ(nodi("Nome nuovo"), 0);
  EXPECT_TRUE(dati->Preferiti.List1[0].empty());
}

TEST_F(Editori, OutOfRangeValuesAreRefusedAndTheSlotStays) {
  const RecordCanale prima = C(8);
  const Colore colore = ColoreRiga(8);
  const std::string vpid(G().TextMatrix(8, 4));
  // Above the 16-bit range, below it, and too large for a 32-bit integer.
  for (const char* pid : {"70000", "-1", "99999999999"}) {
    servizi.AttendiMsgBox(Risposta::OK, "Valore non valido in VPID: deve essere tra 0 e 65535");
    Modifica(8, 4, pid);
    EXPECT_EQ(C(8), prima) << pid;
    EXPECT_EQ(ColoreRiga(8), colore);
    // The refused value leaves the row, so the next Enter on it is not refused again.
    EXPECT_EQ(G().TextMatrix(8, 4), vpid) << pid;
  }
  // Another cell of the same row is committed, which stores the whole row: it passes because the
  // refused number is gone.
  Modifica(8, 1, "Dopo il rifiuto");
  EXPECT_EQ(C(8).Nome(), Fisso("Dopo il rifiuto", 16));
  EXPECT_EQ(C(8).VPID(), prima.VPID());
  servizi.AttendiMsgBox(Risposta::OK, "Valore non valido in Transponder: deve essere tra 0 e 255");
  Premi(8, 2);
  // The combo takes typed text that is not one of its entries, so the range check has to be made
  // at the commit; 256 is the first value too large for the field.
  form.Combo1.TestoUtente("256");
  InvioCombo();
  EXPECT_EQ(C(8).Transponder(), prima.Transponder());
  EXPECT_EQ(G().TextMatrix(8, 2), Zeri(prima.Transponder(), 3));
}

TEST_F(Editori, AfterACommitTheRowShowsWhatTheSlotHolds) {
  // A blank-padded name with a suffix typed after the blanks keeps its 16 characters.
  int r = 1;
  while (C(r).Vuoto() || C(r).Nome().back() != ' ') ++r;
  const std::string nome = C(r).Nome();
  Premi(r, 1);
  ASSERT_EQ(form.Text4.Text(), nome);
  // nome fills 16 characters, so the suffix falls wholly past the end and the stored name is the
  // old one.
  Scrivi(nome + " EDIT");
  Invio();
  EXPECT_EQ(C(r).Nome(), nome);
  EXPECT_EQ(G().TextMatrix(r, 1), nome);
  // A number shows as the slot stores it.
  Modifica(r, 4, "0160");
  EXPECT_EQ(C(r).VPID(), 160);
  EXPECT_EQ(G().TextMatrix(r, 4), "160");
}

TEST_F(Editori, EscScrollAndASecondPressDropTheEdit) {
  const RecordCanale prima = C(3);
  const std::string cella(G().TextMatrix(3, 1));
  const std::string codifica(G().TextMatrix(3, 9));
  Premi(3, 1);
  Scrivi("Perso");
  PremiTasto(form.Text4, 27);
  EXPECT_FALSE(form.Text4.Visible());

  Premi(3, 9);
  form.Combo1.Scegli(0);
  PremiTasto(form.Combo1, 27);
  EXPECT_FALSE(form.Combo1.Visible());

  Premi(3, 1);
  Scrivi("Perso");
  // A scroll by the user moves the cell from under the editor, so the edit is dropped.
  G().ScorriUtente(G().TopRow() + 5, G().LeftCol());
  EXPECT_FALSE(form.Text4.Visible());
  EXPECT_EQ(form.Text4.Text(), "");

  Premi(3, 1);
  Scrivi("Perso");
  Premi(3, 1);  // the same cell: the typed text is dropped
  EXPECT_EQ(form.Text4.Text(), cella);
  EXPECT_EQ(G().TextMatrix(3, 1), cella);
  EXPECT_EQ(G().TextMatrix(3, 9), codifica);
  EXPECT_EQ(C(3), prima);
}

TEST_F(Editori, AfterASortTheSlotComesFromColumnZero) {
  G().SetRow(1);
  G().SetRowSel(G().Rows() - 1);
  G().SetCol(1);
  G().Sort(Ordinamento::TestoDecrescente);
  const int slot = static_cast<int>(LeggiIntero(G().TextMatrix(1, 0)));
  ASSERT_NE(slot, 1);
  // Row 1 is edited, yet slot 1 must stay as it is: the row now shows another slot.
  const RecordCanale primo = C(1);
  Modifica(1, 1, "Ordinato");
  EXPECT_EQ(C(slot).Nome(), Fisso("Ordinato", 16));
  EXPECT_EQ(C(1), primo);
}

TEST_F(Editori, RedrawsAndViewSwitchesHideTheEditors) {
  // After a redraw or a change of view the cell under an editor may belong to another record, so
  // an editor left open could store its text in the wrong one.
  Premi(3, 1);
  Scrivi("Perso");
  form.VisualizzaCan();
  EXPECT_FALSE(form.Text4.Visible());
  EXPECT_EQ(form.Text4.Text(), "");
  Premi(3, 9);
  form.VisualizzaTransponder.Click();
  EXPECT_FALSE(form.Combo1.Visible());
  Premi(3, 1);
  form.VisualizzaCanali.Click();
  EXPECT_FALSE(form.Text4.Visible());
}

// ---- Transponder commits ----------------------------------------------------------------------

TEST_F(Editori, TransponderEnterStoresTheRowWithTheFrequency22kBit) {
  VistaTransponder();
  // Set beforehand, so that the check below shows the commit clearing this bit.
  T(3).SetFlag(static_cast<Byte>(T(3).Flag() | 0x04));
  Modifica(3, 1, "11700");
  // The slot holds the frequency after the local oscillator: 11700 - 10600 = 1100 MHz, stored in
  // Hz as 1100000000.
  EXPECT_EQ(T(3).Frequenza(), 1100000000u);
  EXPECT_TRUE(T(3).Banda22k());
  EXPECT_EQ(T(3).Flag() & 0x04, 0);
  EXPECT_EQ(G().TextMatrix(3, 8), "On");
  EXPECT_EQ(ColoreRiga(3), ColoriVista::TransponderUsato);
  EXPECT_EQ(G().Col(), 1);

  // A frequency of the lower band turns the 22 kHz bit off and is converted back exactly:
  // CalcolaFrequenza returns the 10744 typed.
  Modifica(3, 1, "10744");
  EXPECT_FALSE(T(3).Banda22k());
  EXPECT_EQ(G().TextMatrix(3, 8), "Off");
  // The row shows the slot as the view draws it: the bouquet as stored.
  EXPECT_EQ(G().TextMatrix(3, 10), dati->Transponder[3].Bouquet);
  EXPECT_EQ(dati->Transponder[3].Bouquet.substr(0, 8), "Nessuno ");
  EXPECT_EQ(CalcolaFrequenza(T(3)), 10744);

  Premi(3, 7);
  form.Combo1.Scegli(Voce("H"));
  // The pointer moves to column 9 before Enter; the column being edited, 7, still decides what is
  // stored.
  G().MuoviMouse(3, 9);
  InvioCombo();
  EXPECT_TRUE(T(3).Orizzontale());
  EXPECT_EQ(G().Col(), 7);
}

TEST_F(Editori, AnEditedTransponderShowsInTheTrees) {
  auto freq = [&](const std::string& testo) {
    int n = 0;
    for (int i = 1; i <= form.TreeView2.Count(); ++i) n += form.TreeView2.Text(i) == testo;
    return n;
  };
  VistaTransponder();
  ASSERT_EQ(freq("Freq = 11111"), 0);
  Modifica(3, 1, "11111");
  ASSERT_EQ(CalcolaFrequenza(T(3)), 11111);
  EXPECT_EQ(freq("Freq = 11111"), 1);
}

TEST_F(Editori, AnIncoherentTransponderRowStoresNothing) {
  VistaTransponder();
  const RecordTransponder prima = T(4);
  servizi.AttendiMsgBox(Risposta::OK, MessaggioFrequenza22k);
  const std::vector<std::string> riga = TestiRiga(4);
  Modifica(4, 1, "12800");
  EXPECT_EQ(T(4), prima);
  // Refused, the row shows the slot again: no refused value waits in a cell for the next Enter.
  EXPECT_EQ(TestiRiga(4), riga);

  // A TID left in its cell and a bad count: the TID is not stored either.
  Modifica(4, 1, std::to_string(CalcolaFrequenza(prima)));
  // A fresh baseline, since the accepted commit may write the row's flags anew.
  const RecordTransponder buono = T(4);
  Premi(4, 2);
  Scrivi("777");
  Premi(4, 4);
  EXPECT_EQ(G().TextMatrix(4, 2), "777");
  // A press opens no editor on column 4, so the bad text is put in the cell directly.
  G().SetTextMatrix(4, 4, "abc");
  servizi.AttendiMsgBox(Risposta::OK, MessaggioFrequenza22k);
  Modifica(4, 1, "11766");
  // The row is stored whole or not at all: the bad count stops the new frequency and the waiting
  // TID with it.
  EXPECT_EQ(T(4), buono);
}

// ---- Favourites popup -------------------------------------------------------------------------

TEST_F(Editori, ARightPressAddsTheRowsChannelToTheChosenList) {
  ASSERT_TRUE(form.VisualizzaPreferiti.Enabled());
  ASSERT_FALSE(form.VisualizzaPreferiti.Checked());
  const std::size_t prima = dati->Preferiti.List1[2].size();
  // Menu ids run from 402 for list 0 to 409 for list 7, so 404 chooses list 2; 401 is the parent
  // item.
  servizi.AttendiMenuPopup(404);
  Premi(5, 3, Dx);
  ASSERT_EQ(servizi.Verifica(), "");

  const MenuPopupDati& m = servizi.MenuMostrati().back();
  ASSERT_EQ(m.Voci.size(), 1u);
  EXPECT_EQ(m.Voci[0].Caption, "Aggiungi a Preferiti");
  EXPECT_EQ(m.Voci[0].Id, 401u);
  ASSERT_EQ(m.Voci[0].Sottovoci.size(), 8u);
  EXPECT_EQ(m.Voci[0].Sottovoci[2].Caption, "SPORT    (" + Zeri(static_cast<std::int64_t>(prima), 3) + ")");
  EXPECT_EQ(m.Voci[0].Sottovoci[0].Stato, StatoEvidenziato);
  EXPECT_EQ(m.Voci[0].Sottovoci[7].Id, 409u);
  EXPECT_EQ(m.Voci[0].Sottovoci[7].Stato, 0u);

  const auto& lista = dati->Preferiti.List1[2];
  ASSERT_EQ(lista.size(), prima + 1);
  const std::string nome = C(5).Nome();
  EXPECT_EQ(lista.back(), "0005 " + nome.substr(0, nome.find('\0')));
  // The new entry goes to the first free place: list 2 starts at byte 512, and prima entries of
  // two bytes lie before it.
  const auto* b = reinterpret_cast<const Byte*>(dati->BloccoPreferiti.data() + 2 * 256 + 2 * prima);
  EXPECT_EQ(LeggiBE16(b), 5);
  // The favourites window shows the new entry, selected.
  const ListBox& l = collegamenti.Preferiti.List1[2];
  ASSERT_EQ(l.ListCount(), static_cast<int>(prima + 1));
  EXPECT_EQ(l.List(l.ListCount() - 1), lista.back());
  EXPECT_EQ(l.ListIndex(), l.ListCount() - 1);

  // Twice gives two equal entries; dismissing changes nothing.
  servizi.AttendiMenuPopup(404).AttendiMenuPopup(0);
  Premi(5, 3, Dx);
  Premi(5, 3, Dx);
  EXPECT_EQ(lista.size(), prima + 2);
  EXPECT_EQ(lista[prima], lista[prima + 1]);
}

TEST_F(Editori, APopupOnAShownWindowKeepsItsListsAndAFullListRefuses) {
  form.VisualizzaPreferiti.Click();
  ASSERT_TRUE(collegamenti.Preferiti.Visible());
  // An entry added from the window and not in the block yet is still counted.
  dati->Preferiti.List1[0].push_back("0009 x");
  servizi.AttendiMenuPopup(0);
  Premi(5, 3, Dx);
  // The list name is padded to 8 characters in the caption, so the count starts at offset 8.
  EXPECT_EQ(servizi.MenuMostrati().back().Voci[0].Sottovoci[0].Caption.substr(8),
            " (" + Zeri(static_cast<std::int64_t>(dati->Preferiti.List1[0].size()), 3) + ")");

  // 128 entries of two bytes fill a list's 256 bytes, so one more has no place.
  dati->Preferiti.List1[1].assign(128, "0001 x");
  const std::string blocco = dati->BloccoPreferiti;
  servizi.AttendiMenuPopup(403).AttendiMsgBox(Risposta::OK, quorvin::ListePreferiti::MessaggioListaPiena);
  Premi(5, 3, Dx);
  EXPECT_EQ(dati->Preferiti.List1[1].size(), 128u);
  EXPECT_EQ(dati->BloccoPreferiti, blocco);
}

TEST_F(Editori, NoPopupWhereNoChannelOrNoListsAre) {
  // After a sort the row shows another slot: that slot is added.
  G().SetRow(1);
  G().SetRowSel(G().Rows() - 1);
  G().SetCol(1);
  G().Sort(Ordinamento::TestoDecrescente);
  const std::string slot(G().TextMatrix(5, 0));
  ASSERT_NE(slot, "0005");
  servizi.AttendiMenuPopup(402);
  Premi(5, 3, Dx);
  EXPECT_EQ(dati->Preferiti.List1[0].back().substr(0, 4), slot);

  // A block shorter than the eight lists, a disabled menu item, the transponder view: nothing
  // is offered (an unscripted popup would fail the test).
  const std::string blocco = dati->BloccoPreferiti;
  // The eight lists need 2048 bytes, so 2000 is too short. Each condition is undone before the
  // next is tried, to show that it suffices alone.
  dati->BloccoPreferiti.resize(2000);
  Premi(5, 3, Dx);
  dati->BloccoPreferiti = blocco;
  form.VisualizzaPreferiti.SetEnabled(false);
  Premi(5, 3, Dx);
  form.VisualizzaPreferiti.SetEnabled(true);
  VistaTransponder();
  Premi(3, 3, Dx);
  EXPECT_EQ(servizi.MenuMostrati().size(), 1u);
}

// ---- A round trip through an image ------------------------------------------------------------

TEST_F(Editori, EditsSurviveASaveAndAReload) {
  Modifica(1, 1, "Rinominato");
  Modifica(2, 4, "4321");
  Premi(3, 10);
  form.Combo1.Scegli(Voce("S"));
  InvioCombo();
  Premi(3, 9);
  form.Combo1.Scegli(Voce("44 Nagra"));
  InvioCombo();
  VistaTransponder();
  Modifica(2, 1, "12188");
  // Copies, with slot 0 included so that the index equals the slot number.
  std::array<RecordCanale, 4> canali{C(0), C(1), C(2), C(3)};
  const RecordTransponder tp = T(2);
  EXPECT_EQ(canali[1].Nome(), Fisso("Rinominato", 16));
  EXPECT_EQ(canali[2].VPID(), 4321);
  EXPECT_EQ(canali[3].Codifica(), 0x44);
  EXPECT_EQ(CalcolaFrequenza(tp), 12188);

  const std::string uscita = File("uscita.dat", ImmagineRealistica(2, ContenutoRealistico(10, 2)));
  servizi.AttendiFile(uscita, TitoloOutput);
  form.ApriFlashOutput.Scegli();
  ASSERT_EQ(servizi.Verifica(), "");

  // What is compared below must come from the image.
  for (int n = 1; n <= 3; ++n) C(n).Svuota();
  T(2).Svuota();
  Apri(uscita);
  // Compares the raw bytes of the records, so a field no other check names is covered too.
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(C(n).b, canali[static_cast<std::size_t>(n)].b) << n;
  EXPECT_EQ(T(2).b, tp.b);
}

}  // namespace
}  // namespace quorvin::prova
