#include "platform/Scaricamento.h"

#include <cstdio>
#include <cstdlib>

namespace quorvin {

namespace {

bool IniziaCon(const std::string& s, const char* prefisso) {
  std::size_t i = 0;
  for (; prefisso[i] != '\0'; ++i) {
    if (i >= s.size()) return false;
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefisso[i]) return false;
  }
  return s.size() > i;
}

}  // namespace

bool IndirizzoAmmesso(const std::string& indirizzo) {
  return IniziaCon(indirizzo, "http://") || IniziaCon(indirizzo, "https://");
}

std::string DescrizioneErrore(ErroreScaricamento errore, int stato) {
  switch (errore) {
    case ErroreScaricamento::Nessuno: return {};
    case ErroreScaricamento::Indirizzo: return "indirizzo non ammesso (solo http e https)";
    case ErroreScaricamento::Connessione: return "connessione non riuscita";
    case ErroreScaricamento::Http: return "risposta del server " + std::to_string(stato);
    case ErroreScaricamento::Tempo: return "tempo scaduto";
    case ErroreScaricamento::Dimensione: return "risposta troppo lunga";
    case ErroreScaricamento::Rinvio: return "rinvio non ammesso";
    case ErroreScaricamento::Annullato: return "scaricamento annullato";
    case ErroreScaricamento::Troncata: return "risposta interrotta prima della fine";
    case ErroreScaricamento::Tls: return "negoziazione TLS non riuscita";
    case ErroreScaricamento::Certificato: return "certificato del server non attendibile";
  }
  return {};
}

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
    letti_ = false;
    e.Errore = ErroreScaricamento::Connessione;
    e.Descrizione = "unscripted";
    return e;
  }
  Voce v = std::move(copione_.front());
  copione_.pop_front();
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
