// The road that ends every outermost handler: the favourites' working copy follows the block,
// then every face in FacceInPasso follows the tables.
#include <algorithm>

#include "data/Preferiti.h"
#include "mainwindow/CopiaTCSTPT.h"

namespace quorvin {

void CopiaTCSTPT::TogliFacciaInPasso(const std::string& nome) {
  std::erase_if(FacceInPasso, [&](const FacciaInPasso& f) { return f.Nome == nome; });
}

void CopiaTCSTPT::MettiInPasso() {
  PreferitiDalBlocco();
  // A face may take itself away while it runs: the list is walked on a copy.
  const std::vector<FacciaInPasso> facce = FacceInPasso;
  for (const FacciaInPasso& f : facce) {
    if (!f.Allinea) continue;
    try {
      f.Allinea();
    } catch (...) {  // one face that cannot follow does not stop the others
    }
  }
}

void CopiaTCSTPT::PreferitiDalBlocco() {
  if (dati.BloccoPreferiti == blocco_all_inizio_) return;
  // The lists and names the new block gives, from a cleared copy: CaricaFormPreferiti leaves an
  // all-NUL block's window as it was, and the lists of the block replaced must not stay.
  FinestraPreferitiDati prima = std::move(dati.Preferiti);
  const std::string blocco = dati.BloccoPreferiti;
  dati.Preferiti = FinestraPreferitiDati{};
  const std::vector<std::string> errori = CaricaFormPreferiti(dati);
  if (dati.Preferiti.List1 == prima.List1 && dati.Preferiti.Label1 == prima.Label1) {
    // The command has brought them in step itself (and said what failed): the selection stays.
    dati.Preferiti = std::move(prima);
    dati.BloccoPreferiti = blocco;
    return;
  }
  MostraMessaggi(errori);
}

}  // namespace quorvin
