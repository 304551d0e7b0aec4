#include "staging/ConvertiSDX.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "data/Codec.h"
#include "data/Numeri.h"
#include "data/TabelleSR.h"
#include "data/Testo.h"

namespace quorvin {

namespace {

std::string TestoNumero(long long v) { return " " + std::to_string(v); }

bool Sedici(const std::string& testo, std::uint16_t& v) {
  const double x = ArrotondaPari(LeggiNumero(testo));
  if (!(x >= 0 && x <= 65535)) return false;
  v = static_cast<std::uint16_t>(x);
  return true;
}

struct Valori {
  double F = 0;
  std::uint32_t X = 0;  // the frequency over the oscillator, in Hz
  std::uint16_t SID = 0, VPID = 0, APID = 0, AECM = 0, VECM = 0, PCR = 0, TID = 0, NID = 0;
};

// Only a first byte 0 marks an empty record: a name of blanks is a channel like any other.
bool NomeVuoto(const std::string& nome) { return nome.empty() || nome[0] == '\0'; }

EsitoConversione LeggiRecord(const DatiSDX& r, Valori& v) {
  v.F = LeggiNumero(r.Frequenza());
  if (v.F == 0 || NomeVuoto(r.Nome())) return EsitoConversione::Svuotato;
  if (r.Polarizzazione() > 1 || r.Satellite() > 25 || r.Codifica() < 0 || r.Codifica() > 255)
    return EsitoConversione::Rifiutato;
  if (!Sedici(r.SID(), v.SID) || !Sedici(r.VPID(), v.VPID) || !Sedici(r.APID(), v.APID) ||
      !Sedici(r.AECM(), v.AECM) || !Sedici(r.VECM(), v.VECM) || !Sedici(r.PCR(), v.PCR) ||
      !Sedici(r.TID(), v.TID) || !Sedici(r.NID(), v.NID))
    return EsitoConversione::Rifiutato;
  const double lo = r.Banda() != 0 ? 10600 : 9750;
  const double x = ArrotondaPari((v.F - lo) * 1000000.0);
  // A transponder at the oscillator itself would read as an empty slot.
  if (!(x > 0 && x <= 2147483647.0)) return EsitoConversione::Rifiutato;
  v.X = static_cast<std::uint32_t>(x);
  return EsitoConversione::Convertito;
}

EsitoConversione Leggi(const Dati& d, int n, Valori& v) {
  if (n < 1 || n > MaxRecordSDX || static_cast<std::size_t>(n) >= d.RecordSDX.size())
    return EsitoConversione::Rifiutato;
  return LeggiRecord(d.RecordSDX[static_cast<std::size_t>(n)], v);
}

// The transponder search of a run of conversions: the lowest non-empty slot of each
// (frequency, satellite, polarisation) and the first empty slot, kept up to date as the run
// creates transponders (a run only fills slots), so each search costs the same whatever the
// table holds.
class IndiceTransponder {
 public:
  explicit IndiceTransponder(const Dati& d) : ultimo_(std::clamp<int>(d.NumTransponder, 0, SlotTransponder)) {
    for (int t = 1; t <= ultimo_; ++t) Aggiungi(d, t);
  }
  int Trova(int fw, int satellite, int pol) const {
    int migliore = 0;
    for (int r = fw - 2; r <= fw + 2; ++r) {
      const auto it = slot_.find(Chiave(r, satellite, pol));
      if (it != slot_.end() && (migliore == 0 || it->second < migliore)) migliore = it->second;
    }
    return migliore;
  }
  int Libero(const Dati& d) {
    while (libero_ <= ultimo_ && !d.Transponder[static_cast<std::size_t>(libero_)].Record.Vuoto()) ++libero_;
    return libero_ <= ultimo_ ? libero_ : 0;
  }
  void Aggiungi(const Dati& d, int t) {
    const RecordTransponder& tp = d.Transponder[static_cast<std::size_t>(t)].Record;
    const std::int32_t f = CalcolaFrequenza(tp);
    if (f == 0) return;
    auto [it, nuovo] = slot_.try_emplace(Chiave(f, tp.Satellite(), tp.Orizzontale() ? 1 : 0), t);
    if (!nuovo && t < it->second) it->second = t;
  }

 private:
  static std::int64_t Chiave(std::int64_t mhz, int satellite, int pol) {
    return (mhz * 64 + satellite) * 2 + pol;
  }
  int ultimo_;
  int libero_ = 1;
  std::unordered_map<std::int64_t, int> slot_;
};

RisultatoConversione Converti(Dati& d, int n, int Canale, ContoConversione& conto, IndiceTransponder* indice);

}  // namespace

std::vector<std::string> ContoConversione::Messaggi() const {
  std::vector<std::string> m;
  if (!Superato.empty()) m.push_back(Superato);
  if (NonConvertiti > 0)
    m.push_back("Canali non convertiti perch\xE9 con valori non validi:" + TestoNumero(NonConvertiti));
  return m;
}

EsitoConversione ValutaSDX(const Dati& d, int n) {
  Valori v;
  return Leggi(d, n, v);
}

EsitoConversione ValutaSDX(const DatiSDX& r) {
  Valori v;
  return LeggiRecord(r, v);
}

RisultatoConversione ConvertiSDX(Dati& d, int n, int Canale, ContoConversione& conto) {
  return Converti(d, n, Canale, conto, nullptr);
}

namespace {

RisultatoConversione Converti(Dati& d, int n, int Canale, ContoConversione& conto,
                              IndiceTransponder* indice) {
  RisultatoConversione esito;
  Valori v;
  esito.Esito = Canale < 1 || Canale > SlotCanali ? EsitoConversione::Rifiutato : Leggi(d, n, v);
  if (esito.Esito == EsitoConversione::Rifiutato) {
    ++conto.NonConvertiti;
    return esito;
  }
  RecordCanale& canale = d.Canali[static_cast<std::size_t>(Canale)];
  if (esito.Esito == EsitoConversione::Svuotato) {
    canale.Svuota();
    return esito;
  }
  DatiSDX& r = d.RecordSDX[static_cast<std::size_t>(n)];

  const double fw = ArrotondaPari(v.F);
  const int ultimo = std::clamp<int>(d.NumTransponder, 0, SlotTransponder);
  int trovato = 0, libero = 0;
  if (indice) {
    trovato = indice->Trova(static_cast<int>(fw), r.Satellite(), r.Polarizzazione());
    if (trovato == 0) libero = indice->Libero(d);
  }
  for (int t = 1; !indice && t <= ultimo; ++t) {
    const RecordTransponder& tp = d.Transponder[static_cast<std::size_t>(t)].Record;
    const std::int32_t f = CalcolaFrequenza(tp);
    if (f == 0) {
      if (libero == 0) libero = t;
      continue;
    }
    if (f - 3 < fw && fw < f + 3 && tp.Satellite() == r.Satellite() &&
        (tp.Orizzontale() ? 1 : 0) == r.Polarizzazione()) {
      trovato = t;
      break;
    }
  }

  int slot = trovato;
  if (trovato != 0) {
    RecordTransponder& tp = d.Transponder[static_cast<std::size_t>(trovato)].Record;
    tp.SetNumCanaliTP(static_cast<Byte>(std::min(255, tp.NumCanaliTP() + 1)));
    if (tp.TID() == 0 || tp.TID() == 1) tp.SetTID(v.TID);
    if (tp.NID() == 0) tp.SetNID(v.NID);
  } else if (libero != 0) {
    slot = libero;
    DatiTransponder& dt = d.Transponder[static_cast<std::size_t>(slot)];
    RecordTransponder& tp = dt.Record;
    tp.SetFrequenza(v.X);
    tp.SetTID(v.TID);
    tp.SetNID(v.NID);
    tp.SetNumCanaliTP(1);
    tp.SetCodiceSR(static_cast<Byte>(CodiceDelSR(d, r.SR())));
    const std::string fec = r.FEC();
    tp.SetCodiceFEC(fec == "1" ? 0 : fec == "2" ? 1 : fec == "3" ? 2 : fec == "5" ? 3 : fec == "7" ? 4 : 5);
    tp.SetFlag(static_cast<Byte>(r.Polarizzazione() * 2 + (r.Banda() != 0 ? 1 : 0) + r.Satellite() * 8));
    dt.Bouquet = Fisso(r.Bouquet(), 36);
    dt.CodiceBouquet = r.CodiceBouquet();
    if (indice) indice->Aggiungi(d, slot);
  } else {
    slot = ultimo;
    if (conto.Superato.empty())
      conto.Superato = "Superato il numero di transponders gestibili " + TestoNumero(ultimo) +
                       "\ncollego i canali restanti sul transponder " + TestoNumero(ultimo) +
                       "\n Posizione canale SDX " + TestoNumero(n);
  }
  r.SetSlotTransponder(static_cast<Byte>(slot));

  canale.SetNome(Fisso(r.Nome(), 16));
  canale.SetCodifica(static_cast<Byte>(r.Codifica()));
  canale.SetTransponder(static_cast<Byte>(slot));
  canale.SetSID(v.SID);
  canale.SetVPID(v.VPID);
  canale.SetAPID(v.APID);
  canale.SetAECM(v.AECM);
  canale.SetVECM(v.VECM);
  canale.SetPCR(v.PCR);

  esito.Transponder = slot;
  esito.Attivo = canale.Attivo();
  return esito;
}

}  // namespace

std::vector<RisultatoConversione> ConvertiSequenza(Dati& d, const std::vector<std::pair<int, int>>& righe,
                                                   ContoConversione& conto) {
  IndiceTransponder indice(d);
  std::vector<RisultatoConversione> risultati;
  risultati.reserve(righe.size());
  for (const auto& [n, canale] : righe) risultati.push_back(Converti(d, n, canale, conto, &indice));
  return risultati;
}

std::vector<RisultatoConversione> ConvertiTuttiSDX(Dati& d, int Righe, ContoConversione& conto) {
  const int righe = std::clamp(Righe, 0, std::min<int>(SlotCanali, MaxRecordSDX));
  std::vector<std::pair<int, int>> coppie;
  coppie.reserve(static_cast<std::size_t>(righe));
  for (int i = 1; i <= righe; ++i) coppie.emplace_back(i, i);
  std::vector<RisultatoConversione> risultati = ConvertiSequenza(d, coppie, conto);
  for (int i = 1; i <= righe; ++i)
    if (risultati[static_cast<std::size_t>(i - 1)].Esito == EsitoConversione::Rifiutato)
      d.Canali[static_cast<std::size_t>(i)].Svuota();
  return risultati;
}

}  // namespace quorvin
