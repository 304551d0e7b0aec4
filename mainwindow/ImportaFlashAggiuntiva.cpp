// File > "Carica Flash aggiuntiva": the channels of a second image into the staging table, through
// the choices of Frame8. The channel list does not change.
#include <algorithm>
#include <string>

#include "data/Bouquets.h"
#include "data/File.h"
#include "data/Flash.h"
#include "data/Posizione.h"
#include "mainwindow/CopiaTCSTPT.h"
#include "mainwindow/Importazioni.h"
#include "staging/FlashAggiuntiva.h"

namespace quorvin {
namespace {

bool ChiaveElencata(const ComboBox& c) {
  if (c.Text().empty()) return false;
  for (int i = 0; i < c.ListCount(); ++i)
    if (c.List(i) == c.Text()) return true;
  return false;
}

}  // namespace

void CopiaTCSTPT::CaricaAggiuntiva_Click() {
  // A failure, a cancelled dialog or a file that cannot be read ends the command without a message.
  if (!VisualizzaCanali.Checked()) {
    servizi.MsgBox("Per caricare una FLASH aggiuntiva deve essere visibile la griglia dei canali");
    return;
  }
  std::string scelto, immagine;
  if (!LeggiImmagineScelta("Selezionare la flash aggiuntiva da caricaredi input", scelto, immagine)) return;
  CaricaAggiuntiva.SetChecked(true);
  ImportaFlashAggiuntiva(immagine);
}

void CopiaTCSTPT::Option2_Click() {
  const bool scelto = Option2[1].Value();
  Label1.SetEnabled(scelto);
  Combo2.SetEnabled(scelto);
}

void CopiaTCSTPT::ImportaFlashAggiuntiva(const std::string& immagine) {
  Intercetta([&] {
    Combo2.Clear();
    Combo2.SetText("");
    for (int i = 1; i <= std::min<int>(dati.NumSatelliti, MaxSatelliti); ++i)
      Combo2.AddItem(dati.Satelliti[static_cast<std::size_t>(i)].Chiave);
    OpzioniFlashAggiuntiva o;
    {
      FrameMostrato mostrato(Frame8);
      Label1.SetEnabled(false);
      Combo2.SetEnabled(false);
      for (int i = 0; i < Option2.Count(); ++i) Option2[i].SetValue(false);
      for (int i = 0; i < Option3.Count(); ++i) Option3[i].SetValue(false);
      for (CheckBoxes* c : {&Check5, &Check6, &Check7, &Check8}) (*c)[0].SetValue(false);
      for (;;) {
        if (AttendiFrame(Frame8) != 1) return;
        // Only a listed key names a satellite: any other text would stage another one or none.
        bool satellite = true;
        if (Option2[0].Value()) {
          o.Satellite = -1;
        } else if (Option2[1].Value() && ChiaveElencata(Combo2)) {
          o.Satellite = static_cast<unsigned char>(Combo2.Text().back()) - 'A';
        } else {
          satellite = false;
          servizi.MsgBox(MessaggioSatellitiAggiuntiva);
        }
        o.Cosa = Option3.Scelto() + 1;
        if (o.Cosa == 0) servizi.MsgBox(MessaggioCosaAggiuntiva);
        if (satellite && o.Cosa != 0) break;
      }
      o.SoloNonInLista = Check8[0].Value();
      o.MantieniNumerazione = Check7[0].Value();
      o.EliminaVuoti = Check6[0].Value();
      o.EscludiServizio = Check5[0].Value();
    }
    ConClessidra clessidra(servizi);
    EsitoLetturaSDX esito = quorvin::ImportaFlashAggiuntiva(dati, immagine, o);
    if (!esito.Letto) {
      servizi.MsgBox(esito.Errore);
      return;
    }
    ApplicaLettura(dati, esito);
    VisualizzaSDX(1);
    MostraMessaggi(esito.Avvisi);
  });
}

}  // namespace quorvin
