#pragma once
// The system's printer: the job is drawn as a PDF document and handed to the default CUPS
// destination when it ends, the way desktop programs print on Linux; with a file name it is
// written to that file instead (A4), which is how the tests read a job back. Every font the
// layouts name prints in Courier, whose widths are those of "Courier New".
// It is a module of its own (ModuloStampa): the print library loads only when a job starts.
#include <memory>
#include <string>

#include "platform/Stampante.h"
#include "qt/stampa/DocumentoPdf.h"
#include "qt/stampa/ModuloStampa.h"

typedef struct cups_dest_s cups_dest_t;

namespace quorvin {

// A sheet and its printable area, in points.
struct Foglio {
  double Larghezza = 0, Altezza = 0;
  double Sinistra = 0, Alto = 0, Destra = 0, Basso = 0;
  double LarghezzaStampabile() const { return Larghezza - Sinistra - Destra; }
  double AltezzaStampabile() const { return Altezza - Alto - Basso; }
};

class StampanteSistema : public Stampante {
 public:
  // A4 with a margin of 10 points: the sheet of a PDF file, and of a printer that names none.
  static Foglio FoglioA4();
  // A job on the system's default printer; none when the system has none.
  static std::unique_ptr<StampanteSistema> SullaPredefinita();

  // Without a file name, the job goes to the default printer.
  explicit StampanteSistema(std::string filePdf = {});
  ~StampanteSistema() override;
  StampanteSistema(const StampanteSistema&) = delete;
  StampanteSistema& operator=(const StampanteSistema&) = delete;

  // The sheet as it lies, turned with the orientation.
  Foglio FoglioInUso() const;

  void SetFontName(const std::string&) override {}  // every font prints in Courier
  void SetFontSize(double punti) override { punti_ = punti; }
  void SetFontBold(bool grassetto) override { grassetto_ = grassetto; }
  void SetScaleMillimetri() override {}
  void SetDrawWidth(int punti) override { spessore_ = punti; }
  void SetOrizzontale(bool orizzontale) override;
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
  DocumentoPdf& Documento();
  void Consegna(const std::string& pdf);

  struct LiberaDestinazione {
    void operator()(cups_dest_t* d) const;
  };
  using Destinazione = std::unique_ptr<cups_dest_t, LiberaDestinazione>;

  std::string file_;
  Destinazione destinazione_;  // none for a file, or when the system has no printer
  Foglio foglio_;
  bool orizzontale_ = false;
  std::unique_ptr<DocumentoPdf> documento_;
  double punti_ = 10;
  bool grassetto_ = false;
  int spessore_ = 1;
  double x_ = 0, y_ = 0;
  bool chiusa_ = false;
};

}  // namespace quorvin
