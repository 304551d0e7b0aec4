#include "mainwindow/Alberi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/ImageBuilder.h"
#include "data/Testo.h"

namespace quorvin {
namespace {

using prova::Canale;
using prova::TransponderMHz;

// Each node as "parent key|key|text", in index order.
std::vector<std::string> Nodi(const TreeView& t) {
  std::vector<std::string> v;
  // Node indices run from 1 to Count, and Parent gives 0 for a root. The test on p keeps Key from
  // being asked for index 0, so a root's line starts with "|".
  for (int i = 1; i <= t.Count(); ++i) {
    const int p = t.Parent(i);
    v.push_back((p ? t.Key(p) : std::string()) + "|" + t.Key(i) + "|" + t.Text(i));
  }
  return v;
}

// Collects the keys of the bold nodes in index order. A bold node without a key would show up as
// an empty string, so it could not slip through unnoticed.
std::vector<std::string> Grassetti(const TreeView& t) {
  std::vector<std::string> v;
  for (int i = 1; i <= t.Count(); ++i)
    if (t.Bold(i)) v.push_back(t.Key(i));
  return v;
}

// Two satellites; an empty bouquet, a duplicate, one of an unknown satellite, one named like the
// no-bouquet folder; a transponder in the no-bouquet folder, one with frequency 0 that still
// carries a channel, one without channels; an empty slot, channels of transponders 0 and 255,
// blank and NUL-padded names.
std::unique_ptr<Dati> Piccola() {
  auto d = std::make_unique<Dati>();
  d->TabellaSRInput.clear();
  // Sixteen rates, each closed by a backslash. Entry i is 20000 + 100 * i, so a transponder with
  // rate index 2 must read "SR = 20200" in the tree.
  for (int i = 0; i < 16; ++i) d->TabellaSRInput += std::to_string(20000 + 100 * i) + "\\";
  d->NumSatelliti = 2;
  d->Satelliti[1] = {"Astra", "SAT A"};
  d->Satelliti[2] = {"Hotbird", "SAT B"};
  d->NumBouquets = 6;
  d->Bouquets[1] = {"Sky", "11778", "SAT A", "01"};
  d->Bouquets[2] = {"Vuoto", "12000", "SAT A", "02"};
  d->Bouquets[3] = {" RAI ", "12188", "SAT B", "03"};
  d->Bouquets[4] = {"Sky  ", "11000", "SAT A", "04"};  // same trimmed name: left out
  d->Bouquets[5] = {"Extra", "11500", "SAT C", "05"};  // no such satellite
  d->Bouquets[6] = {" Nessuno", "12500", "SAT B", "06"};  // its key is the folder's: left out
  auto tp = [&](int t, RecordTransponder r, const std::string& bouquet) {
    d->Transponder[static_cast<std::size_t>(t)].Record = r;
    d->Transponder[static_cast<std::size_t>(t)].Bouquet = Fisso(bouquet, 36);
  };
  tp(1, TransponderMHz(11778, false, 0, 1001, 1, 2, 2, 2), "Sky");
  // Rate index 20 lies past the sixteen entries of the table, so the expected label is "SR = "
  // with nothing after it. FEC value 7 is expected as "Auto".
  tp(2, TransponderMHz(10900, true, 0, 1002, 2, 20, 7, 0), "Nessuno");
  RecordTransponder zero;
  zero.SetFlag(8);
  // Bouquet 3 is " RAI ", this transponder says " RAI" and transponder 4 says "RAI". All three
  // must meet in the one key BRAI, so blanks around a name must not count when transponders are
  // matched to bouquets.
  tp(3, zero, " RAI");
  tp(4, TransponderMHz(12188, true, 1, 1004, 318, 0, 4, 1), "RAI");
  tp(5, TransponderMHz(11000, false, 0, 1005, 1, 1, 0, 0), "Sky");
  d->NumTransponder = 5;
  d->Canali[1] = Canale("Uno", 1, 101, 201, 301);
  // VPID is 0 here and the expected PCR is 302, the APID. The other channels expect a PCR equal to
  // their VPID. This is also the channel whose name is padded with NULs.
  d->Canali[2] = Canale("Due", 4, 102, 0, 302, 0x04, true);
  d->Canali[3] = Canale("Tre", 3, 103, 203, 303);
  d->Canali[4] = Canale("Quattro", 255, 104, 204, 304);  // beyond the transponder slots
  d->Canali[5] = Canale("", 1, 105, 205, 305);
  // Transponder 0 is no usable slot, so this channel is expected in neither tree, just like
  // channel 4 on transponder 255.
  d->Canali[6] = Canale("Sei", 0, 106, 206, 306);
  d->Canali[7] = Canale("Sette", 2, 107, 207, 307);
  d->Canali[8] = Canale("Otto", 1, 108, 208, 308);  // beyond NumCanali
  // Channel 8 points at transponder 1 but must not be counted: TP=001 expects "Canali = 2", from
  // channels 1 and 5.
  d->NumCanali = 7;
  return d;
}

// The name field is 16 characters, "Due" plus 13 NULs, and the tree text keeps them. The
// count-and-character constructor is needed because NULs in a plain literal would end the string
// early.
const std::string Due = std::string("0002 Due") + std::string(13, '\0');

TEST(Alberi, TreeView2SatelliteBouquetTransponderConDettagliFratelli) {
  auto d = Piccola();
  TreeView t1, t2;
  CaricaTP(*d, t1, t2);
  // Satellites and bouquets come first, then a TP node per transponder with its eight details as
  // siblings under the same bouquet, and last the channels, without keys, under their TP node.
  // Vuoto has no transponder and leaves no node, nor is there a Nessuno folder under SAT B. TP=003
  // is absent because its frequency is 0.
  const std::vector<std::string> atteso{
      "|SAT A|SAT A - Astra",
      "SAT A|ANessuno|Nessuno",
      "|SAT B|SAT B - Hotbird",
      "SAT A|ASky|Sky",
      "SAT B|BRAI| RAI ",
      "ASky|BO001|TP=001",
      "ASky|Freq001|Freq = 11778",
      "ASky|TID001|TID = 1001",
      "ASky|NID001|NID = 1",
      "ASky|NCanali001|Canali = 2",
      "ASky|SR001|SR = 20200",
      "ASky|FEC001|FEC = 3/4",
      "ASky|Pol001|Pol = V",
      "ASky|KHZ001|22KHz = On",
      "ANessuno|BO002|TP=002",
      "ANessuno|Freq002|Freq = 10900",
      "ANessuno|TID002|TID = 1002",
      "ANessuno|NID002|NID = 2",
      "ANessuno|NCanali002|Canali = 0",
      "ANessuno|SR002|SR = ",
      "ANessuno|FEC002|FEC = Auto",
      "ANessuno|Pol002|Pol = H",
      "ANessuno|KHZ002|22KHz = Off",
      "BRAI|BO004|TP=004",
      "BRAI|Freq004|Freq = 12188",
      "BRAI|TID004|TID = 1004",
      "BRAI|NID004|NID = 318",
      "BRAI|NCanali004|Canali = 1",
      "BRAI|SR004|SR = 20000",
      "BRAI|FEC004|FEC = 7/8",
      "BRAI|Pol004|Pol = H",
      "BRAI|KHZ004|22KHz = On",
      "ASky|BO005|TP=005",
      "ASky|Freq005|Freq = 11000",
      "ASky|TID005|TID = 1005",
      "ASky|NID005|NID = 1",
      "ASky|NCanali005|Canali = 0",
      "ASky|SR005|SR = 20100",
      "ASky|FEC005|FEC = 1/2",
      "ASky|Pol005|Pol = V",
      "ASky|KHZ005|22KHz = Off",
      "BO001||0001 Uno" + std::string(13, ' '),
      "BO004||" + Due,
      "BO001||0005" + std::string(17, ' '),
      "BO002||0007 Sette" + std::string(11, ' '),
  };
  EXPECT_EQ(Nodi(t2), atteso);
  // Bold marks the nodes that have children. BO005 is missing here because transponder 5 carries
  // no channel.
  EXPECT_EQ(Grassetti(t2), (std::vector<std::string>{"SAT A", "ANessuno", "SAT B", "ASky", "BRAI", "BO001", "BO002", "BO004"}));
  for (int i = 1; i <= t2.Count(); ++i) {
    // Roots take image 1 and all other nodes image 0.
    EXPECT_EQ(t2.Image(i), t2.Parent(i) == 0 ? 1 : 0) << t2.Text(i);
    EXPECT_FALSE(t2.Expanded(i));
  }
}

TEST(Alberi, TreeView1SatelliteBouquetCanaleConIdentificativi) {
  auto d = Piccola();
  TreeView t1, t2;
  const RiferimentoNodo corrente = CaricaTP(*d, t1, t2);
  // Builds the five lines of one channel: the keyed node under its bouquet, then four details
  // without keys under it. The "CAN000" prefix fits channel numbers of one digit.
  auto canale = [](const std::string& padre, int c, const std::string& testo, int sid, int vpid, int apid, int pcr) {
    const std::string can = "CAN000" + std::to_string(c);
    return std::vector<std::string>{padre + "|" + can + "|" + testo, can + "||SID = " + std::to_string(sid),
                                    can + "||VPID = " + std::to_string(vpid), can + "||APID = " + std::to_string(apid),
                                    can + "||PCR = " + std::to_string(pcr)};
  };
  std::vector<std::string> atteso{"|SAT A|SAT A - Astra", "SAT A|ANessuno|Nessuno", "|SAT B|SAT B - Hotbird",
                                  "SAT A|ASky|Sky", "SAT B|BRAI| RAI "};
  for (const auto& v : {canale("ASky", 1, "0001 Uno" + std::string(13, ' '), 101, 201, 301, 201),
                        canale("BRAI", 2, Due, 102, 0, 302, 302),
                        // frequency 0: absent from TreeView2, but its slot's bouquet and letter match
                        canale("BRAI", 3, "0003 Tre" + std::string(13, ' '), 103, 203, 303, 203),
                        canale("ASky", 5, "0005" + std::string(17, ' '), 105, 205, 305, 205),
                        canale("ANessuno", 7, "0007 Sette" + std::string(11, ' '), 107, 207, 307, 207)})
    atteso.insert(atteso.end(), v.begin(), v.end());
  EXPECT_EQ(Nodi(t1), atteso);
  EXPECT_EQ(Grassetti(t1), (std::vector<std::string>{"SAT A", "ANessuno", "SAT B", "ASky", "BRAI", "CAN0001", "CAN0002",
                                                      "CAN0003", "CAN0005", "CAN0007"}));
  // The last node added is the PCR of channel 7, found again after the pruning moved it up.
  ASSERT_EQ(corrente.Albero, &t1);
  EXPECT_EQ(corrente.Indice(), t1.Count());
  EXPECT_EQ(t1.Text(corrente.Indice()), "PCR = 207");
}

// The channel tree is finished when first read, showing the tables as they were at CaricaTP,
// and NodoCorrente names its last node even where a bouquet's key takes a channel's.
TEST(Alberi, TreeView1SiCompletaAllaPrimaLetturaComeEraAlCaricaTP) {
  auto d = Piccola();
  d->NumSatelliti = 3;
  d->Satelliti[3] = {"Terzo", "SAT C"};
  d->Bouquets[5] = {"AN0003", "11500", "SAT C", "05"};  // key "CAN0003", as channel 3's
  d->Transponder[3].Bouquet = Fisso("AN0003", 36);      // channel 3 goes under that bouquet
  TreeView t1, t2;
  int aggiunte = 0;
  t1.ImpostaOsservatoreAlbero([&aggiunte](const CambioAlbero& c) {
    if (c.Cosa & CambioAlbero::Struttura) ++aggiunte;
  });
  const RiferimentoNodo corrente = CaricaTP(*d, t1, t2);
  // Satellites, folders and bouquets only: the channels wait for the first read.
  EXPECT_LT(aggiunte, 12);
  d->Canali[7] = Canale("Cambiato", 2, 1, 2, 3);
  d->Canali[1].Svuota();
  const int nodi = t1.Count();
  EXPECT_GT(aggiunte, 30);
  const std::vector<std::string> n = Nodi(t1);
  EXPECT_NE(std::find(n.begin(), n.end(), "ANessuno|CAN0007|0007 Sette" + std::string(11, ' ')), n.end());
  EXPECT_NE(std::find(n.begin(), n.end(), "ASky|CAN0001|0001 Uno" + std::string(13, ' ')), n.end());
  // Channel 3's node is left out, its details land under the bouquet whose key it wanted.
  EXPECT_NE(std::find(n.begin(), n.end(), "CAN0003||SID = 103"), n.end());
  EXPECT_EQ(t1.Parent(t1.Indice("CAN0003")), t1.Indice("SAT C"));
  ASSERT_EQ(corrente.Albero, &t1);
  EXPECT_EQ(corrente.Indice(), nodi);
  EXPECT_EQ(t1.Text(nodi), "PCR = 207");
  t1.ImpostaOsservatoreAlbero({});
}

TEST(Alberi, SenzaTransponderNeCanaliRestanoISatellitiNonInGrassetto) {
  auto d = Piccola();
  d->NumTransponder = 0;
  d->NumCanali = 0;
  TreeView t1, t2;
  CaricaTP(*d, t1, t2);
  for (const TreeView* t : {&t1, &t2}) {
    // Pruning goes through the nodes in index order, so a satellite is looked at while its
    // bouquets still hang from it and survives. Its bouquets and folder go afterwards, which
    // leaves it childless and therefore not bold.
    EXPECT_EQ(Nodi(*t), (std::vector<std::string>{"|SAT A|SAT A - Astra", "|SAT B|SAT B - Hotbird"}));
    EXPECT_TRUE(Grassetti(*t).empty());
  }
}

TEST(Alberi, OgniCaricaTPRicominciaDaAlberiVuoti) {
  auto d = Piccola();
  TreeView t1, t2;
  // A leftover node that the first CaricaTP has to clear away.
  t1.Add("vecchio", "resto");
  CaricaTP(*d, t1, t2);
  const auto primo1 = Nodi(t1), primo2 = Nodi(t2);
  // Channel 7 is the sole channel under Nessuno in the first tree. Emptying it takes the channel,
  // its four details and the folder, six nodes. In the second tree just the channel node goes,
  // because transponder 2 still fills the folder.
  d->Canali[7].Svuota();
  CaricaTP(*d, t1, t2);
  EXPECT_EQ(t1.Indice("vecchio"), 0);
  EXPECT_EQ(t1.Count(), static_cast<int>(primo1.size()) - 6);  // channel 7, its details and "Nessuno"
  EXPECT_EQ(t2.Count(), static_cast<int>(primo2.size()) - 1);
  EXPECT_EQ(t1.Indice("ANessuno"), 0);
  EXPECT_NE(t2.Indice("BO002"), 0);  // a transponder without channels stays
}

// A grid of the channel view with 40 data rows, scrolled to row 3.
struct Clic : ::testing::Test {
  std::unique_ptr<Dati> d = Piccola();
  TreeView t1, t2;
  Grid griglia{41, 11};
  MenuItem canali{"Visualizza Canali"}, transponder{"Visualizza Transponders"};
  void SetUp() override {
    // Bouquets 5 and 6 drop out and number 4 becomes one whose name begins with digits.
    // Transponder 5 moves into it, since a bouquet without children would be pruned. These edits
    // have to come before CaricaTP, which builds the trees from them.
    d->NumBouquets = 4;
    d->Bouquets[4] = {"13 Est", "11000", "SAT A", "04"};
    d->Transponder[5].Bouquet = Fisso("13 Est", 36);
    CaricaTP(*d, t1, t2);
    griglia.SetTopRow(3);
  }
  // Puts the grid back to row 3, turns on exactly one view, selects the last node whose text
  // begins with testo and runs that tree's click handler. A result of 3 therefore means that the
  // click left the grid alone.
  int Top(TreeView& t, const std::string& testo, bool vistaCanali) {
    griglia.SetTopRow(3);
    canali.SetChecked(vistaCanali);
    transponder.SetChecked(!vistaCanali);
    int trovato = 0;
    // The loop runs on to the last match: "22KHz = Off" fits transponders 2 and 5, and the one of
    // transponder 5 is selected.
    for (int i = 1; i <= t.Count(); ++i)
      if (t.Text(i).starts_with(testo)) trovato = i;
    EXPECT_NE(trovato, 0) << testo;
    t.SetSelectedItem(trovato);
    if (&t == &t1)
      TreeView1_Click(t1, griglia, canali);
    else
      TreeView2_Click(t2, griglia, canali, transponder);
    return griglia.TopRow();
  }
};

TEST_F(Clic, UnCanaleOUnTransponderPortaLaGrigliaAllaSuaRiga) {
  struct Caso {
    bool albero2;
    const char* testo;
    bool vistaCanali;
    int top;
  } casi[] = {
      {true, "0007", true, 7},      // a channel in the channel view
      {true, "0007", false, 3},     // ... not in the transponder view
      {true, "TP=005", false, 5},   // a transponder in the transponder view
      {true, "TP=005", true, 3},    // ... not in the channel view
      {true, "13 Est", true, 13},   // a bouquet whose name begins with digits
      {true, "Freq = 11000", true, 3},
      {true, "22KHz = Off", true, 3},  // a detail node, although "22KHz" begins with digits
      {true, "SAT A", true, 3},
      {false, "0005", true, 5},
      {false, "0005", false, 3},
      {false, "SID = 105", true, 3},
  };
  for (const Caso& c : casi)
    EXPECT_EQ(Top(c.albero2 ? t2 : t1, c.testo, c.vistaCanali), c.top) << c.testo << " " << c.vistaCanali;
}

TEST_F(Clic, UnaRigaOltreLaGrigliaONessunNodoLascianoLaGriglia) {
  // Six rows are numbered 0 to 5, so row 7 for channel 7 does not exist and the click must not
  // scroll.
  griglia.SetRows(6);
  EXPECT_EQ(Top(t2, "0007", true), 3);
  t1.Clear();
  // With the channel view on, the missing node is the one reason left for the grid to stay at row
  // 3.
  canali.SetChecked(true);
  TreeView1_Click(t1, griglia, canali);
  EXPECT_EQ(griglia.TopRow(), 3);
}

}  // namespace
}  // namespace quorvin
