#pragma once
// File names in the texts the program shows.
#include <string>
#include <string_view>

namespace quorvin {

// A file name as a text of the program shows it: the file system's bytes (UTF-8, as the desktop
// names files) turned into the program's Windows-1252 text; a character outside it, or a byte
// that is no UTF-8, becomes "?". The name itself keeps its bytes: only what is shown is
// converted.
std::string NomeFileVisibile(std::string_view nome);

}  // namespace quorvin
