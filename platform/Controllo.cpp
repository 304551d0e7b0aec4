/*
 * Holds the state changes common to the controls: setters skip equal values, store new ones and
 * call the observer, while the user actions run a handler if one is set and the control is
 * enabled.
 */
#include "platform/Controllo.h"

namespace quorvin {

void Controllo::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  Notifica();
}

void Controllo::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  Notifica();
}

void Controllo::Move(int left, int top, int width, int height) {
  // Negative sizes come from layouts of a very small window: the control cannot take them.
  if (width < 0 || height < 0) throw ErroreControllo("Valore della propriet\xE0 non valido");
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Notifica();
}

void Controllo::SetToolTipText(std::string t) {
  if (t == tooltip_) return;
  tooltip_ = std::move(t);
  Notifica();
}

void Controllo::SetFocus() {
  // A counter and not a flag, so that a repeated request still differs from the count last seen.
  ++focus_;
  Notifica();
}

void Controllo::Clic() {
  if (enabled_ && Click) Click();
}

void Controllo::DoppioClic() {
  if (enabled_ && DblClick) DblClick();
}

void Controllo::PremiMouse(int pulsante, int shift) {
  if (enabled_ && MouseDown) MouseDown(pulsante, shift);
}

}  // namespace quorvin
