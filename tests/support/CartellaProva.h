#pragma once
// A fresh temporary folder for one test, removed with everything in it at the end.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace quorvin {

// The bytes of a file, read past the file helper (which refuses a file with a copy beside it);
// "" when it cannot be read.
inline std::string LeggiGrezzo(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary | std::ios::ate);
  std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(f.tellg(), 0)), '\0');
  f.seekg(0);
  f.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

class CartellaProva {
 public:
  CartellaProva() {
    std::random_device caso;
    percorso_ = std::filesystem::temp_directory_path() /
                ("quorvin-" + std::to_string(caso()) + std::to_string(caso()));
    std::filesystem::create_directories(percorso_);
  }
  ~CartellaProva() {
    std::error_code e;
    // Gives the owner access again in case a test took it away, as the removal needs it. The
    // error_code overloads keep the destructor from throwing.
    std::filesystem::permissions(percorso_, std::filesystem::perms::owner_all, e);
    std::filesystem::remove_all(percorso_, e);
  }
  // A copy would delete the folder while the other object still uses it.
  CartellaProva(const CartellaProva&) = delete;
  CartellaProva& operator=(const CartellaProva&) = delete;

  std::string Percorso() const { return percorso_.string(); }
  std::string File(const std::string& nome) const { return (percorso_ / nome).string(); }

  void Scrivi(const std::string& nome, std::string_view bytes) const {
    std::ofstream f(percorso_ / nome, std::ios::binary);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::string Leggi(const std::string& nome) const { return LeggiGrezzo(percorso_ / nome); }
  bool Esiste(const std::string& nome) const { return std::filesystem::exists(percorso_ / nome); }

 private:
  std::filesystem::path percorso_;
};

}  // namespace quorvin
