#pragma once
// The grid's face: a QTableView over ModelloGriglia. Fixed row 0 and column 0 are the view's
// headers (the corner shows cell (0, 0)); widths and heights come from the grid at 15 twips per
// pixel. A press on a cell, a header or the corner goes to Grid::PremiMouse with the grid's row
// and column, mouse moves to MuoviMouse, keys to PremiTasto and Digita, user scrolling to
// ScorriUtente; the view does no selecting of its own. TopRow set by code scrolls the view.
#include <QTableView>

#include "platform/Grid.h"
#include "qt/ModelloGriglia.h"

class QAbstractButton;

namespace quorvin {

class VistaGriglia : public QTableView {
  Q_OBJECT
 public:
  explicit VistaGriglia(Grid& griglia, QWidget* parent = nullptr);
  ~VistaGriglia() override;

  ModelloGriglia& Modello() { return *modello_; }
  Grid& Griglia() { return griglia_; }
  // Applies pending grid changes now (tests, before a grab).
  void Aggiorna();
  // The grid cell at a point of the view's viewport, false when there is none.
  bool CellaInPunto(const QPoint& punto, int& riga, int& col) const;
  // A rectangle in twips within the grid, as the grid's cell geometry gives it at its present
  // scrolling, in the viewport's pixels: CellLeft, CellTop, CellWidth and CellHeight give the
  // cell's own rectangle, for an editor laid over it.
  QRect RettangoloDaTwip(int left, int top, int width, int height) const;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* oggetto, QEvent* e) override;

 private:
  void ApplicaAspetto();
  void ApplicaSelezione();
  void ApplicaScorrimento();
  void UtenteScorre();
  void Premi(int riga, int col, QMouseEvent* e);

  Grid& griglia_;
  ModelloGriglia* modello_;
  QAbstractButton* angolo_ = nullptr;
  bool sincronizzo_ = false;
  bool scorrimento_in_sospeso_ = false;
  bool azione_utente_ = false;
};

}  // namespace quorvin
