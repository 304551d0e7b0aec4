#pragma once
// The Qt face of the main window: mirrors the form's control models and turns the user's
// actions into the form's handlers.
#include <QMainWindow>
#include <functional>
#include <utility>
#include <vector>

#include "mainwindow/CopiaTCSTPT.h"

class QToolBar;
class QGroupBox;

namespace quorvin {

class VistaGriglia;
class VistaAlbero;

class FinestraPrincipale : public QMainWindow {
  Q_OBJECT

 public:
  explicit FinestraPrincipale(CopiaTCSTPT& form, QWidget* parent = nullptr);
  ~FinestraPrincipale() override;

  VistaGriglia& Griglia() { return *griglia_; }
  // Null until the channel tree is first shown.
  VistaAlbero* Albero1() { return albero1_; }
  VistaAlbero& Albero2() { return *albero2_; }
  QWidget& Area() { return *area_; }
  // Where a window of this one of the given frame size first appears: below the menu bar and
  // the toolbar, at this window's right edge, within the screen.
  QPoint PostoSottoLaBarra(const QSize& dimensione) const;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* oggetto, QEvent* e) override;

 private:
  void CostruisciArea();
  void ApplicaFinestra();
  void ApplicaDialogo();
  // The face of a frame; `contenuto` builds the controls inside it when it is first shown.
  QGroupBox* NuovoFrame(Frame& frame, QWidget* padre, std::function<void(QGroupBox*)> contenuto = {});
  void Registra(QWidget* w, Controllo& c) { principali_.emplace_back(w, &c); }
  // The face of a control hidden at start, made when the control is first shown.
  template <typename Vista, typename Modello>
  void Pigra(Modello& modello, Vista*& vista);

  CopiaTCSTPT& form_;
  QWidget* area_ = nullptr;
  QToolBar* toolbar_ = nullptr;
  VistaGriglia* griglia_ = nullptr;
  VistaGriglia* grigliaSDX_ = nullptr;
  VistaAlbero* albero1_ = nullptr;
  VistaAlbero* albero2_ = nullptr;
  // The controls laid directly on the window, with their models: a waiting frame disables the
  // others.
  std::vector<std::pair<QWidget*, Controllo*>> principali_;
  QWidget* dialogo_ = nullptr;
  const Frame* dialogo_modello_ = nullptr;
  std::vector<std::pair<const Frame*, QWidget*>> frame_;
};

}  // namespace quorvin
