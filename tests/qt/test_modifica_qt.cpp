// What the user sees of the row selection and of a delete: real clicks on the row header and
// the Delete key on the grid view, then the grid and the bouquet tree as drawn.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QTest>
#include <filesystem>
#include <memory>

#include "AppTest.h"
#include "data/Numeri.h"
#include "qt/Applicazione.h"
#include "qt/FinestraPrincipale.h"
#include "qt/ServiziQt.h"
#include "qt/VistaAlbero.h"
#include "qt/VistaGriglia.h"
#include "support/CartellaProva.h"
#include "support/ImageBuilder.h"

namespace quorvin {
namespace {

// Qt services whose file dialog answers one path and whose message boxes are only recorded.
class ServiziProva : public ServiziQt {
 public:
  ServiziProva() : ServiziQt("Quorvin") {}
  std::string File;
  std::vector<std::string> Messaggi;
  std::string ScegliFile(const RichiestaFile&) override { return File; }
  Risposta MsgBox(const std::string& testo, Pulsanti, const std::string&) override {
    Messaggi.push_back(testo);
    return Risposta::OK;
  }
};

class ModificaQt : public ::testing::Test {
 protected:
  void SetUp() override {
    AppTest();
    for (const char* f : {"SR.INI", "Bouquets.txt"})
      std::filesystem::copy_file(std::string(QUORVIN_IMPOSTAZIONI) + "/" + f, cartella.File(f));
    auto s = std::make_unique<ServiziProva>();
    servizi = s.get();
    app = std::make_unique<Applicazione>(cartella.Percorso(), std::move(s));
    ASSERT_TRUE(app->Avvia());
    cartella.Scrivi("flash.dat", prova::ImmagineRealistica(2, 300, 36));
    servizi->File = cartella.File("flash.dat");
    app->form().ApriFlashInput.Click();
    Elabora();
    ASSERT_TRUE(app->finestra().Griglia().isVisible());
  }
  void TearDown() override {
    app.reset();
    Elabora();
  }
  VistaGriglia& Vista() { return app->finestra().Griglia(); }
  // A left click on the row header of grid row r, scrolled into view.
  void ClicIntestazioneRiga(int r) {
    app->form().Griglia.SetTopRow(r);
    Elabora();
    QHeaderView* h = Vista().verticalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->width() / 2, h->sectionViewportPosition(r - 1) + 3));
    Elabora();
  }
  QString Testo(int r, int c) {
    return Vista().Modello().data(Vista().Modello().index(r - 1, c - 1)).toString();
  }
  QColor Colore(int r, int c) {
    const QRect q = Vista().visualRect(Vista().Modello().index(r - 1, c - 1));
    return Vista().viewport()->grab().toImage().pixelColor(q.left() + 3, q.center().y());
  }

  CartellaProva cartella;
  ServiziProva* servizi = nullptr;
  std::unique_ptr<Applicazione> app;
};

TEST_F(ModificaQt, ARowHeaderClickPaintsTheChannelInTheBouquetTreeAndOpensItsTransponder) {
  ClicIntestazioneRiga(12);
  EXPECT_EQ(app->form().Griglia.Row(), 12);
  const TreeView& t = app->form().TreeView2;
  const int nodo = t.IndiceDaId(app->form().NodoTV2.Id);
  ASSERT_GT(nodo, 0);
  EXPECT_EQ(t.Text(nodo).substr(0, 4), "0012");
  VistaAlbero& albero = app->finestra().Albero2();
  const QModelIndex i = albero.Modello().IndiceQt(nodo);
  EXPECT_EQ(albero.Modello().data(i, Qt::BackgroundRole).value<QColor>(), QColor(0, 255, 0));
  EXPECT_TRUE(albero.isExpanded(i.parent()));
  EXPECT_TRUE(albero.isExpanded(i.parent().parent()));
  EXPECT_TRUE(servizi->Messaggi.empty());
}

TEST_F(ModificaQt, TheDeleteKeyShowsTheNextChannelInTheDeletedRow) {
  const QString undici = Testo(11, 1);
  const QColor coloreDodici = Colore(12, 3);
  ClicIntestazioneRiga(10);
  QTest::keyClick(&Vista(), Qt::Key_Delete);
  Elabora();
  EXPECT_TRUE(Vista().isVisible());
  EXPECT_EQ(Testo(10, 1), undici);
  EXPECT_EQ(Vista().Modello().headerData(9, Qt::Vertical).toString(), QStringLiteral("0010"));
  app->form().Griglia.SetTopRow(10);
  Elabora();
  // Row 10 is the selection; the row below it shows channel 12's colour.
  EXPECT_EQ(Colore(11, 3).name(), coloreDodici.name());
  EXPECT_TRUE(servizi->Messaggi.empty());
}

}  // namespace
}  // namespace quorvin
