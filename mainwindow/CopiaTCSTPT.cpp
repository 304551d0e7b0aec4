// The main window's controls as designed, its menu tree and toolbar, and the wiring of events
// to handlers.
#include "mainwindow/CopiaTCSTPT.h"

#include <exception>

namespace quorvin {
namespace {

// System colours of the original desktop, as the design uses them.
constexpr Colore TestoFinestra = RGB(0, 0, 0);
constexpr Colore TestoPulsante = RGB(0, 0, 0);
constexpr Colore TestoEvidenziato = RGB(255, 255, 255);
constexpr Colore SfondoFinestra = RGB(255, 255, 255);
constexpr Colore ColoreMenu = RGB(240, 240, 240);

constexpr int AltezzaRigaMinima = 285;

void Dentro(Controllo& c, int left, int top, int width, int height) { c.Move(left, top, width, height); }

void OpzioniInColonna(OptionButtons& o, int left, int top, int width) {
  for (int i = 0; i < o.Count(); ++i) o[i].Move(left, top + 330 * i, width, 285);
}

}  // namespace

CopiaTCSTPT::CopiaTCSTPT(Dati& d, Servizi& s) : dati(d), servizi(s) {
  ImpostaControlli();
  CostruisciMenu();
  CostruisciToolbar();
  CollegaEventi();
}

void CopiaTCSTPT::ImpostaControlli() {
  // The window is shown by Form_Load.
  Finestra.SetVisible(false);
  Finestra.Move(0, 0, 13200, 8640);

  Toolbar1.Move(0, 0, 13200, 570);
  Text1.Move(0, 570, 8355, 270);
  Text1.SetVisible(false);

  Griglia.Move(0, 840, 8355, 7800);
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

  Text4.Move(0, 0, 1215, 285);
  Text4.SetVisible(false);
  Combo1.Move(0, 0, 1215, 315);
  Combo1.SetVisible(false);
  ProgressBar1.Move(0, 8340, 8355, 255);
  ProgressBar1.SetVisible(false);

  // Start screen.
  Dentro(Frame1, 240, 1080, 3615, 1335);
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
  Dentro(RiorganizzaLista, 1440, 1440, 4815, 3015);
  Dentro(Continua, 840, 2460, 1215, 375);
  Dentro(Annulla2, 2760, 2460, 1215, 375);
  Dentro(Frame4, 1440, 1440, 3615, 2055);
  Dentro(Frame6, 240, 300, 3135, 1515);
  OpzioniInColonna(Option1, 240, 300, 2655);
  for (Frame* f : {&FrameErrori, &SelezioneStampa, &FinestraSDX, &Frame8, &RiorganizzaLista, &Frame4})
    f->SetVisible(false);

  Dentro(Frame7, 13200 - 3135 - 50, 840, 3135, 6735);
  Dentro(ListaCanali, 240, 240, 2655, 5310);
  Dentro(Command1, 720, 5640, 1815, 375);
  Dentro(Command2, 720, 6240, 1815, 375);
  Frame7.SetVisible(false);

  Dentro(Frame2, 2400, 2400, 4575, 2535);
  Dentro(Label2, 240, 240, 4095, 255);
  Dentro(Label3, 240, 720, 2895, 255);
  Dentro(Label4, 240, 1200, 2895, 255);
  Dentro(Label5, 240, 1200, 2895, 255);
  Dentro(Label12, 240, 1680, 2895, 255);
  for (int i = 0; i < 3; ++i) Dentro(Text2[static_cast<std::size_t>(i)], 3240, 690 + 480 * i, 1095, 315);
  Dentro(NomeOutput, 240, 2160, 4095, 255);
  Frame2.SetVisible(false);

  Dentro(Circa, 2880, 2160, 4815, 2415);
  Dentro(Picture1, 240, 240, 735, 735);
  Dentro(Label6, 1200, 240, 3375, 1935);
  Label6.SetCaption(std::string(TitoloProgramma) + "\r\nEditor della lista canali della flash del ricevitore");
  Circa.SetVisible(false);
}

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
  ImportaEsporta.Aggiungi(Importa);
  ImportaEsporta.Aggiungi(Esporta);

  BarraMenu.Aggiungi(MenuFile);
  BarraMenu.Aggiungi(MenuUtilities);
  BarraMenu.Aggiungi(GestioneSDX);
  BarraMenu.Aggiungi(ImportaEsporta);
  BarraMenu.Aggiungi(About);
}

void CopiaTCSTPT::CostruisciToolbar() {
  struct Pulsante {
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
  ApriFlashInput.Click = [this] { ApriFlashInput_Click(); };
  Salva.Click = [this] { Salva_Click(); };
  ApriFlashOutput.Click = [this] { ApriFlashOutput_Click(); };
  Fine.Click = [this] { Fine_Click(); };
  Azzera.Click = [this] { Azzera_Click(); };
  Griglia.MouseDown = [this](int pulsante, int shift) { Griglia_MouseDown(pulsante, shift); };
  VisualizzaCanali.Click = [this] { VisualizzaCanali_Click(); };
  VisualizzaTransponder.Click = [this] { VisualizzaTransponder_Click(); };
  VisualizzaPreferiti.Click = [this] { VisualizzaPreferiti_Click(); };
  VisualizzaBouquet.Click = [this] { VisualizzaBouquet_Click(); };
  VediSDX.Click = [this] { VediSDX_Click(); };
  About.Click = [this] { About_Click(); };

  Toolbar1.ButtonClick = [this](const std::string& key) { Toolbar1_ButtonClick(key); };

  Command5.Click = [this] { Command5_Click(); };
  Command6.Click = [this] { Command6_Click(); };
  Scarica.Click = [this] { Scarica_Click(); };
  Annulla3.Click = [this] { Annulla3_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command4.Click = [this] { Command4_Click(); };
  Continua.Click = [this] { Continua_Click(); };
  Annulla2.Click = [this] { Annulla2_Click(); };
  Command7.Click = [this] { Command7_Click(); };

  Circa.Click = [this] { Circa_Click(); };
  Label6.Click = [this] { Label6_Click(); };
  Picture1.Click = [this] { Picture1_Click(); };
  Frame2.DblClick = [this] { Frame2_DblClick(); };
  NomeOutput.Click = [this] { NomeOutput_Click(); };
  CollegaUtilita();
}

void CopiaTCSTPT::Esegui(const std::function<void()>& corpo,
                         const std::function<void(const std::string&)>& errore) {
  if (chiuso_) return;
  auto riferisci = [&](const std::string& descrizione) {
    if (!errore) return;
    try {
      errore(descrizione);
    } catch (...) {  // a failing report is not reported again
    }
  };
  ++profondita_;
  try {
    corpo();
  } catch (const std::exception& e) {
    riferisci(e.what());
  } catch (...) {
    riferisci("Errore non previsto");
  }
  --profondita_;
  if (profondita_ == 0 && !chiuso_) AllineaPannelloDoppi();
  if (profondita_ == 0 && chiusura_richiesta_ && !chiuso_) ChiudiProgramma();
}

void CopiaTCSTPT::MostraMessaggi(const std::vector<std::string>& messaggi) {
  for (const auto& m : messaggi) servizi.MsgBox(m);
}

}  // namespace quorvin
