// The printed layouts written as PDF and read back: every name on a page, every word inside it.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "AppTest.h"
#include "data/Dati.h"
#include "data/Numeri.h"
#include "mainwindow/CopiaTCSTPT.h"
#include "platform/Grid.h"
#include "qt/ServiziQt.h"
#include "qt/stampa/StampanteSistema.h"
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
