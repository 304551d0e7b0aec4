#pragma once
// Whole-file reading and writing. A written file is replaced whole: the bytes go to a temporary
// file in the same folder, which is renamed over the target only once it is complete.
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvin {

// Reads the whole file into `contenuto`. On failure returns false, leaves `contenuto` empty and,
// when `errore` is given, puts the system's description of the failure there.
bool LeggiFile(const std::string& percorso, std::string& contenuto, std::string* errore = nullptr);

// Replaces the file with `contenuto` (creating it when missing). On failure the file is left as
// it was, no temporary file remains, and `errore` gets the system's description.
bool ScriviFileAtomico(const std::string& percorso, std::string_view contenuto,
                       std::string* errore = nullptr);

// Length of the file in bytes; -1 when it cannot be measured (missing, a folder, ...).
std::int64_t DimensioneFile(const std::string& percorso);

}  // namespace quorvin
