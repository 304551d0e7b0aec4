// The in-place editors and the favourites popup as the user meets them on the main window.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "BancoApplicazione.h"
#include "data/Preferiti.h"
#include "qt/ModelloGriglia.h"
#include "qt/ServiziQt.h"
#include "qt/VistaGriglia.h"
#include "support/ImageBuilder.h"

namespace quorvin {
namespace {

// Drives the main window with real mouse and key events and compares three things: what the grid
// shows, what the editors hold and what the records in app->dati() contain. Rows and columns are
// the Grid's own, where 0 is the fixed header, so a Qt index is always one less.
class EditoriQt : public BancoApplicazione {
 protected:
  void SetUp() override {
    BancoApplicazione::SetUp();
    cartella.Scrivi("ingresso.dat", prova::ImmagineRealistica(2, 300, 36));
    Apri(cartella.File("ingresso.dat"));
    ASSERT_TRUE(V().isVisible());
  }

  VistaGriglia& V() { return app->finestra().Griglia(); }
  Grid& G() { return app->form().Griglia; }
  // Returns a reference into the live data. A test that needs the state before an edit must copy
  // the record. In the channel view the tests read row n of the unsorted grid as record n.
  RecordCanale& C(int n) { return app->dati().Canali[static_cast<std::size_t>(n)]; }
  // Cell (125, 4) is model index (124, 3). The rectangle is in viewport coordinates and moves with
  // scrolling, so it must be asked for again after each scroll.
  QRect Cella(int r, int c) { return V().visualRect(V().Modello().index(r - 1, c - 1)); }
  // The cell's rectangle in the window's coordinates.
  QRect CellaInFinestra(int r, int c) {
    const QRect q = Cella(r, c);
    return QRect(V().viewport()->mapTo(&app->finestra(), q.topLeft()), q.size());
  }
  // Editors and cells may have different parents; in window coordinates their rectangles can be
  // compared directly.
  QRect InFinestra(QWidget* w) { return QRect(w->mapTo(&app->finestra(), QPoint(0, 0)), w->size()); }
  void Clic(int r, int c, Qt::MouseButton b = Qt::LeftButton) {
    // The events go to the viewport at the cell's centre, so the cell must be scrolled into view
    // first.
    QTest::mousePress(V().viewport(), b, {}, Cella(r, c).center());
    QTest::mouseRelease(V().viewport(), b, {}, Cella(r, c).center());
    Elabora();
  }
  // The visible one-line editor (not a combo box's field), or null.
  QLineEdit* Testo() {
    for (QLineEdit* e : app->finestra().findChildren<QLineEdit*>())
      if (e->isVisible() && !e->isReadOnly() && !qobject_cast<QComboBox*>(e->parentWidget())) return e;
    return nullptr;
  }
  QComboBox* Scelta() {
    for (QComboBox* c : app->finestra().findChildren<QComboBox*>())
      if (c->isVisible()) return c;
    return nullptr;
  }
  QColor Colore(int r, int c) {
    // Grabbing the viewport gives a picture in the same coordinates as Cella, so the pixel is read
    // without mapping.
    const QImage img = V().viewport()->grab().toImage();
    const QRect q = Cella(r, c);
    return img.pixelColor(q.left() + 3, q.center().y());
  }
  QString Mostrato(int r, int c) { return V().Modello().data(V().Modello().index(r - 1, c - 1)).toString(); }
  void PremiIntestazioneRiga(int r, Qt::MouseButton b) {
    QHeaderView* h = V().verticalHeader();
    const QPoint p(h->width() / 2, h->sectionViewportPosition(r - 1) + h->sectionSize(r - 1) / 2);
    QTest::mousePress(h->viewport(), b, {}, p);
    QTest::mouseRelease(h->viewport(), b, {}, p);
    Elabora();
  }
  // Opens the combo box on (r, c), clicks into it and moves with the arrow keys to the first
  // entry that is neither empty nor begins with the cell's text; answers that entry.
  QString ScegliAltraVoce(int r, int c) {
    Clic(r, c);
    QComboBox* s = Scelta();
    if (s == nullptr) return {};
    // The click moves the focus into the box's field, where the arrow keys below and the caller's
    // Enter or Esc are sent.
    QTest::mouseClick(s->lineEdit(), Qt::LeftButton);
    Elabora();
    // The cell may show just the start of its entry, as "24" for "24 Seca", so entries are
    // compared by prefix and not for equality.
    const QString cella = Mostrato(r, c);
    // On the last entry Down would lead nowhere, so the search goes up from there.
    const Qt::Key verso = s->currentIndex() + 1 < s->count() ? Qt::Key_Down : Qt::Key_Up;
    // The count bounds the search: at the end of the list the arrow key stops moving and the text
    // would stay the same for ever.
    for (int i = 0; i < s->count() && (s->currentText().isEmpty() || s->currentText().startsWith(cella)); ++i)
      QTest::keyClick(QApplication::focusWidget(), verso);
    Elabora();
    return s->currentText();
  }
  void Tasto(Qt::Key k, Qt::KeyboardModifiers m = {}) {
    // Sent to whatever holds the focus, as a keyboard does, so a test also fails when the focus is
    // in the wrong place.
    QTest::keyClick(QApplication::focusWidget(), k, m);
    Elabora();
  }

};

TEST_F(EditoriQt, AClickOnAScrolledCellOpensTheEditorExactlyOverIt) {
  G().SetTopRow(120);
  Elabora();
  // The user scrolls one column right with the view's scroll bar.
  V().horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  Elabora();
  ASSERT_EQ(G().LeftCol(), 2);
  Clic(125, 4);
  QLineEdit* e = Testo();
  ASSERT_NE(e, nullptr);
  // Row 120 is at the top and column 2 at the left, so the editor must allow for both offsets.
  EXPECT_EQ(InFinestra(e), CellaInFinestra(125, 4));
  EXPECT_EQ(e->text(), Mostrato(125, 4));

  Clic(126, 9);
  EXPECT_EQ(Testo(), nullptr);
  QComboBox* c = Scelta();
  ASSERT_NE(c, nullptr);
  // Only the corner is compared, because the combo box has its own size.
  EXPECT_EQ(InFinestra(c).topLeft(), CellaInFinestra(126, 9).topLeft());
  EXPECT_EQ(c->currentText(), Mostrato(126, 9));
}

TEST_F(EditoriQt, TypingAndEnterStoresTheValueAndRepaintsTheRow) {
  // A TV channel that is active: emptying both PIDs makes it a service.
  int r = 1;
  while (!(TipoDi(C(r)) == TipoCanale::TV && C(r).Attivo())) ++r;
  // Colore reads the screen, so the row must be in view.
  G().SetTopRow(r);
  Elabora();
  EXPECT_EQ(Colore(r, 3).name(), QColor(255, 255, 0).name());
  for (int col : {4, 5}) {
    Clic(r, col);
    QLineEdit* e = Testo();
    ASSERT_NE(e, nullptr);
    // Typing replaces the selected text; otherwise the 0 would be added to the old PID.
    e->selectAll();
    QTest::keyClicks(e, QStringLiteral("0"));
    QTest::keyClick(e, Qt::Key_Return);
    Elabora();
    EXPECT_EQ(Testo(), nullptr);
  }
  EXPECT_EQ(C(r).VPID(), 0);
  EXPECT_EQ(C(r).APID(), 0);
  EXPECT_EQ(Mostrato(r, 4), QStringLiteral("0"));
  // Column 3 was not edited. Its change from yellow to pink shows that the whole row is recoloured
  // when the channel's type changes.
  EXPECT_EQ(Colore(r, 3).name(), QColor(255, 128, 255).name());
  EXPECT_TRUE(servizi->Messaggi.empty());
}

TEST_F(EditoriQt, ScrollingWithAnEditorOpenHidesIt) {
  Clic(3, 1);
  QLineEdit* e = Testo();
  ASSERT_NE(e, nullptr);
  // Typed without Enter, so scrolling has to discard it: the editor is emptied and the cell keeps
  // the record's name.
  QTest::keyClicks(e, QStringLiteral("xyz"));
  V().verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  Elabora();
  ASSERT_GT(G().TopRow(), 1);
  EXPECT_EQ(Testo(), nullptr);
  EXPECT_FALSE(app->form().Text4.Visible());
  EXPECT_EQ(app->form().Text4.Text(), "");
  EXPECT_EQ(G().TextMatrix(3, 1), C(3).Nome());
}

TEST_F(EditoriQt, EscDropsTheEdit) {
  // A copy, not a reference, or the comparison at the end would check the record against itself.
  const RecordCanale prima = C(3);
  const QString mostrato = Mostrato(3, 1);
  Clic(3, 1);
  QLineEdit* e = Testo();
  ASSERT_NE(e, nullptr);
  QTest::keyClicks(e, QStringLiteral("xyz"));
  QTest::keyClick(e, Qt::Key_Escape);
  Elabora();
  EXPECT_EQ(Testo(), nullptr);
  EXPECT_EQ(Mostrato(3, 1), mostrato);
  EXPECT_EQ(C(3), prima);
}

// The combo boxes hear Enter, keypad Enter and Esc where the keys arrive: on the box itself.
TEST_F(EditoriQt, EnterInADropDownStoresTheRowAndEscDropsTheChoice) {
  struct Caso {
    bool canali;
    int col;
    Qt::Key tasto;
    Qt::KeyboardModifiers mod;
  };
  // Channel cases come first: the loop switches to the transponder view once and does not go back.
  const Caso casi[] = {
      {true, 9, Qt::Key_Return, {}},  {true, 9, Qt::Key_Enter, Qt::KeypadModifier}, {true, 9, Qt::Key_Escape, {}},
      {true, 2, Qt::Key_Return, {}},  {true, 10, Qt::Key_Escape, {}},               {false, 5, Qt::Key_Return, {}},
      {false, 6, Qt::Key_Enter, Qt::KeypadModifier}, {false, 7, Qt::Key_Escape, {}}, {false, 9, Qt::Key_Return, {}},
  };
  const int r = 4;
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::to_string(c.canali) + " col " + std::to_string(c.col) + " key " + std::to_string(c.tasto));
    if (!c.canali && app->form().VisualizzaCanali.Checked()) {
      app->form().VisualizzaTransponder.Click();
      Elabora();
    }
    // Taken anew in each pass, since the cases share row 4 and an earlier Enter has already
    // changed it.
    const RecordCanale canale = C(r);
    const RecordTransponder tp = app->dati().Transponder[r].Record;
    const QString prima = Mostrato(r, c.col);
    const QString voce = ScegliAltraVoce(r, c.col);
    ASSERT_FALSE(voce.isEmpty());
    // With the focus still on the grid, the key would never reach the box and the case would prove
    // nothing.
    ASSERT_NE(QApplication::focusWidget(), &V());
    Tasto(c.tasto, c.mod);
    EXPECT_EQ(Scelta(), nullptr);
    // The keys are the grid's again (Delete and Insert act on it).
    EXPECT_EQ(QApplication::focusWidget(), &V());
    // Leaving the cell afterwards writes nothing more into it.
    Clic(r, c.canali ? 3 : 2);
    // Closes any editor the click opened, so that the next case begins with none.
    Tasto(Qt::Key_Escape);
    if (c.tasto == Qt::Key_Escape) {
      EXPECT_EQ(Mostrato(r, c.col), prima);
      EXPECT_EQ(C(r), canale);
      EXPECT_EQ(app->dati().Transponder[r].Record, tp);
    } else {
      // Column 9 of the channel view shows only the two-character code, so choosing "24 Seca"
      // leaves "24"; the other columns show the entry whole.
      EXPECT_EQ(Mostrato(r, c.col), c.canali && c.col == 9 ? voce.left(2) : voce);
      EXPECT_TRUE(c.canali ? C(r) != canale : app->dati().Transponder[r].Record != tp);
    }
  }
  EXPECT_TRUE(servizi->Messaggi.empty());
}

// With the selection reaching below the edited cell, the rows below keep what they show.
TEST_F(EditoriQt, AChoiceGoesIntoItsOwnCellOnlyWithRowsSelectedBelow) {
  // The row must not have code 24 already, or choosing it would change nothing and the checks
  // below would pass without an edit.
  int r = 3;
  while (C(r).Vuoto() || !C(r).Attivo() || C(r).Codifica() == 0x24) ++r;
  QStringList sotto;
  for (int i = r + 1; i <= r + 3; ++i) sotto << Mostrato(i, 9) << Mostrato(i, 10);
  Clic(r, 9);
  // A right press on the row header stretches the selection down to r + 3 while the combo box
  // stays open on row r.
  PremiIntestazioneRiga(r + 3, Qt::RightButton);
  ASSERT_NE(Scelta(), nullptr);
  ASSERT_EQ(G().RowSel(), r + 3);
  QComboBox* s = Scelta();
  QTest::mouseClick(s->lineEdit(), Qt::LeftButton);
  for (int i = 0; i < s->count() && s->currentText() != QStringLiteral("24 Seca"); ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  ASSERT_EQ(s->currentText(), QStringLiteral("24 Seca"));
  Tasto(Qt::Key_Return);
  EXPECT_EQ(Scelta(), nullptr);
  EXPECT_EQ(Mostrato(r, 9), QStringLiteral("24"));
  // Column 10 was not edited; it follows the code chosen in column 9.
  EXPECT_EQ(Mostrato(r, 10), QStringLiteral("S"));
  // The two characters are read as hexadecimal digits: "24" is stored as 0x24.
  EXPECT_EQ(C(r).Codifica(), 0x24);
  QStringList dopo;
  for (int i = r + 1; i <= r + 3; ++i) dopo << Mostrato(i, 9) << Mostrato(i, 10);
  EXPECT_EQ(dopo, sotto);
}

// Runs `passo` on the open popup each time one is up, until it answers true.
void SuPopup(std::function<bool(QMenu*)> passo) {
  // An open popup holds up the code that opened it, so the steps must come from a timer started
  // beforehand. Call this before the click or call that shows the menu.
  auto* t = new QTimer;
  t->setInterval(20);
  // Shared, because the lambda is copied into the connection and its captures are constant; the
  // counter must live as long as the timer.
  auto volte = std::make_shared<int>(0);
  QObject::connect(t, &QTimer::timeout, [t, passo, volte] {
    auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // Counts only ticks with no popup or with a step that answers false. After 200 of them, about
    // four seconds at 20 ms, it gives up.
    if ((m && passo(m)) || ++*volte > 200) {
      t->stop();
      t->deleteLater();
      if (*volte > 200)
        while (QWidget* w = QApplication::activePopupWidget()) w->close();
    }
  });
  t->start();
}

TEST_F(EditoriQt, ARightClickOffersTheFavouriteListsAndAddsTheChannel) {
  std::string& blocco = app->dati().BloccoPreferiti;
  const auto p = static_cast<std::size_t>(PosizioneNomePreferiti(blocco.size(), 1));
  // Eight bytes replace eight, so the block keeps its size and the other names their places. The
  // ampersand is there because Qt menus take a single one as a shortcut mark.
  blocco.replace(p, 8, std::string("R&B\0\0\0\0\0", 8));
  const std::size_t prima = app->dati().Preferiti.List1[1].size();

  // Dismissed: the captions are seen, nothing is added.
  QStringList voci, sottovoci;
  SuPopup([&](QMenu* m) {
    // iconText drops shortcut marks, so "R&B" comes back whole only if the menu doubled its
    // ampersand.
    for (QAction* a : m->actions()) voci << a->iconText();
    if (QMenu* s = m->actions().value(0)->menu())
      for (QAction* a : s->actions()) sottovoci << a->iconText();
    m->close();
    return true;
  });
  Clic(5, 3, Qt::RightButton);
  EXPECT_EQ(voci, QStringList{QStringLiteral("Aggiungi a Preferiti")});
  ASSERT_EQ(sottovoci.size(), 8);
  // The five NULs show as spaces and one more precedes the count, which is padded to three digits:
  // 7 entries would read (007).
  EXPECT_EQ(sottovoci[1], QStringLiteral("R&B      (%1)").arg(prima, 3, 10, QLatin1Char('0')));
  EXPECT_EQ(app->dati().Preferiti.List1[1].size(), prima);

  // Chosen from the submenu with the keys.
  int fase = 0;
  SuPopup([&](QMenu* m) {
    if (fase == 0) {
      m->setActiveAction(m->actions().value(0));
      QTest::keyClick(m, Qt::Key_Right);
      fase = 1;
      // Answering false keeps the timer going; the next ticks find the submenu as the active
      // popup.
      return false;
    }
    // The main menu has a single entry, so eight entries tell that the submenu is up.
    if (m->actions().size() != 8) return false;
    m->setActiveAction(m->actions().value(1));
    QTest::keyClick(m, Qt::Key_Return);
    return true;
  });
  Clic(5, 3, Qt::RightButton);
  const auto& lista = app->dati().Preferiti.List1[1];
  ASSERT_EQ(lista.size(), prima + 1);
  const std::string nome = C(5).Nome();
  // The entry is the channel number in four digits, a space and the name up to its first NUL.
  EXPECT_EQ(lista.back(), "0005 " + nome.substr(0, nome.find('\0')));
}

TEST(ServiziQtPopup, EscapeAndTheSubmenusOwnItemEndWithoutAChoice) {
  AppTest();
  ServiziQt s("Quorvin");
  MenuPopupDati menu;
  // The numbers 401, 402, 403 and 500 are what the menu can answer; 0 is left to mean no choice.
  menu.Voci.push_back({"Apri & vedi", 0, 0, 401, {{"uno", 0, StatoEvidenziato, 402, {}}, {"due", 0, 0, 403, {}}}});
  menu.Voci.push_back({"solo", 0, 0, 500, {}});

  QStringList visti;
  SuPopup([&](QMenu* m) {
    for (QAction* a : m->actions()) visti << a->iconText();
    QTest::keyClick(m, Qt::Key_Escape);
    return true;
  });
  EXPECT_EQ(s.MostraMenuPopup(menu), 0u);
  EXPECT_EQ(visti, (QStringList{QStringLiteral("Apri & vedi"), QStringLiteral("solo")}));

  // Return on the item that opens the submenu only opens it; Escape twice then ends the menu.
  int passi = 0;
  SuPopup([&](QMenu* m) {
    if (passi == 0) {
      m->setActiveAction(m->actions().value(0));
      QTest::keyClick(m, Qt::Key_Return);
      ++passi;
      return false;
    }
    // Both menus have two entries, so the count alone would mistake the main menu for the submenu;
    // the first caption settles it.
    if (m->actions().size() != 2 || m->actions().value(0)->text() != QStringLiteral("uno")) return false;
    ++passi;
    m->close();
    while (QWidget* w = QApplication::activePopupWidget()) w->close();
    return true;
  });
  EXPECT_EQ(s.MostraMenuPopup(menu), 0u);
  // The menu would answer 0 after a timeout too; two steps prove that the submenu really opened.
  EXPECT_EQ(passi, 2);

  SuPopup([&](QMenu* m) {
    m->setActiveAction(m->actions().value(1));
    QTest::keyClick(m, Qt::Key_Return);
    return true;
  });
  // The counterpart of the two zeros above: an entry without a submenu does answer its own number.
  EXPECT_EQ(s.MostraMenuPopup(menu), 500u);
}

}  // namespace
}  // namespace quorvin
