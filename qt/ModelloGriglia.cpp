/*
 * Shows a Grid through a Qt table model, shifting rows and columns past the fixed ones, which
 * serve as headers. Ricevi merges the grid's notices into sospeso_, and a zero-delay timer or a
 * direct call to Aggiorna turns them into Qt signals. The row and column counts are copies taken
 * in the constructor and at each reset, while cell contents are read from the live grid. The grid
 * must outlive the model.
 */
#include "qt/ModelloGriglia.h"

#include <QTimer>
#include <algorithm>
#include <array>

#include "qt/Testo1252.h"

namespace quorvin {

QColor ColoreQt(Colore c) { return QColor(Rosso(c), Verde(c), Blu(c)); }

namespace {

Qt::Alignment AllineamentoQt(Allineamento a) {
  switch (a) {
    case Allineamento::Centro: return Qt::AlignHCenter | Qt::AlignVCenter;
    case Allineamento::Destra: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

}  // namespace

ModelloGriglia::ModelloGriglia(Grid& griglia, QObject* parent) : QAbstractTableModel(parent), griglia_(griglia) {
  // Kept as copies because Qt must see the counts change only inside a model reset, while the grid
  // itself may already have other sizes. A grid with fewer rows than fixed rows counts as empty.
  righe_ = std::max(0, griglia_.Rows() - griglia_.FixedRows());
  colonne_ = std::max(0, griglia_.Cols() - griglia_.FixedCols());
  fisse_righe_ = griglia_.FixedRows();
  fisse_colonne_ = griglia_.FixedCols();
  griglia_.ImpostaOsservatoreGriglia([this](const CambioGriglia& c) { Ricevi(c); });
}

ModelloGriglia::~ModelloGriglia() { griglia_.ImpostaOsservatoreGriglia({}); }

void ModelloGriglia::Ricevi(const CambioGriglia& c) {
  auto& p = sospeso_;
  if (c.Cosa & CambioGriglia::Celle) {
    // Tested before Cosa is merged below, so the first range replaces the one in sospeso_. Later
    // ones grow it to a bounding rectangle: cell (2,3) followed by cell (5,1) gives rows 2 to 5
    // and columns 1 to 3.
    if (!(p.Cosa & CambioGriglia::Celle)) {
      p.Riga1 = c.Riga1, p.Col1 = c.Col1, p.Riga2 = c.Riga2, p.Col2 = c.Col2;
    } else {
      p.Riga1 = std::min(p.Riga1, c.Riga1), p.Col1 = std::min(p.Col1, c.Col1);
      p.Riga2 = std::max(p.Riga2, c.Riga2), p.Col2 = std::max(p.Col2, c.Col2);
    }
  }
  p.Cosa |= c.Cosa;
  Programma();
}

void ModelloGriglia::Programma() {
  if (programmato_) return;
  programmato_ = true;
  QTimer::singleShot(0, this, [this] { Aggiorna(); });
}

void ModelloGriglia::Aggiorna() {
  programmato_ = false;
  const CambioGriglia c = sospeso_;
  // Emptied before any signal goes out, so a change made by a listener starts a new batch instead
  // of being lost.
  sospeso_ = {};
  if (c.Cosa == 0) return;
  const bool struttura = (c.Cosa & CambioGriglia::Struttura) != 0;
  // The view clamps its scrolling to the new rows and widths while it takes them, and the grid
  // follows it: what the grid held before (set by code with those rows) is what it applies.
  const int top = griglia_.TopRow(), sinistra = griglia_.LeftCol();
  if (struttura) {
    beginResetModel();
    righe_ = std::max(0, griglia_.Rows() - griglia_.FixedRows());
    colonne_ = std::max(0, griglia_.Cols() - griglia_.FixedCols());
    fisse_righe_ = griglia_.FixedRows();
    fisse_colonne_ = griglia_.FixedCols();
    endResetModel();
  } else if (righe_ > 0 && colonne_ > 0) {
    if (c.Cosa & CambioGriglia::Aspetto) {
      emit dataChanged(index(0, 0), index(righe_ - 1, colonne_ - 1));
    } else if (c.Cosa & CambioGriglia::Celle) {
      // From grid to model coordinates, cut to the table. With one fixed row and ten data rows,
      // grid rows 0 to 3 become 0 to 2; a change in row 0 alone gives 0 to -1 and emits nothing
      // here, as the header signal below covers it.
      const int r1 = std::max(0, c.Riga1 - fisse_righe_), r2 = std::min(righe_ - 1, c.Riga2 - fisse_righe_);
      const int c1 = std::max(0, c.Col1 - fisse_colonne_), c2 = std::min(colonne_ - 1, c.Col2 - fisse_colonne_);
      if (r1 <= r2 && c1 <= c2) emit dataChanged(index(r1, c1), index(r2, c2));
    }
  }
  if (!struttura && (c.Cosa & (CambioGriglia::Aspetto | CambioGriglia::Celle))) {
    if (c.Cosa & CambioGriglia::Aspetto || c.Riga1 < fisse_righe_)
      emit headerDataChanged(Qt::Horizontal, 0, std::max(0, colonne_ - 1));
    if (c.Cosa & CambioGriglia::Aspetto || c.Col1 < fisse_colonne_)
      emit headerDataChanged(Qt::Vertical, 0, std::max(0, righe_ - 1));
  }
  if (c.Cosa & (CambioGriglia::Selezione | CambioGriglia::Struttura)) {
    // Repaint the old and the new selection.
    const int r1 = std::min(griglia_.Row(), griglia_.RowSel()), r2 = std::max(griglia_.Row(), griglia_.RowSel());
    const int c1 = std::min(griglia_.Col(), griglia_.ColSel()), c2 = std::max(griglia_.Col(), griglia_.ColSel());
    if (!struttura && righe_ > 0 && colonne_ > 0) {
      // Each array is top row, left column, bottom row, right column. Before the first selection
      // sel_r2_ is -1, so the old rectangle is empty and skipped.
      for (const auto& [a, b, d, e] : {std::array<int, 4>{sel_r1_, sel_c1_, sel_r2_, sel_c2_}, {r1, c1, r2, c2}}) {
        const int ra = std::max(0, a - fisse_righe_), rb = std::min(righe_ - 1, d - fisse_righe_);
        const int ca = std::max(0, b - fisse_colonne_), cb = std::min(colonne_ - 1, e - fisse_colonne_);
        if (ra <= rb && ca <= cb) emit dataChanged(index(ra, ca), index(rb, cb), {Qt::BackgroundRole, Qt::ForegroundRole});
      }
    }
    sel_r1_ = r1, sel_c1_ = c1, sel_r2_ = r2, sel_c2_ = c2;
  }
  if (c.Cosa & (CambioGriglia::Struttura | CambioGriglia::Aspetto)) emit StrutturaCambiata();
  if (c.Cosa & (CambioGriglia::Selezione | CambioGriglia::Struttura)) emit SelezioneCambiata();
  if (c.Cosa & (CambioGriglia::Scorrimento | CambioGriglia::Struttura)) {
    // Has to follow the reset and StrutturaCambiata, during which the view may have moved the
    // grid's scroll position.
    griglia_.CorreggiScorrimento(top, sinistra);
    emit ScorrimentoRichiesto();
  }
}

int ModelloGriglia::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : righe_; }

int ModelloGriglia::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : colonne_; }

QVariant ModelloGriglia::Cella(int r, int c, int role) const {
  // The grid may have changed since the last refresh: what is gone shows nothing.
  if (r < 0 || c < 0 || r >= griglia_.Rows() || c >= griglia_.Cols()) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
      return DaWindows1252Visibile(griglia_.TextMatrix(r, c));
    case Qt::EditRole:
      return DaWindows1252(griglia_.TextMatrix(r, c));
    case Qt::BackgroundRole:
      // The selection is painted here by the model, because flags() leaves out ItemIsSelectable
      // and Qt keeps none of its own.
      return ColoreQt(griglia_.Selezionata(r, c) ? griglia_.BackColorSel() : griglia_.ColoreSfondo(r, c));
    case Qt::ForegroundRole:
      return ColoreQt(griglia_.ColoreTesto(r, c));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(AllineamentoQt(griglia_.AllineamentoCella(r, c)));
    default:
      return {};
  }
}

QVariant ModelloGriglia::data(const QModelIndex& index, int role) const {
  // Tooltips are left to the headers, which reach Cella without this test.
  if (!index.isValid() || role == Qt::ToolTipRole) return {};
  return Cella(RigaGriglia(index.row()), ColonnaGriglia(index.column()), role);
}

QVariant ModelloGriglia::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal) {
    if (fisse_righe_ == 0) return {};
    return Cella(0, ColonnaGriglia(section), role);
  }
  if (fisse_colonne_ == 0) return {};
  return Cella(RigaGriglia(section), 0, role);
}

Qt::ItemFlags ModelloGriglia::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

}  // namespace quorvin
