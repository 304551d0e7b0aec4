#pragma once
// What the import commands hold for their length and give back on every way out: the hourglass,
// a grid's redrawing, a frame shown as a dialog.
#include "platform/Controlli.h"
#include "platform/Grid.h"
#include "platform/Servizi.h"

namespace quorvin {

class ConClessidra {
 public:
  explicit ConClessidra(Servizi& s) : servizi_(s) { servizi_.Clessidra(true); }
  ~ConClessidra() {
    try {
      servizi_.Clessidra(false);
    } catch (...) {
    }
  }
  ConClessidra(const ConClessidra&) = delete;
  ConClessidra& operator=(const ConClessidra&) = delete;

 private:
  Servizi& servizi_;
};

class RidisegnoSospeso {
 public:
  explicit RidisegnoSospeso(Grid& g) : griglia_(g), prima_(g.Redraw()) { griglia_.SetRedraw(false); }
  ~RidisegnoSospeso() {
    try {
      griglia_.SetRedraw(prima_);
    } catch (...) {
    }
  }
  RidisegnoSospeso(const RidisegnoSospeso&) = delete;
  RidisegnoSospeso& operator=(const RidisegnoSospeso&) = delete;

 private:
  Grid& griglia_;
  bool prima_;
};

class FrameMostrato {
 public:
  explicit FrameMostrato(Frame& f) : frame_(f) { frame_.SetVisible(true); }
  ~FrameMostrato() {
    try {
      frame_.SetVisible(false);
    } catch (...) {
    }
  }
  FrameMostrato(const FrameMostrato&) = delete;
  FrameMostrato& operator=(const FrameMostrato&) = delete;

 private:
  Frame& frame_;
};

}  // namespace quorvin
