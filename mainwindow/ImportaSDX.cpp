// "Carica File (.sdx)": the file chosen and read once, the import-options window shown modally
// over it, and the staging table and grid taken over only from a complete read.
#include <algorithm>
#include <string>

#include "data/File.h"
#include "data/Posizione.h"
#include "mainwindow/CopiaTCSTPT.h"
#include "mainwindow/StagingGriglia.h"
#include "mainwindow/quib_frm1.h"
#include "staging/Staging.h"

namespace quorvin {

namespace {

constexpr const char* TitoloFileSDX = "Selezionare il file SDX di input";
constexpr const char* FiltroSDX = "SatcoDX files(*.sdx)|*.sdx|Tutti i file (*.*)|*.*|";
constexpr const char* VistaCanaliPerSDX = "Per Caricare un file SDX si deve visualizzare la griglia Canali";
constexpr const char* TitoloMancanti = "Elenco canali Non in SDX";

// The options window for the length of the wait: its face goes first, then the form.
class FinestraInAttesa {
 public:
  FinestraInAttesa(CopiaTCSTPT& w, quib_frm1*& posto, quib_frm1& f) : posto_(posto) {
    posto_ = &f;
    if (w.FacciaImportaSDX) faccia_ = w.FacciaImportaSDX(f);
  }
  ~FinestraInAttesa() {
    faccia_.reset();
    posto_ = nullptr;
  }
  FinestraInAttesa(const FinestraInAttesa&) = delete;
  FinestraInAttesa& operator=(const FinestraInAttesa&) = delete;

 private:
  quib_frm1*& posto_;
  std::unique_ptr<FacciaModale> faccia_;
};

// What the staging pane shows once a SatcoDX read was taken over.
void MostraStaging(CopiaTCSTPT& w) {
  if (w.TreeView2.Visible()) {
    w.TreeView2.SetVisible(false);
    w.VisualizzaBouquet.SetChecked(false);
  }
  // Right of the channel grid, up to the window's inner edge.
  const int sinistra = w.Griglia.Left() + w.Griglia.Width() + 50;
  w.GrigliaSDX.Move(sinistra, w.GrigliaSDX.Top(), std::max(0, w.Finestra.Width() - sinistra), w.GrigliaSDX.Height());
  w.Label11.SetVisible(true);
  w.Label11.SetCaption(w.dati.NomeSatelliteSDX);
  for (Controllo* c : {static_cast<Controllo*>(&w.Frame1), static_cast<Controllo*>(&w.Frame3),
                       static_cast<Controllo*>(&w.DefinisciSRDef), static_cast<Controllo*>(&w.Frame2)})
    c->SetVisible(false);
  {
    const bool ridisegno = w.GrigliaSDX.Redraw();
    w.GrigliaSDX.SetRedraw(false);
    RiempiGrigliaSDX(w.dati, w.GrigliaSDX, false);
    w.GrigliaSDX.SetRedraw(ridisegno);
  }
  w.GrigliaSDX.SetVisible(true);
  w.RicercaSDX.SetEnabled(true);
  w.StampaSDX.SetEnabled(true);
  w.ImportaTuttoSDX.SetEnabled(true);
  w.SDX.SetChecked(true);
  w.VediSDX.SetEnabled(true);
  w.VediSDX.SetChecked(true);
  w.ApriFlashOutput.SetEnabled(true);
}

}  // namespace

void CopiaTCSTPT::SDX_Click() {
  Esegui(
      [this] {
        if (!VisualizzaCanali.Checked()) {
          servizi.MsgBox(VistaCanaliPerSDX);
          return;
        }
        RichiestaFile richiesta;
        richiesta.Titolo = TitoloFileSDX;
        richiesta.Filtro = FiltroSDX;
        richiesta.Cartella = LeggiPosizione(dati, 1);
        const std::string scelto = servizi.ScegliFile(richiesta);
        if (scelto.empty()) return;
        NomeFileDialogo = scelto;
        SalvaPosizione(dati, 1, scelto);
        ImportaSDXDaFile(scelto);
      },
      [this](const std::string& e) { servizi.MsgBox("SDX " + e); });
}

void CopiaTCSTPT::ImportaSDXDaFile(const std::string& scelto) {
  Esegui(
      [&] {
        std::string file, errore;
        if (!LeggiFile(scelto, file, &errore)) {
          servizi.MsgBox("Impossibile leggere il file " + scelto + (errore.empty() ? "" : " - " + errore));
          return;
        }

        FlagUscita = false;
        quib_frm1 finestra(dati, servizi, file);
        finestra.Form_Load();
        std::optional<EsitoLetturaSDX> esito;
        {
          FinestraInAttesa attesa(*this, importa_sdx_, finestra);
          finestra.Show();
          if (!AttendiCondizione(ModelloFinestra::FormModale(), [&] { return finestra.Chiusa(); }))
            finestra.Form_Unload();
          esito = std::move(finestra.Esito);
        }
        if (!esito) {
          FlagUscita = true;
          return;
        }

        const bool lista = finestra.CkLista[0].Value();
        const std::vector<int> mancanti = esito->Mancanti;
        const std::vector<std::string> avvisi = esito->Avvisi;
        ApplicaLettura(dati, *esito);
        MostraStaging(*this);
        if (lista) {
          ListaCanali.Clear();
          for (int slot : mancanti) ListaCanali.AddItem(VoceMancante(dati, slot));
          Frame7.SetCaption(TitoloMancanti);
          if (ListaCanali.ListCount() > 0) Frame7.SetVisible(true);
        }
        MostraMessaggi(avvisi);
      },
      [this](const std::string& e) { servizi.MsgBox("SDX " + e); });
}

}  // namespace quorvin
