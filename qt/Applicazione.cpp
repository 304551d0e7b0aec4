#include "qt/Applicazione.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "qt/ControlliQt.h"
#include "qt/FinestraImportaSDXQt.h"

namespace quorvin {

Applicazione::Applicazione(const std::string& cartella, std::unique_ptr<ServiziQt> servizi)
    : dati_(std::make_unique<Dati>()),
      servizi_(servizi ? std::move(servizi) : std::make_unique<ServiziQt>(TitoloApplicazione)) {
  dati_->CartellaProgramma = cartella;
  form_ = std::make_unique<CopiaTCSTPT>(*dati_, *servizi_);
  collegamenti_ = std::make_unique<Collegamenti>(*form_);
  finestra_ = std::make_unique<FinestraPrincipale>(*form_);
  // Most sessions never open the favourites window: its face is made when it is first shown,
  // once the handler that showed it has returned.
  CreaAllaPrimaVisita(finestra_.get(), collegamenti_->Preferiti, [this] { finestraPreferiti(); });
  servizi_->ImpostaFinestra(finestra_.get());
  // The import-options window gets its dialog for as long as the main window waits on it.
  form_->FacciaImportaSDX = [this](quib_frm1& f) -> std::unique_ptr<FacciaModale> {
    return std::make_unique<FinestraImportaSDXQt>(f, finestra_.get());
  };
}

Applicazione::~Applicazione() {
  form_->FacciaImportaSDX = {};
  servizi_->ImpostaFinestra(nullptr);
  finestra_preferiti_.reset();
  collegamenti_->Preferiti.ImpostaOsservatore({});
  collegamenti_.reset();
}

FinestraPreferitiQt& Applicazione::finestraPreferiti() {
  // A window of the main one, kept above it and first shown clear of its menu bar and toolbar;
  // it takes over the model's observer.
  if (!finestra_preferiti_)
    finestra_preferiti_ = std::make_unique<FinestraPreferitiQt>(
        collegamenti_->Preferiti, finestra_.get(),
        [this](const QSize& dimensione) { return finestra_->PostoSottoLaBarra(dimensione); });
  return *finestra_preferiti_;
}

bool Applicazione::Avvia() {
  form_->Form_Load();
  return !servizi_->TerminazioneRichiesta() && !form_->Chiuso();
}

void CaricaTraduzioni() {
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
  const QString cartella = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const char* nome : {"qtbase", "qt"}) {
    auto* t = new QTranslator(qApp);
    if (t->load(QLocale(QLocale::Italian), QString::fromLatin1(nome), QStringLiteral("_"), cartella)) {
      QApplication::installTranslator(t);
      break;
    }
    delete t;
  }
}

}  // namespace quorvin
