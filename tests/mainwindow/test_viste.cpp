// The channel and transponder views: cell texts, colours, and the view switches.
#include "BancoFinestra.h"
#include "data/Numeri.h"
#include "data/Testo.h"

namespace quorvin::prova {
namespace {

// A started window whose options have been read (MaxCanali 3996, NumTransponder 254).
class Viste : public FinestraAvviata {
 protected:
  // Both views size the grid from the limits this call fills in, so it has to come before either
  // of them is drawn.
  Viste() { EXPECT_FALSE(form.ControllaOpzioni()); }
  RecordCanale& C(int n) { return dati->Canali[static_cast<std::size_t>(n)]; }
  DatiTransponder& T(int n) { return dati->Transponder[static_cast<std::size_t>(n)]; }
  // The background of columns 1..10 of a row, when they all agree; -1 otherwise.
  Colore ColoreRiga(int r) const {
    // Column 0 is left out since the fixed column has its own colour. The result -1 cannot be
    // mistaken for a colour, as RGB gives no negative value.
    const Colore c = form.Griglia.ColoreSfondo(r, 1);
    for (int col = 2; col <= 10; ++col)
      if (form.Griglia.ColoreSfondo(r, col) != c) return -1;
    return c;
  }
  // The header row as it shows: per column its text, width and alignment; and the same for a
  // grid given only the format string `formato`.
  static std::vector<std::string> Intestazioni(const Grid& g) {
    std::vector<std::string> v;
    for (int c = 0; c < g.Cols(); ++c)
      v.push_back(std::string(g.TextMatrix(0, c)) + "|" + std::to_string(g.ColWidth(c)) + "|" +
                  std::to_string(static_cast<int>(g.ColAlignment(c))));
    return v;
  }
  std::vector<std::string> IntestazioniDi(const std::string& formato) const {
    // The reference grid gets the form's column count so that both lists have equal length and
    // compare entry by entry.
    Grid g(1, form.Griglia.Cols());
    g.SetFormatString(formato);
    return Intestazioni(g);
  }
};

TEST_F(Viste, ChannelRowsShowTheRecordAndItsKindColour) {
  struct Caso {
    RecordCanale Record;
    std::vector<std::string> Celle;  // columns 1..10
    Colore Sfondo;
  };
  RecordCanale servizio = Canale("Guida", 255, 0, 65535, 0, 0xA4);
  servizio.SetPCR(65535);
  // This name is filled up with NULs instead of spaces; the cell must carry them unchanged, 3 + 13
  // = 16 characters.
  RecordCanale conNul = Canale("Nul", 7, 5, 512, 513, 0x04, true);
  RecordCanale tv = Canale("Uno TV", 7, 0, 512, 650, 0x04);
  tv.SetAECM(1501);
  tv.SetVECM(1601);
  // Spento has non-zero values in columns 4 and 5, as the TV channels have, yet gets the inactive
  // colour: reading N in the last column goes before the kind. Radio has 0 in column 4, and Guida,
  // with 65535 there, is shown as a service.
  const Caso casi[] = {
      {tv, {"Uno TV          ", "007", "0", "512", "650", "1501", "1601", "512", "04", "S"}, ColoriVista::TV},
      {servizio, {"Guida           ", "255", "0", "65535", "0", "0", "0", "65535", "A4", "S"}, ColoriVista::Servizio},
      {Canale("Radio", 1, 300, 0, 120, 0x44),
       {"Radio           ", "001", "300", "0", "120", "0", "0", "120", "44", "S"}, ColoriVista::Radio},
      {Canale("Spento", 2, 1, 160, 161, 0x20),
       {"Spento          ", "002", "1", "160", "161", "0", "0", "160", "20", "N"}, ColoriVista::Inattivo},
      {Canale("Zero", 2, 1, 0, 0, 0x00), {"Zero            ", "002", "1", "0", "0", "0", "0", "0", "00", "N"},
       ColoriVista::Inattivo},
      {conNul, {std::string("Nul") + std::string(13, '\0'), "007", "5", "512", "513", "0", "0", "512", "04", "S"},
       ColoriVista::TV},
  };
  // Each case between two empty slots, so every row is a run of its own.
  int slot = 1;
  for (const Caso& c : casi) {
    C(slot) = c.Record;
    slot += 2;
  }
  form.VisualizzaCan();

  slot = 1;
  for (const Caso& c : casi) {
    SCOPED_TRACE(slot);
    // Column 0 is the slot number on four digits, so slot 3 reads 0003, and the ten cells of the
    // case follow.
    std::vector<std::string> attese = {Zeri(slot, 4)};
    attese.insert(attese.end(), c.Celle.begin(), c.Celle.end());
    EXPECT_EQ(Riga(form.Griglia, slot), attese);
    EXPECT_EQ(ColoreRiga(slot), c.Sfondo);
    EXPECT_EQ(ColoreRiga(slot + 1), ColoriVista::Vuoto);
    EXPECT_EQ(Riga(form.Griglia, slot + 1), (std::vector<std::string>{Zeri(slot + 1, 4), "", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(form.Griglia.ColoreSfondo(slot, 0), RGB(192, 255, 192));  // the fixed column keeps its colour
    slot += 2;
  }
  // After slot 11 the rest of the list is one long empty run, and its last row must be painted
  // too.
  EXPECT_EQ(ColoreRiga(3996), ColoriVista::Vuoto);

  EXPECT_EQ(Intestazioni(form.Griglia), IntestazioniDi(FormatoVistaCanali));
  EXPECT_EQ(form.Griglia.TextMatrix(0, 0), "Prog.");
  EXPECT_EQ(form.Griglia.TextMatrix(0, 10), "Attivo");
  EXPECT_EQ(form.Griglia.ColAlignment(1), Allineamento::Sinistra);
  EXPECT_EQ(form.Griglia.ColAlignment(2), Allineamento::Centro);
  EXPECT_EQ(form.Griglia.Rows(), 3997);
  EXPECT_EQ(form.Griglia.Row(), 1);
  EXPECT_EQ(form.Griglia.Col(), 1);
  EXPECT_EQ(form.Griglia.RowSel(), 1);
  EXPECT_TRUE(form.Griglia.Visible());
  EXPECT_TRUE(form.TreeView2.Visible());
  EXPECT_EQ(form.StampaGriglia.Caption(), "Stampa Canali");
  EXPECT_TRUE(form.StampaGriglia.Enabled());
  EXPECT_TRUE(form.CercaCanale.Enabled());
  EXPECT_EQ(servizi.VolteClessidra(), 1);
  EXPECT_FALSE(servizi.ClessidraAttiva());
}

TEST_F(Viste, RunsOfEqualColourArePaintedUpToTheLastRow) {
  for (int n = 1; n <= 3996; ++n) C(n) = Canale("TV", 1, 1, 100, 101);
  // This makes three runs: TV in 1 to 9, radio in 10 to 12, TV in 13 to 3996.
  for (int n = 10; n <= 12; ++n) C(n) = Canale("Radio", 1, 1, 0, 101);
  form.VisualizzaCan();
  EXPECT_EQ(ColoreRiga(1), ColoriVista::TV);
  EXPECT_EQ(ColoreRiga(9), ColoriVista::TV);
  EXPECT_EQ(ColoreRiga(10), ColoriVista::Radio);
  EXPECT_EQ(ColoreRiga(12), ColoriVista::Radio);
  EXPECT_EQ(ColoreRiga(13), ColoriVista::TV);
  EXPECT_EQ(ColoreRiga(3996), ColoriVista::TV);  // the run that ends the list is painted too
  // The state left behind is that of the last run, which no change of colour closes; it began at
  // row 13.
  EXPECT_EQ(form.ColoreBlocco, ColoriVista::TV);
  EXPECT_EQ(form.RigaInizioColore, 13);

  // A second view of an emptied list keeps nothing of the first one.
  for (int n = 1; n <= 3996; ++n) C(n).Svuota();
  form.VisualizzaCan();
  for (int r : {1, 10, 3996}) {
    EXPECT_EQ(ColoreRiga(r), ColoriVista::Vuoto);
    EXPECT_EQ(form.Griglia.TextMatrix(r, 1), "");
    EXPECT_EQ(form.Griglia.TextMatrix(r, 0), Zeri(r, 4));
  }
}

TEST_F(Viste, ChannelViewWithoutOptionsHasOnlyTheHeader) {
  // With a limit of 0 the view still draws its header and shows the grid, with no data rows.
  dati->MaxCanali = 0;
  form.VisualizzaCan();
  EXPECT_EQ(form.Griglia.Rows(), 1);
  EXPECT_EQ(form.Griglia.TextMatrix(0, 1), "Canale                         ");
  EXPECT_TRUE(form.Griglia.Visible());
}

TEST_F(Viste, TheChannelViewRebuildsTheTreesAndHidesThePanels) {
  int alberi = 0;
  // Put in place of the window's own tree builder, this counts the calls and checks when they
  // happen.
  form.CaricaTP = [&] {
    EXPECT_FALSE(form.Griglia.Visible());  // built while the grid is hidden
    ++alberi;
  };
  int avvisi = 0;
  form.Griglia.ImpostaOsservatoreGriglia([&](const CambioGriglia&) { ++avvisi; });
  // Filled and empty slots alternate, so each of the 3996 rows is a colour run of its own, the
  // case that would give the most notifications if every painted run reached the observer.
  for (int n = 1; n <= 3996; n += 2) C(n) = Canale("TV", 1, 1, 100, 101);
  form.Frame2.SetVisible(true);
  form.VisualizzaCan();
  EXPECT_EQ(alberi, 1);
  // The face hears of the whole view at once, not of every cell.
  EXPECT_LT(avvisi, 20);
  EXPECT_TRUE(form.Griglia.Redraw());
  avvisi = 0;
  form.VisualizzaTran();
  EXPECT_LT(avvisi, 20);
  EXPECT_TRUE(form.Griglia.Redraw());
  for (const Controllo* c : {static_cast<const Controllo*>(&form.Frame1), static_cast<const Controllo*>(&form.Frame2),
                             static_cast<const Controllo*>(&form.Frame3),
                             static_cast<const Controllo*>(&form.DefinisciSRDef)})
    EXPECT_FALSE(c->Visible());
}

TEST_F(Viste, TransponderRowsDecodeTheRecord) {
  dati->NumTransponder = 8;
  T(1).Record = TransponderMHz(11766, true, 0, 1000, 318, 3, 2, 12);  // 22 kHz band
  T(1).Bouquet = Fisso("Pacchetto Base", 36);
  RecordTransponder b;
  // The record holds the frequency in Hz less the 10600 MHz offset of the 22 kHz band: 1200 MHz is
  // stored as 1200000000, and the view shows 11800.
  b.SetFrequenza((11800 - 10600) * 1000000u);
  b.SetFlag(0x0B);
  b.SetCodiceFEC(5);
  b.SetCodiceSR(7);  // a code SR.INI did not set
  T(2).Record = b;
  T(2).Bouquet = Fisso("Nessuno", 36);
  RecordTransponder vuoto;
  vuoto.SetTID(77);
  vuoto.SetFlag(0x0B);
  T(3).Record = vuoto;  // frequency 0: empty whatever else it holds
  // Satellite 25 is shown as the letter A plus 25, which is Z. For the codes 16 and 200 the symbol
  // rate cell stays blank and the FEC reads Auto.
  T(4).Record = TransponderMHz(10744, false, 25, 1, 2, 16, 200);
  T(5).Record = TransponderMHz(10800, false, 26, 1, 2, 0, 0);
  form.VisualizzaTran();

  const std::string b36 = Fisso("Pacchetto Base", 36);
  EXPECT_EQ(Riga(form.Griglia, 1),
            (std::vector<std::string>{"001", "11766", "1000", "318", "12", "29900", "3/4", "H", "On", "SAT A", b36}));
  // The literal is five backslashes, the text shown for a symbol rate code that was given no
  // value; FEC code 5 reads Auto.
  EXPECT_EQ(Riga(form.Griglia, 2), (std::vector<std::string>{"002", "11800", "0", "0", "0", "\\\\\\\\\\", "Auto", "H",
                                                             "On", "SAT B", Fisso("Nessuno", 36)}));
  // TID 77 and the flag are not shown: in an empty slot the cells from frequency to satellite are
  // 0, and the bouquet cell is empty rather than padded to 36.
  EXPECT_EQ(Riga(form.Griglia, 3),
            (std::vector<std::string>{"003", "0", "0", "0", "0", "0", "0", "0", "0", "0", ""}));
  EXPECT_EQ(Riga(form.Griglia, 4), (std::vector<std::string>{"004", "10744", "1", "2", "0", "", "Auto", "V", "Off",
                                                             "SAT Z", std::string(36, ' ')}));
  // Satellite 26 gives 65 + 26 = 91, the character that follows Z in ASCII.
  EXPECT_EQ(form.Griglia.TextMatrix(5, 9), "SAT [");
  EXPECT_EQ(form.Griglia.TextMatrix(5, 6), "1/2");
  EXPECT_EQ(ColoreRiga(1), ColoriVista::TransponderUsato);
  EXPECT_EQ(ColoreRiga(2), ColoriVista::TransponderUsato);
  EXPECT_EQ(ColoreRiga(3), ColoriVista::TransponderVuoto);
  EXPECT_EQ(ColoreRiga(8), ColoriVista::TransponderVuoto);
  EXPECT_EQ(form.Griglia.Rows(), 9);
  EXPECT_EQ(form.Griglia.Row(), 1);
  EXPECT_EQ(Intestazioni(form.Griglia), IntestazioniDi(FormatoVistaTransponder));
  EXPECT_EQ(form.Griglia.TextMatrix(0, 10), "  Bouquet                 ");
  EXPECT_EQ(form.Griglia.ColAlignment(10), Allineamento::Generale);
  EXPECT_EQ(form.StampaGriglia.Caption(), "Stampa Transponder");
  EXPECT_FALSE(form.CercaCanale.Enabled());

  dati->NumTransponder = 0;
  form.VisualizzaTran();
  EXPECT_EQ(form.Griglia.Rows(), 1);
}

TEST_F(Viste, SwitchingFromAFullChannelViewLeavesOnlyTransponderRows) {
  // The 3996 channel rows shrink to 254 transponder rows; these reuse rows that held channel text
  // and colour, so both are checked on each of them.
  for (int n = 1; n <= 3996; ++n) C(n) = Canale("TV", 1, 1, 100, 101);
  T(1).Record = TransponderMHz(11766, true, 0);
  form.VisualizzaCanali.Click();
  form.VisualizzaTransponder.Click();
  ASSERT_EQ(form.Griglia.Rows(), 255);
  for (int r = 1; r <= 254; ++r) {
    ASSERT_NE(form.Griglia.TextMatrix(r, 1), "TV              ");
    ASSERT_NE(ColoreRiga(r), ColoriVista::TV);
  }
}

// What the main area shows, and the marks and items the switches change.
struct StatoVista {
  // The stato lambda fills these by position, and the flags are all bool, so a changed order here
  // would still compile and mix them up.
  bool Griglia, Text1Visibile, TreeView2, TreeView1, Opzioni, MarcaCanali, MarcaTransponder, Comandi;
  std::string Text1;
  bool operator==(const StatoVista&) const = default;
};
// GoogleTest finds this through the argument's namespace, so it stays beside StatoVista; a failed
// comparison then prints the flags in field order and the text.
void PrintTo(const StatoVista& s, std::ostream* os) {
  *os << s.Griglia << s.Text1Visibile << s.TreeView2 << s.TreeView1 << s.Opzioni << s.MarcaCanali
      << s.MarcaTransponder << s.Comandi << " \"" << s.Text1 << "\"";
}

TEST_F(Viste, ViewSwitchesFollowTheStateTable) {
  // One flag covers a group of controls that change together, so the lambda first checks that the
  // group agrees: Azzera with StampaGriglia and CercaCanale, Frame1 with Frame3 and
  // DefinisciSRDef.
  auto stato = [&] {
    const bool comandi = form.Azzera.Enabled();
    EXPECT_EQ(form.StampaGriglia.Enabled(), comandi);
    EXPECT_EQ(form.CercaCanale.Enabled(), comandi);
    const bool opzioni = form.Frame1.Visible();
    EXPECT_EQ(form.Frame3.Visible(), opzioni);
    EXPECT_EQ(form.DefinisciSRDef.Visible(), opzioni);
    return StatoVista{form.Griglia.Visible(), form.Text1.Visible(), form.TreeView2.Visible(), form.TreeView1.Visible(),
                      opzioni,
                      form.VisualizzaCanali.Checked(), form.VisualizzaTransponder.Checked(), comandi,
                      form.Text1.Text()};
  };
  const StatoVista inizio{false, false, false, false, true, false, false, false, ""};
  const StatoVista canali{true, true, true, false, false, true, false, true, "Canali"};
  // Comandi is true here as well, so CercaCanale is enabled in the transponder view; chosen there,
  // it answers with a message.
  const StatoVista transponder{true, true, false, true, false, false, true, true, "Transponders"};
  EXPECT_EQ(stato(), (StatoVista{false, false, false, false, true, false, false, false, ""}));

  enum Evento { Canali, Transponder };
  struct Passo {
    Evento E;
    StatoVista Dopo;
  };
  // Pressing the key of the view shown goes back to the start state, and pressing the other key
  // switches straight over. Steps 5 to 8 go back and forth without passing through the start
  // state.
  const Passo passi[] = {
      {Canali, canali},      {Canali, inizio}, {Transponder, transponder}, {Transponder, inizio},
      {Canali, canali},      {Transponder, transponder}, {Canali, canali}, {Transponder, transponder},
      {Transponder, inizio},
  };
  C(1) = Canale("Uno", 1, 1, 100, 101);
  T(1).Record = TransponderMHz(11766, true, 0);
  int i = 0;
  for (const Passo& p : passi) {
    SCOPED_TRACE(i++);
    form.Frame2.SetVisible(true);  // the summary of a save
    const std::uint32_t focus = form.Griglia.RichiesteFocus();
    // The grid is scrolled to its end first, so that a top row of 1 afterwards comes from the
    // switch and not from a grid that never moved.
    if (form.Griglia.Visible()) form.Griglia.SetTopRow(form.Griglia.Rows() - 1);
    if (p.E == Canali) form.Toolbar1.Premi("Canali");
    else form.Toolbar1.Premi("TRANSPONDERS");
    EXPECT_EQ(stato(), p.Dopo);
    // A view shown takes the keys, at its top.
    EXPECT_EQ(form.Griglia.RichiesteFocus() > focus, p.Dopo != inizio);
    if (p.Dopo != inizio) {
      EXPECT_EQ(form.Griglia.TopRow(), 1);
    }
    // A view drawn hides the summary; switching a view off leaves it.
    EXPECT_EQ(form.Frame2.Visible(), p.Dopo == inizio);
    if (p.Dopo == canali) {
      EXPECT_EQ(form.Griglia.TextMatrix(1, 1), "Uno             ");
    }
    if (p.Dopo == transponder) {
      EXPECT_EQ(form.Griglia.TextMatrix(1, 1), "11766");
    }
  }
  EXPECT_TRUE(form.VisualizzaTransponder.Enabled());
}

TEST_F(Viste, BouquetTreeStagingPaneAndFavouritesToggleOnTheirOwn) {
  form.AbilitaMenu();
  // The mark is what a click toggles: with it cleared here, the first click turns the view on and
  // the second turns it off.
  form.VisualizzaCanali.SetChecked(false);
  form.VisualizzaCanali.Click();
  form.VisualizzaCanali.Click();  // channel view off: tree hidden, mark still set
  ASSERT_FALSE(form.TreeView2.Visible());
  ASSERT_TRUE(form.VisualizzaBouquet.Checked());
  // The command goes by whether the tree is visible, not by its mark. The mark is set while the
  // tree is hidden, so a plain flip would clear it; instead the tree is shown and the mark stays.
  form.VisualizzaBouquet.Scegli();
  EXPECT_TRUE(form.TreeView2.Visible());
  EXPECT_TRUE(form.VisualizzaBouquet.Checked());
  form.VisualizzaBouquet.Scegli();
  EXPECT_FALSE(form.TreeView2.Visible());
  EXPECT_FALSE(form.VisualizzaBouquet.Checked());

  // The staging pane hides both trees; hiding it brings TreeView2 back, even in the
  // transponder view.
  form.VisualizzaTransponder.Click();
  form.VediSDX.Click();
  EXPECT_TRUE(form.GrigliaSDX.Visible());
  EXPECT_TRUE(form.Label11.Visible());
  EXPECT_TRUE(form.VediSDX.Checked());
  EXPECT_FALSE(form.TreeView1.Visible());
  EXPECT_FALSE(form.TreeView2.Visible());
  EXPECT_FALSE(form.VisualizzaBouquet.Checked());
  for (const MenuItem* m : {&form.RicercaSDX, &form.StampaSDX, &form.ImportaTuttoSDX}) EXPECT_TRUE(m->Enabled());
  form.VediSDX.Click();
  EXPECT_FALSE(form.GrigliaSDX.Visible());
  EXPECT_FALSE(form.Label11.Visible());
  EXPECT_TRUE(form.TreeView2.Visible());
  EXPECT_TRUE(form.VisualizzaBouquet.Checked());
  for (const MenuItem* m : {&form.RicercaSDX, &form.StampaSDX, &form.ImportaTuttoSDX}) EXPECT_FALSE(m->Enabled());

  // AbilitaMenu disables the staging view whatever came before.
  form.VediSDX.SetEnabled(true);
  form.AbilitaMenu();
  EXPECT_FALSE(form.VediSDX.Enabled());
}

// The window's own dispatch serves every toolbar key that has a command, the search and the
// go-to included, with nothing wired in from outside.
TEST_F(FinestraAvviata, TheToolbarDispatchServesFindAndGoto) {
  Apri(Immagine("flash.dat", 300, 36));
  // The answers are used in order: the empty one goes to Find, 40 to Goto. No third is prepared,
  // because the later Goto must not ask.
  servizi.AttendiInputBox("", "Inserire il canale da ricercare")
      .AttendiInputBox("40", "Inserire il Nr. del canale su cui posizionarsi");
  form.Toolbar1.Premi("Find");
  form.Toolbar1.Premi("Goto");
  EXPECT_EQ(form.Griglia.TopRow(), 40);
  form.VaiAlCanale.SetEnabled(false);
  form.Toolbar1.Premi("Goto");  // nothing while the menu item is disabled
  form.Toolbar1.Premi("TRANSPONDERS");
  EXPECT_TRUE(form.VisualizzaTransponder.Checked());
  // The menu items reach the same commands.
  servizi.AttendiMsgBox(Risposta::OK, "Funzione valida solo in visualizzazione canali");
  form.CercaCanale.Scegli();
}

TEST_F(Viste, ShowingTheFavouritesWindowRefillsItFromTheBlock) {
  std::vector<std::string> chiamate;
  bool visibile = false;
  // The hooks act out the window: Visibile reports the flag that Mostra and Nascondi set, so the
  // second click finds it shown and hides it.
  form.ListePreferiti.Visibile = [&] { return visibile; };
  form.ListePreferiti.Mostra = [&] { chiamate.push_back("Mostra"); visibile = true; };
  form.ListePreferiti.Nascondi = [&] { chiamate.push_back("Nascondi"); visibile = false; };
  // The window itself follows on the road every command ends with.
  form.FacceInPasso.push_back({"prova", [&] { chiamate.push_back("InPasso"); }});
  for (int n = 1; n <= 5; ++n) C(n) = Canale("C" + std::to_string(n), 1, 1, 100, 101);
  // The first list holds channels 3 and 5 under the title UNO; the other seven are empty.
  dati->BloccoPreferiti = BloccoPreferiti({{{3, 5}, {}, {}, {}, {}, {}, {}, {}}}, {"UNO", "", "", "", "", "", "", ""});
  // The refill must replace this entry, not add to it, so two entries are expected afterwards.
  dati->Preferiti.List1[0] = {"vecchia"};

  form.VisualizzaPreferiti.Click();
  EXPECT_TRUE(form.VisualizzaPreferiti.Checked());
  ASSERT_EQ(dati->Preferiti.List1[0].size(), 2u);
  EXPECT_EQ(dati->Preferiti.List1[0][0].substr(0, 7), "0003 C3");
  EXPECT_EQ(dati->Preferiti.Label1[0], "UNO");

  // This third entry is not in the block: a refill on hiding would bring the list back to two.
  dati->Preferiti.List1[0].push_back("aggiunta");
  form.VisualizzaPreferiti.Click();  // hiding keeps the lists
  EXPECT_FALSE(form.VisualizzaPreferiti.Checked());
  EXPECT_EQ(dati->Preferiti.List1[0].size(), 3u);
  EXPECT_EQ(chiamate, (std::vector<std::string>{"Mostra", "InPasso", "Nascondi", "InPasso"}));
}

}  // namespace
}  // namespace quorvin::prova
