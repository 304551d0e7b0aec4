// What the grid's faces offer the editing built on them: the in-place editors lie over the
// cell they edit, and a grid formatted before its face was made gets its face's widths.
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>

#include "BancoApplicazione.h"
#include "qt/ControlliQt.h"
#include "qt/VistaGriglia.h"

namespace quorvin {
namespace {

class EditoriGriglia : public BancoApplicazione {
 protected:
  // Places an editor as the grid's press handler does: the grid's edge plus the cell's offset.
  void SopraLaCella(Controllo& editore, int larghezzaInPiu) {
    Grid& g = app->form().Griglia;
    editore.Move(g.Left() + g.CellLeft(), g.Top() + g.CellTop(), g.CellWidth() + larghezzaInPiu, editore.Height());
    if (dynamic_cast<TextBox*>(&editore) != nullptr) editore.SetHeight(g.CellHeight());
    editore.SetVisible(true);
    Elabora();
  }
  QRect Globale(const QWidget& w, const QRect& r) { return QRect(w.mapToGlobal(r.topLeft()), r.size()); }
};

TEST_F(EditoriGriglia, TheEditorsLieOverTheCellOfAScrolledGrid) {
  Apri(Demo());
  CopiaTCSTPT& f = app->form();
  VistaGriglia& v = app->finestra().Griglia();
  ASSERT_TRUE(v.isVisible());
  f.Griglia.SetTopRow(300);
  Elabora();
  // The user scrolls one column right with the view's scroll bar.
  v.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  Elabora();
  ASSERT_EQ(f.Griglia.LeftCol(), 2);
  ASSERT_EQ(v.verticalScrollBar()->value(), 299);
  ASSERT_EQ(v.horizontalScrollBar()->value(), 1);
  auto* text4 = v.viewport()->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(text4, nullptr);

  // Cells below and right of the first visible one, and the first visible one itself.
  for (const auto& [riga, col] : {std::pair{305, 4}, std::pair{300, 2}, std::pair{312, 7}}) {
    f.Griglia.SetRow(riga);
    f.Griglia.SetCol(col);
    SopraLaCella(f.Text4, 0);
    const QRect cella = Globale(*v.viewport(), v.visualRect(v.Modello().index(riga - 1, col - 1)));
    ASSERT_TRUE(text4->isVisible());
    EXPECT_EQ(Globale(*text4->parentWidget(), text4->geometry()), cella) << riga << "," << col;
    f.Text4.SetVisible(false);
  }

  // The combo box, made at its first showing, is wider than its cell by the design's amount and
  // keeps its own height; shown again over another cell, it moves there.
  for (const auto& [riga, col] : {std::pair{310, 9}, std::pair{303, 3}}) {
    f.Griglia.SetRow(riga);
    f.Griglia.SetCol(col);
    SopraLaCella(f.Combo1, 300);
    auto* combo1 = v.viewport()->findChild<QComboBox*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(combo1, nullptr);
    const QRect cella = Globale(*v.viewport(), v.visualRect(v.Modello().index(riga - 1, col - 1)));
    const QRect combo = Globale(*combo1->parentWidget(), combo1->geometry());
    ASSERT_TRUE(combo1->isVisible());
    EXPECT_EQ(combo.topLeft(), cella.topLeft()) << riga << "," << col;
    EXPECT_EQ(combo.width(), cella.width() + Pixel(300));
    EXPECT_GE(combo.height(), cella.height());
    f.Combo1.SetVisible(false);
    Elabora();
    EXPECT_FALSE(combo1->isVisible());
  }
}

TEST(FacciaGriglia, AGridFormattedBeforeItsFaceGetsTheWidthsOfTheFacesFont) {
  AppTest();
  const std::string formato = "^Prog.|<Canale                         |^TID    |^SID      |^Codifica|Bouquet       ";
  Grid prima(3, 6), dopo(3, 6);
  prima.SetFormatString(formato);
  VistaGriglia facciaPrima(prima);
  VistaGriglia facciaDopo(dopo);
  dopo.SetFormatString(formato);
  facciaPrima.Aggiorna();
  facciaDopo.Aggiorna();
  for (int c = 0; c < 6; ++c) EXPECT_EQ(prima.ColWidth(c), dopo.ColWidth(c)) << c;
  for (int c = 0; c < 5; ++c) EXPECT_EQ(facciaPrima.columnWidth(c), facciaDopo.columnWidth(c)) << c;
  EXPECT_EQ(prima.ColWidth(1), Twip(facciaPrima.fontMetrics().horizontalAdvance(
                                   QStringLiteral("Canale0000000000000000000000000"))) + Grid::MargineColonna);
}

TEST_F(EditoriGriglia, TheStagingGridFormattedWhileHiddenShowsTheFormatsWidths) {
  CopiaTCSTPT& f = app->form();
  const std::string formato =
      "^Prog.|<Canale                         |^TID    |^SID      |^VPID  |^APID  |^AECM  |^VECM  |^PCR   "
      "|^Codifica|Satellite|Frequenza|NID  |Bouquet       ";
  f.GrigliaSDX.SetFormatString(formato);
  f.GrigliaSDX.SetVisible(true);
  Elabora();
  VistaGriglia* sdx = nullptr;
  for (VistaGriglia* v : app->finestra().findChildren<VistaGriglia*>())
    if (&v->Griglia() == &f.GrigliaSDX) sdx = v;
  ASSERT_NE(sdx, nullptr);
  ASSERT_TRUE(sdx->isVisible());
  const QFontMetrics m = sdx->fontMetrics();
  EXPECT_EQ(f.GrigliaSDX.ColWidth(1), Twip(m.horizontalAdvance(QStringLiteral("Canale0000000000000000000000000"))) +
                                          Grid::MargineColonna);
  EXPECT_EQ(sdx->columnWidth(0), Pixel(f.GrigliaSDX.ColWidth(1)));
  EXPECT_EQ(sdx->verticalHeader()->width(), Pixel(f.GrigliaSDX.ColWidth(0)));
}

}  // namespace
}  // namespace quorvin
