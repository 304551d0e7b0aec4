#include "platform/StampanteFinta.h"

#include <cstdio>

namespace quorvin {

namespace {
constexpr double MmPerPunto = 25.4 / 72.0;

std::string Numero(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}
}  // namespace

StampanteFinta::StampanteFinta(double larghezza, double altezza) : larghezza_(larghezza), altezza_(altezza) {}

void StampanteFinta::Registra(std::string operazione) {
  operazioni_.push_back(std::move(operazione));
  if (fallisci_ > 0 && static_cast<int>(operazioni_.size()) >= fallisci_) throw ErroreStampa("Stampante non pronta");
}

void StampanteFinta::SetFontName(const std::string& nome) { Registra("FontName " + nome); }
void StampanteFinta::SetFontSize(double punti) {
  Registra("FontSize " + Numero(punti));
  punti_ = punti;
}
void StampanteFinta::SetFontBold(bool grassetto) { Registra(grassetto ? "FontBold 1" : "FontBold 0"); }
void StampanteFinta::SetScaleMillimetri() { Registra("ScaleMode mm"); }
void StampanteFinta::SetDrawWidth(int punti) { Registra("DrawWidth " + std::to_string(punti)); }
void StampanteFinta::SetOrizzontale(bool orizzontale) {
  Registra(orizzontale ? "Orientation landscape" : "Orientation portrait");
  orizzontale_ = orizzontale;
}
void StampanteFinta::SetCurrentX(double x) {
  Registra("CurrentX " + Numero(x));
  x_ = x;
}
void StampanteFinta::SetCurrentY(double y) {
  Registra("CurrentY " + Numero(y));
  y_ = y;
}

void StampanteFinta::Print(const std::string& testo, bool aCapo) {
  Registra("Print|" + testo + (aCapo ? "|" : "|;"));
  const double w = TextWidth(testo);
  testi_.push_back({pagina_, x_, y_, testo, w});
  if (aCapo) {
    x_ = 0;
    y_ += TextHeight();
  } else {
    x_ += w;
  }
}

void StampanteFinta::Line(double x1, double y1, double x2, double y2) {
  Registra("Line " + Numero(x1) + "," + Numero(y1) + "-" + Numero(x2) + "," + Numero(y2));
}

void StampanteFinta::NewPage() {
  Registra("NewPage");
  ++pagina_;
  x_ = 0, y_ = 0;
}

void StampanteFinta::EndDoc() {
  Registra("EndDoc");
  finita_ = true;
}

void StampanteFinta::KillDoc() {
  operazioni_.push_back("KillDoc");  // aborting never fails
  annullata_ = true;
}

double StampanteFinta::TextWidth(const std::string& testo) const {
  return static_cast<double>(testo.size()) * 0.6 * punti_ * MmPerPunto;
}

double StampanteFinta::TextHeight() const { return 1.2 * punti_ * MmPerPunto; }

}  // namespace quorvin
