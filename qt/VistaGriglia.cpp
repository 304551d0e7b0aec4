/*
 * Shows a Grid in a table view and passes mouse, keys and scrolling back to it. The grid holds the
 * state: the model's signals lead to ApplicaAspetto, ApplicaSelezione and ApplicaScorrimento,
 * which copy looks, current cell and scroll position into the view, while event handlers call the
 * grid and let it decide. Grid rows and columns count the fixed ones and the view's do not, so
 * indexes are shifted by FixedRows and FixedCols at each crossing. Three flags tell apart
 * scrolling by code, by the user and by the view itself, and hold back a scroll request until the
 * view is visible.
 */
#include "qt/VistaGriglia.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QTextLayout>

#include "qt/ControlliQt.h"
#include "qt/Protetto.h"
#include "qt/Testo1252.h"

namespace quorvin {

namespace {

QString Css(Colore c) { return QStringLiteral("rgb(%1,%2,%3)").arg(Rosso(c)).arg(Verde(c)).arg(Blu(c)); }

// A range test, so the movement keys must keep consecutive codes from PaginaSu to Giu.
bool TastoDiMovimento(int codice) { return codice >= Tasto::PaginaSu && codice <= Tasto::Giu; }

// The grid fixes how deep its headers are. Asked for its size, a header measures up to 200 of
// its sections, and the view, which asks at every change of geometry, then clamps the answer to
// that fixed depth anyway.
class IntestazioneGriglia : public QHeaderView {
 public:
  using QHeaderView::QHeaderView;
  QSize sizeHint() const override {
    const bool verticale = orientation() == Qt::Vertical;
    // Equal minimum and maximum mean the depth has been fixed; until then the base class measures.
    // With a vertical header fixed at 40 pixels and sections of 17, the answer is 40 by 17 without
    // looking at any section.
    if (verticale ? minimumWidth() != maximumWidth() : minimumHeight() != maximumHeight()) return QHeaderView::sizeHint();
    return verticale ? QSize(maximumWidth(), defaultSectionSize()) : QSize(defaultSectionSize(), maximumHeight());
  }
};

// A cell is plain text on a colour. The style lays each cell's text out two or three times on
// its way to the screen, a third of the cost of showing a list; this draws the same pixels with
// one layout. Where the style draws more than that (focus, selection, editing,
// wrapping) it still draws.
class DisegnoCella : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* p, const QStyleOptionViewItem& opzione, const QModelIndex& indice) const override {
    constexpr QStyle::State altro = QStyle::State_HasFocus | QStyle::State_Selected | QStyle::State_Editing;
    // The text margin further down is asked of the widget's style, so an option without a widget
    // goes to the base class as well.
    if ((opzione.state & altro) || (opzione.features & QStyleOptionViewItem::WrapText) || opzione.widget == nullptr) {
      QStyledItemDelegate::paint(p, opzione, indice);
      return;
    }
    const QRect& cella = opzione.rect;
    if (const QVariant sfondo = indice.data(Qt::BackgroundRole); sfondo.canConvert<QBrush>()) {
      const QBrush pennello = qvariant_cast<QBrush>(sfondo);
      if (pennello.style() != Qt::NoBrush) {
        const QPointF origine = p->brushOrigin();
        // A patterned brush starts at the cell's own corner; the old origin is put back because
        // the painter is shared with the other cells.
        p->setBrushOrigin(cella.topLeft());
        p->fillRect(cella, pennello);
        p->setBrushOrigin(origine);
      }
    }
    const QVariant valore = indice.data(Qt::DisplayRole);
    if (!valore.isValid() || valore.isNull()) return;
    const QString testo = displayText(valore, opzione.locale);
    if (testo.isEmpty() || cella.isEmpty()) return;
    // displayText turns line feeds into line separators, so a text of several lines is caught here
    // and left to the style, which lays out more than one line.
    if (testo.contains(QChar::LineSeparator)) {
      QStyledItemDelegate::paint(p, opzione, indice);
      return;
    }

    Qt::Alignment allineamento = opzione.displayAlignment;
    // The model may give the alignment as Qt::Alignment or as a plain integer; without either, the
    // option's alignment holds.
    if (const QVariant a = indice.data(Qt::TextAlignmentRole); a.isValid())
      allineamento = a.metaType() == QMetaType::fromType<Qt::Alignment>() ? a.value<Qt::Alignment>()
                                                                          : Qt::Alignment(a.toInt());
    QColor colore;
    if (const QVariant f = indice.data(Qt::ForegroundRole); f.canConvert<QBrush>()) {
      colore = qvariant_cast<QBrush>(f).color();
    } else {
      // With no colour from the model, the text follows the palette group: disabled first, then
      // inactive when the window is not the active one.
      QPalette::ColorGroup gruppo = (opzione.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
      if (gruppo == QPalette::Normal && !(opzione.state & QStyle::State_Active)) gruppo = QPalette::Inactive;
      colore = opzione.palette.color(gruppo, QPalette::Text);
    }

    // As the style places it: inside the focus margin, the line's box aligned in the cell.
    const int margine = opzione.widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opzione.widget) + 1;
    const QRect area = cella.adjusted(margine, 0, -margine, 0);
    QTextOption modo;
    modo.setWrapMode(QTextOption::ManualWrap);
    modo.setTextDirection(opzione.direction);
    modo.setAlignment(QStyle::visualAlignment(opzione.direction, allineamento));
    QTextLayout layout(testo, opzione.font);
    layout.setTextOption(modo);
    // One line: the text holds no line separator.
    const auto disponi = [&layout, &area] {
      layout.beginLayout();
      QTextLine riga = layout.createLine();
      riga.setLineWidth(area.width());
      riga.setPosition(QPointF(0, 0));
      layout.endLayout();
      return riga.naturalTextWidth();
    };
    const qreal largo = disponi();
    const QSize misura = layout.boundingRect().size().toSize();
    // Only the top is taken from this rectangle, since the horizontal alignment is already in the
    // layout's text option. It is computed before any shortening, from the height of the full
    // text.
    const int alto = QStyle::alignedRect(Qt::LeftToRight, allineamento, misura, area).top();
    // Clipping is set up only when the text can leave the cell, which spares most cells a save and
    // restore of the painter.
    bool esce = misura.height() > cella.height() || area.width() <= 0;
    if (largo > area.width()) {
      // The shortened text is laid out again; in a column narrower than the ellipsis itself it is
      // still too wide and has to be clipped.
      layout.setText(QFontMetrics(opzione.font).elidedText(testo, opzione.textElideMode, area.width()));
      if (disponi() > area.width()) esce = true;
    }
    if (esce) {
      p->save();
      // Intersecting keeps a clip already set by the caller; with none active there is nothing to
      // intersect, so the cell becomes the clip.
      p->setClipRect(cella, p->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    }
    const QPen penna = p->pen();
    p->setPen(colore);
    layout.draw(p, QPointF(area.x(), alto));
    p->setPen(penna);
    if (esce) p->restore();
  }
};

}  // namespace

VistaGriglia::VistaGriglia(Grid& griglia, QWidget* parent)
    : QTableView(parent), griglia_(griglia), modello_(new ModelloGriglia(griglia, this)) {
  setHorizontalHeader(new IntestazioneGriglia(Qt::Horizontal, this));
  setVerticalHeader(new IntestazioneGriglia(Qt::Vertical, this));
  setModel(modello_);
  setItemDelegate(new DisegnoCella(this));
  // Selecting is the grid's work: the view neither selects nor opens editors by itself.
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // With automatic scrolling, making a cell current could move the view without the grid asking
  // for it.
  setAutoScroll(false);
  // Scrolling by item makes a scroll bar's value a count of rows or columns, which the rest of the
  // class relies on: with one fixed row, a bar at 4 means TopRow 5.
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  setWordWrap(false);
  setMouseTracking(true);
  for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
    h->setSectionResizeMode(QHeaderView::Fixed);
    h->setSectionsClickable(false);
    h->setHighlightSections(false);
    // Lets a column be as narrow as the grid says, down to zero.
    h->setMinimumSectionSize(0);
    h->viewport()->setMouseTracking(true);
    // Mouse events on a header arrive at its viewport, so the filter is installed there and not on
    // the header.
    h->viewport()->installEventFilter(this);
  }
  // The corner button is created inside QTableView, which gives no accessor for it, hence the
  // search among the children.
  angolo_ = findChild<QAbstractButton*>();
  if (angolo_ != nullptr) angolo_->installEventFilter(this);

  connect(modello_, &ModelloGriglia::StrutturaCambiata, this, &VistaGriglia::ApplicaAspetto);
  connect(modello_, &ModelloGriglia::SelezioneCambiata, this, &VistaGriglia::ApplicaSelezione);
  connect(modello_, &ModelloGriglia::ScorrimentoRichiesto, this, &VistaGriglia::ApplicaScorrimento);
  for (QScrollBar* b : {verticalScrollBar(), horizontalScrollBar()}) {
    // Qt emits actionTriggered before the value changes, so the flag is already up when
    // valueChanged arrives and marks that change as the user's.
    connect(b, &QAbstractSlider::actionTriggered, this, [this] { azione_utente_ = true; });
    connect(b, &QAbstractSlider::valueChanged, this, [this] {
      // A change made by this class's own code is not reported from here; the code that made it
      // tells the grid what is needed.
      if (sincronizzo_) return;
      if (azione_utente_) {
        azione_utente_ = false;
        UtenteScorre();
      } else if (isVisible() && !scorrimento_in_sospeso_) {
        // The view moved by itself (fewer rows, a larger window): the grid follows silently.
        griglia_.CorreggiScorrimento(griglia_.FixedRows() + verticalScrollBar()->value(),
                                     griglia_.FixedCols() + horizontalScrollBar()->value());
      }
    });
  }
  // Header widths from the text in the grid's font, blanks included. A header's trailing blanks
  // make room for the numbers below it, so each is measured as wide as a digit: in this font a
  // blank is much narrower than a digit, and "65535" would not fit under "VPID  ".
  griglia_.ImpostaMisuraTesto([this](std::string_view testo) {
    QString t = DaWindows1252(testo);
    // All blanks are replaced, inner ones too: "A B " is measured as "A0B0".
    t.replace(QLatin1Char(' '), QLatin1Char('0'));
    return Twip(fontMetrics().horizontalAdvance(t)) + Grid::MargineColonna;
  });
  LegaControllo(*this, griglia_);
  ApplicaAspetto();
  ApplicaSelezione();
  // The first showing applies the grid's scroll position, even if no request has come by then.
  scorrimento_in_sospeso_ = true;
}

// The measuring function captures this view and the grid is only referenced, so both callbacks are
// emptied before the view goes; a later measurement would otherwise run on a destroyed object.
VistaGriglia::~VistaGriglia() {
  griglia_.ImpostaOsservatore({});
  griglia_.ImpostaMisuraTesto({});
}

void VistaGriglia::Aggiorna() { modello_->Aggiorna(); }

void VistaGriglia::ApplicaAspetto() {
  const Grid& g = griglia_;
  const int fr = g.FixedRows(), fc = g.FixedCols();
  horizontalHeader()->setVisible(fr > 0);
  if (fr > 0) horizontalHeader()->setFixedHeight(Pixel(g.RowHeight(0)));
  verticalHeader()->setVisible(fc > 0);
  if (fc > 0) verticalHeader()->setFixedWidth(Pixel(g.ColWidth(0)));
  for (int c = fc; c < g.Cols(); ++c) setColumnWidth(c - fc, Pixel(g.ColWidth(c)));
  // One height serves all the rows: the grid's minimum, but no less than the predefined row
  // height.
  verticalHeader()->setDefaultSectionSize(Pixel(std::max(g.RowHeightMin(), AltezzaRigaPredefinita)));
  const QString css =
      QStringLiteral(
          "QTableView { background-color: %1; gridline-color: %2; }"
          "QHeaderView::section { background-color: %3; color: %4; border: 0px; border-right: 1px solid %2;"
          " border-bottom: 1px solid %2; padding: 0px 2px; }"
          "QTableCornerButton::section { background-color: %3; border: 0px; border-right: 1px solid %2;"
          " border-bottom: 1px solid %2; }")
          .arg(Css(g.BackColorBkg()), Css(g.GridColor()), Css(g.BackColorFixed()), Css(g.ForeColorFixed()));
  // Setting a style sheet makes Qt polish and lay out the widget again, so an unchanged one is not
  // set.
  if (css != styleSheet()) setStyleSheet(css);
  // The corner shows cell (0, 0), which the event filter draws, so it needs its own repaint.
  if (angolo_ != nullptr) angolo_->update();
}

void VistaGriglia::ApplicaSelezione() {
  const Grid& g = griglia_;
  // A grid position in the fixed rows or columns has no index in the model, and the current cell
  // is then left as it is.
  if (g.Row() < g.FixedRows() || g.Col() < g.FixedCols() || selectionModel() == nullptr) return;
  const QModelIndex i = modello_->index(g.Row() - g.FixedRows(), g.Col() - g.FixedCols());
  if (i.isValid() && i != currentIndex()) {
    sincronizzo_ = true;
    // NoUpdate moves the current cell without selecting anything.
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
    sincronizzo_ = false;
  }
}

void VistaGriglia::ApplicaScorrimento() {
  // Hidden, the view cannot know how far it may scroll: the request waits for the showing.
  if (!isVisible()) {
    scorrimento_in_sospeso_ = true;
    return;
  }
  scorrimento_in_sospeso_ = false;
  const Grid& g = griglia_;
  // Brings the bars' ranges up to date first; against an old range setValue could cut the position
  // short.
  updateGeometries();
  sincronizzo_ = true;
  verticalScrollBar()->setValue(g.TopRow() - g.FixedRows());
  horizontalScrollBar()->setValue(g.LeftCol() - g.FixedCols());
  sincronizzo_ = false;
  // The bars may stop earlier than asked, and the grid has to learn the real position. With one
  // fixed row, TopRow 90 asks for 89; if the bar ends at 80, the grid is corrected to 81.
  griglia_.CorreggiScorrimento(g.FixedRows() + verticalScrollBar()->value(),
                               g.FixedCols() + horizontalScrollBar()->value());
}

void VistaGriglia::UtenteScorre() {
  Protetto([&] {
    griglia_.ScorriUtente(griglia_.FixedRows() + verticalScrollBar()->value(),
                          griglia_.FixedCols() + horizontalScrollBar()->value());
  });
}

// Covers the scrolling cells only; headers and corner are resolved in eventFilter. When it returns
// false, riga and col are left untouched.
bool VistaGriglia::CellaInPunto(const QPoint& punto, int& riga, int& col) const {
  const QModelIndex i = indexAt(punto);
  if (!i.isValid()) return false;
  riga = modello_->RigaGriglia(i.row());
  col = modello_->ColonnaGriglia(i.column());
  return true;
}

QRect VistaGriglia::RettangoloDaTwip(int left, int top, int width, int height) const {
  const Grid& g = griglia_;
  // Twips are counted from the first scrolling column and row as the grid has them; a pixel
  // position comes from the view's own line at which that count arrives, so rounding of the
  // widths never adds up.
  auto asse = [](int twip, int fisse, int prima, int linee, auto misura, auto posizione, auto larghezza) {
    // Takes off the fixed lines, then walks line by line from the first scrolling one. With a
    // fixed column of 600 twips, LeftCol 3 and columns of 900, 1800 twips leave 1200, then 300
    // inside column 4: the result is the position of view column 3 plus 20 pixels. A negative
    // remainder walks backwards instead, as far as the first line that is not fixed.
    for (int i = 0; i < fisse; ++i) twip -= misura(i);
    int linea = prima;
    if (twip >= 0) {
      while (linea < linee && twip >= misura(linea)) twip -= misura(linea++);
    } else {
      while (twip < 0 && linea > fisse) twip += misura(--linea);
    }
    // Beyond the last line there is no position to ask for, so the count goes on from that line's
    // far edge.
    if (linea >= linee && linee > fisse) return posizione(linee - 1 - fisse) + larghezza(linee - 1 - fisse) + Pixel(twip);
    return posizione(linea - fisse) + Pixel(twip);
  };
  auto x = [&](int twip) {
    return asse(twip, g.FixedCols(), g.LeftCol(), g.Cols(), [&g](int c) { return g.ColWidth(c); },
                [this](int c) { return columnViewportPosition(c); }, [this](int c) { return columnWidth(c); });
  };
  auto y = [&](int twip) {
    return asse(twip, g.FixedRows(), g.TopRow(), g.Rows(), [&g](int r) { return g.RowHeight(r); },
                [this](int r) { return rowViewportPosition(r); }, [this](int r) { return rowHeight(r); });
  };
  const int x1 = x(left), y1 = y(top);
  // Like the view's own cells, the rectangle stops before the grid lines.
  const int linea = showGrid() ? 1 : 0;
  // Width and height are differences between converted edges, not converted lengths, so they agree
  // with the view's own lines. A rectangle thinner than the grid line becomes empty, not negative.
  return QRect(x1, y1, std::max(0, x(left + width) - x1 - linea), std::max(0, y(top + height) - y1 - linea));
}

void VistaGriglia::Premi(int riga, int col, QMouseEvent* e) {
  setFocus(Qt::MouseFocusReason);
  // Pending grid changes reach the view before the grid handles the press.
  modello_->Aggiorna();
  Protetto([&] { griglia_.PremiMouse(riga, col, PulsanteQt(e->button()), ShiftQt(e->modifiers())); });
  e->accept();
}

void VistaGriglia::mousePressEvent(QMouseEvent* e) {
  int r = 0, c = 0;
  if (CellaInPunto(e->position().toPoint(), r, c)) Premi(r, c, e);
  else setFocus(Qt::MouseFocusReason);
}

void VistaGriglia::mouseMoveEvent(QMouseEvent* e) {
  int r = 0, c = 0;
  if (CellaInPunto(e->position().toPoint(), r, c)) griglia_.MuoviMouse(r, c);
}

void VistaGriglia::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) Protetto([&] { griglia_.Clic(); });
}

void VistaGriglia::mouseDoubleClickEvent(QMouseEvent*) { Protetto([&] { griglia_.DoppioClic(); }); }

// The grid gets the key code first and then each typed character. QTableView's handler is not
// called, so its own cursor movement never competes with the grid's.
void VistaGriglia::keyPressEvent(QKeyEvent* e) {
  const int codice = CodiceTasto(e->key());
  // Taken before the grid sees the key, so the comparison at the end covers any scrolling the key
  // caused.
  const int prima = verticalScrollBar()->value(), primaH = horizontalScrollBar()->value();
  if (codice != 0) Protetto([&] { griglia_.PremiTasto(codice, ShiftQt(e->modifiers())); });
  for (char ch : AWindows1252(e->text())) Protetto([&] { griglia_.Digita(static_cast<unsigned char>(ch)); });
  if (TastoDiMovimento(codice)) {
    modello_->Aggiorna();
    const Grid& g = griglia_;
    // With Shift the moving end of the selection has to stay in sight, not the cell where it
    // began.
    const int r = (e->modifiers() & Qt::ShiftModifier) ? g.RowSel() : g.Row();
    const int c = (e->modifiers() & Qt::ShiftModifier) ? g.ColSel() : g.Col();
    const QModelIndex i = modello_->index(r - g.FixedRows(), c - g.FixedCols());
    if (i.isValid()) {
      sincronizzo_ = true;
      scrollTo(i);
      sincronizzo_ = false;
      // The flag silenced the bars during scrollTo, so the user's scrolling is reported here, once
      // even if both bars moved.
      if (verticalScrollBar()->value() != prima || horizontalScrollBar()->value() != primaH) UtenteScorre();
    }
  }
  e->accept();
}

void VistaGriglia::showEvent(QShowEvent* e) {
  QTableView::showEvent(e);
  // Runs after the base class, once the view is visible and a held request can be applied.
  if (scorrimento_in_sospeso_) ApplicaScorrimento();
}

void VistaGriglia::resizeEvent(QResizeEvent* e) {
  QTableView::resizeEvent(e);
  // Without rows the height is 0, and the lower bound avoids a division by zero. A viewport of 400
  // pixels with rows of 17 gives a page of 23.
  const int riga = std::max(1, rowHeight(0));
  griglia_.ImpostaRighePagina(std::max(1, viewport()->height() / riga));
  if (scorrimento_in_sospeso_ && isVisible()) ApplicaScorrimento();
}

bool VistaGriglia::eventFilter(QObject* oggetto, QEvent* e) {
  const bool orizzontale = oggetto == horizontalHeader()->viewport();
  const bool verticale = oggetto == verticalHeader()->viewport();
  const bool angolo = angolo_ != nullptr && oggetto == angolo_;
  if (!orizzontale && !verticale && !angolo) return QTableView::eventFilter(oggetto, e);
  const Grid& g = griglia_;
  // Draws the corner as a header section with the text of cell (0, 0); returning true keeps the
  // button from painting over it.
  if (angolo && e->type() == QEvent::Paint) {
    QStylePainter p(angolo_);
    QStyleOptionHeader opt;
    opt.initFrom(angolo_);
    opt.rect = angolo_->rect();
    opt.position = QStyleOptionHeader::OnlyOneSection;
    opt.textAlignment = Qt::AlignCenter;
    if (g.Rows() > 0 && g.Cols() > 0) opt.text = DaWindows1252Visibile(g.TextMatrix(0, 0));
    p.drawControl(QStyle::CE_Header, opt);
    return true;
  }
  // Gives the grid cell under the mouse: the corner is (0, 0), the horizontal header is row 0 and
  // the vertical header column 0. With one fixed row, section 4 of the vertical header is grid
  // cell (5, 0). Past the last section there is no cell.
  auto cella = [&](QMouseEvent* m, int& r, int& c) {
    if (angolo) {
      r = 0, c = 0;
      return true;
    }
    const QPoint p = m->position().toPoint();
    const int sezione = orizzontale ? horizontalHeader()->logicalIndexAt(p) : verticalHeader()->logicalIndexAt(p);
    if (sezione < 0) return false;
    r = orizzontale ? 0 : modello_->RigaGriglia(sezione);
    c = orizzontale ? modello_->ColonnaGriglia(sezione) : 0;
    return true;
  };
  int r = 0, c = 0;
  switch (e->type()) {
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (cella(m, r, c)) Premi(r, c, m);
      return true;
    }
    case QEvent::MouseMove: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (cella(m, r, c)) griglia_.MuoviMouse(r, c);
      // Moves over a header go on to the header as well; those over the corner stop here.
      return angolo;
    }
    case QEvent::MouseButtonDblClick:
      Protetto([&] { griglia_.DoppioClic(); });
      return true;
    case QEvent::MouseButtonRelease:
      // Swallowed, so a release on a header or the corner does not reach Clic, as one over the
      // cells does.
      return true;
    default:
      return QTableView::eventFilter(oggetto, e);
  }
}

}  // namespace quorvin
