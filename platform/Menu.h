#pragma once
// Menu items and the toolbar. A menu item's check mark is program state: handlers read it.
#include <functional>
#include <string>
#include <vector>

#include "platform/Controllo.h"

namespace quorvin {

class MenuItem {
 public:
  explicit MenuItem(std::string caption = {}, bool enabled = true)
      : caption_(std::move(caption)), enabled_(enabled) {}
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  // The caption may hold "&" before the access letter.
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c);
  bool Checked() const { return checked_; }
  void SetChecked(bool v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);

  // Submenu: items in order, a null entry is a separator. The items belong to the form.
  void Aggiungi(MenuItem& voce) { voci_.push_back(&voce); }
  void AggiungiSeparatore() { voci_.push_back(nullptr); }
  const std::vector<MenuItem*>& Voci() const { return voci_; }

  std::function<void()> Click;
  // User action: choosing the item (nothing when disabled or when it opens a submenu).
  void Scegli();

  void ImpostaOsservatore(std::function<void()> f) { osservatore_ = std::move(f); }

 private:
  void Notifica() const {
    if (osservatore_) osservatore_();
  }
  std::string caption_;
  bool checked_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  std::vector<MenuItem*> voci_;
  std::function<void()> osservatore_;
};

struct PulsanteToolbar {
  std::string Key;
  std::string ToolTipText;
  std::string Image;  // key in the toolbar's image list
};

class Toolbar : public Controllo {
 public:
  void Aggiungi(std::string key, std::string toolTipText, std::string image);
  int Count() const { return static_cast<int>(pulsanti_.size()); }
  // By 1-based index, in the order of adding.
  const PulsanteToolbar& Button(int indice) const;
  // By key; ErroreControllo when no button has it.
  const PulsanteToolbar& Button(const std::string& key) const;

  // Receives the pressed button's key.
  std::function<void(const std::string& key)> ButtonClick;
  // User action: a press on the button with this key (nothing when the bar is disabled).
  void Premi(const std::string& key);

 private:
  std::vector<PulsanteToolbar> pulsanti_;
};

}  // namespace quorvin
