#pragma once
// The whole program as it runs: tables, services, the forms and their Qt faces. main(), the Qt
// tests and the start-up benchmark build it the same way.
#include <memory>
#include <string>

#include "data/Dati.h"
#include "mainwindow/Collegamenti.h"
#include "mainwindow/CopiaTCSTPT.h"
#include "qt/FinestraPreferitiQt.h"
#include "qt/FinestraPrincipale.h"
#include "qt/ServiziQt.h"

namespace quorvin {

inline constexpr const char* TitoloApplicazione = "Quorvin";

class Applicazione {
 public:
  // `cartella` is the program folder, where the settings files live.
  // `servizi` replaces the Qt services (the tests answer the dialogs with their own).
  explicit Applicazione(const std::string& cartella, std::unique_ptr<ServiziQt> servizi = nullptr);
  ~Applicazione();

  // Form_Load: shows the window and reads "Bouquets.txt". False when the program ended there.
  bool Avvia();

  Dati& dati() { return *dati_; }
  ServiziQt& servizi() { return *servizi_; }
  CopiaTCSTPT& form() { return *form_; }
  FinestraPrincipale& finestra() { return *finestra_; }
  ListePreferiti& preferiti() { return collegamenti_->Preferiti; }
  // The favourites window's face, built the first time the window is shown (or asked for).
  FinestraPreferitiQt& finestraPreferiti();

 private:
  std::unique_ptr<Dati> dati_;
  std::unique_ptr<ServiziQt> servizi_;
  std::unique_ptr<CopiaTCSTPT> form_;
  std::unique_ptr<Collegamenti> collegamenti_;
  std::unique_ptr<FinestraPrincipale> finestra_;
  std::unique_ptr<FinestraPreferitiQt> finestra_preferiti_;
};

// Loads Qt's own Italian translations, so the standard dialogs speak Italian.
void CaricaTraduzioni();

}  // namespace quorvin
