#pragma once
// The duplicate-channel check: which channels repeat an earlier one.
#include <string>
#include <vector>

#include "data/Dati.h"

namespace quorvin {

inline constexpr const char* DomandaEscludiServizi =
    "Escludo dal controllo i canali di servizio (APID=65535 e VPID=65535 o SID=0)?";
inline constexpr const char* MessaggioNessunDoppio = "Non esistono canali duplicati";

// One entry of the panel's list. `Record` is the channel as it stood when listed, so that a
// blanking can tell whether the slot still holds it.
struct VoceDoppio {
  std::string Testo;  // "nnnn name"
  int Canale = 0;
  RecordCanale Record;
  bool Eliminato = false;  // the panel itself has blanked the slot
};

// Sets UltimoCanaleUsato and returns the channels that repeat an earlier one (same SID, VPID,
// APID, transponder slot and its frequency), groups in key order, each group in channel order
// without its lowest-numbered channel. `escludiServizi`: channels with SID 0, or with VPID and
// APID 65535, are never listed.
std::vector<VoceDoppio> CercaCanaliDoppi(Dati& d, bool escludiServizi);

// "Nr. canali doppi trovati : " and the count preceded by one blank.
std::string MessaggioDoppiTrovati(std::size_t quanti);

// The channel number an entry's first four characters give (0 when they do not start with a
// digit).
int NumeroVoce(const std::string& testo);

// The slot still holds the listed channel: blanking it cannot hit another one.
bool AncoraElencato(const Dati& d, const VoceDoppio& voce);

}  // namespace quorvin
