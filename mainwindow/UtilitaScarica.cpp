// "Scarica da Internet": an address from "SDX.INI" or typed, a file to store the list in, the
// transfer with the window alive but the rest of it disabled, the file written only when the
// list was accepted.
#include "data/Posizione.h"
#include "data/Testo.h"
#include "mainwindow/CopiaTCSTPT.h"
#include "tools/ScaricaSDX.h"

namespace quorvin {

void CopiaTCSTPT::ScaricaInternet_Click() {
  if (!VisualizzaCanali.Checked()) {
    servizi.MsgBox(MessaggioInternetSenzaCanali);
    return;
  }
  Combo3.Clear();
  for (std::string& indirizzo : CaricaIndirizziSDX(dati)) Combo3.AddItem(std::move(indirizzo));
  FinestraSDX.SetVisible(true);
  for (;;) {
    if (AttendiFrame(FinestraSDX) != 1) {
      FinestraSDX.SetVisible(false);
      return;
    }
    if (!Trim(Combo3.Text()).empty()) break;
    servizi.MsgBox(MessaggioIndirizzoMancante);
    Combo3.SetFocus();
  }
  FinestraSDX.SetVisible(false);

  RichiestaFile richiesta;
  richiesta.Cartella = LeggiPosizione(dati, 1);
  richiesta.Titolo = TitoloFileSDXOutput;
  richiesta.Filtro = FiltroFileSDX;
  const std::string file = servizi.ScegliFile(richiesta);
  if (file.empty()) return;
  SalvaPosizione(dati, 1, file);

  // During the transfer the window repaints and the rest of it is disabled as during a
  // frame's wait; closing the window cancels it.
  servizi.Clessidra(true);
  const Frame* prima = Finestra.DialogoAttivo();
  ++attese_;
  Finestra.SetDialogoAttivo(&FinestraSDX);
  EsitoScaricaSDX esito;
  try {
    esito = ScaricaSDX(servizi.Inet1(), Combo3.Text(), file, [this] {
      if (chiusura_richiesta_ || servizi.TerminazioneRichiesta()) return false;
      servizi.AttendiEvento();
      return !(chiusura_richiesta_ || servizi.TerminazioneRichiesta());
    }, LimitiInternet);
  } catch (...) {
    --attese_;
    Finestra.SetDialogoAttivo(prima);
    throw;
  }
  --attese_;
  Finestra.SetDialogoAttivo(prima);
  servizi.Clessidra(false);

  if (!esito.Accettato) {
    if (!esito.Messaggio.empty()) servizi.MsgBox(esito.Messaggio);
    return;
  }
  TreeView2.SetVisible(false);
  if (VisualizzaSDXScaricato) VisualizzaSDXScaricato(file, esito.NomeSatelliteSDX);
}

}  // namespace quorvin
