/*
 * Checks the favourites block, a string whose first 2048 bytes are eight lists of 128 big-endian
 * channel numbers, with 0 for a free place. CaricaFormPreferiti turns the block into the window's
 * lists and labels, and SalvaListaPreferiti writes one window list back. CompattaPreperiti removes
 * a single entry, while SpostaPreferiti and EliminaDaPreferiti renumber the entries after channels
 * were moved or deleted. Several tests pass blocks that are empty or end in the middle of an
 * entry, and the block then has to keep its length.
 */
#include <gtest/gtest.h>

#include "data/Numeri.h"
#include "data/Preferiti.h"
#include "data/Testo.h"
#include "support/ImageBuilder.h"

namespace quorvin {
namespace {

using namespace prova;
using Liste = std::array<std::vector<int>, 8>;

// Entries 0..n-1 of a list of the block.
std::vector<int> Lista(const Dati& d, int k, std::size_t n = 6) {
  std::vector<int> v;
  for (std::size_t i = 0; i < n; ++i) {
    // A list takes 256 bytes and an entry two, so entry 2 of list 3 starts at 3 * 256 + 4 = 772.
    // The pointer carries no length, so the block must hold every entry asked for.
    const std::size_t p = static_cast<std::size_t>(k) * 256 + 2 * i;
    v.push_back(LeggiBE16(reinterpret_cast<const Byte*>(d.BloccoPreferiti.data() + p)));
  }
  return v;
}

std::unique_ptr<Dati> ConCanali(int n) {
  auto d = NuoviDati();
  for (int i = 1; i <= n; ++i) d->Canali[static_cast<std::size_t>(i)].SetNome("C" + std::to_string(i));
  return d;
}

// The window line expected for a channel: Voce(2) is "0002 C2" followed by 14 blanks, as the name
// is padded to 16.
std::string Voce(int n) { return Zeri(n, 4) + " " + Fisso("C" + std::to_string(n), 16); }

TEST(CaricaFormPreferiti, AnEmptyOrNulBlockLeavesTheWindow) {
  auto d = ConCanali(3);
  // Contents left from before show that the window is not touched; with empty lists a call that
  // cleared them would go unnoticed.
  d->Preferiti.List1[0] = {"resta"};
  d->Preferiti.Label1[0] = "RESTA";
  for (const std::string& blocco : {std::string(), std::string(2488, '\0')}) {
    d->BloccoPreferiti = blocco;
    EXPECT_TRUE(CaricaFormPreferiti(*d).empty());
    EXPECT_EQ(d->Preferiti.List1[0], std::vector<std::string>{"resta"});
    EXPECT_EQ(d->Preferiti.Label1[0], "RESTA");
    EXPECT_EQ(d->BloccoPreferiti, blocco);
  }
}

TEST(CaricaFormPreferiti, ListsItemsOfUsedSlotsOnly) {
  auto d = ConCanali(20);
  d->Canali[7].SetNome(std::string("Sette\0\0\0\0\0\0\0\0\0\0\0", 16));
  d->Canali[8].SetNome(std::string("\0Otto", 5));  // not 16 NUL bytes: listed, shows nothing
  d->Preferiti.List1[5] = {"vecchio"};
  // The 0 in the middle does not end the list: 8 and 20 behind it are still shown, while 1200 is
  // skipped because its slot is empty.
  d->BloccoPreferiti = BloccoPreferiti(Liste{std::vector<int>{2, 1200, 7, 0, 8, 20}}, {"TV", "RADIO"});
  EXPECT_TRUE(CaricaFormPreferiti(*d).empty());
  EXPECT_EQ(d->Preferiti.List1[0], (std::vector<std::string>{Voce(2), "0007 Sette", "0008 ", Voce(20)}));
  for (std::size_t k = 1; k < 8; ++k) EXPECT_TRUE(d->Preferiti.List1[k].empty()) << k;
  EXPECT_EQ(d->Preferiti.Label1[0], "TV");
  EXPECT_EQ(d->Preferiti.Label1[1], "RADIO");
  EXPECT_EQ(d->Preferiti.Label1[2], "");
  // Saving the list drops the entry of the empty slot 1200 from the block.
  SalvaListaPreferiti(*d, 0);
  // The four shown entries are written close together and the rest of the list is set to 0;
  // ListIndex then points at the last of them, 4 - 1 = 3.
  EXPECT_EQ(Lista(*d, 0), (std::vector<int>{2, 7, 8, 20, 0, 0}));
  EXPECT_EQ(d->Preferiti.ListIndex[0], 3);
}

TEST(CaricaFormPreferiti, RepeatedListsAreKeptInTheirPlaces) {
  auto d = ConCanali(30);
  d->BloccoPreferiti = BloccoPreferiti(Liste{std::vector<int>{1},
                                             std::vector<int>{2, 3},
                                             std::vector<int>{2, 3},
                                             std::vector<int>{4},
                                             {},
                                             {},
                                             std::vector<int>{6},
                                             std::vector<int>{6}},
                                       {"L0", "L1", "L2", "L3", "L4", "L5", "L6", "L7"});
  // Bytes 2048 and 2049 come right after the eight lists of 256 bytes; they belong to none of them
  // and have to survive loading and saving.
  d->BloccoPreferiti[2048] = 0;
  d->BloccoPreferiti[2049] = 9;
  const std::string prima = d->BloccoPreferiti;
  EXPECT_TRUE(CaricaFormPreferiti(*d).empty());
  // Nothing dropped, nothing moved: window list k is block list k.
  EXPECT_EQ(d->BloccoPreferiti, prima);
  EXPECT_EQ(d->Preferiti.List1[1], (std::vector<std::string>{Voce(2), Voce(3)}));
  EXPECT_EQ(d->Preferiti.List1[2], (std::vector<std::string>{Voce(2), Voce(3)}));
  EXPECT_EQ(d->Preferiti.List1[3], (std::vector<std::string>{Voce(4)}));
  EXPECT_EQ(d->Preferiti.List1[6], (std::vector<std::string>{Voce(6)}));
  EXPECT_EQ(d->Preferiti.List1[7], (std::vector<std::string>{Voce(6)}));
  for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(d->Preferiti.Label1[k], "L" + std::to_string(k));
  // Saving every list from the window gives back the same block.
  for (int k = 0; k < 8; ++k) SalvaListaPreferiti(*d, k);
  EXPECT_EQ(d->BloccoPreferiti, prima);
}

TEST(CaricaFormPreferiti, EntriesBeyondTheListAreReported) {
  auto d = ConCanali(5);
  d->BloccoPreferiti = BloccoPreferiti(Liste{std::vector<int>{3996, 3997, 65535, 5}}, {});
  // 3996 is the highest number that can be listed. 3997 and 65535 give one message each, and the 5
  // after them is still read.
  d->Canali[3996].SetNome("Ultimo");
  const auto errori = CaricaFormPreferiti(*d);
  ASSERT_EQ(errori.size(), 2u);
  for (const auto& e : errori) EXPECT_EQ(e.rfind("CaricaFormPreferiti - ", 0), 0u) << e;
  EXPECT_EQ(d->Preferiti.List1[0], (std::vector<std::string>{"3996 Ultimo          ", Voce(5)}));
}

TEST(CaricaFormPreferiti, AShortBlockReadsOnlyWhatItHas) {
  auto d = ConCanali(5);
  d->Preferiti.List1[3] = {"x"};
  // The length is given because the literal starts with a NUL. Two whole entries, 2 and 3, fit in
  // five bytes; the odd last byte is no entry.
  d->BloccoPreferiti = std::string("\x00\x02\x00\x03\x00", 5);
  EXPECT_TRUE(CaricaFormPreferiti(*d).empty());
  EXPECT_EQ(d->Preferiti.List1[0], (std::vector<std::string>{Voce(2), Voce(3)}));
  EXPECT_TRUE(d->Preferiti.List1[3].empty());
  EXPECT_EQ(d->BloccoPreferiti.size(), 5u);
  // A block that ends inside list 2: its entries of 0x1111 are reported, the block stays.
  d->BloccoPreferiti = std::string(256, '\x11') + std::string(256, '\x11') + std::string(100, '\x11');
  // 0x1111 is 4369, above 3996, so each entry gives a message: the 612 bytes hold 128 + 128 + 50
  // of them.
  EXPECT_EQ(CaricaFormPreferiti(*d).size(), 128u + 128u + 50u);
  EXPECT_EQ(d->BloccoPreferiti.size(), 612u);
}

TEST(SalvaListaPreferiti, StoresAtMost128EntriesInsideItsList) {
  auto d = ConCanali(0);
  d->BloccoPreferiti = BloccoPreferiti(Liste{std::vector<int>{9}, std::vector<int>{77}}, {"A", "B"});
  for (int i = 1; i <= 130; ++i) d->Preferiti.List1[0].push_back(Zeri(i, 4) + " nome");
  d->Preferiti.List1[0][0] = "12.5x";  // the number rule, halves to even
  SalvaListaPreferiti(*d, 0);
  EXPECT_EQ(Lista(*d, 0, 3), (std::vector<int>{12, 2, 3}));
  // Entries 129 and 130 are dropped. Written on, they would overwrite the 77 at the start of list
  // 1, which follows without a gap.
  EXPECT_EQ(Lista(*d, 0, 128)[127], 128);
  EXPECT_EQ(Lista(*d, 1, 2), (std::vector<int>{77, 0}));
  EXPECT_EQ(d->Preferiti.ListIndex[0], 127);
  // An empty window list clears its block list; a block shorter than the list keeps its length.
  d->Preferiti.List1[1].clear();
  SalvaListaPreferiti(*d, 1);
  EXPECT_EQ(Lista(*d, 1, 2), (std::vector<int>{0, 0}));
  d->BloccoPreferiti = std::string(300, '\x11');
  d->Preferiti.List1[1] = {"0005"};
  SalvaListaPreferiti(*d, 1);
  // List 1 starts at byte 256 and only 44 of its bytes exist: two take the 5, the other 42 are
  // cleared.
  EXPECT_EQ(d->BloccoPreferiti,
            std::string(256, '\x11') + std::string("\x00\x05", 2) + std::string(42, '\0'));
  // Nothing happens without a block or for a list that does not exist.
  d->BloccoPreferiti.clear();
  SalvaListaPreferiti(*d, 1);
  EXPECT_TRUE(d->BloccoPreferiti.empty());
  d->BloccoPreferiti = std::string(2488, '\x11');
  SalvaListaPreferiti(*d, 8);
  SalvaListaPreferiti(*d, -1);
  EXPECT_EQ(d->BloccoPreferiti, std::string(2488, '\x11'));
}

TEST(CompattaPreperiti, RemovesOneEntryOfOneList) {
  auto d = NuoviDati();
  std::vector<int> piena;
  for (int i = 1; i <= 128; ++i) piena.push_back(i);
  d->BloccoPreferiti = BloccoPreferiti(Liste{piena, piena, piena, std::vector<int>{40, 41, 42}}, {"A"});
  const std::string prima = d->BloccoPreferiti;
  EXPECT_EQ(CompattaPreperiti(*d, 0, 5), "");
  const auto l0 = Lista(*d, 0, 128);
  // Positions count from 0: removing position 5 takes out the value 6, the values behind it move
  // up one place and the last place becomes 0.
  EXPECT_EQ(l0[4], 5);
  EXPECT_EQ(l0[5], 7);
  EXPECT_EQ(l0[126], 128);
  EXPECT_EQ(l0[127], 0);
  EXPECT_EQ(d->BloccoPreferiti.substr(256), prima.substr(256));
  // A negative position counts as 0, so the 40 goes.
  EXPECT_EQ(CompattaPreperiti(*d, 3, -2), "");
  EXPECT_EQ(Lista(*d, 3, 3), (std::vector<int>{41, 42, 0}));
  // Nothing follows position 127 in its list, so the place is just cleared; the 1 that starts list
  // 2 must not be pulled in.
  EXPECT_EQ(CompattaPreperiti(*d, 1, 127), "");
  EXPECT_EQ(Lista(*d, 1, 128)[127], 0);
  EXPECT_EQ(Lista(*d, 1, 128)[126], 127);
  // Positions and lists outside the block are failures and change nothing.
  const std::string ora = d->BloccoPreferiti;
  EXPECT_EQ(CompattaPreperiti(*d, 2, 128).rfind("Errore in CompattaPreperiti ", 0), 0u);
  EXPECT_EQ(CompattaPreperiti(*d, 8, 0).rfind("Errore in CompattaPreperiti ", 0), 0u);
  EXPECT_EQ(d->BloccoPreferiti, ora);
  d->BloccoPreferiti = std::string("\x00\x01\x00\x02\x00", 5);
  EXPECT_EQ(CompattaPreperiti(*d, 0, 0), "");
  EXPECT_EQ(d->BloccoPreferiti, std::string("\x00\x02\x00\x00\x00", 5));
  EXPECT_NE(CompattaPreperiti(*d, 1, 0), "");
}

TEST(SpostaPreferiti, EntriesFollowTheirChannelsInEveryPlace) {
  auto d = NuoviDati();
  std::vector<int> piena(128, 50);
  d->BloccoPreferiti =
      BloccoPreferiti(Liste{std::vector<int>{5, 10, 11, 0, 30}, piena, std::vector<int>{60}}, {});
  // The entry after the 0 is shown by the window: it follows its channel too.
  EXPECT_EQ(SpostaPreferiti(*d, 10, 2, 3996), 0);
  // Channels above 10 shift by 2 and 10 itself keeps its number: 11 becomes 13, 30 becomes 32.
  EXPECT_EQ(Lista(*d, 0, 5), (std::vector<int>{5, 10, 13, 0, 32}));
  EXPECT_EQ(Lista(*d, 1, 128), std::vector<int>(128, 52));
  EXPECT_EQ(Lista(*d, 2, 2), (std::vector<int>{62, 0}));
  // Only channels up to the list's end move: those pushed past it leave, those beyond it stay.
  d->BloccoPreferiti = BloccoPreferiti(Liste{std::vector<int>{5, 38, 39, 40, 41, 0, 12}, std::vector<int>{39}}, {});
  EXPECT_EQ(SpostaPreferiti(*d, 10, 2, 40), 3);
  // 38 becomes 40 and stays. 39 and 40 would become 41 and 42, past the end at 40, and leave:
  // three entries over both lists. The 41 seen here is the old one, beyond the end and not moved.
  EXPECT_EQ(Lista(*d, 0, 7), (std::vector<int>{5, 40, 41, 0, 14, 0, 0}));
  EXPECT_EQ(Lista(*d, 1, 2), (std::vector<int>{0, 0}));
  d->BloccoPreferiti = BloccoPreferiti(Liste{std::vector<int>{1500, 7, 4}}, {});
  SpostaPreferiti(*d, 4, 1, 999);
  EXPECT_EQ(Lista(*d, 0, 3), (std::vector<int>{1500, 8, 4}));
  d->BloccoPreferiti.clear();
  EXPECT_EQ(SpostaPreferiti(*d, 0, 1, 3996), 0);
  EXPECT_TRUE(d->BloccoPreferiti.empty());
}

TEST(EliminaDaPreferiti, EveryEntryOfTheDeletedChannelsLeavesAndTheMovedOnesFollow) {
  struct Caso {
    int canale, fine, quanti;
    std::vector<int> lista, attesa;
  } casi[] = {
      {10, 999, 1, {5, 10, 12, 10, 0}, {5, 11, 0, 0, 0}},
      {10, 999, 1, {10, 10, 12, 0}, {11, 0, 0, 0}},
      {8, 999, 1, {8, 8, 9}, {8, 0, 0}},
      {10, 999, 1, {10, 10, 12, 0, 10}, {11, 0, 0, 0, 0}},
      {10, 999, 1, {11, 9, 0, 12}, {10, 9, 0, 11}},
      {10, 999, 1, {1500, 12, 999, 1000}, {1500, 11, 998, 1000}},
      {10, 40, 3, {9, 10, 11, 12, 13, 40, 41}, {9, 10, 37, 41, 0, 0, 0}},
      {10, 999, 1, {10}, {0, 0}},
  };
  // With three channels deleted from 10 and the end at 40, entries 10 to 12 leave, 13 becomes 10,
  // 40 becomes 37 and 41 stays. Gaps close up, but a 0 that already stood between entries keeps
  // its place: 11, 9, 0, 12 gives 10, 9, 0, 11.
  for (const auto& c : casi) {
    auto d = NuoviDati();
    // The same list stands in 0 and 2 with an empty one between, so an empty list must not stop
    // the pass over the block.
    d->BloccoPreferiti = BloccoPreferiti(Liste{c.lista, {}, c.lista}, {"X"});
    EliminaDaPreferiti(*d, c.canale, c.fine, c.quanti);
    EXPECT_EQ(Lista(*d, 0, c.attesa.size()), c.attesa) << c.canale;
    EXPECT_EQ(Lista(*d, 2, c.attesa.size()), c.attesa) << c.canale;
  }
  // A full list ends at its last entry, not in the next list.
  auto d = NuoviDati();
  d->BloccoPreferiti = BloccoPreferiti(Liste{std::vector<int>(128, 20), std::vector<int>{30}}, {});
  // Without a count one channel is deleted, hence 20 becomes 19 and 30 becomes 29.
  EliminaDaPreferiti(*d, 10, 3996);
  EXPECT_EQ(Lista(*d, 0, 128), std::vector<int>(128, 19));
  EXPECT_EQ(Lista(*d, 1, 1), std::vector<int>{29});
  // A block too short for its lists: only the entries it holds.
  d->BloccoPreferiti = std::string("\x00\x05\x00\x07\x00", 5);
  EliminaDaPreferiti(*d, 5, 3996);
  EXPECT_EQ(d->BloccoPreferiti, std::string("\x00\x06\x00\x00\x00", 5));
  d->BloccoPreferiti.clear();
  EliminaDaPreferiti(*d, 10, 3996);
  EXPECT_TRUE(d->BloccoPreferiti.empty());
}

}  // namespace
}  // namespace quorvin
