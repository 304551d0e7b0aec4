/*
 * Checks the helpers behind the SDX grid: RigaSDX and RigaImportata turn a record into cell texts
 * and a background colour, InizioCopiaValido tests where a copy may start, and
 * AzzeraPerImportaTutto clears the list before a full import. Rec() supplies a record in which
 * kind, satellite and encryption value vary while the other fields stay fixed, so a changed cell
 * can be traced to one of the three.
 */
#include <gtest/gtest.h>

#include "data/Testo.h"
#include "staging/RigheSDX.h"
#include "support/ImageBuilder.h"

namespace quorvin {
namespace {

using namespace prova;

DatiSDX Rec(const char* tipo, int satellite, std::int16_t codifica) {
  DatiSDX r;
  r.SetTipo(tipo);
  r.SetNome("RAI UNO");
  r.SetTID("00123");
  r.SetSID("3401");
  r.SetVPID("512");
  r.SetAPID("650");
  r.SetAECM("65535");
  r.SetVECM("65535");
  r.SetPCR("512");
  r.SetNID("318");
  r.SetFrequenza("11766");
  r.SetBouquet("Pacchetto Base");
  r.SetSatellite(static_cast<Byte>(satellite));
  r.SetCodifica(codifica);
  return r;
}

TEST(RigaSDX, CellsAndColours) {
  // The number is padded to four digits, satellite 2 becomes the letter C, and 164 is shown in
  // hexadecimal as A4.
  const RigaGrigliaSDX r = RigaSDX(Rec("T", 2, 164), 7);
  EXPECT_EQ(r.Celle[0], "0007");
  EXPECT_EQ(r.Celle[1], Fisso("RAI UNO", 20));
  EXPECT_EQ(r.Celle[2], "00123");
  EXPECT_EQ(TrimDestra(r.Celle[3]), "3401");
  EXPECT_EQ(r.Celle[9], "A4");
  EXPECT_EQ(r.Celle[10], "SAT C");
  EXPECT_EQ(r.Celle[11], "11766 ");
  EXPECT_EQ(TrimDestra(r.Celle[12]), "318");
  EXPECT_EQ(TrimDestra(r.Celle[13]), "Pacchetto Base");
  EXPECT_EQ(r.Sfondo, RGB(255, 255, 128));
  // Small values keep two digits, and the background depends on the kind of channel.
  EXPECT_EQ(RigaSDX(Rec("R", 0, 4), 1).Celle[9], "04");
  EXPECT_EQ(RigaSDX(Rec("R", 0, 4), 1).Sfondo, RGB(192, 255, 255));
  EXPECT_EQ(RigaSDX(Rec("S", 0, 4), 1).Sfondo, RGB(255, 192, 255));
  // An empty record: only its number, every other cell cleared.
  DatiSDX vuoto = Rec("T", 0, 4);
  // A name of zero bytes is enough to make the record empty, although its kind, SID and the rest
  // are still filled in.
  vuoto.SetNome(std::string(16, '\0'));
  const RigaGrigliaSDX v = RigaSDX(vuoto, 12);
  EXPECT_EQ(v.Celle[0], "0012");
  for (std::size_t c = 1; c < 14; ++c) EXPECT_EQ(v.Celle[c], "") << c;
  EXPECT_EQ(v.Sfondo, RGB(224, 224, 224));
}

// The same record looks different here: satellite 2 shows as "SAT B" where RigaSDX says "SAT C",
// and NID and bouquet stay blank although the record has both.
TEST(RigaImportata, SatelliteAOrBAndNoNetworkOrBouquet) {
  const RigaGrigliaSDX r = RigaImportata(Rec("T", 2, 4), 3);
  EXPECT_EQ(r.Celle[10], "SAT B");
  EXPECT_EQ(r.Celle[12], "");
  EXPECT_EQ(r.Celle[13], "");
  EXPECT_EQ(r.Sfondo, RGB(0, 255, 255));
  EXPECT_EQ(RigaImportata(Rec("T", 0, 4), 3).Celle[10], "SAT A");
  EXPECT_EQ(RigaImportata(Rec("R", 0, 4), 3).Sfondo, RGB(0, 255, 0));
}

// The arguments are first slot, number of channels and list size. The last slot is first + number
// - 1: 3990 with 7 ends at 3996 and fits, with 8 it ends at 3997 and does not. Slots start at 1,
// so 0 and below are refused.
TEST(InizioCopiaValido, FirstAndLastSlotInsideTheList) {
  EXPECT_TRUE(InizioCopiaValido(3990, 7, 3996));
  EXPECT_FALSE(InizioCopiaValido(3990, 8, 3996));
  EXPECT_FALSE(InizioCopiaValido(995, 6, 999));
  EXPECT_TRUE(InizioCopiaValido(994, 6, 999));
  EXPECT_FALSE(InizioCopiaValido(0, 1, 3996));
  EXPECT_FALSE(InizioCopiaValido(-5, 1, 3996));
  EXPECT_TRUE(InizioCopiaValido(1, 3996, 3996));
}

TEST(AzzeraPerImportaTutto, ClearsListTranspondersAndTheListsAfterTheFirst100Entries) {
  auto d = NuoviDati(2);
  d->Canali[1] = Canale("UNO", 1, 1, 2, 3);
  d->Canali[3996] = Canale("ULTIMO", 1, 1, 2, 3);
  d->Transponder[1].Record = TransponderMHz(11766, true, 0);
  d->Transponder[1].Bouquet = Fisso("Pacchetto Base", 36);
  // Filled with a byte other than zero, so that the cleared stretch stands out from what must be
  // kept.
  d->BloccoPreferiti = std::string(2488, '\x07');
  AzzeraPerImportaTutto(*d);
  EXPECT_TRUE(d->Canali[1].Vuoto());
  EXPECT_TRUE(d->Canali[3996].Vuoto());
  EXPECT_TRUE(d->Transponder[1].Record.Vuoto());
  // The transponder's record is cleared, but its bouquet name must survive.
  EXPECT_EQ(d->Transponder[1].Bouquet, Fisso("Pacchetto Base", 36));
  EXPECT_EQ(d->BloccoPreferiti.size(), 2488u);
  // The first 100 entries take two bytes each, 200 in all. Clearing covers the 1848 bytes from
  // there to 2048, and the last 440 of the 2488 stay.
  EXPECT_EQ(d->BloccoPreferiti.substr(0, 200), std::string(200, '\x07'));
  EXPECT_EQ(d->BloccoPreferiti.substr(200, 1848), std::string(1848, '\0'));
  EXPECT_EQ(d->BloccoPreferiti.substr(2048), std::string(440, '\x07'));
  // An empty block must stay empty: clearing may neither write past its end nor enlarge it.
  d->BloccoPreferiti.clear();
  AzzeraPerImportaTutto(*d);
  EXPECT_TRUE(d->BloccoPreferiti.empty());
}

}  // namespace
}  // namespace quorvin
