// Start-up state, layout, exit, and the settings files that end the program.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>

#include "BancoFinestra.h"
#include "data/File.h"

namespace quorvin::prova {
namespace {

// Captions of a menu's items in order; "-" for a separator.
std::vector<std::string> Voci(const MenuItem& m) {
  std::vector<std::string> v;
  // A null entry stands for a separator, so the pointer is tested before its caption is read.
  for (const MenuItem* i : m.Voci()) v.push_back(i != nullptr ? i->Caption() : "-");
  return v;
}

// Walks the menu tree depth first and adds to both out-parameters without clearing them, so the
// caller passes an empty set and a zero. A checked item counts at any depth, but only a leaf, an
// item with no children, can enter the set. An enabled leaf is listed even when its parent is
// disabled. Equal captions merge: "Stampa" stands in two menus and would appear once.
void FoglieAbilitate(const MenuItem& m, std::set<std::string>& abilitate, int& segnate) {
  for (const MenuItem* i : m.Voci()) {
    if (i == nullptr) continue;
    if (i->Checked()) ++segnate;
    if (i->Voci().empty()) {
      if (i->Enabled()) abilitate.insert(i->Caption());
    } else {
      FoglieAbilitate(*i, abilitate, segnate);
    }
  }
}

using Avvio = BancoFinestra;

TEST_F(Avvio, FormLoadLeavesTheStartScreenWithTheDesignedMenus) {
  // Stale values go in before the load, so the empty strings and the zero checked below must come
  // from Form_Load and not from the defaults of fresh data.
  dati->NomeFlashOutput = "vecchio.dat";
  dati->NomeFileImport = "vecchio.txt";
  dati->NumCanali = 12;
  EXPECT_FALSE(form.Finestra.Visible());
  form.Form_Load();

  EXPECT_TRUE(form.Finestra.Visible());
  EXPECT_EQ(form.Finestra.Caption(), "Quorvin  - Versione 1.0\xDF");
  EXPECT_EQ(dati->NomeFlashOutput, "");
  EXPECT_EQ(dati->NomeFileImport, "");
  EXPECT_EQ(dati->NumCanali, 0);
  EXPECT_EQ(form.QuantiCanali.Scelto(), 2);
  EXPECT_EQ(form.FlashScrittura.Scelto(), 1);
  EXPECT_EQ(form.SRDef.Scelto(), 1);
  EXPECT_EQ(dati->NumSatelliti, 2);  // Bouquets.txt was read
  EXPECT_EQ(dati->NumBouquets, 2);

  // Only these can be chosen at start, and nothing is checked.
  std::set<std::string> abilitate;
  int segnate = 0;
  FoglieAbilitate(form.BarraMenu, abilitate, segnate);
  // The whole set is compared, so an extra enabled command fails the test as much as a missing
  // one. "&About" belongs here because it has no submenu and therefore counts as a leaf.
  EXPECT_EQ(abilitate, (std::set<std::string>{"Apri Flash Input", "Fine", "Da formato FLASH", "Da formato TESTO",
                                              "Da File per Hyundai", "Da File Digiquest/FortecStar",
                                              "In formato FLASH", "&About"}));
  EXPECT_EQ(segnate, 0);

  for (const Controllo* c : {static_cast<const Controllo*>(&form.Frame1), static_cast<const Controllo*>(&form.Frame3),
                             static_cast<const Controllo*>(&form.DefinisciSRDef),
                             static_cast<const Controllo*>(&form.Toolbar1)})
    EXPECT_TRUE(c->Visible());
  const Controllo* nascosti[] = {&form.Griglia,   &form.Text1,        &form.TreeView1,       &form.TreeView2,
                                 &form.GrigliaSDX, &form.Label11,     &form.Text4,           &form.Combo1,
                                 &form.ProgressBar1, &form.FrameErrori, &form.SelezioneStampa, &form.FinestraSDX,
                                 &form.Frame8,     &form.RiorganizzaLista, &form.Frame4,     &form.Frame7,
                                 &form.Frame2,     &form.Circa};
  for (const Controllo* c : nascosti) EXPECT_FALSE(c->Visible());
  EXPECT_EQ(form.Finestra.DialogoAttivo(), nullptr);
}

// Form_Load is not called here: the captions must already be in place once the form is
// constructed. Comparing whole vectors also fixes the order of the items and the place of each
// separator.
TEST_F(Avvio, MenuTreeHasTheDesignedCaptionsAndSeparators) {
  EXPECT_EQ(Voci(form.BarraMenu),
            (std::vector<std::string>{"&File", "&Utilities", "&SDX", "&Importa-Esporta", "&About"}));
  EXPECT_EQ(Voci(form.MenuFile), (std::vector<std::string>{"Apri Flash Input", "-", "Carica Flash aggiuntiva", "-",
                                                           "Salva", "Salva Flash come", "-", "Fine"}));
  EXPECT_EQ(Voci(form.MenuUtilities),
            (std::vector<std::string>{"Carica Canali da file esportato", "-", "Azzera Canali e Transponder", "-",
                                      "Ordina Canali per Bouquet", "-", "Raggruppa RADIO e SERVIZI",
                                      "Controlla Canali Doppi", "-", "Inverti Satelliti", "Riporta tutto a SAT A-B",
                                      "Converti SR", "-", "Visualizza Canali", "Visualizza Transponders",
                                      "Visualizza Preferiti", "Visualizza Struttura per Bouquet", "-",
                                      "Ricerca canale per Nome", "Vai al Canale Nr.", "-", "Stampa"}));
  EXPECT_EQ(Voci(form.GestioneSDX), (std::vector<std::string>{"Scarica da Internet", "-", "Carica File (.sdx)", "-",
                                                              "Visualizza", "Ricerca", "Stampa", "Importa tutto SDX"}));
  EXPECT_EQ(Voci(form.ImportaEsporta), (std::vector<std::string>{"Importa", "Esporta su File"}));
  EXPECT_EQ(Voci(form.Importa), (std::vector<std::string>{"Da formato FLASH", "Da formato TESTO", "-",
                                                          "Da File per Hyundai", "Da File Digiquest/FortecStar"}));
  EXPECT_EQ(Voci(form.Esporta), (std::vector<std::string>{"In formato FLASH", "In formato Testo"}));
  EXPECT_TRUE(form.About.Voci().empty());
}

TEST_F(Avvio, ToolbarHasTheSeventeenButtonsInOrder) {
  // Each row holds key, tooltip and image. The key is also the text that the tests hand to
  // Toolbar1.Premi, so renaming one breaks its callers. Comparison is exact, including the
  // trailing space in two of the tooltips.
  const std::vector<std::array<std::string, 3>> attesi = {
      {"Open", "Apri Flash", "Open"},
      {"Save", "Salva Flash", "Save"},
      {"Canali", "Visualizza Canali", "CRDFLE08"},
      {"TRANSPONDERS", "Visualizza Transponders", "CRDFLE07"},
      {"Copy", "Copia canali selezionati", "Copy"},
      {"Paste", "Incolla canali salvati con Copia o Taglia", "Paste"},
      {"Cut", "Taglia canali selezionati ", "Cut"},
      {"Delete", "Elimina i canali selezionati", "Delete"},
      {"CanaliXTransponder", "Ricalcola il numero di Canali per transponder", "Sum"},
      {"Goto", "Vai al Canale Nr.", "POINT03"},
      {"Find", "Ricerca canale per Nome", "Find"},
      {"Print", "Stampa Canali o Transponders", "Print"},
      {"Internet", "Collegamento a DuzUzaz", "EARTH"},
      {"Apri SDX", "Apri File SDX", "SAT1"},
      {"Copy SDX", "Copia canali selezionati SDX ", "CLIP04"},
      {"Find SDX", "Ricerca canale SDX per nome", "EYE1"},
      {"Fine Programma", "Fine Programma", "MSGBOX01"},
  };
  // Stops the test on a wrong count, because the loop below asks for buttons by number up to 17.
  ASSERT_EQ(form.Toolbar1.Count(), 17);
  for (int i = 1; i <= 17; ++i) {
    const auto& b = form.Toolbar1.Button(i);
    // Buttons are numbered from 1 and the table from 0, so button 17 is checked against row 16.
    const auto& a = attesi[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(b.Key, a[0]);
    EXPECT_EQ(b.ToolTipText, a[1]);
    EXPECT_EQ(b.Image, a[2]);
  }
}

TEST_F(Avvio, GridsHaveTheirDesignValues) {
  const Grid& g = form.Griglia;
  EXPECT_EQ(g.Cols(), 11);
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.FixedRows(), 1);
  EXPECT_EQ(g.FixedCols(), 1);
  EXPECT_EQ(g.Left(), 0);
  EXPECT_EQ(g.Top(), 840);
  EXPECT_EQ(g.Width(), 8355);
  EXPECT_EQ(g.BackColor(), RGB(224, 224, 224));
  EXPECT_EQ(g.BackColorFixed(), RGB(192, 255, 192));
  EXPECT_EQ(g.BackColorSel(), RGB(0, 0, 255));
  EXPECT_EQ(g.BackColorBkg(), RGB(0, 255, 0));
  EXPECT_EQ(g.RowHeightMin(), 285);
  EXPECT_EQ(g.FillStyle(), Riempimento::Ripeti);
  const Grid& s = form.GrigliaSDX;
  EXPECT_EQ(s.Cols(), 12);
  EXPECT_EQ(s.BackColorFixed(), RGB(128, 64, 0));
  EXPECT_EQ(s.BackColorBkg(), RGB(255, 128, 0));
  EXPECT_EQ(s.RowHeightMin(), 285);
  EXPECT_EQ(s.FillStyle(), Riempimento::Ripeti);
  // The grid starts below the toolbar.
  EXPECT_LE(form.Toolbar1.Top() + form.Toolbar1.Height(), g.Top());
}

TEST_F(Avvio, LayoutFollowsTheWindowAndSurvivesATinyOne) {
  form.Form_Load();
  // Checks every position that depends on the window size. For 12000 by 9000 the grid is 9000 -
  // 840 = 8160 high, the trees start at 8355 + 5 = 8360 and are 12000 - 8360 = 3640 wide, and
  // Frame7 starts at 12000 - 3135 - 50 = 8815.
  auto controlla = [&](int W, int H) {
    EXPECT_EQ(form.Griglia.Height(), H - 840);
    EXPECT_EQ(form.TreeView2.Left(), 8355 + 5);
    EXPECT_EQ(form.TreeView2.Width(), W - 8360);
    for (const Controllo* c : {static_cast<const Controllo*>(&form.TreeView1), static_cast<const Controllo*>(&form.TreeView2),
                               static_cast<const Controllo*>(&form.GrigliaSDX)}) {
      EXPECT_EQ(c->Top(), 840);
      EXPECT_EQ(c->Height(), H - 840);
      EXPECT_EQ(c->Left(), 8360);
      EXPECT_EQ(c->Width(), W - 8360);
    }
    EXPECT_EQ(form.Frame7.Left(), W - 3135 - 50);
    EXPECT_EQ(form.Griglia.Left(), 0);
    EXPECT_EQ(form.Griglia.Width(), 8355);
  };
  form.Ridimensiona(12000, 9000);
  controlla(12000, 9000);

  form.Ridimensiona(100, 100);  // negative sizes are refused one by one, the rest still runs
  // At 100 by 100 the height would be 100 - 840 = -740 and the tree width 100 - 8360 = -8260, so
  // both keep the values of the previous size. A left edge may be negative, so Frame7 still moves,
  // to -3085.
  EXPECT_EQ(form.Griglia.Height(), 9000 - 840);
  EXPECT_EQ(form.TreeView2.Width(), 12000 - 8360);
  EXPECT_EQ(form.Frame7.Left(), 100 - 3135 - 50);

  // Growing again must give the full layout, which shows that the refused sizes left nothing
  // behind.
  form.Ridimensiona(15000, 10000);
  controlla(15000, 10000);
  EXPECT_EQ(servizi.TerminazioniRichieste(), 0);
}

// Every way out ends the program once, without a question, with the list still loaded.
TEST_F(Avvio, EveryExitEndsOnceWithoutAQuestion) {
  // Each way out takes the form as a parameter because every round builds a new one: a form that
  // has ended cannot serve for the next case.
  const std::vector<std::function<void(CopiaTCSTPT&)>> uscite = {
      [](CopiaTCSTPT& f) { f.Fine.Scegli(); },
      [](CopiaTCSTPT& f) { f.Toolbar1.Premi("Fine Programma"); },
      [](CopiaTCSTPT& f) { f.Form_Unload(); },
  };
  for (std::size_t i = 0; i < uscite.size(); ++i) {
    SCOPED_TRACE(i);
    // Data and services are declared before the form that works on them, so they are destroyed
    // after it.
    auto d = std::make_unique<Dati>();
    d->CartellaProgramma = cartella.Percorso();
    ServiziFinti s;
    CopiaTCSTPT f(*d, s);
    bool preferitiVisibili = true;
    int scaricate = 0;
    // These three hooks stand in for the favourites window. Hiding it clears the flag that the
    // visibility hook reads, and the counter shows that it is unloaded exactly once.
    f.ListePreferiti.Visibile = [&] { return preferitiVisibili; };
    f.ListePreferiti.Nascondi = [&] { preferitiVisibili = false; };
    f.ListePreferiti.Scarica = [&] { ++scaricate; };
    f.Form_Load();
    // The answer to the file dialog is queued before the command runs, because the dialog opens
    // and is answered inside Scegli.
    s.AttendiFile(Immagine("uscita.dat", 20, 4), TitoloInput);
    f.ApriFlashInput.Scegli();
    ASSERT_TRUE(f.ApriFlashInput.Checked());

    uscite[i](f);
    EXPECT_EQ(s.TerminazioniRichieste(), 1);
    EXPECT_TRUE(f.Chiuso());
    EXPECT_FALSE(f.Finestra.Visible());
    EXPECT_FALSE(preferitiVisibili);
    EXPECT_EQ(scaricate, 1);
    // A second unload after the end must not ask for termination again, so the count stays at 1.
    f.Form_Unload();
    EXPECT_EQ(s.TerminazioniRichieste(), 1);
    EXPECT_EQ(s.Verifica(), "");
  }
}

TEST_F(Avvio, FaultyBouquetsListsItsErrorsAndEndsAfterOK) {
  // The first record is good, the second has no commas and the third gives a digit where a letter
  // from A to Z is due. Two listed errors therefore show that reading goes on after the first
  // fault.
  cartella.Scrivi("Bouquets.txt", "Sat Uno,13E,SAT=A\r\nSenza virgole\r\nSat Strano,1E,SAT=1\r\n");
  // A normal start sets this to 0, so a 7 that is still there at the end proves that start-up
  // never got that far.
  dati->NumCanali = 7;
  // The steps are queued before Form_Load because it does not return while the error frame waits:
  // they run in order inside that wait. Checks on the open frame must therefore sit in the
  // lambdas, and those after the call see only the final state.
  servizi.AttendiPasso([&] {
    EXPECT_TRUE(form.Finestra.Visible());
    EXPECT_TRUE(form.FrameErrori.Visible());
    EXPECT_EQ(form.Finestra.DialogoAttivo(), &form.FrameErrori);
    ASSERT_EQ(form.ListaErrori.ListCount(), 2);
    EXPECT_EQ(form.ListaErrori.List(0), "Record Bouquet errato: Senza virgole");
    EXPECT_EQ(form.ListaErrori.List(1), "Codice satellite non compreso tra A e Z Sat Strano,1E,SAT=1");
  });
  servizi.AttendiPasso();  // the user looks around: nothing ends yet
  servizi.AttendiPasso([&] {
    EXPECT_EQ(servizi.TerminazioniRichieste(), 0);
    form.Command7.Clic();
  });
  form.Form_Load();

  EXPECT_EQ(servizi.TerminazioniRichieste(), 1);
  EXPECT_FALSE(form.Finestra.Visible());
  EXPECT_EQ(form.Finestra.DialogoAttivo(), nullptr);
  EXPECT_EQ(dati->NumCanali, 7);    // start-up stopped at the frame
  // No option is chosen yet, whereas a completed start leaves this at 1.
  EXPECT_EQ(form.SRDef.Scelto(), -1);
}

TEST_F(Avvio, ClosingTheWindowDuringTheErrorFrameEndsOnceInOrder) {
  cartella.Scrivi("Bouquets.txt", "Sat,1E,SAT=?\r\n");
  servizi.AttendiPasso([&] {
    // The unload is called from within the wait of Form_Load, so it has to return without ending
    // anything. The window is still up at this point, and the termination is requested once
    // Form_Load resumes.
    form.Form_Unload();
    // The frame's wait is answered first; the end comes after it.
    EXPECT_EQ(servizi.TerminazioniRichieste(), 0);
    EXPECT_TRUE(form.Finestra.Visible());
  });
  form.Form_Load();
  EXPECT_TRUE(form.FlagUscita);
  // Closing the window and leaving the error frame both lead to the end of the program, yet only
  // one request may result.
  EXPECT_EQ(servizi.TerminazioniRichieste(), 1);
  EXPECT_TRUE(form.Chiuso());
}

TEST_F(Avvio, FaultySRIniShowsItsMessageAndEndsTheProgram) {
  struct Caso {
    const char* Contenuto;  // nullptr: no file
    std::string Messaggio;
  };
  const Caso casi[] = {
      {"[INPUT]\r\n3=22000\r\n", "Formato invalido del file SR.INI - Correggere e rilanciare"},
      {"[INPUT]\r\n16=27500\r\n", "Formato invalido del file SR.INI - Correggere e rilanciare"},
      {nullptr, ""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.Messaggio);
    auto d = std::make_unique<Dati>();
    CartellaProva programma;
    d->CartellaProgramma = programma.Percorso();
    if (c.Contenuto != nullptr) programma.Scrivi("SR.INI", c.Contenuto);
    ServiziFinti s;
    CopiaTCSTPT f(*d, s);
    // Start-up succeeds even with a bad or missing SR.INI: the file matters only when a list is
    // opened, which is why the message is queued after this call.
    f.Form_Load();
    if (c.Contenuto != nullptr) s.AttendiMsgBox(Risposta::OK, c.Messaggio);
    else s.AttendiMsgBox(Risposta::OK);
    f.ApriFlashInput.Scegli();  // no file dialog follows

    // Messaggi()[0] and Mostrati()[0] are read next, so the test stops here if no message was
    // shown.
    ASSERT_EQ(s.Messaggi().size(), 1u);
    if (c.Contenuto == nullptr) {
      // rfind with position 0 can match only at the start, so this is a prefix test. The rest of
      // the text for a missing file is left open here.
      EXPECT_EQ(s.Messaggi()[0].rfind("CaricaTabelleSR - ", 0), 0u);
    }
    EXPECT_EQ(s.Mostrati()[0].Titolo, "");
    EXPECT_EQ(s.TerminazioniRichieste(), 1);
    EXPECT_FALSE(f.Finestra.Visible());
    EXPECT_EQ(d->MaxCanali, 0);
    EXPECT_FALSE(f.ApriFlashInput.Checked());
    EXPECT_EQ(s.Verifica(), "");
  }
}

// Once a list is loaded a faulty or missing "SR.INI" refuses only the command that needs it:
// the list, the symbol-rate tables and the options stay, and the program goes on.
TEST_F(Avvio, FaultySRIniMidSessionRefusesTheCommandAndKeepsTheList) {
  form.Form_Load();
  Apri(Immagine("prima.dat", 300, 36));
  ASSERT_TRUE(form.ApriFlashInput.Checked());
  struct Caso {
    const char* Contenuto;  // nullptr: no file
    std::string Messaggio;
  };
  // In the two faulty files a further entry precedes the bad one. A reader that stored values
  // while parsing would leave that entry in the tables, and the comparisons below would catch it.
  const Caso casi[] = {
      {"[INPUT]\r\n00=27500\r\n3=22000\r\n", "Formato invalido del file SR.INI - Correggere"},
      {"[INPUT]\r\n05=12345\r\n16=27500\r\n", "Formato invalido del file SR.INI - Correggere"},
      {nullptr, "CaricaTabelleSR - Impossibile trovare il file SR.INI"},
  };
  const std::function<void()> comandi[] = {
      [&] { form.ApriFlashInput.Scegli(); },  // before the append is offered
      [&] { form.DaEsportatoTesto.Scegli(); },
  };
  for (const Caso& c : casi) {
    // All six rounds, three files by two commands, run on the same form and list, so each one also
    // shows that the refusal before it left the session usable.
    for (std::size_t k = 0; k < std::size(comandi); ++k) {
      SCOPED_TRACE(c.Messaggio + " " + std::to_string(k));
      // The file is set up again for every command. Removing it a second time is harmless, since
      // std::filesystem::remove returns false for a path that does not exist.
      if (c.Contenuto)
        cartella.Scrivi("SR.INI", c.Contenuto);
      else
        std::filesystem::remove(cartella.File("SR.INI"));
      // These are copies, not references, so they keep the state from before the command for the
      // comparisons that follow.
      const auto canali = dati->Canali;
      const std::string input = dati->TabellaSRInput;
      const auto lista = dati->ListaSR;
      const auto num = dati->NumSR, numCanali = dati->NumCanali;
      const int scelta = form.QuantiCanali.Scelto(), flash = form.FlashScrittura.Scelto();
      // Only the message box is queued: the command must be refused before it opens a file dialog.
      servizi.AttendiMsgBox(Risposta::OK, c.Messaggio);
      comandi[k]();
      EXPECT_EQ(servizi.Verifica(), "");
      EXPECT_EQ(servizi.Mostrati().back().Titolo, "");
      EXPECT_EQ(servizi.TerminazioniRichieste(), 0);
      EXPECT_FALSE(form.Chiuso());
      EXPECT_TRUE(dati->Canali == canali);
      EXPECT_EQ(dati->TabellaSRInput, input);
      EXPECT_EQ(dati->ListaSR, lista);
      EXPECT_EQ(dati->NumSR, num);
      EXPECT_EQ(dati->NumCanali, numCanali);
      EXPECT_EQ(form.QuantiCanali.Scelto(), scelta);
      EXPECT_EQ(form.FlashScrittura.Scelto(), flash);
      EXPECT_TRUE(form.ApriFlashInput.Checked());
      EXPECT_TRUE(form.Griglia.Visible());
    }
  }
}

// Outside files are bounded: a "Bouquets.txt" above the bound of texts is a faulty file.
TEST_F(Avvio, ABouquetsFileTooLargeIsAFaultyFile) {
  cartella.Scrivi("Bouquets.txt", "");
  // resize_file needs an existing file, hence the empty write before it. It extends the file to
  // one byte over the bound without the test having to build 64 MiB of text.
  std::filesystem::resize_file(cartella.File("Bouquets.txt"), MassimoTesto + 1);
  servizi.AttendiPasso([&] {
    ASSERT_TRUE(form.FrameErrori.Visible());
    // The size alone condemns the file: it yields a single entry, and no errors about single
    // records join it.
    ASSERT_EQ(form.ListaErrori.ListCount(), 1);
    EXPECT_EQ(form.ListaErrori.List(0), "Bouquets.txt - File troppo grande: 67108865 byte (al massimo 67108864)");
    form.Command7.Clic();
  });
  form.Form_Load();
  EXPECT_EQ(servizi.TerminazioniRichieste(), 1);
}

// A text import above the bound is refused unread; one that runs out of memory says so (the
// runner reports what no handler foresaw) and the list stays.
TEST_F(Avvio, ATextImportTooLargeOrOutOfMemoryIsReportedAndKeepsTheList) {
  form.Form_Load();
  Apri(Immagine("prima.dat", 300, 36));
  const auto canali = dati->Canali;
  const std::string titolo = "Selezionare il file di testo contenente i CANALI e i TRANSPONDERS";
  const std::string grande = cartella.File("grande.txt");
  cartella.Scrivi("grande.txt", "");
  std::filesystem::resize_file(grande, MassimoTesto + 1);
  servizi.AttendiFile(grande, titolo)
      .AttendiMsgBox(Risposta::OK,
                     "Impossibile leggere il file " + grande + " - File troppo grande: 67108865 byte (al massimo 67108864)");
  form.DaEsportatoTesto.Scegli();
  EXPECT_TRUE(dati->Canali == canali);

#if defined(__SANITIZE_ADDRESS__)
  std::cout << "[ SKIPPED  ] out of memory under a memory limit: AddressSanitizer reserves more address space than any limit\n";
#else
  // One byte below the bound, 67108863, passes the size check, so the import goes on to read the
  // file and has to find memory for it.
  std::filesystem::resize_file(grande, MassimoTesto - 1);
  // The memory limit is set in a child process because it lasts for the life of the process and
  // would hit every later test. The child works on its own copy of the form and the loaded list.
  const pid_t pid = ::fork();
  if (pid == 0) {
    long pagine = 0;
    // The first field of statm is the total size of the process in pages, hence the multiplication
    // by the page size.
    std::ifstream("/proc/self/statm") >> pagine;
    rlimit r{};
    // The limit is the present address space plus 16 MiB, about a quarter of what the file's text
    // needs, so the allocation fails while small ones can still succeed.
    r.rlim_cur = r.rlim_max = static_cast<rlim_t>(pagine) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (16u << 20);
    ::setrlimit(RLIMIT_AS, &r);
    servizi.AttendiFile(grande, titolo).AttendiMsgBox(Risposta::OK, "Errore non previsto - Memoria esaurita");
    form.DaEsportatoTesto.Scegli();
    // A failed expectation in the child would not reach the parent's test result, so all checks
    // are folded into the exit status. Leaving through _exit skips the exit handlers and static
    // destructors inherited from the parent.
    const bool ok = servizi.Verifica().empty() && dati->Canali == canali && form.ApriFlashInput.Checked();
    ::_exit(ok ? 0 : 1);
  }
  // If waitpid fails, the value stays -1. Its low seven bits are not zero, so WIFEXITED is false
  // and the test fails instead of passing unnoticed. A child killed by a signal fails in the same
  // way.
  int stato = -1;
  ::waitpid(pid, &stato, 0);
  EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0) << stato;
#endif
}

// A folder or a pipe chosen as the output image is named for what it is.
TEST_F(Avvio, ASaveTargetThatIsNoFileSaysWhatItIs) {
  form.Form_Load();
  Apri(Immagine("prima.dat", 300, 36));
  ASSERT_EQ(::mkfifo(cartella.File("tubo").c_str(), 0600), 0);
  // The pipe has no reader, and a plain open for writing would block on it, so the command must
  // recognise what the path is before it waits on it.
  for (const std::string& p : {cartella.Percorso(), cartella.File("tubo")}) {
    servizi.AttendiFile(p, TitoloOutput)
        .AttendiMsgBox(Risposta::OK, "ApriFashOutput - Errore di accesso al percorso/file " + p);
    form.ApriFlashOutput.Scegli();
  }
  EXPECT_TRUE(form.ApriFlashInput.Checked());
}

}  // namespace
}  // namespace quorvin::prova
