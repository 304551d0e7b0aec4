// The Utilities commands on the main window: the view each one leaves shown with its marks,
// the duplicate panel against renumbering, the regrouping frame and the download.
#include "BancoFinestra.h"
#include "mainwindow/Collegamenti.h"
#include "data/Preferiti.h"
#include "tools/Riordino.h"
#include "tools/ScaricaSDX.h"
#include "support/ClicLista.h"

namespace quorvin::prova {
namespace {

class Utilita : public FinestraAvviata {
 protected:
  Utilita() {
    EXPECT_FALSE(form.ControllaOpzioni());
    dati->BloccoPreferiti = BloccoPreferiti({{{1, 3, 4, 6}}}, {"Uno"});
    dati->Transponder[5].Record = TransponderMHz(11000, false, 0);
    dati->Transponder[7].Record = TransponderConFlag(11500, 0x2B, 1, 1, 0, 0, 0);
    dati->Transponder[2].Record = TransponderMHz(12000, false, 0);
    dati->Transponder[5].CodiceBouquet = "03";
    dati->Transponder[7].CodiceBouquet = "01";
    dati->Transponder[2].CodiceBouquet = "03";
    C(1) = Canale("A", 5, 10, 100, 101);
    C(3) = Canale("B", 7, 11, 100, 101);
    C(4) = Canale("C", 2, 12, 100, 101);
    C(6) = Canale("D", 7, 11, 100, 101);  // a duplicate of B
    // As after opening an image.
    form.VisualizzaCanali.Click();
    form.AbilitaMenu();
    form.ConvertiSR.SetEnabled(true);
  }
  RecordCanale& C(int n) { return dati->Canali[static_cast<std::size_t>(n)]; }
  void VistaCanali() {
    if (!form.VisualizzaCanali.Checked()) form.VisualizzaCanali.Click();
  }
  void VistaTransponder() {
    if (!form.VisualizzaTransponder.Checked()) form.VisualizzaTransponder.Click();
  }
  void VerificaVistaCanali() {
    EXPECT_TRUE(form.VisualizzaCanali.Checked());
    EXPECT_FALSE(form.VisualizzaTransponder.Checked());
    EXPECT_EQ(form.Text1.Text(), "Canali");
    EXPECT_TRUE(form.TreeView2.Visible());
    EXPECT_FALSE(form.TreeView1.Visible());
    EXPECT_EQ(form.Griglia.Rows(), 3997);
  }
  void VerificaVistaTransponder() {
    EXPECT_TRUE(form.VisualizzaTransponder.Checked());
    EXPECT_FALSE(form.VisualizzaCanali.Checked());
    EXPECT_EQ(form.Text1.Text(), "Transponders");
    EXPECT_TRUE(form.TreeView1.Visible());
    EXPECT_FALSE(form.TreeView2.Visible());
    EXPECT_EQ(form.Griglia.Rows(), 255);
  }
};

TEST_F(Utilita, LOrdinamentoMostraLaVistaCanaliDaOgniVista) {
  VistaTransponder();
  servizi.AttendiInputBox("0", DomandaInizioOrdina)
      .AttendiMsgBox(Risposta::OK, MessaggioInizioOrdina)
      .AttendiInputBox("1", DomandaInizioOrdina);
  form.OrdinaPerBouquet.Scegli();
  VerificaVistaCanali();
  EXPECT_EQ(form.Griglia.TextMatrix(1, 1).substr(0, 1), "B");
  EXPECT_EQ(form.Griglia.TextMatrix(4, 1).substr(0, 1), "A");
  EXPECT_EQ(form.Griglia.TextMatrix(5, 1), "");
  // The favourites lists as they now stand: A, B, C, D are in 4, 1, 3, 2.
  std::vector<std::string> voci;
  for (const std::string& v : dati->Preferiti.List1[0]) voci.push_back(v.substr(0, 6));
  EXPECT_EQ(voci, (std::vector<std::string>{"0004 A", "0001 B", "0003 C", "0002 D"}));
  EXPECT_FALSE(servizi.ClessidraAttiva());
}

TEST_F(Utilita, OrdinamentoAnnullatoNonCambiaNulla) {
  VistaCanali();
  const auto prima = dati->Canali;
  servizi.AttendiInputBox("9", DomandaInizioOrdina).AttendiMsgBox(Risposta::Annulla, MessaggioInizioOrdina);
  form.OrdinaPerBouquet.Scegli();
  servizi.AttendiInputBox("");
  form.OrdinaPerBouquet.Scegli();
  EXPECT_EQ(dati->Canali, prima);
}

TEST_F(Utilita, IFlagELaConversioneMostranoLaVistaTransponder) {
  for (const auto comando : {&CopiaTCSTPT::InvertiSatelliti, &CopiaTCSTPT::RiportaAB,
                             &CopiaTCSTPT::ConvertiSR}) {
    VistaCanali();
    (form.*comando).Scegli();
    VerificaVistaTransponder();
  }
  // 0x2B inverted to 0x23 (SAT E), then brought to 0x03 (SAT A).
  EXPECT_EQ(dati->Transponder[7].Record.Flag(), 0x03);
  EXPECT_EQ(form.Griglia.TextMatrix(7, 9), "SAT A");
  // Code 0 (27500 with "SR 22000 come 2") is now code 2, shown with the same rate.
  EXPECT_EQ(dati->Transponder[7].Record.CodiceSR(), 2);
  EXPECT_EQ(form.Griglia.TextMatrix(7, 5), "27500");
}

// An opened image with its trees: after a utility they are those a fresh build from the tables gives.
class UtilitaAlberi : public FinestraAvviata {
 protected:
  UtilitaAlberi() { Apri(Immagine("ingresso.dat", 300, 36)); }
  std::vector<std::string> Alberi() const {
    std::vector<std::string> t;
    for (const TreeView* a : {&form.TreeView1, &form.TreeView2})
      for (int i = 1; i <= a->Count(); ++i)
        t.push_back(a->Key(i) + "|" + a->Text(i) + "|" + std::to_string(a->Parent(i)));
    return t;
  }
  Collegamenti collegamenti{form};
};

TEST_F(UtilitaAlberi, GliAlberiSeguonoLeTabelleDopoOgniUtilita) {
  for (const auto comando : {&CopiaTCSTPT::InvertiSatelliti, &CopiaTCSTPT::RiportaAB,
                             &CopiaTCSTPT::ConvertiSR}) {
    for (const bool canali : {true, false}) {
      if (canali && !form.VisualizzaCanali.Checked()) form.VisualizzaCanali.Click();
      if (!canali && !form.VisualizzaTransponder.Checked()) form.VisualizzaTransponder.Click();
      const auto prima = Alberi();
      (form.*comando).Scegli();
      const auto dopo = Alberi();
      form.CaricaTP();
      EXPECT_EQ(dopo, Alberi()) << canali;
      if (comando == &CopiaTCSTPT::InvertiSatelliti) {
        EXPECT_NE(prima, dopo) << canali;
      }
    }
  }
}

TEST_F(Utilita, IlPannelloDeiDoppiSparisceQuandoICanaliSiSpostano) {
  VistaCanali();
  servizi.AttendiMsgBox(Risposta::No, DomandaEscludiServizi).AttendiMsgBox(Risposta::OK, "Nr. canali doppi trovati :  1");
  form.CanaliDoppi.Scegli();
  ASSERT_TRUE(form.Frame7.Visible());
  ASSERT_EQ(form.ListaCanali.ListCount(), 1);
  EXPECT_EQ(form.ListaCanali.List(0), "0006 D");

  servizi.AttendiInputBox("1", DomandaInizioOrdina);
  form.OrdinaPerBouquet.Scegli();
  EXPECT_FALSE(form.Frame7.Visible());
  EXPECT_EQ(form.ListaCanali.ListCount(), 0);
}

TEST_F(Utilita, IlPannelloSparisceSeIlCanaleElencatoNonÈPiùAlSuoPosto) {
  servizi.AttendiMsgBox(Risposta::No).AttendiMsgBox(Risposta::OK);
  form.CanaliDoppi.Scegli();
  // Two inserts before slot 6 moved channel C there; the next command finds out.
  for (int k = 10; k > 2; --k) C(k) = C(k - 2);
  C(1).Svuota();
  C(2).Svuota();
  form.VisualizzaBouquet.Click();
  EXPECT_FALSE(form.Frame7.Visible());
  EXPECT_EQ(form.ListaCanali.ListCount(), 0);

  // A listed slot emptied by another command than the panel's own blanking: the panel goes too.
  servizi.AttendiMsgBox(Risposta::No).AttendiMsgBox(Risposta::OK);
  form.CanaliDoppi.Scegli();
  ASSERT_TRUE(form.Frame7.Visible());
  C(form.VociDoppi[0].Canale).Svuota();
  form.VisualizzaBouquet.Click();
  EXPECT_FALSE(form.Frame7.Visible());
}

TEST_F(Utilita, IlPannelloSparisceDopoUnOrdinamentoPerColonna) {
  servizi.AttendiMsgBox(Risposta::No).AttendiMsgBox(Risposta::OK);
  form.CanaliDoppi.Scegli();
  ASSERT_TRUE(form.Frame7.Visible());
  form.Griglia.PremiMouse(0, 3, PulsanteDestro);  // by SID, descending
  ASSERT_FALSE(form.GrigliaInOrdineSlot());
  EXPECT_FALSE(form.Frame7.Visible());
  EXPECT_EQ(form.ListaCanali.ListCount(), 0);
}

TEST_F(Utilita, EliminaSoloSeLoSlotTieneAncoraIlCanaleElencato) {
  VistaCanali();
  servizi.AttendiMsgBox(Risposta::No).AttendiMsgBox(Risposta::OK);
  form.CanaliDoppi.Scegli();
  ClicVoce(form.ListaCanali, 0);
  EXPECT_EQ(form.Griglia.TopRow(), 6);
  form.Command1.Clic();
  EXPECT_TRUE(C(6).Vuoto());
  EXPECT_EQ(form.Griglia.TextMatrix(6, 1), "");
  EXPECT_EQ(form.Griglia.ColoreSfondo(6, 3), ColoriVista::Vuoto);
  EXPECT_FALSE(C(3).Vuoto());
  // The entry stays listed and selected after its own blanking.
  EXPECT_TRUE(form.Frame7.Visible());
  EXPECT_TRUE(form.ListaCanali.Selected(0));

  // Another channel put in slot 6 behind the panel's back is not blanked, which is said, and the
  // panel goes.
  C(6) = Canale("E", 7, 99, 100, 101);
  servizi.AttendiMsgBox(Risposta::OK,
                        "Canali non eliminati: la loro posizione non contiene pi\xF9 il canale in elenco: 0006");
  form.Command1.Clic();
  EXPECT_FALSE(C(6).Vuoto());
  EXPECT_FALSE(form.Frame7.Visible());

  // Outside the channel view the panel refuses.
  C(6) = Canale("D", 7, 11, 100, 101);
  servizi.AttendiMsgBox(Risposta::No).AttendiMsgBox(Risposta::OK);
  form.CanaliDoppi.Scegli();
  ClicVoce(form.ListaCanali, 0);
  VistaTransponder();
  servizi.AttendiMsgBox(Risposta::OK, "Deve essere visibile la lista canali");
  form.Command1.Clic();
  EXPECT_FALSE(C(6).Vuoto());
}

// A channel the panel blanks is gone: its favourite entries leave with it, the others stay.
TEST_F(Utilita, UnCanaleEliminatoDalPannelloLasciaIPreferiti) {
  const std::string atteso = BloccoPreferiti({{{1, 3, 4}}}, {"Uno"});
  for (const bool tutti : {false, true}) {
    SCOPED_TRACE(tutti);
    C(6) = Canale("D", 7, 11, 100, 101);
    dati->BloccoPreferiti = BloccoPreferiti({{{1, 3, 4, 6}}}, {"Uno"});
    VistaCanali();
    servizi.AttendiMsgBox(Risposta::No).AttendiMsgBox(Risposta::OK);
    form.CanaliDoppi.Scegli();
    if (tutti) {
      servizi.AttendiMsgBox(Risposta::Si, "Sei sicuro di voler eliminare tutti i canali in elenco?");
      form.Command2.Clic();
    } else {
      ClicVoce(form.ListaCanali, 0);
      form.Command1.Clic();
    }
    ASSERT_TRUE(C(6).Vuoto());
    EXPECT_EQ(dati->BloccoPreferiti.substr(0, 8), atteso.substr(0, 8));
    EXPECT_TRUE(dati->BloccoPreferiti == atteso);
    EXPECT_EQ(servizi.Verifica(), "");
  }
}

TEST_F(Utilita, RaggruppaRifiutaELasciaIlFrameAperto) {
  VistaCanali();
  C(5) = Canale("R", 5, 1, 0, 300);
  C(9) = Canale("S", 5, 2, 0, 301);
  C(10) = Canale("T", 5, 3, 100, 302);  // a TV channel in the radio block
  servizi.AttendiPasso([&] {
    form.Text5.TestoUtente("9");
    form.Continua.Clic();
  });
  servizi.AttendiMsgBox(Risposta::OK, std::string(MessaggioDestinazioneOccupata) + "0010");
  servizi.AttendiPasso([&] {
    EXPECT_TRUE(form.RiorganizzaLista.Visible());
    form.Text5.TestoUtente("20");
    form.Check4[0].Commuta();
    form.Continua.Clic();
  });
  form.SpostaRadio.Scegli();
  EXPECT_FALSE(form.RiorganizzaLista.Visible());
  VerificaVistaCanali();
  // Radio 5 and 9 to 20 and 21; the others closed up from slot 1 (20 lies above the last).
  EXPECT_EQ(form.Griglia.TextMatrix(20, 1).substr(0, 1), "R");
  EXPECT_EQ(form.Griglia.TextMatrix(21, 1).substr(0, 1), "S");
  EXPECT_EQ(form.Griglia.TextMatrix(4, 1).substr(0, 1), "D");
  EXPECT_EQ(form.Griglia.TextMatrix(5, 1).substr(0, 1), "T");
  EXPECT_TRUE(C(6).Vuoto());

  VistaTransponder();
  form.SpostaRadio.Scegli();  // does nothing outside the channel view
  EXPECT_FALSE(form.RiorganizzaLista.Visible());
}

EsitoScaricamento Risposta200(std::string corpo) {
  EsitoScaricamento e;
  e.StatoHttp = 200;
  e.Dati = std::move(corpo);
  return e;
}

TEST_F(Utilita, ScaricaDaInternet) {
  cartella.Scrivi("SDX.INI", "http://uno/a.sdx\r\nhttp://due/b.sdx\r\n");
  const std::string file = File("scelto.sdx", "vecchio");
  std::vector<std::string> aperti;
  form.VisualizzaSDXScaricato = [&](const std::string& f, const std::string& satellite) {
    aperti.push_back(f + "|" + satellite);
  };
  // Outside the channel view.
  VistaTransponder();
  servizi.AttendiMsgBox(Risposta::OK, MessaggioInternetSenzaCanali);
  form.ScaricaInternet.Click();

  VistaCanali();
  // No address, then the second one; an error page first, the list next.
  for (const std::string pagina : {"<html>Errore</html>", "SATCODX103Satellite Uno    \rriga"}) {
    std::uint32_t focus = 0;
    servizi.AttendiPasso([&] {
      EXPECT_EQ(form.Combo3.ListCount(), 2);
      form.Combo3.TestoUtente("  ");
      focus = form.Combo3.RichiesteFocus();
      form.Scarica.Clic();
    });
    servizi.AttendiMsgBox(Risposta::OK, MessaggioIndirizzoMancante);
    servizi.AttendiPasso([&] {
      // The address box gets the keys back for the address.
      EXPECT_EQ(form.Combo3.RichiesteFocus(), focus + 1);
      form.Combo3.Scegli(1);
      form.Scarica.Clic();
    });
    servizi.AttendiFile(file, TitoloFileSDXOutput);
    servizi.Scaricamenti.Attendi(Risposta200(pagina));
    // The transfer's wait: the window lives on, the rest of it disabled.
    servizi.AttendiPasso([&] { EXPECT_EQ(form.Finestra.DialogoAttivo(), &form.FinestraSDX); });
    if (pagina[0] == '<') servizi.AttendiMsgBox(Risposta::OK, std::string(MessaggioErroreConnessione) + "http://due/b.sdx - " + DescrizioneNonSDX + pagina);
    form.ScaricaInternet.Click();
    EXPECT_FALSE(form.FinestraSDX.Visible());
    EXPECT_EQ(form.Finestra.DialogoAttivo(), nullptr);
    if (pagina[0] == '<') {
      EXPECT_EQ(cartella.Leggi("scelto.sdx"), "vecchio");
      EXPECT_TRUE(aperti.empty());
    }
  }
  EXPECT_EQ(cartella.Leggi("scelto.sdx"), "SATCODX103Satellite Uno    \r\nriga\r\n");
  EXPECT_EQ(aperti, std::vector<std::string>{file + "|Satellite Uno    "});
  EXPECT_FALSE(servizi.ClessidraAttiva());
  EXPECT_EQ(servizi.Scaricamenti.Verifica(), "");
}

TEST_F(Utilita, ChiudereLaFinestraAnnullaLoScaricamento) {
  const std::string file = File("scelto.sdx", "vecchio");
  bool aperto = false;
  form.VisualizzaSDXScaricato = [&](const std::string&, const std::string&) { aperto = true; };
  servizi.AttendiPasso([&] {
    form.Combo3.TestoUtente("http://uno/a.sdx");
    form.Scarica.Clic();
  });
  servizi.AttendiFile(file);
  servizi.Scaricamenti.Attendi(Risposta200("SATCODX"), 3);
  servizi.AttendiPasso([&] { form.Form_Unload(); });
  form.ScaricaInternet.Click();
  EXPECT_EQ(cartella.Leggi("scelto.sdx"), "vecchio");
  EXPECT_FALSE(aperto);
  EXPECT_TRUE(form.Chiuso());
  EXPECT_EQ(servizi.Scaricamenti.Verifica(), "");
}

}  // namespace
}  // namespace quorvin::prova
