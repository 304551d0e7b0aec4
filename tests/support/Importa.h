#pragma once
// The road the program takes with an exchange file: the file is read whole, and the tables are
// replaced only when it was complete. Answers the refusal's message, "" when they were replaced.
#include <string>

#include "data/Dati.h"

namespace quorvin {

template <class Esito>
std::string ApplicaSeCompleto(Dati& d, const Esito& letto) {
  if (letto.Completo()) ApplicaImport(d, letto.Import);
  return letto.Messaggio;
}

}  // namespace quorvin
