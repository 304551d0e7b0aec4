// Importa > "Da File per Hyundai" and "Da File Digiquest/FortecStar": a receiver's channel file
// replaces the list. The file is read whole first; a refused file changes nothing.
#include <algorithm>
#include <string>

#include "data/File.h"
#include "data/Posizione.h"
#include "mainwindow/CopiaTCSTPT.h"
#include "mainwindow/Importazioni.h"
#include "mainwindow/StagingGriglia.h"
#include "mainwindow/StatoOpzioni.h"
#include "staging/ConvertiSDX.h"
#include "staging/LettoriRicevitori.h"

namespace quorvin {

void CopiaTCSTPT::Hundy_Click() { ImportaRicevitore(true); }
void CopiaTCSTPT::Digiquest_Click() { ImportaRicevitore(false); }

void CopiaTCSTPT::ImportaRicevitore(bool hyundai) {
  // Until the file is taken, ending puts back what the options check changed.
  RipristinoOpzioni ripristino(*this);
  if (ControllaOpzioni()) return;
  RichiestaFile richiesta;
  richiesta.Titolo = hyundai ? "Selezionare il file Hundy di input" : "Selezionare il file Digiquest di input";
  richiesta.Filtro = "SatcoDX files(*.txt)|*.txt";
  richiesta.Cartella = LeggiPosizione(dati, 1);
  const std::string scelto = servizi.ScegliFile(richiesta);
  if (scelto.empty()) return;
  std::string testo, errore;
  if (!LeggiFile(scelto, testo, &errore)) {
    ripristino.Ripristina();
    servizi.MsgBox(errore.empty() ? "Impossibile leggere il file " + scelto : errore);
    return;
  }
  EsitoLetturaSDX esito;
  {
    ConClessidra clessidra(servizi);
    esito = hyundai ? LeggiFileHyundai(dati, testo) : LeggiFileDigiquest(dati, testo);
  }
  if (!esito.Letto) {
    ripristino.Ripristina();
    servizi.MsgBox(esito.Errore);
    return;
  }
  ripristino.Tieni();
  // The staging pane goes right of the grid.
  const int sinistra = Griglia.Left() + Griglia.Width() + 50;
  GrigliaSDX.SetLeft(sinistra);
  GrigliaSDX.SetWidth(std::max(0, Finestra.Width() - sinistra));
  SalvaPosizione(dati, 1, scelto);
  (hyundai ? Hundy : Digiquest).SetChecked(true);
  ApplicaLettura(dati, esito);
  MostraMessaggi(esito.Avvisi);
  ConClessidra clessidra(servizi);
  VisualizzaImportato();
}

void CopiaTCSTPT::VisualizzaImportato() {
  Intercetta([this] {
    // Every row of the channel grid is about to be rewritten.
    NascondiEditori();
    for (Frame* f : {&Frame1, &Frame2, &DefinisciSRDef, &Frame3}) f->SetVisible(false);
    {
      RidisegnoSospeso ridisegno(GrigliaSDX);
      RiempiGrigliaSDX(dati, GrigliaSDX, true);
    }
    ContoConversione conto;
    const auto righe = ConvertiTuttiSDX(dati, dati.NumRecordSDX, conto);
    SegnaFacceDaAllineare();
    // The list is shown as channels, with the marks, the title and the trees of that view.
    if (VisualizzaCanali.Checked())
      VisualizzaCan();
    else
      VisualizzaCanali.Click();
    if (Griglia.Rows() > 1) Griglia.SetTopRow(1);
    MostraGriglia();
    AbilitaMenu();
    ApriFlashOutput.SetEnabled(true);
    NascondiPannelloSDX();
    // Records without a frequency or a name empty their slots: the user is told how many, beside
    // the records refused for their values.
    const auto svuotati = std::count_if(righe.begin(), righe.end(),
                                        [](const RisultatoConversione& r) { return r.Esito == EsitoConversione::Svuotato; });
    auto messaggi = conto.Messaggi();
    if (svuotati > 0)
      messaggi.push_back("Posti della lista svuotati da canali senza frequenza o nome: " + std::to_string(svuotati));
    MostraMessaggi(messaggi);
  });
}

}  // namespace quorvin
