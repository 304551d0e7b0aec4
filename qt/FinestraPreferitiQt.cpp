#include "qt/FinestraPreferitiQt.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QToolBar>

#include "qt/ControlliQt.h"
#include "qt/Icone.h"
#include "qt/MenuQt.h"
#include "qt/Protetto.h"
#include "qt/Testo1252.h"

namespace quorvin {

namespace {

constexpr int AltezzaBarra = 570;  // twips, above the labels of the first row

}  // namespace

FinestraPreferitiQt::FinestraPreferitiQt(ListePreferiti& modello, QWidget* padre,
                                         std::function<QPoint(const QSize&)> primoPosto)
    // A dialog-type window: the window system keeps it above the window it belongs to.
    : QWidget(padre, Qt::Dialog), modello_(modello) {
  setWindowTitle(DaWindows1252(ListePreferiti::Titolo));
  CarattereDelDisegno(*this);
  setFixedSize(Pixel(ListePreferiti::LarghezzaInterna), Pixel(ListePreferiti::AltezzaInterna));

  barra_ = new QToolBar(this);
  barra_->setGeometry(0, 0, Pixel(ListePreferiti::LarghezzaInterna), Pixel(AltezzaBarra));
  barra_->setMovable(false);
  CostruisciToolbar(*barra_, modello_.Toolbar1, IconaImmagine);

  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(PixelDaPunti(ListePreferiti::PuntiFontListe));
  for (std::size_t k = 0; k < 8; ++k) {
    etichette_[k] = new QLabel(this);
    LegaLabel(*etichette_[k], modello_.Label1[k]);
    liste_[k] = new QListWidget(this);
    liste_[k]->setFont(font);
    LegaListBox(*liste_[k], modello_.List1[k]);
  }

  QPointer<FinestraPreferitiQt> io(this);
  auto segui = [io, this, primoPosto = std::move(primoPosto)]() mutable {
    if (!io) return;
    if (modello_.Visible()) {
      if (primoPosto) {
        move(primoPosto(frameGeometry().size()));
        primoPosto = {};
      }
      show();
      raise();
    } else {
      hide();
    }
  };
  modello_.ImpostaOsservatore(segui);
  segui();
}

void FinestraPreferitiQt::closeEvent(QCloseEvent* e) {
  // Unloading is never refused; the model hides the window.
  Protetto([&] { modello_.Unload(); });
  e->accept();
}

void FinestraPreferitiQt::mouseDoubleClickEvent(QMouseEvent* e) {
  // Only the background: labels pass their double clicks on to the window.
  if (childAt(e->position().toPoint()) == nullptr) Protetto([&] { modello_.Form_DblClick(); });
  QWidget::mouseDoubleClickEvent(e);
}

}  // namespace quorvin
