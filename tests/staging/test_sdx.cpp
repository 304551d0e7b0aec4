/*
 * Feeds SDX text to LeggiFileSDX and checks which lines become records, what text each record
 * holds and which messages come out. Most tests take a LineaSDX, change the few columns under
 * test, join the texts with Unisci and read them against a Dati from DatiConImpostazioni. The
 * reader takes that Dati as const and answers with a table of its own, so a test that looks at
 * NumRecordSDX or RecordSDX must first pass the result through ApplicaLettura. Records count from
 * 1. Later tests carry the records on to channel conversion, a flash image and the check against
 * channels already in the list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "FixtureStaging.h"
#include "data/Codec.h"
#include "data/Flash.h"
#include "data/Numeri.h"
#include "data/Testo.h"
#include "staging/ConvertiSDX.h"
#include "staging/LettoreSDX.h"
#include "staging/Staging.h"
#include "support/ImageBuilder.h"

namespace quorvin {
namespace {

using namespace prova;

// Lets every code and all three kinds through, so a test that tightens one option sees that filter
// at work. Codici is left alone because a chosen code together with Tutte is refused.
OpzioniSDX Tutto(std::string chiave = "SAT A") {
  OpzioniSDX o;
  o.Tutte = true;
  o.ChiaveSatellite = std::move(chiave);
  o.TV = o.Radio = o.Servizio = true;
  return o;
}

// Only the right side is trimmed: the blanks that fill a field go, while a leading zero or blank
// still fails a comparison.
std::string T(const std::string& s) { return TrimDestra(s); }

// One line through the reader, with a header line before it.
EsitoLetturaSDX Una(const Dati& d, const LineaSDX& l, const OpzioniSDX& o = Tutto()) {
  // Type 'X' is not one of the accepted letters, so the first line gives no record: Num is 1 or 0
  // for `l` alone, and its record is at index 1.
  return LeggiFileSDX(d, Unisci({LineaSDX{.Tipo = 'X'}.Testo(), l.Testo()}), o);
}

TEST(LeggiFileSDX, LineStoresEveryFieldAsItsDecimalText) {
  auto d = DatiConImpostazioni();
  LineaSDX l;
  l.Nome = "RAI UNO SATELLITE HD";
  l.TID = "123";
  l.SID = "00123";
  l.Codice = "NAGV";
  const auto e = Una(*d, l, Tutto("SAT B"));
  ASSERT_TRUE(e.Letto);
  ASSERT_EQ(e.Tabella.Num, 1);
  const DatiSDX& r = e.Tabella.Record[1];
  EXPECT_EQ(r.Tipo(), "T");
  EXPECT_EQ(r.Frequenza(), "11766 ");
  EXPECT_EQ(r.Polarizzazione(), 1);
  EXPECT_EQ(r.Nome(), "RAI UNO SATELLITE HD");
  EXPECT_EQ(r.Banda(), 1);
  // The number follows the key's letter from A = 0: "SAT B" gives 1 here, and "SAT Z" gives 25 in
  // the options test.
  EXPECT_EQ(r.Satellite(), 1);
  EXPECT_EQ(T(r.SR()), "27500");
  EXPECT_EQ(r.FEC(), "3");
  EXPECT_EQ(T(r.VPID()), "512");
  EXPECT_EQ(T(r.APID()), "650");
  // The two identifiers are stored in different forms: the SID given as "00123" comes back without
  // its zeros, the TID given as "123" with five digits.
  EXPECT_EQ(T(r.SID()), "123");
  EXPECT_EQ(r.TID(), "00123");
  EXPECT_EQ(T(r.NID()), "318");
  EXPECT_EQ(r.AECM(), "65535");
  EXPECT_EQ(r.VECM(), "65535");
  EXPECT_EQ(r.SlotTransponder(), 0);
  EXPECT_EQ(r.Riservato(), "0");
  EXPECT_EQ(r.Codifica(), 0x44);
  // 11766 on "SAT B" has no bouquet; on "SAT A" it is "Pacchetto Base".
  EXPECT_EQ(T(r.Bouquet()), "Nessuno");
  // A channel without a bouquet holds two NUL characters here, not blanks and not an empty text,
  // so the comparison needs the explicit length.
  EXPECT_EQ(r.CodiceBouquet(), std::string(2, '\0'));
  const auto a = Una(*d, l);
  EXPECT_EQ(T(a.Tabella.Record[1].Bouquet()), "Pacchetto Base");
  EXPECT_EQ(a.Tabella.Record[1].CodiceBouquet(), "01");
  EXPECT_EQ(*e.NomeSatellite, "HOT BIRD 13E     ");
}

// Which lines each filter lets through.
TEST(LeggiFileSDX, FiltersByLine) {
  auto d = DatiConImpostazioni();
  // `prepara` may change the line, the options or both, and `preso` says whether the line must
  // then become a record. What it leaves alone keeps its accepted default, so an unexpected result
  // points at that one change.
  struct Caso {
    const char* nome;
    std::function<void(LineaSDX&, OpzioniSDX&)> prepara;
    bool preso;
  };
  // SR passes from 18000 up, so 17999, 6111 and a blank column all drop the line. Among the
  // fractions, .001 is the accepted neighbour of .0001: it is stored as "0.001", which fits five
  // characters whole and does not read 0.
  const std::vector<Caso> casi = {
      {"SR 17999", [](LineaSDX& l, OpzioniSDX&) { l.SR = "17999"; }, false},
      {"SR 06111", [](LineaSDX& l, OpzioniSDX&) { l.SR = "06111"; }, false},
      {"SR blank", [](LineaSDX& l, OpzioniSDX&) { l.SR = ""; }, false},
      {"SR 18000", [](LineaSDX& l, OpzioniSDX&) { l.SR = "18000"; }, true},
      {"SR 27500", [](LineaSDX& l, OpzioniSDX&) { l.SR = "27500"; }, true},
      {"TV unchecked", [](LineaSDX&, OpzioniSDX& o) { o.TV = false; }, false},
      {"TV without MPG2", [](LineaSDX& l, OpzioniSDX&) { l.Mpg2 = "MPG4"; }, false},
      {"TV video PID 0", [](LineaSDX& l, OpzioniSDX&) { l.VPID = "0000"; }, false},
      {"radio", [](LineaSDX& l, OpzioniSDX&) { l.Tipo = 'R'; }, true},
      {"radio unchecked",
       [](LineaSDX& l, OpzioniSDX& o) {
         l.Tipo = 'R';
         o.Radio = false;
       },
       false},
      {"radio audio PID 0",
       [](LineaSDX& l, OpzioniSDX&) {
         // The audio PID decides for a radio line, as the video PID does for a TV line.
         l.Tipo = 'R';
         l.APID = "0";
       },
       false},
      {"data without MPG2 or PIDs",
       [](LineaSDX& l, OpzioniSDX&) {
         // With the mark and both PIDs blank a data line is still taken, though a TV line falls on
         // a wrong mark or on video PID 0 alone.
         l.Tipo = 'D';
         l.Mpg2 = "";
         l.VPID = l.APID = "";
       },
       true},
      {"data unchecked",
       [](LineaSDX& l, OpzioniSDX& o) {
         l.Tipo = 'D';
         o.Servizio = false;
       },
       false},
      {"other type letter", [](LineaSDX& l, OpzioniSDX&) { l.Tipo = 't'; }, false},
      {"TID 0", [](LineaSDX& l, OpzioniSDX&) { l.TID = "00000"; }, false},
      {"NID blank", [](LineaSDX& l, OpzioniSDX&) { l.NID = ""; }, false},
      {"SID 0", [](LineaSDX& l, OpzioniSDX&) { l.SID = "0"; }, false},
      // Stored as their first 5 characters, "0.000", which read 0.
      {"SID .0001", [](LineaSDX& l, OpzioniSDX&) { l.SID = ".0001"; }, false},
      {"NID .0001", [](LineaSDX& l, OpzioniSDX&) { l.NID = ".0001"; }, false},
      {"TID .0001", [](LineaSDX& l, OpzioniSDX&) { l.TID = ".0001"; }, false},
      {"SID .001", [](LineaSDX& l, OpzioniSDX&) { l.SID = ".001"; }, true},
      {"code chosen",
       [](LineaSDX& l, OpzioniSDX& o) {
         l.Codice = "IRDT";
         // Tutte has to go off together with the choice of codes: left on beside a chosen code,
         // the options would be refused and the line never judged.
         o.Tutte = false;
         o.Codici = {"NAGV", "IRDT"};
       },
       true},
      {"code not chosen",
       [](LineaSDX& l, OpzioniSDX& o) {
         l.Codice = "MGRD";
         o.Tutte = false;
         o.Codici = {"IRDT"};
       },
       false},
      {"short line, empty code chosen",
       [](LineaSDX& l, OpzioniSDX& o) {
         // At this length the line yields an empty code. It passes because the empty text is
         // itself one of the chosen codes, so an empty item in Codici is a real choice and must
         // not be skipped.
         l.Lunghezza = 105;
         o.Tutte = false;
         o.Codici = {""};
       },
       true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    LineaSDX l;
    OpzioniSDX o = Tutto();
    c.prepara(l, o);
    const auto e = Una(*d, l, o);
    // A filtered line is no error: the read succeeds in every case and only the count tells the
    // two outcomes apart.
    ASSERT_TRUE(e.Letto) << e.Errore;
    EXPECT_EQ(e.Tabella.Num, c.preso ? 1 : 0);
  }
}

TEST(LeggiFileSDX, RadioAndDataRecords) {
  auto d = DatiConImpostazioni();
  LineaSDX radio;
  radio.Tipo = 'R';
  // Given on purpose, to show that a radio record does not take over the line's video PID but
  // holds 65535 instead.
  radio.VPID = "0777";
  LineaSDX dati;
  dati.Tipo = 'D';
  dati.VPID = dati.APID = "";
  // A code the program does not know gives Codifica 4, the same value as the "____" mark.
  dati.Codice = "ZZZZ";
  const auto e = LeggiFileSDX(*d, Unisci({radio.Testo(), dati.Testo()}), Tutto());
  ASSERT_EQ(e.Tabella.Num, 2);
  EXPECT_EQ(e.Tabella.Record[1].Tipo(), "R");
  EXPECT_EQ(e.Tabella.Record[1].VPID(), "65535");
  EXPECT_EQ(T(e.Tabella.Record[1].APID()), "650");
  // The file's letter D becomes S in the record, while T and R stay as they are. Code that looks
  // at records must test for S.
  EXPECT_EQ(e.Tabella.Record[2].Tipo(), "S");
  EXPECT_EQ(e.Tabella.Record[2].VPID(), "65535");
  EXPECT_EQ(e.Tabella.Record[2].APID(), "65535");
  EXPECT_EQ(e.Tabella.Record[2].Codifica(), 4);
}

TEST(Decimale, ShortestTextWithoutExponent) {
  // The digits are the fewest that still identify the double, written out at any size: -2.5e-7
  // needs six zeros after the point before its 25. Negative zero loses its sign.
  const std::pair<double, std::string> casi[] = {
      {0.0001, "0.0001"}, {0.00001, "0.00001"}, {1e21, "1000000000000000000000"}, {-2.5e-7, "-0.00000025"},
      {0.1306, "0.1306"}, {27500, "27500"},      {-0.0, "0"},                       {1e15, "1000000000000000"},
  };
  for (const auto& [valore, atteso] : casi) EXPECT_EQ(std::string(Decimale(valore).Testo()), atteso) << valore;
  // The second argument is a width filled with zeros on the left: "0.0001" has six characters, so
  // two zeros go in front.
  EXPECT_EQ(std::string(Decimale(0.0001, 8).Testo()), "000.0001");
  // The longest texts a double has fit whole.
  const std::string piccolo(Decimale(-5e-324).Testo());
  const std::string grande(Decimale(-1.7976931348623157e308).Testo());
  // Minus sign, "0." and 324 decimals make 327 characters. A negative value is used because the
  // sign adds to the length a buffer must hold.
  EXPECT_EQ(piccolo.size(), 327u);
  EXPECT_EQ(piccolo.substr(piccolo.size() - 2), "05");
  // Minus sign and 309 digits. The 17 significant ones come first, and the whole text must read
  // back as the same double.
  EXPECT_EQ(grande.size(), 310u);
  EXPECT_EQ(grande.substr(0, 18), "-17976931348623157");
  EXPECT_EQ(LeggiNumero(grande), -1.7976931348623157e308);
}

TEST(LeggiFileSDX, TinyFrequencyIsStoredWithoutExponent) {
  auto d = DatiConImpostazioni();
  LineaSDX l;
  // An exponent would be stored whole, since "1e-05" fits the six characters, and would read back
  // as a non-zero frequency. Written out, "0.00001" is cut to "0.0000" and reads 0.
  l.Frequenza = ".00001";
  const auto e = Una(*d, l);
  ASSERT_EQ(e.Tabella.Num, 1);
  EXPECT_EQ(e.Tabella.Record[1].Frequenza(), "0.0000");
  EXPECT_EQ(LeggiNumero(e.Tabella.Record[1].Frequenza()), 0);
  EXPECT_EQ(e.Tabella.Record[1].Banda(), 0);
}

TEST(LeggiFileSDX, DuplicateSidFilterKeepsTheFirstOfSameSidAndVideoPid) {
  auto d = DatiConImpostazioni();
  LineaSDX a, b, c;
  // The name is the only difference from `a` and plays no part in the comparison, so this line is
  // the one dropped and three lines leave two records.
  b.Nome = "DOPPIO";
  c.VPID = "0513";  // same SID, another video PID
  OpzioniSDX o = Tutto();
  o.FiltraSID = true;
  const std::string file = Unisci({a.Testo(), b.Testo(), c.Testo()});
  EXPECT_EQ(LeggiFileSDX(*d, file, o).Tabella.Num, 2);
  o.FiltraSID = false;
  EXPECT_EQ(LeggiFileSDX(*d, file, o).Tabella.Num, 3);
  // A line the zero-TID rule rejected does not hide a later twin.
  LineaSDX rifiutata;
  rifiutata.TID = "0";
  o.FiltraSID = true;
  EXPECT_EQ(LeggiFileSDX(*d, Unisci({rifiutata.Testo(), a.Testo()}), o).Tabella.Num, 1);
}

// The filter compares a line's SID and video PID, cut to the stored 5 characters, with what the
// records store; radio lines read video PID 0 where their records hold 65535.
TEST(LeggiFileSDX, DuplicateSidFilterComparesTheStoredTexts) {
  auto d = DatiConImpostazioni();
  // `record` is how many of the two lines must remain: 1 when the second counts as a duplicate, 2
  // when both stay.
  struct Caso {
    const char* nome;
    std::function<void(LineaSDX&, LineaSDX&)> prepara;
    int record;
  };
  const std::vector<Caso> casi = {
      {"fractional SID", [](LineaSDX& a, LineaSDX& b) { a.SID = b.SID = ".1306"; }, 1},
      {"SIDs equal once cut",
       [](LineaSDX& a, LineaSDX& b) {
         // Both are stored as "0.130", since the fourth decimal falls outside the five characters.
         // A comparison of the full numbers would keep both lines.
         a.SID = ".1306";
         b.SID = ".1309";
       },
       1},
      {"fractional video PID", [](LineaSDX& a, LineaSDX& b) { a.VPID = b.VPID = ".512"; }, 1},
      {"fractional SIDs that differ",
       [](LineaSDX& a, LineaSDX& b) {
         a.SID = ".1306";
         b.SID = ".1406";
       },
       2},
      {"fractional and whole SID",
       [](LineaSDX& a, LineaSDX& b) {
         // "1.306" fits five characters with its point and stays apart from "1306". A comparison
         // that dropped the point would merge them.
         a.SID = "1.306";
         b.SID = "1306";
       },
       2},
      {"negative SID", [](LineaSDX& a, LineaSDX& b) { a.SID = b.SID = "-1306"; }, 1},
      {"radio twins", [](LineaSDX& a, LineaSDX& b) { a.Tipo = b.Tipo = 'R'; }, 2},
      {"radio twins, fractional SID",
       [](LineaSDX& a, LineaSDX& b) {
         a.Tipo = b.Tipo = 'R';
         a.SID = b.SID = ".1306";
       },
       2},
  };
  OpzioniSDX o = Tutto();
  o.FiltraSID = true;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    LineaSDX a, b;
    b.Nome = "SECONDO";
    c.prepara(a, b);
    EXPECT_EQ(LeggiFileSDX(*d, Unisci({a.Testo(), b.Testo()}), o).Tabella.Num, c.record);
  }
}

TEST(LeggiFileSDX, OptionsAreCheckedInTheWindowsOrder) {
  struct Caso {
    std::function<void(OpzioniSDX&)> prepara;
    std::string messaggio;
  };
  // The key must be "SAT " and a capital letter; blanks around it are ignored, so " SAT Z " passes
  // while "SAT a" and "SAT 1" do not. Tutto() has Tutte on, so adding a code is one too many, and
  // switching Tutte off without a code leaves none.
  const std::vector<Caso> casi = {
      {[](OpzioniSDX& o) { o.ChiaveSatellite = "   "; }, MessaggioChiaveSDX},
      {[](OpzioniSDX& o) { o.ChiaveSatellite = "SAT 1"; }, MessaggioChiaveSDX},
      {[](OpzioniSDX& o) { o.ChiaveSatellite = "SAT a"; }, MessaggioChiaveSDX},
      {[](OpzioniSDX& o) { o.Codici = {"IRDT"}; }, MessaggioTroppeCodifiche},
      {[](OpzioniSDX& o) { o.Tutte = false; }, MessaggioNessunaCodifica},
      {[](OpzioniSDX& o) { o.ChiaveSatellite = " SAT Z "; }, ""},
  };
  auto d = DatiConImpostazioni();
  // Stands for a table already in place: a refused read must leave the 7, an accepted one replaces
  // it with its single record.
  d->NumRecordSDX = 7;
  for (const Caso& c : casi) {
    OpzioniSDX o = Tutto();
    c.prepara(o);
    EXPECT_EQ(ControllaOpzioniSDX(o), c.messaggio);
    auto e = LeggiFileSDX(*d, LineaSDX{}.Testo(), o);
    // The reader makes the same check as ControllaOpzioniSDX, so it refuses exactly the options
    // that have a message. The refused result still goes through ApplicaLettura below, which must
    // then change nothing.
    EXPECT_EQ(e.Letto, c.messaggio.empty());
    ApplicaLettura(*d, e);
    EXPECT_EQ(d->NumRecordSDX, c.messaggio.empty() ? 1 : 7);
    if (c.messaggio.empty()) {
      EXPECT_EQ(d->RecordSDX[1].Satellite(), 25);
      // Puts the marker back, since the accepted read has just replaced it; a refused case placed
      // after this one would otherwise expect a 7 that is gone.
      d->NumRecordSDX = 7;
    }
  }
}

TEST(CodificheSDX, DistinctCodesInOrderWithoutTheEmptyMark) {
  LineaSDX a, b, c, e;
  a.Codice = "IRDT";
  b.Codice = "____";
  c.Codice = "NAGV";
  e.Lunghezza = 90;  // no code columns: an empty item
  // The order is that of first appearance. The second IRDT adds nothing and "____" is left out,
  // but the empty code of the short line is kept as an item of its own.
  const auto codici = CodificheSDX(Unisci({a.Testo(), b.Testo(), c.Testo(), a.Testo(), e.Testo()}, "\n"));
  EXPECT_EQ(codici, (std::vector<std::string>{"IRDT", "NAGV", ""}));
  // The known codes step by 0x20 over a shared 0x04: 0x24, 0x44 for NAGV in the first test, 0x64,
  // 0x84 and 0xA4. No code at all leaves the bare 0x04.
  EXPECT_EQ(CodificaSDX("IRDT"), 0x84);
  EXPECT_EQ(CodificaSDX("MGVG"), 0x24);
  EXPECT_EQ(CodificaSDX("BCRT"), 0x64);
  EXPECT_EQ(CodificaSDX("VIMG"), 0xA4);
  EXPECT_EQ(CodificaSDX("____"), 0x04);
}

TEST(LeggiFileSDX, EveryLineEndReadsTheSame) {
  auto d = DatiConImpostazioni();
  const auto righe = ListaSDXRealistica(300);
  const auto crlf = LeggiFileSDX(*d, Unisci(righe, "\r\n"), Tutto());
  // Keeps the comparison meaningful: if most lines were dropped, equal tables would prove little
  // about the line ends.
  ASSERT_GT(crlf.Tabella.Num, 200);
  for (const char* fine : {"\r", "\n"}) {
    std::string file = Unisci(righe, fine);
    // One pop_back is enough because both ends tried here are a single character.
    file.pop_back();  // the last line without its end
    const auto e = LeggiFileSDX(*d, file, Tutto());
    ASSERT_EQ(e.Tabella.Num, crlf.Tabella.Num);
    for (int i = 1; i <= e.Tabella.Num; ++i)
      ASSERT_EQ(e.Tabella.Record[static_cast<std::size_t>(i)],
                crlf.Tabella.Record[static_cast<std::size_t>(i)])
          << i;
  }
}

TEST(LeggiFileSDX, RealisticListSplitsByKindAndCode) {
  auto d = DatiConImpostazioni();
  const std::string file = Unisci(ListaSDXRealistica(300));
  const int tutti = LeggiFileSDX(*d, file, Tutto()).Tabella.Num;
  int perTipo = 0;
  for (int k = 0; k < 3; ++k) {
    OpzioniSDX o = Tutto();
    // One kind per pass, and "TRS"[k] below is the letter its records must carry. The kinds do not
    // overlap, so the three counts must add up to the unrestricted one.
    o.TV = k == 0;
    o.Radio = k == 1;
    o.Servizio = k == 2;
    const auto e = LeggiFileSDX(*d, file, o);
    EXPECT_GT(e.Tabella.Num, 0) << k;
    for (int i = 1; i <= e.Tabella.Num; ++i)
      ASSERT_EQ(e.Tabella.Record[static_cast<std::size_t>(i)].Tipo(), std::string(1, "TRS"[k]));
    perTipo += e.Tabella.Num;
  }
  EXPECT_EQ(perTipo, tutti);
  int perCodice = 0;
  for (const std::string& c : CodificheSDX(file)) {
    OpzioniSDX o = Tutto();
    o.Tutte = false;
    o.Codici = {c};
    perCodice += LeggiFileSDX(*d, file, o).Tabella.Num;
  }
  OpzioniSDX o = Tutto();
  o.Tutte = false;
  // CodificheSDX leaves this mark out of its answer, so the lines that carry it need a pass of
  // their own. Without it the sum would fall short of `tutti` by their number.
  o.Codici = {"____"};
  perCodice += LeggiFileSDX(*d, file, o).Tabella.Num;
  EXPECT_EQ(perCodice, tutti);
  o = Tutto();
  o.FiltraSID = true;
  const auto filtrata = LeggiFileSDX(*d, file, o);
  EXPECT_LT(filtrata.Tabella.Num, tutti);
  for (int i = 1; i <= filtrata.Tabella.Num; ++i)
    for (int j = 1; j < i; ++j) {
      const DatiSDX &a = filtrata.Tabella.Record[static_cast<std::size_t>(i)],
                    &b = filtrata.Tabella.Record[static_cast<std::size_t>(j)];
      // Only TV records are held to this. Radio records all store 65535 as video PID, and two with
      // the same SID are both kept, as the radio twins above show.
      ASSERT_FALSE(a.Tipo() == "T" && a.SID() == b.SID() && a.VPID() == b.VPID()) << i << " " << j;
    }
}

// The realistic list copied whole into the list, saved into an image and loaded back: every
// record is its channel, and the channels are what the image holds.
TEST(LeggiFileSDX, RealisticListCopiedSavedAndReloaded) {
  auto d = DatiConImpostazioni();
  auto e = LeggiFileSDX(*d, Unisci(ListaSDXRealistica(300), "\n"), Tutto());
  ApplicaLettura(*d, e);
  ContoConversione conto;
  const auto esiti = ConvertiTuttiSDX(*d, d->NumRecordSDX, conto);
  EXPECT_TRUE(conto.Messaggi().empty());
  for (int i = 1; i <= d->NumRecordSDX; ++i) {
    const DatiSDX& r = d->RecordSDX[static_cast<std::size_t>(i)];
    // Record i becomes channel i because the list starts without channels and every record
    // converts; one failure would shift all the later pairs. `esiti` counts from 0, hence the i -
    // 1 below.
    const RecordCanale& c = d->Canali[static_cast<std::size_t>(i)];
    ASSERT_EQ(esiti[static_cast<std::size_t>(i - 1)].Esito, EsitoConversione::Convertito) << i;
    // A channel name holds 16 characters, so a longer SDX name arrives cut.
    ASSERT_EQ(c.Nome(), r.Nome().substr(0, 16));
    ASSERT_EQ(std::to_string(c.SID()), T(r.SID()));
    ASSERT_EQ(c.Codifica(), r.Codifica());
    const RecordTransponder& t = d->Transponder[c.Transponder()].Record;
    // The frequency is worked out again from the transponder record, so it is compared within a
    // margin of 3 and not for equality.
    ASSERT_LT(std::abs(static_cast<double>(CalcolaFrequenza(t)) - LeggiNumero(r.Frequenza())), 3) << i;
    ASSERT_EQ(t.Satellite(), 0);
    ASSERT_EQ(t.Orizzontale() ? 1 : 0, r.Polarizzazione());
  }
  // The image has the sections of layout 2 but no channels or transponders, so whatever the reload
  // finds was put there by the save. NuoviDati below must name the same layout.
  std::string img = ImmagineRealistica(2, 0, 0);
  ASSERT_TRUE(ScriviFlash(*d, img).Scritta);
  auto r = NuoviDati(2);
  CaricaFlash(*r, img, 0);
  EXPECT_TRUE(r->Canali == d->Canali);
  for (int t = 1; t <= SlotTransponder; ++t)
    ASSERT_EQ(r->Transponder[static_cast<std::size_t>(t)].Record,
              d->Transponder[static_cast<std::size_t>(t)].Record);
}

TEST(LeggiFileSDX, AtMost4000RecordsWithACountOfTheRest) {
  auto d = DatiConImpostazioni();
  std::vector<std::string> righe;
  for (int i = 0; i < 4003; ++i) {
    LineaSDX l;
    l.SID = std::to_string(i + 1);
    righe.push_back(l.Testo());
  }
  d->NumRecordSDX = 5;
  auto e = LeggiFileSDX(*d, Unisci(righe), Tutto());
  ASSERT_TRUE(e.Letto);
  EXPECT_EQ(e.Tabella.Num, 4000);
  ASSERT_EQ(e.Avvisi.size(), 1u);
  // \xF9 is the single Latin-1 byte for the accented u, so the message is compared as one-byte
  // text, not UTF-8. The blank after it also ends the escape.
  EXPECT_EQ(e.Avvisi[0], "Il file contiene pi\xF9 di 4000 canali da importare: esclusi 3");
  ApplicaLettura(*d, e);
  EXPECT_EQ(d->NumRecordSDX, 4000);
  // The SID is the line's position, so 4000 in the last record shows that the first lines are kept
  // and the later ones left out.
  EXPECT_EQ(T(d->RecordSDX[4000].SID()), "4000");
  // Exactly 4000 lines fill the table with nothing left over, so the limit itself must not raise
  // the warning.
  righe.resize(4000);
  EXPECT_TRUE(LeggiFileSDX(*d, Unisci(righe), Tutto()).Avvisi.empty());
}

// Broken files: each is read without harm, every record within its fields, and what a
// refused read would leave stays (the table is only replaced by ApplicaLettura).
TEST(LeggiFileSDX, BrokenFilesAreBounded) {
  auto d = DatiConImpostazioni();
  for (const std::string& nome : NomiCorpus("sdx")) {
    SCOPED_TRACE(nome);
    const std::string file = FileCorpus("sdx", nome);
    // An empty text would give no records and pass the loop below without testing anything.
    ASSERT_FALSE(file.empty());
    const auto e = LeggiFileSDX(*d, file, Tutto());
    ASSERT_TRUE(e.Letto);
    ASSERT_LE(e.Tabella.Num, MaxRecordSDX);
    for (int i = 1; i <= e.Tabella.Num; ++i) {
      const DatiSDX& r = e.Tabella.Record[static_cast<std::size_t>(i)];
      ASSERT_NE(LeggiNumero(r.SID()), 0);
      ASSERT_TRUE(r.Tipo() == "T" || r.Tipo() == "R" || r.Tipo() == "S");
    }
  }
  // Expected counts of the named cases.
  EXPECT_EQ(LeggiFileSDX(*d, FileCorpus("sdx", "numeri_enormi.sdx"), Tutto()).Tabella.Num, 2);
  EXPECT_EQ(LeggiFileSDX(*d, FileCorpus("sdx", "troncato.sdx"), Tutto()).Tabella.Num, 1);
  EXPECT_EQ(LeggiFileSDX(*d, FileCorpus("sdx", "non_ascii.sdx"), Tutto()).Tabella.Num, 2);
  EXPECT_EQ(LeggiFileSDX(*d, FileCorpus("sdx", "rumore.sdx"), Tutto()).Tabella.Num, 0);
  EXPECT_EQ(LeggiFileSDX(*d, FileCorpus("sdx", "senza_marcatori.sdx"), Tutto()).Tabella.Num, 0);
  EXPECT_EQ(LeggiFileSDX(*d, FileCorpus("sdx", "senza_fine_riga.sdx"), Tutto()).Tabella.Num, 1);
  const auto miste = LeggiFileSDX(*d, FileCorpus("sdx", "fini_miste.sdx"), Tutto());
  ASSERT_EQ(miste.Tabella.Num, 5);
  // The SIDs run 1 to 5 in file order; a missed line end would join two lines and break the run.
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(T(miste.Tabella.Record[static_cast<std::size_t>(i)].SID()), std::to_string(i));
}

TEST(LeggiFileSDX, EmptyFileKeepsTheSatelliteName) {
  auto d = DatiConImpostazioni();
  // An accepted read without lines empties the table but brings no satellite name, and applying it
  // must then leave the old name in place.
  d->NomeSatelliteSDX = "PRIMA";
  auto e = LeggiFileSDX(*d, "", Tutto());
  ASSERT_TRUE(e.Letto);
  ApplicaLettura(*d, e);
  EXPECT_EQ(d->NomeSatelliteSDX, "PRIMA");
  EXPECT_EQ(d->NumRecordSDX, 0);
}

// A list of channels to test presence against: slot, name, transponder, SID, VPID, APID.
void Metti(Dati& d, int slot, const std::string& nome, int tp, int sid, int vpid, int apid) {
  d.Canali[static_cast<std::size_t>(slot)] =
      Canale(nome, tp, static_cast<std::uint16_t>(sid), static_cast<std::uint16_t>(vpid),
             static_cast<std::uint16_t>(apid));
}

TEST(LeggiFileSDX, OnlyMissingAndTheMissingList) {
  auto d = DatiConImpostazioni();
  d->Transponder[1].Record = TransponderMHz(11766, true, 0);
  // Same frequency and polarisation as transponder 1, but on satellite 1, while the read is for
  // "SAT A", satellite 0. Its channel in slot 2 must therefore stay out of the missing list.
  d->Transponder[2].Record = TransponderMHz(11766, true, 1);
  Metti(*d, 1, "GIA PRESENTE", 1, 3401, 512, 650);
  Metti(*d, 2, "ALTRO SAT", 2, 3401, 512, 650);
  Metti(*d, 4, "MANCANTE", 1, 999, 100, 101);
  Metti(*d, 5, "RADIO", 1, 77, 65535, 650);  // a radio line with APID 650 matches it
  LineaSDX tv, radio;
  radio.Tipo = 'R';
  // Differs from the 77 of slot 5, so the match for a radio line cannot rest on the SID.
  radio.SID = "00555";
  OpzioniSDX o = Tutto();
  o.SoloNonInLista = true;
  o.ListaMancanti = true;
  auto e = LeggiFileSDX(*d, Unisci({tv.Testo(), radio.Testo()}), o);
  ASSERT_TRUE(e.Letto);
  EXPECT_EQ(e.Tabella.Num, 0);
  EXPECT_EQ(e.Mancanti, (std::vector<int>{4}));
  EXPECT_EQ(VoceMancante(*d, 4), "0004 " + Fisso("MANCANTE", 16));
  // Without the presence check the list stays empty.
  o.SoloNonInLista = false;
  e = LeggiFileSDX(*d, Unisci({tv.Testo(), radio.Testo()}), o);
  EXPECT_EQ(e.Tabella.Num, 2);
  EXPECT_TRUE(e.Mancanti.empty());
  // Empty slots never count as present: an SDX line with SID 0 is rejected anyway, and a
  // channel-less list matches nothing.
  auto vuoti = DatiConImpostazioni();
  o.SoloNonInLista = true;
  EXPECT_EQ(LeggiFileSDX(*vuoti, tv.Testo(), o).Tabella.Num, 1);
}

}  // namespace
}  // namespace quorvin
