// The duplicate-channel panel: the check, scrolling to a listed channel, blanking listed
// channels. An entry is blanked only while its slot still holds the listed channel.
#include <algorithm>

#include "data/Preferiti.h"
#include "data/Testo.h"
#include "mainwindow/CopiaTCSTPT.h"

namespace quorvin {

namespace {

constexpr const char* MessaggioSoloVistaCanali = "Deve essere visibile la lista canali";

}  // namespace

// The trees and the favourites window no longer show the blanked channels: the block did not
// change, so the window's lists are rebuilt here.
void CopiaTCSTPT::CanaliBlanchiti() {
  if (CaricaTP) CaricaTP();
  MostraMessaggi(CaricaFormPreferiti(dati));
}

void CopiaTCSTPT::CanaliDoppi_Click() {
  Esegui([this] {
    const bool escludi = servizi.MsgBox(DomandaEscludiServizi, Pulsanti::SiNo) == Risposta::Si;
    servizi.Clessidra(true);
    std::vector<VoceDoppio> voci = CercaCanaliDoppi(dati, escludi);
    servizi.Clessidra(false);
    ListaCanali.Clear();
    VociDoppi.clear();
    if (voci.empty()) {
      servizi.MsgBox(MessaggioNessunDoppio);
      return;
    }
    for (const VoceDoppio& v : voci) ListaCanali.AddItem(v.Testo);
    VociDoppi = std::move(voci);
    servizi.MsgBox(MessaggioDoppiTrovati(VociDoppi.size()));
    Frame7.SetCaption("Elenco Canali Doppi");
    Frame7.SetVisible(true);
  }, [this](const std::string&) { servizi.Clessidra(false); });
}

void CopiaTCSTPT::ListaCanali_Click() {
  Esegui([this] {
    const int i = ListaCanali.ListIndex();
    if (i < 0 || i >= ListaCanali.ListCount()) return;
    if (!VisualizzaCanali.Checked()) {
      servizi.MsgBox(MessaggioSoloVistaCanali);
      return;
    }
    const int n = NumeroVoce(ListaCanali.List(i));
    if (n >= 1 && n < Griglia.Rows()) Griglia.SetTopRow(n);
  });
}

// Blanks the channel of entry `indice` when its slot still holds it; true when blanked.
bool CopiaTCSTPT::BlancaVoce(int indice) {
  const std::string& testo = ListaCanali.List(indice);
  const int n = NumeroVoce(testo);
  if (n < 1 || n > std::min<int>(dati.MaxCanali, SlotCanali) || n >= Griglia.Rows()) return false;
  const RecordCanale& c = dati.Canali[static_cast<std::size_t>(n)];
  bool stesso = false;
  VoceDoppio* voce = nullptr;
  if (static_cast<std::size_t>(indice) < VociDoppi.size() && VociDoppi[static_cast<std::size_t>(indice)].Testo == testo) {
    voce = &VociDoppi[static_cast<std::size_t>(indice)];
    stesso = AncoraElencato(dati, *voce);
  } else if (!c.Vuoto()) {
    // An entry of another list: the slot must still hold a channel of that name.
    std::string nome = c.Nome();
    std::replace(nome.begin(), nome.end(), '\0', ' ');
    stesso = testo.size() >= 5 && Trim(testo.substr(5)) == Trim(nome);
  }
  if (!stesso) return false;
  dati.Canali[static_cast<std::size_t>(n)].Svuota();
  if (voce != nullptr) voce->Eliminato = true;
  for (int col = 1; col < Griglia.Cols(); ++col) {
    Griglia.SetTextMatrix(n, col, "");
    Griglia.SetRow(n);
    Griglia.SetCol(col);
    Griglia.SetCellBackColor(ColoriVista::Vuoto);
  }
  return true;
}

void CopiaTCSTPT::Command1_Click() {
  Esegui([this] {
    if (ListaCanali.SelCount() == 0) {
      servizi.MsgBox("Non sono stati selezionati canali da eliminare");
      return;
    }
    if (!VisualizzaCanali.Checked()) {
      servizi.MsgBox(MessaggioSoloVistaCanali);
      return;
    }
    NascondiEditori();
    Griglia.SetVisible(false);
    bool blanchiti = false;
    for (int i = 0; i < ListaCanali.ListCount(); ++i) {
      if (!ListaCanali.Selected(i)) continue;
      ListaCanali.SetListIndex(i);
      blanchiti = BlancaVoce(i) || blanchiti;
    }
    Griglia.SetVisible(true);
    if (blanchiti) CanaliBlanchiti();
  }, [this](const std::string&) { Griglia.SetVisible(true); });
}

void CopiaTCSTPT::Command2_Click() {
  Esegui([this] {
    if (ListaCanali.ListCount() == 0) {
      servizi.MsgBox("Non esistono canali da elimicare");
      return;
    }
    if (!VisualizzaCanali.Checked()) {
      servizi.MsgBox(MessaggioSoloVistaCanali);
      return;
    }
    if (servizi.MsgBox("Sei sicuro di voler eliminare tutti i canali in elenco?", Pulsanti::SiNo) != Risposta::Si) return;
    NascondiEditori();
    Griglia.SetVisible(false);
    bool blanchiti = false;
    for (int i = 0; i < ListaCanali.ListCount(); ++i) {
      ListaCanali.SetListIndex(i);
      blanchiti = BlancaVoce(i) || blanchiti;
    }
    Frame7.SetVisible(false);
    ListaCanali.Clear();
    VociDoppi.clear();
    Griglia.SetTopRow(1);
    Griglia.SetVisible(true);
    if (blanchiti) CanaliBlanchiti();
  }, [this](const std::string&) { Griglia.SetVisible(true); });
}

void CopiaTCSTPT::Frame7_Click() {
  Esegui([this] { Frame7.SetVisible(false); });
}

}  // namespace quorvin
