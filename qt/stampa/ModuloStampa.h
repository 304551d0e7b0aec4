#pragma once
// The printer module's file name beside the program, and its entry point: a new job on the
// system's default printer, none when it has none. The editor includes only this, not the module.

namespace quorvin {

inline constexpr const char* ModuloStampa = "libquorvin_stampa.so";
inline constexpr const char* IngressoNuovaStampante = "quorvin_nuova_stampante";

}  // namespace quorvin
