#pragma once
// A printer for tests: it records every operation as one line of text and measures texts as a
// fixed-pitch font would (a character is 0.6 of the size wide, a line 1.2 of the size high).
// A failure can be set to happen at the N-th operation.
#include <string>
#include <utility>
#include <vector>

#include "platform/Stampante.h"

namespace quorvin {

class StampanteFinta : public Stampante {
 public:
  // A4 portrait with 3.5 mm margins unless told otherwise.
  explicit StampanteFinta(double larghezza = 203.0, double altezza = 290.0);

  // Operations as "Nome argomenti"; Print as "Print|text|" or "Print|text|;" (no line end).
  std::vector<std::string> Operazioni() const;
  // The texts printed on each page (index 0 = page 1), one entry per Print.
  struct Testo {
    int Pagina;
    double X, Y;
    std::string Contenuto;
    double Larghezza;
  };
  const std::vector<Testo>& Testi() const { return testi_; }
  int Pagine() const { return pagina_; }
  bool Finita() const { return finita_; }
  bool Annullata() const { return annullata_; }
  double DimensioneFont() const { return punti_; }
  bool Orizzontale() const { return orizzontale_; }
  // The n-th operation (1-based) and every later one throw.
  void FallisciAlPasso(int n) { fallisci_ = n; }

  void SetFontName(const std::string& nome) override;
  void SetFontSize(double punti) override;
  void SetFontBold(bool grassetto) override;
  void SetScaleMillimetri() override;
  void SetDrawWidth(int punti) override;
  void SetOrizzontale(bool orizzontale) override;
  double CurrentY() const override { return y_; }
  void SetCurrentX(double x) override;
  void SetCurrentY(double y) override;
  void Print(const std::string& testo, bool aCapo) override;
  void Line(double x1, double y1, double x2, double y2) override;
  void NewPage() override;
  void EndDoc() override;
  void KillDoc() override;
  double LarghezzaPagina() const override { return orizzontale_ ? altezza_ : larghezza_; }
  double AltezzaPagina() const override { return orizzontale_ ? larghezza_ : altezza_; }
  double TextWidth(const std::string& testo) const override;
  double TextHeight() const override;

 private:
  // An operation kept as its parts; the text form is made only when a test asks for it.
  struct Passo {
    Passo(const char* nome, std::string testo = {}, double a = 0, double b = 0, double c = 0, double d = 0,
          int numeri = 0)
        : Nome(nome), Testo(std::move(testo)), A(a), B(b), C(c), D(d), Numeri(numeri) {}
    const char* Nome;
    std::string Testo;
    double A, B, C, D;
    int Numeri;  // how many of A..D belong to it
  };
  void Registra(Passo passo);
  double larghezza_, altezza_;
  double punti_ = 10;
  bool orizzontale_ = false;
  double x_ = 0, y_ = 0;
  int pagina_ = 1;
  bool finita_ = false, annullata_ = false;
  int fallisci_ = 0;
  std::vector<Passo> operazioni_;
  std::vector<Testo> testi_;
};

}  // namespace quorvin
