/*
 * Reads and replaces whole files, turning system failures into short Italian texts. LeggiFile and
 * ScriviFileAtomico clear errno before opening a stream, because a stream tells only that
 * something failed and DescrizioneErrno takes the cause from errno. Writing goes to an unused
 * temporary name, then through flush, close, permissions and rename; until the rename the target
 * is untouched.
 */
#include "data/File.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace quorvin {

namespace fs = std::filesystem;

namespace {

// The failure as the message boxes show it after the procedure's name.
std::string Descrivi(int codice) {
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
    case EEXIST:
      // Byte E0 is the accented a of Windows-1252, not UTF-8.
      return "File gi\xE0 esistente";
    case EMFILE:
    case ENFILE:
      return "Troppi file aperti";
    case ENOSPC:
    case EFBIG:
      return "Disco pieno";
    default:
      return "Errore di I/O della periferica";
  }
}

// A stream can fail without setting errno; the general device error is reported then.
std::string DescrizioneErrno() { return Descrivi(errno != 0 ? errno : EIO); }

void Imposta(std::string* errore, const std::string& testo) {
  if (errore) *errore = testo;
}

}  // namespace

bool LeggiFile(const std::string& percorso, std::string& contenuto, std::string* errore) {
  contenuto.clear();
  std::error_code ec;
  // Some systems let a stream open a folder, so folders are refused first with their own message.
  if (fs::is_directory(percorso, ec)) {
    Imposta(errore, Descrivi(EISDIR));
    return false;
  }
  errno = 0;
  std::ifstream in(percorso, std::ios::binary);
  if (!in) {
    Imposta(errore, DescrizioneErrno());
    return false;
  }
  in.seekg(0, std::ios::end);
  const std::streamoff fine = in.tellg();
  in.seekg(0, std::ios::beg);
  if (fine > 0) {
    // Reading into a separate buffer keeps contenuto empty when fewer bytes arrive than were
    // measured.
    std::string buf(static_cast<std::size_t>(fine), '\0');
    in.read(buf.data(), fine);
    if (in.gcount() != fine) {
      Imposta(errore, DescrizioneErrno());
      return false;
    }
    contenuto = std::move(buf);
  }
  return true;
}

bool ScriviFileAtomico(const std::string& percorso, std::string_view contenuto, std::string* errore) {
  // A name beside the target that no file uses yet.
  std::string temp;
  std::error_code ec;
  for (int i = 0;; ++i) {
    temp = percorso + ".tmp" + std::to_string(i);
    // symlink_status does not follow links, so a dangling link also counts as a name in use. Names
    // run from ".tmp0" to ".tmp999".
    if (!fs::exists(fs::symlink_status(temp, ec))) break;
    if (i == 999) {
      Imposta(errore, Descrivi(EEXIST));
      return false;
    }
  }
  {
    errno = 0;
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) {
      Imposta(errore, DescrizioneErrno());
      return false;
    }
    out.write(contenuto.data(), static_cast<std::streamsize>(contenuto.size()));
    out.flush();
    if (!out) {
      // Taken before close and remove, which may overwrite errno.
      const std::string d = DescrizioneErrno();
      out.close();
      fs::remove(temp, ec);
      Imposta(errore, d);
      return false;
    }
    // Closing can report a failure that flush did not, so it is checked before the rename.
    out.close();
    if (!out) {
      const std::string d = DescrizioneErrno();
      fs::remove(temp, ec);
      Imposta(errore, d);
      return false;
    }
  }
  // Keep the permissions of the file being replaced.
  const auto stato = fs::status(percorso, ec);
  if (!ec && fs::exists(stato)) fs::permissions(temp, stato.permissions(), ec);
  fs::rename(temp, percorso, ec);
  if (ec) {
    std::error_code ec2;
    // A separate error code, so ec still holds the rename's failure for the message.
    fs::remove(temp, ec2);
    Imposta(errore, Descrivi(ec.value()));
    return false;
  }
  return true;
}

std::int64_t DimensioneFile(const std::string& percorso) {
  std::error_code ec;
  if (!fs::is_regular_file(percorso, ec)) return -1;
  const auto n = fs::file_size(percorso, ec);
  if (ec) return -1;
  return static_cast<std::int64_t>(n);
}

}  // namespace quorvin
