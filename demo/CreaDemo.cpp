// Writes the demo images: demo-layout2.dat, a layout-2 image holding a few hundred channels on
// 36 transponders of satellites A and B with eight named favourite lists, and demo-vuota.dat,
// an image of the same layout without channels to save into.
// With --corpus DIR it writes the seed corpus of the image loader's fuzz target instead.
#include <cstdio>
#include <string>

#include "data/File.h"
#include "support/ImageBuilder.h"

using namespace quorvin;
using namespace quorvin::prova;

namespace {

bool Scrivi(const std::string& percorso, const std::string& byte) {
  std::string errore;
  if (ScriviFileAtomico(percorso, byte, &errore)) return true;
  std::fprintf(stderr, "%s: %s\n", percorso.c_str(), errore.c_str());
  return false;
}

// Small images: the fuzz target pads its input to 524,288 bytes.
bool Corpus(const std::string& cartella) {
  const ContenutoImmagine c = ContenutoRealistico(12, 4);
  const std::vector<RecordCanale> canali(c.Canali.begin(), c.Canali.end());
  bool ok = true;

  ImageBuilder semplice(0x00);
  semplice.TCS(1, 16, canali, 12).TPT(1, 412, c.Transponder, 4).Support(1, 496, c.Preferiti);
  ok &= Scrivi(cartella + "/semplice.bin", semplice.Immagine().substr(0, 496 + 36 + 2545));

  // Unused entries, a foreign section, a TCS as the last entry.
  ImageBuilder voci(0x00);
  voci.Voce(1, 0, 0xFFFF).Voce(1, 1, 0x0000);
  voci.Sezione(1, 32, "Boot", 40, std::string(40, 'b'));
  voci.TPT(1, 108, c.Transponder, 4);
  voci.TCS(1, 200, canali, 12);
  ok &= Scrivi(cartella + "/voci.bin", voci.Immagine().substr(0, 200 + 36 + 360 + 64));

  // Sizes that do not fit: a TCS larger than the block, a TPT of 255 records, a Support whose
  // favourites would have a length of 0.
  ImageBuilder rotte(0x00);
  rotte.Sezione(1, 16, "TCS", 0xFFFE, ByteDi(canali[0]) + ByteDi(canali[1]));
  rotte.Sezione(1, 200, "TPT", 3060, ByteDi(c.Transponder[0]));
  rotte.Sezione(1, 300, "Support", 57, "config.pre");
  ok &= Scrivi(cartella + "/rotte.bin", rotte.Immagine().substr(0, 420));

  // Two blocks, with the favourites in the second; a header at the very end of block 1.
  ImageBuilder due(0x00);
  due.TCS(1, 16, canali, 6).TPT(1, 232, c.Transponder, 4);
  due.Sezione(1, 65530, "TCS", 30);
  due.TCS(2, 16, std::vector<RecordCanale>(canali.begin() + 6, canali.end()), 6).Support(2, 232, c.Preferiti);
  ok &= Scrivi(cartella + "/due-blocchi.bin", due.Immagine().substr(0, 65536 + 232 + 36 + 2545));
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--corpus") return Corpus(argv[2]) ? 0 : 1;
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s CARTELLA | --corpus CARTELLA\n", argv[0]);
    return 2;
  }
  const std::string cartella = argv[1];
  bool ok = Scrivi(cartella + "/demo-layout2.dat", ImmagineRealistica(2, ContenutoRealistico(360, 36)));
  ok &= Scrivi(cartella + "/demo-vuota.dat", ImmagineRealistica(2, 0, 0));
  return ok ? 0 : 1;
}
