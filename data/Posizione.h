#pragma once
// Folders remembered between runs in "POS.ini": line 1 the input images, line 2 the import
// sources, line 3 the output image.
#include <array>
#include <string>
#include <string_view>

#include "data/Dati.h"

namespace quorvin {

using CartellePosizione = std::array<std::string, 3>;

// The folder of line `Tipo` + 1 of the file's bytes, trailing blanks removed; "" when the text
// has fewer than three lines or `Tipo` is not 0..2.
std::string PosizioneDaTesto(std::string_view testo, int Tipo);

// The three folders as a rewrite keeps them: each line without its first two characters and
// its trailing blanks; missing lines are empty.
CartellePosizione CartelleDaTesto(std::string_view testo);

// The file's bytes for three folders: "0:", "1:", "2:" each followed by its folder and CR LF.
std::string TestoPosizione(const CartellePosizione& cartelle);

// The folder part of a path (up to its last "\" or "/", not included); false when the path has
// no separator or the folder could not be stored on one line.
bool CartellaDelPercorso(std::string_view percorso, std::string& cartella);

// The remembered folder for `Tipo` (0..2), or "" on any failure.
std::string LeggiPosizione(const Dati& d, int Tipo);

// Stores the folder of `Percorso` for `Tipo` and rewrites "POS.ini" whole; failures are
// ignored. A "POS.ini" that exists but cannot be read is left alone. Answers the folder now kept
// for `Tipo` ("" when `Tipo` is not 0..2 or the file could not be read).
std::string SalvaPosizione(Dati& d, int Tipo, const std::string& Percorso);

}  // namespace quorvin
