// The image loader and writer on any bytes (up to a whole image; shorter input is padded with
// 0x00). A fresh load, an append of the same image and the favourites procedures; then:
// - the writer for each layout into the image itself: the image keeps its size, and no section
//   table or section header changes, however the sections' sizes overlap;
// - the loaded tables written into a well-formed image of each layout and loaded back: the list,
//   the transponders, the favourite lists and their names come back as they were written.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "CartellaFuzz.h"
#include "data/Codec.h"
#include "data/Flash.h"
#include "data/Preferiti.h"
#include "support/ImageBuilder.h"

using namespace quorvin;
using quorvin::fuzz::Verifica;

namespace {

// Fresh tables after the options check, reusing the storage of earlier runs.
void Azzera(Dati& d, int tipo = 2) {
  d = Dati{};
  d.NumCanali = 3996;
  d.MaxCanali = 3996;
  d.TipoFlash = static_cast<std::int16_t>(tipo);
  d.NumTransponder = 254;
  d.NumBouquets = 2;
  d.Bouquets[1] = {"Base", "11766", "SAT A", "01"};
  d.Bouquets[2] = {"Zero", "0", "SAT A", "02"};
}

// Every section table and every header a table names, byte for byte.
void TestateUguali(const std::string& prima, const std::string& dopo) {
  for (std::size_t b = 0; b < 8; ++b) {
    const std::size_t base = b * DimensioneBlocco;
    Verifica(std::memcmp(prima.data() + base, dopo.data() + base, 16) == 0);
    for (std::size_t v = 0; v < 8; ++v) {
      const auto P = static_cast<std::size_t>(WordToLong(reinterpret_cast<const Byte*>(prima.data() + base + 2 * v)));
      if (P == 0 || P == 0xFFFF) continue;
      const std::size_t n = std::min<std::size_t>(36, DimensioneBlocco - P);
      Verifica(std::memcmp(prima.data() + base + P, dopo.data() + base + P, n) == 0);
    }
  }
}

bool SoloNul(const std::string& s) { return s.find_first_not_of('\0') == std::string::npos; }

const std::string& Pulita(int layout) {
  static const std::string immagini[3] = {prova::ImmagineRealistica(1, 0, 0), prova::ImmagineRealistica(2, 0, 0),
                                          prova::ImmagineRealistica(3, 0, 0)};
  return immagini[layout - 1];
}

// The tables written into a well-formed image of `layout` and loaded back.
void AndataRitorno(const Dati& d, int layout, Dati& t, Dati& letti, std::string& img) {
  t = d;
  t.TipoFlash = static_cast<std::int16_t>(layout);
  img = Pulita(layout);
  const EsitoScriviFlash esito = ScriviFlash(t, img);
  Verifica(esito.Scritta && esito.TranspondersEsclusi == 0);
  Azzera(letti, layout);
  CaricaFlash(letti, img, 0);

  const int capacita = layout == 1 ? 999 : layout == 2 ? 3996 : 2000;
  for (int c = 1; c <= SlotCanali; ++c) {
    const RecordCanale atteso = c <= capacita ? t.Canali[static_cast<std::size_t>(c)] : RecordCanale{};
    Verifica(letti.Canali[static_cast<std::size_t>(c)] == atteso);
  }
  Verifica(letti.NumTransponder == 254);
  for (int i = 1; i <= SlotTransponder; ++i) {
    const RecordTransponder atteso =
        i <= t.NumTransponder ? t.Transponder[static_cast<std::size_t>(i)].Record : RecordTransponder{};
    Verifica(letti.Transponder[static_cast<std::size_t>(i)].Record == atteso);
  }
  if (layout != 2) return;
  // The favourites: the lists as the block held them, the names of the window, in the image's
  // own 2,488 bytes.
  Verifica(letti.BloccoPreferiti.size() == LunghezzaPreferitiIniziale);
  std::string liste = t.BloccoPreferiti.substr(0, 2048);
  liste.resize(2048, '\0');
  Verifica(letti.BloccoPreferiti.compare(0, 2048, liste) == 0);
  Verifica(letti.Preferiti.Label1 == t.Preferiti.Label1);
  if (!SoloNul(t.BloccoPreferiti)) Verifica(letti.Preferiti.List1 == t.Preferiti.List1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  static auto d = std::make_unique<Dati>();
  static auto t = std::make_unique<Dati>();
  static auto letti = std::make_unique<Dati>();
  static std::string img(DimensioneImmagine, '\0'), copia(DimensioneImmagine, '\0'), uscita;
  const std::size_t m = std::min(n, DimensioneImmagine);
  if (m > 0) std::memcpy(img.data(), dati, m);
  std::memset(img.data() + m, 0, DimensioneImmagine - m);

  Azzera(*d);
  CaricaFlash(*d, img, 0);
  d->NumCanali = 3996;
  CaricaFlash(*d, img, UltimoCanale(*d) + 1);
  Verifica(d->NumTransponder >= 0 && d->NumTransponder <= 254);

  SpostaPreferiti(*d, 3, 2, d->NumCanali);
  EliminaDaPreferiti(*d, 4, d->NumCanali);
  SalvaListaPreferiti(*d, 1);
  CompattaPreperiti(*d, 2, 3);

  for (int layout = 1; layout <= 3; ++layout) AndataRitorno(*d, layout, *t, *letti, uscita);

  // The last run: layout 2 with no favourites data, which takes the image's and empties its lists.
  for (int giro = 1; giro <= 4; ++giro) {
    const int tipo = giro == 4 ? 2 : giro;
    const bool vuoto = giro == 4;
    *t = *d;
    t->TipoFlash = static_cast<std::int16_t>(tipo);
    if (vuoto) t->BloccoPreferiti.clear();
    std::memcpy(copia.data(), img.data(), DimensioneImmagine);
    Verifica(ScriviFlash(*t, copia).Scritta && copia.size() == DimensioneImmagine);
    TestateUguali(img, copia);
  }
  Azzera(*letti);
  CaricaFlash(*letti, copia, 0);
  return 0;
}
