// The toolbar's dispatch by button key.
#include "mainwindow/CopiaTCSTPT.h"

namespace quorvin {

void CopiaTCSTPT::Toolbar1_ButtonClick(const std::string& key) {
  // Each command catches its own failures; the keys of the other commands come with them.
  if (key == "Open") {
    ApriFlashInput_Click();
  } else if (key == "Save") {
    ApriFlashOutput_Click();
  } else if (key == "Canali") {
    VisualizzaCanali_Click();
  } else if (key == "TRANSPONDERS") {
    VisualizzaTransponder_Click();
  } else if (key == "Internet") {
    if (ScaricaInternet.Enabled()) ScaricaInternet_Click();
  } else if (key == "Fine Programma") {
    ChiudiProgramma();
  }
}

}  // namespace quorvin
