/*
 * Models a table with fixed header rows and columns, a current cell and a selection, and tells one
 * observer what changed. Methods that change the size pass through CorreggiIndici before they
 * report, so that stored positions fit the new size. Reports go through Segnala, which merges them
 * while redraw is off until SetRedraw delivers the sum. The rectangle between the current cell and
 * the selection's far corner is shared by Clip, Sort, the colour fill and the drawing queries, and
 * mouse and key input moves it before later calls act on it.
 */
#include "platform/Grid.h"

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <numeric>
#include <stdexcept>

#include "text/Numero.h"

namespace quorvin {

namespace {

constexpr const char* RigaNonValida = "Valore di Row non valido";
constexpr const char* ColonnaNonValida = "Valore di Col non valido";

std::size_t U(int v) { return static_cast<std::size_t>(v); }

}  // namespace

// The sizes come first, as they reject negative values and fill the per-column vectors. Grid(5, 3)
// starts at cell (1, 1) behind one fixed row and column; in Grid(1, 1) that cell does not exist,
// and CorreggiIndici pulls the current cell back to (0, 0).
Grid::Grid(int rows, int cols) {
  SetRows(rows);
  SetCols(cols);
  fisse_righe_ = std::min(1, rows);
  fisse_colonne_ = std::min(1, cols);
  riga_ = riga_sel_ = top_ = fisse_righe_;
  col_ = col_sel_ = left_col_ = fisse_colonne_;
  CorreggiIndici();
}

void Grid::ControllaRiga(int r) const {
  if (r < 0 || r >= righe_totali_) throw ErroreControllo(RigaNonValida);
}

void Grid::ControllaColonna(int c) const {
  if (c < 0 || c >= colonne_) throw ErroreControllo(ColonnaNonValida);
}

void Grid::Segnala(unsigned cosa, int r1, int c1, int r2, int c2) {
  // With redraw off a change is collected even without an observer, so one attached before redraw
  // returns still gets it.
  if (!osservatore_griglia_ && redraw_) return;
  CambioGriglia cambio{cosa, r1, c1, r2, c2};
  if (redraw_) {
    osservatore_griglia_(cambio);
    return;
  }
  // Collected until redraw is switched on again.
  auto& p = in_sospeso_;
  if (cosa & CambioGriglia::Celle) {
    // The first cell change sets the rectangle and later ones widen it: cells (2, 1) and (5, 3)
    // give rows 2 to 5 and columns 1 to 3, including cells that did not change.
    if (!(p.Cosa & CambioGriglia::Celle)) {
      p.Riga1 = r1, p.Col1 = c1, p.Riga2 = r2, p.Col2 = c2;
    } else {
      p.Riga1 = std::min(p.Riga1, r1), p.Col1 = std::min(p.Col1, c1);
      p.Riga2 = std::max(p.Riga2, r2), p.Col2 = std::max(p.Col2, c2);
    }
  }
  p.Cosa |= cosa;
}

void Grid::SetRedraw(bool v) {
  if (v == redraw_) return;
  redraw_ = v;
  if (v && in_sospeso_.Cosa != 0) {
    // The pending change is copied and cleared before the call, so that an observer that switches
    // redraw again starts from an empty record.
    const CambioGriglia cambio = in_sospeso_;
    in_sospeso_ = {};
    if (osservatore_griglia_) osservatore_griglia_(cambio);
  }
}

void Grid::ImpostaColore(Colore& campo, Colore c) {
  if (campo == c) return;
  campo = c;
  Segnala(CambioGriglia::Aspetto);
}

// Brings every stored position inside the present size: when 10 rows become 4, current row 7
// becomes 3. The scroll positions also stay out of the fixed part. In an empty grid the indices
// are 0 although no such cell exists, so readers still have to check them.
void Grid::CorreggiIndici() {
  auto limita = [](int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); };
  const int ultimaRiga = std::max(0, righe_totali_ - 1);
  const int ultimaColonna = std::max(0, colonne_ - 1);
  riga_ = limita(riga_, 0, ultimaRiga);
  riga_sel_ = limita(riga_sel_, 0, ultimaRiga);
  col_ = limita(col_, 0, ultimaColonna);
  col_sel_ = limita(col_sel_, 0, ultimaColonna);
  top_ = limita(top_, fisse_righe_, std::max(fisse_righe_, ultimaRiga));
  left_col_ = limita(left_col_, fisse_colonne_, std::max(fisse_colonne_, ultimaColonna));
  mouse_riga_ = limita(mouse_riga_, 0, ultimaRiga);
  mouse_col_ = limita(mouse_col_, 0, ultimaColonna);
}

void Grid::SetRows(int n) {
  if (n < 0) throw ErroreControllo(RigaNonValida);
  righe_.resize(U(n));
  righe_totali_ = n;
  // Must precede CorreggiIndici, which uses the fixed count as the lower limit of the top row.
  fisse_righe_ = std::min(fisse_righe_, n);
  CorreggiIndici();
  Segnala(CambioGriglia::Struttura);
}

void Grid::SetCols(int n) {
  if (n < 0) throw ErroreControllo(ColonnaNonValida);
  // Only shrinking touches the rows. After widening they may hold fewer cells than there are
  // columns, and they grow when a cell beyond their end is written.
  if (n < colonne_) {
    for (auto& riga : righe_) {
      riga.Celle.Tronca(U(n));
    }
  }
  colonne_ = n;
  // A negative width stands for the default one; ColWidth translates it.
  larghezze_.resize(U(n), -1);
  misure_formato_.resize(U(n));
  allineamenti_.resize(U(n), Allineamento::Generale);
  allineamenti_fissi_.resize(U(n), Allineamento::Generale);
  fisse_colonne_ = std::min(fisse_colonne_, n);
  CorreggiIndici();
  Segnala(CambioGriglia::Struttura);
}

void Grid::SetFixedRows(int n) {
  if (n < 0 || n > righe_totali_) throw ErroreControllo(RigaNonValida);
  fisse_righe_ = n;
  CorreggiIndici();
  Segnala(CambioGriglia::Struttura);
}

void Grid::SetFixedCols(int n) {
  if (n < 0 || n > colonne_) throw ErroreControllo(ColonnaNonValida);
  fisse_colonne_ = n;
  CorreggiIndici();
  Segnala(CambioGriglia::Struttura);
}

// Texts of a row lie end to end in testo_, and Fine is where each cell's text stops. With "ab",
// "c", "def" the ends are 2, 3, 6; setting cell 1 to "xyz" replaces 1 byte at offset 2 and gives
// "abxyzdef" with ends 2, 5, 8. The result is false if an empty text met a cell not yet stored, so
// nothing changed.
bool Grid::CelleRiga::ImpostaTesto(std::size_t c, std::string_view testo, std::size_t colonne) {
  if (celle_.size() <= c) {
    if (testo.empty()) return false;
    // New cells take the last end offset, which makes them empty without touching the text.
    celle_.resize(colonne, Cella{celle_.empty() ? 0 : celle_.back().Fine, NessunColore});
    // Cells hold a few characters each: a row filled cell by cell grows its buffer once or never.
    testo_.reserve(std::max(testo_.size() + testo.size(), colonne * CaratteriPerCella));
  }
  const std::uint32_t inizio = c == 0 ? 0 : celle_[c - 1].Fine;
  const std::uint32_t vecchia = celle_[c].Fine - inizio;
  // Offsets have 32 bits, so the new length is checked before the buffer changes.
  if (testo_.size() - vecchia + testo.size() > UINT32_MAX) throw std::length_error("Grid: testi troppo lunghi");
  // A row is mostly filled left to right: then the text only goes on at the end.
  if (vecchia == 0 && inizio == testo_.size())
    testo_.append(testo);
  else
    testo_.replace(inizio, vecchia, testo);
  const auto nuova = static_cast<std::uint32_t>(testo.size());
  // The ends of this cell and those after it shift by the difference in length. Subtracting first
  // cannot go below zero, since each of these ends includes the old text.
  for (std::size_t k = c; k < celle_.size(); ++k) celle_[k].Fine = celle_[k].Fine - vecchia + nuova;
  return true;
}

void Grid::CelleRiga::ImpostaSfondo(std::size_t c, Colore colore, std::size_t colonne) {
  if (celle_.size() <= c) {
    // Cells not stored already show the default colour, so none are created for it.
    if (colore == NessunColore) return;
    celle_.resize(colonne, Cella{celle_.empty() ? 0 : celle_.back().Fine, NessunColore});
  }
  celle_[c].Sfondo = colore;
}

void Grid::CelleRiga::Tronca(std::size_t colonne) {
  if (celle_.size() <= colonne) return;
  celle_.resize(colonne);
  // The text is cut where the last remaining cell ends: keeping 2 columns of "abxyzdef" with ends
  // 2, 5, 8 leaves "abxyz". With no cells left there is no last one to ask.
  testo_.resize(colonne == 0 ? 0 : celle_.back().Fine);
}

std::string_view Grid::TextMatrix(int r, int c) const {
  ControllaRiga(r);
  ControllaColonna(c);
  const auto& celle = righe_[U(r)].Celle;
  return celle.Testo(U(c));
}

// Neither checks the indices nor reports: the caller ensures the range and sends one signal for
// the whole batch.
void Grid::ImpostaCella(int r, int c, std::string_view testo) {
  righe_[U(r)].Celle.ImpostaTesto(U(c), testo, U(colonne_));
}

void Grid::SetTextMatrix(int r, int c, std::string_view testo) {
  ControllaRiga(r);
  ControllaColonna(c);
  if (!righe_[U(r)].Celle.ImpostaTesto(U(c), testo, U(colonne_))) return;
  Segnala(CambioGriglia::Celle, r, c, r, c);
}

// The selection may run in either direction: current row 5 with far row 2 gives rows 2 to 5.
void Grid::Rettangolo(int& r1, int& c1, int& r2, int& c2) const {
  r1 = std::min(riga_, riga_sel_);
  r2 = std::max(riga_, riga_sel_);
  c1 = std::min(col_, col_sel_);
  c2 = std::max(col_, col_sel_);
}

int Grid::MisuraTesto(std::string_view testo) const {
  // Until a measuring function is set, the width is estimated from the number of bytes.
  if (misura_) return misura_(testo);
  return static_cast<int>(testo.size()) * LarghezzaCarattere + MargineColonna;
}

void Grid::SetFormatString(const std::string& formato) {
  // Before the semicolon stand the column titles, after it the row titles. "<Nome|>Freq;|A|B"
  // titles column 0 "Nome" aligned left and column 1 "Freq" aligned right, then puts "A" and "B"
  // in column 0 of rows 1 and 2.
  const auto puntoVirgola = formato.find(';');
  const std::string colonne = formato.substr(0, puntoVirgola);
  std::vector<std::string> campi;
  for (std::size_t inizio = 0;;) {
    const auto barra = colonne.find('|', inizio);
    campi.push_back(colonne.substr(inizio, barra == std::string::npos ? std::string::npos : barra - inizio));
    if (barra == std::string::npos) break;
    inizio = barra + 1;
  }
  // The format can add columns but does not remove any. Row 0 must exist before the titles are
  // written to it.
  if (static_cast<int>(campi.size()) > colonne_) SetCols(static_cast<int>(campi.size()));
  if (righe_totali_ == 0) SetRows(1);
  for (std::size_t i = 0; i < campi.size(); ++i) {
    std::string testo = campi[i];
    Allineamento a = Allineamento::Generale;
    if (!testo.empty()) {
      switch (testo[0]) {
        case '<': a = Allineamento::Sinistra; break;
        case '^': a = Allineamento::Centro; break;
        case '>': a = Allineamento::Destra; break;
        default: break;
      }
      if (a != Allineamento::Generale) testo.erase(0, 1);
    }
    allineamenti_[i] = a;
    allineamenti_fissi_[i] = a;
    larghezze_[i] = MisuraTesto(testo);
    // The title is kept so that ImpostaMisuraTesto can work out the width again with another
    // measure.
    misure_formato_[i] = testo;
    ImpostaCella(0, static_cast<int>(i), testo);
  }
  if (puntoVirgola != std::string::npos) {
    const std::string righe = formato.substr(puntoVirgola + 1);
    int r = 0;
    for (std::size_t inizio = 0;; ++r) {
      const auto barra = righe.find('|', inizio);
      const std::string testo =
          righe.substr(inizio, barra == std::string::npos ? std::string::npos : barra - inizio);
      // The first row field belongs to row 0, whose first cell already has its column title, so it
      // is skipped.
      if (r > 0 && colonne_ > 0) {
        if (r >= righe_totali_) SetRows(r + 1);
        ImpostaCella(r, 0, testo);
      }
      if (barra == std::string::npos) break;
      inizio = barra + 1;
    }
  }
  Segnala(CambioGriglia::Aspetto | CambioGriglia::Celle, 0, 0, righe_totali_ - 1, colonne_ - 1);
}

void Grid::ImpostaMisuraTesto(std::function<int(std::string_view)> misura) {
  misura_ = std::move(misura);
  // Removing the measure keeps the present widths; the estimate applies from the next format on.
  if (!misura_) return;
  bool cambiate = false;
  for (std::size_t c = 0; c < misure_formato_.size(); ++c) {
    // Columns that got no width from a format keep theirs.
    if (!misure_formato_[c]) continue;
    const int w = MisuraTesto(*misure_formato_[c]);
    cambiate = cambiate || w != larghezze_[c];
    larghezze_[c] = w;
  }
  if (cambiate) Segnala(CambioGriglia::Aspetto);
}

int Grid::ColWidth(int c) const {
  ControllaColonna(c);
  const int w = larghezze_[U(c)];
  return w < 0 ? LarghezzaColonnaPredefinita : w;
}

Allineamento Grid::ColAlignment(int c) const {
  ControllaColonna(c);
  return allineamenti_[U(c)];
}

Allineamento Grid::FixedAlignment(int c) const {
  ControllaColonna(c);
  return allineamenti_fissi_[U(c)];
}

int Grid::RowHeight(int r) const {
  ControllaRiga(r);
  // The height does not depend on the row, and CellTop relies on this when it multiplies instead
  // of adding.
  return std::max(altezza_min_, AltezzaRigaPredefinita);
}

void Grid::SetRowHeightMin(int twips) {
  altezza_min_ = std::max(0, twips);
  Segnala(CambioGriglia::Aspetto);
}

void Grid::ImpostaSfondo(int r, int c, Colore colore) {
  righe_[U(r)].Celle.ImpostaSfondo(U(c), colore, U(colonne_));
}

void Grid::SetCellBackColor(Colore c) {
  if (righe_totali_ == 0 || colonne_ == 0) throw ErroreControllo(RigaNonValida);
  // 0 gives the cell back the grid's own colour.
  const Colore colore = c == 0 ? NessunColore : c;
  int r1 = riga_, c1 = col_, r2 = riga_, c2 = col_;
  // With Ripeti the whole selection is filled: current cell (3, 1) and far corner (5, 2) colour
  // six cells. Otherwise only the current cell changes.
  if (riempimento_ == Riempimento::Ripeti) Rettangolo(r1, c1, r2, c2);
  for (int r = r1; r <= r2; ++r)
    for (int k = c1; k <= c2; ++k) ImpostaSfondo(r, k, colore);
  Segnala(CambioGriglia::Celle, r1, c1, r2, c2);
}

void Grid::SetRow(int r) {
  ControllaRiga(r);
  // The far row collapses onto the new one, so a range is set with SetRow first and SetRowSel
  // after. The columns of the selection stay as they were.
  riga_ = riga_sel_ = r;
  Segnala(CambioGriglia::Selezione);
}

void Grid::SetCol(int c) {
  ControllaColonna(c);
  col_ = col_sel_ = c;
  Segnala(CambioGriglia::Selezione);
}

void Grid::SetRowSel(int r) {
  ControllaRiga(r);
  riga_sel_ = r;
  Segnala(CambioGriglia::Selezione);
}

void Grid::SetColSel(int c) {
  ControllaColonna(c);
  col_sel_ = c;
  Segnala(CambioGriglia::Selezione);
}

void Grid::SetTopRow(int r) {
  ControllaRiga(r);
  // A fixed row is replaced by the first one that scrolls. No Scroll event fires here, as it does
  // in ScorriUtente.
  top_ = std::max(r, fisse_righe_);
  Segnala(CambioGriglia::Scorrimento);
}

int Grid::CellLeft() const {
  ControllaColonna(col_);
  int x = 0;
  if (col_ < fisse_colonne_) {
    for (int c = 0; c < col_; ++c) x += ColWidth(c);
    return x;
  }
  // Starts after the fixed columns and adds the widths from the first visible column. If the
  // current column is scrolled off to the left, the last loop subtracts instead: fixed width 500,
  // columns of 1000, first visible 3 and current 2 give -500.
  for (int c = 0; c < fisse_colonne_; ++c) x += ColWidth(c);
  for (int c = left_col_; c < col_; ++c) x += ColWidth(c);
  for (int c = col_; c < left_col_; ++c) x -= ColWidth(c);
  return x;
}

int Grid::CellTop() const {
  const int h = RowHeight(riga_);
  if (riga_ < fisse_righe_) return riga_ * h;
  // The grid can have thousands of rows, all of one height.
  return (fisse_righe_ + riga_ - top_) * h;
}

void Grid::InserisciRighe(int indice, int quante) {
  // An index equal to the row count appends. The current row keeps its number and not its content,
  // so inserting above it makes another row current.
  if (indice < 0 || indice > righe_totali_ || quante < 0) throw ErroreControllo(RigaNonValida);
  if (quante == 0) return;
  righe_.insert(righe_.begin() + indice, U(quante), Riga{});
  righe_totali_ += quante;
  CorreggiIndici();
  Segnala(CambioGriglia::Struttura);
}

void Grid::RimuoviRighe(int indice, int quante) {
  // Fixed rows cannot be removed this way; SetRows can still cut them.
  if (quante < 0 || indice < fisse_righe_ || indice + quante > righe_totali_) throw ErroreControllo(RigaNonValida);
  if (quante == 0) return;
  righe_.erase(righe_.begin() + indice, righe_.begin() + indice + quante);
  righe_totali_ -= quante;
  CorreggiIndici();
  Segnala(CambioGriglia::Struttura);
}

std::string Grid::Clip() const {
  if (righe_totali_ == 0 || colonne_ == 0) return {};
  int r1, c1, r2, c2;
  Rettangolo(r1, c1, r2, c2);
  std::string testo;
  for (int r = r1; r <= r2; ++r) {
    // Separators go between rows and cells and not after the last: a 2 by 2 selection gives
    // "a\tb\rc\td".
    if (r > r1) testo += '\r';
    for (int c = c1; c <= c2; ++c) {
      if (c > c1) testo += '\t';
      testo += TextMatrix(r, c);
    }
  }
  return testo;
}

// Sorts whole rows of the selection by the text of the current column, leaving fixed rows in
// place. A selection of one row has nothing to sort, so the caller selects the range first, as a
// header press does.
void Grid::Sort(Ordinamento modo) {
  if (colonne_ == 0) return;
  const int r1 = std::max(std::min(riga_, riga_sel_), fisse_righe_);
  const int r2 = std::max(riga_, riga_sel_);
  if (r2 <= r1) return;
  const int n = r2 - r1 + 1;
  std::vector<int> ordine(U(n));
  std::iota(ordine.begin(), ordine.end(), r1);
  const int c = col_;
  if (modo == Ordinamento::NumericoCrescente || modo == Ordinamento::NumericoDecrescente) {
    std::vector<double> chiavi(U(n));
    // Each number is read once, not at every comparison. The order holds absolute row numbers
    // while keys count from r1: with r1 at 5, row 7 uses key 2.
    for (int i = 0; i < n; ++i) chiavi[U(i)] = LeggiNumero(TextMatrix(r1 + i, c));
    auto chiave = [&](int r) { return chiavi[U(r - r1)]; };
    // Equal keys keep their order in both directions, because descending compares with
    // greater-than and does not reverse an ascending result.
    if (modo == Ordinamento::NumericoCrescente)
      std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) { return chiave(a) < chiave(b); });
    else
      std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) { return chiave(a) > chiave(b); });
  } else {
    std::vector<std::string_view> chiavi(U(n));
    for (int i = 0; i < n; ++i) chiavi[U(i)] = TextMatrix(r1 + i, c);
    auto testo = [&](int r) { return chiavi[U(r - r1)]; };
    // Texts compare bytes as unsigned characters.
    if (modo == Ordinamento::TestoCrescente)
      std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) { return testo(a) < testo(b); });
    else
      std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) { return testo(a) > testo(b); });
  }
  std::vector<Riga> ordinate;
  ordinate.reserve(U(n));
  // Rows are first moved out to a separate vector: placing them directly would overwrite rows
  // still to be moved. The keys are no longer used by then.
  for (int r : ordine) ordinate.push_back(std::move(righe_[U(r)]));
  std::move(ordinate.begin(), ordinate.end(), righe_.begin() + r1);
  Segnala(CambioGriglia::Celle | CambioGriglia::Aspetto, r1, 0, r2, colonne_ - 1);
}

Colore Grid::ColoreSfondo(int r, int c) const {
  ControllaRiga(r);
  ControllaColonna(c);
  // A cell's own colour wins over the fixed and the normal background.
  if (const Colore proprio = righe_[U(r)].Celle.Sfondo(U(c)); proprio != NessunColore) return proprio;
  return r < fisse_righe_ || c < fisse_colonne_ ? sfondo_fisse_ : sfondo_;
}

bool Grid::Selezionata(int r, int c) const {
  if (r < fisse_righe_ || c < fisse_colonne_) return false;
  // The current cell lies in the rectangle but does not count as selected, so it keeps the normal
  // text colour.
  if (r == riga_ && c == col_) return false;
  int r1, c1, r2, c2;
  Rettangolo(r1, c1, r2, c2);
  return r >= r1 && r <= r2 && c >= c1 && c <= c2;
}

Colore Grid::ColoreTesto(int r, int c) const {
  if (r < fisse_righe_ || c < fisse_colonne_) return testo_fisse_;
  return Selezionata(r, c) ? testo_sel_ : testo_;
}

Allineamento Grid::AllineamentoCella(int r, int c) const {
  const bool fissa = r < fisse_righe_ || c < fisse_colonne_;
  const Allineamento a = fissa ? FixedAlignment(c) : ColAlignment(c);
  if (a != Allineamento::Generale) return a;
  double valore;
  // Without a set alignment the content decides: numbers go right, other texts left.
  return LeggiNumeroStretto(TextMatrix(r, c), valore) ? Allineamento::Destra : Allineamento::Sinistra;
}

void Grid::SpostaCorrente(int r, int c, bool estendi) {
  // Extending moves just the far corner; the current cell stays, so LeaveCell does not fire.
  if (estendi) {
    riga_sel_ = r;
    col_sel_ = c;
  } else {
    // LeaveCell runs before the move so that its handler still finds the old cell as the current
    // one.
    if ((r != riga_ || c != col_) && LeaveCell) LeaveCell();
    riga_ = riga_sel_ = r;
    col_ = col_sel_ = c;
  }
  Segnala(CambioGriglia::Selezione);
}

void Grid::PremiMouse(int riga, int col, int pulsante, int shift) {
  if (!Enabled() || riga < 0 || riga >= righe_totali_ || col < 0 || col >= colonne_) return;
  // Stored before the events, so that the handlers can ask which cell was pressed.
  mouse_riga_ = riga;
  mouse_col_ = col;
  const bool rigaFissa = riga < fisse_righe_, colFissa = col < fisse_colonne_;
  // A header press selects the column with any button: the sort that follows it (descending on
  // a right press) sorts the whole column, not the rows selected before.
  if (pulsante == PulsanteSinistro || rigaFissa) {
    const bool datiRighe = righe_totali_ > fisse_righe_, datiColonne = colonne_ > fisse_colonne_;
    int r = riga, c = col, rs = riga, cs = col;
    bool valida = true;
    // The corner selects all data cells: with 10 rows, 4 columns and one fixed of each, from (1,
    // 1) to (9, 3). A column header selects its data rows and a row header its data columns; if
    // there are none, the selection stays.
    if (rigaFissa && colFissa) {
      r = fisse_righe_, c = fisse_colonne_, rs = righe_totali_ - 1, cs = colonne_ - 1;
      valida = datiRighe && datiColonne;
    } else if (rigaFissa) {
      r = fisse_righe_, rs = righe_totali_ - 1;
      valida = datiRighe;
    } else if (colFissa) {
      c = fisse_colonne_, cs = colonne_ - 1;
      valida = datiColonne;
      // Shift on a row header keeps the current cell as the anchor: with row 3 current, pressing
      // row 6 selects rows 3 to 6.
      if (shift_estende_righe_ && pulsante == PulsanteSinistro && (shift & ShiftMaiuscole) != 0 &&
          riga_ >= fisse_righe_) {
        r = riga_, c = col_;
      }
    }
    if (valida) {
      if ((r != riga_ || c != col_) && LeaveCell) LeaveCell();
      riga_ = r, col_ = c, riga_sel_ = rs, col_sel_ = cs;
      Segnala(CambioGriglia::Selezione);
    }
  }
  if (MouseDown) MouseDown(pulsante, shift);
}

void Grid::MuoviMouse(int riga, int col) {
  // Positions outside the cells leave the last valid one in place.
  if (riga < 0 || riga >= righe_totali_ || col < 0 || col >= colonne_) return;
  mouse_riga_ = riga;
  mouse_col_ = col;
}

void Grid::PremiTasto(int keyCode, int shift) {
  if (!Enabled()) return;
  if (KeyDown) KeyDown(keyCode, shift);
  // Tested after KeyDown, whose handler may have set the key to 0 or changed the number of rows.
  if (keyCode == 0 || righe_totali_ <= fisse_righe_ || colonne_ <= fisse_colonne_) return;
  const bool estendi = (shift & ShiftMaiuscole) != 0;
  const bool ctrl = (shift & ShiftCtrl) != 0;
  // Shift continues from the far corner, so repeated presses go on growing or shrinking the same
  // selection.
  int r = estendi ? riga_sel_ : riga_, c = estendi ? col_sel_ : col_;
  switch (keyCode) {
    case Tasto::Su: --r; break;
    case Tasto::Giu: ++r; break;
    case Tasto::Sinistra: --c; break;
    case Tasto::Destra: ++c; break;
    case Tasto::PaginaSu: r -= righe_pagina_; break;
    case Tasto::PaginaGiu: r += righe_pagina_; break;
    case Tasto::Inizio:
      c = fisse_colonne_;
      if (ctrl) r = fisse_righe_;
      break;
    case Tasto::Fine:
      c = colonne_ - 1;
      if (ctrl) r = righe_totali_ - 1;
      break;
    default: return;
  }
  // Steps past an edge stop there: row 3 less a page of 10 gives -7, which becomes the first row
  // below the fixed ones.
  r = std::max(fisse_righe_, std::min(r, righe_totali_ - 1));
  c = std::max(fisse_colonne_, std::min(c, colonne_ - 1));
  SpostaCorrente(r, c, estendi);
}

void Grid::Digita(int keyAscii) {
  if (Enabled() && KeyPress) KeyPress(keyAscii);
}

void Grid::ScorriUtente(int topRow, int leftCol) {
  const int t = std::max(fisse_righe_, std::min(topRow, std::max(fisse_righe_, righe_totali_ - 1)));
  const int l = std::max(fisse_colonne_, std::min(leftCol, std::max(fisse_colonne_, colonne_ - 1)));
  // Scroll fires for a real change of position; the observer is not called.
  if (t == top_ && l == left_col_) return;
  top_ = t;
  left_col_ = l;
  if (Scroll) Scroll();
}

// Takes the same limits as ScorriUtente but fires no event.
void Grid::CorreggiScorrimento(int topRow, int leftCol) {
  top_ = std::max(fisse_righe_, std::min(topRow, std::max(fisse_righe_, righe_totali_ - 1)));
  left_col_ = std::max(fisse_colonne_, std::min(leftCol, std::max(fisse_colonne_, colonne_ - 1)));
}

}  // namespace quorvin
