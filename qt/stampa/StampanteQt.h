#pragma once
// The printer on Qt: QPrinter and QPainter, positions in millimetres of the printable area.
// Without a file name the job goes to the system's default printer; with one it is written
// as a PDF file (A4). It is a module of its own (ModuloStampa): the print support library loads
// only when a job starts.
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QRawFont>
#include <QSizeF>
#include <QVector>
#include <QString>
#include <memory>
#include <vector>

#include "platform/Stampante.h"
#include "qt/stampa/ModuloStampa.h"

namespace quorvin {


class StampanteQt : public Stampante {
 public:
  explicit StampanteQt(const QString& filePdf = {});
  ~StampanteQt() override;
  StampanteQt(const StampanteQt&) = delete;
  StampanteQt& operator=(const StampanteQt&) = delete;

  // The printable area on the page, in points from the page's top-left corner.
  QRectF AreaStampabile() const { return printer_.pageLayout().paintRect(QPageLayout::Point); }
  // Whether the system has a default printer to print on.
  static bool StampantePredefinita();

  void SetFontName(const std::string& nome) override;
  void SetFontSize(double punti) override;
  void SetFontBold(bool grassetto) override;
  void SetScaleMillimetri() override {}
  void SetDrawWidth(int punti) override { spessore_ = punti; }
  void SetOrizzontale(bool orizzontale) override;
  double CurrentX() const override { return x_; }
  double CurrentY() const override { return y_; }
  void SetCurrentX(double x) override { x_ = x; }
  void SetCurrentY(double y) override { y_ = y; }
  void Print(const std::string& testo, bool aCapo) override;
  void Line(double x1, double y1, double x2, double y2) override;
  void NewPage() override;
  void EndDoc() override;
  void KillDoc() override;
  double LarghezzaPagina() const override;
  double AltezzaPagina() const override;
  double TextWidth(const std::string& testo) const override;
  double TextHeight() const override;

 private:
  QPainter& Pittore();
  // Glyphs and advances of the 256 byte values in one font: a line is drawn as a run of glyphs,
  // without shaping its text again.
  struct TabellaGlifi {
    QString Famiglia;
    double Punti = 0;
    bool Grassetto = false;
    QRawFont Grezzo;
    quint32 Glifo[256] = {};
    double Avanzamento[256];  // below 0 until measured
    double Ascendente = 0, Altezza = 0;
  };
  // Makes the current font's table once: the layouts switch to bold and back on every page.
  void PreparaGlifi() const;
  // Advance of byte `b` in the current font, in device dots.
  double Avanzamento(unsigned char b) const;
  QSizeF Pagina() const;
  // Appends the glyphs of `testo` drawn from `origine` (device pixels) and answers its width.
  double Glifi(const std::string& testo, QPointF origine, QVector<quint32>& indici, QVector<QPointF>& posizioni) const;
  // Lines in one font are drawn as one run of glyphs when the font changes or the page ends.
  void Svuota();
  QVector<quint32> indici_;
  QVector<QPointF> posizioni_;
  double Px(double mm) const;
  double Mm(double px) const;
  QPrinter printer_;
  std::unique_ptr<QPainter> pittore_;
  QFont font_;
  mutable std::vector<std::unique_ptr<TabellaGlifi>> tabelle_;
  mutable TabellaGlifi* glifi_ = nullptr;
  mutable QSizeF pagina_;  // printable area in millimetres, once asked
  double risoluzione_ = 0;
  int spessore_ = 1;
  double x_ = 0, y_ = 0;
  bool chiusa_ = false;
};

}  // namespace quorvin
