// The printed layouts written as PDF and read back: every name on a page, every word inside it.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "AppTest.h"
#include "data/Dati.h"
#include "data/Numeri.h"
#include "data/Testo.h"
#include "mainwindow/CopiaTCSTPT.h"
#include "platform/Grid.h"
#include "qt/ServiziQt.h"
#include "qt/stampa/StampanteSistema.h"
#include "staging/RigheSDX.h"
#include "support/CartellaProva.h"
#include "tools/Stampa.h"

namespace quorvin {
namespace {

struct Parola {
  int Pagina;
  double X1, Y1, X2, Y2;
  QString Testo;
};

struct PdfLetto {
  std::vector<std::pair<double, double>> Pagine;  // width, height in points
  std::vector<Parola> Parole;
};

// pdftotext -bbox: every word with its box, page by page.
PdfLetto LeggiPdf(const std::string& pdf) {
  QProcess p;
  p.start("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"});
  EXPECT_TRUE(p.waitForFinished(120000));
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  PdfLetto letto;
  static const QRegularExpression pagina(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
  static const QRegularExpression parola(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  const QStringList pezzi = html.split("<page ");
  for (qsizetype i = 1; i < pezzi.size(); ++i) {
    const QString pezzo = "<page " + pezzi[i];
    const auto m = pagina.match(pezzo);
    letto.Pagine.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    for (auto it = parola.globalMatch(pezzo); it.hasNext();) {
      const auto w = it.next();
      letto.Parole.push_back({static_cast<int>(i), w.captured(1).toDouble(), w.captured(2).toDouble(),
                              w.captured(3).toDouble(), w.captured(4).toDouble(), w.captured(5)});
    }
  }
  return letto;
}

// Every word inside the printable area of its page (a glyph's box may pass its pen by a hair).
void TuttoNellaPagina(const PdfLetto& pdf, const QRectF& area) {
  ASSERT_FALSE(pdf.Pagine.empty());
  const QRectF dentro = area.adjusted(-1, -1, 1, 1);
  for (const Parola& w : pdf.Parole) {
    ASSERT_TRUE(dentro.contains(QRectF(QPointF(w.X1, w.Y1), QPointF(w.X2, w.Y2))))
        << w.Testo.toStdString() << " page " << w.Pagina << " at " << w.X1 << "," << w.Y1 << "-" << w.X2
        << "," << w.Y2;
  }
}

// Every channel of a full list as the channel view shows it; names are one word each.
void ListaCanali(Grid& g) {
  g.SetRows(SlotCanali + 1);
  g.SetCols(11);
  g.SetFormatString(FormatoVistaCanali);
  for (int r = 1; r <= SlotCanali; ++r) {
    g.SetTextMatrix(r, 0, Zeri(r, 4));
    g.SetTextMatrix(r, 1, "Nome" + Zeri(r, 4) + "        ");
    for (int c = 2; c <= 8; ++c) g.SetTextMatrix(r, c, Zeri(r, c == 2 ? 3 : 5));
    g.SetTextMatrix(r, 9, "04");
    g.SetTextMatrix(r, 10, "S");
  }
}

// The printable area of the sheet in use, in points from its top-left corner.
QRectF AreaStampabile(const StampanteSistema& p) {
  const Foglio f = p.FoglioInUso();
  return QRectF(f.Sinistra, f.Alto, f.LarghezzaStampabile(), f.AltezzaStampabile());
}

// Where a page's ink lies (within `dove` when given), drawn by pdftoppm at 72 dpi (a pixel is a point).
QRect Inchiostro(const std::string& pdf, int pagina, const QRect& dove = {}) {
  QProcess p;
  const QString n = QString::number(pagina);
  p.start("pdftoppm", {"-r", "72", "-gray", "-f", n, "-l", n, QString::fromStdString(pdf)});
  EXPECT_TRUE(p.waitForFinished(60000));
  QImage img;
  EXPECT_TRUE(img.loadFromData(p.readAllStandardOutput(), "PGM"));
  QRect r;
  for (int y = 0; y < img.height(); ++y) {
    const uchar* riga = img.constScanLine(y);
    for (int x = 0; x < img.width(); ++x)
      if (riga[x] < 160 && (dove.isNull() || dove.contains(x, y))) r |= QRect(x, y, 1, 1);
  }
  return r;
}

std::set<QString> Nomi(const PdfLetto& pdf) {
  std::set<QString> nomi;
  for (const Parola& w : pdf.Parole)
    if (w.Testo.startsWith("Nome")) nomi.insert(w.Testo);
  return nomi;
}

class StampaPdf : public ::testing::Test {
 protected:
  StampaPdf() { AppTest(); }
  CartellaProva cartella;
  std::string pdf = cartella.File("lista.pdf");
};

TEST_F(StampaPdf, BothChannelLayoutsPrintEveryNameInsideThePage) {
  for (bool tabella : {true, false}) {
    for (int righe : {65, 80}) {
      SCOPED_TRACE(std::string(tabella ? "table " : "names ") + std::to_string(righe));
      Grid g;
      ListaCanali(g);
      Dati d;
      QRectF area;
      {
        StampanteSistema p(pdf);
        area = AreaStampabile(p);
        PreparaStampante(p);
        if (tabella) {
          StampaTabella(g, 1, SlotCanali, righe, p);
        } else {
          StampaNomi(g, d, 1, SlotCanali, righe, p);
        }
      }
      const PdfLetto letto = LeggiPdf(pdf);
      TuttoNellaPagina(letto, area);
      EXPECT_EQ(Nomi(letto).size(), static_cast<std::size_t>(SlotCanali));
      EXPECT_TRUE(Nomi(letto).count("Nome3996"));
      if (!tabella) {  // the table's frame reaches past the area, as the layout draws it
        const QRect inchiostro = Inchiostro(pdf, 1);
        EXPECT_TRUE(area.adjusted(-1, -1, 1, 1).contains(inchiostro))
            << inchiostro.x() << "," << inchiostro.y() << " " << inchiostro.width() << "x"
            << inchiostro.height();
        // The frame's right border, where no text runs, reaches the foot of the lowest name.
        const int bordo = static_cast<int>(area.left() + 190 * 72 / 25.4);
        const QRect cornice = Inchiostro(pdf, 1, QRect(bordo - 2, 0, 5, 10000));
        double piede = 0;
        for (const Parola& w : letto.Parole)
          if (w.Pagina == 1 && w.Testo.startsWith("Nome")) piede = std::max(piede, w.Y2);
        EXPECT_GE(cornice.bottom() + 1, piede);
      }
    }
  }
}

// The words of a page drawn in bold, from pdftohtml's XML.
std::vector<std::set<QString>> InGrassetto(const std::string& pdf, std::vector<std::set<QString>>& normali) {
  QProcess p;
  p.start("pdftohtml", {"-xml", "-stdout", "-i", QString::fromStdString(pdf)});
  EXPECT_TRUE(p.waitForFinished(120000));
  const QString xml = QString::fromUtf8(p.readAllStandardOutput());
  static const QRegularExpression testo(R"re(<text [^>]*>(<b>)?([^<]*)(</b>)?</text>)re");
  std::vector<std::set<QString>> grassetto;
  const QStringList pagine = xml.split("<page ");
  for (qsizetype i = 1; i < pagine.size(); ++i) {
    grassetto.emplace_back();
    normali.emplace_back();
    for (auto it = testo.globalMatch(pagine[i]); it.hasNext();) {
      const auto t = it.next();
      for (const QString& parola : t.captured(2).split(' ', Qt::SkipEmptyParts))
        (t.captured(1).isEmpty() ? normali.back() : grassetto.back()).insert(parola);
    }
  }
  return grassetto;
}

TEST_F(StampaPdf, EveryPageHasItsHeadingInBoldAndItsRowsInTheRegularFont) {
  Grid g;
  ListaCanali(g);
  {
    StampanteSistema p(pdf);
    PreparaStampante(p);
    StampaTabella(g, 1, 70, 65, p);
  }
  std::vector<std::set<QString>> normali;
  const auto grassetto = InGrassetto(pdf, normali);
  ASSERT_EQ(grassetto.size(), 2u);
  for (std::size_t pagina = 0; pagina < 2; ++pagina) {
    SCOPED_TRACE(pagina + 1);
    EXPECT_TRUE(grassetto[pagina].count("Pag.") && grassetto[pagina].count("Prog.") &&
                grassetto[pagina].count("Codifica"));
    EXPECT_FALSE(normali[pagina].count("Prog."));
    const QString nome = pagina == 0 ? "Nome0001" : "Nome0066";
    EXPECT_TRUE(normali[pagina].count(nome));
    EXPECT_FALSE(grassetto[pagina].count(nome));
  }
}

// Titles and names padded with blanks, as the staging grid holds them.
TEST_F(StampaPdf, AFullStagingListFitsItsPages) {
  Grid g(4001, 12);
  const char* titoli[] = {"Num.", "Canale                         ", "Frequenza", "Pol.", "Banda",     "SR",
                          "FEC",  "VPID",   "APID",      "SID",  "Satellite", "Tipo"};
  for (int c = 0; c < 12; ++c) g.SetTextMatrix(0, c, std::string(titoli[c]) + "          ");
  for (int r = 1; r <= 4000; ++r) {
    g.SetTextMatrix(r, 0, Zeri(r, 4));
    g.SetTextMatrix(r, 1, "Nome" + Zeri(r, 4) + "            ");
    for (int c = 2; c < 12; ++c) g.SetTextMatrix(r, c, Zeri(r * c, 5));
  }
  QRectF area;
  {
    StampanteSistema p(pdf);
    StampaListaSDX(g, 4000, p);
    EXPECT_GT(p.LarghezzaPagina(), p.AltezzaPagina());  // turned to landscape
    area = AreaStampabile(p);
  }
  const PdfLetto letto = LeggiPdf(pdf);
  TuttoNellaPagina(letto, area);
  EXPECT_EQ(Nomi(letto).size(), 4000u);
  std::set<int> conTitolo;
  for (const Parola& w : letto.Parole)
    if (w.Testo == "Canale") conTitolo.insert(w.Pagina);
  EXPECT_EQ(conTitolo.size(), letto.Pagine.size());
  // The widest line is drawn whole, its right-aligned last column up to the area's edge and not past it.
  const QRect inchiostro = Inchiostro(pdf, 1);
  EXPECT_TRUE(area.adjusted(-1, -1, 1, 1).contains(inchiostro));
  EXPECT_GT(inchiostro.right(), area.right() - area.width() * 0.1);
}

TEST_F(StampaPdf, AnAbortedJobLeavesNoDocument) {
  {
    StampanteSistema p(pdf);
    PreparaStampante(p);
    p.Print("inizio", true);
    p.KillDoc();
    EXPECT_THROW(p.Print("dopo", true), ErroreStampa);
  }
  EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
  // A document that cannot be written is a failed job.
  StampanteSistema p(cartella.File("manca/lista.pdf"));
  p.Print("riga", true);
  EXPECT_THROW(p.EndDoc(), ErroreStampa);
}

// Windows-1252 bytes reach the page as the characters they are; the PDF's own delimiters and
// bytes without a glyph do not break the text.
TEST_F(StampaPdf, TextsKeepTheirCharacters) {
  {
    StampanteSistema p(pdf);
    PreparaStampante(p);
    p.Print(std::string("Citt\xE0 (1) \\ \x80 fine") + '\0' + "\x01zero", true);
    p.Print("  rientro", true);
    p.EndDoc();
  }
  const PdfLetto letto = LeggiPdf(pdf);
  std::map<QString, Parola> parole;
  for (const Parola& w : letto.Parole) parole[w.Testo] = w;
  QStringList testi;
  for (const auto& [testo, w] : parole) testi << testo;
  EXPECT_EQ(testi.join('|'), QString::fromUtf8("(1)|Citt\u00E0|\\|fine|rientro|zero|\u20AC"));
  ASSERT_EQ(parole.size(), 7u);
  // A NUL and a byte without a glyph are blanks; leading blanks move the text as far as two
  // characters; lines are Courier New's height apart.
  const Parola& citta = parole[QString::fromUtf8("Citt\u00E0")];
  EXPECT_NEAR(parole["zero"].X1 - parole["fine"].X1, 6 * 0.6 * 8, 0.05);
  EXPECT_NEAR(parole["rientro"].X1 - citta.X1, 2 * 0.6 * 8, 0.05);
  EXPECT_NEAR(parole["rientro"].Y1 - citta.Y1, (1705.0 + 615) / 2048 * 8, 0.05);
}

// Readers rebuild a broken cross-reference table without a word, so it is checked here: every
// entry points at its object, and the trailer at the table.
TEST_F(StampaPdf, TheCrossReferenceTablePointsAtEveryObject) {
  {
    StampanteSistema p(pdf);
    PreparaStampante(p);
    p.Print("uno", true);
    p.Line(0, 0, 10, 10);
    p.NewPage();
    p.Print("due", true);
    p.EndDoc();
  }
  QFile f(QString::fromStdString(pdf));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray d = f.readAll();
  const qsizetype inizio = d.lastIndexOf("startxref");
  ASSERT_GT(inizio, 0);
  const qsizetype xref = d.mid(inizio + 10).split('\n').front().toLongLong();
  ASSERT_TRUE(d.mid(xref).startsWith("xref\n0 "));
  const QList<QByteArray> righe = d.mid(xref).split('\n');
  const int oggetti = righe[1].split(' ')[1].toInt();
  EXPECT_EQ(oggetti, 10);  // catalogue, pages, two faces, resources, two pages of two objects, entry 0
  for (int i = 1; i < oggetti; ++i) {
    const qsizetype dove = righe[2 + i].left(10).toLongLong();
    EXPECT_TRUE(d.mid(dove).startsWith(QByteArray::number(i) + " 0 obj\n")) << i;
  }
  EXPECT_TRUE(d.contains("/Count 2"));
  EXPECT_TRUE(d.endsWith("%%EOF\n"));
}

// A private print scheduler in a temporary folder, reached through its own socket, with one
// queue for each sheet a printer may default to. Its queues are stopped: a job waits in the
// spool folder, where the test reads back the document as the printer would get it.
class SchedulerProva {
 public:
  struct Coda {
    const char* Nome;
    const char* Foglio;  // the queue's default PageSize
  };
  explicit SchedulerProva(const std::vector<Coda>& code) {
    const std::string radice = cartella_.Percorso();
    for (const char* d : {"spool", "tmp", "cache", "state", "log", "ppd"})
      std::filesystem::create_directories(radice + "/" + d);
    socket_ = radice + "/cups.sock";
    cartella_.Scrivi("cupsd.conf", "Listen " + socket_ +
                                       "\nBrowsing Off\nWebInterface No\nDefaultAuthType None\n"
                                       "<Location />\nOrder allow,deny\nAllow all\n</Location>\n");
    std::string file = "ServerRoot " + radice + "\nRequestRoot " + radice + "/spool\nTempDir " + radice +
                       "/tmp\nCacheDir " + radice + "/cache\nStateDir " + radice + "/state\n";
    for (const char* log : {"ErrorLog", "AccessLog", "PageLog"})
      file += std::string(log) + " " + radice + "/log/" + log + "\n";
    cartella_.Scrivi("cups-files.conf", file);
    std::string stampanti;
    for (const Coda& c : code) {
      cartella_.Scrivi(std::string("ppd/") + c.Nome + ".ppd", Ppd(c.Foglio));
      stampanti += std::string("<Printer ") + c.Nome +
                   ">\nState Stopped\nAccepting Yes\nDeviceURI file:///dev/null\n</Printer>\n";
    }
    cartella_.Scrivi("printers.conf", stampanti);
    const QString cupsd = QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/usr/local/sbin", "/sbin"});
    if (cupsd.isEmpty()) return;
    processo_.setProcessChannelMode(QProcess::MergedChannels);
    processo_.start(cupsd, {"-f", "-c", QString::fromStdString(cartella_.File("cupsd.conf")), "-s",
                            QString::fromStdString(cartella_.File("cups-files.conf"))});
    if (!processo_.waitForStarted(10000)) return;
    // Ready when its socket takes a connection; bounded, it starts within a second.
    for (int i = 0; i < 300 && processo_.state() == QProcess::Running && !avviato_; ++i) {
      avviato_ = Raggiungibile();
      if (!avviato_) QThread::msleep(100);
    }
  }
  ~SchedulerProva() {
    if (processo_.state() == QProcess::NotRunning) return;
    processo_.terminate();
    if (!processo_.waitForFinished(10000)) {
      processo_.kill();
      processo_.waitForFinished(10000);
    }
  }
  SchedulerProva(const SchedulerProva&) = delete;
  SchedulerProva& operator=(const SchedulerProva&) = delete;

  bool Avviato() const { return avviato_; }
  const std::string& Socket() const { return socket_; }
  std::string Diagnosi() { return processo_.readAll().toStdString() + cartella_.Leggi("log/ErrorLog"); }
  // The document of the n-th job, as it waits in the spool.
  std::string Documento(int lavoro) const {
    char nome[32];
    std::snprintf(nome, sizeof nome, "spool/d%05d-001", lavoro);
    return cartella_.File(nome);
  }

  // Both sheets with printable areas of their own (left, bottom, right, top in points), wide
  // enough for the channel table's 204 mm.
  static constexpr int AreaA4[4] = {10, 30, 583, 806}, AreaLetter[4] = {16, 30, 590, 750};

 private:
  // A printer's description with both sizes; @D stands for the default one, @A4 and @LT for
  // their printable areas.
  static std::string Ppd(const std::string& predefinito) {
    std::string ppd = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "PROVA.PPD"
*Manufacturer: "Prova"
*Product: "(Prova)"
*ModelName: "Prova"
*ShortNickName: "Prova"
*NickName: "Prova"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: @D
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: @D
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: @D
*ImageableArea Letter/US Letter: "@LT"
*ImageableArea A4/A4: "@A4"
*DefaultPaperDimension: @D
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension A4/A4: "595 842"
*DefaultFont: Courier
*Font Courier: Standard "(002.004S)" Standard ROM
)ppd";
    auto area = [](const int(&a)[4]) {
      return std::to_string(a[0]) + " " + std::to_string(a[1]) + " " + std::to_string(a[2]) + " " +
             std::to_string(a[3]);
    };
    for (const auto& [segno, testo] : {std::pair<std::string, std::string>{"@D", predefinito},
                                       {"@A4", area(AreaA4)},
                                       {"@LT", area(AreaLetter)}})
      for (std::size_t i; (i = ppd.find(segno)) != std::string::npos;) ppd.replace(i, segno.size(), testo);
    return ppd;
  }
  bool Raggiungibile() const {
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::snprintf(a.sun_path, sizeof a.sun_path, "%s", socket_.c_str());
    const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
  }

  CartellaProva cartella_;
  std::string socket_;
  QProcess processo_;
  bool avviato_ = false;
};

// A staging grid as the staging pane fills it: titles, names and bouquets padded with blanks.
void ListaSDX(Grid& g, int righe) {
  g.SetCols(14);
  g.SetRows(righe + 1);
  g.SetFormatString(FormatoGrigliaSDX);
  for (int r = 1; r <= righe; ++r) {
    g.SetTextMatrix(r, 0, Zeri(r, 4));
    g.SetTextMatrix(r, 1, Fisso("Nome" + Zeri(r, 4), 20));
    for (int c = 2; c < 13; ++c) g.SetTextMatrix(r, c, Zeri(r * c, 5));
    g.SetTextMatrix(r, 13, Fisso("Bouquet", 36));
  }
}

// Sets an environment variable for one test, and puts back what was there.
class VariabileProva {
 public:
  VariabileProva(const char* nome, const char* valore) : nome_(nome) {
    if (const char* v = std::getenv(nome)) prima_ = v;
    valore ? setenv(nome, valore, 1) : unsetenv(nome);
  }
  ~VariabileProva() { prima_ ? setenv(nome_, prima_->c_str(), 1) : unsetenv(nome_); }
  VariabileProva(const VariabileProva&) = delete;
  VariabileProva& operator=(const VariabileProva&) = delete;

 private:
  const char* nome_;
  std::optional<std::string> prima_;
};

// Each list goes to the queue's own default sheet, A4 or Letter, or to the one the user chose
// for the queue, and every word of it lies inside that sheet's printable area. The print library
// keeps the first server and home it reaches for the process: ctest runs each test alone, and in
// one run of the whole program this test comes before the one without a server.
TEST(StampaSuCups, EveryListPrintsOnTheQueuesOwnDefaultSheet) {
  AppTest();
  SchedulerProva cups(
      {{"ProvaA4", "A4"}, {"ProvaLetter", "Letter"}, {"ProvaSceltaA4", "Letter"}, {"ProvaSceltaLetter", "A4"}});
  ASSERT_TRUE(cups.Avviato()) << "no private cupsd (scripts/install-deps.sh installs it): "
                              << cups.Diagnosi();
  // The user's own options, as "lpoptions -p QUEUE -o media=..." writes them: a size named the
  // PPD way and one named the legacy way.
  CartellaProva casa;
  std::filesystem::create_directories(casa.File(".cups"));
  casa.Scrivi(".cups/lpoptions", "Dest ProvaSceltaA4 media=A4\nDest ProvaSceltaLetter media=letter\n");
  const VariabileProva server("CUPS_SERVER", cups.Socket().c_str()), stampante("PRINTER", nullptr),
      home("HOME", casa.Percorso().c_str());
  struct Foglio {
    const char* Coda;
    double Larghezza, Altezza;
    const int (&Area)[4];
  };
  const Foglio fogli[] = {{"ProvaA4", 595, 842, SchedulerProva::AreaA4},
                          {"ProvaLetter", 612, 792, SchedulerProva::AreaLetter},
                          {"ProvaSceltaA4", 595, 842, SchedulerProva::AreaA4},
                          {"ProvaSceltaLetter", 612, 792, SchedulerProva::AreaLetter}};
  int lavoro = 0;
  for (const Foglio& f : fogli) {
    const VariabileProva coda("LPDEST", f.Coda);
    // The printable area as the PPD gives it, from the sheet's top-left corner.
    const QRectF area(f.Area[0], f.Altezza - f.Area[3], f.Area[2] - f.Area[0], f.Area[3] - f.Area[1]);
    for (const char* lista : {"table", "names", "staging"}) {
      SCOPED_TRACE(std::string(f.Coda) + " " + lista);
      auto p = StampanteSistema::SullaPredefinita();
      ASSERT_NE(p, nullptr);
      Grid g;
      Dati d;
      const bool sdx = std::string(lista) == "staging";
      if (sdx) {
        ListaSDX(g, 200);
        StampaListaSDX(g, 200, *p);
      } else {
        ListaCanali(g);
        PreparaStampante(*p);
        if (std::string(lista) == "table") {
          StampaTabella(g, 1, 200, 65, *p);
        } else {
          StampaNomi(g, d, 1, 200, 65, *p);
        }
      }
      const PdfLetto letto = LeggiPdf(cups.Documento(++lavoro));
      ASSERT_FALSE(letto.Pagine.empty()) << cups.Diagnosi();
      EXPECT_EQ(Nomi(letto).size(), 200u);
      for (const auto& [larghezza, altezza] : letto.Pagine) {
        // The wide staging list lies across the sheet.
        EXPECT_NEAR(sdx ? altezza : larghezza, f.Larghezza, 0.5);
        EXPECT_NEAR(sdx ? larghezza : altezza, f.Altezza, 0.5);
      }
      if (!sdx) {
        TuttoNellaPagina(letto, area);
      } else {
        // The sheet turned a quarter anticlockwise: its top margin on the left, its right one on top.
        const double sinistra = area.top(), alto = f.Larghezza - area.right(),
                     destra = f.Altezza - area.bottom(), basso = area.left();
        TuttoNellaPagina(letto,
                         QRectF(sinistra, alto, f.Altezza - sinistra - destra, f.Larghezza - alto - basso));
      }
    }
  }
}

// Without a reachable print server there is no printer, for the editor either (through the
// module), and a job for it fails.
TEST(StampanteSistemaSenzaServer, HasNoPrinterAndAJobFails) {
  AppTest();
  setenv("CUPS_SERVER", "127.0.0.1:1", 1);
  EXPECT_EQ(StampanteSistema::SullaPredefinita(), nullptr);
  ServiziQt servizi("Quorvin");
  EXPECT_EQ(servizi.ApriStampante(), nullptr);
  StampanteSistema p;
  p.Print("riga", true);
  EXPECT_THROW(p.EndDoc(), ErroreStampa);
  EXPECT_THROW(p.Print("dopo", true), ErroreStampa);
}

}  // namespace
}  // namespace quorvin
