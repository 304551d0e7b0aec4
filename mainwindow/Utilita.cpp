// The Utilities commands that rewrite the tables: symbol-rate conversion, satellite flags, sort
// by bouquet and regrouping. The rules live in tools/; here the dialogs and the faces.
#include <algorithm>
#include "data/Codec.h"
#include "data/Numeri.h"
#include "data/Preferiti.h"
#include "mainwindow/CopiaTCSTPT.h"
#include "tools/Riordino.h"
#include "tools/Transponder.h"

namespace quorvin {

void CopiaTCSTPT::CollegaUtilita() {
  Label17.Move(240, 300, 4095, 255);
  Text5.Move(4560, 300, 1335, 285);
  Label18.Move(240, 720, 4095, 255);
  Text6.Move(4560, 720, 1335, 285);
  Label19.Move(240, 1140, 4095, 255);
  Text7.Move(4560, 1140, 1335, 285);
  Check4[0].Move(240, 1560, 5775, 255);
  Check4[1].Move(240, 1920, 5775, 255);
  Label7.Move(240, 360, 855, 255);
  Combo3.Move(1140, 300, 4635, 315);

  auto clessidraVia = [this](const std::string&) { servizi.Clessidra(false); };
  auto grigliaDiNuovo = [this](const std::string&) { MostraGriglia(); };
  CanaliDoppi.Click = Esegue([this] { CanaliDoppi_Click(); }, clessidraVia);
  ListaCanali.Click = Esegue([this] { ListaCanali_Click(); });
  Command1.Click = Esegue([this] { Command1_Click(); }, grigliaDiNuovo);
  Command2.Click = Esegue([this] { Command2_Click(); }, grigliaDiNuovo);
  Frame7.Click = Esegue([this] { Frame7_Click(); });
  ConvertiSR.Click = Esegue([this] { ConvertiSR_Click(); });
  OrdinaPerBouquet.Click = Esegue([this] { OrdinaPerBouquet_Click(); }, clessidraVia);
  RiportaAB.Click = Esegue([this] { RiportaAB_Click(); });
  InvertiSatelliti.Click = Esegue([this] { InvertiSatelliti_Click(); });
  SpostaRadio.Click = Esegue([this] { SpostaRadio_Click(); }, [this](const std::string&) { RiorganizzaLista.SetVisible(false); });
  ScaricaInternet.Click = Esegue([this] { ScaricaInternet_Click(); }, clessidraVia);

  FacceInPasso.push_back({"PannelloDoppi", [this] { AllineaPannelloDoppi(); }});
}

void CopiaTCSTPT::CanaliRinumerati() {
  NascondiEditori();
  Frame7.SetVisible(false);
  ListaCanali.Clear();
  VociDoppi.clear();
}

void CopiaTCSTPT::AllineaPannelloDoppi() {
  // A header sort: grid row n no longer shows channel n, which the panel scrolls to and blanks.
  if (VisualizzaCanali.Checked() && !GrigliaInOrdineSlot() && (Frame7.Visible() || ListaCanali.ListCount() > 0)) {
    Frame7.SetVisible(false);
    ListaCanali.Clear();
    VociDoppi.clear();
    return;
  }
  for (const VoceDoppio& v : VociDoppi) {
    if (v.Canale < 1 || v.Canale > SlotCanali) continue;
    const RecordCanale& c = dati.Canali[static_cast<std::size_t>(v.Canale)];
    if (c.Vuoto() ? !v.Eliminato : !(c == v.Record)) {
      Frame7.SetVisible(false);
      ListaCanali.Clear();
      VociDoppi.clear();
      return;
    }
  }
}

void CopiaTCSTPT::ApplicaEffetti(const Effetti& e) {
  if (e.CanaliSpostati) CanaliRinumerati();
  // The tables changed: the trees follow (a redraw of the channel view rebuilds them at once).
  if (e.Vista != VistaDaDisegnare::Nessuna || e.CanaliSpostati) SegnaFacceDaAllineare();
  switch (e.Vista) {
    case VistaDaDisegnare::Nessuna: break;
    case VistaDaDisegnare::Canali:
      // The view switch sets the marks, the title and the trees; an open view is redrawn.
      if (!VisualizzaCanali.Checked()) {
        VisualizzaCanali.Click();
      } else {
        VisualizzaCan();
      }
      break;
    case VistaDaDisegnare::Transponder:
      if (!VisualizzaTransponder.Checked()) {
        VisualizzaTransponder.Click();
      } else {
        Griglia.SetVisible(false);
        VisualizzaTran();
        MostraGriglia();
      }
      break;
  }
  // A changed favourites block is brought to the favourites window when the command ends.
}

void CopiaTCSTPT::ConvertiSR_Click() {
  ApplicaEffetti(quorvin::ConvertiSR(dati, SRDef[0].Value()));
}

void CopiaTCSTPT::RiportaAB_Click() {
  ApplicaEffetti(quorvin::RiportaAB(dati));
}

void CopiaTCSTPT::InvertiSatelliti_Click() {
  ApplicaEffetti(quorvin::InvertiSatelliti(dati));
}

void CopiaTCSTPT::OrdinaPerBouquet_Click() {
  const int ultimo = UltimoCanale(dati);
  std::optional<int> inizio;
  while (!inizio) {
    const std::string risposta = servizi.InputBox(DomandaInizioOrdina);
    if (risposta.empty()) return;
    inizio = LeggiInizioOrdina(risposta, ultimo);
    if (!inizio && servizi.MsgBox(MessaggioInizioOrdina, Pulsanti::OKAnnulla) == Risposta::Annulla) return;
  }
  servizi.Clessidra(true);
  ApplicaEffetti(quorvin::OrdinaPerBouquet(dati, *inizio));
  servizi.Clessidra(false);
}

void CopiaTCSTPT::SpostaRadio_Click() {
  if (!VisualizzaCanali.Checked()) return;
  RiorganizzaLista.SetVisible(true);
  for (TextBox* t : {&Text5, &Text6, &Text7}) t->SetText("");
  Check4[0].SetValue(false);
  Check4[1].SetValue(false);
  for (;;) {
    if (AttendiFrame(RiorganizzaLista) != 1) {
      RiorganizzaLista.SetVisible(false);
      return;
    }
    ParametriRaggruppa p;
    p.Radio = static_cast<int>(std::clamp<std::int64_t>(LeggiIntero(Text5.Text()), -1, SlotCanali + 1));
    p.Servizi = static_cast<int>(std::clamp<std::int64_t>(LeggiIntero(Text6.Text()), -1, SlotCanali + 1));
    p.Mantieni = static_cast<int>(std::clamp<std::int64_t>(LeggiIntero(Text7.Text()), -1, SlotCanali + 1));
    p.Compatta = Check4[0].Value();
    p.EliminaServizi = Check4[1].Value();
    const Effetti e = Raggruppa(dati, p);
    if (!e.Rifiuto.empty()) {
      servizi.MsgBox(e.Rifiuto);
      continue;
    }
    RiorganizzaLista.SetVisible(false);
    ApplicaEffetti(e);
    return;
  }
}

}  // namespace quorvin
