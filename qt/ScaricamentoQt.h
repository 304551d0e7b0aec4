#pragma once
// The download client on QNetworkAccessManager: http and https only, bounded in time, size and
// redirects; the caller's wait keeps the window alive during the transfer.
#include <memory>

#include "platform/Scaricamento.h"

class QNetworkAccessManager;

namespace quorvin {

class ScaricamentoQt : public Scaricamento {
 public:
  ScaricamentoQt();
  ~ScaricamentoQt() override;
  ScaricamentoQt(const ScaricamentoQt&) = delete;
  ScaricamentoQt& operator=(const ScaricamentoQt&) = delete;

  EsitoScaricamento Scarica(const std::string& indirizzo, const AttesaScaricamento& attendi,
                            const LimitiScaricamento& limiti = {}) override;

 private:
  std::unique_ptr<QNetworkAccessManager> rete_;
};

}  // namespace quorvin
