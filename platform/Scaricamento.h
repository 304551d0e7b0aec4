#pragma once
// The internet download client: fetches the document at an address as bytes. Only http and
// https are fetched; the transfer is bounded in time, size and redirects. The Qt implementation
// lives in qt/; tests/support has a scripted one.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace quorvin {

enum class ErroreScaricamento : std::uint8_t {
  Nessuno,      // the whole answer arrived with a success status
  Indirizzo,    // not an http or https address
  Connessione,  // no answer: refused, unknown host, broken transfer, ...
  Http,         // the server answered with an error status (Dati holds its page)
  Tempo,        // the time limit passed
  Dimensione,   // the answer is longer than the size limit
  Rinvio,       // a redirect to another scheme, from https to http, or too many
  Annullato,    // the wait answered false (the window is being closed)
  Troncata,     // the answer began with a success status and broke off before its end
  Tls,          // the TLS handshake failed (what answered is no TLS server, ...)
  Certificato,  // the server's certificate is not trusted (self-signed, expired, other host)
};

struct LimitiScaricamento {
  int TempoMassimoMs = 60000;
  std::size_t DimensioneMassima = std::size_t{8} * 1024 * 1024;
  int RinviiMassimi = 5;
};

struct EsitoScaricamento {
  ErroreScaricamento Errore = ErroreScaricamento::Nessuno;
  int StatoHttp = 0;
  std::string Descrizione;  // what went wrong, "" on success
  std::string Dati;         // the answer's body (complete only on success)
  // The transfer's result code: 0 = success.
  int Codice() const { return static_cast<int>(Errore); }
};

// Called over and over while a transfer runs: handles pending events once (waiting for one)
// and answers false to cancel the transfer.
using AttesaScaricamento = std::function<bool()>;

class Scaricamento {
 public:
  virtual ~Scaricamento() = default;
  // Returns when the transfer has ended, well or badly.
  virtual EsitoScaricamento Scarica(const std::string& indirizzo, const AttesaScaricamento& attendi,
                                    const LimitiScaricamento& limiti = {}) = 0;
};

// "http://" or "https://" (either case) followed by something.
bool IndirizzoAmmesso(const std::string& indirizzo);

// The user's words for a failure (`stato`: the HTTP status, when there was one).
std::string DescrizioneErrore(ErroreScaricamento errore, int stato = 0);

}  // namespace quorvin
