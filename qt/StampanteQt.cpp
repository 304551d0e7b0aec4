#include "qt/StampanteQt.h"

#include <QFile>
#include <QFontMetricsF>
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

double StampanteQt::Px(double mm) const { return mm / 25.4 * printer_.resolution(); }
double StampanteQt::Mm(double px) const { return px * 25.4 / printer_.resolution(); }

void StampanteQt::SetFontName(const std::string& nome) {
  font_.setFamily(DaWindows1252(nome));
  if (pittore_) pittore_->setFont(font_);
}

void StampanteQt::SetFontSize(double punti) {
  font_.setPointSizeF(punti);
  if (pittore_) pittore_->setFont(font_);
}

void StampanteQt::SetFontBold(bool grassetto) {
  font_.setBold(grassetto);
  if (pittore_) pittore_->setFont(font_);
}

void StampanteQt::SetOrizzontale(bool orizzontale) {
  if (pittore_) return;  // the page is already begun
  printer_.setPageOrientation(orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void StampanteQt::Print(const std::string& testo, bool aCapo) {
  QPainter& p = Pittore();
  const QString t = DaWindows1252(testo);
  const QFontMetricsF fm(font_, &printer_);
  if (!t.isEmpty()) p.drawText(QPointF(Px(x_), Px(y_) + fm.ascent()), t);
  if (aCapo) {
    x_ = 0;
    y_ += Mm(fm.height());
  } else {
    x_ += Mm(fm.horizontalAdvance(t));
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
  if (!printer_.newPage()) throw ErroreStampa("Stampante non pronta");
  x_ = y_ = 0;
}

void StampanteQt::EndDoc() {
  Pittore();
  if (!pittore_->end()) throw ErroreStampa("Stampante non pronta");
  chiusa_ = true;
}

void StampanteQt::KillDoc() {
  if (chiusa_) return;
  printer_.abort();
  if (pittore_ && pittore_->isActive()) pittore_->end();
  chiusa_ = true;
  // A file job leaves no half document behind.
  if (printer_.outputFormat() == QPrinter::PdfFormat) QFile::remove(printer_.outputFileName());
}

double StampanteQt::LarghezzaPagina() const { return printer_.pageLayout().paintRect(QPageLayout::Millimeter).width(); }

double StampanteQt::AltezzaPagina() const { return printer_.pageLayout().paintRect(QPageLayout::Millimeter).height(); }

double StampanteQt::TextWidth(const std::string& testo) const {
  return Mm(QFontMetricsF(font_, &printer_).horizontalAdvance(DaWindows1252(testo)));
}

double StampanteQt::TextHeight() const { return Mm(QFontMetricsF(font_, &printer_).height()); }

}  // namespace quorvin
