// The exchange-file commands driven through the main window: export, import back, and refusals
// that leave the tables, the grid and the menus as they were.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BancoFinestra.h"
#include "support/CartellaProva.h"
#include "data/Codec.h"
#include "data/Flash.h"
#include "data/Numeri.h"
#include "data/ScambioFls.h"
#include "data/ScambioTesto.h"
#include "data/Testo.h"
#include "mainwindow/Alberi.h"
#include "mainwindow/Collegamenti.h"
#include "support/ServiziFinti.h"
#include "support/ImageBuilder.h"

namespace quorvin {
namespace {

// The same sixteen rates stand under both sections, keyed by position with two digits, so entry 7
// becomes "07=05632" and a code means the same rate on input and on output.
std::string SRIni() {
  static const char* rate[] = {"27500", "30000", "22000", "29900", "27000", "28000", "06111", "05632",
                               "04340", "13333", "29700", "26000", "24500", "19200", "06666", "03255"};
  std::string t = "[INPUT]\r\n";
  for (int i = 0; i < 16; ++i) t += Zeri(i, 2) + "=" + rate[i] + "\r\n";
  t += "\r\n[OUTPUT]\r\n";
  for (int i = 0; i < 16; ++i) t += Zeri(i, 2) + "=" + rate[i] + "\r\n";
  return t;
}

// One run of the program in a program folder of its own.
struct Banco {
  // Declaration order matters: finestra refers to the tables in d and p is built on finestra, so
  // they are made in this order and go in the reverse one.
  std::unique_ptr<Dati> d = std::make_unique<Dati>();
  std::unique_ptr<CopiaTCSTPT> finestra;
  std::unique_ptr<Collegamenti> p;
  CopiaTCSTPT& w() { return *finestra; }
  Banco(const CartellaProva& cartella, Servizi& s) {
    d->CartellaProgramma = cartella.Percorso();
    finestra = std::make_unique<CopiaTCSTPT>(*d, s);
    p = std::make_unique<Collegamenti>(*finestra);
    w().Form_Load();
  }
  ~Banco() { p.reset(); }
};

using prova::Istantanea;

// Entries of block list k up to its first 0.
std::vector<int> Lista(const std::string& blocco, int k) {
  std::vector<int> v;
  for (int i = 0; i < 128; ++i) {
    // List k starts at byte 256 * k and has room for 128 entries of two bytes, so entry 2 of list
    // 3 is read at 768 + 4 = 772. The caller passes a block that holds list k, since the read goes
    // by offset alone.
    const int n = LeggiBE16(reinterpret_cast<const Byte*>(blocco.data()) + 256 * k + 2 * i);
    if (n == 0) break;
    v.push_back(n);
  }
  return v;
}

struct Scambio : ::testing::Test {
  CartellaProva cartella;
  ServiziFinti s;
  prova::ContenutoImmagine contenuto = prova::ContenutoRealistico(300, 36);
  std::string immagine = cartella.File("flash.dat");

  void SetUp() override {
    cartella.Scrivi("SR.INI", SRIni());
    cartella.Scrivi("Bouquets.txt", "Sat Uno,13.0E,SAT=A\r\nPacchetto Base,11766,01\r\nSat Due,19.2E,SAT=B\r\n");
    cartella.Scrivi("flash.dat", prova::ImmagineRealistica(2, contenuto));
  }
  void TearDown() override { EXPECT_EQ(s.Verifica(), ""); }

  void Apri(Banco& b) {
    s.AttendiFile(immagine, "Selezionare la flash di input");
    b.w().ApriFlashInput.Click();
    ASSERT_TRUE(b.w().ApriFlashInput.Checked());
  }
};

// Two runs share the folder but each has its own tables, so whatever b ends up with from a has
// come through lista.txt.
TEST_F(Scambio, TestoEsportatoEReimportatoDaLeStesseTabelle) {
  Banco a(cartella, s);
  Apri(a);
  s.AttendiFile(cartella.File("lista.txt"), "Selezionare il file di output");
  a.w().FormatoTesto.Scegli();
  const std::string testo = cartella.Leggi("lista.txt");
  EXPECT_EQ(testo, EsportaTesto(*a.d));
  EXPECT_EQ(s.Mostrati().back().File.Filtro, "Files di testo(*.txt)|*.txt");
  // Reading the window's lists left each with its last item selected.
  EXPECT_EQ(a.p->Preferiti.List1[0].ListIndex(), a.p->Preferiti.List1[0].ListCount() - 1);

  Banco b(cartella, s);
  s.AttendiFile(cartella.File("lista.txt"), "Selezionare il file di testo contenente i CANALI e i TRANSPONDERS");
  b.w().DaEsportatoTesto.Scegli();
  EXPECT_EQ(s.Mostrati().back().File.Filtro, "File di testo(*.txt)|*.txt|");

  // What the format gives back differently: names padded with blanks, inactive channels coded 0.
  for (int c = 1; c <= SlotCanali; ++c) {
    RecordCanale atteso = a.d->Canali[static_cast<std::size_t>(c)];
    if (!atteso.Vuoto()) {
      const std::string nome = atteso.Nome();
      // Cuts the name at its first NUL and lets SetNome fill the rest. With no NUL in it, find
      // gives npos and substr keeps the whole name.
      atteso.SetNome(nome.substr(0, nome.find('\0')));
      if (!atteso.Attivo()) atteso.SetCodifica(0);
    }
    // ASSERT, so that a shifted table stops at its first wrong slot instead of reporting thousands
    // of them.
    ASSERT_EQ(b.d->Canali[static_cast<std::size_t>(c)], atteso) << "channel " << c;
  }
  for (int t = 1; t <= SlotTransponder; ++t)
    ASSERT_EQ(b.d->Transponder[static_cast<std::size_t>(t)].Record, a.d->Transponder[static_cast<std::size_t>(t)].Record)
        << "transponder " << t;
  EXPECT_EQ(b.d->NumCanali, a.d->NumCanali);
  EXPECT_EQ(b.d->NumTransponder, a.d->NumTransponder);
  EXPECT_EQ(b.d->BloccoPreferiti.size(), LunghezzaPreferitiTesto);
  // Lists are compared by their entries up to the first 0, since the block read from text has a
  // length of its own and the bytes after a list's end need not agree.
  for (int k = 0; k < 8; ++k) EXPECT_EQ(Lista(b.d->BloccoPreferiti, k), Lista(a.d->BloccoPreferiti, k)) << k;
  EXPECT_EQ(b.d->Preferiti.Label1, a.d->Preferiti.Label1);
  // The favourites window follows the new block.
  for (std::size_t k = 0; k < 8; ++k) {
    ASSERT_EQ(b.d->Preferiti.List1[k].size(), a.d->Preferiti.List1[k].size());
    // The comparison stops after four characters, the channel number; the name behind it can
    // differ in padding, as the records above do.
    for (std::size_t i = 0; i < a.d->Preferiti.List1[k].size(); ++i)
      EXPECT_EQ(b.d->Preferiti.List1[k][i].substr(0, 4), a.d->Preferiti.List1[k][i].substr(0, 4));
  }
  EXPECT_EQ(b.p->Preferiti.List1[3].ListCount(), static_cast<int>(a.d->Preferiti.List1[3].size()));

  CopiaTCSTPT& w = b.w();
  EXPECT_TRUE(w.ApriFlashInput.Checked());
  EXPECT_TRUE(w.VisualizzaCanali.Checked());
  EXPECT_TRUE(w.VisualizzaPreferiti.Enabled());
  EXPECT_TRUE(w.FormatoTesto.Enabled());
  EXPECT_EQ(w.Griglia.TextMatrix(2, 1), a.w().Griglia.TextMatrix(2, 1));
  EXPECT_EQ(w.TreeView2.Count(), a.w().TreeView2.Count());
  EXPECT_EQ(w.TreeView1.Count(), a.w().TreeView1.Count());
  EXPECT_NE(w.NodoCorrente, 0u);
}

TEST_F(Scambio, UnEsportazioneNonScrittaLoDice) {
  Banco a(cartella, s);
  Apri(a);
  // The folder "manca" does not exist, so creating the file in it fails whatever the export has to
  // write.
  const std::string altrove = cartella.File("manca/lista.txt");
  s.AttendiFile(altrove).AttendiMsgBox(Risposta::OK, "Impossibile scrivere il file " + altrove +
                                                          " - Impossibile trovare il file");
  a.w().FormatoTesto.Scegli();
  EXPECT_FALSE(cartella.Esiste("manca"));

  const std::string fls = cartella.File("manca/lista.fls");
  // The dialogs come in this order because an image is already loaded: the question about
  // appending, the image to read, the output file, and last the message about the failed write.
  s.AttendiMsgBox(Risposta::No).AttendiFile(immagine).AttendiFile(fls).AttendiMsgBox(Risposta::OK, "Impossibile scrivere il file " + fls +
                                                                            " - Impossibile trovare il file");
  a.w().FormatoFLASH.Scegli();
}

TEST_F(Scambio, FlsEsportatoEReimportatoDaLeStesseTabelle) {
  Banco a(cartella, s);
  // An older, longer file is replaced whole.
  cartella.Scrivi("lista.fls", std::string(600000, 'X'));
  // Nothing is loaded in this run, so the export goes straight to choosing the image, without the
  // question about appending that the other FLS exports answer with No.
  s.AttendiFile(immagine, "Selezionare la flash di input").AttendiFile(cartella.File("lista.fls"), "Selezionare il file di output");
  a.w().FormatoFLASH.Scegli();
  EXPECT_EQ(s.Mostrati().back().File.Filtro, "Files di testo(*.fls)|*.fls");
  EXPECT_EQ(a.d->NumCanali, 3996);
  const std::string fls = cartella.Leggi("lista.fls");
  EXPECT_EQ(fls, EsportaFls(*a.d));
  EXPECT_EQ(fls.substr(0, 13), "[CANALI] 3996");

  Banco b(cartella, s);
  // Set before the import to show that it replaces the record of a transponder entry and leaves
  // the bouquet name in place.
  b.d->Transponder[5].Bouquet = Fisso("Tenuto", 36);
  s.AttendiFile(cartella.File("lista.fls"), "Selezionare il file di da importare");
  b.w().DaEsportato.Scegli();
  for (int c = 1; c <= SlotCanali; ++c)
    ASSERT_EQ(b.d->Canali[static_cast<std::size_t>(c)], a.d->Canali[static_cast<std::size_t>(c)]) << "channel " << c;
  for (int t = 1; t <= SlotTransponder; ++t)
    ASSERT_EQ(b.d->Transponder[static_cast<std::size_t>(t)].Record, a.d->Transponder[static_cast<std::size_t>(t)].Record);
  EXPECT_EQ(b.d->Transponder[5].Bouquet, Fisso("Tenuto", 36));
  EXPECT_EQ(b.d->NumTransponder, a.d->NumTransponder);
  EXPECT_EQ(b.d->BloccoPreferiti, a.d->BloccoPreferiti);
  EXPECT_EQ(b.d->Preferiti.Label1, a.d->Preferiti.Label1);
  EXPECT_EQ(b.d->Preferiti.List1, a.d->Preferiti.List1);

  CopiaTCSTPT& w = b.w();
  EXPECT_TRUE(w.ApriFlashInput.Checked());  // the list can be saved
  EXPECT_FALSE(w.ApriFlashInput.Enabled());
  EXPECT_TRUE(w.DaEsportato.Checked());
  EXPECT_TRUE(w.VisualizzaCanali.Checked() && w.VisualizzaCanali.Enabled());
  for (const MenuItem* m : {&w.ApriFlashOutput, &w.ConvertiSR, &w.VisualizzaTransponder, &w.VisualizzaPreferiti,
                            &w.Azzera, &w.SDX})
    EXPECT_TRUE(m->Enabled()) << m->Caption();
  EXPECT_FALSE(w.VediSDX.Enabled());
  EXPECT_EQ(w.Text1.Text(), "Canali");
  EXPECT_TRUE(w.Text1.Visible());
  EXPECT_EQ(w.Griglia.TextMatrix(2, 1), a.w().Griglia.TextMatrix(2, 1));
  // The file has no bouquet names: neither transponders nor channels find a folder.
  EXPECT_EQ(w.TreeView2.Count(), 2);
}

TEST_F(Scambio, EsportazioneFlsSenzaImmagineCaricataFinisce) {
  Banco a(cartella, s);
  Apri(a);
  const Istantanea prima(a.w());
  const std::string nome = a.d->NomeFlashInput;
  const char* accoda = "Si desidera accodare la nuova Flash a quella gi\xE0 caricata?";
  s.AttendiMsgBox(Risposta::No, accoda).AttendiFile("", "Selezionare la flash di input");
  a.w().FormatoFLASH.Click();
  cartella.Scrivi("corta.dat", std::string(1000, '\0'));
  s.AttendiMsgBox(Risposta::No, accoda)
      .AttendiFile(cartella.File("corta.dat"))
      .AttendiMsgBox(Risposta::OK, "Dimensione FLASH selezionata errata 1000");
  a.w().FormatoFLASH.Click();
  EXPECT_EQ(Istantanea(a.w()), prima);
  EXPECT_EQ(a.d->NomeFlashInput, nome);
  EXPECT_FALSE(cartella.Esiste("lista.fls"));
}

// A text file of fewer channels than the list it replaces: no channel of that list stays, in
// the tables or in the grid.
TEST_F(Scambio, UnImportDiTestoSvuotaOgniSlot) {
  auto corta = prova::NuoviDati();
  CaricaFlash(*corta, prova::ImmagineRealistica(2, prova::ContenutoRealistico(100, 10)), 0);
  corta->NumCanali = 100;
  cartella.Scrivi("corta.txt", EsportaTesto(*corta));
  Banco a(cartella, s);
  Apri(a);
  ASSERT_EQ(UltimoCanale(*a.d), 300);
  s.AttendiFile(cartella.File("corta.txt"));
  a.w().DaEsportatoTesto.Scegli();
  EXPECT_EQ(a.d->NumCanali, 100);
  EXPECT_EQ(UltimoCanale(*a.d), 100);
  for (int c = 101; c <= 300; ++c) {
    ASSERT_TRUE(a.d->Canali[static_cast<std::size_t>(c)].Vuoto()) << c;
    ASSERT_EQ(a.w().Griglia.TextMatrix(c, 1), "") << c;
  }
}

// The ".fls" export loads its image afresh after the open, which may have appended it: the
// grid and the trees show that fresh load.
TEST_F(Scambio, DopoLEsportazioneFlsLaVistaMostraLeTabelle) {
  Banco a(cartella, s);
  Apri(a);
  const prova::ContenutoImmagine seconda = prova::ContenutoRealistico(40, 5);
  cartella.Scrivi("seconda.dat", prova::ImmagineRealistica(2, seconda));
  s.AttendiMsgBox(Risposta::Si).AttendiMsgBox(Risposta::Si).AttendiFile(cartella.File("seconda.dat"));
  s.AttendiFile(cartella.File("lista.fls"), "Selezionare il file di output");
  a.w().FormatoFLASH.Scegli();
  ASSERT_EQ(UltimoCanale(*a.d), 40);
  const Grid& g = a.w().Griglia;
  ASSERT_EQ(g.Rows(), a.d->MaxCanali + 1);
  for (int r = 1; r < g.Rows(); ++r) {
    const RecordCanale& c = a.d->Canali[static_cast<std::size_t>(r)];
    ASSERT_EQ(g.TextMatrix(r, 1), c.Vuoto() ? "" : c.Nome()) << r;
  }
  TreeView t1, t2;
  CaricaTP(*a.d, t1, t2);
  EXPECT_EQ(a.w().TreeView1.Count(), t1.Count());
  EXPECT_EQ(a.w().TreeView2.Count(), t2.Count());
}

// Services that change the input image right after the export's output is chosen.
class ServiziCheToccano : public ServiziFinti {
 public:
  std::function<void()> DopoUscita;
  std::string ScegliFile(const RichiestaFile& r) override {
    std::string scelto = ServiziFinti::ScegliFile(r);
    if (r.Titolo == "Selezionare il file di output" && DopoUscita) DopoUscita();
    return scelto;
  }
};

TEST_F(Scambio, LEsportazioneFlsDiceQuandoNonRileggeLImmagine) {
  // The second name as the desktop writes it (UTF-8): the message shows it in the program's text.
  for (const auto& [nome, mostrato] : {std::pair<std::string, std::string>{"copia.dat", "copia.dat"},
                                       {"copi\xC3\xA0.dat", "copi\xE0.dat"}}) {
    const std::string copia = cartella.File(nome);
    const struct {
      std::function<void()> guasta;
      std::string descrizione;
    } casi[] = {
        {[&] { std::filesystem::remove(copia); }, "Impossibile trovare il file"},
        {[&] { cartella.Scrivi(nome, std::string(1000, '\0')); }, "Dimensione FLASH selezionata errata 1000"},
    };
    for (const auto& c : casi) {
      ServiziCheToccano t;
      {
        Banco a(cartella, t);
        cartella.Scrivi(nome, cartella.Leggi("flash.dat"));
        t.DopoUscita = c.guasta;
        t.AttendiFile(copia, "Selezionare la flash di input").AttendiFile(cartella.File("lista.fls"));
        t.AttendiMsgBox(Risposta::OK, "Impossibile leggere il file " + cartella.File(mostrato) + " - " + c.descrizione);
        a.w().FormatoFLASH.Scegli();
        EXPECT_FALSE(cartella.Esiste("lista.fls"));
      }
      EXPECT_EQ(t.Verifica(), "") << c.descrizione;
    }
  }
}

// Opens the image, then sets the start-screen options to a smaller layout, which the options
// check of an import applies before the file is read.
struct Rifiuti : Scambio {
  std::unique_ptr<Banco> b;
  void SetUp() override {
    Scambio::SetUp();
    b = std::make_unique<Banco>(cartella, s);
    Apri(*b);
    // These are set after the image is loaded, so an import that is refused but keeps them would
    // show in the counts of the snapshot.
    b->w().QuantiCanali[0].SetValue(true);
    b->w().FlashScrittura[0].SetValue(true);
  }
  void TearDown() override {
    // The window goes before the base TearDown, so Verifica also sees whatever closing it asked of
    // the services.
    b.reset();
    Scambio::TearDown();
  }
};

TEST_F(Rifiuti, UnFileDiTestoGuastoNonCambiaNulla) {
  const std::string sezioni = EsportaTesto(*b->d);
  const std::size_t tp = sezioni.find("[TRANSPONDERS]"), pref = sezioni.find("[PREFERITI]");
  ASSERT_NE(pref, std::string::npos);
  const struct {
    std::string bytes;
    const char* messaggio;
  } casi[] = {
      {"", "Formato file invalido (Canali) per "},
      {"CANALI 0300\r\n", "Formato file invalido (Canali) per "},
      {sezioni.substr(0, tp), "Formato file invalido (Transponders) per "},  // ends inside the channels
      {sezioni.substr(0, tp) + "[TRANSPONDER] 0254\r\n", "Formato file invalido (Transponders) per "},
      {sezioni.substr(0, pref) + "PREFERITI\r\n", "Formato file invalido (PREFERITI) per "},
      {sezioni.substr(0, sezioni.size() - 20), "Formato file invalido (PREFERITI) per "},  // no end line
  };
  const Istantanea prima(b->w());
  for (const auto& c : casi) {
    cartella.Scrivi("guasto.txt", c.bytes);
    s.AttendiFile(cartella.File("guasto.txt")).AttendiMsgBox(Risposta::OK, c.messaggio + cartella.File("guasto.txt"));
    b->w().DaEsportatoTesto.Click();
    EXPECT_TRUE(Istantanea(b->w()) == prima) << c.messaggio;
  }
  // Cancelling the dialog ends the command without asking again.
  s.AttendiFile("");
  b->w().DaEsportatoTesto.Click();
  EXPECT_TRUE(Istantanea(b->w()) == prima);
}

TEST_F(Rifiuti, UnFileFlsGuastoNonCambiaNulla) {
  const std::string fls = EsportaFls(*b->d);
  const std::size_t pref = fls.find("[PREFERITI] ");
  ASSERT_NE(pref, std::string::npos);
  const std::string casi[] = {
      "",
      "[CANALI] 0000" + std::string(17, ' '),
      "[CANALI]0300" + fls.substr(12),
      fls.substr(0, 30 * 100),                    // ends among the channels
      fls.substr(0, pref),                        // no favourites header
      fls.substr(0, pref) + "[PREFERITO] 2488" + std::string(14, ' '),
      "[CANALI] 3997" + std::string(17, ' ') + std::string(30 * 3997, '\0'),
  };
  const Istantanea prima(b->w());
  for (const std::string& bytes : casi) {
    cartella.Scrivi("guasto.fls", bytes);
    s.AttendiFile(cartella.File("guasto.fls")).AttendiMsgBox(Risposta::OK, "Formato input sconosciuto");
    b->w().DaEsportato.Click();
    EXPECT_TRUE(Istantanea(b->w()) == prima) << bytes.substr(0, 13);
  }
  // Nothing that can be read, or a file larger than any export: refused with the cause.
  ASSERT_EQ(::mkfifo(cartella.File("tubo.fls").c_str(), 0600), 0);
  cartella.Scrivi("grande.fls", std::string(DimensioneMassimaFls + 1, '\0'));
  for (const auto& [file, causa] : {std::pair<std::string, std::string>{cartella.File("non-esiste.fls"), "Impossibile trovare il file"},
                                    {cartella.Percorso(), "Errore di accesso al percorso/file"},
                                    {cartella.File("tubo.fls"), "Errore di accesso al percorso/file"},
                                    {"/dev/zero", "Errore di accesso al percorso/file"},
                                    {cartella.File("grande.fls"), "File troppo grande: " + std::to_string(DimensioneMassimaFls + 1) +
                                                                      " byte (al massimo " + std::to_string(DimensioneMassimaFls) + ")"}}) {
    s.AttendiFile(file).AttendiMsgBox(Risposta::OK, "Impossibile leggere il file " + file + " - " + causa);
    b->w().DaEsportato.Click();
    EXPECT_TRUE(Istantanea(b->w()) == prima) << file;
  }
}

}  // namespace
}  // namespace quorvin
