#include "mainwindow/Collegamenti.h"

#include <string>

#include "mainwindow/Alberi.h"

namespace quorvin {

Collegamenti::Collegamenti(CopiaTCSTPT& w)
    : Principale(w), Preferiti(w.dati, w.servizi, w.VisualizzaPreferiti) {
  w.CaricaTP = [&w] { w.NodoCorrente = CaricaTP(w.dati, w.TreeView1, w.TreeView2).Id; };

  w.ListePreferiti.Visibile = [this] { return Preferiti.Visible(); };
  w.ListePreferiti.Mostra = [this] { Preferiti.Show(); };
  w.ListePreferiti.Nascondi = [this] { Preferiti.Hide(); };
  w.ListePreferiti.Scarica = [this] { Preferiti.Unload(); };
  w.ListePreferiti.Aggiorna = [this] { Preferiti.MostraListe(); };

  w.TreeView1.Click = [&w] { w.TreeView1_Click(); };
  w.TreeView2.Click = [&w] { w.TreeView2_Click(); };
  w.CercaCanale.Click = [&w] { w.CercaCanale_Click(); };
  w.VaiAlCanale.Click = [&w] { w.VaiAlCanale_Click(); };
  w.FormatoTesto.Click = [&w] { w.FormatoTesto_Click(); };
  w.DaEsportatoTesto.Click = [&w] { w.DaEsportatoTesto_Click(); };
  w.FormatoFLASH.Click = [&w] { w.FormatoFLASH_Click(); };
  w.DaEsportato.Click = [&w] { w.DaEsportato_Click(); };

  // The toolbar keys of the search and the go-to; the others stay with the window's dispatch.
  w.Toolbar1.ButtonClick = [&w](const std::string& key) {
    if (key == "Find") {
      w.CercaCanale_Click();
    } else if (key == "Goto") {
      if (w.VaiAlCanale.Enabled()) w.VaiAlCanale_Click();
    } else {
      w.Toolbar1_ButtonClick(key);
    }
  };
}

Collegamenti::~Collegamenti() {
  // The favourites window goes first: the main window must no longer reach it.
  Principale.ListePreferiti = {};
}

}  // namespace quorvin
