#pragma once
// Field codecs and small helpers every part of the program uses on the records.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/Dati.h"

namespace quorvin {

// Frequency in MHz of a transponder record's first 4 bytes with local oscillator `lo`; 0 = empty.
std::int32_t CalcolaFrequenza(const Byte* dati, int lo);
inline std::int32_t CalcolaFrequenza(const RecordTransponder& r, int lo) { return CalcolaFrequenza(r.b.data(), lo); }
// Same with the record's own oscillator (22 kHz bit).
inline std::int32_t CalcolaFrequenza(const RecordTransponder& r) { return CalcolaFrequenza(r, r.OscillatoreLocale()); }

// First two bytes as a little-endian unsigned 16-bit value.
std::int32_t WordToLong(const Byte* dati);

// A number given as text, as two big-endian bytes. Values outside 0..65535 wrap into 16 bits;
// callers that must refuse them check with LeggiIntero first.
std::string NumToWord(std::string_view testo);

// Highest slot 1..MaxCanali whose name's first byte is not 0; 0 when none.
std::int16_t UltimoCanale(const Dati& d);

// Text after the last "\" or "/"; "" when the path ends with one.
std::string EstraiNomeFile(std::string_view percorso);

// "SAT " followed by the letter of a satellite index (0 = "SAT A").
std::string ChiaveSatellite(int indice);

}  // namespace quorvin
