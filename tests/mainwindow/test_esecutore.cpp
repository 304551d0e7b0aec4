// The runner is applied where the main window's events are wired: every event, whatever its
// handler, ends with the faces brought in step once, and a failure inside it goes to the
// handler's own report and no further.
#include <functional>
#include <string>

#include "BancoFinestra.h"

namespace quorvin::prova {
namespace {

struct Evento {
  const char* Nome;
  std::function<void(CopiaTCSTPT&)> Scatena;
};

void PrintTo(const Evento& e, std::ostream* os) { *os << e.Nome; }

// A started window without a list, and a face that counts how often it is brought in step.
class Esecutore : public FinestraAvviata {
 protected:
  Esecutore() { form.FacceInPasso.push_back({"Sonda", [this] { ++allineamenti; }}); }
  // The handlers meet an empty script on purpose: their failed dialogs are read here, not
  // counted against the test.
  void TearDown() override { servizi.Verifica(); }
  int allineamenti = 0;
};

class OgniEvento : public Esecutore, public ::testing::WithParamInterface<Evento> {};

TEST_P(OgniEvento, FiniscePortandoLeFacceInPassoUnaVolta) {
  GetParam().Scatena(form);
  EXPECT_EQ(allineamenti, 1);
  EXPECT_FALSE(form.Chiuso());
}

void Menu(CopiaTCSTPT& w, MenuItem CopiaTCSTPT::*voce) { (w.*voce).Click(); }

#define VOCE(nome) Evento{#nome, [](CopiaTCSTPT& w) { Menu(w, &CopiaTCSTPT::nome); }}
#define PULSANTE(nome) Evento{#nome, [](CopiaTCSTPT& w) { w.nome.Click(); }}

INSTANTIATE_TEST_SUITE_P(
    FinestraPrincipale, OgniEvento,
    ::testing::Values(
        VOCE(ApriFlashInput), VOCE(Salva), VOCE(ApriFlashOutput), VOCE(Azzera), VOCE(CaricaAggiuntiva),
        VOCE(Hundy), VOCE(Digiquest), VOCE(VisualizzaCanali), VOCE(VisualizzaTransponder),
        VOCE(VisualizzaPreferiti), VOCE(VisualizzaBouquet), VOCE(VediSDX), VOCE(About), VOCE(CercaCanale),
        VOCE(VaiAlCanale), VOCE(FormatoTesto), VOCE(DaEsportatoTesto), VOCE(FormatoFLASH), VOCE(DaEsportato),
        VOCE(StampaGriglia), VOCE(StampaSDX), VOCE(SDX), VOCE(ImportaTuttoSDX), VOCE(RicercaSDX),
        VOCE(CanaliDoppi), VOCE(ConvertiSR), VOCE(OrdinaPerBouquet), VOCE(RiportaAB), VOCE(InvertiSatelliti),
        VOCE(SpostaRadio), VOCE(ScaricaInternet), PULSANTE(Command5), PULSANTE(Command6), PULSANTE(Scarica),
        PULSANTE(Annulla3), PULSANTE(Command3), PULSANTE(Command4), PULSANTE(Continua), PULSANTE(Annulla2),
        PULSANTE(Command7), PULSANTE(Command1), PULSANTE(Command2), PULSANTE(Frame7), PULSANTE(ListaCanali),
        PULSANTE(Circa), PULSANTE(Label6), PULSANTE(Picture1), PULSANTE(NomeOutput), PULSANTE(TreeView1),
        PULSANTE(TreeView2),
        Evento{"Frame2.DblClick", [](CopiaTCSTPT& w) { w.Frame2.DblClick(); }},
        Evento{"Option2", [](CopiaTCSTPT& w) { w.Option2.Click(1); }},
        Evento{"Option4", [](CopiaTCSTPT& w) { w.Option4.Click(1); }},
        Evento{"Griglia.MouseDown", [](CopiaTCSTPT& w) { w.Griglia.MouseDown(PulsanteSinistro, 0); }},
        Evento{"Griglia.LeaveCell", [](CopiaTCSTPT& w) { w.Griglia.LeaveCell(); }},
        Evento{"Griglia.Scroll", [](CopiaTCSTPT& w) { w.Griglia.Scroll(); }},
        Evento{"Griglia.KeyDown", [](CopiaTCSTPT& w) { int k = 46; w.Griglia.KeyDown(k, 0); }},
        Evento{"GrigliaSDX.MouseDown", [](CopiaTCSTPT& w) { w.GrigliaSDX.MouseDown(PulsanteSinistro, 0); }},
        Evento{"Text4.KeyPress", [](CopiaTCSTPT& w) { int k = 13; w.Text4.KeyPress(k); }},
        Evento{"Text4.KeyDown", [](CopiaTCSTPT& w) { int k = 27; w.Text4.KeyDown(k, 0); }},
        Evento{"Combo1.KeyPress", [](CopiaTCSTPT& w) { int k = 13; w.Combo1.KeyPress(k); }},
        Evento{"Combo1.KeyDown", [](CopiaTCSTPT& w) { int k = 27; w.Combo1.KeyDown(k, 0); }},
        // A key whose command runs other commands' events: the faces still follow once.
        Evento{"Toolbar1.Canali", [](CopiaTCSTPT& w) { w.Toolbar1.ButtonClick("Canali"); }},
        Evento{"Toolbar1.CanaliXTransponder", [](CopiaTCSTPT& w) { w.Toolbar1.ButtonClick("CanaliXTransponder"); }}),
    [](const ::testing::TestParamInfo<Evento>& i) {
      std::string n = i.param.Nome;
      for (char& c : n)
        if (c == '.') c = '_';
      return n;
    });

#undef VOCE
#undef PULSANTE

TEST_F(Esecutore, FineChiudeSenzaPortareLeFacceInPasso) {
  form.Fine.Click();
  EXPECT_TRUE(form.Chiuso());
  EXPECT_EQ(allineamenti, 0);
}

// A failure inside a handler goes to the report its event was wired with; the report's own
// failure (the script has no answer for it either) is not reported again.
struct Rapporto {
  const char* Nome;
  std::function<void(CopiaTCSTPT&)> Scatena;
  const char* Testo;
};

void PrintTo(const Rapporto& r, std::ostream* os) { *os << r.Nome; }

class OgniRapporto : public Esecutore, public ::testing::WithParamInterface<Rapporto> {};

TEST_P(OgniRapporto, UnGuastoNelGestoreVaAlSuoRapporto) {
  // Nothing is scripted: the handler's first dialog fails, and so does the report.
  GetParam().Scatena(form);
  const auto messaggi = servizi.Messaggi();
  ASSERT_FALSE(messaggi.empty());
  EXPECT_EQ(messaggi.back(), GetParam().Testo);
  EXPECT_EQ(allineamenti, 1);
  const std::string guasti = servizi.Verifica();
  EXPECT_NE(guasti.find("unscripted"), std::string::npos) << guasti;
}

INSTANTIATE_TEST_SUITE_P(
    FinestraPrincipale, OgniRapporto,
    ::testing::Values(
        Rapporto{"Salva", [](CopiaTCSTPT& w) { w.Salva.Click(); }, "Salva - Errore non previsto"},
        Rapporto{"ApriFlashOutput", [](CopiaTCSTPT& w) { w.ApriFlashOutput.Click(); },
                 "ApriFashOutput - Errore non previsto"},
        Rapporto{"SDX", [](CopiaTCSTPT& w) { w.SDX.Click(); }, "SDX Errore non previsto"},
        Rapporto{"RicercaSDX", [](CopiaTCSTPT& w) { w.RicercaSDX.Click(); }, "RicercaSDX Errore non previsto"},
        Rapporto{"CercaCanale", [](CopiaTCSTPT& w) { w.CercaCanale.Click(); },
                 "Errore non previsto - Errore non previsto"},
        // Through the toolbar the command keeps its own report.
        Rapporto{"Toolbar1_Save", [](CopiaTCSTPT& w) { w.Toolbar1.ButtonClick("Save"); },
                 "ApriFashOutput - Errore non previsto"}),
    [](const ::testing::TestParamInfo<Rapporto>& i) { return std::string(i.param.Nome); });

}  // namespace
}  // namespace quorvin::prova
