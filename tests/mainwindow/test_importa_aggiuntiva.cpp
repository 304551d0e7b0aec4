// "Carica Flash aggiuntiva" driven through the main window: Frame8's choices, the staging grid
// they give, and the ways out that change nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BancoFinestra.h"
#include "data/Testo.h"
#include "staging/FlashAggiuntiva.h"
#include "support/ImageBuilder.h"

namespace quorvin {
namespace {

using namespace prova;

constexpr const char* TitoloAggiuntiva = "Selezionare la flash aggiuntiva da caricaredi input";

class Aggiuntiva : public FinestraAvviata {
 protected:
  void SetUp() override { Apri(Immagine("lista.dat", 300, 36)); }

  // A list channel of `satellite` whose kind is television (or radio).
  const RecordCanale& DellaLista(int satellite, bool tv) {
    for (int k = 1; k <= 300; ++k) {
      const RecordCanale& c = dati->Canali[static_cast<std::size_t>(k)];
      if (c.Vuoto() || c.Transponder() < 1 || c.Transponder() > 254) continue;
      if (dati->Transponder[c.Transponder()].Record.Satellite() != satellite) continue;
      if (tv ? c.VPID() != 65535 : (c.VPID() == 65535 && c.APID() != 65535)) return c;
    }
    ADD_FAILURE() << "no such channel in the list";
    return dati->Canali[1];
  }

  // Slots 1..8 of a TCS of 20 records:
  //  1 TV (A)  2 radio (A)  3 empty  4 service (B)  5 TV with VPID 0 (A)
  //  6 TV with a list channel's SID (A)  7 radio with a list channel's APID (B)  8 radio (B)
  std::string Seconda(bool conTPT = true) {
    const RecordCanale& tv = DellaLista(0, true);
    const RecordCanale& radio = DellaLista(1, false);
    std::vector<RecordCanale> c = {Canale("TV UNO", 1, 60001, 501, 601, 0x44),
                                   Canale("RADIO UNO", 2, 60002, 65535, 602),
                                   RecordCanale{},
                                   Canale("SERVIZIO", 3, 60003, 65535, 65535),
                                   Canale("VIDEO ZERO", 4, 60004, 0, 604),
                                   Canale("TV PRES", 1, tv.SID(), 700, 60100),
                                   Canale("RADIO PRES", 5, 60200, 65535, radio.APID()),
                                   Canale("RADIO B", 5, 60006, 65535, 606)};
    std::vector<RecordTransponder> tp = {
        TransponderMHz(11766, true, 0, 7, 318, 1, 5), TransponderMHz(10719, false, 0, 8, 318, 2, 0),
        TransponderMHz(12552, true, 1, 9, 1, 0, 4), TransponderMHz(11804, false, 0, 10, 318, 3, 3),
        TransponderMHz(11362, true, 1, 11, 1, 0, 1)};
    ImageBuilder b;
    b.TCS(1, 256, c, 20);
    if (conTPT) b.TPT(2, 256, tp, 5);
    return File("seconda.dat", b.Immagine());
  }

  // The command with `scelte` played while Frame8 waits, then "Continua".
  void Carica(const std::string& percorso, const std::function<void()>& scelte) {
    servizi.AttendiFile(percorso, TitoloAggiuntiva).AttendiPasso([&] {
      EXPECT_TRUE(form.Frame8.Visible());
      EXPECT_EQ(form.Finestra.DialogoAttivo(), &form.Frame8);
      scelte();
      form.Command3.Clic();
    });
    form.CaricaAggiuntiva.Scegli();
  }

  // Staging grid rows by name, "-" for an empty record.
  std::vector<std::string> Righe() const {
    std::vector<std::string> n;
    for (int r = 1; r < form.GrigliaSDX.Rows(); ++r) {
      const std::string nome = TrimDestra(form.GrigliaSDX.TextMatrix(r, 1));
      n.push_back(nome.empty() ? "-" : nome);
    }
    return n;
  }
  std::vector<std::string> CelleSDX() const {
    std::vector<std::string> c;
    for (int r = 0; r < form.GrigliaSDX.Rows(); ++r)
      for (int k = 0; k < form.GrigliaSDX.Cols(); ++k) c.emplace_back(form.GrigliaSDX.TextMatrix(r, k));
    return c;
  }
};

TEST_F(Aggiuntiva, EveryOptionCombinationStagesItsChannels) {
  const std::string seconda = Seconda();
  auto& f = form;
  struct Caso {
    const char* nome;
    std::function<void()> scelte;
    std::vector<std::string> attese;
  };
  auto tutti = [&f] { f.Option2[0].Scegli(); };
  auto sat = [&f](int i) { return [&f, i] { f.Option2[1].Scegli(); f.Combo2.Scegli(i); }; };
  auto cosa = [&f](int k) { f.Option3[k].Scegli(); };
  auto casella = [](CheckBoxes& c) { c[0].Commuta(); };
  const std::vector<Caso> casi = {
      {"tutto", [&] { tutti(); cosa(2); },
       {"TV UNO", "RADIO UNO", "-", "SERVIZIO", "VIDEO ZERO", "TV PRES", "RADIO PRES", "RADIO B"}},
      {"elimina vuoti", [&] { tutti(); cosa(2); casella(f.Check6); },
       {"TV UNO", "RADIO UNO", "SERVIZIO", "VIDEO ZERO", "TV PRES", "RADIO PRES", "RADIO B"}},
      {"elimina vuoti e mantieni", [&] { tutti(); cosa(2); casella(f.Check6); casella(f.Check7); },
       {"TV UNO", "RADIO UNO", "-", "SERVIZIO", "VIDEO ZERO", "TV PRES", "RADIO PRES", "RADIO B"}},
      {"solo radio: VPID 0 is television", [&] { tutti(); cosa(1); }, {"RADIO UNO", "RADIO PRES", "RADIO B"}},
      {"solo radio e mantieni", [&] { tutti(); cosa(1); casella(f.Check7); },
       {"-", "RADIO UNO", "-", "-", "-", "-", "RADIO PRES", "RADIO B"}},
      {"solo TV su SAT A", [&] { sat(0)(); cosa(0); }, {"TV UNO", "-", "VIDEO ZERO", "TV PRES"}},
      {"SAT B senza vuoti", [&] { sat(1)(); cosa(2); casella(f.Check6); }, {"SERVIZIO", "RADIO PRES", "RADIO B"}},
      {"escludi servizio", [&] { tutti(); cosa(2); casella(f.Check5); },
       {"TV UNO", "RADIO UNO", "-", "VIDEO ZERO", "TV PRES", "RADIO PRES", "RADIO B"}},
      // The service channel is compared by its APID (65535), which list services share.
      {"solo non in lista", [&] { tutti(); cosa(2); casella(f.Check8); },
       {"TV UNO", "RADIO UNO", "-", "VIDEO ZERO", "RADIO B"}},
      {"solo non in lista e mantieni", [&] { tutti(); cosa(2); casella(f.Check8); casella(f.Check7); },
       {"TV UNO", "RADIO UNO", "-", "VIDEO ZERO", "RADIO B"}},
  };
  const Istantanea lista(form);
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Carica(seconda, c.scelte);
    EXPECT_EQ(Righe(), c.attese);
    EXPECT_EQ(dati->NumRecordSDX, static_cast<int>(c.attese.size()));
    EXPECT_FALSE(form.Frame8.Visible());
    EXPECT_EQ(form.Finestra.DialogoAttivo(), nullptr);
    EXPECT_FALSE(servizi.ClessidraAttiva());
    // The list itself does not change; the staging pane and its menus are on.
    EXPECT_EQ(Istantanea(form).Canali, lista.Canali);
    EXPECT_EQ(Istantanea(form).Celle, lista.Celle);
    EXPECT_TRUE(form.GrigliaSDX.Visible());
    EXPECT_FALSE(form.TreeView2.Visible());
    EXPECT_TRUE(form.Label11.Visible());
    for (const MenuItem* m : {&form.RicercaSDX, &form.StampaSDX, &form.ImportaTuttoSDX, &form.VediSDX})
      EXPECT_TRUE(m->Enabled()) << m->Caption();
    EXPECT_TRUE(form.VediSDX.Checked());
    EXPECT_TRUE(form.CaricaAggiuntiva.Checked());
    EXPECT_EQ(dati->NumTransponder, lista.Numeri[3]);
  }
}

TEST_F(Aggiuntiva, StagedFieldsComeFromTheImageAndItsTransponders) {
  Carica(Seconda(), [&] {
    form.Option2[0].Scegli();
    form.Option3[2].Scegli();
  });
  const Grid& g = form.GrigliaSDX;
  EXPECT_EQ(g.TextMatrix(1, 0), "0001");
  EXPECT_EQ(g.TextMatrix(1, 3), "60001");
  EXPECT_EQ(g.TextMatrix(1, 9), "44");
  EXPECT_EQ(g.TextMatrix(1, 10), "SAT A");
  EXPECT_EQ(TrimDestra(g.TextMatrix(1, 11)), "11766");
  EXPECT_EQ(TrimDestra(g.TextMatrix(4, 11)), "12552");
  EXPECT_EQ(g.TextMatrix(4, 10), "SAT B");
  EXPECT_EQ(dati->RecordSDX[1].FEC(), "0");  // FEC code 5 ("Auto")
  // Without a transponder section every frequency reads 0.
  Carica(Seconda(false), [&] {
    form.Option2[0].Scegli();
    form.Option3[2].Scegli();
  });
  EXPECT_EQ(TrimDestra(g.TextMatrix(1, 11)), "0");
  EXPECT_EQ(TrimDestra(g.TextMatrix(8, 11)), "0");
}

TEST_F(Aggiuntiva, MissingChoicesAskAgainAndOnlyListedKeysCount) {
  const std::string seconda = Seconda();
  servizi.AttendiFile(seconda, TitoloAggiuntiva)
      .AttendiPasso([&] {
        // The boxes start cleared and the satellite list holds the keys of Bouquets.txt.
        EXPECT_EQ(form.Option2.Scelto(), -1);
        EXPECT_EQ(form.Option3.Scelto(), -1);
        EXPECT_FALSE(form.Combo2.Enabled());
        EXPECT_FALSE(form.Label1.Enabled());
        ASSERT_EQ(form.Combo2.ListCount(), 2);
        EXPECT_EQ(form.Combo2.List(1), "SAT B");
        form.Command3.Clic();
      })
      .AttendiMsgBox(Risposta::OK, MessaggioSatellitiAggiuntiva)
      .AttendiMsgBox(Risposta::OK, MessaggioCosaAggiuntiva)
      .AttendiPasso([&] {
        EXPECT_TRUE(form.Frame8.Visible());
        form.Option2[1].Scegli();
        EXPECT_TRUE(form.Combo2.Enabled());
        EXPECT_TRUE(form.Label1.Enabled());
        form.Combo2.TestoUtente("SAT Z");
        form.Option3[0].Scegli();
        form.Command3.Clic();
      })
      .AttendiMsgBox(Risposta::OK, MessaggioSatellitiAggiuntiva)
      .AttendiPasso([&] {
        EXPECT_EQ(form.Option3.Scelto(), 0);  // the choices stay
        form.Combo2.TestoUtente("SAT B");
        form.Option3[2].Scegli();
        form.Command3.Clic();
      });
  form.CaricaAggiuntiva.Scegli();
  EXPECT_EQ(Righe(), (std::vector<std::string>{"SERVIZIO", "RADIO PRES", "RADIO B"}));
}

TEST_F(Aggiuntiva, CancelAndRefusalsLeaveTheStagingAsItWas) {
  const std::string seconda = Seconda();
  Carica(seconda, [&] {
    form.Option2[0].Scegli();
    form.Option3[1].Scegli();
  });
  const std::vector<std::string> prima = CelleSDX();
  const Istantanea lista(form);
  const int num = dati->NumRecordSDX;
  auto uguale = [&] {
    EXPECT_EQ(CelleSDX(), prima);
    EXPECT_TRUE(Istantanea(form) == lista);
    EXPECT_EQ(dati->NumRecordSDX, num);
    EXPECT_FALSE(form.Frame8.Visible());
    EXPECT_EQ(form.Finestra.DialogoAttivo(), nullptr);
    EXPECT_FALSE(servizi.ClessidraAttiva());
  };
  // "Annulla" after changing every choice.
  servizi.AttendiFile(seconda, TitoloAggiuntiva).AttendiPasso([&] {
    form.Option2[0].Scegli();
    form.Option3[2].Scegli();
    form.Check6[0].Commuta();
    form.Command4.Clic();
  });
  form.CaricaAggiuntiva.Scegli();
  uguale();
  EXPECT_TRUE(form.CaricaAggiuntiva.Checked());
  // A cancelled dialog, a missing file, a file of another size.
  servizi.AttendiFile("");
  form.CaricaAggiuntiva.Scegli();
  servizi.AttendiFile(cartella.File("manca.dat"))
      .AttendiMsgBox(Risposta::OK, "Impossibile leggere il file " + cartella.File("manca.dat") + " - Impossibile trovare il file");
  form.CaricaAggiuntiva.Scegli();
  servizi.AttendiFile(cartella.Percorso())
      .AttendiMsgBox(Risposta::OK, "Impossibile leggere il file " + cartella.Percorso() + " - Errore di accesso al percorso/file");
  form.CaricaAggiuntiva.Scegli();
  servizi.AttendiFile(File("corta.dat", "xyz"))
      .AttendiMsgBox(Risposta::OK, std::string(MessaggioDimensioneErrata) + " 3");
  form.CaricaAggiuntiva.Scegli();
  EXPECT_EQ(servizi.Mostrati().back().Titolo, "Errore FLASH di Input");
  uguale();
  // Closing the window while Frame8 waits answers it as cancelled.
  servizi.AttendiFile(seconda, TitoloAggiuntiva).AttendiPasso([&] { form.Form_Unload(); });
  form.CaricaAggiuntiva.Scegli();
  EXPECT_EQ(dati->NumRecordSDX, num);
  EXPECT_TRUE(form.Chiuso());
}

TEST_F(Aggiuntiva, OnlyWithTheChannelView) {
  form.VisualizzaTransponder.Scegli();
  const Istantanea prima(form);
  servizi.AttendiMsgBox(Risposta::OK,
                        "Per caricare una FLASH aggiuntiva deve essere visibile la griglia dei canali");
  form.CaricaAggiuntiva.Scegli();
  EXPECT_TRUE(Istantanea(form) == prima);
}

}  // namespace
}  // namespace quorvin
