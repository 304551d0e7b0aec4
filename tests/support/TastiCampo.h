#pragma once
// Keys in a text box or a combo box, as their face passes them: the control's key events come
// first and may swallow or change the key; a printable character left is typed at the end of
// the field, which then reports its text.
#include <concepts>

#include "platform/Controlli.h"

namespace quorvin {

template <std::derived_from<EventiTastiera> Campo>
void Digita(Campo& campo, int keyAscii) {
  if (!campo.Enabled()) return;
  if (campo.KeyPress) campo.KeyPress(keyAscii);
  if (keyAscii >= 32 && keyAscii <= 255) campo.TestoUtente(campo.Text() + static_cast<char>(keyAscii));
}

template <std::derived_from<EventiTastiera> Campo>
void PremiTasto(Campo& campo, int keyCode, int shift = 0) {
  if (campo.Enabled() && campo.KeyDown) campo.KeyDown(keyCode, shift);
}

}  // namespace quorvin
