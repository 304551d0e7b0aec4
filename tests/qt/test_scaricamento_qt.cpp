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
  server.Imposta("/vuota", {ServerProva::Http(200, {})});
  // The server closes before the whole body is out.
  server.Imposta("/troncata", {ServerProva::Http(200, Lista, "Content-Length: 9000\r\n", false)});
  // A few kilobytes that expand past the limit.
  server.Imposta("/compressa", {ServerProva::Http(200, qCompress("SATCODX" + QByteArray(32 * 1024 * 1024, 'a')).mid(4),
                                                  "Content-Encoding: deflate\r\n")});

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
      {A("/pagina"), ErroreScaricamento::Nessuno,
       errore + A("/pagina") + " - " + DescrizioneNonSDX + pagina.left(80).toStdString()},
      {A("/vuota"), ErroreScaricamento::Nessuno, errore + A("/vuota") + " - risposta vuota"},
      {A("/troncata"), ErroreScaricamento::Troncata, errore + A("/troncata") + " - risposta interrotta prima della fine"},
      {A("/compressa"), ErroreScaricamento::Dimensione, errore + A("/compressa") + " - risposta troppo lunga"},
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

// A chain of redirects of every kind, each hop to the one before: "/salto0" is the list.
void ImpostaSalti(ServerProva& server, int salti) {
  const int stati[] = {301, 302, 303, 307, 308};
  for (int n = 1; n <= salti; ++n) {
    const QByteArray verso = n == 1 ? QByteArray("/lista.sdx") : "/salto" + QByteArray::number(n - 1);
    server.Imposta("/salto" + QByteArray::number(n),
                   {ServerProva::Http(stati[n % 5], "spostato", "Location: " + verso + "\r\n")});
  }
}

// Up to five redirects lead to the list, whether the server closes each connection or keeps it
// for the next request; a sixth is one too many.
TEST(ScaricamentoQt, LaListaArrivaAttraversoFinoACinqueRinvii) {
  AppTest();
  for (const auto modo : {ServerProva::Connessione::Chiude, ServerProva::Connessione::Mantiene}) {
    ServerProva server(modo);
    server.Imposta("/lista.sdx", {ServerProva::Http(200, Lista)});
    ImpostaSalti(server, 6);
    ScaricamentoQt inet;
    for (int salti = 1; salti <= 6; ++salti) {
      for (int volta = 0; volta < 3; ++volta) {
        const auto indirizzo = server.Indirizzo(("/salto" + std::to_string(salti)).c_str()).toStdString();
        const EsitoScaricamento e = inet.Scarica(indirizzo, Pompa);
        if (salti <= 5) {
          EXPECT_EQ(e.Errore, ErroreScaricamento::Nessuno) << salti << " " << e.Descrizione;
          EXPECT_EQ(e.Dati, Lista.toStdString()) << salti;
        } else {
          EXPECT_EQ(e.Errore, ErroreScaricamento::Rinvio) << e.Descrizione;
        }
      }
    }
    if (modo == ServerProva::Connessione::Mantiene) {
      EXPECT_LT(server.Connessioni(), server.Richieste());
    } else {
      EXPECT_GE(server.Connessioni(), server.Richieste());  // Qt may open one it does not use
    }
  }
}

// https: an untrusted certificate and a failed handshake say so, directly or behind a redirect
// from http; once the certificate is trusted, redirects may stay on https or move up to it,
// never down to http.
TEST(ScaricamentoQt, ConnessioniSicure) {
  AppTest();
  const prova::CertificatoProva certificato;
  ASSERT_TRUE(certificato.Valido()) << "the openssl command made no certificate";
  ServerProva sicuro(certificato, ServerProva::Connessione::Mantiene);
  ServerProva chiaro(ServerProva::Connessione::Mantiene);
  sicuro.Imposta("/lista.sdx", {ServerProva::Http(200, Lista)});
  ImpostaSalti(sicuro, 5);
  sicuro.Imposta("/in-chiaro", {ServerProva::Http(302, {}, "Location: " + chiaro.Indirizzo("/lista.sdx") + "\r\n")});
  chiaro.Imposta("/lista.sdx", {ServerProva::Http(200, Lista)});
  chiaro.Imposta("/a-sicuro", {ServerProva::Http(302, {}, "Location: " + sicuro.Indirizzo("/salto3") + "\r\n")});
  // https to the plain server: what answers is no TLS.
  QByteArray finto = chiaro.Indirizzo("/lista.sdx");
  finto.replace("http://", "https://");
  chiaro.Imposta("/a-finto", {ServerProva::Http(302, {}, "Location: " + finto + "\r\n")});

  struct Caso {
    std::string indirizzo;
    ErroreScaricamento errore;
  };
  const auto S = [&](const char* p) { return sicuro.Indirizzo(p).toStdString(); };
  const auto C = [&](const char* p) { return chiaro.Indirizzo(p).toStdString(); };
  const Caso nonFidato[] = {
      {S("/lista.sdx"), ErroreScaricamento::Certificato},
      {C("/a-sicuro"), ErroreScaricamento::Certificato},
      {finto.toStdString(), ErroreScaricamento::Tls},
      {C("/a-finto"), ErroreScaricamento::Tls},
  };
  const std::string errore = MessaggioErroreConnessione;
  for (const Caso& c : nonFidato) {
    ScaricamentoQt inet;
    const EsitoScaricamento e = inet.Scarica(c.indirizzo, Pompa);
    EXPECT_EQ(e.Errore, c.errore) << c.indirizzo << " " << e.Descrizione;
    CartellaProva cartella;
    const EsitoScaricaSDX esito = ScaricaSDX(inet, c.indirizzo, cartella.File("l.sdx"), Pompa);
    EXPECT_EQ(esito.Messaggio, errore + c.indirizzo + " - " +
                                   (c.errore == ErroreScaricamento::Tls ? "negoziazione TLS non riuscita"
                                                                        : "certificato del server non attendibile"));
  }

  const QSslConfiguration prima = QSslConfiguration::defaultConfiguration();
  QSslConfiguration fidata = prima;
  fidata.addCaCertificate(certificato.Certificato);
  QSslConfiguration::setDefaultConfiguration(fidata);
  const Caso fidato[] = {
      {S("/lista.sdx"), ErroreScaricamento::Nessuno},
      {S("/salto5"), ErroreScaricamento::Nessuno},
      {C("/a-sicuro"), ErroreScaricamento::Nessuno},
      {S("/in-chiaro"), ErroreScaricamento::Rinvio},
      {finto.toStdString(), ErroreScaricamento::Tls},
  };
  for (const Caso& c : fidato) {
    ScaricamentoQt inet;
    const EsitoScaricamento e = inet.Scarica(c.indirizzo, Pompa);
    EXPECT_EQ(e.Errore, c.errore) << c.indirizzo << " " << e.Descrizione;
    if (c.errore == ErroreScaricamento::Nessuno) {
      EXPECT_EQ(e.Dati, Lista.toStdString()) << c.indirizzo;
    }
  }
  QSslConfiguration::setDefaultConfiguration(prima);
}

// The program's own client comes from the module beside it, loaded at the first download.
TEST(ScaricamentoQt, IlClientDelProgrammaVieneDalModulo) {
  AppTest();
  ServerProva server;
  server.Imposta("/lista.sdx", {ServerProva::Http(200, Lista)});
  ServiziQt servizi("Quorvin");
  const EsitoScaricamento e = servizi.Inet1().Scarica(server.Indirizzo("/lista.sdx").toStdString(), Pompa);
  EXPECT_EQ(e.Errore, ErroreScaricamento::Nessuno) << e.Descrizione;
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
