#pragma once
// All of the program's tables and counters: one object, owned by the application and passed by
// reference, so a test builds a fresh one.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/Record.h"
#include "data/RecordSDX.h"

namespace quorvin {

constexpr int SlotCanali = 3996;       // Canali(1..3996); slot 0 unused
constexpr int SlotTransponder = 254;   // Transponder(1..254); slot 0 unused
constexpr std::size_t DimensioneImmagine = 524288;
constexpr std::size_t DimensioneBlocco = 65536;
constexpr std::size_t DimensioneRecordFlash = 16384;

struct DatiTransponder {
  RecordTransponder Record;
  std::string Bouquet = std::string(36, ' ');       // 36 characters, "Nessuno" when none matches
  std::string CodiceBouquet = std::string(2, ' ');  // 2 characters
};

// One row of the bouquet table read from "Bouquets.txt".
struct RigaBouquet {
  std::string Nome;       // column 1
  std::string Frequenza;  // column 2, MHz as written in the file
  std::string Satellite;  // column 3, "SAT X"
  std::string Codice;     // column 4, two characters
};

struct Satellite {
  std::string Nome;
  std::string Chiave;  // "SAT X"
};

// What the favourites window shows: eight lists of item texts and eight labels. The window
// mirrors this model; the data procedures read and write it.
struct FinestraPreferitiDati {
  std::array<std::vector<std::string>, 8> List1;
  std::array<int, 8> ListIndex{-1, -1, -1, -1, -1, -1, -1, -1};
  std::array<std::string, 8> Label1;
};

struct Dati {
  // Channel list: slot = channel number.
  std::array<RecordCanale, SlotCanali + 1> Canali{};
  std::array<DatiTransponder, SlotTransponder + 1> Transponder{};
  std::string BloccoPreferiti;  // the "config.pre" data as bytes; "" = no favourites data

  std::int16_t NumCanali = 0;
  std::int16_t MaxCanali = 0;
  std::int16_t TipoFlash = 0;
  std::int16_t NumTransponder = 0;
  std::int16_t UltimoCanaleUsato = 0;

  std::string NomeFlashInput;
  std::string NomeFlashOutput;
  std::string NomeFileImport;
  std::int16_t SezioniTCS = 0;
  std::int16_t SezioniPreferiti = 0;

  // Symbol rates ("SR.INI").
  std::string TabellaSRInput = std::string(96, '\\');
  std::string TabellaSROutput = std::string(96, '\\');
  std::array<std::string, 17> ListaSR{};
  std::int16_t NumSR = 0;

  // Satellites and bouquets ("Bouquets.txt").
  std::vector<RigaBouquet> Bouquets = std::vector<RigaBouquet>(255);  // rows 1..254
  std::int16_t NumBouquets = 0;
  std::vector<Satellite> Satelliti = std::vector<Satellite>(26);  // entries 1..25
  std::int16_t NumSatelliti = 0;

  // The favourites window's working copy.
  FinestraPreferitiDati Preferiti;

  // Staging list: records 1..NumRecordSDX are valid; the readers replace it whole.
  RecordsSDX RecordSDX = RecordsSDX(MaxRecordSDX + 1);
  std::int32_t NumRecordSDX = 0;
  std::int16_t NumRigheSDX = 0;
  std::string NomeSatelliteSDX;

  // The folder of the program: settings files are read and written here.
  std::string CartellaProgramma;
};

// Path of a settings file in the program folder.
inline std::string FileProgramma(const Dati& d, const std::string& nome) {
  if (d.CartellaProgramma.empty()) return nome;
  return d.CartellaProgramma + "/" + nome;
}

}  // namespace quorvin
