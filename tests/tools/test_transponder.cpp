#include <gtest/gtest.h>

#include "Fixture.h"
#include "data/TabelleSR.h"
#include "tools/Transponder.h"

using namespace quorvin;
using namespace quorvin::prova;

namespace {

TEST(FlagSatelliti, RiportaEInverti) {
  struct Caso {
    Byte flag, ab, inverso;
  };
  const Caso casi[] = {{0x2B, 0x0B, 0x23}, {0x13, 0x03, 0x1B}, {0x00, 0x00, 0x08}, {0xFF, 0x0F, 0xF7}};
  for (const Caso& c : casi) {
    auto d = DatiUtilita();
    d->Transponder[7].Record = TransponderConFlag(11000, c.flag, 1, 1, 0, 0, 0);
    d->Transponder[7].CodiceBouquet = "05";
    auto e = DatiUtilita();
    e->Transponder[7] = d->Transponder[7];
    EXPECT_EQ(RiportaAB(*d).Vista, VistaDaDisegnare::Transponder);
    EXPECT_EQ(d->Transponder[7].Record.Flag(), c.ab);
    InvertiSatelliti(*e);
    EXPECT_EQ(e->Transponder[7].Record.Flag(), c.inverso);
    EXPECT_EQ(e->Transponder[200].Record.Flag(), 0x08);  // empty slots too
    InvertiSatelliti(*e);
    EXPECT_EQ(e->Transponder[7].Record.Flag(), c.flag);
    EXPECT_EQ(e->Transponder[200].Record.Flag(), 0);
    EXPECT_EQ(e->Transponder[7].CodiceBouquet, "05");
  }
}

TEST(FlagSatelliti, SoloFinoANumTransponder) {
  auto d = DatiUtilita();
  d->NumTransponder = 3;
  InvertiSatelliti(*d);
  EXPECT_EQ(d->Transponder[3].Record.Flag(), 0x08);
  EXPECT_EQ(d->Transponder[4].Record.Flag(), 0x00);
}

// Input table with 22000 as code 2: 27500, 22000 in slot 2, then rates of their own.
std::string Tabella(const std::string& zero, const std::string& due) {
  std::string t = zero + "\\" + "30000\\" + due + "\\" + "22000\\" + "05000\\";
  t.resize(96, '\\');
  return t;
}

TEST(ConvertiSR, CodiciNellaConvenzioneOppostaETabelleScambiate) {
  for (const bool come0 : {false, true}) {
    auto d = DatiUtilita();
    d->TabellaSRInput = come0 ? Tabella("22000", "27500") : Tabella("27500", "22000");
    const std::string prima = d->TabellaSRInput;
    const Byte codici[] = {0, 1, 2, 3, 4, 20};
    for (int t = 1; t <= 6; ++t) d->Transponder[static_cast<std::size_t>(t)].Record.SetCodiceSR(codici[t - 1]);
    EXPECT_EQ(ConvertiSR(*d, come0).Vista, VistaDaDisegnare::Transponder);
    // 0 and 2 change places; a code whose rate is the same in both tables, or one beyond the
    // table, stays.
    const int attesi[] = {2, 1, 0, 3, 4, 20};
    for (int t = 1; t <= 6; ++t)
      EXPECT_EQ(d->Transponder[static_cast<std::size_t>(t)].Record.CodiceSR(), attesi[t - 1]) << come0 << t;
    EXPECT_EQ(d->Transponder[100].Record.CodiceSR(), 2);  // an empty record had code 0
    EXPECT_EQ(d->TabellaSROutput, prima);
    EXPECT_EQ(SRDelCodice(*d, 0), come0 ? "27500" : "22000");
    // The rates shown are the same as before, under the new codes.
    EXPECT_EQ(SRDelCodice(*d, d->Transponder[1].Record.CodiceSR()), come0 ? "22000" : "27500");

    // A second run with the same option changes no code.
    ConvertiSR(*d, come0);
    for (int t = 1; t <= 6; ++t)
      EXPECT_EQ(d->Transponder[static_cast<std::size_t>(t)].Record.CodiceSR(), attesi[t - 1]);
  }
}

TEST(ConvertiSR, UnaTariffaRipetutaPrendeIlPrimoSlot) {
  auto d = DatiUtilita();
  // Slot 3 holds 27500 too: after the swap slot 0 no longer does, so code 0 becomes code 2
  // (its first place in the output table), while code 3 keeps its own slot.
  std::string t = "27500\\30000\\22000\\27500\\";
  t.resize(96, '\\');
  d->TabellaSRInput = t;
  d->Transponder[1].Record.SetCodiceSR(0);
  d->Transponder[2].Record.SetCodiceSR(3);
  ConvertiSR(*d, false);
  EXPECT_EQ(d->Transponder[1].Record.CodiceSR(), 2);
  EXPECT_EQ(d->Transponder[2].Record.CodiceSR(), 3);
}

}  // namespace
