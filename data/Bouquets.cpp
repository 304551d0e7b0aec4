#include "data/Bouquets.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "data/Codec.h"
#include "data/File.h"
#include "data/Numeri.h"
#include "data/Testo.h"

namespace quorvin {
namespace {

Satellite LeggiSatellite(const std::string& riga) {
  Satellite s;
  const auto virgola = riga.find(',');
  if (virgola != std::string::npos)
    s.Nome = riga.substr(0, virgola);
  else  // no comma: the name is all that stands before "SAT=", as read
    s.Nome = riga.substr(0, riga.find("SAT="));
  // The key is the last five characters with "=" turned into a blank: "Primo,SAT=A" gives the name
  // "Primo" and the key "SAT A", the form ChiaveSatellite builds.
  s.Chiave = riga.size() >= 5 ? riga.substr(riga.size() - 5) : riga;
  std::replace(s.Chiave.begin(), s.Chiave.end(), '=', ' ');
  return s;
}

// Exchange sort by code: rows with equal codes may change their order, as they always have.
void OrdinaPerCodice(std::vector<RigaBouquet>& righe, int n) {
  for (int i = 1; i <= n - 1; ++i)
    for (int j = i + 1; j <= n; ++j) {
      RigaBouquet& a = righe[static_cast<std::size_t>(i)];
      RigaBouquet& b = righe[static_cast<std::size_t>(j)];
      if (a.Codice > b.Codice) std::swap(a, b);
    }
}

}  // namespace

EsitoBouquets LeggiBouquets(Dati& d, std::string_view testo) {
  EsitoBouquets esito;
  // One element more than the limit, because index 0 stays unused; refilling also drops what an
  // earlier read left.
  d.Bouquets.assign(MaxBouquets + 1, RigaBouquet{});
  d.Satelliti.assign(MaxSatelliti + 1, Satellite{});
  d.NumSatelliti = 0;
  d.NumBouquets = 0;
  int riga = 0;
  std::string chiave;

  for (const std::string& linea : DividiRighe(testo)) {
    if (!linea.empty() && linea[0] == '#') continue;
    const std::string pulita = Trim(linea);

    if (pulita.find("SAT=") != std::string::npos) {
      const char lettera = Maiuscolo(pulita.substr(pulita.size() - 1))[0];
      if (lettera < 'A' || lettera > 'Z') {
        esito.ListaErrori.push_back("Codice satellite non compreso tra A e Z " + pulita);
        esito.Errore = true;
        continue;
      }
      if (d.NumSatelliti >= MaxSatelliti) {
        esito.ListaErrori.push_back("Troppi satelliti, max 25)");
        esito.Errore = true;
        continue;
      }
      ++d.NumSatelliti;
      Satellite& s = d.Satelliti[static_cast<std::size_t>(d.NumSatelliti)];
      s = LeggiSatellite(linea);
      chiave = s.Chiave;
      continue;
    }

    // A full table drops further rows the same way as malformed ones.
    if (std::count(linea.begin(), linea.end(), ',') != 2 || riga >= MaxBouquets) {
      esito.ListaErrori.push_back("Record Bouquet errato: " + pulita);
      continue;
    }
    const auto prima = linea.find(',');
    const auto seconda = linea.find(',', prima + 1);
    RigaBouquet& r = d.Bouquets[static_cast<std::size_t>(++riga)];
    r.Nome = linea.substr(0, prima);
    r.Frequenza = linea.substr(prima + 1, seconda - prima - 1);
    // Rows before any satellite line get an empty key, which ChiaveSatellite never produces.
    r.Satellite = chiave;
    // Padding to two characters lets codes be sorted as text: "5" becomes "05", "123" keeps "23"
    // and an empty column gives "00".
    const std::string codice = "00" + Trim(std::string_view(linea).substr(seconda + 1));
    r.Codice = codice.substr(codice.size() - 2);
  }

  d.NumBouquets = static_cast<std::int16_t>(riga);
  // The order decides matches: PrimoBouquet takes the first row that fits, so where frequency
  // windows overlap the lower code wins.
  if (!esito.Errore) OrdinaPerCodice(d.Bouquets, riga);
  return esito;
}

EsitoBouquets CaricaBouquets(Dati& d) {
  std::string testo, errore;
  int codice = 0;
  if (!LeggiFile(FileProgramma(d, "Bouquets.txt"), testo, &errore, &codice)) {
    // Too large to be a settings file: a faulty one, which ends the program after the frame.
    if (codice == EFBIG) {
      EsitoBouquets esito = LeggiBouquets(d, "");
      esito.ListaErrori.push_back("Bouquets.txt - " + errore);
      esito.Errore = true;
      return esito;
    }
    testo.clear();
  }
  return LeggiBouquets(d, testo);
}

std::vector<RigaLetta> RigheDelSatellite(const Dati& d, std::string_view chiave) {
  std::vector<RigaLetta> righe;
  const int n = std::min<int>(d.NumBouquets, static_cast<int>(d.Bouquets.size()) - 1);
  for (int b = 1; b <= n; ++b) {
    const RigaBouquet& r = d.Bouquets[static_cast<std::size_t>(b)];
    if (r.Satellite == chiave) righe.push_back({&r, LeggiNumero(r.Frequenza)});
  }
  return righe;
}

const RigaBouquet* PrimoBouquet(std::span<const RigaLetta> righe, std::int32_t frequenza) {
  // Both bounds are exclusive: a row at 11766 takes 11764 to 11768, while 11763 and 11769 fall
  // outside.
  for (const RigaLetta& r : righe)
    if (r.Mhz - 3 < frequenza && frequenza < r.Mhz + 3) return r.Riga;
  return nullptr;
}

const RigaBouquet* TrovaBouquet(const Dati& d, std::string_view chiave, std::int32_t frequenza) {
  // The temporary list ends with this statement, but the returned pointer refers to d.Bouquets,
  // not to the list.
  return PrimoBouquet(RigheDelSatellite(d, chiave), frequenza);
}

void ImpostaBouquet(DatiTransponder& tp, const RigaBouquet* riga) {
  // Assigned in place: a load gives every slot its bouquet, and the fields keep their storage.
  auto Fissa = [](std::string& campo, std::string_view testo, std::size_t larghezza) {
    // Cut first, then padded with blanks, so the field has its exact width for long and short
    // texts alike.
    campo.assign(testo.substr(0, larghezza));
    campo.resize(larghezza, ' ');
  };
  if (riga) {
    Fissa(tp.Bouquet, riga->Nome, 36);
    Fissa(tp.CodiceBouquet, riga->Codice, 2);
  } else {
    Fissa(tp.Bouquet, "Nessuno", 36);
  }
}

void AssegnaBouquet(Dati& d, int t) {
  DatiTransponder& tp = d.Transponder[static_cast<std::size_t>(t)];
  ImpostaBouquet(tp, TrovaBouquet(d, ChiaveSatellite(tp.Record.Satellite()), CalcolaFrequenza(tp.Record)));
}

}  // namespace quorvin
