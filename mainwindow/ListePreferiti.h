#pragma once
// The modeless favourites window "Liste Preferiti": the eight favourite lists side by side, each
// under its name. Its list boxes mirror the working copy `Dati::Preferiti`; every change of a
// list is written back into the favourites block by SalvaListaPreferiti.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "data/Dati.h"
#include "platform/Controlli.h"
#include "platform/Menu.h"
#include "platform/Servizi.h"

namespace quorvin {

class ListePreferiti {
 public:
  static constexpr const char* Titolo = "Liste Preferiti";
  // Client area and layout, in twips.
  static constexpr int LarghezzaInterna = 9240;
  static constexpr int AltezzaInterna = 7350;
  static constexpr int LarghezzaLista = 2175;
  static constexpr int AltezzaLista = 2790;
  static constexpr int AltezzaEtichetta = 255;
  static constexpr std::array<int, 4> SinistraLista{240, 2400, 4560, 6720};
  static constexpr std::array<int, 2> CimaLista{960, 4320};
  static constexpr const char* FontListe = "Arial";
  static constexpr double PuntiFontListe = 8.25;

  static constexpr const char* MessaggioSelezione = "Si deve selezionare un preferito  o una lista";
  static constexpr const char* MessaggioNumero = "Numero canale invalido";
  static constexpr const char* MessaggioListaPiena =
      "La lista \xE8 gi\xE0 piena: contiene il massimo di 128 canali";

  // The window starts loaded and hidden, its lists filled from `dati.Preferiti`.
  ListePreferiti(Dati& dati, Servizi& servizi, MenuItem& VisualizzaPreferiti);
  ListePreferiti(const ListePreferiti&) = delete;
  ListePreferiti& operator=(const ListePreferiti&) = delete;

  // Controls.
  std::array<ListBox, 8> List1;
  std::array<Label, 8> Label1;
  Toolbar Toolbar1;

  // The list last pressed with the mouse, 0..7.
  std::int16_t ListaCorrente = 0;

  // Copies the working copy (lists, their selection and the labels) into the controls: after
  // CaricaFormPreferiti or anything else that changed `dati.Preferiti`.
  void MostraListe();
  // While the window is loaded (shown or hidden): MostraListe when what its lists and labels
  // hold (items, selections, captions) differs from the working copy. The main window runs it
  // after every command.
  void MettiInPasso();

  // Shown and hidden by the main window's "Visualizza Preferiti".
  bool Visible() const { return visibile_; }
  void Show();
  void Hide();
  // Closed (close box, double click, program end): the mark of VisualizzaPreferiti is cleared
  // and `Scaricata` tells the owner to discard the window.
  void Unload();
  std::function<void()> Scaricata;
  // The face hears of visibility changes.
  void ImpostaOsservatore(std::function<void()> f) { osservatore_ = std::move(f); }

  // Handlers.
  void List1_MouseDown(int Index, int Button, int Shift);
  void Label1_Click(int Index);
  void Toolbar1_ButtonClick(const std::string& Key);
  void Form_DblClick();
  void Form_Unload();

 private:
  void MostraLista(int k);
  bool InPasso() const;
  // After a change of list k: the block follows it, then entry `selezione` is selected.
  void Salva(int k, int selezione);
  void Elimina(int L, int p);
  void Inserisci(int L, int p);
  void Sposta(int L, int p, int verso);

  Dati& dati_;
  Servizi& servizi_;
  MenuItem& VisualizzaPreferiti_;
  bool visibile_ = false;
  bool caricata_ = true;  // false once unloaded, until it is filled again
  std::function<void()> osservatore_;
};

}  // namespace quorvin
