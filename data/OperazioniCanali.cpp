#include "data/OperazioniCanali.h"

#include <algorithm>
#include <vector>

#include "data/Numeri.h"
#include "data/Preferiti.h"

namespace quorvin {

namespace {

std::size_t U(int v) { return static_cast<std::size_t>(v); }

}  // namespace

int FineLista(const Dati& d) { return std::clamp<int>(d.NumCanali, 0, SlotCanali); }

std::string SoloEntroLaLista(const Dati& d) {
  return "Lo spostamento dei canali \xE8 possibile solo entro i primi " + std::to_string(FineLista(d)) + " canali";
}

bool OltreLaLista(const Dati& d, int Inizio, int Fino, int righe) {
  return Fino > FineLista(d) && std::max(Inizio, 1) <= std::min(Fino, righe);
}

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
  SpostaPreferiti(d, P - 1, quanti, n);
}

void EliminaCanali(Dati& d, int Inizio, int quanti) {
  const int n = FineLista(d);
  if (Inizio < 1 || Inizio > n || quanti < 1) return;
  quanti = std::min(quanti, n - Inizio + 1);
  for (int s = Inizio; s < Inizio + quanti; ++s) AggiornaTransponder(d, s, -1);
  auto* c = d.Canali.data();
  std::move(c + Inizio + quanti, c + n + 1, c + Inizio);
  for (int s = n - quanti + 1; s <= n; ++s) d.Canali[U(s)].Svuota();
  EliminaDaPreferiti(d, Inizio, n, quanti);
}

void SvuotaTransponder(Dati& d, int Inizio, int Fine) {
  Inizio = std::max(Inizio, 1);
  Fine = std::min(Fine, SlotTransponder);
  if (Inizio > Fine) return;
  for (int t = Inizio; t <= Fine; ++t) d.Transponder[U(t)].Record.Svuota();
  // The emptied channels are gone: their favourite entries go with them, nothing else moves.
  std::vector<char> svuotato(U(SlotCanali + 1), 0);
  for (int s = 1; s <= SlotCanali; ++s) {
    const int t = d.Canali[U(s)].Transponder();
    if (t >= Inizio && t <= Fine) {
      d.Canali[U(s)].Svuota();
      svuotato[U(s)] = 1;
    }
  }
  DimenticaPreferiti(d, svuotato);
}

void DimenticaPreferiti(Dati& d, const std::vector<char>& tolti) {
  if (std::find(tolti.begin(), tolti.end(), char{1}) == tolti.end()) return;
  RinumeraPreferiti(d, [&](unsigned v) -> unsigned { return v < tolti.size() && tolti[v] ? 0 : v; });
}

void DimenticaPreferiti(Dati& d, int Inizio, int Fine) {
  if (Inizio > Fine) return;
  const long long primo = Inizio, ultimo = Fine;
  RinumeraPreferiti(d, [&](unsigned v) -> unsigned { return v >= primo && v <= ultimo ? 0 : v; });
}

void MostraPreferitiDopoModifica(Dati& d) {
  if (d.BloccoPreferiti.empty()) return;
  ListePreferitiDalBlocco(d, true, nullptr);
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

int AppuntiSuTransponderVuoti(const Dati& d, const std::vector<RecordCanale>& CanaliCopiati,
                              int NumCanaliCopiati) {
  const int n = std::min(NumCanaliCopiati, static_cast<int>(CanaliCopiati.size()) - 1);
  int quanti = 0;
  for (int k = 1; k <= n; ++k) {
    const int t = CanaliCopiati[U(k)].Transponder();
    if (t >= 1 && t <= SlotTransponder && d.Transponder[U(t)].Record.Vuoto()) ++quanti;
  }
  return quanti;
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
