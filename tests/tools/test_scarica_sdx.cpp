/*
 * Checks the way of an SDX list from its address to the file on disk: address filter, transfer,
 * test of the answer, line ends and writing. ScaricamentoFinto plays back the answers queued with
 * Attendi, so each one must be queued before the ScaricaSDX call that uses it, and Verifica must
 * then return an empty text. A file holding "vecchio" in the CartellaProva folder shows whether a
 * download that was refused, cancelled or not written left the old contents alone.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/CartellaProva.h"
#include "support/Limiti.h"
#include "data/Dati.h"
#include "support/ScaricamentoFinto.h"
#include "tools/ScaricaSDX.h"

using namespace quorvin;

namespace {

// CR, LF and CR LF each count as one line end and come out as CR LF. In "A\r\r\nB" the first CR
// stands alone and the second pairs with the LF, which gives an empty line between A and B.
TEST(ScaricaSDX, FineRiga) {
  const std::pair<std::string, std::string> casi[] = {
      {"SATCODX\rB\rC\r", "SATCODX\r\nB\r\nC\r\n"},
      {"SATCODX\r\nB\r\nC\r\n", "SATCODX\r\nB\r\nC\r\n"},
      {"SATCODX\nB\nC\n", "SATCODX\r\nB\r\nC\r\n"},
      {"SATCODX\r\nB\r\nC", "SATCODX\r\nB\r\nC\r\n"},  // last line without a line end kept
      {"A\r\r\nB\n\nC\r\n", "A\r\n\r\nB\r\n\r\nC\r\n"},   // empty lines between stay
      {"A\n\rB", "A\r\n\r\nB\r\n"},                     // LF then CR: two line ends
      {"", ""},
  };
  for (const auto& [dentro, fuori] : casi) EXPECT_EQ(RigheSDX(dentro), fuori);
}

// The scheme is compared without regard to case and something must follow it. A leading blank is
// refused here, so a caller has to trim the address first.
TEST(ScaricaSDX, IndirizziAmmessi) {
  for (const char* si : {"http://h/a", "HTTPS://h/a", "https://127.0.0.1:8080/x.sdx"}) EXPECT_TRUE(IndirizzoAmmesso(si)) << si;
  for (const char* no : {"ftp://h/a", "file:///etc/passwd", "http://", "h/a", "", " http://h/a", "javascript:x"})
    EXPECT_FALSE(IndirizzoAmmesso(no)) << no;
}

TEST(ScaricaSDX, IndirizziDaSdxIni) {
  std::string trentacinque;
  // Five addresses more than the limit: the first 30 are kept in file order and the rest are
  // dropped without an error.
  for (int i = 1; i <= 35; ++i) trentacinque += "http://h/" + std::to_string(i) + "\r\n";
  const auto v = LeggiIndirizziSDX(trentacinque);
  ASSERT_EQ(v.size(), 30u);
  EXPECT_EQ(v.front(), "http://h/1");
  EXPECT_EQ(v.back(), "http://h/30");
  EXPECT_EQ(LeggiIndirizziSDX("a\nb\nc").size(), 3u);

  CartellaProva cartella;
  Dati d;
  d.CartellaProgramma = cartella.Percorso();
  EXPECT_TRUE(CaricaIndirizziSDX(d).empty());  // missing file
  cartella.Scrivi("SDX.INI", "http://uno/a.sdx\r\nhttps://due/b.sdx\r\n");
  EXPECT_EQ(CaricaIndirizziSDX(d), (std::vector<std::string>{"http://uno/a.sdx", "https://due/b.sdx"}));
}

// Builds the outcome of a transfer by hand. Descrizione comes from DescrizioneErrore, so the
// expected messages below end in the same text that function gives for the error and status.
EsitoScaricamento Risposta(std::string dati, ErroreScaricamento errore = ErroreScaricamento::Nessuno, int stato = 200) {
  EsitoScaricamento e;
  e.Errore = errore;
  e.StatoHttp = stato;
  e.Descrizione = DescrizioneErrore(errore, stato);
  e.Dati = std::move(dati);
  return e;
}

// The last line has no line end on purpose: the accepted file must gain one.
const std::string Lista = "SATCODX103Satellite Uno    extra\r\n1234567\r\nultima";

TEST(ScaricaSDX, IlFileCambiaSoloConUnaRispostaAccettata) {
  // The page is 146 characters long, more than the 80 that the message quotes: 46 of markup and 34
  // of the x's.
  const std::string pagina = "<html><head><title>Errore</title></head><body>" + std::string(100, 'x');
  struct Caso {
    const char* nome;
    EsitoScaricamento risposta;
    std::string indirizzo;
    std::string messaggio;  // "" = accepted
  };
  // The first address has blanks around it and is still accepted, while the request must go out
  // without them. A single blank as answer is reported as no SDX list, not as an empty answer.
  const Caso casi[] = {
      {"lista", Risposta(Lista), " http://h/l.sdx ", ""},
      {"pagina d'errore", Risposta(pagina), "http://h/l.sdx",
       std::string(MessaggioErroreConnessione) + "http://h/l.sdx - " + DescrizioneNonSDX + pagina.substr(0, 80)},
      {"blanchi prima", Risposta(" SATCODX"), "http://h/l.sdx",
       std::string(MessaggioErroreConnessione) + "http://h/l.sdx - " + DescrizioneNonSDX + " SATCODX"},
      {"vuota", Risposta(""), "http://h/l.sdx", std::string(MessaggioErroreConnessione) + "http://h/l.sdx - risposta vuota"},
      {"un blank", Risposta(" "), "http://h/l.sdx",
       std::string(MessaggioErroreConnessione) + "http://h/l.sdx - " + DescrizioneNonSDX + " "},
      {"404", Risposta("Not found", ErroreScaricamento::Http, 404), "http://h/l.sdx",
       std::string(MessaggioErroreConnessione) + "http://h/l.sdx - risposta del server 404"},
      {"troppo", Risposta("", ErroreScaricamento::Dimensione, 200), "http://h/l.sdx",
       std::string(MessaggioErroreConnessione) + "http://h/l.sdx - risposta troppo lunga"},
      {"schema", Risposta(Lista), "ftp://h/l.sdx", std::string(MessaggioIndirizzoNonAmmesso) + "ftp://h/l.sdx"},
  };
  for (const Caso& c : casi) {
    CartellaProva cartella;
    cartella.Scrivi("l.sdx", "vecchio");
    ScaricamentoFinto inet;
    if (c.indirizzo.starts_with("ftp")) {
      // refused before any transfer: the scripted answer stays unused
    } else {
      inet.Attendi(c.risposta);
    }
    int attese = 0;
    // The callback's result says whether to go on waiting; this one always agrees and counts its
    // calls.
    const auto esito = ScaricaSDX(inet, c.indirizzo, cartella.File("l.sdx"), [&] { return ++attese > 0; });
    EXPECT_EQ(inet.Verifica(), "") << c.nome;
    EXPECT_EQ(esito.Messaggio, c.messaggio) << c.nome;
    EXPECT_EQ(esito.Accettato, c.messaggio.empty()) << c.nome;
    if (esito.Accettato) {
      EXPECT_EQ(cartella.Leggi("l.sdx"), "SATCODX103Satellite Uno    extra\r\n1234567\r\nultima\r\n");
      // The name is the 17 characters after the ten of "SATCODX103", with its padding blanks kept;
      // "extra" lies beyond it.
      EXPECT_EQ(esito.NomeSatelliteSDX, "Satellite Uno    ");
      EXPECT_EQ(inet.Indirizzi(), std::vector<std::string>{"http://h/l.sdx"});
      EXPECT_EQ(attese, 1);
    } else {
      EXPECT_EQ(cartella.Leggi("l.sdx"), "vecchio") << c.nome;
    }
  }
}

TEST(ScaricaSDX, AnnullatoOFileNonScrivibile) {
  CartellaProva cartella;
  cartella.Scrivi("l.sdx", "vecchio");
  ScaricamentoFinto inet;
  inet.Attendi(Risposta(Lista), 3);
  int attese = 0;
  // True on the first call and false on the second, so the wait is given up before the answer
  // queued with 3 is delivered.
  const auto annullato = ScaricaSDX(inet, "http://h/l.sdx", cartella.File("l.sdx"), [&] { return ++attese < 2; });
  EXPECT_FALSE(annullato.Accettato);
  EXPECT_EQ(annullato.Messaggio, "");  // the window is closing: nothing more is shown
  EXPECT_EQ(cartella.Leggi("l.sdx"), "vecchio");

  inet.Attendi(Risposta(Lista));
  // The folder "manca" does not exist, so the list is good but the file cannot be opened. The
  // message must name the full path, and no folder or file may appear.
  const std::string dentro = cartella.File("manca/l.sdx");
  const auto nonScritto = ScaricaSDX(inet, "http://h/l.sdx", dentro, [] { return true; });
  EXPECT_FALSE(nonScritto.Accettato);
  EXPECT_TRUE(nonScritto.Messaggio.starts_with(std::string(MessaggioFileNonScritto) + dentro + " : "))
      << nonScritto.Messaggio;
  EXPECT_FALSE(std::filesystem::exists(dentro));

  {
    // The list is longer than ten bytes, so writing fails partway. The limit object lives only in
    // this block and is gone before the file is read back.
    prova::LimiteDimensioneFile limite(10);
    inet.Attendi(Risposta(Lista));
    const auto pieno = ScaricaSDX(inet, "http://h/l.sdx", cartella.File("l.sdx"), [] { return true; });
    EXPECT_FALSE(pieno.Accettato);
    EXPECT_FALSE(pieno.Messaggio.empty());
  }
  // Holds after the failed write too: a partly written list must not replace the old file.
  EXPECT_EQ(cartella.Leggi("l.sdx"), "vecchio");
  EXPECT_EQ(inet.Verifica(), "");
}

}  // namespace
