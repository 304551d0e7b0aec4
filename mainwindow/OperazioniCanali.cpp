// Channel edit operations on the main grid: inserting empty slots, deleting channels and
// transponders, the internal clipboard, and the Insert and Delete keys. The tables change through
// the rules of data/OperazioniCanali.h; the grid is patched over the same rows in one move.
#include "data/OperazioniCanali.h"

#include <algorithm>
#include <string>

#include "data/Numeri.h"
#include "data/Preferiti.h"
#include "mainwindow/CopiaTCSTPT.h"

namespace quorvin {
namespace {

constexpr int TastoIns = 45;
constexpr int TastoCanc = 46;
constexpr const char* NessunCanale = "Nessun canale selezionato";
constexpr const char* NessunTransponder = "Nessun transponder selezionato";
constexpr const char* VistaCanaliNecessaria = "Deve essere visibile la lista canali";

// The grid hidden (and its redrawing off) while an edit patches it, the hourglass on when asked;
// on every way out the grid is shown again if it was and the normal pointer comes back.
template <typename F>
void Prova(F passo) {
  try {
    passo();
  } catch (...) {
  }
}

class GrigliaInModifica {
 public:
  GrigliaInModifica(Grid& g, Servizi& s, bool clessidra)
      : griglia_(g), servizi_(s), visibile_(g.Visible()), ridisegno_(g.Redraw()), clessidra_(clessidra) {
    griglia_.SetVisible(false);
    griglia_.SetRedraw(false);
    if (clessidra_) servizi_.Clessidra(true);
  }
  ~GrigliaInModifica() {
    // Each step on its own: a face that fails to catch up must not keep the grid hidden.
    Prova([this] { griglia_.SetRedraw(ridisegno_); });
    Prova([this] { griglia_.SetVisible(visibile_); });
    if (clessidra_) Prova([this] { servizi_.Clessidra(false); });
  }
  GrigliaInModifica(const GrigliaInModifica&) = delete;
  GrigliaInModifica& operator=(const GrigliaInModifica&) = delete;

 private:
  Grid& griglia_;
  Servizi& servizi_;
  bool visibile_, ridisegno_, clessidra_;
};

void Rinumera(Grid& g, int da, int a) {
  for (int r = da; r <= a; ++r) g.SetTextMatrix(r, 0, Zeri(r, 4));
}

}  // namespace

namespace {
// Rows Inizio..Fino kept inside 1..ultima; false, after saying so, when none is left.
bool RigheCanali(Servizi& servizi, int Inizio, int Fino, int ultima, int& P, int& fine) {
  P = std::max(Inizio, 1);
  fine = std::min(Fino, ultima);
  if (P > fine) {
    servizi.MsgBox(NessunCanale);
    return false;
  }
  return true;
}

// The same for an edit that shifts: a row past the list would be shifted without its channel, so
// such a selection is refused whole.
bool RigheDaSpostare(Servizi& servizi, const Dati& d, int Inizio, int Fino, int righe, int& P, int& fine) {
  if (OltreLaLista(d, Inizio, Fino, righe)) {
    servizi.MsgBox(SoloEntroLaLista(d));
    return false;
  }
  return RigheCanali(servizi, Inizio, Fino, std::min(FineLista(d), righe), P, fine);
}
}  // namespace

bool CopiaTCSTPT::RifiutaSenzaVistaCanali() {
  if (!VisualizzaCanali.Checked()) {
    servizi.MsgBox(VistaCanaliNecessaria);
    return true;
  }
  return RifiutaFuoriOrdine();
}

bool CopiaTCSTPT::RifiutaAppuntiSenzaTransponder() {
  const int quanti = AppuntiSuTransponderVuoti(dati, CanaliCopiati, NumCanaliCopiati);
  if (quanti == 0) return false;
  servizi.MsgBox("Impossibile incollare: " + std::to_string(quanti) +
                 " canali copiati sono collegati a transponder cancellati");
  return true;
}

void CopiaTCSTPT::SegnaFacceDaAllineare() {
  // The names at the listed numbers may have changed even where the block has not.
  MostraPreferitiDopoModifica(dati);
  // The trees follow at the end of the command, through an entry that takes itself away.
  if (alberi_da_ricostruire_) return;
  alberi_da_ricostruire_ = true;
  FacceInPasso.push_back({"Alberi", [this] { AllineaAlberi(); }});
}

void CopiaTCSTPT::AllineaAlberi() {
  TogliFacciaInPasso("Alberi");
  if (!alberi_da_ricostruire_) return;  // a redraw of the channel view has rebuilt them since
  alberi_da_ricostruire_ = false;
  if (CaricaTP) CaricaTP();
}

void CopiaTCSTPT::AggiornaTransponder(std::int16_t& Insert, std::int16_t Delta) {
  quorvin::AggiornaTransponder(dati, Insert, Delta);
}

bool CopiaTCSTPT::InserisciCanaleVuoto(std::int16_t& Inizio, std::int16_t& Fino) {
  bool fatto = false;
  Intercetta([&] {
    if (RifiutaSenzaVistaCanali()) return;
    const int n = std::min(FineLista(dati), Griglia.Rows() - 1);
    int P = 0, fine = 0;
    if (!RigheDaSpostare(servizi, dati, Inizio, Fino, Griglia.Rows() - 1, P, fine)) return;
    const int quanti = fine - P + 1;
    if (const int persi = CanaliPersiInserendo(dati, P, quanti); persi > 0) {
      servizi.MsgBox("Inserimento annullato: andrebbero persi " + std::to_string(persi) +
                     " canali in fondo alla lista");
      return;
    }
    NascondiEditori();
    GrigliaInModifica modifica(Griglia, servizi, false);
    InserisciVuoti(dati, P, quanti);
    SegnaFacceDaAllineare();
    // The rows that drop off the end go, the empty ones come in at P, all in one move each.
    Griglia.RimuoviRighe(n - quanti + 1, quanti);
    Griglia.InserisciRighe(P, quanti);
    Rinumera(Griglia, P, n);
    Griglia.SetRow(P);
    Griglia.SetCol(1);
    fatto = true;
  });
  return fatto;
}

bool CopiaTCSTPT::EliminaCanale(std::int16_t& Inizio, std::int16_t& Fino) {
  bool fatto = false;
  Intercetta(
      [&] {
        if (RifiutaSenzaVistaCanali()) return;
        const int n = std::min(FineLista(dati), Griglia.Rows() - 1);
        int P = 0, fine = 0;
        if (!RigheDaSpostare(servizi, dati, Inizio, Fino, Griglia.Rows() - 1, P, fine)) return;
        const int quanti = fine - P + 1;
        NascondiEditori();
        GrigliaInModifica modifica(Griglia, servizi, true);
        EliminaCanali(dati, P, quanti);
        SegnaFacceDaAllineare();
        Griglia.RimuoviRighe(P, quanti);
        Griglia.InserisciRighe(n - quanti + 1, quanti);
        Rinumera(Griglia, P, n);
        fatto = true;
      },
      [this](const std::string& e) { servizi.MsgBox(e); });
  return fatto;
}

bool CopiaTCSTPT::EliminaTransponder(std::int16_t& Inizio, std::int16_t& Fino) {
  bool fatto = false;
  Intercetta(
      [&] {
        if (RifiutaFuoriOrdine()) return;
        const int P = std::max<int>(Inizio, 1);
        const int fine = std::min<int>(Fino, std::min<int>(dati.NumTransponder, SlotTransponder));
        if (P > fine) {
          servizi.MsgBox(NessunTransponder);
          return;
        }
        NascondiEditori();
        GrigliaInModifica modifica(Griglia, servizi, true);
        SvuotaTransponder(dati, P, fine);
        SegnaFacceDaAllineare();
        fatto = true;
        if (VisualizzaCanali.Checked()) {
          // The channel view is not drawn by transponder rows: it is drawn again.
          VisualizzaCan();
          return;
        }
        // The rows of the deleted transponders show an empty slot, as the view draws one.
        const int riga = Griglia.Row(), col = Griglia.Col(), rigaSel = Griglia.RowSel(),
                  colSel = Griglia.ColSel();
        for (int t = P; t <= fine && t < Griglia.Rows(); ++t) MostraRigaTransponder(t);
        Griglia.SetRow(riga);
        Griglia.SetCol(col);
        Griglia.SetRowSel(rigaSel);
        Griglia.SetColSel(colSel);
      },
      [this](const std::string& e) { servizi.MsgBox(e); });
  return fatto;
}

bool CopiaTCSTPT::CopiaCanali(std::int16_t& Inizio, std::int16_t& Fino) {
  bool fatto = false;
  Intercetta([&] {
    if (RifiutaSenzaVistaCanali()) return;
    const int quanti = Fino - Inizio + 1;
    if (quanti > MassimoCanaliCopiati) {
      servizi.MsgBox("Si possono copiare al massimo 2000 canali: ne sono stati selezionati " +
                     std::to_string(quanti));
      return;
    }
    if (!CopiaInAppunti(dati, Inizio, Fino, CanaliCopiati, NumCanaliCopiati)) {
      servizi.MsgBox(NessunCanale);
      return;
    }
    fatto = true;
  });
  return fatto;
}

bool CopiaTCSTPT::PastCanali(std::int16_t& Insert) {
  bool fatto = false;
  Intercetta([&] {
    if (RifiutaSenzaVistaCanali() || RifiutaAppuntiSenzaTransponder()) return;
    NascondiEditori();
    GrigliaInModifica modifica(Griglia, servizi, false);
    Insert = static_cast<std::int16_t>(IncollaAppunti(dati, Insert, CanaliCopiati, NumCanaliCopiati));
    SegnaFacceDaAllineare();
    VisualizzaCan();
    fatto = true;
  });
  return fatto;
}

bool CopiaTCSTPT::AzzeraCanali(std::int16_t& Inizio, std::int16_t& Fino) {
  bool fatto = false;
  Intercetta([&] {
    if (RifiutaSenzaVistaCanali()) return;
    int P = 0, fine = 0;
    if (!RigheCanali(servizi, Inizio, Fino, Griglia.Rows() - 1, P, fine)) return;
    GrigliaInModifica modifica(Griglia, servizi, false);
    // The transponder comes from the row's cell, as the grid shows it.
    for (int r = fine; r >= P; --r)
      TogliCanaleDaTransponder(dati, static_cast<int>(LeggiIntero(Griglia.TextMatrix(r, 2))));
    DimenticaPreferiti(dati, P, fine);
    SegnaFacceDaAllineare();
    fatto = true;
  });
  return fatto;
}

void CopiaTCSTPT::Griglia_KeyDown(int& KeyCode, int /*Shift*/) {
  if (KeyCode != TastoIns && KeyCode != TastoCanc) return;
  const bool canali = VisualizzaCanali.Checked();
  if (KeyCode == TastoIns && !canali) {
    servizi.MsgBox(VistaCanaliNecessaria);
    return;
  }
  if (RifiutaFuoriOrdine()) return;
  if (!canali &&
      servizi.MsgBox(
          "Con tale operazione verranno cancellati anche tutti i canali collegati ai transponders che "
          "si stanno cancellando",
          Pulsanti::SiNo, "Attenzione") != Risposta::Si)
    return;
  if (Griglia.RowSel() == 0) {
    servizi.MsgBox(canali ? NessunCanale : NessunTransponder);
    return;
  }
  std::int16_t Inizio = static_cast<std::int16_t>(std::min(Griglia.Row(), Griglia.RowSel()));
  std::int16_t Fino = static_cast<std::int16_t>(std::max(Griglia.Row(), Griglia.RowSel()));
  if (KeyCode == TastoIns) {
    InserisciCanaleVuoto(Inizio, Fino);
  } else if (canali) {
    EliminaCanale(Inizio, Fino);
  } else {
    EliminaTransponder(Inizio, Fino);
  }
}

}  // namespace quorvin
