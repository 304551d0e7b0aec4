#pragma once
// Small lists for the utility tests: channels named by a letter, favourites read back as numbers.
#include <memory>
#include <string>
#include <vector>

#include "data/Dati.h"
#include "data/Record.h"
#include "support/ImageBuilder.h"

namespace quorvin::prova {

inline std::unique_ptr<Dati> DatiUtilita() {
  auto d = NuoviDati(2);
  d->BloccoPreferiti = BloccoPreferiti({}, {});
  return d;
}

inline RecordCanale TV(std::string_view nome, int tp = 1, std::uint16_t sid = 1) {
  return Canale(nome, tp, sid, 100, 101);
}
inline RecordCanale Radio(std::string_view nome, int tp = 1, std::uint16_t sid = 1) {
  return Canale(nome, tp, sid, 0, 201);
}
inline RecordCanale Servizio(std::string_view nome, int tp = 1, std::uint16_t sid = 1) {
  return Canale(nome, tp, sid, 65535, 65535);
}

// The first letters of the names of n slots from `da`; '.' for an empty slot.
inline std::string Lettere(const Dati& d, int n, int da = 1) {
  std::string s;
  for (int k = da; k < da + n; ++k) {
    const RecordCanale& c = d.Canali[static_cast<std::size_t>(k)];
    s += c.Vuoto() ? '.' : static_cast<char>(c.b[0]);
  }
  return s;
}

// The entries of favourite list `lista` up to its first 0.
inline std::vector<int> ListaPreferiti(const Dati& d, int lista) {
  std::vector<int> v;
  for (std::size_t p = 256 * static_cast<std::size_t>(lista); p + 2 <= 256 * static_cast<std::size_t>(lista) + 256;
       p += 2) {
    const int n = LeggiBE16(reinterpret_cast<const Byte*>(d.BloccoPreferiti.data() + p));
    if (n == 0) break;
    v.push_back(n);
  }
  return v;
}

inline void ImpostaPreferiti(Dati& d, int lista, const std::vector<int>& voci) {
  for (std::size_t i = 0; i < 128; ++i)
    ScriviBE16(reinterpret_cast<Byte*>(d.BloccoPreferiti.data() + 256 * static_cast<std::size_t>(lista) + 2 * i),
               static_cast<std::uint16_t>(i < voci.size() ? voci[i] : 0));
}

}  // namespace quorvin::prova
