#pragma once
// What the main window leaves to be wired in from outside: the trees that CaricaTP rebuilds and
// the favourites window it shows, closes and brings in step after every command (an entry of
// its FacceInPasso). Made right after the window, destroyed before it.
#include "mainwindow/CopiaTCSTPT.h"
#include "mainwindow/ListePreferiti.h"

namespace quorvin {

class Collegamenti {
 public:
  explicit Collegamenti(CopiaTCSTPT& principale);
  ~Collegamenti();
  Collegamenti(const Collegamenti&) = delete;
  Collegamenti& operator=(const Collegamenti&) = delete;

  CopiaTCSTPT& Principale;
  ListePreferiti Preferiti;
};

}  // namespace quorvin
