/*
 * Builds flash images in two layers. The ImageBuilder methods write table entries, headers and
 * section data into one string, and a counter per block remembers which table entry the next
 * section takes. On top of them, ContenutoRealistico derives channels, transponders and favourites
 * from their index alone, SezioniRealistiche says where the sections lie, and ImmagineRealistica
 * writes the one into the other over fixed noise. Nothing depends on time or true randomness, so
 * equal arguments give equal images.
 */
#include "ImageBuilder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace quorvin::prova {

namespace {

std::size_t Base(int blocco) {
  // A block number outside 1 to 8 is a mistake in the test itself, so it stops the program at
  // once.
  if (blocco < 1 || blocco > 8) std::abort();
  return (static_cast<std::size_t>(blocco) - 1) * DimensioneBlocco;
}

const char* const Parole1[] = {"Tele",    "Radio", "Canale", "Rete",   "Studio", "Onda",   "Video",  "Sat",
                               "Notizie", "Sport", "Cinema", "Musica", "Mondo",  "Stella", "Aurora", "Lago"};
const char* const Parole2[] = {"Uno",  "Due",   "Tre",   "Nord", "Sud", "Est",  "Ovest", "Sole",
                               "Mare", "Monti", "Verde", "Blu",  "Oro", "Plus", "24",    "Club"};

// Satellite A and B bouquet frequencies first, then a spread over the band.
const int FrequenzeA[] = {11766, 11804, 12111, 10719, 10834, 10892, 10949, 11013,
                          11137, 11240, 11373, 11585, 11642, 12015, 12380};
const int FrequenzeB[] = {10744, 10818, 10891, 11156, 11303, 11494, 11719, 12070, 12363, 12604};

}  // namespace

ImageBuilder::ImageBuilder(Byte riempimento)
    : ImageBuilder(std::string(DimensioneImmagine, static_cast<char>(riempimento))) {}

ImageBuilder::ImageBuilder(std::string base) : img_(std::move(base)) {
  img_.resize(DimensioneImmagine, '\xFF');
  for (int b = 1; b <= 8; ++b)
    for (int v = 0; v < 8; ++v) Voce(b, v, 0xFFFF);
  // The Voce calls above pushed each counter to 8; without this reset the first Sezione would find
  // its table full and abort.
  prossima_.fill(0);
}

// Stores the value low byte first. The counter only rises, to one past the highest entry written:
// after Voce(2, 5, x) the next section of block 2 takes entry 6, even if lower ones are unused.
ImageBuilder& ImageBuilder::Voce(int blocco, int voce, std::uint16_t valore) {
  const std::size_t p = Base(blocco) + 2 * static_cast<std::size_t>(voce);
  img_[p] = static_cast<char>(valore & 0xFF);
  img_[p + 1] = static_cast<char>(valore >> 8);
  int& n = prossima_[static_cast<std::size_t>(blocco - 1)];
  n = std::max(n, voce + 1);
  return *this;
}

ImageBuilder& ImageBuilder::Scrivi(int blocco, std::size_t offset, std::string_view byte) {
  // Leaving here for an offset beyond the block also keeps the subtraction below from wrapping
  // around.
  if (offset >= DimensioneBlocco || byte.empty()) return *this;
  const std::size_t n = std::min(byte.size(), DimensioneBlocco - offset);
  std::memcpy(img_.data() + Base(blocco) + offset, byte.data(), n);
  return *this;
}

ImageBuilder& ImageBuilder::Testata(int blocco, std::size_t P, std::string_view nome,
                                    std::uint16_t dimensione) {
  // Bytes 0 to 9 are the name, 10 and 11 the size with the low byte first, 12 to 35 stay NUL. A
  // name of 10 characters or more fills its field with no terminator.
  std::string t(36, '\0');
  std::memcpy(t.data(), nome.data(), std::min<std::size_t>(nome.size(), 10));
  t[10] = static_cast<char>(dimensione & 0xFF);
  t[11] = static_cast<char>(dimensione >> 8);
  return Scrivi(blocco, P, t);
}

ImageBuilder& ImageBuilder::Sezione(int blocco, std::size_t P, std::string_view nome,
                                    std::uint16_t dimensione, std::string_view dati) {
  const int voce = prossima_[static_cast<std::size_t>(blocco - 1)];
  // The table has eight entries, so a ninth section has nowhere to be listed.
  if (voce > 7) std::abort();
  Voce(blocco, voce, static_cast<std::uint16_t>(P));
  Testata(blocco, P, nome, dimensione);
  // The data are written at their real length whatever size the header declares, which lets a test
  // make the two disagree.
  return Scrivi(blocco, P + 36, dati);
}

ImageBuilder& ImageBuilder::TCS(int blocco, std::size_t P, const std::vector<RecordCanale>& canali,
                                std::size_t record) {
  std::string dati(record * RecordCanale::Dimensione, '\0');
  for (std::size_t i = 0; i < std::min(record, canali.size()); ++i)
    std::memcpy(dati.data() + i * RecordCanale::Dimensione, canali[i].b.data(), RecordCanale::Dimensione);
  // The size field has 16 bits: 2,000 records of 30 bytes give 60,000, and 2,184 is the most that
  // fits.
  return Sezione(blocco, P, "TCS", static_cast<std::uint16_t>(dati.size()), dati);
}

ImageBuilder& ImageBuilder::TPT(int blocco, std::size_t P, const std::vector<RecordTransponder>& tp,
                                std::size_t record) {
  std::string dati(record * RecordTransponder::Dimensione, '\0');
  for (std::size_t i = 0; i < std::min(record, tp.size()); ++i)
    std::memcpy(dati.data() + i * RecordTransponder::Dimensione, tp[i].b.data(),
                RecordTransponder::Dimensione);
  return Sezione(blocco, P, "TPT", static_cast<std::uint16_t>(dati.size()), dati);
}

ImageBuilder& ImageBuilder::Support(int blocco, std::size_t P, std::string_view preferiti,
                                    std::string_view prima) {
  std::string dati(prima);
  dati += "config.pre";
  // The length is given because the literal contains NUL bytes, at which the plain constructor
  // would stop.
  dati += std::string("\x01\x00\x00\x00\x09\xB8\x00\x00\x00\x00", 10);
  dati += preferiti;
  dati += std::string(37, '\0');
  // With the default favourites block the size is 10 + 10 + 2,488 + 37 = 2,545, the 57 + 2,488
  // used by SezioniRealistiche.
  return Sezione(blocco, P, "Support", static_cast<std::uint16_t>(dati.size()), dati);
}

std::string ByteDi(const RecordCanale& c) {
  return std::string(reinterpret_cast<const char*>(c.b.data()), c.b.size());
}
std::string ByteDi(const RecordTransponder& t) {
  return std::string(reinterpret_cast<const char*>(t.b.data()), t.b.size());
}

RecordCanale Canale(std::string_view nome, int transponder, std::uint16_t sid, std::uint16_t vpid,
                    std::uint16_t apid, Byte codifica, bool nul) {
  RecordCanale c;
  c.SetNome(nome);
  // SetNome has already padded with blanks; this overwrites them. For "RAI" bytes 3 to 15 become
  // 0.
  if (nul)
    for (std::size_t i = std::min<std::size_t>(nome.size(), 16); i < 16; ++i) c.b[i] = 0;
  c.SetCodifica(codifica);
  c.SetTransponder(static_cast<Byte>(transponder));
  c.SetSID(sid);
  c.SetVPID(vpid);
  c.SetAPID(apid);
  // The clock reference follows the video PID, or the audio PID when there is no video.
  c.SetPCR(PidPresente(vpid) ? vpid : apid);
  return c;
}

RecordTransponder TransponderConFlag(int mhz, Byte flag, std::uint16_t tid, std::uint16_t nid, Byte canali,
                                     Byte sr, Byte fec) {
  RecordTransponder t;
  const int lo = (flag & 1) ? 10600 : 9750;
  // The record stores the frequency after the oscillator is subtracted, in Hz: 11,766 MHz with bit
  // 0 set gives 1,166,000,000. `mhz` must not be below the oscillator, or the unsigned conversion
  // wraps.
  t.SetFrequenza(static_cast<std::uint32_t>(mhz - lo) * 1000000u);
  t.SetTID(tid);
  t.SetNID(nid);
  t.SetNumCanaliTP(canali);
  t.SetCodiceSR(sr);
  t.SetCodiceFEC(fec);
  t.SetFlag(flag);
  return t;
}

RecordTransponder TransponderMHz(int mhz, bool orizzontale, int satellite, std::uint16_t tid,
                                 std::uint16_t nid, Byte sr, Byte fec, Byte canali) {
  const bool alta = mhz >= 11700;
  // Bit 0 is the high band, bit 1 horizontal polarisation, and the satellite starts at bit 3:
  // 11,766 MHz horizontal on satellite 1 gives 1 + 2 + 8 = 11.
  const auto flag = static_cast<Byte>((alta ? 1 : 0) | (orizzontale ? 2 : 0) | (satellite << 3));
  return TransponderConFlag(mhz, flag, tid, nid, canali, sr, fec);
}

std::string BloccoPreferiti(const std::array<std::vector<int>, 8>& liste,
                            const std::array<std::string, 8>& nomi, std::size_t lunghezza) {
  // Eight lists of 128 two-byte entries need 2,048 bytes, so the buffer has at least that while
  // they are written and is cut to the wanted length afterwards.
  std::string b(std::max<std::size_t>(lunghezza, 2048), '\0');
  for (std::size_t k = 0; k < 8; ++k)
    for (std::size_t i = 0; i < std::min<std::size_t>(liste[k].size(), 128); ++i)
      ScriviBE16(reinterpret_cast<Byte*>(b.data() + 256 * k + 2 * i),
                 static_cast<std::uint16_t>(liste[k][i]));
  b.resize(lunghezza);
  for (std::size_t k = 0; k < 8; ++k) {
    // Written after the cut, so the names win where a short block makes them overlap the lists. At
    // 2,488 bytes they start at 2,247.
    const std::size_t p = lunghezza - 241 + 8 * k;
    for (std::size_t i = 0; i < 8; ++i) b[p + i] = i < nomi[k].size() ? nomi[k][i] : '\0';
  }
  return b;
}

ContenutoImmagine ContenutoRealistico(int canali, int transponder) {
  ContenutoImmagine c;
  transponder = std::clamp(transponder, 0, SlotTransponder);
  canali = std::clamp(canali, 0, SlotCanali);

  // Transponders: 60% on satellite A, the rest on B, never two within 5 MHz on the same
  // satellite and polarisation.
  const int suA = (transponder * 3 + 4) / 5;
  // With 36 transponders the first 22 go to satellite A and 14 to B; `j` counts within the
  // satellite. Once the frequency table is used up, the formula spreads the rest between 10,700
  // and 12,749 MHz.
  for (int t = 0; t < transponder; ++t) {
    const int sat = t < suA ? 0 : 1;
    const int j = sat == 0 ? t : t - suA;
    const int nElenco = sat == 0 ? 15 : 10;
    int f = j < nElenco ? (sat == 0 ? FrequenzeA[j] : FrequenzeB[j]) : 10700 + (j * 97) % 2050;
    bool oriz = (j % 2) == 0;
    for (;;) {
      const bool vicino =
          std::any_of(c.Transponder.begin(), c.Transponder.end(), [&](const RecordTransponder& r) {
            const int fr = static_cast<int>(r.Frequenza() / 1000000u) + r.OscillatoreLocale();
            return r.Satellite() == sat && r.Orizzontale() == oriz && std::abs(fr - f) <= 5;
          });
      // Otherwise tries 7 MHz higher. Past 12,750 it starts again from the bottom with the other
      // polarisation: 12,755 becomes 10,705.
      if (!vicino) break;
      f += 7;
      if (f > 12750) {
        f = 10700 + (f - 12750);
        oriz = !oriz;
      }
    }
    // The first test wins: t = 24 meets both conditions and gets 2.
    const Byte sr = static_cast<Byte>((t % 5 == 4) ? 2 : (t % 7 == 3 ? 1 : 0));
    const Byte fec = static_cast<Byte>(t % 6 == 5 ? 5 : (t % 3 == 0 ? 2 : (t % 3 == 1 ? 1 : 3)));
    c.Transponder.push_back(TransponderMHz(f, oriz, sat, static_cast<std::uint16_t>(1000 + t),
                                           static_cast<std::uint16_t>(sat == 0 ? 318 : 1), sr, fec, 0));
  }

  // Channels in runs of consecutive channels per transponder.
  const int perTP = transponder > 0 ? std::max(1, (canali + transponder - 1) / transponder) : 1;
  static const Byte Codici[] = {0x04, 0x24, 0x44, 0x64, 0x84, 0xA4};
  for (int n = 1; n <= canali; ++n) {
    // Runs have equal length, rounded up: 300 channels on 36 transponders give runs of 9, so
    // channel 10 opens transponder 2 and channel 300 lands on 34, leaving the last two empty.
    // Without transponders the number is 0.
    const int tp = transponder > 0 ? 1 + ((n - 1) / perTP) % transponder : 0;
    std::string nome = std::string(Parole1[(n * 5) % 16]) + " " + Parole2[(n * 3 + n / 16) % 16];
    if (n > 256) nome += " " + std::to_string(n % 100);
    const bool radio = n % 7 == 0, servizio = n % 23 == 0;
    if (radio) nome = std::string("Radio ") + Parole2[n % 16];
    // Comes after the radio name so that it wins for multiples of both 7 and 23, such as 161; the
    // PIDs below test in the same order.
    if (servizio) nome = "Servizio " + std::to_string(n);
    std::uint16_t vpid = 0, apid = 0;
    if (servizio) {
      // Service channels carry 0 or 65535 in both PIDs, so that both values turn up: channel 46
      // has 65535 for video and 0 for audio.
      vpid = n % 2 ? 0 : 65535;
      apid = n % 3 ? 0 : 65535;
    } else if (radio) {
      vpid = n % 2 ? 0 : 65535;
      apid = static_cast<std::uint16_t>(700 + n % 200);
    } else {
      vpid = static_cast<std::uint16_t>(160 + (n % 50) * 16);
      apid = static_cast<std::uint16_t>(vpid + 1);
    }
    Byte cod = Codici[(n / 3) % 6];
    if (n % 11 == 0) cod = static_cast<Byte>(cod & ~0x04);  // inactive
    RecordCanale ch = Canale(nome, tp, static_cast<std::uint16_t>(100 + n), vpid, apid, cod, n % 4 == 1);
    // The ECM PIDs are set only for the other codes; 0x00 is what 0x04 becomes when the channel is
    // made inactive.
    if (cod != 0x04 && cod != 0x00) {
      ch.SetAECM(static_cast<std::uint16_t>(1500 + tp));
      ch.SetVECM(static_cast<std::uint16_t>(1600 + tp));
    }
    c.Canali.push_back(ch);
    if (tp > 0) {
      RecordTransponder& r = c.Transponder[static_cast<std::size_t>(tp - 1)];
      // The transponders were created with a count of 0, so this ends up as the number of channels
      // really placed on each.
      r.SetNumCanaliTP(static_cast<Byte>(r.NumCanaliTP() + 1));
    }
  }

  c.Nomi = {"TV", "RADIO", "SPORT", "NOTIZIE", "FILM", "MUSICA", "BAMBINI", "ESTERI"};
  for (int k = 0; k < 8; ++k) {
    auto& l = c.Liste[static_cast<std::size_t>(k)];
    // List 0 takes 1, 4, 7 and so on, list 7 takes 8, 18, 28. Each stops at 40 entries or at the
    // last channel, so no list names a channel that does not exist.
    for (int n = k + 1; n <= canali && l.size() < 40; n += k + 3) l.push_back(n);
  }
  c.Preferiti = BloccoPreferiti(c.Liste, c.Nomi);
  return c;
}

std::unique_ptr<Dati> NuoviDati(int tipo, int canali) {
  auto d = std::make_unique<Dati>();
  d->TipoFlash = static_cast<std::int16_t>(tipo);
  d->MaxCanali = static_cast<std::int16_t>(CapacitaLayout(tipo));
  d->NumCanali = static_cast<std::int16_t>(std::min(canali, CapacitaLayout(tipo)));
  d->NumTransponder = SlotTransponder;
  return d;
}

int CapacitaLayout(int layout) { return layout == 1 ? 999 : layout == 2 ? 3996 : 2000; }

std::vector<SezioneImmagine> SezioniRealistiche(int layout) {
  // Header plus 254 records, 3,084 bytes. Sections sharing a block lie back to back: in layout 1
  // the TPT starts at 256 + 36 + 29,970 = 30,262 and the Support at 33,346.
  const std::size_t tpt = 36 + 254 * 12;
  std::vector<SezioneImmagine> s;
  if (layout == 1) {
    s.push_back({1, 256, "TCS", 999 * 30});
    s.push_back({1, 256 + 36 + 999 * 30, "TPT", 254 * 12});
    s.push_back({1, 256 + 36 + 999 * 30 + tpt, "Support", 57 + 2488});
  } else if (layout == 2) {
    s.push_back({1, 256, "TCS", 1998 * 30});
    s.push_back({1, 256 + 36 + 1998 * 30, "TPT", 254 * 12});
    s.push_back({2, 256, "TCS", 1998 * 30});
    s.push_back({2, 256 + 36 + 1998 * 30, "Support", 57 + 2488});
  } else {
    s.push_back({1, 256, "TCS", 2000 * 30});
    s.push_back({1, 256 + 36 + 2000 * 30, "TPT", 254 * 12});
    s.push_back({2, 256, "Support", 57 + 2488});
  }
  // Offset 16 is the first byte after the eight two-byte table entries.
  s.push_back({3, 16, "Settings", 1200});
  return s;
}

std::string ImmagineRealistica(int layout, const ContenutoImmagine& contenuto) {
  // Fixed pseudo-random bytes where no section lies (stand-ins for code and other settings).
  std::string rumore(DimensioneImmagine, '\0');
  // The xorshift state must not start at zero, because it would stay zero and give no noise.
  std::uint32_t x = 0x2545F491u;
  for (char& ch : rumore) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    ch = static_cast<char>(x >> 24);
  }
  // The constructor marks the table entries unused, so noise there cannot pass for a section.
  ImageBuilder ib(std::move(rumore));
  std::size_t primo = 0;
  for (const SezioneImmagine& s : SezioniRealistiche(layout)) {
    // The header's 24 uninterpreted bytes keep the pseudo-random bytes.
    const std::string resto = ib.Immagine().substr(ImageBuilder::Posizione(s.Blocco, s.P + 12), 24);
    if (s.Nome == "TCS") {
      const std::size_t record = s.Dimensione / 30;
      std::vector<RecordCanale> parte;
      for (std::size_t i = primo; i < std::min(primo + record, contenuto.Canali.size()); ++i)
        parte.push_back(contenuto.Canali[i]);
      // Carries on through the next TCS: in layout 2 the first section takes channels 1 to 1,998
      // and the second starts at 1,999.
      primo += record;
      ib.TCS(s.Blocco, s.P, parte, record);
    } else if (s.Nome == "TPT") {
      ib.TPT(s.Blocco, s.P, contenuto.Transponder, 254);
    } else if (s.Nome == "Support") {
      ib.Support(s.Blocco, s.P, contenuto.Preferiti);
    } else {
      // Puts the noise already there back as the section's data, so only the header and the table
      // entry change.
      std::string dati = ib.Immagine().substr(ImageBuilder::Posizione(s.Blocco, s.P + 36), s.Dimensione);
      ib.Sezione(s.Blocco, s.P, s.Nome, static_cast<std::uint16_t>(s.Dimensione), dati);
    }
    // Must follow the section, because writing its header set these bytes to NUL.
    ib.Scrivi(s.Blocco, s.P + 12, resto);
  }
  return ib.Immagine();
}

std::string ImmagineRealistica(int layout, int canali, int transponder) {
  return ImmagineRealistica(layout,
                            ContenutoRealistico(std::min(canali, CapacitaLayout(layout)), transponder));
}

}  // namespace quorvin::prova
