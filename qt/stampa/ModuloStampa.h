#pragma once
// The printer module's file name beside the program, and its entry points: whether the system
// has a default printer, and a new job on it. The editor includes only this, not the module.

namespace quorvin {

inline constexpr const char* ModuloStampa = "libquorvin_stampa.so";
inline constexpr const char* IngressoStampantePredefinita = "quorvin_stampante_predefinita";
inline constexpr const char* IngressoNuovaStampante = "quorvin_nuova_stampante";

}  // namespace quorvin
