#include "data/Flash.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

#include "data/Codec.h"
#include "data/File.h"
#include "data/IndiceBouquet.h"
#include "data/Preferiti.h"
#include "text/NomeFile.h"

namespace quorvin {

namespace {

constexpr std::size_t Blocco = DimensioneBlocco;
// The last offset at which a channel record of a section that runs to the block's end starts:
// the writer fills records up to here, so the loader reads no further, or the channels of later
// sections would move on the next load.
constexpr std::size_t UltimoRecordCanale = Blocco - 2;

// Used entries of a block's section table, in table order.
struct Voci {
  std::array<std::size_t, 8> P{};
  std::size_t n = 0;
};
// Unused entries are squeezed out: a table holding 0x0040, 0x0000, 0x2000 and then only 0xFFFF
// gives P = {0x0040, 0x2000} and n = 2. The order is that of the table, which need not be
// ascending by offset.
Voci VociUsate(const Byte* blocco) {
  Voci v;
  for (int i = 0; i < 8; ++i) {
    const auto p = static_cast<std::size_t>(WordToLong(blocco + 2 * i));
    if (p != 0x0000 && p != 0xFFFF) v.P[v.n++] = p;
  }
  return v;
}

enum class Tipo { Altro, TCS, TPT, Support };
// A header whose name and size do not lie inside the block is not a section.
Tipo TipoSezione(const Byte* blocco, std::size_t P) {
  // The name starts at P and the size word takes bytes P + 10 and P + 11, so 12 bytes must fit and
  // the highest offset accepted is 65,524. The section's data may still start past the block's
  // end, so callers check each record as well.
  if (P + 12 > Blocco) return Tipo::Altro;
  const char* nome = reinterpret_cast<const char*>(blocco + P);
  if (std::memcmp(nome, "TCS", 3) == 0) return Tipo::TCS;
  if (std::memcmp(nome, "TPT", 3) == 0) return Tipo::TPT;
  if (std::memcmp(nome, "Support", 7) == 0) return Tipo::Support;
  return Tipo::Altro;
}

// Call only after TipoSezione has accepted P, which guarantees that the size word lies inside the
// block.
std::size_t Dimensione(const Byte* blocco, std::size_t P) {
  return static_cast<std::size_t>(WordToLong(blocco + P + 10));
}

// A section met in a block's table: its header, its data, the size it declares, where its
// extent ends (the header of the next used entry, or the block's end for the last one) and the
// nearest header above it, which no write of the section may reach (a malformed image may
// declare sizes that run over the next section).
struct Sezione {
  Tipo tipo;
  std::size_t P, dim, dati, prossima;
  bool ultima;
  std::size_t testataSopra;
};

std::size_t TestataSopra(const Voci& voci, std::size_t P) {
  std::size_t t = Blocco;
  for (std::size_t v = 0; v < voci.n; ++v)
    if (voci.P[v] > P) t = std::min(t, voci.P[v]);
  return t;
}

// Calls `f(blocco, sezione)` for every TCS, TPT and Support section of the eight blocks, in table
// order, the way both the loader and the writer walk an image.
template <typename B, typename F>
void PerOgniSezione(B* immagine, F&& f) {
  for (std::size_t b = 0; b < 8; ++b) {
    B* blocco = immagine + b * Blocco;
    const Voci voci = VociUsate(blocco);
    for (std::size_t v = 0; v < voci.n; ++v) {
      const std::size_t P = voci.P[v];
      const Tipo tipo = TipoSezione(blocco, P);
      if (tipo == Tipo::Altro) continue;
      const bool ultima = v + 1 == voci.n;
      f(blocco, Sezione{tipo, P, Dimensione(blocco, P), P + DimensioneTestataSezione,
                        ultima ? Blocco : voci.P[v + 1], ultima, TestataSopra(voci, P)});
    }
  }
}

// A partial record at the end is not counted: 100 bytes give 100 / 12 = 8 records. The cap keeps
// the result usable as an index into the transponder slots.
int NumeroTPT(std::size_t dimensione) {
  return static_cast<int>(std::min<std::size_t>(dimensione / RecordTransponder::Dimensione, SlotTransponder));
}

void SvuotaFinestra(Dati& d) { d.Preferiti = FinestraPreferitiDati(); }

int SlotUsati(const Dati& d, int fino) {
  int n = 0;
  for (int t = 1; t <= fino; ++t)
    if (!d.Transponder[static_cast<std::size_t>(t)].Record.Vuoto()) ++n;
  return n;
}

// Puts the list names of the window into `blocco` at the place a load of a block of that length
// reads them. A name that already reads as its label is left byte for byte as it is.
void ScriviNomi(const Dati& d, std::string& blocco) {
  for (int k = 0; k < 8; ++k) {
    const std::string nome = d.Preferiti.Label1[static_cast<std::size_t>(k)].substr(0, 8);
    const long long p = PosizioneNomePreferiti(blocco.size(), k);
    std::string letto;
    for (long long i = p; i < p + 8; ++i) {
      if (i < 0 || i >= static_cast<long long>(blocco.size())) continue;
      const char c = blocco[static_cast<std::size_t>(i)];
      if (c == '\0') break;
      letto += c;
    }
    if (letto == nome) continue;
    for (long long i = 0; i < 8; ++i) {
      if (p + i < 0 || p + i >= static_cast<long long>(blocco.size())) continue;
      blocco[static_cast<std::size_t>(p + i)] =
          i < static_cast<long long>(nome.size()) ? nome[static_cast<std::size_t>(i)] : '\0';
    }
  }
}

// Searches from the top down, and a slot counts as used when its frequency is not 0. Gaps below
// the result are possible; 0 means that no slot is used.
int MassimoSlotUsato(const Dati& d) {
  for (int t = SlotTransponder; t >= 1; --t)
    if (CalcolaFrequenza(d.Transponder[static_cast<std::size_t>(t)].Record) != 0) return t;
  return 0;
}

std::string TestoNumero(long long v) { return " " + std::to_string(v); }

}  // namespace

void PerOgniSezioneCanali(std::string_view immagine, const std::function<void(const SezioneCanali&)>& f) {
  if (immagine.size() != DimensioneImmagine) return;
  PerOgniSezione(reinterpret_cast<const Byte*>(immagine.data()), [&](const Byte* blocco, const Sezione& s) {
    if (s.tipo == Tipo::TCS) {
      const std::size_t record = s.dati > UltimoRecordCanale
                                     ? 0
                                     : std::min(s.dim / RecordCanale::Dimensione,
                                                (UltimoRecordCanale - s.dati) / RecordCanale::Dimensione + 1);
      f(SezioneCanali{true, blocco, s.dati, record});
    } else if (s.tipo == Tipo::TPT) {
      f(SezioneCanali{false, blocco, s.dati, static_cast<std::size_t>(NumeroTPT(s.dim))});
    }
  });
}

bool TrovaPreferiti(const Byte* blocco, std::size_t P, std::size_t dimensione, PosizionePreferiti& pos) {
  static constexpr std::string_view nome = "config.pre";
  const std::size_t inizio = P + DimensioneTestataSezione;
  const std::size_t fine = std::min(inizio + dimensione, Blocco);
  if (inizio >= fine) return false;
  const std::string_view dati(reinterpret_cast<const char*>(blocco) + inizio, fine - inizio);
  const std::size_t r = dati.find(nome);
  if (r == std::string_view::npos) return false;
  const std::size_t q = inizio + r;
  // Signed, because a name near the end of the data makes the difference negative. With P = 100,
  // dimensione = 1000 and the name at q = 136, L = 1000 - 57 = 943: the data run from 156 up to
  // but not including 1099, which is P + dimensione - 1.
  const long long L = static_cast<long long>(dimensione) - static_cast<long long>(q + 21 - P);
  if (L <= 0) return false;
  pos.Inizio = q + 20;
  pos.Lunghezza = static_cast<std::size_t>(L);
  return pos.Inizio + pos.Lunghezza <= Blocco;
}

EsitoCaricaFlash CaricaFlash(Dati& d, std::string_view immagine, int Accoda) {
  if (immagine.size() != DimensioneImmagine) {
    std::string pieno(immagine.substr(0, DimensioneImmagine));
    pieno.resize(DimensioneImmagine, '\0');
    return CaricaFlash(d, pieno, Accoda);
  }
  EsitoCaricaFlash esito;
  if (Accoda < 0) Accoda = 0;
  const bool accoda = Accoda != 0;
  const int limite = std::clamp<int>(d.NumCanali, 0, SlotCanali);

  if (!accoda) {
    // Every slot, so no channel of an earlier list survives beyond the new one.
    static_assert(sizeof(RecordCanale) == RecordCanale::Dimensione &&
                  std::is_trivially_copyable_v<RecordCanale>);
    std::memset(static_cast<void*>(d.Canali.data() + 1), 0, SlotCanali * sizeof(RecordCanale));
    for (int t = 1; t <= SlotTransponder; ++t) d.Transponder[static_cast<std::size_t>(t)].Record.Svuota();
    d.BloccoPreferiti.assign(LunghezzaPreferitiIniziale, '\0');
    // The window goes with the block: no list or name of the previous image stays behind.
    SvuotaFinestra(d);
  }

  int n = Accoda;
  int tcs = 0;
  const IndiceBouquet bouquet(d);
  // New slot of each transponder number of the image: the first mapping made for it counts.
  std::array<int, 256> mappa;
  mappa.fill(-1);

  PerOgniSezione(reinterpret_cast<const Byte*>(immagine.data()), [&](auto* blocco, const Sezione& sezione) {
    const Tipo tipo = sezione.tipo;
    const std::size_t P = sezione.P, dim = sezione.dim, dati = sezione.dati;

    if (tipo == Tipo::TCS) {
      ++tcs;
      if (tcs > 1 && n >= limite) return;
      const std::size_t record = dim / RecordCanale::Dimensione;
      for (std::size_t k = 0; k < record; ++k) {
        const std::size_t a = dati + RecordCanale::Dimensione * k;
        if (a > UltimoRecordCanale) break;  // the writer never fills this record
        if (++n > limite) {
          --n;
          break;
        }
        RecordCanale& c = d.Canali[static_cast<std::size_t>(n)];
        const std::size_t presenti = std::min(RecordCanale::Dimensione, Blocco - a);
        std::memcpy(c.b.data(), blocco + a, presenti);
        std::fill(c.b.begin() + static_cast<std::ptrdiff_t>(presenti), c.b.end(), Byte{' '});
        if (c.b[0] == 0) c.Svuota();
      }
    } else if (tipo == Tipo::TPT) {
      const int record = NumeroTPT(dim);
      auto LeggiRecord = [&](int i) {
        RecordTransponder r;
        const std::size_t a = dati + RecordTransponder::Dimensione * static_cast<std::size_t>(i - 1);
        if (a + RecordTransponder::Dimensione <= Blocco)
          std::memcpy(r.b.data(), blocco + a, RecordTransponder::Dimensione);
        return r;
      };
      if (!accoda) {
        d.NumTransponder = static_cast<std::int16_t>(record);
        for (int i = 1; i <= record; ++i)
          d.Transponder[static_cast<std::size_t>(i)].Record = LeggiRecord(i);
      } else {
        // No transponder already loaded may fall out of the list.
        d.NumTransponder = static_cast<std::int16_t>(std::max(MassimoSlotUsato(d), record));
        for (int i = 1; i <= record; ++i) {
          const RecordTransponder rec = LeggiRecord(i);
          const std::int32_t f = CalcolaFrequenza(rec);
          if (f == 0) continue;
          int libero = 0, trovato = 0;
          for (int s = 1; s <= d.NumTransponder; ++s) {
            const RecordTransponder& r = d.Transponder[static_cast<std::size_t>(s)].Record;
            const std::int32_t fs = CalcolaFrequenza(r);
            if (fs == 0) {
              if (libero == 0) libero = s;
              continue;
            }
            if (fs - 3 < f && f < fs + 3 && r.Orizzontale() == rec.Orizzontale() &&
                r.Satellite() == rec.Satellite()) {
              trovato = s;
              break;
            }
          }
          int s = trovato;
          if (s == 0) {
            if (libero == 0) {
              esito.Messaggi.push_back(
                  "Superato il numero di transponders gestibili " + TestoNumero(d.NumTransponder) +
                  "\ncollego i canali restanti sul transponder " + TestoNumero(d.NumTransponder));
              s = d.NumTransponder;
            } else {
              s = libero;
              d.Transponder[static_cast<std::size_t>(s)].Record = rec;
            }
          }
          if (mappa[static_cast<std::size_t>(i)] < 0) mappa[static_cast<std::size_t>(i)] = s;
        }
      }
      for (int t = 1; t <= d.NumTransponder; ++t) bouquet.Assegna(d, t);
    } else if (!accoda) {
      PosizionePreferiti pos;
      if (!TrovaPreferiti(blocco, P, dim, pos)) return;
      d.BloccoPreferiti.assign(reinterpret_cast<const char*>(blocco + pos.Inizio), pos.Lunghezza);
      SvuotaFinestra(d);
      auto errori = CaricaFormPreferiti(d);
      esito.Messaggi.insert(esito.Messaggi.end(), errori.begin(), errori.end());
    }
  });

  if (accoda) {
    const int ultimo = UltimoCanale(d);
    for (int c = Accoda + 1; c <= ultimo; ++c) {
      RecordCanale& can = d.Canali[static_cast<std::size_t>(c)];
      const int nuovo = mappa[can.Transponder()];
      if (nuovo >= 0) can.SetTransponder(static_cast<Byte>(nuovo));
    }
  }
  return esito;
}

EsitoScriviFlash ScriviFlash(Dati& d, std::string& immagine) {
  EsitoScriviFlash esito;
  if (immagine.size() != DimensioneImmagine) {
    esito.Errore = "l'immagine ha" + TestoNumero(static_cast<long long>(immagine.size())) +
                   " byte invece di" + TestoNumero(static_cast<long long>(DimensioneImmagine));
    return esito;
  }
  d.SezioniTCS = 0;
  d.SezioniPreferiti = 0;
  int n = 0;
  const int numTP = std::clamp<int>(d.NumTransponder, 0, SlotTransponder);
  bool tpt = false;

  PerOgniSezione(reinterpret_cast<Byte*>(immagine.data()), [&](auto* blocco, const Sezione& sezione) {
    const Tipo tipo = sezione.tipo;
    const std::size_t P = sezione.P, dim = sezione.dim, dati = sezione.dati;

    if (tipo == Tipo::TCS) {
      ++d.SezioniTCS;
      if (d.SezioniTCS > 1 && d.TipoFlash != 2) n = 0;
      const bool ultima = sezione.ultima;
      const std::size_t prossima = sezione.prossima;
      // The extent up to the next header, but no more records than the next load reads.
      const std::size_t record = dim / RecordCanale::Dimensione;
      static const RecordCanale vuoto{};
      for (std::size_t k = 0; k < record; ++k) {
        const std::size_t a = dati + RecordCanale::Dimensione * k;
        if (ultima ? a > UltimoRecordCanale : a + RecordCanale::Dimensione > prossima) break;
        if (sezione.testataSopra != Blocco && a + RecordCanale::Dimensione > sezione.testataSopra) break;
        ++n;
        const RecordCanale& c = n <= SlotCanali ? d.Canali[static_cast<std::size_t>(n)] : vuoto;
        std::memcpy(blocco + a, c.b.data(), std::min(RecordCanale::Dimensione, Blocco - a));
      }
    } else if (tipo == Tipo::TPT) {
      tpt = true;
      const int record = static_cast<int>(dim / RecordTransponder::Dimensione);
      int scritti = 0;
      for (int t = 1; t <= numTP && t <= record; ++t) {
        const std::size_t a = dati + RecordTransponder::Dimensione * static_cast<std::size_t>(t - 1);
        if (a + RecordTransponder::Dimensione > sezione.testataSopra) break;
        std::memcpy(blocco + a, d.Transponder[static_cast<std::size_t>(t)].Record.b.data(),
                    RecordTransponder::Dimensione);
        scritti = t;
      }
      const int esclusi = SlotUsati(d, numTP) - SlotUsati(d, scritti);
      esito.TranspondersEsclusi = std::max(esito.TranspondersEsclusi, esclusi);
    } else if (d.TipoFlash == 2) {
      PosizionePreferiti pos;
      if (!TrovaPreferiti(blocco, P, dim, pos)) return;
      char* zona = reinterpret_cast<char*>(blocco + pos.Inizio);
      // Bytes of the zone that lie before the next section's header.
      const std::size_t spazio =
          pos.Inizio >= sezione.testataSopra ? 0 : std::min(pos.Lunghezza, sezione.testataSopra - pos.Inizio);
      if (d.BloccoPreferiti.empty()) {
        // Keep the image's favourites in the tables and empty its lists, names kept.
        d.BloccoPreferiti.assign(zona, pos.Lunghezza);
        std::memset(zona, 0, std::min<std::size_t>(2048, spazio));
      } else {
        auto errori = CaricaFormPreferiti(d);
        esito.Messaggi.insert(esito.Messaggi.end(), errori.begin(), errori.end());
        ScriviNomi(d, d.BloccoPreferiti);
        // Cut or padded to this image's length, the names go where its next load reads them.
        std::string uscita = d.BloccoPreferiti;
        uscita.resize(pos.Lunghezza, '\0');
        ScriviNomi(d, uscita);
        std::memcpy(zona, uscita.data(), spazio);
      }
      d.SezioniPreferiti = 1;
    }
  });
  // An image without a TPT section has room for none of them.
  if (!tpt) esito.TranspondersEsclusi = SlotUsati(d, numTP);
  esito.Scritta = true;
  return esito;
}

EsitoScriviFlash ScriviFlashSuFile(Dati& d, const std::string& percorso) {
  EsitoScriviFlash esito;
  std::string immagine, errore;
  if (!LeggiFile(percorso, immagine, &errore, nullptr, static_cast<std::int64_t>(DimensioneImmagine))) {
    esito.Errore = "Impossibile leggere il file " + NomeFileVisibile(percorso) + ": " + errore;
    return esito;
  }
  if (immagine.size() != DimensioneImmagine) {
    esito.Errore = "Il file " + NomeFileVisibile(percorso) + " ha" + TestoNumero(static_cast<long long>(immagine.size())) +
                   " byte invece di" + TestoNumero(static_cast<long long>(DimensioneImmagine));
    return esito;
  }
  // What the write changes in the tables, restored when the file cannot be replaced.
  const std::string blocco = d.BloccoPreferiti;
  const FinestraPreferitiDati finestra = d.Preferiti;
  const std::int16_t tcs = d.SezioniTCS, pref = d.SezioniPreferiti;
  esito = ScriviFlash(d, immagine);
  if (esito.Scritta && !ScriviFileAtomico(percorso, immagine, &errore)) {
    esito.Scritta = false;
    esito.Errore = "Impossibile scrivere il file " + NomeFileVisibile(percorso) + ": " + errore;
  }
  if (!esito.Scritta) {
    d.BloccoPreferiti = blocco;
    d.Preferiti = finestra;
    d.SezioniTCS = tcs;
    d.SezioniPreferiti = pref;
  }
  return esito;
}

}  // namespace quorvin
