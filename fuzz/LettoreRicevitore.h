#pragma once
// What both receiver-file targets check: never a crash; a refusal carries its message; a read
// holds no more channels than the list, each record passes the reader's own check, and every
// record either converts into its slot or leaves the slot empty.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "staging/ConvertiSDX.h"
#include "staging/LettoriRicevitori.h"

namespace quorvin {

template <typename Lettore, typename Controllo>
int ProvaLettoreRicevitore(const std::uint8_t* data, std::size_t size, Lettore leggi, Controllo recordValido) {
  static Dati* const d = [] {
    auto* x = new Dati;
    x->MaxCanali = 999;
    x->NumTransponder = 254;
    return x;
  }();
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  EsitoLetturaSDX e = leggi(*d, file);
  if (e.Letto != e.Errore.empty()) std::abort();
  if (!e.Letto) return 0;
  if (e.Tabella.Num < 0 || e.Tabella.Num > d->MaxCanali) std::abort();
  for (int i = 1; i <= e.Tabella.Num; ++i) {
    const DatiSDX& r = e.Tabella.Record[static_cast<std::size_t>(i)];
    if (r.Satellite() > 1 || r.Polarizzazione() > 1 || !recordValido(r)) std::abort();
  }
  ApplicaLettura(*d, e);
  ContoConversione conto;
  const auto esiti = ConvertiTuttiSDX(*d, d->NumRecordSDX, conto);
  for (std::size_t i = 0; i < esiti.size(); ++i)
    if (esiti[i].Esito != EsitoConversione::Convertito && !d->Canali[i + 1].Vuoto()) std::abort();
  return 0;
}

}  // namespace quorvin
