// The import-options window on screen: a dialog over the disabled main window with the file's
// codes; "Annulla" and the close box change nothing, "Importa" fills the staging grid.
#include <QCheckBox>
#include <QBrush>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "BancoApplicazione.h"
#include "qt/FinestraImportaSDXQt.h"
#include "qt/VistaAlbero.h"
#include "qt/VistaGriglia.h"
#include "staging/FixtureStaging.h"

namespace quorvin {
namespace {

class ImportaSDXQt : public BancoApplicazione {
 protected:
  void SetUp() override {
    BancoApplicazione::SetUp();
    Apri(Demo());
    std::vector<std::string> righe;
    for (const char* codice : {"IRDT", "____", "NAGV", "IRDT"}) {
      prova::LineaSDX l;
      l.Codice = codice;
      l.Nome = std::string("CANALE ") + codice;
      righe.push_back(l.Testo());
    }
    cartella.Scrivi("prova.sdx", prova::Unisci(righe));
  }

  static FinestraImportaSDXQt* Dialogo() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = dynamic_cast<FinestraImportaSDXQt*>(w); d && d->isVisible()) return d;
    return nullptr;
  }

  // "Carica File (.sdx)" with the user acting on the shown dialog.
  void Carica(const std::function<void(FinestraImportaSDXQt&)>& utente) {
    servizi->File.push_back(cartella.File("prova.sdx"));
    bool visto = false;
    QTimer::singleShot(50, &app->finestra(), [&] {
      Elabora();
      FinestraImportaSDXQt* d = Dialogo();
      ASSERT_NE(d, nullptr);
      visto = true;
      utente(*d);
    });
    app->form().SDX.Scegli();
    Elabora();
    EXPECT_TRUE(visto);
    EXPECT_EQ(Dialogo(), nullptr);
    EXPECT_TRUE(app->finestra().menuBar()->isEnabled());
  }

  VistaGriglia* VistaStaging() {
    for (VistaGriglia* v : app->finestra().findChildren<VistaGriglia*>())
      if (v != &app->finestra().Griglia()) return v;
    return nullptr;
  }

  // Every code, satellite A, TV: "Importa".
  void ImportaTutto() {
    Carica([&](FinestraImportaSDXQt& d) {
      QListWidget& l = d.Codici();
      QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.visualItemRect(l.item(0)).center());
      QTest::keyClicks(d.Satellite().lineEdit(), "SAT A");
      QTest::mouseClick(&d.Tipo(0), Qt::LeftButton, {}, QPoint(6, d.Tipo(0).height() / 2));
      Elabora();  // the list's selection reaches its model once the click is done
      QTest::mouseClick(&d.Importa(), Qt::LeftButton);
      if (d.isVisible()) {  // refused: say why, and end the wait
        ADD_FAILURE() << (servizi->Messaggi.empty() ? "" : servizi->Messaggi.back());
        QTest::mouseClick(&d.Annulla(), Qt::LeftButton);
      }
    });
  }
};

TEST_F(ImportaSDXQt, OpensOverTheDisabledWindowWithTheFileCodesAndCancellingChangesNothing) {
  const int righe = app->form().GrigliaSDX.Rows();
  for (int modo = 0; modo < 2; ++modo) {
    Carica([&](FinestraImportaSDXQt& d) {
      EXPECT_EQ(d.windowTitle(), QStringLiteral("Opzioni di importazione SDX"));
      ASSERT_EQ(d.Codici().count(), 3);
      EXPECT_EQ(d.Codici().item(0)->text(), QStringLiteral("Tutte"));
      EXPECT_EQ(d.Codici().item(1)->text(), QStringLiteral("IRDT"));
      EXPECT_EQ(d.Codici().item(2)->text(), QStringLiteral("NAGV"));
      EXPECT_GE(d.Satellite().count(), 1);
      EXPECT_FALSE(app->finestra().menuBar()->isEnabled());
      EXPECT_FALSE(app->finestra().Griglia().isEnabled());
      QTest::mouseClick(&d.Tipo(0), Qt::LeftButton, {}, QPoint(6, d.Tipo(0).height() / 2));
      if (modo == 0)
        QTest::mouseClick(&d.Annulla(), Qt::LeftButton);
      else
        d.close();
    });
    EXPECT_EQ(app->dati().NumRecordSDX, 0);
    EXPECT_EQ(app->form().GrigliaSDX.Rows(), righe);
    EXPECT_FALSE(app->form().GrigliaSDX.Visible());
    EXPECT_FALSE(app->form().VediSDX.Checked());
  }
}

// Without a satellite key "Importa" says so and leaves the keys in the satellite box.
TEST_F(ImportaSDXQt, AMissingSatelliteKeyPutsTheKeysInItsBox) {
  Carica([&](FinestraImportaSDXQt& d) {
    QListWidget& l = d.Codici();
    QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.visualItemRect(l.item(0)).center());
    Elabora();
    d.Importa().setFocus();
    QTest::mouseClick(&d.Importa(), Qt::LeftButton);
    Elabora();
    ASSERT_FALSE(servizi->Messaggi.empty());
    EXPECT_EQ(servizi->Messaggi.back(), MessaggioChiaveSDX);
    ASSERT_TRUE(d.isVisible());
    QWidget* fuoco = QApplication::focusWidget();
    EXPECT_TRUE(fuoco == &d.Satellite() || d.Satellite().isAncestorOf(fuoco))
        << (fuoco ? fuoco->metaObject()->className() : "none");
    QTest::mouseClick(&d.Annulla(), Qt::LeftButton);
  });
}

TEST_F(ImportaSDXQt, ImportaFillsTheStagingGrid) {
  ImportaTutto();
  ASSERT_EQ(app->dati().NumRecordSDX, 4);
  Elabora();
  VistaGriglia* v = VistaStaging();
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->isVisible());
  ASSERT_NE(v->model(), nullptr);
  EXPECT_EQ(v->model()->rowCount(), 4);
  // The model leaves out the header row and the number column.
  EXPECT_EQ(v->model()->index(1, 0).data().toString().trimmed(), QStringLiteral("CANALE ____"));
  EXPECT_TRUE(app->finestra().Griglia().isEnabled());

  // Row headers: a press selects its row, Shift+press extends from the current row.
  QHeaderView* righe = v->verticalHeader();
  auto premi = [&](int sezione, Qt::KeyboardModifiers m) {
    const QPoint p(righe->width() / 2, righe->sectionViewportPosition(sezione) + righe->sectionSize(sezione) / 2);
    QTest::mousePress(righe->viewport(), Qt::LeftButton, m, p);
    QTest::mouseRelease(righe->viewport(), Qt::LeftButton, m, p);
    Elabora();
  };
  Grid& g = app->form().GrigliaSDX;
  premi(0, {});
  EXPECT_EQ(g.Row(), 1);
  premi(2, Qt::ShiftModifier);
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.RowSel(), 3);
  EXPECT_EQ(g.ColSel(), 13);
  // The face paints the extended rows in the selection colour.
  const QColor selezione = v->model()->index(2, 5).data(Qt::BackgroundRole).value<QBrush>().color();
  EXPECT_EQ(selezione, QColor(0, 0, 128));
  EXPECT_NE(v->model()->index(3, 5).data(Qt::BackgroundRole).value<QBrush>().color(), selezione);
}

// Another image opened over a shown staging pane: on screen the bouquet tree stands alone, with
// neither the staging grid nor the SatcoDX satellite's label over it.
TEST_F(ImportaSDXQt, AnotherImageLeavesTheBouquetTreeAloneOnScreen) {
  Dati& d = app->dati();
  d.NumRecordSDX = 1;
  d.RecordSDX[1].SetNome("STAGED");
  d.NomeSatelliteSDX = "SATELLITE SDX";
  app->form().VisualizzaSDX(1);
  Elabora();
  ASSERT_NE(VistaStaging(), nullptr);
  ASSERT_TRUE(VistaStaging()->isVisible());
  auto etichette = [&] {
    int n = 0;
    for (QLabel* l : app->finestra().findChildren<QLabel*>())
      if (l->isVisible() && l->text() == QStringLiteral("SATELLITE SDX")) ++n;
    return n;
  };
  ASSERT_EQ(etichette(), 1);

  servizi->Risposte.push_back(Risposta::No);  // not appended to the list loaded
  Apri(Demo());
  EXPECT_FALSE(VistaStaging()->isVisible());
  EXPECT_EQ(etichette(), 0);
  int alberi = 0;
  for (VistaAlbero* a : app->finestra().findChildren<VistaAlbero*>()) alberi += a->isVisible();
  EXPECT_EQ(alberi, 1);
}

TEST_F(ImportaSDXQt, AStagedRowCopiedIntoTheListShowsItsNameAsStored) {
  prova::LineaSDX l;
  l.Nome = "CANALE NOME LUNGO 20";  // 20 characters; a slot keeps 16
  cartella.Scrivi("prova.sdx", prova::Unisci({l.Testo()}));
  ImportaTutto();
  ASSERT_EQ(app->dati().NumRecordSDX, 1);
  servizi->Input.push_back("7");
  servizi->Risposte.push_back(Risposta::No);  // overwrite slot 7
  app->form().GrigliaSDX.PremiMouse(1, 1, 1);
  Elabora();
  ASSERT_EQ(app->dati().Canali[7].Nome(), "CANALE NOME LUNG");
  // The main grid's face: no header row, no number column.
  const QAbstractItemModel* m = app->finestra().Griglia().model();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->index(6, 0).data().toString(), QStringLiteral("CANALE NOME LUNG"));
}

}  // namespace
}  // namespace quorvin
