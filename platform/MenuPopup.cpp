/*
 * Builds a popup menu as a tree of plain items that the services show. CreateMenuPopUp must come
 * before CreateSubMenu, and that before SubMenu; MenuUnload goes back to the start.
 */
#include "platform/MenuPopup.h"

#include <stdexcept>

#include "platform/Servizi.h"

namespace quorvin {

void cVBSubMenu::Add(const std::string& Caption, std::uint32_t fType, std::uint32_t fState, std::uint32_t wID) {
  voce_->Sottovoci.push_back({Caption, fType, fState, wID, {}});
}

void cVBPopUpMenu::CreateMenuPopUp() {
  MenuUnload();
  creato_ = true;
}

void cVBPopUpMenu::CreateSubMenu(const std::string& Caption, std::uint32_t fType, std::uint32_t fState,
                                 std::uint32_t wID) {
  if (!creato_) throw std::logic_error("menu popup non creato");
  // Growing the vector may move its items, so the previous submenu object is replaced right after;
  // earlier submenus keep their entries.
  menu_.Voci.push_back({Caption, fType, fState, wID, {}});
  // The submenu object points into the popup's items; only this call adds items to them.
  sotto_.reset(new cVBSubMenu(menu_.Voci.back()));
}

cVBSubMenu& cVBPopUpMenu::SubMenu() {
  if (!sotto_) throw std::logic_error("sottomenu inesistente");
  return *sotto_;
}

std::uint32_t cVBPopUpMenu::ShowMenu(Servizi& servizi) {
  if (!creato_) return 0;
  return servizi.MostraMenuPopup(menu_);
}

void cVBPopUpMenu::MenuUnload() {
  // The submenu object points into the items, so it goes first.
  sotto_.reset();
  menu_.Voci.clear();
  creato_ = false;
}

}  // namespace quorvin
