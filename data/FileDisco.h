#pragma once
// Whole-file reads and replacing writes for the program's own files.
#include <string>
#include <string_view>

namespace quorvin {

// Reads the whole file into `bytes`. On failure answers false and puts into `errore` a short
// Italian description of the cause, as the message boxes show it after the procedure's name.
bool LeggiFileIntero(const std::string& percorso, std::string& bytes, std::string& errore);

// Writes `bytes` into a temporary file beside `percorso`, then renames it over `percorso`, so a
// failure leaves the old file as it was. Answers false on any failure.
bool SostituisciFile(const std::string& percorso, std::string_view bytes);

}  // namespace quorvin
