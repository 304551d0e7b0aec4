#include "qt/stampa/StampanteQt.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <QFile>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPageLayout>
#include <QPageSize>
#include <QPen>
#include <QPrinterInfo>

#include "qt/Testo1252.h"

namespace quorvin {

StampanteQt::StampanteQt(const QString& filePdf) : printer_(QPrinter::HighResolution) {
  if (!filePdf.isEmpty()) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(filePdf);
    printer_.setPageSize(QPageSize(QPageSize::A4));
  }
  printer_.setFullPage(false);
  risoluzione_ = printer_.resolution();
  font_.setStyleHint(QFont::TypeWriter);
}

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

double StampanteQt::Avanzamento(unsigned char b) const {
  double& a = glifi_->Avanzamento[b];
  if (a < 0) {
    // Measured on first use: a list uses a few dozen of the 256 characters.
    QPointF avanzamento;
    glifi_->Grezzo.advancesForGlyphIndexes(&glifi_->Glifo[b], &avanzamento, 1);
    // Whole device dots a character: every glyph of a line then moves by the same short
    // number in the document, and the widths the layouts measure are the ones drawn.
    a = std::max(0.0, std::round(avanzamento.x()));
  }
  return a;
}

void StampanteQt::PreparaGlifi() const {
  if (glifi_) return;
  for (const auto& t : tabelle_) {
    if (t->Famiglia == font_.family() && t->Punti == font_.pointSizeF() && t->Grassetto == font_.bold()) {
      glifi_ = t.get();
      return;
    }
  }
  auto t = std::make_unique<TabellaGlifi>();
  std::fill(std::begin(t->Avanzamento), std::end(t->Avanzamento), -1.0);
  t->Famiglia = font_.family();
  t->Punti = font_.pointSizeF();
  t->Grassetto = font_.bold();
  t->Grezzo = QRawFont::fromFont(font_);
  t->Grezzo.setPixelSize(font_.pointSizeF() * risoluzione_ / 72.0);
  std::string tutti(256, '\0');
  for (int i = 0; i < 256; ++i) tutti[static_cast<std::size_t>(i)] = static_cast<char>(i);
  const QVector<quint32> indici = t->Grezzo.glyphIndexesForString(DaWindows1252(tutti));
  if (indici.size() == 256) {
    for (int i = 0; i < 256; ++i) t->Glifo[i] = indici[i];
    t->Ascendente = t->Grezzo.ascent();
    t->Altezza = std::round(t->Grezzo.ascent() + t->Grezzo.descent() + 1);
  } else {
    t->Grezzo = QRawFont();
  }
  glifi_ = t.get();
  tabelle_.push_back(std::move(t));
}

double StampanteQt::Glifi(const std::string& testo, QPointF origine, QVector<quint32>& indici,
                          QVector<QPointF>& posizioni) const {
  double larghezza = 0;
  // Glyphs land on whole device dots: the engine writes each position as a number, and a
  // dot's fraction would cost digits on every glyph for a shift no printer can show.
  const double y = std::round(origine.y());
  for (char c : testo) {
    const auto b = static_cast<unsigned char>(c);
    // Blanks only move the pen: the padded columns cost the document nothing.
    if (b != ' ' && b != 0) {
      indici.push_back(glifi_->Glifo[b]);
      posizioni.push_back(QPointF(std::round(origine.x() + larghezza), y));
    }
    larghezza += Avanzamento(b);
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
  run.setRawFont(glifi_->Grezzo);
  run.setGlyphIndexes(indici_);
  run.setPositions(posizioni_);
  pittore_->drawGlyphRun(QPointF(0, 0), run);
  indici_.clear();
  posizioni_.clear();
}

double StampanteQt::Px(double mm) const { return mm / 25.4 * risoluzione_; }
double StampanteQt::Mm(double px) const { return px * 25.4 / risoluzione_; }

void StampanteQt::SetFontName(const std::string& nome) {
  Svuota();
  font_.setFamily(DaWindows1252(nome));
  glifi_ = nullptr;
  if (pittore_) pittore_->setFont(font_);
}

void StampanteQt::SetFontSize(double punti) {
  Svuota();
  font_.setPointSizeF(punti);
  glifi_ = nullptr;
  if (pittore_) pittore_->setFont(font_);
}

void StampanteQt::SetFontBold(bool grassetto) {
  Svuota();
  font_.setBold(grassetto);
  glifi_ = nullptr;
  if (pittore_) pittore_->setFont(font_);
}

void StampanteQt::SetOrizzontale(bool orizzontale) {
  if (pittore_) return;  // the page is already begun
  printer_.setPageOrientation(orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait);
  pagina_ = QSizeF();
}

void StampanteQt::Print(const std::string& testo, bool aCapo) {
  QPainter& p = Pittore();
  PreparaGlifi();
  double larghezza = 0;
  if (glifi_->Grezzo.isValid()) {
    larghezza = Glifi(testo, QPointF(Px(x_), Px(y_) + glifi_->Ascendente), indici_, posizioni_);
  } else {
    const QString t = DaWindows1252(testo);
    const QFontMetricsF fm(font_, &printer_);
    if (!t.isEmpty()) p.drawText(QPointF(Px(x_), Px(y_) + fm.ascent()), t);
    larghezza = fm.horizontalAdvance(t);
  }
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
  p.setPen(QPen(Qt::black, spessore_ * risoluzione_ / 300.0));
  p.drawLine(QPointF(Px(x1), Px(y1)), QPointF(Px(x2), Px(y2)));
}

void StampanteQt::NewPage() {
  Pittore();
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
  printer_.abort();
  if (pittore_ && pittore_->isActive()) pittore_->end();
  chiusa_ = true;
  // A file job leaves no half document behind.
  if (printer_.outputFormat() == QPrinter::PdfFormat) QFile::remove(printer_.outputFileName());
}

// The layouts ask for the page's size on every line; it changes only with the orientation.
QSizeF StampanteQt::Pagina() const {
  if (pagina_.isEmpty()) pagina_ = printer_.pageLayout().paintRect(QPageLayout::Millimeter).size();
  return pagina_;
}

double StampanteQt::LarghezzaPagina() const { return Pagina().width(); }

double StampanteQt::AltezzaPagina() const { return Pagina().height(); }

double StampanteQt::TextWidth(const std::string& testo) const {
  PreparaGlifi();
  if (!glifi_->Grezzo.isValid()) return Mm(QFontMetricsF(font_, &printer_).horizontalAdvance(DaWindows1252(testo)));
  double larghezza = 0;
  for (char c : testo) larghezza += Avanzamento(static_cast<unsigned char>(c));
  return Mm(larghezza);
}

double StampanteQt::TextHeight() const {
  PreparaGlifi();
  if (!glifi_->Grezzo.isValid()) return Mm(QFontMetricsF(font_, &printer_).height());
  return Mm(glifi_->Altezza);
}

}  // namespace quorvin

// The module's entries: the editor loads it at the first print.
extern "C" __attribute__((visibility("default"))) bool quorvin_stampante_predefinita() {
  return quorvin::StampanteQt::StampantePredefinita();
}

extern "C" __attribute__((visibility("default"))) quorvin::Stampante* quorvin_nuova_stampante() {
  return new quorvin::StampanteQt();
}
