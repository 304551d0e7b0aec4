#pragma once
// The internet download client: fetches the document at an address as bytes. Only http and
// https are fetched; the transfer is bounded in time, size and redirects. The Qt implementation
// lives in qt/; ScaricamentoFinto answers from a script in tests.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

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
  bool Riuscito() const { return Errore == ErroreScaricamento::Nessuno; }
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

// Scripted answers, one per call in order; every address asked is recorded. An address that is
// not http or https is refused without using an answer, as the real client does. A call the
// script does not provide for is a failure: recorded, and the program aborts at destruction
// when nobody read Verifica().
class ScaricamentoFinto : public Scaricamento {
 public:
  ScaricamentoFinto() = default;
  ~ScaricamentoFinto() override;
  ScaricamentoFinto(const ScaricamentoFinto&) = delete;
  ScaricamentoFinto& operator=(const ScaricamentoFinto&) = delete;

  // The next answer. `passi`: how many times the wait is called first (it may cancel).
  ScaricamentoFinto& Attendi(EsitoScaricamento esito, int passi = 1);
  const std::vector<std::string>& Indirizzi() const { return indirizzi_; }
  // "" when every call was scripted and every answer used.
  std::string Verifica();

  EsitoScaricamento Scarica(const std::string& indirizzo, const AttesaScaricamento& attendi,
                            const LimitiScaricamento& limiti = {}) override;

 private:
  struct Voce {
    EsitoScaricamento Esito;
    int Passi;
  };
  std::deque<Voce> copione_;
  std::vector<std::string> indirizzi_;
  std::vector<std::string> fallimenti_;
  bool letti_ = true;
};

}  // namespace quorvin
