#include "qt/stampa/StampanteSistema.h"

#include <cups/cups.h>
#include <strings.h>

#include <utility>

#include "data/File.h"

namespace quorvin {

namespace {

constexpr double PuntiPerMm = 72.0 / 25.4;
// Ascent and descent of "Courier New", in ems: its lines are that far apart.
constexpr double AscendenteEm = 1705.0 / 2048, DiscendenteEm = 615.0 / 2048;
// The title of the job in the printer's queue.
constexpr const char* TitoloLavoro = "Quorvin";

std::string ErroreCups() {
  const char* e = cupsLastErrorString();
  return e && *e ? e : "Stampante non pronta";
}

// The destination's size named `nome`. CUPS looks sizes up by their PWG names only, while the
// user's options often name them as the scheduler also takes them: the PPD or the legacy way,
// in any case ("A4", "a4", "Letter", "letter").
bool Misura(cups_dest_t* dest, cups_dinfo_t* info, const char* nome, cups_size_t& m) {
  if (cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, dest, info, nome, CUPS_MEDIA_FLAGS_DEFAULT, &m)) return true;
  const int n = cupsGetDestMediaCount(CUPS_HTTP_DEFAULT, dest, info, CUPS_MEDIA_FLAGS_DEFAULT);
  for (int i = 0; i < n; ++i) {
    cups_size_t c{};
    if (!cupsGetDestMediaByIndex(CUPS_HTTP_DEFAULT, dest, info, i, CUPS_MEDIA_FLAGS_DEFAULT, &c)) continue;
    const pwg_media_t* p = pwgMediaForPWG(c.media);
    if (p && ((p->ppd && strcasecmp(p->ppd, nome) == 0) || (p->legacy && strcasecmp(p->legacy, nome) == 0)))
      return cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, dest, info, c.media, CUPS_MEDIA_FLAGS_DEFAULT, &m);
  }
  return false;
}

// The sheet a job on the destination is printed on: the one the user chose for it, else the
// destination's own default (cupsGetDestMediaDefault would answer Letter for an A4 queue);
// A4 if it names none. Its printable area is that size's, as the destination gives it.
Foglio FoglioDi(cups_dest_t* dest) {
  Foglio f = StampanteSistema::FoglioA4();
  if (!dest) return f;
  cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
  if (!info) return f;
  const char* nome = cupsGetOption("media", dest->num_options, dest->options);
  if (!nome) {
    if (ipp_attribute_t* a = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "media"))
      nome = ippGetString(a, 0, nullptr);
  }
  cups_size_t m{};
  if (nome && Misura(dest, info, nome, m) && m.width > 0 && m.length > 0) {
    // CUPS gives hundredths of a millimetre.
    const double k = PuntiPerMm / 100;
    Foglio c{m.width * k, m.length * k, m.left * k, m.top * k, m.right * k, m.bottom * k};
    if (c.LarghezzaStampabile() > 0 && c.AltezzaStampabile() > 0) f = c;
  }
  cupsFreeDestInfo(info);
  return f;
}

}  // namespace

Foglio StampanteSistema::FoglioA4() { return {210 * PuntiPerMm, 297 * PuntiPerMm, 10, 10, 10, 10}; }

void StampanteSistema::LiberaDestinazione::operator()(cups_dest_t* d) const { cupsFreeDests(1, d); }

std::unique_ptr<StampanteSistema> StampanteSistema::SullaPredefinita() {
  auto p = std::make_unique<StampanteSistema>();
  if (!p->destinazione_) p.reset();
  return p;
}

// The job keeps the destination it was made for: its sheet, and where the document goes.
StampanteSistema::StampanteSistema(std::string filePdf)
    : file_(std::move(filePdf)),
      destinazione_(file_.empty() ? cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr) : nullptr),
      foglio_(file_.empty() ? FoglioDi(destinazione_.get()) : FoglioA4()) {}

StampanteSistema::~StampanteSistema() {
  if (!chiusa_) KillDoc();
}

Foglio StampanteSistema::FoglioInUso() const {
  if (!orizzontale_) return foglio_;
  // The sheet turned a quarter anticlockwise: its top edge is now on the left.
  const Foglio& f = foglio_;
  return {f.Altezza, f.Larghezza, f.Alto, f.Destra, f.Basso, f.Sinistra};
}

DocumentoPdf& StampanteSistema::Documento() {
  if (chiusa_) throw ErroreStampa("Lavoro di stampa chiuso");
  if (!documento_) {
    const Foglio f = FoglioInUso();
    documento_ = std::make_unique<DocumentoPdf>(f.Larghezza, f.Altezza);
  }
  return *documento_;
}

void StampanteSistema::SetOrizzontale(bool orizzontale) {
  if (!documento_) orizzontale_ = orizzontale;  // else the page is already begun
}

void StampanteSistema::Print(const std::string& testo, bool aCapo) {
  DocumentoPdf& d = Documento();
  const Foglio f = FoglioInUso();
  d.Testo(f.Sinistra + x_ * PuntiPerMm, f.Alto + y_ * PuntiPerMm + AscendenteEm * punti_, grassetto_, punti_,
          testo);
  if (aCapo) {
    x_ = 0;
    y_ += TextHeight();
  } else {
    x_ += TextWidth(testo);
  }
}

void StampanteSistema::Line(double x1, double y1, double x2, double y2) {
  DocumentoPdf& d = Documento();
  const Foglio f = FoglioInUso();
  // A dot of the drawn width is a dot of a 300 dpi printer.
  d.Linea(f.Sinistra + x1 * PuntiPerMm, f.Alto + y1 * PuntiPerMm, f.Sinistra + x2 * PuntiPerMm,
          f.Alto + y2 * PuntiPerMm, spessore_ * 72.0 / 300);
}

void StampanteSistema::NewPage() {
  Documento().NuovaPagina();
  x_ = y_ = 0;
}

void StampanteSistema::EndDoc() {
  const std::string pdf = Documento().Chiudi();
  chiusa_ = true;
  documento_.reset();
  Consegna(pdf);
}

void StampanteSistema::Consegna(const std::string& pdf) {
  if (!file_.empty()) {
    std::string errore;
    if (!ScriviFileAtomico(file_, pdf, &errore)) throw ErroreStampa(file_ + ": " + errore);
    return;
  }
  cups_dest_t* dest = destinazione_.get();
  if (!dest) throw ErroreStampa("Nessuna stampante");
  // The destination's own options (copies, sides, ...) as the user set them for it.
  const int lavoro =
      cupsCreateJob(CUPS_HTTP_DEFAULT, dest->name, TitoloLavoro, dest->num_options, dest->options);
  if (lavoro <= 0) throw ErroreStampa(ErroreCups());
  bool inviato = cupsStartDocument(CUPS_HTTP_DEFAULT, dest->name, lavoro, TitoloLavoro, CUPS_FORMAT_PDF, 1) ==
                 HTTP_STATUS_CONTINUE;
  inviato =
      inviato && cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.data(), pdf.size()) == HTTP_STATUS_CONTINUE;
  inviato = cupsFinishDocument(CUPS_HTTP_DEFAULT, dest->name) == IPP_STATUS_OK && inviato;
  if (!inviato) {
    const std::string errore = ErroreCups();
    cupsCancelJob2(CUPS_HTTP_DEFAULT, dest->name, lavoro, 0);
    throw ErroreStampa(errore);
  }
}

void StampanteSistema::KillDoc() {
  // Nothing reaches the printer or the file before the end of the job.
  chiusa_ = true;
  documento_.reset();
}

double StampanteSistema::LarghezzaPagina() const { return FoglioInUso().LarghezzaStampabile() / PuntiPerMm; }

double StampanteSistema::AltezzaPagina() const { return FoglioInUso().AltezzaStampabile() / PuntiPerMm; }

double StampanteSistema::TextWidth(const std::string& testo) const {
  return static_cast<double>(testo.size()) * DocumentoPdf::AvanzamentoEm * punti_ / PuntiPerMm;
}

double StampanteSistema::TextHeight() const { return (AscendenteEm + DiscendenteEm) * punti_ / PuntiPerMm; }

}  // namespace quorvin

// The module's entry: the editor loads it at the first print.
extern "C" __attribute__((visibility("default"))) quorvin::Stampante* quorvin_nuova_stampante() {
  return quorvin::StampanteSistema::SullaPredefinita().release();
}
