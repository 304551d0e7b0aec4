#pragma once
// Line-oriented text files: lines end with CR, LF or CR LF.
#include <string>
#include <string_view>
#include <vector>

namespace quorvin {

std::vector<std::string> DividiRighe(std::string_view testo);

// Leading and trailing blanks removed.
std::string Trim(std::string_view testo);
std::string TrimDestra(std::string_view testo);
std::string Maiuscolo(std::string_view testo);

// A fixed-width field: blanks pad a shorter text on the right, a longer one is cut.
std::string Fisso(std::string_view testo, std::size_t larghezza);

}  // namespace quorvin
