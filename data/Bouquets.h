#pragma once
// Satellites and bouquets ("Bouquets.txt"), and the rule by which a transponder gets its bouquet.
#include <cstdint>
#include <span>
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
// as one without satellites or bouquets; one above the bound of texts is a faulty file.
EsitoBouquets CaricaBouquets(Dati& d);

// The match rule, in two steps that every reader of transponders goes through (IndiceBouquet
// keeps the first step's result for a whole table):
// 1. the rows whose satellite key is `chiave`, byte for byte, in the sorted order, each with its
//    frequency column read as a number;
struct RigaLetta {
  const RigaBouquet* Riga;
  double Mhz;
};
std::vector<RigaLetta> RigheDelSatellite(const Dati& d, std::string_view chiave);
// 2. the first of them whose frequency v has v - 3 < `frequenza` < v + 3; nullptr when none.
const RigaBouquet* PrimoBouquet(std::span<const RigaLetta> righe, std::int32_t frequenza);

// Both steps for one transponder with satellite key `chiave` at `frequenza` MHz.
const RigaBouquet* TrovaBouquet(const Dati& d, std::string_view chiave, std::int32_t frequenza);

// A transponder's bouquet fields from the row found: its name and code, else "Nessuno" with the
// code left as it was.
void ImpostaBouquet(DatiTransponder& tp, const RigaBouquet* riga);

// Gives transponder slot `t` its bouquet.
void AssegnaBouquet(Dati& d, int t);

}  // namespace quorvin
