#pragma once
// The modal import-options window "Opzioni di importazione SDX": the codes a SatcoDX file holds,
// the satellite the channels are imported as, the kinds and filters. It lives only while
// "Carica File (.sdx)" waits for it; its "Importa" reads the whole file into a staging table
// that the main window takes over once the window has closed.
#include <optional>
#include <string>

#include "data/Dati.h"
#include "platform/Controlli.h"
#include "platform/Servizi.h"
#include "staging/LettoreSDX.h"

namespace quorvin {

// A face shown over a modal form; it goes before the form does.
class FacciaModale {
 public:
  virtual ~FacciaModale() = default;
};

class quib_frm1 {
 public:
  static constexpr const char* Titolo = "Opzioni di importazione SDX";
  // Client area and layout, in twips.
  static constexpr int LarghezzaInterna = 6600;
  static constexpr int AltezzaInterna = 4560;

  // `file` is the chosen file's bytes, read once; it must outlive the window.
  quib_frm1(const Dati& dati, Servizi& servizi, const std::string& file);
  quib_frm1(const quib_frm1&) = delete;
  quib_frm1& operator=(const quib_frm1&) = delete;

  Label Label1{"Codifiche presenti su SDX da importare"};
  ListBox List1{true};
  Label Label2{"Importa come "};
  ComboBox Combo1;
  Frame Frame1{"Tipo:"};
  CheckBoxes Check1{{"Canali TV", "Canali Radio", "Canali DATI"}};
  CheckBoxes Check3{{"Mostra solo quelli non in lista canali"}};
  CheckBoxes Chkfiltra{{"Non importare pi\xF9 volte canali con lo stesso SID"}};
  CheckBoxes CkLista{{"Visualizza canali non presenti su SDX"}};
  CommandButton Command1{"Importa"};
  CommandButton cmdAnnulla{"Annulla"};

  // Fills the combo with the satellite keys and the list with "Tutte" and the file's codes.
  void Form_Load();
  void Command1_Click();
  void cmdAnnulla_Click();
  // Closed from its title bar (or the program ends): as "Annulla".
  void Form_Unload();

  // What the controls hold, as the reader takes it.
  OpzioniSDX Opzioni() const;

  bool Visible() const { return visibile_; }
  void Show();
  // Closed by either button or the close box; the wait of the main window ends.
  bool Chiusa() const { return chiusa_; }
  // "Importa"'s complete read; empty after "Annulla" or the close box.
  std::optional<EsitoLetturaSDX> Esito;

  void ImpostaOsservatore(std::function<void()> f) { osservatore_ = std::move(f); }

 private:
  void Chiudi();
  void Notifica() const {
    if (osservatore_) osservatore_();
  }

  const Dati& dati_;
  Servizi& servizi_;
  const std::string& file_;
  bool visibile_ = false;
  bool chiusa_ = false;
  std::function<void()> osservatore_;
};

}  // namespace quorvin
