// Start-up, layout and exit of the main window.
#include <algorithm>

#include "data/Bouquets.h"
#include "mainwindow/CopiaTCSTPT.h"

namespace quorvin {

void CopiaTCSTPT::Form_Load() {
  // The load event comes from whoever creates the window, not from a control: its runner is here.
  Esegui([this] {
    dati.NomeFileImport.clear();
    dati.NomeFlashOutput.clear();
    Frame2.SetVisible(false);
    Griglia.SetVisible(false);
    ProgressBar1.SetVisible(false);
    StampaGriglia.SetEnabled(false);
    Finestra.SetCaption(TitoloProgramma);
    ApriFlashOutput.SetEnabled(false);
    Salva.SetEnabled(false);
    ConvertiSR.SetEnabled(false);
    QuantiCanali[2].SetValue(true);
    FlashScrittura[1].SetValue(true);
    SDX.SetEnabled(false);
    ScaricaInternet.SetEnabled(false);
    VaiAlCanale.SetEnabled(false);
    NumCanaliCopiati = 0;
    Finestra.SetVisible(true);
    Form_Resize();

    FrameErrori.SetVisible(false);
    const EsitoBouquets bouquets = CaricaBouquets(dati);
    if (bouquets.Errore) {
      ListaErrori.Clear();
      for (const auto& riga : bouquets.ListaErrori) ListaErrori.AddItem(riga);
      FrameErrori.SetVisible(true);
      AttendiFlagUscita(FrameErrori);
      ChiudiProgramma();
      return;
    }

    dati.NumCanali = 0;
    SRDef[1].SetValue(true);
  });
}

void CopiaTCSTPT::Ridimensiona(int larghezza, int altezza) {
  Finestra.Move(Finestra.Left(), Finestra.Top(), std::max(larghezza, 0), std::max(altezza, 0));
  Form_Resize();
}

void CopiaTCSTPT::Form_Resize() {
  // Each step on its own: a size the controls refuse (a very small window) leaves that one
  // property as it was and the layout goes on.
  auto passo = [](const auto& f) {
    try {
      f();
    } catch (...) {
    }
  };
  const int W = Finestra.Width();
  const int H = Finestra.Height();
  passo([&] { Griglia.SetHeight(H - Griglia.Top()); });
  passo([&] { TreeView2.SetHeight(Griglia.Height()); });
  passo([&] { TreeView2.SetLeft(Griglia.Width() + Griglia.Left() + 5); });
  passo([&] { TreeView2.SetTop(Griglia.Top()); });
  passo([&] { TreeView2.SetWidth(W - TreeView2.Left()); });
  for (Controllo* c : {static_cast<Controllo*>(&TreeView1), static_cast<Controllo*>(&GrigliaSDX)}) {
    passo([&] { c->SetHeight(TreeView2.Height()); });
    passo([&] { c->SetLeft(TreeView2.Left()); });
    passo([&] { c->SetTop(Griglia.Top()); });
    passo([&] { c->SetWidth(TreeView2.Width()); });
  }
  passo([&] { Frame7.SetLeft(W - Frame7.Width() - 50); });
}

void CopiaTCSTPT::Form_Unload() { ChiudiProgramma(); }

void CopiaTCSTPT::Fine_Click() { ChiudiProgramma(); }

void CopiaTCSTPT::ChiudiProgramma() {
  if (chiuso_) return;
  if (attese_ > 0) {
    // The waiting frame is answered as cancelled; the end comes once its handler is done.
    chiusura_richiesta_ = true;
    return;
  }
  chiuso_ = true;
  // Each step on its own: the end goes on whatever fails on the way.
  try {
    if (ListePreferiti.Visibile && ListePreferiti.Visibile()) {
      if (ListePreferiti.Nascondi) ListePreferiti.Nascondi();
      if (ListePreferiti.Scarica) ListePreferiti.Scarica();
    }
  } catch (...) {
  }
  try {
    Finestra.SetVisible(false);
  } catch (...) {
  }
  // Files are read and written whole inside the handlers: none is open here.
  try {
    servizi.TerminaProgramma();
  } catch (...) {
  }
}

}  // namespace quorvin
