// The frames' answers and waits, the About box and the summary panel.
#include "BancoFinestra.h"

namespace quorvin::prova {
namespace {

using Frames = FinestraAvviata;

TEST_F(Frames, ButtonsOnlyStoreTheirAnswer) {
  struct Caso {
    CommandButton* Pulsante;
    Frame* Riquadro;
    int Risposta;
  };
  const Caso casi[] = {
      {&form.Command5, &form.SelezioneStampa, 1}, {&form.Command6, &form.SelezioneStampa, 2},
      {&form.Scarica, &form.FinestraSDX, 1},      {&form.Annulla3, &form.FinestraSDX, 2},
      {&form.Command3, &form.Frame8, 1},          {&form.Command4, &form.Frame8, 2},
      {&form.Continua, &form.RiorganizzaLista, 1}, {&form.Annulla2, &form.RiorganizzaLista, 2},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.Pulsante->Caption());
    c.Riquadro->SetVisible(true);
    form.SceltaFrame = 0;
    c.Pulsante->Clic();
    EXPECT_EQ(form.SceltaFrame, c.Risposta);
    EXPECT_TRUE(c.Riquadro->Visible());  // the owner hides it, not the button
    c.Riquadro->SetVisible(false);
  }
  EXPECT_FALSE(form.FlagUscita);
  form.Command7.Clic();
  EXPECT_TRUE(form.FlagUscita);
  EXPECT_EQ(servizi.TerminazioniRichieste(), 0);  // the OK alone ends nothing
}

TEST_F(Frames, AWaitPumpsUntilAnsweredAndNeverReadsAStaleAnswer) {
  form.Command5.Clic();  // clicked while nothing waits
  ASSERT_EQ(form.SceltaFrame, 1);
  servizi.AttendiPasso([&] {
    EXPECT_EQ(form.SceltaFrame, 0);
    EXPECT_EQ(form.Finestra.DialogoAttivo(), &form.SelezioneStampa);
  });
  servizi.AttendiPasso();
  servizi.AttendiPasso([&] { form.Command6.Clic(); });
  EXPECT_EQ(form.AttendiFrame(form.SelezioneStampa), 2);
  EXPECT_EQ(servizi.PassiRimasti(), 0);
  EXPECT_EQ(form.Finestra.DialogoAttivo(), nullptr);

  // An owner that rejects the fields waits again on the same frame.
  servizi.AttendiPasso([&] { form.Continua.Clic(); });
  EXPECT_EQ(form.AttendiFrame(form.RiorganizzaLista), 1);
  servizi.AttendiPasso([&] { form.Annulla2.Clic(); });
  EXPECT_EQ(form.AttendiFrame(form.RiorganizzaLista), 2);
}

TEST_F(Frames, ClosingTheWindowDuringAWaitAnswersCancel) {
  servizi.AttendiPasso([&] {
    form.Form_Unload();
    EXPECT_EQ(servizi.TerminazioniRichieste(), 0);  // not while the owner still runs
  });
  EXPECT_EQ(form.AttendiFrame(form.FinestraSDX), 2);
  EXPECT_EQ(form.Finestra.DialogoAttivo(), nullptr);
  // A wait asked for after the close does not wait at all.
  EXPECT_EQ(form.AttendiFrame(form.Frame8), 2);
  EXPECT_EQ(servizi.PassiRimasti(), 0);
}

TEST_F(Frames, AboutBoxAndSummaryPanelShowAndHide) {
  form.About.Scegli();
  EXPECT_TRUE(form.Circa.Visible());
  form.About.Scegli();
  EXPECT_FALSE(form.Circa.Visible());
  for (Controllo* dentro : {static_cast<Controllo*>(&form.Circa), static_cast<Controllo*>(&form.Label6),
                            static_cast<Controllo*>(&form.Picture1)}) {
    form.About.Scegli();
    ASSERT_TRUE(form.Circa.Visible());
    dentro->Clic();
    EXPECT_FALSE(form.Circa.Visible());
  }

  form.Frame2.SetVisible(true);
  form.Frame2.DoppioClic();
  EXPECT_FALSE(form.Frame2.Visible());
  form.Frame2.SetVisible(true);
  form.NomeOutput.Clic();
  EXPECT_FALSE(form.Frame2.Visible());
  EXPECT_EQ(form.Label2.Caption(), "Sono sate caricate");
  EXPECT_EQ(form.Label4.Caption(), "Sezioni TPT");
}

}  // namespace
}  // namespace quorvin::prova
