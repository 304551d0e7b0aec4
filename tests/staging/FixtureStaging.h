#pragma once
// SatcoDX, Hyundai and Digiquest texts built in code, and the tables the staging tests start from.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/Dati.h"

namespace quorvin::prova {

// One SatcoDX line: each field at its columns (1-based), the rest blanks; `Lunghezza` cuts it.
struct LineaSDX {
  char Tipo = 'T';
  std::string Mpg2 = "MPG2";
  std::string Frequenza = "11766";
  std::string Pol = "1";
  std::string Nome = "RAI UNO";
  std::string SR = "27500";
  std::string FEC = "3";
  std::string VPID = "0512";
  std::string APID = "0650";
  std::string PCR = "0512";
  std::string SID = "03401";
  std::string NID = "00318";
  std::string TID = "05000";
  std::string Codice = "____";
  std::string Satellite = "HOT BIRD 13E";
  std::size_t Lunghezza = 127;
  std::string Testo() const;
};

// Lines joined with `fine` after each.
std::string Unisci(const std::vector<std::string>& righe, std::string_view fine = "\r\n");

// A realistic list: `n` lines of TV, radio and data channels on two satellites' frequencies,
// several codes and "____", short lines, symbol rates 17999 and 18000, repeated SIDs, zero TIDs.
std::vector<std::string> ListaSDXRealistica(int n = 300);

// Hyundai file: satellites, transponders and channels given as their lines.
std::string FileHyundai(const std::vector<std::string>& satelliti, const std::vector<std::string>& tp,
                        const std::vector<std::string>& canali, std::string_view fine = "\r\n");
std::string RigaSatHyundai(int id, std::string_view nome);
std::string RigaTpHyundai(int id, int sat, std::string_view mhz, std::string_view sr, char pol,
                          std::string_view nome);
std::string RigaCanaleHyundai(int n, int tp, std::string_view sid, std::string_view tipo,
                              std::string_view nome);

// Digiquest file: 4 header lines, TV lines, then (when `radio` is not empty) "Radio", 3 lines and
// the radio lines.
std::string FileDigiquest(const std::vector<std::string>& tv, const std::vector<std::string>& radio,
                          std::string_view fine = "\r\n");
std::string RigaDigiquest(std::string_view nome, std::string_view mhz, std::string_view pol,
                          std::string_view sr, std::string_view sat, std::string_view sid,
                          std::string_view vpid, std::string_view apid, std::string_view pcr);

// Tables with the program's SR.INI and Bouquets.txt read, layout 2.
std::unique_ptr<Dati> DatiConImpostazioni(int layout = 2);

// The bytes of a corpus file under tests/data/corpus/<cartella>.
std::string FileCorpus(const std::string& cartella, const std::string& nome);
std::vector<std::string> NomiCorpus(const std::string& cartella);

}  // namespace quorvin::prova
