// The road every outermost command ends with: whatever a command of the main window does to the
// favourites block, the favourites window shown beside it equals the tables afterwards.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <algorithm>

#include "BancoFinestra.h"
#include "data/Flash.h"
#include "data/Numeri.h"
#include "data/Preferiti.h"
#include "data/ScambioFls.h"
#include "data/ScambioTesto.h"
#include "mainwindow/Collegamenti.h"
#include "support/ClicLista.h"

namespace quorvin::prova {
namespace {

// What a favourites window, or its working copy, holds.
struct Liste {
  std::array<std::vector<std::string>, 8> Voci;
  std::array<std::string, 8> Nomi;
  std::array<int, 8> Selezione{};
  bool operator==(const Liste&) const = default;
};

Liste Mostrate(const ListePreferiti& f) {
  Liste l;
  for (std::size_t k = 0; k < 8; ++k) {
    for (int i = 0; i < f.List1[k].ListCount(); ++i) l.Voci[k].push_back(f.List1[k].List(i));
    l.Nomi[k] = f.Label1[k].Caption();
    l.Selezione[k] = f.List1[k].ListIndex();
  }
  return l;
}

Liste DellaCopia(const FinestraPreferitiDati& p) {
  Liste l{p.List1, p.Label1, p.ListIndex};
  for (std::size_t k = 0; k < 8; ++k)
    if (l.Selezione[k] >= static_cast<int>(l.Voci[k].size())) l.Selezione[k] = -1;
  return l;
}

// What the block gives: CaricaFormPreferiti on a copy of the tables with a cleared working copy.
Liste DelBlocco(const Dati& d) {
  auto copia = std::make_unique<Dati>(d);
  copia->Preferiti = FinestraPreferitiDati{};
  CaricaFormPreferiti(*copia);
  return DellaCopia(copia->Preferiti);
}

// The tables an image gives on a fresh load.
std::unique_ptr<Dati> Caricate(const std::string& immagine) {
  auto d = NuoviDati();
  CaricaFlash(*d, immagine, 0);
  return d;
}

// An image of 120 channels whose lists and names differ from the first image's.
ContenutoImmagine Seconda() {
  ContenutoImmagine c = ContenutoRealistico(120, 10);
  c.Liste = {{{4, 9, 17, 33}, {50, 60}, {}, {7}, {}, {}, {}, {1, 2}}};
  c.Nomi = {"NUOVA", "ALTRA", "", "QUATTRO", "", "", "", "OTTO"};
  c.Preferiti = BloccoPreferiti(c.Liste, c.Nomi);
  return c;
}

ContenutoImmagine SenzaPreferiti() {
  ContenutoImmagine c = ContenutoRealistico(200, 20);
  c.Preferiti.assign(LunghezzaPreferitiIniziale, '\0');
  return c;
}

// A first image loaded, the favourites window shown with entries selected in two lists.
class ConPreferiti : public FinestraAvviata {
 public:
  // For the table of commands below.
  using BancoFinestra::cartella;
  using BancoFinestra::dati;
  using BancoFinestra::File;
  using BancoFinestra::form;
  using BancoFinestra::servizi;

  ConPreferiti() {
    Apri(File("a.dat", ImmagineRealistica(2, ContenutoRealistico(300, 36))));
    form.VisualizzaPreferiti.Scegli();
    Seleziona(0, 2);
    Seleziona(3, 1);
    EXPECT_TRUE(finestra.Visible());
    EXPECT_EQ(finestra.List1[0].ListIndex(), 2);
  }

  void Seleziona(int k, int i) {
    finestra.List1[static_cast<std::size_t>(k)].PremiMouse(PulsanteSinistro);
    ClicVoce(finestra.List1[static_cast<std::size_t>(k)], i);
  }
  void ApriAncora(const std::string& percorso) {
    servizi.AttendiMsgBox(Risposta::No, "Si desidera accodare la nuova Flash a quella gi\xE0 caricata?")
        .AttendiFile(percorso, TitoloInput);
    form.ApriFlashInput.Scegli();
  }
  void SalvaCome(const std::string& percorso) {
    servizi.AttendiFile(percorso, TitoloOutput);
    form.ApriFlashOutput.Scegli();
  }
  void ImportaFls(const std::string& percorso) {
    servizi.AttendiFile(percorso, "Selezionare il file di da importare");
    form.DaEsportato.Scegli();
  }
  // A ".fls" file of the second image's channels without favourites data.
  std::string FlsSenzaBlocco() {
    auto d = Caricate(ImmagineRealistica(2, b));
    d->BloccoPreferiti.clear();
    return File("vuoto.fls", EsportaFls(*d));
  }

  // The window shows the working copy, and the working copy is what the block gives.
  void VerificaInPasso() {
    EXPECT_EQ(Mostrate(finestra), DellaCopia(dati->Preferiti)) << "the window differs from its working copy";
    const Liste attese = DelBlocco(*dati);
    EXPECT_EQ(dati->Preferiti.List1, attese.Voci) << "the working copy differs from the block";
    EXPECT_EQ(dati->Preferiti.Label1, attese.Nomi) << "the working copy differs from the block";
  }

  Collegamenti collegamenti{form};
  ListePreferiti& finestra = collegamenti.Preferiti;
  ContenutoImmagine b = Seconda();
  std::string immagineB = File("b.dat", ImmagineRealistica(2, b));
};

struct Caso {
  const char* Nome;
  std::function<void(ConPreferiti&)> Esegui;
  bool Tenute = false;  // the block and the window stay as they were
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.Nome; }

class Comando : public ConPreferiti, public ::testing::WithParamInterface<Caso> {};

TEST_P(Comando, LaFinestraPreferitiMostraLeTabelle) {
  const std::string blocco = dati->BloccoPreferiti;
  const Liste prima = Mostrate(finestra);
  GetParam().Esegui(*this);
  EXPECT_TRUE(finestra.Visible());
  EXPECT_EQ(Mostrate(finestra), DellaCopia(dati->Preferiti)) << "the window differs from its working copy";
  if (GetParam().Tenute) {
    EXPECT_EQ(dati->BloccoPreferiti, blocco);
    EXPECT_EQ(Mostrate(finestra), prima);
  } else {
    VerificaInPasso();
  }
}

const Caso Casi[] = {
    {"ApreUnaSecondaImmagine", [](ConPreferiti& t) { t.ApriAncora(t.immagineB); }},
    {"ApreUnImmagineSenzaPreferiti",
     [](ConPreferiti& t) { t.ApriAncora(t.File("senza.dat", ImmagineRealistica(2, SenzaPreferiti()))); }},
    {"AccodaUnaSecondaImmagine",
     [](ConPreferiti& t) {
       t.servizi.AttendiMsgBox(Risposta::Si)
           .AttendiMsgBox(Risposta::Si)
           .AttendiFile(t.immagineB, TitoloInput);
       t.form.ApriFlashInput.Scegli();
     },
     true},
    {"SalvaComeInUnAltraImmagine",
     [](ConPreferiti& t) { t.SalvaCome(t.File("uscita.dat", ImmagineRealistica(2, Seconda()))); }},
    {"Salva", [](ConPreferiti& t) { t.form.Salva.Scegli(); }},
    {"SalvaComeDopoUnImportSenzaBlocco",
     [](ConPreferiti& t) {
       t.ImportaFls(t.FlsSenzaBlocco());
       t.SalvaCome(t.File("uscita.dat", ImmagineRealistica(2, ContenutoRealistico(300, 36))));
     }},
    {"SalvaDopoUnImportSenzaBlocco",
     [](ConPreferiti& t) {
       t.ImportaFls(t.FlsSenzaBlocco());
       t.form.Salva.Scegli();
     }},
    {"Azzera",
     [](ConPreferiti& t) {
       t.servizi.AttendiMsgBox(Risposta::OK, "Sono stati azzerati  300 Canali");
       t.form.Azzera.Scegli();
     },
     true},
    {"EsportazioneFlsAnnullata",
     [](ConPreferiti& t) {
       t.servizi.AttendiMsgBox(Risposta::No)
           .AttendiFile(t.immagineB, TitoloInput)
           .AttendiFile("", "Selezionare il file di output");
       t.form.FormatoFLASH.Scegli();
     }},
    {"EsportazioneFls",
     [](ConPreferiti& t) {
       t.servizi.AttendiMsgBox(Risposta::No)
           .AttendiFile(t.immagineB, TitoloInput)
           .AttendiFile(t.cartella.File("b.fls"));
       t.form.FormatoFLASH.Scegli();
     }},
    {"ImportaTesto",
     [](ConPreferiti& t) {
       const std::string file = t.File("b.txt", EsportaTesto(*Caricate(ImmagineRealistica(2, Seconda()))));
       t.servizi.AttendiFile(file, "Selezionare il file di testo contenente i CANALI e i TRANSPONDERS");
       t.form.DaEsportatoTesto.Scegli();
     }},
    {"ImportaFls",
     [](ConPreferiti& t) {
       t.ImportaFls(t.File("b.fls", EsportaFls(*Caricate(ImmagineRealistica(2, Seconda())))));
     }},
    {"EsportaTesto",
     [](ConPreferiti& t) {
       t.servizi.AttendiFile(t.cartella.File("a.txt"), "Selezionare il file di output");
       t.form.FormatoTesto.Scegli();
     }},
    {"VistaTransponder", [](ConPreferiti& t) { t.form.Toolbar1.Premi("TRANSPONDERS"); }},
    {"OrdinaPerBouquet",
     [](ConPreferiti& t) {
       // The channels of transponder 1 go last: every later channel moves up.
       t.dati->Transponder[1].CodiceBouquet = "\xFF\xFF";
       const std::string prima = t.dati->BloccoPreferiti;
       t.servizi.AttendiInputBox("1");
       t.form.OrdinaPerBouquet.Scegli();
       EXPECT_NE(t.dati->BloccoPreferiti, prima);
     }},
    {"RaggruppaRadioECompatta",
     [](ConPreferiti& t) {
       t.servizi.AttendiPasso([&t] {
         t.form.Text5.TestoUtente("3500");
         t.form.Check4[0].Commuta();
         t.form.Check4[1].Commuta();
         t.form.Continua.Clic();
       });
       const std::string prima = t.dati->BloccoPreferiti;
       t.form.SpostaRadio.Scegli();
       EXPECT_NE(t.dati->BloccoPreferiti, prima);
     }},
    {"EliminaTuttiIDoppi",
     [](ConPreferiti& t) {
       for (int k : {1, 2, 3}) t.dati->Canali[static_cast<std::size_t>(300 + k)] = t.dati->Canali[static_cast<std::size_t>(k)];
       t.servizi.AttendiMsgBox(Risposta::No).AttendiMsgBox(Risposta::OK).AttendiMsgBox(Risposta::Si);
       t.form.CanaliDoppi.Scegli();
       t.form.Command2.Clic();
     }},
    {"InvertiSatelliti", [](ConPreferiti& t) { t.form.InvertiSatelliti.Scegli(); }, true},
    {"RiportaAB", [](ConPreferiti& t) { t.form.RiportaAB.Scegli(); }, true},
    {"ConvertiSR", [](ConPreferiti& t) { t.form.ConvertiSR.Scegli(); }, true},
    {"NascostaEMostrata",
     [](ConPreferiti& t) {
       t.form.VisualizzaPreferiti.Scegli();
       t.form.VisualizzaPreferiti.Scegli();
     }},
    {"ChiusaERiaperta",
     [](ConPreferiti& t) {
       t.finestra.Form_DblClick();
       t.form.VisualizzaPreferiti.Scegli();
     }},
};

INSTANTIATE_TEST_SUITE_P(OgniComando, Comando, ::testing::ValuesIn(Casi),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.Nome); });

TEST_F(ConPreferiti, DopoUnaSecondaImmagineDeleteTogliLaVoceMostrata) {
  ApriAncora(immagineB);
  // The user picks the entry of channel 9 among those the window shows.
  const ListBox& lista = finestra.List1[0];
  const std::string nome = dati->Canali[9].Nome();
  const std::string voce = Zeri(9, 4) + " " + nome.substr(0, nome.find('\0'));
  int indice = -1;
  for (int i = 0; i < lista.ListCount(); ++i)
    if (lista.List(i) == voce) indice = i;
  ASSERT_GE(indice, 0) << "the window does not show the new list";
  Seleziona(0, indice);
  servizi.AttendiMsgBox(Risposta::Si,
                        "Sei sicuro di voler eliminare" + voce.substr(4) + "\rdalla lista NUOVA");
  finestra.Toolbar1.Premi("Delete");
  std::vector<int> blocco;
  for (int i = 0; i < 128; ++i)
    if (const int n = LeggiBE16(reinterpret_cast<const Byte*>(dati->BloccoPreferiti.data()) + 2 * i); n != 0)
      blocco.push_back(n);
  EXPECT_EQ(blocco, (std::vector<int>{4, 17, 33}));
  VerificaInPasso();
}

TEST_F(ConPreferiti, UnaNuovaImmagineSenzaPreferitiNonTieneListeNeNomi) {
  ApriAncora(File("senza.dat", ImmagineRealistica(2, SenzaPreferiti())));
  EXPECT_EQ(Mostrate(finestra), (Liste{{}, {}, {-1, -1, -1, -1, -1, -1, -1, -1}}));
  EXPECT_EQ(DellaCopia(dati->Preferiti), Mostrate(finestra));
  // An edit in the window writes only itself into the new, empty block.
  finestra.List1[0].PremiMouse(PulsanteSinistro);
  servizi.AttendiInputBox("5", "Numero canale da inserire");
  finestra.Toolbar1.Premi("Inserisci");
  std::string atteso(LunghezzaPreferitiIniziale, '\0');
  atteso[1] = 5;
  EXPECT_EQ(dati->BloccoPreferiti, atteso);
}

TEST_F(ConPreferiti, UnaFacciaAggiuntaSegueOgniComandoUnaVoltaAllaFine) {
  // What the face sees when it runs: the command is done, the nested handlers too.
  std::vector<std::string> viste;
  form.FacceInPasso.push_back(
      {"prova", [&] {
         viste.push_back(std::string(form.ApriFlashInput.Checked() ? "caricata" : "vuota") +
                         (form.Griglia.Visible() ? " griglia" : "") + " " + std::to_string(dati->NumCanali));
       }});
  // The toolbar key runs the open, which runs the options check, the channel view and the menus.
  servizi.AttendiMsgBox(Risposta::No).AttendiFile(immagineB, TitoloInput);
  form.Toolbar1.Premi("Open");
  EXPECT_EQ(viste, std::vector<std::string>{"caricata griglia 3996"});
  // A cancelled save runs it too; a face taken away no longer runs.
  servizi.AttendiFile("", TitoloOutput)
      .AttendiMsgBox(Risposta::OK, "ApriFashOutput - Nessun file selezionato");
  form.ApriFlashOutput.Scegli();
  EXPECT_EQ(viste.size(), 2u);
  form.TogliFacciaInPasso("prova");
  form.Toolbar1.Premi("TRANSPONDERS");
  EXPECT_EQ(viste.size(), 2u);
  // The favourites window's stays (beside the faces the window keeps for itself).
  const auto nome = [&](const char* n) {
    return std::count_if(form.FacceInPasso.begin(), form.FacceInPasso.end(),
                         [n](const CopiaTCSTPT::FacciaInPasso& f) { return f.Nome == n; });
  };
  EXPECT_EQ(nome("ListePreferiti"), 1);
  EXPECT_EQ(nome("prova"), 0);
}

}  // namespace
}  // namespace quorvin::prova
