// The channel and transponder views of the main grid, the view switches and the menu state.
#include <algorithm>
#include <array>

#include "data/Codec.h"
#include "data/Numeri.h"
#include "data/Preferiti.h"
#include "data/TabelleSR.h"
#include "mainwindow/CopiaTCSTPT.h"

namespace quorvin {
namespace {

// Column 0 holds the row number and columns 1 to 10 the data, which is why painting starts at
// column 1.
constexpr int ColonneVista = 11;

std::string_view Esadecimale(Byte b) {
  static constexpr char cifre[] = "0123456789ABCDEF";
  static const auto tabella = [] {
    std::array<char, 512> t{};
    for (std::size_t v = 0; v < 256; ++v) {
      t[2 * v] = cifre[v >> 4];
      t[2 * v + 1] = cifre[v & 15];
    }
    return t;
  }();
  return std::string_view(&tabella[2 * std::size_t{b}], 2);
}

const char* TestoFEC(Byte codice) {
  switch (codice) {
    case 0: return "1/2";
    case 1: return "2/3";
    case 2: return "3/4";
    case 3: return "5/6";
    case 4: return "7/8";
    default: return "Auto";
  }
}

// Holds the grid's redrawing off while a whole view is written, so its face hears of the
// change once; the previous state comes back on every way out.
class SenzaRidisegno {
 public:
  explicit SenzaRidisegno(Grid& g) : griglia_(g), prima_(g.Redraw()) { griglia_.SetRedraw(false); }
  ~SenzaRidisegno() {
    // An exception leaving a destructor would end the program, so a failure to restore redrawing
    // is swallowed here.
    try {
      griglia_.SetRedraw(prima_);
    } catch (...) {
    }
  }
  SenzaRidisegno(const SenzaRidisegno&) = delete;
  SenzaRidisegno& operator=(const SenzaRidisegno&) = delete;

 private:
  Grid& griglia_;
  bool prima_;
};

}  // namespace

// Paints by selecting the rectangle from rigaDa to rigaA, both included. This moves the grid's
// current cell and selection and does not put them back; VisualizzaCan sets the current cell again
// once all runs are painted.
void CopiaTCSTPT::DipingiBlocco(int rigaDa, int rigaA, Colore colore) {
  Griglia.SetRow(rigaDa);
  Griglia.SetCol(1);
  Griglia.SetRowSel(rigaA);
  Griglia.SetColSel(ColonneVista - 1);
  Griglia.SetCellBackColor(colore);
}

void CopiaTCSTPT::VisualizzaCan() {
  Intercetta([this] {
    NascondiEditori();
    Griglia.SetRows(1);
    Griglia.SetCols(ColonneVista);
    Frame1.SetVisible(false);
    Frame3.SetVisible(false);
    DefinisciSRDef.SetVisible(false);
    Frame2.SetVisible(false);
    if (Griglia.Visible()) Griglia.SetVisible(false);
    Griglia.SetFormatString(FormatoVistaCanali);
    Griglia.SetFixedCols(1);
    Griglia.SetBackColorFixed(ColoriVista::Fisse);

    ColoreBlocco = 0;
    RigaInizioColore = 1;
    {
      SenzaRidisegno ridisegno(Griglia);
      const int massimo = std::min<int>(dati.MaxCanali, SlotCanali);
      Griglia.SetRows(std::max(massimo, 0) + 1);
      servizi.Clessidra(true);
      for (std::int16_t Canale = 1; Canale <= massimo; ++Canale) CanaleToGriglia(Canale);
      if (massimo > 0 && ColoreBlocco != 0) DipingiBlocco(RigaInizioColore, massimo, ColoreBlocco);
      if (Griglia.Rows() > 1) {
        Griglia.SetRow(1);
        Griglia.SetCol(1);
      }
    }
    if (CaricaTP) CaricaTP();
    alberi_da_ricostruire_ = false;
    ordine_slot_ = true;
    servizi.Clessidra(false);
    MostraAlbero(TreeView2);
    MostraGriglia();
    StampaGriglia.SetCaption("Stampa Canali");
    StampaGriglia.SetEnabled(true);
    CercaCanale.SetEnabled(true);
  }, [this](const std::string&) { servizi.Clessidra(false); });
}

// Writes columns 1..10 of row r from channel c (an empty slot writes nothing) and answers the
// row's colour.
Colore CopiaTCSTPT::ScriviCanale(int r, const RecordCanale& c) {
  if (c.Vuoto()) return ColoriVista::Vuoto;
  // A full list is 44,000 cells: their texts are written on the stack, not as strings.
  Griglia.SetTextMatrix(r, 1, c.VistaNome());
  Griglia.SetTextMatrix(r, 2, ZeriBreve(c.Transponder(), 3));
  Griglia.SetTextMatrix(r, 3, ZeriBreve(c.SID(), 0));
  Griglia.SetTextMatrix(r, 4, ZeriBreve(c.VPID(), 0));
  Griglia.SetTextMatrix(r, 5, ZeriBreve(c.APID(), 0));
  Griglia.SetTextMatrix(r, 6, ZeriBreve(c.AECM(), 0));
  Griglia.SetTextMatrix(r, 7, ZeriBreve(c.VECM(), 0));
  Griglia.SetTextMatrix(r, 8, ZeriBreve(c.PCR(), 0));
  Griglia.SetTextMatrix(r, 9, Esadecimale(c.Codifica()));
  Griglia.SetTextMatrix(r, 10, c.Attivo() ? "S" : "N");
  if (!c.Attivo()) return ColoriVista::Inattivo;
  switch (TipoDi(c)) {
    case TipoCanale::TV: return ColoriVista::TV;
    case TipoCanale::Radio: return ColoriVista::Radio;
    case TipoCanale::Servizio: break;
  }
  return ColoriVista::Servizio;
}

void CopiaTCSTPT::CanaleToGriglia(std::int16_t& Canale) {
  if (Canale < 1 || Canale > SlotCanali) return;
  const int r = Canale;
  Griglia.SetTextMatrix(r, 0, ZeriBreve(r, 4));
  ColoreRiga = ScriviCanale(r, dati.Canali[static_cast<std::size_t>(r)]);
  // Colours go on once per run of rows of one colour.
  if (ColoreRiga != ColoreBlocco) {
    if (ColoreBlocco != 0) DipingiBlocco(RigaInizioColore, r - 1, ColoreBlocco);
    ColoreBlocco = ColoreRiga;
    RigaInizioColore = Canale;
  }
}

void CopiaTCSTPT::MostraRigaCanale(int r) {
  const std::int64_t canale = LeggiIntero(Griglia.TextMatrix(r, 0));
  if (canale < 1 || canale > SlotCanali || Griglia.Cols() < ColonneVista) return;
  const RecordCanale& c = dati.Canali[static_cast<std::size_t>(canale)];
  // An empty slot's row holds no stale texts either.
  if (c.Vuoto())
    for (int col = 1; col < ColonneVista; ++col) Griglia.SetTextMatrix(r, col, "");
  DipingiBlocco(r, r, ScriviCanale(r, c));
}

Colore CopiaTCSTPT::ScriviTransponder(int r, int t) {
  const DatiTransponder& tp = dati.Transponder[static_cast<std::size_t>(t)];
  const RecordTransponder& rec = tp.Record;
  const std::int32_t frequenza = CalcolaFrequenza(rec, rec.OscillatoreLocale());
  if (frequenza == 0) {
    for (int col = 1; col <= 9; ++col) Griglia.SetTextMatrix(r, col, "0");
    Griglia.SetTextMatrix(r, 10, "");
    return ColoriVista::TransponderVuoto;
  }
  Griglia.SetTextMatrix(r, 1, std::to_string(frequenza));
  Griglia.SetTextMatrix(r, 2, std::to_string(rec.TID()));
  Griglia.SetTextMatrix(r, 3, std::to_string(rec.NID()));
  Griglia.SetTextMatrix(r, 4, std::to_string(rec.NumCanaliTP()));
  Griglia.SetTextMatrix(r, 5, SRDelCodice(dati, rec.CodiceSR()));
  Griglia.SetTextMatrix(r, 6, TestoFEC(rec.CodiceFEC()));
  Griglia.SetTextMatrix(r, 7, rec.Orizzontale() ? "H" : "V");
  Griglia.SetTextMatrix(r, 8, rec.Banda22k() ? "On" : "Off");
  Griglia.SetTextMatrix(r, 9, ChiaveSatellite(rec.Satellite()));
  Griglia.SetTextMatrix(r, 10, tp.Bouquet);
  return ColoriVista::TransponderUsato;
}

void CopiaTCSTPT::MostraRigaTransponder(int r) {
  const std::int64_t t = LeggiIntero(Griglia.TextMatrix(r, 0));
  if (t < 1 || t > SlotTransponder || Griglia.Cols() < ColonneVista) return;
  DipingiBlocco(r, r, ScriviTransponder(r, static_cast<int>(t)));
}

void CopiaTCSTPT::VisualizzaTran() {
  Intercetta([this] {
    NascondiEditori();
    CercaCanale.SetEnabled(false);
    Frame1.SetVisible(false);
    Frame2.SetVisible(false);
    DefinisciSRDef.SetVisible(false);
    Frame3.SetVisible(false);
    SenzaRidisegno ridisegno(Griglia);
    const int numero = std::min<int>(dati.NumTransponder, SlotTransponder);
    Griglia.SetRows(std::max(numero, 0) + 1);
    Griglia.SetCols(ColonneVista);
    for (int t = 1; t <= numero; ++t) {
      Griglia.SetTextMatrix(t, 0, Zeri(t, 3));
      DipingiBlocco(t, t, ScriviTransponder(t, t));
    }
    if (Griglia.Rows() > 1) Griglia.SetRow(1);
    ordine_slot_ = true;
    Griglia.SetFormatString(FormatoVistaTransponder);
    StampaGriglia.SetCaption("Stampa Transponder");
    StampaGriglia.SetEnabled(true);
    CercaCanale.SetEnabled(false);
  });
}

void CopiaTCSTPT::MostraGriglia() {
  Griglia.SetVisible(true);
  // Hiding the grid moved the keys elsewhere: Delete and Insert act on the grid.
  Griglia.SetFocus();
}

// Both view switches end on the start screen the same way.
void CopiaTCSTPT::SpegniVista() {
  NascondiEditori();
  VisualizzaCanali.SetChecked(false);
  VisualizzaTransponder.SetChecked(false);
  Griglia.SetVisible(false);
  Text1.SetText("");
  Text1.SetVisible(false);
  Frame1.SetVisible(true);
  Frame3.SetVisible(true);
  DefinisciSRDef.SetVisible(true);
  Azzera.SetEnabled(false);
  StampaGriglia.SetEnabled(false);
  CercaCanale.SetEnabled(false);
  TreeView1.SetVisible(false);
  TreeView2.SetVisible(false);
}

void CopiaTCSTPT::MostraAlbero(TreeView& albero) {
  // The staging pane stands where the trees do: while it is shown a view switch or a redraw
  // leaves the tree hidden, as showing the pane did.
  if (!GrigliaSDX.Visible()) albero.SetVisible(true);
}

void CopiaTCSTPT::VisualizzaCanali_Click() {
  if (!VisualizzaCanali.Checked()) {
    VisualizzaCanali.SetChecked(true);
    VisualizzaTransponder.SetChecked(false);
    VisualizzaCan();
    Text1.SetText("Canali");
    Text1.SetVisible(true);
    VisualizzaTransponder.SetEnabled(true);
    Azzera.SetEnabled(true);
    StampaGriglia.SetEnabled(true);
    CercaCanale.SetEnabled(true);
    TreeView1.SetVisible(false);
    MostraAlbero(TreeView2);
  } else {
    SpegniVista();
  }
}

void CopiaTCSTPT::VisualizzaTransponder_Click() {
  if (!VisualizzaTransponder.Checked()) {
    VisualizzaTransponder.SetChecked(true);
    VisualizzaCanali.SetChecked(false);
    Griglia.SetVisible(false);
    VisualizzaTran();
    // The new view opens at its top, not where the channel view was scrolled.
    if (Griglia.Rows() > Griglia.FixedRows()) Griglia.SetTopRow(Griglia.FixedRows());
    MostraGriglia();
    Text1.SetText("Transponders");
    Text1.SetVisible(true);
    Azzera.SetEnabled(true);
    StampaGriglia.SetEnabled(true);
    CercaCanale.SetEnabled(true);
    MostraAlbero(TreeView1);
    TreeView2.SetVisible(false);
  } else {
    SpegniVista();
  }
}

void CopiaTCSTPT::VisualizzaBouquet_Click() {
  if (TreeView2.Visible()) {
    TreeView2.SetVisible(false);
    VisualizzaBouquet.SetChecked(false);
  } else {
    TreeView2.SetVisible(true);
    VisualizzaBouquet.SetChecked(true);
  }
}

void CopiaTCSTPT::VisualizzaPreferiti_Click() {
  if (VisualizzaPreferiti.Checked()) {
    if (ListePreferiti.Nascondi) ListePreferiti.Nascondi();
    VisualizzaPreferiti.SetChecked(false);
  } else {
    if (ListePreferiti.Mostra) ListePreferiti.Mostra();
    VisualizzaPreferiti.SetChecked(true);
    // The window itself is refilled when the command is done, as after every command.
    MostraMessaggi(CaricaFormPreferiti(dati));
  }
}

void CopiaTCSTPT::VediSDX_Click() {
  if (VediSDX.Checked()) {
    NascondiPannelloSDX();
  } else {
    GrigliaSDX.SetVisible(true);
    Label11.SetVisible(true);
    VediSDX.SetChecked(true);
    RicercaSDX.SetEnabled(true);
    StampaSDX.SetEnabled(true);
    ImportaTuttoSDX.SetEnabled(true);
    TreeView2.SetVisible(false);
    TreeView1.SetVisible(false);
    VisualizzaBouquet.SetChecked(false);
  }
}

void CopiaTCSTPT::AbilitaMenu() {
  Intercetta([this] {
    VisualizzaCanali.SetChecked(true);
    VisualizzaCanali.SetEnabled(true);
    VisualizzaTransponder.SetEnabled(true);
    Azzera.SetEnabled(true);
    SDX.SetEnabled(true);
    ScaricaInternet.SetEnabled(true);
    VediSDX.SetEnabled(false);
    InvertiSatelliti.SetEnabled(true);
    RiportaAB.SetEnabled(true);
    FormatoTesto.SetEnabled(true);
    DaEsportatoTesto.SetEnabled(true);
    VaiAlCanale.SetEnabled(true);
    VisualizzaBouquet.SetEnabled(true);
    VisualizzaBouquet.SetChecked(true);
    OrdinaPerBouquet.SetEnabled(true);
    SpostaRadio.SetEnabled(true);
    CanaliDoppi.SetEnabled(true);
    CaricaAggiuntiva.SetEnabled(true);
  });
}

}  // namespace quorvin
