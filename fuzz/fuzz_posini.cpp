// "POS.ini" on arbitrary bytes, through the files themselves: the bytes are written as the file
// by the whole-file helper, every line read back with LeggiPosizione, a folder stored with
// SalvaPosizione, then stored again with a failure injected at one system call. A read gives the
// folders of the bytes; a rewrite keeps every other line; a failed one leaves the old file or
// the new one and no temporary file.
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "CartellaFuzz.h"
#include "data/File.h"
#include "data/Posizione.h"

using namespace quorvin;
using quorvin::fuzz::CartellaFuzz;
using quorvin::fuzz::Verifica;

namespace {

namespace fs = std::filesystem;

bool SoloIlFile(const fs::path& cartella) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(cartella)) {
    if (e.path().filename() != "POS.ini") return false;
    ++n;
  }
  return n == 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const CartellaFuzz cartella("posini");
  static Dati* const d = [] {
    auto* nuovi = new Dati;
    nuovi->CartellaProgramma = cartella.percorso.string();
    return nuovi;
  }();
  const std::string file = FileProgramma(*d, "POS.ini");
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  Verifica(ScriviFileAtomico(file, bytes));
  std::string letto;
  Verifica(LeggiFile(file, letto) && letto == bytes);
  for (int t = -1; t <= 3; ++t) Verifica(LeggiPosizione(*d, t) == PosizioneDaTesto(bytes, t));

  // The first line of the input is also the chosen path.
  const std::string percorso(bytes.substr(0, bytes.find('\n')));
  const int tipo = size > 0 ? data[0] % 3 : 0;
  CartellePosizione attese = CartelleDaTesto(bytes);
  CartellaDelPercorso(percorso, attese[static_cast<std::size_t>(tipo)]);
  Verifica(SalvaPosizione(*d, tipo, percorso) == attese[static_cast<std::size_t>(tipo)]);
  const std::string scritto = TestoPosizione(attese);
  Verifica(LeggiFile(file, letto) && letto == scritto);
  for (int t = 0; t < 3; ++t) {
    std::string atteso = attese[static_cast<std::size_t>(t)];
    while (!atteso.empty() && atteso.back() == ' ') atteso.pop_back();
    Verifica(LeggiPosizione(*d, t) == atteso);
  }

  // Again with a failure at one system call: the old file or the new one, nothing beside it.
  const int guasto = size > 1 ? data[1] % 20 : 0;
  CartellePosizione nuove = CartelleDaTesto(scritto);
  CartellaDelPercorso("/altra/cartella/file", nuove[static_cast<std::size_t>((tipo + 1) % 3)]);
  prova::GuastoFile(guasto, size > 2 && data[2] % 2 ? EIO : ENOSPC);
  SalvaPosizione(*d, (tipo + 1) % 3, "/altra/cartella/file");
  prova::GuastoFile(0, 0);
  Verifica(LeggiFile(file, letto) && (letto == scritto || letto == TestoPosizione(nuove)));
  Verifica(SoloIlFile(cartella.percorso));
  return 0;
}
