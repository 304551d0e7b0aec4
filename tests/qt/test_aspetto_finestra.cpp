// What the user sees of the panels and dialogs of the main window and of its two other windows:
// each hides what lies under it, and no text is cut, whatever the desktop's font.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTimer>

#include <functional>

#include "BancoApplicazione.h"
#include "qt/ControlliQt.h"
#include "qt/FinestraImportaSDXQt.h"
#include "qt/FinestraPreferitiQt.h"
#include "qt/Testo1252.h"
#include "qt/VistaGriglia.h"
#include "staging/FixtureStaging.h"

namespace quorvin {
namespace {

// The face of a control model among the window's widgets: the widget at its place whose text
// or title is the model's.
QWidget* Faccia(QWidget& finestra, const QString& testo) {
  for (QWidget* w : finestra.findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    if (auto* g = qobject_cast<QGroupBox*>(w); g != nullptr && g->title() == testo) return w;
    if (auto* l = qobject_cast<QLabel*>(w); l != nullptr && l->text() == testo) return w;
  }
  return nullptr;
}

// Every visible text under `radice` that does not fit its widget, as "text: needed > has", one a
// line.
std::string TestiTagliati(QWidget& radice) {
  QStringList tagliati;
  auto segnala = [&](const QString& testo, QSize serve, QSize ha) {
    if (serve.width() > ha.width() || serve.height() > ha.height())
      tagliati << QStringLiteral("%1: %2x%3 > %4x%5").arg(testo).arg(serve.width()).arg(serve.height()).arg(ha.width()).arg(ha.height());
  };
  for (QWidget* w : radice.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&radice) || !w->isVisible()) continue;
    const QFontMetrics m = w->fontMetrics();
    if (auto* l = qobject_cast<QLabel*>(w); l != nullptr && !l->text().isEmpty()) {
      const QRect area = l->contentsRect();
      if (l->wordWrap()) {
        segnala(l->text(), QSize(0, l->heightForWidth(l->width())), area.size());
      } else {
        const QRect testo = m.boundingRect(QRect(0, 0, 100000, 100000), static_cast<int>(l->alignment()), l->text());
        segnala(l->text(), testo.size(), area.size());
      }
    } else if (auto* g = qobject_cast<QGroupBox*>(w); g != nullptr && !g->title().isEmpty()) {
      QStyleOptionGroupBox o;
      o.initFrom(g);
      o.text = g->title();
      o.lineWidth = 1;
      o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
      o.textAlignment = g->alignment();
      const QRect titolo = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
      if (!g->rect().contains(titolo)) segnala(g->title(), titolo.size() + QSize(titolo.x(), 0), g->size());
    } else if (auto* b = qobject_cast<QAbstractButton*>(w);
               b != nullptr && !b->text().isEmpty() &&
               (qobject_cast<QPushButton*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w))) {
      QStyleOptionButton o;
      o.initFrom(b);
      o.text = b->text();
      const bool pulsante = qobject_cast<QPushButton*>(b) != nullptr;
      const QStyle::SubElement dove = pulsante ? QStyle::SE_PushButtonContents
                                    : qobject_cast<QRadioButton*>(b) != nullptr ? QStyle::SE_RadioButtonContents
                                                                                 : QStyle::SE_CheckBoxContents;
      const QRect area = b->style()->subElementRect(dove, &o, b);
      segnala(b->text(), m.size(Qt::TextShowMnemonic, b->text()), area.size());
    }
  }
  return tagliati.join(QLatin1Char('\n')).toStdString();
}

// The window's pixels inside the rectangle of `pannello`.
QImage Zona(QWidget& finestra, const QWidget& pannello) {
  const QRect r(pannello.mapTo(&finestra, QPoint(0, 0)), pannello.size());
  return finestra.grab(r).toImage();
}

class AspettoFinestra : public BancoApplicazione {
 protected:
  // The panel shows the same pixels whether the widgets under it are shown or not.
  void NascondeCiCheStaSotto(QWidget& pannello, const std::vector<QWidget*>& sotto) {
    QWidget& f = app->finestra();
    ASSERT_TRUE(pannello.isVisible());
    for (QWidget* w : sotto) ASSERT_TRUE(w != nullptr && w->isVisible());
    // Hiding a widget moves the focus, which repaints what gets it: no widget keeps it here.
    auto senzaFuoco = [] {
      if (QWidget* w = QApplication::focusWidget()) w->clearFocus();
    };
    senzaFuoco();
    const QImage con = Zona(f, pannello);
    for (QWidget* w : sotto) w->hide();
    senzaFuoco();
    const QImage senza = Zona(f, pannello);
    for (QWidget* w : sotto) w->show();
    EXPECT_TRUE(con == senza) << pannello.metaObject()->className();
  }
  // Runs a save so the summary panel holds what a save leaves there.
  void Salva(const std::string& nome) {
    cartella.Scrivi(nome, cartella.Leggi("vuota.dat"));
    servizi->File.push_back(cartella.File(nome));
    app->form().ApriFlashOutput.Click();
    Elabora();
  }
  void SetUp() override {
    BancoApplicazione::SetUp();
    std::filesystem::copy_file(std::string(QUORVIN_DEMO) + "/demo-vuota.dat", cartella.File("vuota.dat"));
  }
};

// No text of the windows is cut at the desktop's font, nor at a larger one as a user's desktop
// gives: each window keeps the font its layout is drawn for.
class TestiInteri : public AspettoFinestra, public ::testing::WithParamInterface<double> {
 protected:
  void SetUp() override {
    AppTest();
    desktop_ = QApplication::font();
    QFont carattere = desktop_;
    carattere.setPointSizeF(desktop_.pointSizeF() * GetParam());
    QApplication::setFont(carattere);
    AspettoFinestra::SetUp();
  }
  void TearDown() override {
    AspettoFinestra::TearDown();
    QApplication::setFont(desktop_);
  }

 private:
  QFont desktop_;
};

INSTANTIATE_TEST_SUITE_P(Caratteri, TestiInteri, ::testing::Values(1.0, 1.5));

TEST_P(TestiInteri, NoTextOfTheStartScreenIsCut) {
  EXPECT_EQ(TestiTagliati(app->finestra().Area()), std::string());
}

// Every frame and panel a command shows, with the captions the commands give them: no text of
// theirs is cut.
TEST_P(TestiInteri, NoTextOfAFrameOrPanelACommandShowsIsCut) {
  Apri(Demo());
  CopiaTCSTPT& f = app->form();
  f.ListaErrori.AddItem("Record Bouquet errato: Pacchetto,11766");
  f.Label3.SetCaption("Sezioni TCS per 3996 Canali effettivi");
  f.NomeOutput.SetCaption("Flash di output : demo-vuota.dat");
  f.ListaCanali.AddItem("0012 RAI UNO");
  const std::vector<std::pair<Frame*, std::string>> frame = {
      {&f.FrameErrori, f.FrameErrori.Caption()}, {&f.SelezioneStampa, f.SelezioneStampa.Caption()},
      {&f.FinestraSDX, f.FinestraSDX.Caption()}, {&f.Frame8, f.Frame8.Caption()},
      {&f.RiorganizzaLista, f.RiorganizzaLista.Caption()}, {&f.Frame4, f.Frame4.Caption()},
      {&f.Frame4, "Importazione canali SDX"},  {&f.Frame7, "Elenco Canali Doppi"},
      {&f.Frame7, "Elenco canali Non in SDX"}, {&f.Frame2, ""}, {&f.Circa, ""}};
  for (const auto& [modello, titolo] : frame) {
    modello->SetCaption(titolo);
    modello->SetVisible(true);
    Elabora();
    EXPECT_EQ(TestiTagliati(app->finestra().Area()), std::string()) << titolo;
    modello->SetVisible(false);
    Elabora();
  }
}

// The import-options window of "Carica File (.sdx)".
TEST_P(TestiInteri, NoTextOfTheImportOptionsWindowIsCut) {
  Apri(Demo());
  prova::LineaSDX riga;
  riga.Codice = "IRDT";
  cartella.Scrivi("prova.sdx", prova::Unisci({riga.Testo()}));
  servizi->File.push_back(cartella.File("prova.sdx"));
  bool visto = false;
  QTimer::singleShot(50, &app->finestra(), [&] {
    Elabora();
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* d = dynamic_cast<FinestraImportaSDXQt*>(w);
      if (d == nullptr || !d->isVisible()) continue;
      visto = true;
      EXPECT_EQ(TestiTagliati(*d), std::string());
      d->Annulla().click();
    }
  });
  app->form().SDX.Scegli();
  Elabora();
  EXPECT_TRUE(visto);
}

// The favourites window with the demo's eight named lists.
TEST_P(TestiInteri, NoTextOfTheFavouritesWindowIsCut) {
  Apri(Demo());
  app->form().VisualizzaPreferiti.Scegli();
  Elabora();
  FinestraPreferitiQt& preferiti = app->finestraPreferiti();
  ASSERT_TRUE(preferiti.isVisible());
  int nomi = 0;
  for (QLabel* l : preferiti.findChildren<QLabel*>()) nomi += l->isVisible() && !l->text().trimmed().isEmpty();
  ASSERT_EQ(nomi, 8);
  EXPECT_EQ(TestiTagliati(preferiti), std::string());
}

TEST_F(AspettoFinestra, TheSummaryPanelHidesTheOptionPanelsAndItsCoveredLabel) {
  Apri(Demo());
  Salva("uscita.dat");
  CopiaTCSTPT& f = app->form();
  ASSERT_TRUE(f.Frame2.Visible());
  QWidget& finestra = app->finestra();
  QWidget* label3 = Faccia(finestra, DaWindows1252(f.Label3.Caption()));
  ASSERT_NE(label3, nullptr);
  QWidget* pannello = label3->parentWidget();
  NascondeCiCheStaSotto(*pannello, {Faccia(finestra, QStringLiteral("Definizione SR 22000")),
                                    Faccia(finestra, QStringLiteral("Canali da copiare")),
                                    Faccia(finestra, QStringLiteral("Tipo Flash in scrittura"))});
  // "Sezioni Preferiti" lies over "Sezioni TPT" and hides it.
  QWidget* label4 = Faccia(finestra, QStringLiteral("Sezioni TPT"));
  ASSERT_NE(label4, nullptr);
  NascondeCiCheStaSotto(*Faccia(finestra, QStringLiteral("Sezioni Preferiti")), {label4});
  EXPECT_EQ(TestiTagliati(*pannello), std::string());
  EXPECT_EQ(TestiTagliati(app->finestra().Area()), std::string());
}

TEST_F(AspettoFinestra, TheAboutBoxHidesTheGrid) {
  Apri(Demo());
  CopiaTCSTPT& f = app->form();
  f.About.Click();
  Elabora();
  ASSERT_TRUE(f.Circa.Visible());
  QWidget* label6 = nullptr;
  for (QLabel* l : app->finestra().findChildren<QLabel*>())
    if (l->isVisible() && l->wordWrap()) label6 = l;
  ASSERT_NE(label6, nullptr);
  QWidget* circa = label6->parentWidget();
  NascondeCiCheStaSotto(*circa, {&app->finestra().Griglia()});
  EXPECT_EQ(TestiTagliati(*circa), std::string());
}

TEST_F(AspettoFinestra, TheErrorFrameHidesTheOptionPanels) {
  CopiaTCSTPT& f = app->form();
  f.ListaErrori.AddItem("Record Bouquet errato: Pacchetto,11766");
  f.FrameErrori.SetVisible(true);
  Elabora();
  QWidget& finestra = app->finestra();
  QWidget* errori = Faccia(finestra, DaWindows1252(f.FrameErrori.Caption()));
  ASSERT_NE(errori, nullptr);
  NascondeCiCheStaSotto(*errori, {Faccia(finestra, QStringLiteral("Canali da copiare")),
                                  Faccia(finestra, QStringLiteral("Tipo Flash in scrittura")),
                                  Faccia(finestra, QStringLiteral("Definizione SR 22000"))});
  EXPECT_EQ(TestiTagliati(*errori), std::string());
}

// The second image's options frame, shown by its command and waiting: every choice is there,
// no text is cut, no two controls overlap, and its buttons answer it.
TEST_F(AspettoFinestra, TheSecondImageFrameShowsItsChoicesWhole) {
  Apri(Demo());
  CopiaTCSTPT& f = app->form();
  QWidget& finestra = app->finestra();
  servizi->File.push_back(Demo());
  bool visto = false;
  QTimer::singleShot(50, &finestra, [&] {
    visto = true;
    auto* frame8 = qobject_cast<QGroupBox*>(Faccia(finestra, DaWindows1252(f.Frame8.Caption())));
    ASSERT_NE(frame8, nullptr);
    EXPECT_EQ(TestiTagliati(*frame8), std::string());
    QStringList testi;
    std::vector<QWidget*> figli;
    for (QWidget* w : frame8->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (w->isVisible()) figli.push_back(w);
    for (std::size_t i = 0; i < figli.size(); ++i)
      for (std::size_t j = i + 1; j < figli.size(); ++j)
        EXPECT_FALSE(figli[i]->geometry().intersects(figli[j]->geometry()))
            << figli[i]->metaObject()->className() << " " << figli[j]->metaObject()->className();
    auto scelta = [&](const QString& gruppo, const QString& testo) -> QAbstractButton* {
      QWidget* g = gruppo.isEmpty() ? frame8 : Faccia(*frame8, gruppo);
      if (g == nullptr) return nullptr;
      for (auto* b : g->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (b->isVisible() && b->text() == testo) return b;
      return nullptr;
    };
    for (const char* t : {"Tutto", "Seleziona Satellite"}) EXPECT_NE(scelta("Quali Satelliti", t), nullptr) << t;
    for (const char* t : {"Solo TV", "Solo Radio", "Tutto"}) EXPECT_NE(scelta("Cosa importare", t), nullptr) << t;
    for (const char* t : {"Mostra solo quelli non in lista canali", "Mantieni numerazione originale",
                          "Elimina Canali VUOTI", "Escudi Canali di SERVIZIO"})
      EXPECT_NE(scelta({}, t), nullptr) << t;
    // The satellite list is off until "Seleziona Satellite" is chosen.
    auto* combo = Faccia(*frame8, QStringLiteral("Quali Satelliti"))->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->isEnabled());
    scelta("Quali Satelliti", "Seleziona Satellite")->click();
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_GE(combo->count(), 2);
    scelta("Quali Satelliti", "Tutto")->click();
    scelta("Cosa importare", "Tutto")->click();
    scelta({}, "Continua")->click();
  });
  f.CaricaAggiuntiva.Click();
  Elabora();
  EXPECT_TRUE(visto);
  EXPECT_FALSE(f.Frame8.Visible());
  EXPECT_TRUE(f.GrigliaSDX.Visible());
  EXPECT_GT(f.GrigliaSDX.Rows(), 1);
  EXPECT_EQ(f.dati.NumRecordSDX, f.GrigliaSDX.Rows() - 1);
}

// Every road of a view switch (menu, toolbar, opening an image) shows the top of the new view,
// wherever the channel view was scrolled, and leaves the keys on the grid.
TEST_F(AspettoFinestra, AViewSwitchShowsTheTopOfTheNewViewWithTheKeysOnTheGrid) {
  Apri(Demo());
  CopiaTCSTPT& f = app->form();
  VistaGriglia& v = app->finestra().Griglia();
  struct Strada {
    const char* Nome;
    std::function<void()> Passa;
    bool Transponder;
  };
  const Strada strade[] = {
      {"menu Transponders", [&] { f.VisualizzaTransponder.Scegli(); }, true},
      {"menu Canali", [&] { f.VisualizzaCanali.Scegli(); }, false},
      {"toolbar TRANSPONDERS", [&] { f.Toolbar1.Premi("TRANSPONDERS"); }, true},
      {"toolbar Canali", [&] { f.Toolbar1.Premi("Canali"); }, false},
      {"menu Transponders", [&] { f.VisualizzaTransponder.Scegli(); }, true},
      {"open an image", [&] { Apri(Demo()); }, false},
  };
  for (const Strada& s : strade) {
    // The user scrolls the view far down: past the last transponder row in the channel view.
    v.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    v.verticalScrollBar()->setValue(s.Transponder ? 3000 : 144);
    Elabora();
    ASSERT_GT(f.Griglia.TopRow(), s.Transponder ? 254 : 100) << s.Nome;
    s.Passa();
    Elabora();
    ASSERT_TRUE(v.isVisible()) << s.Nome;
    ASSERT_EQ(f.VisualizzaTransponder.Checked(), s.Transponder) << s.Nome;
    EXPECT_EQ(f.Griglia.TopRow(), 1) << s.Nome;
    EXPECT_EQ(v.verticalScrollBar()->value(), 0) << s.Nome;
    EXPECT_EQ(v.rowAt(0), 0) << s.Nome;
    EXPECT_EQ(QApplication::focusWidget(), &v) << s.Nome;
  }
}

}  // namespace
}  // namespace quorvin
