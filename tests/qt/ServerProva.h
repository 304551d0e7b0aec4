#pragma once
// A small HTTP server on 127.0.0.1 for the download tests: each path has a scripted answer
// (raw bytes), served from the same event loop the download's wait pumps.
#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <map>

namespace quorvin::prova {

class ServerProva {
 public:
  struct Risposta {
    QByteArray Grezza;   // status line, headers and body as sent
    bool Muto = false;   // reads the request and never answers
  };

  ServerProva() {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
      while (QTcpSocket* s = server_.nextPendingConnection()) {
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { Leggi(s); });
      }
    });
  }

  QByteArray Indirizzo(const char* percorso) const {
    return "http://127.0.0.1:" + QByteArray::number(server_.serverPort()) + percorso;
  }
  void Imposta(const QByteArray& percorso, Risposta r) { percorsi_[percorso] = std::move(r); }
  // A whole answer with a body; `intestazioni` are further header lines ending in CR LF.
  static QByteArray Http(int stato, const QByteArray& corpo, const QByteArray& intestazioni = {},
                         bool lunghezza = true) {
    QByteArray r = "HTTP/1.1 " + QByteArray::number(stato) + " X\r\nConnection: close\r\n" + intestazioni;
    if (lunghezza) r += "Content-Length: " + QByteArray::number(corpo.size()) + "\r\n";
    return r + "\r\n" + corpo;
  }
  int Richieste() const { return richieste_; }

 private:
  void Leggi(QTcpSocket* s) {
    QByteArray& b = buffer_[s];
    b += s->readAll();
    const auto fine = b.indexOf("\r\n\r\n");
    if (fine < 0) return;
    ++richieste_;
    const QList<QByteArray> riga = b.left(b.indexOf("\r\n")).split(' ');
    buffer_.erase(s);
    const auto it = percorsi_.find(riga.size() > 1 ? riga[1] : QByteArray());
    if (it == percorsi_.end()) {
      s->write(Http(500, "no script"));
    } else if (it->second.Muto) {
      return;
    } else {
      s->write(it->second.Grezza);
    }
    s->disconnectFromHost();
  }

  QTcpServer server_;
  std::map<QByteArray, Risposta> percorsi_;
  std::map<QTcpSocket*, QByteArray> buffer_;
  int richieste_ = 0;
};

}  // namespace quorvin::prova
