#pragma once
// The flash image: 524,288 bytes in eight 65,536-byte blocks, each starting with a table of eight
// little-endian section offsets (0x0000 and 0xFFFF unused). Sections: "TCS" (30-byte channel
// records), "TPT" (12-byte transponder records), "Support" (holds the "config.pre" favourites).
// The loader and the writer work on the image's bytes in memory.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Dati.h"

namespace quorvin {

constexpr std::size_t DimensioneTestataSezione = 36;

// Where the favourites data of a Support section lie in its block.
struct PosizionePreferiti {
  std::size_t Inizio = 0;     // offset in the block
  std::size_t Lunghezza = 0;  // L, always > 0
};

// Finds "config.pre" inside the data of the Support section whose header is at `P` with size
// `dimensione`. The data start 20 bytes after the name and end just before P + dimensione - 1.
// False when the name is not inside the section's data, when L would be 0 or less, or when the
// data would leave the block: then the favourites are neither read nor written.
bool TrovaPreferiti(const Byte* blocco, std::size_t P, std::size_t dimensione, PosizionePreferiti& pos);

// The loader's walk over an image's TCS and TPT sections, for readers of another image: each in
// table order, with the block it lies in, the offset of its first record and how many records
// the loader reads of it (channel records up to the block's last readable offset; transponder
// records at most 254, a record that would leave the block reads as zeros).
struct SezioneCanali {
  bool TCS = false;  // else TPT
  const Byte* Blocco = nullptr;
  std::size_t Dati = 0;
  std::size_t Record = 0;
};
void PerOgniSezioneCanali(std::string_view immagine, const std::function<void(const SezioneCanali&)>& f);

struct EsitoCaricaFlash {
  // Messages to show, in order: the notices of transponders that found no free slot
  // ("Superato il numero di transponders gestibili ..."), the favourites failures.
  std::vector<std::string> Messaggi;
};

// Loads an image into the tables. `Accoda` 0: fresh load (every channel slot, the transponder
// records, the favourites and the favourites window's lists and names are cleared first; the
// window is filled from the image); otherwise the image's channels go from slot Accoda + 1 on,
// transponders are merged with the loaded ones and the favourites are left alone. Channels stop at `NumCanali`. An image of
// another length is read as if cut or padded with 0x00 to 524,288 bytes; a negative `Accoda`
// counts as 0.
EsitoCaricaFlash CaricaFlash(Dati& d, std::string_view immagine, int Accoda);

struct EsitoScriviFlash {
  bool Scritta = false;  // false: nothing was written; `Errore` says why
  std::string Errore;
  // Used transponder slots beyond what a TPT section of the image has room for (the largest
  // count over its TPT sections; every used slot when the image has no TPT section); those
  // transponders are not in the written image.
  int TranspondersEsclusi = 0;
  // Failures of the favourites refresh, "CaricaFormPreferiti - ...", to show.
  std::vector<std::string> Messaggi;
};

// Patches the TCS, TPT and (layout 2 only) favourites data of an existing image in place, by
// `TipoFlash`; every other byte stays, and no section's writes reach the header of the section
// after it, whatever sizes a malformed image declares. Sets `SezioniTCS` and `SezioniPreferiti`.
// Takes the list names from `Preferiti.Label1` and puts them where the next load of this image
// reads them (by the image's own favourites length). An image that is not 524,288 bytes is
// refused unchanged.
EsitoScriviFlash ScriviFlash(Dati& d, std::string& immagine);

// ScriviFlash into the image file at `percorso`, all or nothing: the file is read whole, patched
// in memory and replaced through a temporary file beside it. On any failure the file and the
// tables are left as they were, and `Errore` names the file.
EsitoScriviFlash ScriviFlashSuFile(Dati& d, const std::string& percorso);

}  // namespace quorvin
