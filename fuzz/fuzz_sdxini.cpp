// "SDX.INI" on arbitrary bytes, through the file itself: at most its first 30 lines become the
// addresses, in order and without their line ends; each address then goes to the download as
// the command sends it, blanks around it dropped, and only an http or https one is fetched.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "CartellaFuzz.h"
#include "data/File.h"
#include "data/Testo.h"
#include "support/ScaricamentoFinto.h"
#include "tools/ScaricaSDX.h"

using namespace quorvin;
using fuzz::Verifica;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::CartellaFuzz cartella("sdxini");
  static Dati* const d = [] {
    auto* nuovi = new Dati;
    nuovi->CartellaProgramma = cartella.percorso.string();
    return nuovi;
  }();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Verifica(ScriviFileAtomico(FileProgramma(*d, "SDX.INI"), bytes));

  const std::vector<std::string> indirizzi = CaricaIndirizziSDX(*d);
  Verifica(indirizzi == LeggiIndirizziSDX(bytes));
  std::vector<std::string> righe = DividiRighe(bytes);
  if (righe.size() > IndirizziSDXMassimi) righe.resize(IndirizziSDXMassimi);
  Verifica(indirizzi == righe);

  // An answer that is no list: nothing is written, and the message tells where it came from.
  const std::string file = (cartella.percorso / "mai-scritto.sdx").string();
  for (const std::string& a : indirizzi) {
    Verifica(a.find_first_of("\r\n") == std::string::npos);
    const std::string dove = Trim(a);
    ScaricamentoFinto inet;
    const bool ammesso = IndirizzoAmmesso(dove);
    if (ammesso) {
      EsitoScaricamento pagina;
      pagina.StatoHttp = 200;
      pagina.Dati = "<html>";
      inet.Attendi(pagina);
    }
    const EsitoScaricaSDX esito = ScaricaSDX(inet, a, file, [] { return true; });
    Verifica(inet.Verifica().empty());
    Verifica(inet.Indirizzi() == std::vector<std::string>{dove});
    Verifica(!esito.Accettato);
    Verifica(esito.Messaggio == (ammesso ? std::string(MessaggioErroreConnessione) + dove + " - " + DescrizioneNonSDX +
                                               "<html>"
                                         : std::string(MessaggioIndirizzoNonAmmesso) + dove));
  }
  Verifica(!std::filesystem::exists(file));
  return 0;
}
