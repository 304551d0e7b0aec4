#pragma once
// Satellites and bouquets ("Bouquets.txt"), and the rule by which a transponder gets its bouquet.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/Dati.h"

namespace quorvin {

constexpr int MaxSatelliti = 25;  // Satelliti(1..25)
constexpr int MaxBouquets = 254;  // Bouquets(1..254)

// What a read of "Bouquets.txt" leaves for the caller: the entries of `ListaErrori` in order,
// and whether a satellite line was faulty. When `Errore` is set the caller shows FrameErrori
// ("Errori di caricamento Bouquets") with these entries, waits for its OK and ends the program;
// otherwise the entries (dropped bouquet lines) are not shown.
struct EsitoBouquets {
  std::vector<std::string> ListaErrori;
  bool Errore = false;
};

// Rebuilds Satelliti, NumSatelliti, Bouquets and NumBouquets from the bytes of the file; the
// bouquet rows end sorted by code unless `Errore` is set.
EsitoBouquets LeggiBouquets(Dati& d, std::string_view testo);

// Reads "Bouquets.txt" in the program folder. A file that is missing or cannot be read counts
// as one without satellites or bouquets.
EsitoBouquets CaricaBouquets(Dati& d);

// First row (in the sorted order) with satellite key `chiave` and a frequency within 3 MHz
// (exclusive) of `frequenza`; nullptr when none matches.
const RigaBouquet* TrovaBouquet(const Dati& d, std::string_view chiave, std::int32_t frequenza);

// Gives transponder slot `t` its bouquet: the match's name and code, else "Nessuno" with the
// code left as it was.
void AssegnaBouquet(Dati& d, int t);

}  // namespace quorvin
