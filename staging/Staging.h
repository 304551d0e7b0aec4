#pragma once
// What every staging reader hands back: a complete staging table or a refusal, and the helpers
// the readers share on the texts of their lines.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Dati.h"
#include "staging/CanaliPresenti.h"

namespace quorvin {

struct TabellaSDX {
  RecordsSDX Record = RecordsSDX(MaxRecordSDX + 1);  // 1..Num valid
  std::int32_t Num = 0;
};

struct EsitoLetturaSDX {
  bool Letto = false;  // false: refused, `Errore` says why, nothing is to change
  std::string Errore;
  std::vector<std::string> Avvisi;  // to show after the table was taken over, in order
  TabellaSDX Tabella;
  std::optional<std::string> NomeSatellite;  // a SatcoDX file's first line sets it
  CanaliPresenti Presenti;                   // as the filters left it (marks included)
  std::vector<int> Mancanti;                 // slots of list channels the SatcoDX file lacks
};

// Takes a successful read over into the tables: RecordSDX, NumRecordSDX, NomeSatelliteSDX. A
// refused read changes nothing.
void ApplicaLettura(Dati& d, EsitoLetturaSDX& esito);

// The missing-channel list's entry of a slot: its number (4 digits), a blank, its name.
std::string VoceMancante(const Dati& d, int slot);

// Columns `da`..`a` (1-based, inclusive) of a line; shorter or empty where the line ends first.
std::string_view Colonne(std::string_view riga, std::size_t da, std::size_t a);
// The shortest decimal text of a number, without blanks or exponent, held in place (readers
// write thousands).
class Decimale {
 public:
  explicit Decimale(double valore);
  // Padded on the left with zeros to `cifre` characters.
  Decimale(double valore, std::size_t cifre);
  std::string_view Testo() const { return std::string_view(buf_, n_); }

 private:
  char buf_[330];  // the longest fixed text of a double: a sign and 326 characters of 5e-324
  std::size_t n_ = 0;
};
// The text without any blank.
std::string SenzaSpazi(std::string_view testo);

}  // namespace quorvin
