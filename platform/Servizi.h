#pragma once
// What the forms ask of the desktop besides their controls: message and input boxes, the file
// dialog, the event pump used by the waits, the hourglass, the end of the program and the
// clipboard. The Qt implementation lives in qt/; ServiziFinti answers from a script in tests.
#include <cstdint>
#include <string>

#include "platform/Scaricamento.h"
#include "platform/MenuPopup.h"
#include "platform/Stampante.h"

namespace quorvin {

enum class Pulsanti : std::uint8_t { OK, OKAnnulla, SiNo, SiNoAnnulla };
enum class Risposta : std::uint8_t { OK, Annulla, Si, No };

// The common file dialog. Filtro has the form "text|pattern|text|pattern|" (patterns may list
// several masks separated by ";"); Cartella is the folder it opens in, NomeFile the name shown
// first.
struct RichiestaFile {
  std::string Titolo;
  std::string Filtro;
  std::string Cartella;
  std::string NomeFile;
};

class Servizi {
 public:
  virtual ~Servizi() = default;

  // An empty title shows the application's title. Closing the box answers Annulla where the
  // buttons have it, otherwise the only or the last answer (OK, No).
  virtual Risposta MsgBox(const std::string& testo, Pulsanti pulsanti = Pulsanti::OK,
                          const std::string& titolo = {}) = 0;
  // The text typed, "" when cancelled.
  virtual std::string InputBox(const std::string& prompt, const std::string& titolo = {},
                               const std::string& predefinito = {}) = 0;
  // The chosen file's full path, "" when cancelled. The file need not exist.
  virtual std::string ScegliFile(const RichiestaFile& richiesta) = 0;

  // Waits for and handles at least one event: the step of a wait such as
  // "SceltaFrame = 0, then pump until it changes". Returns at once once the end of the
  // program has been requested, so a wait must also stop on TerminazioneRichiesta().
  virtual void AttendiEvento() = 0;

  // The hourglass pointer on or off (not counted: one "off" restores the normal pointer).
  virtual void Clessidra(bool attiva) = 0;

  // Asks for an orderly end of the program and returns: the caller returns to the event
  // loop, which then ends. Nothing is asked of the user.
  virtual void TerminaProgramma() = 0;
  virtual bool TerminazioneRichiesta() const = 0;

  virtual void SvuotaAppunti() = 0;
  virtual void ScriviAppunti(const std::string& testo) = 0;

  // The title of a box whose title is empty.
  virtual const std::string& TitoloApplicazione() const = 0;

  // ---- Download ------------------------------------------------------------------------------
  // The internet transfer client (platform/Scaricamento.h).
  virtual Scaricamento& Inet1() = 0;

  // ---- Printing ----
  // Starts a job on the system's default printer: nullptr when there is none. The printer
  // belongs to the services and stays valid until the next call.
  virtual Stampante* ApriStampante() = 0;

  // ---- Popup menu ---------------------------------------------------------------------------
  // Shows `menu` at the mouse pointer over the main window and waits: the id of the item the
  // user chose, 0 when the menu was dismissed.
  virtual std::uint32_t MostraMenuPopup(const MenuPopupDati& menu) = 0;
};

}  // namespace quorvin
