/*
 * Setters store the new value before they call Notifica, so an observer that reads the item back
 * sees the current state. Scegli and Premi work the other way and pass a user's choice to the
 * Click and ButtonClick handlers.
 */
#include "platform/Menu.h"

namespace quorvin {

void MenuItem::SetCaption(std::string c) {
  // An unchanged value notifies nobody, so an observer that writes the same value back does not
  // recurse.
  if (c == caption_) return;
  caption_ = std::move(c);
  Notifica();
}

void MenuItem::SetChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  Notifica();
}

void MenuItem::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  Notifica();
}

void MenuItem::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  Notifica();
}

void MenuItem::Scegli() {
  // Separators are null entries in voci_ and count too: an item holding just a separator does not
  // click.
  if (enabled_ && visible_ && voci_.empty() && Click) Click();
}

void Toolbar::Aggiungi(std::string key, std::string toolTipText, std::string image) {
  // Empty keys skip the uniqueness test, so several buttons may have none.
  for (const auto& p : pulsanti_)
    if (!key.empty() && p.Key == key) throw ErroreControllo("Chiave non univoca nell'insieme");
  pulsanti_.push_back({std::move(key), std::move(toolTipText), std::move(image)});
  Notifica();
}

const PulsanteToolbar& Toolbar::Button(int indice) const {
  if (indice < 1 || indice > Count()) throw ErroreControllo(IndiceNonValido);
  return pulsanti_[static_cast<std::size_t>(indice - 1)];
}

const PulsanteToolbar& Toolbar::Button(const std::string& key) const {
  for (const auto& p : pulsanti_)
    if (p.Key == key) return p;
  throw ErroreControllo("Elemento non trovato");
}

void Toolbar::Premi(const std::string& key) {
  if (!Enabled()) return;
  for (const auto& p : pulsanti_) {
    if (p.Key == key) {
      if (!ButtonClick) return;
      const std::string k = p.Key;  // the handler may change the bar
      ButtonClick(k);
      return;
    }
  }
}

}  // namespace quorvin
