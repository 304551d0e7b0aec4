#include "tools/Stampa.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/Numeri.h"
#include "data/Testo.h"

namespace quorvin {

namespace {

std::string NumeroPagina(int pagina) { return "Pag.  " + std::to_string(pagina); }

// The page number at `x`, or further left when a longer number would pass the page's edge.
void StampaNumeroPagina(Stampante& p, int pagina, double x) {
  const std::string testo = NumeroPagina(pagina);
  p.SetCurrentX(std::min(x, p.LarghezzaPagina() - p.TextWidth(testo)));
  p.Print(testo, true);
}

// Column widths of a layout from its titles: the name column 18, the others their title and
// two, at least 9 except column 0.
int Larghezza(std::string_view titolo, int c) {
  const std::string t = Trim(titolo);
  int w = Maiuscolo(t) == "CANALE" ? 18 : static_cast<int>(titolo.size()) + 2;
  if (c > 0 && w < 9) w = 9;
  return w;
}

// Appends `t` cut or padded with blanks to `w` characters.
void AggiungiFisso(std::string& riga, std::string_view t, int w) {
  const auto n = static_cast<std::size_t>(std::max(w, 0));
  riga.append(t, 0, std::min(n, t.size()));
  if (t.size() < n) riga.append(n - t.size(), ' ');
}

// Appends `t` right-aligned in `w` characters. The grid pads names and titles with blanks,
// which would push the text itself out of its column, so they go first; a text still too long
// keeps its first `w` characters, where a name says the most.
void AggiungiADestra(std::string& riga, std::string_view t, int w) {
  const auto n = static_cast<std::size_t>(std::max(w, 0));
  t = t.substr(0, t.find_last_not_of(' ') + 1);
  if (t.size() >= n) {
    riga.append(t, 0, n);
  } else {
    riga.append(n - t.size(), ' ').append(t);
  }
}

// A frame taller than the page is drawn down to the page's end.
double AltezzaCornice(int righe, double passo, const Stampante& p) {
  return std::min((righe + 5) * passo, p.AltezzaPagina());
}

bool RigaVuota(const Grid& g, int r) {
  const std::string t = Trim(g.TextMatrix(r, 1));
  return t.empty() || t == "0";
}

struct Tabella {
  Grid& g;
  Stampante& p;
  std::vector<int> W;
  std::string intestazione;
  double H = 0;
  int pagina = 0;
  int contatore = 0;

  void Intestazione() {
    p.SetDrawWidth(5);
    ++pagina;
    p.SetCurrentY(5);
    p.SetFontBold(true);
    StampaNumeroPagina(p, pagina, 190);
    p.Line(0, 10, 0, H);
    p.Line(204, 10, 204, H);
    p.Line(0, 10, 204, 10);
    p.Line(0, 14, 204, 14);
    p.SetDrawWidth(1);
    for (double x : {14, 46, 70, 87, 104, 121, 138, 155, 172, 190}) p.Line(x, 14, x, H);
    p.SetCurrentX(0);
    p.SetCurrentY(10);
    p.Print(intestazione, true);
    p.Print("", true);
    p.SetFontBold(false);
    contatore = 1;
    p.SetCurrentY(16);
  }
};

}  // namespace

void PreparaStampante(Stampante& p) {
  p.SetFontName("Courier New");
  p.SetFontSize(8);
  p.SetScaleMillimetri();
}

void StampaTabella(Grid& g, int prima, int ultima, int righePerPagina, Stampante& p) {
  Tabella t{g, p, {}, {}, AltezzaCornice(righePerPagina, 3.2, p)};
  g.SetRow(0);
  for (int c = 0; c < g.Cols(); ++c) {
    g.SetCol(c);
    const std::string titolo = Trim(g.Text());
    t.W.push_back(Larghezza(titolo, c));
    t.intestazione += " " + Fisso(titolo, static_cast<std::size_t>(t.W.back()));
  }
  t.Intestazione();
  std::string riga;
  for (int i = std::max(prima, 1); i <= ultima && i < g.Rows(); ++i) {
    if (RigaVuota(g, i)) continue;
    if (t.contatore > righePerPagina || p.CurrentY() + p.TextHeight() > p.AltezzaPagina()) {
      p.NewPage();
      t.Intestazione();
    }
    // The whole line in one call: the same text, a tenth of the printer's work.
    riga.clear();
    for (int c = 0; c < g.Cols(); ++c) {
      riga += ' ';
      AggiungiFisso(riga, g.TextMatrix(i, c), t.W[static_cast<std::size_t>(c)] - 1);
      riga += ' ';
    }
    p.Print(riga, true);
    ++t.contatore;
  }
  p.EndDoc();
}

void StampaNomi(Grid& g, const Dati& d, int prima, int ultima, int righePerPagina, Stampante& p) {
  // The frame reaches the foot of a full column: its lines start below the heading (on later
  // pages, below the heading's empty line) and each is half a millimetre and a line high.
  const double inizio = std::max(16.0, 10 + 2 * p.TextHeight());
  const double H = std::min(inizio + righePerPagina * (0.5 + p.TextHeight()), p.AltezzaPagina());
  const std::string intestazione = "  Prog.  SAT  Canale";
  int pagina = 0, contatore = 0;
  double colonna = 10;
  auto intesta = [&] {
    p.SetDrawWidth(5);
    ++pagina;
    p.SetCurrentY(5);
    p.SetFontBold(true);
    StampaNumeroPagina(p, pagina, 178);
    for (double x : {10, 70, 130, 190}) p.Line(x, 10, x, H);
    p.Line(10, 10, 190, 10);
    p.Line(10, 14, 190, 14);
    p.SetDrawWidth(1);
    for (double x : {24, 32, 84, 92, 144, 152}) p.Line(x, 14, x, H);
    for (double x : {10, 70, 130}) {
      p.SetCurrentX(x);
      p.SetCurrentY(10);
      p.Print(intestazione, true);
    }
    p.Print("", true);
    p.SetFontBold(false);
    contatore = 1;
    colonna = 10;
  };
  g.SetRow(0);
  intesta();
  p.SetCurrentY(16);
  std::string riga;
  for (int i = std::max(prima, 1); i <= ultima && i < g.Rows(); ++i) {
    if (Trim(g.TextMatrix(i, 1)).empty()) continue;
    const std::int64_t tp = LeggiIntero(g.TextMatrix(i, 2));
    char lettera = ' ';
    if (tp >= 1 && tp <= SlotTransponder) {
      lettera = static_cast<char>(65 + (d.Transponder[static_cast<std::size_t>(tp)].Record.Flag() & 0xF8) / 8);
    }
    riga.assign("   ").append(g.TextMatrix(i, 0)).append("   ").append(1, lettera).append("   ").append(g.TextMatrix(i, 1));
    if (contatore > righePerPagina || p.CurrentY() + 0.5 + p.TextHeight() > p.AltezzaPagina()) {
      contatore = 1;
      colonna += 60;
      p.SetCurrentY(16);
      if (colonna > 130) {
        p.NewPage();
        intesta();
      }
    }
    p.SetCurrentX(colonna);
    p.SetCurrentY(p.CurrentY() + 0.5);
    p.Print(riga, true);
    ++contatore;
  }
  p.EndDoc();
}

void StampaListaSDX(Grid& g, int ultimaRiga, Stampante& p) {
  p.SetFontName("Courier");
  p.SetFontSize(10);
  ultimaRiga = std::min(ultimaRiga, g.Rows() - 1);
  std::vector<int> W;
  int totale = 0;
  for (int c = 0; c < g.Cols(); ++c) {
    W.push_back(Larghezza(g.TextMatrix(0, c), c));
    totale += W.back();
  }
  const std::string campione(static_cast<std::size_t>(totale), 'M');
  if (p.TextWidth(campione) > p.LarghezzaPagina()) {
    p.SetOrizzontale(true);
    for (double punti = 9.5; punti >= 4 && p.TextWidth(campione) > p.LarghezzaPagina(); punti -= 0.5) {
      p.SetFontSize(punti);
    }
  }
  std::string intestazione, riga;
  int contatore = 0;
  for (int r = 0; r <= ultimaRiga; ++r) {
    if (RigaVuota(g, r)) continue;
    if (contatore >= 2 && p.CurrentY() + p.TextHeight() > p.AltezzaPagina()) {
      p.NewPage();
      p.Print(intestazione, false);
      p.Print("", true);
      p.Print("", true);
      contatore = 2;
    }
    riga.clear();
    for (int c = 0; c < g.Cols(); ++c) {
      const std::string_view t = g.TextMatrix(r, c);
      const int w = W[static_cast<std::size_t>(c)];
      if (r == 0) AggiungiADestra(intestazione, t, w);
      AggiungiADestra(riga, t, w - 1);
      riga += ' ';
    }
    p.Print(riga, false);
    ++contatore;
    if (contatore > 75) {
      p.NewPage();
      p.Print(intestazione, false);
      contatore = 1;
    }
    if (contatore == 1) {
      p.Print("", true);
      ++contatore;
    }
    p.Print("", true);
  }
  // The grid's current cell is left where the walk ended, set once rather than per cell.
  if (ultimaRiga >= 0) {
    g.SetRow(ultimaRiga);
    g.SetCol(g.Cols() - 1);
  }
  p.EndDoc();
}

}  // namespace quorvin
