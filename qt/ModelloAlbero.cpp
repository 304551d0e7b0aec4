/*
 * Adapts a TreeView to Qt's item model, with the tree itself as the only store of nodes. Notices
 * from the tree arrive in Ricevi: structural ones are gathered into one deferred reset, the others
 * become signals at once. Nodo turns the id in a Qt index into the node's present number, and
 * IndiceQt goes the other way. The tree must outlive the model, whose destructor takes its
 * observer off again.
 */
#include "qt/ModelloAlbero.h"

#include <QFont>
#include <QTimer>

#include "qt/Icone.h"
#include "qt/ModelloGriglia.h"
#include "qt/Testo1252.h"

namespace quorvin {

ModelloAlbero::ModelloAlbero(TreeView& albero, QObject* parent) : QAbstractItemModel(parent), albero_(albero) {
  albero_.ImpostaOsservatoreAlbero([this](const CambioAlbero& c) { Ricevi(c); });
}

ModelloAlbero::~ModelloAlbero() { albero_.ImpostaOsservatoreAlbero({}); }

void ModelloAlbero::Ricevi(const CambioAlbero& c) {
  // A structural notice ends here even if it carries other bits; listeners get StrutturaRinnovata
  // after the reset instead.
  if (c.Cosa & CambioAlbero::Struttura) {
    if (!reset_programmato_) {
      reset_programmato_ = true;
      QTimer::singleShot(0, this, [this] { Aggiorna(); });
    }
    return;
  }
  // While a reset is due the view is refreshed whole anyway.
  if (reset_programmato_) return;
  if (c.Cosa & CambioAlbero::Nodo) {
    const QModelIndex i = IndiceQt(c.Indice);
    emit dataChanged(i, i);
  }
  if (c.Cosa & CambioAlbero::Espansione) emit EspansioneCambiata(c.Indice);
  if (c.Cosa & CambioAlbero::Selezione) emit SelezioneCambiata(c.Indice);
}

void ModelloAlbero::Aggiorna() {
  // After a direct call the timer still fires and finds the flag down. Clearing the flag before
  // the reset lets a change made meanwhile schedule another one.
  if (!reset_programmato_) return;
  reset_programmato_ = false;
  beginResetModel();
  endResetModel();
  emit StrutturaRinnovata();
}

QModelIndex ModelloAlbero::IndiceQt(int indice) const {
  // Node numbers run from 1 to Count(). Any other number yields the invalid index, which is Qt's
  // parent for a top-level node.
  if (indice < 1 || indice > albero_.Count()) return {};
  return createIndex(albero_.Riga(indice), 0, static_cast<quintptr>(albero_.Id(indice)));
}

int ModelloAlbero::Nodo(const QModelIndex& i) const {
  if (!i.isValid()) return 0;
  // The view may still hold the index of a removed node; the methods here take 0 as no node and
  // answer with nothing.
  return albero_.IndiceDaId(static_cast<std::uint32_t>(i.internalId()));
}

QModelIndex ModelloAlbero::index(int row, int column, const QModelIndex& parent) const {
  if (column != 0 || row < 0) return {};
  int padre = 0;
  if (parent.isValid()) {
    padre = Nodo(parent);
    if (padre == 0) return {};
  }
  if (row >= (padre == 0 ? albero_.Radici() : albero_.Children(padre))) return {};
  const int figlio = albero_.Figlio(padre, row);
  return createIndex(row, 0, static_cast<quintptr>(albero_.Id(figlio)));
}

QModelIndex ModelloAlbero::parent(const QModelIndex& child) const {
  const int nodo = Nodo(child);
  if (nodo == 0) return {};
  return IndiceQt(albero_.Parent(nodo));
}

int ModelloAlbero::rowCount(const QModelIndex& parent) const {
  if (!parent.isValid()) return albero_.Radici();
  if (parent.column() != 0) return 0;
  const int nodo = Nodo(parent);
  return nodo == 0 ? 0 : albero_.Children(nodo);
}

int ModelloAlbero::columnCount(const QModelIndex&) const { return 1; }

QVariant ModelloAlbero::data(const QModelIndex& index, int role) const {
  const int nodo = Nodo(index);
  if (nodo == 0) return {};
  switch (role) {
    case Qt::DisplayRole:
      return DaWindows1252Visibile(albero_.Text(nodo));
    case Qt::FontRole: {
      if (!albero_.Bold(nodo)) return {};
      QFont f;
      f.setBold(true);
      return f;
    }
    case Qt::BackgroundRole:
      return ColoreQt(albero_.BackColor(nodo));
    case Qt::DecorationRole: {
      const int immagine = albero_.Image(nodo);
      // Any image number other than 0 draws the same satellite picture.
      if (immagine == 0) return {};
      return IconaSatellite();
    }
    default:
      return {};
  }
}

Qt::ItemFlags ModelloAlbero::flags(const QModelIndex& index) const {
  return Nodo(index) == 0 ? Qt::NoItemFlags : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace quorvin
