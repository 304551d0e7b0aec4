// Frames used as dialogs and their answers, the About box and the summary panel.
#include <algorithm>

#include "data/Codec.h"
#include "mainwindow/CopiaTCSTPT.h"

namespace quorvin {
namespace {

// For the length of a wait: the rest of the window is disabled and the wait is counted, on
// every way out.
class InAttesa {
 public:
  // The dialog active at construction is kept and put back by the destructor, so a wait started
  // inside another one hands the window back to the outer frame instead of enabling it.
  InAttesa(ModelloFinestra& finestra, const Frame& frame, int& attese)
      : finestra_(finestra), prima_(finestra.DialogoAttivo()), attese_(attese) {
    ++attese_;
    finestra_.SetDialogoAttivo(&frame);
  }
  ~InAttesa() {
    --attese_;
    finestra_.SetDialogoAttivo(prima_);
  }
  InAttesa(const InAttesa&) = delete;
  InAttesa& operator=(const InAttesa&) = delete;

 private:
  ModelloFinestra& finestra_;
  const Frame* prima_;
  int& attese_;
};

}  // namespace

bool CopiaTCSTPT::AttendiCondizione(const Frame& dialogo, const std::function<bool()>& fatto) {
  InAttesa attesa(Finestra, dialogo, attese_);
  while (!fatto()) {
    if (chiusura_richiesta_ || servizi.TerminazioneRichiesta()) return false;
    servizi.AttendiEvento();
  }
  return true;
}

int CopiaTCSTPT::AttendiFrame(const Frame& frame) {
  SceltaFrame = 0;
  if (!AttendiCondizione(frame, [this] { return SceltaFrame != 0; })) SceltaFrame = 2;
  return SceltaFrame;
}

void CopiaTCSTPT::AttendiFlagUscita(const Frame& frame) {
  if (!AttendiCondizione(frame, [this] { return FlagUscita; })) FlagUscita = true;
}

// The buttons only store the answer: the waiting command checks the fields and hides its frame.
void CopiaTCSTPT::Command5_Click() { SceltaFrame = 1; }
void CopiaTCSTPT::Scarica_Click() { SceltaFrame = 1; }
void CopiaTCSTPT::Command3_Click() { SceltaFrame = 1; }
void CopiaTCSTPT::Continua_Click() { SceltaFrame = 1; }
void CopiaTCSTPT::Command6_Click() { SceltaFrame = 2; }
void CopiaTCSTPT::Annulla3_Click() { SceltaFrame = 2; }
void CopiaTCSTPT::Command4_Click() { SceltaFrame = 2; }
void CopiaTCSTPT::Annulla2_Click() { SceltaFrame = 2; }
void CopiaTCSTPT::Command7_Click() { FlagUscita = true; }

void CopiaTCSTPT::About_Click() {
  Circa.SetVisible(!Circa.Visible());
}
void CopiaTCSTPT::Circa_Click() {
  Circa.SetVisible(false);
}
void CopiaTCSTPT::Label6_Click() { Circa_Click(); }
void CopiaTCSTPT::Picture1_Click() { Circa_Click(); }

void CopiaTCSTPT::Frame2_DblClick() {
  Frame2.SetVisible(false);
}
void CopiaTCSTPT::NomeOutput_Click() { Frame2_DblClick(); }

void CopiaTCSTPT::RiempiRiepilogo() {
  Label3.SetCaption(dati.SezioniTCS > 0
                        ? "Sezioni TCS per " + std::to_string(UltimoCanale(dati)) + " Canali effettivi"
                        : std::string(MessaggioNessunaTCS));
  Text2[0].SetText(std::to_string(dati.SezioniTCS));
  Label5.SetCaption("Sezioni Preferiti");
  Text2[1].SetText(std::to_string(dati.SezioniPreferiti));
  // Finds the highest used slot, not the number of used ones: with NumTransponder 5, slots 4 and 5
  // zeroed and slot 3 filled, the result is 3 even if slot 2 is empty. A slot counts as used when
  // one of its first four bytes is not zero; with none used, 0 is shown.
  int ultimo = 0;
  for (int k = std::min<int>(dati.NumTransponder, SlotTransponder); k >= 1; --k) {
    const auto& b = dati.Transponder[static_cast<std::size_t>(k)].Record.b;
    if (b[0] != 0 || b[1] != 0 || b[2] != 0 || b[3] != 0) {
      ultimo = k;
      break;
    }
  }
  Text2[2].SetText(std::to_string(ultimo));
}

}  // namespace quorvin
