/*
 * Builds small flash images in memory and checks how ImportaFlashAggiuntiva turns them into a
 * numbered table of SDX records. Immagine() supplies one image whose eight channels cover the
 * awkward cases, and Nomi() flattens a result into a list of names, so that a whole selection can
 * be compared at once. The tests then vary the options, the channels already in the list, the
 * transponder section and the validity of the input. A result reaches the table in Dati through
 * ApplicaLettura, which the refusal test calls to show that a failed reading changes nothing. The
 * last test takes CaricaFlash as its reference.
 */
#include <gtest/gtest.h>

#include "FixtureStaging.h"
#include "data/Codec.h"
#include "data/Flash.h"
#include "data/Testo.h"
#include "staging/FlashAggiuntiva.h"
#include "support/ImageBuilder.h"

namespace quorvin {
namespace {

using namespace prova;

// Text fields come back padded to a fixed width, "7    " for TID 7, so T() strips the padding
// where it is not itself under test.
std::string T(const std::string& s) { return TrimDestra(s); }

// Second image: channels 1..8 in a TCS of 20 records, five transponders.
//  1 TV on tp 1 (sat A)   2 radio on tp 2 (sat A)   3 empty   4 service on tp 3 (sat B)
//  5 TV with VPID 0 on tp 4 (SR code 17)   6 TV on tp 200 (beyond the table)   7 empty   8 radio on tp 5 (sat
//  B)
std::string Immagine(bool conTPT = true) {
  // After the name come transponder, SID, VPID and APID. The PIDs decide the kind: VPID 65535 with
  // a real APID reads back as radio, 65535 in both as service, and a VPID of 0 still as
  // television.
  std::vector<RecordCanale> c = {Canale("TV UNO", 1, 101, 501, 601, 0x44),
                                 Canale("RADIO UNO", 2, 102, 65535, 602),
                                 RecordCanale{},
                                 Canale("SERVIZIO", 3, 103, 65535, 65535),
                                 Canale("VIDEO ZERO", 4, 104, 0, 604),
                                 Canale("SENZA TP", 200, 105, 505, 605),
                                 RecordCanale{},
                                 Canale("RADIO B", 5, 106, 65535, 606)};
  // The values after the frequency are polarisation, satellite, TID, NID, symbol rate code and FEC
  // code. The first entry reads back as polarisation 1, satellite 0, TID 7, NID 318, rate 30000
  // (code 1) and FEC "0" (code 5).
  std::vector<RecordTransponder> tp = {
      TransponderMHz(11766, true, 0, 7, 318, 1, 5), TransponderMHz(10719, false, 0, 8, 318, 2, 0),
      TransponderMHz(12552, true, 1, 9, 1, 0, 4), TransponderMHz(11804, false, 0, 10, 318, 17, 3),
      TransponderMHz(11362, true, 1, 11, 1, 0, 1)};
  ImageBuilder b;
  // Eight channels are given for a section of 20 records. The expected tables end at slot 8, so
  // the unused tail must not turn into empty records.
  b.TCS(1, 256, c, 20);
  // Without this section the channels keep their transponder numbers, but nothing stands behind
  // them.
  if (conTPT) b.TPT(2, 256, tp, 5);
  return b.Immagine();
}

// Lists the names in table order, with "-" for an empty record, so that both the selection and the
// positions are compared. Records are numbered from 1 up to Num inclusive; element 0 is not a
// channel.
std::vector<std::string> Nomi(const EsitoLetturaSDX& e) {
  std::vector<std::string> n;
  for (int i = 1; i <= e.Tabella.Num; ++i) {
    const DatiSDX& r = e.Tabella.Record[static_cast<std::size_t>(i)];
    n.push_back(r.Vuoto() ? "-" : T(r.Nome()));
  }
  return n;
}

TEST(ImportaFlashAggiuntiva, EveryChannelSlotWithItsTransponder) {
  auto d = DatiConImpostazioni();
  // Default options filter nothing: empty slots 3 and 7 stay in place, so record i is still image
  // channel i in the checks below.
  const auto e = ImportaFlashAggiuntiva(*d, Immagine(), {});
  ASSERT_TRUE(e.Letto) << e.Errore;
  EXPECT_EQ(Nomi(e), (std::vector<std::string>{"TV UNO", "RADIO UNO", "-", "SERVIZIO", "VIDEO ZERO",
                                               "SENZA TP", "-", "RADIO B"}));
  const auto& r = e.Tabella.Record;
  // The record's name field is 20 characters wide, while the image holds 16, so the name arrives
  // padded.
  EXPECT_EQ(r[1].Nome(), Fisso("TV UNO", 20));
  EXPECT_EQ(r[1].Tipo(), "T");
  EXPECT_EQ(T(r[1].SID()), "101");
  EXPECT_EQ(T(r[1].VPID()), "501");
  EXPECT_EQ(r[1].Codifica(), 0x44);
  EXPECT_EQ(T(r[1].Frequenza()), "11766");
  EXPECT_EQ(r[1].TID(), "7    ");
  EXPECT_EQ(T(r[1].NID()), "318");
  EXPECT_EQ(T(r[1].SR()), "30000");
  EXPECT_EQ(r[1].FEC(), "0");  // FEC code 5, automatic
  EXPECT_EQ(r[1].Polarizzazione(), 1);
  EXPECT_EQ(r[1].Banda(), 1);
  EXPECT_EQ(r[1].Satellite(), 0);
  // The image's channel data carries no bouquet name; name and code are filled in during the
  // import, which is why the test starts from data with settings.
  EXPECT_EQ(T(r[1].Bouquet()), "Pacchetto Base");
  EXPECT_EQ(r[1].CodiceBouquet(), "01");
  EXPECT_EQ(r[2].Tipo(), "R");
  // FEC codes are translated, not copied: code 0 on transponder 2 gives "1", and code 4 on
  // transponder 3 gives "7" further down.
  EXPECT_EQ(r[2].FEC(), "1");
  EXPECT_EQ(r[2].Banda(), 0);
  EXPECT_EQ(T(r[3].Frequenza()), "0");  // empty slot, transponder byte 0
  EXPECT_EQ(r[4].Tipo(), "S");
  EXPECT_EQ(r[4].Satellite(), 1);
  EXPECT_EQ(r[4].FEC(), "7");
  EXPECT_EQ(r[5].Tipo(), "T");          // VPID 0 counts as television
  EXPECT_EQ(T(r[5].SR()), "");          // code 17: no rate
  EXPECT_EQ(T(r[6].Frequenza()), "0");  // transponder 200: none
  EXPECT_EQ(T(r[6].TID()), "0");
  // With no transponder the bouquet is 20 zero bytes, not blanks, so trimming would not be a fair
  // comparison here.
  EXPECT_EQ(r[6].Bouquet(), std::string(20, '\0'));
  EXPECT_EQ(r[8].Satellite(), 1);
  // The image puts this channel on transponder 5, yet the slot stays 0: the import does not carry
  // the image's transponder number over as a slot.
  EXPECT_EQ(r[8].SlotTransponder(), 0);
}

// Runs the same image through combinations of the filters and compares the names that remain.
// Satellite -1 means no satellite filter. Cosa 1 takes television, 2 radio, and 3 both together
// with service channels.
TEST(ImportaFlashAggiuntiva, OptionCombinations) {
  struct Caso {
    const char* nome;
    OpzioniFlashAggiuntiva o;
    std::vector<std::string> nomi;
  };
  // Sets all five options by position; the order is satellite, kinds, keep numbering, drop empty
  // slots, leave out service.
  auto Op = [](int sat, int cosa, bool mantieni, bool vuoti, bool servizio) {
    OpzioniFlashAggiuntiva o;
    o.Satellite = sat;
    o.Cosa = cosa;
    o.MantieniNumerazione = mantieni;
    o.EliminaVuoti = vuoti;
    o.EscludiServizio = servizio;
    return o;
  };
  // Keeping the numbering wins over dropping empty slots, as the second case shows. A table also
  // ends at its last named channel: with television alone, slots 1, 3, 5, 6 and 7 pass the filter,
  // but empty slot 7 has no name after it and is cut, leaving four records. A channel without a
  // usable transponder counts as satellite A, so SENZA TP passes filter 0 while the empty slots
  // fail filter 1.
  const std::vector<Caso> casi = {
      {"drop empty slots",
       Op(-1, 3, false, true, false),
       {"TV UNO", "RADIO UNO", "SERVIZIO", "VIDEO ZERO", "SENZA TP", "RADIO B"}},
      {"empty slots kept as empty records",
       Op(-1, 3, true, true, false),
       {"TV UNO", "RADIO UNO", "-", "SERVIZIO", "VIDEO ZERO", "SENZA TP", "-", "RADIO B"}},
      {"only TV: empty slots read VPID 0",
       Op(-1, 1, false, false, false),
       {"TV UNO", "-", "VIDEO ZERO", "SENZA TP"}},
      {"only radio: VPID 0 is television", Op(-1, 2, false, false, false), {"RADIO UNO", "RADIO B"}},
      {"only radio, numbering kept",
       Op(-1, 2, true, false, false),
       {"-", "RADIO UNO", "-", "-", "-", "-", "-", "RADIO B"}},
      {"satellite B", Op(1, 3, false, false, false), {"SERVIZIO", "RADIO B"}},
      {"satellite A without service",
       Op(0, 3, false, true, true),
       {"TV UNO", "RADIO UNO", "VIDEO ZERO", "SENZA TP"}},
      {"satellite C", Op(2, 3, false, false, false), {}},
      {"no service",
       Op(-1, 3, false, false, true),
       {"TV UNO", "RADIO UNO", "-", "VIDEO ZERO", "SENZA TP", "-", "RADIO B"}},
  };
  auto d = DatiConImpostazioni();
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const auto e = ImportaFlashAggiuntiva(*d, Immagine(), c.o);
    ASSERT_TRUE(e.Letto);
    EXPECT_EQ(Nomi(e), c.nomi);
  }
  // A refused record kept for its number keeps every other field.
  const auto e = ImportaFlashAggiuntiva(*d, Immagine(), Op(-1, 2, true, false, false));
  // Clearing the name is what makes the record empty: 16 zero bytes, then blanks up to the field
  // width of 20.
  EXPECT_EQ(e.Tabella.Record[1].Nome(), std::string(16, '\0') + "    ");
  EXPECT_EQ(T(e.Tabella.Record[1].SID()), "101");
}

// An image channel is dropped when the list has one of the same kind on the same satellite,
// matched by SID for television and by APID for radio. Each list entry below hits or misses on
// exactly one of these conditions.
TEST(ImportaFlashAggiuntiva, OnlyChannelsMissingFromTheList) {
  auto d = DatiConImpostazioni();
  // The frequencies are unlike those in the image on purpose; what counts for the match is the
  // satellite, 0 for the first and 1 for the second.
  d->Transponder[1].Record = TransponderMHz(11000, true, 0);
  d->Transponder[2].Record = TransponderMHz(11000, true, 1);
  d->Canali[1] = Canale("STESSO SID", 1, 101, 900, 901);     // drops image TV 1 (SID 101, sat A)
  d->Canali[2] = Canale("ALTRO SAT", 2, 104, 900, 902);      // SID 104 on B: keeps image channel 5
  d->Canali[4] = Canale("STESSO APID", 1, 999, 65535, 602);  // drops image radio 2 by APID
  d->Canali[6] = Canale("TP FUORI", 255, 105, 1, 2);         // satellite 0: drops image channel 6
  OpzioniFlashAggiuntiva o;
  o.SoloNonInLista = true;
  o.MantieniNumerazione = true;  // dropped whatever this says
  const auto e = ImportaFlashAggiuntiva(*d, Immagine(), o);
  // Image channels 1, 2 and 6 are gone and the rest close up, so slots 3, 4, 5, 7 and 8 become
  // records 1 to 5.
  EXPECT_EQ(Nomi(e), (std::vector<std::string>{"-", "SERVIZIO", "VIDEO ZERO", "-", "RADIO B"}));
  // A matched entry has its Canale set to 0, while an unmatched one keeps its list slot. Entry 1
  // was hit by SID 101; entry 2 has SID 104 on the other satellite and stays 2.
  EXPECT_EQ(e.Presenti.Voci()[1].Canale, 0);
  EXPECT_EQ(e.Presenti.Voci()[2].Canale, 2);
  // Empty list slots hold no entry, so the image's empty slots (SID 0) are not dropped.
  EXPECT_EQ(e.Presenti.Numero(), 4);
}

// A missing transponder section is no reason to refuse the image: the eight channels are still
// read, with frequency 0.
TEST(ImportaFlashAggiuntiva, ImageWithoutTransponders) {
  auto d = DatiConImpostazioni();
  const auto e = ImportaFlashAggiuntiva(*d, Immagine(false), {});
  ASSERT_EQ(e.Tabella.Num, 8);
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(T(e.Tabella.Record[static_cast<std::size_t>(i)].Frequenza()), "0");
}

// A refused reading must carry its message and leave the old table alone, even when the caller
// passes it on to ApplicaLettura.
TEST(ImportaFlashAggiuntiva, RefusalsLeaveTheTableAsItWas) {
  auto d = DatiConImpostazioni();
  d->NumRecordSDX = 4;
  const auto prima = d->RecordSDX;
  struct Caso {
    std::string immagine;
    OpzioniFlashAggiuntiva o;
    std::string messaggio;
  };
  OpzioniFlashAggiuntiva sat, cosa;
  sat.Satellite = 26;
  cosa.Cosa = 0;
  // The size must match exactly: a good image plus one byte, 524289, is refused. The other two
  // cases use a good image, so that the option alone causes the refusal.
  for (Caso c : std::vector<Caso>{{std::string(1000, 'x'), {}, "Dimensione FLASH selezionata errata 1000"},
                                  {Immagine() + "x", {}, "Dimensione FLASH selezionata errata 524289"},
                                  {Immagine(), sat, MessaggioSatellitiAggiuntiva},
                                  {Immagine(), cosa, MessaggioCosaAggiuntiva}}) {
    auto e = ImportaFlashAggiuntiva(*d, c.immagine, c.o);
    EXPECT_FALSE(e.Letto);
    EXPECT_EQ(e.Errore, c.messaggio);
    ApplicaLettura(*d, e);
    EXPECT_EQ(d->NumRecordSDX, 4);
    EXPECT_TRUE(d->RecordSDX == prima);
  }
}

// The sections are read as the loader reads them: the same channels, the same limits.
TEST(ImportaFlashAggiuntiva, ReadsWhatTheLoaderReads) {
  // The same content is written in each of the three layouts, so a difference between them can
  // only come from how the sections are placed and read.
  const ContenutoImmagine c = ContenutoRealistico(3996, 254);
  for (int layout = 1; layout <= 3; ++layout) {
    SCOPED_TRACE(layout);
    auto d = DatiConImpostazioni(layout);
    const std::string img = ImmagineRealistica(layout, c);
    const auto e = ImportaFlashAggiuntiva(*d, img, {});
    auto caricati = NuoviDati(layout);
    CaricaFlash(*caricati, img, 0);
    const int n = CapacitaLayout(layout);
    ASSERT_EQ(e.Tabella.Num, n);
    for (int i = 1; i <= n; ++i) {
      const RecordCanale& ch = caricati->Canali[static_cast<std::size_t>(i)];
      const DatiSDX& r = e.Tabella.Record[static_cast<std::size_t>(i)];
      // The import's name field is longer than the loader's, so only the first 16 characters can
      // be compared.
      ASSERT_EQ(r.Nome().substr(0, 16), ch.Nome()) << i;
      ASSERT_EQ(T(r.SID()), std::to_string(ch.SID())) << i;
      // The import resolves the transponder itself, whereas the loader keeps it in its own table.
      // Comparing frequencies shows that both followed the number to the same record.
      const RecordTransponder& t = caricati->Transponder[ch.Transponder()].Record;
      ASSERT_EQ(T(r.Frequenza()), std::to_string(CalcolaFrequenza(t))) << i;
    }
  }
  // A section that runs past its block: the records the loader skips are not read either.
  ImageBuilder b;
  // Each record has a name, so the number of records read shows directly where the reader stopped.
  std::vector<RecordCanale> v(2200, Canale("FINO AL BORDO", 0, 1, 2, 3));
  b.TCS(1, 256, v, 2200);
  auto d = DatiConImpostazioni(2);
  const auto e = ImportaFlashAggiuntiva(*d, b.Immagine(), {});
  auto caricati = NuoviDati(2);
  CaricaFlash(*caricati, b.Immagine(), 0);
  EXPECT_EQ(e.Tabella.Num, UltimoCanale(*caricati));
  // Guards the comparison above: if both sides had read all 2200 records, they would agree without
  // having met the limit.
  EXPECT_LT(e.Tabella.Num, 2200);
}

}  // namespace
}  // namespace quorvin
