/*
 * Runs the import-options dialog. Form_Load fills the controls, and Command1_Click gathers them
 * through Opzioni, has the options checked, runs the reader and stores a complete read in Esito.
 * Both buttons and the close box end in Chiudi, which sets chiusa_ and calls the observer, so
 * Esito has to hold its final value before that call.
 */
#include "mainwindow/quib_frm1.h"

#include <algorithm>

namespace quorvin {

namespace {
// The design positions, in twips. The codes' title is wider than their list: it takes the
// whole top line, and the satellite choice starts level with the list.
void Posiziona(quib_frm1& f) {
  f.Label1.Move(120, 120, 6240, 255);
  f.List1.Move(120, 400, 3000, 2400);
  f.Label2.Move(3360, 440, 1440, 255);
  f.Combo1.Move(4800, 400, 1560, 315);
  f.Frame1.Move(3360, 840, 3000, 1300);
  for (int i = 0; i < 3; ++i) f.Check1[i].Move(120, 260 + i * 330, 2700, 285);
  f.Check3[0].Move(120, 2960, 6300, 285);
  f.Chkfiltra[0].Move(120, 3260, 6300, 285);
  f.CkLista[0].Move(120, 3560, 6300, 285);
  f.Command1.Move(3360, 2380, 1400, 420);
  f.cmdAnnulla.Move(4960, 2380, 1400, 420);
}
}  // namespace

quib_frm1::quib_frm1(const Dati& dati, Servizi& servizi, const std::string& file)
    : dati_(dati), servizi_(servizi), file_(file) {
  Posiziona(*this);
  Command1.Click = [this] { Command1_Click(); };
  cmdAnnulla.Click = [this] { cmdAnnulla_Click(); };
}

void quib_frm1::Form_Load() {
  Combo1.Clear();
  // Satellites count from 1, so combo entry 0 is satellite 1. The smaller of the declared count
  // and the last index bounds the loop; an empty vector gives -1 and adds nothing.
  for (int s = 1; s <= std::min<int>(dati_.NumSatelliti, static_cast<int>(dati_.Satelliti.size()) - 1); ++s)
    Combo1.AddItem(dati_.Satelliti[static_cast<std::size_t>(s)].Chiave);
  List1.Clear();
  List1.AddItem("Tutte");
  for (std::string& c : CodificheSDX(file_)) List1.AddItem(std::move(c));
}

OpzioniSDX quib_frm1::Opzioni() const {
  OpzioniSDX o;
  o.Tutte = List1.ListCount() > 0 && List1.Selected(0);
  // Entry 0 is "Tutte", which is reported through its own flag and not as a code.
  for (int i = 1; i < List1.ListCount(); ++i)
    if (List1.Selected(i)) o.Codici.push_back(List1.List(i));
  o.ChiaveSatellite = Combo1.Text();
  o.TV = Check1[0].Value();
  o.Radio = Check1[1].Value();
  o.Servizio = Check1[2].Value();
  o.SoloNonInLista = Check3[0].Value();
  o.FiltraSID = Chkfiltra[0].Value();
  o.ListaMancanti = CkLista[0].Value();
  return o;
}

void quib_frm1::Command1_Click() {
  if (chiusa_) return;
  const OpzioniSDX o = Opzioni();
  if (const std::string errore = ControllaOpzioniSDX(o); !errore.empty()) {
    // The code choices are dropped so the user starts again; "Tutte" keeps its state.
    if (errore == MessaggioTroppeCodifiche)
      for (int i = 1; i < List1.ListCount(); ++i) List1.SetSelected(i, false);
    servizi_.MsgBox(errore);
    if (errore == MessaggioChiaveSDX) Combo1.SetFocus();
    return;
  }
  servizi_.Clessidra(true);
  EsitoLetturaSDX esito;
  try {
    esito = LeggiFileSDX(dati_, file_, o);
  } catch (...) {
    // The hourglass must go before the exception leaves, or it would stay on.
    servizi_.Clessidra(false);
    throw;
  }
  servizi_.Clessidra(false);
  if (!esito.Letto) {
    // The window stays open with the user's choices.
    servizi_.MsgBox(esito.Errore);
    return;
  }
  Esito = std::move(esito);
  Chiudi();
}

void quib_frm1::cmdAnnulla_Click() {
  Esito.reset();
  Chiudi();
}

void quib_frm1::Form_Unload() {
  // After a button has closed the window this must do nothing: cancelling here would erase the
  // read just stored in Esito.
  if (!chiusa_) cmdAnnulla_Click();
}

void quib_frm1::Show() {
  if (visibile_) return;
  visibile_ = true;
  Notifica();
}

void quib_frm1::Chiudi() {
  chiusa_ = true;
  visibile_ = false;
  Notifica();
}

}  // namespace quorvin
