/*
 * Checks a prebuilt index over the bouquet rows against the direct search of the same rows, which
 * serves as the reference even for odd keys. The rows are filled first because the index is built
 * from them once. Lookups are compared by pointer, so both must name the very same row, and then
 * assignment is compared on two copies of one state.
 */
#include <gtest/gtest.h>

#include "data/Bouquets.h"
#include "data/Codec.h"
#include "data/IndiceBouquet.h"
#include "data/Testo.h"

namespace quorvin {
namespace {

TEST(IndiceBouquet, FindsWhatTrovaBouquetFinds) {
  auto d = std::make_unique<Dati>();
  // Close and equal frequencies, keys of no transponder, frequencies that read oddly.
  const char* righe[][3] = {{"11766", "SAT A", "01"},      {"11768", "SAT A", "02"},
                            {"11770", "SAT B", "03"},      {"12111.5", "SAT A", "04"},
                            {"abc", "SAT A", "05"},        {"11804", "SAT a", "06"},
                            {" 1 0 7 1 9", "SAT B", "07"}, {"11804", "SAT  A", "08"},
                            {"10700", "SAT `", "09"},      {"-2", "SAT C", "10"}};
  for (const auto& r : righe) {
    ++d->NumBouquets;
    d->Bouquets[static_cast<std::size_t>(d->NumBouquets)] = {std::string("B") + r[2], r[0], r[1], r[2]};
  }
  const IndiceBouquet indice(*d);
  // The coarse steps end at 11 + 110 * 97 = 10681, just below the key 10700, and from there each
  // MHz is tried.
  for (int sat = 0; sat < 32; ++sat)
    for (int f = -5; f < 13000; f += (f > 10 && f < 10600) ? 97 : 1) {
      const RigaBouquet* atteso = TrovaBouquet(*d, ChiaveSatellite(sat), f);
      ASSERT_EQ(indice.Trova(sat, f), atteso) << sat << " " << f;
    }
  // Assigning gives the same fields.
  d->Transponder[1].Record.SetFrequenza(1166u * 1000000u);
  // With this flag the offset is 10600, so the stored 1166 MHz stands for 11766 and row 01 is
  // expected.
  d->Transponder[1].Record.SetFlag(0x01);
  d->Transponder[2].Record.SetFrequenza(1u * 1000000u);
  d->Transponder[2].CodiceBouquet = "77";
  auto e = std::make_unique<Dati>(*d);
  for (int t = 1; t <= 3; ++t) {
    indice.Assegna(*d, t);
    AssegnaBouquet(*e, t);
    EXPECT_EQ(d->Transponder[static_cast<std::size_t>(t)].Bouquet,
              e->Transponder[static_cast<std::size_t>(t)].Bouquet);
    EXPECT_EQ(d->Transponder[static_cast<std::size_t>(t)].CodiceBouquet,
              e->Transponder[static_cast<std::size_t>(t)].CodiceBouquet);
  }
  EXPECT_EQ(d->Transponder[1].Bouquet, Fisso("B01", 36));
  // A stored 1 MHz matches no row, so the code set above is kept.
  EXPECT_EQ(d->Transponder[2].CodiceBouquet, "77");
}

}  // namespace
}  // namespace quorvin
