#pragma once
// Whole-file reading and writing. A written file is replaced whole: the bytes go to a new
// temporary file beside the file (beside the file a symbolic link points to), which is flushed
// to the disk and renamed over it only once it is complete.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quorvin {

// Reads the whole file into `contenuto`. On failure returns false, leaves `contenuto` empty and,
// when given, puts the system's description of the failure in `errore` and its code (errno, or
// 0 when the failure has none, such as a file whose size cannot be taken) in `codice`. Only a
// regular file is read: a folder, a pipe or a device is a failure.
bool LeggiFile(const std::string& percorso, std::string& contenuto, std::string* errore = nullptr,
               int* codice = nullptr);

// Replaces the file with `contenuto` (creating it when missing). A symbolic link is followed and
// stays a link; the replaced file keeps its permissions. A file the user may not write, or that
// has no write permission at all, is refused ("Autorizzazione negata"). On failure the file is
// left as it was, no temporary file remains, and `errore` gets the system's description.
bool ScriviFileAtomico(const std::string& percorso, std::string_view contenuto,
                       std::string* errore = nullptr);

// Length of the file in bytes; -1 when it cannot be measured (missing, a folder, ...).
std::int64_t DimensioneFile(const std::string& percorso);

namespace prova {
// For tests of the failure paths: the `n`-th system call of the file helpers from now on
// (1 = the next one) fails with `codice` (ENOSPC, EIO, ...); 0 turns the fault off. With
// `chiamata` ("open", "fstat", "lstat", "access", "readlink", "fchmod", "read", "write", "fsync",
// "close", "rename", "unlink") only calls of that name are counted.
void GuastoFile(int n, int codice, std::string_view chiamata = {});
// System calls made by the file helpers since the last GuastoFile.
int ChiamateFile();
// Calls `osserva` with the name of each system call before it is made ({} stops it), so a test
// can look at the files as they are at that moment.
void OsservaFile(std::function<void(std::string_view chiamata)> osserva);
}  // namespace prova

}  // namespace quorvin
