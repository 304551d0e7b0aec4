// The toolbar's own commands: the clipboard keys' dialogue, the recount of channels per
// transponder, and the keys that call other commands.
#include "BancoFinestra.h"
#include "mainwindow/Collegamenti.h"

namespace quorvin::prova {
namespace {

constexpr const char* VistaCanali = "Deve essere visibile la lista canali";
constexpr const char* Invalida = "Posizione di inserimento invalida";
constexpr const char* Continuo = "Esistono Canali Copiati e non ancora Scaricati - Continuo?";

// Builds the exact question for d as the first position and n as the number of copied channels:
// Domanda(996, 3) asks about three channels from 996 on. Yes moves, No overwrites, and the tests
// use Annulla to give up.
std::string Domanda(int d, int n) {
  return "Sposto o sovrascrivo i canali a partire dal " + std::to_string(d) + " per " + std::to_string(n) +
         " Canali?\nRispondere SI per spostare NO per sovrascrivere";
}

class Barra : public FinestraAvviata {
 protected:
  // A list of `canali` channels in a list of 999 slots.
  void Carica(int canali = 300) {
    // The list size is chosen before the image is opened. Tests that need more than 999 channels
    // call Apri directly instead.
    form.QuantiCanali[0].Scegli();
    Apri(Immagine("flash.dat", canali, 36, 1));
  }
  // Rows da..a selected from their headers, as the user does.
  void Seleziona(int da, int a) {
    // The left button marks the first row and the right button the last. With equal arguments both
    // presses hit the same row and select just that one.
    form.Griglia.PremiMouse(da, 0, PulsanteSinistro);
    form.Griglia.PremiMouse(a, 0, PulsanteDestro);
  }
  void Premi(const std::string& key) { form.Toolbar1.Premi(key); }
  // The channel number is used as the index without an offset: the tests count channels from 1.
  std::string Nome(int c) const { return dati->Canali[static_cast<std::size_t>(c)].Nome(); }
  Collegamenti collegamenti{form};
};

TEST_F(Barra, CopyPutsTheRecordsOnTheClipboardAndTheCellsOnTheSystemOne) {
  Carica();
  // The length is given because a string built from the bare literal would end at the embedded
  // zero. In the clipboard text that zero must come out as a space.
  dati->Canali[4].SetNome(std::string("Con\0Nul", 7));
  form.VisualizzaCan();
  Seleziona(3, 5);
  Premi("Copy");
  EXPECT_EQ(form.NumCanaliCopiati, 3);
  const std::string testo = servizi.Appunti();
  // Two carriage returns for three rows: they separate the rows and none follows the last. Within
  // a row the cells are separated by tabs.
  EXPECT_EQ(std::count(testo.begin(), testo.end(), '\r'), 2);
  EXPECT_EQ(testo.find('\0'), std::string::npos);
  EXPECT_NE(testo.find("Con Nul"), std::string::npos);
  EXPECT_EQ(testo.substr(0, testo.find('\t')), form.Griglia.TextMatrix(3, 1));

  // A second copy asks first; No keeps the first one.
  Seleziona(7, 7);
  servizi.AttendiMsgBox(Risposta::No, Continuo);
  Premi("Copy");
  EXPECT_EQ(form.NumCanaliCopiati, 3);
  servizi.AttendiMsgBox(Risposta::Si, Continuo);
  Premi("Copy");
  EXPECT_EQ(form.NumCanaliCopiati, 1);
}

TEST_F(Barra, ClipboardKeysOutsideTheChannelViewAreRefused) {
  Carica();
  const std::string n3 = Nome(3);
  Seleziona(3, 5);
  Premi("Copy");
  form.VisualizzaTransponder.Scegli();
  for (const char* key : {"Copy", "Cut", "Delete", "Paste"}) {
    SCOPED_TRACE(key);
    // Copy and Cut ask about the channels already copied before they look at the view, so their
    // question is queued ahead of the refusal. Even after a Yes the three copied channels remain.
    if (std::string(key) == "Copy" || std::string(key) == "Cut") servizi.AttendiMsgBox(Risposta::Si, Continuo);
    servizi.AttendiMsgBox(Risposta::OK, VistaCanali);
    Premi(key);
  }
  EXPECT_EQ(Nome(3), n3);
  EXPECT_EQ(form.NumCanaliCopiati, 3);
}

TEST_F(Barra, PasteChecksThePositionAndAsksMoveOrOverwrite) {
  Carica(999);
  Seleziona(3, 5);
  Premi("Copy");
  const std::string n3 = Nome(3), n4 = Nome(4), n5 = Nome(5), n996 = Nome(996);
  // With three channels copied and 999 in the list, 997 is refused while 996 is accepted further
  // down. Text, zero and an empty answer get the same message, and the move-or-overwrite question
  // is never reached.
  for (const char* risposta : {"997", "abc", "0", ""}) {
    servizi.AttendiInputBox(risposta, "Inserire il numero di canale da cui inserire");
    servizi.AttendiMsgBox(Risposta::OK, Invalida);
    Premi("Paste");
  }
  // Cancel changes nothing and keeps the clipboard.
  servizi.AttendiInputBox("996");
  servizi.AttendiMsgBox(Risposta::Annulla, Domanda(996, 3));
  Premi("Paste");
  EXPECT_EQ(Nome(996), n996);
  EXPECT_EQ(form.NumCanaliCopiati, 3);
  // Overwrite fills 996..998 and empties the clipboard.
  servizi.AttendiInputBox("996");
  servizi.AttendiMsgBox(Risposta::No, Domanda(996, 3));
  Premi("Paste");
  EXPECT_EQ(Nome(996), n3);
  EXPECT_EQ(Nome(997), n4);
  EXPECT_EQ(Nome(998), n5);
  EXPECT_EQ(form.NumCanaliCopiati, 0);
  // The cell holds more than the name, so only its beginning is compared.
  EXPECT_EQ(form.Griglia.TextMatrix(996, 1).substr(0, n3.size()), n3);
  servizi.AttendiMsgBox(Risposta::OK, "Messun canale copiato");
  Premi("Paste");
}

TEST_F(Barra, PasteWithMoveShiftsTheChannelsAfterThePosition) {
  Carica(300);
  Seleziona(3, 4);
  Premi("Copy");
  const std::string n3 = Nome(3), n4 = Nome(4), n10 = Nome(10), n11 = Nome(11);
  servizi.AttendiInputBox("10");
  servizi.AttendiMsgBox(Risposta::Si, Domanda(10, 2));
  Premi("Paste");
  // Two channels inserted at 10 take slots 10 and 11, so the old 10 and 11 move on by two to 12
  // and 13.
  EXPECT_EQ(Nome(10), n3);
  EXPECT_EQ(Nome(11), n4);
  EXPECT_EQ(Nome(12), n10);
  EXPECT_EQ(Nome(13), n11);
  EXPECT_EQ(form.Griglia.TopRow(), 10);
}

TEST_F(Barra, CutDeletesOnlyWhatItCopied) {
  Carica(300);
  const std::string n3 = Nome(3), n6 = Nome(6);
  Seleziona(3, 5);
  Premi("Cut");
  EXPECT_EQ(form.NumCanaliCopiati, 3);
  EXPECT_EQ(Nome(3), n6);
  // A copy refused (no selection) deletes nothing.
  form.NumCanaliCopiati = 0;
  form.Griglia.SetRow(0);
  servizi.AttendiMsgBox(Risposta::OK, "Nessun canale selezionato");
  Premi("Cut");
  EXPECT_EQ(Nome(3), n6);
  // A selection reaching past the list cannot be deleted, so nothing is copied either.
  dati->NumCanali = 20;
  Seleziona(18, 22);
  servizi.AttendiMsgBox(Risposta::OK, "Lo spostamento dei canali \xE8 possibile solo entro i primi 20 canali");
  Premi("Cut");
  EXPECT_EQ(form.NumCanaliCopiati, 0);
  EXPECT_EQ(Nome(3), n6);
}

TEST_F(Barra, ACutTooLargeToKeepDeletesNothing) {
  Apri(Immagine("grande.dat", 2500, 36));
  const std::string n1 = Nome(1);
  Seleziona(1, 2400);
  servizi.AttendiMsgBox(Risposta::OK, "Si possono copiare al massimo 2000 canali: ne sono stati selezionati 2400");
  Premi("Cut");
  EXPECT_EQ(Nome(1), n1);
  EXPECT_EQ(form.NumCanaliCopiati, 0);
}

TEST_F(Barra, TheRecountResetsEverySlotAndStopsAt255) {
  Carica(300);
  // Transponder 2 gets 40 channels and transponder 5 the other 260. The count for 5 must stop at
  // 255; kept in one byte without a bound it would wrap to 4.
  for (int c = 1; c <= 300; ++c) dati->Canali[static_cast<std::size_t>(c)].SetTransponder(c <= 40 ? 2 : 5);
  dati->Transponder[3].Record = RecordTransponder{};  // a hole before slot 5
  // Old counts show that the recount starts from zero: 17 must not be added to, and the 9 on slot
  // 7, which no channel uses, must become 0.
  dati->Transponder[5].Record.SetNumCanaliTP(17);
  dati->Transponder[7].Record.SetNumCanaliTP(9);
  form.VisualizzaTransponder.Scegli();
  Premi("CanaliXTransponder");
  EXPECT_EQ(dati->Transponder[2].Record.NumCanaliTP(), 40);
  EXPECT_EQ(dati->Transponder[5].Record.NumCanaliTP(), 255);
  EXPECT_EQ(dati->Transponder[7].Record.NumCanaliTP(), 0);
  EXPECT_EQ(form.Griglia.TextMatrix(2, 4), "40");
}

TEST_F(Barra, ACutsChannelsWhoseTransponderWasDeletedAreNotPastedBack) {
  Carica(300);
  for (int c = 10; c <= 12; ++c) dati->Canali[static_cast<std::size_t>(c)].SetTransponder(2);
  form.VisualizzaCan();
  Seleziona(10, 12);
  Premi("Cut");
  ASSERT_EQ(form.NumCanaliCopiati, 3);
  form.VisualizzaTransponder.Scegli();
  form.Griglia.PremiMouse(2, 0, PulsanteSinistro);
  servizi.AttendiMsgBox(Risposta::Si);
  // This key deletes the row selected above, after the queued Yes, and leaves the slot equal to a
  // default record.
  form.Griglia.PremiTasto(46);
  ASSERT_TRUE(dati->Transponder[2].Record == RecordTransponder{});
  form.VisualizzaCanali.Scegli();
  const auto canali = dati->Canali;
  // The refusal comes before the position is asked, so no input box is queued.
  servizi.AttendiMsgBox(Risposta::OK, "Impossibile incollare: 3 canali copiati sono collegati a transponder cancellati");
  Premi("Paste");
  EXPECT_EQ(dati->Canali, canali);
  EXPECT_TRUE(dati->Transponder[2].Record == RecordTransponder{});
  EXPECT_EQ(form.NumCanaliCopiati, 3);  // kept
  // The recount leaves the empty slot as it is, whatever still points at it.
  dati->Canali[20].SetTransponder(2);
  Premi("CanaliXTransponder");
  EXPECT_TRUE(dati->Transponder[2].Record == RecordTransponder{});
}

TEST_F(Barra, FavouritesOfChannelsPastTheListStayWithThemOnEveryShift) {
  // 999 channels shown in the grid of the 3996-slot layout: row 1500 is past the list.
  Carica(300);
  ASSERT_EQ(dati->NumCanali, 999);
  // 3996 slots plus the header row make 3997.
  ASSERT_EQ(form.Griglia.Rows(), 3997);
  dati->Canali[1500] = dati->Canali[20];
  dati->BloccoPreferiti = BloccoPreferiti({std::vector<int>{1500, 20, 7}}, {"UNO"});
  form.VisualizzaCan();
  const std::string oltre = Nome(1500), venti = Nome(20);
  // Reads the first four entries of the favourites block as big-endian 16-bit channel numbers.
  // Unused places read as 0.
  auto lista = [&] {
    std::vector<int> v;
    for (int i = 0; i < 4; ++i)
      v.push_back(LeggiBE16(reinterpret_cast<const Byte*>(dati->BloccoPreferiti.data()) + 2 * i));
    return v;
  };
  Seleziona(5, 5);
  form.Griglia.PremiTasto(46);
  // Deleting channel 5 moves those after it down by one, so 20 becomes 19 and 7 becomes 6. Entry
  // 1500 lies beyond the 999 channels that shift and keeps its number.
  EXPECT_EQ(lista(), (std::vector<int>{1500, 19, 6, 0}));
  Seleziona(5, 5);
  form.Griglia.PremiTasto(45);
  EXPECT_EQ(lista(), (std::vector<int>{1500, 20, 7, 0}));
  EXPECT_EQ(Nome(1500), oltre);
  EXPECT_EQ(Nome(20), venti);
  // A move-paste pushes channel 999 past the list: its entry leaves with it.
  dati->Canali[999] = dati->Canali[30];
  dati->BloccoPreferiti = BloccoPreferiti({std::vector<int>{999, 1500}}, {"UNO"});
  Seleziona(3, 3);
  Premi("Copy");
  servizi.AttendiInputBox("100");
  servizi.AttendiMsgBox(Risposta::Si, Domanda(100, 1));
  servizi.AttendiMsgBox(Risposta::OK, "Inserimento annullato: andrebbero persi 1 canali in fondo alla lista");
  Premi("Paste");
  EXPECT_EQ(lista(), (std::vector<int>{999, 1500, 0, 0}));
  // With slot 999 empty the same paste loses no channel and goes through. The copied channel is
  // still held after the refusal, so it is not copied again.
  dati->Canali[999].Svuota();
  servizi.AttendiInputBox("100");
  servizi.AttendiMsgBox(Risposta::Si, Domanda(100, 1));
  Premi("Paste");
  EXPECT_EQ(lista(), (std::vector<int>{1500, 0, 0, 0}));
  EXPECT_EQ(Nome(1500), oltre);
}

TEST_F(Barra, TheTreesShowTheRecountedChannels) {
  Carica(300);
  for (int c = 1; c <= 300; ++c) dati->Canali[static_cast<std::size_t>(c)].SetTransponder(c <= 40 ? 2 : 5);
  form.VisualizzaCan();
  const int nodo = form.TreeView2.Indice("NCanali002");
  ASSERT_GT(nodo, 0);
  // Makes sure the expected text is not there already, so that the last check can only be met by
  // the recount.
  ASSERT_NE(form.TreeView2.Text(nodo), "Canali = 40");
  Premi("CanaliXTransponder");
  // The node is looked up again by key, so the check does not depend on its number surviving the
  // refresh of the tree.
  EXPECT_EQ(form.TreeView2.Text(form.TreeView2.Indice("NCanali002")), "Canali = 40");
}

TEST_F(Barra, GotoFollowsItsMenuItemAndPrintDoesNot) {
  Carica(30);
  // The toolbar key obeys the state of the menu item: no input box is queued, and none may open.
  form.VaiAlCanale.SetEnabled(false);
  Premi("Goto");  // nothing asked
  form.StampaGriglia.SetEnabled(false);
  form.VisualizzaTransponder.Scegli();
  Premi("Print");
  EXPECT_EQ(servizi.StampantiAperte(), 1);
}

}  // namespace
}  // namespace quorvin::prova
