#pragma once
// Scripted services for tests. Every dialog and every wait step (AttendiEvento) takes the
// next entry of one ordered script; what was shown is recorded. A dialog or wait step that
// the script does not provide for, a dialog of another kind than the next entry, an answer
// that the box's buttons cannot give, or a text that differs from the one expected is a
// failure: it is recorded and ErroreCopione is thrown. ErroreCopione derives from no standard
// exception, so a handler's catch of std::exception does not swallow it. Tests check
// Verifica() at the end (it also lists script entries never used); failures nobody read abort
// the test program when the double is destroyed, so a handler's catch (...) cannot hide them.
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <optional>
#include <string>
#include <vector>

#include "platform/Servizi.h"
#include "support/ScaricamentoFinto.h"
#include "support/StampanteFinta.h"

namespace quorvin {

struct ErroreCopione {
  std::string Messaggio;
};

enum class TipoDialogo : std::uint8_t { MsgBox, InputBox, File, Attesa, MenuPopup };

// One thing shown to the user, as recorded.
struct Mostrato {
  TipoDialogo Tipo = TipoDialogo::MsgBox;
  std::string Testo;           // message or prompt
  std::string Titolo;          // as asked, "" included
  std::string TitoloMostrato;  // what the user saw
  Pulsanti Bottoni = Pulsanti::OK;
  std::string Predefinito;     // input box default
  RichiestaFile File;
};

class ServiziFinti : public Servizi {
 public:
  explicit ServiziFinti(std::string titoloApplicazione = "Quorvin");
  ~ServiziFinti() override;
  ServiziFinti(const ServiziFinti&) = delete;
  ServiziFinti& operator=(const ServiziFinti&) = delete;

  // Script entries, used in order. A text given is the one the dialog must show.
  ServiziFinti& AttendiMsgBox(Risposta r, std::optional<std::string> testo = std::nullopt);
  ServiziFinti& AttendiInputBox(std::string risposta, std::optional<std::string> prompt = std::nullopt);
  ServiziFinti& AttendiFile(std::string percorso, std::optional<std::string> titolo = std::nullopt);
  // One wait step: the action plays what the user does meanwhile (type into a field, click a
  // button). An empty action lets the step pass.
  ServiziFinti& AttendiPasso(std::function<void()> azione = {});

  // Record.
  const std::vector<Mostrato>& Mostrati() const { return mostrati_; }
  // Texts of the message boxes, in order.
  std::vector<std::string> Messaggi() const;
  int PassiRimasti() const { return static_cast<int>(copione_.size()); }
  bool ClessidraAttiva() const { return clessidra_; }
  int VolteClessidra() const { return volte_clessidra_; }
  int TerminazioniRichieste() const { return terminazioni_; }
  const std::string& Appunti() const { return appunti_; }
  int SvuotamentiAppunti() const { return svuotamenti_; }

  // "" when every dialog was scripted and every script entry used; otherwise what went wrong,
  // one line each. Reading it counts as having seen the failures.
  std::string Verifica();

  // Servizi
  Risposta MsgBox(const std::string& testo, Pulsanti pulsanti = Pulsanti::OK,
                  const std::string& titolo = {}) override;
  std::string InputBox(const std::string& prompt, const std::string& titolo = {},
                       const std::string& predefinito = {}) override;
  std::string ScegliFile(const RichiestaFile& richiesta) override;
  void AttendiEvento() override;
  void Clessidra(bool attiva) override;
  void TerminaProgramma() override { ++terminazioni_; }
  bool TerminazioneRichiesta() const override { return terminazioni_ > 0; }
  void SvuotaAppunti() override;
  void ScriviAppunti(const std::string& testo) override { appunti_ = testo; }
  const std::string& TitoloApplicazione() const override { return titolo_; }

  // Printing: a recording printer, fresh for every job; none when NessunaStampante was called.
  Stampante* ApriStampante() override;
  void NessunaStampante() { senza_stampante_ = true; }
  // The next printers fail from their n-th operation on.
  void GuastoStampante(int n) { guasto_ = n; }
  // Page size of the next printers (millimetres).
  void FormatoStampante(double larghezza, double altezza) { formato_ = {larghezza, altezza}; }
  // The last job's printer; null before the first.
  StampanteFinta* UltimaStampante() { return stampante_.get(); }
  int StampantiAperte() const { return stampanti_aperte_; }

 private:
  struct Voce {
    TipoDialogo Tipo;
    Risposta RispostaBox = Risposta::OK;
    std::string Testo;                // answer for input boxes and files
    std::optional<std::string> Atteso;
    std::function<void()> Azione;
    std::uint32_t Id = 0;  // the popup's answer
  };
  Voce Prossima(TipoDialogo tipo, const std::string& descrizione);
  [[noreturn]] void Fallisci(std::string messaggio);

  std::string titolo_;
  std::deque<Voce> copione_;
  std::vector<Mostrato> mostrati_;
  std::vector<std::string> fallimenti_;
  bool letti_ = true;
  bool clessidra_ = false;
  int volte_clessidra_ = 0;
  int terminazioni_ = 0;
  std::string appunti_;
  int svuotamenti_ = 0;
  std::unique_ptr<StampanteFinta> stampante_;
  bool senza_stampante_ = false;
  std::pair<double, double> formato_{203.0, 290.0};
  int stampanti_aperte_ = 0;
  int guasto_ = 0;

  // ---- Download ------------------------------------------------------------------------------
 public:
  // Scripted downloads; Verifica() of the double is the test's to read.
  ScaricamentoFinto Scaricamenti;
  Scaricamento& Inet1() override { return Scaricamenti; }

  // ---- Popup menu ---------------------------------------------------------------------------
 public:
  // The user chooses the item `id` of the next popup (0: dismisses it).
  ServiziFinti& AttendiMenuPopup(std::uint32_t id);
  // Every popup shown, in order.
  const std::vector<MenuPopupDati>& MenuMostrati() const { return menu_mostrati_; }
  std::uint32_t MostraMenuPopup(const MenuPopupDati& menu) override;

 private:
  std::vector<MenuPopupDati> menu_mostrati_;
};

}  // namespace quorvin
