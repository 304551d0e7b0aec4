// The channel edit operations on the main window: grid, tables, counts and favourites, the keys
// that start them and their refusals.
#include <string>

#include "BancoFinestra.h"
#include "data/Numeri.h"
#include "data/Preferiti.h"
#include "mainwindow/Collegamenti.h"
#include "support/RigaPerRiga.h"

namespace quorvin::prova {
namespace {

std::size_t U(int v) { return static_cast<std::size_t>(v); }
// The cast gives the 16-bit type of the edit methods' arguments. The tests then pass named
// variables rather than this result, because a method can write back through them, as PastCanali
// does.
std::int16_t I(int v) { return static_cast<std::int16_t>(v); }

// Reads the first n entries of favourites list k straight from the block. A list takes 256 bytes
// of big-endian 16-bit channel numbers, so entry 2 of list 1 is at 256 + 4 = 260, and 0 is a free
// place. There is no range check, so the block must already reach past the last entry read.
std::vector<int> Lista(const Dati& d, int k, int n = 6) {
  std::vector<int> v;
  for (int i = 0; i < n; ++i)
    v.push_back(LeggiBE16(reinterpret_cast<const Byte*>(d.BloccoPreferiti.data()) + U(k) * 256 + 2 * U(i)));
  return v;
}

// A channel view of a small list, without trees.
struct Vista {
  // Must stay declared before form: form is built on *dati, and members are built in declaration
  // order and destroyed in reverse, so the tables outlive the window.
  std::unique_ptr<Dati> dati;
  CopiaTCSTPT form;
  Vista(std::unique_ptr<Dati> d, Servizi& s) : dati(std::move(d)), form(*dati, s) {
    form.VisualizzaCanali.SetChecked(true);
    form.VisualizzaCan();
  }
};

// The grid rules of the edits as written, one row at a time.
void GrigliaEliminaRigaPerRiga(CopiaTCSTPT& w, int inizio, int fine) {
  const int massimo = w.dati.MaxCanali;
  // Removes at inizio on each pass, not at volta, because the rows below move up. For 12..13 the
  // first pass takes row 12, the old row 13 becomes 12, and the second pass takes it there. A new
  // last row each time keeps the row count constant.
  for (int volta = inizio; volta <= fine; ++volta) {
    w.Griglia.RimuoviRighe(inizio, 1);
    w.Griglia.InserisciRighe(w.Griglia.Rows(), 1);
    w.Griglia.SetTextMatrix(w.Griglia.Rows() - 1, 0, std::to_string(massimo));
  }
  for (int r = inizio; r <= massimo; ++r) w.Griglia.SetTextMatrix(r, 0, Zeri(r, 4));
  // One more than the channel count, because row 0 holds the headings.
  w.Griglia.SetRows(massimo + 1);
}
void GrigliaInserisciRigaPerRiga(CopiaTCSTPT& w, int inizio, int fine) {
  // Each pass opens one row at inizio and lets the grid grow. The final SetRows cuts off what was
  // pushed past the last channel, which is why the caller needs those slots to be empty.
  for (int volta = inizio; volta <= fine; ++volta) {
    w.Griglia.InserisciRighe(inizio, 1);
    for (int r = inizio; r < w.Griglia.Rows(); ++r) w.Griglia.SetTextMatrix(r, 0, Zeri(r, 4));
  }
  w.Griglia.SetRows(w.dati.MaxCanali + 1);
}

// The row counts are compared first, so the loops don't read a row that one grid lacks. A failed
// ASSERT leaves this helper only; the calling test goes on.
void AttendiGriglieUguali(const Grid& attesa, const Grid& g) {
  ASSERT_EQ(g.Rows(), attesa.Rows());
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) {
      ASSERT_EQ(g.TextMatrix(r, c), attesa.TextMatrix(r, c)) << r << "," << c;
      ASSERT_EQ(g.ColoreSfondo(r, c), attesa.ColoreSfondo(r, c)) << r << "," << c;
    }
}

// What the grid shows is what a redraw of the same tables shows.
void AttendiComeRidisegno(CopiaTCSTPT& w) {
  // Texts and colours are saved row by row before the redraw, and i then walks the new grid in the
  // same order. This relies on the redraw keeping the number of rows and columns.
  std::vector<std::pair<std::string, Colore>> prima;
  for (int r = 0; r < w.Griglia.Rows(); ++r)
    for (int c = 0; c < w.Griglia.Cols(); ++c)
      prima.emplace_back(w.Griglia.TextMatrix(r, c), w.Griglia.ColoreSfondo(r, c));
  w.VisualizzaCan();
  std::size_t i = 0;
  for (int r = 0; r < w.Griglia.Rows(); ++r)
    for (int c = 0; c < w.Griglia.Cols(); ++c, ++i) {
      ASSERT_EQ(prima[i].first, w.Griglia.TextMatrix(r, c)) << r << "," << c;
      ASSERT_EQ(prima[i].second, w.Griglia.ColoreSfondo(r, c)) << r << "," << c;
    }
}

// Slots count from 1, so index 0 is left out. For a transponder the Record alone is compared, not
// the other data kept beside it.
void AttendiTabelleUguali(const Dati& atteso, const Dati& d) {
  for (int c = 1; c <= SlotCanali; ++c) ASSERT_EQ(d.Canali[U(c)], atteso.Canali[U(c)]) << c;
  for (int t = 1; t <= SlotTransponder; ++t)
    ASSERT_EQ(d.Transponder[U(t)].Record, atteso.Transponder[U(t)].Record) << t;
  ASSERT_EQ(d.BloccoPreferiti, atteso.BloccoPreferiti);
}

TEST(OperazioniGriglia, DeleteAndInsertGiveTheGridAndTablesOfTheRowByRowRules) {
  ServiziFinti servizi;
  for (unsigned seme = 1; seme <= 40; ++seme) {
    SCOPED_TRACE(seme);
    // 11 and 40 share no factor, so the 40 seeds reach each start from 1 to 40 exactly once. Seed
    // 1 gives 12..13, and seed 7 gives 38 with the end cut from 45 to 40. A range is 1 to 9 rows
    // long.
    const int inizio = 1 + static_cast<int>(seme * 11 % 40);
    const int fine = std::min(40, inizio + static_cast<int>(seme % 9));
    {
      // Both windows start from the same seed. The first is changed by the row-by-row rules on
      // tables and grid, the second by the real operation, and the two must end equal.
      Vista atteso(ListaCasuale(seme), servizi), v(ListaCasuale(seme), servizi);
      EliminaRigaPerRiga(*atteso.dati, inizio, fine);
      GrigliaEliminaRigaPerRiga(atteso.form, inizio, fine);
      std::int16_t i = I(inizio), f = I(fine);
      ASSERT_TRUE(v.form.EliminaCanale(i, f));
      AttendiTabelleUguali(*atteso.dati, *v.dati);
      AttendiGriglieUguali(atteso.form.Griglia, v.form.Griglia);
      AttendiComeRidisegno(v.form);
    }
    {
      // The slots that fall off the end are empty, or the insert is refused.
      auto svuota = [&](Dati& d) {
        // Inserting n rows pushes out the last n slots, so exactly those are emptied. For 12..13
        // they are 39 and 40.
        for (int c = 40 - (fine - inizio); c <= 40; ++c) d.Canali[U(c)].Svuota();
      };
      auto da = ListaCasuale(seme), db = ListaCasuale(seme);
      // Both lists are emptied before the windows are built, since Vista draws its grid from the
      // tables in its constructor.
      svuota(*da);
      svuota(*db);
      Vista atteso(std::move(da), servizi), v(std::move(db), servizi);
      InserisciRigaPerRiga(*atteso.dati, inizio, fine);
      GrigliaInserisciRigaPerRiga(atteso.form, inizio, fine);
      std::int16_t i = I(inizio), f = I(fine);
      ASSERT_TRUE(v.form.InserisciCanaleVuoto(i, f));
      AttendiTabelleUguali(*atteso.dati, *v.dati);
      AttendiGriglieUguali(atteso.form.Griglia, v.form.Griglia);
      AttendiComeRidisegno(v.form);
    }
  }
  EXPECT_EQ(servizi.Verifica(), "");
}

// A started window on a loaded image, its trees and favourites window linked.
class Modifica : public FinestraAvviata {
 protected:
  Modifica() {
    Apri(Immagine("flash.dat", 300, 36));
    // Favourites that show the renumbering, on slots that hold channels.
    dati->BloccoPreferiti = BloccoPreferiti({std::vector<int>{4, 5, 7, 7, 10, 11, 299}}, {"UNO"});
    // Channel 10 is put on transponder 3 with a count of 6, so that a test deleting it can expect
    // exactly 5.
    dati->Canali[10].SetTransponder(3);
    dati->Transponder[3].Record.SetNumCanaliTP(6);
    // The tables were written directly, so the view is clicked again to bring the grid up to date.
    // The favourites window is opened last, when the block already holds the new list.
    form.VisualizzaCanali.Click();
    form.VisualizzaCanali.Click();
    form.VisualizzaPreferiti.Click();
  }
  // The left press sets one end of the selection and the right press extends it to the other.
  // Equal arguments select a single row.
  void Seleziona(int da, int a) {
    form.Griglia.PremiMouse(da, 0, PulsanteSinistro);
    form.Griglia.PremiMouse(a, 0, PulsanteDestro);
  }
  void Tasto(int codice) { form.Griglia.PremiTasto(codice); }
  std::string Nome(int c) const { return dati->Canali[U(c)].Nome(); }
  // The favourites window's items of list 0, as it shows them.
  std::vector<std::string> Finestra0() const {
    // Keeps just the four-digit channel number at the head of each item, in the order shown and
    // with repeats.
    std::vector<std::string> v;
    const ListBox& l = preferiti.List1[0];
    for (int i = 0; i < l.ListCount(); ++i) v.push_back(l.List(i).substr(0, 4));
    return v;
  }
  // Declared before preferiti, which refers into it. Both are ready before the constructor's body
  // runs, so the click there finds the favourites window linked.
  Collegamenti collegamenti{form};
  ListePreferiti& preferiti = collegamenti.Preferiti;
};

TEST_F(Modifica, TheInsertKeyInsertsEmptySlotsAndEveryFaceFollows) {
  for (int c = 298; c <= 3996; ++c) dati->Canali[U(c)].Svuota();  // nothing falls off
  const std::string cinque = Nome(5), ultimo = Nome(297);
  const auto riga5 = Riga(form.Griglia, 5);
  // The cell editor is made visible first, so that finding it hidden afterwards proves the insert
  // closed it.
  form.Text4.SetVisible(true);
  Seleziona(5, 7);
  Tasto(45);
  EXPECT_EQ(Nome(8), cinque);
  EXPECT_EQ(Nome(300), ultimo);
  for (int c = 5; c <= 7; ++c) EXPECT_TRUE(dati->Canali[U(c)].Vuoto()) << c;
  // Entries from 5 upward move by the three inserted slots, 299 to 302 included although its slot
  // is empty. Entry 4 lies before the insertion and stays.
  EXPECT_EQ(Lista(*dati, 0, 8), (std::vector<int>{4, 8, 10, 10, 13, 14, 302, 0}));
  // The grid moved its rows with their colours; the editor is gone; the trees were rebuilt.
  auto attesa = riga5;
  attesa[0] = "0008";
  EXPECT_EQ(Riga(form.Griglia, 8), attesa);
  EXPECT_EQ(Riga(form.Griglia, 6),
            (std::vector<std::string>{"0006", "", "", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(form.Griglia.ColoreSfondo(6, 1), ColoriVista::Vuoto);
  EXPECT_FALSE(form.Text4.Visible());
  EXPECT_TRUE(form.Griglia.Visible());
  // An index of 0 means the tree has no such node: the moved channel has one, the empty slot 6 has
  // none.
  EXPECT_NE(form.TreeView1.Indice("CAN0008"), 0);
  EXPECT_EQ(form.TreeView1.Indice("CAN0006"), 0);
  // Entry 302 is in the block but missing here, because its slot holds no channel.
  EXPECT_EQ(Finestra0(), (std::vector<std::string>{"0004", "0008", "0010", "0010", "0013", "0014"}));
}

TEST_F(Modifica, AnInsertThatWouldLoseChannelsIsRefused) {
  // Three inserted rows would push out slots 3994 to 3996. The middle one is emptied, so the
  // refusal must count 2 lost channels, not 3.
  for (int c = 3994; c <= 3996; ++c) dati->Canali[U(c)].SetNome("Fondo");
  dati->Canali[3995].Svuota();
  const auto prima = *dati;
  Seleziona(5, 7);
  servizi.AttendiMsgBox(Risposta::OK, "Inserimento annullato: andrebbero persi 2 canali in fondo alla lista");
  Tasto(45);
  EXPECT_EQ(dati->Canali, prima.Canali);
  EXPECT_EQ(dati->BloccoPreferiti, prima.BloccoPreferiti);
  EXPECT_TRUE(form.Griglia.Visible());
}

TEST_F(Modifica, TheDeleteKeyDeletesChannelsWithTheirCountsAndFavourites) {
  const std::string undici = Nome(11);
  form.Griglia.PremiMouse(10, 0, PulsanteSinistro);
  Tasto(46);
  EXPECT_EQ(dati->Transponder[3].Record.NumCanaliTP(), 5);
  EXPECT_EQ(Nome(10), undici);
  EXPECT_TRUE(dati->Canali[3996].Vuoto());
  // The entry of the deleted channel 10 is gone. The 10 expected here is the old 11, moved up by
  // one as 299 is to 298.
  EXPECT_EQ(Lista(*dati, 0, 7), (std::vector<int>{4, 5, 7, 7, 10, 298, 0}));
  EXPECT_EQ(form.Griglia.TextMatrix(10, 1), undici);
  EXPECT_EQ(form.Griglia.TextMatrix(3996, 0), "3996");
  EXPECT_EQ(Finestra0(), (std::vector<std::string>{"0004", "0005", "0007", "0007", "0010", "0298"}));
  // The hourglass must have been shown during the work and be off again at the end.
  EXPECT_FALSE(servizi.ClessidraAttiva());
  EXPECT_GT(servizi.VolteClessidra(), 0);
  EXPECT_TRUE(form.Griglia.Visible());
}

TEST_F(Modifica, RowsBeyondTheListAreNotShifted) {
  // With a list of 20, deleting 5 and 6 shifts up to slot 20 and frees 19 and 20. Row 21 and those
  // below keep their channels.
  dati->NumCanali = 20;
  const auto riga30 = Riga(form.Griglia, 30);
  Seleziona(5, 6);
  Tasto(46);
  EXPECT_EQ(Riga(form.Griglia, 30), riga30);
  EXPECT_EQ(form.Griglia.TextMatrix(19, 1), "");
  EXPECT_EQ(form.Griglia.TextMatrix(21, 1), Nome(21));
  // A selection beyond the list, or reaching past it, is refused whole: shifting moves the list's
  // channels only.
  const auto prima = *dati;
  const Istantanea vista(form);
  const char* soloLista = "Lo spostamento dei canali \xE8 possibile solo entro i primi 20 canali";
  // The first range lies wholly past the list, the second crosses its end. Each is tried with both
  // keys, and none of the four attempts may move the part that lies inside.
  for (const auto& [da, a] : {std::pair{25, 26}, std::pair{18, 22}})
    for (int tasto : {45, 46}) {
      Seleziona(da, a);
      servizi.AttendiMsgBox(Risposta::OK, soloLista);
      Tasto(tasto);
    }
  EXPECT_EQ(dati->Canali, prima.Canali);
  EXPECT_EQ(dati->BloccoPreferiti, prima.BloccoPreferiti);
  EXPECT_EQ(Istantanea(form).Celle, vista.Celle);
}

TEST_F(Modifica, DeletingAChannelListedTwiceTakesBothEntries) {
  Seleziona(7, 7);
  Tasto(46);
  // Both entries of 7 go, but the later numbers drop by one only, since one slot was deleted: 10
  // becomes 9, 11 becomes 10 and 299 becomes 298.
  EXPECT_EQ(Lista(*dati, 0, 7), (std::vector<int>{4, 5, 9, 10, 298, 0, 0}));
  EXPECT_EQ(Finestra0(), (std::vector<std::string>{"0004", "0005", "0009", "0010", "0298"}));
}

TEST_F(Modifica, KeysOutsideTheirViewOrWithoutSelectionAreRefused) {
  // Row 0 is the heading, so a selection there counts as none.
  form.Griglia.SetRowSel(0);
  servizi.AttendiMsgBox(Risposta::OK, "Nessun canale selezionato");
  Tasto(46);
  form.VisualizzaTransponder.Click();
  servizi.AttendiMsgBox(Risposta::OK, "Deve essere visibile la lista canali");
  Tasto(45);
  const auto prima = *dati;
  servizi.AttendiMsgBox(Risposta::No,
                        "Con tale operazione verranno cancellati anche tutti i canali collegati ai "
                        "transponders che si stanno cancellando");
  Tasto(46);
  EXPECT_EQ(dati->Canali, prima.Canali);
  form.Griglia.SetRowSel(0);
  // In the transponder view the confirmation comes before the check of the selection, so both
  // dialogs appear even though nothing is selected.
  servizi.AttendiMsgBox(Risposta::Si).AttendiMsgBox(Risposta::OK, "Nessun transponder selezionato");
  Tasto(46);
  // Other keys are left alone.
  const auto mostrati = servizi.Mostrati().size();
  Tasto(27);
  Tasto(13);
  EXPECT_EQ(servizi.Mostrati().size(), mostrati);
}

TEST_F(Modifica, DeletingATransponderEmptiesItsChannelsAndPaintsItsRow) {
  form.VisualizzaTransponder.Click();
  // The channels are collected before the delete, since emptied slots no longer tell their
  // transponder. The check that some exist keeps the later loop from passing on an empty list.
  std::vector<int> su4;
  for (int c = 1; c <= 300; ++c)
    if (dati->Canali[U(c)].Transponder() == 4) su4.push_back(c);
  ASSERT_FALSE(su4.empty());
  form.Griglia.PremiMouse(4, 0, PulsanteSinistro);
  servizi.AttendiMsgBox(Risposta::Si);
  Tasto(46);
  EXPECT_TRUE(dati->Transponder[4].Record.Vuoto());
  for (int c : su4) EXPECT_TRUE(dati->Canali[U(c)].Vuoto()) << c;
  EXPECT_EQ(Riga(form.Griglia, 4),
            (std::vector<std::string>{"004", "0", "0", "0", "0", "0", "0", "0", "0", "0", ""}));
  for (int c = 1; c <= 10; ++c) EXPECT_EQ(form.Griglia.ColoreSfondo(4, c), RGB(0, 128, 0)) << c;
  // A deleted transponder leaves its slot empty and the ones after it do not move up, so the
  // channels' transponder numbers stay valid.
  EXPECT_EQ(form.Griglia.TextMatrix(5, 0), "005");
  EXPECT_NE(form.Griglia.TextMatrix(5, 1), "0");
  // As the view draws the emptied slot.
  std::vector<std::string> testi;
  std::vector<Colore> colori;
  // Taken before the redraw, to show that the row painted by the delete already looks as the full
  // view draws it.
  for (int c = 0; c <= 10; ++c) colori.push_back(form.Griglia.ColoreSfondo(4, c));
  testi = Riga(form.Griglia, 4);
  form.VisualizzaTran();
  EXPECT_EQ(Riga(form.Griglia, 4), testi);
  for (int c = 0; c <= 10; ++c) EXPECT_EQ(form.Griglia.ColoreSfondo(4, c), colori[U(c)]) << c;
  EXPECT_TRUE(form.Griglia.Visible());
  EXPECT_FALSE(servizi.ClessidraAttiva());
}

TEST_F(Modifica, WhileSortedTheEditsAreRefusedWithTheWayBack) {
  form.Griglia.PremiMouse(0, 3, PulsanteDestro);  // by SID, descending
  ASSERT_FALSE(form.GrigliaInOrdineSlot());
  const auto prima = *dati;
  const std::string messaggio =
      "La lista \xE8 ordinata per colonna: per tornare all'ordine dei canali premere con il tasto sinistro "
      "l'intestazione \"Prog.\"";
  // While sorted, a row's position is no longer its slot number, so an edit by rows would reach
  // other channels. Each key press gives its own message.
  Seleziona(5, 7);
  servizi.AttendiMsgBox(Risposta::OK, messaggio).AttendiMsgBox(Risposta::OK, messaggio);
  Tasto(45);
  Tasto(46);
  std::int16_t a = 1, b = 3, d = 20;
  servizi.AttendiMsgBox(Risposta::OK, messaggio)
      .AttendiMsgBox(Risposta::OK, messaggio)
      .AttendiMsgBox(Risposta::OK, messaggio);
  // The operations refuse by themselves when called directly, not just through the keys, and the
  // refused copy leaves the count of copied channels at 0.
  EXPECT_FALSE(form.CopiaCanali(a, b));
  EXPECT_FALSE(form.AzzeraCanali(a, b));
  EXPECT_FALSE(form.PastCanali(d));
  EXPECT_EQ(dati->Canali, prima.Canali);
  EXPECT_EQ(form.NumCanaliCopiati, 0);

  form.VisualizzaTransponder.Click();
  form.Griglia.PremiMouse(0, 1, PulsanteDestro);
  servizi.AttendiMsgBox(
      Risposta::OK,
      "La lista \xE8 ordinata per colonna: per tornare all'ordine dei transponder premere con il "
      "tasto sinistro l'intestazione \"Num.\"");
  Tasto(46);
  // The way back.
  form.Griglia.PremiMouse(0, 0, PulsanteSinistro);
  EXPECT_TRUE(form.GrigliaInOrdineSlot());
}

TEST_F(Modifica, CopyAndPasteMoveRecordsWithCountsAndRedraw) {
  // 1 to 2001 is one channel over the limit of 2000. The copy is refused whole, not cut to 2000.
  std::int16_t a = 1, b = 2001;
  servizi.AttendiMsgBox(Risposta::OK,
                        "Si possono copiare al massimo 2000 canali: ne sono stati selezionati 2001");
  EXPECT_FALSE(form.CopiaCanali(a, b));
  EXPECT_EQ(form.NumCanaliCopiati, 0);
  a = 10, b = 12;
  ASSERT_TRUE(form.CopiaCanali(a, b));
  EXPECT_EQ(form.NumCanaliCopiati, 3);
  const std::string dieci = Nome(10);
  // Overwriting 20..22: their transponders lose a channel, the pasted ones' gain one.
  for (int c = 20; c <= 22; ++c) dati->Canali[U(c)].SetTransponder(5);
  // The count is set to match the three channels just moved there, so that clearing them must
  // bring it to exactly 0.
  dati->Transponder[5].Record.SetNumCanaliTP(3);
  form.VisualizzaCan();  // the overwrite reads the transponders from the grid
  const int prima3 = dati->Transponder[3].Record.NumCanaliTP();
  std::int16_t da = 20, fino = 22;
  // Overwriting takes two steps: the clear lowers the counts of the old channels' transponders,
  // then the paste raises those of the new ones.
  ASSERT_TRUE(form.AzzeraCanali(da, fino));
  EXPECT_EQ(dati->Transponder[5].Record.NumCanaliTP(), 0);
  ASSERT_TRUE(form.PastCanali(da));
  // The paste moves its argument to the slot after the last one written: 20 + 3 = 23.
  EXPECT_EQ(da, 23);
  EXPECT_EQ(Nome(20), dieci);
  EXPECT_EQ(form.Griglia.TextMatrix(20, 1), dieci);
  // Of the three pasted channels only the copy of 10 belongs to transponder 3, hence one more.
  EXPECT_EQ(dati->Transponder[3].Record.NumCanaliTP(), prima3 + 1);
  EXPECT_TRUE(form.Griglia.Visible());
}

TEST_F(Modifica, AnOverwritingPasteForgetsEveryEntryOfTheOverwrittenSlot) {
  const std::string venti = Nome(20);
  form.Griglia.PremiMouse(20, 0, PulsanteSinistro);
  form.Toolbar1.Premi("Copy");
  // The second question, answered No, leads to the overwrite. Nothing shifts, so 10, 11 and 299
  // keep their numbers, while both entries of 7 go because the channel they stood for has been
  // replaced.
  servizi.AttendiInputBox("7", "Inserire il numero di canale da cui inserire").AttendiMsgBox(Risposta::No);
  form.Toolbar1.Premi("Paste");
  EXPECT_EQ(Nome(7), venti);
  EXPECT_EQ(Lista(*dati, 0, 7), (std::vector<int>{4, 5, 10, 11, 299, 0, 0}));
  EXPECT_EQ(Finestra0(), (std::vector<std::string>{"0004", "0005", "0010", "0011", "0299"}));
}

}  // namespace
}  // namespace quorvin::prova
