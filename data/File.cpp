#include "data/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

namespace quorvin {

namespace fs = std::filesystem;

namespace {

// The failure as the message boxes show it after the procedure's name. Code 0: the file is not
// one that can be read or replaced whole (a pipe, a device).
std::string Descrivi(int codice) {
  switch (codice) {
    case ENOENT:
    case ENOTDIR:
      return "Impossibile trovare il file";
    case EACCES:
    case EPERM:
    case EROFS:
      return "Autorizzazione negata";
    case 0:
    case EISDIR:
    case ESPIPE:
    case ENXIO:
      return "Errore di accesso al percorso/file";
    case EEXIST:
      return "File gi\xE0 esistente";
    case EMFILE:
    case ENFILE:
      return "Troppi file aperti";
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
      return "Disco pieno";
    default:
      return "Errore di I/O della periferica";
  }
}

bool Fallisci(std::string* errore, int* codice, int c) {
  if (errore) *errore = Descrivi(c);
  if (codice) *codice = c;
  return false;
}

// Every system call of this file passes through Guasto(), so a test can make any one fail.
int guastoAl = 0, guastoCodice = 0, chiamate = 0;
std::string guastoChiamata;
std::function<void(std::string_view)> osservatore;

bool Guasto(std::string_view nome) {
  if (osservatore) osservatore(nome);
  if (!guastoChiamata.empty() && nome != guastoChiamata) return false;
  ++chiamate;
  if (guastoAl == 0 || chiamate != guastoAl) return false;
  errno = guastoCodice;
  return true;
}

int Apri(const std::string& p, int flag, mode_t modo = 0) {
  if (Guasto("open")) return -1;
  int r;
  do r = ::open(p.c_str(), flag, modo);
  while (r < 0 && errno == EINTR);
  return r;
}
int Stato(int fd, struct stat& st) { return Guasto("fstat") ? -1 : ::fstat(fd, &st); }
int StatoLink(const std::string& p, struct stat& st) { return Guasto("lstat") ? -1 : ::lstat(p.c_str(), &st); }
int Accesso(const std::string& p, int modo) { return Guasto("access") ? -1 : ::access(p.c_str(), modo); }
int CambiaModo(int fd, mode_t modo) { return Guasto("fchmod") ? -1 : ::fchmod(fd, modo); }
int Rinomina(const std::string& da, const std::string& a) {
  return Guasto("rename") ? -1 : ::rename(da.c_str(), a.c_str());
}
int Elimina(const std::string& p) { return Guasto("unlink") ? -1 : ::unlink(p.c_str()); }
int Svuota(int fd) { return Guasto("fsync") ? -1 : ::fsync(fd); }
int Chiudi(int fd) {
  // The descriptor is released even when a failure is reported.
  const bool guasto = Guasto("close");
  const int e = guastoCodice;
  const int r = ::close(fd);
  if (guasto) errno = e;
  return guasto ? -1 : r;
}
ssize_t Leggi(int fd, char* buf, std::size_t n) {
  if (Guasto("read")) return -1;
  ssize_t r;
  do r = ::read(fd, buf, n);
  while (r < 0 && errno == EINTR);
  return r;
}
ssize_t Scrivi(int fd, const char* buf, std::size_t n) {
  if (Guasto("write")) return -1;
  ssize_t r;
  do r = ::write(fd, buf, n);
  while (r < 0 && errno == EINTR);
  return r;
}
ssize_t LeggiLink(const std::string& p, std::string& buf) {
  if (Guasto("readlink")) return -1;
  return ::readlink(p.c_str(), buf.data(), buf.size());
}

std::string Cartella(const std::string& p) {
  const auto s = p.find_last_of('/');
  if (s == std::string::npos) return ".";
  return s == 0 ? "/" : p.substr(0, s);
}
std::string Nome(const std::string& p) {
  const auto s = p.find_last_of('/');
  return s == std::string::npos ? p : p.substr(s + 1);
}

// Follows symbolic links to the file they name. `esiste` false: nothing is there yet (a
// dangling link names the file to create).
bool Risolvi(std::string p, std::string& fine, struct stat& st, bool& esiste, int& codice) {
  for (int salti = 0; salti < 40; ++salti) {
    if (StatoLink(p, st) != 0) {
      if (errno != ENOENT) {
        codice = errno;
        return false;
      }
      esiste = false;
      fine = p;
      return true;
    }
    if (!S_ISLNK(st.st_mode)) {
      esiste = true;
      fine = p;
      return true;
    }
    std::string dest(4096, '\0');
    const ssize_t n = LeggiLink(p, dest);
    if (n < 0 || static_cast<std::size_t>(n) >= dest.size()) {
      codice = n < 0 ? errno : ENAMETOOLONG;
      return false;
    }
    dest.resize(static_cast<std::size_t>(n));
    p = !dest.empty() && dest[0] == '/' ? dest : Cartella(p) + "/" + dest;
  }
  codice = ELOOP;
  return false;
}

// A suffix no other save is likely to use; the exclusive create below settles any collision.
std::string Suffisso() {
  static unsigned long long contatore = 0;
  unsigned long long x = static_cast<unsigned long long>(
                             std::chrono::steady_clock::now().time_since_epoch().count()) ^
                         (static_cast<unsigned long long>(::getpid()) << 40) ^ (++contatore * 0x9E3779B97F4A7C15ULL);
  x ^= x >> 31;
  x *= 0xBF58476D1CE4E5B9ULL;
  x ^= x >> 27;
  char testo[17];
  std::snprintf(testo, sizeof testo, "%012llx", x & 0xFFFFFFFFFFFFULL);
  return testo;
}

// A file system without modes (FAT) refuses any change of them.
bool SenzaModi(int e) { return e == EPERM || e == ENOTSUP || e == EOPNOTSUPP; }

}  // namespace

namespace prova {
void GuastoFile(int n, int codice, std::string_view chiamata) {
  guastoAl = n;
  guastoCodice = codice;
  guastoChiamata = chiamata;
  chiamate = 0;
}
int ChiamateFile() { return chiamate; }
void OsservaFile(std::function<void(std::string_view)> osserva) { osservatore = std::move(osserva); }
}  // namespace prova

bool LeggiFile(const std::string& percorso, std::string& contenuto, std::string* errore, int* codice) {
  contenuto.clear();
  // Not blocking: a pipe must not hang the program before it is recognised as one.
  const int fd = Apri(percorso, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return Fallisci(errore, codice, errno);
  auto fallita = [&](int c) {
    ::close(fd);
    return Fallisci(errore, codice, c);
  };
  struct stat st {};
  if (Stato(fd, st) != 0) return fallita(errno);
  if (S_ISDIR(st.st_mode)) return fallita(EISDIR);
  if (!S_ISREG(st.st_mode) || st.st_size < 0) return fallita(0);
  std::string buf(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t letti = 0;
  while (letti < buf.size()) {
    const ssize_t r = Leggi(fd, buf.data() + letti, buf.size() - letti);
    if (r < 0) return fallita(errno);
    if (r == 0) break;  // the file became shorter: what it holds now
    letti += static_cast<std::size_t>(r);
  }
  buf.resize(letti);
  ::close(fd);
  contenuto = std::move(buf);
  return true;
}

bool ScriviFileAtomico(const std::string& percorso, std::string_view contenuto, std::string* errore) {
  int codice = 0;
  std::string bersaglio;
  struct stat st {};
  bool esiste = false;
  if (!Risolvi(percorso, bersaglio, st, esiste, codice)) return Fallisci(errore, nullptr, codice);
  mode_t modo = 0666;  // a new file: the process's umask applies
  if (esiste) {
    if (S_ISDIR(st.st_mode)) return Fallisci(errore, nullptr, EISDIR);
    if (!S_ISREG(st.st_mode)) return Fallisci(errore, nullptr, 0);
    // A write-protected file is refused even where the user could replace it (root).
    if ((st.st_mode & 0222) == 0) return Fallisci(errore, nullptr, EACCES);
    if (Accesso(bersaglio, W_OK) != 0) return Fallisci(errore, nullptr, errno);
    modo = st.st_mode & 0777;
  }

  // The temporary file: a fresh name beside the target, created exclusively (no existing file or
  // link is ever opened) and never more open to others than the target is.
  const std::string cartella = Cartella(bersaglio);
  const std::string base = cartella + "/." + Nome(bersaglio).substr(0, 200) + ".";
  std::string temp;
  int fd = -1;
  for (int tentativo = 0; fd < 0; ++tentativo) {
    temp = base + Suffisso() + ".tmp";
    fd = Apri(temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modo);
    if (fd < 0 && (errno != EEXIST || tentativo == 99)) return Fallisci(errore, nullptr, errno);
  }
  bool aperto = true;
  auto fallita = [&](int c) {
    if (aperto) ::close(fd);
    Elimina(temp);
    return Fallisci(errore, nullptr, c);
  };
  if (esiste) {
    // The umask may have taken bits away: the target's own mode, exactly.
    struct stat t {};
    if (Stato(fd, t) != 0) return fallita(errno);
    if ((t.st_mode & 0777) != modo && CambiaModo(fd, modo) != 0 && !SenzaModi(errno)) return fallita(errno);
  }
  for (std::size_t scritti = 0; scritti < contenuto.size();) {
    const ssize_t r = Scrivi(fd, contenuto.data() + scritti, contenuto.size() - scritti);
    if (r <= 0) return fallita(r < 0 ? errno : EIO);
    scritti += static_cast<std::size_t>(r);
  }
  // On the disk before the rename, so a power cut leaves the old file or the new one.
  if (Svuota(fd) != 0) return fallita(errno);
  aperto = false;
  if (Chiudi(fd) != 0) return fallita(errno);
  if (Rinomina(temp, bersaglio) != 0) return fallita(errno);
  // The new name on the disk too. The file is already in place: a folder that cannot be flushed
  // (some file systems refuse it) does not undo the save.
  const int dir = Apri(cartella, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    Svuota(dir);
    Chiudi(dir);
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
