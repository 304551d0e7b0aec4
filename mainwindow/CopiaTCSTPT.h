#pragma once
// The main window: every control as a model, the menu tree, and the handlers of start-up and
// exit, the views, the file commands and the frames used as dialogs. The Qt face mirrors the
// models and fires the controls' events; every event runs its handler inside the runner, which
// catches its failures.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/Dati.h"
#include "mainwindow/Alberi.h"
#include "platform/Controlli.h"
#include "platform/Grid.h"
#include "platform/Menu.h"
#include "platform/Servizi.h"
#include "platform/TreeView.h"
#include "tools/CanaliDoppi.h"
#include "tools/Effetti.h"

namespace quorvin {

class quib_frm1;
class FacciaModale;

// The window itself: Caption is its title, Visible whether it is shown, Width and Height its
// inner size in twips. While a frame waits as a dialog, DialogoAttivo() names that frame: the
// face then disables every control of the window but that frame and its contents.
class ModelloFinestra : public Label {
 public:
  const Frame* DialogoAttivo() const { return dialogo_; }
  // Named while a form of its own waits modally over the window: no frame of it stays enabled.
  static const Frame& FormModale() {
    static const Frame nessuno;
    return nessuno;
  }
  void SetDialogoAttivo(const Frame* f) {
    if (f == dialogo_) return;
    dialogo_ = f;
    Notifica();
  }

 private:
  const Frame* dialogo_ = nullptr;
};

// Texts of the window that more than one handler uses.
inline constexpr const char* TitoloProgramma = "Quorvin  - Versione 1.0\xDF";
inline constexpr const char* FiltroFlash = "Binary files(*.dat)|*.dat|Tutti i file (*.*)|*.*|";
inline constexpr const char* MessaggioCaricarePrima = "Si deve caricare prima una FLASH di input";
inline constexpr const char* MessaggioDimensioneErrata = "Dimensione FLASH selezionata errata";
// The summary of a save into an image without any channel section.
inline constexpr const char* MessaggioNessunaTCS = "Nessuna sezione TCS nella flash: canali non scritti";

// Colours of the channel and transponder views.
namespace ColoriVista {
constexpr Colore Fisse = RGB(192, 255, 192);
constexpr Colore TV = RGB(255, 255, 0);
constexpr Colore Radio = RGB(128, 255, 255);
constexpr Colore Servizio = RGB(255, 128, 255);
constexpr Colore Inattivo = RGB(192, 192, 192);
constexpr Colore Vuoto = RGB(224, 224, 224);
constexpr Colore TransponderUsato = RGB(255, 128, 128);
constexpr Colore TransponderVuoto = RGB(0, 128, 0);
}  // namespace ColoriVista

inline constexpr const char* FormatoVistaCanali =
    "^Prog.|<Canale                         |^Transponder|^SID      |^VPID  |^APID  |^AECM  |^VECM  |^PCR   "
    "|^Codifica|^Attivo";
inline constexpr const char* FormatoVistaTransponder =
    "^Num.  |^Frequenza     |^TID      |^NID      |^Canali  |^SR        |^FEC     |^Polarizzazione|^22KHz   "
    "|^Satellite  |  Bouquet                 ";

class CopiaTCSTPT {
 public:
  CopiaTCSTPT(Dati& dati, Servizi& servizi);
  CopiaTCSTPT(const CopiaTCSTPT&) = delete;
  CopiaTCSTPT& operator=(const CopiaTCSTPT&) = delete;

  Dati& dati;
  Servizi& servizi;

  // ---- The window and its controls --------------------------------------------------------
  ModelloFinestra Finestra;

  Grid Griglia{2, 11};
  TextBox Text1;
  TreeView TreeView1, TreeView2;
  Grid GrigliaSDX{2, 12};
  Label Label11;
  Toolbar Toolbar1;
  TextBox Text4;
  ComboBox Combo1;
  Controllo ProgressBar1;  // hidden at start and never shown

  // Option panels of the start screen.
  Frame Frame1{"Canali da copiare"};
  OptionButtons QuantiCanali{{"D- 1-x (999 canali)", "2000 Canali", "D- 2.x (3996 Canali)"}};
  Frame Frame3{"Tipo Flash in scrittura"};
  OptionButtons FlashScrittura{{"D- 1-x (999 canali)", "D- 2.x (3996 Canali)", "2000 Canali"}};
  Frame DefinisciSRDef{"Definizione SR 22000"};
  OptionButtons SRDef{{"SR 22000 come 0", "SR 22000 come 2 (Standard T+)"}};

  // Frames used as dialogs. Their fields belong to the commands that ask through them.
  Frame FrameErrori{"Errori di caricamento Bouquets"};
  ListBox ListaErrori;
  CommandButton Command7{"OK"};
  Frame SelezioneStampa{"Selezioni per Stampa"};
  OptionButtons Option4{{"Totale", "Parziale"}};
  Frame Frame5;
  Label Label8{"Dal Canale nr."}, Label9{"Al Canale nr."};
  TextBox Text3, Text8;
  Frame Frame11;
  OptionButtons Option5{{"Tutte le colonne", "Solo Progressivo e Nome Canale"}};
  Label Label10{"Righe per pagina"};
  TextBox Text9;
  CommandButton Command5{"Stampa"}, Command6{"Annulla"};
  Frame FinestraSDX{"File SDX da scaricare"};
  CommandButton Scarica{"Scarica"}, Annulla3{"Annulla"};
  Frame Frame8{"Definizioni per la FLASH aggiuntiva"};
  Frame Frame9{"Quali Satelliti"}, Frame10{"Cosa importare"};
  CommandButton Command3{"Continua"}, Command4{"Annulla"};
  // ---- Second image and receivers' channel files (ImportaFlashAggiuntiva.cpp, ImportaRicevitori.cpp)
  // Frame9 and Frame10 of Frame8, and the boxes below them (each box an array of one).
  OptionButtons Option2{{"Tutto", "Seleziona Satellite"}};
  Label Label1{"SAT"};
  ComboBox Combo2;
  OptionButtons Option3{{"Solo TV", "Solo Radio", "Tutto"}};
  CheckBoxes Check8{{"Mostra solo quelli non in lista canali"}};
  CheckBoxes Check7{{"Mantieni numerazione originale"}};
  CheckBoxes Check6{{"Elimina Canali VUOTI"}};
  CheckBoxes Check5{{"Escudi Canali di SERVIZIO"}};
  void CaricaAggiuntiva_Click();
  // Asks through Frame8 and stages the channels of `immagine` (524,288 bytes).
  void ImportaFlashAggiuntiva(const std::string& immagine);
  void Option2_Click();
  void Hundy_Click();
  void Digiquest_Click();
  // A receiver's file replaces the list: staging grid, conversion into slots 1..n, channel view.
  void VisualizzaImportato();
  void ImportaRicevitore(bool hyundai);
  Frame RiorganizzaLista{"Riorganizza Lista"};
  CommandButton Continua{"Continua"}, Annulla2{"Annulla"};
  Frame Frame4{"Impotazione da SDX"};
  Frame Frame6{"Da quale canale"};
  OptionButtons Option1{{"Dall' inizio", "Dal Canale", "Annulla"}};

  // Panel of repeated or missing channels.
  Frame Frame7{"Elenco Canali Doppi"};
  ListBox ListaCanali{true};
  CommandButton Command1{"Elimina selezionati"}, Command2{"EliminaTutti"};

  // Summary after a save.
  Frame Frame2;
  Label Label2{"Sono sate caricate"}, Label3{"Sezioni TCS"}, Label4{"Sezioni TPT"}, Label5{"Sezioni PREFERITI"},
      Label12{"Transponders"};
  std::array<TextBox, 3> Text2;
  Label NomeOutput;

  // About box.
  Frame Circa;
  PictureBox Picture1;
  Label Label6;

  // ---- Menus: BarraMenu's items are the menu bar --------------------------------------------
  MenuItem BarraMenu;
  MenuItem MenuFile{"&File"};
  MenuItem ApriFlashInput{"Apri Flash Input"};
  MenuItem CaricaAggiuntiva{"Carica Flash aggiuntiva", false};
  MenuItem Salva{"Salva", false};
  MenuItem ApriFlashOutput{"Salva Flash come", false};
  MenuItem Fine{"Fine"};
  MenuItem MenuUtilities{"&Utilities"};
  MenuItem CaricaImportato{"Carica Canali da file esportato", false};
  MenuItem Azzera{"Azzera Canali e Transponder", false};
  MenuItem OrdinaPerBouquet{"Ordina Canali per Bouquet", false};
  MenuItem SpostaRadio{"Raggruppa RADIO e SERVIZI", false};
  MenuItem CanaliDoppi{"Controlla Canali Doppi", false};
  MenuItem InvertiSatelliti{"Inverti Satelliti", false};
  MenuItem RiportaAB{"Riporta tutto a SAT A-B", false};
  MenuItem ConvertiSR{"Converti SR", false};
  MenuItem VisualizzaCanali{"Visualizza Canali", false};
  MenuItem VisualizzaTransponder{"Visualizza Transponders", false};
  MenuItem VisualizzaPreferiti{"Visualizza Preferiti", false};
  MenuItem VisualizzaBouquet{"Visualizza Struttura per Bouquet", false};
  MenuItem CercaCanale{"Ricerca canale per Nome", false};
  MenuItem VaiAlCanale{"Vai al Canale Nr.", false};
  MenuItem StampaGriglia{"Stampa", false};
  MenuItem GestioneSDX{"&SDX"};
  MenuItem ScaricaInternet{"Scarica da Internet", false};
  MenuItem SDX{"Carica File (.sdx)", false};
  MenuItem VediSDX{"Visualizza", false};
  MenuItem RicercaSDX{"Ricerca", false};
  MenuItem StampaSDX{"Stampa", false};
  MenuItem ImportaTuttoSDX{"Importa tutto SDX", false};
  MenuItem ImportaEsporta{"&Importa-Esporta"};
  MenuItem Importa{"Importa"};
  MenuItem DaEsportato{"Da formato FLASH"};
  MenuItem DaEsportatoTesto{"Da formato TESTO"};
  MenuItem Hundy{"Da File per Hyundai"};
  MenuItem Digiquest{"Da File Digiquest/FortecStar"};
  MenuItem Esporta{"Esporta su File"};
  MenuItem FormatoFLASH{"In formato FLASH"};
  MenuItem FormatoTesto{"In formato Testo", false};
  MenuItem About{"&About"};

  // ---- State of the window -----------------------------------------------------------------
  std::int16_t SceltaFrame = 0;  // answer of the waiting frame: 0 waiting, 1 confirm, 2 cancel
  bool FlagUscita = false;
  // Painting of the channel view's colour runs.
  std::int16_t RigaInizioColore = 1;
  Colore ColoreBlocco = 0;
  Colore ColoreRiga = 0;
  std::uint32_t NodoCorrente = 0;  // the tree node CaricaTP added last
  std::int16_t NumCanaliCopiati = 0;
  std::vector<RecordCanale> CanaliCopiati = std::vector<RecordCanale>(2001);  // slots 1..2000
  // The tree nodes a row-header press last painted green, and the transponder node above the
  // TreeView2 one; kept by id, so after a rebuild of the trees they are gone and passed over.
  RiferimentoNodo NodoTV1, NodoTV2, PadreTV2;

  // ---- Links to the parts that are wired in from outside ------------------------------------
  // Rebuilds TreeView1 and TreeView2 from the tables; until it is set the trees stay empty.
  std::function<void()> CaricaTP;
  // The favourites window, wired in by whoever creates both windows; an empty link does
  // nothing (and Visibile answers false).
  struct CollegamentoPreferiti {
    std::function<bool()> Visibile;
    std::function<void()> Mostra;
    std::function<void()> Nascondi;
    std::function<void()> Scarica;   // unload: its list boxes are discarded
    // Refills its lists and labels from dati.Preferiti at once. Commands need not call it: the
    // window follows at the end of every command (FacceInPasso below).
    std::function<void()> Aggiorna;
  } ListePreferiti;

  // ---- Faces in step (InPasso.cpp) ----------------------------------------------------------
  // When the outermost handler ends (depth 0 of Esegui) the window brings every face in step
  // with the tables, so no command has to remember to. First `dati.Preferiti` follows a
  // favourites block that the command changed (CaricaFormPreferiti on the new block; an empty
  // or all-NUL block clears it); then every entry below runs, in the order added. An entry
  // compares what its face shows with the tables and refreshes or hides the face when they
  // differ; it must be cheap when nothing changed, and it asks the user nothing. A handler run
  // inside Esegui gets all this for free; nested handlers leave it to the outermost. Whoever
  // makes a face adds its entry and takes it away (by name) before the face goes.
  struct FacciaInPasso {
    std::string Nome;
    std::function<void()> Allinea;
  };
  std::vector<FacciaInPasso> FacceInPasso;
  void TogliFacciaInPasso(const std::string& nome);

  // ---- Start-up, layout and exit -----------------------------------------------------------
  void Form_Load();
  // Lays the window out for its inner size (Finestra.Width() and Height()).
  void Form_Resize();
  // User action from the face: the window's inner size changed, then Form_Resize.
  void Ridimensiona(int larghezza, int altezza);
  // The user closes the window. During a wait the waiting frame is answered as cancelled and
  // the program ends once the handler that waited is done.
  void Form_Unload();
  void Fine_Click();
  void ChiudiProgramma();
  // Whether ChiudiProgramma has run.
  bool Chiuso() const { return chiuso_; }

  // ---- Frames used as dialogs, About box, summary panel -------------------------------------
  // Shows nothing itself: sets SceltaFrame to 0, disables the rest of the window and pumps
  // events until a button of `frame` answers; returns the answer (2 when the window is being
  // closed or the program ends).
  int AttendiFrame(const Frame& frame);
  // Pumps events until FlagUscita is true (FrameErrori's "OK", or the window being closed).
  void AttendiFlagUscita(const Frame& frame);
  void Command5_Click();
  void Scarica_Click();
  void Command3_Click();
  void Continua_Click();
  void Command6_Click();
  void Annulla3_Click();
  void Command4_Click();
  void Annulla2_Click();
  void Command7_Click();
  void About_Click();
  void Circa_Click();
  void Label6_Click();
  void Picture1_Click();
  void Frame2_DblClick();
  void NomeOutput_Click();

  // ---- Views and menu state ----------------------------------------------------------------
  void VisualizzaCan();
  void CanaleToGriglia(std::int16_t& Canale);
  // Row r (wherever a sort put it) shows again the slot its column 0 names, texts and colour.
  void MostraRigaCanale(int r);
  void VisualizzaTran();
  // The same for the transponder view: row r shows the transponder its column 0 names.
  void MostraRigaTransponder(int r);
  // Shows a tree beside the grid unless the staging pane stands there.
  void MostraAlbero(TreeView& albero);
  void VisualizzaCanali_Click();
  void VisualizzaTransponder_Click();
  void VisualizzaBouquet_Click();
  void VisualizzaPreferiti_Click();
  void VediSDX_Click();
  void AbilitaMenu();

  // ---- File commands -----------------------------------------------------------------------
  // True when an option is missing or "SR.INI" ended the program: the caller stops.
  bool ControllaOpzioni();
  void ApriFlashInput_Click();
  // The image the user picks in the input images' folder, read whole. False when cancelled,
  // unreadable or of the wrong size (refused with its message, after `primaDelRifiuto`).
  bool LeggiImmagineScelta(const std::string& titolo, std::string& scelto, std::string& immagine,
                           const std::function<void()>& primaDelRifiuto = {});
  void ApriFlashOutput_Click();
  void Salva_Click();
  void Azzera_Click();
  void AzzeraTabelle();

  // ---- Printing (Stampa.cpp) ----------------------------------------------------------------
  void StampaGriglia_Click();
  void StampaSDX_Click();

  // ---- Toolbar -----------------------------------------------------------------------------
  void Toolbar1_ButtonClick(const std::string& key);
  // The toolbar's own commands (BarraStrumenti.cpp).
  bool SelezioneCanali(std::int16_t& Inizio, std::int16_t& Fino);
  bool CopiaDaBarra();
  void TagliaDaBarra();
  void EliminaDaBarra();
  void IncollaDaBarra();
  void CanaliXTransponder();

  // ---- Grid presses (GrigliaMouse.cpp): one dispatch by button, row and column ------------
  void Griglia_MouseDown(int Button, int Shift);
  // The cases of the dispatch (editors and popup: Editori.cpp; selection and sort:
  // SelezioneOrdinamento.cpp).
  void ApriEditoreCella();                 // left press on a data cell
  void OffriPopupPreferiti();              // right press on a data cell
  void EstendiSelezioneRighe();            // right press on a row header
  void SelezionaRigaEAlberi();             // left press on a row header
  void OrdinaPerColonna(int Button);       // header row, or another button
  // Hides both in-place editors and drops their text: called whenever the rows under them move.
  void NascondiEditori();
  // Enter or Esc in an editor: hidden, and the grid has the keys again.
  void ChiudiEditoriDaTastiera();

  // ---- In-place editors and their commits (Editori.cpp, CommitCanale.cpp) -------------------
  void Text4_KeyPress(int& KeyAscii);
  void Text4_KeyDown(int& KeyCode, int Shift);
  void Combo1_KeyPress(int& KeyAscii);
  void Combo1_KeyDown(int& KeyCode, int Shift);
  void Griglia_LeaveCell();
  void Griglia_Scroll();
  // Store the grid's current row into its slot (taken from column 0); a row that cannot be
  // stored is refused with a message and the slot stays as it was.
  void ModificaCanale();
  void ModificaTransponder();

  // ---- Slot order of the grid (SelezioneOrdinamento.cpp) ------------------------------------
  // Whether row r of the grid shows slot r: a header sort can change it, a redraw of either
  // view brings it back. What shifts or ranges over slots by row is refused while it is false.
  bool GrigliaInOrdineSlot() const { return ordine_slot_; }
  // When the grid is not in slot order: shows how to get it back and answers true.
  bool RifiutaFuoriOrdine();

  // ---- Channel edit operations and the internal clipboard (OperazioniCanali.cpp) ------------
  // Ranges Inizio..Fino (Inizio <= Fino) are grid rows of the channel view, transponder rows for
  // EliminaTransponder. Each answers false when it refused (a message has said why) and changed
  // nothing; on every way out the grid is shown again if it was and the normal pointer is back.
  bool InserisciCanaleVuoto(std::int16_t& Inizio, std::int16_t& Fino);
  bool EliminaCanale(std::int16_t& Inizio, std::int16_t& Fino);
  bool EliminaTransponder(std::int16_t& Inizio, std::int16_t& Fino);
  bool CopiaCanali(std::int16_t& Inizio, std::int16_t& Fino);
  // Advances Insert past the last slot written.
  bool PastCanali(std::int16_t& Insert);
  bool AzzeraCanali(std::int16_t& Inizio, std::int16_t& Fino);
  void AggiornaTransponder(std::int16_t& Insert, std::int16_t Delta);
  // Insert (45) and Delete (46) keys of the main grid.
  void Griglia_KeyDown(int& KeyCode, int Shift);

  // ---- Trees, search and go-to, exchange files (Alberi.cpp, Ricerca.cpp, ComandiScambio.cpp) --
  void TreeView1_Click();
  void TreeView2_Click();
  void CercaCanale_Click();
  void VaiAlCanale_Click();
  void FormatoTesto_Click();
  void EsportaTesto();
  void DaEsportatoTesto_Click();
  void FormatoFLASH_Click();
  void DaEsportato_Click();

  // ---- Utilities and the download (Utilita*.cpp) ---------------------------------------------
  // Fields of RiorganizzaLista and FinestraSDX.
  Label Label17{"Canale di partenza per le RADIO"};
  Label Label18{"Canale di partenza per i canali di SERVIZIO"};
  Label Label19{"Mantieni numeri originali  fino al canale"};
  TextBox Text5, Text6, Text7;
  CheckBoxes Check4{{"Eliminare i canali vuoti", "Eliminare i canali di Servizio (APID=65535 e VPID=65535)"}};
  ComboBox Combo3;
  Label Label7{"Scarica"};
  // What the panel lists in ListaCanali (duplicates or the channels a SatcoDX file lacks), entry
  // by entry, with each channel as it stood.
  std::vector<VoceDoppio> VociDoppi;
  // Bounds of a download (tests shorten the time).
  LimitiScaricamento LimitiInternet;
  // What follows an accepted download: the import-options window on the stored file.
  std::function<void(const std::string& file, const std::string& nomeSatellite)> VisualizzaSDXScaricato;

  void CanaliDoppi_Click();
  // A new list in the panel: its entries and their channels replace the old list's.
  void RiempiPannello(std::vector<VoceDoppio> voci);
  void ListaCanali_Click();
  void Command1_Click();
  void Command2_Click();
  void Frame7_Click();
  void ConvertiSR_Click();
  void OrdinaPerBouquet_Click();
  void RiportaAB_Click();
  void InvertiSatelliti_Click();
  void SpostaRadio_Click();
  void ScaricaInternet_Click();
  // Channels changed slots: the duplicate panel is hidden and emptied, the editors hidden.
  void CanaliRinumerati();
  // After every command: a duplicate panel whose listed slots no longer hold the listed
  // channels (an insert, a delete, an import, another image, a cleared list), or whose grid a
  // header sort has put out of slot order, is hidden and emptied; the slots it blanked itself
  // keep it.
  void AllineaPannelloDoppi();

 private:
  void CollegaUtilita();
  // Draws the view a utility asks for with its marks, title and trees; hides the duplicate
  // panel and the editors when channels moved.
  void ApplicaEffetti(const Effetti& e);
  enum class EsitoBlanca { Blanchito, GiaVuoto, NonBlanchito };
  EsitoBlanca BlancaVoce(int indice);
  // Blanks the entries `indici` and says those whose slot no longer holds their channel.
  void BlancaVoci(const std::vector<int>& indici);

 public:
  // ---- SatcoDX import and copies from the staging grid (ImportaSDX.cpp, CopiaSDX.cpp) -------
  // Pumps events with the rest of the window disabled (`dialogo` alone stays usable) until
  // `fatto` answers true; false when the window is being closed or the program ends meanwhile,
  // which counts as cancelled.
  bool AttendiCondizione(const Frame& dialogo, const std::function<bool()>& fatto);
  // The face of the import-options window, made when it is shown and dropped before the form
  // goes; wired in by the Qt application (tests play the user in the wait steps instead).
  std::function<std::unique_ptr<FacciaModale>(quib_frm1&)> FacciaImportaSDX;
  // The options window while "Carica File (.sdx)" waits for it, else null.
  quib_frm1* FinestraImportaSDX() { return importa_sdx_; }
  // The file dialog's file name: the file last chosen, for the window it was chosen for.
  std::string NomeFileDialogo;
  void SDX_Click();
  // Shows the staging pane. Modo 0: the import-options window first, over the file NomeFileDialogo
  // (chosen, or just downloaded), and the staging table taken over from a complete read; "Annulla"
  // changes nothing. Modo 1: the table is already filled (a second image).
  void VisualizzaSDX(int Modo);
  // The staging pane hidden, as "SDX > Visualizza" off leaves it: GrigliaSDX and Label11 hidden,
  // its menus off, the bouquet tree back.
  void NascondiPannelloSDX();
  void ImportaTuttoSDX_Click();
  void RicercaSDX_Click();
  // Staging rows Inizio..Fine into consecutive channel slots, asked through Frame4.
  void CopiaDaSDX(int Inizio, int Fine, bool Azzera);
  void GrigliaSDX_MouseDown(int Button, int Shift);
  // Staged rows into channel slots (record from column 0 of each staging row), with the channel
  // grid's rows drawn and one notice for the whole run.
  void ConvertiRigheSDX(const std::vector<std::pair<int, int>>& righeSlot);

 private:
  void InserisciDaSDX(int riga);
  quib_frm1* importa_sdx_ = nullptr;

  void CostruisciMenu();
  void CostruisciToolbar();
  void ImpostaControlli();
  void CollegaEventi();
  using Rapporto = std::function<void(const std::string&)>;
  // The runner of every handler, applied once where the events are wired (Esegue): a failure
  // goes to `errore` (a generic message when empty) and never further. Once the outermost
  // handler's body is done, the faces are brought in step (FacceInPasso), then a close asked
  // for meanwhile ends the program. A handler that runs another runs it through its event, so
  // the inner one keeps its own report and leaves the catch-up to the outermost.
  void Esegui(const std::function<void()>& corpo, const Rapporto& errore = {});
  // The event function of a handler: `gestore` (called with the event's arguments) inside Esegui.
  template <class F>
  auto Esegue(F gestore, Rapporto errore = {}) {
    return [this, gestore = std::move(gestore), errore = std::move(errore)](auto&&... a) {
      Esegui([&] { gestore(a...); }, errore);
    };
  }
  // A report that shows `nome` followed by the failure's description.
  Rapporto Riferisci(std::string nome);
  // The trap of a procedure that catches its own failures: they go to `errore` (a generic
  // message when empty) and the caller goes on.
  void Intercetta(const std::function<void()>& corpo, const Rapporto& errore = {});
  // The road at depth 0: the working copy of the favourites, then FacceInPasso.
  void MettiInPasso();
  void PreferitiDalBlocco();
  void DipingiBlocco(int rigaDa, int rigaA, Colore colore);
  Colore ScriviCanale(int r, const RecordCanale& c);
  // Writes columns 1..10 of row r from transponder slot t and answers the row's colour.
  Colore ScriviTransponder(int r, int t);
  // Shows notices in order; a repeated one (equal, or equal but for a number in parentheses
  // at its end) once, followed by " (ripetuto N volte)". A notice the same outermost command
  // has shown already (a second load of the same image) is not shown again.
  void MostraMessaggi(const std::vector<std::string>& messaggi);
  void RiempiRiepilogo();
  void TornaAllInizio();
  void SpegniVista();
  // Shows the grid again after a redraw behind it, with the keys on it.
  void MostraGriglia();

  // Edit operations: the channel view must be on and in slot order.
  bool RifiutaSenzaVistaCanali();
  // A paste of records tuned to a deleted transponder slot would tune them to it again.
  bool RifiutaAppuntiSenzaTransponder();
  // An edit changed the tables: the favourites' working copy follows at once (the window's face
  // at the end of the command), the trees once the outermost handler is done, so a command made
  // of several edits rebuilds them once.
  void SegnaFacceDaAllineare();
  void AllineaAlberi();

  bool ordine_slot_ = true;
  bool alberi_da_ricostruire_ = false;
  int profondita_ = 0;        // handlers running, nested ones included
  int attese_ = 0;            // waits running
  bool chiusura_richiesta_ = false;
  bool chiuso_ = false;
  std::string blocco_all_inizio_;  // the favourites block when the outermost handler began
  std::vector<std::string> notizie_mostrate_;  // by MostraMessaggi, since the outermost handler began
};

}  // namespace quorvin
