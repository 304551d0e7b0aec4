#include <gtest/gtest.h>

#include "Fixture.h"
#include "tools/Riordino.h"

using namespace quorvin;
using namespace quorvin::prova;

namespace {

// Slots 1..20: TV channels a..t, with radio channels R (5), S (9), T (12) and services
// V (7) and W (15).
std::unique_ptr<Dati> Lista() {
  auto d = DatiUtilita();
  for (int k = 1; k <= 20; ++k) d->Canali[static_cast<std::size_t>(k)] = TV(std::string(1, static_cast<char>('a' + k - 1)));
  d->Canali[5] = Radio("R");
  d->Canali[9] = Radio("S");
  d->Canali[12] = Radio("T");
  d->Canali[7] = Servizio("V");
  d->Canali[15] = Servizio("W");
  return d;
}

ParametriRaggruppa Parametri(int radio, int servizi = 0, int mantieni = 0, bool compatta = false,
                             bool elimina = false) {
  return {radio, servizi, mantieni, compatta, elimina};
}

TEST(Raggruppa, BloccoRadioConESenzaCompattazione) {
  struct Caso {
    ParametriRaggruppa p;
    std::string lettere;  // slots 1..20
    int ultimoUsato;
  };
  const Caso casi[] = {
      {Parametri(800), "abcd.fVh.jk.mnWpqrst", 20},
      {Parametri(800, 0, 0, true), "abcdfVhjkmnWpqrst...", 17},
      {Parametri(800, 0, 10, true), "abcd.fVh.jkmnWpqrst.", 19},
      {Parametri(800, 0, 20, true), "abcd.fVh.jk.mnWpqrst", 20},
      // Services deleted, radio block behind the last channel.
      {Parametri(21, 0, 0, true, true), "abcdfhjkmnpqrst......", 15},
  };
  for (const Caso& c : casi) {
    auto d = Lista();
    const Effetti e = Raggruppa(*d, c.p);
    ASSERT_TRUE(e.Rifiuto.empty()) << e.Rifiuto;
    EXPECT_EQ(Lettere(*d, 20), c.lettere.substr(0, 20)) << c.p.Radio << " " << c.p.Mantieni;
    EXPECT_EQ(d->UltimoCanaleUsato, c.ultimoUsato);
    EXPECT_EQ(Lettere(*d, 3, c.p.Radio), "RST");
    EXPECT_EQ(e.Vista, VistaDaDisegnare::Canali);
  }
}

TEST(Raggruppa, UnBloccoCheSiSovrapponeAiSuoiStessiCanali) {
  // Radio in 5, 9 and 12 to a block from 9: 9, 10 and 11 (10 and 11 empty).
  auto d = Lista();
  d->Canali[10].Svuota();
  d->Canali[11].Svuota();
  ImpostaPreferiti(*d, 0, {12, 5, 9, 10, 1});
  // Entries after a 0 are listed by the window too: they follow their channels as well.
  ImpostaPreferiti(*d, 1, {12, 0, 5, 10, 3});
  const Effetti e = Raggruppa(*d, Parametri(9));
  ASSERT_TRUE(e.Rifiuto.empty()) << e.Rifiuto;
  EXPECT_EQ(Lettere(*d, 13), "abcd.fVhRST.m");
  // Favourites follow; the entry of the empty slot 10, now overwritten, is gone.
  EXPECT_EQ(ListaPreferiti(*d, 0), (std::vector<int>{11, 9, 10, 1}));
  std::vector<int> lista1;
  for (std::size_t i = 0; i < 6; ++i)
    lista1.push_back(LeggiBE16(reinterpret_cast<const Byte*>(d->BloccoPreferiti.data()) + 256 + 2 * i));
  EXPECT_EQ(lista1, (std::vector<int>{11, 0, 9, 3, 0, 0}));
  EXPECT_TRUE(e.PreferitiCambiati);
}

TEST(Raggruppa, RifiutaSenzaCambiareNulla) {
  struct Caso {
    ParametriRaggruppa p;
    std::string messaggio;
  };
  const Caso casi[] = {
      {Parametri(9), std::string(MessaggioDestinazioneOccupata) + "0010"},  // slot 10 holds a TV channel
      {Parametri(0), MessaggioRadioInvalido},
      {Parametri(3997), MessaggioRadioInvalido},
      {Parametri(800, 3997), MessaggioServiziInvalido},
      {Parametri(800, 5, 0, false, true), MessaggioServiziIncoerenti},
      {Parametri(800, 801), MessaggioBlocchiSovrapposti},  // services laid over the radio block
  };
  for (const Caso& c : casi) {
    auto d = Lista();
    ImpostaPreferiti(*d, 0, {5, 9});
    const auto prima = std::make_unique<Dati>(*d);
    const Effetti e = Raggruppa(*d, c.p);
    EXPECT_EQ(e.Rifiuto, c.messaggio);
    EXPECT_EQ(d->Canali, prima->Canali);
    EXPECT_EQ(d->BloccoPreferiti, prima->BloccoPreferiti);
    EXPECT_EQ(e.Vista, VistaDaDisegnare::Nessuna);
  }
}

TEST(Raggruppa, ServiziSpostatiOEliminatiConIPreferiti) {
  auto d = Lista();
  ImpostaPreferiti(*d, 1, {7, 15, 5, 20});
  ImpostaPreferiti(*d, 2, {15, 7});
  Raggruppa(*d, Parametri(30, 40));
  EXPECT_EQ(Lettere(*d, 42).substr(29, 13), "RST.......VW.");
  EXPECT_EQ(ListaPreferiti(*d, 1), (std::vector<int>{40, 41, 30, 20}));

  auto e = Lista();
  ImpostaPreferiti(*e, 1, {7, 15, 5, 20});
  ImpostaPreferiti(*e, 2, {15, 7});
  Raggruppa(*e, Parametri(30, 0, 0, true, true));
  EXPECT_EQ(ListaPreferiti(*e, 1), (std::vector<int>{30, 15}));  // 20 ("t") closed up to 15
  EXPECT_TRUE(ListaPreferiti(*e, 2).empty());
}

TEST(Raggruppa, RadioGiaAlPostoRestano) {
  auto d = DatiUtilita();
  d->Canali[4] = Radio("R");
  d->Canali[5] = Radio("S");
  d->Canali[6] = TV("t");
  ImpostaPreferiti(*d, 0, {4, 5, 6});
  const Effetti e = Raggruppa(*d, Parametri(4));
  EXPECT_TRUE(e.Rifiuto.empty());
  EXPECT_EQ(Lettere(*d, 6), "...RSt");
  EXPECT_FALSE(e.PreferitiCambiati);
}

TEST(Raggruppa, BloccoTroncatoANumCanali) {
  // The block ends at NumCanali - 1; the rest of the radio channels stay where they are.
  auto d = DatiUtilita();
  d->NumCanali = 10;
  d->Canali[1] = Radio("R");
  d->Canali[2] = Radio("S");
  d->Canali[3] = Radio("T");
  Raggruppa(*d, Parametri(8));
  EXPECT_EQ(Lettere(*d, 10), "..T....RS.");
}

}  // namespace
