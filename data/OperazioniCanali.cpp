#include "data/OperazioniCanali.h"

#include <algorithm>
#include <array>

#include "data/Numeri.h"
#include "data/Preferiti.h"

namespace quorvin {

namespace {

std::size_t U(int v) { return static_cast<std::size_t>(v); }

// One favourite list as numbers, all 128 entries (those after the first 0 included: a removal
// just before it pulls them into the next walk, as on the block's bytes).
using Lista = std::array<unsigned, VociListaPreferiti>;
constexpr int Voci = VociListaPreferiti;

bool ListeIntere(const std::string& blocco) { return blocco.size() >= 8 * DimensioneListaPreferiti; }

Lista Leggi(const std::string& blocco, int k) {
  Lista a{};
  const auto* p = reinterpret_cast<const Byte*>(blocco.data()) + U(k) * DimensioneListaPreferiti;
  for (int i = 0; i < Voci; ++i) a[U(i)] = LeggiBE16(p + 2 * i);
  return a;
}

void Scrivi(std::string& blocco, int k, const Lista& a) {
  auto* p = reinterpret_cast<Byte*>(blocco.data()) + U(k) * DimensioneListaPreferiti;
  for (int i = 0; i < Voci; ++i) ScriviBE16(p + 2 * i, static_cast<std::uint16_t>(a[U(i)]));
}

// CompattaPreperiti on the list.
void Compatta(Lista& a, int p) {
  std::copy(a.begin() + p + 1, a.end(), a.begin() + p);
  a[U(Voci - 1)] = 0;
}

int PrimoZero(const Lista& a) { return static_cast<int>(std::find(a.begin(), a.end(), 0u) - a.begin()); }

// One walk of EliminaDaPreferiti: an entry equal to c goes, the one moved into its place is only
// lowered; entries above c go down by one.
void GiroElimina(Lista& a, unsigned c) {
  for (int p = 0; p < Voci; ++p) {
    unsigned v = a[U(p)];
    if (v == 0) break;
    if (v == c) {
      Compatta(a, p);
      v = a[U(p)];
    }
    if (v > c) a[U(p)] = v - 1;
  }
}

// `volte` walks of EliminaDaPreferiti with the same c. A walk that meets no entry equal to c only
// lowers the entries above c, so such walks are done together until one of them reaches c.
void EliminaRipetuto(Lista& a, unsigned c, int volte) {
  while (volte > 0) {
    const int z = PrimoZero(a);
    bool uguale = false;
    unsigned scarto = 0;  // smallest distance above c
    for (int i = 0; i < z; ++i) {
      const unsigned v = a[U(i)];
      if (v == c) uguale = true;
      if (v > c && (scarto == 0 || v - c < scarto)) scarto = v - c;
    }
    if (uguale) {
      GiroElimina(a, c);
      --volte;
      continue;
    }
    if (scarto == 0) return;  // nothing above c: the remaining walks change nothing
    const unsigned passi = std::min(static_cast<unsigned>(volte), scarto);
    for (int i = 0; i < z; ++i)
      if (a[U(i)] > c) a[U(i)] -= passi;
    volte -= static_cast<int>(passi);
  }
}

// One walk of the overwriting paste for channel r: entries equal to r go, and the walk goes on
// after the entry that moved into the removed one's place.
void GiroDimentica(Lista& a, unsigned r) {
  for (int p = 0; p < Voci; ++p) {
    if (a[U(p)] == 0) break;
    if (a[U(p)] == r) Compatta(a, p);
  }
}

// The walks for r = Fine down to Inizio; only those for a number the list holds change it.
void DimenticaLista(Lista& a, unsigned inizio, unsigned fine) {
  unsigned r = fine;
  while (r >= inizio) {
    const int z = PrimoZero(a);
    unsigned prossimo = 0;
    for (int i = 0; i < z; ++i) {
      const unsigned v = a[U(i)];
      if (v >= inizio && v <= r) prossimo = std::max(prossimo, v);
    }
    if (prossimo == 0) return;
    GiroDimentica(a, prossimo);
    r = prossimo - 1;
  }
}

}  // namespace

int FineLista(const Dati& d) { return std::clamp<int>(d.NumCanali, 0, SlotCanali); }

void AggiornaTransponder(Dati& d, int Insert, int Delta) {
  if (Insert < 1 || Insert > SlotCanali) return;
  const int t = d.Canali[U(Insert)].Transponder();
  if (t < 1 || t > SlotTransponder) return;
  RecordTransponder& r = d.Transponder[U(t)].Record;
  r.SetNumCanaliTP(static_cast<Byte>(std::clamp(r.NumCanaliTP() + Delta, 0, 254)));
}

void TogliCanaleDaTransponder(Dati& d, int t) {
  if (t < 1 || t > SlotTransponder) return;
  RecordTransponder& r = d.Transponder[U(t)].Record;
  if (r.NumCanaliTP() > 0) r.SetNumCanaliTP(static_cast<Byte>(r.NumCanaliTP() - 1));
}

int CanaliPersiInserendo(const Dati& d, int P, int quanti) {
  const int n = FineLista(d);
  if (P < 1 || P > n || quanti < 1) return 0;
  int persi = 0;
  for (int s = std::max(P, n - quanti + 1); s <= n; ++s)
    if (!d.Canali[U(s)].Vuoto()) ++persi;
  return persi;
}

void InserisciVuoti(Dati& d, int P, int quanti) {
  const int n = FineLista(d);
  if (P < 1 || P > n || quanti < 1) return;
  const int vuoti = std::min(quanti, n - P + 1);
  auto* c = d.Canali.data();
  std::move_backward(c + P, c + n + 1 - vuoti, c + n + 1);
  for (int s = P; s < P + vuoti; ++s) d.Canali[U(s)].Svuota();
  // The same as one renumbering per inserted slot: every entry from P on grows by the count.
  SpostaPreferiti(d, P - 1, quanti);
}

void EliminaCanali(Dati& d, int Inizio, int quanti) {
  const int n = FineLista(d);
  if (Inizio < 1 || Inizio > n || quanti < 1) return;
  quanti = std::min(quanti, n - Inizio + 1);
  for (int s = Inizio; s < Inizio + quanti; ++s) AggiornaTransponder(d, s, -1);
  auto* c = d.Canali.data();
  std::move(c + Inizio + quanti, c + n + 1, c + Inizio);
  for (int s = n - quanti + 1; s <= n; ++s) d.Canali[U(s)].Svuota();
  EliminaDaPreferitiRipetuto(d, Inizio, quanti);
}

void SvuotaTransponder(Dati& d, int Inizio, int Fine) {
  Inizio = std::max(Inizio, 1);
  Fine = std::min(Fine, SlotTransponder);
  if (Inizio > Fine) return;
  for (int t = Inizio; t <= Fine; ++t) d.Transponder[U(t)].Record.Svuota();
  for (int s = 1; s <= SlotCanali; ++s) {
    const int t = d.Canali[U(s)].Transponder();
    if (t >= Inizio && t <= Fine) d.Canali[U(s)].Svuota();
  }
}

void DimenticaPreferiti(Dati& d, int Inizio, int Fine) {
  Inizio = std::max(Inizio, 1);
  if (d.BloccoPreferiti.empty() || Inizio > Fine) return;
  if (!ListeIntere(d.BloccoPreferiti)) {
    // A block too short for eight whole lists: the walks on its bytes, one per channel.
    for (int r = Fine; r >= Inizio; --r)
      for (int k = 0; k < 8; ++k) {
        const std::size_t s = U(k) * DimensioneListaPreferiti;
        for (int p = 0; s + 2 * U(p) + 2 <= d.BloccoPreferiti.size() && p < Voci; ++p) {
          const auto* b = reinterpret_cast<const Byte*>(d.BloccoPreferiti.data()) + s + 2 * U(p);
          const unsigned v = LeggiBE16(b);
          if (v == 0) break;
          if (v == static_cast<unsigned>(r)) (void)CompattaPreperiti(d, k, p);
        }
      }
    return;
  }
  for (int k = 0; k < 8; ++k) {
    Lista a = Leggi(d.BloccoPreferiti, k);
    DimenticaLista(a, static_cast<unsigned>(Inizio), static_cast<unsigned>(Fine));
    Scrivi(d.BloccoPreferiti, k, a);
  }
}

void EliminaDaPreferitiRipetuto(Dati& d, int Canale, int volte) {
  if (d.BloccoPreferiti.empty() || volte < 1) return;
  if (!ListeIntere(d.BloccoPreferiti) || Canale < 1) {
    for (int i = 0; i < volte; ++i) EliminaDaPreferiti(d, Canale);
    return;
  }
  for (int k = 0; k < 8; ++k) {
    Lista a = Leggi(d.BloccoPreferiti, k);
    EliminaRipetuto(a, static_cast<unsigned>(Canale), volte);
    Scrivi(d.BloccoPreferiti, k, a);
  }
}

void MostraPreferitiDopoModifica(Dati& d) {
  const std::string& b = d.BloccoPreferiti;
  if (b.empty()) return;
  for (int k = 0; k < 8; ++k) {
    auto& lista = d.Preferiti.List1[U(k)];
    lista.clear();
    const std::size_t inizio = U(k) * DimensioneListaPreferiti;
    for (std::size_t p = inizio; p + 2 <= std::min(inizio + DimensioneListaPreferiti, b.size()); p += 2) {
      const unsigned v = LeggiBE16(reinterpret_cast<const Byte*>(b.data()) + p);
      if (v == 0 || v > static_cast<unsigned>(SlotCanali)) continue;
      const std::string nome = d.Canali[v].Nome();
      if (nome.find_first_not_of('\0') == std::string::npos) continue;
      lista.push_back(Zeri(static_cast<std::int64_t>(v), 4) + " " + nome.substr(0, nome.find('\0')));
    }
    int& selezione = d.Preferiti.ListIndex[U(k)];
    if (selezione >= static_cast<int>(lista.size())) selezione = -1;
    std::string etichetta;
    const long long n = PosizioneNomePreferiti(b.size(), k);
    for (long long i = n; i < n + 8; ++i) {
      if (i < 0 || i >= static_cast<long long>(b.size())) continue;
      if (b[U(static_cast<int>(i))] == '\0') break;
      etichetta += b[U(static_cast<int>(i))];
    }
    d.Preferiti.Label1[U(k)] = etichetta;
  }
}

bool CopiaInAppunti(const Dati& d, int Inizio, int Fine, std::vector<RecordCanale>& CanaliCopiati,
                    std::int16_t& NumCanaliCopiati) {
  const int n = Fine - Inizio + 1;
  if (Inizio < 1 || Fine > SlotCanali || n < 1 || n > MassimoCanaliCopiati) return false;
  if (CanaliCopiati.size() < U(MassimoCanaliCopiati + 1)) CanaliCopiati.resize(U(MassimoCanaliCopiati + 1));
  std::copy(d.Canali.begin() + Inizio, d.Canali.begin() + Fine + 1, CanaliCopiati.begin() + 1);
  NumCanaliCopiati = static_cast<std::int16_t>(n);
  return true;
}

int IncollaAppunti(Dati& d, int Insert, const std::vector<RecordCanale>& CanaliCopiati,
                   int NumCanaliCopiati) {
  const int n = std::min(NumCanaliCopiati, static_cast<int>(CanaliCopiati.size()) - 1);
  for (int k = 1; k <= n; ++k) {
    if (Insert < 1 || Insert > SlotCanali) break;
    d.Canali[U(Insert)] = CanaliCopiati[U(k)];
    AggiornaTransponder(d, Insert, 1);
    ++Insert;
  }
  return Insert;
}

}  // namespace quorvin
