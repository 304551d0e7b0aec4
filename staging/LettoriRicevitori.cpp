/*
 * Turns the text files of two receivers into a staging table. Each reader splits the file into
 * lines, fills records from 1 upward in a local result, and keeps counting channels past the
 * table's end. The count is then checked against the list's capacity, `Num` is set, the records
 * are tested for at least one usable channel, and `Letto` is set last. Each refusal replaces the
 * result with one that holds just a message, so `ApplicaLettura` then changes nothing. The Hyundai
 * sections must come in order, because channels refer to transponders by id and transponders to
 * satellites.
 */
#include "staging/LettoriRicevitori.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "data/Bouquets.h"
#include "data/Numeri.h"
#include "data/Testo.h"
#include "staging/ConvertiSDX.h"

namespace quorvin {

namespace {

// The leading blank belongs to the result, so callers join it straight to a word: "riga" and 12
// give "riga 12".
std::string TestoNumero(long long v) { return " " + std::to_string(v); }

std::string Rifiuto(const char* formato, std::size_t riga) {
  return std::string(formato) + TestoNumero(static_cast<long long>(riga));
}

// `Letto` keeps its default of false, which is what marks the result as refused.
EsitoLetturaSDX Rifiutato(std::string messaggio) {
  EsitoLetturaSDX e;
  e.Errore = std::move(messaggio);
  return e;
}

// More channels than the list holds would be written past its end.
bool TroppiCanali(const Dati& d, int canali, EsitoLetturaSDX& e) {
  // A negative `MaxCanali` counts as 0, and one above `SlotCanali` is cut to the slots that exist.
  const int massimo = std::clamp<int>(d.MaxCanali, 0, SlotCanali);
  if (canali <= massimo) return false;
  // Assigning a whole new result also drops the records read so far.
  e = Rifiutato("Il file contiene" + TestoNumero(canali) + " canali, la lista ne pu\xF2 contenere" +
                TestoNumero(massimo));
  return true;
}

// A file of which no record would become a channel (each would empty its slot) is no list: it
// is refused, and the list stays.
bool NessunCanale(EsitoLetturaSDX& e, const char* formato) {
  // Needs `Tabella.Num` already set. With `Num` 0 the loop does not run and the file is refused; a
  // single convertible record is enough to accept it.
  for (int i = 1; i <= e.Tabella.Num; ++i)
    if (ValutaSDX(e.Tabella.Record[static_cast<std::size_t>(i)]) == EsitoConversione::Convertito) return false;
  e = Rifiutato(std::string("Nessun canale del file ") + formato +
                " ha frequenza, nome e valori validi: la lista non \xE8 stata cambiata");
  return true;
}

bool Vuota(std::string_view riga) { return Trim(riga).empty(); }

// Text from 1-based column `da` up to the character before the first double quote found from
// column `cerca` on; false when there is none.
bool FinoAlleVirgolette(std::string_view riga, std::size_t da, std::size_t cerca, std::string& testo) {
  // `cerca` is 1-based and may equal the line's length, so the last character is still searched.
  // This test also keeps the `substr` below from starting past the line when `da` is not greater
  // than `cerca`.
  if (cerca > riga.size()) return false;
  const std::size_t q = riga.find('"', cerca - 1);
  if (q == std::string_view::npos) return false;
  // `q` is 0-based, so the quote stands in column q + 1. With `da` 9 and the quote in column 16 (q
  // = 15) the text is the 7 characters of columns 9 to 15; a quote in column `da` itself gives an
  // empty text.
  testo = q + 1 > da ? std::string(riga.substr(da - 1, q + 1 - da)) : std::string();
  return true;
}

// A whole number read from a field with its blanks removed, within its range; `stretto`: the
// field must be a number.
bool Intero(std::string_view campo, long long minimo, long long massimo, int& v, bool stretto = false) {
  double x = LeggiNumero(campo);
  if (stretto && !LeggiNumeroStretto(SenzaSpazi(campo), x)) return false;
  // Rounding comes before the range test, so the value tested is the value stored.
  x = ArrotondaPari(x);
  // Written as a negated "inside" test so that a NaN is refused too, and done before the cast,
  // which would be undefined for a value outside int. `v` is left alone on failure.
  if (!(x >= static_cast<double>(minimo) && x <= static_cast<double>(massimo))) return false;
  v = static_cast<int>(x);
  return true;
}

// A transponder's fields as text, with the satellite already resolved to its name. An id that no
// line defines keeps five empty texts.
struct TransponderHyundai {
  std::string Satellite, Frequenza, SR, Polarizzazione, Nome;
};

constexpr const char* MsgRigaHyundai = "File Hyundai non valido alla riga";

}  // namespace

// The result is 0 to 65535, so -1 cannot be mistaken for a value. Characters after the fourth are
// ignored.
std::int32_t ConvertiEsadecimale(std::string_view testo) {
  std::int32_t v = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    int cifra = 0;
    if (k < testo.size()) {
      const char c = testo[k];
      if (c >= '0' && c <= '9')
        cifra = c - '0';
      else if (c >= 'A' && c <= 'F')
        cifra = c - 'A' + 10;
      else if (c >= 'a' && c <= 'f')
        cifra = c - 'a' + 10;
      else
        return -1;
    }
    // Missing digits are the right-hand ones, so a short text is scaled up: "1F" goes through 1,
    // 31, 496 and ends as 7936 (1F00), not 31.
    v = v * 16 + cifra;
  }
  return v;
}

// One index `i` moves forward through the whole file, and each section loop ends on the next
// section's marker. A file that ends before a marker is refused with that marker's name.
EsitoLetturaSDX LeggiFileHyundai(const Dati& d, std::string_view file) {
  const std::vector<std::string> righe = DividiRighe(file);
  std::size_t i = 0;
  // Leaves `i` on the line that holds the marker, so the loop after it starts with `++i`.
  auto Cerca = [&](const char* marcatore) {
    while (i < righe.size() && righe[i].find(marcatore) == std::string::npos) ++i;
    return i < righe.size();
  };
  auto Salta = [&](const std::string& r) { return r.empty() || r[0] == '#' || Vuota(r); };
  auto Manca = [](const char* m) { return Rifiutato(std::string("File Hyundai non valido: manca ") + m); };

  if (!Cerca("[SATELLITE]")) return Manca("[SATELLITE]");
  // 51 entries for the ids 0 to 50 that the range check below lets through; an id without a line
  // keeps an empty name.
  std::array<std::string, 51> satelliti{};
  for (++i;; ++i) {
    if (i >= righe.size()) return Manca("[DIGITAL TP]");
    const std::string& r = righe[i];
    // Tested before the marker and before the columns, so a "USER" line may have any layout.
    if (Salta(r) || r.find("USER") != std::string::npos) continue;
    if (r.find("[DIGITAL TP]") != std::string::npos) break;
    int id = 0;
    std::string nome;
    if (!Intero(Colonne(r, 1, 2), 0, 50, id) || !FinoAlleVirgolette(r, 9, 9, nome))
      return Rifiutato(Rifiuto(MsgRigaHyundai, i + 1));
    // A repeated id overwrites the earlier name.
    satelliti[static_cast<std::size_t>(id)] = nome;
  }

  // 256 entries match the id range 0 to 255 used both here and by the channel lines, so neither
  // can index past the end.
  std::vector<TransponderHyundai> tp(256);
  for (++i;; ++i) {
    if (i >= righe.size()) return Manca("[DIGITAL CHANNEL]");
    const std::string& r = righe[i];
    if (Salta(r)) continue;
    if (r.find("[DIGITAL CHANNEL]") != std::string::npos) break;
    int id = 0, sat = 0;
    TransponderHyundai t;
    // The name starts in column 38 but its closing quote is sought from column 39, so a quote in
    // column 38 does not end it.
    if (!Intero(Colonne(r, 1, 3), 0, 255, id) || !Intero(Colonne(r, 8, 9), 0, 50, sat) ||
        !FinoAlleVirgolette(r, 38, 39, t.Nome))
      return Rifiutato(Rifiuto(MsgRigaHyundai, i + 1));
    t.Satellite = satelliti[static_cast<std::size_t>(sat)];
    t.Frequenza = std::string(Colonne(r, 15, 19));
    t.SR = std::string(Colonne(r, 24, 28));
    // Anything but "V", a blank or missing column included, becomes "1".
    t.Polarizzazione = Colonne(r, 33, 33) == "V" ? "0" : "1";
    tp[static_cast<std::size_t>(id)] = std::move(t);
  }

  EsitoLetturaSDX esito;
  TabellaSDX& tab = esito.Tabella;
  int canali = 0;
  for (++i;; ++i) {
    if (i >= righe.size()) return Manca("[DIGITAL PID CHANNEL]");
    const std::string& r = righe[i];
    if (Salta(r)) continue;
    if (r.find("[DIGITAL PID CHANNEL]") != std::string::npos) break;
    int id = 0;
    std::string nome;
    // The transponder id is read strictly here: a field that is no number refuses the file instead
    // of linking the channel to some transponder.
    if (!Intero(Colonne(r, 8, 10), 0, 255, id, true) || !FinoAlleVirgolette(r, 41, 41, nome))
      return Rifiutato(Rifiuto(MsgRigaHyundai, i + 1));
    // Counted past the table's end so the refusal can name the file's count.
    if (++canali > MaxRecordSDX) continue;
    // For an undefined transponder the empty texts lead to polarisation 0, band 0 and satellite 1
    // below.
    const TransponderHyundai& t = tp[static_cast<std::size_t>(id)];
    // `canali` was already raised, so the first channel goes to record 1 and record 0 stays
    // unused.
    DatiSDX& s = tab.Record[static_cast<std::size_t>(canali)];
    s.SetTipo(Colonne(r, 31, 31));
    s.SetFrequenza(t.Frequenza);
    s.SetPolarizzazione(t.Polarizzazione == "1" ? 1 : 0);
    s.SetNome(nome);
    // A comparison of texts, which orders five-digit values like numbers: "11700 " is in the upper
    // band, "11699 " is not.
    s.SetBanda(Fisso(t.Frequenza, 6) >= "11700" ? 1 : 0);
    s.SetSR(t.SR);
    s.SetFEC("0");
    s.SetVPID("65535");
    s.SetAPID("65535");
    s.SetPCR("65535");
    // Not a hexadecimal id: a negative SID, which the conversion refuses.
    const std::int32_t sid = ConvertiEsadecimale(Colonne(r, 22, 25));
    // "0D49" becomes 3401 and is stored as "03401".
    s.SetSID(sid < 0 ? std::string("-1") : Zeri(sid, 5));
    s.SetNID("0");
    s.SetTID("0");
    s.SetAECM("65535");
    s.SetVECM("65535");
    s.SetSlotTransponder(0);
    // The whole name must match, case included; another name or an empty one gives satellite 1.
    s.SetSatellite(t.Satellite == "HotBird" ? 0 : 1);
    s.SetCodifica(4);
    s.SetBouquet(t.Nome);
    s.SetCodiceBouquet("00");
  }
  // Must come before `Num` is set, since `canali` may exceed the records actually filled.
  if (TroppiCanali(d, canali, esito)) return esito;
  tab.Num = canali;
  if (NessunCanale(esito, "Hyundai")) return esito;
  esito.Letto = true;
  return esito;
}

// Skips four heading lines, then reads one channel per line from tab-separated fields. A line
// starting with "Radio" switches the remaining channels to radio.
EsitoLetturaSDX LeggiFileDigiquest(const Dati& d, std::string_view file) {
  const std::vector<std::string> righe = DividiRighe(file);
  if (righe.size() < 4) return Rifiutato("File Digiquest non valido: mancano le righe di intestazione");

  EsitoLetturaSDX esito;
  TabellaSDX& tab = esito.Tabella;
  // Fetched once for the whole file; index 0 is SAT A and 1 is SAT B, the numbers stored as the
  // satellite below.
  const std::array<std::vector<RigaLetta>, 2> bouquet{RigheDelSatellite(d, "SAT A"),
                                                      RigheDelSatellite(d, "SAT B")};
  bool radio = false;
  int canali = 0;
  for (std::size_t i = 4; i < righe.size(); ++i) {
    if (righe[i].compare(0, 5, "Radio") == 0) {
      radio = true;
      // The radio heading is the "Radio" line and the three after it. Found at index 10, it needs
      // index 13 to exist, and reading goes on at 14.
      if (i + 3 >= righe.size())
        return Rifiutato(
            Rifiuto("File Digiquest troncato nell'intestazione dei canali radio alla riga", i + 1));
      i += 4;
      if (i >= righe.size()) break;  // the radio header ends the file: no radio channels
    }
    const std::string& r = righe[i];
    if (Vuota(r)) continue;
    // Fields are numbered from 1 and `f[0]` is unused. Fields the line lacks stay empty, and text
    // after a tenth tab is ignored. The views point into the line, which `righe` keeps alive.
    std::array<std::string_view, 11> f{};
    std::string_view resto = r;
    for (std::size_t k = 1; k <= 10; ++k) {
      const std::size_t tab9 = resto.find('\t');
      f[k] = resto.substr(0, tab9);
      if (tab9 == std::string_view::npos) break;
      resto.remove_prefix(tab9 + 1);
    }
    if (++canali > MaxRecordSDX) continue;
    DatiSDX& s = tab.Record[static_cast<std::size_t>(canali)];
    s.SetTipo(radio ? "R" : "T");
    // Set first because the band and the bouquet search read the stored text back. A frequency of
    // "12750" is replaced by "00000" and so also ends up in band 0.
    s.SetFrequenza(f[3]);
    // Compared without the field's padding, so 12749 itself stays.
    if (TrimDestra(s.Frequenza()) > "12749") s.SetFrequenza("00000");
    s.SetPolarizzazione(!f[4].empty() && f[4][0] == 'V' ? 0 : 1);
    s.SetNome(f[2]);
    s.SetBanda(s.Frequenza() >= "11700" ? 1 : 0);
    s.SetSR(f[5]);
    s.SetFEC("0");
    s.SetVPID(f[8]);
    s.SetAPID(f[9]);
    s.SetPCR(f[10]);
    s.SetSID(f[7]);
    s.SetNID("0");
    s.SetTID("0");
    s.SetAECM("65535");
    s.SetVECM("65535");
    s.SetSlotTransponder(0);
    s.SetCodifica(4);
    const bool hot = f[6].find("HOT") != std::string_view::npos;
    s.SetSatellite(hot ? 0 : 1);
    s.SetBouquet("Nessuno");
    // The first bouquet row strictly within 3 MHz wins: for 11766, rows at 11764 and 11768 match,
    // 11763 and 11769 do not. Without a match "Nessuno" stays.
    const double F = LeggiNumero(s.Frequenza());
    for (const RigaLetta& b : bouquet[hot ? 0 : 1])
      if (F - 3 < b.Mhz && b.Mhz < F + 3) {
        s.SetBouquet(b.Riga->Nome);
        s.SetCodiceBouquet(b.Riga->Codice);
        break;
      }
  }
  if (TroppiCanali(d, canali, esito)) return esito;
  tab.Num = canali;
  if (NessunCanale(esito, "Digiquest")) return esito;
  esito.Letto = true;
  return esito;
}

}  // namespace quorvin
