/*
 * Checks the duplicate search on small channel lists, and the two helpers that tie a listed entry
 * back to its slot. The tests fill slots directly in a fresh Dati, run CercaCanaliDoppi and
 * compare the texts in order. An entry is a snapshot of slot number and text, so AncoraElencato
 * has to be asked again once the list has changed.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "tools/CanaliDoppi.h"

using namespace quorvin;
using namespace quorvin::prova;

namespace {

std::vector<std::string> Testi(const std::vector<VoceDoppio>& v) {
  std::vector<std::string> t;
  for (const auto& x : v) t.push_back(x.Testo);
  return t;
}

// Slots 3 and 20 share SID 7; slots 5, 9 and 12 share SID 50. The lower key comes first, so 0020
// precedes 0009, and the lowest slot of each group is left out.
TEST(CanaliDoppi, GruppiInOrdineDiChiaveSenzaIlPrimoCanale) {
  auto d = DatiUtilita();
  d->Transponder[1].Record = TransponderMHz(11000, false, 0);
  d->Transponder[2].Record = TransponderMHz(11000, false, 0);  // same frequency, another slot
  d->Canali[5] = TV("Uno", 1, 50);
  d->Canali[9] = TV("  Due", 1, 50);
  d->Canali[12] = Canale("Tre", 1, 50, 100, 101, 0x04, true);  // NUL-padded name
  d->Canali[3] = TV("Quattro", 1, 7);
  d->Canali[20] = TV("Cinque", 1, 7);
  d->Canali[21] = TV("Sei", 2, 7);  // other transponder slot: not a duplicate
  d->Canali[30] = TV("Sette", 255, 7);  // no transponder: never compared
  d->Canali[31] = TV("Otto", 255, 7);
  const auto v = CercaCanaliDoppi(*d, false);
  EXPECT_EQ(Testi(v), (std::vector<std::string>{"0020 Cinque", "0009 Due", "0012 Tre"}));
  // The slots were filled directly, so the search itself brings this up to date; 31 counts
  // although its channel is never compared.
  EXPECT_EQ(d->UltimoCanaleUsato, 31);
  EXPECT_EQ(v[1].Canale, 9);
  EXPECT_EQ(MessaggioDoppiTrovati(3), "Nr. canali doppi trovati :  3");
}

TEST(CanaliDoppi, EsclusioneDeiServiziETransponderZero) {
  auto d = DatiUtilita();
  d->Canali[1] = Canale("A", 0, 0, 100, 101);  // SID 0
  d->Canali[2] = Canale("B", 0, 0, 100, 101);
  d->Canali[3] = Servizio("C", 0, 9);
  d->Canali[4] = Servizio("D", 0, 9);
  d->Canali[5] = TV("E", 0, 9);  // transponder byte 0: compared with frequency 0
  d->Canali[6] = TV("F", 0, 9);
  EXPECT_EQ(Testi(CercaCanaliDoppi(*d, true)), (std::vector<std::string>{"0006 F"}));
  // C to F all have SID 9, yet both C and E are missing as first of a group: services and TV
  // channels form separate groups here.
  EXPECT_EQ(Testi(CercaCanaliDoppi(*d, false)), (std::vector<std::string>{"0002 B", "0006 F", "0004 D"}));
}

TEST(CanaliDoppi, NessunoOUnoSolo) {
  auto d = DatiUtilita();
  EXPECT_TRUE(CercaCanaliDoppi(*d, false).empty());
  d->Canali[1] = TV("A");
  EXPECT_TRUE(CercaCanaliDoppi(*d, false).empty());
}

TEST(CanaliDoppi, UnaVoceValeSoloFinchéIlCanaleÈAlSuoPosto) {
  auto d = DatiUtilita();
  d->Canali[1] = TV("A");
  d->Canali[2] = TV("B");
  const auto v = CercaCanaliDoppi(*d, false);
  ASSERT_EQ(v.size(), 1u);
  EXPECT_TRUE(AncoraElencato(*d, v[0]));
  d->Canali[2] = TV("C");  // another channel now stands in slot 2
  EXPECT_FALSE(AncoraElencato(*d, v[0]));
  d->Canali[2].Svuota();
  EXPECT_FALSE(AncoraElencato(*d, v[0]));
  // At most four leading digits are read, so "00123" gives 12; text that starts with no digit
  // gives 0.
  for (const auto& [testo, n] : std::vector<std::pair<std::string, int>>{
           {"0012 X", 12}, {"3996", 3996}, {"12 X", 12}, {"X012", 0}, {"", 0}, {"00123", 12}})
    EXPECT_EQ(NumeroVoce(testo), n) << testo;
}

}  // namespace
