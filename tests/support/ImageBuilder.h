#pragma once
// Builds 524,288-byte flash images for tests, fuzz seeds, benchmarks and the demo: any section
// table (unused entries, foreign names, broken sizes, a section as the last entry) and realistic
// images of the three layouts.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/Dati.h"

namespace quorvin::prova {

// Blocks are numbered 1..8; offsets are within the block.
class ImageBuilder {
 public:
  // Every byte `riempimento` (erased flash: 0xFF) and every table entry unused (0xFFFF).
  explicit ImageBuilder(Byte riempimento = 0xFF);
  // Starts from `base` (cut or padded with 0xFF to 524,288 bytes), every table entry unused.
  explicit ImageBuilder(std::string base);

  // Table entry `voce` (0..7) := `valore` as it stands (0x0000 and 0xFFFF mean unused).
  ImageBuilder& Voce(int blocco, int voce, std::uint16_t valore);
  // A 36-byte header at P: the name NUL-padded to 10 bytes, the size, 24 NUL bytes. No entry.
  ImageBuilder& Testata(int blocco, std::size_t P, std::string_view nome, std::uint16_t dimensione);
  // Header at P, the block's next entry pointing at it, and `dati` from P + 36 (cut at the block end).
  ImageBuilder& Sezione(int blocco, std::size_t P, std::string_view nome, std::uint16_t dimensione,
                        std::string_view dati = {});
  // A TCS of `record` records: `canali` first, then empty records; size record * 30.
  ImageBuilder& TCS(int blocco, std::size_t P, const std::vector<RecordCanale>& canali, std::size_t record);
  // A TPT of `record` records: `tp` first, then empty records; size record * 12.
  ImageBuilder& TPT(int blocco, std::size_t P, const std::vector<RecordTransponder>& tp, std::size_t record);
  // A Support section whose data are `prima`, then the entry "config.pre" with 10 further bytes,
  // the favourites data and 37 bytes that close the section, so that the favourites read back are
  // exactly `preferiti`. Size = 57 + prima + preferiti.
  ImageBuilder& Support(int blocco, std::size_t P, std::string_view preferiti, std::string_view prima = {});
  // Raw bytes at an offset of a block (cut at the block end).
  ImageBuilder& Scrivi(int blocco, std::size_t offset, std::string_view byte);

  const std::string& Immagine() const { return img_; }
  std::string& Immagine() { return img_; }

  // Offset of a block's byte in the image.
  static std::size_t Posizione(int blocco, std::size_t offset) {
    return (static_cast<std::size_t>(blocco) - 1) * DimensioneBlocco + offset;
  }

 private:
  std::string img_;
  std::array<int, 8> prossima_{};
};

// Bytes of records, for Sezione().
std::string ByteDi(const RecordCanale& c);
std::string ByteDi(const RecordTransponder& t);

// A channel record; the name is blank-padded to 16 unless `nul` asks for NUL padding.
RecordCanale Canale(std::string_view nome, int transponder, std::uint16_t sid, std::uint16_t vpid,
                    std::uint16_t apid, Byte codifica = 0x04, bool nul = false);
// A transponder at `mhz` with the given `Flag` byte (bit 0: 22 kHz and the 10,600 MHz oscillator).
RecordTransponder TransponderConFlag(int mhz, Byte flag, std::uint16_t tid, std::uint16_t nid, Byte canali,
                                     Byte sr, Byte fec);
// A transponder at `mhz`: from 11,700 MHz on the 10,600 MHz oscillator (22 kHz bit), else 9,750.
RecordTransponder TransponderMHz(int mhz, bool orizzontale, int satellite, std::uint16_t tid = 1,
                                 std::uint16_t nid = 1, Byte sr = 0, Byte fec = 2, Byte canali = 0);
// A favourites block of `lunghezza` bytes (at least 241): the eight lists from its start, the
// names (NUL-padded to 8) at lunghezza - 241 + 8k, NUL bytes elsewhere.
std::string BloccoPreferiti(const std::array<std::vector<int>, 8>& liste,
                            const std::array<std::string, 8>& nomi, std::size_t lunghezza = 2488);

// What a realistic image holds: channel 1, transponder 1 first.
struct ContenutoImmagine {
  std::vector<RecordCanale> Canali;
  std::vector<RecordTransponder> Transponder;
  std::array<std::vector<int>, 8> Liste;
  std::array<std::string, 8> Nomi;
  std::string Preferiti;  // the favourites data, 2,488 bytes
};
// `canali` channels (TV, radio and service, active and inactive, several encryption codes) on
// `transponder` transponders of satellites A and B, eight named favourite lists.
ContenutoImmagine ContenutoRealistico(int canali, int transponder);

// Where a section of a realistic image lies.
struct SezioneImmagine {
  int Blocco;
  std::size_t P;
  std::string Nome;
  std::size_t Dimensione;
};
// Layout 1: block 1 holds a TCS of 999 records, a TPT of 254 and the Support; layout 2: a TCS of
// 1,998 records in blocks 1 and 2, the TPT after the first, the Support after the second; layout
// 3: block 1 a TCS of 2,000 and the TPT, block 2 the Support. Block 3 has a foreign section.
std::vector<SezioneImmagine> SezioniRealistiche(int layout);
// The image of that layout. Bytes no section covers (and the header bytes that are not
// interpreted) are fixed pseudo-random bytes, so a test sees any byte a writer should not touch.
std::string ImmagineRealistica(int layout, const ContenutoImmagine& contenuto);
std::string ImmagineRealistica(int layout, int canali = 300, int transponder = 36);

// Channels that a realistic layout holds.
int CapacitaLayout(int layout);

// Empty tables as the options check leaves them for output layout `tipo` (1, 2, 3) and
// `canali` channels to load: NumCanali (cut to the layout's capacity), MaxCanali, TipoFlash,
// NumTransponder 254.
std::unique_ptr<Dati> NuoviDati(int tipo = 2, int canali = 3996);

}  // namespace quorvin::prova
