#pragma once
// The one crossing of texts between the program (8-bit Windows-1252 bytes) and Qt.
#include <QString>
#include <string>
#include <string_view>

namespace quorvin {

QString DaWindows1252(std::string_view testo);
// Characters outside Windows-1252 become "?".
std::string AWindows1252(const QString& testo);
// For showing a text: control bytes (NUL padding of names, tabs, line ends) become blanks.
QString DaWindows1252Visibile(std::string_view testo);
// File names cross as the file system's bytes, not as Windows-1252.
QString DaPercorso(const std::string& percorso);
std::string APercorso(const QString& percorso);

}  // namespace quorvin
