#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "AppTest.h"
#include "ServerProva.h"
#include "qt/ServiziQt.h"
#include "qt/rete/ScaricamentoQt.h"
#include "qt/stampa/ModuloStampa.h"
#include "support/CartellaProva.h"
#include "tools/ScaricaSDX.h"

namespace quorvin {
namespace {

using prova::ServerProva;

bool Pompa() {
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  return true;
}

const QByteArray Lista = "SATCODX103Satellite Uno    \rriga due\r\nriga tre\nriga quattro";
const std::string ListaSalvata = "SATCODX103Satellite Uno    \r\nriga due\r\nriga tre\r\nriga quattro\r\n";

// Each answer against the chosen file: unchanged unless the answer was accepted.
TEST(ScaricamentoQt, RisposteDelServerLocale) {
  AppTest();
  ServerProva server;
  const QByteArray pagina = "<html><body>Servizio non disponibile, riprovare piu' tardi. " + QByteArray(80, 'z');
  server.Imposta("/lista.sdx", {ServerProva::Http(200, Lista)});
  server.Imposta("/senza-lunghezza.sdx", {ServerProva::Http(200, Lista, {}, false)});
  server.Imposta("/pagina", {ServerProva::Http(200, pagina)});
  server.Imposta("/manca", {ServerProva::Http(404, "<html>Not Found</html>")});
  server.Imposta("/lento", {{}, true});
  server.Imposta("/grande", {ServerProva::Http(200, "SATCODX" + QByteArray(8 * 1024 * 1024, 'a'), {}, false)});
  server.Imposta("/dichiarato", {ServerProva::Http(200, "SATCODX", {}, false).replace(
                                     "\r\n\r\n", "\r\nContent-Length: 9000000\r\n\r\n")});
  server.Imposta("/ftp", {ServerProva::Http(302, {}, "Location: ftp://127.0.0.1/lista.sdx\r\n")});
  server.Imposta("/file", {ServerProva::Http(302, {}, "Location: file:///etc/passwd\r\n")});
  server.Imposta("/rinvio", {ServerProva::Http(302, {}, "Location: /lista.sdx\r\n")});
  server.Imposta("/giro", {ServerProva::Http(302, {}, "Location: /giro\r\n")});

  // A port nobody listens on.
  quint16 chiusa = 0;
  {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    chiusa = s.serverPort();
  }
  const std::string rifiutata = "http://127.0.0.1:" + std::to_string(chiusa) + "/lista.sdx";

  struct Caso {
    std::string indirizzo;
    ErroreScaricamento errore;
    std::string messaggio;  // "" = accepted
  };
  const auto A = [&](const char* p) { return server.Indirizzo(p).toStdString(); };
  const std::string errore = MessaggioErroreConnessione;
  const Caso casi[] = {
      {A("/lista.sdx"), ErroreScaricamento::Nessuno, ""},
      {A("/senza-lunghezza.sdx"), ErroreScaricamento::Nessuno, ""},
      {A("/rinvio"), ErroreScaricamento::Nessuno, ""},
      {A("/pagina"), ErroreScaricamento::Nessuno, errore + A("/pagina") + pagina.left(80).toStdString()},
      {A("/manca"), ErroreScaricamento::Http, errore + A("/manca") + " - risposta del server 404"},
      {rifiutata, ErroreScaricamento::Connessione, errore + rifiutata + " - connessione non riuscita"},
      {A("/lento"), ErroreScaricamento::Tempo, errore + A("/lento") + " - tempo scaduto"},
      {A("/grande"), ErroreScaricamento::Dimensione, errore + A("/grande") + " - risposta troppo lunga"},
      {A("/dichiarato"), ErroreScaricamento::Dimensione, errore + A("/dichiarato") + " - risposta troppo lunga"},
      {A("/ftp"), ErroreScaricamento::Rinvio, errore + A("/ftp") + " - rinvio non ammesso"},
      {A("/file"), ErroreScaricamento::Rinvio, errore + A("/file") + " - rinvio non ammesso"},
      {A("/giro"), ErroreScaricamento::Rinvio, errore + A("/giro") + " - rinvio non ammesso"},
      {"ftp://127.0.0.1/lista.sdx", ErroreScaricamento::Indirizzo,
       std::string(MessaggioIndirizzoNonAmmesso) + "ftp://127.0.0.1/lista.sdx"},
      {"file:///etc/passwd", ErroreScaricamento::Indirizzo, std::string(MessaggioIndirizzoNonAmmesso) + "file:///etc/passwd"},
  };
  ScaricamentoQt inet;
  LimitiScaricamento limiti;
  limiti.TempoMassimoMs = 400;
  for (const Caso& c : casi) {
    // The service's own result.
    const EsitoScaricamento e = inet.Scarica(c.indirizzo, Pompa, limiti);
    EXPECT_EQ(e.Errore, c.errore) << c.indirizzo << " " << e.Descrizione;
    // The whole command on a file that already holds something.
    CartellaProva cartella;
    cartella.Scrivi("scelto.sdx", "contenuto di prima");
    const EsitoScaricaSDX esito = ScaricaSDX(inet, c.indirizzo, cartella.File("scelto.sdx"), Pompa, limiti);
    EXPECT_EQ(esito.Messaggio, c.messaggio) << c.indirizzo;
    EXPECT_EQ(esito.Accettato, c.messaggio.empty()) << c.indirizzo;
    EXPECT_EQ(cartella.Leggi("scelto.sdx"), esito.Accettato ? ListaSalvata : "contenuto di prima") << c.indirizzo;
  }
  // The list was stored with every line ending in CR LF and its satellite read from the header.
  const EsitoScaricamento e = inet.Scarica(A("/lista.sdx"), Pompa, limiti);
  EXPECT_EQ(e.Dati, Lista.toStdString());
  EXPECT_EQ(e.StatoHttp, 200);
  EXPECT_EQ(e.Codice(), 0);
}

// The program's own client comes from the module beside it, loaded at the first download.
TEST(ScaricamentoQt, IlClientDelProgrammaVieneDalModulo) {
  AppTest();
  ServerProva server;
  server.Imposta("/lista.sdx", {ServerProva::Http(200, Lista)});
  ServiziQt servizi("Quorvin");
  const EsitoScaricamento e = servizi.Inet1().Scarica(server.Indirizzo("/lista.sdx").toStdString(), Pompa);
  EXPECT_TRUE(e.Riuscito()) << e.Descrizione;
  EXPECT_EQ(e.Dati, Lista.toStdString());
  EXPECT_EQ(&servizi.Inet1(), &servizi.Inet1());
}

// Both modules load from the program's folder; a missing one says why.
TEST(ScaricamentoQt, IModuliAccantoAlProgrammaSiCaricano) {
  AppTest();
  std::string errore;
  EXPECT_NE(FunzioneModulo(ModuloRete, IngressoModuloRete, &errore), nullptr) << errore;
  EXPECT_NE(FunzioneModulo(ModuloStampa, IngressoNuovaStampante, &errore), nullptr) << errore;
  EXPECT_EQ(FunzioneModulo("libquorvin_assente.so", IngressoModuloRete, &errore), nullptr);
  EXPECT_NE(errore.find("libquorvin_assente.so"), std::string::npos) << errore;
}

TEST(ScaricamentoQt, LAttesaTieneVivaLaFinestraEPuoAnnullare) {
  AppTest();
  ServerProva server;
  server.Imposta("/lento", {{}, true});
  ScaricamentoQt inet;
  CartellaProva cartella;
  cartella.Scrivi("scelto.sdx", "prima");
  // While the server keeps silent, other events still run (a timer here, as a repaint or a
  // click would); the window's close makes the wait answer false.
  bool chiusa = false;
  int battiti = 0;
  QTimer battito;
  QObject::connect(&battito, &QTimer::timeout, [&] {
    if (++battiti == 5) chiusa = true;
  });
  battito.start(20);
  QElapsedTimer orologio;
  orologio.start();
  const auto esito = ScaricaSDX(inet, server.Indirizzo("/lento").toStdString(), cartella.File("scelto.sdx"), [&] {
    Pompa();
    return !chiusa;
  });
  EXPECT_FALSE(esito.Accettato);
  EXPECT_EQ(esito.Messaggio, "");
  EXPECT_EQ(battiti, 5);
  EXPECT_EQ(server.Richieste(), 1);
  EXPECT_LT(orologio.elapsed(), 10000);  // ended by the close, long before the time limit
  EXPECT_EQ(cartella.Leggi("scelto.sdx"), "prima");
}

}  // namespace
}  // namespace quorvin
