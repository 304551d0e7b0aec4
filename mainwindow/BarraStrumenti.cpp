// The toolbar's one dispatch by button key: every key of the main window's toolbar is served
// here, and nowhere else sets the toolbar's event. The clipboard keys' dialogue and the recount
// of channels per transponder are the toolbar's own.
#include <algorithm>

#include "data/Codec.h"
#include "data/Numeri.h"
#include "data/OperazioniCanali.h"
#include "mainwindow/CopiaTCSTPT.h"

namespace quorvin {

namespace {
constexpr const char* VistaCanaliNecessaria = "Deve essere visibile la lista canali";
}  // namespace

void CopiaTCSTPT::Toolbar1_ButtonClick(const std::string& key) {
  // One command whatever the key calls: the faces follow once, when it is done. The commands
  // run through their events, each with its own report.
  if (key == "Open") {
    ApriFlashInput.Click();
  } else if (key == "Save") {
    ApriFlashOutput.Click();
  } else if (key == "Canali") {
    VisualizzaCanali.Click();
  } else if (key == "TRANSPONDERS") {
    VisualizzaTransponder.Click();
  } else if (key == "Copy") {
    CopiaDaBarra();
  } else if (key == "Paste") {
    IncollaDaBarra();
  } else if (key == "Cut") {
    TagliaDaBarra();
  } else if (key == "Delete") {
    EliminaDaBarra();
  } else if (key == "CanaliXTransponder") {
    CanaliXTransponder();
  } else if (key == "Goto") {
    if (VaiAlCanale.Enabled()) VaiAlCanale.Click();
  } else if (key == "Find") {
    CercaCanale.Click();
  } else if (key == "Print") {
    StampaGriglia.Click();
  } else if (key == "Internet") {
    ScaricaInternet.Click();
  } else if (key == "Apri SDX") {
    if (!ApriFlashInput.Checked()) {
      servizi.MsgBox(MessaggioCaricarePrima);
    } else if (!VisualizzaCanali.Checked()) {
      servizi.MsgBox(VistaCanaliNecessaria);
    } else {
      SDX.Click();
    }
  } else if (key == "Copy SDX") {
    if (!VisualizzaCanali.Checked()) {
      servizi.MsgBox(VistaCanaliNecessaria);
    } else if (GrigliaSDX.RowSel() == 0) {
      servizi.MsgBox("Nessun canale SDX selezionato");
    } else if (!GrigliaSDX.Visible()) {
      servizi.MsgBox("Canali SDX non caricati");
    } else {
      CopiaDaSDX(std::min(GrigliaSDX.Row(), GrigliaSDX.RowSel()), std::max(GrigliaSDX.Row(), GrigliaSDX.RowSel()), false);
    }
  } else if (key == "Find SDX") {
    RicercaSDX.Click();
  } else if (key == "Fine Programma") {
    ChiudiProgramma();
  }
}

bool CopiaTCSTPT::SelezioneCanali(std::int16_t& Inizio, std::int16_t& Fino) {
  if (!VisualizzaCanali.Checked()) {
    servizi.MsgBox(VistaCanaliNecessaria);
    return false;
  }
  if (Griglia.RowSel() == 0) {
    servizi.MsgBox("Nessun canale selezionato");
    return false;
  }
  Inizio = static_cast<std::int16_t>(std::min(Griglia.Row(), Griglia.RowSel()));
  Fino = static_cast<std::int16_t>(std::max(Griglia.Row(), Griglia.RowSel()));
  return true;
}

bool CopiaTCSTPT::CopiaDaBarra() {
  if (NumCanaliCopiati > 0 &&
      servizi.MsgBox("Esistono Canali Copiati e non ancora Scaricati - Continuo?", Pulsanti::SiNo) != Risposta::Si)
    return false;
  std::int16_t Inizio = 0, Fino = 0;
  if (!SelezioneCanali(Inizio, Fino) || !CopiaCanali(Inizio, Fino)) return false;
  // A name's NUL bytes would cut the text where it is pasted.
  std::string testo = Griglia.Clip();
  std::replace(testo.begin(), testo.end(), '\0', ' ');
  servizi.SvuotaAppunti();
  servizi.ScriviAppunti(testo);
  return true;
}

void CopiaTCSTPT::TagliaDaBarra() {
  // A cut that could not delete keeps nothing either.
  if (VisualizzaCanali.Checked() && Griglia.RowSel() != 0 &&
      OltreLaLista(dati, std::min(Griglia.Row(), Griglia.RowSel()), std::max(Griglia.Row(), Griglia.RowSel()),
                   Griglia.Rows() - 1)) {
    servizi.MsgBox(SoloEntroLaLista(dati));
    return;
  }
  // Only what has been kept is deleted.
  if (CopiaDaBarra()) EliminaDaBarra();
}

void CopiaTCSTPT::EliminaDaBarra() {
  std::int16_t Inizio = 0, Fino = 0;
  if (SelezioneCanali(Inizio, Fino)) EliminaCanale(Inizio, Fino);
}

void CopiaTCSTPT::IncollaDaBarra() {
  // The operations read the channel view's columns: in another view they would read
  // transponder rows as channels.
  if (!VisualizzaCanali.Checked()) {
    servizi.MsgBox(VistaCanaliNecessaria);
    return;
  }
  if (NumCanaliCopiati == 0) {
    servizi.MsgBox("Messun canale copiato");
    return;
  }
  if (RifiutaAppuntiSenzaTransponder()) return;  // the clipboard stays
  const std::string risposta = servizi.InputBox("Inserire il numero di canale da cui inserire");
  const double letto = ArrotondaPari(LeggiNumero(risposta));
  const int D = (letto < -32768 || letto > 32767) ? 0 : static_cast<int>(letto);
  if (D < 1 || D + NumCanaliCopiati > dati.NumCanali) {
    servizi.MsgBox("Posizione di inserimento invalida");
    return;
  }
  std::int16_t Inizio = static_cast<std::int16_t>(D);
  std::int16_t Fino = static_cast<std::int16_t>(D - 1 + NumCanaliCopiati);
  const Risposta r = servizi.MsgBox("Sposto o sovrascrivo i canali a partire dal " + std::to_string(D) + " per " +
                                        std::to_string(NumCanaliCopiati) + " Canali?\n" +
                                        "Rispondere SI per spostare NO per sovrascrivere",
                                    Pulsanti::SiNoAnnulla);
  if (r == Risposta::Annulla) return;
  // A refused shift or clear must not be followed by a paste over the slots it kept.
  if (!(r == Risposta::No ? AzzeraCanali(Inizio, Fino) : InserisciCanaleVuoto(Inizio, Fino))) return;
  std::int16_t Insert = static_cast<std::int16_t>(D);
  if (!PastCanali(Insert)) return;
  NumCanaliCopiati = 0;
  Griglia.SetTopRow(std::clamp(D, Griglia.FixedRows(), std::max(Griglia.Rows() - 1, Griglia.FixedRows())));
}

void CopiaTCSTPT::CanaliXTransponder() {
  // Every used slot is reset, also those after a hole, or their counts would add to old ones. An
  // empty slot (frequency 0) stays as it is, whatever channel still points at it.
  for (int t = 1; t <= dati.NumTransponder && t <= SlotTransponder; ++t)
    if (!dati.Transponder[static_cast<std::size_t>(t)].Record.Vuoto())
      dati.Transponder[static_cast<std::size_t>(t)].Record.SetNumCanaliTP(0);
  const int U = UltimoCanale(dati);
  for (int c = 1; c <= U; ++c) {
    const int t = dati.Canali[static_cast<std::size_t>(c)].Transponder();
    if (t < 1 || t > SlotTransponder) continue;
    auto& r = dati.Transponder[static_cast<std::size_t>(t)].Record;
    if (!r.Vuoto() && r.NumCanaliTP() < 255) r.SetNumCanaliTP(static_cast<Byte>(r.NumCanaliTP() + 1));
  }
  // The trees show each transponder's count.
  SegnaFacceDaAllineare();
  if (VisualizzaTransponder.Checked()) {
    Griglia.SetRedraw(false);
    VisualizzaTran();
    Griglia.SetRedraw(true);
  }
}

}  // namespace quorvin
