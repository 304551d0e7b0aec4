/*
 * Checks that the Qt model and view over a TreeView follow it, and that the view's expansions and
 * clicks reach the tree. Costruisci fills a small tree, then the tests change it and read the
 * result back through ModelloAlbero or VistaAlbero. Added and removed nodes are looked for on the
 * Qt side after Aggiorna, or after Elabora has let the pending work run. Expansion is expected to
 * cross at once, without either call.
 */
#include <QAbstractItemModelTester>
#include <QFont>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "AppTest.h"
#include "qt/ModelloAlbero.h"
#include "qt/VistaAlbero.h"

namespace quorvin {
namespace {

// Figlio puts the new node under the named one and Ultimo puts it last among that node's siblings.
// So SAT A and SAT B are the two roots, and ASky holds BO001 and Freq001.
void Costruisci(TreeView& t) {
  ASSERT_TRUE(t.Add("SAT A", "SAT A - Astra"));
  t.SetImage(1, 1);
  ASSERT_TRUE(t.Add("SAT A", Relazione::Figlio, "ANessuno", "Nessuno"));
  ASSERT_TRUE(t.Add("SAT A", Relazione::Figlio, "ASky", "Sky"));
  ASSERT_TRUE(t.Add("ASky", Relazione::Figlio, "BO001", "TP=001"));
  ASSERT_TRUE(t.Add("BO001", Relazione::Ultimo, "Freq001", "Freq = 11778"));
  // The length 12 keeps the two NULs after the ten visible characters. The model has to show them
  // as two spaces.
  ASSERT_TRUE(t.Add("BO001", Relazione::Figlio, "", std::string("0001 RAI 1\0\0", 12)));
  ASSERT_TRUE(t.Add("SAT A", Relazione::Ultimo, "SAT B", "SAT B - Hot Bird"));
}

TEST(ModelloAlbero, PassesTheModelTesterThroughBuildsRemovalsAndClear) {
  AppTest();
  TreeView t;
  ModelloAlbero m(t);
  // The tester is attached before the first build, so it follows each later change the model
  // announces and aborts the run on a broken one.
  QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
  Costruisci(t);
  m.Aggiorna();
  EXPECT_EQ(m.rowCount(), 2);
  const QModelIndex sky = m.IndiceQt(t.Indice("ASky"));
  EXPECT_EQ(m.rowCount(sky), 2);
  EXPECT_EQ(m.parent(sky), m.IndiceQt(1));
  EXPECT_EQ(m.data(m.index(0, 0, m.index(0, 0, sky))).toString(), QStringLiteral("0001 RAI 1  "));
  t.SetBold(t.Indice("ASky"), true);
  t.SetBackColor(t.Indice("BO001"), RGB(0, 255, 0));
  EXPECT_TRUE(m.data(sky, Qt::FontRole).value<QFont>().bold());
  EXPECT_EQ(m.data(m.IndiceQt(t.Indice("BO001")), Qt::BackgroundRole).value<QColor>(), QColor(0, 255, 0));
  EXPECT_EQ(m.data(m.IndiceQt(2), Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 255));
  EXPECT_FALSE(m.data(m.IndiceQt(1), Qt::DecorationRole).value<QIcon>().isNull());
  EXPECT_FALSE(m.data(m.IndiceQt(2), Qt::DecorationRole).isValid());
  // An index taken before a removal names its node or nothing, never another node.
  const QPersistentModelIndex freq = m.IndiceQt(t.Indice("Freq001"));
  const QModelIndex vecchio = m.IndiceQt(t.Indice("Freq001"));
  t.RimuoviNodi({t.Indice("ANessuno")});
  // Read before Aggiorna: the tree has already lost a node while the model has announced nothing,
  // and the old index must still find Freq001.
  EXPECT_EQ(m.data(vecchio).toString(), QStringLiteral("Freq = 11778"));
  m.Aggiorna();
  EXPECT_EQ(m.rowCount(m.IndiceQt(1)), 1);
  t.RimuoviNodi({t.Indice("BO001")});
  m.Aggiorna();
  EXPECT_EQ(m.rowCount(m.IndiceQt(t.Indice("ASky"))), 1);
  t.Clear();
  EXPECT_FALSE(m.data(vecchio).isValid());
  m.Aggiorna();
  EXPECT_EQ(m.rowCount(), 0);
}

TEST(ModelloAlbero, BuildingTensOfThousandsOfNodesCostsOneReset) {
  AppTest();
  TreeView t;
  ModelloAlbero m(t);
  QSignalSpy reset(&m, &QAbstractItemModel::modelReset);
  ASSERT_TRUE(t.Add("R", "R"));
  for (int i = 0; i < 26000; ++i) ASSERT_TRUE(t.Add("R", Relazione::Figlio, "", "n"));
  for (int i = 1; i <= t.Count(); ++i) t.SetBold(i, true);
  // By now 26001 nodes were added and as many set bold; a reset for each change would make a long
  // build crawl.
  EXPECT_EQ(reset.count(), 0);
  Elabora();
  EXPECT_EQ(reset.count(), 1);
  EXPECT_EQ(m.rowCount(m.IndiceQt(1)), 26000);
}

TEST(VistaAlbero, ExpandedStateGoesBothWaysAndClicksReachTheTree) {
  AppTest();
  TreeView t;
  Costruisci(t);
  t.SetExpanded(t.Indice("SAT A"), true);  // before the view exists
  VistaAlbero v(t);
  v.resize(300, 300);
  v.show();
  Elabora();
  auto& m = v.Modello();
  EXPECT_TRUE(v.isExpanded(m.IndiceQt(t.Indice("SAT A"))));
  t.SetExpanded(t.Indice("ASky"), true);
  EXPECT_TRUE(v.isExpanded(m.IndiceQt(t.Indice("ASky"))));
  t.SetExpanded(t.Indice("ASky"), false);
  EXPECT_FALSE(v.isExpanded(m.IndiceQt(t.Indice("ASky"))));
  std::vector<std::string> eventi;
  // Installed after the SetExpanded calls above, so the list starts with what the view itself
  // causes.
  t.Expand = [&](int i) { eventi.push_back("expand " + t.Key(i)); };
  t.NodeClick = [&](int i) { eventi.push_back("node " + t.Key(i)); };
  v.expand(m.IndiceQt(t.Indice("ASky")));  // as the user's click on the arrow
  EXPECT_TRUE(t.Expanded(t.Indice("ASky")));
  Elabora();
  const QRect rc = v.visualRect(m.IndiceQt(t.Indice("BO001")));
  ASSERT_TRUE(rc.isValid());
  QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, rc.center());
  EXPECT_EQ(eventi, (std::vector<std::string>{"expand ASky", "node BO001"}));
  EXPECT_EQ(t.SelectedItem(), t.Indice("BO001"));
  // A rebuild keeps what the model says is expanded.
  t.Clear();
  Costruisci(t);
  t.SetExpanded(t.Indice("ASky"), true);
  v.Aggiorna();
  EXPECT_TRUE(v.isExpanded(m.IndiceQt(t.Indice("ASky"))));
  // SAT A was expanded before Clear. The new node with the same key starts collapsed, so the view
  // must not carry the old state over.
  EXPECT_FALSE(v.isExpanded(m.IndiceQt(t.Indice("SAT A"))));
}

}  // namespace
}  // namespace quorvin
