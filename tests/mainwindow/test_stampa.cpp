// The print commands: the dialog's checks, the printed job, and the printer failures.
#include <algorithm>

#include "BancoFinestra.h"

namespace quorvin::prova {
namespace {

constexpr const char* Stampante = "Stampante non pronta o non definita - disattivo il controllo";
constexpr const char* ValoriErrati = "Valori Da e A non corretti, devono essere entrambi > 0 e A > Da";
constexpr const char* RighePagina = "Il numero di righe per pagina deve essere compreso tra 60 e 80";

class Stampa : public FinestraAvviata {
 protected:
  // An image of `canali` channels opened into the channel view.
  void Carica(int canali = 300) { Apri(Immagine("in.dat", canali, 20)); }

  // One answer of the dialog: the choices, then "Stampa".
  void Rispondi(int totale, const std::string& da, const std::string& a, int colonne, const std::string& righe) {
    // The step runs later, when the dialog is open, so the arguments are captured by copy;
    // references to da, a and righe could be dead by then. A negative totale or colonne leaves
    // that option group as it stands.
    servizi.AttendiPasso([=, this] {
      if (totale >= 0) form.Option4[totale].Scegli();
      form.Text3.TestoUtente(da);
      form.Text8.TestoUtente(a);
      if (colonne >= 0) form.Option5[colonne].Scegli();
      form.Text9.TestoUtente(righe);
      form.Command5.Clic();
    });
  }

  // The names printed by the last job.
  std::vector<std::string> Stampati() const {
    std::vector<std::string> v;
    for (const auto& t : const_cast<ServiziFinti&>(servizi).UltimaStampante()->Testi()) v.push_back(t.Contenuto);
    return v;
  }
  // Rows of the table layout: the lines ended, less the three of every page's heading.
  int RigheTabella() {
    const auto* p = servizi.UltimaStampante();
    const auto op = p->Operazioni();
    // An operation that starts with Print| and ends in | closes a line. Ten channels on one page
    // give 13 of them, and 13 - 3 * 1 = 10.
    const auto righe = std::count_if(op.begin(), op.end(), [](const std::string& o) {
      return o.rfind("Print|", 0) == 0 && o.back() == '|';
    });
    return static_cast<int>(righe) - 3 * p->Pagine();
  }
  int Righe(const std::string& inizio) const {
    const auto v = Stampati();
    return static_cast<int>(std::count_if(v.begin(), v.end(), [&](const std::string& s) { return s.rfind(inizio, 0) == 0; }));
  }
};

TEST_F(Stampa, ThePartialRangeIsCheckedAndClampedToTheLastChannel) {
  struct Caso {
    std::string Da, A;
    int Stampate;  // -1: refused
  };
  // Of 300 channels, 50..9999 is cut to 50..300, which is 300 - 50 + 1 = 251 names. 400..500
  // starts beyond the last channel and is refused, 7..7 prints one, and " 2.5 " with its spaces is
  // read as 2, so 2..3 prints two.
  const Caso casi[] = {{"50", "9999", 251}, {"400", "500", -1}, {"7", "7", 1}, {"0", "10", -1},
                       {"10", "5", -1},     {"70000", "80000", -1}, {" 2.5 ", "3", 2}};
  Carica();
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.Da + ".." + c.A);
    Rispondi(1, c.Da, c.A, 1, "65");
    if (c.Stampate < 0) {
      // A refusal leaves the dialog open, so a second step has to close it with Command6.
      servizi.AttendiMsgBox(Risposta::OK, ValoriErrati);
      servizi.AttendiPasso([this] { form.Command6.Clic(); });
    }
    const int prima = servizi.StampantiAperte();
    form.StampaGriglia.Scegli();
    EXPECT_FALSE(form.SelezioneStampa.Visible());
    if (c.Stampate < 0) {
      EXPECT_EQ(servizi.StampantiAperte(), prima);
    } else {
      // The prefix matches the name lines, whose number is zero-padded; no channel here goes past
      // 300, so each number starts with 0.
      EXPECT_EQ(Righe("   0"), c.Stampate);  // the name layout
      EXPECT_TRUE(servizi.UltimaStampante()->Finita());
    }
  }
  EXPECT_EQ(servizi.Verifica(), "");
}

TEST_F(Stampa, EveryGroupIsCheckedAndACorrectedAnswerPrints) {
  Carica(10);
  // No choice in either group and 59 lines, one below the range: a single click gives all three
  // messages in this order. 81 is one above the range, and 80, its upper limit, prints.
  Rispondi(-1, "", "", -1, "59");
  servizi.AttendiMsgBox(Risposta::OK, "Si deve selezione il tipo di stampa Totale o Parziale");
  servizi.AttendiMsgBox(Risposta::OK,
                        "Si deve selezionare cosa stampare: Tutte le colonne o Solo Progressivo e Nome Canale");
  servizi.AttendiMsgBox(Risposta::OK, RighePagina);
  Rispondi(0, "", "", 0, "81");
  servizi.AttendiMsgBox(Risposta::OK, RighePagina);
  Rispondi(0, "", "", 0, "80");
  form.StampaGriglia.Scegli();
  EXPECT_EQ(servizi.StampantiAperte(), 1);
  EXPECT_EQ(RigheTabella(), 10);
  // The dialog opens with 65 lines again and keeps the other choices.
  servizi.AttendiPasso([this] {
    EXPECT_EQ(form.Text9.Text(), "65");
    EXPECT_TRUE(form.Option4[0].Value());
    form.Command5.Clic();
  });
  form.StampaGriglia.Scegli();
  EXPECT_EQ(servizi.StampantiAperte(), 2);
}

TEST_F(Stampa, TheRangeFieldsAreEnabledExactlyWhilePartialIsChosen) {
  Carica(10);
  servizi.AttendiPasso([this] {
    EXPECT_FALSE(form.Frame5.Enabled());
    form.Option4[1].Scegli();
    EXPECT_TRUE(form.Frame5.Enabled());
    form.Option4[0].Scegli();
    EXPECT_FALSE(form.Frame5.Enabled());
    form.Command6.Clic();
  });
  form.StampaGriglia.Scegli();
  EXPECT_EQ(servizi.StampantiAperte(), 0);
}

TEST_F(Stampa, TotalWithoutChannelsPrintsOnlyTheHeader) {
  Carica(0);
  // The total print needs no range, so an empty list is not refused: one page comes out whose
  // ended lines are just the three of its heading.
  Rispondi(0, "", "", 0, "65");
  form.StampaGriglia.Scegli();
  const auto* p = servizi.UltimaStampante();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Pagine(), 1);
  EXPECT_EQ(Righe("Pag.  1"), 1);
  EXPECT_EQ(RigheTabella(), 0);
  EXPECT_TRUE(p->Finita());
  EXPECT_EQ(p->Operazioni()[0], "FontName Courier New");
}

TEST_F(Stampa, TheTransponderViewPrintsItsTableWithoutAsking) {
  Carica(30);
  form.VisualizzaTransponder.Scegli();
  form.StampaGriglia.Scegli();
  ASSERT_EQ(servizi.StampantiAperte(), 1);
  const auto v = Stampati();
  EXPECT_NE(std::find_if(v.begin(), v.end(), [](const std::string& s) { return s.find("Frequenza") != std::string::npos; }),
            v.end());
  // Carica builds the image with 20 transponders, so 20 rows are expected whatever the channel
  // count.
  EXPECT_EQ(RigheTabella(), 20);  // empty transponder slots are not printed
}

TEST_F(Stampa, APrinterFailureAbortsTheJobAndDisablesTheCommand) {
  Carica(10);
  form.VisualizzaTransponder.Scegli();
  // The transponder view prints without the dialog, so the message is the one answer to prepare.
  // The job is already open when the failure comes; it must end aborted, with the grid redrawing
  // again.
  servizi.GuastoStampante(10);
  servizi.AttendiMsgBox(Risposta::OK, Stampante);
  form.StampaGriglia.Scegli();
  EXPECT_TRUE(servizi.UltimaStampante()->Annullata());
  EXPECT_FALSE(servizi.UltimaStampante()->Finita());
  EXPECT_FALSE(form.StampaGriglia.Enabled());
  EXPECT_TRUE(form.Griglia.Redraw());
  form.VisualizzaCanali.Scegli();
  EXPECT_TRUE(form.StampaGriglia.Enabled());

  // Now no printer can be opened at all: the count of opened printers stays the same, and the
  // dialog still closes.
  servizi.NessunaStampante();
  Rispondi(0, "", "", 0, "65");
  servizi.AttendiMsgBox(Risposta::OK, Stampante);
  const int aperte = servizi.StampantiAperte();
  form.StampaGriglia.Scegli();
  EXPECT_EQ(servizi.StampantiAperte(), aperte);
  EXPECT_FALSE(form.StampaGriglia.Enabled());
  EXPECT_FALSE(form.SelezioneStampa.Visible());
}

TEST_F(Stampa, TheStagingListPrintsTheRowsAsked) {
  form.GrigliaSDX.SetRows(11);
  for (int r = 0; r <= 10; ++r) form.GrigliaSDX.SetTextMatrix(r, 1, r == 0 ? "Canale" : "Nome" + std::to_string(r));
  // Row 4 is not counted below, as its text lacks "Nome": all ten data rows give 9, and the first
  // five give 4.
  form.GrigliaSDX.SetTextMatrix(4, 1, "0");
  struct Caso {
    std::string Risposta;
    int Righe;  // data rows printed; -1: no job
  };
  // Just the text "0" means all rows: "00" and "abc" are taken as zero rows and print a job
  // without data, while a negative number or an empty answer opens no job. "5.9" is cut to 5, and
  // "99" stops at the last row.
  const Caso casi[] = {{"0", 9}, {"99", 9}, {"5", 4}, {"5.9", 4}, {"00", 0}, {"abc", 0}, {"-3", -1}, {"", -1}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.Risposta);
    servizi.AttendiInputBox(c.Risposta, "Indicare il numero di righe da stampare (0 = TUTTE)");
    const int aperte = servizi.StampantiAperte();
    // The item is enabled by hand because the staging pane, which enables it, is not opened here.
    form.StampaSDX.SetEnabled(true);
    form.StampaSDX.Scegli();
    if (c.Righe < 0) {
      EXPECT_EQ(servizi.StampantiAperte(), aperte);
      continue;
    }
    int nomi = 0;
    for (const auto& t : Stampati())
      if (t.find("Nome") != std::string::npos) ++nomi;
    EXPECT_EQ(nomi, c.Righe);
    EXPECT_TRUE(servizi.UltimaStampante()->Finita());
  }
}

}  // namespace
}  // namespace quorvin::prova
