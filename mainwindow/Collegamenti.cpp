#include "mainwindow/Collegamenti.h"

#include "mainwindow/Alberi.h"

namespace quorvin {

namespace {
constexpr const char* FacciaPreferiti = "ListePreferiti";
}  // namespace

Collegamenti::Collegamenti(CopiaTCSTPT& w)
    : Principale(w), Preferiti(w.dati, w.servizi, w.VisualizzaPreferiti) {
  w.CaricaTP = [&w] { w.NodoCorrente = CaricaTP(w.dati, w.TreeView1, w.TreeView2).Id; };

  w.ListePreferiti.Visibile = [this] { return Preferiti.Visible(); };
  w.ListePreferiti.Mostra = [this] { Preferiti.Show(); };
  w.ListePreferiti.Nascondi = [this] { Preferiti.Hide(); };
  w.ListePreferiti.Scarica = [this] { Preferiti.Unload(); };
  w.ListePreferiti.Aggiorna = [this] { Preferiti.MostraListe(); };
  // Whatever a command of the main window did to the favourites, the window follows it.
  w.FacceInPasso.push_back({FacciaPreferiti, [this] { Preferiti.MettiInPasso(); }});
}

Collegamenti::~Collegamenti() {
  // The favourites window goes first: the main window must no longer reach it.
  Principale.TogliFacciaInPasso(FacciaPreferiti);
  Principale.ListePreferiti = {};
}

}  // namespace quorvin
