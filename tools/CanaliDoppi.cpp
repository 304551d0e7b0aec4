/*
 * Finds repeated channels by sorting candidates on their key, so that equal ones become neighbours
 * and one pass over adjacent pairs is enough. Each entry keeps its slot number and a copy of the
 * record, which AncoraElencato later compares with the table. The number also opens the entry's
 * text, from where NumeroVoce reads it back.
 */
#include "tools/CanaliDoppi.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "data/Codec.h"
#include "data/Numeri.h"
#include "data/Testo.h"

namespace quorvin {

namespace {

// The fixed-width digit fields of a candidate compare as numbers, field by field.
struct Candidato {
  std::uint16_t sid, vpid, apid;
  std::int32_t frequenza;
  int transponder;
  int canale;
  // Leaves the slot number out, so equal channels in different slots match; the tuple holds
  // references into the candidate.
  auto Chiave() const { return std::tie(sid, vpid, apid, frequenza, transponder); }
};

}  // namespace

std::vector<VoceDoppio> CercaCanaliDoppi(Dati& d, bool escludiServizi) {
  d.UltimoCanaleUsato = UltimoCanale(d);
  std::vector<Candidato> c;
  c.reserve(static_cast<std::size_t>(std::max<int>(d.UltimoCanaleUsato, 0)));
  for (int k = 1; k <= d.UltimoCanaleUsato; ++k) {
    const RecordCanale& r = d.Canali[static_cast<std::size_t>(k)];
    if (r.Transponder() >= 255 || r.Vuoto()) continue;
    const int t = r.Transponder();
    c.push_back({r.SID(), r.VPID(), r.APID(), CalcolaFrequenza(d.Transponder[static_cast<std::size_t>(t)].Record), t, k});
  }
  // The slot number breaks ties, which puts the lowest channel first in its group.
  std::sort(c.begin(), c.end(), [](const Candidato& a, const Candidato& b) {
    return std::tie(a.sid, a.vpid, a.apid, a.frequenza, a.transponder, a.canale) <
           std::tie(b.sid, b.vpid, b.apid, b.frequenza, b.transponder, b.canale);
  });
  std::vector<VoceDoppio> voci;
  for (std::size_t i = 0; i + 1 < c.size(); ++i) {
    // Testing the first of the pair is enough, since equal keys share these values.
    if (escludiServizi && (c[i].sid == 0 || (c[i].apid == 65535 && c[i].vpid == 65535))) continue;
    if (c[i].Chiave() != c[i + 1].Chiave()) continue;
    // Listing the second of each pair means equal channels 5, 9 and 12 give entries for 9 and 12.
    const int n = c[i + 1].canale;
    const RecordCanale& r = d.Canali[static_cast<std::size_t>(n)];
    std::string nome = r.Nome();
    std::replace(nome.begin(), nome.end(), '\0', ' ');
    voci.push_back({Zeri(n, 4) + " " + Trim(nome), n, r});
  }
  return voci;
}

std::string MessaggioDoppiTrovati(std::size_t quanti) { return "Nr. canali doppi trovati :  " + std::to_string(quanti); }

int NumeroVoce(const std::string& testo) {
  int n = 0;
  for (std::size_t i = 0; i < 4 && i < testo.size(); ++i) {
    if (testo[i] < '0' || testo[i] > '9') break;
    n = n * 10 + (testo[i] - '0');
  }
  return n;
}

bool AncoraElencato(const Dati& d, const VoceDoppio& voce) {
  if (voce.Canale < 1 || voce.Canale > SlotCanali) return false;
  const RecordCanale& r = d.Canali[static_cast<std::size_t>(voce.Canale)];
  return !r.Vuoto() && r == voce.Record;
}

}  // namespace quorvin
