/*
 * Checks the index of channels already present in the list, which importers ask whether a
 * candidate is a duplicate. A question compares the SID for television or the APID for radio,
 * together with the satellite, and marks the matching entries by setting their Canale to 0.
 * Scansione() gives the same answers by brute force and serves as the reference in the random
 * test. The last test covers how the index is filled from a list, for SDX records and for a flash
 * image.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "staging/CanaliPresenti.h"
#include "support/ImageBuilder.h"

namespace quorvin {
namespace {

using namespace prova;

// The test as a plain scan of every entry, for comparison.
bool Scansione(std::vector<VoceCanalePresente>& voci, double sid, double apid, int sat, bool tv) {
  // The candidate's number is rounded before comparing, so 99.6 finds an entry with 100.
  const double v = std::nearbyint(tv ? sid : apid);
  // -9 stands for no value. Without this test a candidate of -9 would match an entry that also
  // holds -9.
  if (v == -9) return false;
  bool trovato = false;
  // Entry 0 is a placeholder. The loop does not stop at the first hit, because later duplicates
  // must be marked too.
  for (std::size_t i = 1; i < voci.size(); ++i) {
    const double c = tv ? voci[i].SID : voci[i].APID;
    if (c == v && voci[i].Satellite == sat) {
      trovato = true;
      voci[i].Canale = 0;
    }
  }
  return trovato;
}

// The order of the questions matters, since a match leaves its mark in the index and later checks
// build on the marks set before.
TEST(CanaleGiaPresente, ComparesByKindAndSatelliteAndMarksEveryMatch) {
  CanaliPresenti p;
  p.Aggiungi({100, 200, 0, 1});
  p.Aggiungi({100, 300, 1, 2});  // same SID on another satellite
  p.Aggiungi({100, 400, 0, 3});  // same SID, same satellite: marked with entry 1
  p.Aggiungi({-9, -9, 0, 4});
  // SID and APID are swapped here: 200 and 100 both occur in entry 1, but in the other field, so
  // television must not match.
  EXPECT_FALSE(p.CanaleGiaPresente(200, 100, 0, true));  // TV: by SID only
  EXPECT_TRUE(p.CanaleGiaPresente(100, 1, 0, true));
  EXPECT_EQ(p.Voci()[1].Canale, 0);
  EXPECT_EQ(p.Voci()[2].Canale, 2);
  EXPECT_EQ(p.Voci()[3].Canale, 0);
  EXPECT_TRUE(p.CanaleGiaPresente(100, 1, 0, true));   // a marked entry still matches
  EXPECT_TRUE(p.CanaleGiaPresente(7, 300, 1, false));  // radio: by APID only
  EXPECT_EQ(p.Voci()[2].Canale, 0);
  EXPECT_FALSE(p.CanaleGiaPresente(-9, -9, 0, true));
  EXPECT_EQ(p.Voci()[4].Canale, 4);
  EXPECT_TRUE(p.CanaleGiaPresente(99.6, 0, 0, true));  // taken as a whole number
  EXPECT_FALSE(CanaliPresenti{}.CanaleGiaPresente(100, 200, 0, true));
}

TEST(CanaleGiaPresente, SameAnswersAndMarksAsAScanOfEveryEntry) {
  // The fixed seed gives the same sequence on each run, so a failure at step k can be repeated.
  std::mt19937 gen(11);
  CanaliPresenti p;
  std::vector<VoceCanalePresente> voci(1);
  for (int i = 1; i <= 600; ++i) {
    // 600 entries share 40 values and three satellites, about five for each pair, so a question
    // often has several entries to mark.
    const VoceCanalePresente v{static_cast<std::int32_t>(gen() % 40), static_cast<std::int32_t>(gen() % 40),
                               static_cast<std::int32_t>(gen() % 3), i};
    p.Aggiungi(v);
    voci.push_back(v);
  }
  for (int k = 0; k < 2000; ++k) {
    // The ranges reach past those of the entries, 50 values against 40 and four satellites against
    // three, so that misses occur as well.
    const double sid = static_cast<double>(gen() % 50), apid = static_cast<double>(gen() % 50);
    const int sat = static_cast<int>(gen() % 4);
    const bool tv = gen() % 2 == 0;
    ASSERT_EQ(p.CanaleGiaPresente(sid, apid, sat, tv), Scansione(voci, sid, apid, sat, tv)) << k;
  }
  // Equal answers are not enough: an index that marked just one of several duplicates would first
  // show up here.
  for (std::size_t i = 1; i < voci.size(); ++i) ASSERT_EQ(p.Voci()[i].Canale, voci[i].Canale) << i;
}

TEST(PresentiPerSDX, EntriesOnlyForChannelsOfTheChosenKinds) {
  auto d = NuoviDati(2);
  d->Transponder[3].Record = TransponderMHz(11766, true, 2);
  d->Canali[1] = Canale("TV", 3, 10, 500, 501);
  d->Canali[2] = Canale("RADIO", 3, 11, 65535, 601);
  d->Canali[4] = Canale("DATI", 3, 12, 65535, 65535);
  d->Canali[5] = Canale("FUORI", 255, 13, 510, 511);
  struct Caso {
    bool tv, radio, servizio;
    std::vector<int> canali;
  };
  // Slot 3 is empty and appears in no case. DATI has neither PID, so it is a service channel, and
  // is listed once even when radio and service are both chosen.
  for (const Caso& c : std::vector<Caso>{{true, false, false, {1, 5}},
                                         {false, true, false, {2, 4}},  // data counts as radio then
                                         {false, false, true, {4}},
                                         {true, true, true, {1, 2, 4, 5}}}) {
    const CanaliPresenti p = PresentiPerSDX(*d, c.tv, c.radio, c.servizio);
    std::vector<int> canali;
    for (int e = 1; e <= p.Numero(); ++e) canali.push_back(p.Voci()[static_cast<std::size_t>(e)].Canale);
    EXPECT_EQ(canali, c.canali);
  }
  const CanaliPresenti p = PresentiPerSDX(*d, true, true, true);
  EXPECT_EQ(p.Voci()[1].Satellite, 2);
  EXPECT_EQ(p.Voci()[4].Satellite, 0);  // transponder 255: none
  // Empty slots hold no entry: an SID 0 candidate on satellite A finds nothing.
  CanaliPresenti q = PresentiPerFlash(*d);
  EXPECT_EQ(q.Numero(), 4);
  // If empty slots had entries, their SID 0 on satellite 0 would match this question and empty
  // candidates would be taken for duplicates.
  EXPECT_FALSE(q.CanaleGiaPresente(0, 0, 0, true));
  EXPECT_EQ(q.Voci()[4].Canale, 0);  // no usable transponder: marked from the start
  EXPECT_EQ(q.Voci()[4].Satellite, 0);
  // Being marked from the start does not hide the entry: SID 13 on satellite 0 is still reported
  // as present.
  EXPECT_TRUE(q.CanaleGiaPresente(13, 0, 0, true));
}

}  // namespace
}  // namespace quorvin
