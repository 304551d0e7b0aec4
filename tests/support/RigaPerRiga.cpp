/*
 * Performs list edits the slow way, finishing one row before it touches the next. Inserting and
 * deleting shift all later channels and correct the favourites at every step, while clearing
 * leaves the rows where they are. A seeded generator supplies lists with extreme counts, repeated
 * numbers and leftover entries to run such edits on. Channels and transponders count from 1,
 * favourite lists and their places from 0, and Inizio and Fine are used without a check.
 */
#include "RigaPerRiga.h"

#include <algorithm>
#include <random>
#include <string>

#include "data/Preferiti.h"

namespace quorvin::prova {
namespace {

std::size_t U(int v) { return static_cast<std::size_t>(v); }

// Transponder numbers outside 1..254 have no count and are skipped. The limits keep a count of 0
// from wrapping to 255 when it is stored in a byte.
void ContoTransponder(Dati& d, int slot, int delta) {
  const int t = d.Canali[U(slot)].Transponder();
  if (t < 1 || t > 254) return;
  int n = d.Transponder[U(t)].Record.NumCanaliTP() + delta;
  if (n > 254) n = 254;
  if (n < 0) n = 0;
  d.Transponder[U(t)].Record.SetNumCanaliTP(static_cast<Byte>(n));
}

// Each list takes 256 bytes, 128 big-endian numbers: list 1, place 3 is at byte 262. The block
// must hold at least 2048 bytes.
unsigned Voce(const Dati& d, int k, int p) {
  return LeggiBE16(reinterpret_cast<const Byte*>(d.BloccoPreferiti.data()) + U(k) * 256 + 2 * U(p));
}

// Every place, past a 0 too; the entry that moves up into a removed one's place is looked at.
void TogliVoci(Dati& d, int canale) {
  // In 5 5 7, removing 5 empties place 0 twice before 7 arrives and p moves on. `volta` bounds the
  // repeats, so the loop ends even if the number keeps coming back.
  for (int k = 0; k < 8; ++k)
    for (int p = 0; p < 128; ++p)
      for (int volta = p; volta < 128 && Voce(d, k, p) == static_cast<unsigned>(canale); ++volta)
        CompattaPreperiti(d, k, p);
}

}  // namespace

void InserisciRigaPerRiga(Dati& d, int Inizio, int Fine) {
  const int n = d.NumCanali;
  for (int volta = Inizio; volta <= Fine; ++volta) {
    const int P = Inizio;
    // Runs from the end so that each record is copied before it is overwritten; the one in slot n
    // is lost at every pass.
    for (int k = n - 1; k >= P; --k) d.Canali[U(k + 1)] = d.Canali[U(k)];
    d.Canali[U(P)].Svuota();
    SpostaPreferiti(d, P - 1, 1, n);
  }
}

void EliminaRigaPerRiga(Dati& d, int Inizio, int Fine) {
  const int n = d.NumCanali;
  for (int volta = Inizio; volta <= Fine; ++volta) {
    // Must come before the shift, while slot Inizio still holds the row being removed.
    ContoTransponder(d, Inizio, -1);
    for (int k = Inizio; k <= n - 1; ++k) d.Canali[U(k)] = d.Canali[U(k + 1)];
    d.Canali[U(n)].Svuota();
    EliminaDaPreferiti(d, Inizio, n);
  }
}

void AzzeraRigaPerRiga(Dati& d, int Inizio, int Fine) {
  for (int r = Fine; r >= Inizio; --r) {
    const int t = d.Canali[U(r)].Transponder();
    if (t >= 1 && t <= 254) {
      auto& rec = d.Transponder[U(t)].Record;
      if (rec.NumCanaliTP() > 0) rec.SetNumCanaliTP(static_cast<Byte>(rec.NumCanaliTP() - 1));
    }
    TogliVoci(d, r);
  }
}

void SvuotaTransponderRigaPerRiga(Dati& d, int Inizio, int Fine) {
  for (int t = Inizio; t <= Fine; ++t) {
    d.Transponder[U(t)].Record.Svuota();
    // Scans every slot, not just the first NumCanali, so channels beyond the list in use go too.
    for (int c = 1; c <= SlotCanali; ++c)
      if (d.Canali[U(c)].Transponder() == t) {
        d.Canali[U(c)].Svuota();
        TogliVoci(d, c);
      }
  }
}

std::unique_ptr<Dati> ListaCasuale(unsigned seme, int canali) {
  // A seed repeats its list only while the order of the draws stays the same: one more call to
  // `tra` changes everything after it.
  std::mt19937 caso(seme);
  auto tra = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(caso); };
  auto d = std::make_unique<Dati>();
  d->TipoFlash = 2;
  d->NumCanali = d->MaxCanali = static_cast<std::int16_t>(canali);
  d->NumTransponder = 12;
  for (int t = 1; t <= 12; ++t) {
    auto& r = d->Transponder[U(t)].Record;
    r.SetFrequenza(static_cast<std::uint32_t>(1000 + 10 * t) * 1000000u);
    const int scelta = tra(0, 5);
    r.SetNumCanaliTP(static_cast<Byte>(scelta == 0 ? 0 : scelta == 1 ? 254 : scelta == 2 ? 255 : tra(1, 40)));
  }
  for (int c = 1; c <= canali; ++c) {
    if (tra(0, 5) == 0) continue;
    RecordCanale& r = d->Canali[U(c)];
    r.SetNome("Canale " + std::to_string(c));
    const int t = tra(0, 14);
    r.SetTransponder(static_cast<Byte>(t == 13 ? 0 : t == 14 ? 255 : t));
    r.SetSID(static_cast<std::uint16_t>(c));
    r.SetVPID(static_cast<std::uint16_t>(tra(0, 2) == 0 ? 0 : 100 + c));
    r.SetAPID(static_cast<std::uint16_t>(200 + c));
    r.SetCodifica(tra(0, 3) == 0 ? 0x20 : 0x04);
  }
  std::string blocco(2488, '\0');
  for (int k = 0; k < 8; ++k) {
    // The last list fills all 128 places, so no 0 marks its end.
    const int lunghezza = k == 7 ? 128 : tra(0, 40);
    int v = tra(1, canali + 5);
    for (int i = 0; i < lunghezza; ++i) {
      // Runs of one number, neighbours, and now and then anything up to past the end.
      const int mossa = tra(0, 9);
      if (mossa >= 7)
        v = tra(1, canali + 5);
      else if (mossa >= 4)
        v = std::clamp(v + tra(-2, 2), 1, canali + 5);
      ScriviBE16(reinterpret_cast<Byte*>(blocco.data()) + U(k) * 256 + 2 * U(i),
                 static_cast<std::uint16_t>(v));
    }
    if (lunghezza < 126 && tra(0, 2) == 0) {
      // Bytes after the list's end that a removal next to it pulls into the walk.
      for (int i = lunghezza + 1; i < lunghezza + 4; ++i)
        ScriviBE16(reinterpret_cast<Byte*>(blocco.data()) + U(k) * 256 + 2 * U(i),
                   static_cast<std::uint16_t>(tra(1, canali + 5)));
    }
  }
  d->BloccoPreferiti = blocco;
  return d;
}

}  // namespace quorvin::prova
