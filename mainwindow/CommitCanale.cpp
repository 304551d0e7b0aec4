// Storing an edited grid row back into its channel or transponder slot.
#include "data/Modifica.h"
#include "data/OperazioniCanali.h"
#include "mainwindow/CopiaTCSTPT.h"

namespace quorvin {

namespace {

TestiRiga TestiDellaRiga(const Grid& g, int r) {
  TestiRiga t;
  for (int c = 0; c < 11 && c < g.Cols(); ++c) t[static_cast<std::size_t>(c)] = g.TextMatrix(r, c);
  return t;
}

}  // namespace

void CopiaTCSTPT::ModificaCanale() {
  const int r = Griglia.Row();
  if (r < 1 || Griglia.Cols() < 11) return;
  const EsitoCanale e = CanaleDaTesti(dati, TestiDellaRiga(Griglia, r));
  if (e.Errore.empty()) {
    RecordCanale& slot = dati.Canali[static_cast<std::size_t>(e.Canale)];
    if (e.Svuota) {
      slot.Svuota();
      // The channel is gone: its entries leave the lists, or a channel stored here later
      // would inherit them.
      DimenticaPreferiti(dati, e.Canale, e.Canale);
    } else {
      slot = e.Record;
    }
    // The trees and the favourites window name the channel as the slot now holds it.
    SegnaFacceDaAllineare();
  } else {
    servizi.MsgBox(e.Errore);
    if (e.Canale == 0) return;
  }
  // Stored or refused, the row shows what the slot holds: a value cut or refused stays in no
  // cell to be stored by a later Enter.
  MostraRigaCanale(r);
  Griglia.SetCol(10);
}

void CopiaTCSTPT::ModificaTransponder() {
  const int r = Griglia.Row();
  const int c = Griglia.Col();
  if (r < 1 || Griglia.Cols() < 11) return;
  const EsitoTransponder e = TransponderDaTesti(dati, TestiDellaRiga(Griglia, r));
  if (e.Errore.empty()) {
    ApplicaTransponder(dati, e);
    // The trees show the transponder's details.
    SegnaFacceDaAllineare();
  } else {
    servizi.MsgBox(e.Errore);
  }
  // Stored or refused, the row shows what the slot holds, as a channel row does.
  MostraRigaTransponder(r);
  Griglia.SetCol(c);
}

}  // namespace quorvin
