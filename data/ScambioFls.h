#pragma once
// The ".fls" exchange file: 30-byte records holding the channel and transponder records exactly
// as the flash image stores them, then the favourites block. The writer returns the file's
// bytes; the reader parses a whole file before anything changes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/Dati.h"

namespace quorvin {

constexpr std::size_t DimensioneRecordFls = 30;
// The largest file the writer makes: the three headers, every channel and transponder record,
// and a favourites block as long as a section can hold.
constexpr std::size_t DimensioneMassimaFls =
    DimensioneRecordFls * (3 + SlotCanali + SlotTransponder) + (65535 + DimensioneRecordFls - 1) / DimensioneRecordFls * DimensioneRecordFls;

inline constexpr const char* MessaggioFlsSconosciuto = "Formato input sconosciuto";

// The whole file for channels 1..NumCanali, transponders 1..NumTransponder and the favourites
// block. An empty block is written with its header and length 0000, so the file reads back.
std::string EsportaFls(const Dati& d);

// What a complete file puts into the tables.
struct ImportFls {
  std::int16_t NumCanaliFile = 0;  // channel records in the file; NumCanali itself is not changed
  std::int16_t NumTransponder = 0;
  std::array<RecordCanale, SlotCanali + 1> Canali{};  // slots past the file's records are empty
  std::array<RecordTransponder, SlotTransponder + 1> Transponder{};
  std::string BloccoPreferiti;
};

struct EsitoFls {
  std::string Messaggio;  // the refusal to show (OK, application title); "" for a complete file
  ImportFls Import;       // meaningful only for a complete file
  bool Completo() const { return Messaggio.empty(); }
};

// Parses a whole file. A wrong header, a count out of range (channels 1..3996, transponders
// 1..254) or a file that ends before its last record is refused.
EsitoFls LeggiFls(std::string_view bytes);

// Replaces every channel slot, every transponder record, NumTransponder and BloccoPreferiti.
// NumCanali and the transponders' bouquet names stay as they were.
void ApplicaImport(Dati& d, const ImportFls& import);

}  // namespace quorvin
