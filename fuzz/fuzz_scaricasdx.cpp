// A downloaded body on arbitrary bytes, as the command handles an answer that arrived whole:
// the file is written only when the bytes begin with "SATCODX", then holds exactly their lines,
// each ended by CR LF, and reads back as a SatcoDX file; otherwise the file keeps what it held
// and the message names the address and what came.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "CartellaFuzz.h"
#include "data/File.h"
#include "data/Testo.h"
#include "support/ScaricamentoFinto.h"
#include "staging/LettoreSDX.h"
#include "tools/ScaricaSDX.h"

using namespace quorvin;
using fuzz::Verifica;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::CartellaFuzz cartella("scaricasdx");
  static Dati* const lista = new Dati;
  const std::string file = (cartella.percorso / "scelto.sdx").string();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string prima = "contenuto di prima";
  Verifica(ScriviFileAtomico(file, prima));

  ScaricamentoFinto inet;
  EsitoScaricamento risposta;
  risposta.StatoHttp = 200;
  risposta.Dati = bytes;
  inet.Attendi(risposta);
  const std::string indirizzo = "http://127.0.0.1/lista.sdx";
  const EsitoScaricaSDX esito = ScaricaSDX(inet, indirizzo, file, [] { return true; });
  Verifica(inet.Verifica().empty());

  std::string scritto;
  Verifica(LeggiFile(file, scritto));
  const bool lista_sdx = Trim(std::string_view(bytes).substr(0, 7)) == "SATCODX";
  Verifica(esito.Accettato == lista_sdx);
  if (!esito.Accettato) {
    Verifica(scritto == prima);
    const std::string inizio = std::string(MessaggioErroreConnessione) + indirizzo + " - ";
    Verifica(esito.Messaggio == inizio + (bytes.empty() ? std::string(DescrizioneRispostaVuota)
                                                        : DescrizioneNonSDX + bytes.substr(0, 80)));
    return 0;
  }

  // Only whole CR LF line ends, the lines of the bytes, and the same file once more.
  Verifica(esito.Messaggio.empty());
  Verifica(scritto == RigheSDX(bytes) && RigheSDX(scritto) == scritto);
  Verifica(scritto.size() >= 2 && scritto.ends_with("\r\n"));
  for (std::size_t i = 0; i < scritto.size(); ++i) {
    if (scritto[i] == '\r') Verifica(i + 1 < scritto.size() && scritto[i + 1] == '\n');
    if (scritto[i] == '\n') Verifica(i > 0 && scritto[i - 1] == '\r');
  }
  Verifica(DividiRighe(scritto) == DividiRighe(bytes));
  Verifica(esito.NomeSatelliteSDX == (bytes.size() > 10 ? bytes.substr(10, 17) : std::string()));

  // What the import-options window then does with the file.
  const std::vector<std::string> codici = CodificheSDX(scritto);
  Verifica(std::set<std::string>(codici.begin(), codici.end()).size() == codici.size());
  OpzioniSDX o;
  o.Tutte = o.TV = o.Radio = o.Servizio = true;
  o.ChiaveSatellite = "SAT A";
  const EsitoLetturaSDX letto = LeggiFileSDX(*lista, scritto, o);
  Verifica(letto.Letto && letto.Tabella.Num >= 0 && letto.Tabella.Num <= MaxRecordSDX);
  return 0;
}
