#include "staging/LettoreSDX.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "data/Bouquets.h"
#include "data/Numeri.h"
#include "data/Testo.h"

namespace quorvin {

namespace {

// Splits at CR, LF or CR LF without copying the lines.
template <typename F>
void PerOgniRiga(std::string_view testo, F&& f) {
  const char* const inizio = testo.data();
  const char* const fine = inizio + testo.size();
  auto Cerca = [&](const char* da, char c) {
    const void* p = da < fine ? std::memchr(da, c, static_cast<std::size_t>(fine - da)) : nullptr;
    return p ? static_cast<const char*>(p) : fine;
  };
  const char* cr = Cerca(inizio, '\r');
  const char* lf = Cerca(inizio, '\n');
  const char* p = inizio;
  while (p < fine) {
    if (cr < p) cr = Cerca(p, '\r');
    if (lf < p) lf = Cerca(p, '\n');
    const char* e = std::min(cr, lf);
    f(std::string_view(p, static_cast<std::size_t>(e - p)));
    if (e == fine) break;
    p = e + 1;
    if (*e == '\r' && p < fine && *p == '\n') ++p;
  }
}

// LeggiNumero, quicker on the usual field of digits and blanks.
double Leggi(std::string_view campo) {
  double v = 0;
  int cifre = 0;
  for (char c : campo) {
    if (c >= '0' && c <= '9') {
      v = v * 10 + (c - '0');
      ++cifre;
    } else if (c != ' ') {
      return LeggiNumero(campo);
    }
  }
  return cifre <= 15 ? v : LeggiNumero(campo);
}

Decimale PidOPieno(double v) { return Decimale(v == 0 ? 65535 : v); }

// The number a field reads once the decimal text of `v` is stored (zero-padded, blank-padded or
// cut to `larghezza`): `v` itself when its text is plain digits that fit.
double Riletto(double valore, const Decimale& decimale, std::size_t larghezza) {
  const std::string_view testo = decimale.Testo();
  if (valore >= 0 && valore < (larghezza >= 6 ? 1e6 : 1e5) &&
      valore == static_cast<double>(static_cast<long>(valore)))
    return valore;
  bool cifre = testo.size() <= larghezza && !testo.empty();
  for (char c : testo) cifre = cifre && c >= '0' && c <= '9';
  if (!cifre) return LeggiNumero(Fisso(testo, larghezza));
  double v = 0;
  for (char c : testo) v = v * 10 + (c - '0');
  return v;
}

// The VPID and SID texts of the records made so far, for the duplicate filter, as they are stored
// (cut to the field's 5 characters). A line is compared by its own texts cut the same way.
class Coppie {
 public:
  static constexpr std::size_t Larghezza = 5;

  Coppie() { numeri_.reserve(2 * MaxRecordSDX); }
  void Aggiungi(std::string_view vpid, std::string_view sid) {
    std::uint64_t k;
    if (Codice(vpid, sid, k))
      numeri_.insert(k);
    else
      testi_.insert(Chiave(vpid, sid));
  }
  bool Contiene(std::string_view vpid, std::string_view sid) const {
    std::uint64_t k;
    if (Codice(vpid, sid, k)) return numeri_.count(k) != 0;
    return !testi_.empty() && testi_.count(Chiave(vpid, sid)) != 0;
  }

 private:
  // A decimal text of up to 5 characters, 4 bits each (digits, point, sign, end), so that the
  // pair is one number; false for a text of any other character.
  static bool Codice(std::string_view testo, std::uint64_t& k) {
    if (testo.size() > Larghezza) return false;
    for (char c : testo) {
      std::uint64_t v;
      if (c >= '0' && c <= '9') v = static_cast<std::uint64_t>(c - '0') + 1;
      else if (c == '.') v = 11;
      else if (c == '-') v = 12;
      else return false;
      k = (k << 4) | v;
    }
    k <<= 4 * (Larghezza - testo.size());
    return true;
  }
  static bool Codice(std::string_view vpid, std::string_view sid, std::uint64_t& k) {
    k = 0;
    return Codice(vpid, k) && Codice(sid, k);
  }
  static std::string Chiave(std::string_view vpid, std::string_view sid) {
    std::string k(vpid);
    k += '|';
    k += sid;
    return k;
  }
  std::unordered_set<std::uint64_t> numeri_;
  std::unordered_set<std::string> testi_;
};

// The bouquet rule for one satellite key: rows in order of their frequency, so a line's rows
// within 3 MHz are found by halving; the first of them in table order wins.
class BouquetPerFrequenza {
 public:
  explicit BouquetPerFrequenza(std::vector<RigaLetta> righe) : righe_(std::move(righe)) {
    for (std::size_t i = 0; i < righe_.size(); ++i) ordine_.push_back({righe_[i].Mhz, i});
    std::sort(ordine_.begin(), ordine_.end());
  }
  const RigaBouquet* Trova(double f) const {
    // A little slack around the window; the rule itself decides.
    auto it = std::lower_bound(ordine_.begin(), ordine_.end(), std::pair<double, std::size_t>{f - 3.001, 0});
    std::size_t primo = righe_.size();
    for (; it != ordine_.end() && it->first < f + 3.001; ++it) {
      const RigaLetta& b = righe_[it->second];
      if (b.Mhz - 3 < f && f < b.Mhz + 3) primo = std::min(primo, it->second);
    }
    return primo < righe_.size() ? righe_[primo].Riga : nullptr;
  }

 private:
  std::vector<RigaLetta> righe_;
  std::vector<std::pair<double, std::size_t>> ordine_;
};

}  // namespace

std::vector<std::string> CodificheSDX(std::string_view file) {
  std::vector<std::string> codici;
  std::unordered_set<std::string> visti;
  PerOgniRiga(file, [&](std::string_view riga) {
    std::string c(Colonne(riga, 112, 115));
    if (c == "____") return;
    if (visti.insert(c).second) codici.push_back(std::move(c));
  });
  return codici;
}

std::string ControllaOpzioniSDX(const OpzioniSDX& o) {
  const std::string chiave = Trim(o.ChiaveSatellite);
  if (chiave.empty() || chiave.back() < 'A' || chiave.back() > 'Z') return MessaggioChiaveSDX;
  if (o.Tutte && !o.Codici.empty()) return MessaggioTroppeCodifiche;
  if (!o.Tutte && o.Codici.empty()) return MessaggioNessunaCodifica;
  return {};
}

std::int16_t CodificaSDX(std::string_view c) {
  if (c == "IRDT" || c == "IRMG" || c == "IRNV" || c == "IRVG" || c == "MGIV") return 0x84;
  if (c == "MGRD" || c == "MGVA" || c == "MGCW" || c == "MGVG") return 0x24;
  if (c == "NAGV") return 0x44;
  if (c == "BCRT") return 0x64;
  if (c == "VICS" || c == "VCON" || c == "VIMG") return 0xA4;
  return 0x04;
}

EsitoLetturaSDX LeggiFileSDX(const Dati& d, std::string_view file, const OpzioniSDX& o) {
  EsitoLetturaSDX esito;
  esito.Errore = ControllaOpzioniSDX(o);
  if (!esito.Errore.empty()) return esito;

  const std::string K = Trim(o.ChiaveSatellite);
  const int S = K.back() - 65;
  if (o.SoloNonInLista) esito.Presenti = PresentiPerSDX(d, o.TV, o.Radio, o.Servizio);
  const BouquetPerFrequenza bouquet(RigheDelSatellite(d, K));
  Coppie coppie;
  TabellaSDX& t = esito.Tabella;
  int esclusi = 0;
  bool prima = true;

  PerOgniRiga(file, [&](std::string_view riga) {
    if (prima) {
      esito.NomeSatellite = std::string(Colonne(riga, 11, 27));
      prima = false;
    }
    if (!(Colonne(riga, 70, 74) > std::string_view("17999"))) return;
    const char tipo = riga.size() >= 29 ? riga[28] : '\0';
    const bool mpg2 = Colonne(riga, 30, 33) == "MPG2";
    double vpid = Leggi(Colonne(riga, 76, 79));
    const char* tipoRecord = "";
    if (tipo == 'T') {
      if (!o.TV || !mpg2 || vpid == 0) return;
      tipoRecord = "T";
    } else if (tipo == 'R') {
      if (!o.Radio || !mpg2 || Leggi(Colonne(riga, 80, 83)) == 0) return;
      vpid = 0;  // a radio record never carries a video PID
      tipoRecord = "R";
    } else if (tipo == 'D') {
      if (!o.Servizio) return;
      tipoRecord = "S";
    } else {
      return;
    }

    const double sid = Leggi(Colonne(riga, 88, 92));
    const double apid = Leggi(Colonne(riga, 80, 83));
    if (o.SoloNonInLista) {
      const double a = ArrotondaPari(apid);
      if (esito.Presenti.CanaleGiaPresente(sid, a == 0 ? 65535 : a, S, tipo == 'T')) return;
    }
    const Decimale testoSid(sid);
    if (o.FiltraSID && coppie.Contiene(Decimale(vpid).Testo().substr(0, Coppie::Larghezza),
                                       testoSid.Testo().substr(0, Coppie::Larghezza)))
      return;
    const std::string_view codice = Colonne(riga, 112, 115);
    if (!o.Tutte && std::find(o.Codici.begin(), o.Codici.end(), codice) == o.Codici.end()) return;

    const double f = Leggi(Colonne(riga, 34, 39));
    const Decimale frequenza(f);
    const double tidNum = Leggi(Colonne(riga, 98, 102));
    const Decimale tid(tidNum, 5);
    const double nid = Leggi(Colonne(riga, 93, 97));
    const Decimale testoNid(nid);
    if (Riletto(tidNum, tid, 5) == 0 || Riletto(nid, testoNid, 5) == 0 || Riletto(sid, testoSid, 5) == 0)
      return;
    if (t.Num >= MaxRecordSDX) {
      ++esclusi;
      return;
    }

    DatiSDX& r = t.Record[static_cast<std::size_t>(++t.Num)];
    r.SetTipo(tipoRecord);
    r.SetFrequenza(frequenza.Testo());
    const double pol = ArrotondaPari(Leggi(Colonne(riga, 43, 43)));
    r.SetPolarizzazione(static_cast<Byte>(pol < 0 ? 0 : pol));
    const std::string_view nome1 = Colonne(riga, 44, 51), nome2 = Colonne(riga, 116, 127);
    char nome[20];
    std::copy(nome1.begin(), nome1.end(), nome);
    std::copy(nome2.begin(), nome2.end(), nome + nome1.size());
    r.SetNome(std::string_view(nome, nome1.size() + nome2.size()));
    r.SetSatellite(static_cast<Byte>(S));
    r.SetBanda(Riletto(f, frequenza, 6) >= 11700 ? 1 : 0);
    r.SetSR(Decimale(Leggi(Colonne(riga, 70, 74))).Testo());
    r.SetFEC(Decimale(Leggi(Colonne(riga, 75, 75))).Testo());
    const Decimale testoVpid = PidOPieno(vpid);
    r.SetVPID(testoVpid.Testo());
    r.SetAPID(PidOPieno(apid).Testo());
    r.SetPCR(Decimale(Leggi(Colonne(riga, 84, 87))).Testo());
    r.SetSID(testoSid.Testo());
    r.SetNID(testoNid.Testo());
    r.SetTID(tid.Testo());
    r.SetAECM("65535");
    r.SetVECM("65535");
    r.SetSlotTransponder(0);
    r.SetRiservato("0");
    r.SetCodifica(CodificaSDX(codice));
    if (const RigaBouquet* b = bouquet.Trova(f)) {
      r.SetBouquet(b->Nome);
      r.SetCodiceBouquet(b->Codice);
    } else {
      r.SetBouquet("Nessuno");
    }
    if (o.FiltraSID) {
      coppie.Aggiungi(testoVpid.Testo().substr(0, Coppie::Larghezza),
                      testoSid.Testo().substr(0, Coppie::Larghezza));
    }
  });

  if (esclusi > 0)
    esito.Avvisi.push_back("Il file contiene pi\xF9 di 4000 canali da importare: esclusi" +
                           (" " + std::to_string(esclusi)));
  if (o.ListaMancanti) {
    for (int e = 1; e <= esito.Presenti.Numero(); ++e) {
      const VoceCanalePresente& v = esito.Presenti.Voci()[static_cast<std::size_t>(e)];
      if (v.Canale != 0 && v.Satellite == S) esito.Mancanti.push_back(v.Canale);
    }
  }
  esito.Letto = true;
  return esito;
}

}  // namespace quorvin
