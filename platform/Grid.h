#pragma once
// The flex grid: cells of text by row and column, fixed header rows and columns, a format
// string for headers, alignments and widths, per-cell background colours painted over the
// selected range, a current cell and a selection, the first visible row, a redraw switch, the
// cell under the mouse, cell geometry in twips, row insertion and removal, the selected cells
// as text and four sort modes.
//
// Rows and columns are 0-based; row 0 and column 0 are the fixed ones when FixedRows and
// FixedCols are 1. Setting Row sets RowSel to it, setting Col sets ColSel to it; set RowSel
// and ColSel afterwards to select a range. An index outside the grid throws ErroreControllo.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Controllo.h"

namespace quorvin {

enum class Allineamento : std::uint8_t { Generale, Sinistra, Centro, Destra };

// Values of the Sort property that the program uses.
enum class Ordinamento : std::uint8_t {
  NumericoCrescente = 3,
  NumericoDecrescente = 4,
  TestoCrescente = 7,  // byte order, upper and lower case different
  TestoDecrescente = 8,
};

// FillStyle: whether a cell property set by code goes to the current cell or to every cell of
// the selected range.
enum class Riempimento : std::uint8_t { Singolo, Ripeti };

// What changed, for the face. Cosa is a set of the bits below; Celle changes carry the
// smallest rectangle that holds them.
struct CambioGriglia {
  static constexpr unsigned Struttura = 1;   // rows, columns, fixed counts, rows moved
  static constexpr unsigned Celle = 2;       // texts or colours inside the rectangle
  static constexpr unsigned Selezione = 4;   // current cell or selection range
  static constexpr unsigned Scorrimento = 8; // TopRow set by code
  static constexpr unsigned Aspetto = 16;    // widths, heights, alignments, grid colours
  unsigned Cosa = 0;
  int Riga1 = 0, Col1 = 0, Riga2 = -1, Col2 = -1;
};

class Grid : public Controllo {
 public:
  Grid(int rows = 2, int cols = 2);

  int Rows() const { return righe_totali_; }
  void SetRows(int n);
  int Cols() const { return colonne_; }
  void SetCols(int n);
  int FixedRows() const { return fisse_righe_; }
  void SetFixedRows(int n);
  int FixedCols() const { return fisse_colonne_; }
  void SetFixedCols(int n);

  // Valid until the cell or its row changes.
  std::string_view TextMatrix(int r, int c) const;
  void SetTextMatrix(int r, int c, std::string_view testo);
  // Text of the current cell.
  std::string_view Text() const { return TextMatrix(riga_, col_); }

  // "|" separates the columns, ";" the column part from the row-header part. A leading "<",
  // "^" or ">" aligns the column left, centred or right; the rest is the header text, and the
  // column gets the width of that text, blanks included. Sets the header texts of row 0 (and of
  // column 0 from the row-header part), the alignments and the widths; adds columns when the
  // text has more than the grid.
  void SetFormatString(const std::string& formato);

  int ColWidth(int c) const;
  Allineamento ColAlignment(int c) const;
  // Alignment of the fixed cells of a column.
  Allineamento FixedAlignment(int c) const;
  // Every row has this height: the default, or RowHeightMin when it is more.
  int RowHeight(int r) const;
  int RowHeightMin() const { return altezza_min_; }
  void SetRowHeightMin(int twips);

  // Width in twips of a header text; VistaGriglia installs one that measures with its font.
  // Without it (tests without a display) a character counts LarghezzaCarattere twips, plus
  // MargineColonna.
  static constexpr int LarghezzaCarattere = 90;
  static constexpr int MargineColonna = 120;
  // Installing one measures again the widths the format string gave: a grid formatted before
  // its face was made gets the widths of the face's font.
  void ImpostaMisuraTesto(std::function<int(std::string_view)> misura);

  // Colours of the grid (design values).
  Colore BackColor() const { return sfondo_; }
  void SetBackColor(Colore c) { ImpostaColore(sfondo_, c); }
  Colore BackColorFixed() const { return sfondo_fisse_; }
  void SetBackColorFixed(Colore c) { ImpostaColore(sfondo_fisse_, c); }
  Colore BackColorSel() const { return sfondo_sel_; }
  void SetBackColorSel(Colore c) { ImpostaColore(sfondo_sel_, c); }
  Colore BackColorBkg() const { return sfondo_vuoto_; }
  void SetBackColorBkg(Colore c) { ImpostaColore(sfondo_vuoto_, c); }
  void SetForeColor(Colore c) { ImpostaColore(testo_, c); }
  Colore ForeColorFixed() const { return testo_fisse_; }
  void SetForeColorFixed(Colore c) { ImpostaColore(testo_fisse_, c); }
  void SetForeColorSel(Colore c) { ImpostaColore(testo_sel_, c); }
  Colore GridColor() const { return linee_; }
  void SetGridColor(Colore c) { ImpostaColore(linee_, c); }

  Riempimento FillStyle() const { return riempimento_; }
  void SetFillStyle(Riempimento r) { riempimento_ = r; }
  // Background of the current cell, following FillStyle; 0 gives back the grid's own colour.
  void SetCellBackColor(Colore c);

  // Current cell and selection.
  int Row() const { return riga_; }
  void SetRow(int r);
  int Col() const { return col_; }
  void SetCol(int c);
  int RowSel() const { return riga_sel_; }
  void SetRowSel(int r);
  int ColSel() const { return col_sel_; }
  void SetColSel(int c);

  // First visible scrolling row and column. A row below FixedRows is taken as FixedRows.
  int TopRow() const { return top_; }
  void SetTopRow(int r);
  int LeftCol() const { return left_col_; }

  // Off: changes are collected and the face hears of them once when it is switched on again.
  bool Redraw() const { return redraw_; }
  void SetRedraw(bool v);

  // The cell under the mouse pointer, as the face last reported it.
  int MouseRow() const { return mouse_riga_; }
  int MouseCol() const { return mouse_col_; }

  // Geometry of the current cell in twips, within the grid, as it is scrolled.
  int CellLeft() const;
  int CellTop() const;
  int CellWidth() const { return ColWidth(col_); }
  int CellHeight() const { return RowHeight(riga_); }

  // `quante` empty rows inserted before row `indice` (0..Rows), or removed from row `indice`
  // on (data rows only): the rows below move once, not once per row.
  void InserisciRighe(int indice, int quante);
  void RimuoviRighe(int indice, int quante);

  // The selected cells: tabs between the cells of a row, carriage returns between rows.
  std::string Clip() const;

  // Sorts rows min(Row, RowSel)..max(Row, RowSel) (fixed rows excluded) by column Col; whole
  // rows move, texts and colours. Equal keys keep their order.
  void Sort(Ordinamento modo);

  // For the face: what a cell shows.
  Colore ColoreSfondo(int r, int c) const;  // own colour, else the grid's (fixed or not)
  Colore ColoreTesto(int r, int c) const;
  bool Selezionata(int r, int c) const;     // inside the selection and not the current cell
  Allineamento AllineamentoCella(int r, int c) const;  // Generale resolved to left or right

  // Events.
  std::function<void()> LeaveCell;  // before a user action moves the current cell
  std::function<void()> Scroll;     // the user scrolled
  std::function<void(int& keyCode, int shift)> KeyDown;
  std::function<void(int& keyAscii)> KeyPress;

  // User actions, from the face or a test. PremiMouse on cell (r, c) sets MouseRow/MouseCol;
  // a left press makes a data cell current and selects the whole row on a fixed column; a press
  // of any button selects the whole column on a fixed row and everything on the corner; other
  // presses leave the current cell; then MouseDown fires.
  void PremiMouse(int riga, int col, int pulsante, int shift = 0);
  // With it on, a left press with Shift on a row header extends the selection from the current
  // row to that row, all columns, and leaves the current cell where it is.
  void SetShiftEstendeRighe(bool v) { shift_estende_righe_ = v; }
  void MuoviMouse(int riga, int col);
  // Arrow, page and home/end keys move the current cell after KeyDown, unless it swallowed
  // them; shift extends the selection.
  void PremiTasto(int keyCode, int shift = 0);
  void Digita(int keyAscii);
  // The user scrolled the view: the face reports the new first visible row and column.
  void ScorriUtente(int topRow, int leftCol);
  // The face reports scroll positions it had to correct (the last rows cannot be on top).
  void CorreggiScorrimento(int topRow, int leftCol);
  // Rows a page key moves by; the face reports it as the view is resized.
  void ImpostaRighePagina(int n) { righe_pagina_ = n > 0 ? n : 1; }

  // The face of the cells (one observer).
  void ImpostaOsservatoreGriglia(std::function<void(const CambioGriglia&)> f) {
    osservatore_griglia_ = std::move(f);
  }

 private:
  static constexpr Colore NessunColore = -1;
  // A row's cells: their texts one after another in one buffer, and per cell where its text
  // ends and its own background (NessunColore = not set). A full list holds thousands of rows
  // of a dozen short texts. No cells until one is set; then as many as the grid's columns.
  class CelleRiga {
   public:
    std::string_view Testo(std::size_t c) const {
      if (c >= celle_.size()) return {};
      const std::uint32_t inizio = c == 0 ? 0 : celle_[c - 1].Fine;
      return std::string_view(testo_).substr(inizio, celle_[c].Fine - inizio);
    }
    Colore Sfondo(std::size_t c) const { return c < celle_.size() ? celle_[c].Sfondo : NessunColore; }
    // False when the text is empty on a row without cells: nothing changed.
    bool ImpostaTesto(std::size_t c, std::string_view testo, std::size_t colonne);
    void ImpostaSfondo(std::size_t c, Colore colore, std::size_t colonne);
    void Tronca(std::size_t colonne);

   private:
    static constexpr std::size_t CaratteriPerCella = 6;
    struct Cella {
      std::uint32_t Fine;
      Colore Sfondo;
    };
    std::string testo_;
    std::vector<Cella> celle_;
  };
  struct Riga {
    CelleRiga Celle;
  };

  void ControllaRiga(int r) const;
  void ControllaColonna(int c) const;
  void Segnala(unsigned cosa, int r1 = 0, int c1 = 0, int r2 = -1, int c2 = -1);
  void ImpostaColore(Colore& campo, Colore c);
  void CorreggiIndici();
  void ImpostaCella(int r, int c, std::string_view testo);
  void ImpostaSfondo(int r, int c, Colore colore);
  void SpostaCorrente(int r, int c, bool estendi);
  int MisuraTesto(std::string_view testo) const;
  void Rettangolo(int& r1, int& c1, int& r2, int& c2) const;

  std::vector<Riga> righe_;
  int righe_totali_ = 0;
  int colonne_ = 0;
  int fisse_righe_ = 1, fisse_colonne_ = 1;
  std::vector<int> larghezze_;  // -1 = default
  // Per column, the header text whose measure is its width; empty for a column the format
  // string did not reach.
  std::vector<std::optional<std::string>> misure_formato_;
  std::vector<Allineamento> allineamenti_, allineamenti_fissi_;
  int altezza_min_ = 0;
  std::function<int(std::string_view)> misura_;

  Colore sfondo_ = RGB(255, 255, 255), sfondo_fisse_ = RGB(192, 192, 192), sfondo_sel_ = RGB(0, 0, 128),
         sfondo_vuoto_ = RGB(128, 128, 128), testo_ = RGB(0, 0, 0), testo_fisse_ = RGB(0, 0, 0),
         testo_sel_ = RGB(255, 255, 255), linee_ = RGB(192, 192, 192);
  Riempimento riempimento_ = Riempimento::Singolo;

  int riga_ = 1, col_ = 1, riga_sel_ = 1, col_sel_ = 1;
  bool shift_estende_righe_ = false;
  int top_ = 1, left_col_ = 1;
  int mouse_riga_ = 0, mouse_col_ = 0;
  int righe_pagina_ = 10;

  bool redraw_ = true;
  CambioGriglia in_sospeso_;
  std::function<void(const CambioGriglia&)> osservatore_griglia_;
};

// Default width and height of a row and column in twips.
constexpr int AltezzaRigaPredefinita = 240;
constexpr int LarghezzaColonnaPredefinita = 960;
constexpr int TwipPerPixel = 15;

}  // namespace quorvin
