#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/Scaricamento.h"

namespace quorvin {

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
