// Second-image reader on arbitrary section tables and sections: the input (up to a whole image)
// is laid over an erased image, the last byte chooses the options; an input shorter than a block
// is laid over every block too, so small seeds reach all of them. Never crashes, reads no more
// channels than NumCanali, and every record converts without harm.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "staging/ConvertiSDX.h"
#include "staging/FlashAggiuntiva.h"

using namespace quorvin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static Dati* const d = [] {
    auto* x = new Dati;
    x->MaxCanali = 3996;
    x->NumCanali = 3996;
    x->NumTransponder = 254;
    x->Canali[1].SetNome("LISTA");
    x->Canali[1].SetTransponder(1);
    return x;
  }();
  const std::uint8_t f = data[size - 1];
  std::string img(DimensioneImmagine, '\xFF');
  const std::size_t n = std::min(size - 1, DimensioneImmagine);
  std::copy(data, data + n, img.begin());
  if (n < DimensioneBlocco)
    for (std::size_t b = 1; b < 8; ++b)
      std::copy(data, data + n, img.begin() + static_cast<std::ptrdiff_t>(b * DimensioneBlocco));

  OpzioniFlashAggiuntiva o;
  o.Satellite = (f & 3) == 3 ? -1 : (f & 3);
  o.Cosa = 1 + (f >> 2) % 3;
  o.SoloNonInLista = f & 16;
  o.MantieniNumerazione = f & 32;
  o.EliminaVuoti = f & 64;
  o.EscludiServizio = f & 128;
  EsitoLetturaSDX e = ImportaFlashAggiuntiva(*d, img, o);
  if (!e.Letto) std::abort();
  if (e.Tabella.Num < 0 || e.Tabella.Num > d->NumCanali) std::abort();
  for (int i = 1; i <= e.Tabella.Num; ++i) {
    const DatiSDX& r = e.Tabella.Record[static_cast<std::size_t>(i)];
    if (r.Tipo() != "T" && r.Tipo() != "R" && r.Tipo() != "S") std::abort();
    if (o.Cosa == 1 && r.Tipo() != "T" && !r.Vuoto()) std::abort();
    if (o.Satellite >= 0 && r.Satellite() != o.Satellite && !r.Vuoto()) std::abort();
  }
  Dati* c = new Dati;
  c->NumTransponder = 254;
  ApplicaLettura(*c, e);
  ContoConversione conto;
  for (const auto& r : ConvertiTuttiSDX(*c, c->NumRecordSDX, conto))
    if (r.Transponder < 0 || r.Transponder > SlotTransponder) std::abort();
  delete c;
  return 0;
}
