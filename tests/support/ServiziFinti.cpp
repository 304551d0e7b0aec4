/*
 * Answers dialogs, wait steps and popup menus from one queue filled by the test. A dialog first
 * records what it shows, then takes its entry through Prossima, checks it and returns the entry's
 * answer. Mismatches go through Fallisci, which stores the message and throws. Verifica and the
 * destructor read the stored messages later, with letti_ telling whether anyone has looked since
 * the last failure. Hourglass, clipboard and printer calls need no script entry and just update
 * counters and state.
 */
#include "support/ServiziFinti.h"

#include <cstdio>
#include <cstdlib>

namespace quorvin {

namespace {

const char* Nome(TipoDialogo t) {
  switch (t) {
    case TipoDialogo::MsgBox: return "MsgBox";
    case TipoDialogo::InputBox: return "InputBox";
    case TipoDialogo::File: return "file dialog";
    case TipoDialogo::Attesa: return "wait step";
    case TipoDialogo::MenuPopup: return "popup menu";
  }
  return "?";
}

const char* Nome(Risposta r) {
  switch (r) {
    case Risposta::OK: return "OK";
    case Risposta::Annulla: return "Annulla";
    case Risposta::Si: return "Si";
    case Risposta::No: return "No";
  }
  return "?";
}

bool Ammessa(Pulsanti p, Risposta r) {
  switch (p) {
    case Pulsanti::OK: return r == Risposta::OK;
    case Pulsanti::OKAnnulla: return r == Risposta::OK || r == Risposta::Annulla;
    case Pulsanti::SiNo: return r == Risposta::Si || r == Risposta::No;
    // Of the answers named above, only OK has no button here.
    case Pulsanti::SiNoAnnulla: return r != Risposta::OK;
  }
  return false;
}

}  // namespace

ServiziFinti::ServiziFinti(std::string titoloApplicazione) : titolo_(std::move(titoloApplicazione)) {}

ServiziFinti::~ServiziFinti() {
  if (letti_ || fallimenti_.empty()) return;
  std::fprintf(stderr, "ServiziFinti: failures nobody checked:\n");
  for (const auto& f : fallimenti_) std::fprintf(stderr, "  %s\n", f.c_str());
  std::abort();
}

ServiziFinti& ServiziFinti::AttendiMsgBox(Risposta r, std::optional<std::string> testo) {
  copione_.push_back({TipoDialogo::MsgBox, r, {}, std::move(testo), {}});
  return *this;
}

ServiziFinti& ServiziFinti::AttendiInputBox(std::string risposta, std::optional<std::string> prompt) {
  // The OK is only a filler: InputBox returns the entry's text and does not look at its button
  // answer.
  copione_.push_back({TipoDialogo::InputBox, Risposta::OK, std::move(risposta), std::move(prompt), {}});
  return *this;
}

ServiziFinti& ServiziFinti::AttendiFile(std::string percorso, std::optional<std::string> titolo) {
  copione_.push_back({TipoDialogo::File, Risposta::OK, std::move(percorso), std::move(titolo), {}});
  return *this;
}

ServiziFinti& ServiziFinti::AttendiPasso(std::function<void()> azione) {
  copione_.push_back({TipoDialogo::Attesa, Risposta::OK, {}, std::nullopt, std::move(azione)});
  return *this;
}

std::vector<std::string> ServiziFinti::Messaggi() const {
  std::vector<std::string> testi;
  for (const auto& m : mostrati_)
    if (m.Tipo == TipoDialogo::MsgBox) testi.push_back(m.Testo);
  return testi;
}

void ServiziFinti::Fallisci(std::string messaggio) {
  fallimenti_.push_back(messaggio);
  // Set on each failure, so one that comes after an earlier Verifica() counts as unread again.
  letti_ = false;
  throw ErroreCopione{std::move(messaggio)};
}

ServiziFinti::Voce ServiziFinti::Prossima(TipoDialogo tipo, const std::string& descrizione) {
  if (copione_.empty()) Fallisci(std::string("unscripted ") + descrizione);
  Voce v = std::move(copione_.front());
  // The entry is gone before its kind is checked, so a mismatch uses it up: with a MsgBox and an
  // InputBox queued, a file dialog fails and the next call meets the InputBox entry.
  copione_.pop_front();
  if (v.Tipo != tipo)
    Fallisci(std::string("script expected a ") + Nome(v.Tipo) + ", got " + descrizione);
  return v;
}

std::string ServiziFinti::Verifica() {
  std::string esito;
  // Neither list is emptied, so a second call reports the same lines again.
  for (const auto& f : fallimenti_) esito += f + "\n";
  for (const auto& v : copione_) {
    esito += std::string("script entry never used: ") + Nome(v.Tipo);
    if (v.Atteso) esito += " \"" + *v.Atteso + "\"";
    esito += "\n";
  }
  letti_ = true;
  return esito;
}

Risposta ServiziFinti::MsgBox(const std::string& testo, Pulsanti pulsanti, const std::string& titolo) {
  // Recorded before the script is consulted, so a box that then fails still appears in Mostrati()
  // and Messaggi().
  mostrati_.push_back({TipoDialogo::MsgBox, testo, titolo, titolo.empty() ? titolo_ : titolo, pulsanti, {}, {}});
  const std::string descrizione = "MsgBox \"" + testo + "\"";
  Voce v = Prossima(TipoDialogo::MsgBox, descrizione);
  if (v.Atteso && *v.Atteso != testo) Fallisci("script expected MsgBox \"" + *v.Atteso + "\", got " + descrizione);
  if (!Ammessa(pulsanti, v.RispostaBox))
    Fallisci(std::string("answer ") + Nome(v.RispostaBox) + " not offered by " + descrizione);
  return v.RispostaBox;
}

std::string ServiziFinti::InputBox(const std::string& prompt, const std::string& titolo,
                                   const std::string& predefinito) {
  mostrati_.push_back(
      {TipoDialogo::InputBox, prompt, titolo, titolo.empty() ? titolo_ : titolo, Pulsanti::OKAnnulla, predefinito, {}});
  const std::string descrizione = "InputBox \"" + prompt + "\"";
  Voce v = Prossima(TipoDialogo::InputBox, descrizione);
  if (v.Atteso && *v.Atteso != prompt) Fallisci("script expected InputBox \"" + *v.Atteso + "\", got " + descrizione);
  // The default text is only recorded; a test where the user accepts it has to script that same
  // text as the answer.
  return v.Testo;
}

std::string ServiziFinti::ScegliFile(const RichiestaFile& richiesta) {
  mostrati_.push_back({TipoDialogo::File, richiesta.Titolo, richiesta.Titolo, richiesta.Titolo,
                       Pulsanti::OKAnnulla, {}, richiesta});
  const std::string descrizione = "file dialog \"" + richiesta.Titolo + "\"";
  Voce v = Prossima(TipoDialogo::File, descrizione);
  if (v.Atteso && *v.Atteso != richiesta.Titolo)
    Fallisci("script expected file dialog \"" + *v.Atteso + "\", got " + descrizione);
  return v.Testo;
}

void ServiziFinti::AttendiEvento() {
  Voce v = Prossima(TipoDialogo::Attesa, "wait step");
  // The entry is already off the queue, so dialogs opened by the action take the entries after it.
  if (v.Azione) v.Azione();
}

void ServiziFinti::Clessidra(bool attiva) {
  // Counts only changes from off to on: on, on, off, on adds two.
  if (attiva && !clessidra_) ++volte_clessidra_;
  clessidra_ = attiva;
}

void ServiziFinti::SvuotaAppunti() {
  appunti_.clear();
  ++svuotamenti_;
}

Stampante* ServiziFinti::ApriStampante() {
  if (senza_stampante_) return nullptr;
  ++stampanti_aperte_;
  // Destroys the previous job's printer, so pointers from an earlier call must not be used after
  // this. The refusal above leaves that printer in place.
  stampante_ = std::make_unique<StampanteFinta>(formato_.first, formato_.second);
  if (guasto_ > 0) stampante_->FallisciAlPasso(guasto_);
  return stampante_.get();
}

// ---- Popup menu -----------------------------------------------------------------------------

ServiziFinti& ServiziFinti::AttendiMenuPopup(std::uint32_t id) {
  Voce v{TipoDialogo::MenuPopup, Risposta::OK, {}, std::nullopt, {}};
  v.Id = id;
  copione_.push_back(std::move(v));
  return *this;
}

std::uint32_t ServiziFinti::MostraMenuPopup(const MenuPopupDati& menu) {
  menu_mostrati_.push_back(menu);
  const Voce v = Prossima(TipoDialogo::MenuPopup, "popup menu");
  // Only an item without a submenu ends the menu.
  if (v.Id == 0) return 0;
  for (const auto& voce : menu.Voci) {
    // An item with a submenu cannot be chosen itself: if the only item is 10 with subitems 11 and
    // 12, scripting 11 returns 11, while scripting 10 fails.
    if (voce.Sottovoci.empty() && voce.Id == v.Id) return v.Id;
    for (const auto& s : voce.Sottovoci)
      if (s.Id == v.Id) return v.Id;
  }
  Fallisci("popup menu has no item " + std::to_string(v.Id) + " to choose");
}

}  // namespace quorvin
