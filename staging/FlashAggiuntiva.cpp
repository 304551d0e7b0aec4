#include "staging/FlashAggiuntiva.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "data/Codec.h"
#include "data/Flash.h"
#include "data/IndiceBouquet.h"
#include "data/TabelleSR.h"
#include "data/Testo.h"

namespace quorvin {

namespace {

std::string Testo16(std::uint16_t v) { return std::to_string(v); }

const char* FecDelCodice(Byte c) {
  switch (c) {
    case 0:
      return "1";
    case 1:
      return "2";
    case 2:
      return "3";
    case 3:
      return "5";
    case 4:
      return "7";
    default:
      return "0";
  }
}

}  // namespace

EsitoLetturaSDX ImportaFlashAggiuntiva(const Dati& d, std::string_view immagine,
                                       const OpzioniFlashAggiuntiva& o) {
  EsitoLetturaSDX esito;
  if (immagine.size() != DimensioneImmagine) {
    esito.Errore = "Dimensione FLASH selezionata errata " + std::to_string(immagine.size());
    return esito;
  }
  if (o.Satellite < -1 || o.Satellite > 25) {
    esito.Errore = MessaggioSatellitiAggiuntiva;
    return esito;
  }
  if (o.Cosa < 1 || o.Cosa > 3) {
    esito.Errore = MessaggioCosaAggiuntiva;
    return esito;
  }
  if (o.SoloNonInLista) esito.Presenti = PresentiPerFlash(d);

  // Working tables of this read: the image's channel slots and its transponder table, whose
  // slots beyond the count (and slot 0) stay zero bytes, so a channel pointing there has none.
  const int limite = std::clamp<int>(d.NumCanali, 0, SlotCanali);
  std::vector<RecordCanale> canali(static_cast<std::size_t>(limite) + 1);
  std::array<DatiTransponder, 256> tp{};
  for (DatiTransponder& t : tp) {
    t.Bouquet.assign(36, '\0');
    t.CodiceBouquet.assign(2, '\0');
  }
  const DatiTransponder nessuno = tp[0];
  const IndiceBouquet bouquet(d);
  int n = 0, tcs = 0;

  PerOgniSezioneCanali(immagine, [&](const SezioneCanali& s) {
    if (s.TCS) {
      ++tcs;
      if (tcs > 1 && n >= limite) return;
      for (std::size_t k = 0; k < s.Record; ++k) {
        if (++n > limite) {
          --n;
          break;
        }
        const std::size_t a = s.Dati + RecordCanale::Dimensione * k;
        const std::size_t presenti = std::min(RecordCanale::Dimensione, DimensioneBlocco - a);
        RecordCanale& c = canali[static_cast<std::size_t>(n)];
        std::memcpy(c.b.data(), s.Blocco + a, presenti);
        std::fill(c.b.begin() + static_cast<std::ptrdiff_t>(presenti), c.b.end(), Byte{' '});
      }
    } else {
      std::fill(tp.begin(), tp.end(), nessuno);
      for (std::size_t r = 1; r <= s.Record; ++r) {
        DatiTransponder& t = tp[r];
        const std::size_t a = s.Dati + RecordTransponder::Dimensione * (r - 1);
        if (a + RecordTransponder::Dimensione <= DimensioneBlocco)
          std::memcpy(t.Record.b.data(), s.Blocco + a, RecordTransponder::Dimensione);
        const RigaBouquet* b = bouquet.Trova(t.Record.Satellite(), CalcolaFrequenza(t.Record));
        if (b) {
          t.Bouquet = Fisso(b->Nome, 36);
          t.CodiceBouquet = Fisso(b->Codice, 2);
        } else {
          t.Bouquet = Fisso("Nessuno", 36);
        }
      }
    }
  });

  TabellaSDX& tab = esito.Tabella;
  int k = 0, ultimo = 0;
  for (int i = 1; i <= n; ++i) {
    const RecordCanale& c = canali[static_cast<std::size_t>(i)];
    DatiSDX& s = tab.Record[static_cast<std::size_t>(++k)];
    s = DatiSDX{};
    s.SetNome(std::string(reinterpret_cast<const char*>(c.b.data()), 16));
    s.SetSID(Testo16(c.SID()));
    s.SetVPID(Testo16(c.VPID()));
    s.SetAPID(Testo16(c.APID()));
    s.SetAECM(Testo16(c.AECM()));
    s.SetVECM(Testo16(c.VECM()));
    s.SetPCR(Testo16(c.PCR()));
    s.SetCodifica(c.Codifica());
    const char* tipo = c.VPID() != 65535 ? "T" : c.APID() != 65535 ? "R" : "S";
    s.SetTipo(tipo);
    s.SetSlotTransponder(0);
    const DatiTransponder& t = tp[c.Transponder()];
    s.SetBouquet(t.Bouquet.substr(0, 20));
    s.SetCodiceBouquet(t.CodiceBouquet);
    s.SetFrequenza(std::to_string(CalcolaFrequenza(t.Record)));
    s.SetTID(Testo16(t.Record.TID()));
    s.SetNID(Testo16(t.Record.NID()));
    s.SetSR(SRDelCodice(d, t.Record.CodiceSR()));
    s.SetFEC(FecDelCodice(t.Record.CodiceFEC()));
    s.SetPolarizzazione(t.Record.Orizzontale() ? 1 : 0);
    s.SetBanda(t.Record.Banda22k() ? 1 : 0);
    s.SetSatellite(static_cast<Byte>(t.Record.Satellite()));

    if (o.SoloNonInLista &&
        esito.Presenti.CanaleGiaPresente(c.SID(), c.APID(), s.Satellite(), tipo[0] == 'T')) {
      s = DatiSDX{};
      --k;
      continue;
    }
    const bool rifiutato = (c.b[0] == 0 && o.EliminaVuoti) ||
                           (o.Satellite != -1 && s.Satellite() != o.Satellite) ||
                           (o.Cosa == 1 && tipo[0] != 'T') || (o.Cosa == 2 && tipo[0] != 'R') ||
                           (o.EscludiServizio && c.VPID() == 65535 && c.APID() == 65535);
    if (rifiutato) {
      if (!o.MantieniNumerazione) {
        s = DatiSDX{};
        --k;
        continue;
      }
      s.SetNome(std::string(16, '\0') + "    ");
    }
    if (c.b[0] != 0) ultimo = k;
  }
  // Records after the last one made from a used slot are not part of the table.
  for (int r = ultimo + 1; r <= k; ++r) tab.Record[static_cast<std::size_t>(r)] = DatiSDX{};
  tab.Num = ultimo;
  esito.Letto = true;
  return esito;
}

}  // namespace quorvin
