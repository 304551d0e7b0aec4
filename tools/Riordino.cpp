#include "tools/Riordino.h"

#include <algorithm>
#include <cstdint>

#include "data/Codec.h"
#include "data/Numeri.h"
#include "data/Preferiti.h"

namespace quorvin {

namespace {

std::size_t S(int k) { return static_cast<std::size_t>(k); }

// Closes the gaps of slots da..a in order; Destino of a gap becomes 0. Returns the last slot
// that holds a channel afterwards (da - 1 when none).
template <typename Vuoto>
int Compatta(Dati& d, int da, int a, Destini& destino, Vuoto vuoto) {
  int n = da - 1;
  for (int k = da; k <= a; ++k) {
    if (vuoto(d.Canali[S(k)])) {
      destino[S(k)] = 0;
      continue;
    }
    ++n;
    if (n != k) d.Canali[S(n)] = d.Canali[S(k)];
    destino[S(k)] = n;
  }
  for (int k = n + 1; k <= a; ++k) d.Canali[S(k)].Svuota();
  return n;
}

// destino := the slot each old slot ends in after `prima` then `poi`.
void Componi(Destini& prima, const Destini& poi) {
  for (int& v : prima)
    if (v > 0) v = poi[S(v)];
}

}  // namespace

Destini DestiniInvariati() {
  Destini d(SlotCanali + 1);
  for (int k = 0; k <= SlotCanali; ++k) d[S(k)] = k;
  return d;
}

bool RinumeraPreferiti(Dati& d, const Destini& destino) {
  // Every place the window lists, also after a 0, through the block's one renumbering.
  const std::string prima = d.BloccoPreferiti;
  quorvin::RinumeraPreferiti(d, [&](unsigned v) -> unsigned {
    return v <= static_cast<unsigned>(SlotCanali) ? static_cast<unsigned>(destino[v]) : v;
  });
  return d.BloccoPreferiti != prima;
}

std::optional<int> LeggiInizioOrdina(const std::string& risposta, int ultimo) {
  const double v = LeggiNumero(risposta);
  if (!(v >= 1 && v <= ultimo)) return std::nullopt;
  return static_cast<int>(ArrotondaPari(v));
}

Destini OrdinaScambio(Dati& d, int inizio, int ultimo) {
  Destini destino = DestiniInvariati();
  inizio = std::max(inizio, 1);
  ultimo = std::min(ultimo, SlotCanali);
  // Only channels on a transponder take part; among them the exchange sort runs as it is. The
  // pass from position a carries the smallest key so far along and exchanges it with every
  // smaller one it meets: blocks holding no smaller key are skipped whole.
  std::vector<int> posto;
  std::vector<std::uint32_t> chiave;
  std::vector<std::uint16_t> quale;  // index into posto of the record at this position
  for (int k = inizio; k <= ultimo; ++k) {
    const RecordCanale& c = d.Canali[S(k)];
    const Byte t = c.Transponder();
    if (c.Vuoto() || t == 0 || t == 255) continue;
    const std::string& codice = d.Transponder[t].CodiceBouquet;
    const auto byte = [&](std::size_t i) { return i < codice.size() ? static_cast<unsigned char>(codice[i]) : 0u; };
    chiave.push_back((std::uint32_t{byte(0)} << 16) | (std::uint32_t{byte(1)} << 8) | t);
    quale.push_back(static_cast<std::uint16_t>(posto.size()));
    posto.push_back(k);
  }
  const std::size_t n = chiave.size();
  constexpr std::size_t Blocco = 8;
  for (std::size_t a = 0; a + 1 < n; ++a) {
    std::uint32_t minima = chiave[a];
    std::uint16_t chi = quale[a];
    std::size_t b = a + 1;
    while (b < n) {
      if (b + Blocco <= n) {
        // Keys are below 2^24: a smaller one makes its difference wrap and sets the top bit.
        std::uint32_t segni = 0;
        for (std::size_t j = 0; j < Blocco; ++j) segni |= chiave[b + j] - minima;
        if ((segni >> 31) == 0) {
          b += Blocco;
          continue;
        }
      }
      for (const std::size_t fine = std::min(n, b + Blocco); b < fine; ++b) {
        if (chiave[b] < minima) {
          std::swap(chiave[b], minima);
          std::swap(quale[b], chi);
        }
      }
    }
    chiave[a] = minima;
    quale[a] = chi;
  }
  std::vector<RecordCanale> prima(n);
  for (std::size_t a = 0; a < n; ++a) prima[a] = d.Canali[S(posto[a])];
  for (std::size_t a = 0; a < n; ++a) {
    const std::size_t da = quale[a];
    d.Canali[S(posto[a])] = prima[da];
    destino[S(posto[da])] = posto[a];
  }
  return destino;
}

Effetti OrdinaPerBouquet(Dati& d, int inizio) {
  const int ultimo = UltimoCanale(d);
  Destini destino = OrdinaScambio(d, inizio, ultimo);
  Destini chiusura = DestiniInvariati();
  Compatta(d, std::max(inizio, 1), ultimo, chiusura, [](const RecordCanale& c) {
    return c.Vuoto() || std::all_of(c.b.begin(), c.b.begin() + 5, [](Byte x) { return x == ' '; });
  });
  Componi(destino, chiusura);
  Effetti e;
  e.Vista = VistaDaDisegnare::Canali;
  e.CanaliSpostati = true;
  e.PreferitiCambiati = RinumeraPreferiti(d, destino);
  return e;
}

std::string ControllaParametriRaggruppa(const Dati& d, const ParametriRaggruppa& p) {
  if (p.Radio < 1 || p.Radio > d.NumCanali) return MessaggioRadioInvalido;
  if (p.Servizi > d.NumCanali) return MessaggioServiziInvalido;
  if (p.Servizi >= 1 && p.EliminaServizi) return MessaggioServiziIncoerenti;
  return {};
}

Effetti Raggruppa(Dati& d, const ParametriRaggruppa& p) {
  Effetti e;
  e.Rifiuto = ControllaParametriRaggruppa(d, p);
  if (!e.Rifiuto.empty()) return e;

  const int U = UltimoCanale(d);
  const int K = p.Mantieni;
  const int F = K <= 0 ? 1 : (K < U ? K + 1 : U + 1);
  const auto radio = [](const RecordCanale& c) {
    return !c.Vuoto() && (c.VPID() == 0 || c.VPID() == 65535) && PidPresente(c.APID());
  };
  const auto servizio = [](const RecordCanale& c) { return !c.Vuoto() && c.VPID() == 65535 && c.APID() == 65535; };

  // Every move planned before anything changes: (source, target), target 0 = deleted.
  struct Mossa {
    int da, a;
  };
  std::vector<Mossa> mosse;
  const int limite = std::min<int>(d.NumCanali, SlotCanali);
  int k = 0;
  for (int s = 1; s <= U; ++s) {
    if (!radio(d.Canali[S(s)])) continue;
    if (p.Radio + ++k > limite) break;
    mosse.push_back({s, p.Radio + k - 1});
  }
  if (p.Servizi >= 1 || p.EliminaServizi) {
    k = 0;
    for (int s = 1; s <= U; ++s) {
      if (!servizio(d.Canali[S(s)])) continue;
      if (p.Servizi + ++k > limite) break;
      mosse.push_back({s, p.EliminaServizi ? 0 : p.Servizi + k - 1});
    }
  }

  std::vector<char> lascia(SlotCanali + 1, 0), preso(SlotCanali + 1, 0);
  for (const Mossa& m : mosse)
    if (m.a != m.da) lascia[S(m.da)] = 1;
  for (const Mossa& m : mosse) {
    if (m.a == 0) continue;
    if (preso[S(m.a)]) {
      e.Rifiuto = MessaggioBlocchiSovrapposti;
      return e;
    }
    preso[S(m.a)] = 1;
    if (m.a != m.da && !d.Canali[S(m.a)].Vuoto() && !lascia[S(m.a)]) {
      e.Rifiuto = std::string(MessaggioDestinazioneOccupata) + Zeri(m.a, 4);
      return e;
    }
  }

  d.UltimoCanaleUsato = static_cast<std::int16_t>(U);
  Destini destino = DestiniInvariati();
  const std::vector<RecordCanale> prima(d.Canali.begin(), d.Canali.end());
  for (const Mossa& m : mosse) {
    if (m.a == m.da) continue;
    d.Canali[S(m.da)].Svuota();
    if (m.a != 0) destino[S(m.a)] = 0;  // an entry that pointed at the empty target slot
  }
  for (const Mossa& m : mosse) {
    if (m.a == m.da) continue;
    destino[S(m.da)] = m.a;
    if (m.a != 0) d.Canali[S(m.a)] = prima[S(m.da)];
  }
  if (p.Compatta && F <= U) {
    Destini chiusura = DestiniInvariati();
    d.UltimoCanaleUsato =
        static_cast<std::int16_t>(Compatta(d, F, U, chiusura, [](const RecordCanale& c) { return c.Vuoto(); }));
    Componi(destino, chiusura);
  }
  e.Vista = VistaDaDisegnare::Canali;
  e.CanaliSpostati = true;
  e.PreferitiCambiati = RinumeraPreferiti(d, destino);
  return e;
}

}  // namespace quorvin
