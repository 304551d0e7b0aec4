#pragma once
// For the targets that go through real files: a program folder of this process, removed at the
// end, and a check that ends the run naming the line that failed.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace quorvin::fuzz {

inline void Verifica(bool condizione, const char* file = __builtin_FILE(), int riga = __builtin_LINE()) {
  if (condizione) return;
  std::fprintf(stderr, "%s:%d: check failed\n", file, riga);
  std::abort();
}

struct CartellaFuzz {
  std::filesystem::path percorso;
  explicit CartellaFuzz(const std::string& nome)
      : percorso(std::filesystem::temp_directory_path() / ("quorvin-fuzz-" + nome + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(percorso);
    std::filesystem::create_directories(percorso);
  }
  ~CartellaFuzz() {
    std::error_code e;
    std::filesystem::remove_all(percorso, e);
  }
  CartellaFuzz(const CartellaFuzz&) = delete;
  CartellaFuzz& operator=(const CartellaFuzz&) = delete;
};

}  // namespace quorvin::fuzz
