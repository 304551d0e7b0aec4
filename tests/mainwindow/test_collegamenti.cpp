// The links between the main window and the parts wired in from outside.
#include "mainwindow/Collegamenti.h"

#include <gtest/gtest.h>

#include "BancoFinestra.h"

namespace quorvin {
namespace {

class Collegata : public prova::FinestraAvviata {
 protected:
  // The member initialisers below run before this body, so collegamenti already exists when Apri
  // opens the image.
  Collegata() {
    Apri(Immagine("flash.dat", 300, 36));
    EXPECT_TRUE(form.ApriFlashInput.Checked());
  }
  Collegamenti collegamenti{form};
  // Refers to a member of collegamenti, so it must stay declared after it.
  ListePreferiti& preferiti = collegamenti.Preferiti;
};

TEST_F(Collegata, LaVistaCanaliCostruisceGliAlberiEIlClicScorreLaGriglia) {
  // The open above ran before the link: the channel view again, now with its trees.
  form.VisualizzaCanali.Scegli();
  form.VisualizzaCanali.Scegli();
  ASSERT_GT(form.TreeView2.Count(), 100);
  ASSERT_GT(form.TreeView1.Count(), 1000);
  EXPECT_EQ(form.TreeView1.IndiceDaId(form.NodoCorrente), form.TreeView1.Count());
  // Indice gives 0 for a key that is not in the tree, which is why the check comes before the
  // click.
  const int nodo = form.TreeView1.Indice("CAN0123");
  ASSERT_NE(nodo, 0);
  form.TreeView1.ClicNodo(nodo);
  EXPECT_EQ(form.Griglia.TopRow(), 123);
  form.TreeView2.ClicNodo(form.TreeView2.Indice("BO007"));  // a transponder, in the channel view
  EXPECT_EQ(form.Griglia.TopRow(), 123);
  // The same node moves the grid only once the rows are transponders: BO007 then brings up row 7,
  // where before the grid stayed on 123.
  form.VisualizzaTransponder.Scegli();
  form.TreeView2.ClicNodo(form.TreeView2.Indice("BO007"));
  EXPECT_EQ(form.Griglia.TopRow(), 7);
}

TEST_F(Collegata, VisualizzaPreferitiMostraRiempieENascondeLaFinestra) {
  form.VisualizzaPreferiti.Scegli();
  EXPECT_TRUE(preferiti.Visible());
  EXPECT_TRUE(form.VisualizzaPreferiti.Checked());
  EXPECT_EQ(preferiti.List1[0].ListCount(), static_cast<int>(dati->Preferiti.List1[0].size()));
  EXPECT_GT(preferiti.List1[0].ListCount(), 0);
  EXPECT_EQ(preferiti.Label1[0].Caption(), dati->Preferiti.Label1[0]);
  form.VisualizzaPreferiti.Scegli();
  EXPECT_FALSE(preferiti.Visible());
  EXPECT_FALSE(form.VisualizzaPreferiti.Checked());

  form.VisualizzaPreferiti.Scegli();
  // Closing the program also empties the lists on the window; the earlier check proves they had
  // entries.
  form.ChiudiProgramma();
  EXPECT_FALSE(preferiti.Visible());
  EXPECT_FALSE(form.VisualizzaPreferiti.Checked());
  EXPECT_EQ(preferiti.List1[0].ListCount(), 0);
}

}  // namespace
}  // namespace quorvin
