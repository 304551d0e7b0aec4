// A 600 KB SatcoDX list fetched from a server on 127.0.0.1 through the Qt download client,
// beside copying the image's 524,288 bytes.
#include <benchmark/benchmark.h>

#include "bench/Riferimento.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include "qt/rete/ScaricamentoQt.h"

using namespace quorvin;

namespace {

QByteArray Risposta() {
  QByteArray corpo = "SATCODX103Satellite Uno    \r\n";
  while (corpo.size() < 600 * 1024) corpo += QByteArray(127, 'x') + "\r\n";
  return "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + QByteArray::number(corpo.size()) +
         "\r\n\r\n" + corpo;
}

void Scarica600KB(benchmark::State& state) {
  const QByteArray risposta = Risposta();
  QTcpServer server;
  server.listen(QHostAddress::LocalHost, 0);
  QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
    while (QTcpSocket* s = server.nextPendingConnection()) {
      QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
      QObject::connect(s, &QTcpSocket::readyRead, s, [s, &risposta] {
        if (!s->readAll().contains("\r\n\r\n")) return;
        s->write(risposta);
        s->disconnectFromHost();
      });
    }
  });
  const std::string indirizzo = "http://127.0.0.1:" + std::to_string(server.serverPort()) + "/lista.sdx";
  ScaricamentoQt inet;
  const auto pompa = [] {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return true;
  };
  std::size_t letti = 0;
  for (auto _ : state) {
    const EsitoScaricamento e = inet.Scarica(indirizzo, pompa);
    if (e.Errore != ErroreScaricamento::Nessuno) state.SkipWithError(e.Descrizione.c_str());
    letti = e.Dati.size();
    benchmark::DoNotOptimize(letti);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * letti));
}
BENCHMARK(Scarica600KB)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
