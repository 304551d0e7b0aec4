/*
 * Checks the two Qt layers over a Grid: the model that offers its cells to Qt, and the view that
 * draws them and passes mouse, keys and scrolling back. Grid numbering includes the fixed row and
 * column, so cell (r, c) is model index (r - 1, c - 1) and the fixed cells become headers. Changes
 * to the grid reach Qt on Aggiorna or when the event loop runs, hence the calls to Aggiorna or
 * Elabora before a check. Prepara fills the grid for the tests up to the last, which builds its
 * own to compare the view's drawing with the standard delegate's.
 */
#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QHoverEvent>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>
#include <gtest/gtest.h>

#include "AppTest.h"
#include "qt/ModelloGriglia.h"
#include "qt/VistaGriglia.h"

namespace quorvin {
namespace {

// Bars separate the columns, a leading ^ centres and < aligns left. Trailing blanks count towards
// the column's width, so they must not be trimmed.
const std::string Formato =
    "^Prog.|<Canale                         |^Transponder|^SID      |^VPID  |^APID  |^AECM  |^VECM  |^PCR   "
    "|^Codifica|^Attivo";

// A channel-view-like grid: 11 columns, `righe` data rows, rows 1..3 yellow, the rest grey.
void Prepara(Grid& g, int righe) {
  g.SetRows(1);
  g.SetCols(11);
  g.SetFormatString(Formato);
  // In twips, 15 to a pixel: 285 / 15 gives the 19 pixel rows checked below.
  g.SetRowHeightMin(285);
  g.SetBackColorFixed(RGB(192, 255, 192));
  g.SetBackColorBkg(RGB(0, 255, 0));
  g.SetBackColorSel(RGB(0, 0, 255));
  // With Ripeti a cell colour goes to the whole selected range; the two SetCellBackColor calls
  // below rely on it.
  g.SetFillStyle(Riempimento::Ripeti);
  g.SetRows(righe + 1);
  for (int r = 1; r <= righe; ++r) {
    // Row 5 gets "1005". The cut to four characters changes nothing up to row 8999.
    g.SetTextMatrix(r, 0, std::to_string(1000 + r).substr(0, 4));
    g.SetTextMatrix(r, 1, "Canale " + std::to_string(r));
  }
  g.SetRow(1);
  g.SetCol(1);
  // Keeps the range inside a grid of fewer than three data rows.
  g.SetRowSel(std::min(3, righe));
  g.SetColSel(10);
  g.SetCellBackColor(RGB(255, 255, 0));
  if (righe > 3) {
    g.SetRow(4);
    g.SetCol(1);
    g.SetRowSel(righe);
    g.SetColSel(10);
    g.SetCellBackColor(RGB(192, 192, 192));
  }
  // Setting Row and Col again shrinks the range to one cell. Otherwise the selection colour would
  // cover the colours just given.
  g.SetRow(1);
  g.SetCol(1);
}

TEST(ModelloGriglia, PassesTheModelTesterThroughChangesAndShowsCellsAndHeaders) {
  AppTest();
  Grid g;
  ModelloGriglia m(g);
  // Attached while the model is still empty, so that its growth is checked too; in Fatal mode the
  // first inconsistency stops the program.
  QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
  Prepara(g, 20);
  m.Aggiorna();
  EXPECT_EQ(m.rowCount(), 20);
  EXPECT_EQ(m.columnCount(), 10);
  // The alignment mark is gone from the header text but the blanks stay.
  EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Canale                         "));
  EXPECT_EQ(m.headerData(4, Qt::Vertical).toString(), QStringLiteral("1005"));
  EXPECT_EQ(m.data(m.index(1, 0)).toString(), QStringLiteral("Canale 2"));
  // Index (2, 5) is grid cell (3, 6), in the last yellow row and away from the first column, so it
  // shows that the colour filled the range.
  EXPECT_EQ(m.data(m.index(2, 5), Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 0));
  EXPECT_EQ(m.data(m.index(7, 9), Qt::BackgroundRole).value<QColor>(), QColor(192, 192, 192));
  // The value may carry vertical flags as well, so just the horizontal part is compared.
  EXPECT_EQ(m.data(m.index(0, 0), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
            Qt::AlignLeft);
  EXPECT_EQ(m.data(m.index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
            Qt::AlignHCenter);
  // A selected range shows the selection colour, except its current cell.
  g.SetRow(2);
  g.SetCol(1);
  g.SetRowSel(3);
  g.SetColSel(10);
  m.Aggiorna();
  EXPECT_EQ(m.data(m.index(2, 4), Qt::BackgroundRole).value<QColor>(), QColor(0, 0, 255));
  EXPECT_EQ(m.data(m.index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 0));
  // Structure changes under the tester.
  g.InserisciRighe(3, 1);
  g.SetTextMatrix(3, 1, "y");
  g.RimuoviRighe(1, 1);
  g.SetRow(1);
  g.SetRowSel(g.Rows() - 1);
  g.Sort(Ordinamento::TestoDecrescente);
  m.Aggiorna();
  EXPECT_EQ(m.rowCount(), 20);
  g.SetRows(1);
  m.Aggiorna();
  EXPECT_EQ(m.rowCount(), 0);
  // With no rows left, index(0, 0) is invalid, and data must answer it with an empty QVariant.
  EXPECT_FALSE(m.data(m.index(0, 0)).isValid());
}

TEST(ModelloGriglia, FillingThousandsOfCellsCostsOneRefresh) {
  AppTest();
  Grid g;
  ModelloGriglia m(g);
  QSignalSpy reset(&m, &QAbstractItemModel::modelReset);
  QSignalSpy celle(&m, &QAbstractItemModel::dataChanged);
  Prepara(g, 3996);
  EXPECT_EQ(reset.count(), 0);  // nothing until control returns to the event loop
  Elabora();
  EXPECT_EQ(reset.count(), 1);
  EXPECT_EQ(celle.count(), 0);
  EXPECT_EQ(m.rowCount(), 3996);
  // Two edits in one turn are merged into one signal whose range encloses both: cells (17, 3) and
  // (30, 4) give indexes (16, 2) to (29, 3), with untouched cells in between.
  g.SetTextMatrix(17, 3, "5");
  g.SetTextMatrix(30, 4, "6");
  Elabora();
  ASSERT_EQ(celle.count(), 1);
  EXPECT_EQ(celle[0][0].toModelIndex(), m.index(16, 2));
  EXPECT_EQ(celle[0][1].toModelIndex(), m.index(29, 3));
}

// What a MouseDown handler finds in the grid when it is called, in grid numbers, where 0 means the
// fixed row or column. The button is 1 for left and 2 for right.
struct Pressione {
  int pulsante, riga, col, rigaSel, colSel, mouseRiga, mouseCol;
};

TEST(VistaGriglia, SizesFromTwipsAndPressesReachTheGridAsItsCells) {
  AppTest();
  Grid g;
  Prepara(g, 40);
  g.Move(0, 840, 8355, 4500);
  VistaGriglia v(g);
  v.Aggiorna();
  v.show();
  Elabora();
  // Twips become pixels by dividing by 15, so the 8355 given to Move makes a view 557 pixels wide.
  EXPECT_EQ(v.columnWidth(0), g.ColWidth(1) / 15);
  EXPECT_EQ(v.verticalHeader()->width(), g.ColWidth(0) / 15);
  EXPECT_EQ(v.rowHeight(5), 19);
  EXPECT_EQ(v.width(), 8355 / 15);
  // Once the view exists a header text is measured in its font, each blank as wide as a digit,
  // so the largest PID fits under "VPID  ".
  g.SetFormatString(Formato);
  v.Aggiorna();
  // The header text with a 0 in place of each blank, which is how the blanks are measured.
  const QString canale = QStringLiteral("Canale0000000000000000000000000");
  EXPECT_EQ(g.ColWidth(1), v.fontMetrics().horizontalAdvance(canale) * 15 + Grid::MargineColonna);
  EXPECT_GE(g.ColWidth(4), v.fontMetrics().horizontalAdvance(QStringLiteral("65535")) * 15 + Grid::MargineColonna);
  EXPECT_GT(g.ColWidth(1), v.fontMetrics().horizontalAdvance(QStringLiteral("Canale")) * 15 + Grid::MargineColonna);
  EXPECT_EQ(v.columnWidth(0), g.ColWidth(1) / 15);

  std::vector<Pressione> visti;
  // Recorded inside the handler, because the grid must already hold the new position when the
  // handler runs.
  g.MouseDown = [&](int p, int) {
    visti.push_back({p, g.Row(), g.Col(), g.RowSel(), g.ColSel(), g.MouseRow(), g.MouseCol()});
  };
  auto centro = [&](int r, int c) { return v.visualRect(v.Modello().index(r - 1, c - 1)).center(); };
  QTest::mousePress(v.viewport(), Qt::LeftButton, {}, centro(3, 4));
  QTest::mousePress(v.viewport(), Qt::RightButton, {}, centro(5, 2));
  auto* oriz = v.horizontalHeader();
  // Section 2 of the header is model column 2, so grid column 3. The press goes to the header's
  // viewport, which is the widget that takes the mouse.
  QTest::mousePress(oriz->viewport(), Qt::LeftButton, {},
                    QPoint(oriz->sectionViewportPosition(2) + 5, oriz->height() / 2));
  auto* vert = v.verticalHeader();
  QTest::mousePress(vert->viewport(), Qt::LeftButton, {},
                    QPoint(vert->width() / 2, vert->sectionViewportPosition(6) + 5));
  // The table view's corner is a button of a private class, so it is found by its base type.
  auto* angolo = v.findChild<QAbstractButton*>();
  ASSERT_NE(angolo, nullptr);
  QTest::mousePress(angolo, Qt::LeftButton, {}, angolo->rect().center());
  QTest::mousePress(v.viewport(), Qt::LeftButton, {}, centro(6, 2));
  QTest::mousePress(oriz->viewport(), Qt::RightButton, {},
                    QPoint(oriz->sectionViewportPosition(4) + 5, oriz->height() / 2));
  ASSERT_EQ(visti.size(), 7u);
  const Pressione attese[] = {
      {1, 3, 4, 3, 4, 3, 4},    // a data cell is current before the handler
      {2, 3, 4, 3, 4, 5, 2},    // a right press leaves it
      {1, 1, 3, 40, 3, 0, 3},   // header row: the whole column
      {1, 7, 1, 7, 10, 7, 0},   // row header: the whole row
      {1, 1, 1, 40, 10, 0, 0},  // corner
      {1, 6, 2, 6, 2, 6, 2},
      {2, 1, 5, 40, 5, 0, 5},   // header row, right button: the whole column too
  };
  for (std::size_t i = 0; i < visti.size(); ++i) {
    const auto& a = attese[i];
    const auto& p = visti[i];
    // Put into vectors so that a failure prints all seven numbers of both sides, followed by the
    // index of the press.
    EXPECT_EQ(std::vector<int>({p.pulsante, p.riga, p.col, p.rigaSel, p.colSel, p.mouseRiga, p.mouseCol}),
              std::vector<int>({a.pulsante, a.riga, a.col, a.rigaSel, a.colSel, a.mouseRiga, a.mouseCol}))
        << i;
  }
}

TEST(VistaGriglia, TopRowScrollsTheViewAndUserScrollingIsReported) {
  AppTest();
  Grid g;
  Prepara(g, 400);
  g.Move(0, 0, 6000, 3000);
  g.SetVisible(false);
  VistaGriglia v(g);
  g.SetTopRow(250);  // set while hidden, applied when shown
  g.SetVisible(true);
  Elabora();
  // The bar counts rows from 0, so top row 250 is value 249.
  EXPECT_EQ(v.verticalScrollBar()->value(), 249);
  EXPECT_EQ(g.TopRow(), 250);
  int scorrimenti = 0;
  g.Scroll = [&] { ++scorrimenti; };
  g.SetTopRow(10);
  Elabora();
  EXPECT_EQ(v.verticalScrollBar()->value(), 9);
  EXPECT_EQ(scorrimenti, 0);  // code scrolling is not the user's
  // Acts on the bar as a user would. The report comes during the call itself, so no Elabora is
  // needed before the checks.
  v.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(scorrimenti, 1);
  EXPECT_EQ(g.TopRow(), 1 + v.verticalScrollBar()->value());
  EXPECT_GT(g.TopRow(), 10);
  // The last rows cannot come to the top: the grid learns where the view stopped.
  g.SetTopRow(400);
  Elabora();
  EXPECT_EQ(g.TopRow(), 1 + v.verticalScrollBar()->maximum());
  EXPECT_LT(g.TopRow(), 400);
}

TEST(VistaGriglia, KeysGoToTheGridHandlers) {
  AppTest();
  Grid g;
  Prepara(g, 10);
  VistaGriglia v(g);
  v.show();
  Elabora();
  std::vector<int> codici, caratteri;
  // The key is passed by reference, and setting it to 0 tells the view that the handler has used
  // it up.
  g.KeyDown = [&](int& k, int) {
    codici.push_back(k);
    if (k == Tasto::Canc) k = 0;
  };
  g.KeyPress = [&](int& k) { caratteri.push_back(k); };
  QTest::keyClick(&v, Qt::Key_Down);
  QTest::keyClick(&v, Qt::Key_Delete);
  QTest::keyClick(&v, Qt::Key_Insert);
  QTest::keyClick(&v, Qt::Key_A);
  QTest::keyClick(&v, Qt::Key_Return);
  // KeyDown receives key codes, so the A key is 65; KeyPress receives characters, so the same key
  // is 'a', 97.
  EXPECT_EQ(codici, (std::vector<int>{Tasto::Giu, Tasto::Canc, Tasto::Ins, 65, Tasto::Invio}));
  EXPECT_EQ(caratteri, (std::vector<int>{'a', 13}));
  // Down alone has moved the current cell, from row 1 to row 2, and the view's index must follow
  // it.
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(v.currentIndex(), v.Modello().index(1, 0));
}

TEST(VistaGriglia, AGrabShowsTheCellColours) {
  AppTest();
  Grid g;
  Prepara(g, 30);
  g.Move(0, 0, 9000, 4500);
  VistaGriglia v(g);
  v.show();
  Elabora();
  const QImage img = v.grab().toImage();
  // Samples near the top right corner of the cell, where a short left-aligned text does not reach.
  // The grab covers the whole view with its headers, so the point is mapped from the viewport to
  // the view.
  auto colore = [&](int r, int c) {
    const QRect rc = v.visualRect(v.Modello().index(r - 1, c - 1));
    const QPoint p = v.viewport()->mapTo(&v, rc.topLeft() + QPoint(rc.width() - 4, 3));
    return QColor(img.pixel(p));
  };
  EXPECT_EQ(colore(2, 5), QColor(255, 255, 0));
  EXPECT_EQ(colore(8, 5), QColor(192, 192, 192));
  EXPECT_EQ(colore(2, 1), QColor(255, 255, 0));
}

TEST(VistaGriglia, CellsLookAsTheStyleDrawsThem) {
  // Left, centred and right texts, a cell under the mouse, texts too long for their column (elided), a column narrower
  // than the margins, a row lower than a line of text, foreground colours, the selection colour
  // and empty cells: the view's own drawing and the style's give the same pixels.
  AppTest();
  Grid g;
  g.SetRows(1);
  g.SetCols(7);
  g.SetFormatString("^N.|<Nome              |^Centro   |>Destra  |<Corta|<|>Stretta");
  g.SetBackColorSel(RGB(0, 0, 128));
  g.SetForeColorSel(RGB(255, 255, 255));
  g.SetRows(13);
  for (int r = 1; r < 13; ++r) {
    g.SetTextMatrix(r, 0, std::to_string(r));
    g.SetTextMatrix(r, 1, r % 3 ? "Canale " + std::to_string(r) : "");
    // From 1 to 12 letters, so the same column holds texts that fit and texts that must be elided.
    g.SetTextMatrix(r, 2, std::string(static_cast<std::size_t>(r), 'W'));
    g.SetTextMatrix(r, 3, std::to_string(r * 1234567));
    g.SetTextMatrix(r, 4, "un testo che non ci sta");
    g.SetTextMatrix(r, 5, "xx");
    g.SetTextMatrix(r, 6, "9999999");
  }
  g.SetForeColor(RGB(200, 0, 0));
  g.SetRow(6);
  g.SetCol(2);
  g.SetRowSel(9);
  g.SetColSel(6);
  g.SetCellBackColor(RGB(255, 255, 0));
  // Set last so that this range is the one still selected when the view draws.
  g.SetRow(2);
  g.SetCol(1);
  g.SetRowSel(3);
  g.SetColSel(4);
  g.Move(0, 0, 9000, 4500);
  VistaGriglia v(g);
  v.show();
  Elabora();
  // Narrower and lower than any format string or row minimum makes them: set on the view.
  v.setColumnWidth(4, 5);
  v.setColumnWidth(5, 10);
  v.setRowHeight(4, 6);
  Elabora();
  // A cell under the mouse.
  const QPoint sopra = v.visualRect(v.Modello().index(6, 1)).center();
  // The view learns which cell is under the mouse from hover events on its viewport, so an enter
  // and a move are sent by hand.
  QHoverEvent entra(QEvent::HoverEnter, sopra, sopra, QPoint(-1, -1));
  QCoreApplication::sendEvent(v.viewport(), &entra);
  QHoverEvent muove(QEvent::HoverMove, sopra, sopra, sopra);
  QCoreApplication::sendEvent(v.viewport(), &muove);
  Elabora();
  ASSERT_EQ(v.indexAt(sopra), v.Modello().index(6, 1));
  ASSERT_EQ(v.columnWidth(4), 5);
  ASSERT_EQ(v.rowHeight(4), 6);
  const QImage nostra = v.viewport()->grab().toImage();
  // A view does not take ownership of its delegate; giving it the view as parent gets it deleted
  // with the view.
  v.setItemDelegate(new QStyledItemDelegate(&v));
  Elabora();
  const QImage stile = v.viewport()->grab().toImage();
  // Must stop the test on a mismatch, since the loop uses the first image's bounds to read the
  // second.
  ASSERT_EQ(nostra.size(), stile.size());
  int diverse = 0;
  for (int y = 0; y < nostra.height(); ++y)
    for (int x = 0; x < nostra.width(); ++x) diverse += nostra.pixel(x, y) != stile.pixel(x, y);
  EXPECT_EQ(diverse, 0);
}

}  // namespace
}  // namespace quorvin
