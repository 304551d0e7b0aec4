// "Carica File (.sdx)": the file chosen and read once, the import-options window shown modally
// over it, and the staging table and grid taken over only from a complete read; the staging pane
// shown and hidden.
#include <algorithm>
#include <string>

#include "data/File.h"
#include "data/Posizione.h"
#include "mainwindow/CopiaTCSTPT.h"
#include "mainwindow/Importazioni.h"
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

}  // namespace

void CopiaTCSTPT::SDX_Click() {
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
  VisualizzaSDX(0);
}

void CopiaTCSTPT::VisualizzaSDX(int Modo) {
  Intercetta(
      [&] {
        bool lista = false;
        std::vector<int> mancanti;
        std::vector<std::string> avvisi;
        if (Modo == 0) {
          const std::string scelto = NomeFileDialogo;
          std::string file, errore;
          if (!LeggiFile(scelto, file, &errore)) {
            servizi.MsgBox("Impossibile leggere il file " + NomeFileVisibile(scelto) + (errore.empty() ? "" : " - " + errore));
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
          lista = finestra.CkLista[0].Value();
          mancanti = esito->Mancanti;
          avvisi = esito->Avvisi;
          ApplicaLettura(dati, *esito);
          // Right of the channel grid, up to the window's inner edge.
          const int sinistra = Griglia.Left() + Griglia.Width() + 50;
          GrigliaSDX.Move(sinistra, GrigliaSDX.Top(), std::max(0, Finestra.Width() - sinistra), GrigliaSDX.Height());
        }

        if (TreeView2.Visible()) {
          TreeView2.SetVisible(false);
          VisualizzaBouquet.SetChecked(false);
        }
        Label11.SetVisible(true);
        Label11.SetCaption(dati.NomeSatelliteSDX);
        for (Frame* f : {&Frame1, &Frame3, &DefinisciSRDef, &Frame2}) f->SetVisible(false);
        {
          RidisegnoSospeso ridisegno(GrigliaSDX);
          RiempiGrigliaSDX(dati, GrigliaSDX, false);
        }
        GrigliaSDX.SetVisible(true);
        RicercaSDX.SetEnabled(true);
        StampaSDX.SetEnabled(true);
        ImportaTuttoSDX.SetEnabled(true);
        SDX.SetChecked(true);
        VediSDX.SetEnabled(true);
        VediSDX.SetChecked(true);
        ApriFlashOutput.SetEnabled(true);

        if (lista) {
          // Each entry keeps its channel as it stands, so the panel can tell when it moves.
          std::vector<VoceDoppio> voci;
          for (int slot : mancanti)
            voci.push_back({VoceMancante(dati, slot), slot, dati.Canali[static_cast<std::size_t>(slot)]});
          RiempiPannello(std::move(voci));
          Frame7.SetCaption(TitoloMancanti);
          if (ListaCanali.ListCount() > 0) Frame7.SetVisible(true);
        }
        MostraMessaggi(avvisi);
      },
      [this, Modo](const std::string& e) {
        if (Modo == 0) servizi.MsgBox("SDX " + e);
      });
}

void CopiaTCSTPT::NascondiPannelloSDX() {
  GrigliaSDX.SetVisible(false);
  Label11.SetVisible(false);
  VediSDX.SetChecked(false);
  RicercaSDX.SetEnabled(false);
  StampaSDX.SetEnabled(false);
  ImportaTuttoSDX.SetEnabled(false);
  TreeView2.SetVisible(true);
  VisualizzaBouquet.SetChecked(true);
}

}  // namespace quorvin
