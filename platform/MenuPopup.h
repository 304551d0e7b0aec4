#pragma once
// A context menu built at run time: one popup that may hold one submenu, shown at the mouse
// pointer by the services, which return the identifier of the item chosen (0 when the menu is
// dismissed). An item that opens the submenu is never a choice.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quorvin {

class Servizi;

// Item state: shown highlighted.
inline constexpr std::uint32_t StatoEvidenziato = 128;

struct VoceMenuPopup {
  std::string Caption;  // 8-bit text from outside: shown as it stands, never as an accelerator
  std::uint32_t Tipo = 0;
  std::uint32_t Stato = 0;
  std::uint32_t Id = 0;
  std::vector<VoceMenuPopup> Sottovoci;  // not empty: the item opens this submenu
};

// What the services show.
struct MenuPopupDati {
  std::vector<VoceMenuPopup> Voci;
};

class cVBPopUpMenu;

class cVBSubMenu {
 public:
  // Inserts at the next position a text item with no submenu.
  void Add(const std::string& Caption, std::uint32_t fType, std::uint32_t fState, std::uint32_t wID);

 private:
  friend class cVBPopUpMenu;
  explicit cVBSubMenu(VoceMenuPopup& voce) : voce_(&voce) {}
  VoceMenuPopup* voce_;
};

class cVBPopUpMenu {
 public:
  void CreateMenuPopUp();
  // A new submenu, opened by an item inserted at the next position.
  void CreateSubMenu(const std::string& Caption, std::uint32_t fType, std::uint32_t fState, std::uint32_t wID);
  // The submenu made by CreateSubMenu; throws when there is none.
  cVBSubMenu& SubMenu();
  // Shows the menu at the pointer and waits: the chosen item's id, 0 when none.
  std::uint32_t ShowMenu(Servizi& servizi);
  void MenuUnload();

  const MenuPopupDati& Menu() const { return menu_; }

 private:
  MenuPopupDati menu_;
  std::unique_ptr<cVBSubMenu> sotto_;
  bool creato_ = false;
};

}  // namespace quorvin
