/*
 * Builds flash images in memory, loads them with `CaricaFlash` and checks the resulting channels,
 * transponders, favourites and messages. The loader's last argument selects the mode: 0 is a fresh
 * load that empties the list first, another value appends. The append tests start from
 * `ListaCaricata`, pass the slot after the last channel, and find the first new channel one slot
 * further on, with an empty slot between. Names and numbers are chosen so that a record's origin
 * can be told from where it lands.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "data/Codec.h"
#include "data/Flash.h"
#include "data/Numeri.h"
#include "data/Preferiti.h"
#include "data/Testo.h"
#include "support/ImageBuilder.h"

namespace quorvin {
namespace {

using namespace prova;

// The ids are the same for each channel, so tests tell channels apart by name and transponder.
RecordCanale Can(const std::string& nome, int tp = 1) { return Canale(nome, tp, 100, 200, 201); }

// Names run from prefix + "1" to prefix + n, so the tenth channel of "A" is "A10".
std::vector<RecordCanale> Canali(int n, const std::string& prefisso, int tp = 1) {
  std::vector<RecordCanale> v;
  for (int i = 1; i <= n; ++i) v.push_back(Can(prefisso + std::to_string(i), tp));
  return v;
}

// The set given to `find_last_not_of` is the single character `" \0"[0]`, a blank, so NUL bytes
// are not trimmed. For an all-blank name the search gives npos, npos + 1 wraps to 0, and the
// result is empty.
std::string NomeDi(const Dati& d, int c) {
  const std::string n = d.Canali[static_cast<std::size_t>(c)].Nome();
  return n.substr(0, n.find_last_not_of(" \0"[0]) + 1);
}

// A favourites window item of a blank-padded name.
std::string Voce(int n, const std::string& nome) { return Zeri(n, 4) + " " + Fisso(nome, 16); }

void AggiungiBouquet(Dati& d, const std::string& nome, const std::string& mhz, const std::string& sat,
                     const std::string& cod) {
  // Raised before use because the bouquets count from 1.
  ++d.NumBouquets;
  d.Bouquets[static_cast<std::size_t>(d.NumBouquets)] = {nome, mhz, sat, cod};
}

TEST(CaricaFlash, RealisticImagesOfEveryLayoutLoadWhole) {
  for (int layout = 1; layout <= 3; ++layout) {
    SCOPED_TRACE(layout);
    // Each layout is filled to its own capacity, so the last channel slot is exercised too.
    const int n = CapacitaLayout(layout);
    const ContenutoImmagine c = ContenutoRealistico(n, 254);
    auto d = NuoviDati(layout);
    AggiungiBouquet(*d, "Pacchetto Base", "11766", "SAT A", "01");
    // The single bouquet known to the list; transponder 1 matches it and transponder 2 does not,
    // which shows both outcomes below.
    const auto esito = CaricaFlash(*d, ImmagineRealistica(layout, c), 0);
    EXPECT_TRUE(esito.Messaggi.empty());
    // Slots count from 1 and the expected contents from 0, hence the shift by one.
    for (int i = 1; i <= n; ++i)
      ASSERT_EQ(d->Canali[static_cast<std::size_t>(i)], c.Canali[static_cast<std::size_t>(i - 1)]) << i;
    EXPECT_EQ(d->NumTransponder, 254);
    for (int t = 1; t <= 254; ++t)
      ASSERT_EQ(d->Transponder[static_cast<std::size_t>(t)].Record,
                c.Transponder[static_cast<std::size_t>(t - 1)]);
    // Transponder 1 is at 11,766 MHz on satellite A.
    EXPECT_EQ(d->Transponder[1].Bouquet, Fisso("Pacchetto Base", 36));
    EXPECT_EQ(d->Transponder[1].CodiceBouquet, "01");
    EXPECT_EQ(d->Transponder[2].Bouquet, Fisso("Nessuno", 36));
    EXPECT_EQ(d->BloccoPreferiti, c.Preferiti);
    for (std::size_t k = 0; k < 8; ++k) {
      EXPECT_EQ(d->Preferiti.Label1[k], c.Nomi[k]);
      ASSERT_EQ(d->Preferiti.List1[k].size(), c.Liste[k].size());
    }
    // Names padded with NUL bytes show up to the first NUL.
    for (int i : {0, 1}) {
      const int v = c.Liste[0][static_cast<std::size_t>(i)];
      const std::string nome = d->Canali[static_cast<std::size_t>(v)].Nome();
      EXPECT_EQ(d->Preferiti.List1[0][static_cast<std::size_t>(i)],
                Zeri(v, 4) + " " + nome.substr(0, nome.find('\0')));
    }
    // A fixed text as well, so the check does not rest solely on names read back from the same
    // list.
    EXPECT_EQ(d->Preferiti.List1[0][0], "0001 Onda Nord");
  }
}

TEST(CaricaFlash, UnusedEntriesAndForeignSectionsAreSkipped) {
  ImageBuilder ib;
  // The offsets 0xFFFF and 0x0000 mark unused entries; the loader must step over them and go on to
  // the sections after them.
  ib.Voce(1, 0, 0xFFFF).Voce(1, 1, 0x0000);
  // A section of a foreign kind, filled with 'x': read as channels it would show up before
  // "Primo".
  ib.Sezione(1, 100, "Boot", 300, std::string(300, 'x'));
  // The size of 90 bytes claims three 30-byte records while two are written, so slot 3 is expected
  // to stay empty.
  ib.Sezione(1, 16, "TCSX", 90, ByteDi(Can("Primo")) + ByteDi(Can("Secondo")));  // first 3 bytes decide
  ib.Voce(1, 4, 0xFFFF);
  ib.TPT(1, 600, {TransponderMHz(10719, true, 0)}, 3);  // the last used entry
  auto d = NuoviDati();
  CaricaFlash(*d, ib.Immagine(), 0);
  EXPECT_EQ(NomeDi(*d, 1), "Primo");
  EXPECT_EQ(NomeDi(*d, 2), "Secondo");
  EXPECT_TRUE(d->Canali[3].Vuoto());
  // The count is the 3 claimed by the section, although one transponder was written.
  EXPECT_EQ(d->NumTransponder, 3);
  EXPECT_EQ(CalcolaFrequenza(d->Transponder[1].Record), 10719);
}

TEST(CaricaFlash, ChannelsRunOnAcrossSectionsUpToNumCanali) {
  // 999 + 999 + 5 = 2003 channels in three blocks.
  ImageBuilder ib;
  ib.TCS(1, 16, Canali(999, "A"), 999);
  ib.TCS(2, 16, Canali(999, "B"), 999);
  ib.TCS(3, 16, Canali(5, "C"), 5);
  // Limits at a section's end (999, 1998), one past it (1000 takes just "B1"), above what the
  // image holds (3996 stops at 2003 with "C5") and zero, which loads nothing.
  struct Caso {
    int numCanali;
    int ultimo;
    std::string nomeUltimo;
  } casi[] = {{999, 999, "A999"}, {1998, 1998, "B999"}, {1000, 1000, "B1"}, {3996, 2003, "C5"}, {0, 0, ""}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.numCanali);
    auto d = NuoviDati(2, c.numCanali);
    CaricaFlash(*d, ib.Immagine(), 0);
    EXPECT_EQ(UltimoCanale(*d), c.ultimo);
    if (c.ultimo > 0) {
      EXPECT_EQ(NomeDi(*d, c.ultimo), c.nomeUltimo);
    }
  }
}

TEST(CaricaFlash, RecordsAreStoredAsReadEmptyOnesAsZeros) {
  RecordCanale vuotoSporco = Can("X");
  // A first byte of 0 makes the record empty even though the rest of it is still filled.
  vuotoSporco.b[0] = 0;
  RecordCanale strano = Can("Nome");
  // A NUL inside the name and a byte above 127 must both survive, as the first byte is not 0.
  strano.b[5] = 0;
  strano.b[6] = static_cast<Byte>(0xE8);
  ImageBuilder ib;
  ib.TCS(1, 16, {Can("Uno"), vuotoSporco, strano}, 3);
  auto d = NuoviDati();
  CaricaFlash(*d, ib.Immagine(), 0);
  // The leftover bytes of the empty record must be gone, not just its first one.
  EXPECT_EQ(d->Canali[2], RecordCanale{});
  EXPECT_EQ(d->Canali[3], strano);  // names keep their bytes
}

TEST(CaricaFlash, AFreshLoadEmptiesEverySlotFirst) {
  // The limit is 999, yet an old channel is planted in slot 3000 to show that slots beyond the
  // limit are emptied as well.
  auto d = NuoviDati(1, 999);
  d->Canali[5].SetNome("Vecchio 5");
  d->Canali[3000].SetNome("Vecchio 3000");
  d->Transponder[200].Record = TransponderMHz(12000, true, 1);
  // Old window contents, a label and a list in different places, that must not outlive the load.
  d->Preferiti.Label1[0] = "VECCHIA";
  d->Preferiti.List1[2] = {"0005 Vecchio 5"};
  ImageBuilder ib;
  ib.TCS(1, 16, Canali(2, "N"), 2);
  ib.TPT(1, 200, {TransponderMHz(10719, true, 0)}, 254);
  CaricaFlash(*d, ib.Immagine(), 0);
  EXPECT_EQ(NomeDi(*d, 1), "N1");
  EXPECT_TRUE(d->Canali[5].Vuoto());
  EXPECT_TRUE(d->Canali[3000].Vuoto());
  EXPECT_TRUE(d->Transponder[200].Record.Vuoto());
  // Without a Support section the favourites are 2,488 NUL bytes, and the window no longer
  // shows the previous image's lists and names (a save would write them into the new image).
  EXPECT_EQ(d->BloccoPreferiti, std::string(2488, '\0'));
  for (std::size_t k = 0; k < 8; ++k) {
    EXPECT_EQ(d->Preferiti.Label1[k], "") << k;
    EXPECT_TRUE(d->Preferiti.List1[k].empty()) << k;
  }
  // Saved as layout 2 into an image with favourites data, no old name is written.
  ib.Support(2, 16, BloccoPreferiti({}, {}));
  // A copy of the image, which now also has a Support section; `ScriviFlash` works on this string
  // and it is loaded again below.
  std::string salvata = ib.Immagine();
  d->TipoFlash = 2;
  ASSERT_TRUE(ScriviFlash(*d, salvata).Scritta);
  // One section with favourites was found and written, so the empty block read back comes from the
  // save.
  EXPECT_EQ(d->SezioniPreferiti, 1);
  auto letti = NuoviDati(1, 999);
  CaricaFlash(*letti, salvata, 0);
  EXPECT_EQ(letti->BloccoPreferiti, std::string(2488, '\0'));

  // An append leaves the window as the fresh load left it.
  d->Preferiti.Label1[1] = "TENUTA";
  // The other mode: a non-zero start must leave the label set just before.
  CaricaFlash(*d, ib.Immagine(), 3);
  EXPECT_EQ(d->Preferiti.Label1[1], "TENUTA");
}

TEST(CaricaFlash, TransponderCountComesFromTheLastSection) {
  // A transponder record takes 12 bytes: 120 gives 10, 131 also gives 10 with 11 bytes left over,
  // 3048 gives 254, and 3060 would give 255 but is capped at 254.
  struct Caso {
    std::uint16_t dimensione;
    int atteso;
  } casi[] = {{3060, 254}, {3048, 254}, {120, 10}, {131, 10}, {0, 0}};
  for (const auto& c : casi) {
    ImageBuilder ib;
    // The same 3060 non-zero bytes are written for each case, so an empty slot after the count
    // shows that the declared size decides, not the data.
    ib.Sezione(1, 16, "TPT", c.dimensione, std::string(3060, '\x01'));
    auto d = NuoviDati();
    CaricaFlash(*d, ib.Immagine(), 0);
    EXPECT_EQ(d->NumTransponder, c.atteso) << c.dimensione;
    // With 254 there is no further slot to look at.
    if (c.atteso < 254) {
      EXPECT_TRUE(d->Transponder[static_cast<std::size_t>(c.atteso + 1)].Record.Vuoto());
    }
  }
}

TEST(CaricaFlash, ReadsStayInsideTheBlock) {
  // A TCS whose size claims more records than the block holds: the record cut by the block's end
  // reads blanks for its missing bytes; records wholly past it do not exist.
  const std::size_t P = 65536 - 36 - 45;
  ImageBuilder ib(0x00);
  // The size of 300 claims ten channels, of which eight lie wholly past the block.
  ib.Sezione(1, P, "TCS", 300, ByteDi(Can("Intero")) + ByteDi(Can("Tagliato")));
  ib.TCS(2, 16, {Can("Dopo")}, 1);
  // Headers that do not fit in the block, and a TPT running past its end.
  ib.Voce(3, 0, 65530).Scrivi(3, 65530, "TCS");
  // 24 bytes remain after the header, room for two 12-byte transponders, while the size of 120
  // claims ten.
  ib.Sezione(3, 65536 - 36 - 24, "TPT", 120,
             ByteDi(TransponderMHz(10719, true, 0)) + ByteDi(TransponderMHz(10834, true, 0)));
  auto d = NuoviDati();
  CaricaFlash(*d, ib.Immagine(), 0);
  EXPECT_EQ(NomeDi(*d, 1), "Intero");
  // The 15 bytes that were in the block, then 15 blanks.
  std::string atteso = ByteDi(Can("Tagliato")).substr(0, 15) + std::string(15, ' ');
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(d->Canali[2].b.data()), 30), atteso);
  // Slot 3, not 11: the eight channels past the block take up no slots.
  EXPECT_EQ(NomeDi(*d, 3), "Dopo");
  EXPECT_EQ(UltimoCanale(*d), 3);
  // The count follows the claimed size even though the transponders from 3 on are empty.
  EXPECT_EQ(d->NumTransponder, 10);
  EXPECT_EQ(CalcolaFrequenza(d->Transponder[2].Record), 10834);
  EXPECT_TRUE(d->Transponder[3].Record.Vuoto());
}

TEST(CaricaFlash, AShortImageReadsAsPaddedWithZeros) {
  ImageBuilder ib;
  ib.TCS(1, 16, Canali(3, "S"), 3);
  auto d = NuoviDati();
  // The first 200 bytes still hold the channels: offset 16, a 36-byte header and 90 bytes of data
  // end at 142.
  CaricaFlash(*d, ib.Immagine().substr(0, 200), 0);
  EXPECT_EQ(UltimoCanale(*d), 3);
  // Loading an empty image over the same list also shows that the three channels are cleared.
  CaricaFlash(*d, "", 0);
  EXPECT_EQ(UltimoCanale(*d), 0);
}

// Favourites are taken only from inside the Support section's data.
TEST(CaricaFlash, FavouritesNeedConfigPreInsideTheSupportData) {
  // Lists channels 1 and 2 under the name "UNO". The cases differ in where the name "config.pre"
  // stands and in the size the section declares.
  const std::string pref = BloccoPreferiti({std::vector<int>{1, 2}}, {"UNO"});
  struct Caso {
    const char* cosa;
    bool letti;
    std::function<void(ImageBuilder&)> prepara;
  } casi[] = {
      {"inside", true,
       [&](ImageBuilder& ib) { ib.Support(1, 4000, pref, "altro.dat" + std::string(30, '\x07')); }},
      {"no name", false,
       [&](ImageBuilder& ib) {
         // Differs from the expected name in its last letter. The declared size is 57 plus the
         // favourites' length, the same rule that makes 57 the "L of 0" case and 58 the "L of 1"
         // case.
         ib.Sezione(1, 4000, "Support", static_cast<std::uint16_t>(57 + pref.size()),
                    "config.prx" + std::string(10, '\0') + pref);
       }},
      {"name before the data", false,
       [&](ImageBuilder& ib) {
         // Ten characters from 3990 end at 3999, directly before the section's header.
         ib.Scrivi(1, 3990, "config.pre");
         ib.Sezione(1, 4000, "Support", static_cast<std::uint16_t>(57 + pref.size()),
                    std::string(10, '\0') + pref);
       }},
      {"name after the data", false,
       [&](ImageBuilder& ib) {
         ib.Sezione(1, 4000, "Support", 100, std::string(100, '\0'));
         // The data starts at 4036 and is 100 bytes long, so 4136 is the first position behind it.
         ib.Scrivi(1, 4136, "config.pre" + std::string(10, '\0') + pref);
       }},
      {"L of 0", false,
       [&](ImageBuilder& ib) { ib.Sezione(1, 4000, "Support", 57, "config.pre" + std::string(47, '\x05')); }},
      {"L of 1", true,
       [&](ImageBuilder& ib) {
         // One byte of favourites, 20 bytes after the start of the name; it must come back as a
         // block of length 1.
         ib.Sezione(1, 4000, "Support", 58, "config.pre" + std::string(10, '\0') + "\x05");
       }},
      {"past the block", false,
       [&](ImageBuilder& ib) {
         // The bytes themselves fit in the block, but 60000 + 36 + 6000 = 66036 is beyond its
         // 65536, and that alone must reject them.
         ib.Sezione(1, 60000, "Support", 6000, "config.pre" + std::string(10, '\0') + pref);
       }},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.cosa);
    ImageBuilder ib(0x00);
    ib.TCS(1, 16, Canali(3, "P"), 3);
    c.prepara(ib);
    auto d = NuoviDati();
    const auto esito = CaricaFlash(*d, ib.Immagine(), 0);
    EXPECT_TRUE(esito.Messaggi.empty());
    if (!c.letti) {
      // Rejected favourites leave the same NUL block as an image without a Support section, and no
      // message.
      EXPECT_EQ(d->BloccoPreferiti, std::string(2488, '\0'));
      EXPECT_TRUE(d->Preferiti.List1[0].empty());
    } else if (d->BloccoPreferiti.size() > 1) {
      // The size test separates the ordinary block from the one-byte case, which has no lists to
      // compare.
      EXPECT_EQ(d->BloccoPreferiti, pref);
      EXPECT_EQ(d->Preferiti.List1[0], (std::vector<std::string>{Voce(1, "P1"), Voce(2, "P2")}));
      EXPECT_EQ(d->Preferiti.Label1[0], "UNO");
    } else {
      EXPECT_EQ(d->BloccoPreferiti, "\x05");
    }
  }
}

TEST(CaricaFlash, FavouritesFailuresComeBackAsMessages) {
  ImageBuilder ib;
  ib.TCS(1, 16, Canali(3, "P"), 3);
  // Channel 4000 stands between two valid entries, so the test also shows that filling the list
  // goes on after the failure.
  ib.Support(1, 200, BloccoPreferiti({std::vector<int>{2, 4000, 3}}, {"X"}));
  auto d = NuoviDati();
  const auto esito = CaricaFlash(*d, ib.Immagine(), 0);
  ASSERT_EQ(esito.Messaggi.size(), 1u);
  // `rfind` with position 0 can match just at the start, so this checks the message's prefix.
  EXPECT_EQ(esito.Messaggi[0].rfind("CaricaFormPreferiti - ", 0), 0u);
  // The bad entry is left out and the others close up.
  EXPECT_EQ(d->Preferiti.List1[0], (std::vector<std::string>{Voce(2, "P2"), Voce(3, "P3")}));
}

// The list already loaded: channels 1..3 on transponders 1..3.
std::unique_ptr<Dati> ListaCaricata(const std::vector<RecordTransponder>& tp) {
  // Gives the append tests a list with channels in slots 1 to 3, favourites for 1 and 3, and the
  // caller's transponders from slot 1 on.
  ImageBuilder ib;
  ib.TCS(1, 16, {Can("L1", 1), Can("L2", 2), Can("L3", 3)}, 3);
  ib.TPT(1, 200, tp, 254);
  ib.Support(1, 4000, BloccoPreferiti({std::vector<int>{1, 3}}, {"PRIMA"}));
  auto d = NuoviDati(2, 999);
  CaricaFlash(*d, ib.Immagine(), 0);
  // Raised after the load so that the append has room; the image was loaded under the limit of
  // 999.
  d->NumCanali = 1998;  // the options check of the append
  d->NumTransponder = 254;
  return d;
}

TEST(CaricaFlashAccoda, TransponderWithin2MHzOfALoadedOneIsMerged) {
  // The appended transponder is 11766, horizontal, satellite 0. Loaded ones at 11764 and 11768 are
  // merged, 11763 and 11769 are not, and an equal frequency with another polarisation or satellite
  // is not either.
  struct Caso {
    int mhz;
    bool oriz;
    int sat;
    bool unito;
  } casi[] = {{11768, true, 0, true},  {11764, true, 0, true},   {11769, true, 0, false},
              {11763, true, 0, false}, {11766, false, 0, false}, {11766, true, 1, false},
              {11766, true, 0, true}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.mhz);
    auto d = ListaCaricata({TransponderMHz(10719, true, 0), TransponderMHz(c.mhz, c.oriz, c.sat),
                            TransponderMHz(12111, false, 0)});
    ImageBuilder ib;
    ib.TCS(1, 16, {Can("A1", 1), Can("A2", 1)}, 2);
    ib.TPT(1, 200, {TransponderMHz(11766, true, 0, 7, 7, 2, 3, 2)}, 254);
    // Three channels are loaded, so 4 is passed: slot 4 stays empty and "A1" goes to slot 5.
    CaricaFlash(*d, ib.Immagine(), UltimoCanale(*d) + 1);
    EXPECT_TRUE(d->Canali[4].Vuoto());
    EXPECT_EQ(NomeDi(*d, 5), "A1");
    // Without a merge the new transponder takes slot 4, the first free one after the three loaded.
    const int slot = c.unito ? 2 : 4;
    EXPECT_EQ(d->Canali[5].Transponder(), slot);
    EXPECT_EQ(d->Canali[6].Transponder(), slot);
    EXPECT_EQ(d->Canali[2].Transponder(), 2);  // earlier channels untouched
    // A merge keeps the loaded transponder's own frequency, even when it is 2 MHz off.
    EXPECT_EQ(CalcolaFrequenza(d->Transponder[2].Record), c.mhz);
    EXPECT_EQ(d->Transponder[4].Record.Vuoto(), c.unito);
    if (!c.unito) {
      EXPECT_EQ(d->Transponder[4].Record.NumCanaliTP(), 2);
    }
  }
}

TEST(CaricaFlashAccoda, LeavesTheFavouritesAndKeepsLoadedTransponders) {
  // Slots 1, 150 and 200 are used, so there are gaps to fill and a last used slot well above them.
  std::vector<RecordTransponder> tp(200);
  tp[0] = TransponderMHz(10719, true, 0);
  tp[149] = TransponderMHz(11000, true, 0);
  tp[199] = TransponderMHz(12000, true, 0);
  auto d = ListaCaricata(tp);
  const std::string blocco = d->BloccoPreferiti;
  const auto finestra = d->Preferiti.List1;
  ImageBuilder ib;
  // Channels on transponders 0 and 255 refer to none in the image, which has ten at most.
  ib.TCS(1, 16, {Can("A1", 1), Can("A2", 2), Can("A3", 0), Can("A4", 255), Can("A5", 3)}, 5);
  // Transponder 3 of the image is empty: its channel keeps its number.
  ib.TPT(1, 200, {TransponderMHz(12604, false, 1), TransponderMHz(10719, true, 0)}, 10);
  ib.Support(1, 4000, BloccoPreferiti({std::vector<int>{2}}, {"ALTRA"}));
  CaricaFlash(*d, ib.Immagine(), UltimoCanale(*d) + 1);
  // The count becomes the last slot in use, although it stood at 254 before and the image declares
  // 10.
  EXPECT_EQ(d->NumTransponder, 200);
  EXPECT_EQ(CalcolaFrequenza(d->Transponder[200].Record), 12000);
  EXPECT_EQ(CalcolaFrequenza(d->Transponder[2].Record), 12604);  // first free slot
  // The image's transponder 1 goes to free slot 2, its 2 equals the loaded slot 1, and 0, 255 and
  // the empty 3 keep their numbers.
  const int attesi[] = {2, 1, 0, 255, 3};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(d->Canali[static_cast<std::size_t>(5 + i)].Transponder(), attesi[i]) << i;
  // The image's own favourites, list "ALTRA", must be ignored by an append.
  EXPECT_EQ(d->BloccoPreferiti, blocco);
  EXPECT_EQ(d->Preferiti.List1, finestra);
  EXPECT_EQ(d->Preferiti.Label1[0], "PRIMA");
}

TEST(CaricaFlashAccoda, WhenNoSlotIsFreeChannelsGoToTheLastSlot) {
  std::vector<RecordTransponder> tp;
  // Fills the 254 slots in steps of 8 MHz with alternating polarisation, so none is free and a
  // match within 2 MHz can concern one frequency only.
  for (int i = 0; i < 254; ++i) tp.push_back(TransponderMHz(10700 + 8 * i, i % 2 == 0, 0));
  auto d = ListaCaricata(tp);
  const RecordTransponder ultimo = d->Transponder[254].Record;
  ImageBuilder ib;
  ib.TCS(1, 16, {Can("A1", 1), Can("A2", 2), Can("A3", 3)}, 3);
  // The first two are on satellites 3 and 4 and match nothing; the third equals a loaded one and
  // needs no slot.
  ib.TPT(1, 200,
         {TransponderMHz(10700, false, 3), TransponderMHz(12700, false, 4), TransponderMHz(10708, false, 0)},
         3);
  const auto esito = CaricaFlash(*d, ib.Immagine(), UltimoCanale(*d) + 1);
  const std::string msg =
      "Superato il numero di transponders gestibili  254\ncollego i canali restanti sul transponder  254";
  // One message for each of the two transponders that found no place.
  EXPECT_EQ(esito.Messaggi, (std::vector<std::string>{msg, msg}));
  // The last slot is shared by the extra channels, not overwritten.
  EXPECT_EQ(d->Transponder[254].Record, ultimo);
  EXPECT_EQ(d->Canali[5].Transponder(), 254);
  EXPECT_EQ(d->Canali[6].Transponder(), 254);
  EXPECT_EQ(d->Canali[7].Transponder(), 2);  // 10708 V on satellite A is slot 2
}

TEST(CaricaFlashAccoda, StopsAtNumCanaliAndKeepsTheFirstMapping) {
  auto d = ListaCaricata({TransponderMHz(10719, true, 0)});
  // Appending starts at slot 5, so a limit of 6 leaves room for "A1" and "A2" but not for "A3".
  d->NumCanali = 6;
  ImageBuilder ib;
  ib.TCS(1, 16, {Can("A1", 1), Can("A2", 1), Can("A3", 1)}, 3);
  ib.TPT(1, 200, {TransponderMHz(12111, true, 0)}, 254);
  // A second transponder section that would send number 1 to the loaded slot 1. The first section
  // had already sent it to free slot 2, and that is what must remain.
  ib.TPT(2, 16, {TransponderMHz(10719, true, 0)}, 254);
  CaricaFlash(*d, ib.Immagine(), 4);
  EXPECT_EQ(NomeDi(*d, 5), "A1");
  EXPECT_EQ(NomeDi(*d, 6), "A2");
  EXPECT_TRUE(d->Canali[7].Vuoto());
  EXPECT_EQ(d->Canali[5].Transponder(), 2);
}

}  // namespace
}  // namespace quorvin

namespace quorvin {
namespace {

// The demo image's list: every kind of channel, active and inactive, all the editor's codes, on
// transponders of both satellites.
TEST(ImmagineDemo, HoldsAVariedList) {
  auto d = prova::NuoviDati(2);
  // 360 channels spread over 36 transponders, loaded into a layout 2 list.
  CaricaFlash(*d, prova::ImmagineRealistica(2, prova::ContenutoRealistico(360, 36)), 0);
  EXPECT_EQ(UltimoCanale(*d), 360);
  std::set<TipoCanale> tipi;
  std::set<int> codici, attivi, satelliti;
  for (std::size_t c = 1; c <= 360; ++c) {
    const RecordCanale& r = d->Canali[c];
    tipi.insert(TipoDi(r));
    // Setting bit 0x04 merges codes that differ in that bit alone: 0x20 and 0x24 both count as
    // 0x24.
    codici.insert(r.Codifica() | 0x04);
    attivi.insert(r.Attivo());
    // Checked for each channel, so none refers to a transponder outside the 36 of the image.
    ASSERT_GE(r.Transponder(), 1);
    ASSERT_LE(r.Transponder(), 36);
  }
  for (std::size_t t = 1; t <= 36; ++t) satelliti.insert(d->Transponder[t].Record.Satellite());
  // The sets drop duplicates, so their sizes say how many different kinds and states occur at
  // least once.
  EXPECT_EQ(tipi.size(), 3u);
  EXPECT_EQ(codici, (std::set<int>{0x04, 0x24, 0x44, 0x64, 0x84, 0xA4}));
  EXPECT_EQ(attivi.size(), 2u);
  EXPECT_EQ(satelliti, (std::set<int>{0, 1}));
  // The first slot after the image's 36 transponders must be empty.
  EXPECT_TRUE(d->Transponder[37].Record.Vuoto());
  for (std::size_t k = 0; k < 8; ++k) EXPECT_FALSE(d->Preferiti.List1[k].empty()) << k;
}

}  // namespace
}  // namespace quorvin
