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

  QNetworkRequest richiesta(url);
  richiesta.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  richiesta.setMaximumRedirectsAllowed(limiti.RinviiMassimi);
  QNetworkReply* risposta = rete_->get(richiesta);
  // The handlers below refer to this call's locals: they are cut off before it returns.
  const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> custode(risposta, [](QNetworkReply* r) {
    QObject::disconnect(r, nullptr, nullptr, nullptr);
    if (!r->isFinished()) r->abort();
    r->deleteLater();
  });

  QByteArray corpo;
  bool troppo = false, rinvioNegato = false, scaduto = false, annullato = false;
  QString schemaAttuale = url.scheme();
  int rinvii = 0;
  const auto limite = static_cast<qint64>(limiti.DimensioneMassima);

  // Aborting from inside the reply's own signals confuses it: the abort is queued.
  const auto interrompi = [risposta] {
    QTimer::singleShot(0, risposta, [risposta] {
      if (!risposta->isFinished()) risposta->abort();
    });
  };

  QObject::connect(risposta, &QNetworkReply::redirected, risposta, [&](const QUrl& verso) {
    const QString schema = verso.scheme().toLower();
    if (!RinvioAmmesso(schemaAttuale.toStdString(), schema.toStdString())) {
      rinvioNegato = true;
      interrompi();
      return;
    }
    if (++rinvii > limiti.RinviiMassimi) {
      rinvioNegato = true;
      interrompi();
      return;
    }
    schemaAttuale = schema;
    Q_EMIT risposta->redirectAllowed();
  });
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
  if (rinvioNegato) return Fallito(ErroreScaricamento::Rinvio);
  if (!troppo) corpo += risposta->read(limite + 1 - corpo.size());
  if (corpo.size() > limite) return Fallito(ErroreScaricamento::Dimensione);

  const int stato = risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  std::string dati(corpo.constData(), static_cast<std::size_t>(corpo.size()));
  switch (risposta->error()) {
    case QNetworkReply::NoError: break;
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError: return Fallito(ErroreScaricamento::Rinvio);
    case QNetworkReply::TimeoutError: return Fallito(ErroreScaricamento::Tempo);
    default:
      // A redirect Qt would not follow (to a scheme it does not fetch) ends here too.
      if (stato >= 300 && stato <= 399) return Fallito(ErroreScaricamento::Rinvio);
      if (stato > 0) return Fallito(ErroreScaricamento::Http, stato, std::move(dati));
      return Fallito(ErroreScaricamento::Connessione);
  }
  if (stato < 200 || stato > 299) {
    // A redirect loop can end without an error and without a final answer.
    if (rinvii > 0 || (stato >= 300 && stato <= 399)) return Fallito(ErroreScaricamento::Rinvio);
    return Fallito(ErroreScaricamento::Http, stato, std::move(dati));
  }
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
