/*
 * Plays back queued download results in place of a network. Attendi appends to the script and
 * Scarica takes from its front, while failures collect in a list that Verifica reports and the
 * destructor checks. The flag letti_ links the three: it tells whether the failures so far have
 * been read.
 */
#include "support/ScaricamentoFinto.h"

#include <cstdio>
#include <cstdlib>

namespace quorvin {

ScaricamentoFinto::~ScaricamentoFinto() {
  if (letti_ || fallimenti_.empty()) return;
  std::fprintf(stderr, "ScaricamentoFinto: failures nobody checked:\n");
  for (const auto& f : fallimenti_) std::fprintf(stderr, "  %s\n", f.c_str());
  std::abort();
}

ScaricamentoFinto& ScaricamentoFinto::Attendi(EsitoScaricamento esito, int passi) {
  copione_.push_back({std::move(esito), passi});
  return *this;
}

std::string ScaricamentoFinto::Verifica() {
  letti_ = true;
  std::string s;
  for (const auto& f : fallimenti_) s += f + "\n";
  if (!copione_.empty()) s += std::to_string(copione_.size()) + " scripted download(s) never asked for\n";
  return s;
}

EsitoScaricamento ScaricamentoFinto::Scarica(const std::string& indirizzo, const AttesaScaricamento& attendi,
                                             const LimitiScaricamento&) {
  indirizzi_.push_back(indirizzo);
  EsitoScaricamento e;
  if (!IndirizzoAmmesso(indirizzo)) {
    e.Errore = ErroreScaricamento::Indirizzo;
    e.Descrizione = DescrizioneErrore(e.Errore);
    return e;
  }
  if (copione_.empty()) {
    fallimenti_.push_back("unscripted download of " + indirizzo);
    // A failure after an earlier Verifica() counts as unread again, so the destructor still aborts
    // for it.
    letti_ = false;
    e.Errore = ErroreScaricamento::Connessione;
    e.Descrizione = "unscripted";
    return e;
  }
  Voce v = std::move(copione_.front());
  copione_.pop_front();
  // The answer has already left the script here, so a cancelled download uses it up too.
  for (int i = 0; i < v.Passi; ++i) {
    if (attendi && !attendi()) {
      e.Errore = ErroreScaricamento::Annullato;
      e.Descrizione = DescrizioneErrore(e.Errore);
      return e;
    }
  }
  return v.Esito;
}

}  // namespace quorvin
