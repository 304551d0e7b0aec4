// The utilities' frames and panel on screen: the regrouping frame's fields reach the command,
// the download frame offers its addresses, and the duplicate panel shows its list in its colours
// and leaves once rows move.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <filesystem>
#include <memory>

#include "AppTest.h"
#include "BancoApplicazione.h"
#include "qt/Applicazione.h"
#include "qt/FinestraPrincipale.h"
#include "qt/ServiziQt.h"
#include "qt/Testo1252.h"
#include "qt/VistaAlbero.h"
#include "qt/VistaGriglia.h"
#include "support/CartellaProva.h"
#include "tools/CanaliDoppi.h"
#include "tools/Riordino.h"

namespace quorvin {
namespace {

// Titles are compared whole, and the first match at any depth wins, shown or hidden. The result is
// null when no group box has that title, so callers that dereference it at once need the frame to
// exist by then.
QGroupBox* Riquadro(QWidget& finestra, const char* titolo) {
  for (QGroupBox* g : finestra.findChildren<QGroupBox*>())
    if (g->title() == QString::fromLatin1(titolo)) return g;
  return nullptr;
}

// The whole program with the demo image open.
class UtilitaQt : public BancoApplicazione {
 protected:
  void SetUp() override {
    BancoApplicazione::SetUp();
    Apri(Demo());
  }
  // Runs `azione` once the frame titled `titolo` is shown (the command waits meanwhile).
  void QuandoVisibile(const char* titolo, std::function<void(QGroupBox&)> azione) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    // The check runs from the event loop after QuandoVisibile has returned, so `azione` is
    // captured by copy. `titolo` is a bare pointer and must outlive the timer, as a string literal
    // does.
    QObject::connect(timer, &QTimer::timeout, [this, timer, titolo, azione] {
      QGroupBox* g = Riquadro(app->finestra(), titolo);
      // A frame not yet built and one still hidden both mean another try 5 ms later. If the frame
      // does not show, `azione` does not run, which is why the tests check `visto`.
      if (g == nullptr || !g->isVisible()) return;
      // Stopped before the action, so that an action which lets events run is not entered twice.
      // deleteLater is used because the timer is still emitting the signal that runs this lambda.
      timer->stop();
      timer->deleteLater();
      azione(*g);
    });
    timer->start();
  }
};

TEST_F(UtilitaQt, IlFrameRiorganizzaMostraICampiELiPassaAlComando) {
  bool visto = false;
  QuandoVisibile("Riorganizza Lista", [&](QGroupBox& g) {
    visto = true;
    const auto testi = g.findChildren<QLineEdit*>();
    const auto caselle = g.findChildren<QCheckBox*>();
    EXPECT_EQ(testi.size(), 3);
    EXPECT_EQ(caselle.size(), 2);
    // The indexing below needs exactly these counts. Otherwise the frame is cancelled here, so the
    // test reports the wrong counts instead of waiting on a frame that gets no answer.
    if (testi.size() != 3 || caselle.size() != 2) {
      app->form().Annulla2.Clic();
      return;
    }
    // A widget's geometry is in its parent's coordinates, so comparing it with g.rect() relies on
    // the fields being laid directly in the frame.
    for (QWidget* w : testi) EXPECT_TRUE(w->isVisible() && g.rect().contains(w->geometry()));
    for (QWidget* w : caselle) EXPECT_TRUE(w->isVisible() && g.rect().contains(w->geometry()));
    // findChildren goes by child order, not by meaning, so the caption proves that index 1 is the
    // services box before it is ticked.
    EXPECT_EQ(caselle[1]->text(), QStringLiteral("Eliminare i canali di Servizio (APID=65535 e VPID=65535)"));
    // Radio to a block from 3000, services deleted: typed and ticked on screen.
    QTest::keyClicks(testi[0], QStringLiteral("3000"));
    caselle[1]->click();
    for (QPushButton* b : g.findChildren<QPushButton*>())
      if (b->text() == QStringLiteral("Continua")) b->click();
  });
  // Should the frame stay open (a refusal), the command is cancelled rather than left waiting.
  QTimer salvagente;
  // The timer is local to the test body, so it cannot fire into a later test.
  salvagente.setSingleShot(true);
  QObject::connect(&salvagente, &QTimer::timeout, [this] { app->form().Annulla2.Clic(); });
  salvagente.start(5000);
  app->form().SpostaRadio.Click();
  Elabora();
  EXPECT_TRUE(visto);
  EXPECT_EQ(servizi->Messaggi, std::vector<std::string>{});
  EXPECT_FALSE(Riquadro(app->finestra(), "Riorganizza Lista")->isVisible());
  const Dati& d = app->dati();
  int rimasti = 0, radioNelBlocco = 0;
  for (int k = 1; k <= SlotCanali; ++k) {
    const RecordCanale& c = d.Canali[static_cast<std::size_t>(k)];
    // A service entry has both PIDs at 65535; one of them alone does not count.
    if (!c.Vuoto() && c.VPID() == 65535 && c.APID() == 65535) ++rimasti;
    if (k >= 3000 && !c.Vuoto()) ++radioNelBlocco;
  }
  EXPECT_EQ(rimasti, 0);
  EXPECT_GT(radioNelBlocco, 0);
  EXPECT_EQ(app->form().Text5.Text(), "3000");
}

TEST_F(UtilitaQt, IlPannelloDeiDoppiSeNeVaQuandoLOrdineCambia) {
  // Two copies of channel 1 further down.
  app->dati().Canali[3990] = app->dati().Canali[1];
  app->dati().Canali[3991] = app->dati().Canali[1];
  // Queued before the click, because the question comes up while the command runs.
  servizi->Risposte.push_back(Risposta::No);
  app->form().CanaliDoppi.Click();
  Elabora();
  QGroupBox* pannello = Riquadro(app->finestra(), "Elenco Canali Doppi");
  ASSERT_NE(pannello, nullptr);
  ASSERT_TRUE(pannello->isVisible());
  QListWidget* lista = pannello->findChild<QListWidget*>();
  ASSERT_NE(lista, nullptr);
  ASSERT_GE(lista->count(), 2);
  // A row opens with its slot number and a blank, and the last row is the copy in the highest
  // slot.
  EXPECT_TRUE(lista->item(lista->count() - 1)->text().startsWith(QStringLiteral("3991 ")));

  // White bold Courier New on blue: the entries' text is white, what lies around it blue.
  const QFontInfo carattere(lista->font());
  // QFontInfo describes the font the system really matched, so a substitute for a font that is not
  // installed is judged too.
  EXPECT_TRUE(carattere.bold());
  EXPECT_TRUE(carattere.fixedPitch());
  EXPECT_EQ(carattere.pixelSize(), 11);
  // Item rectangles are in viewport coordinates, so the viewport is what gets grabbed; an image of
  // the whole list would be shifted by its frame.
  const QRect voce = lista->visualItemRect(lista->item(lista->count() - 1));
  const QImage immagine = lista->viewport()->grab().toImage();
  EXPECT_EQ(immagine.pixelColor(voce.left() + 1, voce.bottom() + 4), QColor(0, 0, 255));
  int bianchi = 0, blu = 0;
  for (int y = voce.top(); y <= voce.bottom(); ++y)
    for (int x = voce.left(); x <= voce.right(); ++x) {
      // Exact white and exact blue are counted, and smoothed glyph edges fall in neither, so the
      // checks below ask for a minimum and a majority instead of totals.
      const QColor c = immagine.pixelColor(x, y);
      bianchi += c == QColor(255, 255, 255);
      blu += c == QColor(0, 0, 255);
    }
  EXPECT_GT(bianchi, 20);
  EXPECT_GT(blu, bianchi);

  servizi->Input.push_back("1");
  app->form().OrdinaPerBouquet.Click();
  Elabora();
  // The rows name slots by number and ordering moves channels between slots, so the old list has
  // to go together with the panel.
  EXPECT_FALSE(pannello->isVisible());
  EXPECT_EQ(lista->count(), 0);
}

TEST_F(UtilitaQt, IlFrameDelloScaricamentoOffreGliIndirizzi) {
  cartella.Scrivi("SDX.INI", "http://uno.example/a.sdx\r\nhttp://due.example/b.sdx\r\n");
  bool visto = false;
  QuandoVisibile("File SDX da scaricare", [&](QGroupBox& g) {
    visto = true;
    QComboBox* combo = g.findChild<QComboBox*>();
    // A failed ASSERT returns from this lambda alone; the test body still goes on.
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->isVisible() && combo->isEditable());
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), QStringLiteral("http://due.example/b.sdx"));
    for (QPushButton* b : g.findChildren<QPushButton*>())
      if (b->text() == QStringLiteral("Annulla")) b->click();
  });
  app->form().ScaricaInternet.Click();
  Elabora();
  EXPECT_TRUE(visto);
  EXPECT_FALSE(Riquadro(app->finestra(), "File SDX da scaricare")->isVisible());
}

// A command that draws its view again behind the hidden grid ends with the keys on the grid,
// wherever they were, so Delete and Insert work without a click.
TEST_F(UtilitaQt, ACommandThatRedrawsTheViewLeavesTheKeysOnTheGrid) {
  CopiaTCSTPT& f = app->form();
  VistaGriglia& v = app->finestra().Griglia();
  auto premi = [&](const char* testo) {
    // A hidden frame may hold a button with the same caption, so visibility is checked before the
    // click is sent.
    for (QPushButton* b : app->finestra().findChildren<QPushButton*>())
      if (b->isVisible() && b->text() == QString::fromLatin1(testo)) QTest::mouseClick(b, Qt::LeftButton);
  };
  struct Comando {
    const char* Nome;
    // Picks the view the command starts from, and with it the tree that holds the focus
    // beforehand.
    bool Transponder;
    std::function<void()> Esegui;
  };
  // The commands run in this order on the same open image, each on what the previous one left. The
  // duplicates come last because the check after the loop looks at the slot they fill and empty.
  const Comando comandi[] = {
      {"Converti SR", true, [&] { f.ConvertiSR.Scegli(); }},
      {"Riporta tutto a SAT A-B", true, [&] { f.RiportaAB.Scegli(); }},
      {"Inverti Satelliti", true, [&] { f.InvertiSatelliti.Scegli(); }},
      {"Inverti Satelliti from the channels", false, [&] { f.InvertiSatelliti.Scegli(); }},
      {"Ordina per Bouquet", false, [&] {
         servizi->Input.push_back("1");
         f.OrdinaPerBouquet.Scegli();
       }},
      {"Elimina selezionati of the duplicates", false, [&] {
         // A copy this far down is expected on the last row of the list, which is the row selected
         // below.
         app->dati().Canali[3990] = app->dati().Canali[1];
         servizi->Risposte.push_back(Risposta::No);
         f.CanaliDoppi.Scegli();
         Elabora();
         ASSERT_TRUE(f.Frame7.Visible());
         f.ListaCanali.SetSelected(f.ListaCanali.ListCount() - 1, true);
         Elabora();
         premi("Elimina selezionati");
       }},
  };
  for (const Comando& c : comandi) {
    if (f.VisualizzaTransponder.Checked() != c.Transponder)
      (c.Transponder ? f.VisualizzaTransponder : f.VisualizzaCanali).Scegli();
    Elabora();
    // The user was last in the tree beside the grid.
    QWidget* albero = c.Transponder ? static_cast<QWidget*>(app->finestra().Albero1()) : &app->finestra().Albero2();
    ASSERT_TRUE(albero != nullptr && albero->isVisible()) << c.Nome;
    albero->setFocus(Qt::MouseFocusReason);
    Elabora();
    // Without this check the one after the command could pass merely because the grid had the
    // focus all along.
    ASSERT_EQ(QApplication::focusWidget(), albero) << c.Nome;
    c.Esegui();
    Elabora();
    ASSERT_TRUE(v.isVisible()) << c.Nome;
    EXPECT_EQ(QApplication::focusWidget(), &v) << c.Nome;
  }
  EXPECT_TRUE(app->dati().Canali[3990].Vuoto());
}

}  // namespace
}  // namespace quorvin
