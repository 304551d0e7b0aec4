#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>

#include "data/Codec.h"
#include "data/File.h"
#include "data/Flash.h"
#include "data/Preferiti.h"
#include "data/ScambioFls.h"
#include "data/ScambioTesto.h"
#include "support/ImageBuilder.h"
#include "support/Limiti.h"

namespace quorvin {
namespace {

using namespace prova;
namespace fs = std::filesystem;

// The records differ just in name and transponder, so a test can tell by the name which channel
// landed in a slot.
RecordCanale Can(const std::string& nome, int tp = 1) { return Canale(nome, tp, 100, 200, 201); }

std::vector<RecordCanale> Canali(int n, const std::string& prefisso) {
  std::vector<RecordCanale> v;
  for (int i = 1; i <= n; ++i) v.push_back(Can(prefisso + std::to_string(i)));
  return v;
}

// Tables holding `c`, as a load of it would leave them.
std::unique_ptr<Dati> DatiCon(int tipo, const ContenutoImmagine& c) {
  auto d = NuoviDati(tipo);
  // The vectors count from 0 and the tables from 1, so c.Canali[0] goes to slot 1 and slot 0 is
  // not touched.
  for (std::size_t i = 0; i < c.Canali.size(); ++i) d->Canali[i + 1] = c.Canali[i];
  for (std::size_t t = 0; t < c.Transponder.size(); ++t) d->Transponder[t + 1].Record = c.Transponder[t];
  // Just the raw block is copied; the lists and labels in d->Preferiti are not filled from it
  // here.
  d->BloccoPreferiti = c.Preferiti;
  return d;
}

// Blocks count from 1 and the offset is relative to the block, so the same offset can be used with
// different blocks.
std::string Record(const std::string& img, int blocco, std::size_t offset, std::size_t n) {
  return img.substr(ImageBuilder::Posizione(blocco, offset), n);
}

// Offsets of the bytes where two images differ.
std::vector<std::size_t> Differenze(const std::string& a, const std::string& b) {
  std::vector<std::size_t> v;
  // Walks the length of `a`, so both images must be equally long; a longer `b` would have its tail
  // ignored.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) v.push_back(i);
  return v;
}

// Loading and writing back must lose nothing, even at the full channel capacity of the layout and
// with 254 transponders. The counters show what was touched: two TCS sections and one favourites
// section with layout 2, one TCS section and no favourites with the others.
TEST(ScriviFlash, ALoadedImageWrittenIntoItselfStaysTheSame) {
  for (int layout = 1; layout <= 3; ++layout) {
    SCOPED_TRACE(layout);
    const std::string img = ImmagineRealistica(layout, CapacitaLayout(layout), 254);
    auto d = NuoviDati(layout);
    CaricaFlash(*d, img, 0);
    std::string copia = img;
    const auto esito = ScriviFlash(*d, copia);
    EXPECT_TRUE(esito.Scritta);
    EXPECT_EQ(esito.TranspondersEsclusi, 0);
    EXPECT_TRUE(Differenze(img, copia).empty());
    EXPECT_EQ(d->SezioniTCS, layout == 2 ? 2 : 1);
    EXPECT_EQ(d->SezioniPreferiti, layout == 2 ? 1 : 0);
  }
}

// Edits one channel in each TCS section, one transponder and one favourites list, then demands
// that every differing byte lies inside one of those four places.
TEST(ScriviFlash, OnlyTheChangedRecordsChange) {
  const std::string img = ImmagineRealistica(2, 3000, 200);
  auto d = NuoviDati(2);
  CaricaFlash(*d, img, 0);
  d->Canali[5].SetNome("Nuovo nome");
  // An emptied channel must be written too, so that its old record does not survive in the image.
  d->Canali[2000].Svuota();
  d->Transponder[3].Record.SetCodiceSR(7);
  d->Preferiti.List1[2] = {"0009 x", "0010 y"};
  // The writer takes the favourites from BloccoPreferiti, so the edited list has to be carried
  // into the block before the write.
  SalvaListaPreferiti(*d, 2);
  std::string copia = img;
  ASSERT_TRUE(ScriviFlash(*d, copia).Scritta);

  const auto s = SezioniRealistiche(2);  // TCS, TPT, TCS, Support
  // Records count from 0 inside a section and channels from 1, hence channel 5 lies 4 * 30 bytes
  // into the data.
  const std::size_t can5 = ImageBuilder::Posizione(1, s[0].P + 36 + 4 * 30);
  // The first TCS section ends with channel 1998, so channel 2000 is the second record of the
  // other one, 1 * 30 bytes in.
  const std::size_t can2000 = ImageBuilder::Posizione(2, s[2].P + 36 + 1 * 30);
  const std::size_t tp3 = ImageBuilder::Posizione(1, s[1].P + 36 + 2 * 12);
  // The favourites start 20 bytes into the Support data and each list takes 256 bytes, so list 2
  // starts at 2 * 256.
  const std::size_t lista2 = ImageBuilder::Posizione(2, s[3].P + 36 + 20 + 2 * 256);
  for (std::size_t i : Differenze(img, copia)) {
    // Changing the SR code may alter just byte 9 of the transponder record, while the channels and
    // the list may differ anywhere in their own range.
    const bool atteso = (i >= can5 && i < can5 + 30) || (i >= can2000 && i < can2000 + 30) || i == tp3 + 9 ||
                        (i >= lista2 && i < lista2 + 256);
    EXPECT_TRUE(atteso) << i;
  }
  // The byte check allows changes but does not prove them right; loading the copy into fresh
  // tables does.
  auto letti = NuoviDati(2);
  CaricaFlash(*letti, copia, 0);
  for (std::size_t c = 1; c <= SlotCanali; ++c) ASSERT_EQ(letti->Canali[c], d->Canali[c]) << c;
  EXPECT_EQ(letti->Transponder[3].Record.CodiceSR(), 7);
  EXPECT_EQ(letti->BloccoPreferiti, d->BloccoPreferiti);
}

TEST(ScriviFlash, EachLayoutLoadsBackWhatWasWritten) {
  for (int layout = 1; layout <= 3; ++layout) {
    SCOPED_TRACE(layout);
    const ContenutoImmagine c = ContenutoRealistico(CapacitaLayout(layout), 254);
    auto d = DatiCon(layout, c);
    // The target has no channels or transponders, so whatever loads back must come from the write.
    const std::string vuota = ImmagineRealistica(layout, 0, 0);
    std::string img = vuota;
    ASSERT_TRUE(ScriviFlash(*d, img).Scritta);
    auto letti = NuoviDati(layout);
    CaricaFlash(*letti, img, 0);
    for (std::size_t i = 1; i <= SlotCanali; ++i) ASSERT_EQ(letti->Canali[i], d->Canali[i]) << i;
    for (std::size_t t = 1; t <= SlotTransponder; ++t)
      ASSERT_EQ(letti->Transponder[t].Record, d->Transponder[t].Record);
    // Layout 2 has a second TCS section before Support, which moves Support from index 2 to index
    // 3.
    const auto sup = SezioniRealistiche(layout)[layout == 2 ? 3 : 2];
    if (layout == 2) {
      EXPECT_EQ(letti->BloccoPreferiti, c.Preferiti);
      EXPECT_EQ(letti->Preferiti.Label1[3], "NOTIZIE");
    } else {
      // Header and data of Support are compared together, since with layouts 1 and 3 neither may
      // change.
      EXPECT_EQ(Record(img, sup.Blocco, sup.P, 36 + sup.Dimensione),
                Record(vuota, sup.Blocco, sup.P, 36 + sup.Dimensione));
      EXPECT_EQ(d->SezioniPreferiti, 0);
    }
  }
}

// Each section has room for three records. With layout 2 the second one goes on with channels 4 to
// 6; with layouts 1 and 3 it repeats channels 1 to 3.
TEST(ScriviFlash, LaterSectionsRestartFromChannel1ExceptWithLayout2) {
  ImageBuilder ib(0x00);
  ib.TCS(1, 16, {}, 3);
  ib.TCS(2, 16, {}, 3);
  for (int tipo = 1; tipo <= 3; ++tipo) {
    SCOPED_TRACE(tipo);
    auto d = NuoviDati(tipo);
    for (int i = 1; i <= 6; ++i) d->Canali[static_cast<std::size_t>(i)] = Can("C" + std::to_string(i));
    std::string img = ib.Immagine();
    ScriviFlash(*d, img);
    EXPECT_EQ(d->SezioniTCS, 2);
    EXPECT_EQ(Record(img, 2, 16 + 36, 30), ByteDi(d->Canali[tipo == 2 ? 4 : 1]));
    EXPECT_EQ(Record(img, 2, 16 + 36 + 60, 30), ByteDi(d->Canali[tipo == 2 ? 6 : 3]));
  }
}

TEST(ScriviFlash, ASectionReachesTheNextHeader) {
  // The size claims 2,000 records but the next header comes after 1,998.
  const std::size_t prossima = 256 + 36 + 30 * 1998;
  ImageBuilder ib(0xEE);
  ib.Sezione(1, 256, "TCS", 2000 * 30);
  // This header sits where record 1999 would begin, so trusting the claimed size would overwrite
  // it.
  ib.Sezione(1, prossima, "Altro", 10, "0123456789");
  auto d = NuoviDati(2);
  for (std::size_t i = 1; i <= 2000; ++i) d->Canali[i] = Can("C" + std::to_string(i));
  std::string img = ib.Immagine();
  ScriviFlash(*d, img);
  // The last record before the header must be channel 1998, written whole.
  EXPECT_EQ(Record(img, 1, prossima - 30, 30), ByteDi(d->Canali[1998]));
  // 46 bytes are the 36 of the next header plus its 10 of data.
  EXPECT_EQ(Record(img, 1, prossima, 46), ib.Immagine().substr(prossima, 46));
}

TEST(ScriviFlash, ASectionGetsNoMoreRecordsThanItsSize) {
  // As the last entry of block 1 the section's extent is the rest of the block; it still gets
  // only its 10 records, so block 2 starts with channel 11 on the next load too.
  ImageBuilder ib(0xEE);
  ib.TCS(1, 16, {}, 10);
  ib.TCS(2, 16, {}, 10);
  // A section cut by the block's end: the partial record gets the bytes that fit.
  const std::size_t P = 65536 - 36 - 45;
  ib.Sezione(3, P, "TCS", 300);
  ib.TCS(4, 16, {}, 1);
  auto d = NuoviDati(2);
  // Channels 1 to 10 go to block 1, 11 to 20 to block 2, 21 and the cut 22 to block 3, and 23 to
  // block 4.
  for (std::size_t i = 1; i <= 23; ++i) d->Canali[i] = Can("C" + std::to_string(i));
  std::string img = ib.Immagine();
  ScriviFlash(*d, img);
  // The bytes right after the tenth record must still be filler, although the section's extent
  // goes on to the block's end.
  EXPECT_EQ(Record(img, 1, 16 + 36 + 300, 100), std::string(100, '\xEE'));
  EXPECT_EQ(Record(img, 3, P + 36 + 30, 15), ByteDi(d->Canali[22]).substr(0, 15));
  auto letti = NuoviDati(2);
  CaricaFlash(*letti, img, 0);
  for (std::size_t i = 1; i <= 21; ++i) EXPECT_EQ(letti->Canali[i], d->Canali[i]) << i;
  // The cut record still uses up number 22, so block 4 has to load as channel 23. Channel 22
  // itself is not compared, because part of it was never stored.
  EXPECT_EQ(letti->Canali[23], d->Canali[23]);
}

// Writer and loader must agree on whether a cut record counts. If they did not, the channels of
// all later blocks would shift by one number on the next load.
TEST(ScriviFlash, ALoadReadsAtTheBlocksEndJustTheRecordsTheWriterWrote) {
  // The last entry of block 1; its records start 1, 2 and 3 bytes before the block's end.
  struct Caso {
    // With 1 byte left the record is skipped and its number goes to block 2; with 2 or 3 bytes the
    // part that fits is written and the number is used up.
    std::size_t resto;  // bytes of the section's second record inside the block
    bool scritto;
  } casi[] = {{1, false}, {2, true}, {3, true}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.resto);
    // Places the header so that one whole record and then `resto` bytes remain. For resto 1, P is
    // 65469, the data starts at 65505 and the second record at 65535.
    const std::size_t P = 65536 - c.resto - 30 - 36;
    ImageBuilder ib(0xEE);
    // The size claims three records, so it is the block's end and not the size that cuts the
    // section.
    ib.Sezione(1, P, "TCS", 90);
    ib.TCS(2, 16, {}, 2);
    auto d = NuoviDati(2);
    for (std::size_t i = 1; i <= 4; ++i) d->Canali[i] = Can("C" + std::to_string(i));
    std::string img = ib.Immagine();
    ScriviFlash(*d, img);
    const std::string fine = img.substr(65536 - c.resto, c.resto);
    EXPECT_EQ(fine, c.scritto ? ByteDi(d->Canali[2]).substr(0, c.resto) : std::string(1, '\xEE'));
    // Block 2 starts with the channel after the last one block 1 got, on the next load too.
    const std::size_t primo = c.scritto ? 3 : 2;
    EXPECT_EQ(Record(img, 2, 16 + 36, 30), ByteDi(d->Canali[primo]));
    auto letti = NuoviDati(2);
    CaricaFlash(*letti, img, 0);
    EXPECT_EQ(letti->Canali[1], d->Canali[1]);
    EXPECT_EQ(letti->Canali[primo], d->Canali[primo]);
    EXPECT_EQ(letti->Canali[primo + 1], d->Canali[primo + 1]);
  }
}

// The first two sections take channels 1 to 3996, which leaves none for the third. Its records
// must be zeroed rather than keep the filler, while the bytes after its size stay as they were.
TEST(ScriviFlash, RecordsPastTheLastSlotAreEmpty) {
  ImageBuilder ib(0x55);
  for (int b = 1; b <= 3; ++b) ib.Sezione(b, 16, "TCS", 1998 * 30);
  auto d = NuoviDati(2);
  for (std::size_t i = 1; i <= SlotCanali; ++i) d->Canali[i] = Can("C" + std::to_string(i));
  std::string img = ib.Immagine();
  ScriviFlash(*d, img);
  EXPECT_EQ(d->SezioniTCS, 3);
  EXPECT_EQ(Record(img, 2, 16 + 36 + 1997 * 30, 30), ByteDi(d->Canali[3996]));
  EXPECT_EQ(Record(img, 3, 16 + 36, 1998 * 30), std::string(1998 * 30, '\0'));
  EXPECT_EQ(Record(img, 3, 16 + 36 + 1998 * 30, 10), std::string(10, '\x55'));
}

TEST(ScriviFlash, TransponderWritesStopAtTheSectionSize) {
  ImageBuilder ib(0xEE);
  ib.TPT(1, 16, {}, 10);
  // This header follows the ten records directly, so an eleventh would overwrite it.
  ib.Sezione(1, 16 + 36 + 120, "Altro", 4, "abcd");
  ib.Sezione(2, 65536 - 36 - 18, "TPT", 120);  // one record fits in the block
  auto d = NuoviDati(2);
  for (std::size_t t = 1; t <= 20; ++t)
    d->Transponder[t].Record = TransponderMHz(10700 + 10 * static_cast<int>(t), true, 0);
  std::string img = ib.Immagine();
  const auto esito = ScriviFlash(*d, img);
  EXPECT_EQ(Record(img, 1, 16 + 36 + 9 * 12, 12), ByteDi(d->Transponder[10].Record));
  EXPECT_EQ(Record(img, 1, 16 + 36 + 120, 40), ib.Immagine().substr(16 + 36 + 120, 40));
  // Transponders start again from 1 in the second section even with layout 2, unlike channels.
  EXPECT_EQ(Record(img, 2, 65536 - 18, 12), ByteDi(d->Transponder[1].Record));
  // The 6 bytes left after the first record are too few for another, and unlike a channel a
  // transponder is not written in part.
  EXPECT_EQ(Record(img, 2, 65536 - 6, 6), std::string(6, '\xEE'));
  // 20 transponders less the one that fits in the second section; the ten stored by the first
  // section do not lower the count.
  EXPECT_EQ(esito.TranspondersEsclusi, 19);
}

// An image whose Support holds favourites of L bytes with lists 0 and 1 and names.
std::string ImmagineConPreferiti(std::size_t L, std::size_t* inizio) {
  ImageBuilder ib(0xEE);
  ib.TCS(1, 16, Canali(3, "P"), 3);
  std::string pref = BloccoPreferiti({std::vector<int>{1, 2}, std::vector<int>{3}}, {"UNO", "DUE"}, 2488);
  // Shortens the block when L is below 2488, cutting off names and lists; byte 7 would fill any
  // growth.
  pref.resize(L, '\x07');
  ib.Support(1, 1000, pref);
  *inizio = 1000 + 36 + 20;
  return ib.Immagine();
}

TEST(ScriviFlash, FavouritesAreWrittenOnlyWithLayout2) {
  std::size_t inizio = 0;
  const std::string img = ImmagineConPreferiti(2488, &inizio);
  for (int tipo : {1, 3}) {
    auto d = NuoviDati(tipo);
    d->BloccoPreferiti = BloccoPreferiti({std::vector<int>{3}}, {"ALTRO"});
    std::string copia = img;
    ScriviFlash(*d, copia);
    EXPECT_EQ(copia.substr(inizio, 2488), img.substr(inizio, 2488));
    EXPECT_EQ(d->SezioniPreferiti, 0);
  }
  // Without "config.pre" in its data the section is left alone.
  ImageBuilder ib(0xEE);
  // The marker differs in its last letter, so the test fails if the section is recognised by its
  // name or by a shorter prefix.
  ib.Sezione(1, 16, "Support", 3000, "config.prx");
  auto d = NuoviDati(2);
  d->BloccoPreferiti = BloccoPreferiti({std::vector<int>{3}}, {"ALTRO"});
  std::string copia = ib.Immagine();
  ScriviFlash(*d, copia);
  EXPECT_EQ(copia, ib.Immagine());
  EXPECT_EQ(d->SezioniPreferiti, 0);
}

// Data moves both ways here: the tables receive the image's favourites as they were before the
// write, and the image then has its lists zeroed. The order matters, because emptying first would
// hand zeros to the tables.
TEST(ScriviFlash, AnEmptyBlockTakesTheImagesFavouritesAndEmptiesItsLists) {
  for (std::size_t L : {2488u, 100u}) {
    SCOPED_TRACE(L);
    std::size_t inizio = 0;
    const std::string img = ImmagineConPreferiti(L, &inizio);
    auto d = NuoviDati(2);
    d->BloccoPreferiti.clear();
    std::string copia = img;
    ScriviFlash(*d, copia);
    EXPECT_EQ(d->BloccoPreferiti, img.substr(inizio, L));
    // The lists fill 8 * 256 = 2048 bytes. A block of 100 bytes is shorter than that, so just its
    // 100 bytes are cleared.
    const std::size_t zeri = std::min<std::size_t>(L, 2048);
    EXPECT_EQ(copia.substr(inizio, zeri), std::string(zeri, '\0'));
    // Names and every byte after the favourites are kept.
    EXPECT_EQ(copia.substr(inizio + zeri), img.substr(inizio + zeri));
    EXPECT_EQ(d->SezioniPreferiti, 1);
  }
}

TEST(ScriviFlash, NamesGoWhereTheNextLoadOfTheImageReadsThem) {
  std::size_t inizio = 0;
  const std::string img = ImmagineConPreferiti(2488, &inizio);
  const auto liste = std::array<std::vector<int>, 8>{std::vector<int>{2}};
  const std::array<std::string, 8> nomi{"A", "BB", "CCC", "", "QUATTRO", "", "", "OTTOOTTO"};
  for (std::size_t lunghezza : {2291u, 2488u, 2600u}) {
    SCOPED_TRACE(lunghezza);
    auto d = NuoviDati(2);
    d->Canali[2] = Can("P2");
    d->BloccoPreferiti = BloccoPreferiti(liste, nomi, lunghezza);
    std::string copia = img;
    ScriviFlash(*d, copia);
    // The block cut or padded to the image's 2,488 bytes, the names at 2,488 - 241 + 8k.
    std::string atteso = (d->BloccoPreferiti + std::string(2488, '\0')).substr(0, 2488);
    for (std::size_t k = 0; k < 8; ++k) atteso.replace(2247 + 8 * k, 8, (nomi[k] + std::string(8, '\0')).substr(0, 8));
    EXPECT_EQ(copia.substr(inizio, 2488), atteso);
    auto letti = NuoviDati(2);
    letti->Canali[2] = Can("P2");
    CaricaFlash(*letti, copia, 0);
    EXPECT_EQ(letti->Preferiti.Label1, nomi);
    EXPECT_EQ(letti->Preferiti.List1[0], d->Preferiti.List1[0]);
    // The tables keep their own block, with the names at its own end.
    EXPECT_EQ(d->BloccoPreferiti.size(), lunghezza);
  }
  // A block of NUL bytes leaves the labels as they are: their texts become the names.
  auto d = NuoviDati(2);
  d->BloccoPreferiti = std::string(2488, '\0');
  d->Preferiti.Label1 = {"NUOVA", "LUNGHISSIMO"};
  std::string copia = img;
  ScriviFlash(*d, copia);
  EXPECT_EQ(copia.substr(inizio, 2048), std::string(2048, '\0'));
  EXPECT_EQ(copia.substr(inizio + 2247, 16), std::string("NUOVA\0\0\0LUNGHISS", 16));
}

TEST(ScriviFlash, RepeatedListsSurviveALoadAndASaveIntoTheSameImage) {
  ContenutoImmagine c = ContenutoRealistico(300, 36);
  // Lists 1 and 2 equal and not empty, list 7 equal to list 6, receiver bytes after the lists.
  c.Preferiti.replace(512, 256, c.Preferiti.substr(256, 256));
  c.Preferiti.replace(7 * 256, 256, c.Preferiti.substr(6 * 256, 256));
  for (std::size_t i = 2048; i < 2247; ++i) c.Preferiti[i] = static_cast<char>(i * 7 + 3);
  ASSERT_NE(c.Preferiti.substr(256, 2), std::string(2, '\0'));
  const std::string img = ImmagineRealistica(2, c);
  auto d = NuoviDati(2);
  CaricaFlash(*d, img, 0);
  EXPECT_EQ(d->BloccoPreferiti, c.Preferiti);
  EXPECT_EQ(d->Preferiti.List1[2], d->Preferiti.List1[1]);
  EXPECT_EQ(d->Preferiti.Label1, c.Nomi);
  std::string copia = img;
  ASSERT_TRUE(ScriviFlash(*d, copia).Scritta);
  EXPECT_TRUE(Differenze(img, copia).empty());
  // An edit of one list through the window changes that list only.
  d->Preferiti.List1[2].pop_back();
  SalvaListaPreferiti(*d, 2);
  copia = img;
  ScriviFlash(*d, copia);
  const auto sup = SezioniRealistiche(2)[3];
  const std::size_t lista2 = ImageBuilder::Posizione(sup.Blocco, sup.P + 36 + 20 + 512);
  for (std::size_t i : Differenze(img, copia)) EXPECT_TRUE(i >= lista2 && i < lista2 + 256) << i;
}

TEST(ScriviFlash, ImportedNamesComeBackFromALayout2Image) {
  // A text import makes a block of 2,291 bytes, a ".fls" one a block of the length it records.
  const ContenutoImmagine c = ContenutoRealistico(200, 20);
  auto origine = DatiCon(2, c);
  origine->NumCanali = 200;
  origine->NumTransponder = 20;
  CaricaFormPreferiti(*origine);
  std::string fls = origine->BloccoPreferiti;
  fls.resize(2600, '\0');
  for (std::size_t k = 0; k < 8; ++k) fls.replace(2600 - 241 + 8 * k, 8, (c.Nomi[k] + std::string(8, '\0')).substr(0, 8));
  auto daFls = DatiCon(2, c);
  daFls->NumCanali = 200;
  daFls->NumTransponder = 20;
  daFls->BloccoPreferiti = fls;

  auto daTesto = NuoviDati(2);
  const EsitoTesto testo = LeggiTesto(EsportaTesto(*origine), *daTesto, "f.txt");
  ASSERT_TRUE(testo.Completo()) << testo.Messaggio;
  ApplicaImport(*daTesto, testo.Import);
  ASSERT_EQ(daTesto->BloccoPreferiti.size(), 2291u);
  auto daFile = NuoviDati(2);
  const EsitoFls f = LeggiFls(EsportaFls(*daFls));
  ASSERT_TRUE(f.Completo()) << f.Messaggio;
  ApplicaImport(*daFile, f.Import);
  ASSERT_EQ(daFile->BloccoPreferiti.size(), 2600u);

  for (Dati* d : {daTesto.get(), daFile.get()}) {
    SCOPED_TRACE(d->BloccoPreferiti.size());
    CaricaFormPreferiti(*d);
    std::string img = ImmagineRealistica(2, 0, 0);
    ASSERT_TRUE(ScriviFlash(*d, img).Scritta);
    auto letti = NuoviDati(2);
    CaricaFlash(*letti, img, 0);
    EXPECT_EQ(letti->Preferiti.Label1, c.Nomi);
    EXPECT_EQ(letti->Preferiti.List1, d->Preferiti.List1);
  }
}

TEST(ScriviFlash, AnImageWithoutTPTReportsEveryTransponderAsNotWritten) {
  ImageBuilder ib(0x00);
  ib.TCS(1, 16, {}, 10);
  auto d = NuoviDati(2);
  for (std::size_t t : {1u, 2u, 7u, 254u}) d->Transponder[t].Record = TransponderMHz(11000 + static_cast<int>(t), true, 0);
  std::string img = ib.Immagine();
  EXPECT_EQ(ScriviFlash(*d, img).TranspondersEsclusi, 4);
  // With a TPT of 5 records, the two beyond it.
  ib.TPT(2, 16, {}, 5);
  img = ib.Immagine();
  EXPECT_EQ(ScriviFlash(*d, img).TranspondersEsclusi, 2);
}

TEST(ScriviFlash, NoWriteReachesTheNextSectionsHeader) {
  // Each section declares a size that runs over the header of the section after it.
  struct Caso {
    const char* cosa;
    std::size_t testata;  // offset of the header that must stay
    std::function<void(ImageBuilder&)> prepara;
  } casi[] = {
      {"TPT", 16 + 36 + 5 * 12,
       [](ImageBuilder& ib) {
         ib.Sezione(1, 16, "TPT", 254 * 12);
         ib.Sezione(1, 16 + 36 + 5 * 12, "Altro", 40, std::string(40, 'a'));
       }},
      {"Support", 1000 + 36 + 20 + 300,
       [](ImageBuilder& ib) {
         ib.Support(1, 1000, std::string(2488, '\0'));
         ib.Sezione(1, 1000 + 36 + 20 + 300, "Altro", 40, std::string(40, 'a'));
       }},
      {"TCS before a later entry", 1000,
       [](ImageBuilder& ib) {
         ib.Sezione(1, 16, "TCS", 100 * 30);
         ib.Sezione(1, 4000, "TPT", 12);
         ib.Sezione(1, 1000, "Altro", 40, std::string(40, 'a'));
       }},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.cosa);
    ImageBuilder ib(0xEE);
    c.prepara(ib);
    auto d = NuoviDati(2);
    for (std::size_t i = 1; i <= 200; ++i) d->Canali[i] = Can("C" + std::to_string(i));
    for (std::size_t t = 1; t <= 20; ++t) d->Transponder[t].Record = TransponderMHz(10700 + 10 * static_cast<int>(t), true, 0);
    d->BloccoPreferiti = BloccoPreferiti({std::vector<int>{1, 2, 3}}, {"NOMI"});
    std::string img = ib.Immagine();
    const auto esito = ScriviFlash(*d, img);
    EXPECT_EQ(Record(img, 1, c.testata, 36 + 40), Record(ib.Immagine(), 1, c.testata, 36 + 40));
    EXPECT_NE(Differenze(ib.Immagine(), img).size(), 0u);  // what lies before the header is written
    if (std::string(c.cosa) == "TPT") {
      EXPECT_EQ(Record(img, 1, 16 + 36 + 4 * 12, 12), ByteDi(d->Transponder[5].Record));
      EXPECT_EQ(esito.TranspondersEsclusi, 15);
    }
    if (std::string(c.cosa) == "Support") {
      EXPECT_EQ(Record(img, 1, 1000 + 36 + 20, 6), std::string("\0\1\0\2\0\3", 6));
    }
    if (std::string(c.cosa) == "TCS before a later entry") {
      EXPECT_EQ(Record(img, 1, 16 + 36 + 30 * 30, 30), ByteDi(d->Canali[31]));
      EXPECT_EQ(Record(img, 1, 16 + 36 + 31 * 30, 1000 - (16 + 36 + 31 * 30)),
                Record(ib.Immagine(), 1, 16 + 36 + 31 * 30, 1000 - (16 + 36 + 31 * 30)));
    }
  }
}

// The size is checked before anything is written, so the string must come back unchanged and with
// an error text.
TEST(ScriviFlash, AnImageOfAnotherSizeIsRefused) {
  auto d = NuoviDati(2);
  d->Canali[1] = Can("X");
  std::string img(1000, '\x01');
  const auto esito = ScriviFlash(*d, img);
  EXPECT_FALSE(esito.Scritta);
  EXPECT_FALSE(esito.Errore.empty());
  EXPECT_EQ(img, std::string(1000, '\x01'));
}

class ScriviFlashFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep the folders of parallel runs apart.
    cartella = fs::temp_directory_path() / ("quorvin-flash-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an interrupted run would spoil the file counts.
    fs::remove_all(cartella);
    fs::create_directories(cartella);
    percorso = (cartella / "flash.dat").string();
  }
  void TearDown() override { fs::remove_all(cartella); }
  // Counts the folder's entries, which reveals a temporary file left behind by a write.
  std::size_t File() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(cartella), fs::directory_iterator{}));
  }
  fs::path cartella;
  std::string percorso;
};

TEST_F(ScriviFlashFile, ReplacesTheFileWithThePatchedImage) {
  const std::string img = ImmagineRealistica(2, 0, 0);
  ASSERT_TRUE(ScriviFileAtomico(percorso, img));
  const ContenutoImmagine c = ContenutoRealistico(500, 40);
  auto d = DatiCon(2, c);
  std::string atteso = img;
  // The expected image comes from the in-memory writer on a second set of tables, because
  // ScriviFlash updates the tables it is given.
  auto copia = DatiCon(2, c);
  ScriviFlash(*copia, atteso);
  const auto esito = ScriviFlashSuFile(*d, percorso);
  EXPECT_TRUE(esito.Scritta) << esito.Errore;
  std::string letto;
  ASSERT_TRUE(LeggiFile(percorso, letto));
  EXPECT_EQ(letto, atteso);
  EXPECT_EQ(d->SezioniTCS, 2);
  // The image must be the one file in the folder, with no temporary file beside it.
  EXPECT_EQ(File(), 1u);
}

TEST_F(ScriviFlashFile, AFailureLeavesFileAndTablesAsTheyWere) {
  auto d = NuoviDati(2);
  // A value no write here would produce, so any update of the counter is noticed.
  d->SezioniTCS = 7;
  // Missing file: nothing is created.
  auto esito = ScriviFlashSuFile(*d, percorso);
  EXPECT_FALSE(esito.Scritta);
  EXPECT_NE(esito.Errore.find(percorso), std::string::npos);
  EXPECT_EQ(File(), 0u);
  // A file of another size.
  ASSERT_TRUE(ScriviFileAtomico(percorso, std::string(DimensioneImmagine + 1, 'x')));
  esito = ScriviFlashSuFile(*d, percorso);
  EXPECT_FALSE(esito.Scritta);
  EXPECT_NE(esito.Errore.find(percorso), std::string::npos);
  EXPECT_EQ(DimensioneFile(percorso), static_cast<std::int64_t>(DimensioneImmagine + 1));
  // A write that fails halfway.
  std::size_t inizio = 0;
  const std::string img = ImmagineConPreferiti(2488, &inizio);
  ASSERT_TRUE(ScriviFileAtomico(percorso, img));
  // With an empty block a write would take the favourites from the image, so a block still empty
  // afterwards proves that the tables were not updated by the failed write.
  d->BloccoPreferiti.clear();
  d->Canali[1] = Can("Nuovo");
  {
    // The limit is below the size of the image, so the write stops partway; the inner scope ends
    // it before the checks.
    LimiteDimensioneFile limite(100000);
    esito = ScriviFlashSuFile(*d, percorso);
  }
  EXPECT_FALSE(esito.Scritta);
  EXPECT_NE(esito.Errore.find(percorso), std::string::npos);
  std::string letto;
  ASSERT_TRUE(LeggiFile(percorso, letto));
  EXPECT_EQ(letto, img);
  EXPECT_EQ(File(), 1u);
  EXPECT_EQ(d->SezioniTCS, 7);
  EXPECT_TRUE(d->BloccoPreferiti.empty());
}

}  // namespace
}  // namespace quorvin
