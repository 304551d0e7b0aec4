/*
 * Reads a whole file through C stdio, and replaces one by writing beside it and renaming only
 * after write, flush and close have all succeeded.
 */
#include "data/FileDisco.h"

#include <cerrno>
#include <cstdio>

namespace quorvin {
namespace {

std::string DescriviErrore(int codice) {
  switch (codice) {
    case ENOENT:
    case ENOTDIR:
      return "Impossibile trovare il file";
    case EACCES:
    case EPERM:
    case EROFS:
      return "Autorizzazione negata";
    case EISDIR:
      return "Errore di accesso al percorso/file";
    case EMFILE:
    case ENFILE:
      return "Troppi file aperti";
    default:
      return "Errore di I/O della periferica";
  }
}

}  // namespace

bool LeggiFileIntero(const std::string& percorso, std::string& bytes, std::string& errore) {
  bytes.clear();
  errno = 0;
  std::FILE* f = std::fopen(percorso.c_str(), "rb");
  if (!f) {
    errore = DescriviErrore(errno);
    return false;
  }
  char buffer[8192];
  for (;;) {
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, f);
    bytes.append(buffer, n);
    // A short count means end of file or an error, told apart by ferror below; 20000 bytes arrive
    // as 8192, 8192 and 3616.
    if (n < sizeof buffer) break;
  }
  // A folder opens on this system; reading it is what fails.
  const bool fallito = std::ferror(f) != 0;
  // Saved before fclose, which may change errno.
  const int codice = errno;
  std::fclose(f);
  if (fallito) {
    bytes.clear();
    errore = DescriviErrore(codice);
    return false;
  }
  return true;
}

bool SostituisciFile(const std::string& percorso, std::string_view bytes) {
  const std::string temporaneo = percorso + ".tmp";
  std::FILE* f = std::fopen(temporaneo.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // The call stands to the left of "&& ok" so that it runs even after an earlier failure; in the
  // next line this makes sure the file is closed.
  ok = std::fflush(f) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  if (ok) ok = std::rename(temporaneo.c_str(), percorso.c_str()) == 0;
  // Reached also when only the rename failed, so the temporary file is removed in that case too.
  if (!ok) std::remove(temporaneo.c_str());
  return ok;
}

}  // namespace quorvin
