/*
 * Runs the Qt services against real dialogs, event loops, cursor and clipboard. Since a dialog
 * call blocks until it is answered, each dialog test first arms a timer with AlDialogo and then
 * makes the call; the timer's action inspects the open dialog and closes it, and the test checks
 * what was captured and what the call returned. Text goes in and comes back as Windows-1252 bytes,
 * while the dialogs hold QString.
 */
#include <QAbstractButton>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "AppTest.h"
#include "qt/ServiziQt.h"

namespace quorvin {
namespace {

// Acts on the dialog once it is open (the dialogs are modal: the action runs from their loop).
template <typename Dialogo>
void AlDialogo(std::function<void(Dialogo&)> azione) {
  // Call this before the blocking call. The timer polls every 5 ms until a modal widget of the
  // wanted type is active. It holds its own copy of the action, but variables the action captures
  // by reference must live until the dialog has closed.
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, azione] {
    if (auto* d = qobject_cast<Dialogo*>(QApplication::activeModalWidget())) {
      // Stopped before the action, so that the action runs once even if it spins an event loop.
      // The timer is inside its own signal here, hence deleteLater() and not delete.
      timer->stop();
      timer->deleteLater();
      azione(*d);
    }
  });
  timer->start();
}

TEST(ServiziQt, NameFiltersFromTheBarSeparatedForm) {
  // The pattern is added even when the description already shows it, and the closing bar starts no
  // further filter.
  EXPECT_EQ(FiltriQt("Flash (*.dat)|*.dat|"), QStringList{QStringLiteral("Flash (*.dat) (*.dat)")});
  EXPECT_EQ(FiltriQt("SDX|*.sdx;*.txt|Tutti|*.*"),
            (QStringList{QStringLiteral("SDX (*.sdx *.txt)"), QStringLiteral("Tutti (*.*)")}));
  EXPECT_TRUE(FiltriQt("").isEmpty());
}

TEST(ServiziQt, MessageBoxShowsPlainTextUnderTheApplicationTitleAndMapsTheButtons) {
  AppTest();
  ServiziQt s("Quorvin");
  QString titolo, testo;
  // Starts at a value other than the expected one, so the check fails if the action never ran.
  Qt::TextFormat formato = Qt::RichText;
  int pulsanti = 0;
  AlDialogo<QMessageBox>([&](QMessageBox& box) {
    titolo = box.windowTitle();
    testo = box.text();
    formato = box.textFormat();
    pulsanti = static_cast<int>(box.buttons().size());
    box.button(QMessageBox::No)->click();
  });
  // The carriage return becomes a line feed, and the tags must stay visible as text.
  EXPECT_EQ(s.MsgBox("<b>Sei sicuro</b>\rdalla lista", Pulsanti::SiNoAnnulla), Risposta::No);
  EXPECT_EQ(titolo, QStringLiteral("Quorvin"));
  EXPECT_EQ(testo, QStringLiteral("<b>Sei sicuro</b>\ndalla lista"));
  EXPECT_EQ(formato, Qt::PlainText);
  EXPECT_EQ(pulsanti, 3);
  AlDialogo<QMessageBox>([](QMessageBox& box) { box.reject(); });
  EXPECT_EQ(s.MsgBox("x", Pulsanti::OKAnnulla, "Attenzione"), Risposta::Annulla);
}

TEST(ServiziQt, InputBoxReturnsTheTextOrEmptyWhenCancelled) {
  AppTest();
  ServiziQt s("Quorvin");
  QString predefinito, titolo;
  bool semplice = false;
  AlDialogo<QInputDialog>([&](QInputDialog& d) {
    predefinito = d.textValue();
    titolo = d.windowTitle();
    semplice = d.findChild<QLabel*>()->textFormat() == Qt::PlainText;
    d.setTextValue(QString::fromUtf8("Citt\xC3\xA0"));
    d.accept();
  });
  // The empty title falls back to the application's. The à typed as UTF-8 C3 A0 returns as the
  // single byte E0.
  EXPECT_EQ(s.InputBox("Numero canale da inserire", "", "12"), "Citt\xE0");
  EXPECT_EQ(predefinito, QStringLiteral("12"));
  EXPECT_EQ(titolo, QStringLiteral("Quorvin"));
  EXPECT_TRUE(semplice);
  AlDialogo<QInputDialog>([](QInputDialog& d) {
    // Text is typed before cancelling, to show that it is dropped.
    d.setTextValue(QStringLiteral("x"));
    d.reject();
  });
  EXPECT_EQ(s.InputBox("Nuova descrizione per "), "");
}

TEST(ServiziQt, FileDialogOpensInTheFolderWithTheFiltersAndReturnsThePath) {
  AppTest();
  ServiziQt s("Quorvin");
  const QString cartella = QDir::tempPath();
  QStringList filtri;
  QString dir, titolo;
  AlDialogo<QFileDialog>([&](QFileDialog& d) {
    filtri = d.nameFilters();
    dir = d.directory().absolutePath();
    titolo = d.windowTitle();
    d.selectFile(cartella + QStringLiteral("/nuovo.dat"));
    // accept() is protected in QFileDialog but public in QDialog; being virtual, it still runs the
    // file dialog's version.
    static_cast<QDialog&>(d).accept();
  });
  const std::string scelto = s.ScegliFile({"Flash di Output", "Flash (*.dat)|*.dat|", cartella.toStdString(), ""});
  EXPECT_EQ(scelto, (cartella + QStringLiteral("/nuovo.dat")).toStdString());
  EXPECT_EQ(filtri, QStringList{QStringLiteral("Flash (*.dat) (*.dat)")});
  EXPECT_EQ(dir, QDir(cartella).absolutePath());
  EXPECT_EQ(titolo, QStringLiteral("Flash di Output"));
  AlDialogo<QFileDialog>([](QFileDialog& d) { d.reject(); });
  EXPECT_EQ(s.ScegliFile({"x", "", cartella.toStdString(), ""}), "");
}

TEST(ServiziQt, WaitsPumpUntilAnAnswerAndTheEndOfTheProgramIsQueued) {
  AppTest();
  ServiziQt s("Quorvin");
  int scelta = 0;
  // The loop below ends only if AttendiEvento() lets this timer fire.
  QTimer::singleShot(10, [&] { scelta = 1; });
  while (scelta == 0) s.AttendiEvento();
  EXPECT_EQ(scelta, 1);
  s.TerminaProgramma();
  EXPECT_TRUE(s.TerminazioneRichiesta());
  s.AttendiEvento();  // returns at once now
  // The quit was queued before the loop started, and still ends it.
  QTimer guardia;
  // If the queued quit were lost, exec() would run on; after 5 seconds the guard ends it with code
  // 1, so the test fails instead of hanging.
  bool scaduto = false;
  QObject::connect(&guardia, &QTimer::timeout, [&] {
    scaduto = true;
    QCoreApplication::exit(1);
  });
  guardia.start(5000);
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_FALSE(scaduto);
}

TEST(ServiziQt, HourglassAndClipboard) {
  AppTest();
  ServiziQt s("Quorvin");
  s.Clessidra(true);
  // Qt stacks override cursors, so a second push would survive one restore. The single false below
  // must clear the cursor whatever the number of true calls.
  s.Clessidra(true);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  s.Clessidra(false);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  s.ScriviAppunti("0001\tRAI\xE8\r0002");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("0001\tRAI\xC3\xA8\r0002"));
  s.SvuotaAppunti();
  EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

}  // namespace
}  // namespace quorvin
