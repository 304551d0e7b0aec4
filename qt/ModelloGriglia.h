#pragma once
// The grid's cells for a QTableView, read lazily: only what the view asks for is turned into Qt
// data. Fixed row 0 and fixed column 0 are the view's headers; the data rows and columns are
// the model's. Changes of the grid are collected and applied once when control returns to the
// event loop (or at Aggiorna()), so filling thousands of cells costs one refresh.
#include <QAbstractTableModel>
#include <QColor>

#include "platform/Grid.h"

namespace quorvin {

QColor ColoreQt(Colore c);

class ModelloGriglia : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit ModelloGriglia(Grid& griglia, QObject* parent = nullptr);
  ~ModelloGriglia() override;

  Grid& Griglia() const { return griglia_; }
  // Applies the collected changes now.
  void Aggiorna();
  // Grid row and column of a model index, and back.
  int RigaGriglia(int riga) const { return riga + fisse_righe_; }
  int ColonnaGriglia(int col) const { return col + fisse_colonne_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 signals:
  void StrutturaCambiata();   // rows, columns, widths, heights or colours of the grid
  void SelezioneCambiata();   // current cell or selection
  void ScorrimentoRichiesto(); // TopRow set by code

 private:
  void Ricevi(const CambioGriglia& cambio);
  void Programma();
  QVariant Cella(int r, int c, int role) const;

  Grid& griglia_;
  int righe_ = 0, colonne_ = 0, fisse_righe_ = 0, fisse_colonne_ = 0;
  CambioGriglia sospeso_;
  bool programmato_ = false;
  // The selection as last shown, to repaint it when it moves.
  int sel_r1_ = 0, sel_c1_ = 0, sel_r2_ = -1, sel_c2_ = -1;
};

}  // namespace quorvin
