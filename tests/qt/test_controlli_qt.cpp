/*
 * Binds plain Qt widgets to the program's control models through the Lega functions and checks
 * both directions of each binding. A change to the model must show in the widget, and a click or
 * key on the widget must change the model and run its handler. Lists take on their entries and
 * selection once Elabora has run, so the tests call it between acting on a list and reading it.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "AppTest.h"
#include "qt/ControlliQt.h"

namespace quorvin {
namespace {

TEST(ControlliQt, LabelsAndFramesShowPlainTextAtTheirTwipPosition) {
  AppTest();
  QWidget finestra;
  finestra.resize(800, 600);
  QLabel etichetta(&finestra);
  Label label("<b>SPORT</b>");
  label.Move(1500, 300, 2175, 255);
  int clic = 0;
  label.Click = [&] { ++clic; };
  LegaLabel(etichetta, label);
  EXPECT_EQ(etichetta.text(), QStringLiteral("<b>SPORT</b>"));
  EXPECT_EQ(etichetta.textFormat(), Qt::PlainText);
  // Positions are in twips, 15 to a pixel here: 1500, 300, 2175, 255 become 100, 20, 145, 17.
  EXPECT_EQ(etichetta.geometry(), QRect(100, 20, 145, 17));
  QGroupBox box(&finestra);
  Frame frame("Elenco Canali Doppi");
  LegaFrame(box, frame);
  // A child widget counts as visible only while its window is shown, so the window comes up before
  // the frame's visibility is tested.
  finestra.show();
  frame.SetVisible(false);
  EXPECT_FALSE(box.isVisible());
  frame.SetVisible(true);
  EXPECT_TRUE(box.isVisible());
  EXPECT_EQ(box.title(), QStringLiteral("Elenco Canali Doppi"));
  QTest::mouseClick(&etichetta, Qt::LeftButton);
  EXPECT_EQ(clic, 1);
  QPushButton bottone(&finestra);
  CommandButton continua("Continua");
  LegaPulsante(bottone, continua);
  int scelta = 0;
  // Set after the binding: the widget must look the handler up at the click, not keep the one it
  // found when it was bound.
  continua.Click = [&] { scelta = 1; };
  bottone.click();
  EXPECT_EQ(scelta, 1);
  continua.SetEnabled(false);
  EXPECT_FALSE(bottone.isEnabled());
}

TEST(ControlliQt, TextBoxTypingReachesTheModelAndHandlersCanSwallowKeys) {
  AppTest();
  QLineEdit campo;
  TextBox testo;
  std::vector<int> premuti;
  testo.KeyPress = [&](int& k) {
    // Recorded before the code is altered, so the list holds the typed b, x, a and 13 for Return,
    // while the text receives only b and A.
    premuti.push_back(k);
    if (k == 'x') k = 0;
    if (k == 'a') k = 'A';
  };
  LegaTextBox(campo, testo);
  campo.show();
  QTest::keyClicks(&campo, "bxa");
  EXPECT_EQ(testo.Text(), "bA");
  QTest::keyClick(&campo, Qt::Key_Return);
  EXPECT_EQ(premuti, (std::vector<int>{'b', 'x', 'a', 13}));
  testo.SetText("0012 RAI");
  EXPECT_EQ(campo.text(), QStringLiteral("0012 RAI"));
}

TEST(ControlliQt, ComboAndListFollowTheirModels) {
  AppTest();
  QComboBox widget;
  ComboBox combo;
  LegaComboBox(widget, combo);
  for (const char* s : {"04 Auto", "24 Seca"}) combo.AddItem(s);
  combo.SetText("24");
  EXPECT_EQ(widget.count(), 2);
  EXPECT_EQ(widget.currentText(), QStringLiteral("24"));
  // "24" is only the beginning of an entry, so it shows as free text with no entry selected.
  EXPECT_EQ(widget.currentIndex(), -1);
  int scelte = 0;
  combo.Click = [&] { ++scelte; };
  // The signal alone plays the user's choice; the model must take its text from entry 1, as the
  // box's own index was not moved.
  emit widget.activated(1);
  EXPECT_EQ(combo.Text(), "24 Seca");
  EXPECT_EQ(scelte, 1);

  QListWidget lista;
  ListBox modello(true);
  LegaListBox(lista, modello);
  for (const char* s : {"0001 A", "0002 B", "0003 C"}) modello.AddItem(s);
  modello.SetSelected(2, true);
  Elabora();
  ASSERT_EQ(lista.count(), 3);
  EXPECT_TRUE(lista.item(2)->isSelected());
  lista.show();
  Elabora();
  QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, lista.visualItemRect(lista.item(0)).center());
  Elabora();
  EXPECT_TRUE(modello.Selected(0));
  // A plain click in a multiple-choice list adds entry 0 and leaves entry 2 selected.
  EXPECT_TRUE(modello.Selected(2));
  EXPECT_EQ(modello.ListIndex(), 0);

  // Keys, Space and the modifiers move the selection of the list, and the model follows it.
  int clic = 0;
  modello.Click = [&] { ++clic; };
  lista.setFocus();
  QTest::keyClick(&lista, Qt::Key_Down);
  Elabora();
  EXPECT_EQ(modello.ListIndex(), 1);
  QTest::keyClick(&lista, Qt::Key_Space);
  Elabora();
  EXPECT_TRUE(modello.Selected(1));
  for (const auto& [voce, tasti] : {std::pair{2, Qt::ControlModifier}, std::pair{0, Qt::ShiftModifier}}) {
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, tasti, lista.visualItemRect(lista.item(voce)).center());
    Elabora();
    // Compares the model with the widget entry by entry instead of with fixed values, so Qt
    // decides what Ctrl and Shift select.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(modello.Selected(i), lista.item(i)->isSelected()) << voce << " " << i;
    EXPECT_EQ(modello.ListIndex(), voce);
  }
  // Four user actions since the handler was set, namely Down, Space and two clicks with modifiers,
  // give four Click events.
  EXPECT_EQ(clic, 4);

  QListWidget singola;
  ListBox una;
  LegaListBox(singola, una);
  for (const char* s : {"uno", "due", "tre"}) una.AddItem(s);
  singola.show();
  Elabora();
  una.SetListIndex(0);
  Elabora();
  singola.setFocus();
  QTest::keyClick(&singola, Qt::Key_End);
  Elabora();
  EXPECT_EQ(una.ListIndex(), 2);
  EXPECT_TRUE(una.Selected(2));
  EXPECT_FALSE(una.Selected(0));
  QTest::keyClick(&singola, Qt::Key_Up);
  Elabora();
  EXPECT_EQ(una.ListIndex(), 1);

  // These buttons have no parent, so Qt does not treat them as one exclusive group. Checking r0
  // can clear r1 only through the shared OptionButtons.
  QRadioButton r0, r1;
  OptionButtons opzioni({"SR 22000 come 1", "SR 22000 come 2 (Standard T+)"});
  LegaOpzione(r0, opzioni[0]);
  LegaOpzione(r1, opzioni[1]);
  opzioni[1].SetValue(true);
  EXPECT_TRUE(r1.isChecked());
  r0.click();
  EXPECT_EQ(opzioni.Scelto(), 0);
  EXPECT_FALSE(r1.isChecked());
  QCheckBox c;
  CheckBoxes caselle({"Stampa"});
  LegaCasella(c, caselle[0]);
  c.click();
  EXPECT_TRUE(caselle[0].Value());
}

// A click far down a long list leaves the clicked entry where the user sees it; a new list of
// entries starts at its top.
TEST(ControlliQt, AListStaysWhereTheUserScrolledIt) {
  AppTest();
  for (bool multi : {true, false}) {
    SCOPED_TRACE(multi);
    QListWidget lista;
    ListBox modello(multi);
    LegaListBox(lista, modello);
    for (int i = 0; i < 200; ++i) modello.AddItem("voce " + std::to_string(i));
    // Far too low for 200 entries, so an entry is in view only if the list is scrolled to it.
    lista.resize(200, 120);
    lista.show();
    Elabora();
    auto inVista = [&](int i) { return lista.viewport()->rect().intersects(lista.visualItemRect(lista.item(i))); };
    lista.scrollToItem(lista.item(180));
    Elabora();
    ASSERT_TRUE(inVista(180));
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, lista.visualItemRect(lista.item(180)).center());
    Elabora();
    EXPECT_EQ(modello.ListIndex(), 180);
    EXPECT_TRUE(inVista(180));
    // Entry 0 in view would mean that taking over the click had sent the list back to its top.
    EXPECT_FALSE(inVista(0));
    // The program selects an entry out of sight: it is brought into view.
    modello.SetListIndex(20);
    Elabora();
    EXPECT_TRUE(inVista(20));
    modello.Clear();
    for (int i = 0; i < 200; ++i) modello.AddItem("altra " + std::to_string(i));
    // Clear and the refill both happen before this call and the count is 200 again, so the list
    // cannot recognise new entries by their number.
    Elabora();
    EXPECT_TRUE(inVista(0));
  }
}

}  // namespace
}  // namespace quorvin
