/*
 * Prints text and lines placed in millimetres, to a printer or a PDF file, through one painter
 * opened at first use. Print turns text into glyph indexes and positions that pile up in shared
 * lists, and Svuota draws them as a single run. Whatever ends a run, be it a font change, a new
 * page or the end of the document, has to call Svuota first. Once EndDoc or KillDoc has closed the
 * job, drawing throws ErroreStampa.
 */
#include "qt/StampanteQt.h"

#include <QFile>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPageLayout>
#include <QPageSize>
#include <QPen>
#include <QPrinterInfo>

#include "qt/Testo1252.h"

namespace quorvin {

// An empty file name keeps the printer and its own paper; a name switches the job to PDF on A4.
StampanteQt::StampanteQt(const QString& filePdf) : printer_(QPrinter::HighResolution) {
  if (!filePdf.isEmpty()) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(filePdf);
    printer_.setPageSize(QPageSize(QPageSize::A4));
  }
  // Coordinates start at the corner of the printable area, the same area that LarghezzaPagina and
  // AltezzaPagina measure.
  printer_.setFullPage(false);
  font_.setStyleHint(QFont::TypeWriter);
}

// A job begun but never ended is cancelled rather than finished.
StampanteQt::~StampanteQt() {
  if (pittore_ && pittore_->isActive() && !chiusa_) KillDoc();
}

bool StampanteQt::StampantePredefinita() { return !QPrinterInfo::defaultPrinter().isNull(); }

QPainter& StampanteQt::Pittore() {
  if (chiusa_) throw ErroreStampa("Lavoro di stampa chiuso");
  if (!pittore_) {
    pittore_ = std::make_unique<QPainter>();
    if (!pittore_->begin(&printer_)) throw ErroreStampa("Stampante non pronta");
    pittore_->setFont(font_);
  }
  return *pittore_;
}

void StampanteQt::PreparaGlifi() const {
  if (glifi_pronti_) return;
  // Set before the work, so a font that yields no usable glyph table is tried once and not at each
  // call; the invalid grezzo_ then sends Print and the measures to QFontMetricsF.
  glifi_pronti_ = true;
  // A point is 1/72 inch: 12 points at 600 dpi make 100 pixels.
  const double pixel = font_.pointSizeF() * printer_.resolution() / 72.0;
  grezzo_ = QRawFont::fromFont(font_);
  grezzo_.setPixelSize(pixel);
  std::string tutti(256, '\0');
  for (int i = 0; i < 256; ++i) tutti[static_cast<std::size_t>(i)] = static_cast<char>(i);
  const QString testo = DaWindows1252(tutti);
  const QVector<quint32> indici = grezzo_.glyphIndexesForString(testo);
  // The tables are indexed by byte, which works only when each of the 256 characters gave exactly
  // one glyph.
  if (indici.size() != 256) {
    grezzo_ = QRawFont();
    return;
  }
  const QVector<QPointF> avanzamenti = grezzo_.advancesForGlyphIndexes(indici);
  for (int i = 0; i < 256; ++i) {
    glifo_[i] = indici[i];
    avanzamento_[i] = avanzamenti[i].x();
  }
  ascendente_ = grezzo_.ascent();
  altezza_ = grezzo_.ascent() + grezzo_.descent() + 1;
}

double StampanteQt::Glifi(const std::string& testo, QPointF origine, QVector<quint32>& indici,
                          QVector<QPointF>& posizioni) const {
  double larghezza = 0;
  for (char c : testo) {
    const auto b = static_cast<unsigned char>(c);
    // Blanks only move the pen: the padded columns cost the document nothing.
    if (b != ' ' && b != 0) {
      indici.push_back(glifo_[b]);
      posizioni.push_back(origine + QPointF(larghezza, 0));
    }
    larghezza += avanzamento_[b];
  }
  return larghezza;
}

void StampanteQt::Svuota() {
  if (indici_.isEmpty() || !pittore_ || chiusa_) {
    indici_.clear();
    posizioni_.clear();
    return;
  }
  QGlyphRun run;
  run.setRawFont(grezzo_);
  run.setGlyphIndexes(indici_);
  run.setPositions(posizioni_);
  pittore_->drawGlyphRun(QPointF(0, 0), run);
  indici_.clear();
  posizioni_.clear();
}

double StampanteQt::Px(double mm) const { return mm / 25.4 * printer_.resolution(); }
double StampanteQt::Mm(double px) const { return px * 25.4 / printer_.resolution(); }

void StampanteQt::SetFontName(const std::string& nome) {
  // The waiting glyph indexes belong to the old font, so they are drawn before it changes.
  Svuota();
  font_.setFamily(DaWindows1252(nome));
  glifi_pronti_ = false;
  if (pittore_) pittore_->setFont(font_);
}

void StampanteQt::SetFontSize(double punti) {
  Svuota();
  font_.setPointSizeF(punti);
  glifi_pronti_ = false;
  if (pittore_) pittore_->setFont(font_);
}

void StampanteQt::SetFontBold(bool grassetto) {
  Svuota();
  font_.setBold(grassetto);
  glifi_pronti_ = false;
  if (pittore_) pittore_->setFont(font_);
}

void StampanteQt::SetOrizzontale(bool orizzontale) {
  if (pittore_) return;  // the page is already begun
  printer_.setPageOrientation(orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void StampanteQt::Print(const std::string& testo, bool aCapo) {
  QPainter& p = Pittore();
  PreparaGlifi();
  double larghezza = 0;
  if (grezzo_.isValid()) {
    larghezza = Glifi(testo, QPointF(Px(x_), Px(y_) + ascendente_), indici_, posizioni_);
  } else {
    const QString t = DaWindows1252(testo);
    const QFontMetricsF fm(font_, &printer_);
    if (!t.isEmpty()) p.drawText(QPointF(Px(x_), Px(y_) + fm.ascent()), t);
    larghezza = fm.horizontalAdvance(t);
  }
  // A line end returns to the left edge and goes down one text height; otherwise the next text
  // continues where this one stopped.
  if (aCapo) {
    x_ = 0;
    y_ += TextHeight();
  } else {
    x_ += Mm(larghezza);
  }
}

void StampanteQt::Line(double x1, double y1, double x2, double y2) {
  QPainter& p = Pittore();
  // A dot of the drawn width is a dot of a 300 dpi printer, whatever this one's resolution.
  p.setPen(QPen(Qt::black, spessore_ * printer_.resolution() / 300.0));
  p.drawLine(QPointF(Px(x1), Px(y1)), QPointF(Px(x2), Px(y2)));
}

void StampanteQt::NewPage() {
  Pittore();
  // Text still waiting belongs to the page being left.
  Svuota();
  if (!printer_.newPage()) throw ErroreStampa("Stampante non pronta");
  x_ = y_ = 0;
}

void StampanteQt::EndDoc() {
  Pittore();
  Svuota();
  if (!pittore_->end()) throw ErroreStampa("Stampante non pronta");
  chiusa_ = true;
}

void StampanteQt::KillDoc() {
  if (chiusa_) return;
  indici_.clear();
  posizioni_.clear();
  // The abort comes before end(), which would otherwise complete the document normally.
  printer_.abort();
  if (pittore_ && pittore_->isActive()) pittore_->end();
  chiusa_ = true;
  // A file job leaves no half document behind.
  if (printer_.outputFormat() == QPrinter::PdfFormat) QFile::remove(printer_.outputFileName());
}

double StampanteQt::LarghezzaPagina() const { return printer_.pageLayout().paintRect(QPageLayout::Millimeter).width(); }

double StampanteQt::AltezzaPagina() const { return printer_.pageLayout().paintRect(QPageLayout::Millimeter).height(); }

double StampanteQt::TextWidth(const std::string& testo) const {
  PreparaGlifi();
  if (!grezzo_.isValid()) return Mm(QFontMetricsF(font_, &printer_).horizontalAdvance(DaWindows1252(testo)));
  double larghezza = 0;
  // These are the advances Print uses, blanks included, so the width equals the distance x_ moves.
  for (char c : testo) larghezza += avanzamento_[static_cast<unsigned char>(c)];
  return Mm(larghezza);
}

double StampanteQt::TextHeight() const {
  PreparaGlifi();
  if (!grezzo_.isValid()) return Mm(QFontMetricsF(font_, &printer_).height());
  return Mm(altezza_);
}

}  // namespace quorvin
