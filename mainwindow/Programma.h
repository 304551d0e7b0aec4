#pragma once
// The two forms of the program and the links between them: the trees that CaricaTP rebuilds,
// the favourites window shown and closed by the main window, and the commands of the trees,
// the search and the exchange files on their menus and toolbar keys.
#include <cstdint>

#include "data/Dati.h"
#include "mainwindow/CopiaTCSTPT.h"
#include "mainwindow/ListePreferiti.h"
#include "platform/Servizi.h"

namespace quorvin {

class Programma {
 public:
  Programma(Dati& dati, Servizi& servizi);
  Programma(const Programma&) = delete;
  Programma& operator=(const Programma&) = delete;

  CopiaTCSTPT Principale;
  ListePreferiti Preferiti;
};

}  // namespace quorvin
