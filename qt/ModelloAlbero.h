#pragma once
// The tree's nodes for a QTreeView, read lazily. A model index carries the node's id, which
// stays valid while other nodes are removed. Adding or removing nodes is applied as one reset
// when control returns to the event loop (or at Aggiorna()), so building 26,000 nodes costs one
// refresh; texts, bold, colours and images of single nodes are refreshed at once.
#include <QAbstractItemModel>
#include <QIcon>
#include <functional>

#include "platform/TreeView.h"

namespace quorvin {

class ModelloAlbero : public QAbstractItemModel {
  Q_OBJECT
 public:
  explicit ModelloAlbero(TreeView& albero, QObject* parent = nullptr);
  ~ModelloAlbero() override;

  TreeView& Albero() const { return albero_; }
  void Aggiorna();
  // The model index of a node, and the node of an index (0 when none).
  QModelIndex IndiceQt(int indice) const;
  int Nodo(const QModelIndex& i) const;

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 signals:
  void StrutturaRinnovata();          // after a reset: the view re-applies expanded states
  void EspansioneCambiata(int indice);
  void SelezioneCambiata(int indice);

 private:
  void Ricevi(const CambioAlbero& cambio);

  TreeView& albero_;
  bool reset_programmato_ = false;
};

}  // namespace quorvin
