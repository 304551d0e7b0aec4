/*
 * Tests the readers for the Hyundai and Digiquest channel list files, from the text to a table of
 * SDX records. HyundaiDiProva() and DigiquestDiProva() build one sample file for each format, in
 * which every channel exercises a rule, and the record numbers in the checks follow the order of
 * those channels. ImportaSalvaRicarica() takes a reading the whole way: ApplicaLettura, conversion
 * into the list, writing to an image and loading it back. Broken files come from a corpus on disk
 * and must leave the previous table as it was.
 */
#include <gtest/gtest.h>

#include "FixtureStaging.h"
#include "data/Flash.h"
#include "data/Testo.h"
#include "staging/ConvertiSDX.h"
#include "staging/LettoriRicevitori.h"
#include "support/ImageBuilder.h"

namespace quorvin {
namespace {

using namespace prova;

std::string T(const std::string& s) { return TrimDestra(s); }

// Builds the sample with a chosen line end. A channel names its transponder by number and the
// transponder names its satellite, so channel 5 reaches satellite "HOTBIRD" through transponder 4.
// Channel 6 points to transponder 9, which does not exist, and one satellite line is commented out
// with "#".
std::string HyundaiDiProva(std::string_view fine = "\r\n") {
  return FileHyundai(
      {RigaSatHyundai(1, "HotBird"), RigaSatHyundai(2, "Astra"), RigaSatHyundai(3, "HOTBIRD"),
       "#  4     \"commented\"", " 5     \"USER SAT\""},
      {RigaTpHyundai(1, 1, "11766", "27500", 'H', "Pacchetto Uno"),
       RigaTpHyundai(2, 1, "10719", "22000", 'V', "Secondo"),
       RigaTpHyundai(3, 2, "12552", "22000", 'H', "Astra 1"),
       RigaTpHyundai(4, 3, "11700", "27500", 'V', "Hot maiuscolo"),
       RigaTpHyundai(5, 1, "9750", "27500", 'V', "Basso")},
      {RigaCanaleHyundai(1, 1, "1A2B", "TV", "RAI UNO"), RigaCanaleHyundai(2, 1, "00FF", "RD", "RADIO UNO"),
       RigaCanaleHyundai(3, 2, "ff00", "TV", "MINUSCOLO"), RigaCanaleHyundai(4, 3, "12G4", "TV", "NON ESA"),
       RigaCanaleHyundai(5, 4, "0001", "TV", "HOT"), RigaCanaleHyundai(6, 9, "0002", "TV", "SENZA TP"),
       RigaCanaleHyundai(7, 5, "0003", "TV", "BASSO"),
       RigaCanaleHyundai(8, 1, "0004", "TV", "UN NOME DI CANALE PIU LUNGO\" e altro\"")},
      fine);
}

// Records are checked in file order. A fault in a channel, such as a bad SID or an unknown
// transponder, does not stop the reading; it leaves a value in the record that the later
// conversion turns down.
TEST(LeggiFileHyundai, ReadsEveryChannelWithItsTransponder) {
  auto d = DatiConImpostazioni();
  const auto e = LeggiFileHyundai(*d, HyundaiDiProva());
  ASSERT_TRUE(e.Letto) << e.Errore;
  ASSERT_EQ(e.Tabella.Num, 8);
  const auto& r = e.Tabella.Record;
  EXPECT_EQ(r[1].Tipo(), "T");
  EXPECT_EQ(T(r[1].Nome()), "RAI UNO");
  EXPECT_EQ(T(r[1].Frequenza()), "11766");
  EXPECT_EQ(T(r[1].SR()), "27500");
  EXPECT_EQ(r[1].Polarizzazione(), 1);
  EXPECT_EQ(r[1].Banda(), 1);
  // The file gives the SID as four hexadecimal digits, and the record holds it in decimal with
  // five places: 1A2B is 6699, stored as "06699".
  EXPECT_EQ(r[1].SID(), "06699");
  EXPECT_EQ(r[1].Satellite(), 0);
  EXPECT_EQ(T(r[1].Bouquet()), "Pacchetto Uno");
  // The file's transponder name becomes the bouquet text, but the code stays "00".
  EXPECT_EQ(r[1].CodiceBouquet(), "00");
  EXPECT_EQ(r[1].FEC(), "0");
  // The file's channel lines give no PIDs here, so a television channel also has 65535 as VPID;
  // its kind comes from the "TV" or "RD" column instead.
  EXPECT_EQ(r[1].VPID(), "65535");
  EXPECT_EQ(T(r[1].NID()), "0");
  EXPECT_EQ(r[1].Codifica(), 4);
  EXPECT_EQ(r[2].Tipo(), "R");
  EXPECT_EQ(r[2].SID(), "00255");
  EXPECT_EQ(r[3].SID(), "65280");  // lower-case digits are hexadecimal
  EXPECT_EQ(r[3].Polarizzazione(), 0);
  EXPECT_EQ(r[3].Banda(), 0);
  EXPECT_EQ(T(r[4].SID()), "-1");  // not hexadecimal: the conversion refuses it
  EXPECT_EQ(r[4].Satellite(), 1);
  // Satellite names are compared with their case: an exact "HotBird" gives 0, another name gives
  // 1.
  EXPECT_EQ(r[5].Satellite(), 1);  // "HOTBIRD" is not "HotBird"
  EXPECT_EQ(r[5].Banda(), 1);      // 11700
  EXPECT_EQ(T(r[6].Frequenza()), "");
  EXPECT_EQ(T(r[6].Bouquet()), "");
  // With no transponder there is no satellite name to compare, and the record falls to 1, like a
  // name that is not "HotBird".
  EXPECT_EQ(r[6].Satellite(), 1);
  // The band is chosen by comparing the frequency as text with "11700". As '9' sorts after '1',
  // 9750 lands on the high band.
  EXPECT_EQ(r[7].Banda(), 1);  // "9750" does not sort before "11700"
  // The name is cut to the 20 characters of the field, well before the quotes embedded in the
  // sample name.
  EXPECT_EQ(r[8].Nome(), "UN NOME DI CANALE PI");
}

// Takes the reading with CR LF as the reference and compares whole records, so a stray line end
// character left in a last field would show.
TEST(LeggiFileHyundai, EveryLineEndReadsTheSame) {
  auto d = DatiConImpostazioni();
  const auto crlf = LeggiFileHyundai(*d, HyundaiDiProva());
  for (const char* fine : {"\r", "\n"}) {
    const auto e = LeggiFileHyundai(*d, HyundaiDiProva(fine));
    ASSERT_TRUE(e.Letto);
    ASSERT_EQ(e.Tabella.Num, crlf.Tabella.Num);
    for (int i = 1; i <= e.Tabella.Num; ++i)
      EXPECT_EQ(e.Tabella.Record[static_cast<std::size_t>(i)],
                crlf.Tabella.Record[static_cast<std::size_t>(i)]);
  }
}

TEST(ConvertiEsadecimale, Digits) {
  EXPECT_EQ(ConvertiEsadecimale("1A2B"), 6699);
  EXPECT_EQ(ConvertiEsadecimale("00FF"), 255);
  EXPECT_EQ(ConvertiEsadecimale("ffff"), 65535);
  // Missing digits count as zeros on the right: "1A" reads as 1A00, which is 6656, and not as 26.
  EXPECT_EQ(ConvertiEsadecimale("1A"), 0x1A00);
  // A blank is refused rather than skipped, and -1 marks the refusal; it cannot be confused with a
  // value, since four digits give 0 to 65535.
  EXPECT_EQ(ConvertiEsadecimale(" 1A2"), -1);
  EXPECT_EQ(ConvertiEsadecimale("G000"), -1);
}

// Imported, converted into the list, saved into an image and loaded back: the same channels.
void ImportaSalvaRicarica(Dati& d, const EsitoLetturaSDX& letto, int attesi, int rifiutati) {
  // The caller's reading is const and ApplicaLettura needs one it may change, so a copy is handed
  // over.
  EsitoLetturaSDX e = letto;
  ApplicaLettura(d, e);
  ContoConversione conto;
  const auto esiti = ConvertiTuttiSDX(d, d.NumRecordSDX, conto);
  // Counts the records the conversion reports as refused. This can be less than the number of
  // slots left empty, so both figures are checked.
  EXPECT_EQ(conto.NonConvertiti, rifiutati);
  int pieni = 0;
  for (int i = 1; i <= SlotCanali; ++i) pieni += d.Canali[static_cast<std::size_t>(i)].Vuoto() ? 0 : 1;
  EXPECT_EQ(pieni, attesi);
  // The list is written into an image built with no content of its own, so what is loaded
  // afterwards must come from this list.
  std::string img = ImmagineRealistica(2, 0, 0);
  ASSERT_TRUE(ScriviFlash(d, img).Scritta);
  auto r = NuoviDati(2);
  CaricaFlash(*r, img, 0);
  // Compares every slot and not just the filled ones, so a channel written to the wrong place or a
  // leftover in an empty slot also fails.
  for (int i = 1; i <= SlotCanali; ++i)
    ASSERT_EQ(r->Canali[static_cast<std::size_t>(i)], d.Canali[static_cast<std::size_t>(i)]) << i;
  for (int t = 1; t <= SlotTransponder; ++t)
    ASSERT_EQ(r->Transponder[static_cast<std::size_t>(t)].Record,
              d.Transponder[static_cast<std::size_t>(t)].Record)
        << t;
}

TEST(LeggiFileHyundai, ImportedSavedAndReloaded) {
  auto d = DatiConImpostazioni();
  // 4: not hexadecimal; 6: no transponder (frequency empty); 7: 9750 on the high band.
  ImportaSalvaRicarica(*d, LeggiFileHyundai(*d, HyundaiDiProva()), 5, 2);
  // Record i goes to list slot i, and a refused record leaves its slot empty without the later
  // ones moving up. Eight records thus give five channels and gaps at 4, 6 and 7, of which two are
  // counted as not converted.
  EXPECT_EQ(d->Canali[1].SID(), 6699);
  EXPECT_EQ(d->Transponder[d->Canali[1].Transponder()].Record.Flag(), 3);
  EXPECT_TRUE(d->Canali[4].Vuoto());
  EXPECT_TRUE(d->Canali[6].Vuoto());
  EXPECT_TRUE(d->Canali[7].Vuoto());
}

TEST(LeggiFileHyundai, BrokenFilesAreRefusedWithTheirMessage) {
  // A missing section is reported by its name, a bad line by its number in the file. The section
  // names also show that the next header is needed to close the channel list.
  const std::vector<std::pair<std::string, std::string>> attesi = {
      {"manca_satellite.txt", "File Hyundai non valido: manca [SATELLITE]"},
      {"manca_tp.txt", "File Hyundai non valido: manca [DIGITAL TP]"},
      {"manca_canali.txt", "File Hyundai non valido: manca [DIGITAL CHANNEL]"},
      {"manca_fine.txt", "File Hyundai non valido: manca [DIGITAL PID CHANNEL]"},
      {"satellite_51.txt", "File Hyundai non valido alla riga 4"},
      {"tp_256.txt", "File Hyundai non valido alla riga 6"},
      {"nome_senza_virgolette.txt", "File Hyundai non valido alla riga 8"},
      {"tp_non_numerico.txt", "File Hyundai non valido alla riga 8"},
      {"troncato.txt", "File Hyundai non valido alla riga 8"},
      {"rumore.txt", "File Hyundai non valido: manca [SATELLITE]"},
  };
  // Ties the corpus to this list: the extra one is non_ascii.txt, read below. A file added without
  // an expected result makes the test fail.
  ASSERT_EQ(NomiCorpus("hyundai").size(), attesi.size() + 1);
  auto d = DatiConImpostazioni();
  // Gives the old table a count and a name that can be recognised, so that clearing or overwriting
  // it would be noticed.
  d->NumRecordSDX = 3;
  d->RecordSDX[1].SetNome("PRIMA");
  const RecordsSDX prima = d->RecordSDX;
  for (const auto& [nome, messaggio] : attesi) {
    SCOPED_TRACE(nome);
    auto e = LeggiFileHyundai(*d, FileCorpus("hyundai", nome));
    EXPECT_FALSE(e.Letto);
    EXPECT_EQ(e.Errore, messaggio);
    ApplicaLettura(*d, e);
    EXPECT_EQ(d->NumRecordSDX, 3);
    EXPECT_TRUE(d->RecordSDX == prima);
  }
  // Non-ASCII bytes in names are names like any other.
  const auto e = LeggiFileHyundai(*d, FileCorpus("hyundai", "non_ascii.txt"));
  ASSERT_TRUE(e.Letto) << e.Errore;
  EXPECT_EQ(e.Tabella.Num, 2);
  // These bytes are negative where char is signed, so a reader that passed them on as plain char
  // to a character test or used them as an index would go wrong here.
  EXPECT_EQ(e.Tabella.Record[1].Nome().substr(0, 4), "\xE0\xE8\xFF\x80");
}

// The limit is the capacity of the list in use, 3996 for layout 2 and 999 for layout 1, and a file
// over it is refused as a whole instead of being cut.
TEST(LeggiFileHyundai, MoreChannelsThanTheListHoldsAreRefused) {
  std::vector<std::string> canali;
  for (int i = 1; i <= 4001; ++i)
    canali.push_back(RigaCanaleHyundai(i, 1, "0001", "TV", "C" + std::to_string(i)));
  const std::string file =
      FileHyundai({RigaSatHyundai(1, "HotBird")}, {RigaTpHyundai(1, 1, "11766", "27500", 'H', "X")}, canali);
  auto d = DatiConImpostazioni(2);
  auto e = LeggiFileHyundai(*d, file);
  EXPECT_FALSE(e.Letto);
  EXPECT_EQ(e.Errore, "Il file contiene 4001 canali, la lista ne pu\xF2 contenere 3996");
  auto uno = DatiConImpostazioni(1);
  // One over the limit is refused, and 999, exactly the limit, is taken further down.
  canali.resize(1000);
  e = LeggiFileHyundai(*uno, FileHyundai({RigaSatHyundai(1, "HotBird")},
                                         {RigaTpHyundai(1, 1, "11766", "27500", 'H', "X")}, canali));
  EXPECT_EQ(e.Errore, "Il file contiene 1000 canali, la lista ne pu\xF2 contenere 999");
  canali.resize(999);
  EXPECT_TRUE(LeggiFileHyundai(*uno, FileHyundai({RigaSatHyundai(1, "HotBird")},
                                                 {RigaTpHyundai(1, 1, "11766", "27500", 'H', "X")}, canali))
                  .Letto);
}

// Builds the sample for Digiquest, whose rows are separated by tabs and come in two lists,
// television and radio. The empty row and the row of blanks must be skipped: six television and
// two radio rows make the eight records expected below. One row ends after the SID and another has
// two fields too many.
std::string DigiquestDiProva(std::string_view fine = "\r\n") {
  return FileDigiquest(
      {RigaDigiquest("RAI UNO", "11766", "H", "27500", "HOTBIRD 13E", "3401", "512", "650", "512"),
       RigaDigiquest("MISTO", "10719", "V", "27500", "Hot Bird", "3402", "513", "651", "513"),
       RigaDigiquest("ALTO", "12750", "H", "27500", "HOTBIRD", "3403", "514", "652", "514"),
       RigaDigiquest("QUATTRO CIFRE", "9750", "V", "27500", "HOTBIRD", "3404", "515", "653", "515"), "",
       "1\tPOCHI CAMPI\t12749\tV\t27500\tASTRA\t3405",
       RigaDigiquest("TROPPI", "11700", "V", "27500", "ASTRA", "3406", "1234567", "", "99") +
           "\tresto\taltro"},
      {RigaDigiquest("RADIO UNO", "11766", "H", "27500", "HOTBIRD", "3410", "65535", "700", "700"), "   ",
       RigaDigiquest("RADIO DUE", "11804", "H", "27500", "HOTBIRD", "3411", "65535", "701", "0")},
      fine);
}

// The kind comes from the list a row stands in, with the radio rows following the television ones
// as records 7 and 8.
TEST(LeggiFileDigiquest, ReadsTelevisionThenRadio) {
  auto d = DatiConImpostazioni();
  const auto e = LeggiFileDigiquest(*d, DigiquestDiProva());
  ASSERT_TRUE(e.Letto) << e.Errore;
  ASSERT_EQ(e.Tabella.Num, 8);
  const auto& r = e.Tabella.Record;
  EXPECT_EQ(r[1].Tipo(), "T");
  EXPECT_EQ(T(r[1].Frequenza()), "11766");
  EXPECT_EQ(r[1].Polarizzazione(), 1);
  EXPECT_EQ(r[1].Banda(), 1);
  EXPECT_EQ(r[1].Satellite(), 0);
  // The row has no bouquet column, so the reader supplies one: a name with code "01" here, and
  // "Nessuno" for record 2.
  EXPECT_EQ(T(r[1].Bouquet()), "Pacchetto Base");
  EXPECT_EQ(r[1].CodiceBouquet(), "01");
  EXPECT_EQ(T(r[1].SID()), "3401");
  EXPECT_EQ(T(r[1].PCR()), "512");
  EXPECT_EQ(r[1].AECM(), "65535");
  // The comparison depends on the spelling: "HOTBIRD 13E" gives satellite 0, while "Hot Bird" does
  // not count as the same.
  EXPECT_EQ(r[2].Satellite(), 1);  // "Hot Bird": satellite B
  EXPECT_EQ(r[2].Polarizzazione(), 0);
  EXPECT_EQ(r[2].Banda(), 0);
  EXPECT_EQ(T(r[2].Bouquet()), "Nessuno");
  // A frequency that sorts after "12749" is replaced by "00000", and the band then falls to 0.
  // 12750 is one too high, while 12749 itself is kept in record 5.
  EXPECT_EQ(r[3].Frequenza(), "00000 ");  // above 12749 as text
  EXPECT_EQ(r[3].Banda(), 0);
  EXPECT_EQ(r[4].Frequenza(), "00000 ");  // "9750" sorts after "12749"
  EXPECT_EQ(T(r[5].Frequenza()), "12749");
  // This row stops after the SID. The fields that are not there read as blank and the row is still
  // taken.
  EXPECT_EQ(T(r[5].PCR()), "");
  EXPECT_EQ(T(r[5].VPID()), "");
  EXPECT_EQ(r[6].VPID(), "12345");  // cut to the field
  // The two surplus fields at the end of the row do not disturb the ones before them.
  EXPECT_EQ(T(r[6].PCR()), "99");
  EXPECT_EQ(r[6].Banda(), 1);
  EXPECT_EQ(r[7].Tipo(), "R");
  EXPECT_EQ(T(r[7].Nome()), "RADIO UNO");
  EXPECT_EQ(r[8].Tipo(), "R");
  EXPECT_EQ(T(r[8].Nome()), "RADIO DUE");
}

TEST(LeggiFileDigiquest, EveryLineEndReadsTheSame) {
  auto d = DatiConImpostazioni();
  const auto crlf = LeggiFileDigiquest(*d, DigiquestDiProva());
  for (const char* fine : {"\r", "\n"}) {
    const auto e = LeggiFileDigiquest(*d, DigiquestDiProva(fine));
    ASSERT_EQ(e.Tabella.Num, crlf.Tabella.Num);
    for (int i = 1; i <= e.Tabella.Num; ++i)
      EXPECT_EQ(e.Tabella.Record[static_cast<std::size_t>(i)],
                crlf.Tabella.Record[static_cast<std::size_t>(i)]);
  }
}

// Three of the eight records leave their slots empty, but one refusal is counted: the two with
// frequency "00000" simply yield no channel, while the one at 12749 is turned down.
TEST(LeggiFileDigiquest, ImportedSavedAndReloaded) {
  auto d = DatiConImpostazioni();
  // 3, 4: frequency "00000"; 5: 12749 MHz lies beyond what the high band's record can hold;
  // 6: the empty audio PID reads 0 and is kept.
  ImportaSalvaRicarica(*d, LeggiFileDigiquest(*d, DigiquestDiProva()), 5, 1);
  EXPECT_TRUE(d->Canali[3].Vuoto());
  EXPECT_TRUE(d->Canali[4].Vuoto());
  EXPECT_TRUE(d->Canali[5].Vuoto());
  // The blank APID becomes 0, which is a valid number, so the channel is converted and not
  // refused.
  EXPECT_EQ(d->Canali[6].APID(), 0);
  EXPECT_EQ(d->Canali[6].VPID(), 12345);
  // The television and the radio channel share frequency, polarisation, rate and satellite, so the
  // conversion must use one transponder for both instead of adding a second.
  EXPECT_EQ(d->Canali[1].Transponder(), d->Canali[7].Transponder());
}

const std::string MessaggioNessunCanaleDigiquest =
    "Nessun canale del file Digiquest ha frequenza, nome e valori validi: la lista non \xE8 stata cambiata";

// Files that are not channel lists of the receiver read as records that would each empty their
// slot: refused, nothing taken. One record that converts is enough to take the file.
TEST(LeggiFileDigiquest, AFileOfWhichNoRecordConvertsIsRefused) {
  auto d = DatiConImpostazioni();
  // The reader passes over four heading lines before the first television row, whatever they
  // contain.
  const std::string intestazione = "a\r\nb\r\nc\r\nd\r\n";
  // A row that converts: number, name, frequency, polarisation, symbol rate, satellite, SID, VPID,
  // APID and PCR, separated by tabs.
  const std::string valida = "1\tRAI UNO\t11766\tH\t27500\tHOT BIRD\t1\t512\t650\t512\r\n";
  struct Caso {
    std::string file;
    bool letto;
  };
  // The last two cases differ by a single good row, which shows that one is enough to turn a
  // refusal into an accepted file.
  for (const Caso& c : {Caso{"[CANALI]\r\n0001 Rai Uno 011766 H 27500\r\n[END CANALI]\r\n[TRANSPONDERS]\r\n[END TRANSPONDERS]\r\n"
                             "[PREFERITI]\r\n[END PREFERITI]\r\n", false},   // the program's own text export
                        Caso{"[INPUT]\r\n00=27500\r\n01=30000\r\n02=22000\r\n03=29900\r\n04=27000\r\n[OUTPUT]\r\n", false},
                        Caso{intestazione + "1\tSENZA FREQUENZA\t\tH\r\n2\tTROPPO ALTA\t12750\tH\r\n", false},
                        Caso{intestazione + "1\tSENZA FREQUENZA\t\tH\r\n" + valida, true}}) {
    SCOPED_TRACE(c.file);
    const auto e = LeggiFileDigiquest(*d, c.file);
    EXPECT_EQ(e.Letto, c.letto);
    if (!c.letto) {
      EXPECT_EQ(e.Errore, MessaggioNessunCanaleDigiquest);
    }
  }
  // The Hyundai reader likewise.
  const auto h = LeggiFileHyundai(*d, "[SATELLITE]\r\n[DIGITAL TP]\r\n[DIGITAL CHANNEL]\r\n[DIGITAL PID CHANNEL]\r\n");
  // The four headings are all there, so no section is reported missing; the file is refused
  // because it has no channel that converts.
  EXPECT_FALSE(h.Letto);
  EXPECT_EQ(h.Errore, "Nessun canale del file Hyundai ha frequenza, nome e valori validi: la lista non \xE8 stata cambiata");
}

TEST(LeggiFileDigiquest, BrokenFilesAreRefusedOrBounded) {
  auto d = DatiConImpostazioni();
  d->NumRecordSDX = 2;
  const RecordsSDX prima = d->RecordSDX;
  // Files too short for their headings are refused by structure, while the others can be read as
  // rows and fail because none converts.
  const std::vector<std::pair<std::string, std::string>> rifiutati = {
      {"tre_righe.txt", "File Digiquest non valido: mancano le righe di intestazione"},
      {"vuoto.txt", "File Digiquest non valido: mancano le righe di intestazione"},
      {"radio_troncato.txt", "File Digiquest troncato nell'intestazione dei canali radio alla riga 6"},
      {"solo_intestazione.txt", MessaggioNessunCanaleDigiquest},
      {"numeri_enormi.txt", MessaggioNessunCanaleDigiquest},  // every value too large for its field
      {"rumore.txt", MessaggioNessunCanaleDigiquest},
  };
  for (const auto& [nome, messaggio] : rifiutati) {
    SCOPED_TRACE(nome);
    auto e = LeggiFileDigiquest(*d, FileCorpus("digiquest", nome));
    EXPECT_FALSE(e.Letto);
    EXPECT_EQ(e.Errore, messaggio);
    // Applying the refused result must be harmless, so count and table are compared with their
    // state before the loop.
    ApplicaLettura(*d, e);
    EXPECT_EQ(d->NumRecordSDX, 2);
    EXPECT_TRUE(d->RecordSDX == prima);
  }
  struct Letto {
    const char* nome;
    int record;
  };
  // These files are taken in spite of their oddities; the number is the count of records expected
  // from each.
  for (const Letto& l : std::vector<Letto>{{"non_ascii.txt", 2},
                                           {"radio_vuoto.txt", 1}}) {
    SCOPED_TRACE(l.nome);
    const auto e = LeggiFileDigiquest(*d, FileCorpus("digiquest", l.nome));
    ASSERT_TRUE(e.Letto) << e.Errore;
    if (l.record >= 0) {
      EXPECT_EQ(e.Tabella.Num, l.record);
    }
    // What was read converts without harm: values that do not fit are refused, never wrapped.
    auto c = DatiConImpostazioni();
    // ApplicaLettura works on a separate Dati and on a copy, so that neither d nor the const
    // reading is changed.
    EsitoLetturaSDX copia = e;
    ApplicaLettura(*c, copia);
    ContoConversione conto;
    // A transponder outside 0 to SlotTransponder would be used as an index into the transponder
    // table; 0 is allowed and means none was assigned.
    for (const auto& r : ConvertiTuttiSDX(*c, c->NumRecordSDX, conto))
      EXPECT_TRUE(r.Transponder >= 0 && r.Transponder <= SlotTransponder);
  }
  // The two accepted files make up the rest of the corpus, so a new file needs an entry in one of
  // the lists.
  EXPECT_EQ(NomiCorpus("digiquest").size(), rifiutati.size() + 2);
}

TEST(LeggiFileDigiquest, MoreChannelsThanTheListHoldsAreRefused) {
  std::vector<std::string> tv;
  for (int i = 0; i < 4001; ++i)
    tv.push_back(
        RigaDigiquest("C" + std::to_string(i), "11766", "H", "27500", "HOTBIRD", "1", "2", "3", "4"));
  auto d = DatiConImpostazioni();
  const auto e = LeggiFileDigiquest(*d, FileDigiquest(tv, {}));
  EXPECT_FALSE(e.Letto);
  EXPECT_EQ(e.Errore, "Il file contiene 4001 canali, la lista ne pu\xF2 contenere 3996");
  // Exactly as many channels as the list holds is still accepted.
  tv.resize(3996);
  EXPECT_EQ(LeggiFileDigiquest(*d, FileDigiquest(tv, {})).Tabella.Num, 3996);
}

}  // namespace
}  // namespace quorvin
