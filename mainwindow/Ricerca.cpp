/*
 * Finds channels in the main grid by part of their name, or scrolls to one by number, working on
 * the grid's rows and leaving the tables alone. Both commands refuse to run unless the channel
 * view is checked. The CopiaTCSTPT members at the end pass the main window's own grid and services
 * to the free functions.
 */
#include "mainwindow/Ricerca.h"

#include <algorithm>
#include <string>

#include "data/Numeri.h"
#include "data/Testo.h"
#include "mainwindow/CopiaTCSTPT.h"

namespace quorvin {

namespace {

// Paints columns 1..10 of `riga` and puts the current cell and selection back as they were.
void Evidenzia(Grid& g, int riga) {
  const int r = g.Row(), c = g.Col(), rs = g.RowSel(), cs = g.ColSel();
  const Riempimento fill = g.FillStyle();
  g.SetRow(riga);
  g.SetCol(1);
  g.SetRowSel(riga);
  g.SetColSel(std::min(10, g.Cols() - 1));
  // With this fill style the single colour call below covers the whole selection; the old style
  // goes back before the cell does.
  g.SetFillStyle(Riempimento::Ripeti);
  g.SetCellBackColor(ColoreTrovato);
  g.SetFillStyle(fill);
  g.SetRow(r);
  g.SetCol(c);
  g.SetRowSel(rs);
  g.SetColSel(cs);
}

// Switches the hourglass and the redraw back however the scan ends.
struct Attesa {
  Grid& g;
  Servizi& s;
  Attesa(Grid& griglia, Servizi& servizi) : g(griglia), s(servizi) {
    s.Clessidra(true);
    g.SetRedraw(false);
  }
  ~Attesa() {
    g.SetRedraw(true);
    s.Clessidra(false);
  }
  Attesa(const Attesa&) = delete;
  Attesa& operator=(const Attesa&) = delete;
};

}  // namespace

void CercaCanale_Click(const Dati& /*d*/, Grid& Griglia, Servizi& servizi, const MenuItem& VisualizzaCanali) {
  if (!VisualizzaCanali.Checked()) {
    servizi.MsgBox(MessaggioSoloCanali);
    return;
  }
  const std::string cercato = Maiuscolo(servizi.InputBox("Inserire il canale da ricercare"));
  // An empty text would be found in every row, so it ends the command here.
  if (cercato.empty()) return;
  const int ultima = Griglia.Rows() - 1;
  int trovata = 0;
  for (;;) {
    {
      // The inner block ends this object before any message appears, so the pointer is normal and
      // the painted row can be drawn while the question waits.
      Attesa attesa(Griglia, servizi);
      // Resumes below the last match: after row 7 the scan starts at 8. It does not wrap round, so
      // running out of matches also ends in "Canale non trovato".
      int r = trovata + 1;
      for (; r <= ultima; ++r)
        if (Maiuscolo(Griglia.TextMatrix(r, 1)).find(cercato) != std::string::npos) break;
      trovata = r <= ultima ? r : 0;
      if (trovata > 0) {
        Evidenzia(Griglia, trovata);
        Griglia.SetTopRow(trovata);
      }
    }
    if (trovata == 0) {
      servizi.MsgBox("Canale non trovato");
      return;
    }
    if (servizi.MsgBox("Ricerco il successivo?", Pulsanti::SiNo) != Risposta::Si) return;
  }
}

void VaiAlCanale_Click(const Dati& d, Grid& Griglia, Servizi& servizi, const MenuItem& VisualizzaCanali) {
  if (!VisualizzaCanali.Checked()) {
    servizi.MsgBox(MessaggioSoloCanali);
    return;
  }
  const std::string risposta = Maiuscolo(servizi.InputBox("Inserire il Nr. del canale su cui posizionarsi"));
  if (risposta.empty()) return;
  double valore = 0;
  // The lower limit is tested before rounding and the upper one after: 0.9 is refused, while with
  // 500 channels 500.5 rounds to 500 and passes.
  if (LeggiNumeroStretto(risposta, valore) && valore >= 1 && ArrotondaPari(valore) <= d.NumCanali) {
    const int riga = static_cast<int>(ArrotondaPari(valore));
    try {
      Griglia.SetTopRow(std::min(riga, Griglia.Rows() - 1));
      return;
    } catch (const ErroreControllo&) {
    }
  }
  servizi.MsgBox("Nr. Canale non valido");
}

void CopiaTCSTPT::CercaCanale_Click() {
  quorvin::CercaCanale_Click(dati, Griglia, servizi, VisualizzaCanali);
}

void CopiaTCSTPT::VaiAlCanale_Click() {
  quorvin::VaiAlCanale_Click(dati, Griglia, servizi, VisualizzaCanali);
}

}  // namespace quorvin
