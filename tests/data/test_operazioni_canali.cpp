// Block edits of the channel list on the tables alone, against the one-row-at-a-time rules.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "data/OperazioniCanali.h"
#include "support/ImageBuilder.h"
#include "support/RigaPerRiga.h"

namespace quorvin {
namespace {

using namespace prova;
using Liste = std::array<std::vector<int>, 8>;

// The argument must not be negative: it would wrap to a huge index.
std::size_t U(int v) { return static_cast<std::size_t>(v); }

// Reads the first n entries of list k straight from the block, where each list takes 256 bytes and
// each number two, high byte first. Entry 2 of list 1 is at byte 256 + 4 = 260. Reading does not
// stop at a 0, so the unused tail is compared as well. n may be at most 128, and the block must
// hold all eight lists.
std::vector<int> Lista(const Dati& d, int k, int n = 6) {
  std::vector<int> v;
  for (int i = 0; i < n; ++i)
    v.push_back(LeggiBE16(reinterpret_cast<const Byte*>(d.BloccoPreferiti.data()) + U(k) * 256 + 2 * U(i)));
  return v;
}

// Compares all the slots and not just those in the list, so a shift that touches a slot beyond the
// end is noticed. The favourites are compared by number first for a readable failure; the
// comparison of the whole block then covers the bytes after the lists.
void AttendiUguali(const Dati& atteso, const Dati& d) {
  for (int c = 1; c <= SlotCanali; ++c) ASSERT_EQ(d.Canali[U(c)], atteso.Canali[U(c)]) << "canale " << c;
  for (int t = 1; t <= SlotTransponder; ++t)
    ASSERT_EQ(d.Transponder[U(t)].Record, atteso.Transponder[U(t)].Record) << "transponder " << t;
  for (int k = 0; k < 8; ++k) ASSERT_EQ(Lista(d, k, 128), Lista(atteso, k, 128)) << "lista " << k;
  ASSERT_EQ(d.BloccoPreferiti, atteso.BloccoPreferiti);
}

// Many small lists with repeated, neighbouring and trailing favourites, every range kind.
TEST(OperazioniCanali, BlockEditsGiveTheTablesOfTheRowByRowRules) {
  // The seed also sets the range: seed 1 starts at 1 + 7 = 8 and ends at 9. As 7 and 40 share no
  // factor, 40 seeds in a row reach all 40 starting slots. Lengths run from 1 to 13 and are cut at
  // slot 40, which covers ranges touching the end.
  for (unsigned seme = 1; seme <= 150; ++seme) {
    SCOPED_TRACE(seme);
    const int n = 40;
    const int inizio = 1 + static_cast<int>(seme * 7 % n);
    const int fine = std::min(n, inizio + static_cast<int>(seme % 13));
    {
      // Both copies come from the same seed, so they are equal before the edit and any difference
      // comes from the edit itself.
      auto atteso = ListaCasuale(seme, n), d = ListaCasuale(seme, n);
      EliminaRigaPerRiga(*atteso, inizio, fine);
      EliminaCanali(*d, inizio, fine - inizio + 1);
      AttendiUguali(*atteso, *d);
    }
    {
      auto atteso = ListaCasuale(seme, n), d = ListaCasuale(seme, n);
      InserisciRigaPerRiga(*atteso, inizio, fine);
      InserisciVuoti(*d, inizio, fine - inizio + 1);
      AttendiUguali(*atteso, *d);
    }
    {
      auto atteso = ListaCasuale(seme, n), d = ListaCasuale(seme, n);
      AzzeraRigaPerRiga(*atteso, inizio, fine);
      // The overwrite is made of two steps: lower the count of each slot's old transponder, then
      // drop the favourites of the range. The transponder number is read from the slot, so this
      // has to happen while the old channel is still there.
      for (int r = fine; r >= inizio; --r) TogliCanaleDaTransponder(*d, d->Canali[U(r)].Transponder());
      DimenticaPreferiti(*d, inizio, fine);
      AttendiUguali(*atteso, *d);
    }
    {
      auto atteso = ListaCasuale(seme, n), d = ListaCasuale(seme, n);
      // One to three transponders are emptied, up to number 12: seed 14 gives 3 to 5.
      const int t1 = 1 + static_cast<int>(seme % 12), t2 = std::min(12, t1 + static_cast<int>(seme % 3));
      SvuotaTransponderRigaPerRiga(*atteso, t1, t2);
      SvuotaTransponder(*d, t1, t2);
      AttendiUguali(*atteso, *d);
    }
  }
}

// Thirty channels named C1 to C30, so a name tells where a channel came from after a shift. All
// are on transponder 1 except C10, alone on transponder 3, whose count starts at 6 to make a
// change by one visible.
struct Fissa {
  std::unique_ptr<Dati> d = NuoviDati(2, 30);
  Fissa(const Liste& liste) {
    for (int c = 1; c <= 30; ++c) {
      d->Canali[U(c)].SetNome("C" + std::to_string(c));
      d->Canali[U(c)].SetTransponder(static_cast<Byte>(c == 10 ? 3 : 1));
    }
    d->Transponder[3].Record.SetNumCanaliTP(6);
    d->BloccoPreferiti = BloccoPreferiti(liste, {});
  }
  // Names are padded with blanks, so a one-digit channel gives "C4 " with a blank at the end.
  std::string Nome(int c) const { return d->Canali[U(c)].Nome().substr(0, 3); }
};

TEST(OperazioniCanali, InsertingThreeEmptySlotsMovesTheChannelsAndTheirFavourites) {
  Fissa f(Liste{std::vector<int>{5, 4, 27, 30}});
  // Slots 28 to 30 are the ones pushed out by three insertions. Emptied first, they cost no
  // channel, and the expected loss is 0.
  for (int c = 28; c <= 30; ++c) f.d->Canali[U(c)].Svuota();
  EXPECT_EQ(CanaliPersiInserendo(*f.d, 5, 3), 0);
  InserisciVuoti(*f.d, 5, 3);
  EXPECT_EQ(f.Nome(4), "C4 ");
  for (int c = 5; c <= 7; ++c) EXPECT_TRUE(f.d->Canali[U(c)].Vuoto()) << c;
  EXPECT_EQ(f.Nome(8), "C5 ");
  EXPECT_EQ(f.Nome(30), "C27");
  // 30 went past the list's end: its entry leaves.
  EXPECT_EQ(Lista(*f.d, 0), (std::vector<int>{8, 4, 30, 0, 0, 0}));
}

TEST(OperazioniCanali, InsertingCountsTheChannelsThatWouldFallOffTheEnd) {
  Fissa f({});
  f.d->Canali[29].Svuota();
  // Slots 28..30 would go: two of them hold channels.
  EXPECT_EQ(CanaliPersiInserendo(*f.d, 5, 3), 2);
  // Inserting from 29 on pushes out 29 and 30 whatever the count.
  EXPECT_EQ(CanaliPersiInserendo(*f.d, 29, 10), 1);
  EXPECT_EQ(CanaliPersiInserendo(*f.d, 31, 1), 0);  // past the list: nothing to insert
}

// Entry 10 leaves list 0 and the higher numbers drop by one: 11 becomes 10 and 30 becomes 29,
// while 9 stays. The gaps close, so the order of the remaining favourites is kept. Transponder 3
// loses its one channel and goes from 6 to 5.
TEST(OperazioniCanali, DeletingAChannelLowersItsTransponderAndRenumbersTheFavourites) {
  Fissa f(Liste{std::vector<int>{10, 11, 9, 30}, std::vector<int>{10, 10, 12}});
  EliminaCanali(*f.d, 10, 1);
  EXPECT_EQ(f.d->Transponder[3].Record.NumCanaliTP(), 5);
  EXPECT_EQ(f.Nome(10), "C11");
  EXPECT_TRUE(f.d->Canali[30].Vuoto());
  EXPECT_EQ(Lista(*f.d, 0), (std::vector<int>{10, 9, 29, 0, 0, 0}));
  // Repeated entries of the deleted channel all leave.
  EXPECT_EQ(Lista(*f.d, 1), (std::vector<int>{11, 0, 0, 0, 0, 0}));
}

TEST(OperazioniCanali, ChannelsBeyondTheListKeepTheirFavourites) {
  // A list of 30 channels shown in a larger grid: slot 35 holds a channel the shifts do not move.
  Fissa f(Liste{std::vector<int>{35, 29, 30, 5}});
  f.d->Canali[35].SetNome("Oltre");
  f.d->Canali[30].Svuota();
  InserisciVuoti(*f.d, 5, 1);
  EXPECT_EQ(f.d->Canali[35].Nome().substr(0, 5), "Oltre");
  // 30 went past the list's end and leaves; 35 did not move.
  EXPECT_EQ(Lista(*f.d, 0), (std::vector<int>{35, 30, 6, 0, 0, 0}));
  // Slots 5 and 6 go, and favourite 6 with them. Entry 30 drops by two to 28, while 35 lies beyond
  // the list and keeps its number.
  EliminaCanali(*f.d, 5, 2);
  EXPECT_EQ(Lista(*f.d, 0), (std::vector<int>{35, 28, 0, 0, 0, 0}));
  EXPECT_EQ(f.d->Canali[35].Nome().substr(0, 5), "Oltre");
}

// The 0 in the middle of list 0 does not end the search: the 7 after it is removed too. That 0 is
// kept as an entry while the others close up, so 9 ends in second place. No number is lowered,
// since an overwrite shifts nothing.
TEST(OperazioniCanali, AnOverwriteForgetsEveryEntryOfItsSlots) {
  Fissa f(Liste{std::vector<int>{7, 7, 8, 0, 7, 9}, std::vector<int>{6, 9, 8}});
  DimenticaPreferiti(*f.d, 7, 8);
  EXPECT_EQ(Lista(*f.d, 0), (std::vector<int>{0, 9, 0, 0, 0, 0}));
  EXPECT_EQ(Lista(*f.d, 1), (std::vector<int>{6, 9, 0, 0, 0, 0}));
}

TEST(OperazioniCanali, TransponderCountsStayWithinZeroAnd254) {
  Fissa f({});
  f.d->Transponder[1].Record.SetNumCanaliTP(0);
  EliminaCanali(*f.d, 1, 3);  // three channels of transponder 1, its count already 0
  EXPECT_EQ(f.d->Transponder[1].Record.NumCanaliTP(), 0);
  f.d->Transponder[1].Record.SetNumCanaliTP(254);
  // Records are stored from index 1, so 2000 of them need 2001 places.
  std::vector<RecordCanale> appunti(2001);
  std::int16_t quanti = 0;
  ASSERT_TRUE(CopiaInAppunti(*f.d, 1, 2, appunti, quanti));
  // The result is the slot after the last one written: 20 + 2 = 22. The pasted channels are on
  // transponder 1, whose count is already at its top of 254 and must not pass it.
  EXPECT_EQ(IncollaAppunti(*f.d, 20, appunti, quanti), 22);
  EXPECT_EQ(f.d->Transponder[1].Record.NumCanaliTP(), 254);
  f.d->Transponder[1].Record.SetNumCanaliTP(255);  // as the recount may leave it
  // The second argument is a channel slot, and the count changed is that of the channel's
  // transponder. TogliCanaleDaTransponder below takes the transponder number instead.
  AggiornaTransponder(*f.d, 1, -1);
  EXPECT_EQ(f.d->Transponder[1].Record.NumCanaliTP(), 254);
  // No transponder (0 or 255): nothing changes.
  f.d->Canali[2].SetTransponder(255);
  AggiornaTransponder(*f.d, 2, 1);
  TogliCanaleDaTransponder(*f.d, 0);
  EXPECT_EQ(f.d->Transponder[1].Record.NumCanaliTP(), 254);
}

// 1001 to 3000 is exactly 2000 records and fits; 1 to 2001 is one too many. The refused copy must
// leave both the count and the records of the previous copy as they were, since the paste
// afterwards still uses them.
TEST(OperazioniCanali, TheClipboardHoldsAtMost2000Records) {
  auto d = NuoviDati(2, 3996);
  for (int c = 1; c <= 3996; ++c) d->Canali[U(c)].SetNome("K" + std::to_string(c));
  std::vector<RecordCanale> appunti(2001);
  std::int16_t quanti = 0;
  ASSERT_TRUE(CopiaInAppunti(*d, 1001, 3000, appunti, quanti));
  EXPECT_EQ(quanti, 2000);
  EXPECT_EQ(appunti[1], d->Canali[1001]);
  EXPECT_EQ(appunti[2000], d->Canali[3000]);
  EXPECT_FALSE(CopiaInAppunti(*d, 1, 2001, appunti, quanti));
  EXPECT_EQ(quanti, 2000);
  EXPECT_EQ(appunti[1], d->Canali[1001]);  // nothing copied
  // A paste that would run past the last slot stops there.
  EXPECT_EQ(IncollaAppunti(*d, 3990, appunti, quanti), 3997);
  // From 3990 to 3996 there is room for 7 records, so the last slot gets the seventh and the
  // returned slot is 3997.
  EXPECT_EQ(d->Canali[3996], appunti[7]);
  EXPECT_EQ(d->Canali[3989].Nome().substr(0, 5), "K3989");
}

// The list has 20 channels, but slot 3500 is emptied as well: the search for channels of the
// transponder goes past the end of the list. Channels are emptied in place without a shift, which
// is why 16 keeps its number. The bouquet name stays with the transponder slot.
TEST(OperazioniCanali, DeletingATransponderEmptiesItsChannelsInEverySlot) {
  auto d = NuoviDati(2, 20);
  d->Transponder[4].Record.SetFrequenza(1000000000u);
  d->Transponder[4].Bouquet = "Resta";
  for (int c : {3, 15, 3500}) {
    d->Canali[U(c)].SetNome("Su 4");
    d->Canali[U(c)].SetTransponder(4);
  }
  d->Canali[16].SetNome("Su 5");
  d->Canali[16].SetTransponder(5);
  d->BloccoPreferiti = BloccoPreferiti(Liste{std::vector<int>{3, 16}}, {});
  SvuotaTransponder(*d, 4, 4);
  EXPECT_TRUE(d->Transponder[4].Record.Vuoto());
  EXPECT_EQ(d->Transponder[4].Bouquet, "Resta");
  for (int c : {3, 15, 3500}) EXPECT_TRUE(d->Canali[U(c)] == RecordCanale{}) << c;
  EXPECT_EQ(d->Canali[16].Nome().substr(0, 4), "Su 5");
  // The emptied channel's entry leaves its list; the others keep their numbers.
  EXPECT_EQ(Lista(*d, 0, 3), (std::vector<int>{16, 0, 0}));
}

}  // namespace
}  // namespace quorvin

namespace quorvin {
namespace {

TEST(OperazioniCanali, TheWindowShowsEachBlockListInItsPlaceAfterAnEdit) {
  auto d = prova::NuoviDati(2, 30);
  for (int c = 1; c <= 30; ++c) d->Canali[U(c)].SetNome("C" + std::to_string(c));
  // The explicit length keeps the NULs in the name, so its list text is expected without the
  // blanks that follow the others.
  d->Canali[11].SetNome(std::string("Nove\0\0", 6));  // becomes channel 9
  d->BloccoPreferiti = prova::BloccoPreferiti(
      {std::vector<int>{5, 6}, std::vector<int>{5, 7}, std::vector<int>{11, 29}}, {"UNO", "DUE", "TRE"});
  d->Preferiti.ListIndex[2] = 1;
  d->Preferiti.ListIndex[1] = 1;
  // The edit renumbers the block, and the lists shown are then rebuilt from it. Deleting 6 and 7
  // leaves just 5 in lists 0 and 1, and turns 11 and 29 of list 2 into 9 and 27.
  EliminaCanali(*d, 6, 2);
  // Lists 0 and 1 are now equal: both stay, list 2 stays third.
  MostraPreferitiDopoModifica(*d);
  EXPECT_EQ(d->BloccoPreferiti.size(), 2488u);
  EXPECT_EQ(d->Preferiti.List1[0], std::vector<std::string>{"0005 C5              "});
  EXPECT_EQ(d->Preferiti.List1[1], std::vector<std::string>{"0005 C5              "});
  EXPECT_EQ(d->Preferiti.List1[2], (std::vector<std::string>{"0009 Nove", "0027 C29             "}));
  // Index 1 was valid while the list had two entries; with one left, the selection is cleared
  // instead of moved to the last entry.
  EXPECT_EQ(d->Preferiti.ListIndex[1], -1);  // past the shorter list
  EXPECT_EQ(d->Preferiti.ListIndex[2], 1);
  EXPECT_EQ(d->Preferiti.Label1[2], "TRE");
  EXPECT_TRUE(d->Preferiti.List1[3].empty());
}

}  // namespace
}  // namespace quorvin
