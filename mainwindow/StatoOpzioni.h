#pragma once
// What the options check changes before a command has read anything: the counters, the
// symbol-rate tables, the favourites menu and the grid's row count. A command that ends without
// loading a list (a cancelled or refused file) puts them back, so nothing visible changes.
#include <array>
#include <cstdint>
#include <string>

#include "mainwindow/CopiaTCSTPT.h"

namespace quorvin {

class StatoOpzioni {
 public:
  explicit StatoOpzioni(const CopiaTCSTPT& w)
      : NumCanali(w.dati.NumCanali),
        MaxCanali(w.dati.MaxCanali),
        TipoFlash(w.dati.TipoFlash),
        NumTransponder(w.dati.NumTransponder),
        NumSR(w.dati.NumSR),
        TabellaSRInput(w.dati.TabellaSRInput),
        TabellaSROutput(w.dati.TabellaSROutput),
        ListaSR(w.dati.ListaSR),
        PreferitiAbilitato(w.VisualizzaPreferiti.Enabled()),
        Righe(w.Griglia.Rows()),
        Cima(w.Griglia.TopRow()),
        Riga(w.Griglia.Row()),
        Colonna(w.Griglia.Col()),
        RigaSel(w.Griglia.RowSel()),
        ColonnaSel(w.Griglia.ColSel()) {}

  void Ripristina(CopiaTCSTPT& w) const {
    Dati& d = w.dati;
    d.NumCanali = NumCanali;
    d.MaxCanali = MaxCanali;
    d.TipoFlash = TipoFlash;
    d.NumTransponder = NumTransponder;
    d.NumSR = NumSR;
    d.TabellaSRInput = TabellaSRInput;
    d.TabellaSROutput = TabellaSROutput;
    d.ListaSR = ListaSR;
    w.VisualizzaPreferiti.SetEnabled(PreferitiAbilitato);
    Grid& g = w.Griglia;
    const int ora = g.Rows();
    if (ora == Righe) return;
    g.SetRows(Righe);
    if (ora > Righe || !w.VisualizzaCanali.Checked()) return;
    // Rows the check cut off took their texts with them: the channel view draws them again,
    // and the grid is put back where the user left it.
    w.VisualizzaCan();
    auto passo = [](const auto& f) {
      try {
        f();
      } catch (...) {
      }
    };
    passo([&] { g.SetRow(Riga); });
    passo([&] { g.SetCol(Colonna); });
    passo([&] { g.SetRowSel(RigaSel); });
    passo([&] { g.SetColSel(ColonnaSel); });
    passo([&] { g.SetTopRow(Cima); });
  }

 private:
  std::int16_t NumCanali = 0, MaxCanali = 0, TipoFlash = 0, NumTransponder = 0, NumSR = 0;
  std::string TabellaSRInput, TabellaSROutput;
  std::array<std::string, 17> ListaSR;
  bool PreferitiAbilitato = false;
  int Righe = 0, Cima = 0, Riga = 0, Colonna = 0, RigaSel = 0, ColonnaSel = 0;
};

// Puts the options back when it goes, unless the command loaded a list (Tieni) or they were
// put back already (Ripristina: before a refusal is shown, so the message stands over the
// window as it was).
class RipristinoOpzioni {
 public:
  explicit RipristinoOpzioni(CopiaTCSTPT& w) : w_(w), stato_(w) {}
  ~RipristinoOpzioni() {
    try {
      Ripristina();
    } catch (...) {  // the command's own end is not reported twice
    }
  }
  RipristinoOpzioni(const RipristinoOpzioni&) = delete;
  RipristinoOpzioni& operator=(const RipristinoOpzioni&) = delete;
  void Tieni() { fatto_ = true; }
  void Ripristina() {
    if (fatto_) return;
    fatto_ = true;
    stato_.Ripristina(w_);
  }

 private:
  CopiaTCSTPT& w_;
  StatoOpzioni stato_;
  bool fatto_ = false;
};

}  // namespace quorvin
