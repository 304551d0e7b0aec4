// Row selection from the row headers, tree highlighting and sorting by a header press.
#include "mainwindow/CopiaTCSTPT.h"

namespace quorvin {

void CopiaTCSTPT::EstendiSelezioneRighe() {}

void CopiaTCSTPT::SelezionaRigaEAlberi() {}

void CopiaTCSTPT::OrdinaPerColonna(int /*Button*/) {}

}  // namespace quorvin
