// File commands of the main window: the options check, opening an image, saving into one,
// clearing the tables. The formats themselves live in data/.
#include <cerrno>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/Codec.h"
#include "data/File.h"
#include "data/Flash.h"
#include "data/Posizione.h"
#include "data/TabelleSR.h"
#include "data/Testo.h"
#include "mainwindow/CopiaTCSTPT.h"
#include "mainwindow/StatoOpzioni.h"

namespace quorvin {
namespace {

// A number preceded by one blank, as the messages write it.
std::string ConBlank(long long n) { return " " + std::to_string(n); }

std::string MessaggioEsclusi(int esclusi) {
  return "Transponders non registrati per mancanza di spazio nella sezione TPT :" + ConBlank(esclusi);
}

}  // namespace

bool CopiaTCSTPT::ControllaOpzioni() {
  bool ferma = true;
  Intercetta([&] {
    if (QuantiCanali.Scelto() < 0) {
      servizi.MsgBox("Si deve selezionare il numero di canali da visualizzare");
      return;
    }
    if (FlashScrittura.Scelto() < 0) {
      servizi.MsgBox("Si deve selezionare il tipo di FLASH da registrare");
      return;
    }
    if (SRDef.Scelto() < 0) {
      servizi.MsgBox("Si deve definere la posizione dell' SR 22000");
      return;
    }
    const EsitoSR sr = CaricaTabelleSR(dati, SRDef[0].Value());
    if (sr.FineProgramma) {
      // With a list in hand the program must not end: only the command that needed the file is
      // refused, and the file can be put right while the list stays.
      if (ApriFlashInput.Checked() || VisualizzaCanali.Enabled()) {
        std::string messaggio = sr.Messaggio;
        static constexpr std::string_view rilancia = " e rilanciare";
        if (messaggio.ends_with(rilancia)) messaggio.resize(messaggio.size() - rilancia.size());
        servizi.MsgBox(messaggio);
        return;
      }
      servizi.MsgBox(sr.Messaggio);
      ChiudiProgramma();
      return;
    }

    static constexpr int canali[] = {999, 2000, 3996};
    const int n = canali[QuantiCanali.Scelto()];
    int numero = dati.NumCanali > 0 ? dati.NumCanali + n : n;
    static constexpr std::int16_t tipo[] = {1, 2, 3};
    static constexpr std::int16_t massimo[] = {999, 3996, 2000};
    dati.TipoFlash = tipo[FlashScrittura.Scelto()];
    dati.MaxCanali = massimo[FlashScrittura.Scelto()];
    VisualizzaPreferiti.SetEnabled(dati.TipoFlash == 2);
    if (numero > dati.MaxCanali) numero = dati.MaxCanali;
    dati.NumCanali = static_cast<std::int16_t>(numero);
    Griglia.SetRows(dati.MaxCanali + 1);
    dati.NumTransponder = SlotTransponder;
    ferma = false;
  });
  return ferma;
}

bool CopiaTCSTPT::LeggiImmagineScelta(const std::string& titolo, std::string& scelto, std::string& immagine,
                                      const std::function<void()>& primaDelRifiuto) {
  RichiestaFile richiesta;
  richiesta.Titolo = titolo;
  richiesta.Filtro = FiltroFlash;
  richiesta.Cartella = LeggiPosizione(dati, 0);
  scelto = servizi.ScegliFile(richiesta);
  if (scelto.empty()) return false;
  // Not a file that can be read (a folder, a pipe, a device, no permission): the user is told why.
  auto illeggibile = [&](const std::string& errore) {
    if (primaDelRifiuto) primaDelRifiuto();
    servizi.MsgBox("Impossibile leggere il file " + NomeFileVisibile(scelto) + " - " + errore, Pulsanti::OK,
                   "Errore FLASH di Input");
    return false;
  };
  auto dimensioneErrata = [&](std::int64_t lunghezza) {
    if (primaDelRifiuto) primaDelRifiuto();
    servizi.MsgBox(MessaggioDimensioneErrata + ConBlank(lunghezza), Pulsanti::OK, "Errore FLASH di Input");
    return false;
  };
  std::string errore;
  const std::int64_t lunghezza = DimensioneFile(scelto, &errore);
  if (lunghezza < 0) return illeggibile(errore);
  if (lunghezza != static_cast<std::int64_t>(DimensioneImmagine)) return dimensioneErrata(lunghezza);
  int codice = 0;
  if (!LeggiFile(scelto, immagine, &errore, &codice, static_cast<std::int64_t>(DimensioneImmagine))) {
    // It grew since it was measured.
    if (codice == EFBIG) return dimensioneErrata(DimensioneFile(scelto));
    return illeggibile(errore);
  }
  if (immagine.size() != DimensioneImmagine) return dimensioneErrata(static_cast<std::int64_t>(immagine.size()));
  return true;
}

void CopiaTCSTPT::ApriFlashInput_Click() {
  // Any failure ends the command without a message. Until an image has been read, ending puts
  // back what the options check changed: a cancel or a refusal changes nothing visible.
  RipristinoOpzioni ripristino(*this);
  if (ControllaOpzioni()) return;
  int Accoda = 0;
  if (ApriFlashInput.Checked()) {
    if (servizi.MsgBox("Si desidera accodare la nuova Flash a quella gi\xE0 caricata?", Pulsanti::SiNo) ==
        Risposta::Si) {
      if (servizi.MsgBox("La flash che si sta accodando \xE8 dello stesso dipo di quella gi\xE0 caricata?",
                         Pulsanti::SiNo) != Risposta::Si)
        return;
      Accoda = UltimoCanale(dati) + 1;
    }
  }

  // The whole image is read before anything changes: a failed read leaves everything as it was.
  std::string scelto, immagine;
  if (!LeggiImmagineScelta("Selezionare la flash di input", scelto, immagine, [&] { ripristino.Ripristina(); }))
    return;
  ripristino.Tieni();

  dati.NomeFlashInput = scelto;
  SalvaPosizione(dati, 0, scelto);
  Finestra.SetCaption(std::string(TitoloProgramma) + " (" + NomeFileVisibile(Trim(dati.NomeFlashInput)) + ")");
  ApriFlashOutput.SetEnabled(true);
  Salva.SetEnabled(true);
  ConvertiSR.SetEnabled(true);
  ApriFlashInput.SetChecked(true);
  VisualizzaCanali.SetChecked(false);
  VisualizzaTransponder.SetChecked(false);
  const EsitoCaricaFlash esito = CaricaFlash(dati, immagine, Accoda);
  MostraMessaggi(esito.Messaggi);
  VisualizzaCanali.Click();
  AbilitaMenu();
  NascondiPannelloSDX();
}

void CopiaTCSTPT::ApriFlashOutput_Click() {
  if (!ApriFlashInput.Checked()) {
    servizi.MsgBox(MessaggioCaricarePrima);
    return;
  }
  RichiestaFile richiesta;
  richiesta.Titolo = "Selezionare la flash di output";
  richiesta.Filtro = FiltroFlash;
  richiesta.Cartella = LeggiPosizione(dati, 2);
  const std::string scelto = servizi.ScegliFile(richiesta);
  dati.NomeFlashOutput = scelto;
  if (scelto.empty()) {
    throw std::runtime_error("Nessun file selezionato");
  }
  std::string causa;
  const std::int64_t lunghezza = DimensioneFile(scelto, &causa);
  if (lunghezza < 0) {
    throw std::runtime_error(causa + " " + NomeFileVisibile(scelto));
  }
  if (lunghezza != static_cast<std::int64_t>(DimensioneImmagine)) {
    servizi.MsgBox(MessaggioDimensioneErrata + ConBlank(lunghezza), Pulsanti::OK, "Errore FLASH di Output");
    return;
  }
  NomeOutput.SetCaption("Flash di output : " + NomeFileVisibile(EstraiNomeFile(scelto)));
  SalvaPosizione(dati, 2, scelto);
  ApriFlashOutput.SetChecked(true);

  const EsitoScriviFlash esito = ScriviFlashSuFile(dati, scelto);
  MostraMessaggi(esito.Messaggi);
  if (!esito.Scritta) {
    throw std::runtime_error(esito.Errore);
  }
  if (esito.TranspondersEsclusi > 0) servizi.MsgBox(MessaggioEsclusi(esito.TranspondersEsclusi));
  RiempiRiepilogo();
  if (dati.SezioniTCS == 0) {
    // The channels are in no image yet: the list stays loaded, so it can still be saved.
    Frame2.SetVisible(true);
    return;
  }
  TornaAllInizio();
}

void CopiaTCSTPT::TornaAllInizio() {
  dati.NumCanali = 0;
  Frame1.SetVisible(true);
  Frame2.SetVisible(true);
  Frame3.SetVisible(true);
  DefinisciSRDef.SetVisible(true);
  Griglia.SetVisible(false);
  Frame7.SetVisible(false);
  GrigliaSDX.SetVisible(false);
  Text1.SetVisible(false);
  TreeView1.SetVisible(false);
  TreeView2.SetVisible(false);
  VisualizzaCanali.SetChecked(false);
  VisualizzaCanali.SetEnabled(false);
  VisualizzaTransponder.SetChecked(false);
  VisualizzaTransponder.SetEnabled(false);
  VisualizzaPreferiti.SetEnabled(false);
  RicercaSDX.SetEnabled(false);
  StampaSDX.SetEnabled(false);
  ImportaTuttoSDX.SetEnabled(false);
  SDX.SetChecked(false);
  VediSDX.SetChecked(false);
  VediSDX.SetEnabled(false);
  Azzera.SetEnabled(false);
  OrdinaPerBouquet.SetEnabled(false);
  SpostaRadio.SetEnabled(false);
  CanaliDoppi.SetEnabled(false);
  // With NumCanali at 0 a text export would write an empty channel section.
  FormatoTesto.SetEnabled(false);
  ApriFlashInput.SetChecked(false);
}

void CopiaTCSTPT::Salva_Click() {
  if (!ApriFlashInput.Checked()) {
    servizi.MsgBox(MessaggioCaricarePrima);
    return;
  }
  dati.NomeFlashOutput = dati.NomeFlashInput;
  Salva.SetChecked(true);
  if (dati.NomeFlashOutput.empty()) {
    throw std::runtime_error("Nessuna flash di input da aggiornare");
  }
  // Only an existing image of the right size is patched, and a failure leaves it whole.
  const EsitoScriviFlash esito = ScriviFlashSuFile(dati, dati.NomeFlashOutput);
  MostraMessaggi(esito.Messaggi);
  if (!esito.Scritta) {
    throw std::runtime_error(esito.Errore);
  }
  if (esito.TranspondersEsclusi > 0) servizi.MsgBox(MessaggioEsclusi(esito.TranspondersEsclusi));
  if (dati.SezioniTCS == 0) throw std::runtime_error(std::string(MessaggioNessunaTCS) + " (" + NomeFileVisibile(dati.NomeFlashOutput) + ")");
}

void CopiaTCSTPT::Azzera_Click() { AzzeraTabelle(); }

void CopiaTCSTPT::AzzeraTabelle() {
  if (!ApriFlashInput.Checked()) {
    servizi.MsgBox("Si deve selezionare prima le FLASH di Input");
    return;
  }
  const int n = UltimoCanale(dati);
  for (int c = 1; c <= n; ++c) dati.Canali[static_cast<std::size_t>(c)].Svuota();
  for (int t = 1; t <= SlotTransponder; ++t) dati.Transponder[static_cast<std::size_t>(t)].Record.Svuota();
  // In the transponder view the grid must go on showing transponders: edits, prints and
  // sorts read the layout from the view marks, so channel rows under those marks would be
  // stored as transponders. The trees are rebuilt either way.
  const bool transponder = VisualizzaTransponder.Checked();
  const bool albero1 = TreeView1.Visible(), albero2 = TreeView2.Visible(), cerca = CercaCanale.Enabled();
  VisualizzaCan();
  if (transponder) {
    VisualizzaTran();
    TreeView1.SetVisible(albero1);
    TreeView2.SetVisible(albero2);
    CercaCanale.SetEnabled(cerca);
  }
  servizi.MsgBox("Sono stati azzerati " + ConBlank(n) + " Canali");
}

}  // namespace quorvin
