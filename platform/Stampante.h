#pragma once
// The printer as the print commands use it: a pen with a font and a current position on the
// printable area of the page, in millimetres from its top-left corner. Every operation throws
// ErroreStampa when the printer fails; the caller then aborts the job with KillDoc.
#include <stdexcept>
#include <string>

namespace quorvin {

struct ErroreStampa : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Stampante {
 public:
  virtual ~Stampante() = default;

  virtual void SetFontName(const std::string& nome) = 0;
  virtual void SetFontSize(double punti) = 0;
  virtual void SetFontBold(bool grassetto) = 0;
  // Positions are always millimetres; the call is kept because the layouts ask for it.
  virtual void SetScaleMillimetri() = 0;
  // Width of the lines drawn, in printer dots.
  virtual void SetDrawWidth(int punti) = 0;
  // Landscape or portrait; only before anything is printed on the first page.
  virtual void SetOrizzontale(bool orizzontale) = 0;

  virtual double CurrentY() const = 0;
  virtual void SetCurrentX(double x) = 0;
  virtual void SetCurrentY(double y) = 0;

  // Prints at the current position. With aCapo the position moves to x 0, one line height
  // lower; without, it moves right by the text's width.
  virtual void Print(const std::string& testo, bool aCapo) = 0;
  virtual void Line(double x1, double y1, double x2, double y2) = 0;
  virtual void NewPage() = 0;
  // Sends the job to the printer.
  virtual void EndDoc() = 0;
  // Drops the job: nothing is printed.
  virtual void KillDoc() = 0;

  // The printable area and the size of a text in the current font, in millimetres.
  virtual double LarghezzaPagina() const = 0;
  virtual double AltezzaPagina() const = 0;
  virtual double TextWidth(const std::string& testo) const = 0;
  virtual double TextHeight() const = 0;
};

}  // namespace quorvin
