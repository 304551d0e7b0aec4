/*
 * Checks the byte-level helpers of data/Codec.h against literal byte strings. Records are filled
 * through their setters and their raw bytes compared, so a field that moves or changes byte order
 * fails here. The free functions run on small inputs that include the empty, zero and largest
 * cases. The tests share no state.
 */
#include <gtest/gtest.h>

#include "data/Codec.h"

namespace quorvin {
namespace {

std::string Bytes(std::initializer_list<int> v) {
  std::string s;
  // The cast keeps the bit pattern of values above 127, and zero bytes are appended like the
  // others, so they count in comparisons.
  for (int b : v) s += static_cast<char>(b);
  return s;
}

TEST(Record, FieldsSitAtTheirOffsets) {
  RecordCanale c;
  c.SetNome("ABC");
  c.SetCodifica(0xA4);
  c.SetTransponder(7);
  c.SetSID(0x0102);
  c.SetVPID(0x0304);
  c.SetAPID(0x0506);
  c.SetAECM(0x0708);
  c.SetVECM(0x090A);
  c.SetPCR(0x0B0C);
  // The name is padded with spaces to 16 bytes; 14 bytes of numbers follow, which makes the 30
  // compared below. Words are stored high byte first: 0x0102 gives 1, 2.
  const std::string atteso =
      "ABC" + std::string(13, ' ') + Bytes({0xA4, 7, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(c.b.data()), 30), atteso);

  RecordTransponder t;
  t.SetFrequenza(0x457FBF80);
  t.SetTID(0x1234);
  t.SetNID(0x5678);
  t.SetNumCanaliTP(9);
  t.SetCodiceSR(3);
  t.SetCodiceFEC(5);
  t.SetFlag(0x0B);  // 22 kHz, H, satellite 1
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(t.b.data()), 12),
            Bytes({0x45, 0x7F, 0xBF, 0x80, 0x12, 0x34, 0x56, 0x78, 9, 3, 5, 0x0B}));
  EXPECT_TRUE(t.Banda22k());
  EXPECT_TRUE(t.Orizzontale());
  EXPECT_EQ(t.Satellite(), 1);
  EXPECT_EQ(t.OscillatoreLocale(), 10600);
}

TEST(CalcolaFrequenza, DecodesMegahertzAboveTheOscillator) {
  // 0x4031B740 is 1077000000 Hz, so 1077 + 9750 = 10827. An all-zero field gives 0, not the bare
  // oscillator value.
  const std::string a = Bytes({0x40, 0x31, 0xB7, 0x40}), b = Bytes({0x45, 0x7F, 0xBF, 0x80}), zero(4, '\0');
  const auto* pa = reinterpret_cast<const Byte*>(a.data());
  const auto* pb = reinterpret_cast<const Byte*>(b.data());
  const auto* pz = reinterpret_cast<const Byte*>(zero.data());
  EXPECT_EQ(CalcolaFrequenza(pa, 9750), 10827);
  EXPECT_EQ(CalcolaFrequenza(pb, 10600), 11766);
  EXPECT_EQ(CalcolaFrequenza(pz, 9750), 0);
  EXPECT_EQ(CalcolaFrequenza(pz, 10600), 0);
  // Offsets that are not whole MHz round down; the largest value does not overflow.
  const std::string c = Bytes({0, 0x0F, 0x42, 0x3F}), m = Bytes({0xFF, 0xFF, 0xFF, 0xFF});
  EXPECT_EQ(CalcolaFrequenza(reinterpret_cast<const Byte*>(c.data()), 9750), 9750);
  EXPECT_EQ(CalcolaFrequenza(reinterpret_cast<const Byte*>(m.data()), 10600), 10600 + 4294);
}

// The opposite order to the record setters and NumToWord: 00 01 reads as 256.
TEST(WordToLong, ReadsLittleEndian) {
  const std::string a = Bytes({0x10, 0x00}), b = Bytes({0xFF, 0xFF}), c = Bytes({0x00, 0x01});
  EXPECT_EQ(WordToLong(reinterpret_cast<const Byte*>(a.data())), 16);
  EXPECT_EQ(WordToLong(reinterpret_cast<const Byte*>(b.data())), 65535);
  EXPECT_EQ(WordToLong(reinterpret_cast<const Byte*>(c.data())), 256);
}

TEST(NumToWord, WritesBigEndianAfterTheNumberRule) {
  struct Caso {
    const char* testo;
    std::string atteso;
  } casi[] = {
      {"300", Bytes({0x01, 0x2C})}, {"65535", Bytes({0xFF, 0xFF})}, {"", Bytes({0, 0})},
      {"2.5", Bytes({0, 2})},       {"3.5", Bytes({0, 4})},         {" 1 2x", Bytes({0, 12})},
      {"abc", Bytes({0, 0})},
  };
  for (const auto& c : casi) EXPECT_EQ(NumToWord(c.testo), c.atteso) << c.testo;
}

TEST(UltimoCanale, ScansDownFromMaxCanali) {
  auto d = std::make_unique<Dati>();
  d->MaxCanali = 999;
  EXPECT_EQ(UltimoCanale(*d), 0);
  // Slot 1500 lies above MaxCanali, so it stays unseen until the limit is raised to 3996.
  d->Canali[1500].SetNome("Oltre");
  EXPECT_EQ(UltimoCanale(*d), 0);
  d->Canali[12].SetNome("X");
  d->Canali[999].b[1] = 'Y';  // first byte 0: empty
  EXPECT_EQ(UltimoCanale(*d), 12);
  d->MaxCanali = 3996;
  EXPECT_EQ(UltimoCanale(*d), 1500);
  d->MaxCanali = 0;
  EXPECT_EQ(UltimoCanale(*d), 0);
}

TEST(EstraiNomeFile, TakesTheTextAfterTheLastSeparator) {
  EXPECT_EQ(EstraiNomeFile("C:\\dati\\flash.dat"), "flash.dat");
  EXPECT_EQ(EstraiNomeFile("flash.dat"), "flash.dat");
  EXPECT_EQ(EstraiNomeFile("C:\\dati\\"), "");
  EXPECT_EQ(EstraiNomeFile("/home/u/dati/flash.dat"), "flash.dat");
  // Both separators count, and the last of either kind wins.
  EXPECT_EQ(EstraiNomeFile("C:\\a/b\\c.dat"), "c.dat");
  EXPECT_EQ(EstraiNomeFile(""), "");
}

TEST(TipoDi, TellsTvRadioAndServiceApart) {
  struct Caso {
    std::uint16_t vpid, apid;
    TipoCanale atteso;
  } casi[] = {
      {0, 65535, TipoCanale::Servizio}, {65535, 120, TipoCanale::Radio}, {512, 0, TipoCanale::TV},
      {512, 65535, TipoCanale::TV},     {0, 0, TipoCanale::Servizio},    {0, 1, TipoCanale::Radio},
  };
  for (const auto& c : casi) {
    RecordCanale r;
    r.SetVPID(c.vpid);
    r.SetAPID(c.apid);
    EXPECT_EQ(TipoDi(r), c.atteso) << c.vpid << " " << c.apid;
  }
}

TEST(ChiaveSatellite, LetterFromIndex) {
  EXPECT_EQ(ChiaveSatellite(0), "SAT A");
  EXPECT_EQ(ChiaveSatellite(25), "SAT Z");
}

}  // namespace
}  // namespace quorvin
