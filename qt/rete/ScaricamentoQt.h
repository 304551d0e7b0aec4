#pragma once
// The download client on QNetworkAccessManager: http and https only, bounded in time, size and
// redirects; the caller's wait keeps the window alive during the transfer. It is a module of its
// own (ModuloRete): the network library and what it pulls in load only when a download starts.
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

// The module's file name beside the program, and its entry point.
inline constexpr const char* ModuloRete = "libquorvin_rete.so";
inline constexpr const char* IngressoModuloRete = "quorvin_nuovo_scaricamento";

}  // namespace quorvin
