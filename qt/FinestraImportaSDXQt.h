#pragma once
// The Qt face of the import-options window: a dialog of its own above the main window, which the
// main window's model keeps disabled while it waits. Closing it from its title bar, or Esc,
// counts as "Annulla".
#include <QDialog>
#include <array>

#include "mainwindow/quib_frm1.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace quorvin {

class FinestraImportaSDXQt : public QDialog, public FacciaModale {
 public:
  explicit FinestraImportaSDXQt(quib_frm1& modello, QWidget* padre = nullptr);
  ~FinestraImportaSDXQt() override;

  QListWidget& Codici() { return *codici_; }
  QComboBox& Satellite() { return *satellite_; }
  QCheckBox& Tipo(int i) { return *tipi_[static_cast<std::size_t>(i)]; }
  QPushButton& Importa() { return *importa_; }
  QPushButton& Annulla() { return *annulla_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  quib_frm1& modello_;
  QListWidget* codici_ = nullptr;
  QComboBox* satellite_ = nullptr;
  std::array<QCheckBox*, 3> tipi_{};
  QPushButton* importa_ = nullptr;
  QPushButton* annulla_ = nullptr;
};

}  // namespace quorvin
