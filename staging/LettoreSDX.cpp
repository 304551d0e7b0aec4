#include "staging/LettoreSDX.h"

#include <unordered_set>

#include "data/Bouquets.h"
#include "data/Numeri.h"
#include "data/Testo.h"

namespace quorvin {

namespace {

// Splits at CR, LF or CR LF without copying the lines.
template <typename F>
void PerOgniRiga(std::string_view testo, F&& f) {
  std::size_t inizio = 0;
  for (std::size_t i = 0; i < testo.size(); ++i) {
    if (testo[i] != '\r' && testo[i] != '\n') continue;
    f(testo.substr(inizio, i - inizio));
    if (testo[i] == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n') ++i;
    inizio = i + 1;
  }
  if (inizio < testo.size()) f(testo.substr(inizio));
}

std::string PidOPieno(double v) { return v == 0 ? std::string("65535") : TestoDecimale(v); }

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
  const std::unordered_set<std::string> scelti(o.Codici.begin(), o.Codici.end());
  const std::vector<RigaLetta> bouquet = RigheDelSatellite(d, K);
  // VPID and SID texts of the records made so far, for the duplicate filter.
  std::unordered_set<std::string> coppie;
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
    double vpid = LeggiNumero(Colonne(riga, 76, 79));
    std::string tipoRecord;
    if (tipo == 'T') {
      if (!o.TV || !mpg2 || vpid == 0) return;
      tipoRecord = "T";
    } else if (tipo == 'R') {
      if (!o.Radio || !mpg2 || LeggiNumero(Colonne(riga, 80, 83)) == 0) return;
      vpid = 0;  // a radio record never carries a video PID
      tipoRecord = "R";
    } else if (tipo == 'D') {
      if (!o.Servizio) return;
      tipoRecord = "S";
    } else {
      return;
    }

    const double sid = LeggiNumero(Colonne(riga, 88, 92));
    const double apid = LeggiNumero(Colonne(riga, 80, 83));
    if (o.SoloNonInLista) {
      const double a = ArrotondaPari(apid);
      if (esito.Presenti.CanaleGiaPresente(sid, a == 0 ? 65535 : a, S, tipo == 'T')) return;
    }
    if (o.FiltraSID && coppie.count(TestoDecimale(vpid) + '|' + TestoDecimale(sid))) return;
    const std::string_view codice = Colonne(riga, 112, 115);
    if (!o.Tutte && !scelti.count(std::string(codice))) return;

    DatiSDX r;
    r.SetTipo(tipoRecord);
    const double f = LeggiNumero(Colonne(riga, 34, 39));
    r.SetFrequenza(TestoDecimale(f));
    const double pol = ArrotondaPari(LeggiNumero(Colonne(riga, 43, 43)));
    r.SetPolarizzazione(static_cast<Byte>(pol < 0 ? 0 : pol));
    std::string nome(Colonne(riga, 44, 51));
    nome += Colonne(riga, 116, 127);
    r.SetNome(nome);
    r.SetSatellite(static_cast<Byte>(S));
    r.SetBanda(LeggiNumero(r.Frequenza()) >= 11700 ? 1 : 0);
    r.SetSR(TestoDecimale(LeggiNumero(Colonne(riga, 70, 74))));
    r.SetFEC(TestoDecimale(LeggiNumero(Colonne(riga, 75, 75))));
    r.SetVPID(PidOPieno(vpid));
    r.SetAPID(PidOPieno(apid));
    r.SetPCR(TestoDecimale(LeggiNumero(Colonne(riga, 84, 87))));
    r.SetSID(TestoDecimale(sid));
    r.SetNID(TestoDecimale(LeggiNumero(Colonne(riga, 93, 97))));
    std::string tid = TestoDecimale(LeggiNumero(Colonne(riga, 98, 102)));
    if (tid.size() < 5) tid.insert(0, 5 - tid.size(), '0');
    r.SetTID(tid);
    if (LeggiNumero(r.TID()) == 0 || LeggiNumero(r.NID()) == 0 || LeggiNumero(r.SID()) == 0) return;

    if (t.Num >= MaxRecordSDX) {
      ++esclusi;
      return;
    }
    r.SetAECM("65535");
    r.SetVECM("65535");
    r.SetSlotTransponder(0);
    r.SetRiservato("0");
    r.SetCodifica(CodificaSDX(codice));
    r.SetBouquet("Nessuno");
    for (const RigaLetta& b : bouquet)
      if (b.Mhz - 3 < f && f < b.Mhz + 3) {
        r.SetBouquet(b.Riga->Nome);
        r.SetCodiceBouquet(b.Riga->Codice);
        break;
      }
    t.Record[static_cast<std::size_t>(++t.Num)] = r;
    coppie.insert(SenzaSpazi(r.VPID()) + '|' + SenzaSpazi(r.SID()));
  });

  if (esclusi > 0)
    esito.Avvisi.push_back("Il file contiene pi\xF9 di 4000 canali da importare: esclusi" + (" " + std::to_string(esclusi)));
  if (o.ListaMancanti) {
    for (int e = 1; e <= esito.Presenti.Numero(); ++e) {
      const VoceCanalePresente& v = esito.Presenti.Voci()[static_cast<std::size_t>(e)];
      if (v.Canale != 0 && v.Satellite == S)
        esito.Mancanti.push_back(Zeri(v.Canale, 4) + " " + d.Canali[static_cast<std::size_t>(v.Canale)].Nome());
    }
  }
  esito.Letto = true;
  return esito;
}

}  // namespace quorvin
