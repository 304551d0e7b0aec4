#pragma once
// The rules of an edit made in the grid, on the tables alone: a channel or transponder record
// rebuilt from the texts of a grid row, the entries the cell editors offer, and a channel added
// to a favourite list. Nothing here touches a control; the main window applies the results.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/Dati.h"

namespace quorvin {

// The 11 cell texts of one grid row, column 0 (the slot number) first.
using TestiRiga = std::array<std::string, 11>;

inline constexpr const char* MessaggioFrequenza22k = "Valore Frequenza e 22Kz incoerenti";
inline constexpr const char* MessaggioRigaNonCanale = "La riga non corrisponde a un canale della lista";
inline constexpr const char* MessaggioRigaNonTransponder = "La riga non corrisponde a un transponder della lista";

struct EsitoCanale {
  std::string Errore;  // "" = store it
  int Canale = 0;
  bool Svuota = false;  // the name is empty: the slot is cleared
  RecordCanale Record;
};

// The channel of a row of the channel view. Every value is checked before anything is stored:
// a transponder outside 0..255 or a PID/id outside 0..65535 is refused with a message naming
// the column.
EsitoCanale CanaleDaTesti(const Dati& d, const TestiRiga& celle);

// Encryption byte of the "Codifica" and "Attivo" texts: a code beginning with "A4" is 0xA4,
// otherwise its first two characters are read as digits; an inactive channel gets 0.
Byte CodificaDaTesti(std::string_view codifica, std::string_view attivo);

struct EsitoTransponder {
  std::string Errore;  // "" = store it
  int Slot = 0;
  std::string Testo22k;  // the 22 kHz switch the frequency gives, "On" or "Off" ("" when not reached)
  RecordTransponder Record;
  std::string Bouquet;  // column 10: the bouquet name, "Nessuno" when none matches
};

// The transponder of a row of the transponder view: all fields are checked first, and a row
// that fails stores nothing.
EsitoTransponder TransponderDaTesti(const Dati& d, const TestiRiga& celle);

// Stores a successful result; the bouquet code stays as it was.
void ApplicaTransponder(Dati& d, const EsitoTransponder& e);

// Entries of the "Transponder" editor: "" then every slot 1..254 with a stored frequency of at
// least 1 MHz, as three digits.
std::vector<std::string> VociTransponder(const Dati& d);
// The entry to select first for a cell's text: 0 (the empty one) for an empty, "255" or zero
// text, the entry of the same number otherwise, -1 when no entry has it.
int VoceTransponderIniziale(const std::vector<std::string>& voci, std::string_view cella);

// ---- Favourite lists from the grid -----------------------------------------------------------

// The block holds all eight lists (and so the names after them).
bool BloccoPreferitiCompleto(const Dati& d);
// Caption of list k in the popup: its eight name bytes with NULs as blanks, " (", the number of
// entries in three digits, ")".
std::string DidascaliaPreferiti(const Dati& d, int k);
// Appends channel `canale` (1..3996) to window list k (0..7), its name cut at the first NUL
// as a load of the block shows it, and rewrites that list in the block. False, nothing
// changed, when the list already holds 128 entries.
bool AggiungiAPreferiti(Dati& d, int k, int canale);

}  // namespace quorvin
