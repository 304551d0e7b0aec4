/*
 * Builds a full list in memory: generated records are copied into a Dati, a bouquet text is
 * composed and parsed into it, and only then is each transponder assigned its bouquet.
 */
#include "ListaPiena.h"

#include <string>

#include "ImageBuilder.h"
#include "data/Bouquets.h"
#include "data/Codec.h"

namespace quorvin::prova {

std::unique_ptr<Dati> ListaPiena(int vuoti) {
  auto d = std::make_unique<Dati>();
  const ContenutoImmagine c = ContenutoRealistico(SlotCanali, SlotTransponder);
  // Slots count from 1, so record 0 lands in slot 1.
  for (std::size_t i = 0; i < c.Canali.size(); ++i) d->Canali[i + 1] = c.Canali[i];
  for (std::size_t i = 0; i < c.Transponder.size(); ++i) d->Transponder[i + 1].Record = c.Transponder[i];
  d->NumCanali = SlotCanali;
  d->MaxCanali = SlotCanali;
  d->NumTransponder = SlotTransponder;
  std::string primo = "Sat Uno,13.0E,SAT=A\r\n";
  std::string secondo = "Sat Due,19.2E,SAT=B\r\n";
  for (std::size_t i = 0; i < c.Transponder.size(); i += 3) {
    // Satellite 0 goes under the 13.0E heading, others under 19.2E; for i = 252 the last field is
    // 10 + 84 % 90 = 94.
    const RecordTransponder& r = c.Transponder[i];
    (r.Satellite() == 0 ? primo : secondo) += "Bouquet " + std::to_string(i) + "," +
                                              std::to_string(CalcolaFrequenza(r)) + "," +
                                              std::to_string(10 + (i / 3) % 90) + "\r\n";
  }
  // With vuoti = 3, secondo gets 0 and 2, primo gets 1.
  for (int i = 0; i < vuoti; ++i) (i % 2 ? primo : secondo) += "Vuoto " + std::to_string(i) + ",9000,99\r\n";
  LeggiBouquets(*d, primo + secondo);
  for (int t = 1; t <= SlotTransponder; ++t) AssegnaBouquet(*d, t);
  return d;
}

}  // namespace quorvin::prova
