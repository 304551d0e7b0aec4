#pragma once
// The services on Qt: QMessageBox, QInputDialog and QFileDialog (texts shown as plain text),
// one pass of the event loop, the override cursor, a queued quit and the system clipboard.
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>

#include <memory>

#include "platform/Servizi.h"

namespace quorvin {

// "text|pattern|text|pattern|" into Qt's name filters; masks listed with ";" are kept together.
QStringList FiltriQt(const std::string& filtro);

// The download client from its module beside the program; without it, one that fails every
// download with the reason.
std::unique_ptr<Scaricamento> CaricaModuloRete();

// The entry `funzione` of the module `modulo` beside the program; null when either is missing
// (the reason in `errore`, when given).
QFunctionPointer FunzioneModulo(const char* modulo, const char* funzione, std::string* errore);

class ServiziQt : public Servizi {
 public:
  // `finestra` owns the dialogs (may be null, or set later).
  explicit ServiziQt(std::string titoloApplicazione, QWidget* finestra = nullptr);
  ~ServiziQt() override;
  void ImpostaFinestra(QWidget* finestra) { finestra_ = finestra; }

  Risposta MsgBox(const std::string& testo, Pulsanti pulsanti = Pulsanti::OK,
                  const std::string& titolo = {}) override;
  std::string InputBox(const std::string& prompt, const std::string& titolo = {},
                       const std::string& predefinito = {}) override;
  std::string ScegliFile(const RichiestaFile& richiesta) override;
  void AttendiEvento() override;
  void Clessidra(bool attiva) override;
  void TerminaProgramma() override;
  bool TerminazioneRichiesta() const override { return terminazione_; }
  void SvuotaAppunti() override;
  void ScriviAppunti(const std::string& testo) override;
  const std::string& TitoloApplicazione() const override { return titolo_; }
  Stampante* ApriStampante() override;

 private:
  QString Titolo(const std::string& titolo) const;
  std::string titolo_;
  QPointer<QWidget> finestra_;
  bool clessidra_ = false;
  bool terminazione_ = false;

  // ---- Download ------------------------------------------------------------------------------
 public:
  Scaricamento& Inet1() override;

 private:
  std::unique_ptr<Scaricamento> inet_;
  std::unique_ptr<Stampante> stampante_;

  // ---- Popup menu ---------------------------------------------------------------------------
 public:
  // A QMenu at the pointer; captions are plain text ("&" shows as itself).
  std::uint32_t MostraMenuPopup(const MenuPopupDati& menu) override;
};

}  // namespace quorvin
