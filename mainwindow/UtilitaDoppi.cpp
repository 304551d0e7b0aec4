// The channel panel (the duplicate check's list, or the channels a SatcoDX file lacks): the
// check, scrolling to a listed channel, blanking listed channels. An entry is blanked only while
// its slot still holds the listed channel.
#include <algorithm>

#include "data/OperazioniCanali.h"
#include "data/Preferiti.h"
#include "data/Testo.h"
#include "mainwindow/CopiaTCSTPT.h"

namespace quorvin {

namespace {

constexpr const char* MessaggioSoloVistaCanali = "Deve essere visibile la lista canali";
constexpr const char* MessaggioNonEliminati =
    "Canali non eliminati: la loro posizione non contiene pi\xF9 il canale in elenco:";

}  // namespace

void CopiaTCSTPT::CanaliDoppi_Click() {
  const bool escludi = servizi.MsgBox(DomandaEscludiServizi, Pulsanti::SiNo) == Risposta::Si;
  servizi.Clessidra(true);
  std::vector<VoceDoppio> voci = CercaCanaliDoppi(dati, escludi);
  servizi.Clessidra(false);
  const bool nessuno = voci.empty();
  RiempiPannello(std::move(voci));
  if (nessuno) {
    servizi.MsgBox(MessaggioNessunDoppio);
    return;
  }
  servizi.MsgBox(MessaggioDoppiTrovati(VociDoppi.size()));
  Frame7.SetCaption("Elenco Canali Doppi");
  Frame7.SetVisible(true);
}

void CopiaTCSTPT::RiempiPannello(std::vector<VoceDoppio> voci) {
  ListaCanali.Clear();
  for (const VoceDoppio& v : voci) ListaCanali.AddItem(v.Testo);
  VociDoppi = std::move(voci);
}

void CopiaTCSTPT::ListaCanali_Click() {
  const int i = ListaCanali.ListIndex();
  if (i < 0 || i >= ListaCanali.ListCount()) return;
  if (!VisualizzaCanali.Checked()) {
    servizi.MsgBox(MessaggioSoloVistaCanali);
    return;
  }
  const int n = NumeroVoce(ListaCanali.List(i));
  if (n >= 1 && n < Griglia.Rows()) Griglia.SetTopRow(n);
}

// Blanks the channel of entry `indice` when its slot still holds it.
CopiaTCSTPT::EsitoBlanca CopiaTCSTPT::BlancaVoce(int indice) {
  const std::string& testo = ListaCanali.List(indice);
  const int n = NumeroVoce(testo);
  if (n < 1 || n > std::min<int>(dati.MaxCanali, SlotCanali) || n >= Griglia.Rows()) return EsitoBlanca::NonBlanchito;
  const RecordCanale& c = dati.Canali[static_cast<std::size_t>(n)];
  // Nothing to blank: the slot is empty already (blanked by the panel itself, say).
  if (c.Vuoto()) return EsitoBlanca::GiaVuoto;
  // Both lists keep each entry's channel as it was listed: the record, not the entry's text
  // (whose name may hold NULs), tells whether the slot still holds it.
  if (static_cast<std::size_t>(indice) >= VociDoppi.size()) return EsitoBlanca::NonBlanchito;
  VoceDoppio& voce = VociDoppi[static_cast<std::size_t>(indice)];
  if (voce.Testo != testo || !AncoraElencato(dati, voce)) return EsitoBlanca::NonBlanchito;
  dati.Canali[static_cast<std::size_t>(n)].Svuota();
  voce.Eliminato = true;
  for (int col = 1; col < Griglia.Cols(); ++col) {
    Griglia.SetTextMatrix(n, col, "");
    Griglia.SetRow(n);
    Griglia.SetCol(col);
    Griglia.SetCellBackColor(ColoriVista::Vuoto);
  }
  return EsitoBlanca::Blanchito;
}

void CopiaTCSTPT::BlancaVoci(const std::vector<int>& indici) {
  NascondiEditori();
  Griglia.SetVisible(false);
  bool blanchiti = false;
  std::vector<char> tolti(static_cast<std::size_t>(SlotCanali + 1), 0);
  std::string rimasti;
  for (int i : indici) {
    ListaCanali.SetListIndex(i);
    switch (BlancaVoce(i)) {
      case EsitoBlanca::Blanchito:
        blanchiti = true;
        tolti[static_cast<std::size_t>(NumeroVoce(ListaCanali.List(i)))] = 1;
        break;
      case EsitoBlanca::GiaVuoto: break;
      case EsitoBlanca::NonBlanchito: rimasti += " " + ListaCanali.List(i).substr(0, 4); break;
    }
  }
  MostraGriglia();
  // A blanked channel is gone: its favourite entries leave with it, or they would follow
  // whatever channel the slot takes next.
  DimenticaPreferiti(dati, tolti);
  // The trees and the favourites window drop the blanked channels as after any edit.
  if (blanchiti) SegnaFacceDaAllineare();
  if (!rimasti.empty()) servizi.MsgBox(MessaggioNonEliminati + rimasti);
}

void CopiaTCSTPT::Command1_Click() {
  if (ListaCanali.SelCount() == 0) {
    servizi.MsgBox("Non sono stati selezionati canali da eliminare");
    return;
  }
  if (!VisualizzaCanali.Checked()) {
    servizi.MsgBox(MessaggioSoloVistaCanali);
    return;
  }
  std::vector<int> scelte;
  for (int i = 0; i < ListaCanali.ListCount(); ++i)
    if (ListaCanali.Selected(i)) scelte.push_back(i);
  BlancaVoci(scelte);
}

void CopiaTCSTPT::Command2_Click() {
  if (ListaCanali.ListCount() == 0) {
    servizi.MsgBox("Non esistono canali da elimicare");
    return;
  }
  if (!VisualizzaCanali.Checked()) {
    servizi.MsgBox(MessaggioSoloVistaCanali);
    return;
  }
  if (servizi.MsgBox("Sei sicuro di voler eliminare tutti i canali in elenco?", Pulsanti::SiNo) != Risposta::Si) return;
  std::vector<int> tutte(static_cast<std::size_t>(ListaCanali.ListCount()));
  for (int i = 0; i < ListaCanali.ListCount(); ++i) tutte[static_cast<std::size_t>(i)] = i;
  BlancaVoci(tutte);
  Frame7.SetVisible(false);
  RiempiPannello({});
  Griglia.SetTopRow(1);
}

void CopiaTCSTPT::Frame7_Click() {
  Frame7.SetVisible(false);
}

}  // namespace quorvin
