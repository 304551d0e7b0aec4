/*
 * Reads the address list and turns a download into a stored file. ScaricaSDX passes the answer
 * through a chain of checks, each returning with Accettato still false. The file is written only
 * after them, with line ends made uniform by RigheSDX.
 */
#include "tools/ScaricaSDX.h"

#include "data/File.h"
#include "data/Testo.h"

namespace quorvin {

std::vector<std::string> LeggiIndirizziSDX(std::string_view testo) {
  std::vector<std::string> righe = DividiRighe(testo);
  if (righe.size() > IndirizziSDXMassimi) righe.resize(IndirizziSDXMassimi);
  return righe;
}

std::vector<std::string> CaricaIndirizziSDX(const Dati& d) {
  std::string testo;
  if (!LeggiFile(FileProgramma(d, "SDX.INI"), testo)) return {};
  return LeggiIndirizziSDX(testo);
}

std::string RigheSDX(std::string_view testo) {
  std::string file;
  file.reserve(testo.size() + testo.size() / 32);
  for (const std::string& riga : DividiRighe(testo)) {
    file += riga;
    file += "\r\n";
  }
  return file;
}

EsitoScaricaSDX ScaricaSDX(Scaricamento& inet, const std::string& indirizzo, const std::string& file,
                           const AttesaScaricamento& attendi, const LimitiScaricamento& limiti) {
  EsitoScaricaSDX esito;
  const std::string dove = Trim(indirizzo);
  const EsitoScaricamento s = inet.Scarica(dove, attendi, limiti);
  switch (s.Errore) {
    case ErroreScaricamento::Nessuno: break;
    // Messaggio stays empty here, which tells a cancelled download from a failed one.
    case ErroreScaricamento::Annullato: return esito;
    case ErroreScaricamento::Indirizzo: esito.Messaggio = MessaggioIndirizzoNonAmmesso + dove; return esito;
    default: esito.Messaggio = MessaggioErroreConnessione + dove + " - " + s.Descrizione; return esito;
  }
  if (s.Dati.empty()) {
    esito.Messaggio = MessaggioErroreConnessione + dove + " - " + DescrizioneRispostaVuota;
    return esito;
  }
  // The seven characters are cut before trimming, so an answer with a leading blank is refused;
  // one shorter than seven is compared as it is.
  if (Trim(std::string_view(s.Dati).substr(0, 7)) != "SATCODX") {
    esito.Messaggio = MessaggioErroreConnessione + dove + " - " + DescrizioneNonSDX + s.Dati.substr(0, 80);
    return esito;
  }
  std::string errore;
  if (!ScriviFileAtomico(file, RigheSDX(s.Dati), &errore)) {
    esito.Messaggio = MessaggioFileNonScritto + file + " : " + errore;
    return esito;
  }
  esito.Accettato = true;
  // substr throws when its start lies past the end, hence the size test; an answer of 20
  // characters gives a name of 10.
  esito.NomeSatelliteSDX = s.Dati.size() > 10 ? s.Dati.substr(10, 17) : std::string();
  return esito;
}

}  // namespace quorvin
