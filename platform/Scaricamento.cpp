#include "platform/Scaricamento.h"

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

}  // namespace quorvin
