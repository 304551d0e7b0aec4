// Staged channels into the list: a range into consecutive slots (toolbar, "Importa tutto SDX"),
// one row at a typed position, and the staging grid's presses and search.
#include <algorithm>
#include <string>

#include "data/Numeri.h"
#include "data/OperazioniCanali.h"
#include "data/Testo.h"
#include "mainwindow/CopiaTCSTPT.h"
#include "staging/ConvertiSDX.h"
#include "staging/RigheSDX.h"
#include "staging/Staging.h"

namespace quorvin {

namespace {

constexpr Colore Giallo = RGB(255, 255, 0);
constexpr Colore Arancio = RGB(255, 128, 0);
constexpr const char* VistaCanaliPerImporta =
    "Per importare i canali da SDX deve essere visibile la lista dei canali";
constexpr const char* InizioNonValido = "Il canale da cui iniziare il caricamento non \xE8 valido";
constexpr const char* PosizioneNonValida = "Posizione non valida";

// Both grids hidden, the channel grid's redrawing off and the hourglass on while staged rows land; on every way out they come back.
class CopiaInCorso {
 public:
  CopiaInCorso(Grid& canali, Grid& staging, Servizi& s)
      : canali_(canali), staging_(staging), servizi_(s), visibile_(canali.Visible()), ridisegno_(canali.Redraw()) {
    canali_.SetVisible(false);
    canali_.SetRedraw(false);
    staging_.SetVisible(false);
    servizi_.Clessidra(true);
  }
  ~CopiaInCorso() {
    Prova([this] { canali_.SetRedraw(ridisegno_); });
    Prova([this] { staging_.SetVisible(true); });
    Prova([this] { canali_.SetVisible(visibile_); });
    Prova([this] { servizi_.Clessidra(false); });
  }
  CopiaInCorso(const CopiaInCorso&) = delete;
  CopiaInCorso& operator=(const CopiaInCorso&) = delete;

 private:
  template <typename F>
  static void Prova(F passo) {
    try {
      passo();
    } catch (...) {
    }
  }
  Grid& canali_;
  Grid& staging_;
  Servizi& servizi_;
  bool visibile_, ridisegno_;
};

void Dipingi(Grid& g, int daRiga, int aRiga, int daCol, int aCol, Colore colore) {
  g.SetRow(daRiga);
  g.SetCol(daCol);
  g.SetRowSel(aRiga);
  g.SetColSel(aCol);
  g.SetCellBackColor(colore);
}

}  // namespace

void CopiaTCSTPT::ConvertiRigheSDX(const std::vector<std::pair<int, int>>& righeSlot) {
  std::vector<std::pair<int, int>> record;
  std::vector<std::pair<int, int>> righe;  // staging row, slot of each entry of `record`
  record.reserve(righeSlot.size());
  righe.reserve(righeSlot.size());
  for (const auto& [riga, slot] : righeSlot) {
    if (riga < 1 || riga >= GrigliaSDX.Rows() || slot < 1 || slot >= Griglia.Rows()) continue;
    // The record is the one column 0 names: the staging grid may have been sorted.
    const std::int64_t n = LeggiIntero(GrigliaSDX.TextMatrix(riga, 0));
    if (n < 1 || n > std::min<std::int64_t>(dati.NumRecordSDX, MaxRecordSDX)) continue;
    record.emplace_back(static_cast<int>(n), slot);
    righe.emplace_back(riga, slot);
  }
  if (record.empty()) return;
  // A channel a staged row replaces or erases is gone: its favourite entries leave with it.
  std::vector<char> pieni(static_cast<std::size_t>(SlotCanali + 1), 0);
  for (const auto& [n, slot] : record) pieni[static_cast<std::size_t>(slot)] = !dati.Canali[static_cast<std::size_t>(slot)].Vuoto();
  ContoConversione conto;
  const std::vector<RisultatoConversione> esiti = ConvertiSequenza(dati, record, conto);
  std::vector<char> tolti(pieni.size(), 0);
  for (std::size_t i = 0; i < esiti.size() && i < record.size(); ++i)
    if (esiti[i].Esito != EsitoConversione::Rifiutato) tolti[static_cast<std::size_t>(record[i].second)] = pieni[static_cast<std::size_t>(record[i].second)];
  DimenticaPreferiti(dati, tolti);
  SegnaFacceDaAllineare();
  const int ultima = Griglia.Cols() - 1;
  // Colours go on once per run of consecutive slots of one colour.
  int inizioRun = 0, fineRun = -1;
  Colore coloreRun = 0;
  auto chiudiRun = [&] {
    if (fineRun >= inizioRun && inizioRun > 0) Dipingi(Griglia, inizioRun, fineRun, 1, ultima, coloreRun);
  };
  auto colora = [&](int slot, Colore colore) {
    if (slot == fineRun + 1 && colore == coloreRun) {
      fineRun = slot;
      return;
    }
    chiudiRun();
    inizioRun = fineRun = slot;
    coloreRun = colore;
  };
  for (std::size_t i = 0; i < esiti.size() && i < righe.size(); ++i) {
    const auto [riga, slot] = righe[i];
    const RisultatoConversione& e = esiti[i];
    // A refused row leaves its slot as it was: shown empty when the list was cleared before.
    if (e.Esito == EsitoConversione::Rifiutato && !dati.Canali[static_cast<std::size_t>(slot)].Vuoto()) continue;
    if (e.Esito != EsitoConversione::Convertito) {
      for (int c = 1; c <= ultima; ++c) Griglia.SetTextMatrix(slot, c, "");
      colora(slot, ColoriVista::Vuoto);
      continue;
    }
    // The row shows the slot as stored (a name of 16 bytes, the numbers as the view writes
    // them), not the staging texts; its colour is painted here.
    const RecordCanale& c = dati.Canali[static_cast<std::size_t>(slot)];
    if (c.Vuoto()) {
      for (int col = 1; col <= ultima; ++col) Griglia.SetTextMatrix(slot, col, "");
    } else {
      ScriviCanale(slot, c);
    }
    colora(slot, Giallo);
  }
  chiudiRun();
  MostraMessaggi(conto.Messaggi());
}

void CopiaTCSTPT::CopiaDaSDX(int Inizio, int Fino, bool Svuota) {  // Fine and Azzera are menu items
  Intercetta(
      [&] {
        if (RifiutaSenzaVistaCanali()) return;
        const int inizio = std::max(Inizio, 1);
        const int fine = std::min(Fino, GrigliaSDX.Rows() - 1);
        if (inizio > fine) return;
        const int righe = fine - inizio + 1;
        const int limite = std::min<int>(dati.MaxCanali, Griglia.Rows() - 1);

        Frame4.SetCaption("Importazione canali SDX");
        Option1[0].SetCaption("Dall' Inizio");
        Option1[1].SetCaption("Dal canale");
        Option1[2].SetCaption("Annulla");
        for (int i = 0; i < Option1.Count(); ++i) Option1[i].SetValue(false);
        Frame4.SetVisible(true);
        const bool risposto = AttendiCondizione(Frame4, [this] { return Option1.Scelto() >= 0; });
        const int scelta = risposto ? Option1.Scelto() : 2;
        Frame4.SetVisible(false);
        if (scelta != 0 && scelta != 1) return;

        int S = 1;
        if (scelta == 1) {
          for (;;) {
            const std::string risposta = servizi.InputBox("Canale di partenza per importare SDX");
            if (SenzaSpazi(risposta).empty()) return;
            const std::int64_t s = LeggiIntero(risposta);
            if (s >= 1 && s <= SlotCanali && InizioCopiaValido(static_cast<int>(s), righe, limite)) {
              S = static_cast<int>(s);
              break;
            }
            servizi.MsgBox(InizioNonValido);
          }
        } else if (!InizioCopiaValido(1, righe, limite)) {
          // No channel was typed: the rows are too many for the list.
          servizi.MsgBox("I canali da importare sono " + std::to_string(righe) + ", pi\xF9 dei " +
                         std::to_string(std::max(limite, 0)) + " posti della lista a partire dal primo canale");
          return;
        }

        NascondiEditori();
        CopiaInCorso copia(Griglia, GrigliaSDX, servizi);
        if (scelta == 0 && Svuota) {
          AzzeraPerImportaTutto(dati);
          SegnaFacceDaAllineare();
          // Every slot is empty now: the rows past the copied ones are blanked here, the copied
          // ones are drawn below.
          const int n = Griglia.Rows() - 1;
          const int ultima = Griglia.Cols() - 1;
          for (int r = S + righe; r <= n; ++r)
            for (int c = 1; c <= ultima; ++c)
              if (!Griglia.TextMatrix(r, c).empty()) Griglia.SetTextMatrix(r, c, "");
          if (S + righe <= n) Dipingi(Griglia, S + righe, n, 1, ultima, ColoriVista::Vuoto);
        }
        std::vector<std::pair<int, int>> righeSlot;
        righeSlot.reserve(static_cast<std::size_t>(righe));
        for (int r = inizio; r <= fine; ++r) righeSlot.emplace_back(r, S + (r - inizio));
        ConvertiRigheSDX(righeSlot);
        Griglia.SetRow(S);
        Griglia.SetCol(1);
        Griglia.SetTopRow(S);
      },
      [this](const std::string& e) { servizi.MsgBox("CopiaDaSDX " + e); });
}

void CopiaTCSTPT::ImportaTuttoSDX_Click() {
  if (!VisualizzaCanali.Checked()) {
    servizi.MsgBox(VistaCanaliPerImporta);
    return;
  }
  // The trees follow once, when the command is done.
  CopiaDaSDX(1, GrigliaSDX.Rows() - 1, true);
}

void CopiaTCSTPT::GrigliaSDX_MouseDown(int Button, int /*Shift*/) {
  const int riga = GrigliaSDX.MouseRow();
  const int col = GrigliaSDX.MouseCol();
  if (Button == PulsanteDestro && riga > 0) return;
  if (Button == PulsanteSinistro && col == 0 && riga > 0) {
    GrigliaSDX.SetRowSel(riga);
    GrigliaSDX.SetColSel(GrigliaSDX.Cols() - 1);
    return;
  }
  if (riga == 0) {
    GrigliaSDX.SetCol(col);
    if (Button != PulsanteSinistro && Button != PulsanteDestro) return;
    const bool testo = col == 2 || col == 9 || col == 10 || col == 13;
    const bool crescente = Button == PulsanteSinistro;
    GrigliaSDX.Sort(testo ? (crescente ? Ordinamento::TestoCrescente : Ordinamento::TestoDecrescente)
                          : (crescente ? Ordinamento::NumericoCrescente : Ordinamento::NumericoDecrescente));
    return;
  }
  GrigliaSDX.SetRow(riga);
  InserisciDaSDX(riga);
}

void CopiaTCSTPT::InserisciDaSDX(int riga) {
  if (!VisualizzaCanali.Checked()) return;
  if (RifiutaFuoriOrdine()) return;
  GrigliaSDX.SetCol(1);
  const std::string risposta =
      servizi.InputBox("Inserire la posizione in cui inserire " + std::string(GrigliaSDX.TextMatrix(riga, 1)));
  if (risposta.empty()) return;
  const std::int64_t P = LeggiIntero(risposta);
  const int limite = std::min<int>(dati.MaxCanali, Griglia.Rows() - 1);
  if (P < 1 || P > limite) {
    servizi.MsgBox(PosizioneNonValida);
    return;
  }
  const int p = static_cast<int>(P);
  const bool sposta = servizi.MsgBox("Si desidera spostare i canali verso il basso?", Pulsanti::SiNo) == Risposta::Si;
  // Past the list there is nothing to shift: overwriting there is what "No" is for.
  if (sposta && p > FineLista(dati)) {
    servizi.MsgBox(SoloEntroLaLista(dati));
    return;
  }
  const int n = std::min(FineLista(dati), Griglia.Rows() - 1);
  // A row that will not convert moves nothing: its slot stays as it is.
  const std::int64_t record = LeggiIntero(GrigliaSDX.TextMatrix(riga, 0));
  const bool convertibile = record >= 1 && record <= dati.NumRecordSDX &&
                            ValutaSDX(dati, static_cast<int>(record)) != EsitoConversione::Rifiutato;
  const bool spostaDavvero = sposta && convertibile;
  if (spostaDavvero) {
    if (const int persi = CanaliPersiInserendo(dati, p, 1); persi > 0) {
      servizi.MsgBox("Inserimento annullato: andrebbero persi " + std::to_string(persi) +
                     " canali in fondo alla lista");
      return;
    }
  }
  NascondiEditori();
  CopiaInCorso copia(Griglia, GrigliaSDX, servizi);
  if (spostaDavvero) {
    InserisciVuoti(dati, p, 1);
    Griglia.RimuoviRighe(n, 1);
    Griglia.InserisciRighe(p, 1);
    for (int r = p; r <= n; ++r) Griglia.SetTextMatrix(r, 0, Zeri(r, 4));
  }
  GrigliaSDX.SetRow(riga);
  ConvertiRigheSDX({{riga, p}});
  Griglia.SetRow(p);
  Griglia.SetCol(1);
}

void CopiaTCSTPT::RicercaSDX_Click() {
  const std::string cercato = Maiuscolo(servizi.InputBox("Inserire il canale da ricercare"));
  if (cercato.empty()) return;
  int ultimo = 0;
  for (;;) {
    int trovata = 0;
    for (int r = ultimo + 1; r < GrigliaSDX.Rows(); ++r) {
      if (Maiuscolo(GrigliaSDX.TextMatrix(r, 1)).find(cercato) != std::string::npos) {
        trovata = r;
        break;
      }
    }
    if (trovata == 0) {
      servizi.MsgBox("Canale non trovato");
      return;
    }
    Dipingi(GrigliaSDX, trovata, trovata, 1, GrigliaSDX.Cols() - 1, Arancio);
    GrigliaSDX.SetRowSel(trovata);
    GrigliaSDX.SetColSel(1);
    GrigliaSDX.SetTopRow(trovata);
    if (servizi.MsgBox("Ricerco il successivo?", Pulsanti::SiNo) != Risposta::Si) return;
    ultimo = trovata;
  }
}

}  // namespace quorvin
