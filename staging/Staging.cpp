/*
 * Moves a finished read into the shared tables and gives the readers their text helpers for
 * cutting columns, dropping blanks and writing numbers.
 */
#include "staging/Staging.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

#include "data/Numeri.h"

namespace quorvin {

void ApplicaLettura(Dati& d, EsitoLetturaSDX& esito) {
  if (!esito.Letto) return;
  d.RecordSDX = std::move(esito.Tabella.Record);
  // Restores the full length whatever the reader left, so indices up to `MaxRecordSDX` stay valid.
  d.RecordSDX.resize(MaxRecordSDX + 1);
  d.NumRecordSDX = esito.Tabella.Num;
  if (esito.NomeSatellite) d.NomeSatelliteSDX = *esito.NomeSatellite;
  // The records were moved out, so the result must no longer claim any.
  esito.Tabella.Num = 0;
}

std::string VoceMancante(const Dati& d, int slot) {
  return Zeri(slot, 4) + " " + d.Canali[static_cast<std::size_t>(slot)].Nome();
}

// Columns 2 to 4 of "ABCDEF" are "BCD". The view points into `riga`, which must outlive it.
std::string_view Colonne(std::string_view riga, std::size_t da, std::size_t a) {
  if (da == 0 || da > riga.size() || a < da) return {};
  return riga.substr(da - 1, a - da + 1);
}

Decimale::Decimale(double valore) {
  char* const fine = buf_ + sizeof buf_;
  // The limits keep the cast defined; a NaN fails them and takes the general path.
  if (valore > -1e15 && valore < 1e15) {
    const auto n = static_cast<long long>(valore);
    if (static_cast<double>(n) == valore) {
      n_ = static_cast<std::size_t>(std::to_chars(buf_, fine, n).ptr - buf_);
      return;
    }
  }
  // Fixed, never an exponent: a field is read back by the number rule, which has none.
  const auto r = std::to_chars(buf_, fine, valore, std::chars_format::fixed);
  n_ = r.ec == std::errc{} ? static_cast<std::size_t>(r.ptr - buf_) : 0;
}

Decimale::Decimale(double valore, std::size_t cifre) : Decimale(valore) {
  // 42 with `cifre` 5 becomes "00042". A text already long enough, or a width beyond the buffer,
  // is left unpadded.
  if (n_ >= cifre || cifre > sizeof buf_) return;
  const std::size_t zeri = cifre - n_;
  std::memmove(buf_ + zeri, buf_, n_);
  std::memset(buf_, '0', zeri);
  n_ = cifre;
}

std::string SenzaSpazi(std::string_view testo) {
  std::string s;
  s.reserve(testo.size());
  for (char c : testo)
    if (c != ' ') s += c;
  return s;
}

}  // namespace quorvin
