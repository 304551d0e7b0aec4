#pragma once
// A PDF document of text lines and straight lines, written as the pages are drawn. Texts are
// Windows-1252 bytes in the standard Courier faces (every viewer and printer has them, with the
// same widths as "Courier New"), so nothing is embedded and nothing is converted.
// Positions are points from the page's top-left corner.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvin {

class DocumentoPdf {
 public:
  // Width of every character of the Courier faces, in ems.
  static constexpr double AvanzamentoEm = 0.6;

  DocumentoPdf(double larghezza, double altezza);

  // `x`, `linea` the start of the text on its baseline; blanks at either end cost nothing.
  void Testo(double x, double linea, bool grassetto, double punti, std::string_view testo);
  void Linea(double x1, double y1, double x2, double y2, double spessore);
  void NuovaPagina();
  // The whole file; the document takes nothing more.
  std::string Chiudi();

 private:
  void FineTesto();
  void ChiudiPagina();
  void Numero(double v);
  void Oggetto(std::string_view corpo);

  double altezza_;
  std::string foglio_;                  // the page's width and height as the file writes them
  std::string pagina_;                  // drawing operations of the page being drawn
  std::string file_;                    // everything written so far
  std::vector<std::size_t> posizioni_;  // where each object starts, by number - 1
  std::vector<int> pagine_;             // object number of each page
  bool inTesto_ = false;
  int fontTesto_ = -1;
  double puntiTesto_ = 0;
  double xTesto_ = 0, yTesto_ = 0;  // start of the last text line, in PDF coordinates
  double spessore_ = -1;
  bool chiuso_ = false;
};

}  // namespace quorvin
