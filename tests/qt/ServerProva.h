#pragma once
// A small HTTP server on 127.0.0.1 for the download tests: each path has a scripted answer
// (raw bytes), served from the same event loop the download's wait pumps. It closes the
// connection after each answer, as a simple server does, or keeps it for the next request, as
// most do; with a certificate it speaks TLS.
#include <QByteArray>
#include <QDir>
#include <QHostAddress>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace quorvin::prova {

// A self-signed certificate for 127.0.0.1, made by the openssl command for this run.
struct CertificatoProva {
  QSslCertificate Certificato;
  QSslKey Chiave;

  CertificatoProva() {
    QTemporaryDir cartella;
    const QString chiave = cartella.filePath("chiave.pem"), certificato = cartella.filePath("cert.pem");
    QProcess openssl;
    openssl.setStandardOutputFile(QProcess::nullDevice());
    openssl.setStandardErrorFile(QProcess::nullDevice());
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                              "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", chiave, "-out", certificato});
    openssl.waitForFinished(60000);
    const auto c = QSslCertificate::fromPath(certificato);
    if (!c.isEmpty()) Certificato = c.front();
    QFile k(chiave);
    if (k.open(QIODevice::ReadOnly)) Chiave = QSslKey(&k, QSsl::Rsa);
  }
  bool Valido() const { return !Certificato.isNull() && !Chiave.isNull(); }
};

class ServerProva {
 public:
  struct Risposta {
    QByteArray Grezza;   // status line, headers and body as sent
    bool Muto = false;   // reads the request and never answers
  };
  enum class Connessione { Chiude, Mantiene };

  explicit ServerProva(Connessione c = Connessione::Chiude) : server_(std::make_unique<QTcpServer>()), modo_(c) {
    Ascolta();
  }
  ServerProva(const CertificatoProva& tls, Connessione c = Connessione::Chiude) : modo_(c), https_(true) {
    auto ssl = std::make_unique<QSslServer>();
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.setLocalCertificate(tls.Certificato);
    conf.setPrivateKey(tls.Chiave);
    ssl->setSslConfiguration(conf);
    server_ = std::move(ssl);
    Ascolta();
  }

  // The connections still open close first: their handlers use the members below.
  ~ServerProva() { server_.reset(); }
  ServerProva(const ServerProva&) = delete;
  ServerProva& operator=(const ServerProva&) = delete;

  QByteArray Indirizzo(const char* percorso) const {
    return (https_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + QByteArray::number(server_->serverPort()) +
           percorso;
  }
  void Imposta(const QByteArray& percorso, Risposta r) { percorsi_[percorso] = std::move(r); }
  // A whole answer with a body; `intestazioni` are further header lines ending in CR LF. The
  // server that keeps its connections drops the "Connection: close".
  static QByteArray Http(int stato, const QByteArray& corpo, const QByteArray& intestazioni = {},
                         bool lunghezza = true) {
    QByteArray r = "HTTP/1.1 " + QByteArray::number(stato) + " X\r\nConnection: close\r\n" + intestazioni;
    if (lunghezza) r += "Content-Length: " + QByteArray::number(corpo.size()) + "\r\n";
    return r + "\r\n" + corpo;
  }
  int Richieste() const { return richieste_; }
  int Connessioni() const { return connessioni_; }

 private:
  void Ascolta() {
    server_->listen(QHostAddress::LocalHost, 0);
    // A TLS connection is pending only once its handshake is done.
    QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, server_.get(), [this] {
      while (QTcpSocket* s = server_->nextPendingConnection()) {
        ++connessioni_;
        QObject::connect(s, &QTcpSocket::disconnected, s, [this, s] {
          buffer_.erase(s);
          s->deleteLater();
        });
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { Leggi(s); });
        if (s->bytesAvailable() > 0) Leggi(s);
      }
    });
  }

  void Leggi(QTcpSocket* s) {
    QByteArray& b = buffer_[s];
    b += s->readAll();
    // What is not a request (a TLS hello to the plain server) gets the plain answer real servers give.
    if (!b.isEmpty() && (b[0] < 'A' || b[0] > 'Z')) {
      buffer_.erase(s);
      s->write(Http(400, "Bad Request"));
      s->disconnectFromHost();
      return;
    }
    for (;;) {
      const auto fine = b.indexOf("\r\n\r\n");
      if (fine < 0) return;
      ++richieste_;
      const QList<QByteArray> riga = b.left(b.indexOf("\r\n")).split(' ');
      b.remove(0, fine + 4);
      const auto it = percorsi_.find(riga.size() > 1 ? riga[1] : QByteArray());
      if (it != percorsi_.end() && it->second.Muto) return;
      QByteArray r = it == percorsi_.end() ? Http(500, "no script") : it->second.Grezza;
      if (modo_ == Connessione::Mantiene) {
        r.replace("Connection: close\r\n", "");
        s->write(r);
        continue;
      }
      buffer_.erase(s);
      s->write(r);
      s->disconnectFromHost();
      return;
    }
  }

  std::unique_ptr<QTcpServer> server_;
  Connessione modo_;
  bool https_ = false;
  std::map<QByteArray, Risposta> percorsi_;
  std::map<QTcpSocket*, QByteArray> buffer_;
  int richieste_ = 0;
  int connessioni_ = 0;
};

}  // namespace quorvin::prova
