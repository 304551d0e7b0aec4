#include "data/Modifica.h"

#include <algorithm>

#include "data/Bouquets.h"
#include "data/Codec.h"
#include "data/Numeri.h"
#include "data/Preferiti.h"
#include "data/TabelleSR.h"
#include "data/Testo.h"

namespace quorvin {

namespace {

const char* const NomiColonneCanale[11] = {"Prog.", "Canale", "Transponder", "SID", "VPID", "APID",
                                           "AECM",  "VECM",   "PCR",         "Codifica", "Attivo"};

std::string FuoriLimiti(int col, int massimo) {
  return std::string("Valore non valido in ") + NomiColonneCanale[col] + ": deve essere tra 0 e " +
         std::to_string(massimo);
}

bool Dentro(std::int64_t v, std::int64_t massimo) { return v >= 0 && v <= massimo; }

int NumeroCarattere(std::string_view t, std::size_t i) {
  return i < t.size() ? static_cast<int>(LeggiIntero(t.substr(i, 1))) : 0;
}

}  // namespace

Byte CodificaDaTesti(std::string_view codifica, std::string_view attivo) {
  const Byte maschera = Maiuscolo(Trim(attivo)) == "S" ? 0xFF : 0x00;
  const std::string c = Maiuscolo(Trim(codifica));
  if (c.starts_with("A4")) return static_cast<Byte>(0xA4 & maschera);
  const int v = NumeroCarattere(c, 0) * 16 + NumeroCarattere(c, 1);
  return static_cast<Byte>(v & maschera);
}

EsitoCanale CanaleDaTesti(const Dati& d, const TestiRiga& celle) {
  EsitoCanale e;
  const std::int64_t canale = LeggiIntero(celle[0]);
  const int massimo = std::min<int>(d.MaxCanali, SlotCanali);
  if (canale < 1 || canale > massimo) {
    e.Errore = MessaggioRigaNonCanale;
    return e;
  }
  e.Canale = static_cast<int>(canale);
  const std::string nome = Trim(celle[1]);
  if (nome.empty()) {
    e.Svuota = true;
    return e;
  }
  // Every number first: nothing is stored when one of them cannot be.
  const std::int64_t tp = LeggiIntero(celle[2]);
  if (!Dentro(tp, 255)) {
    e.Errore = FuoriLimiti(2, 255);
    return e;
  }
  std::array<std::uint16_t, 6> pid{};
  for (int col = 3; col <= 8; ++col) {
    const std::int64_t v = LeggiIntero(celle[static_cast<std::size_t>(col)]);
    if (!Dentro(v, 65535)) {
      e.Errore = FuoriLimiti(col, 65535);
      return e;
    }
    pid[static_cast<std::size_t>(col - 3)] = static_cast<std::uint16_t>(v);
  }

  RecordCanale& r = e.Record;
  r.SetNome(nome);
  r.SetTransponder(static_cast<Byte>(tp));
  r.SetSID(pid[0]);
  r.SetVPID(pid[1]);
  r.SetAPID(pid[2]);
  r.SetAECM(pid[3]);
  r.SetVECM(pid[4]);
  r.SetPCR(pid[5]);
  r.SetCodifica(CodificaDaTesti(celle[9], celle[10]));
  return e;
}

EsitoTransponder TransponderDaTesti(const Dati& d, const TestiRiga& celle) {
  EsitoTransponder e;
  const std::int64_t t = LeggiIntero(celle[0]);
  if (t < 1 || t > std::min<int>(d.NumTransponder, SlotTransponder)) {
    e.Errore = MessaggioRigaNonTransponder;
    return e;
  }
  e.Slot = static_cast<int>(t);
  double f = LeggiNumero(Trim(celle[1]));
  e.Testo22k = f >= 11700 ? "On" : "Off";
  const int lo = f >= 11700 ? 10600 : 9750;
  RecordTransponder& r = e.Record;
  e.Errore = MessaggioFrequenza22k;

  if (f > 0) {
    const double v = ArrotondaPari((f - lo) * 1000000.0);
    if (!(v >= 0 && v <= 2147483647.0)) return e;
    r.SetFrequenza(static_cast<std::uint32_t>(v));
  } else {
    f = 0;
  }
  const std::int64_t tid = LeggiIntero(Trim(celle[2]));
  const std::int64_t nid = LeggiIntero(Trim(celle[3]));
  if (!Dentro(tid, 65535) || !Dentro(nid, 65535)) return e;
  r.SetTID(static_cast<std::uint16_t>(tid));
  r.SetNID(static_cast<std::uint16_t>(nid));
  double canali = 0;
  if (!LeggiNumeroStretto(Trim(celle[4]), canali)) return e;
  canali = ArrotondaPari(canali);
  if (!(canali >= 0 && canali <= 255)) return e;
  r.SetNumCanaliTP(static_cast<Byte>(canali));
  r.SetCodiceSR(static_cast<Byte>(CodiceDelSR(d, Trim(celle[5]))));

  static constexpr const char* Fec[] = {"1/2", "2/3", "3/4", "5/6", "7/8"};
  const std::string fec = Trim(celle[6]);
  Byte codiceFec = 5;
  for (Byte i = 0; i < 5; ++i)
    if (fec == Fec[i]) codiceFec = i;
  r.SetCodiceFEC(codiceFec);

  const std::string satellite = Trim(celle[9]);
  if (satellite.empty()) return e;
  const int flag = (static_cast<unsigned char>(satellite.back()) - 65) * 8 + (Trim(celle[7]) == "H" ? 2 : 0) +
                   (e.Testo22k == "On" ? 1 : 0);
  if (flag < 0 || flag > 255) return e;
  r.SetFlag(static_cast<Byte>(flag));
  e.Errore.clear();

  e.Bouquet = "Nessuno";
  for (const RigaLetta& b : RigheDelSatellite(d, satellite)) {
    if (b.Mhz - 3 < f && f < b.Mhz + 3) {
      e.Bouquet = b.Riga->Nome;
      break;
    }
  }
  return e;
}

void ApplicaTransponder(Dati& d, const EsitoTransponder& e) {
  if (!e.Errore.empty() || e.Slot < 1 || e.Slot > SlotTransponder) return;
  DatiTransponder& tp = d.Transponder[static_cast<std::size_t>(e.Slot)];
  tp.Record = e.Record;
  tp.Bouquet = Fisso(e.Bouquet, 36);
}

std::vector<std::string> VociTransponder(const Dati& d) {
  std::vector<std::string> voci{""};
  for (int i = 1; i <= SlotTransponder; ++i)
    if (CalcolaFrequenza(d.Transponder[static_cast<std::size_t>(i)].Record, 0) > 0) voci.push_back(Zeri(i, 3));
  return voci;
}

int VoceTransponderIniziale(const std::vector<std::string>& voci, std::string_view cella) {
  const std::int64_t n = LeggiIntero(cella);
  if (cella.empty() || cella == "255" || n == 0) return 0;
  for (std::size_t i = 1; i < voci.size(); ++i)
    if (LeggiIntero(voci[i]) == n) return static_cast<int>(i);
  return -1;
}

bool BloccoPreferitiCompleto(const Dati& d) {
  return d.BloccoPreferiti.size() >= 8 * DimensioneListaPreferiti;
}

std::string DidascaliaPreferiti(const Dati& d, int k) {
  std::string nome;
  const std::string& b = d.BloccoPreferiti;
  const long long p = PosizioneNomePreferiti(b.size(), k);
  for (long long i = p; i < p + 8; ++i) {
    const char c = i >= 0 && i < static_cast<long long>(b.size()) ? b[static_cast<std::size_t>(i)] : '\0';
    nome += c == '\0' ? ' ' : c;
  }
  const auto n = d.Preferiti.List1[static_cast<std::size_t>(k)].size();
  return nome + " (" + Zeri(static_cast<std::int64_t>(n % 1000), 3) + ")";
}

bool AggiungiAPreferiti(Dati& d, int k, int canale) {
  if (k < 0 || k > 7 || canale < 1 || canale > SlotCanali) return false;
  auto& lista = d.Preferiti.List1[static_cast<std::size_t>(k)];
  if (lista.size() >= static_cast<std::size_t>(VociListaPreferiti)) return false;
  // Written as a load of the block writes it, so the window shows the same entry after a reload.
  const std::string nome = d.Canali[static_cast<std::size_t>(canale)].Nome();
  lista.push_back(Zeri(canale, 4) + " " + nome.substr(0, nome.find('\0')));
  SalvaListaPreferiti(d, k);
  return true;
}

}  // namespace quorvin
