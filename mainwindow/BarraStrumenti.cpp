// The toolbar's one dispatch by button key: every key of the main window's toolbar is served
// here, and nowhere else sets the toolbar's event.
#include "mainwindow/CopiaTCSTPT.h"

namespace quorvin {

void CopiaTCSTPT::Toolbar1_ButtonClick(const std::string& key) {
  // One command whatever the key calls: the faces follow once, when it is done. The commands
  // called catch their own failures; the keys of commands not built yet do nothing.
  Esegui([&] {
    if (key == "Open") {
      ApriFlashInput_Click();
    } else if (key == "Save") {
      ApriFlashOutput_Click();
    } else if (key == "Canali") {
      VisualizzaCanali_Click();
    } else if (key == "TRANSPONDERS") {
      VisualizzaTransponder_Click();
    } else if (key == "Goto") {
      if (VaiAlCanale.Enabled()) VaiAlCanale_Click();
    } else if (key == "Find") {
      CercaCanale_Click();
    } else if (key == "Internet") {
      if (ScaricaInternet.Enabled()) ScaricaInternet_Click();
    } else if (key == "Fine Programma") {
      ChiudiProgramma();
    }
  });
}

}  // namespace quorvin
