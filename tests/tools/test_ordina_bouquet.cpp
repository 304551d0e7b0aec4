#include <gtest/gtest.h>

#include <random>

#include "Fixture.h"
#include "data/Codec.h"
#include "tools/Riordino.h"

using namespace quorvin;
using namespace quorvin::prova;

namespace {

// The sort as the exchange loops state it, record by record.
void OrdinaComeScritto(Dati& d, int s, int last) {
  for (int i = s; i <= last - 1; ++i) {
    if (d.Canali[static_cast<std::size_t>(i)].Vuoto()) continue;
    for (int j = i + 1; j <= last; ++j) {
      auto& a = d.Canali[static_cast<std::size_t>(i)];
      auto& b = d.Canali[static_cast<std::size_t>(j)];
      if (b.Vuoto()) continue;
      const int ti = a.Transponder(), tj = b.Transponder();
      if (ti == 0 || ti == 255 || tj == 0 || tj == 255) continue;
      const std::string& ci = d.Transponder[static_cast<std::size_t>(ti)].CodiceBouquet;
      const std::string& cj = d.Transponder[static_cast<std::size_t>(tj)].CodiceBouquet;
      if (ci > cj || (ci == cj && ti > tj)) std::swap(a, b);
    }
  }
}

// Slots 1..6 = A (03, tp 5), empty, B (01, tp 7), C (03, tp 2), empty, D (01, tp 7).
std::unique_ptr<Dati> Esempio() {
  auto d = DatiUtilita();
  d->Transponder[5].CodiceBouquet = "03";
  d->Transponder[7].CodiceBouquet = "01";
  d->Transponder[2].CodiceBouquet = "03";
  d->Canali[1] = TV("A", 5);
  d->Canali[3] = TV("B", 7);
  d->Canali[4] = TV("C", 2);
  d->Canali[6] = TV("D", 7);
  return d;
}

TEST(OrdinaPerBouquet, DaUnoEDaTreConIPreferitiCheSeguono) {
  struct Caso {
    int inizio;
    std::string lettere;
    std::vector<int> preferiti;
  };
  // Favourites A, B, C, D, and the empty slot 2 (gone with its gap where the gaps are closed).
  const Caso casi[] = {{1, "BDCA..", {4, 1, 3, 2}}, {3, "A.BDC.", {1, 3, 5, 4, 2}}};
  for (const Caso& c : casi) {
    auto d = Esempio();
    ImpostaPreferiti(*d, 0, {1, 3, 4, 6, 2});
    const Effetti e = OrdinaPerBouquet(*d, c.inizio);
    EXPECT_EQ(Lettere(*d, 6), c.lettere) << c.inizio;
    EXPECT_EQ(ListaPreferiti(*d, 0), c.preferiti) << c.inizio;
    EXPECT_TRUE(e.Rifiuto.empty());
    EXPECT_EQ(e.Vista, VistaDaDisegnare::Canali);
    EXPECT_TRUE(e.CanaliSpostati);
    EXPECT_TRUE(e.PreferitiCambiati);
  }
}

TEST(OrdinaPerBouquet, CinqueBlanchiSonoUnVuotoETransponderZeroNonSiMuove) {
  auto d = DatiUtilita();
  d->Transponder[1].CodiceBouquet = "09";
  d->Transponder[2].CodiceBouquet = "01";
  d->Canali[1] = TV("X", 1);
  d->Canali[3] = TV("Z", 0);          // never exchanged, moved down by the compaction
  d->Canali[4] = TV("     nome", 2);  // exchanged with X, then dropped
  d->Canali[5] = TV("Y", 2);
  ImpostaPreferiti(*d, 2, {4, 5, 3});
  OrdinaPerBouquet(*d, 1);
  EXPECT_EQ(Lettere(*d, 5), "ZYX..");
  EXPECT_EQ(ListaPreferiti(*d, 2), (std::vector<int>{2, 1}));
}

TEST(OrdinaPerBouquet, RispostaDiInizio) {
  const std::pair<std::string, std::optional<int>> casi[] = {
      {"1", 1}, {"6", 6}, {"0", std::nullopt}, {"7", std::nullopt}, {"abc", std::nullopt},
      {" 2.5", 2}, {"3.5", 4}, {"0.6", std::nullopt}, {"-1", std::nullopt}};
  for (const auto& [testo, atteso] : casi) EXPECT_EQ(LeggiInizioOrdina(testo, 6), atteso) << testo;
}

// Small lists with many equal keys, gaps and channels without a transponder: the same order as
// the loops, and every record kept.
TEST(OrdinaPerBouquet, StessoOrdineDegliScambiSuListeConPari) {
  std::mt19937 caso(12345);
  for (int giro = 0; giro < 600; ++giro) {
    auto d = DatiUtilita();
    const char* codici[] = {"01", "02", "03", "  "};
    for (int t = 1; t <= 6; ++t) d->Transponder[static_cast<std::size_t>(t)].CodiceBouquet = codici[caso() % 4];
    const int n = 2 + static_cast<int>(caso() % 70);
    for (int k = 1; k <= n; ++k) {
      if (caso() % 4 == 0) continue;
      const int tp = static_cast<int>(caso() % 8);  // 0 and 7 sometimes: 7 is an empty transponder
      d->Canali[static_cast<std::size_t>(k)] = TV("n" + std::to_string(k), tp == 7 ? 255 : tp);
    }
    const int last = UltimoCanale(*d);
    const int s = 1 + static_cast<int>(caso() % static_cast<unsigned>(std::max(last, 1)));
    const auto prima = std::make_unique<Dati>(*d);
    auto atteso = std::make_unique<Dati>(*d);
    OrdinaComeScritto(*atteso, s, last);
    const Destini destino = OrdinaScambio(*d, s, last);
    for (int k = 1; k <= n; ++k) {
      const auto K = static_cast<std::size_t>(k);
      ASSERT_EQ(d->Canali[K], atteso->Canali[K]) << "giro " << giro << " slot " << k;
      // The permutation says where each record went.
      if (!prima->Canali[K].Vuoto()) {
        ASSERT_EQ(d->Canali[static_cast<std::size_t>(destino[K])], prima->Canali[K]) << "giro " << giro;
      }
    }
  }
}

// Equal keys can change places: X and Y share a key, Z is lower and comes first, and X is the
// one carried to Z's slot.
TEST(OrdinaPerBouquet, PariNonStabiliComeGliScambi) {
  auto d = DatiUtilita();
  d->Transponder[1].CodiceBouquet = "02";
  d->Transponder[2].CodiceBouquet = "01";
  d->Canali[1] = TV("X", 1);
  d->Canali[2] = TV("Y", 1);
  d->Canali[3] = TV("Z", 2);
  ImpostaPreferiti(*d, 7, {1, 2, 3});
  OrdinaPerBouquet(*d, 1);
  EXPECT_EQ(Lettere(*d, 3), "ZYX");
  EXPECT_EQ(ListaPreferiti(*d, 7), (std::vector<int>{3, 2, 1}));
}

}  // namespace
