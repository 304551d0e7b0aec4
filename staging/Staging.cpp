#include "staging/Staging.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace quorvin {

void ApplicaLettura(Dati& d, EsitoLetturaSDX& esito) {
  if (!esito.Letto) return;
  d.RecordSDX = std::move(esito.Tabella.Record);
  d.RecordSDX.resize(MaxRecordSDX + 1);
  d.NumRecordSDX = esito.Tabella.Num;
  if (esito.NomeSatellite) d.NomeSatelliteSDX = *esito.NomeSatellite;
  esito.Tabella.Num = 0;
}

std::string_view Colonne(std::string_view riga, std::size_t da, std::size_t a) {
  if (da == 0 || da > riga.size() || a < da) return {};
  return riga.substr(da - 1, a - da + 1);
}

std::string TestoDecimale(double valore) {
  if (valore == 0) return "0";
  if (std::fabs(valore) < 1e15 && valore == std::trunc(valore))
    return std::to_string(static_cast<long long>(valore));
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, valore);
  return std::string(buf, r.ptr);
}

std::string SenzaSpazi(std::string_view testo) {
  std::string s;
  s.reserve(testo.size());
  for (char c : testo)
    if (c != ' ') s += c;
  return s;
}

}  // namespace quorvin
