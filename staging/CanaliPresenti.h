#pragma once
// The present-channel table: the list's channels that an import may leave out, and the test that
// finds (and marks) them.
#include <cstdint>
#include <vector>

#include "data/Dati.h"

namespace quorvin {

struct VoceCanalePresente {
  std::int32_t SID = 0;
  std::int32_t APID = 0;
  std::int32_t Satellite = 0;
  std::int32_t Canale = 0;  // 0 once a candidate matched the entry
};

class CanaliPresenti {
 public:
  // Entries 1..n; entry 0 unused.
  const std::vector<VoceCanalePresente>& Voci() const { return voci_; }
  int Numero() const { return static_cast<int>(voci_.size()) - 1; }
  void Aggiungi(const VoceCanalePresente& v);
  void Riserva(int n) { voci_.reserve(static_cast<std::size_t>(n) + 1); }

  // True when an entry has the candidate's SID (television) or APID (radio, data) on
  // `Satellite`; every matching entry is marked. A sought value of -9 never matches.
  bool CanaleGiaPresente(double SID, double APID, int Satellite, bool CanaleTV);

 private:
  // Entries by (compared value, satellite) in an open-addressed table built at the first test:
  // each slot heads a chain of the entries with that key, and is marked once all of them are,
  // so a test costs the same however many entries match.
  struct Indice {
    std::vector<std::int64_t> chiavi;
    std::vector<int> testa;  // first entry of the slot's chain; 0 = free slot
    std::vector<char> marcato;
    std::vector<int> prossima;  // next entry with the same key; 0 = end
    void Costruisci(const std::vector<VoceCanalePresente>& voci, bool sid);
    int Trova(std::int64_t chiave) const;
  };
  static std::int64_t Chiave(std::int64_t valore, std::int64_t satellite) { return valore * 256 + satellite; }
  std::vector<VoceCanalePresente> voci_ = std::vector<VoceCanalePresente>(1);
  Indice perSID_, perAPID_;
  bool indicizzato_ = false;
};

// For the SatcoDX import: the channels of the list of the chosen kinds, one after the other
// (data: VPID and APID 65535; radio: VPID 65535; television otherwise).
CanaliPresenti PresentiPerSDX(const Dati& d, bool tv, bool radio, bool servizio);

// For the second-image import: every channel of the list; one without a usable transponder
// (1..254) has satellite 0 and is marked from the start.
CanaliPresenti PresentiPerFlash(const Dati& d);

}  // namespace quorvin
