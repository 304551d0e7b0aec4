/*
 * Checks how an SDX record becomes a channel in a given slot, tied to a transponder that is found
 * or created for it. Most tests fill RecordSDX through Rec, call ConvertiSDX with the record
 * number, the channel slot and a ContoConversione, then read back the outcome and the tables. The
 * ContoConversione gathers refusals and warnings over a run, so tests about counts and repeated
 * warnings share one between calls. The later tests cover the whole-list and sequence calls, the
 * last by comparing the sequence with single calls on equal tables.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "FixtureStaging.h"
#include "data/Codec.h"
#include "data/Testo.h"
#include "staging/ConvertiSDX.h"
#include "support/ImageBuilder.h"

namespace quorvin {
namespace {

using namespace prova;

// By default a valid record on the high band, polarisation 1, satellite 0. The PIDs and ids differ
// from one another (512, 513, 650) so that a swapped field shows, and the name has 21 characters,
// more than the 16 a channel keeps.
DatiSDX Rec(const std::string& mhz, int banda = 1, int pol = 1, int sat = 0) {
  DatiSDX r;
  r.SetTipo("T");
  r.SetFrequenza(mhz);
  r.SetBanda(static_cast<Byte>(banda));
  r.SetPolarizzazione(static_cast<Byte>(pol));
  r.SetSatellite(static_cast<Byte>(sat));
  r.SetNome("CANALE DI PROVA LUNGO");
  r.SetSR("27500");
  r.SetFEC("3");
  r.SetVPID("512");
  r.SetAPID("650");
  r.SetPCR("513");
  r.SetSID("3401");
  r.SetNID("318");
  r.SetTID("00123");
  r.SetAECM("65535");
  r.SetVECM("65535");
  r.SetCodifica(0x44);
  r.SetBouquet("Pacchetto Base");
  r.SetCodiceBouquet("01");
  return r;
}

// Tables with the settings read and transponders 1..n empty.
std::unique_ptr<Dati> Vuoti(int transponder = 254) {
  // The settings are needed even for empty tables, since symbol rates are turned into codes
  // through the table read from SR.INI.
  auto d = DatiConImpostazioni();
  d->NumTransponder = static_cast<std::int16_t>(transponder);
  return d;
}

TEST(ConvertiSDX, WritesTheChannelAndCreatesItsTransponder) {
  auto d = Vuoti();
  // Slot 1 is taken by a transponder that does not match, so the new one has to go to slot 2.
  d->Transponder[1].Record = TransponderMHz(10719, false, 0);
  d->RecordSDX[7] = Rec("11747", 1, 1, 2);
  ContoConversione conto;
  const RisultatoConversione r = ConvertiSDX(*d, 7, 12, conto);
  ASSERT_EQ(r.Esito, EsitoConversione::Convertito);
  EXPECT_EQ(r.Transponder, 2);  // the first empty slot
  EXPECT_TRUE(r.Attivo);
  const RecordCanale& c = d->Canali[12];
  EXPECT_EQ(c.Nome(), "CANALE DI PROVA ");
  EXPECT_EQ(c.Codifica(), 0x44);
  EXPECT_EQ(c.Transponder(), 2);
  EXPECT_EQ(c.SID(), 3401);
  EXPECT_EQ(c.VPID(), 512);
  EXPECT_EQ(c.APID(), 650);
  EXPECT_EQ(c.AECM(), 65535);
  EXPECT_EQ(c.PCR(), 513);
  const DatiTransponder& t = d->Transponder[2];
  // Stored in Hz after taking off the high band's oscillator: 11747 - 10600 = 1147 MHz.
  EXPECT_EQ(t.Record.Frequenza(), 1147000000u);
  EXPECT_EQ(t.Record.Flag(), 19);  // band 1 + polarisation 1 * 2 + satellite 2 * 8
  EXPECT_EQ(t.Record.TID(), 123);
  EXPECT_EQ(t.Record.NID(), 318);
  EXPECT_EQ(t.Record.NumCanaliTP(), 1);
  EXPECT_EQ(t.Record.CodiceSR(), 0);  // 27500 is code 0 of SR.INI
  EXPECT_EQ(t.Record.CodiceFEC(), 2);
  EXPECT_EQ(t.Bouquet, Fisso("Pacchetto Base", 36));
  EXPECT_EQ(t.CodiceBouquet, "01");
  // The record also remembers which transponder it was given.
  EXPECT_EQ(d->RecordSDX[7].SlotTransponder(), 2);
  EXPECT_TRUE(conto.Messaggi().empty());
  // Fractions of a MHz survive into the transponder.
  d->RecordSDX[8] = Rec("9800.5", 0, 0, 0);
  EXPECT_EQ(ConvertiSDX(*d, 8, 13, conto).Transponder, 3);
  // On the low band the oscillator is 9750: 9800.5 - 9750 = 50.5 MHz.
  EXPECT_EQ(d->Transponder[3].Record.Frequenza(), 50500000u);
  EXPECT_EQ(d->Transponder[3].Record.Flag(), 0);
}

TEST(ConvertiSDX, TransponderSearchCases) {
  struct Caso {
    const char* nome;
    std::function<void(Dati&)> prepara;  // transponders before the conversion of Rec("11748")
    // Expected transponder slot, whether an existing one is matched or a new one is made.
    int slot;
    // Null where the slot is all the case has to show.
    std::function<void(const Dati&)> verifica;
  };
  // The first three cases fix the tolerance: 11746 is 2 MHz from 11748 and matches, while 11745
  // and 11751 are 3 MHz away and do not. The prepared slot differs from the first empty one, so a
  // match and a new transponder cannot be mistaken for each other.
  const std::vector<Caso> casi = {
      {"11748 matches 11746", [](Dati& d) { d.Transponder[3].Record = TransponderMHz(11746, true, 0); }, 3,
       nullptr},
      {"11745 is 3 MHz away: new slot",
       [](Dati& d) { d.Transponder[2].Record = TransponderMHz(11745, true, 0); }, 1, nullptr},
      {"11751 is 3 MHz away above", [](Dati& d) { d.Transponder[1].Record = TransponderMHz(11751, true, 0); },
       2, nullptr},
      {"other polarisation", [](Dati& d) { d.Transponder[1].Record = TransponderMHz(11748, false, 0); }, 2,
       nullptr},
      {"other satellite", [](Dati& d) { d.Transponder[1].Record = TransponderMHz(11748, true, 1); }, 2,
       nullptr},
      {"lower of two matches",
       [](Dati& d) {
         // Both candidates are 1 MHz away and the higher slot is written first, so neither
         // distance nor order of writing explains why slot 4 wins.
         d.Transponder[5].Record = TransponderMHz(11749, true, 0);
         d.Transponder[4].Record = TransponderMHz(11747, true, 0);
       },
       4, nullptr},
      {"an empty slot before the match is not used",
       [](Dati& d) {
         // Slot 2 is left empty between the two, so a search that stopped at the first empty slot
         // would give 2 instead of 3.
         d.Transponder[1].Record = TransponderMHz(10719, true, 0);
         d.Transponder[3].Record = TransponderMHz(11748, true, 0);
       },
       3, nullptr},
      {"TID 1 and NID 0 are filled",
       [](Dati& d) { d.Transponder[1].Record = TransponderMHz(11748, true, 0, 1, 0, 0, 2, 9); }, 1,
       [](const Dati& d) {
         EXPECT_EQ(d.Transponder[1].Record.TID(), 123);
         EXPECT_EQ(d.Transponder[1].Record.NID(), 318);
         // One more channel on the transponder: 9 becomes 10. The last case starts from 255 and
         // stays there, where a byte would otherwise wrap to 0.
         EXPECT_EQ(d.Transponder[1].Record.NumCanaliTP(), 10);
       }},
      {"TID 2 stays",
       [](Dati& d) { d.Transponder[1].Record = TransponderMHz(11748, true, 0, 2, 5, 0, 2, 9); }, 1,
       [](const Dati& d) {
         // Here the transponder's own 2 and 5 win over the record's 123 and 318.
         EXPECT_EQ(d.Transponder[1].Record.TID(), 2);
         EXPECT_EQ(d.Transponder[1].Record.NID(), 5);
       }},
      {"the 255 cap",
       [](Dati& d) { d.Transponder[1].Record = TransponderMHz(11748, true, 0, 1, 1, 0, 2, 255); }, 1,
       [](const Dati& d) { EXPECT_EQ(d.Transponder[1].Record.NumCanaliTP(), 255); }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    auto d = Vuoti();
    c.prepara(*d);
    d->RecordSDX[1] = Rec("11748");
    ContoConversione conto;
    const auto r = ConvertiSDX(*d, 1, 1, conto);
    ASSERT_EQ(r.Esito, EsitoConversione::Convertito);
    EXPECT_EQ(r.Transponder, c.slot);
    EXPECT_EQ(d->Canali[1].Transponder(), c.slot);
    if (c.verifica) c.verifica(*d);
  }
}

TEST(ConvertiSDX, SymbolRateAndFecCodes) {
  struct Caso {
    const char* sr;
    const char* fec;
    int codiceSR, codiceFEC;
  };
  // FEC digits 1, 2, 5 and 7 give codes 0, 1, 3 and 4, and both 0 and a blank give 5. The rate
  // 12345 comes out as code 0, the same as 27500, and "03255" is accepted with its leading zero.
  for (const Caso& c : std::vector<Caso>{{"30000", "1", 1, 0},
                                         {"22000", "2", 2, 1},
                                         {"12345", "5", 0, 3},
                                         {"03255", "7", 15, 4},
                                         {"27500", "0", 0, 5},
                                         {"27500", " ", 0, 5}}) {
    auto d = Vuoti();
    d->RecordSDX[1] = Rec("11766");
    d->RecordSDX[1].SetSR(c.sr);
    d->RecordSDX[1].SetFEC(c.fec);
    ContoConversione conto;
    ConvertiSDX(*d, 1, 1, conto);
    EXPECT_EQ(d->Transponder[1].Record.CodiceSR(), c.codiceSR) << c.sr;
    EXPECT_EQ(d->Transponder[1].Record.CodiceFEC(), c.codiceFEC) << c.fec;
  }
}

// Frequency 0 or an empty record empties the slot; values that do not fit leave it as it was and
// are counted.
TEST(ConvertiSDX, EmptyingAndRefusals) {
  struct Caso {
    const char* nome;
    std::function<void(DatiSDX&)> prepara;
    EsitoConversione esito;
  };
  // Each case alters one valid record at 11766 on the high band. PIDs are tried on both sides of
  // the 16-bit limit, 65535 converting and 65536 refused, and satellites likewise at 25 and 26. A
  // name of NULs marks an empty record, while a name of blanks is still a channel.
  const std::vector<Caso> casi = {
      {"frequency 0", [](DatiSDX& r) { r.SetFrequenza("0"); }, EsitoConversione::Svuotato},
      {"frequency text", [](DatiSDX& r) { r.SetFrequenza("abc"); }, EsitoConversione::Svuotato},
      {"empty record", [](DatiSDX& r) { r.SetNome(std::string(20, '\0')); }, EsitoConversione::Svuotato},
      {"blank name", [](DatiSDX& r) { r.SetNome(""); }, EsitoConversione::Convertito},
      {"C band",
       [](DatiSDX& r) {
         // On the low band 3800 lies below the 9750 oscillator, so the difference would be
         // negative.
         r.SetFrequenza("3800");
         r.SetBanda(0);
       },
       EsitoConversione::Rifiutato},
      {"9750 marked high band", [](DatiSDX& r) { r.SetFrequenza("9750"); }, EsitoConversione::Rifiutato},
      {"at the oscillator", [](DatiSDX& r) { r.SetFrequenza("10600"); }, EsitoConversione::Rifiutato},
      {"too far above",
       [](DatiSDX& r) {
         // 12748 - 9750 = 2998 MHz, which is refused, while the 2147 MHz of the "just inside" case
         // converts.
         r.SetFrequenza("12748");
         r.SetBanda(0);
       },
       EsitoConversione::Rifiutato},
      {"just inside",
       [](DatiSDX& r) {
         // 11897 - 9750 = 2147 MHz, or 2147000000 Hz, just under 2 to the 31st.
         r.SetFrequenza("11897");
         r.SetBanda(0);
       },
       EsitoConversione::Convertito},
      {"PID 65536", [](DatiSDX& r) { r.SetVPID("65536"); }, EsitoConversione::Rifiutato},
      {"negative SID", [](DatiSDX& r) { r.SetSID("-1"); }, EsitoConversione::Rifiutato},
      {"PCR 99999", [](DatiSDX& r) { r.SetPCR("99999"); }, EsitoConversione::Rifiutato},
      {"TID 70000", [](DatiSDX& r) { r.SetTID("70000"); }, EsitoConversione::Rifiutato},
      {"PID 65535", [](DatiSDX& r) { r.SetVPID("65535"); }, EsitoConversione::Convertito},
      {"polarisation 2", [](DatiSDX& r) { r.SetPolarizzazione(2); }, EsitoConversione::Rifiutato},
      {"satellite 26", [](DatiSDX& r) { r.SetSatellite(26); }, EsitoConversione::Rifiutato},
      {"satellite 25", [](DatiSDX& r) { r.SetSatellite(25); }, EsitoConversione::Convertito},
  };
  int rifiutati = 0;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    auto d = Vuoti();
    // The slot starts filled, so that emptying it and leaving it alone give different results.
    d->Canali[5] = Canale("PRIMA", 9, 1, 2, 3);
    // A copy, not a reference, so it still holds the old channel after the conversion.
    const RecordCanale prima = d->Canali[5];
    d->RecordSDX[1] = Rec("11766");
    c.prepara(d->RecordSDX[1]);
    ContoConversione conto;
    const auto r = ConvertiSDX(*d, 1, 5, conto);
    EXPECT_EQ(r.Esito, c.esito);
    if (c.esito == EsitoConversione::Svuotato) {
      EXPECT_TRUE(d->Canali[5].Vuoto());
    }
    if (c.esito == EsitoConversione::Rifiutato) {
      ++rifiutati;
      EXPECT_EQ(d->Canali[5], prima);
      // A refused record must not leave behind a transponder made for it.
      EXPECT_TRUE(d->Transponder[1].Record.Vuoto());
      ASSERT_EQ(conto.Messaggi().size(), 1u);
      // The text is in single-byte characters, hence \xE9 for the accented e. The number at the
      // end is 1 because each case has its own count.
      EXPECT_EQ(conto.Messaggi()[0], "Canali non convertiti perch\xE9 con valori non validi: 1");
    }
  }
  // Makes sure the branch above really ran; ten of the listed cases are refusals.
  EXPECT_GT(rifiutati, 8);
  // Outside the table or the list: refused, nothing written.
  auto d = Vuoti();
  ContoConversione conto;
  d->RecordSDX[1] = Rec("11766");
  // The record number comes first and the channel slot second: records 0 and 4001 are tried
  // against a good slot, then slots 3997 and 0 against a good record.
  EXPECT_EQ(ConvertiSDX(*d, 0, 1, conto).Esito, EsitoConversione::Rifiutato);
  EXPECT_EQ(ConvertiSDX(*d, 4001, 1, conto).Esito, EsitoConversione::Rifiutato);
  EXPECT_EQ(ConvertiSDX(*d, 1, 3997, conto).Esito, EsitoConversione::Rifiutato);
  EXPECT_EQ(ConvertiSDX(*d, 1, 0, conto).Esito, EsitoConversione::Rifiutato);
  // One count serves the four calls, so the refusals add up.
  EXPECT_EQ(conto.NonConvertiti, 4);
}

TEST(ConvertiSDX, NoFreeTransponderWarnsOncePerRun) {
  // The table has two transponders and both get filled with frequencies far from the records', so
  // nothing matches and no slot is free.
  auto d = Vuoti(2);
  d->Transponder[1].Record = TransponderMHz(10719, true, 0);
  d->Transponder[2].Record = TransponderMHz(10758, true, 0, 1, 1, 0, 2, 4);
  const RecordTransponder prima = d->Transponder[2].Record;
  d->RecordSDX[1] = Rec("11766");
  d->RecordSDX[2] = Rec("12111");
  ContoConversione conto;
  // With no free slot the channel is tied to the last transponder, even though its frequency is
  // another.
  EXPECT_EQ(ConvertiSDX(*d, 1, 1, conto).Transponder, 2);
  EXPECT_EQ(ConvertiSDX(*d, 2, 2, conto).Transponder, 2);
  EXPECT_EQ(d->Canali[2].Transponder(), 2);
  EXPECT_EQ(d->RecordSDX[2].SlotTransponder(), 2);
  // The borrowed transponder is left as it was: its channel count stays at 4 although two more
  // channels now point to it.
  EXPECT_EQ(d->Transponder[2].Record, prima);
  // Two records hit the full table but one message results, and it names the first of them, record
  // 1.
  EXPECT_EQ(conto.Messaggi(),
            (std::vector<std::string>{
                "Superato il numero di transponders gestibili  2\ncollego i canali restanti sul "
                "transponder  2\n Posizione canale SDX  1"}));
}

TEST(ConvertiTuttiSDX, RecordIIntoSlotIWithRefusedSlotsEmptied) {
  auto d = Vuoti();
  // Six slots are filled and five records converted, so slot 6 shows that the run stops where it
  // should.
  for (int i = 1; i <= 6; ++i) d->Canali[static_cast<std::size_t>(i)] = Canale("VECCHIO", 1, 1, 2, 3);
  d->RecordSDX[1] = Rec("11766");
  d->RecordSDX[1].SetNome("");     // a name of blanks is a channel, and creates the transponder
  d->RecordSDX[2] = Rec("11767");  // the same transponder
  d->RecordSDX[3] = Rec("0");
  d->RecordSDX[4] = Rec("11766");
  // The frequency would match transponder 1, so this refused record also shows, in the count of 2
  // below, that refusals add no channel.
  d->RecordSDX[4].SetSID("-1");
  d->RecordSDX[5] = Rec("10719", 0, 0, 1);
  ContoConversione conto;
  const auto r = ConvertiTuttiSDX(*d, 5, conto);
  ASSERT_EQ(r.size(), 5u);
  // Results count from 0 and records from 1, so r[0] belongs to record 1.
  EXPECT_EQ(r[0].Esito, EsitoConversione::Convertito);
  EXPECT_EQ(d->Canali[1].Nome(), std::string(16, ' '));
  EXPECT_EQ(d->Canali[1].Transponder(), 1);
  EXPECT_EQ(r[0].Transponder, 1);
  EXPECT_EQ(r[1].Transponder, 1);
  EXPECT_EQ(d->Transponder[1].Record.NumCanaliTP(), 2);
  EXPECT_TRUE(d->Canali[3].Vuoto());
  EXPECT_EQ(r[3].Esito, EsitoConversione::Rifiutato);
  // Unlike a single ConvertiSDX, which leaves a refused slot alone, the whole-list run empties it,
  // so no old channel remains among the new ones.
  EXPECT_TRUE(d->Canali[4].Vuoto());
  EXPECT_EQ(r[4].Transponder, 2);
  // Band 0, polarisation 0 and satellite 1 give 0 + 0 * 2 + 1 * 8 = 8.
  EXPECT_EQ(d->Transponder[2].Record.Flag(), 8);
  EXPECT_FALSE(d->Canali[6].Vuoto());  // beyond the rows: untouched
  // Record 4 alone is counted; frequency 0 in record 3 empties its slot and is not a refusal.
  EXPECT_EQ(conto.NonConvertiti, 1);
  EXPECT_TRUE(ConvertiTuttiSDX(*d, 0, conto).empty());
}

}  // namespace
}  // namespace quorvin

namespace quorvin {
namespace {

// A run through the index gives what the slot-by-slot search gives, on random tables.
TEST(ConvertiSequenza, SameAsConvertingOneAfterTheOther) {
  // The seed is fixed, so a failing round comes back when the same build is run again.
  std::mt19937 gen(5);
  for (int giro = 0; giro < 20; ++giro) {
    auto a = prova::DatiConImpostazioni();
    // Every fourth round has just 12 transponders, so the table soon fills and the fallback to the
    // last one is compared too.
    a->NumTransponder = static_cast<std::int16_t>(giro % 4 == 0 ? 12 : 254);
    for (int t = 1; t <= a->NumTransponder; ++t)
      if (gen() % 3 == 0)
        a->Transponder[static_cast<std::size_t>(t)].Record = prova::TransponderMHz(
            static_cast<int>(10700 + gen() % 60), gen() % 2 == 0, static_cast<int>(gen() % 3),
            static_cast<std::uint16_t>(gen() % 3), 0, 0, 2, static_cast<Byte>(gen() % 256));
    std::vector<std::pair<int, int>> righe;
    for (int i = 1; i <= 300; ++i) {
      // Frequencies fall within 70 MHz, close enough for many records to share a transponder or
      // sit at the edge of the tolerance.
      DatiSDX r = Rec(std::to_string(10700 + gen() % 70), 0, static_cast<int>(gen() % 2),
                      static_cast<int>(gen() % 3));
      // About one record in 20 empties its slot and one in 25 is refused for its SID, so the
      // comparison covers these outcomes as well.
      if (gen() % 20 == 0) r.SetFrequenza("0");
      if (gen() % 25 == 0) r.SetSID("70000");
      a->RecordSDX[static_cast<std::size_t>(i)] = r;
      // Slots are drawn from 1 to 400 and may repeat, so the order of the rows decides which
      // record a slot ends up with.
      righe.emplace_back(i, static_cast<int>(1 + gen() % 400));
    }
    // Copied once the tables are filled and before any conversion, so both runs start from equal
    // data.
    auto b = std::make_unique<Dati>(*a);
    ContoConversione ca, cb;
    std::vector<RisultatoConversione> ra;
    for (const auto& [n, c] : righe) ra.push_back(ConvertiSDX(*a, n, c, ca));
    const auto rb = ConvertiSequenza(*b, righe, cb);
    ASSERT_EQ(ra.size(), rb.size());
    for (std::size_t i = 0; i < ra.size(); ++i) {
      // Compared row by row before the tables, so that a difference is reported with its round and
      // row.
      ASSERT_EQ(ra[i].Esito, rb[i].Esito) << giro << " " << i;
      ASSERT_EQ(ra[i].Transponder, rb[i].Transponder) << giro << " " << i;
    }
    ASSERT_TRUE(a->Canali == b->Canali);
    // The loop covers the full table, not just NumTransponder, so a write past the limit in use
    // would show as well.
    for (int t = 1; t <= SlotTransponder; ++t)
      ASSERT_EQ(a->Transponder[static_cast<std::size_t>(t)].Record,
                b->Transponder[static_cast<std::size_t>(t)].Record);
    // Conversion writes the transponder slot back into the records, so these have to agree too.
    ASSERT_TRUE(a->RecordSDX == b->RecordSDX);
    ASSERT_EQ(ca.Messaggi(), cb.Messaggi());
  }
}

}  // namespace
}  // namespace quorvin
