// The main window's controls as designed, its menu tree and toolbar, and the wiring of events
// to handlers.
#include "mainwindow/CopiaTCSTPT.h"

#include <algorithm>
#include <exception>
#include <new>
#include <string_view>

namespace quorvin {
namespace {

// System colours of the original desktop, as the design uses them.
constexpr Colore TestoFinestra = RGB(0, 0, 0);
// Text, selection and background colours shared by the two grids that ImpostaControlli sets up
// below.
constexpr Colore TestoPulsante = RGB(0, 0, 0);
constexpr Colore TestoEvidenziato = RGB(255, 255, 255);
constexpr Colore SfondoFinestra = RGB(255, 255, 255);
constexpr Colore ColoreMenu = RGB(240, 240, 240);

// In twips, like the window's size. Both grids take it as their minimum row height.
constexpr int AltezzaRigaMinima = 285;

// Places a control that lives inside a frame, or a frame itself. For a child, left and top count
// from the frame's corner, not the window's.
void Dentro(Controllo& c, int left, int top, int width, int height) { c.Move(left, top, width, height); }

// Stacks the options of a group 330 apart and 285 high, which leaves a gap of 45. With top 300,
// three options start at 300, 630 and 960 and the last ends at 1245, so the frame around them must
// be higher than that.
void OpzioniInColonna(OptionButtons& o, int left, int top, int width) {
  for (int i = 0; i < o.Count(); ++i) o[i].Move(left, top + 330 * i, width, 285);
}

}  // namespace

// The events are connected last, so values set while the controls are being built reach no handler
// of this class.
CopiaTCSTPT::CopiaTCSTPT(Dati& d, Servizi& s) : dati(d), servizi(s) {
  ImpostaControlli();
  CostruisciMenu();
  CostruisciToolbar();
  CollegaEventi();
}

void CopiaTCSTPT::ImpostaControlli() {
  // The window is shown by Form_Load.
  Finestra.SetVisible(false);
  // The size that the layout below adds up to: toolbar 570, the strip of Text1 and Label11 270,
  // then 7800 of grid, which makes 8640. A change to one of these heights has to be carried into
  // the others.
  Finestra.Move(0, 0, 13200, 8640);

  Toolbar1.Move(0, 0, 13200, 570);
  Text1.Move(0, 570, 8355, 270);
  Text1.SetVisible(false);

  Griglia.Move(0, 840, 8355, 7800);
  // Row 0 is the header. Column 0 names the slot its row shows, which is how a row moved by a
  // header sort still finds its record.
  Griglia.SetFixedRows(1);
  Griglia.SetFixedCols(1);
  Griglia.SetBackColor(ColoriVista::Vuoto);
  Griglia.SetBackColorFixed(ColoriVista::Fisse);
  Griglia.SetBackColorSel(RGB(0, 0, 255));
  Griglia.SetBackColorBkg(RGB(0, 255, 0));
  Griglia.SetForeColor(TestoFinestra);
  Griglia.SetForeColorFixed(TestoPulsante);
  Griglia.SetForeColorSel(TestoEvidenziato);
  Griglia.SetGridColor(ColoreMenu);
  Griglia.SetRowHeightMin(AltezzaRigaMinima);
  // A colour given to a selected range goes to every cell of it.
  Griglia.SetFillStyle(Riempimento::Ripeti);
  Griglia.SetVisible(false);

  // The right-hand area, shared by the two trees and the staging grid.
  for (Controllo* c : {static_cast<Controllo*>(&TreeView1), static_cast<Controllo*>(&TreeView2),
                       static_cast<Controllo*>(&GrigliaSDX)}) {
    // Starts 5 to the right of the main grid's edge at 8355 and ends at 13200, the window's width.
    // The three controls lie exactly on top of each other, so they start hidden and no more than
    // one should be visible at a time.
    c->Move(8360, 840, 4840, 7800);
    c->SetVisible(false);
  }
  Label11.Move(8360, 570, 4840, 270);
  Label11.SetVisible(false);

  GrigliaSDX.SetFixedRows(1);
  GrigliaSDX.SetFixedCols(1);
  GrigliaSDX.SetBackColor(SfondoFinestra);
  GrigliaSDX.SetBackColorFixed(RGB(128, 64, 0));
  GrigliaSDX.SetForeColorFixed(TestoEvidenziato);
  GrigliaSDX.SetBackColorBkg(RGB(255, 128, 0));
  GrigliaSDX.SetRowHeightMin(AltezzaRigaMinima);
  GrigliaSDX.SetFillStyle(Riempimento::Ripeti);

  // Text4 and Combo1 are the in-place editors of the grid cells. They start hidden at the origin,
  // and NascondiEditori hides them again whenever the rows under them move.
  Text4.Move(0, 0, 1215, 285);
  Text4.SetVisible(false);
  Combo1.Move(0, 0, 1215, 315);
  Combo1.SetVisible(false);
  ProgressBar1.Move(0, 8340, 8355, 255);
  ProgressBar1.SetVisible(false);

  // Start screen.
  Dentro(Frame1, 240, 1080, 3615, 1335);
  // Relative to Frame1: 240 + 3135 leaves the same margin of 240 on the right of its 3615.
  OpzioniInColonna(QuantiCanali, 240, 300, 3135);
  Dentro(Frame3, 4080, 1080, 3615, 1335);
  OpzioniInColonna(FlashScrittura, 240, 300, 3135);
  Dentro(DefinisciSRDef, 240, 2640, 4335, 1005);
  OpzioniInColonna(SRDef, 240, 300, 3975);

  // Frames used as dialogs, hidden until their command shows them.
  Dentro(FrameErrori, 1440, 1440, 6015, 4215);
  Dentro(ListaErrori, 120, 300, 5775, 3255);
  Dentro(Command7, 2400, 3675, 1215, 375);
  Dentro(SelezioneStampa, 1440, 1440, 4815, 3015);
  OpzioniInColonna(Option4, 240, 300, 1335);
  Dentro(Frame5, 1680, 240, 2895, 735);
  Dentro(Label8, 120, 150, 1455, 255);
  Dentro(Text3, 1680, 120, 1095, 285);
  Dentro(Label9, 120, 450, 1455, 255);
  Dentro(Text8, 1680, 420, 1095, 285);
  // The channel range applies to a partial print, so its frame stays disabled until Option4's
  // "Parziale" is chosen. The Option4.Click handler in CollegaEventi switches it.
  Frame5.SetEnabled(false);
  Dentro(Frame11, 240, 1020, 4335, 735);
  OpzioniInColonna(Option5, 120, 90, 4095);
  Dentro(Label10, 240, 1920, 1935, 255);
  Dentro(Text9, 2280, 1890, 735, 285);
  // Starting value for the lines per page, which the user can overwrite.
  Text9.SetText("76");
  Dentro(Command5, 840, 2460, 1215, 375);
  Dentro(Command6, 2760, 2460, 1215, 375);
  Dentro(FinestraSDX, 1440, 1440, 6015, 1815);
  Dentro(Scarica, 1440, 1260, 1215, 375);
  Dentro(Annulla3, 3360, 1260, 1215, 375);
  Dentro(Frame8, 1440, 1440, 6015, 4215);
  Dentro(Frame9, 240, 300, 2775, 1695);
  Dentro(Frame10, 3120, 300, 2655, 1695);
  Dentro(Command3, 1440, 3675, 1215, 375);
  Dentro(Command4, 3360, 3675, 1215, 375);
  // Frame8's choices, and the commands that stage a second image or replace the list by a
  // receiver's file.
  Dentro(Option2[0], 240, 300, 2295, 285);
  Dentro(Option2[1], 240, 630, 2295, 285);
  Dentro(Label1, 240, 1110, 495, 255);
  Dentro(Combo2, 840, 1080, 1695, 315);
  OpzioniInColonna(Option3, 240, 300, 2175);
  // Each of these boxes is an array of one, hence the index 0. The counter advances once per box:
  // Check8 lands at 2040, Check7 at 2370, Check6 at 2700 and Check5 at 3030, ending at 3315, above
  // the buttons at 3675.
  for (int i = 0; CheckBoxes* c : {&Check8, &Check7, &Check6, &Check5}) Dentro((*c)[0], 240, 2040 + 330 * i++, 5535, 285);
  // Wide enough for its longest texts, the service-channel option and label.
  Dentro(RiorganizzaLista, 1440, 1440, 6255, 3015);
  Dentro(Continua, 1560, 2460, 1215, 375);
  Dentro(Annulla2, 3480, 2460, 1215, 375);
  Dentro(Frame4, 1440, 1440, 3615, 2055);
  Dentro(Frame6, 240, 300, 3135, 1515);
  OpzioniInColonna(Option1, 240, 300, 2655);
  // The dialogs are hidden as whole frames; the fields placed in them above are not hidden one by
  // one.
  for (Frame* f : {&FrameErrori, &SelezioneStampa, &FinestraSDX, &Frame8, &RiorganizzaLista, &Frame4})
    f->SetVisible(false);

  // Aligned to the right edge with a margin of 50: it starts at 10015 and ends at 13150, so it
  // lies over the area of the trees and the staging grid.
  Dentro(Frame7, 13200 - 3135 - 50, 840, 3135, 6735);
  Dentro(ListaCanali, 240, 240, 2655, 5310);
  Dentro(Command1, 720, 5640, 1815, 375);
  Dentro(Command2, 720, 6240, 1815, 375);
  Frame7.SetVisible(false);

  // Wide enough for "Sezioni TCS per 3996 Canali effettivi" and an output name at the desktop's font.
  Dentro(Frame2, 2400, 2400, 6015, 2535);
  Dentro(Label2, 240, 240, 5535, 255);
  Dentro(Label3, 240, 720, 4095, 255);
  Dentro(Label4, 240, 1200, 4095, 255);
  // Same rectangle as Label4: both captions belong to the middle number, Text2[1], so just one of
  // them can be readable at a time.
  Dentro(Label5, 240, 1200, 4095, 255);
  Dentro(Label12, 240, 1680, 4095, 255);
  // The tops are 690, 1170 and 1650, each 30 above its label. A field is 315 high and a label 255,
  // so the two are centred on the same line.
  for (int i = 0; i < 3; ++i) Dentro(Text2[static_cast<std::size_t>(i)], 4440, 690 + 480 * i, 1335, 315);
  Dentro(NomeOutput, 240, 2160, 5535, 255);
  Frame2.SetVisible(false);

  Dentro(Circa, 2880, 2160, 4815, 2415);
  Dentro(Picture1, 240, 240, 735, 735);
  Dentro(Label6, 1200, 240, 3375, 1935);
  // The title is a plain character pointer, so it must become a std::string before the literal can
  // be appended to it.
  Label6.SetCaption(std::string(TitoloProgramma) + "\r\nEditor della lista canali della flash del ricevitore");
  Circa.SetVisible(false);
}

// Entries are added in the order they are to appear. Submenus are filled first and hung on the bar
// at the end.
void CopiaTCSTPT::CostruisciMenu() {
  MenuFile.Aggiungi(ApriFlashInput);
  MenuFile.AggiungiSeparatore();
  MenuFile.Aggiungi(CaricaAggiuntiva);
  MenuFile.AggiungiSeparatore();
  MenuFile.Aggiungi(Salva);
  MenuFile.Aggiungi(ApriFlashOutput);
  MenuFile.AggiungiSeparatore();
  MenuFile.Aggiungi(Fine);

  MenuUtilities.Aggiungi(CaricaImportato);
  MenuUtilities.AggiungiSeparatore();
  MenuUtilities.Aggiungi(Azzera);
  MenuUtilities.AggiungiSeparatore();
  MenuUtilities.Aggiungi(OrdinaPerBouquet);
  MenuUtilities.AggiungiSeparatore();
  MenuUtilities.Aggiungi(SpostaRadio);
  MenuUtilities.Aggiungi(CanaliDoppi);
  MenuUtilities.AggiungiSeparatore();
  MenuUtilities.Aggiungi(InvertiSatelliti);
  MenuUtilities.Aggiungi(RiportaAB);
  MenuUtilities.Aggiungi(ConvertiSR);
  MenuUtilities.AggiungiSeparatore();
  MenuUtilities.Aggiungi(VisualizzaCanali);
  MenuUtilities.Aggiungi(VisualizzaTransponder);
  MenuUtilities.Aggiungi(VisualizzaPreferiti);
  MenuUtilities.Aggiungi(VisualizzaBouquet);
  MenuUtilities.AggiungiSeparatore();
  MenuUtilities.Aggiungi(CercaCanale);
  MenuUtilities.Aggiungi(VaiAlCanale);
  MenuUtilities.AggiungiSeparatore();
  MenuUtilities.Aggiungi(StampaGriglia);

  GestioneSDX.Aggiungi(ScaricaInternet);
  GestioneSDX.AggiungiSeparatore();
  GestioneSDX.Aggiungi(SDX);
  GestioneSDX.AggiungiSeparatore();
  GestioneSDX.Aggiungi(VediSDX);
  GestioneSDX.Aggiungi(RicercaSDX);
  GestioneSDX.Aggiungi(StampaSDX);
  GestioneSDX.Aggiungi(ImportaTuttoSDX);

  Importa.Aggiungi(DaEsportato);
  Importa.Aggiungi(DaEsportatoTesto);
  Importa.AggiungiSeparatore();
  Importa.Aggiungi(Hundy);
  Importa.Aggiungi(Digiquest);
  Esporta.Aggiungi(FormatoFLASH);
  Esporta.Aggiungi(FormatoTesto);
  // Importa and Esporta are submenus themselves, which makes this the one branch with a third
  // level.
  ImportaEsporta.Aggiungi(Importa);
  ImportaEsporta.Aggiungi(Esporta);

  BarraMenu.Aggiungi(MenuFile);
  BarraMenu.Aggiungi(MenuUtilities);
  BarraMenu.Aggiungi(GestioneSDX);
  BarraMenu.Aggiungi(ImportaEsporta);
  // About has no entries below it; it is a command placed directly on the bar, with its own Click.
  BarraMenu.Aggiungi(About);
}

void CopiaTCSTPT::CostruisciToolbar() {
  struct Pulsante {
    // Key is what ButtonClick hands back to Toolbar1_ButtonClick, so it identifies the command and
    // must stay equal to the text compared there. ToolTip can change freely.
    const char* Key;
    const char* ToolTip;
    const char* Immagine;
  };
  static constexpr Pulsante pulsanti[] = {
      {"Open", "Apri Flash", "Open"},
      {"Save", "Salva Flash", "Save"},
      {"Canali", "Visualizza Canali", "CRDFLE08"},
      {"TRANSPONDERS", "Visualizza Transponders", "CRDFLE07"},
      {"Copy", "Copia canali selezionati", "Copy"},
      {"Paste", "Incolla canali salvati con Copia o Taglia", "Paste"},
      {"Cut", "Taglia canali selezionati ", "Cut"},
      {"Delete", "Elimina i canali selezionati", "Delete"},
      {"CanaliXTransponder", "Ricalcola il numero di Canali per transponder", "Sum"},
      {"Goto", "Vai al Canale Nr.", "POINT03"},
      {"Find", "Ricerca canale per Nome", "Find"},
      {"Print", "Stampa Canali o Transponders", "Print"},
      {"Internet", "Collegamento a DuzUzaz", "EARTH"},
      {"Apri SDX", "Apri File SDX", "SAT1"},
      {"Copy SDX", "Copia canali selezionati SDX ", "CLIP04"},
      {"Find SDX", "Ricerca canale SDX per nome", "EYE1"},
      {"Fine Programma", "Fine Programma", "MSGBOX01"},
  };
  for (const auto& p : pulsanti) Toolbar1.Aggiungi(p.Key, p.ToolTip, p.Immagine);
}

void CopiaTCSTPT::CollegaEventi() {
  // Every event runs its handler through Esegue: the failure report and the faces' catch-up
  // are the runner's, never the handler's to remember.
  ApriFlashInput.Click = Esegue([this] { ApriFlashInput_Click(); });
  // The prefix replaces the generic report: an exception reading "x" is shown as "Salva - x",
  // where a handler without a prefix gives "Errore non previsto - x".
  Salva.Click = Esegue([this] { Salva_Click(); }, Riferisci("Salva - "));
  ApriFlashOutput.Click = Esegue([this] { ApriFlashOutput_Click(); }, Riferisci("ApriFashOutput - "));
  Fine.Click = Esegue([this] { Fine_Click(); });
  Azzera.Click = Esegue([this] { Azzera_Click(); });
  CaricaAggiuntiva.Click = Esegue([this] { CaricaAggiuntiva_Click(); });
  // The event passes the index of the pressed option; the lambda has to accept it even though the
  // handler takes no argument.
  Option2.Click = Esegue([this](int) { Option2_Click(); });
  Hundy.Click = Esegue([this] { Hundy_Click(); });
  Digiquest.Click = Esegue([this] { Digiquest_Click(); });
  Griglia.MouseDown = Esegue([this](int pulsante, int shift) { Griglia_MouseDown(pulsante, shift); },
                             Riferisci("Griglia.MouseDown "));
  Griglia.LeaveCell = Esegue([this] { Griglia_LeaveCell(); });
  Griglia.Scroll = Esegue([this] { Griglia_Scroll(); });
  // The key code is taken by reference, and Esegue passes its arguments on without copying them,
  // so a change the handler makes to k is seen by the control that fired the event.
  Text4.KeyPress = Esegue([this](int& k) { Text4_KeyPress(k); });
  Text4.KeyDown = Esegue([this](int& k, int shift) { Text4_KeyDown(k, shift); });
  Combo1.KeyPress = Esegue([this](int& k) { Combo1_KeyPress(k); });
  Combo1.KeyDown = Esegue([this](int& k, int shift) { Combo1_KeyDown(k, shift); });
  VisualizzaCanali.Click = Esegue([this] { VisualizzaCanali_Click(); });
  VisualizzaTransponder.Click = Esegue([this] { VisualizzaTransponder_Click(); });
  VisualizzaPreferiti.Click = Esegue([this] { VisualizzaPreferiti_Click(); });
  VisualizzaBouquet.Click = Esegue([this] { VisualizzaBouquet_Click(); });
  VediSDX.Click = Esegue([this] { VediSDX_Click(); });
  About.Click = Esegue([this] { About_Click(); });
  CercaCanale.Click = Esegue([this] { CercaCanale_Click(); });
  VaiAlCanale.Click = Esegue([this] { VaiAlCanale_Click(); });
  FormatoTesto.Click = Esegue([this] { FormatoTesto_Click(); });
  DaEsportatoTesto.Click = Esegue([this] { DaEsportatoTesto_Click(); });
  FormatoFLASH.Click = Esegue([this] { FormatoFLASH_Click(); });
  DaEsportato.Click = Esegue([this] { DaEsportato_Click(); });
  TreeView1.Click = Esegue([this] { TreeView1_Click(); });
  TreeView2.Click = Esegue([this] { TreeView2_Click(); });

  // Every key of the toolbar goes through this one dispatch.
  Toolbar1.ButtonClick = Esegue([this](const std::string& key) { Toolbar1_ButtonClick(key); });
  Griglia.KeyDown = Esegue([this](int& keyCode, int shift) { Griglia_KeyDown(keyCode, shift); });

  Command5.Click = Esegue([this] { Command5_Click(); });
  // Reads the state of "Parziale" rather than the pressed index, so the same line both enables and
  // disables the range.
  Option4.Click = Esegue([this](int) { Frame5.SetEnabled(Option4[1].Value()); });
  StampaGriglia.Click = Esegue([this] { StampaGriglia_Click(); });
  StampaSDX.Click = Esegue([this] { StampaSDX_Click(); });
  Command6.Click = Esegue([this] { Command6_Click(); });
  Scarica.Click = Esegue([this] { Scarica_Click(); });
  Annulla3.Click = Esegue([this] { Annulla3_Click(); });
  Command3.Click = Esegue([this] { Command3_Click(); });
  Command4.Click = Esegue([this] { Command4_Click(); });
  Continua.Click = Esegue([this] { Continua_Click(); });
  Annulla2.Click = Esegue([this] { Annulla2_Click(); });
  Command7.Click = Esegue([this] { Command7_Click(); });

  Circa.Click = Esegue([this] { Circa_Click(); });
  Label6.Click = Esegue([this] { Label6_Click(); });
  Picture1.Click = Esegue([this] { Picture1_Click(); });
  Frame2.DblClick = Esegue([this] { Frame2_DblClick(); });
  NomeOutput.Click = Esegue([this] { NomeOutput_Click(); });
  CollegaUtilita();

  // SatcoDX import and the staging grid.
  SDX.Click = Esegue([this] { SDX_Click(); }, Riferisci("SDX "));
  // A link, not an event, so it is not wrapped in Esegue: a failure goes up to the handler that
  // calls it. The file name must be stored first, because VisualizzaSDX(0) works on
  // NomeFileDialogo.
  VisualizzaSDXScaricato = [this](const std::string& file, const std::string&) {
    NomeFileDialogo = file;
    VisualizzaSDX(0);
  };
  ImportaTuttoSDX.Click = Esegue([this] { ImportaTuttoSDX_Click(); });
  RicercaSDX.Click = Esegue([this] { RicercaSDX_Click(); }, Riferisci("RicercaSDX "));
  GrigliaSDX.MouseDown = Esegue([this](int pulsante, int shift) { GrigliaSDX_MouseDown(pulsante, shift); },
                                Riferisci("GrigliaSDX.MouseDown "));
  GrigliaSDX.SetShiftEstendeRighe(true);
}

CopiaTCSTPT::Rapporto CopiaTCSTPT::Riferisci(std::string nome) {
  // The prefix is moved into the returned function, which also keeps a pointer to this window and
  // so must not outlive it.
  return [this, nome = std::move(nome)](const std::string& descrizione) { servizi.MsgBox(nome + descrizione); };
}

// Runs corpo and turns whatever it throws into a report, so the caller continues normally. Unlike
// Esegui it brings no face in step and never closes the program; a procedure can use it around a
// part of its own work.
void CopiaTCSTPT::Intercetta(const std::function<void()>& corpo, const Rapporto& errore) {
  if (chiuso_) return;
  // A handler without a report of its own still says that the command failed.
  auto riferisci = [&](const std::string& descrizione) {
    // A report that threw would leave from inside a catch block and skip the decrement of
    // profondita_ below. The next command would then no longer count as outermost, and the faces
    // would stop following the tables.
    try {
      if (errore)
        errore(descrizione);
      else
        servizi.MsgBox("Errore non previsto - " + descrizione);
    } catch (...) {  // a failing report is not reported again
    }
  };
  // Counts as a running handler, so events fired from corpo see a depth above zero and leave the
  // catch-up to the outermost one.
  ++profondita_;
  try {
    corpo();
  } catch (const std::bad_alloc&) {
    // Caught ahead of its base class std::exception, to show a readable text in place of what().
    riferisci("Memoria esaurita");
  } catch (const std::exception& e) {
    riferisci(e.what());
  } catch (...) {
    riferisci("Errore non previsto");
  }
  --profondita_;
}

// Just the call that finds depth 0 is outermost. In its body the depth is 2, one from here and one
// from Intercetta, so a command that fires another command's Click gets one catch-up at the end,
// not two.
void CopiaTCSTPT::Esegui(const std::function<void()>& corpo, const Rapporto& errore) {
  if (chiuso_) return;
  const bool esterno = profondita_ == 0;
  if (esterno) {
    // Kept so that a change of the favourites block by this command can be recognised afterwards.
    // The notices start afresh, so a new command may repeat what the last one said.
    blocco_all_inizio_ = dati.BloccoPreferiti;
    notizie_mostrate_.clear();
  }
  // This count is separate from Intercetta's, which is back down when the body returns. It holds
  // the depth at 1 during MettiInPasso, so an event fired by a face being refreshed counts as
  // nested and cannot start a second catch-up.
  ++profondita_;
  Intercetta(corpo, errore);
  // Also reached when the body failed, since the tables may have changed before the failure.
  // Skipped once the program has been closed by the body.
  if (esterno && !chiuso_) {
    try {
      MettiInPasso();
    } catch (...) {  // a face that cannot follow is no failure of the command
    }
  }
  --profondita_;
  // A close asked for while handlers were running waits until the last of them has returned, so
  // none continues on a closed window. The check of chiuso_ keeps ChiudiProgramma from running
  // twice.
  if (profondita_ == 0 && chiusura_richiesta_ && !chiuso_) ChiudiProgramma();
}

namespace {

// A notice that only differs by the value in parentheses at its end ("... (4000)") is the same
// notice for another item.
std::string_view Genere(std::string_view m) {
  // The shortest ending that counts is a space, a bracket, one digit and a bracket: four
  // characters.
  if (m.size() < 4 || m.back() != ')') return m;
  const std::size_t aperta = m.rfind(" (");
  // The second test rejects empty parentheses. "Voce ()" has 7 characters with the space at 4, and
  // 7 > 6 returns it whole; "Voce (7)" has 8, and 7 > 7 is false, so it goes on.
  if (aperta == std::string_view::npos || aperta + 3 > m.size() - 1) return m;
  const std::string_view valore = m.substr(aperta + 2, m.size() - aperta - 3);
  // Digits only: a name, a sign or a decimal point in the parentheses keeps the notice distinct.
  if (valore.find_first_not_of("0123456789") != std::string_view::npos) return m;
  // For "Voce (40)" the result is "Voce". It is a view into the argument, so the text behind it
  // must outlive it.
  return m.substr(0, aperta);
}

}  // namespace

// Groups the notices by Genere first, then shows one box per group. "X (1)", "Y", "X (2)" become
// "X (ripetuto 2 volte)" and "Y", while "X (5)" twice keeps its number: "X (5) (ripetuto 2
// volte)".
void CopiaTCSTPT::MostraMessaggi(const std::vector<std::string>& messaggi) {
  // A hostile image can repeat a notice thousands of times: each is shown once, in the order
  // of its first occurrence, with the number of times it occurred.
  struct Gruppo {
    // genere and primo point into messaggi, which must stay unchanged until the last box has been
    // shown.
    std::string_view genere;
    const std::string* primo;
    int volte;
    bool uguali;
  };
  std::vector<Gruppo> gruppi;
  for (const std::string& m : messaggi) {
    const std::string_view g = Genere(m);
    auto it = std::find_if(gruppi.begin(), gruppi.end(), [&](const Gruppo& x) { return x.genere == g; });
    if (it == gruppi.end()) {
      gruppi.push_back({g, &m, 1, true});
    } else {
      ++it->volte;
      // Comparing with the first notice is enough: if each equals the first, they all equal one
      // another. One difference leaves the flag false for good.
      it->uguali = it->uguali && *it->primo == m;
    }
  }
  for (const Gruppo& g : gruppi) {
    std::string testo = *g.primo;
    if (g.volte > 1)
      testo = (g.uguali ? testo : std::string(g.genere)) + " (ripetuto " + std::to_string(g.volte) + " volte)";
    // The finished text is compared, count included, so the same notice with another count is
    // shown again.
    if (std::find(notizie_mostrate_.begin(), notizie_mostrate_.end(), testo) != notizie_mostrate_.end()) continue;
    servizi.MsgBox(testo);
    // Moved only after the box has used it. Outside a handler nothing is remembered, because the
    // list belongs to the outermost command and is cleared when the next one starts.
    if (profondita_ > 0) notizie_mostrate_.push_back(std::move(testo));
  }
}

}  // namespace quorvin
