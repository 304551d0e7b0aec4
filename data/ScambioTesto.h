#pragma once
// The program's own text exchange file: channels, transponders and the eight favourite lists in
// fixed columns, one line each, lines ended by CR LF. The writer returns the file's bytes; the
// reader parses a whole file before anything changes, so a broken file leaves the tables alone.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/Dati.h"

namespace quorvin {

// A text import starts from this many NUL bytes for the favourites block.
constexpr std::size_t LunghezzaPreferitiTesto = 2291;

inline constexpr const char* MessaggioTestoCanali = "Formato file invalido (Canali) per ";
inline constexpr const char* MessaggioTestoTransponders = "Formato file invalido (Transponders) per ";
inline constexpr const char* MessaggioTestoPreferiti = "Formato file invalido (PREFERITI) per ";

// The three sections; each returns its lines, CR LF included. The favourites are written from
// the favourites window's copy (`Dati::Preferiti`), and only when the block holds favourites.
std::string ScriviCanaliTesto(const Dati& d);
std::string ScriviTransponderTesto(const Dati& d);
std::string ScriviPreferitiTesto(const Dati& d);

// The whole file: the three sections in order.
std::string EsportaTesto(const Dati& d);

// What a complete file puts into the tables.
struct ImportTesto {
  std::int16_t NumCanali = 0;
  std::int16_t NumTransponder = 0;
  // Every slot as it will be: slots the file does not name are empty.
  std::array<RecordCanale, SlotCanali + 1> Canali{};
  std::array<DatiTransponder, SlotTransponder + 1> Transponder{};
  std::string BloccoPreferiti;
};

enum class ErroreTesto { Nessuno, Canali, Transponders, Preferiti };

struct EsitoTesto {
  ErroreTesto Errore = ErroreTesto::Nessuno;
  std::string Messaggio;  // the refusal to show (OK, application title); "" for a complete file
  ImportTesto Import;     // meaningful only when Errore is Nessuno
  bool Completo() const { return Errore == ErroreTesto::Nessuno; }
};

// Parses a whole file. Reads from `d` the channel capacity (MaxCanali), the symbol-rate table
// (TabellaSRInput) and the bouquet names of the transponder slots the file does not list,
// which stay. Every channel slot and transponder record starts empty.
// `percorso` only ends the refusal's message.
EsitoTesto LeggiTesto(std::string_view bytes, const Dati& d, std::string_view percorso);

// Puts a parsed file into the tables: NumCanali, NumTransponder, channels, transponder records,
// the bouquet names the file gave, BloccoPreferiti. The favourites window is not refilled.
void ApplicaImport(Dati& d, const ImportTesto& import);

}  // namespace quorvin
