#pragma once
// The tree's face: a QTreeView over ModelloAlbero. Expanded states are mirrored both ways
// (a node expanded by code opens in the view; the user opening one calls EspandiUtente), the
// selected node follows the model, and a click on a node calls ClicNodo.
#include <QTreeView>

#include "platform/TreeView.h"
#include "qt/ModelloAlbero.h"

namespace quorvin {

class VistaAlbero : public QTreeView {
  Q_OBJECT
 public:
  explicit VistaAlbero(TreeView& albero, QWidget* parent = nullptr);
  ~VistaAlbero() override;

  ModelloAlbero& Modello() { return *modello_; }
  void Aggiorna() { modello_->Aggiorna(); }

 private:
  void ApplicaEspansioni();
  void ApplicaEspansione(int indice);
  void ApplicaSelezione(int indice);

  TreeView& albero_;
  ModelloAlbero* modello_;
  bool sincronizzo_ = false;
};

}  // namespace quorvin
