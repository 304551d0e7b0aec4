// In-place cell editors and the favourites popup of the main grid.
#include "mainwindow/CopiaTCSTPT.h"

namespace quorvin {

void CopiaTCSTPT::ApriEditoreCella() {}

void CopiaTCSTPT::OffriPopupPreferiti() {}

}  // namespace quorvin
