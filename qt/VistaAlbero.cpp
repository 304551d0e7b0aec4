/*
 * Shows a TreeView in a QTreeView and keeps expansion and selection in step. Model signals drive
 * the view, while the user's expanding, collapsing and clicking go back to the tree. The shared
 * flag is up while code drives the view, so the resulting expanded and collapsed signals are not
 * reported as the user's.
 */
#include "qt/VistaAlbero.h"

#include <QHeaderView>

#include "qt/ControlliQt.h"
#include "qt/Protetto.h"

namespace quorvin {

VistaAlbero::VistaAlbero(TreeView& albero, QWidget* parent)
    : QTreeView(parent), albero_(albero), modello_(new ModelloAlbero(albero, this)) {
  setModel(modello_);
  setHeaderHidden(true);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setExpandsOnDoubleClick(true);
  connect(modello_, &ModelloAlbero::StrutturaRinnovata, this, &VistaAlbero::ApplicaEspansioni);
  connect(modello_, &ModelloAlbero::EspansioneCambiata, this, &VistaAlbero::ApplicaEspansione);
  connect(modello_, &ModelloAlbero::SelezioneCambiata, this, &VistaAlbero::ApplicaSelezione);
  connect(this, &QTreeView::expanded, this, [this](const QModelIndex& i) {
    if (!sincronizzo_) Protetto([&] { albero_.EspandiUtente(modello_->Nodo(i), true); });
  });
  connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& i) {
    if (!sincronizzo_) Protetto([&] { albero_.EspandiUtente(modello_->Nodo(i), false); });
  });
  connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
    if (const int nodo = modello_->Nodo(i); nodo != 0) Protetto([&] { albero_.ClicNodo(nodo); });
  });
  LegaControllo(*this, albero_);
  ApplicaEspansioni();
}

// The tree must outlive the view, since its observer is cleared here.
VistaAlbero::~VistaAlbero() { albero_.ImpostaOsservatore({}); }

void VistaAlbero::ApplicaEspansioni() {
  sincronizzo_ = true;
  // Nodes count from 1. This pass only opens nodes; closing one goes through ApplicaEspansione.
  for (int i = 1; i <= albero_.Count(); ++i)
    if (albero_.Expanded(i)) expand(modello_->IndiceQt(i));
  sincronizzo_ = false;
  // Called after the flag drops, because ApplicaSelezione raises and clears the same flag itself.
  ApplicaSelezione(albero_.SelectedItem());
}

void VistaAlbero::ApplicaEspansione(int indice) {
  if (indice < 1 || indice > albero_.Count()) return;
  sincronizzo_ = true;
  setExpanded(modello_->IndiceQt(indice), albero_.Expanded(indice));
  sincronizzo_ = false;
}

void VistaAlbero::ApplicaSelezione(int indice) {
  if (selectionModel() == nullptr) return;
  sincronizzo_ = true;
  // Index 0 means no node; clearSelection leaves Qt's current index where it was.
  if (indice == 0) selectionModel()->clearSelection();
  else selectionModel()->setCurrentIndex(modello_->IndiceQt(indice), QItemSelectionModel::ClearAndSelect);
  sincronizzo_ = false;
}

}  // namespace quorvin
