#pragma once
// Whole-file reading and writing. A written file is replaced whole: the bytes go to a new
// temporary file beside the file (beside the file a symbolic link points to), which is flushed
// to the disk and renamed over it only once it is complete. A file whose owner, group or mode the
// new file could not keep, or that has other hard links, is rewritten in place instead, with its
// old bytes copied aside (CopiaDiSicurezza) until the new ones are on the disk.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quorvin {

// Files read from outside are bounded: a larger one is refused before it is read.
inline constexpr std::int64_t MassimoTesto = 64LL * 1024 * 1024;

// Reads the whole file into `contenuto`. On failure returns false, leaves `contenuto` empty and,
// when given, puts the system's description of the failure in `errore` and its code (errno, or
// 0 when the failure has none, such as a file whose size cannot be taken) in `codice`. Only a
// regular file is read: a folder, a pipe or a device is a failure. A file longer than `massimo`
// bytes is refused (EFBIG) with a description naming its size. A file beside which lies the copy
// of an interrupted save is refused (EEXIST) with a description naming the copy.
bool LeggiFile(const std::string& percorso, std::string& contenuto, std::string* errore = nullptr,
               int* codice = nullptr, std::int64_t massimo = MassimoTesto);

// Replaces the file with `contenuto` (creating it when missing). A symbolic link is followed and
// stays a link; the replaced file keeps its permissions. A file the user may not write, or that
// has no write permission at all, is refused ("Autorizzazione negata"). On failure the file is
// left as it was, no temporary file remains, and `errore` gets the system's description. The
// temporary files that interrupted saves of the same file left behind are removed. A save finds
// the copy of an interrupted one beside the file: it is refused, naming the copy.
bool ScriviFileAtomico(const std::string& percorso, std::string_view contenuto,
                       std::string* errore = nullptr);

// Length of the file in bytes; -1 when it cannot be measured (missing, a folder, ...), with the
// description of the cause in `errore` when given.
std::int64_t DimensioneFile(const std::string& percorso, std::string* errore = nullptr);

// Where the old bytes of `percorso` wait while it is rewritten in place: beside the file its
// symbolic links lead to.
std::string CopiaDiSicurezza(const std::string& percorso);

// For the program's start: a file size limit makes a write fail ("Disco pieno") instead of
// ending the process.
void IgnoraLimiteDimensione();

namespace prova {
// For tests of the failure paths: the `n`-th system call of the file helpers from now on
// (1 = the next one) fails with `codice` (ENOSPC, EIO, ...); 0 turns the fault off. With
// `chiamata` ("open", "fstat", "lstat", "access", "readlink", "fchmod", "fchown", "read",
// "write", "pwrite", "ftruncate", "fsync", "close", "rename", "unlink") only calls of that name
// are counted.
void GuastoFile(int n, int codice, std::string_view chiamata = {});
// System calls made by the file helpers since the last GuastoFile.
int ChiamateFile();
// Calls `osserva` with the name of each system call before it is made ({} stops it), so a test
// can look at the files as they are at that moment.
void OsservaFile(std::function<void(std::string_view chiamata)> osserva);
}  // namespace prova

}  // namespace quorvin
