// Every press on the main grid goes through one dispatch: the button and the cell under the
// pointer decide between editor, row selection, popup and sort.
#include "mainwindow/CopiaTCSTPT.h"

namespace quorvin {

void CopiaTCSTPT::NascondiEditori() {
  Text4.SetVisible(false);
  Text4.SetText("");
  Combo1.SetVisible(false);
  Combo1.SetText("");
}

void CopiaTCSTPT::Griglia_MouseDown(int Button, int /*Shift*/) {
  if (Text4.Visible()) Text4.SetVisible(false);
  const int riga = Griglia.MouseRow();
  const int col = Griglia.MouseCol();
  if (Button == PulsanteDestro && riga >= 1 && col == 0) {
    EstendiSelezioneRighe();
  } else if (Button == PulsanteSinistro && riga >= 1 && col >= 1) {
    ApriEditoreCella();
  } else if (Button == PulsanteSinistro && riga >= 1 && col == 0) {
    SelezionaRigaEAlberi();
  } else if (Button == PulsanteDestro && riga >= 1 && col >= 1) {
    OffriPopupPreferiti();
  } else {
    OrdinaPerColonna(Button);
  }
}

}  // namespace quorvin
