/*
 * Carries out the program's requests for dialogs, clipboard, cursor, printing, downloads and popup
 * menus with Qt. Text is converted between Windows-1252 and QString on the way in and out, and a
 * dismissed dialog or menu comes back as an empty string, a zero or a default answer. Printing and
 * networking sit in separate libraries that FunzioneModulo loads at run time, so the rest works
 * without them. TerminaProgramma sets a flag that keeps AttendiEvento from blocking once the
 * program is ending.
 */
#include "qt/ServiziQt.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QMenu>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLibrary>
#include <QMessageBox>

#include "qt/rete/ScaricamentoQt.h"
#include "qt/stampa/ModuloStampa.h"
#include "qt/Testo1252.h"

namespace quorvin {

namespace {

// The program ends its lines with carriage returns.
QString Righe(const std::string& testo) {
  QString s = DaWindows1252(testo);
  // The pair goes first: if single carriage returns were replaced before it, each \r\n would turn
  // into two line breaks.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

}  // namespace

// Turns pairs of description and masks into Qt name filters: "Text|*.txt;*.csv|All|*.*|" gives
// "Text (*.txt *.csv)" and "All (*.*)". Empty parts at the end are dropped, and a last part
// without a partner is passed on as a filter by itself.
QStringList FiltriQt(const std::string& filtro) {
  QStringList parti = DaWindows1252(filtro).split(QLatin1Char('|'));
  while (!parti.isEmpty() && parti.last().isEmpty()) parti.removeLast();
  QStringList filtri;
  for (qsizetype i = 0; i + 1 < parti.size(); i += 2) {
    QString maschere = parti[i + 1];
    maschere.replace(QLatin1Char(';'), QLatin1Char(' '));
    filtri << parti[i] + QStringLiteral(" (") + maschere.trimmed() + QLatin1Char(')');
  }
  if (parti.size() % 2 == 1) filtri << parti.last();
  return filtri;
}

ServiziQt::ServiziQt(std::string titoloApplicazione, QWidget* finestra)
    : titolo_(std::move(titoloApplicazione)), finestra_(finestra) {}

ServiziQt::~ServiziQt() {
  // The override cursor belongs to the whole application, so one still set must be taken off here.
  if (clessidra_) QApplication::restoreOverrideCursor();
}

QString ServiziQt::Titolo(const std::string& titolo) const {
  return DaWindows1252(titolo.empty() ? titolo_ : titolo);
}

Risposta ServiziQt::MsgBox(const std::string& testo, Pulsanti pulsanti, const std::string& titolo) {
  QMessageBox box(finestra_.data());
  box.setWindowTitle(Titolo(titolo));
  box.setTextFormat(Qt::PlainText);
  box.setText(Righe(testo));
  switch (pulsanti) {
    case Pulsanti::OK: box.setStandardButtons(QMessageBox::Ok); break;
    case Pulsanti::OKAnnulla: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Pulsanti::SiNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Pulsanti::SiNoAnnulla:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  box.exec();
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok: return Risposta::OK;
    case QMessageBox::Yes: return Risposta::Si;
    case QMessageBox::No: return Risposta::No;
    case QMessageBox::Cancel: return Risposta::Annulla;
    default: break;
  }
  // Closed without a button.
  switch (pulsanti) {
    case Pulsanti::OK: return Risposta::OK;
    // With no Cancel button to stand for it, closing a yes/no question counts as No.
    case Pulsanti::SiNo: return Risposta::No;
    default: return Risposta::Annulla;
  }
}

std::string ServiziQt::InputBox(const std::string& prompt, const std::string& titolo,
                                const std::string& predefinito) {
  QInputDialog dialogo(finestra_.data());
  dialogo.setInputMode(QInputDialog::TextInput);
  dialogo.setWindowTitle(Titolo(titolo));
  dialogo.setLabelText(Righe(prompt));
  dialogo.setTextValue(DaWindows1252(predefinito));
  // QInputDialog has no text format setting of its own, so its label is changed directly, once
  // setLabelText has made sure it exists.
  for (QLabel* l : dialogo.findChildren<QLabel*>()) l->setTextFormat(Qt::PlainText);
  if (dialogo.exec() != QDialog::Accepted) return {};
  return AWindows1252(dialogo.textValue());
}

std::string ServiziQt::ScegliFile(const RichiestaFile& richiesta) {
  QFileDialog dialogo(finestra_.data(), DaWindows1252(richiesta.Titolo), DaPercorso(richiesta.Cartella));
  dialogo.setAcceptMode(QFileDialog::AcceptOpen);
  // AnyFile accepts a typed name of a file that does not exist, so a returned path is no proof of
  // a file.
  dialogo.setFileMode(QFileDialog::AnyFile);
  // The filter texts are shown as written: they already name their masks.
  dialogo.setOption(QFileDialog::HideNameFilterDetails, true);
  dialogo.setOption(QFileDialog::DontUseNativeDialog, true);
  const QStringList filtri = FiltriQt(richiesta.Filtro);
  if (!filtri.isEmpty()) dialogo.setNameFilters(filtri);
  if (!richiesta.NomeFile.empty()) dialogo.selectFile(DaPercorso(richiesta.NomeFile));
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  return APercorso(dialogo.selectedFiles().constFirst());
}

void ServiziQt::AttendiEvento() {
  // Once the program is ending this returns at once, so a loop that waits with it needs its own
  // exit test or it will spin.
  if (terminazione_) return;
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void ServiziQt::Clessidra(bool attiva) {
  // Qt keeps a stack of override cursors. Ignoring repeated calls holds this object's share to
  // one, so a single Clessidra(false) undoes several Clessidra(true).
  if (attiva == clessidra_) return;
  clessidra_ = attiva;
  if (attiva) QApplication::setOverrideCursor(Qt::WaitCursor);
  else QApplication::restoreOverrideCursor();
}

void ServiziQt::TerminaProgramma() {
  terminazione_ = true;
  // Queued, so that it also ends a loop that starts later.
  QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
}

void ServiziQt::SvuotaAppunti() { QGuiApplication::clipboard()->clear(); }

void ServiziQt::ScriviAppunti(const std::string& testo) {
  QGuiApplication::clipboard()->setText(DaWindows1252(testo));
}

QFunctionPointer FunzioneModulo(const char* modulo, const char* funzione, std::string* errore) {
  // Only the module beside the program is loaded, never one found on a search path.
  QLibrary libreria(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(modulo));
  // resolve() loads the library itself. The QLibrary object going out of scope does not unload it,
  // so the returned pointer stays usable.
  const QFunctionPointer f = libreria.resolve(funzione);
  if (f == nullptr && errore != nullptr) *errore = AWindows1252(libreria.errorString());
  return f;
}

Stampante* ServiziQt::ApriStampante() {
  // The previous printer is given up before a new one is made, so a pointer from an earlier call
  // must not be used after this.
  stampante_.reset();
  // Function pointers of the library's kind convert to any other function pointer type.
  const auto nuova = reinterpret_cast<Stampante* (*)()>(FunzioneModulo(ModuloStampa, IngressoNuovaStampante, nullptr));
  // Without its module there is nothing to print on, as without a printer.
  if (nuova == nullptr) return nullptr;
  stampante_.reset(nuova());
  return stampante_.get();
}

// ---- Download --------------------------------------------------------------------------------

namespace {

// Without its module the program still runs: every download fails with the reason.
class ScaricamentoAssente : public Scaricamento {
 public:
  explicit ScaricamentoAssente(std::string motivo) : motivo_(std::move(motivo)) {}
  // The arguments go unused: the wait callback is not run, and the reason for the failed load
  // comes back as a connection error.
  EsitoScaricamento Scarica(const std::string&, const AttesaScaricamento&, const LimitiScaricamento&) override {
    EsitoScaricamento e;
    e.Errore = ErroreScaricamento::Connessione;
    e.Descrizione = motivo_;
    return e;
  }

 private:
  std::string motivo_;
};

}  // namespace

std::unique_ptr<Scaricamento> CaricaModuloRete() {
  std::string errore;
  // The module hands over a raw pointer and the unique_ptr takes ownership; errore is filled only
  // when the function cannot be resolved.
  if (const auto crea = reinterpret_cast<Scaricamento* (*)()>(FunzioneModulo(ModuloRete, IngressoModuloRete, &errore)))
    return std::unique_ptr<Scaricamento>(crea());
  return std::make_unique<ScaricamentoAssente>("Impossibile caricare il modulo di rete (" + errore + ")");
}

Scaricamento& ServiziQt::Inet1() {
  // Loaded at the first request and kept. A ScaricamentoAssente is kept too, so a failed load is
  // not tried again.
  if (!inet_) inet_ = CaricaModuloRete();
  return *inet_;
}

// ---- Popup menu -----------------------------------------------------------------------------

namespace {

// An "&" would make the next character an accelerator.
QString CaptionMenu(const std::string& testo) {
  QString s = DaWindows1252(testo);
  s.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return s;
}

void RiempiMenu(QMenu& menu, const std::vector<VoceMenuPopup>& voci) {
  QAction* evidenziata = nullptr;
  for (const auto& v : voci) {
    QAction* a = nullptr;
    if (v.Sottovoci.empty()) {
      a = menu.addAction(CaptionMenu(v.Caption));
      a->setData(static_cast<qulonglong>(v.Id));
    } else {
      QMenu* sotto = menu.addMenu(CaptionMenu(v.Caption));
      RiempiMenu(*sotto, v.Sottovoci);
      a = sotto->menuAction();
    }
    // Only the first highlighted item of each menu level counts; it is set in bold and made active
    // below.
    if ((v.Stato & StatoEvidenziato) != 0 && !evidenziata) evidenziata = a;
  }
  if (evidenziata) {
    QFont f = menu.font();
    f.setBold(true);
    evidenziata->setFont(f);
    menu.setActiveAction(evidenziata);
  }
}

}  // namespace

std::uint32_t ServiziQt::MostraMenuPopup(const MenuPopupDati& dati) {
  QMenu menu(finestra_.data());
  RiempiMenu(menu, dati.Voci);
  // A submenu's own action carries no id: choosing it returns nothing.
  const QAction* scelta = menu.exec(QCursor::pos());
  // 0 means nothing was chosen, so an item whose id is 0 looks like a dismissal to the caller.
  if (!scelta || !scelta->data().isValid()) return 0;
  return static_cast<std::uint32_t>(scelta->data().toULongLong());
}

}  // namespace quorvin
