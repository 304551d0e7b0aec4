/*
 * Builds channel lists as text, line by line, and loads the settings and corpus files the tests
 * start from. The row builders return one line without its end; the file builders set headers and
 * section titles around such rows and pass everything to Unisci, which adds the line ends.
 * Fixed-column rows start as a string of blanks that Metti overwrites in place, so the row has to
 * have its full width first. The realistic list derives its fields from the row number alone, so
 * the same `n` gives the same text.
 */
#include "FixtureStaging.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/Bouquets.h"
#include "data/File.h"
#include "data/TabelleSR.h"
#include "support/ImageBuilder.h"

namespace quorvin::prova {

namespace {
// `col` counts from 1, so column 1 is riga[0]. Longer text is cut at `larghezza` and shorter text
// leaves what was there: "11766" at column 34 with width 6 fills 34 to 38 and keeps the blank in
// 39. The row is not grown, so it must already reach the last column written.
void Metti(std::string& riga, std::size_t col, std::string_view testo, std::size_t larghezza) {
  for (std::size_t i = 0; i < larghezza && i < testo.size(); ++i) riga[col - 1 + i] = testo[i];
}
}  // namespace

std::string LineaSDX::Testo() const {
  // The last field, the rest of the name, takes 12 columns from 116 and so ends at 127.
  std::string r(127, ' ');
  Metti(r, 1, "SATCODX103", 10);
  Metti(r, 11, Satellite, 17);
  // Index 28 is column 29, in the counting Metti uses.
  r[28] = Tipo;
  Metti(r, 30, Mpg2, 4);
  Metti(r, 34, Frequenza, 6);
  Metti(r, 43, Pol, 1);
  Metti(r, 44, Nome, 8);
  Metti(r, 70, SR, 5);
  Metti(r, 75, FEC, 1);
  Metti(r, 76, VPID, 4);
  Metti(r, 80, APID, 4);
  Metti(r, 84, PCR, 4);
  Metti(r, 88, SID, 5);
  Metti(r, 93, NID, 5);
  Metti(r, 98, TID, 5);
  Metti(r, 112, Codice, 4);
  // The name is split: 8 characters at column 44 and up to 12 more at 116, the rest dropped.
  // "CANALE NUMERO 12" becomes "CANALE N" and "UMERO 12".
  if (Nome.size() > 8) Metti(r, 116, std::string_view(Nome).substr(8), 12);
  // Cut last, once the fields are in place. A length of 100 keeps three of the five TID columns
  // and loses the code and the rest of the name; a length over 127 changes nothing.
  r.resize(std::min(Lunghezza, r.size()));
  return r;
}

std::string Unisci(const std::vector<std::string>& righe, std::string_view fine) {
  std::string s;
  for (const std::string& r : righe) {
    s += r;
    s += fine;
  }
  return s;
}

std::vector<std::string> ListaSDXRealistica(int n) {
  static const char* const frequenzeA[] = {"10719", "10758", "11054", "11766",
                                           "11804", "12111", "12476", "12597"};
  static const char* const frequenzeB[] = {"11223", "11362", "11538", "12552"};
  static const char* const codici[] = {"____", "IRDT", "MGRD", "NAGV", "BCRT", "VICS", "CONX", "MGVA"};
  std::vector<std::string> righe;
  for (int i = 0; i < n; ++i) {
    LineaSDX l;
    // Of every ten rows, 0 to 5 are television, 6 to 8 radio and 9 data.
    const int k = i % 10;
    l.Tipo = k < 6 ? 'T' : k < 9 ? 'R' : 'D';
    l.Frequenza = i % 3 == 2 ? frequenzeB[i % 4] : frequenzeA[i % 8];
    l.Pol = i % 2 ? "1" : "0";
    l.Nome = "CANALE NUMERO " + std::to_string(i);
    // The first divisor that fits wins: row 0 fits them all and gets 17999, row 19 gets 18000, row
    // 5 gets 22000.
    l.SR = i % 17 == 0 ? "17999" : i % 19 == 0 ? "18000" : i % 5 == 0 ? "22000" : "27500";
    l.FEC = std::to_string(1 + i % 7);
    // Radio rows get video PID 0, or 33 when the row number divides by 4, as row 8 does. Data rows
    // leave it blank.
    l.VPID = l.Tipo == 'T' ? std::to_string(160 + i) : l.Tipo == 'R' ? std::to_string(i % 4 ? 0 : 33) : "";
    l.APID = l.Tipo == 'D' ? "" : std::to_string(80 + i);
    l.PCR = l.VPID;
    l.SID = std::to_string(1000 + i);
    // Every 50th television line repeats the one before it (same SID and video PID).
    if (i % 50 == 10) {
      // The values come from ten rows up: row 10 takes SID 1000 and video PID 160 from row 0. Its
      // PCR was copied earlier and stays 170.
      l.SID = std::to_string(1000 + i - 10);
      l.VPID = std::to_string(160 + i - 10);
    }
    l.NID = "318";
    // Ten neighbouring rows share a TID, so rows 20 to 29 have 102, except where the remainder
    // rule sets 0, as in rows 7 and 30.
    l.TID = i % 23 == 7 ? "0" : std::to_string(100 + i / 10);
    l.Codice = codici[i % 8];
    l.Lunghezza = i % 37 == 5 ? 100 : 127;
    righe.push_back(l.Testo());
  }
  return righe;
}

std::string RigaSatHyundai(int id, std::string_view nome) {
  std::string r = (id < 10 ? " " : "") + std::to_string(id);
  // Padding to 7 puts the opening quote in column 8 whatever the number of digits.
  r.resize(7, ' ');
  return r + "\"" + std::string(nome) + "\"";
}

std::string RigaTpHyundai(int id, int sat, std::string_view mhz, std::string_view sr, char pol,
                          std::string_view nome) {
  std::string r(36, ' ');
  const std::string i = std::to_string(id), s = std::to_string(sat);
  // Numbers are right-aligned by moving the start: an id ends in column 3, so 12 starts at column
  // 2. This holds for ids up to three digits and satellites up to two.
  Metti(r, 4 - i.size(), i, 3);
  Metti(r, 10 - s.size(), s, 2);
  Metti(r, 15, mhz, 5);
  Metti(r, 24, sr, 5);
  r[32] = pol;
  return r + "\"" + std::string(nome) + "\"";
}

std::string RigaCanaleHyundai(int n, int tp, std::string_view sid, std::string_view tipo,
                              std::string_view nome) {
  std::string r(39, ' ');
  const std::string c = std::to_string(n), t = std::to_string(tp);
  // Channel numbers end in column 4. The minimum keeps the start at column 1 for longer numbers,
  // of which the first four digits are written.
  Metti(r, 5 - std::min<std::size_t>(c.size(), 4), c, 4);
  Metti(r, 11 - t.size(), t, 3);
  Metti(r, 22, sid, 4);
  Metti(r, 31, tipo, 2);
  return r + "\"" + std::string(nome) + "\"";
}

std::string FileHyundai(const std::vector<std::string>& satelliti, const std::vector<std::string>& tp,
                        const std::vector<std::string>& canali, std::string_view fine) {
  std::vector<std::string> r = {"# channel list", "[SATELLITE]", "# id name", " 0     \"USER\""};
  r.insert(r.end(), satelliti.begin(), satelliti.end());
  r.push_back("");
  r.push_back("[DIGITAL TP]");
  r.insert(r.end(), tp.begin(), tp.end());
  r.push_back("[DIGITAL CHANNEL]");
  r.push_back("#   n     tp     sid");
  r.insert(r.end(), canali.begin(), canali.end());
  r.push_back("[DIGITAL PID CHANNEL]");
  r.push_back("   1 anything");
  return Unisci(r, fine);
}

std::string RigaDigiquest(std::string_view nome, std::string_view mhz, std::string_view pol,
                          std::string_view sr, std::string_view sat, std::string_view sid,
                          std::string_view vpid, std::string_view apid, std::string_view pcr) {
  std::string r = "1";
  // The tab comes before each field, so an empty field still holds its place and the later ones
  // stay under their headings.
  for (std::string_view f : {nome, mhz, pol, sr, sat, sid, vpid, apid, pcr}) {
    r += '\t';
    r += f;
  }
  return r;
}

std::string FileDigiquest(const std::vector<std::string>& tv, const std::vector<std::string>& radio,
                          std::string_view fine) {
  std::vector<std::string> r = {"Channel list", "Version 2", "",
                                "No\tName\tFreq\tPol\tSR\tSat\tSID\tVPID\tAPID\tPCR"};
  r.insert(r.end(), tv.begin(), tv.end());
  if (!radio.empty()) {
    r.push_back("Radio channels");
    r.push_back("");
    r.push_back("No\tName\tFreq");
    r.push_back("--");
    r.insert(r.end(), radio.begin(), radio.end());
  }
  return Unisci(r, fine);
}

std::unique_ptr<Dati> DatiConImpostazioni(int layout) {
  auto d = NuoviDati(layout);
  std::string testo;
  // The macro is joined to the file name as adjacent string literals, so the build has to define
  // it as a quoted path.
  LeggiFile(QUORVIN_IMPOSTAZIONI "/SR.INI", testo);
  LeggiTabelleSR(*d, testo, false);
  LeggiFile(QUORVIN_IMPOSTAZIONI "/Bouquets.txt", testo);
  LeggiBouquets(*d, testo);
  return d;
}

std::string FileCorpus(const std::string& cartella, const std::string& nome) {
  // The path is worked out from where this source was compiled: two steps up lead from its folder
  // to the one holding `data`. Moving the source means changing the steps.
  const auto p =
      std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "corpus" / cartella / nome;
  // Binary mode keeps CR LF pairs and other bytes as they are on disk.
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::vector<std::string> NomiCorpus(const std::string& cartella) {
  std::vector<std::string> nomi;
  const auto p = std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "corpus" / cartella;
  for (const auto& e : std::filesystem::directory_iterator(p)) nomi.push_back(e.path().filename().string());
  // A directory iterator gives its entries in no set order, so sorting makes the corpus run the
  // same way everywhere.
  std::sort(nomi.begin(), nomi.end());
  return nomi;
}

}  // namespace quorvin::prova
