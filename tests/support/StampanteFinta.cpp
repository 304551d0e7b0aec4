/*
 * Simulates a print job in memory: operations become steps in one list, with a cursor, page number
 * and font size tracked beside it. Except for KillDoc, an operation passes through Registra first
 * and changes that state only afterwards, so one that throws leaves cursor, page and flags as they
 * were. Operazioni turns the steps into text on request, and the measuring functions depend on the
 * font size last set.
 */
#include "support/StampanteFinta.h"

#include <charconv>

namespace quorvin {

namespace {
// A point is 1/72 inch, so 10 points are about 3.53 mm.
constexpr double MmPerPunto = 25.4 / 72.0;

// "%g" in every locale: the recorded steps read the same on a desktop with a decimal comma.
std::string Numero(double v) {
  char b[32];
  const auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::general, 6);
  return std::string(b, r.ptr);
}
}  // namespace

StampanteFinta::StampanteFinta(double larghezza, double altezza) : larghezza_(larghezza), altezza_(altezza) {
  // A full list's job without regrowing.
  operazioni_.reserve(16384);
  testi_.reserve(8192);
}

void StampanteFinta::Registra(Passo passo) {
  operazioni_.push_back(std::move(passo));
  // The step is stored before the count is compared, so the failing one is in the list too. With 3
  // set, the third step throws, and as the list never shrinks, so does each later one. Zero turns
  // this off.
  if (fallisci_ > 0 && static_cast<int>(operazioni_.size()) >= fallisci_) throw ErroreStampa("Stampante non pronta");
}

std::vector<std::string> StampanteFinta::Operazioni() const {
  std::vector<std::string> v;
  v.reserve(operazioni_.size());
  for (const Passo& p : operazioni_) {
    std::string s = p.Nome;
    if (s == "Print") {
      s += "|" + testi_[static_cast<std::size_t>(p.B)].Contenuto + (p.A != 0 ? "|" : "|;");
    } else if (s == "Line") {
      s += " " + Numero(p.A) + "," + Numero(p.B) + "-" + Numero(p.C) + "," + Numero(p.D);
    } else if (!p.Testo.empty()) {
      s += " " + p.Testo;
    } else if (p.Numeri == 1) {
      // The count tells a zero argument from none: FontBold 0 keeps its number, while NewPage
      // stays bare.
      s += " " + Numero(p.A);
    }
    v.push_back(std::move(s));
  }
  return v;
}

void StampanteFinta::SetFontName(const std::string& nome) { Registra({"FontName", nome}); }
void StampanteFinta::SetFontSize(double punti) {
  Registra({"FontSize", {}, punti, 0, 0, 0, 1});
  punti_ = punti;
}
void StampanteFinta::SetFontBold(bool grassetto) { Registra({"FontBold", {}, grassetto ? 1.0 : 0.0, 0, 0, 0, 1}); }
void StampanteFinta::SetScaleMillimetri() { Registra({"ScaleMode", "mm"}); }
void StampanteFinta::SetDrawWidth(int punti) { Registra({"DrawWidth", {}, static_cast<double>(punti), 0, 0, 0, 1}); }
void StampanteFinta::SetOrizzontale(bool orizzontale) {
  Registra({"Orientation", orizzontale ? "landscape" : "portrait"});
  orizzontale_ = orizzontale;
}
void StampanteFinta::SetCurrentX(double x) {
  Registra({"CurrentX", {}, x, 0, 0, 0, 1});
  x_ = x;
}
void StampanteFinta::SetCurrentY(double y) {
  Registra({"CurrentY", {}, y, 0, 0, 0, 1});
  y_ = y;
}

void StampanteFinta::Print(const std::string& testo, bool aCapo) {
  // The text is kept once, in testi_; the step points at it.
  Registra({"Print", {}, aCapo ? 1.0 : 0.0, static_cast<double>(testi_.size())});
  const double w = TextWidth(testo);
  // The cursor still marks the start of the text here; it moves only below.
  testi_.push_back({pagina_, x_, y_, testo, w});
  if (aCapo) {
    x_ = 0;
    y_ += TextHeight();
  } else {
    x_ += w;
  }
}

void StampanteFinta::Line(double x1, double y1, double x2, double y2) { Registra({"Line", {}, x1, y1, x2, y2, 4}); }

void StampanteFinta::NewPage() {
  Registra({"NewPage"});
  ++pagina_;
  x_ = 0, y_ = 0;
}

void StampanteFinta::EndDoc() {
  Registra({"EndDoc"});
  finita_ = true;
}

void StampanteFinta::KillDoc() {
  operazioni_.push_back({"KillDoc"});  // aborting never fails
  annullata_ = true;
}

double StampanteFinta::TextWidth(const std::string& testo) const {
  // Counts bytes, not characters: at size 10, four bytes give 4 * 0.6 * 10 * 0.3528, about 8.47
  // mm.
  return static_cast<double>(testo.size()) * 0.6 * punti_ * MmPerPunto;
}

double StampanteFinta::TextHeight() const { return 1.2 * punti_ * MmPerPunto; }

}  // namespace quorvin
