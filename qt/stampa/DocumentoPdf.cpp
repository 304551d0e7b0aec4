/*
 * Builds a PDF as one growing string, with each page's drawing operations gathered apart and
 * appended as a stream once the page is finished. Text and line calls take positions from the top
 * edge and turn them into PDF coordinates, which grow upwards from the bottom. The state already
 * written to the page (font, size, line width, last text position) is remembered, so only changes
 * are output. Every object records its byte offset as it is written, and closing the document
 * turns those offsets into the cross-reference table. After closing, drawing calls do nothing.
 */
#include "qt/stampa/DocumentoPdf.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace quorvin {

namespace {

// Objects written first: the two faces and the resources every page shares.
constexpr int Catalogo = 1, Pagine = 2, Risorse = 5;

// What a byte becomes inside a PDF string: 0 blank, 1 itself, 2 escaped. Control codes and the
// codes Windows-1252 leaves unassigned have no glyph in the faces and print as blanks.
constexpr std::array<unsigned char, 256> Classi = [] {
  std::array<unsigned char, 256> c{};
  for (int b = 0; b < 256; ++b) c[static_cast<std::size_t>(b)] = 1;
  for (int b = 0; b <= 32; ++b) c[static_cast<std::size_t>(b)] = 0;
  for (int b : {127, 129, 141, 143, 144, 157}) c[static_cast<std::size_t>(b)] = 0;
  for (int b : {'(', ')', '\\'}) c[static_cast<std::size_t>(b)] = 2;
  return c;
}();

// The cast matters where char is signed: an accented letter would otherwise index below zero.
unsigned char Classe(char b) { return Classi[static_cast<unsigned char>(b)]; }

long long Centesimi(double v) { return std::llround(v * 100); }

// Hundredths of a point are far below a printer's dot, and keep the file short.
void AggiungiNumero(std::string& s, double v) {
  // Rounding comes before the sign test, so -0.001 gives "0" and not "-0". The sign is written by
  // itself because -0.05 has a whole part of 0, which would lose it: -5 hundredths become "-",
  // "0", ".05".
  long long c = Centesimi(v);
  if (c < 0) {
    s += '-';
    c = -c;
  }
  char testo[24];
  auto r = std::to_chars(testo, testo + sizeof testo, c / 100);
  s.append(testo, r.ptr);
  if (const long long f = c % 100; f != 0) {
    s += '.';
    s += static_cast<char>('0' + f / 10);
    if (f % 10 != 0) s += static_cast<char>('0' + f % 10);
  }
}

}  // namespace

void DocumentoPdf::Numero(double v) { AggiungiNumero(pagina_, v); }

DocumentoPdf::DocumentoPdf(double larghezza, double altezza) : altezza_(altezza) {
  file_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  // The two reserved slots make the next objects 3, 4 and 5, the numbers that the resources and
  // pages refer to.
  posizioni_.assign(2, 0);  // catalogue and page tree, written at the end
  Oggetto("<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>");
  Oggetto("<< /Type /Font /Subtype /Type1 /BaseFont /Courier-Bold /Encoding /WinAnsiEncoding >>");
  Oggetto("<< /Font << /F0 3 0 R /F1 4 0 R >> /ProcSet [/PDF /Text] >>");
  pagina_.reserve(64 * 1024);
  // Every page has the same size.
  AggiungiNumero(foglio_, larghezza);
  foglio_ += ' ';
  AggiungiNumero(foglio_, altezza);
}

void DocumentoPdf::Oggetto(std::string_view corpo) {
  // The offset is taken before the header is written, and the new size of the list is the object's
  // number.
  posizioni_.push_back(file_.size());
  file_ += std::to_string(posizioni_.size());
  file_ += " 0 obj\n";
  file_ += corpo;
  file_ += "\nendobj\n";
}

void DocumentoPdf::Testo(double x, double linea, bool grassetto, double punti, std::string_view testo) {
  if (chiuso_) return;
  std::size_t inizio = 0, fine = testo.size();
  while (inizio < fine && Classe(testo[inizio]) == 0) ++inizio;
  while (fine > inizio && Classe(testo[fine - 1]) == 0) --fine;
  if (inizio == fine) return;
  // Skipped leading blanks still move the start: three of them at 10 points add 3 * 0.6 * 10 = 18
  // points.
  x += static_cast<double>(inizio) * AvanzamentoEm * punti;
  if (!inTesto_) {
    pagina_ += "BT\n";
    inTesto_ = true;
    // BT puts the text position back at the origin, and a new page has no font selected, so the
    // font is named again.
    fontTesto_ = -1;
    xTesto_ = yTesto_ = 0;
  }
  const int font = grassetto ? 1 : 0;
  if (font != fontTesto_ || punti != puntiTesto_) {
    pagina_ += font ? "/F1 " : "/F0 ";
    Numero(punti);
    pagina_ += " Tf\n";
    fontTesto_ = font;
    puntiTesto_ = punti;
  }
  // A line starts where the last one started, moved: the moves are exact in hundredths.
  const double px = static_cast<double>(Centesimi(x)) / 100,
               py = static_cast<double>(Centesimi(altezza_ - linea)) / 100;
  Numero(px - xTesto_);
  pagina_ += ' ';
  Numero(py - yTesto_);
  pagina_ += " Td (";
  xTesto_ = px;
  yTesto_ = py;
  for (std::size_t i = inizio; i < fine; ++i) {
    const char b = testo[i];
    switch (Classe(b)) {
      case 0:
        pagina_ += ' ';
        break;
      case 2:
        pagina_ += '\\';
        [[fallthrough]];
      default:
        pagina_ += b;
    }
  }
  pagina_ += ") Tj\n";
}

void DocumentoPdf::FineTesto() {
  if (!inTesto_) return;
  pagina_ += "ET\n";
  inTesto_ = false;
}

void DocumentoPdf::Linea(double x1, double y1, double x2, double y2, double spessore) {
  if (chiuso_) return;
  // Path operators are not allowed between BT and ET.
  FineTesto();
  if (spessore != spessore_) {
    Numero(spessore);
    pagina_ += " w\n";
    spessore_ = spessore;
  }
  Numero(x1);
  pagina_ += ' ';
  Numero(altezza_ - y1);
  pagina_ += " m ";
  Numero(x2);
  pagina_ += ' ';
  Numero(altezza_ - y2);
  pagina_ += " l S\n";
}

void DocumentoPdf::ChiudiPagina() {
  FineTesto();
  // The length counts the operations alone, without the line break before endstream.
  Oggetto("<< /Length " + std::to_string(pagina_.size()) + " >>\nstream\n" + pagina_ + "\nendstream");
  // The first page gets stream 6 and page object 7, the next one 8 and 9.
  const std::size_t contenuto = posizioni_.size();
  Oggetto("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + foglio_ + "] /Resources " +
          std::to_string(Risorse) + " 0 R /Contents " + std::to_string(contenuto) + " 0 R >>");
  pagine_.push_back(static_cast<int>(posizioni_.size()));
  pagina_.clear();
  spessore_ = -1;  // every page starts with the default state
}

void DocumentoPdf::NuovaPagina() {
  if (!chiuso_) ChiudiPagina();
}

std::string DocumentoPdf::Chiudi() {
  if (chiuso_) return {};
  // The page in progress is always written, even if blank, so the page tree has at least one
  // entry.
  ChiudiPagina();
  chiuso_ = true;
  std::string figli;
  for (int p : pagine_) figli += std::to_string(p) + " 0 R ";
  posizioni_[Catalogo - 1] = file_.size();
  file_ += "1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n";
  posizioni_[Pagine - 1] = file_.size();
  file_ += "2 0 obj\n<< /Type /Pages /Kids [" + figli + "] /Count " + std::to_string(pagine_.size()) +
           " >>\nendobj\n";
  const std::size_t xref = file_.size();
  file_ += "xref\n0 " + std::to_string(posizioni_.size() + 1) + "\n0000000000 65535 f \n";
  char riga[24];
  for (std::size_t p : posizioni_) {
    // Each entry must be exactly 20 bytes, which is why a blank precedes the line feed.
    std::snprintf(riga, sizeof riga, "%010zu 00000 n \n", p);
    file_ += riga;
  }
  file_ += "trailer\n<< /Size " + std::to_string(posizioni_.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
  return std::move(file_);
}

}  // namespace quorvin
