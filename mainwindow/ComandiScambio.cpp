// The exchange-file commands of the main window: export and import of the text file and of the
// ".fls" file. The formats live in data/; here are the dialogs, the messages and the menus.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/File.h"
#include "data/Flash.h"
#include "data/Posizione.h"
#include "data/ScambioFls.h"
#include "data/ScambioTesto.h"
#include "mainwindow/CopiaTCSTPT.h"
#include "mainwindow/StatoOpzioni.h"

namespace quorvin {
namespace {

constexpr const char* FiltroTestoEsporta = "Files di testo(*.txt)|*.txt";
constexpr const char* FiltroTestoImporta = "File di testo(*.txt)|*.txt|";
constexpr const char* FiltroFls = "Files di testo(*.fls)|*.fls";

// An import shows its list in the channel view, whichever view was on.
void SoloVistaCanali(CopiaTCSTPT& w) {
  w.VisualizzaTransponder.SetChecked(false);
  w.TreeView1.SetVisible(false);
}

// An export that could not be written says so: the file is left as it was, and the user must not
// believe the list is saved in it.
void ScriviEsportazione(CopiaTCSTPT& w, const std::string& file, std::string_view bytes) {
  std::string errore;
  if (!ScriviFileAtomico(file, bytes, &errore))
    w.servizi.MsgBox("Impossibile scrivere il file " + NomeFileVisibile(file) + " - " + errore);
}

// Both imports: the options check, the file, and the list replaced only by a complete file; a
// cancel, an unreadable file or a refusal puts back what the options check changed. `leggi`
// parses the bytes into a result with Completo(), Messaggio and Import; a file above `massimo`
// bytes is refused unread. The favourites window
// follows the new block when the command is done, as after every command.
template <typename Leggi>
bool SostituisciDaFile(CopiaTCSTPT& w, const char* titolo, const char* filtro, bool cartellaRicordata,
                       std::int64_t massimo, Leggi leggi) {
  RipristinoOpzioni ripristino(w);
  if (w.ControllaOpzioni()) return false;
  RichiestaFile richiesta;
  richiesta.Titolo = titolo;
  richiesta.Filtro = filtro;
  if (cartellaRicordata) richiesta.Cartella = LeggiPosizione(w.dati, 0);
  const std::string scelto = w.servizi.ScegliFile(richiesta);
  if (scelto.empty()) return false;
  std::string bytes, errore;
  if (!LeggiFile(scelto, bytes, &errore, nullptr, massimo)) {
    ripristino.Ripristina();
    w.servizi.MsgBox("Impossibile leggere il file " + NomeFileVisibile(scelto) + " - " + errore);
    return false;
  }
  const auto esito = leggi(bytes, scelto);
  if (!esito.Completo()) {
    ripristino.Ripristina();
    w.servizi.MsgBox(esito.Messaggio);
    return false;
  }
  ripristino.Tieni();
  ApplicaImport(w.dati, esito.Import);
  SoloVistaCanali(w);
  w.VisualizzaCan();
  return true;
}

}  // namespace

void CopiaTCSTPT::FormatoTesto_Click() { EsportaTesto(); }

void CopiaTCSTPT::EsportaTesto() {
  RichiestaFile richiesta;
  richiesta.Titolo = "Selezionare il file di output";
  richiesta.Filtro = FiltroTestoEsporta;
  const std::string scelto = servizi.ScegliFile(richiesta);
  if (scelto.empty()) return;
  const std::string preferiti = ScriviPreferitiTesto(dati);
  const std::string testo = ScriviCanaliTesto(dati) + ScriviTransponderTesto(dati) + preferiti;
  ScriviEsportazione(*this, scelto, testo);
  // Writing the favourites read every item of the window's lists, leaving the last one selected.
  if (!preferiti.empty()) {
    for (std::size_t k = 0; k < 8; ++k) {
      const auto n = dati.Preferiti.List1[k].size();
      if (n > 0) dati.Preferiti.ListIndex[k] = static_cast<int>(n) - 1;
    }
  }
}

void CopiaTCSTPT::DaEsportatoTesto_Click() {
  const bool importato =
      SostituisciDaFile(*this, "Selezionare il file di testo contenente i CANALI e i TRANSPONDERS", FiltroTestoImporta, true, MassimoTesto,
              [this](std::string_view bytes, const std::string& scelto) { return LeggiTesto(bytes, dati, scelto); });
  if (!importato) return;
  AbilitaMenu();
  VisualizzaPreferiti.SetEnabled(true);
  ApriFlashInput.SetChecked(true);
  // VisualizzaCan has already rebuilt the trees from these same tables.
}

void CopiaTCSTPT::FormatoFLASH_Click() {
  // The export writes the image that "Apri Flash Input" loads now; without one it ends.
  const std::string precedente = dati.NomeFlashInput;
  dati.NomeFlashInput.clear();
  ApriFlashInput.Click();
  if (dati.NomeFlashInput.empty()) {
    dati.NomeFlashInput = precedente;
    return;
  }
  static constexpr std::int16_t canali[] = {999, 2000, 3996};
  const int scelta = QuantiCanali.Scelto();
  if (scelta < 0) {
    servizi.MsgBox("Si deve selezionare il numero di canali da esportare");
    return;
  }
  dati.NumCanali = canali[scelta];
  RichiestaFile richiesta;
  richiesta.Titolo = "Selezionare il file di output";
  richiesta.Filtro = FiltroFls;
  const std::string scelto = servizi.ScegliFile(richiesta);
  if (scelto.empty()) return;
  // The image is read again as it is now: a failure says so, and nothing is written.
  std::string immagine, errore;
  if (!LeggiFile(dati.NomeFlashInput, immagine, &errore, nullptr, static_cast<std::int64_t>(DimensioneImmagine))) {
    servizi.MsgBox("Impossibile leggere il file " + NomeFileVisibile(dati.NomeFlashInput) + " - " + errore);
    return;
  }
  if (immagine.size() != DimensioneImmagine) {
    servizi.MsgBox("Impossibile leggere il file " + NomeFileVisibile(dati.NomeFlashInput) + " - " + MessaggioDimensioneErrata + " " +
                   std::to_string(immagine.size()));
    return;
  }
  const EsitoCaricaFlash caricata = CaricaFlash(dati, immagine, 0);
  MostraMessaggi(caricata.Messaggi);
  // The fresh load replaced what the open drew (an appended list, other counts): the view
  // shows the tables as they are now.
  if (VisualizzaTransponder.Checked())
    VisualizzaTran();
  else if (VisualizzaCanali.Checked())
    VisualizzaCan();
  // Replaced whole: an older, longer file leaves nothing behind.
  ScriviEsportazione(*this, scelto, EsportaFls(dati));
}

void CopiaTCSTPT::DaEsportato_Click() {
  const bool importato = SostituisciDaFile(*this, "Selezionare il file di da importare", FiltroFls, false,
                                 static_cast<std::int64_t>(DimensioneMassimaFls), [](std::string_view bytes, const std::string&) { return LeggiFls(bytes); });
  if (!importato) return;
  ApriFlashInput.SetEnabled(false);
  // The imported list can be saved like a loaded one.
  ApriFlashInput.SetChecked(true);
  ApriFlashOutput.SetEnabled(true);
  ConvertiSR.SetEnabled(true);
  VisualizzaTransponder.SetEnabled(true);
  VisualizzaPreferiti.SetEnabled(true);
  Azzera.SetEnabled(true);
  SDX.SetEnabled(true);
  VisualizzaCanali.SetEnabled(true);
  VisualizzaCanali.SetChecked(true);
  DaEsportato.SetChecked(true);
  VediSDX.SetEnabled(false);
  Text1.SetText("Canali");
  Text1.SetVisible(true);
}

}  // namespace quorvin
