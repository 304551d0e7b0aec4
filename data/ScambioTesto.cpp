#include "data/ScambioTesto.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

#include "data/Codec.h"
#include "data/Numeri.h"
#include "data/TabelleSR.h"
#include "data/Testo.h"

namespace quorvin {

namespace {

constexpr const char* FineRiga = "\r\n";
// Indexed by the stored FEC code 0..4; any other code is written as "Auto".
constexpr const char* TestoFEC[] = {"1/2", "2/3", "3/4", "5/6", "7/8"};

// A CR or LF inside a field would break the line, so it goes out as a blank.
void AggiungiRiga(std::string& out, std::string riga) {
  std::replace(riga.begin(), riga.end(), '\r', ' ');
  std::replace(riga.begin(), riga.end(), '\n', ' ');
  out += riga;
  out += FineRiga;
}

// Without a NUL, find gives npos and the whole text is kept.
std::string_view FinoAlNul(std::string_view testo) { return testo.substr(0, testo.find('\0')); }

std::string Esadecimale(Byte v) {
  char s[3];
  std::snprintf(s, sizeof s, "%02X", unsigned{v});
  return s;
}

// The 5 characters of a symbol-rate code; a number is written as 5 digits.
std::string TestoSR(const Dati& d, Byte codice) {
  // Text that is not a number goes out as it is, cut or padded to 5 characters, so the columns
  // after it stay in place.
  const std::string sr = SRDelCodice(d, codice);
  double v = 0;
  if (LeggiNumeroStretto(sr, v)) {
    const double r = ArrotondaPari(v);
    // The range is checked after rounding, because a value rounded up to 100000 would need a sixth
    // digit and shift the rest of the line.
    if (r >= 0 && r <= 99999) return Zeri(static_cast<std::int64_t>(r), 5);
  }
  return Fisso(sr, 5);
}

// 1-based columns a..b of a line; fewer characters when the line is shorter.
std::string_view Colonne(std::string_view riga, std::size_t a, std::size_t b) {
  // Columns start at 1; a value of 0 for a would wrap in a - 1.
  if (a > riga.size()) return {};
  return riga.substr(a - 1, b - a + 1);
}
std::string_view DaColonna(std::string_view riga, std::size_t a) {
  if (a > riga.size()) return {};
  return riga.substr(a - 1);
}
std::int64_t Numero(std::string_view riga, std::size_t a, std::size_t b) { return LeggiIntero(Colonne(riga, a, b)); }
bool Contiene(std::string_view riga, std::string_view marca) { return riga.find(marca) != std::string_view::npos; }

// Clamps in 64 bits before narrowing, so 70000 with a limit of 3996 becomes 3996 instead of a
// wrapped 16-bit number.
template <typename T>
T Limita(std::int64_t v, std::int64_t minimo, std::int64_t massimo) {
  return static_cast<T>(std::clamp(v, minimo, massimo));
}

// A number that does not fit its field leaves the field as it was.
void ImpostaByte(Byte& campo, std::int64_t v) {
  if (v >= 0 && v <= 255) campo = static_cast<Byte>(v);
}
// campo must point to the first of two bytes inside a record or block.
void ImpostaWord(Byte* campo, std::int64_t v) {
  if (v >= 0 && v <= 65535) ScriviBE16(campo, static_cast<std::uint16_t>(v));
}

// Mirrors the line built in ScriviCanaliTesto: number in columns 1-4, name 6-21, transponder
// 23-25, six 5-digit words from 27, the code in 63-64 and the active letter in 66.
void LeggiRigaCanale(std::string_view riga, RecordCanale& c) {
  c.SetNome(Colonne(riga, 6, 21));
  ImpostaByte(c.b[17], Numero(riga, 23, 25));
  const std::size_t colonna[] = {27, 33, 39, 45, 51, 57};
  // Word k goes to bytes 18 + 2k: column 27 fills the SID at byte 18 and column 57 the PCR at byte
  // 28.
  for (std::size_t k = 0; k < 6; ++k) ImpostaWord(&c.b[18 + 2 * k], Numero(riga, colonna[k], colonna[k] + 4));
  // An inactive channel always gets 0, as the grid's editor stores it.
  if (Colonne(riga, 66, 66) == "N")
    c.SetCodifica(0);
  else if (Colonne(riga, 63, 64) == "A4")
    c.SetCodifica(0xA4);
  else
    c.SetCodifica(static_cast<Byte>(16 * Numero(riga, 63, 63) + Numero(riga, 64, 64)));
}

void LeggiRigaTransponder(std::string_view riga, const Dati& d, DatiTransponder& t) {
  RecordTransponder& r = t.Record;
  // "Auto" is one character longer than "3/4" and the other rates, so every column after it moves
  // right by one.
  const std::size_t s = Colonne(riga, 35, 38) == "Auto" ? 1 : 0;
  const std::int64_t lo = Colonne(riga, 41 + s, 42 + s) == "On" ? 10600 : 9750;
  // No frequency, or one not above the oscillator (no stored form): the slot is empty. One too
  // large for 32 bits does not fit and leaves the field as it was.
  const std::int64_t f = Numero(riga, 5, 9);
  // Frequencies are stored as the distance from the oscillator times 1000000: 11000 with 9750
  // gives 1250000000. The 64-bit type matters, since 99999 would give 90249000000.
  const std::int64_t v = f > 0 ? (f - lo) * 1000000 : 0;
  if (v <= 0)
    r.SetFrequenza(0);
  else if (v <= std::int64_t{std::numeric_limits<std::uint32_t>::max()})
    r.SetFrequenza(static_cast<std::uint32_t>(v));
  ImpostaWord(&r.b[4], Numero(riga, 11, 15));
  ImpostaWord(&r.b[6], Numero(riga, 17, 21));
  ImpostaByte(r.b[8], Numero(riga, 23, 27));
  // A rate that is not in the table gets code 0.
  ImpostaByte(r.b[9], CodiceDelSR(d, Colonne(riga, 29, 33)));
  const std::string_view fec = Colonne(riga, 35, 37);
  // Stays 5 for "Auto" and for any text that matches none of the five rates.
  Byte codiceFec = 5;
  for (Byte k = 0; k < 5; ++k)
    if (fec == TestoFEC[k]) codiceFec = k;
  r.SetCodiceFEC(codiceFec);
  const std::string_view lettera = Colonne(riga, 49 + s, 49 + s);
  if (!lettera.empty()) {
    // Packs the bits that Banda22k, Orizzontale and Satellite read: "On", "H" and letter D give 1
    // + 2 + 8 * 3 = 27. A letter outside the range gives a number below 0 or above 255, and the
    // old flag stays.
    const std::int64_t flag = (Trim(Colonne(riga, 41 + s, 43 + s)) == "On" ? 1 : 0) +
                              (Colonne(riga, 39 + s, 39 + s) == "H" ? 2 : 0) +
                              8 * (std::int64_t{static_cast<unsigned char>(lettera[0])} - 65);
    ImpostaByte(r.b[11], flag);
  }
  // Always leaves 36 characters; a line that ends early gives 36 blanks.
  t.Bouquet = Fisso(Trim(DaColonna(riga, 51 + s)), 36);
}

// The entries gathered for one list: groups of 4 characters, at most 128.
void SalvaVoci(std::string& blocco, int lista, std::string_view voci) {
  // Starts from zeros, so missing entries and numbers that do not fit 16 bits read as 0, which
  // ends a list. All 256 bytes are replaced, so when a list appears twice the later one wins.
  std::string pezzo(256, '\0');
  for (std::size_t i = 0; i < 128 && 4 * i < voci.size(); ++i) {
    const std::int64_t v = LeggiIntero(voci.substr(4 * i, 4));
    ImpostaWord(reinterpret_cast<Byte*>(pezzo.data() + 2 * i), v);
  }
  blocco.replace(static_cast<std::size_t>(lista) * 256, 256, pezzo);
}

}  // namespace

std::string ScriviCanaliTesto(const Dati& d) {
  std::string out;
  const int n = std::clamp<int>(d.NumCanali, 0, SlotCanali);
  AggiungiRiga(out, "[CANALI] " + Zeri(n, 4));
  for (int k = 1; k <= n; ++k) {
    const RecordCanale& c = d.Canali[static_cast<std::size_t>(k)];
    const std::string nome = c.Nome();
    // Skips only names made entirely of NULs. Gaps do no harm, because each line carries its own
    // channel number.
    if (nome == std::string(16, '\0')) continue;
    // The name is cut at its first NUL before padding, so leftover bytes behind the NUL are not
    // written.
    std::string r = Zeri(k, 4) + " " + Fisso(FinoAlNul(nome), 16) + " " + Zeri(c.Transponder(), 3);
    for (std::uint16_t v : {c.SID(), c.VPID(), c.APID(), c.AECM(), c.VECM(), c.PCR()}) r += " " + Zeri(v, 5);
    r += " " + Esadecimale(c.Codifica()) + " " + (c.Attivo() ? "S" : "N");
    AggiungiRiga(out, std::move(r));
  }
  AggiungiRiga(out, "[END CANALI] " + Zeri(n, 4));
  return out;
}

std::string ScriviTransponderTesto(const Dati& d) {
  std::string out;
  const int m = std::clamp<int>(d.NumTransponder, 0, SlotTransponder);
  AggiungiRiga(out, "[TRANSPONDERS] " + Zeri(m, 4));
  for (int k = 1; k <= m; ++k) {
    const DatiTransponder& t = d.Transponder[static_cast<std::size_t>(k)];
    const RecordTransponder& r = t.Record;
    const std::int32_t f = CalcolaFrequenza(r);
    if (f == 0) continue;
    // "On " has a trailing blank to match "Off"; only "Auto" changes the width of the line, and
    // the reader allows for it.
    std::string riga = Zeri(k, 3) + " " + Zeri(f, 5) + " " + Zeri(r.TID(), 5) + " " + Zeri(r.NID(), 5) + " " +
                       Zeri(r.NumCanaliTP(), 5) + " " + TestoSR(d, r.CodiceSR()) + " " +
                       (r.CodiceFEC() <= 4 ? TestoFEC[r.CodiceFEC()] : "Auto") + " " + (r.Orizzontale() ? "H" : "V") +
                       " " + (r.Banda22k() ? "On " : "Off") + " SAT " + static_cast<char>(65 + r.Satellite()) + " " +
                       Fisso(t.Bouquet, 36);
    AggiungiRiga(out, std::move(riga));
  }
  AggiungiRiga(out, "[END TRANSPONDERS] " + Zeri(m, 4));
  return out;
}

std::string ScriviPreferitiTesto(const Dati& d) {
  std::string out;
  // NUL bytes count as blanks: a block of only those holds no favourites.
  if (d.BloccoPreferiti.find_first_not_of(std::string_view("\0 ", 2)) == std::string::npos) return out;
  AggiungiRiga(out, "[PREFERITI]");
  for (std::size_t k = 0; k < 8; ++k) {
    // Two digits, a bar and a blank put the name at column 5, where the reader looks for it.
    AggiungiRiga(out, Zeri(static_cast<std::int64_t>(k), 2) + "| " + std::string(FinoAlNul(d.Preferiti.Label1[k])));
    for (const std::string& voce : d.Preferiti.List1[k]) {
      // The reader takes any line with a bar for a list header; only the number matters here.
      std::string riga(FinoAlNul(voce));
      std::replace(riga.begin(), riga.end(), '|', ' ');
      AggiungiRiga(out, std::move(riga));
    }
  }
  AggiungiRiga(out, "[END PREFERITI]");
  return out;
}

// The reader expects this order of sections.
std::string EsportaTesto(const Dati& d) { return ScriviCanaliTesto(d) + ScriviTransponderTesto(d) + ScriviPreferitiTesto(d); }

EsitoTesto LeggiTesto(std::string_view bytes, const Dati& d, std::string_view percorso) {
  EsitoTesto e;
  const auto rifiuta = [&](ErroreTesto errore, const char* messaggio) {
    EsitoTesto r;
    r.Errore = errore;
    r.Messaggio = messaggio + std::string(percorso);
    return r;
  };
  const std::vector<std::string> righe = DividiRighe(bytes);
  ImportTesto& imp = e.Import;
  std::size_t i = 0;

  if (righe.empty() || !Contiene(righe[0], "[CANALI]")) return rifiuta(ErroreTesto::Canali, MessaggioTestoCanali);
  const int capacita = std::clamp<int>(d.MaxCanali, 0, SlotCanali);
  imp.NumCanali = Limita<std::int16_t>(Numero(righe[0], 10, 13), 0, capacita);
  // Every slot starts empty (imp.Canali is all NUL), as in a fresh image load: no channel of the
  // list replaced stays above the file's count.
  for (i = 1;; ++i) {
    if (i >= righe.size()) return rifiuta(ErroreTesto::Canali, MessaggioTestoCanali);
    const std::string& riga = righe[i];
    if (Contiene(riga, "[END CANALI]")) break;
    const std::int64_t n = Numero(riga, 1, 4);
    if (n >= 1 && n <= SlotCanali) LeggiRigaCanale(riga, imp.Canali[static_cast<std::size_t>(n)]);
  }

  ++i;
  if (i >= righe.size() || !Contiene(righe[i], "[TRANSPONDERS]"))
    return rifiuta(ErroreTesto::Transponders, MessaggioTestoTransponders);
  imp.NumTransponder = Limita<std::int16_t>(Numero(righe[i], 16, 19), 0, SlotTransponder);
  imp.Transponder = d.Transponder;
  for (int k = 1; k <= SlotTransponder; ++k) imp.Transponder[static_cast<std::size_t>(k)].Record.Svuota();
  for (++i;; ++i) {
    if (i >= righe.size()) return rifiuta(ErroreTesto::Transponders, MessaggioTestoTransponders);
    const std::string& riga = righe[i];
    if (Contiene(riga, "[END TRANSPONDERS]")) break;
    const std::int64_t t = Numero(riga, 1, 3);
    if (t >= 1 && t <= SlotTransponder) LeggiRigaTransponder(riga, d, imp.Transponder[static_cast<std::size_t>(t)]);
  }

  imp.BloccoPreferiti.assign(LunghezzaPreferitiTesto, '\0');
  ++i;
  if (i >= righe.size()) return e;
  if (!Contiene(righe[i], "[PREFERITI]")) return rifiuta(ErroreTesto::Preferiti, MessaggioTestoPreferiti);
  int lista = 0;
  std::string voci;
  for (++i;; ++i) {
    if (i >= righe.size()) return rifiuta(ErroreTesto::Preferiti, MessaggioTestoPreferiti);
    const std::string_view riga = righe[i];
    if (Contiene(riga, "[END PREFERITI]")) {
      if (!voci.empty()) SalvaVoci(imp.BloccoPreferiti, lista, voci);
      break;
    }
    if (Contiene(riga, "|")) {
      if (!voci.empty()) SalvaVoci(imp.BloccoPreferiti, lista, voci);
      voci.clear();
      lista = Limita<int>(Numero(riga, 1, 2), 0, 7);
      const std::string_view nome = DaColonna(riga, 5).substr(0, 8);
      imp.BloccoPreferiti.replace(LunghezzaPreferitiTesto - 241 + 8 * static_cast<std::size_t>(lista), nome.size(), nome);
    } else {
      voci += riga.substr(0, 4);
    }
  }
  return e;
}

void ApplicaImport(Dati& d, const ImportTesto& import) {
  d.NumCanali = import.NumCanali;
  d.NumTransponder = import.NumTransponder;
  d.Canali = import.Canali;
  d.Transponder = import.Transponder;
  d.BloccoPreferiti = import.BloccoPreferiti;
}

}  // namespace quorvin
