#include "qt/rete/ScaricamentoQt.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include "qt/Testo1252.h"

namespace quorvin {

namespace {

bool SchemaAmmesso(const QString& schema) {
  return schema == QLatin1String("http") || schema == QLatin1String("https");
}

EsitoScaricamento Fallito(ErroreScaricamento errore, int stato = 0, std::string dati = {}) {
  EsitoScaricamento e;
  e.Errore = errore;
  e.StatoHttp = stato;
  e.Descrizione = DescrizioneErrore(errore, stato);
  e.Dati = std::move(dati);
  return e;
}

}  // namespace

ScaricamentoQt::ScaricamentoQt() = default;
ScaricamentoQt::~ScaricamentoQt() = default;

EsitoScaricamento ScaricamentoQt::Scarica(const std::string& indirizzo, const AttesaScaricamento& attendi,
                                          const LimitiScaricamento& limiti) {
  const QUrl url(DaWindows1252(indirizzo).trimmed());
  if (!IndirizzoAmmesso(indirizzo) || !url.isValid() || !SchemaAmmesso(url.scheme()) || url.host().isEmpty())
    return Fallito(ErroreScaricamento::Indirizzo);
  if (!rete_) rete_ = std::make_unique<QNetworkAccessManager>();
  const auto limite = static_cast<qint64>(limiti.DimensioneMassima);
  QNetworkRequest richiesta(url);
  // Qt follows the redirects itself: to http or https only, never from https down to http.
  richiesta.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  richiesta.setMaximumRedirectsAllowed(limiti.RinviiMassimi);
  // Qt decompresses only as the body is read, and no more than the limit is read; its own check
  // counts ahead and stops with an error that cannot be told from a damaged body.
  richiesta.setDecompressedSafetyCheckThreshold(-1);
  QNetworkReply* risposta = rete_->get(richiesta);
  // The handlers below refer to this call's locals: they are cut off before it returns.
  const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> custode(risposta, [](QNetworkReply* r) {
    QObject::disconnect(r, nullptr, nullptr, nullptr);
    if (!r->isFinished()) r->abort();
    r->deleteLater();
  });

  QByteArray corpo;
  bool troppo = false, scaduto = false, annullato = false, certificato = false;

  // Aborting from inside the reply's own signals confuses it: the abort is queued.
  const auto interrompi = [risposta] {
    QTimer::singleShot(0, risposta, [risposta] {
      if (!risposta->isFinished()) risposta->abort();
    });
  };

  QObject::connect(risposta, &QNetworkReply::metaDataChanged, risposta, [&] {
    const QVariant lunghezza = risposta->header(QNetworkRequest::ContentLengthHeader);
    if (lunghezza.isValid() && lunghezza.toLongLong() > limite) {
      troppo = true;
      interrompi();
    }
  });
  QObject::connect(risposta, &QNetworkReply::readyRead, risposta, [&] {
    corpo += risposta->read(limite + 1 - corpo.size());
    if (corpo.size() > limite) {
      troppo = true;
      interrompi();
    }
  });
  // Not ignored: the handshake then fails, and this tells why.
  QObject::connect(risposta, &QNetworkReply::sslErrors, risposta, [&] { certificato = true; });
  QTimer tempo;
  tempo.setSingleShot(true);
  QObject::connect(&tempo, &QTimer::timeout, risposta, [&] {
    scaduto = true;
    risposta->abort();
  });
  tempo.start(limiti.TempoMassimoMs);

  while (!risposta->isFinished()) {
    if (!attendi || !attendi()) {
      annullato = true;
      risposta->abort();
      break;
    }
  }
  tempo.stop();

  if (annullato) return Fallito(ErroreScaricamento::Annullato);
  if (scaduto) return Fallito(ErroreScaricamento::Tempo);
  if (troppo) return Fallito(ErroreScaricamento::Dimensione);
  corpo += risposta->read(limite + 1 - corpo.size());
  if (corpo.size() > limite) return Fallito(ErroreScaricamento::Dimensione);

  const int stato = risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const bool riuscita = stato >= 200 && stato <= 299;
  std::string dati(corpo.constData(), static_cast<std::size_t>(corpo.size()));
  switch (risposta->error()) {
    case QNetworkReply::NoError: break;
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError: return Fallito(ErroreScaricamento::Rinvio);
    case QNetworkReply::TimeoutError: return Fallito(ErroreScaricamento::Tempo);
    case QNetworkReply::SslHandshakeFailedError:
      return Fallito(certificato ? ErroreScaricamento::Certificato : ErroreScaricamento::Tls);
    default:
      if (certificato) return Fallito(ErroreScaricamento::Certificato);
      if (riuscita) return Fallito(ErroreScaricamento::Troncata);
      if (stato <= 0) return Fallito(ErroreScaricamento::Connessione);
  }
  // A redirect Qt would not follow (to a scheme it does not fetch) ends here too.
  if (stato >= 300 && stato <= 399) return Fallito(ErroreScaricamento::Rinvio);
  if (!riuscita) return Fallito(ErroreScaricamento::Http, stato, std::move(dati));
  EsitoScaricamento e;
  e.StatoHttp = stato;
  e.Dati = std::move(dati);
  return e;
}

}  // namespace quorvin

// The module's entry: the editor loads it at the first download.
extern "C" __attribute__((visibility("default"))) quorvin::Scaricamento* quorvin_nuovo_scaricamento() {
  return new quorvin::ScaricamentoQt();
}
