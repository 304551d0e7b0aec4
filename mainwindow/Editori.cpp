// In-place cell editors and the favourites popup of the main grid.
#include "data/Modifica.h"
#include "data/Numeri.h"
#include "data/Preferiti.h"
#include "data/Testo.h"
#include "mainwindow/CopiaTCSTPT.h"
#include "mainwindow/ListePreferiti.h"
#include "platform/MenuPopup.h"

namespace quorvin {

namespace {
constexpr int Invio = 13;
constexpr int Esc = 27;
constexpr std::uint32_t IdAggiungi = 401;
constexpr std::uint32_t IdPrimaLista = 402;

// An editor writes its own cell only: the grid's fill style would repeat the text over every
// selected cell.
void ScriviCella(Grid& g, std::string_view testo) { g.SetTextMatrix(g.Row(), g.Col(), testo); }
}  // namespace

void CopiaTCSTPT::ApriEditoreCella() {
  const int col = Griglia.MouseCol();
  const bool canali = VisualizzaCanali.Checked();
  const int left = Griglia.Left() + Griglia.CellLeft();
  const int top = Griglia.Top() + Griglia.CellTop();
  const std::string cella(Griglia.Text());

  const bool testo = canali ? (col == 1 || (col >= 3 && col <= 8)) : (col >= 1 && col <= 3);
  if (testo) {
    Text4.Move(left, top, Griglia.CellWidth(), Griglia.CellHeight());
    Text4.SetVisible(true);
    Text4.SetText(cella);
    Text4.SetFocus();
    return;
  }

  std::vector<std::string> voci;
  int larghezza = Griglia.CellWidth();
  int iniziale = -2;  // -2: the cell's text goes into the edit field
  if (canali) {
    switch (col) {
      case 2:
        voci = VociTransponder(dati);
        iniziale = VoceTransponderIniziale(voci, cella);
        break;
      case 9:
        voci = {"04 Auto", "24 Seca", "44 Nagra", "64 Beta", "84 Ird", "A4 Via"};
        larghezza += 300;
        break;
      case 10: voci = {"S", "N"}; break;
      default: return;
    }
  } else {
    switch (col) {
      case 5:
        for (int i = 1; i <= std::min<int>(dati.NumSR, 16); ++i) voci.push_back(dati.ListaSR[static_cast<std::size_t>(i)]);
        larghezza += 120;
        break;
      case 6: voci = {"1/2", "2/3", "3/4", "5/6", "7/8"}; break;
      case 7: voci = {"V", "H"}; break;
      case 8: voci = {"On", "Off"}; break;
      case 9:
        for (int i = 1; i <= std::min<int>(dati.NumSatelliti, 25); ++i)
          voci.push_back(dati.Satelliti[static_cast<std::size_t>(i)].Chiave);
        larghezza += 120;
        break;
      default: return;
    }
  }
  Combo1.Move(left, top, larghezza, Combo1.Height());
  Combo1.Clear();
  for (auto& v : voci) Combo1.AddItem(std::move(v));
  // A slot not in use selects nothing; its number stays in the edit field, so Enter keeps it.
  if (iniziale >= 0) {
    Combo1.SetListIndex(iniziale);
  } else {
    Combo1.SetText(cella);
  }
  Combo1.SetVisible(true);
}

void CopiaTCSTPT::Text4_KeyPress(int& KeyAscii) {
  if (KeyAscii != Invio) return;
  KeyAscii = 0;
  ScriviCella(Griglia, Trim(Text4.Text()));
  ChiudiEditoriDaTastiera();
  if (VisualizzaCanali.Checked()) {
    ModificaCanale();
  } else {
    ModificaTransponder();
  }
}

void CopiaTCSTPT::Text4_KeyDown(int& KeyCode, int /*Shift*/) {
  if (KeyCode != Esc) return;
  KeyCode = 0;
  ChiudiEditoriDaTastiera();
}

void CopiaTCSTPT::Combo1_KeyPress(int& KeyAscii) {
  if (KeyAscii != Invio) return;
  KeyAscii = 0;
  const bool canali = VisualizzaCanali.Checked();
  // The column being edited decides, wherever the pointer is now.
  if (canali && Griglia.Col() == 9) {
    ScriviCella(Griglia, Combo1.Text().substr(0, 2));
  } else {
    ScriviCella(Griglia, Combo1.Text());
  }
  ChiudiEditoriDaTastiera();
  if (canali) {
    ModificaCanale();
  } else {
    ModificaTransponder();
  }
}

void CopiaTCSTPT::Combo1_KeyDown(int& KeyCode, int /*Shift*/) {
  if (KeyCode != Esc) return;
  KeyCode = 0;
  ChiudiEditoriDaTastiera();
}

void CopiaTCSTPT::Griglia_LeaveCell() {
  if (Text4.Visible()) {
    ScriviCella(Griglia, Text4.Text());
    Text4.SetText("");
    Text4.SetVisible(false);
  }
  if (Combo1.Visible()) {
    ScriviCella(Griglia, Combo1.Text());
    Combo1.SetText("");
    Combo1.SetVisible(false);
  }
}

void CopiaTCSTPT::ChiudiEditoriDaTastiera() {
  NascondiEditori();
  // The keys go back to the grid the editor stood over, not to whatever control comes next.
  Griglia.SetFocus();
}

void CopiaTCSTPT::Griglia_Scroll() {
  NascondiEditori();
}

void CopiaTCSTPT::OffriPopupPreferiti() {
  if (!VisualizzaPreferiti.Enabled()) return;
  // Only a channel row names a channel; without the eight lists there are no names to offer.
  if (!VisualizzaCanali.Checked() || !BloccoPreferitiCompleto(dati)) return;
  const int riga = Griglia.MouseRow();
  const std::int64_t canale = LeggiIntero(Griglia.TextMatrix(riga, 0));
  if (canale < 1 || canale > std::min<int>(dati.MaxCanali, SlotCanali)) return;

  if (!VisualizzaPreferiti.Checked()) {
    const auto errori = CaricaFormPreferiti(dati);
    if (ListePreferiti.Aggiorna) ListePreferiti.Aggiorna();
    MostraMessaggi(errori);
  }

  cVBPopUpMenu menu;
  menu.CreateMenuPopUp();
  menu.CreateSubMenu("Aggiungi a Preferiti", 0, 0, IdAggiungi);
  for (int k = 0; k < 8; ++k)
    menu.SubMenu().Add(DidascaliaPreferiti(dati, k), 0, k == 0 ? StatoEvidenziato : 0,
                       IdPrimaLista + static_cast<std::uint32_t>(k));
  const std::uint32_t id = menu.ShowMenu(servizi);
  menu.MenuUnload();
  if (id < IdPrimaLista || id > IdPrimaLista + 7) return;

  const int lista = static_cast<int>(id - IdPrimaLista);
  if (!AggiungiAPreferiti(dati, lista, static_cast<int>(canale))) {
    servizi.MsgBox(quorvin::ListePreferiti::MessaggioListaPiena);
    return;
  }
  if (ListePreferiti.Aggiorna) ListePreferiti.Aggiorna();
}

}  // namespace quorvin
