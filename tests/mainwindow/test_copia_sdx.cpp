// Staged channels into the list: by range through Frame4, all at once, at a typed position, the
// staging grid's presses and its search, and the realistic list imported, saved and reloaded.
#include <algorithm>
#include <string>

#include "BancoSDX.h"
#include "data/Numeri.h"
#include "data/Testo.h"

namespace quorvin::prova {
namespace {

// Exercises the copy of staged SDX records into the channel list through the form's own controls:
// CopiaDaSDX on a row range, the import-all menu item and presses on the staging grid. Dialog
// answers are queued first, Rispondi for Frame4 and servizi for input and message boxes, and the
// action under test then consumes them. Results are read back from both sides, the slots and
// favourites block in dati and the cells of Griglia, which must agree. Refused or cancelled
// actions are checked by comparing Istantanea snapshots from before and after.
std::size_t U(int v) { return static_cast<std::size_t>(v); }

// Reads one entry from the raw favourites block: a list takes 256 bytes, 128 big-endian numbers of
// two bytes, so list 1, entry 0 is at byte 256 and list 0, entry 2 at byte 4. Both indices count
// from 0; the caller keeps lista in 0..7 and i in 0..127.
int Voce(const Dati& d, int lista, int i) {
  return LeggiBE16(reinterpret_cast<const Byte*>(d.BloccoPreferiti.data()) + U(lista) * 256 + 2 * U(i));
}

// The entries of every list, all 128 places, without the zeros and without `tolti`.
std::vector<std::vector<int>> VociTranne(const Dati& d, std::initializer_list<int> tolti) {
  // Gaps close up in the result, so two results are equal when the same entries follow in the same
  // order, wherever in the 128 places they lie.
  std::vector<std::vector<int>> liste(8);
  for (int k = 0; k < 8; ++k)
    for (int i = 0; i < 128; ++i)
      if (const int v = Voce(d, k, i); v != 0 && std::find(tolti.begin(), tolti.end(), v) == tolti.end())
        liste[U(k)].push_back(v);
  return liste;
}

// Adds a common starting state to BancoSDX, and readers that strip the trailing blanks so that
// padded names compare equal to plain text.
class CopiaSDX : public BancoSDX {
 protected:
  // A list of `canali` channels and five staged ones, NUOVO1..NUOVO5.
  void Prepara(int canali = 300) {
    ApriLista(canali);
    std::vector<std::string> righe;
    // The last field differs from row to row and shows in column 3 of the main grid after a copy,
    // so a record can be recognised by more than its name: NUOVO3 carries 503.
    for (int i = 1; i <= 5; ++i) righe.push_back(Linea("NUOVO" + std::to_string(i), 'T', "____", std::to_string(500 + i)));
    Importa(FileSDX("nuovi.sdx", righe));
    ASSERT_EQ(dati->NumRecordSDX, 5);
  }
  std::string NomeCanale(int slot) const { return TrimDestra(dati->Canali[U(slot)].Nome()); }
  std::string NomeRiga(int r) const { return TrimDestra(form.Griglia.TextMatrix(r, 1)); }
};

TEST_F(CopiaSDX, FromTheStartOverwritesTheFirstSlotsAndNothingElse) {
  Prepara();
  const RecordCanale quarto = dati->Canali[4];
  const std::string blocco = dati->BloccoPreferiti;
  // Leaves out slots 1, 2 and 3 beforehand, so that this must equal the full set of entries after
  // the copy.
  const auto prima = VociTranne(*dati, {1, 2, 3});
  // If slots 1..3 were in no list, the comparison after the copy would pass without a single entry
  // being removed.
  ASSERT_NE(VociTranne(*dati, {}), prima) << "the fixture lists slots 1..3";
  // Answer 0 starts at slot 1 and asks for no position, 1 asks for the first slot in an input box,
  // 2 cancels.
  Rispondi(0);
  form.CopiaDaSDX(1, 3, false);
  EXPECT_FALSE(form.Frame4.Visible());
  for (int s = 1; s <= 3; ++s) {
    EXPECT_EQ(NomeCanale(s), "NUOVO" + std::to_string(s));
    EXPECT_EQ(NomeRiga(s), "NUOVO" + std::to_string(s));
    EXPECT_EQ(TrimDestra(form.Griglia.TextMatrix(s, 3)), std::to_string(500 + s));
    EXPECT_EQ(form.Griglia.TextMatrix(s, 2), Zeri(dati->Canali[U(s)].Transponder(), 3));
    EXPECT_EQ(form.Griglia.TextMatrix(s, 10), dati->Canali[U(s)].Attivo() ? "S" : "N");
    EXPECT_EQ(form.Griglia.ColoreSfondo(s, 5), RGB(255, 255, 0));
  }
  EXPECT_EQ(dati->Canali[4], quarto);
  // The overwritten channels' favourite entries left with them; the others stay in order.
  EXPECT_EQ(VociTranne(*dati, {}), prima);
  EXPECT_EQ(dati->BloccoPreferiti.substr(2048), blocco.substr(2048));  // the names
  EXPECT_TRUE(form.Griglia.Visible());
  EXPECT_TRUE(form.GrigliaSDX.Visible());
  EXPECT_FALSE(servizi.ClessidraAttiva());
}

TEST_F(CopiaSDX, AStagedRowWithoutFrequencyEmptiesItsSlotAndBlanksItsRow) {
  Prepara();
  // A record without frequency still takes its place in the sequence: from slot 7, record 1 goes
  // to 7, record 2 empties 8 and record 3 goes to 9 instead of closing the gap.
  dati->RecordSDX[2].SetFrequenza("0");
  ASSERT_FALSE(dati->Canali[8].Vuoto());
  ASSERT_NE(NomeRiga(8), "");
  Rispondi(1);
  servizi.AttendiInputBox("7");
  form.CopiaDaSDX(1, 3, false);
  EXPECT_EQ(NomeCanale(7), "NUOVO1");
  EXPECT_TRUE(dati->Canali[8].Vuoto());
  for (int c = 1; c < form.Griglia.Cols(); ++c) EXPECT_EQ(form.Griglia.TextMatrix(8, c), "") << c;
  EXPECT_EQ(form.Griglia.ColoreSfondo(8, 1), ColoriVista::Vuoto);
  EXPECT_EQ(form.Griglia.TextMatrix(8, 0), "0008");
  EXPECT_EQ(NomeCanale(9), "NUOVO3");
}

TEST_F(CopiaSDX, CancelledFromTheFrameOrTheStartInputOrTheWindowChangesNothing) {
  Prepara();
  const Istantanea prima(form);
  Rispondi(2);
  form.CopiaDaSDX(1, 5, true);
  EXPECT_EQ(Istantanea(form), prima);
  EXPECT_FALSE(form.Frame4.Visible());

  // "Dal canale": refused starts ask again; an empty answer ends.
  Rispondi(1);
  servizi.AttendiInputBox("0", "Canale di partenza per importare SDX")
      .AttendiMsgBox(Risposta::OK, "Il canale da cui iniziare il caricamento non \xE8 valido")
      .AttendiInputBox("-5")
      .AttendiMsgBox(Risposta::OK)
      .AttendiInputBox("3993")  // 5 rows would end on slot 3997
      .AttendiMsgBox(Risposta::OK)
      .AttendiInputBox("");
  form.CopiaDaSDX(1, 5, false);
  EXPECT_EQ(Istantanea(form), prima);

  // The main window closed during the wait.
  servizi.AttendiPasso([&] { form.Form_Unload(); });
  // The toolbar button takes its range from the selected staging rows, here 1 to 5.
  form.GrigliaSDX.SetRow(1);
  form.GrigliaSDX.SetRowSel(5);
  form.Toolbar1.Premi("Copy SDX");
  EXPECT_TRUE(std::equal(dati->Canali.begin(), dati->Canali.end(), prima.Canali.begin()));
  EXPECT_TRUE(form.Chiuso());
}

TEST_F(CopiaSDX, FromATypedChannelUpToTheLastSlotOfTheList) {
  Prepara();
  Rispondi(1);
  // The highest start that five rows allow: 3992 + 5 - 1 = 3996, the last slot.
  servizi.AttendiInputBox("3992");  // slots 3992..3996
  form.CopiaDaSDX(1, 5, false);
  EXPECT_EQ(NomeCanale(3996), "NUOVO5");
  EXPECT_EQ(NomeRiga(3992), "NUOVO1");
  EXPECT_EQ(form.Griglia.TopRow(), 3992);
}

TEST_F(CopiaSDX, RefusedOnAGridNotInSlotOrder) {
  Prepara();
  form.Griglia.PremiMouse(0, 1, 1);  // sorts the list by name
  // With the rows sorted by name, row s no longer stands for slot s, so a copy by row would show
  // channels in the wrong places. The refusal comes before Frame4 is offered, which is why no
  // Rispondi is queued.
  ASSERT_FALSE(form.GrigliaInOrdineSlot());
  const Istantanea prima(form);
  servizi.AttendiMsgBox(Risposta::OK);
  form.CopiaDaSDX(1, 2, false);
  EXPECT_EQ(Istantanea(form), prima);
  EXPECT_FALSE(form.Frame4.Visible());
}

TEST_F(CopiaSDX, ImportAllClearsTheListAndTheFavouritesPastTheFirstHundredThenRebuildsTheTreesOnce) {
  Prepara();
  int alberi = 0;
  // The original callback is copied before it is replaced; a wrapper calling form.CaricaTP itself
  // would recurse without end. The count shows that the whole import rebuilds the trees once, not
  // once per channel.
  const auto carica = form.CaricaTP;
  form.CaricaTP = [&] {
    ++alberi;
    carica();
  };
  const std::string blocco = dati->BloccoPreferiti;
  ASSERT_NE(Voce(*dati, 1, 0), 0);
  // Record 4 does not fit a channel (a frequency below the local oscillator): its slot stays
  // empty, and so does its row.
  dati->RecordSDX[4].SetFrequenza("9000");
  ASSERT_NE(NomeRiga(4), "");
  Rispondi(0);
  servizi.AttendiMsgBox(Risposta::OK);
  form.ImportaTuttoSDX.Scegli();
  EXPECT_EQ(alberi, 1);
  EXPECT_TRUE(dati->Canali[4].Vuoto());
  EXPECT_EQ(NomeRiga(4), "");
  EXPECT_EQ(form.Griglia.ColoreSfondo(4, 1), ColoriVista::Vuoto);
  for (int s : {1, 2, 3, 5}) EXPECT_EQ(NomeCanale(s), "NUOVO" + std::to_string(s));
  for (int s = 6; s <= 3996; ++s) ASSERT_TRUE(dati->Canali[U(s)].Vuoto()) << s;
  EXPECT_EQ(NomeRiga(6), "");
  EXPECT_EQ(form.Griglia.ColoreSfondo(6, 1), ColoriVista::Vuoto);
  EXPECT_EQ(form.Griglia.TextMatrix(6, 0), "0006");
  // Entries 1..100 of list 0 stay, the rest of the lists go, the names and what follows stay.
  EXPECT_EQ(dati->BloccoPreferiti.substr(0, 200), blocco.substr(0, 200));
  // 100 entries are 200 bytes. The 1848 zero bytes after them are the last 28 places of list 0 (56
  // bytes) and the seven other lists (1792 bytes).
  EXPECT_EQ(dati->BloccoPreferiti.substr(200, 2048 - 200), std::string(2048 - 200, '\0'));
  EXPECT_EQ(dati->BloccoPreferiti.substr(2048), blocco.substr(2048));
  EXPECT_EQ(dati->Preferiti.Label1, (std::array<std::string, 8>{"TV", "RADIO", "SPORT", "NOTIZIE", "FILM",
                                                                 "MUSICA", "BAMBINI", "ESTERI"}));
  EXPECT_TRUE(dati->Preferiti.List1[1].empty());
  // The transponder records are cleared, all but those the new channels use.
  for (int t = 1; t <= dati->NumTransponder; ++t) {
    // The import chooses the transponder numbers, so the ones in use are read from the slots
    // rather than assumed.
    bool usato = false;
    for (int s = 1; s <= 5; ++s) usato = usato || dati->Canali[U(s)].Transponder() == t;
    if (!usato) {
      ASSERT_TRUE(dati->Transponder[U(t)].Record.Vuoto()) << t;
    }
  }

  servizi.AttendiMsgBox(Risposta::OK, "Per importare i canali da SDX deve essere visibile la lista dei canali");
  form.VisualizzaTransponder.Scegli();
  form.ImportaTuttoSDX.Click();
}

TEST_F(CopiaSDX, InsertingAtATypedPositionWithAndWithoutShifting) {
  Prepara();
  const RecordCanale cinque = dati->Canali[5], sei = dati->Canali[6];
  ASSERT_EQ(Voce(*dati, 0, 2), 7);  // list 0 holds 1, 4, 7, ...
  // Shown on purpose, so that the insertion has an open editor to hide.
  form.Text4.SetVisible(true);

  // With shifting: slot 5 takes NUOVO2, 5.. move down, the favourites follow.
  servizi.AttendiInputBox("5", "Inserire la posizione in cui inserire " + std::string(form.GrigliaSDX.TextMatrix(2, 1)))
      .AttendiMsgBox(Risposta::Si, "Si desidera spostare i canali verso il basso?");
  form.GrigliaSDX.PremiMouse(2, 3, 1);
  EXPECT_EQ(NomeCanale(5), "NUOVO2");
  EXPECT_EQ(dati->Canali[6], cinque);
  EXPECT_EQ(dati->Canali[7], sei);
  EXPECT_EQ(NomeRiga(5), "NUOVO2");
  EXPECT_EQ(form.Griglia.TextMatrix(6, 1), cinque.Nome());
  EXPECT_EQ(form.Griglia.TextMatrix(7, 0), "0007");
  // Entry 4 lies before slot 5 and stays; entry 7 points past it and becomes 8, still naming the
  // same channel.
  EXPECT_EQ(Voce(*dati, 0, 1), 4);
  EXPECT_EQ(Voce(*dati, 0, 2), 8);
  EXPECT_FALSE(form.Text4.Visible());

  // Without: slot 6 is replaced, nothing moves.
  const RecordCanale sette = dati->Canali[7];
  // No overwrites the one slot: slot 7 and the favourites numbers keep their values.
  servizi.AttendiInputBox("6").AttendiMsgBox(Risposta::No);
  form.GrigliaSDX.PremiMouse(3, 1, 4);  // the middle button too
  EXPECT_EQ(NomeCanale(6), "NUOVO3");
  EXPECT_EQ(dati->Canali[7], sette);
  EXPECT_EQ(Voce(*dati, 0, 2), 8);

  // Cancelled and refused answers.
  const Istantanea prima(form);
  servizi.AttendiInputBox("");
  form.GrigliaSDX.PremiMouse(1, 1, 1);
  servizi.AttendiInputBox("abc").AttendiMsgBox(Risposta::OK, "Posizione non valida");
  form.GrigliaSDX.PremiMouse(1, 1, 1);
  servizi.AttendiInputBox("3997").AttendiMsgBox(Risposta::OK, "Posizione non valida");
  form.GrigliaSDX.PremiMouse(1, 1, 1);
  form.GrigliaSDX.PremiMouse(1, 1, 2);  // right button: nothing
  EXPECT_EQ(Istantanea(form), prima);
}

TEST_F(CopiaSDX, ShiftingAtAPositionPastTheListIsRefusedAndNoStillOverwrites) {
  form.QuantiCanali[0].Scegli();  // 999 channels in the 3996 rows of the layout
  Prepara();
  ASSERT_EQ(dati->NumCanali, 999);
  Rispondi(1);
  // Fills slots 2000..2004, so slot 2001 holds NUOVO2 and 2002 holds NUOVO3 before the insertion
  // is tried.
  servizi.AttendiInputBox("2000");
  form.CopiaDaSDX(1, 5, false);
  ASSERT_EQ(NomeCanale(2001), "NUOVO2");
  const Istantanea prima(form);
  servizi.AttendiInputBox("2001")
      .AttendiMsgBox(Risposta::Si, "Si desidera spostare i canali verso il basso?")
      .AttendiMsgBox(Risposta::OK, "Lo spostamento dei canali \xE8 possibile solo entro i primi 999 canali");
  form.GrigliaSDX.PremiMouse(4, 1, 1);
  EXPECT_EQ(Istantanea(form), prima);
  // The same position is accepted without shifting, as a single slot is replaced and no other
  // moves: 2002 still holds NUOVO3.
  servizi.AttendiInputBox("2001").AttendiMsgBox(Risposta::No);
  form.GrigliaSDX.PremiMouse(4, 1, 1);
  EXPECT_EQ(NomeCanale(2001), "NUOVO4");
  EXPECT_EQ(NomeCanale(2002), "NUOVO3");
}

TEST_F(CopiaSDX, CopiedRowsShowTheSlotsAsStored) {
  ApriLista();
  // A staged name of 20 characters: the slot keeps 16, and so does the row.
  Importa(FileSDX("lunghi.sdx", {Linea("NOME LUNGO VENTI CAR", 'T', "____", "00042"), Linea("CORTO")}));
  ASSERT_EQ(form.GrigliaSDX.TextMatrix(1, 1).size(), 20u);
  Rispondi(1);
  servizi.AttendiInputBox("7");
  form.CopiaDaSDX(1, 2, false);
  ASSERT_EQ(dati->Canali[7].Nome(), "NOME LUNGO VENTI");
  // Taken before VisualizzaCan redraws the grid, to compare the rows written by the copy with the
  // ones the view draws from the slots.
  const std::vector<std::string> sette = Riga(form.Griglia, 7), otto = Riga(form.Griglia, 8);
  EXPECT_EQ(sette[1], "NOME LUNGO VENTI");
  EXPECT_EQ(form.Griglia.ColoreSfondo(7, 1), RGB(255, 255, 0));
  // Every cell as the view draws the same slots.
  form.VisualizzaCan();
  EXPECT_EQ(Riga(form.Griglia, 7), sette);
  EXPECT_EQ(Riga(form.Griglia, 8), otto);
}

TEST_F(CopiaSDX, ImportingAllIntoTooFewSlotsSaysWhy) {
  form.FlashScrittura[0].Scegli();  // a list of 999 slots
  ApriLista(100);
  std::vector<std::string> righe;
  for (int i = 1; i <= 1000; ++i) righe.push_back(Linea("N" + std::to_string(i)));
  Importa(FileSDX("mille.sdx", righe));
  ASSERT_EQ(dati->NumRecordSDX, 1000);
  const Istantanea prima(form);
  Rispondi(0);
  servizi.AttendiMsgBox(Risposta::OK,
                        "I canali da importare sono 1000, pi\xF9 dei 999 posti della lista a partire dal primo canale");
  form.ImportaTuttoSDX.Scegli();
  EXPECT_EQ(Istantanea(form), prima);
}

TEST_F(CopiaSDX, AnInsertionThatWouldPushChannelsOffIsRefused) {
  // The list is full, so moving channels down from slot 10 would push the one in slot 3996 off the
  // end: one channel lost.
  Prepara(3996);
  const Istantanea prima(form);
  servizi.AttendiInputBox("10").AttendiMsgBox(Risposta::Si).AttendiMsgBox(Risposta::OK);
  form.GrigliaSDX.PremiMouse(1, 1, 1);
  EXPECT_NE(servizi.Messaggi().back().find("andrebbero persi 1 canali"), std::string::npos);
  EXPECT_EQ(Istantanea(form), prima);
}

TEST_F(CopiaSDX, ASortedStagingGridCopiesTheRecordItsRowNames) {
  Prepara();
  form.GrigliaSDX.PremiMouse(0, 0, 2);  // "Prog." descending
  // Row 1 now shows record 5 and row 2 record 4. The copy has to go by the number in column 0, not
  // by the row.
  ASSERT_EQ(form.GrigliaSDX.TextMatrix(1, 0), "0005");
  Rispondi(0);
  form.CopiaDaSDX(1, 2, false);
  EXPECT_EQ(NomeCanale(1), "NUOVO5");
  EXPECT_EQ(NomeCanale(2), "NUOVO4");
  EXPECT_EQ(TrimDestra(form.Griglia.TextMatrix(1, 3)), "505");

  // "TID" sorts as text, "Frequenza" as numbers.
  auto riga = [&](int col, const std::string& testo) {
    for (int r = 1; r < form.GrigliaSDX.Rows(); ++r)
      if (form.GrigliaSDX.TextMatrix(r, col) == testo) return r;
    return 0;
  };
  // As text 10000 comes before 9999, because 1 sorts before 9; as numbers it comes after. The same
  // pair in both columns tells the two orders apart.
  for (int col : {2, 11}) {
    form.GrigliaSDX.SetTextMatrix(1, col, "10000");
    form.GrigliaSDX.SetTextMatrix(2, col, "9999");
  }
  form.GrigliaSDX.PremiMouse(0, 2, 1);
  EXPECT_LT(riga(2, "10000"), riga(2, "9999"));
  form.GrigliaSDX.PremiMouse(0, 11, 1);
  EXPECT_GT(riga(11, "10000"), riga(11, "9999"));
}

TEST_F(CopiaSDX, RowHeaderPressesSelectRowsAndShiftExtendsFromTheCurrentRow) {
  Prepara();
  form.GrigliaSDX.PremiMouse(2, 0, 1);
  EXPECT_EQ(form.GrigliaSDX.Row(), 2);
  EXPECT_EQ(form.GrigliaSDX.RowSel(), 2);
  EXPECT_EQ(form.GrigliaSDX.ColSel(), 13);
  // Shift keeps the current row, 2, as the anchor and moves the far end to 4, giving rows 2 to 4.
  form.GrigliaSDX.PremiMouse(4, 0, 1, ShiftMaiuscole);
  EXPECT_EQ(form.GrigliaSDX.Row(), 2);
  EXPECT_EQ(form.GrigliaSDX.RowSel(), 4);
  EXPECT_EQ(form.GrigliaSDX.ColSel(), 13);
  // The main grid keeps its own rule for the same press.
  form.Griglia.PremiMouse(2, 0, 1);
  form.Griglia.PremiMouse(4, 0, 1, ShiftMaiuscole);
  EXPECT_EQ(form.Griglia.Row(), 4);
}

TEST_F(CopiaSDX, TheStagingSearchFindsByPartOfTheNameAndRepeats) {
  ApriLista();
  Importa(FileSDX("nomi.sdx", {Linea("RAI 1"), Linea("ALTRO", 'T', "____", "02"), Linea("Rai Due", 'T', "____", "03")}));
  // The search ignores case: rai finds RAI 1 in row 1, then Rai Due in row 3, then nothing more.
  // Answering Si moves on to the next match.
  servizi.AttendiInputBox("rai", "Inserire il canale da ricercare")
      .AttendiMsgBox(Risposta::Si, "Ricerco il successivo?")
      .AttendiMsgBox(Risposta::Si)
      .AttendiMsgBox(Risposta::OK, "Canale non trovato");
  form.RicercaSDX.Scegli();
  EXPECT_EQ(form.GrigliaSDX.ColoreSfondo(1, 5), RGB(255, 128, 0));
  EXPECT_EQ(form.GrigliaSDX.ColoreSfondo(3, 13), RGB(255, 128, 0));
  EXPECT_NE(form.GrigliaSDX.ColoreSfondo(2, 5), RGB(255, 128, 0));
  EXPECT_EQ(form.GrigliaSDX.Row(), 3);

  // A match may lie inside the name; No ends the search with the found row scrolled to the top.
  servizi.AttendiInputBox("due").AttendiMsgBox(Risposta::No);
  form.RicercaSDX.Scegli();
  EXPECT_EQ(form.GrigliaSDX.TopRow(), 3);
  servizi.AttendiInputBox("");
  form.RicercaSDX.Scegli();
}

// The realistic list with each line end: imported, copied whole, saved into an image, reloaded.
TEST_F(CopiaSDX, TheRealisticListSurvivesASaveAndAReload) {
  for (const char* fine : {"\r\n", "\r", "\n"}) {
    SCOPED_TRACE(std::string(fine) == "\r\n" ? "CR LF" : std::string(fine) == "\r" ? "CR" : "LF");
    ApriLista();
    Scelte s;
    s.FiltraSID = true;
    Importa(FileSDX("realistico.sdx", ListaSDXRealistica(300), fine), s);
    const int n = dati->NumRecordSDX;
    ASSERT_GT(n, 150);
    Rispondi(0);
    form.ImportaTuttoSDX.Scegli();
    std::vector<RecordCanale> canali(dati->Canali.begin(), dati->Canali.begin() + n + 1);
    for (int i = 1; i <= n; ++i) {
      const DatiSDX& r = dati->RecordSDX[U(i)];
      ASSERT_EQ(canali[U(i)].Nome(), r.Nome().substr(0, 16)) << i;
      ASSERT_EQ(std::to_string(canali[U(i)].SID()), SenzaSpazi(r.SID())) << i;
    }
    std::vector<RecordTransponder> tp;
    // Fills from 0, so the record of slot i is at tp[i - 1]. The records are kept because Apri
    // loads the transponder table anew.
    for (int i = 1; i <= n; ++i) tp.push_back(dati->Transponder[canali[U(i)].Transponder()].Record);

    const std::string uscita = File("uscita.dat", ImmagineRealistica(2, 10, 2));
    servizi.AttendiFile(uscita, TitoloOutput);
    form.ApriFlashOutput.Scegli();
    Apri(uscita);
    for (int i = 1; i <= n; ++i) {
      // The values now come from the saved image: the channel must match whole, transponder number
      // included, and that number must lead to the same transponder record.
      ASSERT_EQ(dati->Canali[U(i)], canali[U(i)]) << i;
      ASSERT_EQ(dati->Transponder[dati->Canali[U(i)].Transponder()].Record, tp[U(i - 1)]) << i;
    }
    EXPECT_TRUE(dati->Canali[U(n + 1)].Vuoto());
    EXPECT_EQ(NomeRiga(1), TrimDestra(canali[1].Nome()));
    // Back to a fresh window for the next line end.
    servizi.AttendiFile(uscita, TitoloOutput);
    form.ApriFlashOutput.Scegli();
  }
}

}  // namespace
}  // namespace quorvin::prova
