#include "data/File.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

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
    case ELOOP:
      return "Troppi livelli di collegamenti simbolici";
    case ENAMETOOLONG:
      return "Nome del file troppo lungo";
    case ENOMEM:
      return "Memoria esaurita";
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
int StatoPercorso(const std::string& p, struct stat& st) { return Guasto("stat") ? -1 : ::stat(p.c_str(), &st); }
int CambiaModo(int fd, mode_t modo) { return Guasto("fchmod") ? -1 : ::fchmod(fd, modo); }
int CambiaProprietario(int fd, uid_t u, gid_t g) { return Guasto("fchown") ? -1 : ::fchown(fd, u, g); }
int Blocca(int fd, int modo) {
  if (Guasto("flock")) return -1;
  int r;
  do r = ::flock(fd, modo);
  while (r < 0 && errno == EINTR);
  return r;
}
int Tronca(int fd, off_t n) { return Guasto("ftruncate") ? -1 : ::ftruncate(fd, n); }
DIR* ApriCartella(const std::string& p) { return Guasto("opendir") ? nullptr : ::opendir(p.c_str()); }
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
ssize_t ScriviA(int fd, const char* buf, std::size_t n, off_t da) {
  if (Guasto("pwrite")) return -1;
  ssize_t r;
  do r = ::pwrite(fd, buf, n, da);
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

// A hidden name beside `bersaglio` (a resolved path): the files the writer keeps there while it
// replaces it. The name is cut so that the suffixes still fit a name's length.
std::string Accanto(const std::string& bersaglio, std::string_view coda) {
  return Cartella(bersaglio) + "/." + Nome(bersaglio).substr(0, 200) + std::string(coda);
}
// The start of every name the writer gives the temporary files of `bersaglio`.
std::string BaseTemporanei(const std::string& bersaglio) { return Accanto(bersaglio, "."); }
constexpr std::size_t CifreSuffisso = 12;

// Where the old bytes of `bersaglio` wait while it is rewritten in place.
std::string CopiaDi(const std::string& bersaglio) { return Accanto(bersaglio, ".copia"); }

bool NomeTemporaneo(std::string_view nome, std::string_view base) {
  if (nome.size() != base.size() + CifreSuffisso + 4 || nome.substr(0, base.size()) != base ||
      nome.substr(nome.size() - 4) != ".tmp")
    return false;
  for (char c : nome.substr(base.size(), CifreSuffisso))
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

bool Esiste(const std::string& p) {
  struct stat st {};
  return StatoLink(p, st) == 0;
}

void SvuotaCartella(const std::string& cartella) {
  const int dir = Apri(cartella, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    Svuota(dir);
    Chiudi(dir);
  }
}

// The temporary files that interrupted saves of `bersaglio` left: only regular files of this
// user under the exact name, and none that a running save holds locked. Failures leave a file
// where it is.
void RimuoviAvanzi(const std::string& bersaglio) {
  const std::string cartella = Cartella(bersaglio);
  const std::string base = Nome(BaseTemporanei(bersaglio));
  DIR* dir = ApriCartella(cartella);
  if (!dir) return;
  std::vector<std::string> nomi;
  while (const dirent* e = ::readdir(dir))
    if (NomeTemporaneo(e->d_name, base)) nomi.emplace_back(e->d_name);
  ::closedir(dir);
  for (const std::string& nome : nomi) {
    const std::string p = cartella + "/" + nome;
    const int fd = Apri(p, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {}, ora {};
    // Locked, it can be no running save's: the name is checked again to be this very file.
    if (Stato(fd, st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && Blocca(fd, LOCK_EX | LOCK_NB) == 0 &&
        StatoLink(p, ora) == 0 && ora.st_dev == st.st_dev && ora.st_ino == st.st_ino)
      Elimina(p);
    Chiudi(fd);
  }
}

// A fresh temporary file beside `bersaglio`, created exclusively (no existing file or link is
// ever opened) with `modo`, and locked until it is closed, so no other save takes it for a
// leftover. -1 with errno on failure.
int CreaTemporaneo(const std::string& bersaglio, mode_t modo, std::string& temp) {
  const std::string base = BaseTemporanei(bersaglio);
  for (int tentativo = 0; tentativo < 100; ++tentativo) {
    temp = base + Suffisso() + ".tmp";
    const int fd = Apri(temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modo);
    if (fd < 0) {
      if (errno != EEXIST) return -1;
      continue;
    }
    struct stat t {};
    if (Blocca(fd, LOCK_EX) != 0 || Stato(fd, t) != 0) {
      const int e = errno;
      ::close(fd);
      Elimina(temp);
      errno = e;
      return -1;
    }
    if (t.st_nlink > 0) return fd;
    ::close(fd);  // taken for a leftover before it was locked: another name
  }
  errno = EEXIST;
  return -1;
}

std::string TestoNumero(long long n) { return " " + std::to_string(n); }

std::string MessaggioCopia(const std::string& copia) {
  // The program cannot tell which of the two is whole: the user decides, and says so by removing
  // the copy.
  return "Un salvataggio precedente del file \xE8 stato interrotto: il contenuto di prima \xE8 in " + copia +
         ". Se il file \xE8 integro eliminare la copia, altrimenti ricopiarla sul file e poi eliminarla";
}

// Reads up to `n` bytes from the start of `fd` (fewer when the file became shorter): 0, or errno.
int LeggiTutto(int fd, std::size_t n, std::string& buf) {
  buf.assign(n, '\0');
  std::size_t letti = 0;
  while (letti < buf.size()) {
    const ssize_t r = Leggi(fd, buf.data() + letti, buf.size() - letti);
    if (r < 0) return errno;
    if (r == 0) break;
    letti += static_cast<std::size_t>(r);
  }
  buf.resize(letti);
  return 0;
}

// Writes all of `contenuto` from the current offset: 0, or errno.
int ScriviTutto(int fd, std::string_view contenuto) {
  for (std::size_t scritti = 0; scritti < contenuto.size();) {
    const ssize_t r = Scrivi(fd, contenuto.data() + scritti, contenuto.size() - scritti);
    if (r <= 0) return r < 0 ? errno : EIO;
    scritti += static_cast<std::size_t>(r);
  }
  return 0;
}

// Writes all of `contenuto` at the start of `fd` and cuts the file there.
bool RiscriviDaCapo(int fd, std::string_view contenuto) {
  for (std::size_t scritti = 0; scritti < contenuto.size();) {
    const ssize_t r = ScriviA(fd, contenuto.data() + scritti, contenuto.size() - scritti, static_cast<off_t>(scritti));
    if (r <= 0) {
      if (r == 0) errno = EIO;
      return false;
    }
    scritti += static_cast<std::size_t>(r);
  }
  return Tronca(fd, static_cast<off_t>(contenuto.size())) == 0 && Svuota(fd) == 0;
}

// The file is rewritten where it stands, so its owner, group, mode and links stay. Its old bytes
// are on the disk in the copy before the first new byte is written; the copy goes once the new
// bytes are there, or once the old ones are back after a failure.
bool ScriviSulPosto(const std::string& bersaglio, const struct stat& prima, mode_t modo, std::string_view contenuto,
                    std::string* errore) {
  const int fd = Apri(bersaglio, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Fallisci(errore, nullptr, errno);
  auto fallita = [&](int c) {
    ::close(fd);
    return Fallisci(errore, nullptr, c);
  };
  struct stat st {};
  if (Stato(fd, st) != 0) return fallita(errno);
  if (!S_ISREG(st.st_mode) || st.st_dev != prima.st_dev || st.st_ino != prima.st_ino) return fallita(0);
  std::string vecchio;
  if (const int e = LeggiTutto(fd, static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)), vecchio); e != 0)
    return fallita(e);

  // The copy gets its name only once it is whole on the disk.
  const std::string copia = CopiaDi(bersaglio);
  std::string temp;
  const int c = CreaTemporaneo(bersaglio, modo, temp);
  if (c < 0) return fallita(errno);
  int codice = ScriviTutto(c, vecchio);
  if (codice == 0 && Svuota(c) != 0) codice = errno;
  if (codice == 0 && Rinomina(temp, copia) != 0) codice = errno;
  ::close(c);
  if (codice != 0) {
    Elimina(temp);
    return fallita(codice);
  }
  SvuotaCartella(Cartella(bersaglio));

  if (!RiscriviDaCapo(fd, contenuto)) {
    codice = errno;
    if (!RiscriviDaCapo(fd, vecchio)) {
      ::close(fd);
      if (errore) *errore = Descrivi(codice) + " - " + MessaggioCopia(copia);
      return false;
    }
    ::close(fd);
    Elimina(copia);
    return Fallisci(errore, nullptr, codice);
  }
  Chiudi(fd);
  Elimina(copia);
  SvuotaCartella(Cartella(bersaglio));
  return true;
}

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

std::string CopiaDiSicurezza(const std::string& percorso) {
  std::string bersaglio;
  struct stat st {};
  bool esiste = false;
  int codice = 0;
  return CopiaDi(Risolvi(percorso, bersaglio, st, esiste, codice) ? bersaglio : percorso);
}

void IgnoraLimiteDimensione() { std::signal(SIGXFSZ, SIG_IGN); }

bool LeggiFile(const std::string& percorso, std::string& contenuto, std::string* errore, int* codice,
               std::int64_t massimo) {
  contenuto.clear();
  {
    // What an interrupted save left: the file may be half written, its old bytes are in the copy.
    std::string bersaglio;
    struct stat st {};
    bool esiste = false;
    int c = 0;
    if (!Risolvi(percorso, bersaglio, st, esiste, c)) return Fallisci(errore, codice, c);
    if (esiste && S_ISREG(st.st_mode) && Esiste(CopiaDi(bersaglio))) {
      Fallisci(errore, codice, EEXIST);
      if (errore) *errore = MessaggioCopia(CopiaDi(bersaglio));
      return false;
    }
  }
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
  if (st.st_size > massimo) {
    fallita(EFBIG);
    if (errore)
      *errore = "File troppo grande:" + TestoNumero(static_cast<long long>(st.st_size)) + " byte (al massimo" +
                TestoNumero(static_cast<long long>(massimo)) + ")";
    return false;
  }
  std::string buf;
  // A file that became shorter gives what it holds now.
  if (const int e = LeggiTutto(fd, static_cast<std::size_t>(st.st_size), buf); e != 0) return fallita(e);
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
  const std::string copia = CopiaDi(bersaglio);
  if (Esiste(copia)) {
    // Writing again could lose the only whole copy of the old bytes.
    if (errore) *errore = MessaggioCopia(copia);
    return false;
  }
  RimuoviAvanzi(bersaglio);
  // Other names of the same file would be left with the old bytes by a rename.
  if (esiste && st.st_nlink > 1) return ScriviSulPosto(bersaglio, st, modo, contenuto, errore);

  // The temporary file: a fresh name beside the target, created exclusively (no existing file or
  // link is ever opened) and never more open to others than the target is. It is locked until it
  // has its final name, so no other save takes it for a leftover.
  const std::string cartella = Cartella(bersaglio);
  std::string temp;
  const int fd = CreaTemporaneo(bersaglio, modo, temp);
  if (fd < 0) return Fallisci(errore, nullptr, errno);
  auto fallita = [&](int c) {
    ::close(fd);
    Elimina(temp);
    return Fallisci(errore, nullptr, c);
  };
  if (esiste) {
    // The umask may have taken bits away, the folder may give another group, the saver may not
    // be the owner: the target's own owner, group and mode, exactly, or the file is rewritten in
    // place.
    struct stat t {};
    if (Stato(fd, t) != 0) return fallita(errno);
    bool tenuti = true;
    if ((t.st_uid != st.st_uid || t.st_gid != st.st_gid) && CambiaProprietario(fd, st.st_uid, st.st_gid) != 0) {
      if (errno != EPERM) return fallita(errno);
      tenuti = false;
    }
    if (tenuti && (t.st_mode & 0777) != modo && CambiaModo(fd, modo) != 0) {
      if (!SenzaModi(errno)) return fallita(errno);
      tenuti = false;
    }
    if (!tenuti) {
      ::close(fd);
      Elimina(temp);
      return ScriviSulPosto(bersaglio, st, modo, contenuto, errore);
    }
  }
  if (const int e = ScriviTutto(fd, contenuto); e != 0) return fallita(e);
  // On the disk before the rename, so a power cut leaves the old file or the new one.
  if (Svuota(fd) != 0) return fallita(errno);
  if (Rinomina(temp, bersaglio) != 0) return fallita(errno);
  // The bytes are flushed and in place: a failing close changes nothing of them.
  Chiudi(fd);
  // The new name on the disk too. The file is already in place: a folder that cannot be flushed
  // (some file systems refuse it) does not undo the save.
  SvuotaCartella(cartella);
  return true;
}

std::int64_t DimensioneFile(const std::string& percorso, std::string* errore) {
  struct stat st {};
  if (StatoPercorso(percorso, st) != 0) {
    Fallisci(errore, nullptr, errno);
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    Fallisci(errore, nullptr, S_ISDIR(st.st_mode) ? EISDIR : 0);
    return -1;
  }
  return static_cast<std::int64_t>(st.st_size);
}

}  // namespace quorvin
