// Printing the grid (channels or transponders) and the staging list.
#include <cmath>

#include "data/Codec.h"
#include "data/Numeri.h"
#include "data/Testo.h"
#include "mainwindow/CopiaTCSTPT.h"
#include "tools/Stampa.h"

namespace quorvin {

namespace {

constexpr const char* MessaggioStampante = "Stampante non pronta o non definita - disattivo il controllo";

// A number of the dialog: rounded to an integer, halves to even; false when it does not fit
// in 16 bits.
bool NumeroCampo(const std::string& testo, int& valore) {
  const double v = ArrotondaPari(LeggiNumero(Trim(testo)));
  if (v < -32768 || v > 32767) return false;
  valore = static_cast<int>(v);
  return true;
}

}  // namespace

void CopiaTCSTPT::StampaGriglia_Click() {
  int prima = 1, ultima = dati.NumTransponder, righe = 65;
  bool tabella = true;
  if (!VisualizzaTransponder.Checked()) {
    Text9.SetText("65");
    SelezioneStampa.SetVisible(true);
    Frame5.SetEnabled(Option4[1].Value());
    for (;;) {
      if (AttendiFrame(SelezioneStampa) == 2) {
        SelezioneStampa.SetVisible(false);
        return;
      }
      bool valido = true;
      auto rifiuta = [&](const char* messaggio) {
        servizi.MsgBox(messaggio);
        valido = false;
      };
      const int ultimo = UltimoCanale(dati);
      if (Option4[0].Value()) {
        prima = 1;
        ultima = ultimo;
      } else if (Option4[1].Value()) {
        const bool letti = NumeroCampo(Text3.Text(), prima) && NumeroCampo(Text8.Text(), ultima);
        if (letti && ultima > ultimo) ultima = ultimo;
        if (!letti || prima <= 0 || ultima <= 0 || prima > ultima)
          rifiuta("Valori Da e A non corretti, devono essere entrambi > 0 e A > Da");
      } else {
        rifiuta("Si deve selezione il tipo di stampa Totale o Parziale");
      }
      if (Option5[0].Value()) {
        tabella = true;
      } else if (Option5[1].Value()) {
        tabella = false;
      } else {
        rifiuta("Si deve selezionare cosa stampare: Tutte le colonne o Solo Progressivo e Nome Canale");
      }
      if (!NumeroCampo(Text9.Text(), righe) || righe < 60 || righe > 80)
        rifiuta("Il numero di righe per pagina deve essere compreso tra 60 e 80");
      if (valido) break;
    }
  }
  Stampante* p = servizi.ApriStampante();
  Griglia.SetRedraw(false);
  try {
    if (!p) throw ErroreStampa("Nessuna stampante");
    PreparaStampante(*p);
    if (tabella) {
      StampaTabella(Griglia, prima, ultima, righe, *p);
    } else {
      StampaNomi(Griglia, dati, prima, ultima, righe, *p);
    }
  } catch (const std::exception&) {
    if (p) p->KillDoc();
    servizi.MsgBox(MessaggioStampante);
    StampaGriglia.SetEnabled(false);
  }
  SelezioneStampa.SetVisible(false);
  Griglia.SetRedraw(true);
}

void CopiaTCSTPT::StampaSDX_Click() {
  const std::string risposta = servizi.InputBox("Indicare il numero di righe da stampare (0 = TUTTE)", "", "0");
  if (risposta.empty()) return;
  const int ultimaGriglia = GrigliaSDX.Rows() - 1;
  const double letto = LeggiNumero(risposta);
  // A negative count prints nothing, so no job is started.
  if (letto < 0) return;
  const int ultima = (risposta == "0" || letto > ultimaGriglia) ? ultimaGriglia : static_cast<int>(std::floor(letto));
  Stampante* p = servizi.ApriStampante();
  try {
    if (!p) throw ErroreStampa("Nessuna stampante");
    StampaListaSDX(GrigliaSDX, ultima, *p);
  } catch (const std::exception&) {
    if (p) p->KillDoc();
    servizi.MsgBox(MessaggioStampante);
    StampaSDX.SetEnabled(false);
  }
}

}  // namespace quorvin
