#pragma once
// Handlers run from Qt's event loop: nothing they throw may reach it. What gets here is a
// fault of a handler, written to the standard error stream as the last resort.
#include <exception>

namespace quorvin {

void SegnalaEccezione(const char* descrizione);

template <typename F>
void Protetto(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    SegnalaEccezione(e.what());
  } catch (...) {
    SegnalaEccezione("unknown exception");
  }
}

}  // namespace quorvin
