// SatcoDX reader on arbitrary bytes under options taken from the first byte: never crashes, keeps
// within 4,000 records, stores only what its filters let through, and every record it makes
// converts into a channel without harm.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "data/Numeri.h"
#include "staging/ConvertiSDX.h"
#include "staging/LettoreSDX.h"

using namespace quorvin;

namespace {

// The list that the reader compares the file with: one channel on transponder 1 and three known
// rates in 18 characters, slots 0 to 2.
Dati* Lista() {
  auto* d = new Dati;
  d->MaxCanali = 3996;
  d->NumTransponder = 254;
  d->TabellaSRInput.replace(0, 18, "27500\\30000\\22000\\");
  d->Transponder[1].Record.SetFrequenza(1166000000);
  d->Transponder[1].Record.SetFlag(3);
  d->Canali[1].SetNome("PRESENTE");
  d->Canali[1].SetTransponder(1);
  d->Canali[1].SetSID(3401);
  d->Canali[1].SetVPID(512);
  d->Canali[1].SetAPID(650);
  return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // Both table sets live across runs; `lista` serves the reader, while `d` takes the records and
  // the converted channels.
  static Dati* const lista = Lista();
  static Dati* const d = new Dati;
  const std::uint8_t f = data[0];
  const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);

  OpzioniSDX o;
  o.ChiaveSatellite = "SAT A";
  // Each bit switches one option. A first byte of 0x47 admits all three types but, through bit 64,
  // restricts the codes to the set below.
  o.TV = f & 1;
  o.Radio = f & 2;
  o.Servizio = f & 4;
  o.SoloNonInLista = f & 8;
  o.FiltraSID = f & 16;
  o.ListaMancanti = f & 32;
  o.Tutte = !(f & 64);
  if (!o.Tutte) o.Codici = {"IRDT", "____", ""};

  EsitoLetturaSDX e = LeggiFileSDX(*lista, file, o);
  if (!e.Letto || !e.Errore.empty()) std::abort();
  const int n = e.Tabella.Num;
  if (n < 0 || n > MaxRecordSDX) std::abort();
  // A warning is accepted only when the table is full.
  if (!e.Avvisi.empty() && n != MaxRecordSDX) std::abort();
  if (!o.ListaMancanti && !e.Mancanti.empty()) std::abort();
  std::set<std::string> coppie;
  for (int i = 1; i <= n; ++i) {
    const DatiSDX& r = e.Tabella.Record[static_cast<std::size_t>(i)];
    const std::string tipo = r.Tipo();
    // The last branch is true, so a type other than T, R or S aborts, as does one whose option is
    // off.
    if (tipo == "T" ? !o.TV : tipo == "R" ? !o.Radio : tipo == "S" ? !o.Servizio : true) std::abort();
    if (LeggiNumero(r.SID()) == 0 || LeggiNumero(r.TID()) == 0 || LeggiNumero(r.NID()) == 0) std::abort();
    if (tipo == "R" && r.VPID() != "65535") std::abort();
    // The insert fails on a repeated pair, so two TV records with equal VPID and SID abort when
    // the SID filter is on.
    if (o.FiltraSID && tipo == "T" && !coppie.insert(r.VPID() + r.SID()).second) std::abort();
  }

  ApplicaLettura(*d, e);
  // Set again for each input, so that every conversion pass starts from the same transponder
  // count.
  d->NumTransponder = 254;
  ContoConversione conto;
  for (int i = 1; i <= d->NumRecordSDX; ++i) {
    // Target slots wrap around: record SlotCanali + 1 goes to slot 1 again, which keeps the index
    // within the channel table.
    const RisultatoConversione r = ConvertiSDX(*d, i, 1 + (i - 1) % SlotCanali, conto);
    if (r.Transponder < 0 || r.Transponder > SlotTransponder) std::abort();
    // Checked straight after its own conversion, before a later record can wrap onto the same
    // slot.
    if (r.Esito == EsitoConversione::Convertito &&
        d->Canali[static_cast<std::size_t>(1 + (i - 1) % SlotCanali)].Transponder() != r.Transponder)
      std::abort();
  }
  return 0;
}
