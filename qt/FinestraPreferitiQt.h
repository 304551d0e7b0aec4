#pragma once
// The Qt face of the favourites window: a window of the main window's, kept above it, with the
// toolbar along the top and the eight list boxes under their names at the designed twips.
// Closing it, or a double click on its background, unloads the model.
#include <QWidget>
#include <array>
#include <functional>

#include "mainwindow/ListePreferiti.h"

class QLabel;
class QListWidget;
class QToolBar;

namespace quorvin {

class FinestraPreferitiQt : public QWidget {
 public:
  // `primoPosto` gives the screen position of its first showing for its size.
  explicit FinestraPreferitiQt(ListePreferiti& modello, QWidget* padre = nullptr,
                               std::function<QPoint(const QSize&)> primoPosto = {});

  QToolBar& Barra() { return *barra_; }
  QListWidget& Lista(int k) { return *liste_[static_cast<std::size_t>(k)]; }
  QLabel& Etichetta(int k) { return *etichette_[static_cast<std::size_t>(k)]; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  ListePreferiti& modello_;
  QToolBar* barra_ = nullptr;
  std::array<QListWidget*, 8> liste_{};
  std::array<QLabel*, 8> etichette_{};
};

}  // namespace quorvin
