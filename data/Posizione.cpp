#include "data/Posizione.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "data/File.h"
#include "data/Testo.h"

namespace quorvin {
namespace {

// The length test keeps substr within the line; a bare "0:" gives an empty folder.
std::string Cartella(std::string_view riga) { return TrimDestra(riga.size() > 2 ? riga.substr(2) : ""); }

bool TipoValido(int Tipo) { return Tipo >= 0 && Tipo <= 2; }

// The text of POS.ini. Beside the copy an interrupted save left, the file may be half written:
// the copy holds the folders whole, and `copia` gets its path.
bool LeggiTestoPosizione(const std::string& nome, std::string& testo, int& codice, std::string& copia) {
  std::string errore;
  if (LeggiFile(nome, testo, &errore, &codice)) return true;
  if (codice != EEXIST) return false;
  const std::string c = CopiaDiSicurezza(nome);
  if (!LeggiFile(c, testo, &errore, &codice)) return false;
  copia = c;
  return true;
}

}  // namespace

std::string PosizioneDaTesto(std::string_view testo, int Tipo) {
  const auto righe = DividiRighe(testo);
  if (righe.size() < 3 || !TipoValido(Tipo)) return "";
  return Cartella(righe[static_cast<std::size_t>(Tipo)]);
}

CartellePosizione CartelleDaTesto(std::string_view testo) {
  const auto righe = DividiRighe(testo);
  CartellePosizione c;
  for (std::size_t i = 0; i < c.size() && i < righe.size(); ++i) c[i] = Cartella(righe[i]);
  return c;
}

std::string TestoPosizione(const CartellePosizione& cartelle) {
  std::string testo;
  for (std::size_t i = 0; i < cartelle.size(); ++i)
    testo += static_cast<char>('0' + i) + std::string(":") + cartelle[i] + "\r\n";
  return testo;
}

bool CartellaDelPercorso(std::string_view percorso, std::string& cartella) {
  const auto p = percorso.find_last_of("\\/");
  if (p == std::string_view::npos) return false;
  // A line end inside a name would shift the later lines of the file.
  if (percorso.substr(0, p).find_first_of("\r\n") != std::string_view::npos) return false;
  // "C:\img\a.bin" gives "C:\img".
  cartella = std::string(percorso.substr(0, p));
  return true;
}

std::string LeggiPosizione(const Dati& d, int Tipo) {
  std::string testo, copia;
  int codice = 0;
  if (!LeggiTestoPosizione(FileProgramma(d, "POS.ini"), testo, codice, copia)) return "";
  return PosizioneDaTesto(testo, Tipo);
}

std::string SalvaPosizione(Dati& d, int Tipo, const std::string& Percorso) {
  const std::string nome = FileProgramma(d, "POS.ini");
  std::string testo, copia;
  int codice = 0;
  // Only a missing file is written afresh: one that exists but cannot be read would lose the
  // folders of its other lines.
  if (!LeggiTestoPosizione(nome, testo, codice, copia) && codice != ENOENT) return "";
  // The folders are read from the copy: the file is written whole again without it (the writer
  // keeps away from a file beside such a copy).
  if (!copia.empty()) {
    std::error_code e;
    if (!std::filesystem::remove(copia, e)) return "";
  }
  CartellePosizione cartelle = CartelleDaTesto(testo);
  if (TipoValido(Tipo)) CartellaDelPercorso(Percorso, cartelle[static_cast<std::size_t>(Tipo)]);
  // Opening from the folder of last time changes nothing: the file is not written again.
  if (const std::string nuovo = TestoPosizione(cartelle); nuovo != testo || codice == ENOENT || !copia.empty())
    ScriviFileAtomico(nome, nuovo);
  return TipoValido(Tipo) ? cartelle[static_cast<std::size_t>(Tipo)] : "";
}

}  // namespace quorvin
